// The eye stage on small diagrams: which records a full pass leaves and
// their values; the dispatch of evaluateeye; the records' index tables;
// and that every evaluator leaves the board and the group tables as found.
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

class EyeStage : public EvalTest {
 protected:
  // Fills a fresh record through evaluateeye at (x, y) the way the stage
  // does, checks that nothing but the record changed, and answers it
  // (the caller drops it).
  int judge(int x, int y) {
    // The snapshot is taken before a record is taken, so the later compare in drop also proves
    // that taking and dropping the record leaves the tables as found.
    const TableSnapshot before = takesnapshot();
    const int moves = movecount;
    const int r = takeeyerecord();
    EXPECT_NE(r, 0);
    // The record is filled in place, and EYEITEM + r is passed alongside it as the stage passes
    // it; the last argument follows playlevel, so results depend on the fixture's level.
    evaluateeye(at(x, y), r, EYEITEM + r, 1, eyeescapelibs[playlevel]);
    // Any trial moves the evaluator plays must be taken back before it returns, or movecount would
    // differ.
    EXPECT_EQ(movecount, moves);
    // The snapshot is kept for drop, so each judge must be followed by its drop before the next
    // judge overwrites it.
    before_ = before;
    return r;
  }
  void drop(int r, const std::string& name) {
    dropeyerecord(r);
    // An empty result means no table differs; the empty set lists no table whose change is
    // allowed.
    EXPECT_EQ(comparesnapshots(before_, takesnapshot(), {}), "") << name << ": the evaluation left the tables as found";
  }
  TableSnapshot before_;
};

// One empty row of nine points; the diagrams index columns as x and rows as y from the top.
const std::string e9 = ". . . . . . . . .";

struct StageCase {
  const char* name;
  Rows rows;
  int x, y;
  int type;
  // The expected points are sorted before comparing, because values(eyepoints[r]) reads them in
  // ascending point order.
  std::vector<std::pair<int, int>> points;
  std::vector<int> values;  // eyemax, eyemin, eyesure, eyehold, eyeko
};

TEST_F(EyeStage, AFullPassLeavesOneRecordPerSmallEye) {
  const std::vector<StageCase> cases = {
      {"one-point eye",
       {e9, e9, e9, ". . . X X X . . .", ". . . X . X . . .", ". . . X X X . . .", e9, e9, e9},
       4, 4, 1, {{4, 4}}, {8, 8, 8, 8, 0}},
      {"false eye: two diagonals lost to safe white stones",
       {e9, e9, ". . . . . O . . .", ". . . X X O O . .", ". . . X . X . . .", ". . O O X X . . .", ". . . O . . . . .", e9, e9},
       4, 4, 1, {{4, 4}}, {0, 0, 0, 0, 0}},
      {"eye on the 1-1 point",
       {". X . . . . . . .", "X X . . . . . . .", e9, e9, e9, e9, e9, e9, e9},
       0, 0, 1, {{0, 0}}, {8, 8, 8, 8, 0}},
  };
  for (const StageCase& c : cases) {
    setup(c.rows);
    // setup has already run a full pass, so each small eye should have a record here, and 0 means
    // none.
    const int r = pointeye[at(c.x, c.y)];
    ASSERT_NE(r, 0) << c.name;
    EXPECT_EQ(eyetype[r], c.type) << c.name;
    EXPECT_EQ(eyeside[r], BLACK) << c.name;
    std::vector<int> points;
    for (const auto& [x, y] : c.points) points.push_back(at(x, y));
    std::sort(points.begin(), points.end());
    EXPECT_EQ(values(eyepoints[r]), points) << c.name;
    EXPECT_EQ(eyevalues(r), c.values) << c.name;
    // None of these small shapes has a vital point.
    EXPECT_EQ(eyevital[r], ENDLIST) << c.name;
    EXPECT_EQ(checkeyetables(), "") << c.name;
  }
}

TEST_F(EyeStage, TwoEmptyPointsMakeOneTwoPointRecord) {
  setup({e9, e9, e9, ". . . X X X X . .", ". . . X . . X . .", ". . . X X X X . .", e9, e9, e9});
  const int r = pointeye[at(4, 4)];
  ASSERT_NE(r, 0);
  // Both empty points map to the same record, so one record covers the whole two-point space.
  EXPECT_EQ(pointeye[at(5, 4)], r);
  EXPECT_EQ(eyetype[r], 2);
  EXPECT_EQ(values(eyepoints[r]), (std::vector<int>{at(4, 4), at(5, 4)}));
  const auto v = eyevalues(r);
  // Only the first four values are checked; the fifth, eyeko, is left open.
  EXPECT_EQ(std::vector<int>(v.begin(), v.begin() + 4), (std::vector<int>{8, 8, 8, 8}));
}

