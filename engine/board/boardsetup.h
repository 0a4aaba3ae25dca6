// Resetting the engine board for a new game.
//
// Contract: clearboard(size) sets the geometry for the size (7..19), rebuilds
// the list pool with every node free and sets every table of tables.h to its
// empty state: all points empty with their neighbour counts and lists, the
// move list empty, every group row neutral, the counters zero and movehash
// record 0 seeded for the size. The engine's new-game set-up calls it before
// the other engine folders take their free lists from the pool; tests and
// tools call it to get a clean board. Engine thread only.
#pragma once

#include <cstdint>

namespace board {

void clearboard(int size);

// The seed of every slot of movehash record 0: size x 123456789 wrapped to
// 32 bits and sign-extended to 64.
uint64_t movehashseed(int size);

}  // namespace board
