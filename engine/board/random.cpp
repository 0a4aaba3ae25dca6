/*
 * Per-thread linear congruential generator: each call steps the state and returns its bits 16 to
 * 30.
 */
#include "engine/board/random.h"

#include <cstdint>

namespace board {

namespace {
thread_local uint32_t state = 1;
}

void seedrandom(unsigned seed) { state = seed; }

int enginerandom() {
  state = state * 214013u + 2531011u;
  return static_cast<int>((state >> 16) & RANDOMMAX);
}

}  // namespace board
