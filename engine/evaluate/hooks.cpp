// The evaluation's hooks into a game move. Each keeps its empty body until
// the part of the evaluation that owns it is built; the board calls them in
// their fixed order already.
#include "engine/evaluate/evaluate.h"

namespace evaluate {

void evaluateposition(int) {}
void cleardependencies(int) {}
void markgroupchanged(int) {}
void initdistancefield() {}
void addstonelinks(int) {}
void neighbourlinks(int, int) {}
void filledpointlinks(int) {}
void movelinks(int, int) {}
void dropdiagonallinks(int, int) {}
void removestonelinks(int, int) {}
void freedpointlinks(int, int) {}
void emptypointlinks(int, int) {}
void raylinks(int, int, int) {}
void adddiagonallinks(int) {}

}  // namespace evaluate
