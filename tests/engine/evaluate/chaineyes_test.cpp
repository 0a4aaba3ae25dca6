// Two-point eyes and chains of empty points: values by the length of the
// chain and the eye codes of its ends, the vital middle point of a closed
// three, and the guard that every call leaves the board alone.
#include "engine/board/levels.h"
#include "eyeshapefixture.h"

using namespace evaltest;
using namespace board;
using namespace evaluate;

namespace {

class ChainEyes : public EvalTest {};

const std::string E = ". . . . . . . . .";

struct ChainCase {
  const char* name;
  Rows rows;
  int px, py, mx, my;        // the start point and its empty neighbour
  int type;                  // 2 two-point eye, 6 chain
  std::vector<std::pair<int, int>> points;
  std::vector<int> values;   // eyemax, eyemin, eyesure, eyehold, eyeko
  std::vector<std::pair<int, int>> vital;
};

TEST_F(ChainEyes, ValuesOfTwoPointEyesAndClosedChains) {
  const std::vector<ChainCase> cases = {
      {"two-point eye in the middle",
       {E, E, E, ". . . X X X X . .", ". . . X . . X . .", ". . . X X X X . .", E, E, E},
       4, 4, 5, 4, 2, {{4, 4}, {5, 4}}, {8, 8, 8, 0, 0}, {}},
      {"closed chain of three: one eye, two if black takes the middle",
       {E, E, ". . X X X X X . .", ". . X . . . X . .", ". . X X X X X . .", E, E, E, E},
       3, 3, 4, 3, 6, {{3, 3}, {4, 3}, {5, 3}}, {16, 8, 8, 8, 0}, {{4, 3}}},
      {"closed chain of four: two eyes",
       {E, E, ". . X X X X X X .", ". . X . . . . X .", ". . X X X X X X .", E, E, E, E},
       3, 3, 4, 3, 6, {{3, 3}, {4, 3}, {5, 3}, {6, 3}}, {16, 16, 16, 16, 0}, {}},
      {"closed chain of seven reads the table entries of six",
       {E, E, "X X X X X X X X X", ". . . . . . . X .", "X X X X X X X X X", E, E, E, E},
       0, 3, 1, 3, 6, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}, {16, 16, 16, 16, 0}, {}},
  };
  for (const ChainCase& c : cases) {
    setup(c.rows);
    const int p = at(c.px, c.py), m = at(c.mx, c.my);
    const EyeResult res = judgeeye([&](int r) {
      if (c.type == 2) twopointeye(p, m, BLACK, r, EYEITEM + r, 1, eyeescapelibs[tablelevel()]);
      else threepointeye(p, m, p, BLACK, r, EYEITEM + r, 1, eyeescapelibs[tablelevel()]);
    });
    EXPECT_EQ(res.type, c.type) << c.name;
    EXPECT_EQ(res.points, pointsat(c.points)) << c.name;
    EXPECT_EQ(res.values, c.values) << c.name;
    EXPECT_EQ(res.vital, pointsat(c.vital)) << c.name;
    EXPECT_UNTOUCHED(res, c.name);
  }
}

TEST_F(ChainEyes, ATwoPointEyeOfACapturedGroupIsNoEye) {
  setup({E, E, ". . O O O O O O .", ". . O X X X X O .", ". . O X . . X O .", ". . O X X X X O .", ". . O O O O O O .", E, E});
  ASSERT_EQ(groupstatus[groupat(3, 3)], CODECAPTURED);
  const int p = at(4, 4), m = at(5, 4);
  const EyeResult res = judgeeye([&](int r) { twopointeye(p, m, BLACK, r, EYEITEM + r, 1, eyeescapelibs[tablelevel()]); });
  EXPECT_EQ(res.type, 2);
  EXPECT_EQ(res.points, (std::vector<int>{p, m}));
  EXPECT_EQ(res.values, (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_TRUE(res.vital.empty());
  EXPECT_UNTOUCHED(res, "captured owner");
}

TEST_F(ChainEyes, ADeadEndBesideALiveWhiteStone) {
  // e's only empty neighbour q touches a white group: one eye if black
  // fills q, none if white moves first.
  setup({E, E, E, E, E, ". . . . . . O . .", ". . . X X X O . .", ". . . X . X O . .", ". . . X . O O . ."});
  const int e = at(4, 7), q = at(4, 8);
  const EyeResult res = judgeeye([&](int r) { openpointeye(e, q, e, BLACK, r, EYEITEM + r, 1, eyeescapelibs[tablelevel()]); });
  EXPECT_EQ(res.type, 5);
  EXPECT_EQ(res.points, std::vector<int>{e});
  EXPECT_EQ(res.values, (std::vector<int>{8, 0, 0, 0, 0}));
  EXPECT_EQ(res.vital, pointsat({{4, 7}, {4, 8}}));
  EXPECT_UNTOUCHED(res, "dead end");
}

}  // namespace
