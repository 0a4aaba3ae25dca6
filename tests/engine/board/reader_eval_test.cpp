/*
 * Checks how the reader turns the scratch candidate list into the moves it tries, and how it
 * judges a node before expanding it. The select helper loads point and score pairs into candpoint
 * and candscore, and sets depth n to end at movecount with a budget of 100 for depths n and n+1.
 * It then runs selectcandidates and returns the points written to depth n+1 in order, checking
 * each one's colour. The remaining tests call nodeeval, lastlibertytest and cancaptureback
 * directly on fixture diagrams, resetting candend and readnodecount first.
 */
#include <utility>

#include "engine/board/reader_fixture.h"

using namespace board;
using namespace readertest;

namespace {

// Fills the scratch list, selects at depth n and answers the chosen moves.
std::vector<int> select(const std::vector<std::pair<int, int>>& entries, int n, int width,
                        int side = BLACK, int kocolour = NOKO, int target = NOGROUP) {
  candcount = 0;
  for (const auto& [p, s] : entries) {
    // Points are narrowed to 16 bits as they stand, so flagged values such as 0x8000 | p reach the
    // list intact.
    candpoint[candcount] = static_cast<uint16_t>(p);
    candscore[candcount] = s;
    ++candcount;
  }
  // Depth n ends and depth n+1 begins at movecount, so whatever selectcandidates appends is
  // exactly the list read below.
  candend[n] = movecount;
  candfirst[n + 1] = movecount;
  // Both budgets start at 100, so the share later given to depth n+1 can be read as a part of 100.
  depthbudget[n] = depthbudget[n + 1] = 100;
  readnodecount = 0;
  selectcandidates(candcount, kocolour, n, width, side, target, 3);
  std::vector<int> out;
  for (int k = candfirst[n + 1]; k < candend[n + 1]; ++k) {
    EXPECT_EQ(movecolor[k], side);
    out.push_back(movesquare[k]);
  }
  return out;
}

}  // namespace

TEST_F(ReaderTest, SelectionWidthShrinksWithDepth) {
  // This empty board lets no point be dropped as occupied.
  setup(empty7);
  const std::vector<std::pair<int, int>> five = {
      {at(1, 1), 100}, {at(2, 2), 99}, {at(3, 3), 98}, {at(4, 4), 97}, {at(5, 5), 96}};
  const struct {
    int depth;
    size_t taken;
  } cases[] = {{1, 3}, {2, 2}, {3, 2}, {4, 1}, {9, 1}};
  for (const auto& c : cases) {
    // With width 1 and five close scores, the number chosen falls with depth: 3 at depth 1, 2 at
    // depths 2 and 3, and 1 from depth 4 on.
    const std::vector<int> chosen = select(five, c.depth, 1, BLACK, NOKO, NOGROUP);
    ASSERT_EQ(chosen.size(), c.taken) << "depth " << c.depth;
    // The best-scored point comes first at every depth.
    EXPECT_EQ(chosen[0], at(1, 1));
  }
}

TEST_F(ReaderTest, SelectionOrdersMergesAndDrops) {
  setup({
      "X . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
      ". . . . . . .", ". . . . . . .", ". . . . . . .",
  });
  const int p = at(3, 3), q = at(4, 4);
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> entries;
    std::vector<int> chosen;
  } cases[] = {
      {"highest first", {{q, 90}, {p, 120}}, {p, q}},
      {"a repeated point once, with its larger score", {{p, 50}, {q, 90}, {p, 120}}, {p, q}},
      {"a weak pass is still tried, last", {{PASS, -500}, {p, 100}}, {p, PASS}},
      {"no point is never a candidate", {{NOSQUARE, 300}, {p, 100}}, {p}},
      {"an occupied point is dropped", {{at(0, 0), 200}, {p, 100}}, {p}},
      {"flagged and out-of-range entries are dropped", {{0x8000 | p, 200}, {400, 200}, {q, 100}}, {q}},
  };
  // Width 3 at depth 1 never cuts these short lists, so only ordering, merging and dropping decide
  // the result.
  for (const auto& c : cases) EXPECT_EQ(select(c.entries, 1, 3), c.chosen) << c.what;
}

TEST_F(ReaderTest, SelectionKeepsTheKoPointOnlyForTheKoColour) {
  setup(empty7);
  kopoint = static_cast<uint16_t>(at(2, 2));
  const std::vector<std::pair<int, int>> entries = {{at(2, 2), 120}, {at(4, 4), 100}};
  // A move on the ko point is kept only when the ko colour equals the side to move. With White's
  // rights or with no ko colour, it is dropped.
  EXPECT_EQ(select(entries, 2, 3, BLACK, WHITE), std::vector<int>{at(4, 4)});
  EXPECT_EQ(select(entries, 2, 3, BLACK, NOKO), std::vector<int>{at(4, 4)});
  EXPECT_EQ(select(entries, 2, 3, BLACK, BLACK), (std::vector<int>{at(2, 2), at(4, 4)}));
  // kopoint is shared board state, so it is put back before the test ends.
  kopoint = NOSQUARE;
}

TEST_F(ReaderTest, SelectionNeverTriesAKoCaptureFirst) {
  // Black at (1,1) would take the white stone on (2,1) in a ko shape.
  setup({
      ". O X . . . .",
      "O . O X . . .",
      ". O X . . . .",
      ". . . . . . .",
      ". . . . . . .",
      ". . . . . . .",
      ". . . . . . .",
  });
  // This confirms the shape first, so the check below concerns a real ko capture.
  ASSERT_EQ(kocapture(at(1, 1), BLACK), 1);
  const std::vector<int> chosen =
      select({{at(1, 1), 200}, {at(4, 4), 100}}, 2, 3, BLACK, BLACK);
  // Despite its higher score of 200, the ko capture is placed after (4,4).
  EXPECT_EQ(chosen, (std::vector<int>{at(4, 4), at(1, 1)}));
}

