// The count of a finished 19x19 game: the final positions of real records
// with a result, each replayed and evaluated untimed; the timed work is one
// countscore, as the score graph asks for one after every move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/recordmoves.h"
#include "engine/movechoice/movechoice.h"

namespace {

// The first 19x19 records (by name) with a result and at least 150 moves.
const std::vector<evaltest::Record>& records() {
  static const std::vector<evaltest::Record> all =
      evaltest::corpusrecords(8, [](const evaltest::Record& r) { return r.size == 19 && r.moves.size() >= 150 && !r.result.empty(); });
  return all;
}

// Plays the whole record; false when the engine refuses a move.
bool reachend(const evaltest::Record& r) {
  board::initgame(19, 0, 1, 1000);
  board::playlevel = 4;
  board::buildlevels();
  for (const auto& [point, colour] : r.moves)
    if (board::gamemove(point, colour, board::RULESJAPANESE, nullptr, 1) != board::MOVEPLAYED) return false;
  evaluate::evaluateposition(evaluate::EVALFULL);
  return true;
}

void BM_CountFinalPosition(benchmark::State& state) {
  const std::vector<evaltest::Record>& all = records();
  if (all.empty()) {
    state.SkipWithError("no finished 19x19 records");
    return;
  }
  int32_t owners[movechoice::COUNTPOINTS], dead[movechoice::COUNTPOINTS];
  size_t which = 0;
  long long counts = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const bool ready = reachend(all[which++ % all.size()]);
    state.ResumeTiming();
    if (!ready) continue;
    benchmark::DoNotOptimize(movechoice::countscore(board::RULESJAPANESE, 0, movechoice::COUNTRESET, owners, dead));
    ++counts;
  }
  state.counters["counts"] = static_cast<double>(counts);
}
BENCHMARK(BM_CountFinalPosition)->Unit(benchmark::kMicrosecond);

}  // namespace
