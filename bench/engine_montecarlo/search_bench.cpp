// Search playouts per second on 1, 2, 4 and 8 worker threads (and per
// processor second of all threads), from a 9x9 position after two moves
// and a 19x19 position after four. Each iteration
// is one search with a fixed playout count per worker and the time of a
// long move, so the rate includes descents, sharing and the clean-up wait.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>

#include "engine/board/enginelink.h"
#include "engine/montecarlo/playoutfixture.h"
#include "engine/montecarlo/tree.h"

using namespace mctest;

namespace {

// Processor seconds of the whole process (every thread), user and system.
double processseconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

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
  const double cpu = processseconds();
  for (auto _ : state) {
    const mcresult r = mcgenmove(q);
    playouts += r.playouts;
    mcwaitcleanup();
  }
  state.SetItemsProcessed(playouts);
  // On a busy machine the threads share the processors with others, so the
  // wall-clock rate says little; the rate per processor second of all the
  // workers shows what sharing and locks cost each of them (times the
  // thread count, the rate an idle machine would give).
  const double used = processseconds() - cpu;
  if (used > 0) state.counters["per_cpu_s"] = static_cast<double>(playouts) / used;
  mcshutdown();
}

void Search9x9(benchmark::State& state) { search(state, 9); }
void Search19x19(benchmark::State& state) { search(state, 19); }

}  // namespace

BENCHMARK(Search9x9)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Search19x19)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
