/*
 * Tests the reader's attack generators, twolibattack and attackgeneral, along with throwin,
 * readlineattack and readstring, on small boards laid out by the ReaderTest fixture. Generators
 * leave their proposals in the candpoint and candscore arrays, counted by candcount, which scratch
 * copies out for comparison. A generator expects the per-depth move windows and node budgets the
 * search would have set, so each test calls atdepth before running one.
 */
#include <algorithm>

#include "engine/board/reader_fixture.h"

using namespace board;
using namespace readertest;

namespace {

struct Candidate {
  int point, score;
  bool operator==(const Candidate&) const = default;
};

std::vector<Candidate> scratch() {
  std::vector<Candidate> out;
  for (int i = 0; i < candcount; ++i) out.push_back({candpoint[i], candscore[i]});
  return out;
}

bool has(const std::vector<Candidate>& list, int point) {
  return std::any_of(list.begin(), list.end(), [&](const Candidate& c) { return c.point == point; });
}

bool has(const std::vector<int>& list, int point) {
  return std::find(list.begin(), list.end(), point) != list.end();
}

// Sets the reader up at depth n as the search would before a generator runs.
void atdepth(int n) {
  for (int d = 1; d <= n; ++d) {
    // Every depth from 1 to n gets the same window, from the last move played up to movecount.
    candfirst[d] = movecount - 1;
    candend[d] = movecount;
  }
  // Budgets run one depth past n, and the node count and candidate count start at zero so scratch
  // holds only this generator's proposals.
  for (int d = 0; d <= n + 1; ++d) depthbudget[d] = 100;
  readnodecount = 0;
  candcount = 0;
}

}  // namespace

TEST_F(ReaderTest, TwoLibertyAttackLeavesAnAtariToTheGeneralCase) {
  // The black stone on (3,2) is in atari: saving it comes first.
  setup({
      ". . . . . . .",
      ". . . O . . .",
      ". X O X O . .",
      ". . . . . . .",
      ". . . . . . .",
      ". . . . . . .",
      ". . . . . . .",
  });
  const int g = pointgroup[at(2, 2)];
  atdepth(1);
  // The white string has two liberties, yet the generator answers 0 with no candidates because
  // Black's own stone beside it is in atari, and the line read for the attack saves that stone at
  // (3,3).
  EXPECT_EQ(twolibattack(1, g, NOGROUP, NOKO), 0);
  EXPECT_EQ(candcount, 0);
  EXPECT_TRUE(has(takelist(readlineattack(g)), at(3, 3)));
}

TEST_F(ReaderTest, ThrowInIntoATwoPointEye) {
  setup(straighttwo);
  const int g = pointgroup[at(2, 0)];
  EXPECT_EQ(throwin(at(0, 0), at(1, 0), WHITE), 1);
  EXPECT_EQ(throwin(at(0, 0), at(1, 0), BLACK), 0);  // not Black's eye
  atdepth(1);
  EXPECT_EQ(twolibattack(1, g, NOGROUP, NOKO), 1);
  // The throw-in point is the only proposal.
  EXPECT_EQ(scratch(), (std::vector<Candidate>{{at(0, 0), 128}}));
  const Reading r = readstring(2, 0, BLACK);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.changed, "");
}

TEST_F(ReaderTest, NetWithoutAnEmptyPointAddsNothing) {
  // The two liberties touch corner to corner, but the point beside both is
  // Black's own stone: there is no net point to propose.
  setup({
      ". . . . . . .",
      ". . . . . . .",
      ". . . X . . .",
      ". . X O . . .",
      ". . . . X . .",
      ". . . . . . .",
      ". . . . . . .",
  });
  const int g = pointgroup[at(3, 3)];
  // Checked at a shallow and a deeper depth, since the generator's proposals can vary with depth.
  for (int n : {1, 4}) {
    atdepth(n);
    twolibattack(n, g, NOGROUP, NOKO);
    for (const Candidate& c : scratch()) EXPECT_NE(c.point, NOSQUARE) << "depth " << n;
  }
}

TEST_F(ReaderTest, CuttingPointsOnlyAtTheFirstTwoDepths) {
  setup({
      "O . . . . . .",
      ". . . . . . .",
      "O O . . . . .",
      "X X . . . . .",
      ". . . . . . .",
      ". . . . . . .",
      ". . . . . . .",
  });
  const int g = pointgroup[at(0, 2)];
  // atdepth clears candcount on each pass, so the cut at (1,0) is looked for among this depth's
  // proposals only, and it must appear at depths 1 and 2 but not 3.
  for (int n : {1, 2, 3}) {
    atdepth(n);
    attackgeneral(n, BLACK, g, NOGROUP, 3, NOKO);
    const bool cut = has(scratch(), at(1, 0));
    EXPECT_EQ(cut, n <= 2) << "depth " << n;
  }
}

TEST_F(ReaderTest, SnapbackLibertyIsNotAnAttack) {
  setup(snapback);
  const int g = pointgroup[at(1, 6)];
  atdepth(1);
  attackgeneral(1, WHITE, g, NOGROUP, 3, NOKO);
  EXPECT_FALSE(has(scratch(), at(2, 6)));
}

TEST_F(ReaderTest, AttackerCapturesAStringInAtari) {
  setup(atari);
  // For a string with one liberty the attack line is exactly the capture on that liberty.
  const std::vector<int> line = takelist(readlineattack(pointgroup[at(1, 2)]));
  EXPECT_EQ(line, std::vector<int>{at(3, 2)});
}
