// The kill and life move lists as the move choice and the lookahead ask
// them: killmoves and lifemoves of the first group of every weak army
// (status codes 8 to 23, 23 being the code of an army the classification
// has not settled) of 19x19 positions at move 100 of real records,
// each settled by the passes of its first 100 moves. Only the lists are
// timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/board/listpool.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/recordmoves.h"
#include "engine/movechoice/killlife.h"

namespace {

constexpr size_t PLAYED = 100;

const std::vector<evaltest::Record>& records() {
  static const std::vector<evaltest::Record> all =
      evaltest::corpusrecords(12, [](const evaltest::Record& r) { return r.size == 19 && r.moves.size() > PLAYED + 1; });
  return all;
}

// Plays the first 100 moves, each followed by a pass of the evaluation;
// the first groups of the weak armies, or none when the engine refuses a
// move.
std::vector<int> weakgroupsatmove100(const evaltest::Record& r) {
  std::vector<int> groups;
  board::initgame(19, 0, 1, 1000);
  board::playlevel = 4;
  evaluate::evaluateposition(evaluate::EVALFULL);
  for (size_t i = 0; i < PLAYED; ++i) {
    if (board::gamemove(r.moves[i].first, r.moves[i].second, board::RULESJAPANESE, nullptr, 1) != board::MOVEPLAYED)
      return groups;
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  }
  for (int a = 0; a < board::NOARMY; ++a) {
    const int g = evaluate::firstgroup(a);
    if (g == board::NOGROUP) continue;
    const int code = board::groupstatus[g] & board::STATUSMASK;
    if (code >= 8 && code <= 23) groups.push_back(g);
  }
  return groups;
}

void BM_KillAndLifeListsAtMove100(benchmark::State& state) {
  const std::vector<evaltest::Record>& all = records();
  if (all.empty()) {
    state.SkipWithError("no 19x19 records");
    return;
  }
  size_t which = 0;
  long long lists = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<int> groups = weakgroupsatmove100(all[which++ % all.size()]);
    state.ResumeTiming();
    int moves = 0;
    for (int g : groups) {
      uint16_t kill = movechoice::killmoves(g);
      uint16_t life = movechoice::lifemoves(g);
      moves += board::listlength(kill) + board::listlength(life);
      board::freelist(kill);
      board::freelist(life);
    }
    benchmark::DoNotOptimize(moves);
    lists += 2 * static_cast<long long>(groups.size());
  }
  state.counters["lists"] = benchmark::Counter(static_cast<double>(lists), benchmark::Counter::kIsRate);
  state.counters["weak groups per position"] =
      benchmark::Counter(static_cast<double>(lists) / 2 / std::max<long long>(1, state.iterations()));
}
BENCHMARK(BM_KillAndLifeListsAtMove100)->Unit(benchmark::kMicrosecond)->Iterations(24);

}  // namespace
