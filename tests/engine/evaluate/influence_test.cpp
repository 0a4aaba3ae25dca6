// The influence and territory estimate: how far a stone's influence reaches
// by level, how influence is weighed by the point's place, how an open
// point's two influences become its territory value, how toggled and
// captured groups radiate, what an edge-marked point takes from its owner,
// and the running total that follows every rewrite.
#include <vector>

#include "engine/board/edgemarks.h"
#include "engine/board/enginetext.h"
#include "evalfixture.h"

using namespace evaltest;
using namespace board;

namespace {

// Gives group g a status code and value by hand (the army stage's job).
void setstatus(int g, int code, int value) {
  groupstatus[g] = static_cast<uint8_t>(code);
  groupvalue[g] = static_cast<int8_t>(value);
}

int influenceat(int x, int y, int colour) { return evaluate::influence[at(x, y) * 2 + colour]; }

int territorysum() {
  int sum = 0;
  for (int p = 0; p < boardpoints; ++p) sum += evaluate::pointterritory[p];
  return sum;
}

class InfluenceTest : public EvalTest {
 protected:
  void TearDown() override {
    enginemode = 0;
    playlevel = 4;
    buildlevels();
  }
  void uselevel(int level) {
    playlevel = level;
    buildlevels();
  }
};

// At the two lowest levels a stone reaches one step: its four neighbours,
// never its diagonals; from level 2 on the diagonals count at distance 2.
TEST_F(InfluenceTest, LowLevelsReachOnlyTheFourNeighbours) {
  for (int level : {0, 1, 2, 4}) {
    uselevel(level);
    setup(LONESTONE);
    setstatus(groupat(4, 4), 1, 50);
    evaluate::influencestage(ENDLIST);
    int reached = 0;
    for (int p = 0; p < boardpoints; ++p) {
      EXPECT_EQ(evaluate::influence[p * 2 + WHITE], 0);
      if (evaluate::influence[p * 2 + BLACK] != 0) ++reached;
    }
    for (auto [x, y] : {std::pair{3, 4}, {5, 4}, {4, 3}, {4, 5}})
      EXPECT_EQ(influenceat(x, y, BLACK), ownweights[1][1]) << "level " << level << " at " << x << "," << y;
    if (level <= 1) {
      EXPECT_EQ(reached, 4) << "level " << level;
      EXPECT_EQ(influenceat(5, 5, BLACK), 0) << "level " << level;
    } else {
      EXPECT_GT(reached, 4) << "level " << level;
      EXPECT_EQ(influenceat(5, 5, BLACK), ownweights[2][1]) << "level " << level;
    }
  }
}

// Influence is weighed by the point's place: four times in a corner, about
// twice on the edge line, less so on the second and third lines, unchanged
// from the fourth line in.
TEST_F(InfluenceTest, InfluenceIsScaledByThePointsPlace) {
  setup(emptyrows(9));
  struct Case {
    int x, y, expected;  // from an influence of 90 for both colours
  };
  const Case cases[] = {{0, 0, 360}, {1, 0, 260}, {2, 0, 216}, {4, 0, 180}, {1, 1, 170},
                        {2, 1, 147}, {4, 1, 130}, {2, 2, 126}, {4, 2, 108}, {4, 4, 90}};
  for (const Case& c : cases) evaluate::influence[at(c.x, c.y) * 2] = evaluate::influence[at(c.x, c.y) * 2 + 1] = 90;
  evaluate::influenceterritory();
  for (const Case& c : cases) {
    EXPECT_EQ(influenceat(c.x, c.y, BLACK), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(influenceat(c.x, c.y, WHITE), c.expected) << c.x << "," << c.y;
  }
}

// The territory of an open point from its black and white influence and
// the distances of both colours' stones, in fiftieths of a point.
TEST_F(InfluenceTest, OpenPointValueFollowsTheInfluenceRules) {
  struct Case {
    int b, w, bdist, wdist, mode;
    int expected;
    const char* why;
  };
  const Case cases[] = {
      {0, 250, 40, 40, 0, 50, "a large white value is clamped to 200 and stored as 50"},
      {0, 120, 40, 40, 0, 30, "w - 2b = 120 is stored as a quarter of it"},
      {10, 120, 40, 40, 0, 25, "above 200 neither: w - 2b"},
      {120, 10, 40, 40, 0, -25, "black majority: 2w - b"},
      {250, 0, 40, 40, 0, -50, "a large black value"},
      {20, 20, 40, 40, 0, 0, "both present but below the threshold"},
      {40, 100, 4, 2, 0, 1, "both held and near: a clear majority with the weaker side more than 3 away"},
      {40, 100, 3, 2, 0, 0, "both held and near: the weaker side's stones 3 away"},
      {60, 100, 6, 2, 0, 0, "both held and near: no clear majority"},
      {40, 100, 7, 2, 0, 5, "black farther than 6: the plain rules, w - 2b"},
      {0, 90, 40, 40, 1, 0, "problem mode: both below 100 is worth nothing"},
      {0, 90, 40, 40, 0, 22, "the same point in a game"},
      {0, 0, 40, 40, 0, 0, "no influence at all"},
  };
  for (const Case& c : cases) {
    setup(emptyrows(9));
    const int p = at(4, 4);  // far enough in that its influence is not scaled
    evaluate::influence[p * 2] = c.b;
    evaluate::influence[p * 2 + 1] = c.w;
    evaluate::distfield[p * 2] = static_cast<uint8_t>(c.bdist);
    evaluate::distfield[p * 2 + 1] = static_cast<uint8_t>(c.wdist);
    enginemode = c.mode;
    evaluate::pointterritory[p] = 7;
    evaluate::territorytotal = 7;
    evaluate::influenceterritory();
    EXPECT_EQ(evaluate::pointterritory[p], c.expected) << c.why;
    EXPECT_EQ(evaluate::territorytotal, c.expected) << c.why << ": the total moves by the difference";
    enginemode = 0;
  }
}

// A toggled group counts with its status reversed: a live one radiates as
// captured (nothing for its colour, full enemy weights for the other), a
// dead one as alive. A captured group lends its influence to live captors
// and radiates nothing beside dead ones.
TEST_F(InfluenceTest, ToggledAndCapturedGroupsRadiateByTheirStanding) {
  setup(LONESTONE);
  const int g = groupat(4, 4);
  uint16_t toggled = ENDLIST;
  insertsorted(g, toggled);
  struct Case {
    int code, value;
    bool toggle;
    int black, white;  // influence at (5, 4)
  };
  const Case cases[] = {
      {1, 50, false, ownweights[1][1], 0},
      {1, 50, true, 0, enemyweights[1][23]},
      {20, -50, true, ownweights[1][7], 0},
      {20, -50, false, 0, enemyweights[1][20]},
  };
  for (const Case& c : cases) {
    setstatus(g, c.code, c.value);
    evaluate::influencestage(c.toggle ? toggled : ENDLIST);
    EXPECT_EQ(influenceat(5, 4, BLACK), c.black) << "code " << c.code << " toggled " << c.toggle;
    EXPECT_EQ(influenceat(5, 4, WHITE), c.white) << "code " << c.code << " toggled " << c.toggle;
  }
  freelist(toggled);

  setup({". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . O . . . .",
         ". . . . X . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . ."});
  setstatus(groupat(4, 4), evaluate::CODECAPTURED, -50);
  setstatus(groupat(4, 3), 1, 50);
  evaluate::influencestage(ENDLIST);
  EXPECT_EQ(influenceat(4, 5, WHITE), enemyweights[1][evaluate::CODECAPTURED]) << "captured beside a live enemy";
  EXPECT_EQ(influenceat(4, 5, BLACK), 0);
  setstatus(groupat(4, 3), 20, -50);
  evaluate::influencestage(ENDLIST);
  EXPECT_EQ(influenceat(4, 5, WHITE), 0) << "captured beside a dead enemy";
}

// An edge-marked point takes its value from its owning group: all of it
// for a settled owner with no enemy anywhere, the other colour's for a dead
// one; a disputed point takes the value of a dead owner with its sign.
TEST_F(InfluenceTest, EdgeMarkedPointsAreValuedFromTheirOwner) {
  struct Case {
    const char* stone;
    int code, value;
    int atedge;      // value of the edge point (1, 0)
  };
  const Case cases[] = {
      {"X", 1, 50, -50},
      {"X", 20, -50, 50},
      {"O", 1, 50, 50},
      {"O", 20, -50, -50},
      {"X", 12, 0, 0},
  };
  for (const Case& c : cases) {
    setup({". . . . . . .",
           std::string(". ") + c.stone + " . . . . .",
           ". . . . . . .",
           ". . . . . . .",
           ". . . . . . .",
           ". . . . . . .",
           ". . . . . . ."});
    ASSERT_EQ(edgemark[at(1, 0)], 4);
    setstatus(groupat(1, 1), c.code, c.value);
    evaluate::influencestage(ENDLIST);
    EXPECT_EQ(evaluate::pointterritory[at(1, 0)], c.atedge) << c.stone << " code " << c.code;
    EXPECT_EQ(evaluate::pointterritory[at(0, 1)], c.atedge) << c.stone << " code " << c.code;
    EXPECT_EQ(evaluate::territorytotal, territorysum());
  }

  // A disputed point between a dead and a live group.
  setup({". . . . . . .",
         ". X . . . . .",
         ". . O . . . .",
         ". . . . . . .",
         ". . . . . . .",
         ". . . . . . .",
         ". . . . . . ."});
  ASSERT_EQ(edgemark[at(2, 1)], MARKDISPUTED);
  setstatus(groupat(1, 1), 20, -40);
  setstatus(groupat(2, 2), 1, 50);
  evaluate::territoryowner[at(2, 1)] = static_cast<uint16_t>(groupat(1, 1));
  evaluate::influencestage(ENDLIST);
  EXPECT_EQ(evaluate::pointterritory[at(2, 1)], 40) << "a dead black owner: its value with black's sign";
  EXPECT_EQ(evaluate::territorytotal, territorysum());
}

// The group that values a marked point is the most endangered one beside
// it, whichever the board names as the point's owner.
TEST_F(InfluenceTest, OwnerStageNamesTheMostEndangeredNeighbour) {
  setup({". . . . . . .",
         ". X . . . . .",
         ". . . . . . .",
         ". X . . . . .",
         ". . . . . . .",
         ". . . . . . .",
         ". . . . . . ."});
  const int p = at(1, 2);  // between the two stones
  const int top = groupat(1, 1), bottom = groupat(1, 3);
  ASSERT_GT(edgemark[p], 3);
  struct Case {
    int topcode, toptact, bottomcode, bottomtact, owner;
  };
  const Case cases[] = {
      {1, 0, 1, 1, bottom},    // a threatened group wins over a safe one
      {1, 1, 1, 0, top},
      {1, 0, 20, 0, bottom},   // among equals the higher code
      {20, 0, 1, 0, top},
      {1, 1, 12, 1, bottom},
  };
  for (const Case& c : cases) {
    for (int start : {top, bottom}) {
      setstatus(top, c.topcode, 0);
      setstatus(bottom, c.bottomcode, 0);
      tactstatus[top] = static_cast<uint8_t>(c.toptact);
      tactstatus[bottom] = static_cast<uint8_t>(c.bottomtact);
      edgeowner[p] = static_cast<uint16_t>(start);
      evaluate::ownerstage();
      EXPECT_EQ(edgeowner[p], start) << "the board's own owner stays";
      EXPECT_EQ(evaluate::territoryowner[p], c.owner) << "codes " << c.topcode << "/" << c.bottomcode << " tact " << c.toptact << "/"
                                       << c.bottomtact << " starting from " << start;
    }
  }
  tactstatus[top] = tactstatus[bottom] = 0;
}

}  // namespace
