// The tactical reader on real positions: every attack and defend question
// of the shared regression table, read as the tactics stage reads at the
// strongest level. Reports reading moves played per second (forced moves
// included) and microseconds per question; setting up the positions is not
// timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/asciiboard.h"
#include "engine/board/board.h"
#include "tools/readingcheck/readingquestions.h"

namespace {

struct asked {
  readingcheck::question q;
  readingcheck::position p;
};

const std::vector<asked>& questions() {
  static const std::vector<asked> all = [] {
    std::vector<asked> out;
    const std::filesystem::path shared = BROVAN_SHARED_DATA_DIR;
    std::vector<readingcheck::question> qs;
    std::string error;
    readingcheck::loadquestions(shared / "regression" / "reading.tsv", qs, error);
    for (const readingcheck::question& q : qs) {
      readingcheck::position p;
      if (readingcheck::loadposition(shared / "sgf", q, p, error)) out.push_back({q, p});
    }
    return out;
  }();
  return all;
}

void BM_ReadTacticsRealPositions(benchmark::State& state) {
  const std::vector<asked>& all = questions();
  if (all.empty()) {
    state.SkipWithError("no questions: the shared data is missing");
    return;
  }
  double seconds = 0;
  int64_t nodes = 0, asks = 0;
  for (auto _ : state) {
    double pass = 0;
    for (const asked& a : all) {
      if (!readingcheck::setupposition(a.p)) continue;
      readingcheck::answer r;
      const auto start = std::chrono::steady_clock::now();
      const bool ok = readingcheck::askquestion(a.q, a.p, r);
      pass += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (!ok) continue;
      nodes += r.moves;
      ++asks;
    }
    state.SetIterationTime(pass);
    seconds += pass;
  }
  state.counters["nodes_per_second"] = seconds > 0 ? static_cast<double>(nodes) / seconds : 0;
  state.counters["us_per_question"] = asks > 0 ? seconds * 1e6 / static_cast<double>(asks) : 0;
  state.counters["questions"] = static_cast<double>(all.size());
}
BENCHMARK(BM_ReadTacticsRealPositions)->UseManualTime()->Unit(benchmark::kMillisecond);

// A ladder across a 19x19 board, read to its end.
void BM_ReadTacticsLadder(benchmark::State& state) {
  std::vector<std::string> rows(19, std::string(37, '.'));
  for (auto& r : rows)
    for (size_t i = 1; i < r.size(); i += 2) r[i] = ' ';
  rows[2][2 * 3] = 'X';
  rows[2][2 * 4] = 'X';
  rows[3][2 * 2] = 'X';
  rows[3][2 * 3] = 'O';
  asciiboard::setupdiagram(rows);
  const int g = board::pointgroup[asciiboard::at(3, 3)];
  const int before = board::readnodes;
  for (auto _ : state) {
    uint16_t first = board::NOSQUARE;
    benchmark::DoNotOptimize(board::readtactics(g, 80, 100, 3, 3, 0, board::NOGROUP, first, 2));
  }
  state.counters["moves_per_read"] =
      benchmark::Counter(static_cast<double>(board::readnodes - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReadTacticsLadder);

}  // namespace
