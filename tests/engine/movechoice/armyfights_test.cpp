// Fights between armies: the fight values by status code and score
// standing, the urgency of an army fight, which armies qualify as
// targets, the values of saving and killing an army, and the point that
// approaches a liberty. The army figures that the later evaluation stages
// fill (status codes, escape, eyes) are set on the armies here as those
// stages would leave them, so each case pins one rule.
#include <gtest/gtest.h>

#include <string>

#include "engine/board/edgemarks.h"
#include "engine/board/listpool.h"
#include "engine/evaluate/evalfixture.h"
#include "engine/movechoice/armyfights.h"
#include "engine/movechoice/reasons.h"
#include "engine/movechoice/strategy.h"

using namespace movechoice;
using evaltest::at;
using evaltest::groupat;

namespace {

// A white string of four stones with two liberties at (3, 4) and (5, 4),
// each of which has one empty neighbour; black strings around it.
const evaltest::Rows SHUTIN = {". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . X X X X . . .",  //
                               ". X O O O O X . .",  //
                               ". . X . X . X . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . ."};

class FightTest : public evaltest::EvalTest {
 protected:
  void position(const evaltest::Rows& rows) {
    setup(rows);
    for (int a = 0; a < board::NOARMY; ++a)
      if (evaluate::armygroups[a] != board::ENDLIST) {
        evaluate::armyliberties(a);
        settle(a, 5);
      }
    for (int p = 0; p < board::POINTTABLE; ++p) board::edgecount[p] = 0;
    scorestanding = 2;
    evaluate::scorebias = 150;
  }
  void TearDown() override {
    board::playlevel = 4;
    scorestanding = 2;
  }
  int army(int x, int y) { return board::grouparmy[groupat(x, y)]; }
  // The figures the army stage leaves: every group's status code and
  // value, no escape, no eyes, no life.
  void settle(int a, int code, int value = 0) {
    for (uint16_t n = evaluate::armygroups[a]; n != board::ENDLIST; n = board::listnext[n]) {
      const int g = board::listvalue[n];
      board::groupstatus[g] = static_cast<uint8_t>(code);
      board::groupvalue[g] = static_cast<int8_t>(value);
      board::tactstatus[g] = 0;
    }
    evaluate::runvalue[a] = evaluate::linkrun[a] = 0;
    evaluate::eyespace[a] = evaluate::eyespacenow[a] = evaluate::makevalue[a] = evaluate::aftervalue[a] = 0;
  }
  // Replaces the army's neighbour list by the given armies.
  void neighbours(int a, std::initializer_list<int> others) {
    board::freelist(evaluate::armynbrs[a]);
    for (int b : others) board::insertsorted(b, evaluate::armynbrs[a]);
  }
};

}  // namespace

