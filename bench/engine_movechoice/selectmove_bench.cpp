// The computer's whole move choice on 19x19 positions at move 100 of the
// shared records, beside GNU Go level 10 answering genmove after loadsgf of
// the same record at the same move.
//
// SelectMove: levels 0..4 with an hour on the clock and no divisor (a time
// target of 40 s, so no level is lowered and the level's node budget bounds
// the work), one position per case.
// SelectMoveTimed: every level with 19 s a move, as the engine matches
// play at the shortest time that keeps level 4: the classic levels with
// divisor 3 (time target T = 5,066 ms, hard limit H = 5T/4 = 6,332 ms),
// levels 5 and 6 by the tree search with divisor 1 (their limit H is the
// 19 s granted, which a match move must keep), level 6 on all the
// machine's processors. One case per level over all positions: the level
// played, the mean and the slowest move, and how many moves went past H.
// GnuGoLevel10: GNU Go on the same positions, mean and slowest.
//
//   bench_engine_movechoice --benchmark_filter='SelectMove|GnuGo'
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/board/enginelink.h"
#include "engine/board/enginetext.h"
#include "engine/board/random.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/recordmoves.h"
#include "engine/knowledge/joseki.h"
#include "engine/knowledge/knowledge.h"
#include "engine/montecarlo/montecarlo.h"
#include "engine/montecarlo/tree.h"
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

bool reach(const evaltest::Record& r, int threads = 1) {
  // The shipped patterns and joseki, as the program loads them, and the
  // search's tables, as the engine's start-up builds them.
  static const bool loaded = [] {
    montecarlo::initplayoutgeometry();
    montecarlo::mcinit();
    montecarlo::mcmemory = board::mcbudget(300, 0);  // the "Max Memory" setting's default
    knowledge::setprogramfolder(std::string(BROVAN_DATA_DIR) + "/");
    return knowledge::loadpatterns() && knowledge::loadjoseki(std::string(BROVAN_DATA_DIR) + "/joseki.c");
  }();
  if (!loaded) return false;
  board::initgame(19, 325, threads, 100000000);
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
    ->ArgsProduct({benchmark::CreateDenseRange(0, 4, 1), benchmark::CreateDenseRange(0, POSITIONS - 1, 1)})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

constexpr long long MATCHTIME = 19000;  // ms a move: level 4 is kept
constexpr int MATCHDIVISOR = 3;

double millisecondssince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void setfigures(benchmark::State& state, const std::vector<double>& ms, double hard) {
  double total = 0, slowest = 0;
  int over = 0;
  for (double m : ms) {
    total += m;
    slowest = std::max(slowest, m);
    over += hard > 0 && m > hard ? 1 : 0;
  }
  state.counters["moves"] = static_cast<double>(ms.size());
  state.counters["mean_ms"] = ms.empty() ? 0 : total / static_cast<double>(ms.size());
  state.counters["slowest_ms"] = slowest;
  if (hard > 0) {
    state.counters["hard_ms"] = hard;
    state.counters["over_hard"] = over;
  }
}

// Argument: level. Each iteration chooses one move at every position.
void BM_SelectMoveTimed(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<double> ms;
  double hard = 0, playouts = 0, played = level;
  for (auto _ : state) {
    for (const position& p : positions()) {
      state.PauseTiming();
      if (!reach(p.record, threads)) {
        state.SkipWithError("a 19x19 position cannot be reached");
        return;
      }
      board::enginebusy = 1;
      board::resultowner = 1;
      const int colour = 1 - board::movecolor[board::movecount - 1];
      const int divisor = level >= 5 ? 1 : MATCHDIVISOR;
      const movechoice::choicetime time =
          movechoice::timetarget(MATCHTIME, divisor, board::boardpoints, board::movecount, 19, level);
      hard = static_cast<double>(level >= 5 ? MATCHTIME : time.hard);
      if (level <= 4) played = time.level;
      movechoice::movechoice out;
      state.ResumeTiming();
      const auto start = std::chrono::steady_clock::now();
      entry::selectmove(0, colour, 0, board::RULESJAPANESE, board::komi, out, MATCHTIME, divisor, level, 0, 0);
      ms.push_back(millisecondssince(start));
      if (level >= 5) playouts += static_cast<double>(montecarlo::moveplayouts.load());
      benchmark::DoNotOptimize(out.point);
      if (level >= 5 && !out.searched) {
        state.SkipWithError(("the tree search did not run: " + board::takeenginetext()).c_str());
        break;
      }
    }
  }
  montecarlo::mcwaitcleanup();
  board::enginebusy = 0;
  board::resultowner = 0;
  setfigures(state, ms, hard);
  state.counters["level_played"] = played;
  if (level >= 5 && !ms.empty()) state.counters["playouts"] = playouts / static_cast<double>(ms.size());
}
BENCHMARK(BM_SelectMoveTimed)->DenseRange(0, 6)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// GNU Go level 10 on the same positions: loadsgf to move 100, genmove.
// Answers the milliseconds of the genmove, or an error text.
std::string gnugomove(const position& p, double& ms) {
  if (!std::filesystem::exists("/usr/games/gnugo")) return "GNU Go is not installed at /usr/games/gnugo";
  const std::string file = (std::filesystem::path(BROVAN_SHARED_DATA_DIR) / "sgf" / p.name).string();
  engineservice::gtpengine gnugo;
  std::string error, response;
  if (!gnugo.start({"/usr/games/gnugo --mode gtp --level 10", std::filesystem::current_path().string()}, error))
    return "GNU Go does not start: " + error;
  // loadsgf stops before the given move number: moves 1..100 are played.
  gnugo.request("loadsgf " + file + " " + std::to_string(MOVENUMBER + 1), response, error, std::chrono::seconds(60));
  const std::string colour = response.find("white") != std::string::npos ? "w" : "b";
  const auto start = std::chrono::steady_clock::now();
  gnugo.request("genmove " + colour, response, error, std::chrono::seconds(600));
  ms = millisecondssince(start);
  gnugo.stop();
  return "";
}

void BM_GnuGoGenmove(benchmark::State& state) {
  const size_t which = static_cast<size_t>(state.range(0));
  if (which >= positions().size()) {
    state.SkipWithError("no such 19x19 position");
    return;
  }
  for (auto _ : state) {
    double ms = 0;
    const std::string error = gnugomove(positions()[which], ms);
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.SetIterationTime(ms / 1000.0);
  }
  state.SetLabel(positions()[which].name);
}
BENCHMARK(BM_GnuGoGenmove)->DenseRange(0, POSITIONS - 1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// GNU Go level 10 over all positions: the mean and the slowest move.
void BM_GnuGoLevel10(benchmark::State& state) {
  std::vector<double> ms;
  for (auto _ : state)
    for (const position& p : positions()) {
      double m = 0;
      const std::string error = gnugomove(p, m);
      if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
      }
      ms.push_back(m);
    }
  setfigures(state, ms, 0);
}
BENCHMARK(BM_GnuGoLevel10)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
