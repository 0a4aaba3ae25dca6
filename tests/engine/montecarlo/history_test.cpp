/*
 * Tests the Monte Carlo history helpers: how board indices map to padded points, the history's
 * length limit, thread clamping with the playout budget split per thread, and the classic-engine
 * lock as seen from another thread.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/montecarlo/montecarlo.h"

using namespace montecarlo;

TEST(MonteCarloHistory, PaddedPointsAndBounds) {
  EXPECT_EQ(mcpoint(0, 19), 21);
  // Index y*size+x maps to y*20+x+21; for index 29 on 9x9 (x 2, y 3) that gives 60+2+21=83.
  EXPECT_EQ(mcpoint(3 * 9 + 2, 9), 3 * 20 + 2 + 21);
  EXPECT_EQ(mcpoint(362, 19), 0);  // a pass
  EXPECT_EQ(mcpoint(81, 9), 0);    // off the board
  mcnewgame(9, 1, 1000);
  for (int i = 0; i < MCHISTORY; ++i) ASSERT_TRUE(mcappend(i % 81, i % 2, 9));
  // Once the history is full, appending fails and the count stays at MCHISTORY.
  EXPECT_FALSE(mcappend(0, 0, 9));
  EXPECT_EQ(mcmovecount, MCHISTORY);
  mcnewgame(9, 1, 1000);
  EXPECT_EQ(mcmovecount, 0);
  // Dropping from an empty history leaves the count at 0.
  mcdroplast();
  EXPECT_EQ(mcmovecount, 0);
}

TEST(MonteCarloHistory, NewGameClampsThreadsAndSplitsPlayouts) {
  mcinit();
  mcnewgame(19, 64, 100000000);
  EXPECT_GE(mcthreads, 1);
  EXPECT_LE(mcthreads, 32);
  EXPECT_LE(mcthreads, mcprocessors);
  EXPECT_EQ(mcplayoutlimit, 100000000 / mcthreads);
  // Asking for 0 threads gives 1, which keeps the whole 5000-playout budget.
  mcnewgame(9, 0, 5000);
  EXPECT_EQ(mcthreads, 1);
  EXPECT_EQ(mcplayoutlimit, 5000);
  EXPECT_EQ(mcboardsize, 9);
}

TEST(ClassicEngineLock, AWorkerSkipsWhileAnotherHoldsIt) {
  std::unique_lock<std::timed_mutex> held(classicengine());
  bool entered = true;
  std::thread worker([&] {
    // try_lock returns at once, so the worker sees the lock as held instead of waiting.
    entered = classicengine().try_lock();
    if (entered) classicengine().unlock();
  });
  worker.join();
  EXPECT_FALSE(entered);
  held.unlock();
  std::thread second([&] {
    entered = classicengine().try_lock();
    if (entered) classicengine().unlock();
  });
  second.join();
  EXPECT_TRUE(entered);
}
