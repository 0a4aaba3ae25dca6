// The link hooks of a game move. Each keeps its empty body until the link
// records are built; the board calls them in their fixed order already.
#include "engine/evaluate/evaluate.h"

namespace evaluate {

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
