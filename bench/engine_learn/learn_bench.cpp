// The learning database's queries on the shipped 19x19 database: the moves
// seen in a position (fuseki tutor, move proposals) and the lookahead's
// lookup of a position. Neither allocates.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/knowledge/knowledge.h"

namespace fs = std::filesystem;

namespace {

// Loads a copy of the shipped database once and plays a common opening.
bool prepare() {
  static bool ready = [] {
    const fs::path folder = fs::temp_directory_path() / ("brovan-learnbench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (const char* name : {"gamedb.dat", "learn.dat"}) {
      std::error_code ec;
      fs::copy_file(fs::path(BROVAN_DATA_DIR) / name, folder / name, fs::copy_options::overwrite_existing, ec);
    }
    const bool loaded = knowledge::loadlearn(folder.string() + "/");
    fs::remove_all(folder);
    board::initgame(19, 0, 1, 1000);
    const int moves[][2] = {{15, 3}, {3, 15}, {16, 15}, {2, 3}};
    for (int i = 0; i < 4; ++i) board::gamemove(board::pointat(moves[i][0], moves[i][1]), i % 2, 0, nullptr, 1);
    return loaded;
  }();
  return ready;
}

void BM_MovesSeen(benchmark::State& state) {
  if (!prepare()) state.SkipWithError("no database");
  knowledge::seenmove entries[knowledge::MAXSEEN];
  for (auto _ : state) benchmark::DoNotOptimize(knowledge::movesseen(0, entries, nullptr, nullptr, nullptr));
}
BENCHMARK(BM_MovesSeen);

void BM_LookupLearned(benchmark::State& state) {
  if (!prepare()) state.SkipWithError("no database");
  for (auto _ : state) benchmark::DoNotOptimize(knowledge::lookuplearned(board::movehash[board::movecount]));
}
BENCHMARK(BM_LookupLearned);

}  // namespace
