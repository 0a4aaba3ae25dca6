// Eye and nakade tests and the local playout rules on small diagrams.
#include <gtest/gtest.h>

#include <memory>

#include "playoutfixture.h"

using namespace mctest;

namespace {

// Nine rows of nine points; setup skips the spaces, so each row still gives columns 0 to 8.
const std::vector<std::string> empty9 = {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                         ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                         ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."};

// Black stones on an empty 9x9 board.
std::vector<std::string> blackstones(std::initializer_list<std::pair<int, int>> stones) {
  // The rows have no spaces, so index x of a row is column x; a repeated pair only writes the same
  // X again.
  std::vector<std::string> rows(9, std::string(9, '.'));
  for (auto [x, y] : stones) rows[y][x] = 'X';
  return rows;
}

TEST(NakadePoint, ShapesThatDieOnceCaptured) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int x, y, expected;  // 1: p itself, 0: none
  };
  // Each case's black stones plus the empty point p make the named shape, e.g. the T-shaped four
  // is (3,4),(4,4),(5,4) with p at (4,5) under the middle stone.
  const std::vector<Case> cases = {
      {"T-shaped four", blackstones({{3, 4}, {4, 4}, {5, 4}}), 4, 5, 1},
      {"bent four bending on the corner point", blackstones({{0, 0}, {1, 0}, {2, 0}}), 0, 1, 1},
      {"square four", blackstones({{3, 3}, {4, 3}, {3, 4}}), 4, 4, 1},
      {"square four with an own group at its first liberty", blackstones({{3, 3}, {4, 3}, {3, 4}, {6, 4}}), 4, 4, 0},
      {"straight four", blackstones({{2, 4}, {3, 4}, {4, 4}}), 5, 4, 0},
      {"bent four in the open", blackstones({{3, 3}, {3, 4}, {3, 5}}), 4, 5, 0},
      {"zigzag four", blackstones({{3, 3}, {4, 3}, {4, 4}}), 5, 4, 0},
      {"bulky five", blackstones({{3, 3}, {4, 3}, {3, 4}, {4, 4}}), 5, 4, 1},
      {"cross", blackstones({{4, 3}, {3, 4}, {5, 4}, {4, 5}}), 4, 4, 1},
      {"straight five", blackstones({{1, 4}, {2, 4}, {3, 4}, {4, 4}}), 5, 4, 0},
      {"six stones", blackstones({{3, 3}, {4, 3}, {5, 3}, {3, 4}, {4, 4}}), 5, 4, 0},
  };
  auto b = std::make_unique<playoutboard>();
  // One board serves every case; setup reinitialises it each time with black to move.
  for (const Case& c : cases) {
    setup(*b, c.rows, 0);
    const int p = at(c.x, c.y);
    // c.what is printed on a failure, so the failing shape is named.
    EXPECT_EQ(nakadepoint(*b, p, 0), c.expected ? p : 0) << c.what;
  }
  setup(*b, blackstones({{3, 4}, {4, 4}, {5, 4}}), 0);
  // nakadeshape gives a different number per shape: 3 for the T and the corner bent four, 0 for
  // the square four, 4 for the cross.
  EXPECT_EQ(nakadeshape(*b, at(4, 5), 0), 3);
  setup(*b, blackstones({{0, 0}, {1, 0}, {2, 0}}), 0);
  EXPECT_EQ(nakadeshape(*b, at(0, 1), 0), 3);
  setup(*b, blackstones({{3, 3}, {4, 3}, {3, 4}}), 0);
  EXPECT_EQ(nakadeshape(*b, at(4, 4), 0), 0);
  setup(*b, blackstones({{4, 3}, {3, 4}, {5, 4}, {4, 5}}), 0);
  EXPECT_EQ(nakadeshape(*b, at(4, 4), 0), 4);
}

