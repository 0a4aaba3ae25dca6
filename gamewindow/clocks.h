// The game clocks of one game window: time left and overtime per colour,
// the texts and colours the status panel shows, and the deduction of one
// timer tick.
//
// Plain data and pure functions on the user-interface thread. Times are
// milliseconds in 64 bits; the status panel's one-second timer is the only
// thing that counts a clock down.
#pragma once

#include <cstdint>
#include <string>

namespace gamewindow {

// Per colour, 0 black and 1 white.
struct GameClocks {
  std::int64_t clock[2] = {1800000, 1800000};     // time left
  std::int64_t maintime[2] = {1800000, 1800000};  // main time the player started with
  std::int64_t ottime[2] = {0, 0};                // length of one overtime period
  int otstones[2] = {0, 0};        // stones still to play in this period; 0: not in overtime
  int otperiodstones[2] = {0, 0};  // stones to play in each period
  int otperiods[2] = {1, 1};       // overtime periods left

  // After a move of `colour`: one overtime stone is used; when the period's
  // stones are all played with time left, a new period starts.
  void countmove(int colour);

  // The colour's clock went below zero. Uses up a period when in overtime
  // and starts the next one while periods are left (returns false);
  // returns true when the colour has really run out of time. A clock at
  // zero or above returns false and changes nothing.
  bool runout(int colour);
};

// "h:mm:ss", and " (periods:stones)" after it while in overtime.
std::string clocktext(std::int64_t clock, int otstones, int otperiods);

enum class ClockColour { normal, yellow, red };

// Red below 30 s of usable time, yellow below 60 s. Usable time counts the
// coming overtime period while the player is still in main time.
ClockColour clockcolour(std::int64_t clock, int otstones, std::int64_t ottime);

// Milliseconds one timer message counts: the ticks since the last message,
// or 1000 when that is negative or more than 5 s (a late or stalled timer
// never takes a lump of time off a clock).
std::int64_t timerelapsed(std::int64_t nowticks, std::int64_t lastticks);

}  // namespace gamewindow
