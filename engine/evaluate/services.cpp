// The move choice's services to the position evaluation and the pattern
// code that live in no file of their own.
#include "engine/evaluate/services.h"

#include <algorithm>

#include "engine/board/geometry.h"
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/reader.h"
#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/patternmatch.h"

namespace movechoice {

// Bit 0 is set when 2x exceeds the size and bit 1 when 2y does, so on 19 lines column 9 stays left
// and column 10 goes right. Points outside the board give 4.
int pointquadrant(int point) {
  if (point < 0 || point >= board::boardpoints) return 4;
  const int s = board::boardsize;
  const int x = point % s, y = point / s;
  return (2 * x > s ? 1 : 0) | (2 * y > s ? 2 : 0);
}

int cornerpointvalue(int corner) {
  if (corner < 0 || corner > 3) return 0;
  const int s = board::boardsize;
  // The point on the third column and fourth row counted from corner k, for example (16, 15) for
  // corner 3 on 19 lines.
  const int x = (corner & 1) ? s - 3 : 2;
  const int y = (corner & 2) ? s - 4 : 3;
  const int p = board::pointat(x, y);
  const bool empty = p != board::NOSQUARE && board::pointgroup[p] == board::NOGROUP;
  // acrossheight flips bit 1 of the corner and acrosswidth flips bit 0, so corner 1 gives 3 or 0.
  static const int acrossheight[4] = {2, 3, 0, 1};
  static const int acrosswidth[4] = {1, 0, 3, 2};
  return empty ? acrossheight[corner] : acrosswidth[corner];
}

uint16_t capturemoves(int g, int item) {
  using namespace board;
  uint16_t out = ENDLIST;
  if (g < 0 || g >= NOGROUP || groupfirst[g] < 0) return out;
  const int owner = groupcolor[g];
  const int opponent = 1 - owner;
  const int target = anchorpoint(g);
  const int attack = attackpoint[g];
  const int level = tablelevel();
  // Reads the opponent moving at p against the group's anchor point, with budget and width set by
  // the current table level; the move counts only when the reading returns 1.
  auto captures = [&](int p) {
    return tryread(p, opponent, target, owner, opponent, 80, readbudget[level], readwidth[level], item) == 1;
  };
  uint16_t line = readlineattack(g, item);
  for (uint16_t n = line; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    // The attack point is added once at the end, so it is skipped here.
    if (p == attack || p >= boardpoints) continue;
    if (captures(p)) {
      insertsorted(p, out);
      continue;
    }
    // When p fails, its empty neighbours other than the attack point are counted, and exactly one
    // of them is tried in its place.
    int other = NOSQUARE, count = 0;
    for (uint16_t m = emptynbrlist[p]; m != ENDLIST; m = listnext[m])
      if (listvalue[m] != attack) {
        other = listvalue[m];
        ++count;
      }
    if (count == 1 && captures(other)) insertsorted(other, out);
  }
  // The candidate line is a fresh list and is freed here, while out is the caller's to free.
  freelist(line);
  if (attack != NOSQUARE && attack != PASS && attack < boardpoints) insertsorted(attack, out);
  return out;
}

void gappoints(int l, uint16_t& list) {
  using namespace board;
  if (l < 0 || l >= evaluate::LINKS) return;
  constexpr int APOINTSET = 1;  // the link's kind A points
  const uint16_t apoints = evaluate::linkpoints[l][APOINTSET];
  // Needs at least two kind A points; with fewer, nothing is added.
  if (apoints == ENDLIST || listnext[apoints] == ENDLIST) return;
  const int p1 = listvalue[apoints], p2 = listvalue[listnext[apoints]];
  if (p1 >= boardpoints || p2 >= boardpoints) return;
  int first = NOSQUARE, second = NOSQUARE;
  switch (pointx[p2] - pointx[p1]) {
    case -1:
      first = steppoint(p1, 0, 1);
      second = steppoint(p1, -1, 1);
      break;
    case 1:
      first = steppoint(p1, 0, 1);
      second = steppoint(p1, 1, 1);
      break;
    case 2:
      first = steppoint(p1, 1, 0);
      second = steppoint(p1, 1, 1);
      break;
    case -2:
      first = steppoint(p2, 1, -1);
      second = steppoint(p2, 1, 0);
      break;
    default:
      return;
  }
  // first is pushed before second, so second ends up in front.
  for (int x : {first, second})
    if (x != NOSQUARE) pushvalue(x, list);
}

}  // namespace movechoice
