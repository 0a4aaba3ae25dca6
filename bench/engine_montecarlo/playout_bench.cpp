// Playouts per second on one thread. Each playout starts from a block copy
// of the root board, as the search does, keeping the worker's generator
// state across copies. Roots: the empty board and a position of a real
// game (9x9: CrazyStone1.sgf after 20 moves; 19x19: arion.sgf after 100).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/montecarlo/playoutfixture.h"

using namespace mctest;

namespace {

void playouts(benchmark::State& state, int size, const char* record, int moves) {
  auto root = std::make_unique<playoutboard>();
  auto b = std::make_unique<playoutboard>();
  auto model = std::make_unique<records::goboard>();
  geometry(size);
  if (record == nullptr) {
    initplayoutboard(*root, 7, size, 1);
  } else {
    const Record r = readrecord(corpus() / record);
    if (r.size != size || replay(r, moves, *root, *model) != moves) {
      state.SkipWithError("the record could not be read");
      return;
    }
    root->komi = 7;
  }
  uint64_t rng = 12345;
  long white = 0;
  // One whole copy first, as a worker makes: the copies in the loop leave
  // the game's moves below the root in place, and the first playout moves
  // look at the last of them.
  copyplayoutboard(*b, *root);
  for (auto _ : state) {
    copyplayoutboard(*b, *root, root->movecount);
    b->rng = rng;
    white += playout(*b, MCCHINESE, 0);
    rng = b->rng;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["white"] = benchmark::Counter(static_cast<double>(white) / static_cast<double>(state.iterations()));
}

void Playout9x9Empty(benchmark::State& s) { playouts(s, 9, nullptr, 0); }
void Playout9x9Midgame(benchmark::State& s) { playouts(s, 9, "CrazyStone1.sgf", 20); }
void Playout19x19Empty(benchmark::State& s) { playouts(s, 19, nullptr, 0); }
void Playout19x19Midgame(benchmark::State& s) { playouts(s, 19, "arion.sgf", 100); }

BENCHMARK(Playout9x9Empty)->MinTime(1.0);
BENCHMARK(Playout9x9Midgame)->MinTime(1.0);
BENCHMARK(Playout19x19Empty)->MinTime(1.0);
BENCHMARK(Playout19x19Midgame)->MinTime(1.0);

}  // namespace
