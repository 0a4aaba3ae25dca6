/*
 * Checks the pure game-setup helpers: time text parsing, rank and level names, handicap stone
 * placement and limits, engine folder and name checks, and the thinking-time sum. Each test feeds
 * fixed inputs and compares against expected values, so no window, document or settings state is
 * shared.
 */
#include "gamewindow/gamesetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace gamewindow {
namespace {

// Going by the cases, one field is minutes, two are hours:minutes and three are
// hours:minutes:seconds. Minutes and seconds clamp at 59 ("0:90" gives 59 min = 3540), a negative
// field counts as 0, and hours stop at 500 (1800000 s) while the clamped minutes and seconds are
// still added on top.
TEST(GameSetup, TimeTextsInSeconds) {
  struct Case {
    const char* text;
    std::int64_t seconds;
  } cases[] = {
      {"1:30", 5400},      {"0:90", 3540},          {"45", 2700},   {"1:30:75", 5459},
      {"0:15", 900},       {"", 0},                 {"-5", 0},      {"-1:30", 1800},
      {"0:-5", 0},         {"1:00:-3", 3600},       {"99999999", 1800000},
      {"100000:00", 1800000},                       {"1000:59:59", 1800000 + 3540 + 59},
      {"2.5", 150},        {"abc", 0},
  };
  // The text is streamed into the failure message so a failing case shows which input broke.
  for (const Case& c : cases) EXPECT_EQ(parsetime(c.text), c.seconds) << "'" << c.text << "'";
  // Long main times stay exact in milliseconds.
  EXPECT_EQ(parsetime("500:00") * 1000, 1800000000LL);
}

// The kyu/dan boundary lies between -100 and -99; the record form differs only in capitalising Kyu
// and Dan.
TEST(GameSetup, RankAndLevelNames) {
  EXPECT_EQ(ranktext(-3000), "30 kyu");
  EXPECT_EQ(ranktext(-150), "1 kyu");
  EXPECT_EQ(ranktext(-100), "1 kyu");
  EXPECT_EQ(ranktext(-99), "1 dan");
  EXPECT_EQ(ranktext(0), "2 dan");
  EXPECT_EQ(recordranktext(-1000), "10 Kyu");
  EXPECT_EQ(recordranktext(-150), "1 Kyu");
  EXPECT_EQ(recordranktext(-99), "1 Dan");
  EXPECT_EQ(recordranktext(0), "2 Dan");

  struct Case {
    int level, size;
    const char* name;
  } cases[] = {{6, 9, "3 Dan"},  {6, 7, "2 Dan"}, {6, 11, "2 Dan"}, {6, 13, "1 Dan"},
               {6, 19, "1 Dan"}, {7, 9, "GTP"},   {0, 9, "18 Kyu"}, {4, 19, "6 Kyu"}};
  // Level 6 is named by board size (3 Dan on 9, 2 Dan on 7 and 11, 1 Dan on 13 and 19), level 7 is
  // "GTP" whatever the size.
  for (const Case& c : cases) EXPECT_EQ(leveltext(c.level, c.size), c.name);
}

TEST(GameSetup, HandicapStonesByBoardAndCount) {
  using P = BoardPoint;
  // The order of points is checked, not just the set.
  EXPECT_EQ(handicappoints(19, 6),
            (std::vector<P>{{3, 15}, {15, 3}, {3, 3}, {15, 15}, {3, 9}, {15, 9}}));
  // The centre is size/2 on both axes, so (9,9) on a 19 board; odd counts take it and six stones
  // do not.
  auto hascentre = [](int size, int count) {
    const auto points = handicappoints(size, count);
    return std::find(points.begin(), points.end(), P{size / 2, size / 2}) != points.end();
  };
  EXPECT_FALSE(hascentre(19, 6));
  EXPECT_TRUE(hascentre(19, 5));
  EXPECT_TRUE(hascentre(19, 7));
  EXPECT_EQ(handicappoints(9, 2), (std::vector<P>{{2, 6}, {6, 2}}));

  struct Count {
    int size, count;
    std::size_t stones;
  } counts[] = {{19, 25, 21}, {15, 25, 13}, {13, 12, 12}, {9, 25, 9}, {19, 0, 0}, {9, 1, 1}};
  for (const Count& c : counts) {
    const auto points = handicappoints(c.size, c.count);
    EXPECT_EQ(points.size(), c.stones) << c.size << " " << c.count;
    // Never two stones on one point, never off the board.
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_TRUE(points[i].x >= 0 && points[i].x < c.size && points[i].y >= 0 && points[i].y < c.size);
      for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(points[i] == points[j]);
    }
  }
}

