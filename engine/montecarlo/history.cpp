/*
 * Keeps the game's move history for the Monte Carlo search in padded coordinates, along with the
 * search settings. The board's hooks call mcappend on each game move and mcdroplast on each
 * takeback. mcrootboard replays that history onto a playout board to make the search's root.
 * mcinit runs at start-up. mcnewgame then resets the history, thread count, playout budget and
 * pools, and registers the history with board snapshots.
 */
#include <algorithm>
#include <thread>

#include "engine/board/enginehooks.h"
#include "engine/board/verify.h"
#include "engine/montecarlo/montecarlo.h"
#include "engine/montecarlo/playout.h"
#include "engine/montecarlo/tree.h"

namespace montecarlo {

McMove mcmoves[MCHISTORY];
int mcmovecount = 0;
int mcmemory = 0;
int mcthreads = 1;
long long mcplayoutlimit = 0;
int mcboardsize = 19;
int mcprocessors = 1;
bool classicgame = false;

namespace {

void snapshothistory(board::TableSnapshot& s) {
  // Braces make a one-element vector holding the count, not a sized vector, so the record is the
  // count followed by point/colour pairs.
  std::vector<int64_t> moves{mcmovecount};
  for (int i = 0; i < mcmovecount && i < MCHISTORY; ++i) {
    moves.push_back(mcmoves[i].point);
    moves.push_back(mcmoves[i].colour);
  }
  s.add("mcmoves", std::move(moves));
}

}  // namespace

int mcpoint(int point, int size) {
  if (size <= 0 || point < 0 || point >= size * size) return 0;
  // Example: size 19, point 20 is row 1, column 1, giving (1+1)*20+1+1 = 42.
  return (point / size + 1) * 20 + point % size + 1;
}

bool mcappend(int point, int colour, int size) {
  // A full history refuses the move, so later moves go unrecorded.
  if (mcmovecount < 0 || mcmovecount >= MCHISTORY) return false;
  mcmoves[mcmovecount].point = static_cast<int16_t>(mcpoint(point, size));
  mcmoves[mcmovecount].colour = static_cast<uint8_t>(colour);
  ++mcmovecount;
  return true;
}

void mcdroplast() {
  if (mcmovecount > 0) --mcmovecount;
}

void initplayoutgeometry() {
  initplayoutgeometrytables();
  buildpatterntables();
}

bool mcrootboard(playoutboard& b, int komi, uint64_t seed) {
  initplayoutboard(b, komi, mcboardsize, seed);
  for (int i = 0; i < mcmovecount && i < MCHISTORY; ++i) {
    const int p = mcmoves[i].point;
    // Only the lowest bit of the stored colour is used.
    const int c = mcmoves[i].colour & 1;
    // A pass (0) is accepted; any other point must be on the board and empty, or the replay fails.
    if (p != 0 && (p < 0 || p >= CELLS || b.colour[p] != EMPTY)) return false;
    // The move index is taken before playing so the rule slot of this move is marked as a game
    // move.
    const int n = b.movecount;
    if (!playoutplay(b, p, c)) return false;
    b.rule[n] = RULEGAME;
  }
  return true;
}

namespace {

// Every game move and take back keeps mcmoves through the board's hooks.
void fillhistoryhooks() {
  board::hooks.moveplayed = &mcappend;
  board::hooks.movetakenback = &mcdroplast;
}

}  // namespace

void mcinit() {
  fillhistoryhooks();
  const unsigned cores = std::thread::hardware_concurrency();
  // hardware_concurrency returns 0 when the count is unknown, which is treated as one processor.
  mcprocessors = std::clamp(static_cast<int>(cores == 0 ? 1 : cores), 1, 32);
  buildwidening();
}

void mcnewgame(int size, int threads, long long playouts) {
  board::addsnapshotpart(&snapshothistory);
  fillhistoryhooks();
  mcwaitcleanup();
  mcthreads = std::clamp(std::min(threads, mcprocessors), 1, 32);
  // Integer division drops the remainder: 10001 playouts over 4 threads gives 2500 each.
  mcplayoutlimit = playouts / mcthreads;
  mcboardsize = size;
  initedgetable(size);
  mcmovecount = 0;
  resetpools();
}

std::timed_mutex& classicengine() {
  static std::timed_mutex lock;
  return lock;
}

}  // namespace montecarlo
