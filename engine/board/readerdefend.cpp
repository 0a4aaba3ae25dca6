// The owner's move generator: the forced direct lists (saving a group the
// last move put in atari, moves of a target in atari), the choice of enemy
// groups to attack, shape moves, and the effective-liberty estimate
// quickcapture that the node evaluation relies on.
#include "engine/board/reader.h"
#include "engine/board/readerwork.h"

namespace board {

using namespace rd;

namespace {

// Marks the move-list entries from..to-1 as played by side, so the direct lists written by putmove
// carry the mover's colour.
void colourrange(int from, int to, int side) {
  for (int k = from; k < to; ++k) movecolor[k] = static_cast<uint8_t>(side);
}

}  // namespace

// Direct list for owner groups other than g that lie next to the last move and are in atari:
// capture their enemies in atari and extend at their liberty p. The first group that yields moves
// closes the range of depth n+1 and returns 1. A result of 0 lets the normal generation run.
int savefromlast(int n, int g, int last, int side) {
  const int c = groupcolor[g];
  int k = candfirst[n + 1];
  const int k0 = k;
  // Nothing to save after a pass or after a point off the board.
  if (last == PASS || last < 0 || last >= boardpoints) return 0;
  const int lastgroup = groupat(last);
  for (int q : nbrs(last)) {
    const int h = groupat(q);
    if (h == NOGROUP || groupcolor[h] != c || h == g || libcount[h] > 1) continue;
    if (groupsize[h] + 2 < groupsize[g] && groupfirst[h] > candfirst[1]) continue;
    for (int x : values(enemiesof(h)))
      if (libcount[x] == 1 && (groupsize[x] > 2 || x == lastgroup)) putmove(k, firstlib(x), side);
    const int p = firstlib(h);
    if (islib(p, g)) continue;
    // est counts p's empty neighbours. Each owner group at p with two or more liberties adds its
    // countmissing count minus one, and each attacker group in atari there adds its stones.
    // Example: two empty neighbours and nothing else give 2, so p is played.
    int est = e(p);
    for (int y : values(groupsat(p, c)))
      if (libcount[y] >= 2) est += countmissing(emptynbrlist[p], grouplibs[y]) - 1;
    for (int z : values(groupsat(p, 1 - c)))
      if (libcount[z] == 1) est += groupsize[z];
    if (est > 1) putmove(k, p, side);
    for (int x : values(enemiesof(h))) {
      if (libcount[x] != 1) continue;
      const int qx = firstlib(x);
      if (qx != kopoint && qx != p && groupsize[x] <= 2 && x != lastgroup) putmove(k, qx, side);
    }
    candend[n + 1] = k;
    colourrange(k0, k, side);
    if (k > k0) return 1;
  }
  return 0;
}

// For a target g in atari with liberty l: capture any enemy in atari, then extend at l when the
// extension is open or joined. defendnode returns right after this, so these moves skip
// selectcandidates.
void atarilist(int n, int kocolour, int side, int g, int item) {
  const int l = firstlib(g);
  const int c = groupcolor[g];
  int k = candfirst[n + 1];
  const int k0 = k;
  bool atl = false;
  for (int h : values(enemiesof(g))) {
    depend(item, h);
    if (libcount[h] != 1) continue;
    const int p = firstlib(h);
    if (p == kopoint && kocolour != side) continue;  // no immediate retake
    if (e(l) == 0 && p == l && groupsize[h] == 1) continue;
    putmove(k, p, side);
    if (p == l) atl = true;
  }
  const int el = e(l);
  bool open = el >= 2, joined = false;
  if (el < 2) {
    // The static scratch set is cleared on each call. l is added first so that it never counts as
    // a new liberty when other groups' lists are merged in.
    static pointset set;
    set.clear();
    set.addlist(emptynbrlist[l]);
    set.add(l);
    int cnt = el;
    for (int y : values(groupsat(l, c)))
      if (y != g) cnt += set.addlist(grouplibs[y]);
    for (int z : values(groupsat(l, 1 - c))) {
      if (libcount[z] != 1) continue;
      cnt += groupsize[z];
      for (int w : values(enemiesof(z))) {
        if (cnt >= 2) break;
        if (w != g) cnt += set.addlist(grouplibs[w]);
      }
    }
    // Example: one empty neighbour x, plus another owner group with liberties l and m, gives the
    // set {x, l}; m adds 1, cnt becomes 2 and the extension is joined.
    joined = cnt > 1;
  }
  // open is withdrawn when l's two empty neighbours a and b have no stone of the other colour next
  // to them, and one of them has at least two empty neighbours while the other has at most two.
  if (el == 2 && stonesnext(l, side) == 1 && !joined) {
    const int a = firstempty(l);
    const int b = listvalue[listnext[emptynbrlist[l]]];
    if (stonesnext(a, 1 - side) == 0 && stonesnext(b, 1 - side) == 0 &&
        ((e(a) >= 2 && e(b) <= 2) || (e(b) >= 2 && e(a) <= 2)))
      open = false;
  }
  if (!atl && (open || joined)) putmove(k, l, side);
  // When side may take ko and the lone stone's liberty has one empty neighbour x and no enemy
  // stone next to it, x is offered as well if it has more than one empty neighbour or an owner
  // stone next to it.
  if (kocolour == side && groupsize[g] == 1 && stonesnext(l, 1 - side) == 0 && el == 1) {
    const int x = firstempty(l);
    if (e(x) > 1 || stonesnext(x, c) > 0) putmove(k, x, side);
  }
  candend[n + 1] = k;
  colourrange(k0, k, side);
}

// Estimates the liberties group e0 would gain by playing at p, given its liberty list libs;
// weakneighbour takes 1 or more as a way out for e0. The static set s holds the points already
// counted, so no point counts twice.
int libertygain(int e0, uint16_t libs, int p) {
  const int c = groupcolor[e0];
  int gain = 0;
  // The points the move at p would have as liberties, gathered so far.
  static pointset s;
  s.clear();
  int gathered = 0;
  for (int h : values(groupsat(p, 1 - c))) {
    if (libcount[h] != 1) continue;
    gain += groupsize[h];
    for (int k : values(enemiesof(h)))
      if (k != e0) {
        const int added = s.addlist(grouplibs[k]);
        gain += added;
        gathered += added;
      }
  }
  if (gathered == 0 && countat(p, c) == 1) return gain + countmissing(libs, emptynbrlist[p]) - 1;
  s.addlist(libs);
  // Example: libs {p, q} and p's empty neighbours {q, r}: only r is new, and gain grows by 1 - 1 =
  // 0 for p itself.
  gain += s.addlist(emptynbrlist[p]) - 1;
  for (int h2 : values(groupsat(p, c))) {
    if (h2 == e0) continue;
    gain += s.addlist(grouplibs[h2]);
    if (gain >= 1) break;
    for (int m : values(grouplibs[h2])) {
      if (m == p || e(m) > 1 || stonesnext(m, 1 - c) != 0) continue;
      for (int h3 : values(groupsat(m, c)))
        if (h3 != h2) gain += s.addlist(grouplibs[h3]);
    }
  }
  return gain;
}

// Estimates g's effective liberties for the node evaluation and leaves early once the count passes
// limit; estimate2 receives a second estimate. Each liberty is rated by what playing there would
// gain, and counts of dead ends, enclosed points and joins adjust the total. Enemies in atari then
// add their capture sizes.
int quickcapture(int g, int limit, int item, int& estimate2) {
  const readingfor noting(item);
  const int libs = libcount[g];
  const int c = groupcolor[g], att = 1 - c;
  auto give = [&](int v) {
    estimate2 = v;
    return v;
  };
  if (libs == 1) return give(1);
  if (limit < libs) return give(libs);
  if (libs == 2) {
    bool open = true;
    for (int l : values(grouplibs[g]))
      if (!(e(l) > 1 || stonesnext(l, att) > 0)) open = false;
    if (open) return give(2);
  }

  // k counts liberties where another owner group with two liberties touches g. m is the single
  // group a liberty joins, or 2000 once it joins several. mbest is the most liberties a joined
  // group brings beyond those it shares with g.
  int k = 0, deadends = 0, enclosed = 0, sharedenclosed = 0, best = 0, second = 0, dmax = 0;
  int mbest = 0, flag = 0;
  bool nearx = false;
  int sharedgroup = NOGROUP;
  for (int l : values(grouplibs[g])) {
    const int el = e(l);
    const bool oppl = stonesnext(l, att) > 0;
    const int nx = el == 1 ? firstempty(l) : NOSQUARE;
    int gain = 0, m = NOGROUP;
    bool o = false;
    if (countat(l, c) == 1) {
      gain = el - countcommon(emptynbrlist[l], grouplibs[g]) - 1;
    } else {
      gain = el - 1;
      // The empty neighbours of l with the liberties of the groups it joins.
      static pointset tmp;
      tmp.clear();
      tmp.addlist(emptynbrlist[l]);
      int single1 = 0;
      bool two = false;
      for (int x : values(groupsat(l, c))) {
        if (x == g) continue;
        if (libcount[x] == 1) {
          ++single1;
          if (groupsize[x] == 1 || el > 0 || oppl) o = true;
        } else if (!oppl && el == 1 && e(nx) == 1 && libcount[x] == 2 && islib(nx, x) &&
                   countat(nx, c) == 1) {
          o = true;
        } else if (libcount[x] == 2 && (el > 1 || oppl)) {
          two = true;
        }
      }
      if (two) ++k;
      if (single1 > 1) o = true;
      const bool joins =
          !o && !oppl &&
          (el == 0 || (el == 1 && (e(nx) > 1 || libs > 2 || (!islib(nx, g) && countat(nx, c) >= 2))));
      if (joins) {
        for (int x : values(groupsat(l, c))) {
          if (x == g) continue;
          const int t = countcommon(grouplibs[x], grouplibs[g]) +
                        (el == 1 && stonesnext(nx, c) > 0 ? 1 : 0);
          mbest = std::max(mbest, libcount[x] - t);
          m = m == NOGROUP ? x : (m != x ? 2000 : m);
          gain += tmp.addlist(grouplibs[x]);
          depend(item, x);
        }
      }
      if (gain > 0) gain -= tmp.countin(grouplibs[g]);
    }

    if (gain < 1 && !oppl && !o) ++deadends;
    if (oppl || el > 0 || o) {
      bool skip = false;
      if (el == 1 && !oppl && !o && !islib(nx, g)) {
        if (e(nx) == 1 && stonesnext(nx, c) == 0) nearx = true;
        skip = true;
      }
      if (!skip && el == 0 && !o) {
        int sum = 0;
        for (int h : values(groupsat(l, att))) {
          depend(item, h);
          sum += libcount[h] - 1;
        }
        if (sum < 2) skip = true;
      }
      if (!skip && gain > 0) {
        if (gain > best) {
          second = best;
          best = gain;
        } else {
          second = std::max(second, gain);
        }
        // best and second keep the two largest gains. Example: libs 4, k 0 and second 2 give 4 - 0
        // - 1 + 2 = 5, which is returned at once when limit is 4.
        if (libs - k - 1 + second > limit) return give(libs - k - 1 + second);
      }
    } else if (m == NOGROUP) {
      // A liberty without empty neighbours, attacker stones, o or a joined group is enclosed.
      // Liberties joined only by one and the same group count as sharedenclosed.
      ++enclosed;
    } else if (m != 2000 && (m == sharedgroup || sharedgroup == NOGROUP)) {
      ++sharedenclosed;
      sharedgroup = m;
    }
    if (gain > dmax) {
      dmax = gain;
      if (libs - 1 + gain > limit && libs > 2) return give(libs - 1 + gain);
    }
  }
  if (enclosed > 1 || sharedenclosed > 1) return give(10);
  if (deadends == 4) return give(5);

  // Enemies in atari: s is the captured size, one less when the capturing point is also g's
  // liberty. Single stones and shared points count only once flag has been set by a larger
  // capture. An enemy that has an enemy of its own in atari at one of g's liberties clears flag
  // and is skipped.
  for (int en : values(enemiesof(g))) {
    if (libcount[en] != 1) continue;
    depend(item, en);
    const int p = firstlib(en);
    int s = groupsize[en];
    bool evaluate;
    if (islib(p, g)) {
      s -= 1;
      evaluate = flag != 0;
    } else if (groupsize[en] == 1) {
      evaluate = flag != 0;
    } else {
      flag = 1;
      evaluate = true;
    }
    if (!evaluate) continue;
    const int t = libs - k - 1 + std::max(s, second);
    bool skipped = false;
    if (t > 2) {
      bool found = false;
      for (int f : values(enemiesof(en))) {
        depend(item, f);
        if (libcount[f] != 1) continue;
        found = true;
        if (islib(firstlib(f), g)) {
          flag = 0;
          skipped = true;
        }
        break;
      }
      if (!found && t > limit) return give(t);
    }
    if (skipped) continue;
    if (s > best) {
      second = best;
      best = s;
    } else {
      second = std::max(second, s);
    }
  }

  // Example: libs 3, k 0, flag 0 and dmax 2 give base 4. With nearx the result becomes 3 and
  // estimate2 becomes 5, and estimate2 then also gains k, plus 1 when mbest is 1 or 2.
  dmax = std::max(dmax, second);
  int base = libs - k + flag;
  if (dmax > 1) base += dmax - 1;
  int ret = base;
  estimate2 = base;
  if (dmax > 1 && nearx) {
    ret = base - 1;
    estimate2 = base + 1;
  }
  if (mbest > 2) {
    estimate2 += mbest - 2;
    if (k == 0 || libs >= 4) ret += mbest - 2;
  }
  estimate2 += k;
  if (mbest == 1 || mbest == 2) estimate2 += 1;
  return ret;
}

// Returns 1 when g may attack its enemy en using slack spare liberties plus the liberties they
// share; estimate receives en's estimated liberties. Example: slack 2, one shared liberty and en
// with four liberties give 3 < 4, so the result is 0 with estimate 4.
int weakneighbour(int g, int en, int slack, int& estimate, int item) {
  depend(item, en);
  estimate = libcount[en];
  const int shared = libcount[g] > 1 ? countcommon(grouplibs[g], grouplibs[en]) : 0;
  if (slack + shared < libcount[en]) return 0;
  if (libcount[en] == 1) {
    estimate = 1;
    return 1;
  }
  int discarded = 0;
  estimate = quickcapture(en, slack + shared + 1, item, discarded);
  if (slack >= estimate) return 1;
  // Large estimates, an estimate of 5 with fewer than three shared liberties, or no shared liberty
  // at all give 0.
  if (estimate > 5 || (estimate == 5 && shared < 3) || shared == 0) return 0;
  if (shared == 1) {
    if (estimate > 3 && slack + 1 < estimate) return 0;
    if (estimate == 3) {
      int p = NOSQUARE;
      for (int l : values(grouplibs[g]))
        if (islib(l, en)) {
          p = l;
          break;
        }
      if (p != NOSQUARE && libertygain(en, grouplibs[en], p) >= 1) return 0;
    }
  }
  for (int l : values(grouplibs[g]))
    if (islib(l, en) && e(l) - 1 > countcommon(emptynbrlist[l], grouplibs[en])) return 0;
  return 1;
}

// For a two-liberty enemy en, appends en's liberties that have more than one empty neighbour or a
// side stone next to them. Each scores 96 or 64, set by the last other group of colour 1 - side
// there with two or three liberties, plus 8 when the point or one of its empty neighbours is g's
// liberty. Returns 1 when any was added.
int twolibneighbour(int g, int en, int& count, int side) {
  bool added = false;
  for (int l : values(grouplibs[en])) {
    if (!(e(l) > 1 || stonesnext(l, side) > 0)) continue;
    const int own = firstat(l, side);
    const bool bad = countat(l, side) == 1 && libcount[own] + e(l) <= 2;  // self-atari
    bool shared = islib(l, g);
    for (int q : values(emptynbrlist[l])) shared = shared || islib(q, g);
    int s = 0;
    for (int y : values(groupsat(l, 1 - side))) {
      if (y == en) continue;
      if (libcount[y] == 2) s = 96;
      else if (libcount[y] == 3) s = 64;
    }
    const int v = s + (shared ? 8 : 0);
    if (!bad && v != 0) {
      append(count, l, v);
      added = true;
    }
  }
  return added ? 1 : 0;
}

// Rates g's liberty p for defence by attacking enemies of the colour groups at p. 0 rejects p, 2
// allows only captures of enemies in atari, and 1 allows the full weakneighbour test. p qualifies
// only with at most one empty neighbour and no enemy stone, or with no empty neighbour and one
// enemy stone whose group has at most two liberties.
int defencevalue(int p, int colour, int kocolour) {
  const int en = 1 - colour;
  const int ep = e(p);
  const int opp = stonesnext(p, en);
  const int fe = firstat(p, en);
  if (!((ep <= 1 && opp == 0) || (opp == 1 && ep == 0 && fe != NOGROUP && libcount[fe] <= 2)))
    return 0;
  if (fe != NOGROUP && groupsize[fe] == 1 && libcount[fe] == 2) {
    if (groupsat(p, colour) == ENDLIST) return 0;
    bool all = true;
    for (int x : values(groupsat(p, colour)))
      if (!(libcount[x] == 2 && islib(otherlib(x, p), fe))) all = false;
    if (all) return 0;
  }
  int two = 0, big = 0, ones = 0, lone = 0;
  bool flag2 = false, gflag = false;
  for (int x : values(groupsat(p, colour))) {
    const int b = libcount[x];
    if (b == 2 && ep == 1) {
      const int nx = firstempty(p);
      if (e(nx) == 1 && islib(nx, x) && countat(nx, colour) == 1) return 0;
    }
    if (b == 2) {
      ++two;
      if (!flag2) {
        flag2 = true;
        for (int y : values(enemiesof(x)))
          if (libcount[y] == 1) flag2 = false;
        const int o = otherlib(x, p);
        if (stonesnext(o, en) == 0 && e(o) < 2) flag2 = false;
        const int fo = firstat(o, en);
        if (stonesnext(o, en) == 1 && e(o) == 0 && fo != NOGROUP && libcount[fo] <= 2)
          flag2 = false;
      }
    } else if (b > 2) {
      ++big;
    } else if (b == 1) {
      ++ones;
      if (groupsize[x] == 1) ++lone;
      if (fe != NOGROUP && libcount[fe] > 1) gflag = true;
    }
  }
  if (ones > 1 || (ones == 1 && (ep > 0 || gflag))) return 0;
  if (ep == 0 && ones == 1 && lone == 1 && kocolour == en) return 2;
  if (ep == 0 && two == 2 && big == 0 && flag2) return 0;
  return 1;
}

// Shape moves around g's liberties. The sorted list seen, freed at the end, lets each point in at
// most once. Empty neighbours of a wide liberty that touches another liberty score 40. A point
// next to exactly two of g's liberties scores 40 with four empty neighbours, or 32 per extra
// liberty of adjacent owner groups, or 30 on the first line beside an attacker group of at most
// three liberties.
int shapemoves(int g, int count) {
  const int c = groupcolor[g], att = 1 - c;
  uint16_t seen = ENDLIST;
  for (int l : values(grouplibs[g])) {
    if (e(l) > 1) {
      bool touches = false;
      for (int q : values(emptynbrlist[l])) touches = touches || islib(q, g);
      if (touches)
        for (int nq : values(emptynbrlist[l]))
          if (stonesnext(nq, att) == 0 && !islib(nq, g) && insertsorted(nq, seen) == 1)
            append(count, nq, 40);
    }
    for (int nq : values(emptynbrlist[l])) {
      if (islib(nq, g) || countcommon(emptynbrlist[nq], grouplibs[g]) != 2) continue;
      if (insertsorted(nq, seen) != 1) continue;
      if (e(nq) == 4) {
        append(count, nq, 40);
      } else if (stonesnext(nq, c) > 0) {
        int b = 0;
        for (int x : values(groupsat(nq, c)))
          b += libcount[x] - countcommon(grouplibs[x], grouplibs[g]) - 1;
        if (b > 0) append(count, nq, 32 * b);
      } else if (firstline(nq) && stonesnext(nq, att) == 1) {
        const int fe = firstat(nq, att);
        if (fe != NOGROUP && libcount[fe] <= 3) append(count, nq, 30);
      }
    }
  }
  freelist(seen);
  return count;
}

// Owner candidates for depth n+1. The direct lists come first and return without selection:
// savefromlast beyond depth 1 when the owner may not take ko, and atarilist for a target in atari.
// Otherwise the moves are attacks on weak enemies, attacks on enemies of owner groups at g's
// liberties, shape moves near the root, liberty moves, and finally attacks on enemies that share
// liberties. All of these go through selectcandidates.
void defendnode(int n, int anchor, int /*group*/, int side, int item, int escapelibs,
                int kocolour, int width, int libest, int libest2) {
  const int g = pointgroup[anchor];
  const int c = groupcolor[g], att = 1 - c;
  const int last = lastpoint(n);
  // This is set before savefromlast and atarilist, which write from candfirst[n+1].
  candfirst[n + 1] = candend[n];
  int count = 0;

  if (n > 1 && kocolour != c && savefromlast(n, g, last, side)) return;
  if (libcount[g] == 1) {
    const int l = firstlib(g);
    // A lone stone in atari whose liberty has no empty neighbour and no attacker stone, while the
    // attacker may not take ko, skips atarilist and gets the full generation.
    const bool surrounded =
        kocolour != att && groupsize[g] == 1 && e(l) == 0 && stonesnext(l, att) == 0;
    if (!surrounded) {
      atarilist(n, kocolour, side, g, item);
      return;
    }
  }

  uint16_t seen = ENDLIST;
  for (int en : values(enemiesof(g))) {
    int est = 0;
    if (weakneighbour(g, en, libest2, est, item)) {
      count = attackneighbour(g, NOGROUP, en, count, libest, libest2, est, side, item, kocolour);
      insertsorted(en, seen);
    } else if (libcount[en] == 2 && twolibneighbour(g, en, count, side)) {
      insertsorted(en, seen);
    }
  }
  // The second round runs only with libest 2 or more. It takes the enemies of other owner groups
  // at liberties that defencevalue accepts and tests them with libest slack; a value of 2 attacks
  // only enemies in atari. The inner loop stops past 250 entries.
  if (libest >= 2) {
    for (int l : values(grouplibs[g])) {
      const int v = defencevalue(l, side, kocolour);
      if (v == 0) continue;
      for (int w : values(groupsat(l, c))) {
        if (w == g) continue;
        for (int e2 : values(enemiesof(w))) {
          if (insorted(e2, seen)) continue;
          if (count > 250) break;
          if (v == 1) {
            int est = 0;
            if (weakneighbour(g, e2, libest, est, item)) {
              count = attackneighbour(g, w, e2, count, libest, libest2, est, side, item, kocolour);
              insertsorted(e2, seen);
            } else if (libcount[e2] == 2 && twolibneighbour(g, e2, count, side)) {
              insertsorted(e2, seen);
            }
          } else if (libcount[e2] == 1) {
            count = attackneighbour(g, w, e2, count, libest, libest2, 1, side, item, kocolour);
          }
        }
      }
    }
  }
  freelist(seen);
  if (n <= 2) count = shapemoves(g, count);
  count = libertymoves(g, count, libest, escapelibs, item, kocolour);
  // With no candidate at all, enemies sharing t ≥ 1 liberties with g are attacked when they have
  // at most t + libest liberties. Example: t 1, libest 2 and an enemy with 3 liberties qualifies.
  if (count == 0) {
    for (int en : values(enemiesof(g))) {
      const int t = countcommon(grouplibs[g], grouplibs[en]);
      if (t >= 1 && libcount[en] <= t + libest)
        count = attackneighbour(g, NOGROUP, en, count, libest, libest2, libcount[en], side, item,
                                kocolour);
    }
  }
  candcount = count;
  selectcandidates(count, kocolour, n, width, side, g, escapelibs);
}

}  // namespace board
