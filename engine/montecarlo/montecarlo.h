// Monte Carlo search: the public face of engine/montecarlo.
//
// What is here so far: the game's move history kept for the search
// (mcmoves, appended by every game move and shortened by takebacklast), the
// tree's memory budget, the start-up and new-game operations the engine
// set-up calls, and the classic-engine lock.
//
// Which file holds what:
//   history.cpp   mcmoves, mcmemory, mcinit, mcnewgame, the classic-engine lock
//
// The classic-engine lock: one thread at a time is inside the classic engine.
// The engine thread is (no lock needed while no search runs); a Monte Carlo
// worker enters only after classicengine().try_lock() succeeds and skips the
// step otherwise. mcmoves and mcmemory belong to the engine thread.
#pragma once

#include <cstdint>
#include <mutex>

namespace montecarlo {

inline constexpr int MCHISTORY = 2100;      // one entry per game move; game moves stop at 2000
struct McMove {
  int16_t point;   // (y + 1) * 20 + x + 1 on the padded board, 0 for a pass
  uint8_t colour;
};
extern McMove mcmoves[MCHISTORY];
extern int mcmovecount;
extern int mcmemory;                        // tree memory budget in MB
extern int mcthreads;                       // worker threads of the next search
extern long long mcplayoutlimit;            // playouts per thread
extern int mcboardsize;
extern int mcprocessors;

// The padded point of an engine point on a board of the given size; 0 for
// a pass or anything off the board.
int mcpoint(int point, int size);

// Appends a game move; false when the history is full.
bool mcappend(int point, int colour, int size);
// Drops the last move when there is one.
void mcdroplast();

void initplayoutgeometry();
void mcinit();
void mcnewgame(int size, int threads, long long playouts);

std::timed_mutex& classicengine();

}  // namespace montecarlo
