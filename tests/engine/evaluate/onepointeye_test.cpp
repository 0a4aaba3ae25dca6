// The one-point eye record on small diagrams: its five values by eye code,
// the vital points of a weak surrounding group, and that filling and
// dropping a record leaves every table as it was.
#include <algorithm>

#include "engine/board/listpool.h"
#include "engine/board/verify.h"
#include "engine/evaluate/eyes.h"
#include "evalfixture.h"

using namespace evaltest;
using namespace board;
using namespace evaluate;

namespace {

// Plain fixture over EvalTest. Each case runs its own setup.
class OnePointEye : public EvalTest {};

struct Case {
  const char* name;
  Rows rows;
  int x, y;
  std::vector<int> values;  // eyemax, eyemin, eyesure, eyehold, eyeko
  // The flag bits are carried on x, in the mask 0xC000. y is always a plain row.
  std::vector<std::pair<int, int>> vital;  // (x | flags, y)
};

TEST_F(OnePointEye, ValuesAndVitalPointsOfSmallShapes) {
  const std::vector<Case> cases = {
      {"sure eye in the middle",
       {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . X X X . . .", ". . . X . X . . .",
        ". . . X X X . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
       4, 4, {8, 8, 8, 8, 0}, {}},
      {"false eye: two diagonals held by safe white stones",
       {". . . . . . . . .", ". . . . . . . . .", ". . . . . O . . .", ". . . X X O O . .", ". . . X . X . . .",
        ". . O O X X . . .", ". . . O . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
       4, 4, {0, 0, 0, 0, 0}, {}},
      {"eye on the 1-1 point",
       {". X . . . . . . .", "X X . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
        ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
       0, 0, {8, 8, 8, 8, 0}, {}},
  };
  for (const Case& c : cases) {
    setup(c.rows);
    // The snapshot is taken before the record is taken, so the comparison after dropping it also
    // covers the record pool.
    const TableSnapshot before = takesnapshot();
    const int moves = movecount;
    const int r = takeeyerecord();
    // Evaluates a single empty point for BLACK into record r, with the escape liberty bound of the
    // current play level.
    onepointeye(at(c.x, c.y), BLACK, r, EYEITEM + r, 1, eyeescapelibs[playlevel]);
    // onepointeye must judge the point without playing any moves.
    EXPECT_EQ(movecount, moves) << c.name;
    EXPECT_EQ(eyetype[r], 1) << c.name;
    EXPECT_EQ(values(eyepoints[r]), std::vector<int>{at(c.x, c.y)}) << c.name;
    EXPECT_EQ((std::vector<int>{eyemax[r], eyemin[r], eyesure[r], eyehold[r], eyeko[r]}), c.values) << c.name;
    std::vector<int> vital;
    // Each expected vital point is the board point of the masked x plus the flag bits taken from
    // x.
    for (const auto& [x, y] : c.vital) vital.push_back(at(x & 0x3FFF, y) | (x & 0xC000));
    EXPECT_EQ(values(eyevital[r]), vital) << c.name;
    dropeyerecord(r);
    EXPECT_EQ(comparesnapshots(before, takesnapshot(), {}), "") << c.name << ": dropping the record restores every table";
  }
}

struct CornerCase {
  const char* name;
  Rows rows;
  int side;
  std::vector<std::pair<int, int>> points;
  std::vector<int> values;  // eyemax, eyemin, eyesure, eyehold, eyeko
};

TEST_F(OnePointEye, CornerRecordsOfTheTopLeftCorner) {
  const std::string rest = ". . . . . . . . .";
  const std::vector<CornerCase> cases = {
      {"an empty 2x2 block fenced by black",
       {". . X . . . . . .", ". . X . . . . . .", "X X X . . . . . .", rest, rest, rest, rest, rest, rest},
       BLACK, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {8, 0, 0, 0, 0}},
      {"a stone on the diagonal, both sides closed",
       {". . . . . . . . .", ". X X . . . . . .", ". X . . . . . . .", rest, rest, rest, rest, rest, rest},
       BLACK, {{0, 0}, {1, 0}, {0, 1}}, {8, 8, 0, 8, 0}},
      {"a stone on the diagonal, one side open to white",
       {". . . . . . . . .", ". X X . . . . . .", ". . . . . . . . .", ". O . . . . . . .", rest, rest, rest, rest, rest},
       BLACK, {{0, 0}, {1, 0}, {0, 1}}, {8, 0, 0, 0, 0}},
  };
  for (const CornerCase& c : cases) {
    setup(c.rows);
    // The stage's own evaluators claim such a tightly fenced corner first
    // (a corridor or a general space): their records go, so that the
    // corner records are judged on the shape alone.
    for (int p : {at(0, 0), at(1, 0), at(0, 1), at(1, 1)})
      if (pointeye[p] != 0) freeeyerecord(pointeye[p]);
    const TableSnapshot before = takesnapshot();
    cornereyes();
    // pointeye[0] is read as the record on the top-left point (0,0).
    const int r = pointeye[0];
    ASSERT_NE(r, 0) << c.name;
    EXPECT_EQ(eyetype[r], 9) << c.name;
    EXPECT_EQ(eyeside[r], c.side) << c.name;
    std::vector<int> points;
    for (const auto& [x, y] : c.points) points.push_back(at(x, y));
    std::sort(points.begin(), points.end());
    EXPECT_EQ(values(eyepoints[r]), points) << c.name;
    for (int p : points) EXPECT_EQ(pointeye[p], r) << c.name;
    EXPECT_EQ((std::vector<int>{eyemax[r], eyemin[r], eyesure[r], eyehold[r], eyeko[r]}), c.values) << c.name;
    // Each case expects (1,0) and (0,1) as the vital points. (1,0) must list this record and no
    // other.
    EXPECT_EQ(values(eyevital[r]), (std::vector<int>{at(1, 0), at(0, 1)})) << c.name;
    EXPECT_EQ(values(vitaleyes[at(1, 0)]), std::vector<int>{r}) << c.name;
    // The top-right corner is empty in every case, so cornereyes must give it no record.
    EXPECT_EQ(pointeye[at(boardsize - 1, 0)], 0) << c.name << ": the empty corners get none";
    // Freeing the record must bring every table back to the snapshot taken before cornereyes.
    freeeyerecord(r);
    EXPECT_EQ(comparesnapshots(before, takesnapshot(), {}), "") << c.name;
  }
}

}  // namespace
