/*
 * Checks that pointname turns a point index and board size into a column letter, a row counted
 * from the bottom and a trailing space; 362 is named pass, 361 is NO and indices outside the board
 * are BAD. For example, on 19x19, 287 is row 15 and column 2, which gives c4.
 */
#include "engine/board/pointnames.h"

#include "engine/entry/enginesetup.h"

#include <gtest/gtest.h>

namespace {

TEST(PointNames, NamesPointsPassAndNoPoint) {
  struct Case {
    int point;
    int size;
    const char* name;
  } cases[] = {
      {0, 19, "a19 "},   {360, 19, "t1 "},  {18, 19, "t19 "}, {342, 19, "a1 "},
      {8, 9, "j9 "},     {80, 9, "j1 "},    {7, 9, "h9 "},    {0, 9, "a9 "},
      {287, 19, "c4 "},  {180, 19, "k10 "}, {48, 7, "g1 "},   {9, 9, "a8 "},
      {362, 19, "pass "}, {362, 9, "pass "}, {361, 19, "NO  "}, {361, 9, "NO  "},
      {81, 9, "BAD "},   {-1, 19, "BAD "},  {49, 7, "BAD "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(movechoice::pointname(c.point, c.size), c.name) << c.point << " on " << c.size;
  }
}

TEST(PointNames, ColumnsSkipTheLetterI) {
  std::string letters;
  for (int x = 0; x < 19; ++x) {
    // 18 * 19 = 342 is the first point of the bottom row.
    letters += movechoice::pointname(18 * 19 + x, 19)[0];
  }
  EXPECT_EQ(letters, "abcdefghjklmnopqrst");
}

TEST(PointNames, UseTheEngineBoardSize) {
  board::initgame(9, 325, 1, 1000);
  EXPECT_EQ(movechoice::pointname(8), "j9 ");
  // 81 is outside a 9x9 board, so it is BAD.
  EXPECT_EQ(movechoice::pointname(81), "BAD ");
  board::initgame(19, 325, 1, 1000);
  EXPECT_EQ(movechoice::pointname(360), "t1 ");
  EXPECT_EQ(movechoice::pointname(362), "pass ");
}

}  // namespace
