// Seeded random positions read with random settings: every reading leaves
// the tables exactly as it found them, and both verdicts really occur.
#include <random>

#include "engine/board/reader_fixture.h"

using namespace board;
using namespace readertest;

namespace {

// Fills a board of the size with about `stones` random legal stones. A new
// game, not only a cleared board: clearing re-chains the list pool, and the
// evaluation's free lists, which every snapshot reads, must start anew too.
void randomposition(std::mt19937& rng, int size, int stones) {
  initgame(size, 0, 1, 1000);
  std::uniform_int_distribution<int> point(0, size * size - 1);
  for (int i = 0; i < stones; ++i) {
    const int p = point(rng);
    if (pointgroup[p] != NOGROUP) continue;
    const int n = movecount;
    movesquare[n] = static_cast<int16_t>(p);
    movecolor[n] = static_cast<uint8_t>(i & 1);
    if (quickplay(n) && movecaptured[n] == ENDLIST) {
      movecount = n + 1;
    } else {
      quickundo(n);
    }
  }
  kopoint = NOSQUARE;
}

}  // namespace

TEST_F(ReaderTest, RandomReadingsRestoreEveryTable) {
  std::mt19937 rng(20261212);
  std::uniform_int_distribution<int> coin(0, 1), budget(1, 150), width(1, 4), escape(1, 4);
  int captured = 0, saved = 0, deep = 0;
  for (int round = 0; round < 60; ++round) {
    const int size = round % 3 == 0 ? 19 : round % 3 == 1 ? 9 : 7;
    randomposition(rng, size, size * size / 2);
    ASSERT_EQ(checkinvariants(), "");
    const TableSnapshot before = takesnapshot();
    for (int p = 0; p < boardpoints; ++p) {
      const int g = pointgroup[p];
      if (g == NOGROUP || anchorpoint(g) != p || libcount[g] > 3) continue;
      const int side = coin(rng);
      const int kocolour = std::uniform_int_distribution<int>(0, 2)(rng);
      uint16_t first = NOSQUARE;
      const int r = readtactics(g, coin(rng) ? 80 : 3, budget(rng), escape(rng), width(rng), side,
                                NOGROUP, first, kocolour);
      (r ? captured : saved) += 1;
      if (readnodecount > 10) ++deep;
      const uint16_t lines[2] = {readlinedefend(g), readlineattack(g)};
      for (uint16_t list : lines) takelist(list);
    }
    ASSERT_EQ(comparesnapshots(before, takesnapshot()), "") << "round " << round;
    // Readings that record their dependencies change nothing else.
    for (int p = 0; p < boardpoints; ++p) {
      const int g = pointgroup[p];
      if (g == NOGROUP || anchorpoint(g) != p || libcount[g] > 3) continue;
      uint16_t first = NOSQUARE;
      readtactics(g, 80, 100, 3, 3, coin(rng), g, first, NOKO);
      for (uint16_t n = readdeps[g]; n != ENDLIST; n = listnext[n])
        ASSERT_LT(listvalue[n], boardpoints) << "round " << round;
    }
    ASSERT_EQ(checkinvariants(), "") << "round " << round;
    ASSERT_EQ(takesnapshot().entries.size(), before.entries.size());
  }
  EXPECT_GT(captured, 20);
  EXPECT_GT(saved, 20);
  EXPECT_GT(deep, 5);
}
