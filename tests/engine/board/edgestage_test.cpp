// The edge stage: what it writes on lines 1 to 4 of the changed rectangle,
// which edges it scans, and that it leaves the rectangle empty.
#include <gtest/gtest.h>

#include "engine/asciiboard.h"
#include "engine/board/board.h"
#include "engine/evaluate/edgestage.h"
#include "engine/board/edgemarks.h"
#include "engine/evaluate/edgestage.h"
#include "engine/evaluate/evaluate.h"

using namespace board;
using asciiboard::at;

namespace {

std::vector<std::string> emptyrows(int size) { return std::vector<std::string>(size, std::string(size, '.')); }

void expectemptyrectangle() {
  EXPECT_TRUE(changedrectempty());
  EXPECT_EQ(changedleft, 19);
  EXPECT_EQ(changedtop, 19);
  EXPECT_EQ(changedright, 0);
  EXPECT_EQ(changedbottom, 0);
}

TEST(EdgeStage, AnEmptyBoardEndsWithNothingOwnedOnTheLowerLines) {
  for (int size : {7, 9, 19}) {
    asciiboard::setupgame(emptyrows(size));
    for (int p = 0; p < boardpoints; ++p) {
      edgeshape[p] = 5;
      edgecount[p] = 3;
      edgecolour[p] = 0;
    }
    remarkalledges();
    for (int p = 0; p < boardpoints; ++p) {
      if (pointline[p] > 4) continue;
      EXPECT_EQ(edgecount[p], 0) << size << " " << p;
      EXPECT_EQ(edgeshape[p], 0) << size << " " << p;
      EXPECT_EQ(edgecolour[p], NOCOLOUR) << size << " " << p;
    }
    expectemptyrectangle();
  }
}

TEST(EdgeStage, PointsWalkedBeforeTheFirstOwnedPointOfAColumnAreCounted) {
  // Black on the third line: its second-line neighbour is owned, the edge
  // point outside it is not marked.
  std::vector<std::string> rows = emptyrows(19);
  rows[2][9] = 'X';
  asciiboard::setupgame(rows);
  remarkalledges();
  const int edge = at(9, 0), owned = at(9, 1);
  ASSERT_EQ(edgemark[edge], MARKFREE);
  ASSERT_GE(edgemark[owned], 2);
  EXPECT_EQ(edgecount[edge], 9);
  EXPECT_EQ(edgecount[owned], 2);
  EXPECT_EQ(edgeshape[edge], edgeshape[owned] & 0x1F);
  EXPECT_EQ(edgecolour[edge], (edgeshape[edge] & 0x0E) == 0 ? 0 : NOCOLOUR);
  // The neighbouring column reaches the stone's side on the third line:
  // its two walked points count 9.
  EXPECT_EQ(edgecount[at(8, 0)], 9);
  EXPECT_EQ(edgecount[at(8, 1)], 9);
  // A column with nothing owned in its four points keeps 0.
  EXPECT_EQ(edgecount[at(3, 0)], 0);
  EXPECT_EQ(edgecount[at(3, 3)], 0);
}

TEST(EdgeStage, ARectangleAwayFromTheEdgesScansNoEdge) {
  asciiboard::setupgame(emptyrows(19));
  edgecount[at(9, 0)] = 7;
  edgeshape[at(0, 0)] = 5;
  clearchangedrect();
  widenchanged(at(9, 9), 1);
  remarkedges();
  EXPECT_EQ(edgecount[at(9, 0)], 7);
  EXPECT_EQ(edgeshape[at(0, 0)], 5);
  expectemptyrectangle();
  // One point near the top edge: the top edge is scanned again.
  widenchanged(at(9, 3), 0);
  remarkedges();
  EXPECT_EQ(edgecount[at(9, 0)], 0);
  EXPECT_EQ(edgeshape[at(0, 0)], 5) << "the corner is not reached";
  expectemptyrectangle();
}

TEST(EdgeStage, AnEmptyRectangleSkipsTheStageOnSmallBoards) {
  for (int size : {7, 8}) {
    asciiboard::setupgame(emptyrows(size));
    const int inner = at(3, 3);
    edgeshape[inner] = 6;
    edgecount[inner] = 2;
    clearchangedrect();
    remarkedges();
    EXPECT_EQ(edgeshape[inner], 6) << size;
    EXPECT_EQ(edgecount[inner], 2) << size;
    expectemptyrectangle();
  }
}

}  // namespace
