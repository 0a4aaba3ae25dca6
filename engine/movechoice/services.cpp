// The move choice's services to the position evaluation, in their least
// form until the capturing-race code exists.
#include "engine/movechoice/services.h"

#include <algorithm>

#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"

namespace movechoice {

void semeailiberties(int a, int /*b*/, int out[7]) {
  std::fill(out, out + 7, 0);
  if (a < 0 || a >= board::NOARMY) return;
  const int libs = std::max<int>(evaluate::armylibcount[a], 0);
  out[0] = std::max(libs, 1);
  out[1] = libs;
  out[2] = libs;
  if (evaluate::eyespacenow[a] > 15) {
    out[0] += 20;
    out[1] += 20;
    out[2] += 20;
  }
  out[3] = out[0];
  out[4] = out[2];
  out[6] = out[1];
}

}  // namespace movechoice
