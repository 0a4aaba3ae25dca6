// The count of a finished 19x19 game: the final positions of real records
// with a result, each replayed and evaluated before timing; the timed work
// is one countscore, as the score graph asks for one after every move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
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

// One record per argument: the record is replayed once, then every
// iteration counts its final position again.
void BM_CountFinalPosition(benchmark::State& state) {
  const std::vector<evaltest::Record>& all = records();
  const size_t which = static_cast<size_t>(state.range(0));
  if (which >= all.size() || !reachend(all[which])) {
    state.SkipWithError("no such finished 19x19 record");
    return;
  }
  int32_t owners[movechoice::COUNTPOINTS], dead[movechoice::COUNTPOINTS];
  for (auto _ : state) {
    benchmark::DoNotOptimize(movechoice::countscore(board::RULESJAPANESE, 0, movechoice::COUNTRESET, owners, dead));
  }
  state.counters["moves"] = static_cast<double>(board::movecount);
}
BENCHMARK(BM_CountFinalPosition)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
