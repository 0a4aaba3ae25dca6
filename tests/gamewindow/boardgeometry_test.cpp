/*
 * Checks the layout arithmetic behind the board view. boardgeometry picks a cell size and origin
 * from the client size, the board size and the coordinate flag. showntoboard and boardtoshown map
 * between shown and record points under flip and rotation. pointat combines the two to turn a
 * pixel into a record point, or an invalid one. Each test is a table, so a new case is a single
 * row.
 */
#include "gamewindow/boardgeometry.h"

#include <gtest/gtest.h>

namespace gamewindow {
namespace {

TEST(BoardGeometry, CellAndOriginForClientSizes) {
  // Each row is client width and height, board size and coordinate flag, then the expected cell
  // and origin. Four pixels are kept back before dividing. For example, 4 + 43 * 19 = 821 gives
  // 43, which drops to 41, and the origin is (821 - 41 * 19) / 2 = 21. The {4, 4, 9} row shows
  // that negative origins truncate toward zero: (4 - 27) / 2 = -11.
  struct Case {
    int width, height, size;
    bool coords;
    int cell, originx, originy;
  } cases[] = {
      {504, 504, 19, false, 25, 14, 14},  // 500 / 19 = 26, even
      {4 + 43 * 19, 4 + 43 * 19, 19, false, 41, 21, 21},  // 43 is 4k+3 above 41
      {4 + 42 * 19, 4 + 42 * 19, 19, false, 41, 11, 11},  // 42 even
      {4 + 47 * 19, 4 + 47 * 19, 19, false, 45, 21, 21},  // 47 is 4k+3
      {4 + 45 * 19, 4 + 45 * 19, 19, false, 45, 2, 2},  // 45 stays
      {4 + 39 * 19, 4 + 39 * 19, 19, false, 39, 2, 2},    // 4k+3 but not above 41
      {4, 4, 9, false, 3, -11, -11},                     // never below 3
      {800, 504, 19, false, 25, 162, 14},                // the smaller side decides
      {504, 504, 19, true, 23, 33, 33},                  // one cell each side for labels
  };
  for (const Case& c : cases) {
    const BoardGeometry g = boardgeometry(c.width, c.height, c.size, c.coords);
    // The width x height message identifies which row failed, since the loop hides it.
    EXPECT_EQ(g.cell, c.cell) << c.width << "x" << c.height;
    EXPECT_EQ(g.originx, c.originx) << c.width << "x" << c.height;
    EXPECT_EQ(g.originy, c.originy) << c.width << "x" << c.height;
  }
}

TEST(BoardGeometry, ShownPointsMapThroughFlipAndRotation) {
  // The rows show flip is applied first and rotation after. For example, {2, 5} flipped is {5, 2},
  // and one turn on 19x19 maps (u, v) to (18 - v, u), giving {16, 5}. Rotation 2 gives (8 - u, 8 -
  // v) on 9x9, and rotation 3 gives (v, 8 - u).
  struct Case {
    int u, v, size;
    bool flip;
    int rotation;
    BoardPoint board;
  } cases[] = {
      {8, 0, 9, false, 1, {8, 8}},   // top-right cell turned once
      {0, 0, 9, false, 1, {8, 0}},
      {2, 5, 9, false, 0, {2, 5}},
      {2, 5, 9, false, 2, {6, 3}},
      {2, 5, 9, false, 3, {5, 6}},
      {2, 5, 9, true, 0, {5, 2}},
      {2, 5, 19, true, 1, {16, 5}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(showntoboard(c.u, c.v, c.size, c.flip, c.rotation), c.board)
        << c.u << "," << c.v << " rotation " << c.rotation << " flip " << c.flip;
    // The same rows check the inverse: boardtoshown must undo showntoboard exactly.
    EXPECT_EQ(boardtoshown(c.board.x, c.board.y, c.size, c.flip, c.rotation), (BoardPoint{c.u, c.v}));
  }
}

TEST(BoardGeometry, PixelsBecomeBoardPointsOnlyInsideTheBoard) {
  // With cell 25 at origin 14, pixels 14 to 488 are on the board; 13 and 489 fall outside on
  // either axis.
  const BoardGeometry g = boardgeometry(504, 504, 19, false);  // cell 25 at (14, 14)
  EXPECT_EQ(pointat(14, 14, g, 19, false, 0), (BoardPoint{0, 0}));
  EXPECT_EQ(pointat(14 + 25 * 19 - 1, 14 + 25 * 19 - 1, g, 19, false, 0), (BoardPoint{18, 18}));
  EXPECT_FALSE(pointat(13, 100, g, 19, false, 0).valid());
  EXPECT_FALSE(pointat(100, 13, g, 19, false, 0).valid());
  EXPECT_FALSE(pointat(14 + 25 * 19, 100, g, 19, false, 0).valid());
  EXPECT_FALSE(pointat(100, 14 + 25 * 19, g, 19, false, 0).valid());

  // 9x9 turned once: the top-right shown cell is the record's (8, 8).
  const BoardGeometry nine = boardgeometry(504, 504, 9, false);
  // These are the centre pixels of shown column 8, row 0. pointat must apply the same rotation as
  // showntoboard, so it yields record point (8, 8).
  const int x = nine.originx + 8 * nine.cell + nine.cell / 2;
  const int y = nine.originy + nine.cell / 2;
  EXPECT_EQ(pointat(x, y, nine, 9, false, 1), (BoardPoint{8, 8}));
}

}  // namespace
}  // namespace gamewindow
