// The link patterns until the pattern database is loaded: no pattern
// passes, and "no pattern" stands for a cuttable link.
#include "engine/knowledge/linkpatterns.h"

namespace knowledge {

int matchlinkpatterns(int, int, int, int&, int) { return -1; }

int patternclassvalue(int) { return 2; }

}  // namespace knowledge
