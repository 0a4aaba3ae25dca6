#include "engine/entry/enginesetup.h"

#include <algorithm>
#include <ctime>

#include "engine/board/boardsetup.h"
#include "engine/board/enginehooks.h"
#include "engine/board/edgemarks.h"
#include "engine/board/geometry.h"
#include "engine/board/enginetext.h"
#include "engine/board/levels.h"
#include "engine/board/random.h"
#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/gamemove.h"
#include "engine/knowledge/knowledge.h"
#include "engine/montecarlo/montecarlo.h"
#include "engine/movechoice/movechoice.h"

namespace board {

namespace {

// The learning databases replay stored games through these, from before
// the first new game on (a database may take a game first).
[[maybe_unused]] const bool replayhooks = [] {
  hooks.newgame = &initgame;
  hooks.placestone = &placestone;
  return true;
}();

}  // namespace

int mcbudget(int maxmemorymb, long long learnbytes) {
  const long long budget = std::min(maxmemorymb, 2048) - 3 - learnbytes / 1048576;
  if (budget <= 1) return 0;
  return static_cast<int>(std::min(budget, 2000LL));
}

int inittuvo(const std::string& datafolder, int maxmemorymb) {
  seedrandom(static_cast<unsigned>(std::time(nullptr)));
  montecarlo::initplayoutgeometry();
  montecarlo::mcinit();
  knowledge::usebuiltinjoseki();
  const bool learning = knowledge::loadlearn(datafolder);
  const int budget = mcbudget(maxmemorymb, knowledge::learnstats());
  if (budget == 0) return ENGINENOMEMORY;
  montecarlo::mcmemory = budget;
  initgame(19, 325, 32, 100000000);
  if (playlevel != 2) {
    playlevel = 2;
    buildlevels();
    evaluate::evaluateposition(2);
  }
  const int patterns = installpatterns();
  if (patterns != 0) return patterns;
  return learning ? ENGINEREADY : ENGINEREADYNOLEARNING;
}

void initgame(int size, int newkomi, int threads, long long playouts) {
  setboardsize(size);
  knowledge::initpatterntables(boardpoints);
  setkomi(newkomi);
  montecarlo::mcnewgame(boardsize, threads, playouts);
  movechoice::clearsearchcache();
  movechoice::initsearchpool();
  evaluate::initdistancefield();
  enginemode = 0;
  // The board tables and a fresh list pool; the other folders then take
  // their free lists from the pool's front in a fixed order.
  clearboard(size);
  knowledge::newmatchrecords();
  evaluate::neweyerecords();
  movechoice::newgametables();
  knowledge::resetcorners();
  evaluate::newgametables();
  resetedgemarks();
  knowledge::rematchpatterns(0, boardpoints - 1, NOSQUARE, 1);
  // The searches may now ask the classic engine about their positions.
  montecarlo::classicgame = true;
}

int installpatterns() {
  // A missing or damaged file leaves the engine playing without patterns
  // (or with the ones it had): not a failed start.
  knowledge::loadpatterns();
  return 0;
}

}  // namespace board
