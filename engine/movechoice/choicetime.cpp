// The time target of one move choice and the level it runs at.
#include <algorithm>

#include "engine/movechoice/selectmove.h"

namespace movechoice {

choicetime timetarget(long long t, int divisor, int points, int movenumber, int size, int level) {
  choicetime out;
  if (t < 0) t = 0;
  if (divisor > 0) {
    out.target = (4 * t / 5) / divisor;
    out.hard = 5 * out.target / 4;
  } else {
    // Signed: late in the game the moves left never count below a quarter
    // of the board.
    long long v = (3LL * points / 4 - movenumber) / 2;
    v = std::max<long long>(v, points / 4);
    if (v < 1) v = 1;
    out.target = t / v;
    if (size > 9 && movenumber < 16) out.target = (movenumber + 2) * out.target / 18;
    out.hard = 2 * out.target;
  }
  out.search = out.hard - (out.hard - out.target) / 2;
  int l = level;
  if (l == 4 && out.target < 5000) l = 3;
  if (l >= 3 && out.target < 3000) --l;
  if (l > 0 && out.target < 1500) --l;
  if (l > 1 && out.target < 750) l = 1;
  out.level = l;
  return out;
}

}  // namespace movechoice
