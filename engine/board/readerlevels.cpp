/*
 * Holds the playing level, 2 at start, and the per-level width of trial readings.
 */
#include "engine/board/readerlevels.h"

namespace board {

int playlevel = 2;
const int8_t readwidth3[7] = {1, 1, 1, 2, 2, 2, 2};

}  // namespace board
