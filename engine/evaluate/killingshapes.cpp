// Killing shapes: the eye space a captured group of three to six stones
// leaves once taken off. The classic shapes (straight or bent three,
// squared and pyramid four, bulky and crossed five, rabbity six) give the
// owner one eye when the other side can still play the point inside;
// other shapes give two. armyhaseye asks the same question of a small
// army seen from the side around it.
#include <algorithm>

#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/reader.h"
#include "engine/evaluate/eyeshapes.h"
#include "engine/evaluate/links.h"

namespace evaluate {

using namespace board;

namespace {

constexpr int LOW14 = 0x3FFF;

// Neighbours of p that are in the sorted list.
int neighboursin(int p, uint16_t list) {
  int count = 0;
  forneighbours(p, [&](int q) { count += insorted(q, list) != 0; });
  return count;
}

// Neighbours of p that are stones of group g.
int stonesof(int p, int g) {
  int count = 0;
  forneighbours(p, [&](int q) { count += pointgroup[q] == g; });
  return count;
}

// The index of the shape whose successive point differences are diffs in
// table rows of width n, or -1. The board's shape tables are converted to
// the board size; a group of six stones spans too few columns for a step
// along a row to be mistaken for a step to the next row.
template <int ROWS, int N>
int shapeindex(const int (&table)[ROWS][N], const int* diffs) {
  // A linear search that returns the first row whose N entries equal diffs; diffs must hold at
  // least N values.
  for (int i = 0; i < ROWS; ++i)
    if (std::equal(diffs, diffs + N, table[i])) return i;
  return -1;
}

// A liberty in the list that touches a stone of g with three stones of g
// next to it (the centre of a pyramid or a bulky five).
bool centreliberty(int g, uint16_t libs) {
  // Returns true at the first liberty in libs that touches a stone of g which itself has three or
  // more g neighbours.
  for (uint16_t l = libs; l != ENDLIST; l = listnext[l]) {
    bool found = false;
    forneighbours(listvalue[l], [&](int q) { found = found || (pointgroup[q] == g && stonesof(q, g) >= 3); });
    if (found) return true;
  }
  return false;
}

// Eye figures for a captured group of three. All start at 8 and can be raised to 16 by total
// (liberties plus size), by adjusted, and by the shape of the space as spaceshape reports it;
// vital points are recorded with addeyevital.
void threestones(int g, int r, uint16_t libs, int total, int adjusted, bool corner, int item, int esc) {
  const int gc = groupcolor[g];
  const int owner = 1 - gc;
  int fours, threes, e10, eends, bp;
  // spaceshape is asked from the owner's side, the colour opposite g. It also fills fours, threes,
  // e10 (ends scoring below 10), eends (empty ends) and bp (the last branch point).
  const int ends = spaceshape(r, owner, eyepoints[r], libs, fours, threes, e10, eends, bp, item, 1, esc);
  eyesure[r] = eyemin[r] = eyemax[r] = 8;
  // Large spaces, meaning total above 8 or adjusted above 7, fix hold, min and max at 16.
  if (total > 8 || adjusted > 7) {
    eyehold[r] = eyemin[r] = eyemax[r] = 16;
  } else if (total >= 7) {
    eyemax[r] = 16;
  } else if (total == 6) {
    eyemax[r] = eyehold[r] = 16;
    eyemin[r] = 8;
    // With no ends, each empty eye point that touches two empty points and one gc stone, or one
    // empty point and two gc stones, is vital; any other empty point brings eyemax back to 8.
    if (ends == 0) {
      eyehold[r] = 8;
      for (uint16_t n = eyepoints[r]; n != ENDLIST; n = listnext[n]) {
        const int x = listvalue[n];
        if (!isempty(x)) continue;
        if ((emptycount(x) == 2 && colourcount(x, gc) == 1) || (emptycount(x) == 1 && colourcount(x, gc) == 2)) addeyevital(r, x);
        else eyemax[r] = 8;
      }
    } else if (ends == 1 && eends == 1) {
      // With one end, which is empty, the branch point decides. A stone branch with adjusted below
      // 6, or a branch with no empty neighbour, caps eyemax at 8; each empty neighbour of the
      // branch is vital and raises eyemax to 16 again when adjusted exceeds 5.
      eyehold[r] = 8;
      if ((hasstone(bp) && adjusted < 6) || emptycount(bp) == 0) eyemax[r] = 8;
      if (isboardpoint(bp))
        for (uint16_t n = emptynbrlist[bp]; n != ENDLIST; n = listnext[n]) {
          addeyevital(r, listvalue[n]);
          if (adjusted > 5) eyemax[r] = 16;
        }
    } else if (eends == 2) {
      // With two empty ends, only an empty eye point touching two gc stones lifts eyemax back to
      // 16, and that point is vital.
      eyemin[r] = eyemax[r] = 8;
      for (uint16_t n = eyepoints[r]; n != ENDLIST; n = listnext[n]) {
        const int x = listvalue[n];
        if (isempty(x) && colourcount(x, gc) == 2) {
          addeyevital(r, x);
          eyemax[r] = 16;
        }
      }
    } else if (fours > 0) {
      eyemax[r] = eyehold[r] = eyemin[r] = 8;
    }
  } else if (total == 5) {
    // At total 5 a single end raises eyemax only through an empty branch point, which becomes
    // vital.
    if (ends == 1) {
      if (isempty(bp)) {
        eyemax[r] = 16;
        addeyevital(r, bp);
      }
    } else if (ends == 2 && !corner) {
      eyemax[r] = 16;
      // eyemin reaches 16 only with no end scoring below 10 and when libs holds one liberty or
      // surroundheld reports the surround as held.
      if (e10 == 0 && (listlength(libs) == 1 || surroundheld(g, r, libs) == 1)) eyemin[r] = 16;
    } else if (ends == 3) {
      // With three ends, a branch with two empty neighbours fixes min and max at 16. A branch with
      // one empty neighbour makes that neighbour q vital if q has two empty neighbours of its own.
      if (emptycount(bp) == 2) {
        eyemin[r] = eyemax[r] = 16;
      } else if (emptycount(bp) == 1) {
        const int q = listvalue[emptynbrlist[bp]];
        if (emptycount(q) == 2) {
          eyemax[r] = 16;
          addeyevital(r, q);
        }
      }
    }
  }
}

// shape is the row of deadshapes4 that the stones match, or -1. Rows 0 to 4 keep 8 unless the
// space is large; any other value, -1 included, starts at 16 and can be cut back.
void fourstones(int g, int r, uint16_t libs, int total, int shape, bool corner, int cornerstone) {
  const int gc = groupcolor[g];
  eyesure[r] = eyemax[r] = eyemin[r] = 8;
  if (shape == 0) {
    if (total > 6) eyemax[r] = 16;
    return;
  }
  if (shape >= 1 && shape <= 4) {
    if (total > 6) {
      eyemax[r] = 16;
    } else if (total == 6) {
      // At total 6 a single liberty lifts eyemax. Two liberties set min and max to 16 unless one
      // of them is a centre liberty or touches two gc stones.
      if (libcount[g] == 1) {
        eyemax[r] = 16;
      } else if (libcount[g] == 2) {
        bool spoilt = centreliberty(g, libs);
        for (uint16_t l = libs; l != ENDLIST; l = listnext[l]) spoilt = spoilt || colourcount(listvalue[l], gc) == 2;
        if (!spoilt) eyemin[r] = eyemax[r] = 16;
      }
    }
    return;
  }
  eyemax[r] = eyesure[r] = eyemin[r] = 16;
  // A liberty beside two stones of g, while g has more than one liberty, brings min and sure down
  // to 8 and becomes the vital point; the search ends at the first one found.
  for (uint16_t l = libs; l != ENDLIST; l = listnext[l])
    if (stonesof(listvalue[l], g) == 2 && libcount[g] > 1) {
      eyemin[r] = eyesure[r] = 8;
      addeyevital(r, listvalue[l]);
      return;
    }
  if (shape == 5 || shape == 6) return;
  // For shapes other than 5 and 6, a corner group with total 5 whose cornerstone touches two gc
  // stones also drops to 8, and g's first liberty becomes vital.
  if (corner && total == 5 && colourcount(cornerstone, gc) == 2) {
    eyemin[r] = eyesure[r] = 8;
    if (grouplibs[g] != ENDLIST) addeyevital(r, listvalue[grouplibs[g]]);
  }
}

// Rows 0 to 8 of deadshapes5 stay at 8 except when total is above 7, or exactly 7 with no centre
// liberty (when g has more than one liberty) and adjusted above 6.
void fivestones(int g, int r, uint16_t libs, int total, int adjusted, int shape) {
  const int gc = groupcolor[g];
  eyesure[r] = eyemax[r] = eyemin[r] = 8;
  if (shape >= 0 && shape <= 8) {
    if (total > 7) {
      eyehold[r] = eyemax[r] = 16;
    } else if (total == 7) {
      eyemax[r] = eyemin[r] = 16;
      if (libcount[g] > 1 && centreliberty(g, libs)) eyemax[r] = eyemin[r] = 8;
      else if (adjusted <= 6) eyemin[r] = eyemax[r] = 8;
    }
    return;
  }
  // Rows from 9 up with total 7 look for an eye-point stone with three gc neighbours and one empty
  // neighbour; that empty neighbour is vital and only eyemax rises. A shape of -1 skips this step
  // and gets 16 throughout.
  if (shape >= 9 && total == 7) {
    for (uint16_t n = eyepoints[r]; n != ENDLIST; n = listnext[n]) {
      const int x = listvalue[n];
      if (hasstone(x) && colourcount(x, gc) == 3 && emptycount(x) == 1) {
        eyesure[r] = eyemin[r] = 8;
        eyemax[r] = 16;
        addeyevital(r, listvalue[emptynbrlist[x]]);
        return;
      }
    }
  }
  eyesure[r] = eyehold[r] = eyemin[r] = eyemax[r] = 16;
}

}  // namespace

// Merges a and b into one temporary list and classes each board point by how many of its
// neighbours are in it: 1 is an end, 3 or 4 is a branch, and branch keeps the last branch met in
// list order. A T of four points gives ends 3, threes 1 and the centre as branch; a straight three
// gives ends 2 and no branch.
int spaceshape(int r, int c, uint16_t a, uint16_t b, int& fours, int& threes, int& ends10, int& emptyends, int& branch,
               int item, int flag, int esc) {
  fours = threes = ends10 = emptyends = 0;
  branch = NOSQUARE;
  int ends = 0;
  uint16_t space = ENDLIST;
  copylist(a, space);
  mergelist(b, space);
  for (uint16_t n = space; n != ENDLIST; n = listnext[n]) {
    const int x = listvalue[n];
    if (!isboardpoint(x)) continue;
    const int count = neighboursin(x, space);
    if (count == 1) {
      ++ends;
      if (isempty(x)) ++emptyends;
      // With flag set, an end is scored by eyecode when it is a stone, or an empty point whose
      // libgroups list for colour c does not hold exactly one group. A code below 10 counts in
      // ends10, and such an end that is empty becomes vital for record r.
      if (flag && !(isempty(x) && listlength(libgroups[x * 2 + c]) == 1)) {
        const int k = eyecode(x, c, r, 1, item, esc);
        if (k < 10) {
          ++ends10;
          if (isempty(x)) addeyevital(r, x);
        }
      }
    } else if (count == 3) {
      ++threes;
      branch = x;
    } else if (count == 4) {
      ++fours;
      branch = x;
    }
  }
  freelist(space);
  return ends;
}

// Returns 1 when g's surround is held. First, where a liberty of g is shared by exactly two owner
// groups, the common liberties of those two groups that are not in libs become vital.
int surroundheld(int g, int r, uint16_t libs) {
  if (g < 0 || g >= NOGROUP) return 0;
  const int gc = groupcolor[g];
  const int owner = 1 - gc;
  for (uint16_t l = grouplibs[g]; l != ENDLIST; l = listnext[l]) {
    const int x = listvalue[l];
    const uint16_t head = libgroups[x * 2 + owner];
    if (listlength(head) != 2) continue;
    const int g1 = listvalue[head], g2 = listvalue[listnext[head]];
    for (uint16_t s = grouplibs[g1]; s != ENDLIST; s = listnext[s])
      if (insorted(listvalue[s], grouplibs[g2]) && !insorted(listvalue[s], libs)) addeyevital(r, listvalue[s]);
  }
  // Enemy groups that share exactly two liberties with libs are ignored; the rest are counted in
  // m, and the first two are kept in loose.
  int loose[2] = {NOGROUP, NOGROUP};
  int m = 0;
  for (uint16_t e = enemygroups[g]; e != ENDLIST; e = listnext[e]) {
    const int h = listvalue[e];
    if (countcommon(grouplibs[h], libs) == 2) continue;
    if (m < 2) loose[m] = h;
    ++m;
  }
  // Two loose groups sharing two or more liberties count as held. If they share one, their common
  // point p decides: defencevalue 1 means held, anything else makes p vital. Any other m above 0
  // returns 0.
  if (m == 2) {
    const int shared = countcommon(grouplibs[loose[0]], grouplibs[loose[1]]);
    if (shared >= 2) {
      m = 0;
    } else if (shared == 1) {
      int p = NOSQUARE;
      for (uint16_t s = grouplibs[loose[0]]; s != ENDLIST; s = listnext[s])
        if (insorted(listvalue[s], grouplibs[loose[1]])) p = listvalue[s];
      if (defencevalue(p, owner, gc) == 1) m = 0;
      else addeyevital(r, p);
    }
  }
  return m == 0 ? 1 : 0;
}

// Only records 1 to EYERECORDS - 1 and groups of three to six stones are handled. total adds the
// number of liberties in libs to the stone count, so four stones with two listed liberties give
// total 6.
void deadshapeeyes(int g, int r, uint16_t libs, int item, int esc) {
  if (r <= 0 || r >= EYERECORDS || g < 0 || g >= NOGROUP) return;
  const int size = groupsize[g];
  if (size < 3 || size > 6) return;
  const int owner = 1 - groupcolor[g];
  eyesure[r] = eyemax[r] = eyemin[r] = 8;
  const int n = listlength(libs);
  const int total = n + size;
  int adjusted = total;
  if (total >= 8) eyemax[r] = 16;

  // A liberty with an empty neighbour outside libs is open. adjusted loses 2 for it, and the
  // liberty and those outside neighbours become vital; total 6 with one open liberty gives
  // adjusted 4.
  for (uint16_t e = libs; e != ENDLIST; e = listnext[e]) {
    const int l = listvalue[e];
    bool open = false;
    for (uint16_t q = emptynbrlist[l]; q != ENDLIST; q = listnext[q])
      if (!insorted(listvalue[q], libs)) open = true;
    if (open) {
      adjusted -= 2;
      addeyevital(r, l);
      for (uint16_t q = emptynbrlist[l]; q != ENDLIST; q = listnext[q])
        if (!insorted(listvalue[q], libs)) addeyevital(r, listvalue[q]);
    }
    // Only the first link at the liberty whose first group has the owner's colour and exactly one
    // liberty point counts. It costs adjusted one more, or two when the liberty's only empty
    // neighbour is itself in libs.
    for (uint16_t k = liblinks[l]; k != ENDLIST; k = listnext[k]) {
      const int link = listvalue[k];
      if (colourof(linkfirst[link]) != owner || linkpointcount[link][LINKLIBERTIES] != 1) continue;
      --adjusted;
      if (emptycount(l) == 1 && insorted(listvalue[emptynbrlist[l]], libs)) --adjusted;
      break;
    }
  }

  // The shape key: differences between the stones in point order.
  int stones[6], count = 0, cornerstone = NOSQUARE;
  bool corner = false;
  for (uint16_t e = eyepoints[r]; e != ENDLIST && count < 6; e = listnext[e])
    if (hasstone(listvalue[e])) stones[count++] = listvalue[e];
  int diffs[5] = {0, 0, 0, 0, 0};
  for (int i = 0; i < count; ++i) {
    if (i > 0) diffs[i - 1] = stones[i] - stones[i - 1];
    if (pointline[stones[i]] == 0) {
      corner = true;
      cornerstone = stones[i];
    }
  }

  switch (size) {
    case 3:
      threestones(g, r, libs, total, adjusted, corner, item, esc);
      break;
    case 4:
      // The table is searched only when the number of stones found matches the size; otherwise
      // shape is -1.
      fourstones(g, r, libs, total, count == 4 ? shapeindex(deadshapes4, diffs) : -1, corner, cornerstone);
      break;
    case 5:
      fivestones(g, r, libs, total, adjusted, count == 5 ? shapeindex(deadshapes5, diffs) : -1);
      break;
    default:
      // Six stones that match deadshapes6 stay at 8 except that eyemax rises above total 7; any
      // other six stones get 16 throughout.
      if (count == 6 && shapeindex(deadshapes6, diffs) >= 0) {
        if (total > 7) eyemax[r] = 16;
      } else {
        eyesure[r] = eyehold[r] = eyemin[r] = eyemax[r] = 16;
      }
      break;
  }
}

// Only the first link at p whose first group has the given colour is examined. It returns 1 when
// that link's liberty count is not 2; with two, it returns 0 if the other liberty is among the
// army's liberties and 1 otherwise. With no such link it returns 0.
int linkpointcheck(int army, int p, int colour) {
  if (!isboardpoint(p)) return 0;
  for (uint16_t k = liblinks[p]; k != ENDLIST; k = listnext[k]) {
    const int link = listvalue[k];
    if (colourof(linkfirst[link]) != colour) continue;
    if (linkpointcount[link][LINKLIBERTIES] != 2) return 1;
    for (uint16_t q = linkpoints[link][LINKLIBERTIES]; q != ENDLIST; q = listnext[q])
      if (listvalue[q] != p) return army >= 0 && army < NOARMY && insorted(listvalue[q], armylibs[army]) ? 0 : 1;
    return 1;
  }
  return 0;
}

// Returns 1 or 0 for an army, taking the colour from its first group; an army with no group
// returns 0.
int armyhaseye(int army) {
  const int first = firstgroup(army);
  if (first == NOGROUP) return 0;
  const int colour = groupcolor[first];
  const int opp = 1 - colour;
  const bool captured = groupstatus[first] == CODECAPTURED;

  uint16_t area = ENDLIST, stones = ENDLIST;
  copylist(armylibs[army], area);
  bool found = false;
  // Collects the army's stones. Unless the first group is captured, any stone with an empty
  // diagonal point that has no empty neighbour and no stone of the army's colour beside it makes
  // the answer 0.
  for (uint16_t n = armygroups[army]; n != ENDLIST; n = listnext[n])
    forstones(listvalue[n], [&](int s) {
      insertsorted(s, stones);
      if (captured) return;
      fordiagonals(s, [&](int d) { found = found || (isempty(d) && emptycount(d) == 0 && colourcount(d, colour) == 0); });
    });
  auto release = [&]() {
    freelist(area);
    freelist(stones);
  };
  if (found) {
    release();
    return 0;
  }

  // u starts at the stone count. It adds each liberty that linkpointcheck passes for the opponent,
  // plus each newly met empty neighbour of such a liberty that passes too and has no stone of the
  // army's colour.
  int u = armystones[army];
  for (uint16_t n = armylibs[army]; n != ENDLIST; n = listnext[n]) {
    const int l = listvalue[n];
    if (linkpointcheck(army, l, opp) != 0) continue;
    ++u;
    for (uint16_t e = emptynbrlist[l]; e != ENDLIST; e = listnext[e]) {
      const int q = listvalue[e];
      if (linkpointcheck(army, q, opp) == 0 && insertsorted(q, area) == 1 && colourcount(q, colour) == 0) ++u;
    }
  }

  uint16_t area2 = ENDLIST;
  copylist(area, area2);
  // One step further out, reaching a point whose distance for this colour was measured from a
  // stone of another army returns 1 at once, after both lists are freed.
  for (uint16_t n = area; n != ENDLIST; n = listnext[n])
    for (uint16_t e = emptynbrlist[listvalue[n]]; e != ENDLIST; e = listnext[e]) {
      const int h = listvalue[e];
      const int source = distsource[h * 2 + colour];
      if (hasstone(source) && grouparmy[pointgroup[source]] != army) {
        freelist(area2);
        release();
        return 1;
      }
      if (linkpointcheck(army, h, opp) == 0 && insertsorted(h, area2) == 1 && colourcount(h, colour) == 0) ++u;
    }

  bool corner = false;
  for (uint16_t n = area2; n != ENDLIST; n = listnext[n]) {
    const int x = listvalue[n];
    if (pointline[x] == 0 && (emptycount(x) > 0 || colourcount(x, colour) > 1)) corner = true;
  }
  for (uint16_t n = stones; n != ENDLIST; n = listnext[n]) corner = corner || pointline[listvalue[n]] == 0;

  int fours, threes, none, eends, bp;
  // With record 0 and flag 0, spaceshape only classes the space, so no eye codes are read and no
  // vital points are added.
  const int ends = spaceshape(0, colour, stones, area2, fours, threes, none, eends, bp, NOGROUP, 0,
                              eyeescapelibs[tablelevel()]);
  const bool instones = insorted(bp, stones) != 0;
  bool twostonelib = false;
  for (uint16_t n = armylibs[army]; n != ENDLIST; n = listnext[n]) twostonelib = twostonelib || colourcount(listvalue[n], colour) == 2;
  bool aroundbranch = true;
  for (uint16_t n = stones; n != ENDLIST; n = listnext[n]) {
    const int s = listvalue[n];
    bool next = s == bp;
    forneighbours(s, [&](int q) { next = next || q == bp; });
    aroundbranch = aroundbranch && next;
  }
  const bool manygroups = listlength(armygroups[army]) > 1;
  freelist(area2);
  release();

  if (u <= 4) return 1;
  if (threes == 0 && fours == 0 && !corner) return 0;
  // At u 5, one end returns 0 only when that end is a stone, the branch point is a stone, and the
  // army has several groups. Three ends around a single three-branch return 1 only when every
  // stone is the branch or touches it.
  if (u == 5) {
    if (ends == 1) return eends == 0 && instones && manygroups ? 0 : 1;
    if (ends == 3 && threes == 1 && fours == 0 && bp != NOSQUARE) return aroundbranch ? 1 : 0;
    return 1;
  }
  // At u 6, a single three-branch returns 1 only with one end that is empty; any four-branch
  // returns 1; no branch returns 0; more than two threes return 1. Otherwise the result is 0 only
  // for two ends, four stones and no liberty touching two own stones.
  if (u == 6) {
    if (threes == 1 && fours == 0) return ends == 1 && eends == 1 ? 1 : 0;
    if (fours > 0) return 1;
    if (threes == 0) return 0;
    if (threes > 2) return 1;
    return ends == 2 && armystones[army] == 4 && !twostonelib ? 0 : 1;
  }
  // At u 7, only exactly one four-branch with the last branch point among the stones returns 1.
  if (u == 7) return fours == 1 && instones ? 1 : 0;
  return 0;
}

}  // namespace evaluate
