#include <gtest/gtest.h>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/knowledge/knowledge.h"

using namespace board;

namespace {

// Plays stones (x, y, colour) as game moves on a new game; answers slot values.
std::vector<uint64_t> slotsafter(int size, const std::vector<std::array<int, 3>>& stones) {
  initgame(size, 0, 1, 1000);
  for (const auto& s : stones) EXPECT_EQ(gamemove(pointat(s[0], s[1]), s[2], RULESJAPANESE, nullptr, 1), MOVEPLAYED);
  return std::vector<uint64_t>(movehash[movecount], movehash[movecount] + HASHSLOTS);
}

}  // namespace

TEST(PositionHash, TransformedPositionsShareTheirSlots) {
  for (int size : {9, 19}) {
    const std::vector<std::array<int, 3>> stones = {{2, 3, 0}, {5, 1, 1}, {6, 6, 0}};
    const auto original = slotsafter(size, stones);
    for (int t = 1; t < 16; ++t) {
      std::vector<std::array<int, 3>> moved;
      for (auto s : stones) {
        int x = s[0], y = s[1], c = s[2];
        if (t & 8) y = size - 1 - y;
        if (t & 4) x = size - 1 - x;
        if (t & 2) std::swap(x, y);
        if (t & 1) c = 1 - c;
        moved.push_back({x, y, c});
      }
      // Colour exchange alone changes who moved; only the stones count here.
      const auto transformed = slotsafter(size, moved);
      EXPECT_EQ(transformed[0], original[t]) << "size " << size << " transform " << t;
    }
  }
}

TEST(PositionHash, OrderOfMovesAndCapturesDoNotMatter) {
  const auto a = slotsafter(9, {{1, 1, 0}, {7, 7, 1}, {2, 2, 0}});
  const auto b = slotsafter(9, {{2, 2, 0}, {7, 7, 1}, {1, 1, 0}});
  EXPECT_EQ(a, b);
  // A captured stone leaves no trace in the hash.
  const auto captured = slotsafter(9, {{0, 0, 0}, {1, 0, 1}, {5, 5, 0}, {0, 1, 1}});
  const auto never = slotsafter(9, {{1, 0, 1}, {5, 5, 0}, {0, 1, 1}});
  EXPECT_EQ(captured[0], never[0]);
  EXPECT_NE(a[0], movehash[0][0]);
}

TEST(PositionHash, RegionSlotsOnlyOn19) {
  const auto small = slotsafter(9, {{4, 4, 0}});
  initgame(9, 0, 1, 1000);
  for (int t = 16; t < HASHSLOTS; ++t) EXPECT_EQ(small[t], movehash[0][t]) << t;
  // On 19x19 a stone in the upper left corner is in the corner slots of
  // transform 0; one in the lower right is not.
  const auto corner = slotsafter(19, {{3, 3, 0}});
  initgame(19, 0, 1, 1000);
  EXPECT_NE(corner[32], movehash[0][32]);
  const auto far = slotsafter(19, {{15, 15, 0}});
  initgame(19, 0, 1, 1000);
  EXPECT_EQ(far[32], movehash[0][32]);
  EXPECT_EQ(far[16], movehash[0][16]);
}
