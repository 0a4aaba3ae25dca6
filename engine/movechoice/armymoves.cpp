// Defence and attack of armies, and the filling of dead groups' liberties.
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/candidatework.h"

namespace movechoice {

void defendarmies(int, int) {}
void attackarmies(int) {}
int deadliberties(int) { return 0; }
int shortoflibs(int, int) { return 0; }
void defendweak(int, int) {}

}  // namespace movechoice
