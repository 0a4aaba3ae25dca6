// The engine's random numbers: one generator per thread, values 0..32767.
//
// Contract: every thread (the engine thread, each Monte Carlo worker) has
// its own state, so no lock is needed; seedrandom sets the calling thread's
// state (inittuvo seeds the engine thread with the time, tests with a fixed
// seed for repeatable runs). A thread that never seeds starts from seed 1.
#pragma once

namespace board {

inline constexpr int RANDOMMAX = 32767;

void seedrandom(unsigned seed);
int enginerandom();

}  // namespace board
