// The one-point eye code on small diagrams: sure eyes, false eyes, edge and
// corner points, open points, and that the judgement leaves the board as it
// found it.
#include <algorithm>
#include <cstdlib>

#include "engine/board/reading.h"
#include "engine/board/verify.h"
#include "engine/evaluate/eyes.h"
#include "evalfixture.h"

using namespace evaltest;
using namespace board;

namespace {

class EyeCode : public EvalTest {};

// Black's one-point eye at (4,4) in open space.
const Rows blackeye = {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                       ". . . X X X . . .", ". . . X . X . . .", ". . . X X X . . .",
                       ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."};

struct Case {
  const char* name;
  Rows rows;
  int x, y, colour, code;
};

TEST_F(EyeCode, CodesOfOnePointShapes) {
  const std::vector<Case> cases = {
      {"one-point eye",
       blackeye,
       4, 4, BLACK, 11},
      {"false eye: two diagonals lost to safe white stones",
       {". . . . . . . . .", ". . . . . . . . .", ". . . . . O . . .", ". . . X X O O . .", ". . . X . X . . .",
        ". . O O X X . . .", ". . . O . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
       4, 4, BLACK, 0},
      {"corner eye",
       {". X . . . . . . .", "X X . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
        ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
       0, 0, BLACK, 11},
      {"edge eye",
       {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
        ". . . . . . . . .", ". . . . . . . . .", ". . . X X X . . .", ". . . X . X . . ."},
       4, 8, BLACK, 11},
      {"open point of an empty board", emptyrows(9), 4, 4, BLACK, 4},
      {"white sees no eye in black's eye",
       blackeye,
       4, 4, WHITE, 0},
  };
  for (const Case& c : cases) {
    setup(c.rows);
    RestoreCheck check;
    const int moves = movecount;
    EXPECT_EQ(evaluate::eyecode(at(c.x, c.y), c.colour, 0, 0, NOGROUP, 3), c.code) << c.name;
    EXPECT_EQ(movecount, moves) << c.name;
    EXPECT_EQ(check.differences(), "") << c.name;
  }
}

TEST_F(EyeCode, EnclosureScoresAClosedPointEightEverywhere) {
  setup({"X . X . . . . . .", ". X . . . . . . .", ". . . . . . . . .", ". . . . X . . . .", ". . . X . X . . .",
         ". . . . X . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."});
  EXPECT_EQ(evaluate::enclosure(at(4, 4)), 8) << "inside";
  EXPECT_EQ(evaluate::enclosure(at(1, 0)), 8) << "on the edge line";
  EXPECT_EQ(evaluate::enclosure(at(0, 1)), 6) << "two stones and the edge";
  EXPECT_EQ(evaluate::enclosure(at(4, 3)), 99) << "a stone";
  EXPECT_EQ(evaluate::enclosure(at(8, 8)), 99) << "no stone next to it";
  EXPECT_EQ(evaluate::loneatari(at(4, 4)), 0);
}

// While a diagonal memo scope stands, an answer is given again only on the
// reading position it was found on: reading moves that change the answer
// and their take back are followed, and the memo's answers are those of
// fresh readings in each position.
TEST_F(EyeCode, KeptDiagonalAnswersFollowTheReadingPosition) {
  setup({". . . . . . . . .", ". . . . . . . . .", ". . . X X . . . .", ". . X . . . . . .", ". . . . . . . . .",
         ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."});
  const int d = at(3, 3);
  RestoreCheck check;
  // The positions: as set up, a white and a black reading stone below d.
  struct Position {
    const char* name;
    int colour;  // -1: no reading stone
  };
  const std::vector<Position> positions = {{"as set up", -1}, {"white below", WHITE}, {"black below", BLACK}};
  const int below = at(3, 4);
  auto inposition = [&](const Position& p, auto ask) {
    const int n = movecount;
    if (p.colour >= 0) {
      movesquare[n] = static_cast<int16_t>(below);
      movecolor[n] = static_cast<uint8_t>(p.colour);
      EXPECT_TRUE(quickplay(n)) << p.name;
      movecount = n + 1;
    }
    const int answer = ask();
    if (p.colour >= 0) {
      movecount = n;
      quickundo(n);
    }
    return answer;
  };
  std::vector<int> fresh;
  for (const Position& p : positions) fresh.push_back(inposition(p, [&] { return evaluate::diagonalheld(d, BLACK, NOGROUP, 2); }));
  ASSERT_NE(std::count(fresh.begin(), fresh.end(), fresh[0]), 3) << "the reading stones change the answer";
  {
    const evaluate::DiagonalMemoScope scope;
    for (const int i : {0, 1, 0, 2, 0, 1, 1, 2}) {
      const Position& p = positions[static_cast<size_t>(i)];
      EXPECT_EQ(inposition(p, [&] { return evaluate::diagonalheld(d, BLACK, NOGROUP, 2); }), fresh[static_cast<size_t>(i)]) << p.name;
    }
  }
  EXPECT_EQ(check.differences(), "");
}

std::vector<int> traced;
void tracepoint(int p) { traced.push_back(p); }

// The answer for a diagonal point is kept while the stones stand: asked
// again, it is the same, and a listener to the reading moves hears the
// same moves as from the first reading (the life memo keys its results on
// them). When White's far stone gives way to a black one on the last
// point the first reading played away from d (the same move count, no
// pass between), the answer is read afresh: no reading can play there now.
TEST_F(EyeCode, ADiagonalPointAskedAgainGivesTheSameAnswerAndReach) {
  Rows rows = {". . . . . . . . .", ". . . . . . . . .", ". . . X X . . . .", ". . X . . . . . .", ". . . . . . . . .",
               ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . O"};
  setup(rows);
  const int d = at(3, 3);
  board::readtrace = tracepoint;
  traced.clear();
  const int first = evaluate::diagonalheld(d, BLACK, NOGROUP, 2);
  const std::vector<int> firstreach = traced;
  traced.clear();
  const int again = evaluate::diagonalheld(d, BLACK, NOGROUP, 2);
  const std::vector<int> againreach = traced;
  board::readtrace = nullptr;
  EXPECT_GT(firstreach.size(), 1u) << "the white stone on (3,3) was read";
  EXPECT_EQ(again, first);
  EXPECT_EQ(againreach, firstreach);

  // The last reading move two or more steps from d.
  const auto far = std::find_if(firstreach.rbegin(), firstreach.rend(), [d](int p) {
    return std::abs(pointx[p] - pointx[d]) + std::abs(pointy[p] - pointy[d]) >= 2;
  });
  ASSERT_NE(far, firstreach.rend());
  const int taken = *far;
  rows[8][16] = '.';
  rows[static_cast<size_t>(pointy[taken])][static_cast<size_t>(2 * pointx[taken])] = 'X';
  asciiboard::setupgame(rows);
  board::readtrace = tracepoint;
  traced.clear();
  evaluate::diagonalheld(d, BLACK, NOGROUP, 2);
  board::readtrace = nullptr;
  EXPECT_EQ(std::count(traced.begin(), traced.end(), taken), 0) << "read afresh after the stone moved";
}
}  // namespace
