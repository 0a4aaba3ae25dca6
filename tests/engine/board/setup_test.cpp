/*
 * Checks engine setup against fixed numbers: the board tables a new game builds, komi points, the
 * radiate weights of each level, the Monte Carlo memory budget, per-thread random numbers and the
 * shared engine text buffer. The tests read and write the engine's global tables, so each one sets
 * the state it checks before reading it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/board/board.h"
#include "engine/entry/enginesetup.h"
#include "engine/evaluate/evaluate.h"
#include "engine/board/verify.h"
#include "engine/montecarlo/montecarlo.h"

using namespace board;

TEST(EngineSetup, NewGameGivesAnEmptyBoardOfTheSize) {
  initgame(9, 275, 1, 1000);
  EXPECT_EQ(komipoints, 5);
  EXPECT_EQ(boardpoints, 81);
  // Points run row by row, so on 9x9 the corners are 0, 8, 72 and 80, point 4 is on the top edge
  // and 40 is the centre.
  for (int corner : {0, 8, 72, 80}) EXPECT_EQ(emptynbrs[corner], 2);
  EXPECT_EQ(emptynbrs[4], 3);
  EXPECT_EQ(emptynbrs[40], 4);
  EXPECT_EQ(movehash[0][0] & 0xFFFFFFFFu, 1111111101u);
  EXPECT_EQ(movehash[0][0] >> 32, 0u);
  EXPECT_EQ(groupcolor[NOGROUP], NOCOLOUR);
  EXPECT_EQ(edgemark[40], MARKFREE);
  EXPECT_EQ(checkinvariants(), "");
  initgame(19, 325, 1, 1000);
  EXPECT_EQ(movehash[0][0] & 0xFFFFFFFFu, 2345678991u);
  EXPECT_EQ(movehash[0][0] >> 32, 0xFFFFFFFFu);
  EXPECT_EQ(movehash[0][63], movehash[0][0]);
}

TEST(EngineSetup, KomiAndLevels) {
  struct KomiCase {
    int komi, points;
  };
  // Komi points truncate toward zero: -275 gives -5, and both 49 and -49 give 0.
  for (const KomiCase& c : {KomiCase{325, 6}, KomiCase{-275, -5}, KomiCase{49, 0}, KomiCase{-49, 0}}) {
    setkomi(c.komi);
    EXPECT_EQ(komipoints, c.points) << c.komi;
  }
  setlevel(4);
  const int expected[] = {113, 75, 50, 34, 23, 15, 9, 6, 3, 2, 0, 0, 0, 0};
  // Level 4 spreads weight out to distance 10 and no further.
  for (int d = 1; d <= 14; ++d) EXPECT_EQ(radiateweights[d][1], expected[d - 1]) << "distance " << d;
  EXPECT_EQ(radiateweights[1][3], 79);
  EXPECT_EQ(influencethreshold, 33);
  setlevel(2);
  EXPECT_EQ(radiateweights[1][1], 113);
  EXPECT_EQ(radiateweights[2][1], 75);
  EXPECT_EQ(radiateweights[3][1], 0);
  setlevel(9);
  EXPECT_EQ(playlevel, 6);
  setlevel(-3);
  EXPECT_EQ(playlevel, 0);
  // The current level rebuilds nothing.
  radiateweights[1][1] = 999;
  // playlevel is already 0 from the clamp above, so the hand-set weight survives; level 2 then
  // rebuilds the table.
  setlevel(0);
  EXPECT_EQ(radiateweights[1][1], 999);
  setlevel(2);
  EXPECT_EQ(radiateweights[1][1], 113);
  setboardsize(13);
  EXPECT_EQ(raydir[1], 13);
  EXPECT_EQ(raydiag[0], 14);
}

TEST(EngineSetup, MemoryBudgetForTheMonteCarloTree) {
  const long long mb = 1048576;
  // 4000 is held to 2000; 24 with 20 MB, or 4 with none, gives 0.
  EXPECT_EQ(mcbudget(100, 20 * mb), 77);
  EXPECT_EQ(mcbudget(4000, 0), 2000);
  EXPECT_EQ(mcbudget(24, 20 * mb), 0);
  EXPECT_EQ(mcbudget(5, 0), 2);
  EXPECT_EQ(mcbudget(4, 0), 0);
  EXPECT_EQ(inittuvo("", 4), ENGINENOMEMORY);
  // Without a data folder the learning databases start empty in memory;
  // their tables (about 4 MB) come out of the Monte Carlo budget.
  EXPECT_EQ(inittuvo("", 100), ENGINEREADY);
  EXPECT_EQ(montecarlo::mcmemory, 93);
  EXPECT_EQ(boardsize, 19);
  EXPECT_EQ(komi, 325);
  EXPECT_EQ(playlevel, 2);
}

TEST(EngineSetup, RandomNumbersAreSeededPerThread) {
  seedrandom(7);
  std::vector<int> first;
  for (int i = 0; i < 100; ++i) {
    first.push_back(enginerandom());
    EXPECT_GE(first.back(), 0);
    EXPECT_LE(first.back(), RANDOMMAX);
  }
  seedrandom(7);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(enginerandom(), first[i]);
  std::vector<int> other;
  std::thread worker([&] {
    seedrandom(7);
    for (int i = 0; i < 100; ++i) other.push_back(enginerandom());
  });
  worker.join();
  // The same seed in another thread repeats the sequence, so the random state is kept per thread.
  EXPECT_EQ(other, first);
}

TEST(EngineText, AppendsAndDrains) {
  takeenginetext();
  addenginetext("one ");
  addenginetext(std::string_view("two"));
  addenginetext(static_cast<const char*>(nullptr));
  // A null pointer appends nothing, and peeking does not drain.
  EXPECT_EQ(peekenginetext(), "one two");
  EXPECT_EQ(takeenginetext(), "one two");
  EXPECT_EQ(takeenginetext(), "");
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t)
    writers.emplace_back([] {
      for (int i = 0; i < 250; ++i) addenginetext("x");
    });
  for (auto& w : writers) w.join();
  // Four writers of 250 each: all 1000 characters arrive.
  EXPECT_EQ(takeenginetext().size(), 1000u);
}