// handicappoints accepts 12 stones on 13, but a new game is held to 9 there and the flag reports
// the cut; a null flag pointer must also be accepted.
TEST(GameSetup, NewGameHandicapIsLimitedOnSmallBoards) {
  bool reduced = false;
  EXPECT_EQ(gamehandicapfor(13, 12, &reduced), 9);
  EXPECT_TRUE(reduced);
  EXPECT_EQ(handicappoints(13, gamehandicapfor(13, 12, nullptr)).size(), 9u);
  EXPECT_EQ(gamehandicapfor(19, 21, &reduced), 21);
  EXPECT_FALSE(reduced);
  EXPECT_EQ(gamehandicapfor(19, 1, &reduced), 0);  // one stone is an even game
  EXPECT_EQ(gamehandicapfor(9, 9, &reduced), 9);
  EXPECT_FALSE(reduced);
}

// Needs /usr/games to exist on the test host; a relative path, a drive-letter path, an empty text
// and a file all fail.
TEST(GameSetup, ProgramFolderMustBeAnExistingAbsoluteFolder) {
  EXPECT_TRUE(checkgtpfolder("/usr/games"));
  EXPECT_TRUE(checkgtpfolder(std::filesystem::temp_directory_path().string()));
  EXPECT_FALSE(checkgtpfolder("usr/games"));
  EXPECT_FALSE(checkgtpfolder("c:\\program files\\go"));
  EXPECT_FALSE(checkgtpfolder(""));
  EXPECT_FALSE(checkgtpfolder("/no/such/folder/anywhere"));
  EXPECT_FALSE(checkgtpfolder("/usr/games/gnugo"));  // a file, not a folder
}

// The name is the last path part of the first word, without its extension, after surrounding
// blanks are trimmed; backslash separators count too.
TEST(GameSetup, ProgramNameFromItsCommandLine) {
  EXPECT_EQ(programname("C:\\Go\\engine.exe --mode gtp"), "engine");
  EXPECT_EQ(programname("  /usr/games/gnugo --mode gtp  "), "gnugo");
  EXPECT_EQ(programname("gnugo"), "gnugo");
  EXPECT_EQ(programname(""), "");
}

TEST(GameSetup, ThinkingTimeAddsOvertimeShareIn64Bits) {
  // Main time only.
  EXPECT_EQ(thinkingtime(60000, 0, 0, 300000, 25, 19), 60000);
  // 19 x 19 x 300 s / (6 x 25) = 722 s more.
  EXPECT_EQ(thinkingtime(60000, 0, 1, 300000, 25, 19), 60000 + 722000);
  // Already in overtime: only the clock.
  EXPECT_EQ(thinkingtime(20000, 3, 1, 300000, 25, 19), 20000);
  // A long period on a large board would pass 32 bits.
  EXPECT_EQ(thinkingtime(0, 0, 1, 1800000000LL, 1, 19), 1800000000LL * 361 / 6);
  // A negative clock with nothing else yields 0 rather than a negative time.
  EXPECT_EQ(thinkingtime(-500, 0, 0, 0, 0, 19), 0);
}

}  // namespace
}  // namespace gamewindow
