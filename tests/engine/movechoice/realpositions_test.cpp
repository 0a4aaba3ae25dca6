// The fight code's list operations over the armies and links of real game
// positions: every list comes back free of repeats with only empty board
// points, and freeing it leaves the list pool as it was.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/board/listpool.h"
#include "engine/evaluate/evalfixture.h"
#include "engine/evaluate/recordmoves.h"
#include "engine/board/verify.h"
#include "engine/movechoice/armyfights.h"
#include "engine/movechoice/fightmoves.h"
#include "engine/movechoice/killlife.h"
#include "engine/evaluate/linkpoints.h"
#include "engine/movechoice/racefights.h"
#include "engine/evaluate/racemeasures.h"
#include "engine/movechoice/score.h"
#include "engine/movechoice/searchcache.h"

namespace {

using namespace board;

// Empty when the list holds only empty board points, each once.
std::string checkpoints(uint16_t list) {
  std::set<int> seen;
  for (uint16_t n = list; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    if (p < 0 || p >= boardpoints) return "point " + std::to_string(p) + " off the board";
    if (pointgroup[p] != NOGROUP) return "point " + std::to_string(p) + " occupied";
    if (!seen.insert(p).second) return "point " + std::to_string(p) + " twice";
  }
  return "";
}

// Free nodes plus the nodes of the reading bookkeeping: the link judges
// that the link points ask note the points they read as dependencies of
// the link, which is theirs to keep, and their trial moves leave the move
// records above the game's moves for the next reading to reuse. Every
// other node must come back.
int freeandnoted() {
  int count = listfreecount;
  for (int n = movecount; n < MOVELIST; ++n)
    count += listlength(movemerged[n]) + listlength(movecaptured[n]) + listlength(movelibs[n]) + listlength(moveenemies[n]);
  for (int p = 0; p < POINTTABLE; ++p) count += listlength(readpoints[p]);
  for (int i = 0; i < READITEMS; ++i) count += listlength(readdeps[i]);
  return count;
}

// Empty when the fight move list is in ascending order, holds each point
// once, and only empty board points or the pass.
std::string checkfightlist(uint16_t list) {
  std::set<int> seen;
  int last = -1;
  for (uint16_t n = list; n != ENDLIST; n = listnext[n]) {
    const int v = listvalue[n];
    const int p = movechoice::fightpoint(v);
    if (v < last) return "out of order at " + std::to_string(p);
    last = v;
    if (p != PASS && (p < 0 || p >= boardpoints)) return "point " + std::to_string(p) + " off the board";
    if (p != PASS && pointgroup[p] != NOGROUP) return "point " + std::to_string(p) + " occupied";
    if (!seen.insert(p).second) return "point " + std::to_string(p) + " twice";
  }
  return "";
}

struct Tally {
  int positions = 0, links = 0, races = 0, nonempty = 0, fightlists = 0, fightmoves = 0;
};

// The kill, life and fight lists of every army's first group: clean lists,
// the board and the evaluation's tables as they were, every node back.
void checkfightlists(const std::string& where, Tally& tally) {
  // The link checks above leave work for the next evaluation pass; done
  // here, so that what follows starts from a settled evaluation.
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  board::RestoreCheck check;
  const int free = freeandnoted();
  auto clean = [&](uint16_t list, const char* what, int g) {
    EXPECT_EQ(checkfightlist(list), "") << where << " " << what << " group " << g;
    tally.fightmoves += listlength(list);
    ++tally.fightlists;
    freelist(list);
  };
  for (int a = 0; a < NOARMY; ++a) {
    const int g = evaluate::firstgroup(a);
    if (g == NOGROUP || !groupinuse[g]) continue;
    clean(movechoice::killmoves(g), "killmoves", g);
    clean(movechoice::lifemoves(g), "lifemoves", g);
    clean(movechoice::killsem(g), "killsem", g);
    for (uint16_t n = evaluate::armynbrs[a]; n != ENDLIST; n = listnext[n]) {
      const int h = evaluate::firstgroup(listvalue[n]);
      if (h != NOGROUP) clean(movechoice::fightmoves(g, h), "fightmoves", g);
    }
    uint16_t weak = movechoice::weakneighbours(a);
    freelist(weak);
  }
  EXPECT_EQ(freeandnoted(), free) << where;
  EXPECT_EQ(check.differences(), "") << where;
  // The first count brings the influence of the position up to date; a
  // count after it gives back every node it takes.
  int32_t owners[movechoice::COUNTPOINTS], dead[movechoice::COUNTPOINTS];
  const int level = playlevel;
  movechoice::countscore(RULESJAPANESE, 0, movechoice::COUNTRESET, owners, dead);
  const int before = freeandnoted();
  movechoice::countscore(RULESJAPANESE, 0, movechoice::COUNTRESET, owners, dead);
  EXPECT_EQ(freeandnoted(), before) << where << " count";
  playlevel = level;
}

void checkposition(const std::string& where, Tally& tally) {
  for (int a = 0; a < NOARMY; ++a)
    if (evaluate::armygroups[a] != ENDLIST) {
      evaluate::armyliberties(a);
      if (evaluate::armynbrs[a] == ENDLIST) evaluate::armyneighbours(a);
    }
  const int free = freeandnoted();
  for (int a = 0; a < NOARMY; ++a) {
    if (evaluate::armygroups[a] == ENDLIST) continue;
    for (uint16_t n = evaluate::armynbrs[a]; n != ENDLIST; n = listnext[n]) {
      const int b = listvalue[n];
      if (b >= NOARMY) continue;
      movechoice::semeairesult(a, b);
      movechoice::semeaichance(a, b, 0, 0);
      ++tally.races;
    }
    for (int colour : {0, 1}) {
      uint16_t moves = movechoice::cachedsearchmoves(a, colour);
      freelist(moves);
    }
    for (uint16_t n = evaluate::armygroups[a]; n != ENDLIST; n = listnext[n])
      for (uint16_t l = grouplinks[listvalue[n]]; l != ENDLIST; l = listnext[l]) {
        const int link = listvalue[l];
        const int start = freeandnoted();
        uint16_t make = movechoice::linkmakepoints(a, link);
        uint16_t cut = movechoice::linkbreakpoints(a, link);
        EXPECT_EQ(checkpoints(make), "") << where << " link " << link << " type " << int(evaluate::linktype[link]);
        EXPECT_EQ(checkpoints(cut), "") << where << " link " << link << " type " << int(evaluate::linktype[link]);
        tally.nonempty += make != ENDLIST ? 1 : 0;
        freelist(make);
        freelist(cut);
        EXPECT_EQ(freeandnoted(), start) << where << " link " << link << " type " << int(evaluate::linktype[link]);
        ++tally.links;
      }
  }
  EXPECT_EQ(freeandnoted(), free) << where;
  checkfightlists(where, tally);
  ++tally.positions;
}

TEST(RealPositions, ListsAreCleanAndGiveTheirNodesBack) {
  Tally tally;
  for (const char* name : {"9x9-1.sgf", "9x9-2.sgf", "9x9-3.sgf", "9x9-4.sgf", "9x9-5.sgf", "9x9-6.sgf",
                           "9handicap.sgf", "CrazyStone1.sgf", "CrazyStone2.sgf", "TSa.sgf", "FSF-neurogo.sgf", "arion.sgf"}) {
    const evaltest::Record r = evaltest::readrecord(name);
    ASSERT_FALSE(r.moves.empty()) << name;
    playlevel = 4;
    initgame(r.size, 0, 1, 1000);
    int played = 0;
    for (const auto& [point, colour] : r.moves) {
      if (gamemove(point, colour, RULESJAPANESE, nullptr, 0) != MOVEPLAYED) break;
      evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
      if (++played % 4 == 0 && tally.positions < 200) checkposition(std::string(name) + " move " + std::to_string(played), tally);
      if (::testing::Test::HasFailure()) return;
    }
  }
  EXPECT_GE(tally.positions, 200);
  // The walk really met races and links of many shapes.
  EXPECT_GT(tally.races, 1000);
  EXPECT_GT(tally.links, 1000);
  EXPECT_GT(tally.nonempty, 100);
  EXPECT_GT(tally.fightlists, 1000);
  EXPECT_GT(tally.fightmoves, 1000);
}

}  // namespace
