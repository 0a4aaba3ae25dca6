// Link records and link strength on small diagrams: the point sets the
// upkeep keeps for each shape, the type and strength the judges give, and
// the upkeep through captures, merges and take backs.
#include <set>

#include "engine/board/edgemarks.h"
#include "engine/board/listpool.h"
#include "engine/board/verify.h"
#include "engine/evaluate/links.h"
#include "evalfixture.h"

using namespace evaltest;
using namespace board;

namespace {

// One stone for a test diagram: column x, row y and a colour. Colour is compared only with BLACK,
// so any other value draws a white stone.
struct Placed {
  int x, y, colour;
};

// Builds a square diagram of unspaced '.' rows and writes each stone at rows[y][x]. A later stone
// on the same point overwrites an earlier one.
Rows withstones(int size, const std::vector<Placed>& stones) {
  Rows rows(size, std::string(size, '.'));
  for (const Placed& s : stones) rows[s.y][s.x] = s.colour == BLACK ? 'X' : 'O';
  return rows;
}

// The link between the groups on two points, or LINKS.
int linkbetween(int x1, int y1, int x2, int y2) {
  // Both points must hold stones, since the groups are looked up with groupat before findlink is
  // asked.
  return evaluate::findlink(groupat(x1, y1), groupat(x2, y2));
}

// Copies the five counters of link l in the order the Shape table uses: common liberties, then
// kinds A, B, C and D. The bound of 5 is written out, so the vector always has five entries.
std::vector<int> counts(int l) {
  std::vector<int> out;
  for (int k = 0; k < 5; ++k) out.push_back(evaluate::linkpointcount[l][k]);
  return out;
}

// Plain fixture over EvalTest, so that each test starts from its own setup.
class Links : public EvalTest {};

// One row of the shape table. type and strength are compared with linktype and linkstate, and are
// only read when sets is not empty.
struct Shape {
  const char* name;
  std::vector<Placed> stones;
  std::vector<int> sets;  // counts of common liberties, A, B, C, D; empty: no link
  int type, strength;
};

TEST_F(Links, TwoLoneStonesGiveThePointSetsTypeAndStrengthOfTheirShape) {
  // The open three-point jump has strength 2 and the same jump on the edge line has 6. The
  // four-point jump rises from 1 to 2 on the third line. The five-point jump is the only shape
  // that gives no link at all.
  const std::vector<Shape> shapes = {
      {"one-point jump", {{8, 9, 0}, {10, 9, 0}}, {1, 0, 0, 0, 2}, 1, 2},
      {"two-point jump", {{8, 9, 0}, {11, 9, 0}}, {0, 2, 0, 0, 0}, 3, 6},
      {"three-point jump", {{7, 9, 0}, {11, 9, 0}}, {0, 0, 2, 0, 0}, 11, 2},
      {"three-point jump on the edge line", {{4, 0, 0}, {5, 0, 0}, {9, 0, 0}, {10, 0, 0}}, {0, 0, 2, 0, 0}, 11, 6},
      {"four-point jump", {{7, 9, 0}, {12, 9, 0}}, {0, 0, 0, 2, 0}, 19, 1},
      {"four-point jump on the third line", {{7, 2, 0}, {12, 2, 0}}, {0, 0, 0, 2, 0}, 19, 2},
      {"five-point jump", {{6, 9, 0}, {12, 9, 0}}, {}, 0, 0},
      {"knight's move", {{9, 9, 0}, {10, 11, 0}}, {0, 2, 0, 0, 0}, 2, 2},
      {"diagonal neighbours", {{9, 9, 0}, {10, 10, 0}}, {2, 0, 0, 0, 0}, 6, 7},
      {"two apart on a diagonal", {{8, 8, 0}, {10, 10, 0}}, {0, 0, 0, 0, 1}, 14, 2},
      {"white one-point jump", {{8, 9, 1}, {10, 9, 1}}, {1, 0, 0, 0, 2}, 1, 2},
  };
  for (const Shape& shape : shapes) {
    // Each shape gets a fresh 19x19 position, so no link or group from the previous row carries
    // over.
    setup(withstones(19, shape.stones));
    // The link is judged between the groups of the first and last listed stones. Any stones in
    // between only lengthen those groups. On the edge line, (4,0)-(5,0) and (9,0)-(10,0) are two
    // groups with the three points 6, 7 and 8 between them.
    const Placed a = shape.stones.front(), b = shape.stones.back();
    const int l = linkbetween(a.x, a.y, b.x, b.y);
    // The upkeep check runs before any link table is read. ASSERT stops the whole test at the
    // first shape that breaks it.
    ASSERT_EQ(checklinks(), "") << shape.name;
    // An empty sets vector means the shape must leave no link. continue then skips the type and
    // strength checks, which would index past the tables.
    if (shape.sets.empty()) {
      EXPECT_EQ(l, evaluate::LINKS) << shape.name;
      continue;
    }
    // l indexes linkpointcount, linktype and linkstate below, so it must be a real link number.
    ASSERT_LT(l, evaluate::LINKS) << shape.name;
    EXPECT_EQ(counts(l), shape.sets) << shape.name;
    EXPECT_EQ(evaluate::linktype[l], shape.type) << shape.name;
    EXPECT_EQ(evaluate::linkstate[l], shape.strength) << shape.name;
  }
}

TEST_F(Links, StonesAtTheEndAndStartOfTwoRowsAreNotLinked) {
  // (8,0) and (0,1) are one point number apart, (8,0) and (0,2) ten apart.
  setup(withstones(9, {{8, 3, 0}, {0, 4, 0}, {8, 5, 0}, {1, 6, 0}}));
  EXPECT_EQ(checklinks(), "");
  // Each pair sits across the end of one row and the start of the next, so their point numbers are
  // close. None of the three pairs may be linked.
  EXPECT_EQ(linkbetween(8, 3, 0, 4), evaluate::LINKS);
  EXPECT_EQ(linkbetween(0, 4, 8, 5), evaluate::LINKS);
  EXPECT_EQ(linkbetween(8, 5, 1, 6), evaluate::LINKS);
}

TEST_F(Links, EdgeWalksLinkAlongTheEdgeAndThroughTheCorner) {
  // Black stones at (0,0) and (3,0) lie along the top edge from the corner. The white stones at
  // (8,8) and (8,5) lie along the right edge from the opposite corner.
  setup(withstones(9, {{0, 0, 0}, {3, 0, 0}, {8, 8, 1}, {8, 5, 1}}));
  EXPECT_EQ(checklinks(), "");
  const int corner = linkbetween(0, 0, 3, 0);
  ASSERT_LT(corner, evaluate::LINKS);
  // The two kind A points are the empty (1,0) and (2,0). These are the same counts as an open
  // two-point jump in the shape table.
  EXPECT_EQ(counts(corner), (std::vector<int>{0, 2, 0, 0, 0}));
  EXPECT_LT(linkbetween(8, 8, 8, 5), evaluate::LINKS);
}

TEST_F(Links, OnePointJumpIsAKoAtTheKoPointOrWhenItsMiddleIsAStonesLastLiberty) {
  setup(withstones(9, {{2, 4, 0}, {4, 4, 0}}));
  const int l = linkbetween(2, 4, 4, 4);
  ASSERT_LT(l, evaluate::LINKS);
  // The ko point is set by hand to the middle of the jump, and classifylink judges the link again.
  // Type stays 1 while strength becomes 5 instead of the 2 of an ordinary one-point jump.
  kopoint = static_cast<uint16_t>(at(3, 4));
  evaluate::classifylink(l);
  EXPECT_EQ(evaluate::linktype[l], 1);
  EXPECT_EQ(evaluate::linkstate[l], 5);
  // The ko point is cleared before the second diagram, so only the last-liberty rule can give
  // strength 5 there.
  kopoint = NOSQUARE;

  // The middle point is the last liberty of the single black stone below
  // it, and nothing around it is empty or white.
  setup({". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . X . . . .",
         ". . . X . X . . .",
         ". . . O X O . . .",
         ". . . . O . . . .",
         ". . . . . . . . .",
         ". . . . . . . . ."});
  const int jump = linkbetween(3, 4, 5, 4);
  ASSERT_LT(jump, evaluate::LINKS);
  // The middle point (4,4) is the only common liberty. The second strength-5 case follows from
  // that alone, with no ko point set.
  EXPECT_EQ(evaluate::linkpointcount[jump][evaluate::KINDLIB], 1);
  EXPECT_EQ(evaluate::linkstate[jump], 5);
}

TEST_F(Links, TestCutPointGivesKoWhenTheCutTakesASingleStone) {
  setup({". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . O X . . .",
         ". . . O . O X . .",
         ". . . . O X . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . ."});
  // RestoreCheck is made before testcutpoint. An empty differences() afterwards means the trial
  // cut left every table as it found it.
  RestoreCheck check;
  EXPECT_EQ(evaluate::testcutpoint(at(4, 4), WHITE, NOGROUP), evaluate::CUTKO);
  EXPECT_EQ(check.differences(), "");
}

TEST_F(Links, LinkToACapturedGroupIsTypeEightStrengthZero) {
  setup(withstones(9, {{3, 3, 0}, {5, 3, 0}}));
  const int l = linkbetween(3, 3, 5, 3);
  ASSERT_LT(l, evaluate::LINKS);
  // The captured status is written straight into groupstatus, and classifylink is run again to see
  // its effect.
  groupstatus[groupat(3, 3)] = evaluate::CODECAPTURED;
  evaluate::classifylink(l);
  EXPECT_EQ(evaluate::linktype[l], 8);
  EXPECT_EQ(evaluate::linkstate[l], 0);
}

TEST_F(Links, ExactlyOneTacticallyWeakGroupCapsAHoldingLinkAtTwo) {
  setup(withstones(19, {{9, 9, 0}, {10, 10, 0}}));
  const int l = linkbetween(9, 9, 10, 10);
  // Diagonal neighbours start at strength 7, as in the shape table.
  ASSERT_EQ(evaluate::linkstate[l], 7);
  // With tactstatus 2 on exactly one of the two groups, the 7 is cut to 2. With both set, the link
  // keeps 7. Both are reset to 0 at the end.
  tactstatus[groupat(9, 9)] = 2;
  evaluate::classifylink(l);
  EXPECT_EQ(evaluate::linkstate[l], 2);
  tactstatus[groupat(10, 10)] = 2;
  evaluate::classifylink(l);
  EXPECT_EQ(evaluate::linkstate[l], 7) << "both weak: unchanged";
  tactstatus[groupat(9, 9)] = tactstatus[groupat(10, 10)] = 0;
}

TEST_F(Links, FiveKindAPointsBetweenSafeGroupsHoldWithoutReading) {
  // Two walls of three stones two lines apart: every point between them is
  // a kind A point.
  setup(withstones(19, {{7, 8, 0}, {8, 8, 0}, {9, 8, 0}, {10, 8, 0}, {11, 8, 0},
                        {7, 11, 0}, {8, 11, 0}, {9, 11, 0}, {10, 11, 0}, {11, 11, 0}}));
  // Each wall is five stones wide, x 7 to 11, on rows 8 and 11. Rows 9 and 10 give ten empty
  // points between them, at least five of which must be kind A.
  const int l = linkbetween(7, 8, 7, 11);
  ASSERT_LT(l, evaluate::LINKS);
  EXPECT_GE(evaluate::linkpointcount[l][evaluate::KINDA], 5);
  // readnodes is sampled before the call. An unchanged count shows classifylink reached type 7 and
  // strength 6 without any reading.
  const int before = readnodes;
  evaluate::classifylink(l);
  EXPECT_EQ(evaluate::linktype[l], 7);
  EXPECT_EQ(evaluate::linkstate[l], 6);
  EXPECT_EQ(readnodes, before) << "no reading";
}

TEST_F(Links, TestCutPointAnswersWithoutReadingOnOpenPoints) {
  setup(withstones(19, {{8, 9, 0}, {10, 9, 0}}));
  // (9,9) lies between stones at (8,9) and (10,9), so its only empty neighbours are (9,8) and
  // (9,10).
  const int p = at(9, 9);
  RestoreCheck check;
  const int before = readnodes;
  playlevel = 0;
  EXPECT_EQ(evaluate::testcutpoint(p, BLACK, NOGROUP), evaluate::CUTWORKS) << "two empty neighbours at level 0";
  EXPECT_EQ(readnodes, before) << "no reading";
  playlevel = 4;
  // Three empty neighbours are more than any level's width.
  EXPECT_EQ(evaluate::testcutpoint(at(9, 3), BLACK, NOGROUP), evaluate::CUTWORKS);
  EXPECT_EQ(readnodes, before) << "no reading";
  EXPECT_EQ(check.differences(), "");
}

}  // namespace

