// Side moves: extensions, approaches, enclosures, splits and invasions of
// the open sides of the board.
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/candidatework.h"

namespace movechoice {

void sidemoves(int) {}

}  // namespace movechoice
