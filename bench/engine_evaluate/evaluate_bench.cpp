// The whole evaluation after one game move: 19x19 positions at move 100 of
// real records, each settled by the passes of its first 100 moves; the
// timed work is the incremental evaluateposition that follows move 101,
// eye stage included (the eye records it leaves are counted per pass).
// Playing the move and taking it back are not timed. Measured with and
// without the memo of the armies' potentials and life results (and of the
// readings of eyes' diagonal points). Besides the
// time per iteration it reports mean_us and p90_us: the mean and the 90th
// percentile over the positions of each position's median pass time, in
// processor time of the thread.
//
// BM_EvaluateSample runs the pass once in each position (one iteration)
// and switches callgrind's instrumentation on for that pass alone, so
//   valgrind --tool=callgrind --instr-atstart=no bench_engine_evaluate --benchmark_filter=Sample
// counts the instructions of exactly the sampled passes, a figure that
// does not depend on the machine's load.
#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include <time.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/life.h"
#include "engine/evaluate/recordmoves.h"

namespace {

constexpr size_t PLAYED = 100;

// The thread's processor time in microseconds: on a loaded machine the
// wall time of one pass mostly measures the other processes.
double threadmicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The first 19x19 records (by name) with more than 100 moves.
const std::vector<evaltest::Record>& records() {
  static const std::vector<evaltest::Record> all =
      evaltest::corpusrecords(12, [](const evaltest::Record& r) { return r.size == 19 && r.moves.size() > PLAYED + 1; });
  return all;
}

// Plays the record's first 100 moves with a pass after each; false when
// the engine refuses one.
bool reachmove100(const evaltest::Record& r) {
  board::initgame(19, 0, 1, 1000);
  board::playlevel = 4;
  evaluate::evaluateposition(evaluate::EVALFULL);
  for (size_t i = 0; i < PLAYED; ++i) {
    if (board::gamemove(r.moves[i].first, r.moves[i].second, board::RULESJAPANESE, nullptr, 1) != board::MOVEPLAYED) return false;
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  }
  return true;
}

// Argument 1: armies keep their potentials and life results between
// passes (the engine's way); 0: every army is evaluated afresh.
void BM_EvaluateAfterOneMove(benchmark::State& state) {
  evaluate::lifememoon = state.range(0) != 0;
  const std::vector<evaltest::Record>& all = records();
  if (all.empty()) {
    state.SkipWithError("no 19x19 records");
    return;
  }
  size_t which = 0;
  long long evaluations = 0, eyerecords = 0, hits = 0, misses = 0;
  // Each position's pass times: the figures are over the positions, each
  // counted by its median time, so a position met more often weighs no more.
  std::vector<std::vector<double>> micros(all.size());
  for (auto _ : state) {
    state.PauseTiming();
    const evaltest::Record& r = all[which++ % all.size()];
    const bool ready = reachmove100(r) && board::gamemove(r.moves[PLAYED].first, r.moves[PLAYED].second,
                                                         board::RULESJAPANESE, nullptr, 1) == board::MOVEPLAYED;
    state.ResumeTiming();
    if (!ready) continue;
    evaluate::lifememohits = evaluate::lifememomisses = 0;
    const double start = threadmicros();
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
    const double stop = threadmicros();
    micros[(which - 1) % all.size()].push_back(stop - start);
    hits += evaluate::lifememohits;
    misses += evaluate::lifememomisses;
    ++evaluations;
    state.PauseTiming();
    for (int r = 1; r < evaluate::EYERECORDS; ++r) eyerecords += evaluate::eyepoints[r] != board::ENDLIST;
    state.ResumeTiming();
  }
  evaluate::lifememoon = true;
  std::vector<double> medians;
  for (std::vector<double>& times : micros) {
    if (times.empty()) continue;
    std::sort(times.begin(), times.end());
    medians.push_back(times[times.size() / 2]);
  }
  if (!medians.empty()) {
    std::sort(medians.begin(), medians.end());
    double sum = 0;
    for (const double m : medians) sum += m;
    state.counters["mean_us"] = sum / static_cast<double>(medians.size());
    state.counters["p90_us"] = medians[std::min(medians.size() - 1, (medians.size() * 9 + 9) / 10 - 1)];
    state.counters["positions"] = static_cast<double>(medians.size());
  }
  // Armies served from the memo and evaluated afresh, per pass.
  state.counters["kept"] = evaluations > 0 ? static_cast<double>(hits) / static_cast<double>(evaluations) : 0.0;
  state.counters["afresh"] = evaluations > 0 ? static_cast<double>(misses) / static_cast<double>(evaluations) : 0.0;
  state.counters["evaluations"] = static_cast<double>(evaluations);
  state.counters["eyerecords"] = evaluations > 0 ? static_cast<double>(eyerecords) / static_cast<double>(evaluations) : 0.0;
}
BENCHMARK(BM_EvaluateAfterOneMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Every position of the sample once, with the memo (the engine's way).
void BM_EvaluateSample(benchmark::State& state) {
  const std::vector<evaltest::Record>& all = records();
  long long evaluations = 0;
  for (auto _ : state) {
    for (const evaltest::Record& r : all) {
      state.PauseTiming();
      const bool ready = reachmove100(r) && board::gamemove(r.moves[PLAYED].first, r.moves[PLAYED].second,
                                                           board::RULESJAPANESE, nullptr, 1) == board::MOVEPLAYED;
      state.ResumeTiming();
      if (!ready) continue;
      CALLGRIND_START_INSTRUMENTATION;
      evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
      CALLGRIND_STOP_INSTRUMENTATION;
      ++evaluations;
    }
  }
  state.counters["evaluations"] = static_cast<double>(evaluations);
}
BENCHMARK(BM_EvaluateSample)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
