// Candidate generation on 19x19 positions at move 100 of real records: the
// move choice's candidatemoves at levels 0 to 4, and lookaheadcandidates,
// which the lookahead runs at every full-width node. Each record is played
// to move 100 and evaluated before timing.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/recordmoves.h"
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/movechoice.h"
#include "engine/movechoice/strategy.h"

namespace {

constexpr int MOVE = 100;

const std::vector<evaltest::Record>& records() {
  static const std::vector<evaltest::Record> all =
      evaltest::corpusrecords(4, [](const evaltest::Record& r) { return r.size == 19 && r.moves.size() > MOVE; });
  return all;
}

// Plays the record to move 100 at the level; false when the engine refuses.
bool reach(const evaltest::Record& r, int level) {
  board::initgame(19, 325, 1, 1000);
  board::playlevel = level;
  board::buildlevels();
  for (int i = 0; i < MOVE; ++i)
    if (board::gamemove(r.moves[i].first, r.moves[i].second, board::RULESJAPANESE, nullptr, 1) != board::MOVEPLAYED)
      return false;
  evaluate::evaluateposition(evaluate::EVALFULL);
  return true;
}

int tomove() { return board::movecolor[board::movecount - 1] == 0 ? 1 : 0; }

// Arguments: the level, the record.
void BM_CandidateMoves(benchmark::State& state) {
  const std::vector<evaltest::Record>& all = records();
  const size_t which = static_cast<size_t>(state.range(1));
  if (which >= all.size() || !reach(all[which], static_cast<int>(state.range(0)))) {
    state.SkipWithError("no such 19x19 record");
    return;
  }
  const int colour = tomove();
  const int score = movechoice::setstrategy(colour, 0, board::RULESJAPANESE, board::komi);
  for (auto _ : state) benchmark::DoNotOptimize(movechoice::candidatemoves(score, colour, 0, board::RULESJAPANESE, 0));
  state.counters["reasons"] = movechoice::reasoncount;
}
BENCHMARK(BM_CandidateMoves)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->Unit(benchmark::kMicrosecond);

// Argument: the record; level 4, depth 1.
void BM_LookaheadCandidates(benchmark::State& state) {
  const std::vector<evaltest::Record>& all = records();
  const size_t which = static_cast<size_t>(state.range(0));
  if (which >= all.size() || !reach(all[which], 4)) {
    state.SkipWithError("no such 19x19 record");
    return;
  }
  const int colour = tomove();
  movechoice::candidatemoves(movechoice::setstrategy(colour, 0, board::RULESJAPANESE, board::komi), colour, 0,
                             board::RULESJAPANESE, 0);
  for (auto _ : state) movechoice::lookaheadcandidates(colour, 0, board::RULESJAPANESE, 1);
}
BENCHMARK(BM_LookaheadCandidates)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
