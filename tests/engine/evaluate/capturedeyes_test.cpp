// Eyes made of captured stones: the values by the size and shape of the
// captured group, the killing shapes, and the retake of a single stone.
// Every call leaves the board, movecount and the group tables alone.
#include "engine/board/levels.h"
#include "eyeshapefixture.h"

using namespace evaltest;
using namespace board;
using namespace evaluate;

namespace {

// Groups these tests under their own fixture name; it adds nothing to EvalTest.
class CapturedEyes : public EvalTest {};

const std::string E = ". . . . . . . . .";

// One diagram with a captured white group and what judgeeye should record for it; the values are
// compared in the order eyemax, eyemin, eyesure, eyehold, eyeko.
struct GroupCase {
  const char* name;
  Rows rows;
  int x, y;                  // a stone of the captured group
  std::vector<int> values;   // eyemax, eyemin, eyesure, eyehold, eyeko
  int vitalcount;            // -1: not checked
  std::vector<std::pair<int, int>> points = {};  // empty: the group's stones
};

// Each case judges the eye black gets from the captured group at (x, y), reading the escape
// liberties of the current table level. It checks the type, points, values and vital count, and
// that the tables are unchanged.
TEST_F(CapturedEyes, ValuesBySizeAndShapeOfTheCapturedGroup) {
  const std::vector<GroupCase> cases = {
      {"squared four with two liberties: a killing shape",
       {E, ". X X X X X . . .", ". X O O . X . . .", ". X O O . X . . .", ". X X X X X . . .", E, E, E, E},
       2, 2, {8, 8, 8, 8, 0}, 0},
      {"squared four with a third empty point: two eyes if black moves first",
       {E, ". X X X X X . . .", ". X O O . X . . .", ". X O O . X . . .", ". X . X X X . . .", ". X X . . . . . .", E, E, E},
       2, 2, {16, 8, 8, 8, 0}, 3},
      {"seven stones always make two eyes",
       {"X O O O O . X . .", "X O O O X X X . .", "X X X X X . . . .", E, E, E, E, E, E},
       1, 0, {16, 16, 16, 16, 0}, 0},
      {"two stones with room on both sides",
       {E, ". X X X X X X . .", ". X . . . . X . .", ". X . O O . X . .", ". X . . . . X . .", ". X X X X X X . .", E, E, E},
       3, 3, {12, 8, 8, 8, 0}, 6},
      {"straight four: no liberty touches two stones",
       {E, ". X X X X X X . .", ". X O O O O X . .", ". X . X X . X . .", ". X X X X X X . .", E, E, E, E},
       2, 2, {16, 16, 16, 16, 0}, 0},
      {"rabbity six with two liberties",
       {E, ". . . X X . . . .", ". . X O . X . . .", ". X O O O X . . .", ". X O O . X . . .", ". . X X X . . . .", E, E, E},
       3, 2, {16, 8, 8, 8, 0}, 2},
      {"F-shaped five with one liberty: two eyes",
       {E, ". . . X . . . . .", ". . X O X . . . .", ". X O O O X . . .", ". . X . O X . . .", ". . . X X . . . .", E, E, E},
       3, 2, {16, 16, 16, 16, 0}, 0},
      {"bulky five whose centre touches a liberty",
       {E, ". . . X . . . . .", ". . X . X . . . .", ". X O O O X . . .", ". X O O . X . . .", ". . X X X . . . .", E, E, E},
       2, 3, {8, 8, 8, 8, 0}, 0},
      {"bulky five with liberties away from its centre",
       {E, E, ". X X X X X . . .", ". X O O O X . . .", "X . O O . X . . .", ". X X X X X . . .", E, E, E},
       2, 3, {16, 16, 8, 16, 0}, 0},
      {"a single stone in a one-point eye",
       {E, E, E, ". . . X X X X . .", ". . . X O . X . .", ". . . X X X X . .", E, E, E},
       4, 4, {8, 8, 8, 8, 0}, 1},
      {"two single stones sharing a liberty white cannot fill",
       {E, E, E, ". . X X X X X . .", ". . X O . O X . .", ". . X X X X X . .", E, E, E},
       3, 4, {16, 16, 8, 16, 0}, 1, {{3, 4}, {5, 4}}},
  };
  // Each case's diagram replaces the board, so no case sees another's stones.
  for (const GroupCase& c : cases) {
    setup(c.rows);
    const int g = groupat(c.x, c.y);
    std::vector<int> stones;
    forstones(g, [&](int s) { stones.push_back(s); });
    // The stones are sorted before they are compared with the recorded eye points, so the order
    // forstones visits them does not matter.
    std::sort(stones.begin(), stones.end());
    // judgeeye hands the callback the record number r, and the eye item written is EYEITEM + r.
    const EyeResult res = judgeeye([&](int r) {
      capturedgroupeye(at(c.x, c.y), g, BLACK, r, EYEITEM + r, eyeescapelibs[tablelevel()]);
    });
    EXPECT_EQ(res.type, 3) << c.name;
    EXPECT_EQ(res.points, c.points.empty() ? stones : pointsat(c.points)) << c.name;
    EXPECT_EQ(res.values, c.values) << c.name;
    // Only the number of vital points is checked, not which points they are.
    if (c.vitalcount >= 0) EXPECT_EQ(static_cast<int>(res.vital.size()), c.vitalcount) << c.name;
    // Every case must leave the board, movecount and group tables as they were.
    EXPECT_UNTOUCHED(res, c.name);
  }
}

// spaceshape joins the two lists into one space and counts its ends and its points with four or
// three neighbours in the space. In the T shape (3,3), (4,3), (5,3), (4,4) there are three ends,
// and (4,3) has three neighbours, so threes is 1 and the branch is (4,3).
TEST_F(CapturedEyes, SpaceShapeCountsEndsAndBranchPoints) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> a, b;  // the two point lists
    int ends, fours, threes, emptyends;
    std::pair<int, int> branch;             // (-1, -1): none
  };
  const std::vector<Case> cases = {
      {"straight three", {{3, 3}, {4, 3}}, {{5, 3}}, 2, 0, 0, 2, {-1, -1}},
      {"bent three across the two lists", {{3, 3}}, {{4, 3}, {4, 4}}, 2, 0, 0, 2, {-1, -1}},
      {"T shape", {{3, 3}, {4, 3}, {5, 3}}, {{4, 4}}, 3, 0, 1, 3, {4, 3}},
      {"plus shape", {{4, 3}, {3, 4}, {4, 4}}, {{5, 4}, {4, 5}}, 4, 1, 0, 4, {4, 4}},
      {"squared four", {{3, 3}, {4, 3}}, {{3, 4}, {4, 4}}, 0, 0, 0, 0, {-1, -1}},
      {"a point in both lists counts once", {{3, 3}, {4, 3}}, {{4, 3}, {5, 3}}, 2, 0, 0, 2, {-1, -1}},
      {"a row along the edge does not run on into the next row", {{7, 3}, {8, 3}}, {{0, 4}, {1, 4}}, 4, 0, 0, 4, {-1, -1}},
  };
  // One empty board serves every case, since spaceshape reads only the point lists and the board.
  setup(emptyrows(9));
  for (const Case& c : cases) {
    // Both lists start empty and are filled with insertsorted, so each is in sorted order whatever
    // order the case gives.
    uint16_t a = ENDLIST, b = ENDLIST;
    for (int p : pointsat(c.a)) insertsorted(p, a);
    for (int p : pointsat(c.b)) insertsorted(p, b);
    const TableSnapshot before = takesnapshot();
    // Every output starts at -1, so one the call never writes fails its check.
    int fours = -1, threes = -1, ends10 = -1, emptyends = -1, branch = -1;
    const int ends = spaceshape(0, BLACK, a, b, fours, threes, ends10, emptyends, branch, NOGROUP, 0, 1);
    EXPECT_EQ(ends, c.ends) << c.name;
    EXPECT_EQ(fours, c.fours) << c.name;
    EXPECT_EQ(threes, c.threes) << c.name;
    EXPECT_EQ(emptyends, c.emptyends) << c.name;
    // None of these shapes gives ends10 a count.
    EXPECT_EQ(ends10, 0) << c.name;
    EXPECT_EQ(branch, c.branch.first < 0 ? NOSQUARE : at(c.branch.first, c.branch.second)) << c.name;
    // An empty difference list means the call may change no table at all.
    EXPECT_EQ(comparesnapshots(before, takesnapshot(), {}), "") << c.name;
    // The lists are freed so that the list pool does not grow from case to case.
    freelist(a);
    freelist(b);
  }
}

