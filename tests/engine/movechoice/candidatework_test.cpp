// Points beyond a point, as the proposers take them: on (x, y), never
// wrapping to another row at the edge.
#include <gtest/gtest.h>

#include "engine/movechoice/candidatefixture.h"
#include "engine/movechoice/candidatework.h"

using namespace board;
using namespace candidatetest;
namespace mc = movechoice;

namespace {

// Each case checks one step from a point, taken with beyond or with combine's weighted points, and
// expects NOSQUARE whenever the step would cross an edge instead of wrapping onto a neighbouring
// row or column.
TEST(PointsBeyond, StayOnTheirRowAndColumnOrLeaveTheBoard) {
  // An empty 9x9 game sets the board size, so at() and the edge checks work on 9 columns.
  playdiagram(emptyrows(9));
  struct Case {
    const char* name;
    // got is computed when the array is built, so every call runs before any expectation is
    // checked.
    int got, expected;
  } cases[] = {
      {"2D - E inside", mc::beyond(at(4, 4), at(3, 4)), at(5, 4)},
      {"2D - E past the right edge", mc::beyond(at(8, 3), at(7, 3)), NOSQUARE},
      {"2L - S past the top", mc::beyond(at(4, 0), at(4, 1)), NOSQUARE},
      {"2N - P past the left edge", mc::beyond(at(0, 5), at(1, 5)), NOSQUARE},
      {"3P - 2D past the left edge", mc::combine({{at(1, 4), 3}, {at(2, 4), -2}}), NOSQUARE},
      {"3P - B - D inside", mc::combine({{at(4, 4), 3}, {at(4, 3), -1}, {at(5, 4), -1}}), at(3, 5)},
      {"D + P - B inside", mc::combine({{at(5, 4), 1}, {at(4, 4), 1}, {at(4, 3), -1}}), at(5, 5)},
      {"2P + W - 2N past the bottom", mc::combine({{at(4, 7), 2}, {at(4, 8), 1}, {at(4, 6), -2}}), NOSQUARE},
      {"a point off the board", mc::beyond(NOSQUARE, at(4, 4)), NOSQUARE},
  };
  // The case name goes into the failure message, so a failing case names itself.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

}  // namespace
