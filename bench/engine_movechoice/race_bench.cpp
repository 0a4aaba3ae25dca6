// The capturing-race verdict as the army stage asks it after every move:
// semeairesult for every pair of neighbouring weak armies (fewer than 15
// liberties each) of 19x19 positions at move 100 of real records, each
// settled by the passes of its first 100 moves. Only the verdicts are
// timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/board/listpool.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/recordmoves.h"
#include "engine/evaluate/racemeasures.h"

namespace {

constexpr size_t PLAYED = 100;
constexpr int WEAKLIBERTIES = 15;

const std::vector<evaltest::Record>& records() {
  static const std::vector<evaltest::Record> all =
      evaltest::corpusrecords(12, [](const evaltest::Record& r) { return r.size == 19 && r.moves.size() > PLAYED + 1; });
  return all;
}

// Plays the first 100 moves with a pass after each and builds the armies'
// liberty and neighbour lists; the weak neighbouring pairs, or none when
// the engine refuses a move.
std::vector<std::pair<int, int>> reachmove100(const evaltest::Record& r) {
  std::vector<std::pair<int, int>> pairs;
  board::initgame(19, 0, 1, 1000);
  board::playlevel = 4;
  evaluate::evaluateposition(evaluate::EVALFULL);
  for (size_t i = 0; i < PLAYED; ++i) {
    if (board::gamemove(r.moves[i].first, r.moves[i].second, board::RULESJAPANESE, nullptr, 1) != board::MOVEPLAYED)
      return pairs;
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  }
  for (int a = 0; a < board::NOARMY; ++a)
    if (evaluate::armygroups[a] != board::ENDLIST) {
      evaluate::armyliberties(a);
      if (evaluate::armynbrs[a] == board::ENDLIST) evaluate::armyneighbours(a);
    }
  for (int a = 0; a < board::NOARMY; ++a) {
    if (evaluate::armygroups[a] == board::ENDLIST || evaluate::armylibcount[a] >= WEAKLIBERTIES) continue;
    for (uint16_t n = evaluate::armynbrs[a]; n != board::ENDLIST; n = board::listnext[n]) {
      const int b = board::listvalue[n];
      if (b < board::NOARMY && evaluate::armylibcount[b] < WEAKLIBERTIES) pairs.emplace_back(a, b);
    }
  }
  return pairs;
}

void BM_RaceVerdictsAtMove100(benchmark::State& state) {
  const std::vector<evaltest::Record>& all = records();
  if (all.empty()) {
    state.SkipWithError("no 19x19 records");
    return;
  }
  size_t which = 0;
  long long verdicts = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<std::pair<int, int>> pairs = reachmove100(all[which++ % all.size()]);
    state.ResumeTiming();
    int sum = 0;
    for (const auto& [a, b] : pairs) sum += movechoice::semeairesult(a, b);
    benchmark::DoNotOptimize(sum);
    verdicts += static_cast<long long>(pairs.size());
  }
  state.counters["verdicts"] = benchmark::Counter(static_cast<double>(verdicts), benchmark::Counter::kIsRate);
  state.counters["per position"] =
      benchmark::Counter(static_cast<double>(verdicts) / std::max<long long>(1, state.iterations()));
}
BENCHMARK(BM_RaceVerdictsAtMove100)->Unit(benchmark::kMicrosecond)->Iterations(24);

}  // namespace
