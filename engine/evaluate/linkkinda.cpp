// Kind A links (one or two empty points between the groups' stones: the
// two-point jump, the knight's move, single approaches) and the cut trials
// that play a short sequence of reading moves and read the stones left.
// Every trial takes back what it played, in reverse order.
#include <cstdlib>

#include "engine/board/levels.h"
#include "engine/board/reader.h"
#include "engine/board/reading.h"
#include "engine/evaluate/links.h"

namespace evaluate {

using namespace board;

namespace {

// The liberty count above which a group counts as escaping without reading; it depends on the
// current table level.
int escapelibs() { return linkescapelibs[tablelevel()]; }

// A reading move of colour at p, recorded under the link's item; false
// (nothing to take back) when p is not an empty board point or the move is
// refused.
bool trialplay(int p, int colour, int link) {
  // The point is recorded even when the move is then refused, so every point the link looked at is
  // noted.
  addreadpoint(p, LINKITEM + link);
  // The move limit check keeps movesquare and movecolor from being written past READMOVELIMIT.
  if (!isempty(p) || movecount >= READMOVELIMIT) return false;
  const int n = movecount;
  movesquare[n] = static_cast<int16_t>(p);
  movecolor[n] = static_cast<uint8_t>(colour);
  // A refused move is undone at slot n and movecount stays at n, so the caller must not call
  // trialundo for it.
  if (!quickplay(n)) {
    quickundo(n);
    return false;
  }
  // Only a successful move raises movecount, and trialundo lowers it again.
  movecount = n + 1;
  return true;
}

// Takes back the latest trial move; each call must pair with one trialplay that returned true, in
// reverse order of play.
void trialundo() {
  const int n = --movecount;
  quickundo(n);
}

// 1 when the group survives a reading with side c to move (kocolour 1 - c);
// a group that is gone did not survive.
int survives(int g, int c, int link) {
  if (g >= NOGROUP) return 0;
  // Enough liberties counts as survival without reading.
  if (libcount[g] > escapelibs()) return 1;
  uint16_t first = NOSQUARE;
  return readlinkwith(g, c, c, LINKITEM + link, 1 - c, first) == 0 ? 1 : 0;
}

// Counts the stones of the other colour next to p.
int enemies(int p, int c) { return colourcount(p, 1 - c); }

// Orthogonally next to each other, or a knight's move apart.
int gapof(int a, int b) {
  // Returns 0 for off-board points and every other distance, so callers can treat 0 as no usable
  // pair; for example dx 1, dy 2 gives 2.
  if (!isboardpoint(a) || !isboardpoint(b)) return 0;
  const int dx = std::abs(dxof(a, b)), dy = std::abs(dyof(a, b));
  if (dx + dy == 1) return 1;
  if ((dx == 2 && dy == 1) || (dx == 1 && dy == 2)) return 2;
  return 0;
}

// A group at or past NOGROUP never has a liberty here.
bool islib(int p, int g) { return g < NOGROUP && isboardpoint(p) && insorted(p, grouplibs[g]) != 0; }

// Order-free: true when the groups on p and q are g1 and g2 either way round.
bool bothlinkgroups(int p, int q, int g1, int g2) {
  const int a = groupon(p), b = groupon(q);
  return (a == g1 && b == g2) || (a == g2 && b == g1);
}

// A group of colour c with liberty p and the given liberty count.
bool libertygroupwith(int p, int c, int libs) {
  if (!isboardpoint(p)) return false;
  // Walks the list of colour c groups that have p as a liberty; libgroups is indexed by point
  // times two plus colour.
  for (uint16_t n = libgroups[p * 2 + c]; n != ENDLIST; n = listnext[n])
    if (libcount[listvalue[n]] == libs) return true;
  return false;
}

}  // namespace

// The opponent plays a, then c plays b, and the opponent group now on a is judged. The result is 1
// or 0 and every move played is taken back on every path.
int cutworks(int a, int b, int cpt, int link, int c) {
  if (!isempty(b)) return 0;
  const int opponent = 1 - c;
  int played = 0;
  int result = 0;
  if (trialplay(a, opponent, link)) {
    ++played;
    if (trialplay(b, c, link)) {
      ++played;
      const int d = groupon(cpt);
      // cpt holds an opponent group with two or more liberties: only the group on a is judged, by
      // liberty count first and reading only if that is short.
      if (d < NOGROUP && groupcolor[d] == opponent && libcount[d] >= 2) {
        const int k = groupon(a);
        if (k < NOGROUP && libcount[k] > escapelibs()) {
          result = 1;
        } else if (k < NOGROUP) {
          uint16_t first = NOSQUARE;
          result = readlinkwith(k, opponent, c, LINKITEM + link, 1 - c, first) == 0 ? 1 : 0;
        }
      } else {
        // An opponent group on cpt with one liberty is extended at that liberty, the head of its
        // liberty list; otherwise the opponent plays on cpt itself.
        const int h = d < NOGROUP && groupcolor[d] == opponent && libcount[d] == 1 ? listvalue[grouplibs[d]] : cpt;
        if (trialplay(h, opponent, link)) {
          ++played;
          const int k = groupon(a);
          if (k < NOGROUP) {
            int r = survives(k, c, link);
            const int now = groupon(cpt);
            // If the stone on cpt joined k, one test covers both; otherwise the second group must
            // also survive, and a vanished one counts as failure.
            if (r == 1 && now != k) r = now >= NOGROUP ? 0 : survives(now, c, link);
            result = r;
          }
        }
      }
    }
  }
  while (played-- > 0) trialundo();
  return result;
}

// c plays q and the opponent plays r. Then the group on p, when p is not NOSQUARE, and the group
// on r must both exist and survive; a group is read only when it has escapelibs or fewer
// liberties. Returns 1 or 0.
int cutsurvives(int p, int q, int r, int link, int c) {
  int played = 0, result = 0;
  if (trialplay(q, c, link)) {
    ++played;
    if (trialplay(r, 1 - c, link)) {
      ++played;
      result = 1;
      if (p != NOSQUARE) {
        const int g = groupon(p);
        if (g >= NOGROUP) result = 0;
        else if (libcount[g] <= escapelibs()) result = survives(g, c, link);
      }
      if (result == 1) {
        const int g = groupon(r);
        if (g >= NOGROUP) result = 0;
        else if (libcount[g] <= escapelibs()) result = survives(g, c, link);
      }
    }
  }
  while (played-- > 0) trialundo();
  return result;
}

// The opponent plays p and c plays q. The opponent groups on p and on r are then read if short of
// liberties, each reading reporting a point in o1 or o2. When both points are on the board, the
// opponent tries each against the other group.
int doublecut(int p, int q, int r, int link, int c) {
  if (!isempty(p) || !isempty(q)) return 0;
  const int opponent = 1 - c;
  const int item = LINKITEM + link;
  int played = 0, result = 0;
  if (trialplay(p, opponent, link)) {
    ++played;
    if (trialplay(q, c, link)) {
      ++played;
      const int g = groupon(p);
      if (g < NOGROUP) {
        uint16_t o1 = NOSQUARE, o2 = NOSQUARE;
        int rr = 1;
        if (libcount[g] <= escapelibs()) rr = readlinkwith(g, opponent, c, item, 2, o1) == 0 ? 1 : 0;
        const int h = groupon(r);
        // A vanished group on r is failure; this also keeps libcount from being indexed with h on
        // the next line.
        if (rr == 1 && h >= NOGROUP) rr = 0;
        if (rr == 1 && libcount[h] <= escapelibs()) rr = readlinkwith(h, opponent, c, item, 2, o2) == 0 ? 1 : 0;
        if (rr == 1 && isboardpoint(o1) && isboardpoint(o2)) {
          if (trialplay(o1, opponent, link)) {
            uint16_t first = NOSQUARE;
            const int hh = groupon(r);
            rr = hh < NOGROUP && readlinkwith(hh, c, c, item, 2, first) == 0 ? 1 : 0;
            // The point reported by this reading replaces o2 for the second try.
            if (first != NOSQUARE) o2 = first;
            trialundo();
          }
          // The second try runs only when the first left rr at 0.
          if (rr == 0 && trialplay(o2, opponent, link)) {
            uint16_t first = NOSQUARE;
            const int gg = groupon(p);
            rr = gg < NOGROUP && readlinkwith(gg, c, c, item, 2, first) == 0 ? 1 : 0;
            trialundo();
          }
        }
        result = rr;
      }
    }
  }
  while (played-- > 0) trialundo();
  return result;
}

// c plays p, then the answer holds when q is no longer empty or the cut with the opponent at q, c
// at r and s as cut point does not work. Returns 0 at once if any point is occupied or p is
// refused.
int answerholds(int p, int q, int r, int s, int link, int c) {
  if (!isempty(p) || !isempty(q) || !isempty(r) || !isempty(s)) return 0;
  if (!trialplay(p, c, link)) return 0;
  const int result = !isempty(q) || cutworks(q, r, s, link, c) == 0 ? 1 : 0;
  trialundo();
  return result;
}

int testlinka(int link, int a, int& m, int& cut, int item) {
  // cut is reset so callers see NOSQUARE unless a cut point is found; m is only reset after the
  // early checks.
  cut = NOSQUARE;
  const int f = linkfirst[link], g = linksecond[link];
  // Missing or captured groups give 0 before any point is read.
  if (f >= NOGROUP || g >= NOGROUP || capturedcode(f) || capturedcode(g)) return 0;
  const int c = groupcolor[g];
  const bool weak = tactstatus[f] != 0 || tactstatus[g] != 0;
  if (!isboardpoint(a) || !islinkpoint(KINDA, link, a)) return 0;
  m = NOSQUARE;
  int s = NOSQUARE;
  // s is the first neighbour of a on either group; H is its group and F the other.
  forneighbours(a, [&](int r) {
    if (s == NOSQUARE && (pointgroup[r] == f || pointgroup[r] == g)) s = r;
  });
  if (s == NOSQUARE) return 0;
  const int H = pointgroup[s];
  const int F = H == f ? g : f;
  const int across = beyond(a, s);
  bool stop = false;
  // m is overwritten by each later empty neighbour that is not across from s, until one whose far
  // side lies on F stops the scan.
  forneighbours(a, [&](int r) {
    if (stop || r == across || pointgroup[r] != NOGROUP) return;
    m = r;
    if (groupon(beyond(r, a)) == F) stop = true;
  });
  if (m == NOSQUARE) return 0;
  const int x = shifted(s, a, m);
  const int z = beyond(x, s);
  // On the first line y is a itself.
  const int y = pointline[a] == 1 ? a : beyond(a, m);
  const int owner = isboardpoint(x) ? edgeowner[x] : NOGROUP;
  // With both groups above two liberties and no tactstatus set, a captured owner of x gives 6
  // before any reading.
  if (libcount[f] > 2 && libcount[g] > 2 && !weak && capturedcode(owner)) return 6;
  if (isempty(x)) {
    if (libertygroupwith(x, c, 2)) return 2;
    if (pointline[m] == 1 && libcount[H] > 2 && libcount[F] > 2 && !weak) return 6;
    // This gives 6 only after the cheap tests pass and both the double cut and the cut at x read
    // as failing.
    if (edgemark[m] != MARKDISPUTED && edgemark[a] != MARKDISPUTED && (stoneof(y, c) || enemies(y, c) == 0) && !weak &&
        libcount[H] > 2 && libcount[F] > 2 && doublecut(m, x, z, link, c) == 0 && cutworks(x, m, a, link, c) == 0)
      return 6;
    const int w = groupon(z);
    // An opponent group on z sets cut to x when it has two or fewer liberties, or when no enemy
    // touches m and cutsurvives fails; the result is 2 either way.
    if (w < NOGROUP && groupcolor[w] == 1 - c) {
      if (libcount[w] <= 2) {
        cut = x;
        return 2;
      }
      if (enemies(m, c) == 0 && cutsurvives(z, x, m, link, c) == 0) {
        cut = x;
        return 2;
      }
    }
    return 2;
  }
  if (!hasstone(x)) return 2;  // x off the board: the shape is an edge approach
  // x holds a stone, so it is recorded as read.
  notereadpoint(x, item);
  const int X = pointgroup[x];
  if (pointline[m] == 1 && edgemark[a] != MARKDISPUTED && libcount[H] > 1 && libcount[F] > 1) return 2;
  if (pointline[m] > 1 && groupon(beyond(m, x)) == F && libcount[H] > 3 && libcount[F] > 3 && !stoneof(across, 1 - c) &&
      libcount[X] == 2)
    return 6;
  if (libcount[X] == 1) return 2;
  if (libcount[X] == 2) {
    const int k = beyond(x, m);
    // 5 is returned only for a single stone X with two liberties, z occupied, and no empty point,
    // c stone or one-liberty opponent group next to k.
    if (groupsize[X] > 1 || isempty(z) || emptycount(k) > 0 || colourcount(k, c) > 0 || libertygroupwith(k, 1 - c, 1)) return 2;
    return 5;
  }
  if (emptynbrs[a] < 3 && edgemark[a] != MARKDISPUTED) return 2;
  // 0 when, after c plays m and the opponent plays a, both the group on x and the group on a
  // survive.
  return cutsurvives(x, m, a, link, c) == 1 ? 0 : 2;
}

// Adjacent points flanked by the two groups go to twopointcut with type 3. A knight's-move pair
// with both midpoints empty is judged here with type 2. Any other pair falls back to testlinka on
// the first two listed kind A points with type 16.
int twoapoints(int g1, int g2, int c, int link, int a1, int a2, int item, int& type) {
  const bool weak = tactstatus[g1] != 0 || tactstatus[g2] != 0;
  const int t = gapof(a1, a2);
  if (t == 1 && bothlinkgroups(beyond(a1, a2), beyond(a2, a1), g1, g2)) {
    type = 3;
    return twopointcut(g1, g2, a1, a2, link, item);
  }
  if (t == 2) {
    const int dx = dxof(a1, a2), dy = dyof(a1, a2);
    // u: the long side of the knight's move.
    const int ux = (dx == 2 || dx == -2) ? dx : 0, uy = ux != 0 ? 0 : dy;
    // For example dx 2, dy 1 gives u (2, 0) and half step (1, 0); q1 is two steps from a1 along u,
    // m1 one step, and q2, m2 the same from a2 backwards.
    const int hx = ux / 2, hy = uy / 2;
    const int q1 = stepby(a1, ux, uy), q2 = stepby(a2, -ux, -uy);
    const int m1 = stepby(a1, hx, hy), m2 = stepby(a2, -hx, -hy);
    if (isempty(m1) && isempty(m2)) {
      type = 2;
      const int C1 = groupon(q2) == g1 ? g1 : g2;
      const int C2 = C1 == g1 ? g2 : g1;
      // A group with tactstatus set gives 2 before the midpoints are recorded as read.
      if (weak) return 2;
      addreadpoint(m2, item);
      addreadpoint(m1, item);
      // The groups must sit at the far ends as expected, otherwise the pair is rejected with type
      // 0.
      if (groupon(q2) != C1 || groupon(q1) != C2) {
        type = 0;
        return 0;
      }
      bool E = false;
      // Midpoints touched by one colour c group or none are skipped; otherwise every group there
      // is noted, and E is set if any has two or fewer liberties.
      for (const int mp : {m2, m1}) {
        const uint16_t around = libgroups[mp * 2 + c];
        if (around == ENDLIST || listnext[around] == ENDLIST) continue;
        for (uint16_t n = around; n != ENDLIST; n = listnext[n]) {
          notereadpoint(anchorpoint(listvalue[n]), item);
          E = E || libcount[listvalue[n]] <= 2;
        }
      }
      // A group qualifies with more than three liberties, or with exactly three when a is
      // undisputed with at most two empty neighbours or q is on the first line.
      auto ok = [&](int C, int a, int q) {
        return libcount[C] > 3 ||
               (libcount[C] == 3 && ((edgemark[a] != MARKDISPUTED && emptynbrs[a] <= 2) || pointline[q] == 1));
      };
      const bool strong = ok(C1, a1, q2) && ok(C2, a2, q1);
      const bool D = (edgemark[a1] > 4 && edgemark[m1] != MARKDISPUTED &&
                      (enemies(beyond(m1, m2), c) < 2 || markof(beyond(m1, a2)) == MARKDISPUTED)) ||
                     (edgemark[a2] > 4 && edgemark[m2] != MARKDISPUTED && pointline[m2] > 1 &&
                      (enemies(beyond(m2, m1), c) < 2 || markof(beyond(m2, m1)) == MARKDISPUTED));
      if (!E && strong && D) return 6;
      if (libcount[C1] <= 2 || libcount[C2] <= 2 || E) return 2;
      const int la = pointline[a1], lb = pointline[a2];
      if (playlevel < 3 && strong && la <= 4 && lb <= 4 && std::abs(la - lb) < 2) {
        if (lb > la) return enemies(a1, c) > 0 || enemies(m1, c) > 0 ? 2 : 6;
        if (lb == la) return 6;
        return enemies(a2, c) > 0 || enemies(m2, c) > 0 ? 2 : 6;
      }
      // Otherwise the cut is read both ways; either one working gives 2.
      return cutworks(m2, m1, a1, link, c) == 1 || cutworks(m1, m2, a2, link, c) == 1 ? 2 : 6;
    }
  }
  type = 16;
  const uint16_t first = linkpoints[link][KINDA];
  int m = NOSQUARE, cut = NOSQUARE;
  const int r1 = testlinka(link, listvalue[first], m, cut, item);
  const int r2 = listnext[first] != ENDLIST ? testlinka(link, listvalue[listnext[first]], m, cut, item) : 0;
  // Both results must be 6; with only one listed point r2 is 0 and the answer is 2. The second
  // call overwrites m and cut.
  return r1 == 6 && r2 == 6 ? 6 : 2;
}

int threeapoints(int link, int c, int g1, int g2, int item) {
  // Groups with tactstatus set or two or fewer liberties give 2 at once; more than four kind A
  // points give 6 without reading.
  if (tactstatus[g1] != 0 || tactstatus[g2] != 0 || libcount[g1] <= 2 || libcount[g2] <= 2) return 2;
  if (linkpointcount[link][KINDA] > 4) return 6;
  int best = 0;
  // The loop stops before the last item, which has no later partner. Each pair at gap 1 or 2 with
  // one point on each group's liberties goes to twoapoints; the first 6 returns and otherwise the
  // best value seen is kept.
  for (uint16_t n = linkpoints[link][KINDA]; n != ENDLIST && listnext[n] != ENDLIST; n = listnext[n]) {
    const int a = listvalue[n];
    addreadpoint(a, item);
    for (uint16_t k = listnext[n]; k != ENDLIST; k = listnext[k]) {
      const int b = listvalue[k];
      if (gapof(a, b) == 0) continue;
      if (!((islib(a, g1) && islib(b, g2)) || (islib(b, g1) && islib(a, g2)))) continue;
      int type = 0;
      const int v = twoapoints(g1, g2, c, link, a, b, item, type);
      if (v > best) best = v;
      if (v == 6) return 6;
    }
  }
  return best;
}

int twopointcut(int g1, int g2, int a1, int a2, int link, int item) {
  const int c = groupcolor[g1];
  const int b1 = beyond(a1, a2), b2 = beyond(a2, a1);
  if (!bothlinkgroups(b1, b2, g1, g2)) return 0;
  const int B1 = pointgroup[b1], B2 = pointgroup[b2];
  const bool row = dyof(a1, a2) == 0;
  // px, py is the step across the row or column that a1 and a2 share.
  const int px = row ? 0 : 1, py = row ? 1 : 0;
  addreadpoint(a1, item);
  addreadpoint(a2, item);
  const int e1 = enemies(a1, c), e2 = enemies(a2, c);
  // Three or more enemy stones beside the two points give 0; exactly two go to twopointenemies.
  if (e1 + e2 >= 3) return 0;
  if (e1 + e2 == 2) return twopointenemies(a1, a2, link, c);
  if (tactstatus[B1] != 0 || tactstatus[B2] != 0) return 2;
  bool touched = false, flag = false, near = false;
  // touched when an empty neighbour of a1 or a2 has an enemy next to it; flag when such a point
  // lies beside a point marked 3; near when it is on a lower line than that point.
  for (const int a : {a1, a2})
    for (uint16_t n = emptynbrlist[a]; n != ENDLIST; n = listnext[n]) {
      const int r = listvalue[n];
      if (enemies(r, c) == 0) continue;
      touched = true;
      flag = flag || edgemark[a] == 3;
      near = near || pointline[r] < pointline[a];
    }
  const int mk1 = edgemark[a1], mk2 = edgemark[a2];
  // At an undisputed point with two or more colour c neighbours, any such group with tactstatus
  // set or two or fewer liberties gives 2.
  for (const int a : {a1, a2}) {
    const int mk = a == a1 ? mk1 : mk2;
    if (mk == MARKDISPUTED || colornbrs[a * 2 + c] <= 1) continue;
    bool weakside = false;
    forneighbours(a, [&](int r) {
      if (!stoneof(r, c)) return;
      notereadpoint(r, LINKITEM + link);
      const int h = pointgroup[r];
      weakside = weakside || tactstatus[h] != 0 || libcount[h] <= 2;
    });
    if (weakside) return 2;
  }
  auto enough = [](int B, int b, int mk) { return libcount[B] > 3 || (libcount[B] == 3 && (pointline[b] == 1 || mk > 4)); };
  if (!enough(B1, b1, mk1) || !enough(B2, b2, mk2)) return 2;
  if (!touched) return 6;
  if (pointline[a1] <= 4 && pointline[a1] == pointline[a2] && !near && mk1 != MARKDISPUTED && mk2 != MARKDISPUTED) return 6;
  if (colornbrs[a1 * 2 + c] > 1 || colornbrs[a2 * 2 + c] > 1) return e1 == 0 && e2 == 0 ? 6 : 2;
  if (emptynbrs[a1] != 3 || emptynbrs[a2] != 3) return 2;
  if (pointline[a1] <= 1 || pointline[a2] <= 1) return 2;
  // At least one of the four points beside b1 and b2, across the line, must hold a c stone.
  if (!stoneof(stepby(b1, px, py), c) && !stoneof(stepby(b1, -px, -py), c) && !stoneof(stepby(b2, px, py), c) &&
      !stoneof(stepby(b2, -px, -py), c))
    return 2;
  if (mk1 > 3 && testcutpoint(a1, c, item) == CUTWORKS) return 2;
  if (mk2 > 3 && testcutpoint(a2, c, item) == CUTWORKS) return 2;
  return flag ? 2 : 6;
}

int twopointenemies(int a1, int a2, int link, int c) {
  const int e1 = enemies(a1, c), e2 = enemies(a2, c);
  // Both enemies beside a1: c plays a1 and the opponent a2, unless a2 already has more than one
  // colour c neighbour.
  if (e1 == 2) {
    if (colornbrs[a2 * 2 + c] > 1) return 2;
    return cutsurvives(NOSQUARE, a1, a2, link, c) == 1 ? 0 : 2;
  }
  if (e2 == 2) {
    if (colornbrs[a1 * 2 + c] > 1) return 2;
    return cutsurvives(NOSQUARE, a2, a1, link, c) == 1 ? 0 : 2;
  }
  // One enemy stone beside each point: the offsets towards them.
  int d1x = 2, d1y = 2, d2x = 2, d2y = 2;
  // The offsets stay at 2 if no enemy is found; the last enemy neighbour found sets them.
  forneighbours(a1, [&](int r) {
    if (stoneof(r, 1 - c)) {
      d1x = dxof(a1, r);
      d1y = dyof(a1, r);
    }
  });
  forneighbours(a2, [&](int r) {
    if (stoneof(r, 1 - c)) {
      d2x = dxof(a2, r);
      d2y = dyof(a2, r);
    }
  });
  // Enemies on different sides, or both points on the first line: both cut orders must survive to
  // give 0.
  if (d1x != d2x || d1y != d2y || (pointline[a1] == 1 && pointline[a2] == 1))
    return cutsurvives(NOSQUARE, a1, a2, link, c) == 1 && cutsurvives(NOSQUARE, a2, a1, link, c) == 1 ? 0 : 2;
  // p1 and p2 lie one step away from the shared enemy direction; d1 serves for both because d1 and
  // d2 are equal here.
  const int p1 = stepby(a1, -d1x, -d1y), p2 = stepby(a2, -d1x, -d1y);
  if (!isempty(p1) || !isempty(p2)) return 0;
  if ((pointline[p1] == 1 && colornbrs[p1 * 2 + c] > 0) || (pointline[p2] == 1 && colornbrs[p2 * 2 + c] > 0)) return 6;
  if (enemies(p1, c) > 0 || enemies(p2, c) > 0) return 0;
  // If the answer holds in either order the result is 2, otherwise 0.
  if (answerholds(a1, a2, p2, p1, link, c) == 1 || answerholds(a2, a1, p1, p2, link, c) == 1) return 2;
  return 0;
}

}  // namespace evaluate
