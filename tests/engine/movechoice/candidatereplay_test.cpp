// candidatemoves over positions of real 19x19, 13x13 and 9x9 games at
// every level: the board and the evaluation tables are as it found them,
// each point's total is what its records carry, and the list pool keeps
// only the store's reason lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/board/listpool.h"
#include "engine/board/verify.h"
#include "engine/evaluate/recordmoves.h"
#include "engine/movechoice/candidatefixture.h"
#include "engine/movechoice/strategy.h"

using namespace board;
namespace mc = movechoice;

namespace {

// The nodes the reason store keeps, the army neighbour lists that the
// evaluation builds on demand when a proposer first asks for them, and
// the reading bookkeeping: the move records that trial readings leave
// above the game's moves for the next reading to reuse, and the points and
// dependencies they note.
int storenodes() {
  int n = 0;
  for (int p = 0; p < POINTTABLE; ++p) n += listlength(mc::reasonheads[p]) + listlength(readpoints[p]);
  for (int a = 0; a < NOARMY; ++a) n += listlength(evaluate::armynbrs[a]);
  for (int m = movecount; m < MOVELIST; ++m)
    n += listlength(movemerged[m]) + listlength(movecaptured[m]) + listlength(movelibs[m]) + listlength(moveenemies[m]);
  for (int i = 0; i < READITEMS; ++i) n += listlength(readdeps[i]);
  return n;
}

// Empty when every point's layer-0 total is the sum of its records'
// totals, counting only the largest of its pattern reasons. The store
// records a pattern reason that does not beat the point's best with total
// 0, so the records are taken oldest first: the first pattern reason
// counts, and each later one recorded with a total other than 0 replaced
// the best. A later one recorded with 0 after a negative best (a veto) is
// either left out or replaced it with exactly 0; either is accepted.
std::string totalsagree() {
  std::string out;
  for (int p = 0; p < boardpoints; ++p) {
    long long sum = 0;
    std::vector<int> patterns;
    for (uint16_t n = mc::reasonheads[p]; n != ENDLIST; n = listnext[n]) {
      const mc::reasonrecord& r = mc::reasonrecords[listvalue[n]];
      if (mc::reasonkinds[r.kind].flags & mc::REASONPATTERN) patterns.push_back(listvalue[n]);
      else sum += r.total;
    }
    std::sort(patterns.begin(), patterns.end());
    bool any = false, zeroafterveto = false;
    int best = 0;
    for (const int k : patterns) {
      const int total = mc::reasonrecords[k].total;
      if (!any || total != 0) {
        if (any && total <= best && !zeroafterveto) out += "point " + std::to_string(p) + ": a pattern record below the best\n";
        best = total;
        zeroafterveto = false;
      } else if (best < 0) {
        zeroafterveto = true;
      }
      any = true;
    }
    const long long total = mc::reasontotals[0][p];
    if (total != sum + best && !(zeroafterveto && total == sum))
      out += "point " + std::to_string(p) + ": total " + std::to_string(total) + ", records " + std::to_string(sum + best) +
             "\n";
  }
  return out;
}

struct Tally {
  int positions = 0, reasons = 0;
  int sizes[20] = {};
};

void check(const std::string& where, int level, Tally& tally) {
  playlevel = level;
  const int colour = movecount > 0 && movecolor[movecount - 1] == 0 ? 1 : 0;
  const int score = mc::setstrategy(colour, 0, RULESJAPANESE, komi);
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  const TableSnapshot before = takesnapshot();
  const int free = listfreecount + storenodes();
  mc::candidatemoves(score, colour, 0, RULESJAPANESE, 0);
  // The pool's own snapshot counts the reason lists; readings leave their
  // scratch records above the game's moves.
  EXPECT_EQ(comparesnapshots(before, takesnapshot(), {"pool", "movelists", "readpoints", "readdeps"}), "")
      << where << " level " << level;
  EXPECT_EQ(totalsagree(), "") << where << " level " << level;
  EXPECT_EQ(listfreecount + storenodes(), free) << where << " level " << level;
  EXPECT_EQ(mc::reasonlayer, 0);
  tally.reasons += mc::reasoncount;
  ++tally.positions;
  ++tally.sizes[boardsize];
}

TEST(CandidateReplay, TheStoreAloneChangesOverRealGames) {
  Tally tally;
  const struct {
    const char* name;
    int every;
  } games[] = {{"arion.sgf", 5},       {"TSa.sgf", 7},          {"FSF-neurogo.sgf", 9}, {"9handicap.sgf", 9},
               {"filllib3.sgf", 3},    {"incident240.sgf", 3},  {"owl18.sgf", 3},       {"strategy19.sgf", 4},
               {"9x9-1.sgf", 2},       {"9x9-2.sgf", 2},        {"9x9-3.sgf", 2},       {"CrazyStone1.sgf", 2},
               {"CrazyStone2.sgf", 2}};
  for (const auto& game : games) {
    const evaltest::Record r = evaltest::readrecord(game.name);
    ASSERT_FALSE(r.moves.empty()) << game.name;
    initgame(r.size, 325, 1, 1000);
    int played = 0;
    for (const auto& [point, colour] : r.moves) {
      if (gamemove(point, colour, RULESJAPANESE, nullptr, 0) != MOVEPLAYED) break;
      if (++played % game.every != 0) continue;
      check(std::string(game.name) + " move " + std::to_string(played), tally.positions % 7, tally);
      if (::testing::Test::HasFailure()) return;
    }
  }
  playlevel = 2;
  EXPECT_GE(tally.positions, 300);
  EXPECT_GT(tally.sizes[19], 100);
  EXPECT_GT(tally.sizes[13], 50);
  EXPECT_GT(tally.sizes[9], 50);
  EXPECT_GT(tally.reasons, 10 * tally.positions);
}

}  // namespace
