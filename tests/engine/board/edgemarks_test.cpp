/*
 * Checks the edge marks a game move leaves on empty points and the changed rectangle it widens. In
 * these cases a point beside a stone gets a mark of 2 per stone side and 2 per side off the board,
 * and its owner is that stone's group. A stone's own point gets MARKSTONE, and a point beside both
 * colours is MARKDISPUTED. A takeback releases the marks and resets the territory tables, and
 * sizes 7, 8 and 19 share one empty-rectangle state.
 */
#include <gtest/gtest.h>

#include "engine/asciiboard.h"
#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/evaluate/evaluate.h"

using namespace board;
using asciiboard::at;

TEST(EdgeMarks, StonesClaimTheirNeighbours) {
  initgame(19, 325, 1, 1000);
  ASSERT_EQ(gamemove(at(3, 3), 0, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  const int g = pointgroup[at(3, 3)];
  for (int q : {at(2, 3), at(4, 3), at(3, 2), at(3, 4)}) {
    EXPECT_EQ(edgemark[q], 2) << q;
    EXPECT_EQ(edgeowner[q], g);
  }
  // The stone's own point and a diagonal point are never marked as owned.
  EXPECT_EQ(edgemark[at(3, 3)], MARKSTONE);
  EXPECT_EQ(edgemark[at(4, 4)], MARKFREE);
  ASSERT_EQ(gamemove(at(5, 3), 1, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  // White at (5,3) now also touches (4,3), so that point is marked as disputed.
  EXPECT_EQ(edgemark[at(4, 3)], MARKDISPUTED);
}

TEST(EdgeMarks, EdgeAndCornerPoints) {
  initgame(19, 325, 1, 1000);
  ASSERT_EQ(gamemove(at(1, 0), 0, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  // Corner: one stone side plus two off-board sides gives 2 + 2 + 2 = 6.
  EXPECT_EQ(edgemark[at(0, 0)], 6);
  EXPECT_EQ(edgemark[at(2, 0)], 4);
  EXPECT_EQ(edgemark[at(1, 1)], 2);
  initgame(19, 325, 1, 1000);
  ASSERT_EQ(gamemove(at(9, 0), 0, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  EXPECT_EQ(edgemark[at(8, 0)], 4);
  EXPECT_EQ(edgemark[at(10, 0)], 4);
  EXPECT_EQ(edgemark[at(9, 1)], 2);
  // A second stone: owned points next to each other count one more each.
  ASSERT_EQ(gamemove(at(9, 2), 0, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  EXPECT_EQ(edgemark[at(9, 1)], 4);       // two stone sides
  EXPECT_EQ(edgemark[at(8, 1)], MARKFREE);  // diagonal to both stones, next to none
}

TEST(EdgeMarks, RemovingTheOnlyStoneReleasesItsPoints) {
  initgame(9, 325, 1, 1000);
  ASSERT_EQ(gamemove(at(4, 4), 0, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  // Dirty territory values are planted so the check shows that the takeback clears them, not just
  // that they started at zero.
  evaluate::pointterritory[at(4, 3)] = -40;
  evaluate::territorytotal = -40;
  ASSERT_EQ(takebacklast(RULESJAPANESE), 0);
  EXPECT_EQ(edgemark[at(4, 3)], MARKFREE);
  EXPECT_EQ(edgeowner[at(4, 3)], NOGROUP);
  EXPECT_EQ(evaluate::territorytotal, 0);
  EXPECT_EQ(evaluate::pointterritory[at(4, 3)], 0);
  // With the only stone gone, every point on the board must be free again.
  for (int p = 0; p < boardpoints; ++p) EXPECT_EQ(edgemark[p], MARKFREE) << p;
}

TEST(EdgeMarks, ChangedRectangleHasOneEmptyStateOnEverySize) {
  for (int size : {7, 8, 19}) {
    initgame(size, 0, 1, 1000);
    EXPECT_TRUE(changedrectempty()) << size;
    // Widening by 3 from the corner clamps at the board's edge, so left is 0 and right is 3.
    widenchanged(at(0, 0), 3);
    EXPECT_FALSE(changedrectempty());
    EXPECT_EQ(changedleft, 0);
    EXPECT_EQ(changedright, 3);
    widenchanged(at(size - 1, size - 1), 3);
    EXPECT_EQ(changedright, size - 1);
    EXPECT_EQ(changedbottom, size - 1);
    clearchangedrect();
    EXPECT_TRUE(changedrectempty());
    // A move on the edge lines widens it; a centre move on 19x19 does not.
    ASSERT_EQ(gamemove(at(1, 1), 0, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
    EXPECT_FALSE(changedrectempty());
  }
  // After the loop the board is 19x19, where (9,9) is far enough from every edge to leave the
  // rectangle empty.
  clearchangedrect();
  ASSERT_EQ(gamemove(at(9, 9), 1, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  EXPECT_TRUE(changedrectempty());
}
