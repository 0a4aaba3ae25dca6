// Opponent groups the owner can only make an eye of by capturing them, and
// small armies that make at most one eye for the side around them.
#include "engine/board/levels.h"
#include "eyeshapefixture.h"

using namespace evaltest;
using namespace board;
using namespace evaluate;

namespace {

class LiveStoneEyes : public EvalTest {};

const std::string E = ". . . . . . . . .";

std::vector<int> stonesof(int g) {
  std::vector<int> out;
  forstones(g, [&](int s) { out.push_back(s); });
  std::sort(out.begin(), out.end());
  return out;
}

bool hasvital(const std::vector<int>& vital, int p) {
  for (int v : vital)
    if ((v & 0x3FFF) == p) return true;
  return false;
}

TEST_F(LiveStoneEyes, ValuesOfGroupsTheOwnerCanCapture) {
  struct Case {
    const char* name;
    Rows rows;
    int x, y;
    std::vector<int> values;  // eyemax, eyemin, eyesure, eyehold, eyeko
  };
  const std::vector<Case> cases = {
      {"seven stones taken by the move at their attack point",
       {"X O O O O . X . .", "X O O O X X X . .", "X X X X X . . . .", E, E, E, E, E, E}, 1, 0, {16, 0, 0, 0, 0}},
      {"a squared four judged as captured: half way between one and two eyes",
       {E, ". X X X X X . . .", ". X O O . X . . .", ". X O O . X . . .", ". X . X X X . . .", ". X X . . . . . .", E, E, E},
       2, 2, {12, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    setup(c.rows);
    const int g = groupat(c.x, c.y);
    const std::vector<int> stones = stonesof(g);
    const int A = attackpoint[g];
    const EyeResult res = judgeeye([&](int r) {
      livestoneeye(at(c.x, c.y), g, BLACK, r, EYEITEM + r, eyeescapelibs[tablelevel()]);
    });
    EXPECT_EQ(res.type, 4) << c.name;
    EXPECT_EQ(res.values, c.values) << c.name;
    EXPECT_EQ(res.points, stones) << c.name;
    if (A < NOSQUARE) EXPECT_TRUE(hasvital(res.vital, A)) << c.name << ": the attack point is vital";
    for (int v : res.vital) EXPECT_EQ(pointgroup[v & 0x3FFF], NOGROUP) << c.name << ": only empty vital points";
    EXPECT_UNTOUCHED(res, c.name);
  }
}

TEST_F(LiveStoneEyes, WithNoSpareRecordTheCapturedPointsGoInUnjudged) {
  setup({E, E, ". . X X X X . . .", ". X O O . X . . .", ". . X X X X . . .", E, E, E, E});
  const int g = groupat(2, 3);
  ASSERT_EQ(attackpoint[g], at(4, 3));
  const int freebefore = listlength(eyefree);
  const EyeResult res = judgeeye([&](int r) {
    std::vector<int> taken;
    for (int t = takeeyerecord(); t != 0; t = takeeyerecord()) taken.push_back(t);
    livestoneeye(at(2, 3), g, BLACK, r, EYEITEM + r, eyeescapelibs[tablelevel()]);
    EXPECT_EQ(eyefree, ENDLIST) << "no record was handed back inside";
    for (auto t = taken.rbegin(); t != taken.rend(); ++t) dropeyerecord(*t);
  });
  EXPECT_EQ(res.type, 4);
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
      {"a white eye on a diagonal of the army",
       {E, E, E, ". O O O O O O . .", ". O . X X O O . .", ". O O O O . O . .", ". . . . . O . . .", E, E}, 3, 4, 0},
  };
  for (const Case& c : cases) {
    setup(c.rows);
    const int army = grouparmy[groupat(c.x, c.y)];
    ASSERT_LT(army, NOARMY) << c.name;
    const TableSnapshot before = takesnapshot();
    EXPECT_EQ(armyhaseye(army), c.expected) << c.name;
    EXPECT_EQ(comparesnapshots(before, takesnapshot(), {}), "") << c.name;
  }
}

}  // namespace