TEST_F(ReaderTest, SelectionSplitsTheBudget) {
  setup(empty7);
  // Two close candidates: the first gets a share by depth, the rest waits.
  select({{at(1, 1), 100}, {at(2, 2), 96}}, 1, 3);
  // With scores 100 and 96 at depth 1, the first candidate's share is 100 * 3 / 5 = 60.
  EXPECT_EQ(depthbudget[2], 100 * 3 / 5);
  // A single candidate keeps the whole budget.
  select({{at(1, 1), 100}}, 1, 3);
  // A lone candidate leaves depth 2 with the full 100.
  EXPECT_EQ(depthbudget[2], 100);
}

TEST_F(ReaderTest, EscapeLimitFollowsTheNodeBudget) {
  // White's stone has two liberties that open onto space.
  setup(ladder);
  const struct {
    int budget, escapelibs, decided;
  } cases[] = {
      {3, 1, 0},    // below 5 the limit is raised to 2: read on
      {5, 1, 1},    // 5 to 19 keeps 1: two liberties have escaped
      {19, 1, 1},
      {20, 3, 0},
  };
  for (const auto& c : cases) {
    candend[1] = movecount;
    readnodecount = 0;
    // libest starts at -1, so an undecided node must have written the estimate for the check below
    // to pass.
    int libest = -1, libest2 = -1, result = 0;
    const int decided = nodeeval(at(3, 3), c.escapelibs, BLACK, WHITE, 1, NOGROUP, libest,
                                 libest2, 80, result, NOKO, c.budget);
    EXPECT_EQ(decided, c.decided) << c.budget;
    if (decided) {
      EXPECT_EQ(result, -1) << c.budget;
    } else {
      // The stone's two liberties are (4,3) and (3,4).
      EXPECT_EQ(libest, 2) << c.budget;
    }
  }
}

TEST_F(ReaderTest, OwnerInAtariWithOneExitIsLostExceptInTheCorner) {
  const struct {
    const char* what;
    Rows rows;
    int x, y, decided;
  } cases[] = {
      {"liberty on the side",
       {". . . . . . .", ". X X . . . .", "X O O . X . .", ". X X X . . .", ". . . . . . .",
        ". . . . . . .", ". . . . . . ."},
       1, 2, 1},
      {"liberty on the corner point",
       {". O X . . . .", "X O X . . . .", ". X . . . . .", ". . . . . . .", ". . . . . . .",
        ". . . . . . .", ". . . . . . ."},
       1, 0, 0},
  };
  for (const auto& c : cases) {
    setup(c.rows);
    candend[1] = movecount;
    readnodecount = 0;
    int libest = 0, libest2 = 0, result = 0;
    // White owns the string and is to move. In the corner case its only liberty is (0,0).
    const int decided = nodeeval(at(c.x, c.y), 3, WHITE, WHITE, 1, NOGROUP, libest, libest2, 80,
                                 result, NOKO, 100);
    EXPECT_EQ(decided, c.decided) << c.what;
    if (decided) {
      EXPECT_EQ(result, -1) << c.what;
    }
  }
}

TEST_F(ReaderTest, AtariWithAttackerToMoveIsDecidedBeyondTheDepthLimit) {
  setup(atari);
  candend[5] = movecount;
  readnodecount = 0;
  int libest = 0, libest2 = 0, result = 0;
  // The node is at depth 5 with a depth limit of 2. A string in atari with Black, the attacker, to
  // move is still expected to be decided, with result 1.
  EXPECT_EQ(nodeeval(at(1, 2), 3, BLACK, WHITE, 5, NOGROUP, libest, libest2, 2, result, NOKO, 100), 1);
  EXPECT_EQ(result, 1);
}

TEST_F(ReaderTest, LastLibertyTestFindsKoShapes) {
  setup({
      "X . X . . . .",
      "O X . . . . .",
      ". . . . . . .",
      ". . . . . . .",
      ". . . . . . .",
      ". . . . . . .",
      ". . . . . . .",
  });
  int side = -1;
  // White on (1,0) would capture the one black stone on (0,0).
  EXPECT_EQ(lastlibertytest(at(1, 0), side), 1);
  // The side reported is the colour of the stone that would be captured.
  EXPECT_EQ(side, BLACK);
  EXPECT_EQ(lastlibertytest(at(4, 4), side), 0);
  // On an ordinary point the side comes back as 2, the value of NOKO.
  EXPECT_EQ(side, 2);
  EXPECT_EQ(lastlibertytest(NOSQUARE, side), 0);
  EXPECT_EQ(side, 2);
  kopoint = static_cast<uint16_t>(at(4, 4));
  // A point that is the current kopoint counts as a ko shape by itself.
  EXPECT_EQ(lastlibertytest(at(4, 4), side), 1);
  kopoint = NOSQUARE;
}

TEST_F(ReaderTest, CaptureBackOnlyForTheSnapbackShape) {
  setup(snapback);
  EXPECT_EQ(cancaptureback(pointgroup[at(1, 6)]), 1);
  // The white groups around the point are not the stone's only worry.
  EXPECT_EQ(cancaptureback(pointgroup[at(3, 5)]), 0);
  setup(atari);
  EXPECT_EQ(cancaptureback(pointgroup[at(1, 2)]), 0);  // two stones
}
