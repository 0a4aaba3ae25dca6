// The strategy settings: the handicap thresholds, the score standing by
// board size and game phase, the game phase itself, and the per-group
// saving and killing values by level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/asciiboard.h"
#include "engine/board/board.h"
#include "engine/entry/enginesetup.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/joseki.h"
#include "engine/movechoice/movechoice.h"

using namespace board;
namespace mc = movechoice;

namespace {

std::vector<std::string> emptyrows(int size) { return std::vector<std::string>(size, std::string(size, '.')); }

TEST(Strategy, HandicapThresholds) {
  struct Case {
    int handicap, black, white;
  } cases[] = {{0, 16, 16}, {1, 16, 15}, {2, 16, 14}, {3, 17, 13}, {4, 18, 12},
               {5, 19, 11}, {9, 19, 11}, {13, 19, 11}, {-2, 16, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handicap);
    mc::sethandicapthreshold(c.handicap);
    EXPECT_EQ(mc::handicapthreshold[0], c.black);
    EXPECT_EQ(mc::handicapthreshold[1], c.white);
  }
}

TEST(Strategy, ScoreStandingByBoardSizeAndPhase) {
  struct Case {
    int size, phase, score, standing;
  } cases[] = {
      {19, mc::PHASEMIDDLE, 1500, 3},   {9, mc::PHASEMIDDLE, 1500, 4},   {19, mc::PHASEMIDDLE, -700, 1},
      {9, mc::PHASEMIDDLE, -700, 0},    {19, mc::PHASEMIDDLE, 2001, 4},  {19, mc::PHASEMIDDLE, 2000, 3},
      {19, mc::PHASEMIDDLE, 1000, 2},   {19, mc::PHASEMIDDLE, -500, 2},  {19, mc::PHASEMIDDLE, -501, 1},
      {19, mc::PHASEMIDDLE, -1001, 0},  {9, mc::PHASEMIDDLE, 1000, 3},   {9, mc::PHASEMIDDLE, 501, 3},
      {9, mc::PHASEMIDDLE, 500, 2},     {9, mc::PHASEMIDDLE, -500, 2},   {13, mc::PHASEMIDDLE, 1500, 3},
      // In the endgame a score below the negated score bias already counts
      // as behind.
      {19, mc::PHASEENDGAME, -351, 1},  {19, mc::PHASEENDGAME, -350, 2}, {19, mc::PHASEMIDDLE, -351, 2},
      {9, mc::PHASEENDGAME, -351, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " " + std::to_string(c.score));
    initgame(c.size, 0, 1, 1000);
    evaluate::scorebias = 350;
    mc::gamephase = c.phase;
    EXPECT_EQ(mc::standingforscore(c.score), c.standing);
  }
}

TEST(Strategy, TheOpeningLastsWhileACornerIsOpenOrInTheBook) {
  asciiboard::setupgame(emptyrows(19));
  EXPECT_EQ(mc::findgamephase(), mc::PHASEOPENING);
  // Every corner left the book with three or more stones in it: the middle
  // game, and the endgame once a third of the board has been played and
  // no unsettled group has room.
  for (knowledge::cornerstate& corner : knowledge::corners) {
    corner.offbook = 4;
    corner.regionstones = 3;
  }
  EXPECT_EQ(mc::findgamephase(), mc::PHASEMIDDLE);
  movecount = boardpoints / 3 + 1;
  EXPECT_EQ(mc::findgamephase(), mc::PHASEENDGAME);
  knowledge::corners[2].regionstones = 2;
  EXPECT_EQ(mc::findgamephase(), mc::PHASEOPENING) << "two stones in a corner of a large board";
  movecount = 0;
}

TEST(Strategy, SetStrategyAnswersTheScoreAndSetsEverySetting) {
  asciiboard::setupgame({". . . . . . . . .", ". . . . . . . . .", ". . X . . . . . .", ". . . . . . . . .",
                         ". . . . . . . . .", ". . . . . . O . .", ". . . . . . . . .", ". . . . . . . . .",
                         ". . . . . . . . ."});
  playlevel = 3;
  buildlevels();
  evaluate::evaluateposition(evaluate::EVALFULL);
  const int score = mc::setstrategy(0, 4, RULESJAPANESE, 325);
  EXPECT_EQ(score, mc::scoreposition(0, 4, RULESJAPANESE, 325));
  EXPECT_EQ(mc::handicapthreshold[0], 18);
  EXPECT_EQ(mc::handicapthreshold[1], 12);
  EXPECT_EQ(mc::gamephase, mc::findgamephase());
  EXPECT_EQ(mc::scorestanding, mc::standingforscore(score));
  // The same position from White's side has the score turned round.
  EXPECT_NE(mc::setstrategy(1, 4, RULESJAPANESE, 325), score);
}

TEST(Strategy, AtLevelZeroNoGroupIsWorthSavingOrKilling) {
  asciiboard::setupgame({". . . . . . .", ". X X . . . .", ". . . . . . .", ". . . O . . .", ". . . . . . .",
                         ". . . . . X .", ". . . . . . ."});
  playlevel = 0;
  buildlevels();
  evaluate::evaluateposition(evaluate::EVALFULL);
  for (int g = 0; g < GROUPSLOTS; ++g) mc::savevalue[g] = mc::killvalue[g] = 77;
  mc::setarmyvalues(-3000);
  for (int g = 0; g < groupcount; ++g) {
    EXPECT_EQ(mc::savevalue[g], 0) << g;
    EXPECT_EQ(mc::killvalue[g], 0) << g;
  }
}

// A black corner group whose three-point eye space lives with its middle
// point and dies when white takes it, next to two settled armies. Saving
// and killing are weighed by the gap between the group's worth with its
// owner to move first and with the opponent first: the corner group is
// worth both, a settled army next to nothing. Read from the two values
// the army stage hands in with the code, the corner group (handed in as
// dead, being capturable) was worth 2 fiftieths to kill, a settled army the
// most to save.
TEST(Strategy, SavingAndKillingFollowWhatTheNextMoveDecides) {
  asciiboard::setupgame({". . . X O . X . .", "X X X X O X . . .", "O O O O O X . . .", ". . . . O X . . .",
                         ". . . . O X . . .", ". . . . O X . . .", ". . . . O X . . .", ". . . . O X . . .",
                         ". . . . O X . . ."});
  playlevel = 4;
  buildlevels();
  evaluate::evaluateposition(evaluate::EVALFULL);
  mc::setstrategy(0, 0, RULESCHINESE, 350);
  const int corner = pointgroup[asciiboard::at(0, 1)];
  ASSERT_GT(evaluate::ownerfirstvalue(corner), 0);
  ASSERT_LT(evaluate::opponentfirstvalue(corner), 0);
  struct Case {
    const char* what;
    int x, y;
    bool unsettled;
  } cases[] = {{"the corner group", 0, 1, true}, {"the white wall", 0, 2, false}, {"the black wall", 5, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int g = pointgroup[asciiboard::at(c.x, c.y)];
    if (c.unsettled) {
      EXPECT_GE(mc::savevalue[g], 100);
      EXPECT_GE(mc::killvalue[g], 100);
    } else {
      EXPECT_EQ(evaluate::ownerfirstvalue(g), evaluate::opponentfirstvalue(g));
      EXPECT_LT(mc::savevalue[g], mc::savevalue[corner] / 4);
      EXPECT_LT(mc::killvalue[g], mc::killvalue[corner] / 4);
    }
  }
}

TEST(Strategy, ScoreStandsForTheSideAndTheRulesAddTheHandicapAndKomi) {
  asciiboard::setupgame(emptyrows(9), 0);
  playlevel = 4;
  buildlevels();
  evaluate::evaluateposition(evaluate::EVALFULL);
  const int b = evaluate::scorebias;
  // An empty board: the score is the komi and the rules' share, from the
  // side's view, plus the score bias.
  struct Case {
    int colour, handicap, rules, komi, score;
  } cases[] = {
      {1, 0, RULESJAPANESE, 325, 325 + 50 + b},
      {0, 0, RULESJAPANESE, 325, -325 + b},
      {0, 2, RULESJAPANESE, 0, -(100 - 50) + b},
      {0, 2, RULESCHINESE, 0, -100 + b},
      {0, 3, RULESAMERICAN, 0, -100 + b},
      {1, 3, RULESGOE, 100, 100 + b},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rules);
    EXPECT_EQ(mc::scoreposition(c.colour, c.handicap, c.rules, c.komi), c.score);
  }
}

}  // namespace
