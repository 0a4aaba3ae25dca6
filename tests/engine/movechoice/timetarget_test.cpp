// The time a move choice sets itself from the time granted, and the level
// it lowers to when that time is short.
#include <gtest/gtest.h>

#include "engine/movechoice/selectmove.h"

namespace mc = movechoice;

namespace {

struct Case {
  const char* what;
  long long t;
  int divisor, size, move, level;
  long long target, hard;
  int plays;
};

TEST(TimeTarget, TargetHardLimitAndLevel) {
  const Case cases[] = {
      // 2000 / max((270 - 100) / 2, 90): the level falls to 1 from 2..4.
      {"19x19 move 100, level 4", 2000, 0, 19, 100, 4, 22, 44, 1},
      {"19x19 move 100, level 3", 2000, 0, 19, 100, 3, 22, 44, 1},
      {"19x19 move 100, level 2", 2000, 0, 19, 100, 2, 22, 44, 1},
      {"19x19 move 100, level 0", 2000, 0, 19, 100, 0, 22, 44, 0},
      // The opening on a large board: (m + 2) / 18 of t / 135.
      {"19x19 move 0", 3600000, 0, 19, 0, 4, 3600000 / 135 * 2 / 18, 2 * (3600000 / 135 * 2 / 18), 2},
      {"19x19 move 15", 3600000, 0, 19, 15, 4, 3600000 / 127 * 17 / 18, 2 * (3600000 / 127 * 17 / 18), 4},
      // No opening scaling on 9x9.
      {"9x9 move 0", 60000, 0, 9, 0, 3, 60000 / 30, 2 * (60000 / 30), 2},
      // Late in the game the moves left count at least a quarter of the
      // board: no wrap to zero past three quarters.
      {"19x19 move 270", 90000, 0, 19, 270, 4, 1000, 2000, 1},
      {"19x19 move 400", 3600000, 0, 19, 400, 4, 40000, 80000, 4},
      {"9x9 move 60", 200000, 0, 9, 60, 4, 10000, 20000, 4},
      {"9x9 move 200", 200000, 0, 9, 200, 4, 10000, 20000, 4},
      // A divisor: (4t / 5) / d and 5T / 4.
      {"--time 20", 20000, 3, 19, 100, 3, 5333, 6666, 3},
      {"--time 20 at level 4", 20000, 3, 9, 10, 4, 5333, 6666, 4},
      {"--time 12", 12000, 3, 9, 10, 3, 3200, 4000, 3},
      {"--time 12 at level 4", 12000, 3, 9, 10, 4, 3200, 4000, 3},
      // Each threshold on its own.
      {"T 4000 at level 4", 5000, 1, 19, 50, 4, 4000, 5000, 3},
      {"T 2999 at level 3", 3749, 1, 19, 50, 3, 2999, 3748, 2},
      {"T 1499 at level 2", 1874, 1, 19, 50, 2, 1499, 1873, 1},
      {"T 749 at level 3", 937, 1, 19, 50, 3, 749, 936, 1},
      {"T 749 at level 1", 937, 1, 19, 50, 1, 749, 936, 0},
      {"T 3000 at level 3", 3750, 1, 19, 50, 3, 3000, 3750, 3},
      {"T 40000 at level 4", 50000, 1, 19, 50, 4, 40000, 50000, 4},
  };
  for (const Case& c : cases) {
    const mc::choicetime got = mc::timetarget(c.t, c.divisor, c.size * c.size, c.move, c.size, c.level);
    EXPECT_EQ(got.target, c.target) << c.what;
    EXPECT_EQ(got.hard, c.hard) << c.what;
    EXPECT_EQ(got.level, c.plays) << c.what;
  }
}

// The lookahead's deadline leaves half of the span between T and H for the
// search to unwind and the choice to end before H.
TEST(TimeTarget, TheLookaheadStopsHalfwayBetweenTargetAndHardLimit) {
  struct Deadline {
    long long t;
    int divisor, move;
    long long target, hard, search;
  } cases[] = {
      {19000, 3, 100, 5066, 6332, 5699},  // the shortest --time keeping level 4
      {6250, 1, 60, 5000, 6250, 5625},
      {2000, 0, 100, 22, 44, 33},  // without a divisor H is 2T
  };
  for (const Deadline& c : cases) {
    const mc::choicetime got = mc::timetarget(c.t, c.divisor, 361, c.move, 19, 4);
    EXPECT_EQ(got.target, c.target) << c.t;
    EXPECT_EQ(got.hard, c.hard) << c.t;
    EXPECT_EQ(got.search, c.search) << c.t;
  }
}

TEST(TimeTarget, LateMovesKeepTheTimeOfAQuarterBoard) {
  // From three quarters of the board on, every move gets t / (s / 4).
  for (int move = 200; move <= 600; move += 37) {
    const mc::choicetime got = mc::timetarget(900000, 0, 361, move, 19, 4);
    EXPECT_EQ(got.target, 900000 / 90) << move;
    EXPECT_EQ(got.level, 4) << move;
  }
}

}  // namespace
