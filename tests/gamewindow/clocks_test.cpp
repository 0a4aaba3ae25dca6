#include "gamewindow/clocks.h"

#include <gtest/gtest.h>

namespace gamewindow {
namespace {

TEST(Clocks, TextsInMainTimeAndOvertime) {
  EXPECT_EQ(clocktext(3723000, 0, 1), "1:02:03");
  EXPECT_EQ(clocktext(3723000, 25, 2), "1:02:03 (2:25)");
  EXPECT_EQ(clocktext(0, 0, 1), "0:00:00");
  EXPECT_EQ(clocktext(999, 0, 1), "0:00:00");
  EXPECT_EQ(clocktext(-1500, 0, 1), "0:00:00");
  EXPECT_EQ(clocktext(1800000000LL, 0, 1), "500:00:00");
}

TEST(Clocks, ColoursByUsableTime) {
  struct Case {
    std::int64_t clock;
    int otstones;
    std::int64_t ottime;
    ClockColour colour;
  } cases[] = {
      {29999, 0, 0, ClockColour::red},     {30000, 0, 0, ClockColour::yellow},
      {59999, 0, 0, ClockColour::yellow},  {60000, 0, 0, ClockColour::normal},
      {10000, 0, 30000, ClockColour::yellow},  // main time counts the coming period
      {10000, 5, 30000, ClockColour::red},     // in overtime only the clock counts
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clockcolour(c.clock, c.otstones, c.ottime), c.colour) << c.clock;
  }
}

TEST(Clocks, LateTimerMessagesCountOneSecond) {
  EXPECT_EQ(timerelapsed(8000, 1000), 1000);  // 7 s late
  EXPECT_EQ(timerelapsed(2000, 1000), 1000);
  EXPECT_EQ(timerelapsed(6000, 1000), 5000);
  EXPECT_EQ(timerelapsed(1250, 1000), 250);
  EXPECT_EQ(timerelapsed(500, 1000), 1000);  // ticks went backwards
}

TEST(Clocks, OvertimeStonesAndPeriods) {
  GameClocks clocks;
  clocks.clock[0] = 12000;
  clocks.otstones[0] = 1;
  clocks.otperiodstones[0] = 25;
  clocks.ottime[0] = 300000;
  clocks.otperiods[0] = 1;
  // The 25th stone of the period with time left restarts the period.
  clocks.countmove(0);
  EXPECT_EQ(clocks.otstones[0], 25);
  EXPECT_EQ(clocks.clock[0], 300000);
  // Main time: moves count nothing.
  clocks.countmove(1);
  EXPECT_EQ(clocks.otstones[1], 0);

  // Running out in main time with a period ahead starts the period.
  GameClocks main;
  main.clock[1] = -10;
  main.otperiods[1] = 1;
  main.otperiodstones[1] = 25;
  main.ottime[1] = 600000;
  EXPECT_FALSE(main.runout(1));
  EXPECT_EQ(main.clock[1], 600000);
  EXPECT_EQ(main.otstones[1], 25);
  // Running out inside the last period ends the game.
  main.clock[1] = -10;
  EXPECT_TRUE(main.runout(1));
  // Without a real overtime period (no time or no stones) time runs out.
  GameClocks none;
  none.clock[0] = -1;
  none.otperiods[0] = 1;
  EXPECT_TRUE(none.runout(0));
  // A clock at zero has not run out.
  GameClocks zero;
  zero.clock[0] = 0;
  EXPECT_FALSE(zero.runout(0));
}

}  // namespace
}  // namespace gamewindow