TEST_F(EyeStage, CandidatesNeedOneColourAndNoCapturedNeighbour) {
  struct Q {
    const char* name;
    Rows rows;
    int x, y, expected;
  };
  const std::vector<Q> cases = {
      {"empty point inside a black ring", {e9, e9, e9, ". . . X X X . . .", ". . . X . X . . .", ". . . X X X . . .", e9, e9, e9}, 4, 4, 1},
      {"empty point touching both colours", {e9, e9, e9, ". . . X X X . . .", ". . . X . O . . .", ". . . X X X . . .", e9, e9, e9}, 4, 4, 0},
      {"empty point touching no stone", {e9, e9, e9, e9, e9, e9, e9, e9, e9}, 4, 4, 0},
      {"a black stone with nothing to fear", {e9, e9, e9, e9, ". . . . X . . . .", e9, e9, e9, e9}, 4, 4, 0},
      {"a white stone in atari", {e9, e9, e9, ". . . . X . . . .", ". . . X O X . . .", e9, e9, e9, e9}, 4, 4, 1},
  };
  for (const Q& q : cases) {
    setup(q.rows);
    // For an empty point, whatever pointgroup holds there is passed as the group.
    EXPECT_EQ(eyecandidate(at(q.x, q.y), pointgroup[at(q.x, q.y)]), q.expected) << q.name;
  }
}

TEST_F(EyeStage, EvaluateEyeLeavesTheTablesAsFound) {
  struct Q {
    const char* name;
    Rows rows;
    int x, y;
  };
  const std::vector<Q> cases = {
      {"one-point eye", {e9, e9, e9, ". . . X X X . . .", ". . . X . X . . .", ". . . X X X . . .", e9, e9, e9}, 4, 4},
      {"corridor on the edge",
       {e9, e9, e9, e9, e9, e9, e9, ". O X X X X X O .", ". . . . . . . . ."}, 4, 8},
      {"general space of the top rows",
       {e9, e9, e9, e9, "X X X X X X X X X", e9, e9, e9, e9}, 4, 1},
      {"white stone in atari inside black", {e9, e9, e9, ". . . . X . . . .", ". . . X O X . . .", e9, e9, e9, e9}, 4, 4},
      {"false eye", {e9, e9, ". . . . . O . . .", ". . . X X O O . .", ". . . X . X . . .", ". . O O X X . . .", ". . . O . . . . .", e9, e9}, 4, 4},
  };
  for (const Q& q : cases) {
    setup(q.rows);
    const int r = judge(q.x, q.y);
    // Each of these shapes must give a hold value at least as high as its minimum.
    EXPECT_GE(eyehold[r], eyemin[r]) << q.name;
    drop(r, q.name);
  }
}

TEST_F(EyeStage, RegisteredRecordsMirrorTheirIndexTables) {
  for (const Rows& rows : std::vector<Rows>{
           {e9, e9, e9, e9, "X X X X X X X X X", e9, e9, e9, e9},
           {". X . X . . . O .", "X X X X . . O . O", ". . . . . . O O O", e9, e9, e9, "O O O . . . X X X", ". . O . . . X . .", ". . O . . . X . ."},
           {e9, e9, ". . . . . O . . .", ". . . X X O O . .", ". . . X . X . . .", ". . O O X X . . .", ". . . O . . . . .", e9, e9}}) {
    setup(rows);
    EXPECT_EQ(checkeyetables(), "");
    // A white move brings an incremental pass, which must keep the tables consistent too.
    play(4, 2, WHITE);
    EXPECT_EQ(checkeyetables(), "") << "after an incremental pass";
  }
}

TEST_F(EyeStage, RunningOutOfRecordsKeepsTheQueue) {
  setup({e9, ". X X X . . . . .", ". X . X . . . . .", ". X X X . . . . .", e9, e9, ". . . . . X X X .", ". . . . . X . X .",
         ". . . . . X X X ."});
  const int keep = pointeye[at(2, 2)], lost = pointeye[at(6, 7)];
  ASSERT_NE(keep, 0);
  ASSERT_NE(lost, 0);
  // The second eye loses its record and every free record is taken: the
  // stage cannot make a new one, so the point waits in the queue.
  freeeyerecord(lost);
  std::vector<int> taken;
  // takeeyerecord returns 0 once no free record is left, so this loop empties the pool.
  for (int t = takeeyerecord(); t != 0; t = takeeyerecord()) taken.push_back(t);
  // The orphaned point is queued by hand, as a change near it would queue it.
  pushvalue(at(6, 7), eyeactive);
  eyestage();
  EXPECT_EQ(pointeye[at(6, 7)], 0);
  EXPECT_EQ(pointeye[at(2, 2)], keep) << "records made before stay";
  EXPECT_NE(eyeactive, ENDLIST) << "the queue keeps its points for the next pass";
  // Returning the records lets the next pass build the waiting eye and empty the queue.
  for (int t : taken) dropeyerecord(t);
  eyestage();
  EXPECT_NE(pointeye[at(6, 7)], 0) << "made once records are free again";
  EXPECT_EQ(eyeactive, ENDLIST);
  EXPECT_EQ(checkeyetables(), "");
}

}  // namespace
