// Eye spaces larger than a point: the edge probe, membership, the flood
// that gathers a space, the values of the general evaluator by boundary
// count, and corridors along the edge.
#include <algorithm>

#include "engine/board/listpool.h"
#include "engine/board/verify.h"
#include "engine/evaluate/eyes.h"
#include "engine/evaluate/stages.h"
#include "eyefixture.h"

using namespace evaltest;
using namespace board;
using namespace evaluate;

namespace {

class EyeSpace : public EvalTest {
 protected:
  // A fresh record filled by fill(r), checked to leave the board and the
  // group tables as found; answers the record (dropped by the caller).
  template <typename F>
  int judge(const std::string& name, F fill) {
    before_ = takesnapshot();
    const int moves = movecount;
    const int r = takeeyerecord();
    EXPECT_NE(r, 0);
    fill(r);
    EXPECT_EQ(movecount, moves) << name;
    return r;
  }
  void drop(int r, const std::string& name) {
    dropeyerecord(r);
    EXPECT_EQ(comparesnapshots(before_, takesnapshot(), {}), "") << name << ": the evaluation left the tables as found";
  }
  TableSnapshot before_;
};

const std::string e9 = ". . . . . . . . .";

TEST_F(EyeSpace, EdgeProbeFindsNoShapeWhereThereIsNone) {
  struct Case {
    const char* name;
    Rows rows;
    int x, y;
  };
  const std::vector<Case> cases = {
      {"a point on the fifth line", {e9, e9, e9, e9, ". . . . . . . . .", e9, e9, e9, ". . . . X . . . ."}, 4, 4},
      {"a stone", {e9, e9, e9, e9, e9, e9, e9, e9, ". . . . X . . . ."}, 4, 8},
      // The walk along the top edge from (3,0) ends at the end of the row; a
      // stone at the start of the next row is not near it.
      {"a stone past the end of the row", {e9, e9, "O . . . . . . . .", e9, e9, e9, e9, e9, e9}, 3, 0},
  };
  for (const Case& c : cases) {
    setup(c.rows);
    int kind = -1, colour = -1;
    EXPECT_EQ(edgeprobe(at(c.x, c.y), kind, colour), 0) << c.name;
    EXPECT_EQ(kind, 0) << c.name;
    EXPECT_EQ(colour, 2) << c.name;
  }
}

TEST_F(EyeSpace, MembershipOfPointsNextToCapturedAndSplitGroups) {
  struct Case {
    const char* name;
    Rows rows;
    int x, y, c;
    int expected;
  };
  const std::vector<Case> cases = {
      {"next to a captured white stone only", {"O X . . . . . . .", ". X . . . . . . .", "X . . . . . . . .", e9, e9, e9, e9, e9, e9}, 0, 1, BLACK, 1},
      {"inside a black ring", {e9, e9, e9, ". . . X X X . . .", ". . . X . X . . .", ". . . X X X . . .", e9, e9, e9}, 4, 4, BLACK, 1},
      {"the same point for white", {e9, e9, e9, ". . . X X X . . .", ". . . X . X . . .", ". . . X X X . . .", e9, e9, e9}, 4, 4, WHITE, 0},
      {"a live white stone", {e9, e9, e9, ". . . X . X . . .", ". . . . O . . . .", e9, e9, e9, e9}, 4, 4, BLACK, 0},
  };
  for (const Case& c : cases) {
    setup(c.rows);
    if (c.x == 0 && c.y == 1) ASSERT_EQ(groupstatus[groupat(0, 0)], CODECAPTURED) << c.name;
    EXPECT_EQ(ineyespace(at(c.x, c.y), c.c, NOARMY), c.expected) << c.name;
  }
}

TEST_F(EyeSpace, ALargeSpaceIsGatheredWholeAndValuedByItsCappedBoundary) {
  // Black's wall across a 19x19 board: the 57 points above it are one
  // space, gathered without deep recursion; 18 points or more skip the
  // point look, and the boundary count 14 gives 24, 24, 20.
  Rows rows = emptyrows(19);
  rows[3] = "X X X X X X X X X X X X X X X X X X X";
  setup(rows);
  const int r = judge("wall", [&](int r) { gathereyespace(r, at(9, 1), NOARMY, BLACK, EYEITEM + r, 1, 1); });
  EXPECT_EQ(listlength(eyepoints[r]), 57);
  EXPECT_EQ(eyetype[r], 11);
  EXPECT_EQ((std::vector<int>{eyemax[r], eyemin[r], eyesure[r]}), (std::vector<int>{24, 24, 20}));
  drop(r, "wall");
}

// The boundary count of a point set: each outside neighbour once, however
// many points of the set touch it, never a point of the set itself; one
// more per edge-line point and two per corner; at most 14.
TEST_F(EyeSpace, BoundaryCountsEachOutsidePointOnceAndTheEdges) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> points;
    int expected;
  };
  const std::vector<Case> cases = {
      {"a point in the middle", {{4, 4}}, 4},
      {"the corner point", {{0, 0}}, 4},
      {"the corner and its neighbour on the edge", {{0, 0}, {1, 0}}, 6},
      {"an L whose arms share an outside point", {{3, 3}, {4, 3}, {3, 4}}, 7},
      {"a square of four", {{3, 3}, {4, 3}, {3, 4}, {4, 4}}, 8},
      {"a row of seven across the middle", {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}}, 14},
  };
  setup(emptyrows(9));
  for (const Case& c : cases) {
    uint16_t list = ENDLIST;
    for (const auto& [x, y] : c.points) insertsorted(at(x, y), list);
    EXPECT_EQ(spaceboundary(list), c.expected) << c.name;
    // Asked twice: nothing of the first count is left over.
    EXPECT_EQ(spaceboundary(list), c.expected) << c.name << ", again";
    freelist(list);
  }
}

