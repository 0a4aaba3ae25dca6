// The lookahead's move lists: one entry per point and ply, raised fight
// entries, the bounds of the array and the plies, the targets of the
// quiescence fights and the keep test after a quiescence move.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/asciiboard.h"
#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/evaluate/gamemove.h"
#include "engine/board/levels.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/joseki.h"
#include "engine/knowledge/knowledge.h"
#include "engine/movechoice/killlife.h"
#include "engine/movechoice/lookaheadlists.h"
#include "engine/movechoice/movechoice.h"
#include "engine/evaluate/services.h"
#include "engine/movechoice/armyfights.h"

using namespace board;
namespace mc = movechoice;

namespace {

using Rows = std::vector<std::string>;
using asciiboard::at;

// On this 9x9 board at(x, y) reads column x of row y, so at(3, 2) is a black stone of the top
// pair, at(2, 3) and at(2, 4) are the white pair, at(6, 6) is the lone white stone, and at(5, 5),
// at(0, 0) and at(7, 7) are empty.
const Rows SMALL = {
    ". . . . . . . . .", ". . . . . . . . .", ". . X X . . . . .", ". . O X . . . . .", ". . O . . . . . .",
    ". . . . . . . . .", ". . . . . . O . .", ". . . . . . . . .", ". . . . . . . . .",
};

// Each test starts from SMALL evaluated in full at level 4. Tests that change the global kopoint
// set it back to NOSQUARE before they end, since later tests read it.
class DepthLists : public ::testing::Test {
 protected:
  void SetUp() override {
    playlevel = 4;
    asciiboard::setupgame(SMALL);
    evaluate::evaluateposition(evaluate::EVALFULL);
    // The plies are emptied from shallow to deep because emptying a ply starts it where the
    // shallower ply ends, as EachPlyStartsWhereTheShallowerOneEnds shows.
    for (int ply = 0; ply < mc::DEPTHPLIES; ++ply) mc::emptydepthlist(ply);
  }
  // Copies the ply's entries between depthstart and depthend into a vector, so a test can check
  // them after later calls move the global bounds.
  std::vector<mc::depthmove> list(int ply) const {
    return {mc::depthmoves + mc::depthstart[ply], mc::depthmoves + mc::depthend[ply]};
  }
};

// Each case adds the same point twice at ply 1 and expects one merged entry. For example, an
// answer worth 100 followed by an attack worth 400 keeps kind answer, target 0 and status 0 but
// takes value 400. An attack worth 100 followed by a search defence worth 400 takes the new kind
// and target t2, keeps status 12 and takes 400.
TEST_F(DepthLists, APointListedTwiceKeepsOneEntryWithTheHigherValue) {
  const int p = at(5, 5), t1 = at(3, 2), t2 = at(6, 6);
  struct Step {
    int kind, target, status, value;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    int kind, target, status, value;
  } cases[] = {
      {"lower value changes nothing", {{mc::DEPTHANSWER, 0, 0, 300}, {mc::DEPTHATTACK, t1, 12, 200}}, mc::DEPTHANSWER, 0, 0, 300},
      {"equal value changes nothing", {{mc::DEPTHATTACK, t1, 12, 300}, {mc::DEPTHDEFENCE, t2, 9, 300}}, mc::DEPTHATTACK, t1, 12, 300},
      {"a plain entry is raised in value only", {{mc::DEPTHANSWER, 0, 0, 100}, {mc::DEPTHATTACK, t1, 12, 400}}, mc::DEPTHANSWER, 0, 0, 400},
      {"a fight entry takes the new kind and target", {{mc::DEPTHATTACK, t1, 12, 100}, {mc::DEPTHSEARCHDEFENCE, t2, 9, 400}},
       mc::DEPTHSEARCHDEFENCE, t2, 12, 400},
      {"a raised defence becomes a plain answer", {{mc::DEPTHDEFENCE, t2, 10, 100}, {mc::DEPTHANSWER, 0, 0, 250}}, mc::DEPTHANSWER, 0, 10, 250},
  };
  for (const Case& c : cases) {
    // The list is emptied before each case so that the previous case's entry for p cannot merge
    // with this one.
    mc::emptydepthlist(1);
    for (const Step& s : c.steps) mc::adddepthmove(p, 1, s.kind, s.target, s.status, s.value);
    const auto got = list(1);
    ASSERT_EQ(got.size(), 1u) << c.what;
    EXPECT_EQ(got[0].kind, c.kind) << c.what;
    EXPECT_EQ(got[0].target, c.target) << c.what;
    EXPECT_EQ(got[0].targetstatus, c.status) << c.what;
    EXPECT_EQ(got[0].value, c.value) << c.what;
  }
}

TEST_F(DepthLists, OnlyPassAndEmptyPointsOtherThanTheKoAreListed) {
  kopoint = static_cast<uint16_t>(at(8, 8));
  const struct {
    int point;
    bool listed;
  } cases[] = {{PASS, true}, {at(0, 0), true}, {at(3, 2), false}, {at(8, 8), false}, {NOSQUARE, false}, {-1, false}};
  for (const auto& c : cases) {
    mc::emptydepthlist(1);
    mc::adddepthmove(c.point, 1, mc::DEPTHANSWER, 0, 0, 10);
    EXPECT_EQ(mc::depthend[1] - mc::depthstart[1], c.listed ? 1 : 0) << c.point;
  }
  kopoint = NOSQUARE;
}

// Two entries at ply 0 take indices 0 and 1, so ply 1 starts at 2. The same point at(0, 0), added
// at ply 1 with value 20, gets its own entry and leaves ply 0's value of 10 alone, so points merge
// only within a ply.
TEST_F(DepthLists, EachPlyStartsWhereTheShallowerOneEnds) {
  mc::adddepthmove(at(0, 0), 0, mc::DEPTHANSWER, 0, 0, 10);
  mc::adddepthmove(at(1, 0), 0, mc::DEPTHANSWER, 0, 0, 10);
  mc::emptydepthlist(1);
  mc::adddepthmove(at(0, 0), 1, mc::DEPTHANSWER, 0, 0, 20);
  EXPECT_EQ(mc::depthstart[1], 2);
  EXPECT_EQ(list(1).size(), 1u);
  EXPECT_EQ(list(0).size(), 2u) << "a deeper ply never changes a shallower list";
  EXPECT_EQ(mc::depthmoves[0].value, 10);
}

// Setting depthend[0] to DEPTHMOVES makes the array look full, so the add is refused and the end
// stays put. After that, ply DEPTHPLIES and ply -1, each just outside 0 to DEPTHPLIES-1, add
// nothing.
TEST_F(DepthLists, AFullArrayAndPliesOutOfRangeListNothing) {
  mc::depthend[0] = mc::DEPTHMOVES;
  mc::adddepthmove(at(0, 0), 0, mc::DEPTHANSWER, 0, 0, 10);
  EXPECT_EQ(mc::depthend[0], mc::DEPTHMOVES);
  mc::emptydepthlist(0);
  mc::adddepthmove(at(0, 0), mc::DEPTHPLIES, mc::DEPTHANSWER, 0, 0, 10);
  mc::adddepthmove(at(0, 0), -1, mc::DEPTHANSWER, 0, 0, 10);
  EXPECT_EQ(mc::depthend[0], 0);
}

TEST_F(DepthLists, PliesFromTwentyNineOnListNothingAndStandPat) {
  // Every ply from DEPTHGENERATED to the last is tried with a positive, a zero and a negative
  // budget. Each call must return true, meaning stand pat, and leave the ply's list empty.
  for (int ply = mc::DEPTHGENERATED; ply < mc::DEPTHPLIES; ++ply) {
    for (double x : {2.0, 0.0, -3.0}) {
      EXPECT_TRUE(mc::generatedepthmoves(0, ply, x, -1, 0, RULESJAPANESE)) << ply;
      EXPECT_EQ(mc::depthend[ply], mc::depthstart[ply]) << ply;
    }
  }
}

TEST_F(DepthLists, WithoutAnArmyWorthTheScoreBiasOnlyTheRootTargetIsFought) {
  // No reasons at the root move's point: no root target either.
  for (int g = 0; g < groupcount; ++g)
    if (groupinuse[g]) groupstatus[g] = 1;
  // The slots are filled with -1 rather than NOARMY, so the check below shows that
  // lookaheadtargets itself wrote NOARMY.
  int armies[3] = {-1, -1, -1};
  EXPECT_EQ(mc::lookaheadtargets(movecount - 1, armies), 1);
  EXPECT_EQ(armies[0], NOARMY);
  mc::emptydepthlist(1);
  mc::fightcandidates(0, 1, movecount - 1);
  EXPECT_EQ(mc::depthend[1], mc::depthstart[1]);
}

// Two white strings short of eyes inside a black wall: the black player's
// quiescence fights the larger white army by its kill points.
const Rows SHUTWHITE = {
    ". . . . . . . . .", ". X X X X X . . .", ". X O O O X . . .", ". X O . O . X . .", ". . X O . O X . .",
    ". . X O O X . . .", ". . . X X . . . .", ". . . . . . . . .", ". . . . . . . . .",
};

// The three attack values fall by a quarter each, in integer arithmetic. For example, k = 100
// gives 100, then 75, then 3 * 75 / 4 = 56.
TEST_F(DepthLists, AttacksFromKillPointsGetKThenThreeQuartersOfTheLastValue) {
  asciiboard::setupgame(SHUTWHITE);
  evaluate::evaluateposition(evaluate::EVALFULL);
  const int g = pointgroup[at(2, 2)];
  const int army = grouparmy[g];
  int armies[3] = {NOARMY, NOARMY, NOARMY};
  ASSERT_GE(mc::lookaheadtargets(-1, armies), 1);
  ASSERT_EQ(armies[0], army) << "the white army is the best target of the scan";
  const int k = mc::armyattackvalue(army, evaluate::ownerfirstvalue(evaluate::firstgroup(army)), 0);
  ASSERT_GT(k, 0);
  // first is the head of the kill point list. The list is handed back to the pool with freelist
  // once read. The second case makes this point the ko point, so it must be skipped and the
  // attacks move on to the next usable points.
  const int first = [&] {
    uint16_t points = mc::killpoints(evaluate::firstgroup(army), 0);
    const int p = points == ENDLIST ? NOSQUARE : listvalue[points];
    freelist(points);
    return p;
  }();
  ASSERT_NE(first, NOSQUARE);
  // The usable kill points, in order: neither PASS nor the ko point, each once.
  const auto usable = [&] {
    std::vector<int> out;
    uint16_t points = mc::killpoints(evaluate::firstgroup(army), 0);
    for (uint16_t n = points; n != ENDLIST; n = listnext[n]) {
      const int p = listvalue[n];
      if (p == PASS || p == kopoint || p < 0 || p >= boardpoints) continue;
      if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
    }
    freelist(points);
    return out;
  };
  const struct {
    const char* what;
    int ko;
  } cases[] = {{"every kill point usable", NOSQUARE}, {"the first kill point is the ko point", first}};
  for (const auto& c : cases) {
    kopoint = static_cast<uint16_t>(c.ko);
    const std::vector<int> points = usable();
    // At least four usable points are required, so that the cap of three attacks, not the end of
    // the list, is what limits the entries.
    ASSERT_GE(points.size(), 4u) << c.what << ": the fixture needs more than three kill points";
    mc::emptydepthlist(1);
    mc::fightcandidates(0, 1, -1);  // black to move
    std::vector<mc::depthmove> attacks;
    for (const mc::depthmove& e : list(1))
      if (e.kind == mc::DEPTHATTACK && e.target == anchorpoint(evaluate::firstgroup(army))) attacks.push_back(e);
    ASSERT_EQ(attacks.size(), 3u) << c.what << ": the first three usable kill points, no more";
    const int values[3] = {k, 3 * k / 4, 3 * (3 * k / 4) / 4};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(attacks[i].point, points[i]) << c.what << " " << i;
      EXPECT_EQ(attacks[i].value, values[i]) << c.what << " " << i;
      EXPECT_EQ(attacks[i].targetstatus, groupstatus[evaluate::firstgroup(army)] & STATUSMASK) << c.what;
    }
  }
  kopoint = NOSQUARE;
}