namespace {

class LinkArmies : public EvalTest {};

TEST_F(LinkArmies, ATwoPointJumpJoinsTwoArmiesACutSplitsThemAndATakeBackJoinsThemAgain) {
  Rows rows = emptyrows(9);
  rows[4] = ". . X . . X . . .";
  setup(rows);
  // The group numbers are kept, so the armies can be compared after the cut and after the take
  // back.
  const int left = groupat(2, 4), right = groupat(5, 4);
  const int l = linkbetween(2, 4, 5, 4);
  ASSERT_LT(l, evaluate::LINKS);
  // An open two-point jump is type 3 with strength 6. Such a link is enough to put both groups in
  // one army.
  EXPECT_EQ(evaluate::linktype[l], 3);
  EXPECT_EQ(evaluate::linkstate[l], 6);
  EXPECT_EQ(grouparmy[left], grouparmy[right]);
  const int joined = grouparmy[left];

  // The white stone fills (3,4), one of the two kind A points. The link goes, and neither group
  // keeps the joined army number.
  play(3, 4, WHITE);
  EXPECT_EQ(linkbetween(2, 4, 5, 4), evaluate::LINKS) << "the cut leaves no link";
  EXPECT_NE(grouparmy[left], grouparmy[right]);
  EXPECT_NE(grouparmy[left], joined);
  EXPECT_NE(grouparmy[right], joined);
  EXPECT_EQ(checkarmies(), "");

  // After the take back, an incremental pass rebuilds the link. Its number is looked up again
  // because it may differ from l.
  ASSERT_EQ(takebacklast(RULESJAPANESE), 0);
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  const int again = linkbetween(2, 4, 5, 4);
  ASSERT_LT(again, evaluate::LINKS);
  EXPECT_EQ(evaluate::linkstate[again], 6);
  EXPECT_EQ(grouparmy[left], grouparmy[right]);
  EXPECT_EQ(checkarmies(), "");
}

}  // namespace

