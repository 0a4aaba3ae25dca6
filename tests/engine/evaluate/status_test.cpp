// Status codes and the values an army's groups earn with them.
#include "evalfixture.h"

using namespace evaltest;
using namespace board;

namespace {

const Rows TWOSTONES = {". . . . . . .",
                        ". . . . . . .",
                        ". . O O . . .",
                        ". . . . . . .",
                        ". . X X . . .",
                        ". . . . . . .",
                        ". . . . . . ."};

TEST_F(EvalTest, CodeOneIsWorthFiftyWhateverTheFigures) {
  setup(TWOSTONES);
  const int a = grouparmy[groupat(2, 2)];
  evaluate::runvalue[a] = -7;
  evaluate::eyespacenow[a] = -3;
  evaluate::setarmystatus(a, 1, 10, -20);
  const int g = groupat(2, 2);
  EXPECT_EQ(groupstatus[g], 1);
  EXPECT_EQ(evaluate::statuspair[g][0], 50);
  EXPECT_EQ(evaluate::statuspair[g][1], 50);
  EXPECT_EQ(groupvalue[g], 50);
  EXPECT_EQ(evaluate::statusvalue1[g], 10);
  EXPECT_EQ(evaluate::statusvalue2[g], -20);
}

TEST_F(EvalTest, StoneValueTotalFollowsTheGroupValueBySizeAndColour) {
  setup(TWOSTONES);
  const int white = grouparmy[groupat(2, 2)];
  const int black = grouparmy[groupat(2, 4)];
  // Both groups start from a value of 0, the total kept in step.
  for (int g : {groupat(2, 2), groupat(2, 4)}) {
    stonevaluetotal -= groupsize[g] * coloursign[groupcolor[g]] * groupvalue[g];
    groupvalue[g] = 0;
  }
  const int start = stonevaluetotal;
  evaluate::setarmystatus(white, 1, 50, 50);
  EXPECT_EQ(stonevaluetotal, start + 100);
  evaluate::setarmystatus(white, 1, 50, 50);
  EXPECT_EQ(stonevaluetotal, start + 100) << "the same code again changes nothing";
  evaluate::setarmystatus(black, 1, 50, 50);
  EXPECT_EQ(stonevaluetotal, start);
  evaluate::setarmystatus(black, 22, -50, -50);
  EXPECT_EQ(evaluate::statuspair[groupat(2, 4)][1], -50);
  EXPECT_LE(evaluate::statuspair[groupat(2, 4)][1], evaluate::statuspair[groupat(2, 4)][0]);
}

TEST_F(EvalTest, AnArmyWithoutGroupsIsLeftAlone) {
  setup(TWOSTONES);
  const int freearmy = listvalue[evaluate::armyfree];
  const int start = stonevaluetotal;
  evaluate::setarmystatus(freearmy, 1, 50, 50);
  evaluate::setarmystatus(NOARMY, 1, 50, 50);
  EXPECT_EQ(stonevaluetotal, start);
  EXPECT_EQ(checkarmies(), "");
}

// The pair for each kind of code, with an army of no figures at all (a
// fresh army: lifetotal 0, no run, one liberty class empty).
struct PairCase {
  int code, value1, value2, first, second;
};

class StatusPair : public EvalTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(StatusPair, ByCode) {
  setup(TWOSTONES);
  const int a = grouparmy[groupat(2, 2)];
  evaluate::cleararmy(a);
  evaluate::armyliberties(a);
  const PairCase& c = GetParam();
  int pair[2];
  evaluate::statusvaluepair(a, c.code, c.value1, c.value2, pair);
  EXPECT_EQ(pair[0], c.first);
  EXPECT_EQ(pair[1], c.second);
  EXPECT_GE(pair[0], pair[1]);
}

// Two stones with six liberties and no other figures: both base values are
// T(0, 0) = -50. In a race the stones count p = 8 (six liberties and the
// third best extension, 3, less one) and r = 11 (six liberties and the
// second best extension, 5). With value2 above -40 these add r - 5 = 6 and
// p - 10 = -2, and the value2 share lifts both: value2 0 gives (3, -1),
// value2 50 gives (50, 50).
INSTANTIATE_TEST_SUITE_P(Codes, StatusPair,
                         ::testing::Values(PairCase{1, 0, 0, 50, 50}, PairCase{4, -30, -30, 50, 50},
                                           PairCase{6, 30, -50, 30, -50}, PairCase{22, 0, -50, -50, -50},
                                           PairCase{12, 0, 0, 3, -1}, PairCase{13, 0, 0, 40, -1},
                                           PairCase{9, 0, 0, 3, 0}, PairCase{17, 0, 0, 0, -50},
                                           // Raised to -17 above -50: the mean of the crossed pair.
                                           PairCase{10, 0, -50, -33, -33},
                                           // Capped at 17 below 50: the mean again.
                                           PairCase{15, 0, 50, 33, 33}));

TEST(EyeRunValue, ClampsBothMeasuresIntoTheTables) {
  // A run measure above the table is read at 16, not 20.
  EXPECT_EQ(evaluate::eyerunvalue(0, 25), evaluate::runvalue0eyes[16]);
  EXPECT_EQ(evaluate::eyerunvalue(0, 25), 45);
  // A negative eye count or run reads the first entries.
  EXPECT_EQ(evaluate::eyerunvalue(-9, 3), evaluate::eyevaluebase[0] + evaluate::runvalue0eyes[3]);
  EXPECT_EQ(evaluate::eyerunvalue(2, -4), evaluate::runvalue0eyes[0]);
  // Sums beyond +-50 are clamped.
  EXPECT_EQ(evaluate::eyerunvalue(30, 30), 50);
  EXPECT_EQ(evaluate::eyerunvalue(9, 0), -50);
}

TEST(StatusCodes, ValuesAndClassesAgree) {
  for (int code = 0; code <= evaluate::LASTALIVE; ++code) EXPECT_GE(evaluate::statusvalue[code], 0) << code;
  for (int code = evaluate::FIRSTDEAD; code <= 22; ++code) EXPECT_LE(evaluate::statusvalue[code], -40) << code;
  EXPECT_EQ(evaluate::statusvalue[evaluate::CODEPENDING], 0);
  EXPECT_EQ(evaluate::statusvalue[evaluate::CODECAPTURED], -50);
  int fights = 0;
  for (int code = 0; code < evaluate::STATUSCODECOUNT; ++code) fights += evaluate::fightcodes[code];
  EXPECT_EQ(fights, 3);
  EXPECT_TRUE(evaluate::fightcodes[9] && evaluate::fightcodes[13] && evaluate::fightcodes[17]);
}

}  // namespace
