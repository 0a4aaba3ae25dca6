// One game move and its take-back on a mid-game 19x19 position with the
// shipped pattern database installed: the matcher's upkeep (stale matches,
// the re-match around the move, the journal and its undo) on top of the
// board's own work. Counts heap allocations made inside the timed loop;
// the counter "allocations" must stay 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/patternmatch.h"
#include "platform/safefile.h"
#include "records/gametree.h"
#include "records/sgf.h"

namespace {
std::atomic<long long> allocations{0};
}

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace board;

namespace {

bool midgame(int moves) {
  std::string text;
  if (!platform::readwholefile(std::string(BROVAN_SHARED_DATA_DIR) + "/sgf/FSF-neurogo.sgf", text)) return false;
  records::gametree tree(19, records::RULESJAPANESE, true, 0);
  tree.setmessagehandler([](const std::string&) {});
  if (!records::readsgf(tree, text, 1, "FSF-neurogo.sgf") || tree.boardsize() != 19) return false;
  initgame(19, 325, 1, 1000);
  std::string message;
  if (!knowledge::loadpatternfile(std::string(BROVAN_DATA_DIR) + "/patterns.dat", message)) return false;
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

void GameMoveAndTakeBackWithPatterns(benchmark::State& state) {
  if (!midgame(100)) {
    state.SkipWithError("no mid-game position");
    return;
  }
  // A point next to the fighting: the first empty point after the last move.
  int point = movesquare[movecount - 1];
  while (pointgroup[point] != NOGROUP) point = (point + 1) % boardpoints;
  const int colour = 1 - movecolor[movecount - 1];
  evaluate::evaluateposition(0);
  // One pass outside the timing brings the evaluation's own tables to size.
  gamemove(point, colour, RULESJAPANESE, nullptr, 1);
  takebacklast(RULESJAPANESE);
  const long long before = allocations.load();
  for (auto _ : state) {
    gamemove(point, colour, RULESJAPANESE, nullptr, 1);
    takebacklast(RULESJAPANESE);
  }
  state.counters["allocations"] = static_cast<double>(allocations.load() - before);
  state.counters["records"] = knowledge::patterncount() > 0 ? 1 : 0;
}
BENCHMARK(GameMoveAndTakeBackWithPatterns);

}  // namespace