// Setting up the board is enough to mark the squared four captured, with no eye judged.
TEST_F(CapturedEyes, TheKillingShapeIsCapturedByThePass) {
  setup({E, ". X X X X X . . .", ". X O O . X . . .", ". X O O . X . . .", ". X X X X X . . .", E, E, E, E});
  EXPECT_EQ(groupstatus[groupat(2, 2)], CODECAPTURED);
}

// L is a single empty point inside black's wall, and it is passed as the only point of the record.
TEST_F(CapturedEyes, ARefusedRetakeKeepsTheValues) {
  // Black's own eye point: white cannot play there at all, so the final
  // reading has no white group to read; the values found before stay.
  setup({E, E, E, ". . . X X X . . .", ". . . X . X . . .", ". . . X X X . . .", E, E, E});
  const int L = at(4, 4);
  const EyeResult res = judgeeye(
      [&](int r) { kocapturedeye(r, L, BLACK, 0, 0, EYEITEM + r, NOSQUARE, eyeescapelibs[tablelevel()]); }, {L});
  EXPECT_EQ(res.values, (std::vector<int>{8, 8, 8, 0, 0}));
  EXPECT_EQ(res.vital, std::vector<int>{L});
  EXPECT_UNTOUCHED(res, "refused retake");
}

}  // namespace
