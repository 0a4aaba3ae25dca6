// The re-check of reasons after a trial move: which reasons still hold and
// what the move is worth by them.
#include <gtest/gtest.h>

#include "engine/evaluate/gamemove.h"
#include "engine/movechoice/candidatefixture.h"

using namespace board;
using namespace candidatetest;
namespace mc = movechoice;

namespace {

// A settled black group in the upper left and a settled white one in the
// lower right of a 9x9 board.
Rows position() {
  return {". . X O . . . . .", ". . X O . . . . .", "X X X O . . . . .", "O O O O . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
          ". . . . . . . . ."};
}

class Recheck : public ::testing::Test {
 protected:
  void SetUp() override {
    playlevel = 3;
    playdiagram(position());
    mc::clearreasons(0, 0);
    p = at(6, 6);
  }
  // Plays colour at p, scores it, and takes it back.
  int scoreafter(int p, int colour) {
    EXPECT_EQ(playtrial(p, colour, RULESJAPANESE), 0);
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
    const int value = mc::reasonscore(p, colour);
    takebacktrial(RULESJAPANESE, nullptr);
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
    return value;
  }
  int p = NOSQUARE;
};

TEST_F(Recheck, APatternReasonAloneAlwaysExplainsTheMove) {
  mc::addmovereason(mc::PATTERNCLASS0, p, 100, 0, 0);
  EXPECT_NE(scoreafter(p, BLACK), -5000);
  EXPECT_EQ(countof(mc::NOREASONLEFT), 0);
}

TEST_F(Recheck, AMoveWithNoReasonLeftIsMarkedAndScoredMinusFiveThousand) {
  // An attack on the settled white group that leaves it as it was fails.
  mc::addmovereason(mc::KILLMOVE, p, 200, at(3, 3), 0);
  EXPECT_EQ(scoreafter(p, BLACK), -5000);
  EXPECT_EQ(recordsat(p).front().first, mc::NOREASONLEFT);
}

TEST_F(Recheck, ArmyReasonsOfOneArmyCountOnceWithTheLargerValue) {
  struct Case {
    int first, second;  // reference points
    int expected;
  } cases[] = {
      {at(2, 2), at(0, 2), 300},  // two stones of one army
      {at(2, 2), at(3, 3), 400},  // two armies
  };
  for (const Case& c : cases) {
    mc::clearreasons(0, 0);
    mc::addmovereason(mc::SAVEARMY, p, 100, c.first, 0);
    mc::addmovereason(mc::SAVEARMY, p, 300, c.second, 0);
    EXPECT_EQ(scoreafter(p, BLACK), c.expected);
  }
}

TEST_F(Recheck, AnAttackHoldsWhenItWeakenedTheTarget) {
  // A black move attacks the white group at D6; the snapshot is set by hand
  // to the group's code, value and escape before the move.
  struct Case {
    const char* what;
    int before, now;  // status codes
    int drop;         // fall of the white group's status value
    int escapedrop;   // fall of its army's escape
    int holds;
  } cases[] = {
      {"same code, value fell by 30", 12, 12, 30, 0, 1},
      {"same code, value fell by 10", 12, 12, 10, 0, 0},
      {"same code, value rose by 30", 12, 12, -30, 0, 0},
      {"same code, escape fell", 12, 12, 0, 3, 1},
      {"alive before and after", 5, 5, 30, 3, 0},
      {"code worse for white", 12, 16, 0, 0, 1},
      {"code better for white", 16, 12, 30, 3, 0},
  };
  const int target = at(3, 3);
  const int g = pointgroup[target];
  const int army = grouparmy[g];
  ASSERT_LT(army, NOARMY);
  setstatus(2, 0, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setstatus(3, 3, c.now);
    groupvalue[g] = 0;
    mc::reasonsnap& snap = mc::reasonsnapshot[target];
    snap.status = static_cast<uint8_t>(c.before);
    snap.value = static_cast<int8_t>(c.drop);
    snap.escape = evaluate::runvalue[army] + c.escapedrop;
    EXPECT_EQ(mc::reasonholds(mc::KILLMOVE, at(2, 0), BLACK, target), c.holds);
  }
}

TEST_F(Recheck, KoThreatsHoldWhateverTheStatus) {
  // On a white stone, for black, the colour tests would fail any other kind
  // with a threshold below 25.
  EXPECT_EQ(mc::reasonholds(mc::KOTHREAT, at(3, 3), BLACK, NOSQUARE), 1);
  EXPECT_EQ(mc::reasonholds(mc::CONTACTMOVE, at(3, 3), BLACK, NOSQUARE), 0);
  EXPECT_EQ(mc::reasonholds(mc::PATTERNCLASS0, at(3, 3), BLACK, NOSQUARE), 0);
}

TEST_F(Recheck, VetoReasonsAreFound) {
  EXPECT_EQ(mc::hasvetoreason(p), 0);
  mc::addmovereason(mc::CONTACTMOVE, p, 0, NOSQUARE, 0);
  EXPECT_EQ(mc::hasvetoreason(p), 0);
  mc::addmovereason(mc::JOSEKIBAD, p, 0, NOSQUARE, 0);
  EXPECT_EQ(mc::hasvetoreason(p), 1);
}

TEST_F(Recheck, AKillReasonLeavesOneFollowUpWhileTheTargetIsNotDead) {
  struct Case {
    int status;  // of the white group after the move
    int followups;
  } cases[] = {{10, 1}, {20, 0}};
  const int target = at(3, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    mc::clearreasons(0, 0);
    mc::addmovereason(mc::KILLARMY, p, 300, target, 0);
    ASSERT_EQ(playtrial(p, BLACK, RULESJAPANESE), 0);
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
    setstatus(3, 3, c.status);
    mc::followups(movecount - 1);
    mc::followups(movecount - 1);  // a second look adds no second follow-up
    const int g = pointgroup[target];
    const int expected = (groupsize[g] + libcount[g]) * (groupvalue[g] + 50) * 3 / 4;
    EXPECT_EQ(countof(mc::FOLLOWUPKILL), c.followups);
    if (c.followups) {
      EXPECT_EQ(valuesof(mc::FOLLOWUPKILL).at(p), expected);
    }
    takebacktrial(RULESJAPANESE, nullptr);
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  }
}

}  // namespace
