// Small queries about one empty point next to an army: the run class of a
// liberty (how well the army could run out into open space through it), the
// moves that run there or stop the run, the moves that matter at an
// edge-marked point, and whether a point touches two armies.
//
// Notation of the comments: c the army's colour, other = 1 - c; e(p),
// own(p) and opp(p) the empty neighbours, stones of c and stones of other
// next to p; line(p) = pointline[p]. Points derived from others go through
// the (x, y) helpers of links.h: a point off the board is NOSQUARE, holds
// no stone, is not empty and has nothing next to it.
#include "engine/board/board.h"
#include "engine/board/edgemarks.h"
#include "engine/board/levels.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/links.h"

namespace evaluate {

using namespace board;

namespace {

int e(int p) { return emptycount(p); }
int line(int p) { return lineof(p); }
// A group number at or beyond NOGROUP reads as code 0 here, while the army stage's own codeof
// answers CODECAPTURED for a group number out of range.
int codeof(int g) { return g < NOGROUP ? groupstatus[g] & STATUSMASK : 0; }
int owner(int p) { return isboardpoint(p) ? edgeowner[p] : NOGROUP; }
// stringinfluence holds two entries per point, indexed p * 2 + colour; a point off the board reads
// as 0.
int si(int p, int c) { return isboardpoint(p) ? stringinfluence[p * 2 + c] : 0; }

// p moved twice by the step from one point to another: p + 2 (to - from).
int shiftedtwice(int p, int from, int to) {
  // Any of the three points off the board gives NOSQUARE. For example, with to one column east of
  // from, p moves two columns east.
  if (!isboardpoint(p) || !isboardpoint(from) || !isboardpoint(to)) return NOSQUARE;
  return stepby(p, 2 * dxof(from, to), 2 * dyof(from, to));
}

// A group of army a (colour c) has a liberty at y.
bool armylibertyat(int a, int c, int y) {
  if (!isboardpoint(y)) return false;
  // libgroups[y * 2 + c] lists the groups of colour c with a liberty at y; the first of them in
  // army a settles the answer.
  for (uint16_t n = libgroups[y * 2 + c]; n != ENDLIST; n = listnext[n])
    if (grouparmy[listvalue[n]] == a) return true;
  return false;
}

// The one stone of other next to q when there is exactly one and its group
// is a single stone; else q.
int lonestone(int q, int other) {
  // When q touches no stone of other, or more than one, q itself is answered. With exactly one, s
  // moves to it only if its group has one stone, so a larger group also leaves q.
  if (colourcount(q, other) != 1) return q;
  int s = q;
  forneighbours(q, [&](int n) {
    if (stoneof(n, other) && groupsize[pointgroup[n]] == 1) s = n;
  });
  return s;
}

}  // namespace

int twoarmiesnext(int p) {
  if (!isboardpoint(p)) return 0;
  int first = NOARMY, result = 0;
  // forneighbours cannot stop early, so the guard on result makes the neighbours after a second
  // army do nothing. Empty points and groups without an army are skipped.
  forneighbours(p, [&](int q) {
    const int g = pointgroup[q];
    if (result || g == NOGROUP || grouparmy[g] >= NOARMY) return;
    if (first == NOARMY) first = grouparmy[g];
    else if (grouparmy[g] != first) result = 1;
  });
  return result;
}

uint16_t armypointmoves(int a, int p) {
  uint16_t r = ENDLIST;
  const int g0 = firstgroup(a);
  if (g0 == NOGROUP || !isboardpoint(p)) return r;
  const int c = groupcolor[g0], other = 1 - c;
  // A disputed point answers itself. When it has exactly two empty neighbours, it also answers,
  // for each enemy stone next to it, the point on the far side of p from that stone.
  if (edgemark[p] == MARKDISPUTED) {
    insertsorted(p, r);
    if (e(p) == 2)
      forneighbours(p, [&](int n) {
        const int opposite = beyond(p, n);
        if (stoneof(n, other) && isboardpoint(opposite)) insertsorted(opposite, r);
      });
    return r;
  }
  // Each empty neighbour m is taken when it touches no stone of c, its line is at least p's, and
  // the point past m from p neither holds nor touches a stone of other.
  if (edgemark[p] == 4 && e(p) == 2 && twoarmiesnext(p) == 0) {
    for (uint16_t n = emptynbrlist[p]; n != ENDLIST; n = listnext[n]) {
      const int m = listvalue[n];
      const int past = beyond(m, p);
      if (colourcount(m, c) == 0 && line(p) <= line(m) && colourcount(past, other) == 0 && !stoneof(past, other))
        insertsorted(m, r);
    }
    return r;
  }
  // Every later case needs exactly three empty neighbours.
  if (e(p) != 3) return r;
  const int og = owner(p);
  if (edgemark[p] == 2 && og != NOGROUP && libcount[og] <= 3) {
    insertsorted(p, r);
    return r;
  }
  int g = NOSQUARE;
  // g is the last empty neighbour whose opposite point across p holds a stone. When there is none,
  // g stays NOSQUARE, which has no empty neighbours and no stones, so the tests at 351 and 358
  // pass it by.
  for (uint16_t n = emptynbrlist[p]; n != ENDLIST; n = listnext[n])
    if (hasstone(beyond(p, listvalue[n]))) g = listvalue[n];
  if (e(g) == 4 || colourcount(g, c) > 0) {
    insertsorted(p, r);
    return r;
  }
  bool any = false;
  for (uint16_t n = emptynbrlist[p]; n != ENDLIST; n = listnext[n])
    if (e(listvalue[n]) == 4 && insertsorted(listvalue[n], r) >= 0) any = true;
  if (isboardpoint(g))
    for (uint16_t n = emptynbrlist[g]; n != ENDLIST; n = listnext[n]) {
      const int l = listvalue[n];
      // A neighbour l of g is taken only when its empty neighbours share a point with the army's
      // liberties.
      if (e(l) == 4 && listsshare(emptynbrlist[l], armylibs[a]) && insertsorted(l, r) >= 0) any = true;
    }
  // When nothing open was found, p is the move after all.
  if (!any) insertsorted(p, r);
  return r;
}

uint16_t eyepotentialmoves(int a, int p, int runclass) {
  const int g0 = firstgroup(a);
  if (g0 == NOGROUP || !isboardpoint(p)) return ENDLIST;
  const int c = groupcolor[g0], other = 1 - c;
  uint16_t t = ENDLIST;
  const int og = owner(p);
  // Run classes 10, 11 and 12 answer p alone, and so does a three-way point whose edge owner has
  // at most two liberties; class 13 does not.
  if ((runclass >= 10 && runclass != 13) || (e(p) == 3 && og != NOGROUP && libcount[og] <= 2)) {
    insertsorted(p, t);
    return t;
  }
  if (e(p) == 3)
    for (uint16_t n = emptynbrlist[p]; n != ENDLIST; n = listnext[n]) {
      const int l = listvalue[n];
      const int m = e(l);
      if (m == 4 && (line(l) > 3 || line(p) < line(l) || (runclass > 6 && line(l) == line(p)))) {
        // four and three count l's other empty neighbours with four or three empty neighbours of
        // their own; j counts those that are edge-marked 4..8 and touch a stone of c, with hj the
        // last of them.
        int four = 0, three = 0, j = 0, hj = NOSQUARE;
        for (uint16_t k = emptynbrlist[l]; k != ENDLIST; k = listnext[k]) {
          const int h = listvalue[k];
          if (h == p) continue;
          if (e(h) == 4) ++four;
          if (e(h) == 3) ++three;
          if (edgemark[h] >= 4 && edgemark[h] <= 8 && colourcount(h, c) > 0) {
            ++j;
            hj = h;
          }
        }
        if (j == 1 && line(l) > 1) {
          // With one such marked point, the move is the point past l on the far side from hj.
          const int past = beyond(l, hj);
          if (e(past) == 4) insertsorted(past, t);
        }
        if ((four > 0 || three == 3) && j == 0) insertsorted(l, t);
        if (hasstone(beyond(p, l)) && four == 3 && armystones[a] < 3)
          for (uint16_t k = emptynbrlist[l]; k != ENDLIST; k = listnext[k]) {
            const int v = listvalue[k];
            // shiftedtwice(v, l, p) lies two steps from v in the direction from l to p. A
            // neighbour v is dropped when that point is marked 1 or 2.
            const int mark = markof(shiftedtwice(v, l, p));
            if (e(v) == 4 && mark != 1 && mark != 2) insertsorted(v, t);
          }
      } else if (stoneof(beyond(p, l), c)) {
        // When the point past p from l is our stone, and l has three empty neighbours and touches
        // exactly one of our stones, each open neighbour of l is a move and the other test is
        // skipped.
        if (m == 3 && colourcount(l, c) == 1 && (line(l) > 3 || line(p) < line(l))) {
          for (uint16_t k = emptynbrlist[l]; k != ENDLIST; k = listnext[k])
            if (e(listvalue[k]) == 4) insertsorted(listvalue[k], t);
          continue;
        }
        if (m == 3 && colourcount(l, other) == 1 && (line(l) > 3 || line(l) >= line(p)) && isempty(beyond(l, p)))
          insertsorted(l, t);
      }
    }
  if (edgemark[p] > 3)
    forneighbours(p, [&](int n) {
      const int g = pointgroup[n];
      if (g == NOGROUP || grouparmy[g] != a) return;
      const int back = beyond(p, n);
      // back lies one step past p away from our stone n, and back2 lies two steps past it. For n
      // west of p, they are one and two points east.
      const int back2 = shiftedtwice(p, n, p);
      if (e(back) == 4 && e(back2) == 4 && !(line(back) <= 3 && line(back) < line(p))) insertsorted(back2, t);
    });
  if (t == ENDLIST) return ENDLIST;
  // The point where the army's own influence dominates most comes first.
  uint16_t result = ENDLIST;
  while (t != ENDLIST) {
    int best = listvalue[t];
    // Each round removes from t the point with the largest excess of enemy over own influence,
    // keeping the earlier point on ties, and pushes it onto result.
    int bestdiff = influence[best * 2 + other] - influence[best * 2 + c];
    for (uint16_t n = listnext[t]; n != ENDLIST; n = listnext[n]) {
      const int m = listvalue[n];
      const int diff = influence[m * 2 + other] - influence[m * 2 + c];
      if (diff > bestdiff) {
        best = m;
        bestdiff = diff;
      }
    }
    deletesorted(best, t);
    pushvalue(best, result);
  }
  return result;
}

int armyreach(int a, int c, int from, int x) {
  if (!isboardpoint(x)) return 0;
  for (uint16_t n = emptynbrlist[x]; n != ENDLIST; n = listnext[n])
    if (listvalue[n] != from && armylibertyat(a, c, listvalue[n])) return 1;
  const int y = beyond(x, from);
  // A stone, or a point off the board, at y ends the search without looking further.
  if (!isempty(y)) return 0;
  if (armylibertyat(a, c, y)) return 1;
  const int z = beyond(y, x);
  return isempty(z) && armylibertyat(a, c, z) ? 1 : 0;
}

int runclass(int a, int p) {
  const int g0 = firstgroup(a);
  if (g0 == NOGROUP || !isboardpoint(p)) return -1;
  const int c = groupcolor[g0], other = 1 - c;
  if (line(p) < 2 || (line(p) == 2 && e(p) < 3)) return -1;

  // A disputed point answers only -1, 10 or 11.
  if (edgemark[p] == MARKDISPUTED) {
    bool ok = false, near = false;
    int threelibs = 0;
    for (uint16_t n = libgroups[p * 2 + other]; n != ENDLIST; n = listnext[n]) {
      const int y = listvalue[n];
      if (libcount[y] == 3) ++threelibs;
      // The open-neighbour test below does not depend on y. It is reached once any enemy group
      // here has fewer than three liberties, is not captured and has tactstatus 0.
      if (libcount[y] >= 3 || codeof(y) == CODECAPTURED || tactstatus[y] != 0) continue;
      for (uint16_t k = emptynbrlist[p]; k != ENDLIST; k = listnext[k])
        if (e(listvalue[k]) == 4 && line(listvalue[k]) > 3) ok = true;
    }
    // This case needs a single empty neighbour and two enemy groups with exactly three liberties.
    // It opens when every other empty neighbour of that neighbour has more than two empty
    // neighbours.
    if (e(p) == 1 && threelibs == 2) {
      const int nb = listvalue[emptynbrlist[p]];
      if (e(nb) == 4) {
        bool open = true;
        for (uint16_t k = emptynbrlist[nb]; k != ENDLIST; k = listnext[k])
          if (listvalue[k] != p && e(listvalue[k]) <= 2) open = false;
        if (open) ok = true;
      }
    }
    if (e(p) == 2) {
      int sumx = 0, sumy = 0;
      for (uint16_t n = emptynbrlist[p]; n != ENDLIST; n = listnext[n]) {
        const int q = listvalue[n];
        sumx += dxof(p, q);
        sumy += dyof(p, q);
        if (stoneof(beyond(p, q), c)) {
          if (e(q) != 4) continue;
          const int s = si(q, other);
          const int r = beyond(q, p);
          const bool weakened = radiateweights[2][codeof(g0)] < si(q, c) ||
                                (e(r) == 4 && si(r, other) < s) || si(r, other) < 200;
          if (s < 200 && (line(p) <= line(q) || line(p) > 4) && line(q) > 2 && weakened) ok = true;
        } else if (e(q) == 4 && (line(q) > 3 || line(p) < line(q))) {
          near = true;
        }
      }
      // Two neighbours whose offsets cancel, for example one west and one east, lie straight
      // through p; such a point gives -1.
      if (sumx == 0 && sumy == 0) return -1;
    }
    if (!ok) return -1;
    return near ? 10 : 11;
  }

  if (e(p) < 2) return -1;
  int best = 9;
  bool run = false, found = false, allreach = true;
  for (uint16_t n = emptynbrlist[p]; n != ENDLIST; n = listnext[n]) {
    const int q = listvalue[n];
    const int r = beyond(q, p);
    if (line(q) <= 2 || !isboardpoint(r) || line(r) <= 1) continue;
    const int behind = beyond(p, q);
    // backed means that p sits between a stone of army a and q, and that r is empty.
    const bool backed = line(p) >= 2 && isempty(r) && stoneof(behind, c) && grouparmy[pointgroup[behind]] == a;
    const int s = backed ? lonestone(q, other) : q;
    if (backed) {
      if (colourcount(r, c) == 0 && armyreach(a, c, q, r) == 0) allreach = false;
      const int og = owner(q);
      const int mirror = beyond(q, s);
      // This case needs q's edge owner to be a one-stone enemy group and both q and p to have
      // three empty neighbours. It marks a run and skips the general test through continue.
      if (og != NOGROUP && groupcolor[og] == other && groupsize[og] == 1 && e(q) == 3 && e(p) == 3 &&
          colourcount(mirror, other) == 0 && !stoneof(beyond(mirror, p), other) &&
          (line(q) > 3 || line(p) < line(q) || (line(q) == line(p) && line(p) > 2)) && isempty(r) && e(r) == 4) {
        run = true;
        for (uint16_t k = emptynbrlist[q]; k != ENDLIST; k = listnext[k]) {
          const int x = listvalue[k];
          if (!hasstone(beyond(q, x))) continue;
          const int past = beyond(x, q);
          if (e(x) == 4 && (colourcount(past, c) > 0 || colourcount(past, other) <= 1)) {
            const int k2 = runclassbeyond(a, p, q, c);
            if (k2 != -1 && k2 < best) {
              best = k2;
              found = true;
            }
          }
          // Only the first neighbour x whose opposite point across q holds a stone is examined.
          break;
        }
        continue;
      }
    }
    if (e(q) == 4 && (line(q) > 3 || (line(p) == 4 && line(q) == 3 && backed) || line(p) <= line(q))) {
      // A backed direction whose far point r already touches our stones is left out.
      if (backed && colourcount(r, c) > 0) continue;
      if (line(q) < 4 && !backed) continue;
      for (uint16_t k = emptynbrlist[q]; k != ENDLIST; k = listnext[k]) {
        const int x = listvalue[k];
        if (e(x) == 4 && (line(x) > 3 || (line(x) == 3 && line(p) == 4) ||
                          (line(p) <= line(x) && line(x) > 1 && pointfar[x] > 2)))
          run = true;
      }
      if (backed && isempty(r) && e(r) == 3 && colourcount(r, other) == 1 && isempty(beyond(r, q))) run = true;
      if (backed && isempty(r) && colourcount(q, c) == 0 && !insorted(r, armylibs[a]) && tactstatus[owner(r)] == 0) {
        const int rc = colourcount(r, c), ro = colourcount(r, other);
        const bool open = (ro < 2 && !stoneof(beyond(r, q), other) && pointfar[r] > 3 &&
                           (line(p) <= line(r) || line(r) > 1)) ||
                          (ro == 0 && rc > 0 && line(r) > 4);
        if (open) {
          const int k2 = runclassbeyond(a, p, q, c);
          if (k2 != -1 && k2 < best) {
            best = k2;
            found = true;
          }
        }
      }
    }
  }
  // No run gives -1 and a run without a class gives 13. When every backed direction reached the
  // army, the answer is 9 even if best is lower. Otherwise, for example with best 3, four armies'
  // liberties and p with four empty neighbours, the answer is 3.
  if (!run) return -1;
  if (!found) return 13;
  if (allreach) return 9;
  if (armylibcount[a] == 1) return 12;
  if (e(p) < 4) {
    int answer = best;
    bool seen = false;
    forneighbours(p, [&](int n) {
      if (seen || !stoneof(n, c)) return;
      seen = true;
      const int g = pointgroup[n];
      // Only the first of our stones next to p is examined.
      if (libcount[g] == 2 || armylibcount[grouparmy[g]] == 3) answer = 12;
    });
    return answer;
  }
  return best;
}

int runclassbeyond(int a, int p, int q, int c) {
  const int g = firstgroup(a);
  const int u = beyond(q, p);
  if (g == NOGROUP || !isboardpoint(u) || c < 0 || c > 1) return -1;
  const int other = 1 - c;
  const int pastu = beyond(u, q);
  // v is the point after u when that point is empty, and u itself otherwise.
  const int v = isempty(pastu) ? pastu : u;
  // With open set, answers move to 7 or 8.
  const bool open =
      line(p) < 5 && line(u) <= line(p) && (e(p) <= 2 || findpotential(a, p, POTEDGE) != 0);
  if (colourcount(u, other) > 0 && markof(u) > 2) return -1;
  if (colourcount(v, other) > 0 && markof(v) > 2) return -1;

  const int code = codeof(g);
  const int w2 = radiateweights[2][code], w3 = radiateweights[3][code];
  int weighta, weightb;
  if (colourcount(p, c) < 2) {
    weighta = w2;
    weightb = w3;
    if (edgemark[p] > 2) {
      // Worked case: w2 40 and w3 20 become 66 and 35, since the products are truncated.
      weighta = static_cast<int>(w2 * 1.66);
      weightb = static_cast<int>(w3 * 1.75);
    }
  } else {
    weighta = 2 * w2;
    weightb = 2 * w3;
  }
  // Each other empty neighbour of q that touches our stones adds one more w2 and w3.
  for (uint16_t n = emptynbrlist[q]; n != ENDLIST; n = listnext[n]) {
    const int x = listvalue[n];
    if (x != u && x != p && colourcount(x, c) > 0) {
      weighta += w2;
      weightb += w3;
    }
  }
  if (tactstatus[g] == 2) {
    // Tactically threatened groups keep a quarter of the weights for tactstatus 2 and half for
    // tactstatus 1, truncated.
    weighta = static_cast<int>(weighta * 0.25);
    weightb = static_cast<int>(weightb * 0.25);
  } else if (tactstatus[g] == 1) {
    weighta = static_cast<int>(weighta * 0.5);
    weightb = static_cast<int>(weightb * 0.5);
  }
  // a1 and b1 are our string influence at q and u, less the weights; eq, eu, ev and ep are the
  // enemy's influence at q, u, v and p.
  const int a1 = si(q, c) - weighta, b1 = si(u, c) - weightb;
  const int eq = si(q, other), eu = si(u, other), ev = si(v, other), ep = si(p, other);
  const int lp = line(p);

  if (b1 < 10 && (eu > 199 || eq > 199)) return 13;
  if (eu > 199 && eq <= eu) return b1 < 10 ? -1 : 13;
  // Worked case: with eu 20, eq 10, lp 3, a1 30 and b1 15, b1 is below both 26 and a1, so the
  // answer is 1, or 7 when open.
  if (eu < 26 && eq < 26 && lp > 2) {
    if ((a1 < 26 || b1 < 26) && (b1 < a1 || b1 < 25)) return open ? 7 : 1;
    return open ? 7 : 0;
  }
  // When our margins cover the enemy influence at both q and u, the answer is 2 or 4, or 7 or 8
  // when open.
  if (eq <= a1 && eu <= b1) {
    if (((eq < ep && eq < 100) || eq < 50) && lp > 2) return open ? 7 : 2;
    return open ? 8 : 4;
  }
  const bool quiet = (((eu < eq && ev < eq) || (colourcount(u, other) == 0 && ev < eu)) && eu < 100 && ev < 100) ||
                     (b1 > 10 && eu < 100 && ev < 100);
  if (lp > 2 && quiet) {
    if (!open) return 3;
    if (colourcount(q, other) == 0 && colourcount(u, other) == 0 && b1 > 19) return 7;
    return 8;
  }
  // An enemy lead of more than 99 at u gives 6 when not open; the remaining cases give 5.
  if (eu - b1 > 99 && ((eq <= eu && (colourcount(u, other) > 0 || eq <= ev)) || eu > 199)) return open ? 8 : 6;
  return open ? 8 : 5;
}

}  // namespace evaluate
