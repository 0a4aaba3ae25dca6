// Answers to the last move, and the moves the learning database has seen.
#include <gtest/gtest.h>

#include "engine/board/listpool.h"
#include "engine/knowledge/knowledge.h"
#include "engine/knowledge/learntesting.h"
#include "engine/movechoice/candidatefixture.h"
#include "engine/movechoice/strategy.h"
#include "scratchfolder.h"

using namespace board;
using namespace candidatetest;
namespace mc = movechoice;

namespace {

class Answers : public ::testing::Test {
 protected:
  void TearDown() override { playlevel = 2; }
  // Black's stone at (4, 4) is put in atari by white's (4, 3); then, when
  // asked, black plays elsewhere and white passes.
  void atari(bool pass) {
    playdiagram(emptyrows(9));
    for (auto [x, y, c] : {std::tuple{4, 4, BLACK}, {3, 4, WHITE}, {0, 0, BLACK}, {5, 4, WHITE}, {8, 8, BLACK}, {4, 3, WHITE}})
      ASSERT_EQ(gamemove(at(x, y), c, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
    if (pass) {
      ASSERT_EQ(gamemove(at(0, 8), BLACK, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
      ASSERT_EQ(gamemove(PASS, WHITE, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
    }
    evaluate::evaluateposition(evaluate::EVALFULL);
    armytables();
    // The codes this test reads, set by hand: white settled, black's
    // stone in atari weak.
    setallstatus(3);
    setstatus(4, 4, 16);
    mc::clearreasons(0, 0);
  }
};

TEST_F(Answers, NoneAtTheFirstMove) {
  playdiagram(emptyrows(9));
  mc::candidatemoves(mc::setstrategy(BLACK, 0, RULESJAPANESE, komi), BLACK, 0, RULESJAPANESE, 0);
  EXPECT_EQ(countof(mc::ANSWERLASTMOVE), 0);
  EXPECT_EQ(mc::lastmoveanswers(0), ENDLIST);
}

TEST_F(Answers, TheAnswerValueFallsWithTheLevel) {
  const int values[7] = {300, 200, 150, 75, 50, 25, 25};
  for (int level = 0; level < 7; ++level) {
    SCOPED_TRACE(level);
    playlevel = level;
    atari(false);
    mc::answermoves(0);
    const std::map<int, int> answers = valuesof(mc::ANSWERLASTMOVE);
    ASSERT_TRUE(answers.count(at(4, 5)));
    EXPECT_EQ(answers.at(at(4, 5)), values[level]);
  }
}

TEST_F(Answers, AfterAPassOnlyTheRecentThreatsAndTheMoveBefore) {
  playlevel = 3;
  atari(true);
  // A small score bias lets the threat to a one-stone army count.
  evaluate::scorebias = 0;
  // The atari was three moves ago: a pass answers only the last move's
  // threats (none: it placed no stone) and the patterns at black's move.
  mc::answermoves(0);
  EXPECT_EQ(valuesof(mc::ANSWERLASTMOVE).count(at(4, 5)), 0u);
  // Deeper in the lookahead the threats of earlier moves count again.
  uint16_t list = mc::lastmoveanswers(2);
  EXPECT_TRUE(insorted(at(4, 5), list));
  freelist(list);
}

TEST_F(Answers, RecentThreatsNeverReadBeforeTheFirstMove) {
  playdiagram(emptyrows(9));
  ASSERT_EQ(gamemove(at(4, 4), BLACK, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  evaluate::evaluateposition(evaluate::EVALFULL);
  uint16_t list = ENDLIST;
  mc::recentthreats(27, 0, list);
  EXPECT_EQ(list, ENDLIST);
  list = mc::lastmoveanswers(27);
  freelist(list);
}

TEST_F(Answers, TheKoPointIsNeverAnAnswer) {
  playlevel = 0;
  playdiagram({". X O . . . . . .", "X . X O . . . . .", ". X O . . . . . .", ". . . . . . . . .",
               ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
               ". . . . . . . . ."});
  ASSERT_EQ(gamemove(at(1, 1), WHITE, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  evaluate::evaluateposition(evaluate::EVALFULL);
  armytables();
  ASSERT_EQ(kopoint, at(2, 1));
  mc::clearreasons(0, 0);
  mc::answermoves(0);
  EXPECT_EQ(valuesof(mc::ANSWERLASTMOVE).count(kopoint), 0u);
  EXPECT_EQ(mc::reasontotals[0][kopoint], 0);
}

// The shipped shape answers are drawn for Black answering White's stone;
// a contact on a lone stone gets its hanes as an answer whichever colour
// answers.
TEST_F(Answers, TheShapeAnswersToAContactAreTheSameForEitherColour) {
  knowledge::setprogramfolder(std::string(BROVAN_DATA_DIR) + "/");
  ASSERT_TRUE(knowledge::loadpatterns());
  playlevel = 4;
  for (int mover : {BLACK, WHITE}) {
    SCOPED_TRACE(mover);
    playdiagram(emptyrows(9));
    // The mover's lone stone at e5, the other side's contact at f5; a
    // stone in the corner gives White the turn.
    if (mover == WHITE) ASSERT_EQ(gamemove(at(0, 8), BLACK, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
    ASSERT_EQ(gamemove(at(4, 4), mover, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
    ASSERT_EQ(gamemove(at(5, 4), 1 - mover, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
    evaluate::evaluateposition(evaluate::EVALFULL);
    armytables();
    uint16_t list = mc::lastmoveanswers(0);
    EXPECT_TRUE(insorted(at(5, 3), list));
    EXPECT_TRUE(insorted(at(5, 5), list));
    freelist(list);
  }
}

TEST(LearnedMoves, AMoveSeenOnceFromAPositionTheMoverNeverWonIsLeftOut) {
  scratchfolder folder{"candidatelearn"};
  ASSERT_TRUE(knowledge::loadlearn(learntesting::withslash(folder)));
  const std::vector<std::array<int, 2>> moves = {{3, 3}, {15, 15}, {3, 15}, {15, 3}, {9, 9}, {9, 3}};
  struct Case {
    int winner;
    bool proposed;
  } cases[] = {{1, false}, {0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.winner);
    knowledge::freelearn();
    ASSERT_TRUE(knowledge::loadlearn(learntesting::withslash(folder)));
    ASSERT_EQ(knowledge::addgame(learntesting::game(19, moves, c.winner == 0 ? "won.sgf" : "lost.sgf", 15, 15, c.winner)), 1);
    learntesting::replay(learntesting::game(19, moves, "x.sgf"), 2);
    playlevel = 4;
    mc::clearreasons(0, 0);
    mc::learnedmoves(BLACK);
    EXPECT_EQ(valuesof(mc::LEARNEDMOVE).count(at(3, 15)) == 1, c.proposed);
  }
  knowledge::freelearn();
  playlevel = 2;
}

}  // namespace
