#include <gtest/gtest.h>

#include <vector>

#include "engine/board/listpool.h"
#include "engine/evaluate/evalfixture.h"
#include "engine/evaluate/links.h"
#include "engine/evaluate/linkpoints.h"

using namespace movechoice;
using evaltest::at;
using evaltest::groupat;
using evaltest::values;

namespace {

class LinkPoints : public evaltest::EvalTest {
 protected:
  int linkof(int x1, int y1, int x2, int y2) { return evaluate::findlink(groupat(x1, y1), groupat(x2, y2)); }
};

}  // namespace

TEST_F(LinkPoints, TwoAdjacentCommonLibertiesNeedNoMove) {
  // Two safe pairs with two common liberties side by side: the link holds
  // whatever the opponent does, so only defence points could keep it.
  setup({". . . . . . .", ". X X . . . .", ". . . . . . .", ". X X . . . .", ". . . . . . .", ". . . . . . .",
         ". . . . . . ."});
  const int link = linkof(1, 1, 1, 3);
  ASSERT_LT(link, evaluate::LINKS);
  ASSERT_EQ(evaluate::linktype[link], 5);
  uint16_t make = linkmakepoints(board::grouparmy[groupat(1, 1)], link);
  EXPECT_EQ(values(make), std::vector<int>{});
  board::freelist(make);
}

TEST_F(LinkPoints, NoProtectingPointsOnTheFirstLine) {
  // A one-point jump along the edge: its common liberty is on the first
  // line, where no point protects the cut.
  setup({". X . X . . .", ". X . X . . .", ". X . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
         ". . . . . . ."});
  const int link = linkof(1, 0, 3, 0);
  ASSERT_LT(link, evaluate::LINKS);
  uint16_t protect = board::ENDLIST;
  cutprotectpoints(at(2, 0), link, protect);
  EXPECT_EQ(values(protect), std::vector<int>{});
  // Inside the board the same shape is protected from its open side.
  cutprotectpoints(at(2, 1), link, protect);
  EXPECT_NE(values(protect), std::vector<int>{});
  for (int p : values(protect)) EXPECT_EQ(board::pointgroup[p], board::NOGROUP) << p;
  board::freelist(protect);
}

TEST_F(LinkPoints, PointsBeyondStayOnTheBoard) {
  // A common liberty next to the edge: the point beyond an edge-line
  // neighbour would leave the board, and is not listed.
  setup({". . . . . . .", "X . X . . . .", "X . X . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
         ". . . . . . ."});
  const int link = linkof(0, 1, 2, 1);
  ASSERT_LT(link, evaluate::LINKS);
  uint16_t protect = board::ENDLIST;
  cutprotectpoints(at(1, 1), link, protect);
  for (int p : values(protect)) {
    EXPECT_GE(p, 0);
    EXPECT_LT(p, board::boardpoints);
    EXPECT_EQ(board::pointgroup[p], board::NOGROUP);
  }
  board::freelist(protect);
}

TEST_F(LinkPoints, AtariCaptureSavesAStringInAtari) {
  // White's stone at (2, 1) has one liberty, (2, 0); the black stone it
  // touches at (2, 2) is in atari too, so capturing at (3, 2) saves white.
  setup({". . . . . . .", ". X O X . . .", ". O X . . . .", ". . O . . . .", ". . . . . . .", ". . . . . . .",
         ". . . . . . ."});
  const int white = board::grouparmy[groupat(2, 1)];
  EXPECT_EQ(ataricapture(at(2, 0), white), at(3, 2));
  EXPECT_EQ(ataricapture(board::NOSQUARE, white), board::NOSQUARE);
  EXPECT_EQ(ataricapture(at(5, 5), white), board::NOSQUARE);
}

TEST_F(LinkPoints, DiagonalSafety) {
  // Around (2, 2), the empty points (1, 2) and (2, 1) each touch two or
  // more black stones and no white one.
  setup({". . . . . . .", ". X . X . . .", "X . . . . . .", ". X . . . . .", ". . . . . . .", ". . . . . . .",
         ". . . . . . ."});
  EXPECT_EQ(diagonalsafe(at(2, 2), 0), 0);
  EXPECT_EQ(diagonalsafe(at(2, 2), 1), 1);
  EXPECT_EQ(diagonalsafe(at(5, 5), 0), 1);
  EXPECT_EQ(diagonalsafe(board::NOSQUARE, 0), 0);
}

