// Seeded random sequences of reading moves and take backs, checked after
// every step against a plain board played by flood fill, the invariant
// checker and table snapshots. The counters make sure the rare cases (ko
// captures, suicides, merges of several groups, captures of several groups
// and of long strings) really happened.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/asciiboard.h"
#include "engine/board/plainboard.h"
#include "engine/board/board.h"
#include "engine/board/verify.h"

using namespace board;

namespace {

struct Counts {
  int kocaptures = 0, suicides = 0, bigmerges = 0, multicaptures = 0, longcaptures = 0, moves = 0;
};

void stress(int size, unsigned seed, int steps, Counts& counts) {
  // A new game, not only a cleared board: clearing re-chains the list pool,
  // and the evaluation's free lists, which every snapshot reads, must start
  // anew too.
  initgame(size, 0, 1, 1000);
  PlainBoard plain(size);
  std::mt19937 random(seed);
  struct Saved {
    TableSnapshot tables;
    std::vector<int> colour;
  };
  std::vector<Saved> stack;
  const int depthcap = size * size;
  for (int step = 0; step < steps; ++step) {
    std::vector<int> empty;
    for (int p = 0; p < boardpoints; ++p)
      if (pointgroup[p] == NOGROUP) empty.push_back(p);
    const bool undo = !stack.empty() && (empty.empty() || static_cast<int>(stack.size()) >= depthcap || random() % 100 < 30);
    if (undo) {
      --movecount;
      quickundo(movecount);
      ASSERT_EQ(comparesnapshots(stack.back().tables, takesnapshot()), "") << "seed " << seed << " step " << step;
      plain.colour = stack.back().colour;
      stack.pop_back();
      continue;
    }
    const int p = empty[random() % empty.size()];
    const int c = static_cast<int>(random() % 2);
    stack.push_back({takesnapshot(), plain.colour});
    const int n = movecount;
    movesquare[n] = static_cast<int16_t>(p);
    movecolor[n] = static_cast<uint8_t>(c);
    const int result = quickplay(n);
    ++movecount;
    ++counts.moves;
    const bool legal = plain.play(p, c);
    ASSERT_EQ(result == 1, legal) << "seed " << seed << " step " << step << "\n" << asciiboard::diagram();
    const int g = pointgroup[p];
    if (!legal) {
      ++counts.suicides;
      ASSERT_EQ(libcount[g], 0);
      --movecount;
      quickundo(movecount);
      ASSERT_EQ(comparesnapshots(stack.back().tables, takesnapshot()), "") << "seed " << seed << " step " << step;
      plain.colour = stack.back().colour;
      stack.pop_back();
      continue;
    }
    ASSERT_EQ(compareboard(plain.colour), "") << "seed " << seed << " step " << step << "\n" << asciiboard::diagram();
    ASSERT_EQ(checkinvariants(), "") << "seed " << seed << " step " << step << "\n" << asciiboard::diagram();
    if (kopoint != NOSQUARE) ++counts.kocaptures;
    if (listlength(movemerged[n]) >= 3) ++counts.bigmerges;
    if (listlength(movecaptured[n]) >= 2) ++counts.multicaptures;
    for (uint16_t k = movecaptured[n]; k != ENDLIST; k = listnext[k])
      if (groupsize[listvalue[k]] >= 3) ++counts.longcaptures;
  }
  while (!stack.empty()) {
    --movecount;
    quickundo(movecount);
    ASSERT_EQ(comparesnapshots(stack.back().tables, takesnapshot()), "");
    stack.pop_back();
  }
  EXPECT_EQ(groupcount, 0);
  EXPECT_EQ(readhash[0], 0u);
  EXPECT_EQ(readhash[1], 0u);
}

}  // namespace

namespace {

// The rare cases did happen in each part.
void expectrarecases(const Counts& counts) {
  EXPECT_GT(counts.kocaptures, 10);
  EXPECT_GT(counts.suicides, 10);
  EXPECT_GT(counts.bigmerges, 10);
  EXPECT_GT(counts.multicaptures, 5);
  EXPECT_GT(counts.longcaptures, 10);
  std::printf("moves %d, ko captures %d, suicides %d, merges of 3+ groups %d, multi-group captures %d, captures of 3+ stones %d\n",
              counts.moves, counts.kocaptures, counts.suicides, counts.bigmerges, counts.multicaptures, counts.longcaptures);
}

}  // namespace

// Six seeded runs on the small boards, then one on the full board: two
// tests, so neither runs long on a slow machine.
TEST(ReadingStress, RandomPlayAndTakeBackAgreeWithFloodFill) {
  Counts counts;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    stress(seed % 2 ? 7 : 9, seed, 2500, counts);
    if (HasFatalFailure()) return;
  }
  expectrarecases(counts);
}

TEST(ReadingStress, RandomPlayAndTakeBackOn19x19AgreeWithFloodFill) {
  Counts counts;
  stress(19, 99, 1500, counts);
  if (HasFatalFailure()) return;
}
