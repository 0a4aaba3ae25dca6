// The attacker's move generator: capture a group in atari, the two-liberty
// attack with its ladder, net and throw-in shapes, and otherwise the
// general attacker candidates (readergeneral.cpp).
#include <cstdlib>

#include "engine/board/reader.h"
#include "engine/board/readerwork.h"

namespace board {

using namespace rd;

// Fills the range of depth n+1, which starts where depth n's range ends. A target of more than one
// stone in atari gets only its last liberty, at 100. A two-liberty target goes to twolibattack.
// Otherwise, or when that adds nothing, attackgeneral runs. selectcandidates then works on the
// candcount entries.
void attacknode(int n, int anchor, int side, int item, int escapelibs, int kocolour, int width) {
  const int g = pointgroup[anchor];
  candfirst[n + 1] = candend[n];
  candcount = 0;
  if (libcount[g] == 1 && groupsize[g] > 1) {
    append(candcount, firstlib(g), 100);
  } else if (!(libcount[g] == 2 && twolibattack(n, g, item, kocolour))) {
    candcount = 0;
    attackgeneral(n, side, g, item, escapelibs, kocolour);
  }
  selectcandidates(candcount, kocolour, n, width, side, g, escapelibs);
}

// Returns 1 when a has b as its single empty neighbour and no attacker stone next to it, b has one
// empty neighbour (a) and countat(b, owner) is 1, and no attacker group at b is in atari.
int throwin(int a, int b, int owner) {
  const int attacker = 1 - owner;
  if (e(a) != 1 || firstempty(a) != b || stonesnext(a, attacker) != 0) return 0;
  if (e(b) != 1 || countat(b, owner) != 1) return 0;
  for (int h : values(groupsat(b, attacker)))
    if (libcount[h] == 1) return 0;
  return 1;
}

namespace {

// What the two-liberty attack learns around one liberty.
struct libfacts {
  int point = NOSQUARE;
  bool ownernbr = false, owneratari = false, attnbr = false, twoatt = false;
  int attgroup = NOGROUP;
  bool emptya = false, emptyb = false;
  bool esc = false, sel = false, done = false;
  int score = 0;
};

}  // namespace

// Appends attacker candidates against the two-liberty group g to candcount and returns 1 when any
// were added. It returns 0 at once when an enemy of g is in atari or when the liberties rule the
// two-liberty shapes out, which leaves the work to attackgeneral. A throw-in, or the wider of two
// diagonal liberties, is taken alone at 128.
int twolibattack(int n, int g, int item, int kocolour) {
  const int owner = groupcolor[g];
  const int attacker = 1 - owner;
  libfacts lf[2];
  lf[0].point = firstlib(g);
  lf[1].point = secondlib(g);
  const int l1 = lf[0].point, l2 = lf[1].point;

  int c2 = 0, c3 = 0;
  for (int h : values(enemiesof(g))) {
    depend(item, h);
    if (libcount[h] == 1) return 0;
    if (libcount[h] == 2) ++c2;
    if (libcount[h] == 3) ++c3;
  }

  const int e1 = e(l1), e2 = e(l2);
  if (e1 == 1 && throwin(l1, l2, owner)) {
    append(candcount, l1, 128);
    return 1;
  }
  if (e2 == 1 && throwin(l2, l1, owner)) {
    append(candcount, l2, 128);
    return 1;
  }
  // Neither liberty has an empty neighbour while an enemy of g has two liberties: no two-liberty
  // candidates.
  if (e1 == 0 && e2 == 0 && c2 > 0) return 0;

  const bool other1 = countat(l1, owner) > 1;
  const bool other2 = countat(l2, owner) > 1;
  // Liberties with countat above 1 end the search when both have it. One alone ends it when it has
  // at most one empty neighbour and no attacker stone next to it.
  if (other1 && (other2 || (e1 <= 1 && stonesnext(l1, attacker) == 0))) return 0;
  if (other2 && e2 <= 1 && stonesnext(l2, attacker) == 0) return 0;

  // Shape of the two liberties, from their columns and rows.
  const int dx = std::abs(pointx[l2] - pointx[l1]);
  const int dy = std::abs(pointy[l2] - pointy[l1]);
  const bool adjacent = dx + dy == 1;
  // Example: l1 at column 3 row 3 and l2 at column 4 row 4 give dx 1 and dy 1, so the liberties
  // are diagonal, and touch holds (4,3) and (3,4).
  const bool diagonal = dx == 1 && dy == 1;
  // The two points that touch both diagonal liberties, in a fixed order.
  const int touch[2] = {diagonal ? pointat(pointx[l2], pointy[l1]) : NOSQUARE,
                        diagonal ? pointat(pointx[l1], pointy[l2]) : NOSQUARE};

  // Net: the empty point touching both liberties (nothing when none is).
  if (diagonal && c2 == 0 && e1 == 2 && e2 == 2 && stonesnext(l1, owner) == 1 &&
      stonesnext(l2, owner) == 1) {
    // When both touch points are empty, the later one is kept.
    int q = NOSQUARE;
    for (int t : touch)
      if (isempty(t)) q = t;
    if (q != NOSQUARE && stonesnext(q, attacker) < 2) append(candcount, q, 20);
  }

  // Beyond depth 3, with diagonal liberties and one owner stone next to either of them, a liberty
  // with three empty neighbours against the other's two is the only candidate.
  if (n > 3 && diagonal && (stonesnext(l1, owner) == 1 || stonesnext(l2, owner) == 1)) {
    if (e(l1) == 3 && e(l2) == 2) {
      append(candcount, l1, 128);
      return 1;
    }
    if (e(l2) == 3 && e(l1) == 2) {
      append(candcount, l2, 128);
      return 1;
    }
  }

  // First pass, li being this liberty and lo the other. emptya marks an empty neighbour with at
  // most two empty neighbours and no owner stone; emptyb marks one touching a two-liberty attacker
  // group. Owner groups set ownernbr and owneratari; attacker groups set attnbr and attgroup, and
  // twoatt when two different ones touch li.
  for (int i = 0; i < 2; ++i) {
    libfacts& f = lf[i];
    const int li = f.point, lo = lf[1 - i].point;
    for (int q : nbrs(li)) {
      const int h = groupat(q);
      if (h == g) continue;
      if (h == NOGROUP) {
        if (e(q) <= 2 && stonesnext(q, owner) == 0) {
          f.emptya = true;
        } else {
          for (int a : values(groupsat(q, attacker)))
            if (libcount[a] == 2) f.emptyb = true;
        }
      } else if (groupcolor[h] == owner) {
        f.ownernbr = true;
        if (libcount[h] == 1) {
          f.owneratari = true;
        } else if (e(li) <= 2 && libcount[h] <= 5 - e(li) && stonesnext(lo, owner) == 1 &&
                   insorted(li, emptynbrlist[lo]) && e(lo) == 3) {
          // The other liberties of h around lo that have three empty neighbours or an attacker
          // stone next to them go in at 105.
          for (int x : values(emptynbrlist[lo]))
            if (x != li && islib(x, h) && (e(x) == 3 || stonesnext(x, attacker) > 0))
              append(candcount, x, 105);
        }
      } else {
        f.attnbr = true;
        if (f.attgroup != NOGROUP && f.attgroup != h) f.twoatt = true;
        f.attgroup = h;
      }
    }
  }

  // Second pass. esc means the owner's run goes through li's single empty neighbour x, so x is
  // offered instead of li. sel forces li itself. done keeps li out of the plain candidates.
  for (int i = 0; i < 2; ++i) {
    libfacts& f = lf[i];
    const int li = f.point, lo = lf[1 - i].point;
    const bool quiet = !f.attnbr && !f.owneratari;
    if (quiet && e(li) == 1) {
      const int x = firstempty(li);
      f.esc = true;
      int kside = 2;
      if (e(x) == 1 && stonesnext(x, owner) == 0 && lastlibertytest(x, kside)) f.sel = true;
      if (f.ownernbr) {
        if (!adjacent) {
          if (e(x) <= 2 || insorted(lo, emptynbrlist[x])) f.sel = true;
        } else if (e(lo) == 1) {
          f.sel = true;
        } else if (e(lo) == 2) {
          int z = NOSQUARE;
          for (int q : values(emptynbrlist[lo]))
            if (q != li) z = q;
          if ((z != NOSQUARE && stonesnext(z, owner) > 0) || n < 3) f.sel = true;
        } else if (n < 3) {
          f.sel = true;
        }
      }
    }
    if (quiet && e(li) == 0) f.done = true;
    if (li == kopoint && kocolour == owner) f.done = true;
    if (f.attnbr && !f.twoatt && !f.owneratari) {
      // Example: an attacker group with one liberty and an li without empty neighbours give sum 1,
      // so li is done. A sum of 2 does the same only for groups of more than one stone.
      const int sum = libcount[f.attgroup] + e(li);
      if (sum == 1 || (sum == 2 && groupsize[f.attgroup] > 1)) f.done = true;
    }
  }

  for (libfacts& f : lf) {
    if ((f.ownernbr && !f.done && !f.esc) || f.sel) {
      // Selected liberties go in at 128. With esc the score is 16 when x has one empty neighbour
      // and no owner stone, and 64 otherwise.
      int score = 128;
      if (f.esc) {
        const int x = firstempty(f.point);
        score = stonesnext(x, owner) == 0 && e(x) == 1 ? 16 : 64;
      }
      append(candcount, f.point, score);
      f.done = true;
    }
  }

  for (libfacts& f : lf) {
    // Plain score: 32 per empty neighbour, plus 8 with an attacker neighbour, plus 32 more when
    // that group has under three liberties and li has over one empty neighbour. Each liberty's
    // emptya adds 6 to the other liberty, and its emptyb adds 3.
    f.score = 32 * e(f.point);
    if (f.attnbr) {
      if (libcount[f.attgroup] < 3 && e(f.point) > 1) f.score += 32;
      f.score += 8;
    }
  }
  for (int i = 0; i < 2; ++i) {
    if (lf[i].emptya) lf[1 - i].score += 6;
    if (lf[i].emptyb) lf[1 - i].score += 3;
  }
  // The attacker prefers to push from the liberty on the higher line.
  if (pointline[l2] <= 3 && pointline[l1] > pointline[l2])
    lf[0].score += 4 * (4 - pointline[l2]);
  else if (pointline[l1] <= 3 && pointline[l2] > pointline[l1])
    lf[1].score += 4 * (4 - pointline[l1]);

  if (!lf[1].done && !lf[1].esc) append(candcount, l2, lf[1].score);
  if (lf[0].esc)
    append(candcount, firstempty(l1), 32);
  else if (!lf[0].done)
    append(candcount, l1, lf[0].score);
  if (lf[1].esc) append(candcount, firstempty(l2), 32);

  // Loose net around two separate liberties.
  if (!other1 && !other2 && !adjacent && c2 <= 1 && (e1 == 2 || e2 == 2)) {
    // Loose net: an attacker group at either liberty with under three liberties, none of them
    // among that liberty's empty neighbours, cancels it.
    bool stop = false;
    for (const libfacts& f : lf)
      for (int h : values(groupsat(f.point, attacker)))
        if (libcount[h] < 3 && countcommon(emptynbrlist[f.point], grouplibs[h]) == 0) stop = true;
    if (!stop && diagonal) {
      // Example: c2 0 gives 90; c2 1 with c3 1 gives 110 - 60 = 50.
      const int v = c2 == 0 ? 90 : 110 - 30 * (c2 + c3);
      for (int t : touch)
        if (isempty(t)) append(candcount, t, v);
    }
  }
  return candcount > 0 ? 1 : 0;
}

}  // namespace board