TEST_F(EyeSpace, GeneralSpaceValuesByBoundaryCount) {
  struct Case {
    const char* name;
    Rows rows;
    std::vector<std::pair<int, int>> space;
    std::vector<int> values;  // eyemax, eyemin, eyesure
  };
  const std::vector<Case> cases = {
      // Boundary 8, no end points, four points: one eye however it is played.
      {"a squared four in the middle",
       {e9, e9, ". . X X X X . . .", ". . X . . X . . .", ". . X . . X . . .", ". . X X X X . . .", e9, e9, e9},
       {{3, 3}, {4, 3}, {3, 4}, {4, 4}}, {8, 8, 8}},
  };
  for (const Case& c : cases) {
    setup(c.rows);
    const int r = judge(c.name, [&](int r) {
      for (const auto& [x, y] : c.space) insertsorted(at(x, y), eyepoints[r]);
      evaluateeyespace(r, BLACK, EYEITEM + r, 1, eyeescapelibs[playlevel]);
    });
    EXPECT_EQ((std::vector<int>{eyemax[r], eyemin[r], eyesure[r]}), c.values) << c.name;
    drop(r, c.name);
  }
}

TEST_F(EyeSpace, CorridorsAlongTheEdge) {
  struct Case {
    const char* name;
    Rows rows;
    int x, y;
    int type;
    std::vector<int> values;  // eyemax, eyemin, eyesure
  };
  const std::vector<Case> cases = {
      {"an open corridor of five points between white stones",
       {e9, e9, e9, e9, e9, e9, ". . O . . . . O .", ". O X X X X X O .", ". . . . . . . . ."}, 4, 8, 8, {8, 8, 0}},
      // The walk closes the ring at the start point's other neighbour; that
      // point and the start belong to black's space, so the ring is
      // gathered as one general space: boundary 13 (twelve wall points and
      // the stone) gives 24, 20, 16.
      {"a ring around a stone inside a wall",
       {e9, e9, ". . X X X X X . .", ". . X . . . X . .", ". . X . X . X . .", ". . X . . . X . .", ". . X X X X X . .", e9, e9},
       4, 3, 11, {24, 20, 16}},
  };
  for (const Case& c : cases) {
    setup(c.rows);
    const int r = judge(c.name, [&](int r) { evaluateeye(at(c.x, c.y), r, EYEITEM + r, 1, eyeescapelibs[playlevel]); });
    EXPECT_EQ(eyetype[r], c.type) << c.name;
    EXPECT_EQ((std::vector<int>{eyemax[r], eyemin[r], eyesure[r]}), c.values) << c.name;
    drop(r, c.name);
  }
}

}  // namespace
