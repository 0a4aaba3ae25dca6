/*
 * Checks the board geometry tables that setboardsize builds for a chosen size: neighbour classes
 * and the order forneighbours visits points in, neighbour and diagonal sets, line and far
 * distances with their sentinel entries, gap classes, killing shapes, size clamping and rebuild
 * caching, and stepping and reflecting points. The tables are global and shared by every test, so
 * each test calls setboardsize first. The two helpers collect the points a visitor is called with,
 * in visiting order, so a test can compare either the exact order or, after sorting, the set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/board/board.h"

using namespace board;

namespace {

// Keeps the visiting order, which ClassesAndNeighbourOrder compares exactly and
// EveryNeighbourIsOneStepAwayOnTheBoard sorts away.
std::vector<int> neighbours(int p) {
  std::vector<int> out;
  forneighbours(p, [&](int q) { out.push_back(q); });
  return out;
}

std::vector<int> diagonals(int p) {
  std::vector<int> out;
  fordiagonals(p, [&](int q) { out.push_back(q); });
  return out;
}

}  // namespace

// Each case gives a point as column x and row y, the class nbrclass must hold for it, and the
// neighbours in the exact order forneighbours must visit them.
TEST(Geometry, ClassesAndNeighbourOrder) {
  struct Case {
    int size, x, y, cls;
    std::vector<int> nbrs;
  };
  const Case cases[] = {
      {19, 4, 3, 48, {60, 62, 80, 42}},   // nearest edge (up) last
      {7, 3, 3, 20, {25, 31, 23, 17}},    // centre: right, down, left, up
      {7, 0, 0, 0, {1, 7}},
      {7, 6, 0, 2, {5, 13}},
      {7, 0, 6, 4, {43, 35}},
      {7, 6, 6, 6, {47, 41}},
      {9, 4, 0, 8, {3, 5, 13}},           // top edge: left, right, down
      {9, 0, 4, 11, {27, 45, 37}},        // left edge: up, down, right
      {9, 8, 4, 14, {35, 53, 43}},
      {9, 4, 8, 17, {75, 77, 67}},
      {19, 14, 3, 48, {70, 72, 90, 52}},
      {19, 15, 3, 24, {71, 91, 73, 53}},   // on a diagonal: towards the centre first
      {19, 5, 15, 36, {289, 291, 271, 309}},  // nearest edge (down) last
      {19, 15, 10, 40, {186, 224, 204, 206}}, // nearest edge (right) last
      {19, 3, 10, 44, {174, 212, 194, 192}},  // nearest edge (left) last
      {19, 15, 15, 32, {299, 281, 301, 319}},
      {8, 4, 4, 20, {37, 44, 35, 28}},    // even board: h = 4
      {8, 5, 5, 32, {44, 37, 46, 53}},
  };
  for (const Case& c : cases) {
    setboardsize(c.size);
    // Points are numbered row by row, so on 19x19 the point (4,3) is 3 * 19 + 4 = 61, and its
    // listed neighbours 60, 62, 80 and 42 are left, right, down and up.
    const int p = c.y * c.size + c.x;
    EXPECT_EQ(nbrclass[p], c.cls) << "size " << c.size << " point " << p;
    EXPECT_EQ(neighbours(p), c.nbrs) << "size " << c.size << " point " << p;
  }
}

TEST(Geometry, EveryNeighbourIsOneStepAwayOnTheBoard) {
  for (int size = MINSIZE; size <= MAXSIZE; ++size) {
    setboardsize(size);
    for (int p = 0; p < boardpoints; ++p) {
      // steppoint gives NOSQUARE off the board, so erasing leaves two points in a corner, three on
      // an edge and four inside; sorting both sides compares sets, since the visiting order is
      // checked elsewhere.
      std::vector<int> expect{steppoint(p, 1, 0), steppoint(p, -1, 0), steppoint(p, 0, 1), steppoint(p, 0, -1)};
      std::erase(expect, NOSQUARE);
      std::vector<int> got = neighbours(p);
      std::sort(expect.begin(), expect.end());
      std::sort(got.begin(), got.end());
      ASSERT_EQ(got, expect) << "size " << size << " point " << p;
      std::vector<int> diag{steppoint(p, 1, 1), steppoint(p, -1, 1), steppoint(p, 1, -1), steppoint(p, -1, -1)};
      std::erase(diag, NOSQUARE);
      std::vector<int> gotdiag = diagonals(p);
      std::sort(diag.begin(), diag.end());
      std::sort(gotdiag.begin(), gotdiag.end());
      ASSERT_EQ(gotdiag, diag) << "size " << size << " point " << p;
    }
  }
}

TEST(Geometry, LinesAndSentinels) {
  setboardsize(7);
  // On 7x7 these are the four corners, where both tables hold 0, unlike the edge point 3 whose
  // pointline is 1.
  for (int corner : {0, 6, 42, 48}) {
    EXPECT_EQ(pointline[corner], 0);
    EXPECT_EQ(pointfar[corner], 0);
  }
  EXPECT_EQ(pointline[3], 1);   // edge
  EXPECT_EQ(pointfar[3], 4);
  EXPECT_EQ(pointline[24], 4);  // centre
  // NOSQUARE and PASS are valid indexes into the distance tables, so code may look them up without
  // checking for a real point first; both read 20.
  EXPECT_EQ(pointline[NOSQUARE], 20);
  EXPECT_EQ(pointfar[PASS], 20);
  setboardsize(19);
  EXPECT_EQ(pointline[3 * 19 + 4], 4);
  EXPECT_EQ(pointfar[3 * 19 + 4], 5);
  EXPECT_EQ(pointline[NOSQUARE], 20);
}

TEST(Geometry, GapClassesOn19) {
  setboardsize(19);
  // gapclass is indexed by the difference of two point numbers: on 19, one column (1) or one row
  // (19) gives 1; one row and two columns (17, 21) or two rows and one column (37, 39) gives 2;
  // the other differences tried give 0.
  for (int d : {1, 19}) EXPECT_EQ(gapclass[d], 1) << d;
  for (int d : {17, 21, 37, 39}) EXPECT_EQ(gapclass[d], 2) << d;
  for (int d : {0, 2, 18, 20, 38, 40}) EXPECT_EQ(gapclass[d], 0) << d;
}

TEST(Geometry, KillingShapesFollowTheSizeFromTheWideForm) {
  setboardsize(9);
  // On 9x9 the shape reads 8, 1, 9, so its row offsets follow the board width, as the 13x13 and
  // 19x19 checks below show.
  EXPECT_EQ((std::vector<int>{deadshapes4[2][0], deadshapes4[2][1], deadshapes4[2][2]}), (std::vector<int>{8, 1, 9}));
  // A change of size converts from the 19-wide form again, not from the 9x9 rows.
  setboardsize(13);
  EXPECT_EQ((std::vector<int>{deadshapes4[2][0], deadshapes4[2][1], deadshapes4[2][2]}), (std::vector<int>{12, 1, 13}));
  EXPECT_EQ(deadshapes6[0][3], 11);  // 17 becomes size - 2
  setboardsize(19);
  EXPECT_EQ(deadshapes4[2][0], 18);
}

// Sizes are clamped into the supported range: 25 becomes 19 and 3 becomes 7, and the dependent
// values follow the clamped size, such as nbrsteps[0] being one row up, -7.
TEST(Geometry, SizeIsClampedAndAnUnchangedSizeRebuildsNothing) {
  setboardsize(25);
  EXPECT_EQ(boardsize, 19);
  EXPECT_EQ(boardpoints, 361);
  setboardsize(3);
  EXPECT_EQ(boardsize, 7);
  EXPECT_EQ(boardpoints, 49);
  EXPECT_EQ(scanend, 49);
  EXPECT_EQ(nbrsteps[0], -7);
  // Spoiling one entry shows whether the tables were rebuilt: asking for the same size again keeps
  // the spoiled value, and only resetting lastsize forces a rebuild that restores the centre class
  // 20 from the cases above.
  nbrclass[24] = 99;  // a rebuild would repair this
  setboardsize(7);
  EXPECT_EQ(nbrclass[24], 99);
  lastsize = -1;
  setboardsize(7);
  EXPECT_EQ(nbrclass[24], 20);
}

TEST(Geometry, StepAndReflectStayOnTheBoard) {
  setboardsize(9);
  // steppoint checks the column as well as the range of point numbers, so stepping right from 8,
  // the end of row 0, gives NOSQUARE rather than 9, the start of row 1.
  EXPECT_EQ(steppoint(0, -1, 0), NOSQUARE);
  EXPECT_EQ(steppoint(8, 1, 0), NOSQUARE);  // no wrap to the next row
  EXPECT_EQ(steppoint(8, 0, 1), 17);
  EXPECT_EQ(steppoint(NOSQUARE, 0, 0), NOSQUARE);
  const int p = pointat(2, 1);
  // Reflection 0 leaves the point alone, 1 mirrors the column (2 becomes 8 - 2 = 6), 2 mirrors the
  // row (1 becomes 7), 4 swaps column and row, and PASS stays PASS under any reflection.
  EXPECT_EQ(reflectpoint(p, 0), p);
  EXPECT_EQ(reflectpoint(p, 1), pointat(6, 1));
  EXPECT_EQ(reflectpoint(p, 2), pointat(2, 7));
  EXPECT_EQ(reflectpoint(p, 4), pointat(1, 2));
  EXPECT_EQ(reflectpoint(PASS, 3), PASS);
}
