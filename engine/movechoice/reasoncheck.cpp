// The re-check of move reasons after a trial move of the lookahead.
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/candidatework.h"

namespace movechoice {

int reasonholds(int, int, int, int) { return 1; }
int reasonscore(int, int) { return 0; }
void followups(int) {}
void followupweak(int) {}
int hasvetoreason(int) { return 0; }

}  // namespace movechoice
