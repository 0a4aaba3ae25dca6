// The computer's whole move choice at each level 0..6 on 19x19 positions
// at move 100 of the shared records, with an hour on the clock and no
// divisor (a time target of 40 s, so no level is lowered and the level's
// node budget bounds the work), beside GNU Go level 10 answering genmove
// after loadsgf of the same record at the same move.
//
//   bench_engine_movechoice --benchmark_filter='SelectMove|GnuGo'
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/board/enginelink.h"
#include "engine/board/random.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/recordmoves.h"
#include "engine/knowledge/joseki.h"
#include "engine/knowledge/knowledge.h"
#include "engine/entry/computermove.h"
#include "engine/movechoice/selectmove.h"
#include "engineservice/gtpengine.h"

namespace {

constexpr int POSITIONS = 10;
constexpr int MOVENUMBER = 100;

struct position {
  std::string name;
  evaltest::Record record;
};

// The first ten 19x19 records (by name) without handicap stones that the
// engine plays to move 100.
const std::vector<position>& positions() {
  static const std::vector<position> all = [] {
    std::vector<position> out;
    std::vector<std::string> names;
    const std::filesystem::path folder = std::filesystem::path(BROVAN_SHARED_DATA_DIR) / "sgf";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().extension() == ".sgf") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
      if (out.size() >= POSITIONS) break;
      evaltest::Record r = evaltest::readrecord(name);
      if (r.size != 19 || r.handicap > 1 || r.moves.size() < MOVENUMBER + 1) continue;
      out.push_back({name, std::move(r)});
    }
    return out;
  }();
  return all;
}

bool reach(const evaltest::Record& r) {
  // The shipped patterns and joseki, as the program loads them.
  static const bool loaded = [] {
    knowledge::setprogramfolder(std::string(BROVAN_DATA_DIR) + "/");
    return knowledge::loadpatterns() && knowledge::loadjoseki(std::string(BROVAN_DATA_DIR) + "/joseki.c");
  }();
  if (!loaded) return false;
  board::initgame(19, 325, 1, 100000000);
  board::seedrandom(11);
  for (int i = 0; i < MOVENUMBER; ++i) {
    const auto [point, colour] = r.moves[static_cast<size_t>(i)];
    if (board::gamemove(point, colour, board::RULESJAPANESE, nullptr, 1) != board::MOVEPLAYED) return false;
  }
  evaluate::evaluateposition(evaluate::EVALFULL);
  return true;
}

// Arguments: level, position.
void BM_SelectMove(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const size_t which = static_cast<size_t>(state.range(1));
  if (which >= positions().size() || !reach(positions()[which].record)) {
    state.SkipWithError("no such 19x19 position");
    return;
  }
  board::enginebusy = 1;
  board::resultowner = 1;
  const int colour = 1 - board::movecolor[board::movecount - 1];
  movechoice::movechoice out;
  for (auto _ : state) {
    entry::selectmove(0, colour, 0, board::RULESJAPANESE, board::komi, out, 3600000, 0, level, 0, 0);
    benchmark::DoNotOptimize(out.point);
  }
  board::enginebusy = 0;
  board::resultowner = 0;
  state.SetLabel(positions()[which].name);
}
BENCHMARK(BM_SelectMove)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 6, 1), benchmark::CreateDenseRange(0, POSITIONS - 1, 1)})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// GNU Go level 10 on the same positions: loadsgf to move 100, genmove.
void BM_GnuGoGenmove(benchmark::State& state) {
  const size_t which = static_cast<size_t>(state.range(0));
  if (!std::filesystem::exists("/usr/games/gnugo")) {
    state.SkipWithError("GNU Go is not installed at /usr/games/gnugo");
    return;
  }
  if (which >= positions().size()) {
    state.SkipWithError("no such 19x19 position");
    return;
  }
  const position& p = positions()[which];
  const std::string file = (std::filesystem::path(BROVAN_SHARED_DATA_DIR) / "sgf" / p.name).string();
  engineservice::gtpengine gnugo;
  std::string error, response;
  if (!gnugo.start({"/usr/games/gnugo --mode gtp --level 10", std::filesystem::current_path().string()}, error)) {
    state.SkipWithError(("GNU Go does not start: " + error).c_str());
    return;
  }
  // loadsgf stops before the given move number: moves 1..100 are played.
  const std::string load = "loadsgf " + file + " " + std::to_string(MOVENUMBER + 1);
  for (auto _ : state) {
    state.PauseTiming();
    gnugo.request(load, response, error, std::chrono::seconds(60));
    const std::string colour = response.find("white") != std::string::npos ? "w" : "b";
    state.ResumeTiming();
    gnugo.request("genmove " + colour, response, error, std::chrono::seconds(600));
  }
  gnugo.stop();
  state.SetLabel(p.name);
}
BENCHMARK(BM_GnuGoGenmove)->DenseRange(0, POSITIONS - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
