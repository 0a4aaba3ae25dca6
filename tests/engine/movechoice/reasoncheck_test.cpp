// The re-check of reasons after a trial move: which reasons still hold and
// what the move is worth by them.
#include <gtest/gtest.h>

#include "engine/board/gamemove.h"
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

}  // namespace
