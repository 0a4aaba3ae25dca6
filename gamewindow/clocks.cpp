/*
 * Counts overtime stones and periods for GameClocks, and turns a clock into the status panel's
 * text and colour. countmove runs after a move, and runout runs once a clock has gone below zero.
 * Both leave a colour outside 0..1 alone.
 */
#include "gamewindow/clocks.h"

#include <cstdio>

namespace gamewindow {

void GameClocks::countmove(int colour) {
  if (colour < 0 || colour > 1) return;
  // Only a player already in overtime counts stones. A move in main time changes nothing here.
  if (otstones[colour] > 0) {
    --otstones[colour];
    if (otstones[colour] == 0 && clock[colour] > 0) {
      otstones[colour] = otperiodstones[colour];
      clock[colour] = ottime[colour];
    }
  }
}

bool GameClocks::runout(int colour) {
  if (colour < 0 || colour > 1) return false;
  if (clock[colour] >= 0) return false;
  // Entering overtime from main time (otstones 0) uses up no period. With otperiods 1, the main
  // time ending starts the one period. That period's clock ending drops otperiods to 0 and returns
  // true.
  if (otstones[colour] != 0 && otperiods[colour] > 0) --otperiods[colour];
  // A period of no time or no stones would restart for ever.
  if (otperiods[colour] > 0 && ottime[colour] > 0 && otperiodstones[colour] > 0) {
    otstones[colour] = otperiodstones[colour];
    clock[colour] = ottime[colour];
    return false;
  }
  return true;
}

std::string clocktext(std::int64_t clock, int otstones, int otperiods) {
  const std::int64_t t = clock > 0 ? clock : 0;
  // Negative clocks show as 0:00:00. For example, 3725400 ms gives s = 3725, which shows as
  // 1:02:05.
  const std::int64_t s = t / 1000;
  char buffer[64];
  if (otstones != 0) {
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld (%d:%d)",
                  static_cast<long long>(t / 3600000), static_cast<long long>((s % 3600) / 60),
                  static_cast<long long>(s % 60), otperiods, otstones);
  } else {
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld",
                  static_cast<long long>(t / 3600000), static_cast<long long>((s % 3600) / 60),
                  static_cast<long long>(s % 60));
  }
  return buffer;
}

ClockColour clockcolour(std::int64_t clock, int otstones, std::int64_t ottime) {
  // In main time the coming period counts. Clock 20000 with ottime 300000 leaves 320000, which is
  // normal, not red.
  const std::int64_t left = otstones != 0 ? clock : clock + ottime;
  if (left < 30000) return ClockColour::red;
  if (left < 60000) return ClockColour::yellow;
  return ClockColour::normal;
}

std::int64_t timerelapsed(std::int64_t nowticks, std::int64_t lastticks) {
  const std::int64_t elapsed = nowticks - lastticks;
  if (elapsed < 0 || elapsed > 5000) return 1000;
  return elapsed;
}

}  // namespace gamewindow
