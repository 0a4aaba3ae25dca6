// The corner services the joseki proposer uses, and the move reasons it
// stores.
#include <gtest/gtest.h>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/movechoice/movechoice.h"
#include "engine/evaluate/services.h"

using namespace board;

namespace {

int pt(int x, int y) { return y * boardsize + x; }

TEST(CornerServices, PointQuadrant) {
  initgame(19, 325, 1, 1000);
  struct {
    int x, y, quadrant;
  } cases[] = {{3, 3, 0}, {15, 3, 1}, {3, 15, 2}, {15, 15, 3}, {9, 9, 0}, {10, 10, 3}, {9, 10, 2},
               // The middle line of an odd board belongs to the left or upper half.
               {9, 0, 0}, {10, 0, 1}, {0, 9, 0}, {0, 10, 2}};
  for (const auto& c : cases) EXPECT_EQ(movechoice::pointquadrant(pt(c.x, c.y)), c.quadrant) << c.x << "," << c.y;
  EXPECT_EQ(movechoice::pointquadrant(PASS), 4);
  EXPECT_EQ(movechoice::pointquadrant(NOSQUARE), 4);
}

TEST(CornerServices, CornerPointValueLooksAtTheThirdColumnFourthRow) {
  initgame(19, 325, 1, 1000);
  EXPECT_EQ(movechoice::cornerpointvalue(0), 2);
  EXPECT_EQ(movechoice::cornerpointvalue(1), 3);
  EXPECT_EQ(movechoice::cornerpointvalue(2), 0);
  EXPECT_EQ(movechoice::cornerpointvalue(3), 1);
  ASSERT_EQ(playtrial(pt(2, 3), 0, RULESJAPANESE), MOVEPLAYED);    // corner 0's point
  ASSERT_EQ(playtrial(pt(16, 15), 1, RULESJAPANESE), MOVEPLAYED);  // corner 3's point
  EXPECT_EQ(movechoice::cornerpointvalue(0), 1);
  EXPECT_EQ(movechoice::cornerpointvalue(3), 2);
  EXPECT_EQ(movechoice::cornerpointvalue(1), 3);
}

TEST(CornerServices, MoveReasonsAreStoredPerPoint) {
  initgame(19, 325, 1, 1000);
  EXPECT_GE(movechoice::addmovereason(6, pt(3, 5), 500, 0, 0), 0);
  EXPECT_GE(movechoice::addmovereason(113, pt(3, 5), 2000, 0, 0), 0);
  EXPECT_EQ(movechoice::addmovereason(6, boardpoints, 500, 0, 0), -1) << "off the board";
  kopoint = static_cast<uint16_t>(pt(4, 4));
  EXPECT_EQ(movechoice::addmovereason(6, pt(4, 4), 500, 0, 0), -1) << "the ko point";
  // Each total carries its kind's table values: 300 for both kinds.
  EXPECT_EQ(movechoice::reasontotals[0][pt(3, 5)], 3100);
  std::vector<int> kinds;
  for (uint16_t at = movechoice::reasonheads[pt(3, 5)]; at != ENDLIST; at = listnext[at])
    kinds.push_back(movechoice::reasonrecords[listvalue[at]].kind);
  EXPECT_EQ(kinds, (std::vector<int>{113, 6}));
}

}  // namespace
