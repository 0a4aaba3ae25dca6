// Radiation of stones: the weights by distance scaled by a real factor and
// truncated toward zero, walls of the other colour halving a ray, and the
// string influence built from every group by its status.
#include <vector>

#include "evalfixture.h"

using namespace evaltest;
using namespace board;

namespace {

std::vector<int> radiated(int pos, int code, int colour, double factor) {
  std::vector<int> t(POINTTABLE * 2, 0);
  evaluate::radiatestone(t.data(), pos, code, colour, radiateweights, factor);
  return t;
}

struct FactorCase {
  double factor;
  int x, y;      // the point looked at
  int expected;  // black's radiation there from the stone at (4, 4)
};

// The weights of a settled group at distances 1..5 are 113, 75, 50, 34, 23;
// the factors of a threatened group (0.5, 0.25) make halves that a rounding
// product would lift.
TEST_F(EvalTest, RadiationScalesTheWeightAndTruncates) {
  setup(LONESTONE);
  const FactorCase cases[] = {
      {1.0, 5, 4, 113}, {1.0, 6, 4, 75}, {1.0, 8, 4, 34}, {1.0, 5, 5, 75}, {1.0, 6, 5, 50}, {1.0, 7, 6, 23},
      {0.5, 5, 4, 56},  {0.5, 6, 4, 37}, {0.5, 7, 4, 25}, {0.5, 8, 4, 17}, {0.5, 5, 5, 37}, {0.5, 7, 6, 11},
      {0.25, 5, 4, 28}, {0.25, 6, 4, 18}, {0.25, 7, 4, 12}, {0.25, 8, 4, 8}, {0.25, 4, 3, 28}, {0.25, 3, 3, 18},
  };
  for (const FactorCase& c : cases) {
    const std::vector<int> t = radiated(at(4, 4), 1, BLACK, c.factor);
    EXPECT_EQ(t[at(c.x, c.y) * 2 + BLACK], c.expected) << "factor " << c.factor << " at " << c.x << "," << c.y;
    EXPECT_EQ(t[at(c.x, c.y) * 2 + WHITE], 0);
  }
}

TEST_F(EvalTest, RadiationStopsAtTheEdgeLineAndAtStones) {
  setup(LONESTONE);
  const std::vector<int> t = radiated(at(4, 4), 1, BLACK, 1.0);
  EXPECT_EQ(t[at(4, 4) * 2 + BLACK], 0) << "the stone's own point";
  EXPECT_EQ(t[at(8, 4) * 2 + BLACK], 34) << "the ray reaches the edge line";
  EXPECT_EQ(t[at(8, 8) * 2 + BLACK], 6) << "the quadrant reaches the corner at distance 8";
  EXPECT_EQ(t[at(0, 8) * 2 + WHITE], 0);
}

TEST_F(EvalTest, AWallOfTheOtherColourHalvesARay) {
  setup({". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . O .",
         ". . . . X . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . ."});
  const std::vector<int> t = radiated(at(4, 4), 1, BLACK, 1.0);
  EXPECT_EQ(t[at(6, 4) * 2 + BLACK], 75);
  EXPECT_EQ(t[at(7, 4) * 2 + BLACK], 50 - 25) << "blocked at distance 3: half taken back";
  EXPECT_EQ(t[at(8, 4) * 2 + BLACK], 0) << "the ray stops at the wall";
}

TEST_F(EvalTest, StringInfluenceWeighsGroupsByStatusAndThreat) {
  setup(LONESTONE);
  const int g = groupat(4, 4);
  struct Case {
    int status, tact;
    uint16_t toggled;
    int expected;  // at the neighbour (5, 4)
  };
  uint16_t toggledlist = ENDLIST;
  insertsorted(g, toggledlist);
  const Case cases[] = {
      {1, 0, ENDLIST, 113},
      {1, 1, ENDLIST, 56},
      {1, 2, ENDLIST, 28},
      {3, 0, ENDLIST, 79},                         // radiate factor 0.7
      {1 | STATUSCHANGED, 0, ENDLIST, 0},          // a changed group is left out
      {0, 0, ENDLIST, 0},                          // code 0 radiates nothing
      {3, 0, toggledlist, 0},                      // toggled dead: captured code
      {20, 0, toggledlist, 113},                   // toggled alive: code 1
  };
  for (const Case& c : cases) {
    groupstatus[g] = static_cast<uint8_t>(c.status);
    tactstatus[g] = static_cast<uint8_t>(c.tact);
    evaluate::radiatestrings(c.toggled);
    EXPECT_EQ(evaluate::stringinfluence[at(5, 4) * 2 + BLACK], c.expected)
        << "status " << c.status << " tact " << c.tact << " toggled " << (c.toggled != ENDLIST);
    EXPECT_EQ(evaluate::stringinfluence[at(5, 4) * 2 + WHITE], 0);
  }
  freelist(toggledlist);
}

}  // namespace