TEST_F(DepthLists, ACornerInTheBookListsOnlyItsJosekiMoves) {
  ASSERT_TRUE(knowledge::loadjoseki(std::string(BROVAN_DATA_DIR) + "/joseki.c"));
  asciiboard::setupgame(std::vector<std::string>(19, ". . . . . . . . . . . . . . . . . . ."));
  // Three moves of the book in the top-left corner.
  int colour = 0;
  // colour starts at 0 and flips after each move, so after three moves it holds the side to move
  // at ply 2.
  for (int move = 0; move < 3; ++move) {
    const int p = knowledge::firstcontinuation(0, colour);
    ASSERT_NE(p, NOSQUARE) << "the book ends after " << move << " moves";
    ASSERT_EQ(gamemove(p, colour, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
    colour = 1 - colour;
  }
  ASSERT_EQ(knowledge::corners[0].offbook, 1) << "the corner left the book";
  evaluate::evaluateposition(evaluate::EVALFULL);
  for (int ply = 0; ply < 3; ++ply) mc::emptydepthlist(ply);
  // A budget of 0.0 makes this a quiescence ply; with the corner in the book, the test expects
  // only book moves, each of kind DEPTHJOSEKI.
  const bool standpat = mc::generatedepthmoves(colour, 2, 0.0, -1, 0, RULESJAPANESE);
  const auto listed = list(2);
  ASSERT_FALSE(listed.empty());
  EXPECT_FALSE(standpat) << "a corner in the book may not stand pat";
  // The start value sits above any expected entry value, so the first book move passes the
  // strictly falling check.
  int previous = 100000;
  for (const mc::depthmove& e : listed) {
    EXPECT_EQ(e.kind, mc::DEPTHJOSEKI);
    EXPECT_EQ(knowledge::isjosekimove(colour, e.point, 0), 1) << e.point << " is no book move for the side to move";
    EXPECT_LT(e.value, previous) << "each further book move is worth one less";
    previous = e.value;
  }
  // A full-width ply asks the proposers instead.
  mc::generatedepthmoves(colour, 2, 1.0, -1, 0, RULESJAPANESE);
  for (const mc::depthmove& e : list(2)) EXPECT_EQ(e.kind, mc::DEPTHCANDIDATE);
}

TEST_F(DepthLists, WithOneMovePlayedNoRecentFightIsListed) {
  asciiboard::setupgame(Rows(9, ". . . . . . . . ."));
  ASSERT_EQ(gamemove(at(4, 4), 0, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  evaluate::evaluateposition(evaluate::EVALFULL);
  groupstatus[pointgroup[at(4, 4)]] = 12;  // a weak army, were it asked for
  mc::emptydepthlist(0);
  mc::emptydepthlist(1);
  // With one move played, movecount - 1 is 0, the only move. The list stays empty even though the
  // stone's group was marked weak by hand above.
  mc::recentfightcandidates(1, movecount - 1, 1);
  EXPECT_EQ(mc::depthend[1], mc::depthstart[1]);
}

// Each case sets the target group's current status and its two status values by hand, then asks
// about an entry listed with an older status. For example, a defence listed at 12 that is now 5 is
// kept. The same defence still at 12 is dropped when the second value is -10 and kept when it is
// 0.
TEST_F(DepthLists, AQuiescenceMoveIsKeptOnlyWhenItsFightChanged) {
  const int target = at(2, 3);  // the white pair
  const int g = pointgroup[target];
  struct Case {
    const char* what;
    int kind, listed, now, ownerfirst, opponentfirst;
    bool keep;
  } cases[] = {
      {"defence: now settled", mc::DEPTHDEFENCE, 12, 5, 0, -10, true},
      {"defence: still weak with a losing value", mc::DEPTHDEFENCE, 12, 12, 0, -10, false},
      {"defence: a non-negative second value", mc::DEPTHDEFENCE, 12, 12, 0, 0, true},
      {"defence: unsettled from worse", mc::DEPTHDEFENCE, 10, 8, 0, -5, true},
      {"defence: fight status no worse", mc::DEPTHDEFENCE, 13, 9, 0, -5, true},
      {"defence: fight status worse", mc::DEPTHDEFENCE, 9, 13, 0, -5, false},
      {"attack: now dead", mc::DEPTHATTACK, 12, 19, 0, 0, true},
      {"attack: nearly dead from alive", mc::DEPTHATTACK, 12, 18, 0, 0, true},
      {"attack: dead already before", mc::DEPTHATTACK, 18, 18, 0, 0, false},
      {"attack: dead before, now far gone", mc::DEPTHATTACK, 18, 18, -41, -50, true},
      {"attack: weaker than before", mc::DEPTHATTACK, 12, 14, 0, 0, true},
      {"attack: unchanged", mc::DEPTHATTACK, 14, 14, 0, 0, false},
      {"attack: 17 from 13", mc::DEPTHATTACK, 13, 17, 0, 0, true},
      {"answer entries stay", mc::DEPTHANSWER, 0, 12, 0, 0, true},
      {"cached search entries stay", mc::DEPTHSEARCHDEFENCE, 12, 12, 0, -10, true},
  };
  for (const Case& c : cases) {
    groupstatus[g] = static_cast<uint8_t>(c.now);
    evaluate::statuspair[g][0] = c.ownerfirst;
    evaluate::statuspair[g][1] = c.opponentfirst;
    // The entry holds the point at(0, 0), the target, the kind, the value 100, the status the
    // entry was listed with, and a last field of 0.
    mc::depthmove entry{static_cast<int16_t>(at(0, 0)), static_cast<int16_t>(target), c.kind, 100, c.listed, 0};
    EXPECT_EQ(mc::quiescencekeep(entry), c.keep ? 1 : 0) << c.what;
  }
  // An attack whose target was captured is kept; a defence of it is not.
  mc::depthmove attack{static_cast<int16_t>(at(0, 0)), static_cast<int16_t>(at(7, 7)), mc::DEPTHATTACK, 100, 12, 0};
  EXPECT_EQ(mc::quiescencekeep(attack), 1);
  mc::depthmove defence{static_cast<int16_t>(at(0, 0)), static_cast<int16_t>(at(7, 7)), mc::DEPTHDEFENCE, 100, 12, 0};
  EXPECT_EQ(mc::quiescencekeep(defence), 0);
}

}  // namespace