namespace {

class LinkUpkeep : public EvalTest {};

// Reads the point list of one kind for link l as a vector, in the list's own order.
std::vector<int> pointset(int l, int kind) { return values(evaluate::linkpoints[l][kind]); }

TEST_F(LinkUpkeep, AStoneOnAJumpsMiddleRemovesBothKindAPointsAndTheLink) {
  setup(withstones(19, {{8, 9, 0}, {11, 9, 0}}));
  ASSERT_LT(linkbetween(8, 9, 11, 9), evaluate::LINKS);
  // White fills (9,9), the middle of the (8,9)-(11,9) jump. The other kind A point, (10,9), must
  // then list no link at all.
  play(9, 9, WHITE);
  EXPECT_EQ(linkbetween(8, 9, 11, 9), evaluate::LINKS);
  EXPECT_EQ(evaluate::apointlinks[at(10, 9)], ENDLIST);
  EXPECT_EQ(checklinks(), "");
  ASSERT_EQ(takebacklast(RULESJAPANESE), 0);
  const int l = linkbetween(8, 9, 11, 9);
  ASSERT_LT(l, evaluate::LINKS) << "the take back brings the link back";
  // The restored kind A list holds both middle points in increasing point order.
  EXPECT_EQ(pointset(l, evaluate::KINDA), (std::vector<int>{at(9, 9), at(10, 9)}));
  EXPECT_EQ(checklinks(), "");
}

TEST_F(LinkUpkeep, AMergeRemovesTheLinkBetweenTheGroupsAndUnitesTheirLinksToAThird) {
  // Two black stones a one-point jump apart, each a knight's move from a
  // third stone below.
  setup(withstones(19, {{8, 8, 0}, {10, 8, 0}, {9, 10, 0}}));
  // Both knight's move links to the stone at (9,10) are taken before the merge, since their
  // numbers disappear once the groups join.
  const int left = linkbetween(8, 8, 9, 10), right = linkbetween(10, 8, 9, 10);
  ASSERT_LT(left, evaluate::LINKS);
  ASSERT_LT(right, evaluate::LINKS);
  // Gathers, per kind, every point of the two old links, with no duplicates.
  std::set<int> united[5];
  for (int k = 0; k < 5; ++k)
    for (int l : {left, right})
      for (int p : pointset(l, k)) united[k].insert(p);
  // The black stone at (9,8) fills the middle of the one-point jump and joins (8,8) and (10,8)
  // into one group.
  play(9, 8, BLACK);
  EXPECT_EQ(groupat(8, 8), groupat(10, 8));
  EXPECT_EQ(listlength(grouplinks[groupat(9, 10)]), 1) << "one link to the third group";
  const int l = linkbetween(9, 8, 9, 10);
  ASSERT_LT(l, evaluate::LINKS);
  // The new stone adds its own points on top of the union.
  for (int k = 0; k < 5; ++k)
    for (int p : united[k])
      if (pointgroup[p] == NOGROUP) {
        EXPECT_TRUE(insorted(p, evaluate::linkpoints[l][k])) << "set " << k << " point " << p;
      }
  EXPECT_EQ(checklinks(), "");
}

TEST_F(LinkUpkeep, ACapturedGroupLosesItsLinksAndTheCapturersSeeThroughTheEmptiedPoint) {
  setup({". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . X . . . .",
         ". . . X O X . . .",
         ". . . . . . O . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . ."});
  // Black stones stand at (4,2), (3,3) and (5,3). The white stone at (4,3) has (4,4) as its last
  // liberty, and the white stone at (6,4) is linked to it.
  const int whites = evaluate::findlink(groupat(4, 3), groupat(6, 4));
  ASSERT_LT(whites, evaluate::LINKS) << "the two white stones are linked";
  // Black at (4,4) captures (4,3). The remaining white stone is left with no links.
  play(4, 4, BLACK);
  ASSERT_EQ(pointgroup[at(4, 3)], NOGROUP) << "captured";
  EXPECT_EQ(listlength(grouplinks[groupat(6, 4)]), 0);
  const int jump = linkbetween(3, 3, 5, 3);
  ASSERT_LT(jump, evaluate::LINKS);
  // The emptied (4,3) lies between black (3,3) and (5,3). It becomes a common liberty of their
  // jump.
  EXPECT_TRUE(insorted(at(4, 3), evaluate::linkpoints[jump][evaluate::KINDLIB]));
  EXPECT_EQ(checklinks(), "");
}

TEST_F(LinkUpkeep, FillingTheLastCommonLibertyWhileOtherPointsRemainMarksNothing) {
  setup(withstones(19, {{8, 9, 0}, {10, 9, 0}}));
  const int l = linkbetween(8, 9, 10, 9);
  // The middle (9,9) is the one common liberty. The two kind D points are the other counted points
  // of the jump.
  ASSERT_EQ(counts(l), (std::vector<int>{1, 0, 0, 0, 2}));
  // The change queue is emptied first, so the check below sees only what this placement adds.
  freelist(evaluate::linkchanged);
  ASSERT_EQ(placestone(at(9, 9), WHITE, 1), PLACED);
  // The common liberty count drops from 1 to 0 while the two D points stay. The link is not queued
  // as changed.
  EXPECT_EQ(counts(l), (std::vector<int>{0, 0, 0, 0, 2}));
  EXPECT_FALSE(insorted(l, evaluate::linkchanged));
  EXPECT_EQ(checklinks(), "");
  undomove();
  EXPECT_EQ(checklinks(), "");
}

TEST_F(LinkUpkeep, WithNoFreeLinkNumberNothingIsRecorded) {
  setup(withstones(19, {{3, 3, 0}, {15, 15, 0}}));
  const int a = groupat(3, 3), b = groupat(15, 15);
  const uint16_t saved = evaluate::linkfree;
  // With linkfree at ENDLIST there is no link number to hand out. addlinkpoint must then write no
  // link, no liberty list entry and no group list entry.
  evaluate::linkfree = ENDLIST;
  evaluate::addlinkpoint(evaluate::KINDLIB, a, b, at(9, 9));
  EXPECT_EQ(evaluate::findlink(a, b), evaluate::LINKS);
  EXPECT_EQ(evaluate::liblinks[at(9, 9)], ENDLIST);
  EXPECT_EQ(grouplinks[a], ENDLIST);
  // The free list is put back before checklinks and before later setups need link numbers.
  evaluate::linkfree = saved;
  EXPECT_EQ(checklinks(), "");
}

TEST_F(LinkUpkeep, EveryPairOfStonesNearACornerIsKeptAndJudgedOnTheBoard) {
  // Shapes against the edges and the corner: every computed point that
  // leaves the board must read as off the board (the sanitizers watch).
  std::vector<Placed> spots;
  // Twenty points, x 0 to 4 and y 0 to 3, give 190 pairs.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) spots.push_back({x, y, 0});
  int linked = 0;
  for (size_t i = 0; i < spots.size(); ++i)
    for (size_t j = i + 1; j < spots.size(); ++j) {
      // Each pair is tried with a white stone at (2,5), which lies outside the block of spots.
      setup(withstones(9, {spots[i], spots[j], {2, 5, 1}}));
      ASSERT_EQ(checklinks(), "") << i << " " << j;
      linked += linkbetween(spots[i].x, spots[i].y, spots[j].x, spots[j].y) < evaluate::LINKS;
      // Every link slot is checked, not only the one between the pair. 7 is the highest strength
      // seen in these tests.
      for (int l = 0; l < evaluate::LINKS; ++l) ASSERT_LE(evaluate::linkstate[l], 7);
    }
  // More than 50 of the 190 pairs must be linked.
  EXPECT_GT(linked, 50);
}

}  // namespace