TEST_F(LinkPoints, PairPointsNeverWrapOrLeaveTheBoard) {
  setup({". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
         ". . . . . . ."});
  struct Case {
    const char* name;
    int first, second, stepx, stepy, offx, offy;
    std::vector<int> expected;
  };
  const Case cases[] = {
      // Two columns apart on the right edge: one step right leaves the
      // board (adding 1 to the point number would wrap to the next row).
      {"right edge", at(6, 2), at(4, 2), 1, 0, 0, 1, {}},
      // A column apart on the bottom row: one row down leaves the board.
      {"bottom row", at(2, 6), at(3, 6), 0, 1, 1, 0, {}},
      // Inside: the point below the first and the one beside it.
      {"inside", at(2, 2), at(3, 2), 0, 1, 1, 0, {at(2, 3), at(3, 3)}},
      // The offset leaves the board at the left edge: only the first.
      {"left edge offset", at(0, 2), at(1, 2), 0, 1, -1, 0, {at(0, 3)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uint16_t list = board::ENDLIST;
    pairpoints(c.first, c.second, c.stepx, c.stepy, c.offx, c.offy, 0, list);
    EXPECT_EQ(values(list), c.expected);
    board::freelist(list);
  }
}

TEST_F(LinkPoints, TwoKindAPointsOfNoKnownShapeCanBeCut) {
  // White's three stones and the stone at (1, 4) hang together through the
  // two kind A points (1, 2) and (1, 3) only; black at (0, 2) and below
  // the pair leaves them no known shape. The link can be cut (black at
  // (1, 3) cuts at once, black at (1, 2) leaves white a hanging diagonal),
  // so its cutting list may not be empty: it names the A point beside
  // black's stone, and the keeping list, the same list for this shape, too.
  setup({". . . . . . .", ". . . . . . .", "X . O O . . .", ". . . O . . .", ". O X X . . .", ". . . . . . .",
         ". . . . . . ."});
  const int link = linkof(2, 2, 1, 4);
  ASSERT_LT(link, evaluate::LINKS);
  ASSERT_EQ(evaluate::linktype[link], 16);
  ASSERT_EQ(values(evaluate::linkpoints[link][evaluate::KINDA]), (std::vector<int>{at(1, 2), at(1, 3)}));
  const int army = board::grouparmy[groupat(2, 2)];
  uint16_t cut = linkbreakpoints(army, link);
  EXPECT_EQ(values(cut), std::vector<int>{at(1, 2)});
  board::freelist(cut);
  uint16_t keep = linkmakepoints(army, link);
  EXPECT_EQ(values(keep), std::vector<int>{at(1, 2)});
  board::freelist(keep);
}

namespace {

// A middle game position: the white groups at (0, 5) and (2, 6) share one
// liberty, at (1, 6), and belong to two armies; the white stone at (4, 0)
// is a third.
const evaltest::Rows THREEARMIES = {"O X . X O . O . X",  //
                                    "O O X . O O . O O",  //
                                    "O O . O O . O O O",  //
                                    "X X O X X X X . X",  //
                                    ". O X . X . X X O",  //
                                    "O X X . X X . X .",  //
                                    "O . O X . X X X .",  //
                                    "X X O . X X . . X",  //
                                    "X . X O . O . O O"};

// The moves that keep and that cut the link of (0, 5) and (2, 6) for the
// army at (4, 0), with the diagram's stones placed in the given order, and
// whether the link names (0, 5)'s group first.
struct ThirdView {
  std::vector<int> make, cut;
  bool leftfirst = false;
};
ThirdView thirdview(const std::vector<asciiboard::Stone>& stones) {
  board::initgame(9, 325, 1, 1000);
  for (const asciiboard::Stone& s : stones) EXPECT_EQ(board::placestone(at(s.x, s.y), s.colour, 1), board::PLACED);
  board::kopoint = board::NOSQUARE;
  evaluate::evaluateposition(evaluate::EVALFULL);
  const int link = evaluate::findlink(groupat(0, 5), groupat(2, 6));
  const int army = board::grouparmy[groupat(4, 0)];
  EXPECT_NE(army, board::grouparmy[groupat(0, 5)]);
  EXPECT_NE(army, board::grouparmy[groupat(2, 6)]);
  uint16_t make = linkmakepoints(army, link), cut = linkbreakpoints(army, link);
  ThirdView v{values(make), values(cut), evaluate::linkfirst[link] == groupat(0, 5)};
  board::freelist(make);
  board::freelist(cut);
  return v;
}

}  // namespace

// An army keeps records of links between other armies' groups (the links
// beyond one it would cut). Which group a link names first follows the
// order in which its points were added; the moves on it must not.
TEST_F(LinkPoints, AnotherArmysLinkGivesTheSameMovesWhicheverGroupItNamesFirst) {
  const std::vector<asciiboard::Stone> stones = asciiboard::parse(THREEARMIES);
  const ThirdView rowwise = thirdview(stones);
  const ThirdView reversed = thirdview({stones.rbegin(), stones.rend()});
  ASSERT_NE(rowwise.leftfirst, reversed.leftfirst);
  EXPECT_EQ(rowwise.make, reversed.make);
  EXPECT_EQ(rowwise.cut, reversed.cut);
}
