// Search playouts per second on 1, 2, 4 and 8 worker threads, from a 9x9
// position after two moves and a 19x19 position after four. Each iteration
// is one search with a fixed playout count per worker and the time of a
// long move, so the rate includes descents, sharing and the clean-up wait.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/board/enginelink.h"
#include "engine/montecarlo/playoutfixture.h"
#include "engine/montecarlo/tree.h"

using namespace mctest;

namespace {

void search(benchmark::State& state, int size) {
  const int threads = static_cast<int>(state.range(0));
  geometry(size);
  mcshutdown();
  mcinit();
  mcprocessors = std::max(mcprocessors, threads);
  mcmemory = 300;
  mcnewgame(size, threads, 100000000);
  mcthreads = threads;
  const int c = size / 2;
  const int moves[] = {c * size + c, (c + 2) * size + c - 2, (3) * size + 3, (size - 4) * size + size - 4};
  for (int i = 0; i < (size == 9 ? 2 : 4); ++i) mcappend(moves[i], i & 1, size);
  board::enginebusy = 1;
  board::resultowner = 1;
  mcrequest q;
  q.level = 6;
  q.colour = size == 9 ? 0 : 0;
  q.rules = MCCHINESE;
  q.komi = 350;
  q.timems = 600000;
  q.movesleft = 1;
  q.playoutlimit = size == 9 ? 4000 : 1500;
  long long playouts = 0;
  for (auto _ : state) {
    const mcresult r = mcgenmove(q);
    playouts += r.playouts;
    mcwaitcleanup();
  }
  state.SetItemsProcessed(playouts);
  mcshutdown();
}

void Search9x9(benchmark::State& state) { search(state, 9); }
void Search19x19(benchmark::State& state) { search(state, 19); }

}  // namespace

BENCHMARK(Search9x9)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Search19x19)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
