// The move choice's services to the position evaluation, in their least
// form until the capturing-race code exists.
#include "engine/movechoice/services.h"

#include <algorithm>

#include "engine/board/tables.h"
#include "engine/board/listpool.h"
#include "engine/evaluate/evaluate.h"
#include "engine/movechoice/movechoice.h"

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

reasonrecord reasonrecords[REASONSTORE];

int addmovereason(int kind, int point, int value, int auxiliary, int bonus) {
  if (point < 0 || point >= board::boardpoints || point == board::kopoint) return -1;
  if (reasoncount < 0 || reasoncount >= REASONSTORE - 1 || !board::listhasroom(1)) return -1;
  const int total = value + bonus;
  reasontotals[0][point] += total;
  const int index = reasoncount++;
  reasonrecord& r = reasonrecords[index];
  r.value = static_cast<int16_t>(value);
  r.kind = static_cast<uint8_t>(kind);
  r.valid = 1;
  r.point = static_cast<int16_t>(point);
  r.auxiliary = static_cast<uint16_t>(auxiliary);
  r.total = total;
  board::pushvalue(index, pointreasons[point]);
  return index;
}

int pointquadrant(int point) {
  if (point < 0 || point >= board::boardpoints) return 4;
  const int s = board::boardsize;
  const int x = point % s, y = point / s;
  return (2 * x > s ? 1 : 0) | (2 * y > s ? 2 : 0);
}

int cornerpointvalue(int corner) {
  const int s = board::boardsize;
  const int x = (corner & 1) ? s - 3 : 2;
  const int y = (corner & 2) ? s - 4 : 3;
  const int p = y * s + x;
  const bool empty = p >= 0 && p < board::boardpoints && board::pointgroup[p] == board::NOGROUP;
  static const int acrossheight[4] = {2, 3, 0, 1};
  static const int acrosswidth[4] = {1, 0, 3, 2};
  if (corner < 0 || corner > 3) return 0;
  return empty ? acrossheight[corner] : acrosswidth[corner];
}

}  // namespace movechoice
