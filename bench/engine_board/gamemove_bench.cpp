// gamemove + takebacklast pairs over 19x19 positions of real games (the
// first 120 moves of records of the shared test data; seeded random legal
// play when a record cannot be read) with the hooks of the later engine
// parts still empty: each iteration plays and takes back one move at every
// empty point of the position that the rules allow.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "platform/safefile.h"
#include "records/gametree.h"
#include "records/sgf.h"

using namespace board;

namespace {

const char* const realgames[] = {"FSF-neurogo.sgf", "ab1_fuseki.sgf", "explorer2.sgf"};

// Plays the first moves of a record's main line; false when it cannot.
bool realgame(const char* name, int moves) {
  std::string text;
  if (!platform::readwholefile(std::string(BROVAN_SHARED_DATA_DIR) + "/sgf/" + name, text)) return false;
  records::gametree tree(19, records::RULESJAPANESE, true, 0);
  tree.setmessagehandler([](const std::string&) {});
  if (!records::readsgf(tree, text, 1, name) || tree.boardsize() != 19) return false;
  initgame(19, 325, 1, 1000);
  tree.toroot();
  while (movecount < moves && !tree.atend()) {
    tree.tofirstchild();
    const records::packedmove move = tree.currentmove();
    if (move.isnone()) continue;
    const int point = move.ispass() ? PASS : pointat(move.x(), move.y());
    if (gamemove(point, move.colour(), RULESJAPANESE, nullptr, 1) != MOVEPLAYED) return false;
  }
  return movecount == moves;
}

void randomgame(unsigned seed, int moves) {
  initgame(19, 325, 1, 1000);
  std::mt19937 random(seed);
  int colour = 0;
  for (int tries = 0; tries < 20000 && movecount < moves; ++tries) {
    const int p = static_cast<int>(random() % boardpoints);
    if (gamemove(p, colour, RULESJAPANESE, nullptr, 0) == MOVEPLAYED) colour = 1 - colour;
  }
}

void GamemoveTakebackPairs(benchmark::State& state) {
  const int game = static_cast<int>(state.range(0));
  if (realgame(realgames[game], 120)) {
    state.SetLabel(realgames[game]);
  } else {
    randomgame(static_cast<unsigned>(game + 1), 120);
    state.SetLabel("random play");
  }
  std::vector<int> points;
  for (int p = 0; p < boardpoints; ++p) {
    if (gamemove(p, movecount % 2, RULESJAPANESE, nullptr, 0) != MOVEPLAYED) continue;
    takebacklast(RULESJAPANESE);
    points.push_back(p);
  }
  const int colour = movecount % 2;
  int64_t pairs = 0;
  for (auto _ : state) {
    for (int p : points) {
      benchmark::DoNotOptimize(gamemove(p, colour, RULESJAPANESE, nullptr, 0));
      takebacklast(RULESJAPANESE);
      // The take backs add work marks that the evaluation would empty.
      changedcount = 0;
    }
    pairs += static_cast<int64_t>(points.size());
  }
  state.SetItemsProcessed(pairs);
  state.counters["ns_per_pair"] = benchmark::Counter(static_cast<double>(pairs), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(GamemoveTakebackPairs)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
