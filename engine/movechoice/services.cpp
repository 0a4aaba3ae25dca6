// The move choice's services to the position evaluation and the pattern
// code, in their least form until the fight and capturing-race code exists.
#include "engine/movechoice/services.h"

#include <algorithm>

#include "engine/board/geometry.h"
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/reader.h"
#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/patternmatch.h"

namespace movechoice {

// Army b plays no part yet; every count comes from army a alone.
void semeailiberties(int a, int /*b*/, int out[7]) {
  std::fill(out, out + 7, 0);
  // An army number outside 0..NOARMY-1 returns all seven counts as zero, so out[0] is then 0, not
  // 1.
  if (a < 0 || a >= board::NOARMY) return;
  // A negative liberty count is read as 0. With 0 liberties, out[0], out[1] and out[2] are 1, 0
  // and 0, or 21, 20 and 20 with the eye space bonus.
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

int pointquadrant(int point) {
  if (point < 0 || point >= board::boardpoints) return 4;
  const int s = board::boardsize;
  const int x = point % s, y = point / s;
  // On an odd board the middle line counts as the left or upper half: on 19x19, x = 9 gives 18 >
  // 19, false, and x = 10 gives 20 > 19, true.
  return (2 * x > s ? 1 : 0) | (2 * y > s ? 2 : 0);
}

int cornerpointvalue(int corner) {
  if (corner < 0 || corner > 3) return 0;
  const int s = board::boardsize;
  // The probe point is on the third column and fourth row from corner k's own edges; for corner 1
  // on 19x19 that is x = 16, y = 3.
  const int x = (corner & 1) ? s - 3 : 2;
  const int y = (corner & 2) ? s - 4 : 3;
  const int p = board::pointat(x, y);
  const bool empty = p != board::NOSQUARE && board::pointgroup[p] == board::NOGROUP;
  // Each table flips one bit of the corner: acrossheight is corner ^ 2 and acrosswidth is corner ^
  // 1. A probe point off the board counts as occupied.
  static const int acrossheight[4] = {2, 3, 0, 1};
  static const int acrosswidth[4] = {1, 0, 3, 2};
  return empty ? acrossheight[corner] : acrosswidth[corner];
}

int armyurgency(int, int) { return 0; }
int fightcandidate(int, int, int) { return 0; }
int fightvalue(int, int) { return 0; }
int fightstatusvalue(int, int) { return 0; }
int armydefencevalue(int, int) { return 0; }
int armyattackvalue(int, int, int) { return 0; }
uint16_t makeeyepoints(int, int) { return board::ENDLIST; }

uint16_t capturemoves(int g) {
  using namespace board;
  uint16_t out = ENDLIST;
  if (g < 0 || g >= NOGROUP || groupfirst[g] < 0) return out;
  const int owner = groupcolor[g];
  const int opponent = 1 - owner;
  const int target = anchorpoint(g);
  const int attack = attackpoint[g];
  const int level = tablelevel();
  auto captures = [&](int p) {
    return tryread(p, opponent, target, owner, opponent, 80, readbudget[level], readwidth[level], NOGROUP) == 1;
  };
  uint16_t line = readlineattack(g);
  // A line-attack point that does not capture at once is retried through its one empty neighbour
  // other than the attack point, but only when it has exactly one.
  for (uint16_t n = line; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    if (p == attack || p >= boardpoints) continue;
    if (captures(p)) {
      insertsorted(p, out);
      continue;
    }
    int other = NOSQUARE, count = 0;
    for (uint16_t m = emptynbrlist[p]; m != ENDLIST; m = listnext[m])
      if (listvalue[m] != attack) {
        other = listvalue[m];
        ++count;
      }
    if (count == 1 && captures(other)) insertsorted(other, out);
  }
  freelist(line);
  // The attack point joins the list without a reading of its own.
  if (attack != NOSQUARE && attack != PASS && attack < boardpoints) insertsorted(attack, out);
  return out;
}

}  // namespace movechoice