TEST_F(FightTest, FightValueByCodesStandingAndLevel) {
  position(SHUTIN);
  const int w = army(2, 3), b = army(2, 2);
  ASSERT_NE(w, b);
  // Sizes: white 4 stones, 3 liberties (n = 6); black 4 stones, 5 (n = 8).
  evaluate::armystones[w] = 4;
  evaluate::armylibcount[w] = 3;
  evaluate::armystones[b] = 4;
  evaluate::armylibcount[b] = 5;
  struct Case {
    int codew, codeb, standing, level, escapew, value;
    const char* why;
  } cases[] = {
      {1, 1, 4, 4, 0, 100, "two settled armies: the bias share, at most 100"},
      {1, 1, 2, 4, 0, 37, "a quarter of the bias of 150"},
      {1, 1, 2, 0, 0, 0, "nothing at level 0"},
      {5, 6, 2, 4, 0, 60, "both alive: half the larger weight"},
      {5, 10, 3, 4, 0, 222, "one alive: its weight quartered, plus the standing bonus"},
      {5, 10, 2, 4, 0, 172, "no bonus at an even score"},
      {5, 10, 3, 2, 0, 44, "divided by 5 below level 3"},
      {13, 10, 2, 4, 0, 265, "both unsettled, a fight code adds the other's liberties"},
      {13, 10, 2, 4, 24, 235, "running away lowers the weight"},
      {18, 10, 2, 4, 0, 120, "a dead-looking side weighs by the other's status value"},
      {20, 20, 1, 4, 0, 50, "both dead, behind"},
      {20, 20, 2, 4, 0, 100, "both dead, even"},
      {20, 20, 2, 2, 0, 20, "both dead, even, low level"},
      {20, 20, 3, 4, 0, 0, "both dead, ahead"},
      {25, 10, 2, 4, 0, 0, "a captured side"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    settle(w, c.codew);
    settle(b, c.codeb, -10);
    evaluate::armystones[w] = 4;
    evaluate::runvalue[w] = c.escapew;
    scorestanding = c.standing;
    board::playlevel = c.level;
    EXPECT_EQ(fightvalue(w, b), c.value);
  }
  board::playlevel = 4;
  EXPECT_EQ(fightvalue(w, w), 0);
  EXPECT_EQ(fightvalue(w, board::NOARMY), 0);
}

TEST_F(FightTest, UrgencyGrowsWithTheMarginUpTo2500) {
  position(SHUTIN);
  const int w = army(2, 3), b = army(2, 2);
  evaluate::armystones[w] = 4;
  evaluate::armylibcount[w] = 3;
  neighbours(w, {b});
  struct Case {
    int standing, margin, neighbours, value;
  } cases[] = {
      // 30 x 4 + 15 x 3 = 165, not touched by the last move: 165 / 4 + 100.
      {3, 1250, 1, 70},   // 141 x 1250 x 0.0004 = 70.5
      {3, -1250, 1, 70},  // the margin counts either way
      {3, 2500, 1, 141},  // from 2500 on the whole urgency
      {4, 9000, 1, 141},
      {3, 1250, 2, 120},  // two neighbours: 241 x 0.5
      {3, 0, 1, 0},
      {2, 2500, 1, 0},    // no army fights at an even score
      {0, 2500, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.standing) + " " + std::to_string(c.margin));
    scorestanding = c.standing;
    if (c.neighbours == 2) neighbours(w, {b, b == 498 ? 497 : 498});
    else neighbours(w, {b});
    EXPECT_EQ(armyurgency(w, c.margin), c.value);
  }
}

TEST_F(FightTest, TheLastMoveOnTheArmyMakesItUrgent) {
  position(SHUTIN);
  play(3, 4, evaltest::WHITE);  // the last move joins the white string
  const int w = army(2, 3);
  evaluate::armystones[w] = 4;
  evaluate::armylibcount[w] = 3;
  neighbours(w, {army(2, 2)});
  scorestanding = 3;
  // 165 + 250, not cut down.
  EXPECT_EQ(armyurgency(w, 2500), 415);
  EXPECT_EQ(armyurgency(w, 1250), 207);
}

TEST_F(FightTest, OnlyAheadAreArmiesTargets) {
  position(SHUTIN);
  const int w = army(2, 3);
  const int g = groupat(2, 3);
  board::tactstatus[g] = 1;  // capturable, and 4 stones
  struct Case {
    int standing, attacker, target;
  } cases[] = {{3, evaltest::BLACK, 1}, {4, evaltest::BLACK, 1}, {2, evaltest::BLACK, 0},
               {1, evaltest::BLACK, 0}, {3, evaltest::WHITE, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.standing) + " " + std::to_string(c.attacker));
    scorestanding = c.standing;
    EXPECT_EQ(fightcandidate(w, c.attacker, 0), c.target);
  }
  board::tactstatus[g] = 0;
  scorestanding = 3;
  EXPECT_EQ(fightcandidate(w, evaltest::BLACK, 0), 0) << "a safe, unsettled army";
  settle(w, 19);
  EXPECT_EQ(fightcandidate(w, evaltest::BLACK, 0), 0) << "dead-looking with two liberties";
}

