// quickplay + quickundo pairs on 19x19 mid-game positions made by seeded
// random legal play; each iteration plays and takes back one move at every
// empty point of the position in turn.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/board/board.h"

using namespace board;

namespace {

// Random legal play to the given number of stones on the board.
void midgame(unsigned seed, int stones) {
  clearboard(19);
  std::mt19937 random(seed);
  int colour = 0;
  for (int tries = 0; tries < 20000; ++tries) {
    int onboard = 0;
    for (int p = 0; p < boardpoints; ++p) onboard += pointgroup[p] != NOGROUP;
    if (onboard >= stones) break;
    const int p = static_cast<int>(random() % boardpoints);
    if (pointgroup[p] != NOGROUP || p == kopoint) continue;
    const int n = movecount;
    movesquare[n] = static_cast<int16_t>(p);
    movecolor[n] = static_cast<uint8_t>(colour);
    if (quickplay(n) == 1) {
      movecount = n + 1;
      colour = 1 - colour;
    } else {
      quickundo(n);
    }
  }
}

void QuickplayQuickundoPairs(benchmark::State& state) {
  midgame(static_cast<unsigned>(state.range(0)), 150);
  std::vector<int> empty;
  for (int p = 0; p < boardpoints; ++p)
    if (pointgroup[p] == NOGROUP) empty.push_back(p);
  const int n = movecount;
  int64_t pairs = 0;
  int colour = 0;
  for (auto _ : state) {
    for (int p : empty) {
      movesquare[n] = static_cast<int16_t>(p);
      movecolor[n] = static_cast<uint8_t>(colour);
      benchmark::DoNotOptimize(quickplay(n));
      quickundo(n);
    }
    colour = 1 - colour;
    pairs += static_cast<int64_t>(empty.size());
  }
  state.SetItemsProcessed(pairs);
  state.counters["ns_per_pair"] = benchmark::Counter(static_cast<double>(pairs), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(QuickplayQuickundoPairs)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
