// The life-and-death search as the problem solver runs it: a fresh
// 500-position search at level 4, depth 15, of the string named by each
// life row of the shared regression data's ld_owl.tsv (an attack row by a
// kill search, a defence row by a life search). Only the searches are
// timed; the counter "positions" is the evaluated positions per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/board/board.h"
#include "engine/board/enginelink.h"
#include "engine/knowledge/patternmatch.h"
#include "engine/movechoice/problemsolver.h"
#include "platform/safefile.h"
#include "tools/readingcheck/readingquestions.h"

namespace {

namespace fs = std::filesystem;

struct row {
  readingcheck::question q;
  readingcheck::position p;
};

const std::vector<row>& rows() {
  static const std::vector<row> all = [] {
    std::vector<row> out;
    const fs::path shared = BROVAN_SHARED_DATA_DIR;
    std::string text, error;
    if (!platform::readwholefile(shared / "regression" / "ld_owl.tsv", text, &error)) return out;
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
      row r;
      if (!readingcheck::questionfromrow(line, r.q) || !readingcheck::islife(r.q)) continue;
      if (!readingcheck::loadposition(shared / "sgf", r.q, r.p, error)) continue;
      out.push_back(r);
    }
    return out;
  }();
  return all;
}

void BM_LifeSearch500(benchmark::State& state) {
  std::string error;
  knowledge::loadpatternfile(std::string(BROVAN_DATA_DIR) + "/patterns.dat", error);
  const std::vector<row>& all = rows();
  if (all.empty()) {
    state.SkipWithError("no ld_owl.tsv positions");
    return;
  }
  board::enginebusy = 1;
  board::resultowner = 1;
  size_t which = 0;
  long long positions = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const row& r = all[which++ % all.size()];
    const bool ready = readingcheck::setupgameposition(r.p);
    const int point = board::pointat(r.p.x, r.p.y);
    const int g = ready ? board::pointgroup[point] : board::NOGROUP;
    state.ResumeTiming();
    if (g == board::NOGROUP) continue;
    const int colour = r.q.command == "owl_attack" ? 1 - board::groupcolor[g] : board::groupcolor[g];
    const movechoice::problemanswer answer = movechoice::solveproblem(point, colour, 500, 15, 4);
    positions += answer.positions;
    benchmark::DoNotOptimize(answer.code);
  }
  state.counters["positions"] = benchmark::Counter(static_cast<double>(positions), benchmark::Counter::kIsRate);
  state.counters["positions per search"] =
      benchmark::Counter(static_cast<double>(positions) / std::max<long long>(1, state.iterations()));
}
BENCHMARK(BM_LifeSearch500)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
