// Opponent groups the owner can only make an eye of by capturing them, and
// small armies that make at most one eye for the side around them.
#include "engine/board/levels.h"
#include "eyeshapefixture.h"

using namespace evaltest;
using namespace board;
using namespace evaluate;

namespace {

// Plain fixture over EvalTest. Each case calls setup itself.
class LiveStoneEyes : public EvalTest {};

// One empty row of a 9x9 diagram.
const std::string E = ". . . . . . . . .";

// Collects the stones of group g with forstones and sorts them, so the result compares equal to
// the eye record's point list.
std::vector<int> stonesof(int g) {
  std::vector<int> out;
  forstones(g, [&](int s) { out.push_back(s); });
  std::sort(out.begin(), out.end());
  return out;
}

// Masking with 0x3FFF drops the two top bits. The one-point eye test sets those bits as flags on
// vital points.
bool hasvital(const std::vector<int>& vital, int p) {
  for (int v : vital)
    if ((v & 0x3FFF) == p) return true;
  return false;
}

// The first two cases differ only in whether an attack point is given, and the values stay 16. The
// squared four gives 12 whether or not its attack point is given.
TEST_F(LiveStoneEyes, ValuesOfGroupsTheOwnerCanCapture) {
  struct Case {
    const char* name;
    Rows rows;
    int x, y;
    int ax, ay;               // the attack point (-1: none)
    std::vector<int> values;  // eyemax, eyemin, eyesure, eyehold, eyeko
  };
  const std::vector<Case> cases = {
      {"seven stones taken by the move at their attack point",
       {"X O O O O . X . .", "X O O O X X X . .", "X X X X X . . . .", E, E, E, E, E, E}, 1, 0, 5, 0, {16, 0, 0, 0, 0}},
      {"seven stones with no attack point, judged as captured",
       {"X O O O O . X . .", "X O O O X X X . .", "X X X X X . . . .", E, E, E, E, E, E}, 1, 0, -1, 0, {16, 0, 0, 0, 0}},
      {"a squared four judged as captured: half way between one and two eyes",
       {E, ". X X X X X . . .", ". X O O . X . . .", ". X O O . X . . .", ". X . X X X . . .", ". X X . . . . . .", E, E, E},
       2, 2, -1, 0, {12, 0, 0, 0, 0}},
      {"a squared four whose liberty black takes first",
       {E, ". X X X X X . . .", ". X O O . X . . .", ". X O O . X . . .", ". X . X X X . . .", ". X X . . . . . .", E, E, E},
       2, 2, 4, 2, {12, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    setup(c.rows);
    const int g = groupat(c.x, c.y);
    // The pass marks these groups captured and reads no attack point; the
    // evaluator is told one directly.
    if (c.ax >= 0) {
      attackpoint[g] = static_cast<uint16_t>(at(c.ax, c.ay));
      tactstatus[g] = 2;
    }
    const std::vector<int> stones = stonesof(g);
    // A is read after any hand-set value. With no attack point it is expected to be at least
    // NOSQUARE, which skips the vital check.
    const int A = attackpoint[g];
    // The callback fills record r as item EYEITEM + r, with the escape liberty bound of the
    // current table level.
    const EyeResult res = judgeeye([&](int r) {
      livestoneeye(at(c.x, c.y), g, BLACK, r, EYEITEM + r, eyeescapelibs[tablelevel()]);
    });
    EXPECT_EQ(res.type, 4) << c.name;
    EXPECT_EQ(res.values, c.values) << c.name;
    EXPECT_EQ(res.points, stones) << c.name;
    if (A < NOSQUARE) EXPECT_TRUE(hasvital(res.vital, A)) << c.name << ": the attack point is vital";
    // Every vital point must be empty on the board.
    for (int v : res.vital) EXPECT_EQ(pointgroup[v & 0x3FFF], NOGROUP) << c.name << ": only empty vital points";
    EXPECT_UNTOUCHED(res, c.name);
  }
}

TEST_F(LiveStoneEyes, WithNoSpareRecordTheCapturedPointsGoInUnjudged) {
  setup({E, E, ". . X X X X . . .", ". X O O . X . . .", ". . X X X X . . .", E, E, E, E});
  const int g = groupat(2, 3);
  attackpoint[g] = static_cast<uint16_t>(at(4, 3));
  tactstatus[g] = 2;
  const int freebefore = listlength(eyefree);
  const EyeResult res = judgeeye([&](int r) {
    std::vector<int> taken;
    // Every record is taken from the free pool first, so livestoneeye finds no spare record of its
    // own.
    for (int t = takeeyerecord(); t != 0; t = takeeyerecord()) taken.push_back(t);
    livestoneeye(at(2, 3), g, BLACK, r, EYEITEM + r, eyeescapelibs[tablelevel()]);
    EXPECT_EQ(eyefree, ENDLIST) << "no record was handed back inside";
    // The records are handed back in reverse order of taking. This keeps the free list length as
    // it was, as checked below.
    for (auto t = taken.rbegin(); t != taken.rend(); ++t) dropeyerecord(*t);
  });
  EXPECT_EQ(res.type, 4);
  // With no spare record, all five values stay 0. The two white stones still make up the points,
  // and the attack point is still vital.
  EXPECT_EQ(res.values, (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(res.points, pointsat({{2, 3}, {3, 3}}));
  EXPECT_TRUE(hasvital(res.vital, at(4, 3)));
  EXPECT_EQ(listlength(eyefree), freebefore);
  EXPECT_UNTOUCHED(res, "no spare record");
}

TEST_F(LiveStoneEyes, SmallArmiesThatMakeOneEyeForTheSideAround) {
  struct Case {
    const char* name;
    Rows rows;
    int x, y;  // a stone of the army
    int expected;
  };
  const std::vector<Case> cases = {
      {"two stones with two liberties",
       {E, E, E, ". O O O O O O . .", ". O . X X . O . .", ". O O O O O O . .", E, E, E}, 3, 4, 1},
      {"three in a row with two liberties: room for two eyes",
       {E, E, E, ". O O O O O O O .", ". O . X X X . O .", ". O O O O O O O .", E, E, E}, 3, 4, 0},
      {"an open army with a white eye on a diagonal",
       {E, E, E, ". . . . . O . . .", ". . . X X O . . .", ". . . . O . O . .", ". . . . . O . . .", E, E}, 3, 4, 0},
      {"a bent three whose far liberty also links white stones: not counted",
       {E, E, ". O O O O O . . .", ". O . X X O . . .", ". O O O X O . . .", ". . . O . O . . .", ". . . . O . . . .", E, E}, 3, 3, 1},
  };
  for (const Case& c : cases) {
    setup(c.rows);
    // The army of the stone at (x, y) must exist before its liberties and eye are asked for.
    const int army = grouparmy[groupat(c.x, c.y)];
    ASSERT_LT(army, NOARMY) << c.name;
    armyliberties(army);
    // The snapshot is taken after armyliberties, so only what armyhaseye changes is compared.
    const TableSnapshot before = takesnapshot();
    // Two stones with two liberties count as one eye. Three stones in a row with two liberties
    // count as none.
    EXPECT_EQ(armyhaseye(army), c.expected) << c.name;
    EXPECT_EQ(comparesnapshots(before, takesnapshot(), {}), "") << c.name;
  }
}

}  // namespace
