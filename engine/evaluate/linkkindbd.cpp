// Kind B, C and D links: the long shapes (three- and four-point jumps,
// large knight's moves) and the diagonal points between two groups. These
// judges are static: no reading, no result above 6, and a link held only by
// diagonal points never exceeds 2.
#include <cstdlib>

#include "engine/board/reading.h"
#include "engine/evaluate/links.h"

namespace evaluate {

using namespace board;

namespace {

// Counts stones of the other colour (1 - c) at p, using colourcount.
int enemies(int p, int c) { return colourcount(p, 1 - c); }

// False for off-board points, so callers can pass stepped points without checking them first. True
// only when the group recorded as p's edge owner has a captured code.
bool ownercaptured(int p) { return isboardpoint(p) && capturedcode(edgeowner[p]); }

// Guards the group index and the point before searching g's sorted liberty list. insorted gives
// nonzero when p is found.
bool islib(int p, int g) { return g < NOGROUP && isboardpoint(p) && insorted(p, grouplibs[g]) != 0; }

// Order-free: true when p and q lie on g1 and g2 either way round.
bool bothlinkgroups(int p, int q, int g1, int g2) {
  const int a = groupon(p), b = groupon(q);
  return (a == g1 && b == g2) || (a == g2 && b == g1);
}

// The first enemy group with liberty p, or NOGROUP.
int firstenemywith(int p, int c) {
  if (!isboardpoint(p)) return NOGROUP;
  // libgroups interleaves the two colours per point (p * 2 + colour), so 1 - c picks the enemy's
  // list. Only its head is read, so "first" means first in list order.
  const uint16_t n = libgroups[p * 2 + 1 - c];
  return n == ENDLIST ? NOGROUP : listvalue[n];
}

// An off-board point gives FARAWAY, so it never counts as near to the opponent.
int opponentdistance(int p, int c) { return isboardpoint(p) ? distfield[p * 2 + 1 - c] : FARAWAY; }

}  // namespace

// Judges a link held by a single kind-B point b. A is the group that has b as a liberty and F is
// the other group. s is A's stone beside b, and (ex, ey) is the offset from b to s. The gap m1, m2
// runs from b towards F, with f beyond it. outa and outb receive the two gap points in an order
// chosen by the case that decides. The result is 0, 1, 2 or 6.
int testlinkb(int link, int& outa, int& outb, int item) {
  // Clearing both outputs first means every early 0 leaves them at NOSQUARE.
  outa = outb = NOSQUARE;
  if (linkpoints[link][KINDB] == ENDLIST) return 0;
  const int b = listvalue[linkpoints[link][KINDB]];
  // linksecond is taken whenever b is not a liberty of linkfirst, so b is expected to be a liberty
  // of one of the two groups.
  const int A = islib(b, linkfirst[link]) ? linkfirst[link] : linksecond[link];
  const int F = A == linkfirst[link] ? linksecond[link] : linkfirst[link];
  if (A >= NOGROUP || F >= NOGROUP) return 0;
  const int c = groupcolor[A];
  int s = NOSQUARE;
  forneighbours(b, [&](int r) {
    // Keeps the first neighbour of b that lies on A. With none, s stays NOSQUARE and ex and ey
    // become 0 on the next line.
    if (s == NOSQUARE && pointgroup[r] == A) s = r;
  });
  const int ex = isboardpoint(s) ? dxof(b, s) : 0, ey = isboardpoint(s) ? dyof(b, s) : 0;
  // The direction towards F's stone two empty points away.
  int Dx = 0, Dy = 0;
  // When no direction has F's stone at ray step 2, Dx and Dy keep the last direction whose single
  // step stays on the board.
  for (int dir = 0; dir < 4; ++dir) {
    if (stepby(b, DIRX[dir], DIRY[dir]) == NOSQUARE) continue;
    Dx = DIRX[dir];
    Dy = DIRY[dir];
    if (raystep[b][dir] == 2 && groupon(raystone[b][dir]) == F) break;
  }
  // b, m1, m2 and f lie in one line, each one step further from b.
  const int m1 = stepby(b, Dx, Dy), m2 = stepby(b, 2 * Dx, 2 * Dy), f = stepby(b, 3 * Dx, 3 * Dy);
  // The judgement reads the enemy groups beside the gap (their liberties,
  // the owner of each gap point) and the points on A's side of it: a
  // change of those groups far from the link reaches it through them.
  for (const int p : {b, m1, m2, stepby(m1, ex, ey), stepby(m2, ex, ey)}) addreadpoint(p, item);
  // Puts m2 first when enemy stones touch it, otherwise m1 first. Gives 6 if either gap point's
  // edge owner is captured, otherwise 0.
  auto finalrule = [&]() {
    if (enemies(m2, c) > 0) {
      outa = m2;
      outb = m1;
    } else {
      outa = m1;
      outb = m2;
    }
    return ownercaptured(m1) || ownercaptured(m2) ? 6 : 0;
  };
  // Records the pair and returns the result. Some callers ignore the return and only want the
  // outputs set.
  auto set = [&](int a, int bb, int result) {
    outa = a;
    outb = bb;
    return result;
  };
  if (pointline[b] <= 2 && lineof(m2) == pointline[b] && edgemark[b] != MARKDISPUTED) {
    const int e1 = enemies(m1, c), e2 = enemies(m2, c);
    // If m2 is free of enemies, or m1 is free and F has more than two liberties, the result is 2
    // (6 with a captured owner). Only the order of the pair varies here: a disputed m2 comes
    // first.
    if (e2 == 0 || (e1 == 0 && libcount[F] > 2)) {
      if (markof(m2) == MARKDISPUTED) set(m2, m1, 0);
      else if (libcount[F] > 2 || e1 != 0) set(m1, m2, 0);
      else set(m2, m1, 0);
      return ownercaptured(m1) || ownercaptured(m2) ? 6 : 2;
    }
    const int g1 = firstenemywith(m1, c), g2 = firstenemywith(m2, c);
    // An enemy group at m1 with exactly two liberties gives 2.
    if (e1 != 0 && g1 < NOGROUP && libcount[g1] == 2) return set(m1, m2, 2);
    if (lineof(m1) == 1 && lineof(m2) == 1 && markof(m2) == MARKDISPUTED && e1 == 1 && g2 < NOGROUP && libcount[g2] == 3)
      return set(m1, m2, 2);
    return finalrule();
  }
  const int mk = edgemark[b];
  // Both gap points are clear and b's mark is at least 4. If A has more than two liberties the
  // pair is (m2, m1). Otherwise outa becomes the point on A's side of m1 instead.
  if (mk >= 4 && enemies(m2, c) == 0 && enemies(m1, c) == 0) {
    if (libcount[A] > 2) return set(m2, m1, 2);
    outb = m2;
    outa = stepby(m1, ex, ey);
    return 2;
  }
  // fe is the point beside f on the side away from A.
  const int fe = stepby(f, -ex, -ey);
  if (lineof(m2) > 2 && isempty(stepby(m2, ex, ey)) &&
      ((isboardpoint(fe) && edgemark[fe] >= 4) || colourcount(stepby(m1, -ex, -ey), c) > 0) && markof(m2) != MARKDISPUTED &&
      enemies(m1, c) == 0)
    return set(m1, m2, 2);
  // b is clear, lies on a line up to 3, and is on a lower line than A's stone s.
  if (enemies(b, c) == 0 && pointline[b] <= 3 && isboardpoint(s) && pointline[b] < pointline[s] && markof(m2) != MARKDISPUTED &&
      enemies(m1, c) == 0)
    return set(m2, m1, 2);
  const int x = stepby(m1, ex, ey);
  // A c stone beside m2 on A's side, with the matching point x beside m1 still empty.
  if (stoneof(stepby(m2, ex, ey), c) && isempty(x)) {
    if (enemies(x, c) > 0) return set(m1, m2, 0);
    const int beside = groupon(stepby(m1, 2 * ex, 2 * ey));
    if (colourcount(x, c) == 3 && pointline[x] > 1 && beside < NOGROUP && libcount[beside] == 1) return set(m1, m2, 0);
    if (enemies(m2, c) == 0) return set(m1, m2, 2);
    return finalrule();
  }
  // One enemy stone at m1 and an undisputed m2. The pair (m1, m2) is set before branching, so
  // every return in this block keeps it. For example, A with two liberties goes to finalrule and
  // gives 0 or 6.
  if (markof(m2) != MARKDISPUTED && enemies(m1, c) == 1) {
    set(m1, m2, 0);
    if (ownercaptured(m1)) return 6;
    if (mk >= 4 && libcount[F] > 2) return 2;
    if (libcount[A] <= 2 || libcount[F] <= 2 || mk == MARKDISPUTED || (groupsize[A] == 1 && mk <= 2)) return finalrule();
    return 1;
  }
  // Both outputs name m2 in this case.
  if (mk >= 4 && enemies(m1, c) == 0 && emptycount(m1) < 4) {
    outa = outb = m2;
    return ownercaptured(m2) ? 6 : 2;
  }
  return finalrule();
}

// Takes the first two kind-B points. If they are exactly two apart with an empty middle, the link
// is judged as a two-point jump by testtwopointlink (type 11). Offsets of (±3, 1) or (±1, 3) go to
// knightbpoints (type 12). Anything else gives 0 with type 0.
int twobpoints(int g1, int g2, int c, int link, int item, int& type) {
  type = 0;
  const uint16_t first = linkpoints[link][KINDB];
  if (first == ENDLIST || listnext[first] == ENDLIST) return 0;
  const int b1 = listvalue[first], b2 = listvalue[listnext[first]];
  const int dx = dxof(b1, b2), dy = dyof(b1, b2);
  // Only the offsets (2, 0) and (0, 2) qualify here. A negative offset falls through to the knight
  // test and then to 0.
  if ((dx == 2 && dy == 0) || (dx == 0 && dy == 2)) {
    const int hx = dx / 2, hy = dy / 2;
    if (isempty(stepby(b1, hx, hy))) {
      type = 11;
      // type is reset to 0 when the stones just outside b1 and b2 are not the two link groups.
      if (!bothlinkgroups(stepby(b1, -hx, -hy), stepby(b2, hx, hy), g1, g2)) {
        type = 0;
        return 0;
      }
      // type stays 11 but the result is 0 when either group has a nonzero tactstatus.
      if (tactstatus[g1] != 0 || tactstatus[g2] != 0) return 0;
      int mid = NOSQUARE;
      return testtwopointlink(g1, g2, c, b1, b1, b2, mid, item);
    }
  }
  int sx = 0, sy = 0;
  // sx becomes ±1 for (±3, 1). sy is set only for a positive 3 in y, so any negative dy gives no
  // knight shape.
  if ((dx == 3 || dx == -3) && dy == 1) sx = dx / 3;
  else if ((dx == 1 || dx == -1) && dy == 3) sy = 1;
  if (sx != 0 || sy != 0) {
    type = 12;
    return knightbpoints(g1, g2, c, link, b1, b2, sx, sy, item);
  }
  return 0;
}

// Knight-shaped B link between b1 and b2, moving one step at a time by (sx, sy). q1 and q2 lie two
// steps in from each end, b1s and b2s one step in. flag holds when both ends are on lines up to 4
// and on different lines, and the end with the smaller line number has no enemy at its end, inner
// point or q point.
int knightbpoints(int g1, int g2, int c, int, int b1, int b2, int sx, int sy, int item) {
  const int la = pointline[b1], lb = pointline[b2];
  const int q1 = stepby(b1, 2 * sx, 2 * sy), q2 = stepby(b2, -2 * sx, -2 * sy);
  const int b1s = stepby(b1, sx, sy), b2s = stepby(b2, -sx, -sy);
  bool flag = la <= 4 && lb <= 4 && la != lb;
  if (flag && la > lb) flag = enemies(b2, c) == 0 && enemies(b2s, c) == 0 && enemies(q2, c) == 0;
  else if (flag) flag = enemies(b1, c) == 0 && enemies(b1s, c) == 0 && enemies(q1, c) == 0;
  for (const int p : {b1, b2, q1, q2}) addreadpoint(p, item);
  if ((la == 1 && lb == 2) || (la == 2 && lb == 1))
    return libcount[g1] >= 3 && libcount[g2] >= 3 && tactstatus[g1] == 0 && tactstatus[g2] == 0 ? 6 : 2;
  if (tactstatus[g1] != 0 || tactstatus[g2] != 0) return 0;
  // Example: edgemark[b1] is 5, q2 is not disputed, and the groups have 3 and 4 liberties. The
  // result is 6 if flag holds and neither inner point has an enemy, otherwise 2.
  if (((edgemark[b1] >= 4 && markof(q2) != MARKDISPUTED) || (edgemark[b2] >= 4 && markof(q1) != MARKDISPUTED)) &&
      libcount[g1] > 2 && libcount[g2] > 2 && (libcount[g1] >= 4 || libcount[g2] >= 4))
    return !flag || enemies(b1s, c) > 0 || enemies(b2s, c) > 0 ? 2 : 6;
  // Enemies at both q points break the link: 0.
  if (enemies(q1, c) > 0 && enemies(q2, c) > 0) return 0;
  if (libcount[g1] < 4 || libcount[g2] < 4) return 2;
  if (enemies(b1s, c) > 0 || enemies(b2s, c) > 0) return 2;
  if (flag) return 6;
  // The checks from here run in order, and the first one that matches decides between 6 and 2.
  if (edgemark[b1] > 3 || edgemark[b2] > 3) return 6;
  if (colourcount(q1, c) > 1 && edgemark[b1] != MARKDISPUTED) return 6;
  if (colourcount(q2, c) <= 1) return 2;
  if (edgemark[b2] == MARKDISPUTED) return 2;
  return 6;
}

// Judges two link points p1 and p2 that are two apart, with mid as their midpoint found by integer
// averaging. For example, (3,4) and (3,6) give (3,5). mid is also an output: NOSQUARE on bad
// input, the midpoint, or the weaker end on a result of 2. The result is 0, 1, 2 or 6.
int testtwopointlink(int ga, int gb, int c, int, int p1, int p2, int& mid, int item) {
  mid = NOSQUARE;
  if (!isboardpoint(p1) || !isboardpoint(p2) || ga >= NOGROUP || gb >= NOGROUP) return 0;
  mid = pointat((pointx[p1] + pointx[p2]) / 2, (pointy[p1] + pointy[p2]) / 2);
  for (const int p : {p1, p2, mid}) addreadpoint(p, item);
  const int em = enemies(mid, c), e1 = enemies(p1, c), e2 = enemies(p2, c);
  // More than one enemy contact among the three points gives 0.
  if (em + e1 + e2 > 1) return 0;
  const int A = islib(p1, ga) ? ga : gb;
  const int B = A == ga ? gb : ga;
  const int l1 = pointline[p1], l2 = pointline[p2];
  const int la = libcount[A], lb = libcount[B];
  if (l1 > 3 || l2 > 3) {
    if (la < 4 || lb < 4 || (e1 != 0 && emptynbrs[p2] == 2) || (e2 != 0 && emptynbrs[p1] == 2) || em != 0) return 0;
  }
  if (l1 > 1 && l2 > 1 && !((la >= 4 || lb >= 4) && la >= 3 && lb >= 3)) return 0;
  if (l1 == 1 && la < 3 && edgemark[p1] == MARKDISPUTED) return 0;
  if (l2 == 1 && lb < 3 && edgemark[p2] == MARKDISPUTED) return 0;
  // A single enemy contact at an end gives 1, and mid stays the midpoint.
  if (e1 != 0 || e2 != 0) return 1;
  const bool near = opponentdistance(p1, c) <= 3 || opponentdistance(p2, c) <= 3 || opponentdistance(mid, c) <= 3;
  // For a 6, every c group with a liberty at a marked end (mark above 2) needs more than two
  // liberties and tactstatus 0. Each such group's anchor is recorded for reading.
  if (l1 <= 4 && l2 <= 4 && !near && (edgemark[p1] > 2 || edgemark[p2] > 2) && em == 0 && la > 3 && lb > 3) {
    bool ok = true;
    for (const int p : {p1, p2}) {
      if (edgemark[p] <= 2) continue;
      for (uint16_t n = libgroups[p * 2 + c]; n != ENDLIST; n = listnext[n]) {
        const int g = listvalue[n];
        notereadpoint(anchorpoint(g), item);
        if (libcount[g] <= 2 || tactstatus[g] != 0) ok = false;
      }
    }
    if (ok) return 6;
  }
  // Otherwise mid names the end to watch: the end of a group under four liberties, then a disputed
  // end. If neither applies it stays the midpoint.
  if (la < 4) mid = p1;
  else if (lb < 4) mid = p2;
  else if (edgemark[p1] == MARKDISPUTED) mid = p1;
  else if (edgemark[p2] == MARKDISPUTED) mid = p2;
  return 2;
}

// Every kind-B point is recorded for reading. A point counts when its edge owner is captured or no
// enemy touches it, and two counted points give 2.
int threebpoints(int c, int link, int item) {
  int counted = 0;
  for (uint16_t n = linkpoints[link][KINDB]; n != ENDLIST; n = listnext[n]) {
    const int b = listvalue[n];
    addreadpoint(b, item);
    if (ownercaptured(b) || enemies(b, c) == 0) ++counted;
  }
  return counted >= 2 ? 2 : 0;
}

// Judges the diagonal (kind D) points. The result is 2 for a strong link, 1 for a weak link and 0
// otherwise. If points is given, it ends up holding the strong points, the weak points, or
// nothing.
int testlinkd(int g1, int g2, int c, int link, int item, uint16_t* points) {
  // A group in atari, or a missing group, gives 0 straight away.
  if (g1 >= NOGROUP || g2 >= NOGROUP || libcount[g1] == 1 || libcount[g2] == 1) return 0;
  // k1, k2, s1 and s2 are not reset per point, so a later point is judged with the counts from the
  // earlier ones as well.
  int k1 = 0, k2 = 0, s1 = 0, s2 = 0;
  bool strong = false, weak = false;
  uint16_t working = ENDLIST;
  // True when any enemy group with a liberty at q has at most maxlibs liberties.
  auto enemywith = [&](int q, int maxlibs) {
    for (uint16_t n = libgroups[q * 2 + 1 - c]; n != ENDLIST; n = listnext[n])
      if (libcount[listvalue[n]] <= maxlibs) return true;
    return false;
  };
  for (uint16_t n = linkpoints[link][KINDD]; n != ENDLIST; n = listnext[n]) {
    const int q = listvalue[n];
    addreadpoint(q, item);
    // A point with four empty neighbours counts as strong at once.
    if (emptynbrs[q] == 4) {
      strong = true;
      if (points != nullptr) insertsorted(q, *points);
      continue;
    }
    int sum = 0;
    for (uint16_t e = emptynbrlist[q]; e != ENDLIST; e = listnext[e]) {
      const int r = listvalue[e];
      addreadpoint(r, item);
      // safe: r has no enemy stones next to it and at most two empty neighbours.
      const bool safe = enemies(r, c) == 0 && emptynbrs[r] <= 2;
      if (islib(r, g1)) {
        ++k1;
        if (safe) ++s1;
      }
      if (islib(r, g2)) {
        ++k2;
        if (safe) ++s2;
      }
      // For example, three empty neighbours that each have three empty neighbours give a sum of 6.
      sum += emptynbrs[r] - 1;
    }
    if (k1 == 0 || k2 == 0) continue;
    const int t = s1 + s2;
    if (t >= 2 || (k1 == 2 && s2 != 0) || (s1 != 0 && (k2 == 2 || s2 != 0)) || (enemywith(q, 2) && (sum >= 5 || t != 0))) {
      strong = true;
      if (points != nullptr) insertsorted(q, *points);
      continue;
    }
    // Once any point has been found strong, later points skip the weak test but can still join
    // through the strong branch.
    if (strong) continue;
    if ((libgroups[q * 2 + 1 - c] != ENDLIST && t != 0) || (enemywith(q, 2) && sum >= 2)) {
      weak = true;
      if (points != nullptr) insertsorted(q, working);
    }
  }
  // The caller's list keeps the strong points, and the weak candidates are freed.
  if (strong) {
    freelist(working);
    return 2;
  }
  if (weak) {
    if (points != nullptr) {
      // The caller's list is freed and replaced by the weak points. The caller owns the result.
      freelist(*points);
      *points = working;
    }
    return 1;
  }
  freelist(working);
  if (points != nullptr) freelist(*points);
  return 0;
}

// Judges the kind-C points by their count. One point gives type 18 and result 0. Three or more
// give type 7 and result 1 unless a group is weak. Two points are judged by shape: three apart in
// a straight line (type 19), or a (±4, 1) or (±1, 4) knight shape (type 17).
int cpoints(int g1, int g2, int c, int link, int item, int& type) {
  const int count = linkpointcount[link][KINDC];
  type = 0;
  if (count == 1) {
    type = 18;
    return 0;
  }
  if (count >= 3) {
    type = 7;
    return tactstatus[g1] != 0 || tactstatus[g2] != 0 ? 0 : 1;
  }
  // A count of 0 gives 0 with type 0.
  if (count != 2) return 0;
  const uint16_t first = linkpoints[link][KINDC];
  const int c1 = listvalue[first], c2 = listvalue[listnext[first]];
  const int dx = dxof(c1, c2), dy = dyof(c1, c2);
  // Example: c1 at (2,5) and c2 at (5,5) give hx = 1, m1 = (3,5) and m2 = (4,5).
  if ((dx == 3 && dy == 0) || (dx == 0 && dy == 3)) {
    const int hx = dx / 3, hy = dy / 3;
    const int m1 = stepby(c1, hx, hy), m2 = stepby(c2, -hx, -hy);
    if (isempty(m1) && isempty(m2)) {
      if (!bothlinkgroups(stepby(c1, -hx, -hy), stepby(c2, hx, hy), g1, g2)) return 0;
      type = 19;
      if (tactstatus[g1] != 0 || tactstatus[g2] != 0) return 0;
      bool near = false;
      // All four points are recorded for reading before the enemy test, so they are recorded even
      // when the result is 0.
      for (const int p : {c1, c2, m1, m2}) {
        addreadpoint(p, item);
        near = near || opponentdistance(p, c) <= 3;
      }
      for (const int p : {c1, c2, m1, m2})
        if (enemies(p, c) > 0) return 0;
      // The result is 2 only when no opponent is within distance 3 of any of the four points and
      // both ends are on lines up to 4.
      return !near && pointline[c1] <= 4 && pointline[c2] <= 4 ? 2 : 1;
    }
  }
  int sx = 0, sy = 0;
  if ((dx == 4 || dx == -4) && dy == 1) sx = dx / 4;
  else if ((dx == 1 || dx == -1) && dy == 4) sy = 1;
  if (sx != 0 || sy != 0) {
    type = 17;
    return knightcpoints(g1, g2, c, link, c1, c2, sx, sy, item);
  }
  return 0;
}

// Same cascade as knightbpoints. Here flag ignores the q points, and `touched` looks at enemies on
// six points: q1, q2 and their neighbours one step either way along the link direction.
int knightcpoints(int g1, int g2, int c, int, int c1, int c2, int sx, int sy, int item) {
  const int la = pointline[c1], lb = pointline[c2];
  const int q1 = stepby(c1, 2 * sx, 2 * sy), q2 = stepby(c2, -2 * sx, -2 * sy);
  const int c1s = stepby(c1, sx, sy), c2s = stepby(c2, -sx, -sy);
  bool flag = la <= 4 && lb <= 4 && la != lb;
  if (flag && la > lb) flag = enemies(c2, c) == 0 && enemies(c2s, c) == 0;
  else if (flag) flag = enemies(c1, c) == 0 && enemies(c1s, c) == 0;
  for (const int p : {c1, c2, q1, q2}) addreadpoint(p, item);
  // Unlike knightbpoints, the line-1/line-2 case returns 2 only with enough liberties and
  // otherwise falls through to the later checks.
  if (((la == 1 && lb == 2) || (la == 2 && lb == 1)) && libcount[g1] >= 3 && libcount[g2] >= 3) return 2;
  if (tactstatus[g1] != 0 || tactstatus[g2] != 0) return 0;
  const int around[6] = {q1, q2, stepby(q1, sx, sy), stepby(q2, sx, sy), stepby(q1, -sx, -sy), stepby(q2, -sx, -sy)};
  bool touched = false;
  for (const int p : around) touched = touched || enemies(p, c) > 0;
  if (((edgemark[c1] >= 4 && markof(q2) != MARKDISPUTED) || (edgemark[c2] >= 4 && markof(q1) != MARKDISPUTED)) &&
      libcount[g1] > 2 && libcount[g2] > 2 && (libcount[g1] >= 4 || libcount[g2] >= 4))
    return !flag || touched ? 2 : 6;
  if (enemies(q1, c) > 0 && enemies(q2, c) > 0) return 0;
  if (libcount[g1] < 4 || libcount[g2] < 4) return 2;
  if (touched) return 2;
  if (flag) return 6;
  if (edgemark[c1] > 3 || edgemark[c2] > 3) return 6;
  if (colourcount(q1, c) > 1 && edgemark[c1] != MARKDISPUTED) return 6;
  if (colourcount(q2, c) <= 1) return 2;
  if (edgemark[c2] == MARKDISPUTED) return 2;
  return 6;
}

}  // namespace evaluate
