// The figures of every army in a 19x19 position at move 100 of real
// records. The run figures alone: the string influence radiated from every
// group, then for each army its liberties, neighbours, run classes and run
// value, weak neighbours and link run. The whole army stage: besides
// those, every army's eye space and sure eyes, the eye potentials and life
// evaluation of the armies their eye space does not settle, and every
// army's status code. The position is
// reached once per record (not timed); the timed work is one gathering over
// all armies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/recordmoves.h"

namespace {

constexpr size_t PLAYED = 100;

// The 19x19 record of the given rank (by name) with more than 100 moves.
const evaltest::Record* record(int rank) {
  static const std::vector<evaltest::Record> all =
      evaltest::corpusrecords(4, [](const evaltest::Record& r) { return r.size == 19 && r.moves.size() > PLAYED; });
  return rank < static_cast<int>(all.size()) ? &all[rank] : nullptr;
}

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

bool armyinuse(int a) {
  const int g = evaluate::firstgroup(a);
  return g != board::NOGROUP && board::groupinuse[g];
}

void BM_RunFiguresAtMove100(benchmark::State& state) {
  const evaltest::Record* r = record(static_cast<int>(state.range(0)));
  if (r == nullptr || !reachmove100(*r)) {
    state.SkipWithError("no such 19x19 record");
    return;
  }
  long long armies = 0;
  for (auto _ : state) {
    evaluate::radiatestrings(board::ENDLIST);
    for (int a = 0; a < board::NOARMY; ++a) {
      if (!armyinuse(a)) continue;
      evaluate::cleararmy(a);
      evaluate::armyliberties(a);
      evaluate::armyneighbours(a);
    }
    for (int a = 0; a < board::NOARMY; ++a) {
      if (!armyinuse(a)) continue;
      evaluate::computerun(a);
      evaluate::weakneighbours(a);
      ++armies;
    }
    for (int a = 0; a < board::NOARMY; ++a)
      if (armyinuse(a)) evaluate::addlinkrun(a);
  }
  state.counters["armies"] = benchmark::Counter(static_cast<double>(armies), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RunFiguresAtMove100)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_ArmyStageAtMove100(benchmark::State& state) {
  const evaltest::Record* r = record(static_cast<int>(state.range(0)));
  if (r == nullptr || !reachmove100(*r)) {
    state.SkipWithError("no such 19x19 record");
    return;
  }
  long long armies = 0, records = 0;
  for (auto _ : state) {
    evaluate::judgearmies();
    state.PauseTiming();
    for (int a = 0; a < board::NOARMY; ++a) armies += armyinuse(a);
    records += evaluate::potcount - 1;
    state.ResumeTiming();
  }
  state.counters["armies"] = benchmark::Counter(static_cast<double>(armies), benchmark::Counter::kAvgIterations);
  state.counters["records"] = benchmark::Counter(static_cast<double>(records), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ArmyStageAtMove100)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