TEST(EyeTests, NoEntryGivesNothingAndOneEntryNeedsNoDraw) {
  auto b = std::make_unique<playoutboard>();
  // Black's eye at (1,1) with every diagonal black: nothing to spoil.
  setup(*b, {"X X X . . . . . .", "X . X . . . . . .", "X X X . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
             ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."}, 1);
  // Besides the answer, rng must be unchanged: with no entry or a single entry, no random draw is
  // taken.
  uint64_t before = b->rng;
  EXPECT_EQ(falsifyeye(*b, at(1, 1)), 0);
  EXPECT_EQ(b->rng, before);
  // One empty diagonal next to a white stone: the only entry, no draw.
  setup(*b, {"X X X . . . . . .", "X . X . . . . . .", "X X . O . . . . .", ". . . . . . . . .", ". . . . . . . . .",
             ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."}, 1);
  before = b->rng;
  EXPECT_EQ(falsifyeye(*b, at(1, 1)), at(2, 2));
  EXPECT_EQ(b->rng, before);
  // Black to move mends the same eye: the same single point.
  b->tomove = 0;
  before = b->rng;
  EXPECT_EQ(improveeye(*b, at(1, 1)), at(2, 2));
  EXPECT_EQ(b->rng, before);
  setup(*b, {"X X X . . . . . .", "X . X . . . . . .", "X X X . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
             ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."}, 0);
  EXPECT_EQ(improveeye(*b, at(1, 1)), 0);
}

TEST(EyeTests, SelfAtariMoveWithoutOwnGroupsAndStrongEnemies) {
  auto b = std::make_unique<playoutboard>();
  setup(*b, {". . . . . . . . .", ". . . . . . . . .", ". . . O O O . . .", ". . . O . O . . .", ". . . O O O . . .",
             ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."}, 0);
  // The eight white stones form one group with 13 liberties (12 outside the ring and the eye at
  // (4,3)); the assert keeps the test from passing for another reason.
  ASSERT_GT(b->libs[b->group[at(3, 2)]], 5);
  // Black at the eye point would touch no black group and only this strong white one; the expected
  // answer is 0.
  EXPECT_EQ(selfatarimove(*b, at(4, 3)), 0);
}

// Looks only at the first count entries of the list.
bool hascode(const candidatelist& c, int code) {
  for (int i = 0; i < c.count; ++i)
    if (c.codes[i] == code) return true;
  return false;
}

TEST(RuleCandidates, CaptureTheLastStoneFirst) {
  auto b = std::make_unique<playoutboard>();
  setup(*b, {". . . . . . . . .", ". . . . . . . . .", ". . . X . . . . .", ". . X . X . . . .", ". . . . . . . . .",
             ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."}, 1);
  // White's new stone at (3,3) touches black on three sides, leaving (3,4) as its only liberty,
  // and the turn passes to black.
  playoutplay(*b, at(3, 3), 1);  // into atari: black answers at (3,4)
  ASSERT_EQ(b->tomove, 0);
  candidatelist c;
  // The last argument 0 asks for playout candidates; 1, used in the ladder test, asks for those
  // used for priors.
  ASSERT_GT(rulecandidates(*b, c, 0), 0);
  EXPECT_EQ(c.points[0], at(3, 4));
  EXPECT_EQ(c.codes[0], RULECAPTURELAST);
  EXPECT_EQ(c.weights[0], 10.5f);
  // The capture leads the list, and no later candidate weighs more.
  for (int i = 1; i < c.count; ++i) EXPECT_LE(c.weights[i], c.weights[0]);
}

TEST(RuleCandidates, CapturedThreeInARowGivesItsMiddle) {
  auto b = std::make_unique<playoutboard>();
  setup(*b, {". . . . . . . . .", ". . . . . . . . .", ". . X X X . . . .", ". X O O O X . . .", ". . X X . . . . .",
             ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."}, 0);
  // Black fills (4,4), the last liberty of the white row (2,3),(3,3),(4,3), so three stones are
  // taken.
  playoutplay(*b, at(4, 4), 0);
  ASSERT_EQ(b->capturecount, 3);
  candidatelist c;
  rulecandidates(*b, c, 0);
  // Every RULENAKADEKEY entry must be the row's middle point with weight 8, and at least one must
  // be there.
  bool middle = false;
  for (int i = 0; i < c.count; ++i)
    if (c.codes[i] == RULENAKADEKEY) {
      EXPECT_EQ(c.points[i], at(3, 3));
      EXPECT_EQ(c.weights[i], 8.0f);
      middle = true;
    }
  EXPECT_TRUE(middle);
}

// Black runs with the same group on both earlier moves and is in atari
// again: the escape is proposed in playouts, never for priors.
TEST(RuleCandidates, LadderEscapeOnlyInPlayoutsAfterRunning) {
  auto b = std::make_unique<playoutboard>();
  const std::vector<std::string> start = {
      ". . . . . . . . .", ". . O . . . . . .", ". O X O . . . . .", ". O . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."};
  // The moves from the start, black first, alternating.
  auto playfromstart = [&](std::initializer_list<std::pair<int, int>> moves) {
    // Each sequence starts again from the same diagram with seed 1.
    setup(*b, start, 0);
    int colour = 0;
    for (auto [x, y] : moves) {
      playoutplay(*b, at(x, y), colour);
      colour ^= 1;
    }
  };
  // Afterwards the black group (2,2),(2,3),(3,3) has one liberty, (3,4); black's moves two and
  // four back, (3,3) and (2,3), both joined it.
  playfromstart({{2, 3}, {2, 4}, {3, 3}, {4, 3}});
  ASSERT_EQ(b->libs[b->group[at(3, 3)]], 1);
  candidatelist c;
  rulecandidates(*b, c, 0);
  ASSERT_GT(c.count, 0);
  EXPECT_EQ(c.points[0], at(3, 4));
  EXPECT_EQ(c.codes[0], RULELADDER);
  EXPECT_EQ(c.weights[0], 13.5f);
  rulecandidates(*b, c, 1);
  EXPECT_FALSE(hascode(c, RULELADDER)) << "no ladder for priors";
  // The same shape where black's move four back was elsewhere.
  playfromstart({{7, 7}, {2, 4}, {2, 3}, {7, 6}, {3, 3}, {4, 3}});
  rulecandidates(*b, c, 0);
  EXPECT_TRUE(hascode(c, RULELADDER)) << "moves two and four back: (3,3) and (2,3)";
  playfromstart({{2, 3}, {2, 4}, {7, 7}, {7, 6}, {3, 3}, {4, 3}});
  rulecandidates(*b, c, 0);
  EXPECT_FALSE(hascode(c, RULELADDER)) << "black's move four back was elsewhere";
}

TEST(RuleCandidates, AfterAPassOnlyTheLastOwnStoneIsSaved) {
  auto b = std::make_unique<playoutboard>();
  // Besides black's stone to come at (3,3), the white stone at (7,6) sits in atari with its last
  // liberty at (7,7).
  setup(*b, {". . . . . . . . .", ". . . . . . . . .", ". . . O . . . . .", ". . O . O . . . .", ". . . . . . . . .",
             ". . . . . . . X .", ". . . . . . X O X", ". . . . . . . . .", ". . . . . . . . ."}, 0);
  playoutplay(*b, at(3, 3), 0);  // into atari
  // Point 0 is a pass, as in replay.
  playoutplay(*b, 0, 1);
  candidatelist c;
  ASSERT_GT(rulecandidates(*b, c, 0), 0);
  // Every candidate must be the save at (3,4), so neither the capture at (7,7) nor any other rule
  // is proposed after the pass.
  for (int i = 0; i < c.count; ++i) {
    EXPECT_EQ(c.codes[i], RULESAVEADJACENT);
    EXPECT_EQ(c.points[i], at(3, 4));
  }
}

}  // namespace
