// The edge stage, waiting for the edge classification: it does nothing yet
// and leaves the edge tables as the new game reset them.
#include "engine/board/edgestage.h"

namespace board {

void remarkedges() {}

}  // namespace board
