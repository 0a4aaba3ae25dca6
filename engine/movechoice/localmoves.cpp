// Ko threats, connections, contact, liberty, boundary and behind moves.
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/candidatework.h"

namespace movechoice {

void kothreats(int) {}
void connectarmies(int) {}
void contactmoves(int) {}
int libertymoves(int) { return 0; }
void boundarymoves(int) {}
void behindmoves(int) {}

}  // namespace movechoice
