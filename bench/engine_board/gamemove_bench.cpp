// gamemove + takebacklast pairs over 19x19 game positions made by seeded
// random legal game moves (the hooks of the later engine parts are still
// empty): each iteration plays and takes back one move at every empty point
// of the position that the rules allow.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/board/board.h"

using namespace board;

namespace {

void randomgame(unsigned seed, int moves) {
  initgame(19, 325, 1, 1000);
  std::mt19937 random(seed);
  int colour = 0;
  for (int tries = 0; tries < 20000 && movecount < moves; ++tries) {
    const int p = static_cast<int>(random() % boardpoints);
    if (gamemove(p, colour, RULESJAPANESE, nullptr, 0) == MOVEPLAYED) colour = 1 - colour;
  }
}

void GamemoveTakebackPairs(benchmark::State& state) {
  randomgame(static_cast<unsigned>(state.range(0)), 150);
  std::vector<int> points;
  for (int p = 0; p < boardpoints; ++p) {
    if (gamemove(p, movecount % 2, RULESJAPANESE, nullptr, 0) != MOVEPLAYED) continue;
    takebacklast(RULESJAPANESE);
    points.push_back(p);
  }
  const int colour = movecount % 2;
  int64_t pairs = 0;
  for (auto _ : state) {
    for (int p : points) {
      benchmark::DoNotOptimize(gamemove(p, colour, RULESJAPANESE, nullptr, 0));
      takebacklast(RULESJAPANESE);
      // The take backs add work marks that the evaluation would empty.
      changedcount = 0;
    }
    pairs += static_cast<int64_t>(points.size());
  }
  state.SetItemsProcessed(pairs);
  state.counters["ns_per_pair"] = benchmark::Counter(static_cast<double>(pairs), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(GamemoveTakebackPairs)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