TEST_F(FightTest, KillingADeadArmyFarBehindIsWorthItsSize) {
  position(SHUTIN);
  const int w = army(2, 3);
  const int g = groupat(2, 3);
  settle(w, 20);
  // z = 2 liberties - 1 + 4 stones; the liberties add nothing (one empty
  // neighbour each, no edge region).
  for (int v : {50, 0, -30}) {
    evaluate::statuspair[g][1] = -50;
    SCOPED_TRACE(v);
    EXPECT_EQ(armyattackvalue(w, v, -2501), 5);
    EXPECT_EQ(armyattackvalue(w, v, -9000), 5);
  }
  // A little less behind the value still depends on the status values:
  // r = 50 - (-50 + 50) / 2 = 50, halved, times z.
  EXPECT_EQ(armyattackvalue(w, 50, -2500), 125);
  EXPECT_EQ(armyattackvalue(board::NOARMY, 50, 0), 0);
}

TEST_F(FightTest, AnArmyWithAnEyeThatCanRunIsWorthLessToSave) {
  position(SHUTIN);
  const int w = army(2, 3);
  settle(w, 5, 10);
  evaluate::eyespace[w] = 8;
  const int settled = armydefencevalue(w, -40);
  ASSERT_GT(settled, 50);
  evaluate::runvalue[w] = 24;
  EXPECT_EQ(armydefencevalue(w, -40), 8 * (settled - 50) / 16 + 50);
  evaluate::runvalue[w] = 32;
  EXPECT_EQ(armydefencevalue(w, -40), 50);
  evaluate::eyespace[w] = 7;
  EXPECT_EQ(armydefencevalue(w, -40), settled) << "without an eye running does not lower it";
  EXPECT_EQ(armydefencevalue(board::NOARMY, 0), 0);
}

TEST_F(FightTest, WeakNeighboursAreWorthNothingAtLevelZero) {
  position(SHUTIN);
  const int w = army(2, 3);
  board::playlevel = 0;
  EXPECT_EQ(weakneighbourvalue(w), 0);
  board::playlevel = 4;
  EXPECT_GE(weakneighbourvalue(w), 0);
}

TEST_F(FightTest, ApproachingALiberty) {
  const evaltest::Rows rows = {". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . X . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . O . . .",  //
                               "X . . . . . . . ."};
  position(rows);
  const int b = army(4, 4), corner = army(0, 8);
  struct Case {
    int army, x, y, ax, ay;
    const char* why;
  } cases[] = {
      {b, 4, 5, 4, 6, "the point beyond, on line 3 behind the army's stone"},
      {b, 3, 4, 2, 4, "the most open neighbour, behind the stone"},
      {corner, 1, 8, 1, 7, "along the edge: the more open neighbour"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(libertyapproach(c.army, at(c.x, c.y)), at(c.ax, c.ay));
  }
  // A disputed point is played itself.
  board::edgemark[at(4, 5)] = board::MARKDISPUTED;
  EXPECT_EQ(libertyapproach(b, at(4, 5)), at(4, 5));
  EXPECT_EQ(libertyapproach(b, board::NOSQUARE), board::NOSQUARE);
}

TEST_F(FightTest, ArmyFightsAreProposedOnlyWhenAhead) {
  position(SHUTIN);
  const int g = groupat(2, 3);
  board::tactstatus[g] = 1;  // a capturable target of four stones
  auto attacks = [] {
    int n = 0;
    for (int i = 0; i < reasoncount; ++i)
      n += reasonrecords[i].kind == ARMYATTACK || reasonrecords[i].kind == ARMYCAPTURE ? 1 : 0;
    return n;
  };
  for (int standing : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(standing);
    clearreasons(0, 0);
    scorestanding = standing;
    armyfights(evaltest::BLACK, 0, 2500);
    if (standing <= 2) EXPECT_EQ(attacks(), 0);
    else EXPECT_GT(attacks(), 0);
  }
  // White is no target of its own colour.
  clearreasons(0, 0);
  scorestanding = 4;
  armyfights(evaltest::WHITE, 0, 2500);
  EXPECT_EQ(attacks(), 0);
  board::tactstatus[g] = 0;
}
