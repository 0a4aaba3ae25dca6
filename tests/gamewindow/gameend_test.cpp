// The end of a game as numbers and texts: the result and score line of a
// count, the rating a ranked game gives, the learning record of a game,
// and the texts of one colour's points.
#include <gtest/gtest.h>

#include <string>

#include "documentfixture.h"
#include "engine/board/messages.h"
#include "gamewindow/gameend.h"
#include "records/goboard.h"

namespace gamewindow {
namespace {

// Each test of this fixture first opens the board messages from the data folder fixed at build
// time, with a trailing slash added; the texts checked below come from those messages.
class GameEndTexts : public ::testing::Test {
 protected:
  void SetUp() override { board::openmessages(std::string(BROVAN_DATA_DIR) + "/"); }
};

TEST_F(GameEndTexts, ACountGivesItsResultAndScoreLine) {
  struct Case {
    int score, komi, rules;
    const char* result;
    int line;
    long long argument;
    const char* text;
  };
  // Komi counts fiftieths of a point (325 is the 6.5 of the notes below), and only its half point
  // moves the score: 3 becomes W+3.5 and -1 becomes B+0.5, while with komi 0 or 300 a score of 0
  // stays a tie. line is the message chosen, 31 to 38 by winner and kind, and argument is the
  // whole points it prints, or -1 when the text has no number.
  const Case cases[] = {
      {0, 325, records::RULESJAPANESE, "W+0.5", 32, -1, "White wins by half a point."},
      {-1, 325, records::RULESJAPANESE, "B+0.5", 31, -1, "Black wins by half a point."},
      {3, 325, records::RULESJAPANESE, "W+3.5", 34, 3, "White wins by 3 and a half points."},
      {-4, 325, records::RULESJAPANESE, "B+3.5", 33, 3, "Black wins by 3 and a half points."},
      {5, 0, records::RULESJAPANESE, "W+5", 36, 5, "White wins by 5 points."},
      {-5, 0, records::RULESCHINESE, "B+5", 35, 5, "Black wins by 5 points."},
      // A whole-point komi can leave a tie: a draw, not a win for anyone.
      {0, 0, records::RULESJAPANESE, "0", 37, -1, "The game is a tie: both sides have the same score."},
      {0, 300, records::RULESGOE, "0", 38, -1, "under GOE rules"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.score) + " komi " + std::to_string(c.komi));
    EXPECT_EQ(scoreresult(c.score, c.komi), c.result);
    const ScoreLine line = scoreline(c.score, c.komi, c.rules);
    EXPECT_EQ(line.line, c.line);
    EXPECT_EQ(line.argument, c.argument);
    const std::string text = scoretext(c.score, c.komi, c.rules, 0);
    // rfind from position 0 matches only at the start, so every text must open with a CRLF break.
    EXPECT_EQ(text.rfind("\r\n", 0), 0u) << text;
    EXPECT_NE(text.find(c.text), std::string::npos) << text;
    // A '%' left behind would be a placeholder of the message never filled with its argument.
    EXPECT_EQ(text.find('%'), std::string::npos) << text;
  }
}

// The last argument is the handicap: under Japanese rules the note names the komi, while under
// Chinese rules with komi 0 and a handicap of 2 it names 2 handicap points and no komi.
TEST_F(GameEndTexts, TheScoreNotesNameTheHandicapUnderChineseRulesAndTheKomi) {
  EXPECT_EQ(scoretext(3, 325, records::RULESJAPANESE, 2),
            "\r\nWhite wins by 3 and a half points.\r\n(Including 6.5 points komi).\r\n\r\n");
  const std::string chinese = scoretext(4, 0, records::RULESCHINESE, 2);
  EXPECT_NE(chinese.find("\r\n(Including 2 points handicap)."), std::string::npos);
  EXPECT_EQ(chinese.find("komi"), std::string::npos);
  // A handicap of one stone is no handicap.
  EXPECT_EQ(scoretext(4, 0, records::RULESCHINESE, 1).find("handicap"), std::string::npos);
}

// Winners and the computer's colour are both 0 for Black, 1 for White and 2 for neither;
// scorewinner agrees with scoreresult above, so 0 with 6.5 komi gives White, 1.
TEST(GameEndOutcome, TheUserWinsWithTheColourTheComputerDidNotPlay) {
  EXPECT_EQ(useroutcome(1, 0), gameoutcome::won);   // White won, computer Black
  EXPECT_EQ(useroutcome(1, 1), gameoutcome::lost);  // White won, computer White
  EXPECT_EQ(useroutcome(0, 1), gameoutcome::won);
  EXPECT_EQ(useroutcome(2, 1), gameoutcome::tie);
  // No user in the game: nothing to win.
  EXPECT_EQ(useroutcome(1, 2), gameoutcome::lost);
  EXPECT_EQ(scorewinner(0, 325), 1);
  EXPECT_EQ(scorewinner(-1, 325), 0);
  EXPECT_EQ(scorewinner(0, 0), 2);
}

TEST(GameEndRank, ARankedGameAgainstFifteenKyuMovesTheRating) {
  struct Case {
    bool computerblack;
    gameoutcome outcome;
    int rating;
  };
  // An 18 kyu user against the computer at 15 kyu on 19x19, even, "Komi" 6.5.
  const Case cases[] = {
      {true, gameoutcome::won, -1590},  // the bonus: the computer was 319 stronger
      {false, gameoutcome::won, -1674},
      {true, gameoutcome::lost, -1820},
      {false, gameoutcome::lost, -1824},
      {false, gameoutcome::tie, -1749},  // K (0.5 - p)
  };
  // Each case starts from a fresh RankedGame at -1800: a win moves it by +210 with the computer
  // Black and +126 with it White, a loss by -20 or -24, a tie by +51.
  for (const Case& c : cases) {
    RankedGame game;
    game.rating = -1800;
    game.level = 1;
    game.boardsize = 19;
    game.handicap = 0;
    game.komisetting = 325;
    game.computerblack = c.computerblack;
    EXPECT_EQ(newrating(game, c.outcome), c.rating) << c.computerblack << " " << static_cast<int>(c.outcome);
  }
}

// The rating is held between -3000 and 700: a loss from -2990 is cut to -3000, and a win from 690
// with handicap 9 against level 6 is cut to 700.
TEST(GameEndRank, TheRatingStaysWithinItsRange) {
  // A computer made far weaker by a reverse komi of 50 points: losing to
  // it costs nearly the whole step, which would go below the floor.
  RankedGame weak;
  weak.rating = -2990;
  weak.level = 0;
  weak.boardsize = 9;
  weak.komisetting = 2500;
  weak.computerblack = true;
  EXPECT_EQ(newrating(weak, gameoutcome::lost), -3000);
  RankedGame strong;
  strong.rating = 690;
  strong.level = 6;
  strong.boardsize = 9;
  strong.handicap = 9;
  strong.computerblack = true;
  EXPECT_EQ(newrating(strong, gameoutcome::won), 700);
}

// Level 6 depends on the board (200 on 9x9, 0 on 13x13), and level 7 on 19x19 sits at -500, below
// level 5.
TEST(GameEndRank, TheComputersStrengthFollowsItsLevelAndBoard) {
  EXPECT_EQ(computerstrength(0, 19), -1800);
  EXPECT_EQ(computerstrength(5, 19), -300);
  EXPECT_EQ(computerstrength(6, 9), 200);
  EXPECT_EQ(computerstrength(6, 13), 0);
  EXPECT_EQ(computerstrength(7, 19), -500);
}

// The second argument is the winner: 1 and 2 are stored as given, -1 as 3. HA[2] becomes
// setupcount 2, and a DT that is not year-month-day leaves the year 0.
TEST(GameEndLearning, TheRecordNamesEachPlayerByColourAndTheWinnerByColour) {
  auto record = recordof("(;SZ[9]HA[2]PB[Ann]PW[Bob]DT[2009-03-07];B[cc];W[gg])");
  auto game = gamelearnrecord(*record, 1);
  EXPECT_EQ(knowledge::learntext(game->blackname), "Ann");
  EXPECT_EQ(knowledge::learntext(game->whitename), "Bob");
  EXPECT_EQ(knowledge::learntext(game->gamefile), "None");
  EXPECT_EQ(knowledge::learntext(game->eventname), "Local game");
  EXPECT_EQ(game->gamesize, 9);
  EXPECT_EQ(game->setupcount, 2);
  EXPECT_EQ(game->winner, 1);
  EXPECT_EQ(game->gameyear, 2009);
  EXPECT_EQ(game->gamemonth, 3);
  EXPECT_EQ(game->gameday, 7);
  EXPECT_EQ(game->entrycount, 0);
  EXPECT_EQ(gamelearnrecord(*record, 2)->winner, 2);
  EXPECT_EQ(gamelearnrecord(*record, -1)->winner, 3);
  auto undated = recordof("(;SZ[9]DT[sometime])");
  EXPECT_EQ(gamelearnrecord(*undated, 0)->gameyear, 0);
}

// PointsCount gives colour, surrounded points, stones, two prisoner counts added together, rules,
// handicap and komi. Japanese and American add surrounded points, prisoners and White's komi (10 +
// 3 + 6.5 = 19 1/2); Chinese and GOE add stones instead of prisoners, and Chinese adds White's
// handicap (7 + 12 + 2 = 21).
TEST(GameEndPoints, EachRulesKindCountsItsOwnWay) {
  struct Case {
    const char* name;
    PointsCount count;
    const char* text;
  };
  // Zero and one change the words (No prisoners, One surrounded point, 1 prisoner), but a total of
  // 1 still reads 1 points.
  const Case cases[] = {
      {"White, Japanese, komi",
       {1, 10, 20, 2, 1, records::RULESJAPANESE, 0, 325},
       "White has:\r\n10 surrounded points (marked)\r\n3 prisoners\r\n  6.5 points komi\r\n19 1/2 points total\r\n\r\n"},
      {"Black, American, nothing",
       {0, 0, 5, 0, 0, records::RULESAMERICAN, 0, 325},
       "Black has:\r\n0 surrounded points (marked)\r\nNo prisoners\r\nNo points total\r\n\r\n"},
      {"Black, Japanese, one of each",
       {0, 1, 5, 1, 0, records::RULESJAPANESE, 0, 0},
       "Black has:\r\nOne surrounded point (marked)\r\n1 prisoner\r\n2 points total\r\n\r\n"},
      {"White, Chinese, handicap",
       {1, 7, 12, 3, 0, records::RULESCHINESE, 2, 0},
       "White has:\r\n7 surrounded points (marked)\r\n12 white stones\r\n2 points handicap compensation\r\n21 points "
       "total\r\n\r\n"},
      {"Black, GOE, one stone",
       {0, 0, 1, 4, 0, records::RULESGOE, 0, 0},
       "Black has:\r\n0 surrounded points (marked)\r\nOne black stone\r\n1 points total\r\n\r\n"},
      {"White, Chinese, no stones",
       {1, 2, 0, 0, 0, records::RULESCHINESE, 0, 0},
       "White has:\r\n2 surrounded points (marked)\r\nNo white stones\r\n2 points total\r\n\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(pointstext(c.count), c.text) << c.name;
}

}  // namespace
}  // namespace gamewindow
