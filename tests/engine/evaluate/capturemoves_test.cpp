// The capturing moves against a group that the eye code lists as vital
// points: the attack point and the reading's other captures, sorted, with
// the board left as it was.
#include <algorithm>

#include "engine/board/listpool.h"
#include "engine/board/verify.h"
#include "engine/evaluate/services.h"
#include "evalfixture.h"

using namespace evaltest;
using namespace board;

namespace {

class CaptureMoves : public EvalTest {};

TEST_F(CaptureMoves, ListsTheCapturingPointsAndLeavesTheBoard) {
  const std::string rest = ". . . . . . . . .";
  struct Case {
    const char* name;
    Rows rows;
    int x, y;
    std::vector<std::pair<int, int>> moves;
  };
  const std::vector<Case> cases = {
      {"a stone in atari", {rest, rest, rest, ". . . . X . . . .", ". . . X O X . . .", rest, rest, rest, rest}, 4, 4, {{4, 5}}},
      {"a stone with four liberties", {rest, rest, rest, rest, ". . . . O . . . .", rest, rest, rest, rest}, 4, 4, {}},
  };
  for (const Case& c : cases) {
    setup(c.rows);
    RestoreCheck check;
    const int moves = movecount;
    uint16_t list = movechoice::capturemoves(groupat(c.x, c.y));
    const std::vector<int> got = values(list);
    freelist(list);
    EXPECT_EQ(movecount, moves) << c.name;
    EXPECT_EQ(check.differences(), "") << c.name;
    EXPECT_TRUE(std::is_sorted(got.begin(), got.end())) << c.name;
    std::vector<int> want;
    for (const auto& [x, y] : c.moves) want.push_back(at(x, y));
    EXPECT_EQ(got, want) << c.name;
  }
  EXPECT_EQ(values(movechoice::capturemoves(NOGROUP)), std::vector<int>{});
}

}  // namespace
