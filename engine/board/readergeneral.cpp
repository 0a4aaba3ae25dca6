// The attacker's general candidates: cutting points, the points of the
// target's extended liberty set, owner groups near them, the open net, the
// ko side step and the weak attacker groups the attacker may have to save.
#include <cstdlib>

#include "engine/board/reader.h"
#include "engine/board/readerwork.h"

namespace board {

using namespace rd;

namespace {

// The distinct groups on the neighbours of p, in neighbour order.
int groupsnext(int p, int out[4]) {
  int n = 0;
  for (int q : nbrs(p)) {
    const int h = groupat(q);
    if (h == NOGROUP) continue;
    bool seen = false;
    for (int i = 0; i < n; ++i) seen = seen || out[i] == h;
    if (!seen) out[n++] = h;
  }
  return n;
}

// Everything one call works on; pool lists are given back by release().
struct general {
  // c is the target's colour, att the side to move, libs the target's liberty count, and entry the
  // candidate count on entry, restored when the whole set is dropped.
  int n, side, g, item, escapelibs, kocolour;
  int c, att, libs, entry;
  // x is the extended liberty set and joinable the owner groups merged into it; appendpoint fills
  // nearowner and openpoints for the later steps.
  uint16_t x = ENDLIST, joinable = ENDLIST, nearowner = ENDLIST, openpoints = ENDLIST;
  int nx = 0, nopen = 0;
  // hopeless marks the target as judged out of reach; keep overrides this when a point still had
  // to be kept.
  bool hopeless = false, keep = false;

  void release() {
    freelist(x);
    freelist(joinable);
    freelist(nearowner);
    freelist(openpoints);
  }
  void cuttingpoints();
  void extendedset();
  void scorepoint(int p);
  void appendpoint(int p, int score, int ecount, int attnew, bool flaga, bool flagb);
  void nearownergroups();
  void opennet();
  void kosidestep();
  void weakattackers();
  void weakgroup(int k, int lim);
};

// Where two owner groups meet at liberty l, each target liberty z beside l is stepped by the
// offset from l to h's stone. The empty point reached is a cut at 64 if it is a liberty of h: l
// (5,5), h at (6,5) and z (5,6) give (6,6). The scan of l stops at an h whose liberties, added to
// the target's, exceed 6.
void general::cuttingpoints() {
  for (int l : values(grouplibs[g])) {
    if (countat(l, c) < 2) continue;
    for (int q : nbrs(l)) {
      const int h = groupat(q);
      if (h == NOGROUP || groupcolor[h] != c || h == g) continue;
      if (libs + libcount[h] > 6) break;
      const int dx = pointx[q] - pointx[l], dy = pointy[q] - pointy[l];
      for (int z : values(emptynbrlist[l])) {
        if (!islib(z, g)) continue;
        const int w = steppoint(z, dx, dy);
        if (w != l && isempty(w) && islib(w, h)) append(candcount, w, 64);
      }
    }
  }
}

// x starts as the target's liberties. An owner group at a liberty with nonzero defencevalue adds
// its liberties when the two counts less 2 stay below escapelibs. When that group has two
// liberties, other two-liberty owner groups at its closed other liberty add theirs too.
void general::extendedset() {
  copylist(grouplibs[g], x);
  for (int l : values(grouplibs[g])) {
    if (defencevalue(l, c, kocolour) == 0) continue;
    for (int h : values(groupsat(l, c))) {
      if (h == g || libs + libcount[h] - 2 >= escapelibs) continue;
      insertsorted(h, joinable);
      merged(grouplibs[h], x);
      if (libcount[h] != 2) continue;
      const int m = otherlib(h, l);
      if (e(m) > 1 || stonesnext(m, att) != 0) continue;
      for (int h2 : values(groupsat(m, c)))
        if (h2 != h && libcount[h2] == 2) merged(grouplibs[h2], x);
    }
  }
  nx = listlength(x);
}

// Scores p as the attacker's move. A target in atari that can take back gives no candidate at its
// own liberty.
void general::scorepoint(int p) {
  const bool glib = islib(p, g);
  if (libs == 1 && glib && cancaptureback(g)) return;
  // s: the extended set with the liberties of the owner's groups at p;
  // t: the empty neighbours of p with the liberties of the attacker's.
  static pointset s, t;
  s.clear();
  s.addlist(x);
  const int ep = e(p);

  int near[4];
  const int nnear = groupsnext(p, near);
  int ownernew = 0;
  bool flaga = ep >= 2;
  t.clear();
  t.addlist(emptynbrlist[p]);
  int attlibs = 0;
  for (int i = 0; i < nnear; ++i) {
    const int h = near[i];
    if (groupcolor[h] == c) {
      ownernew += s.addlist(grouplibs[h]);
      if (libcount[h] == 1) flaga = true;
    } else {
      attlibs += t.addlist(grouplibs[h]);
      if (libcount[h] + ep >= 3) flaga = true;
    }
  }
  const int attnew = ep + attlibs - 1;

  // est is the owner's liberty estimate after the move: nx 4, flaga false and one empty neighbour
  // of p outside s give est 3 and score 96.
  const int est = nx + (flaga ? ownernew : 0) + s.countout(emptynbrlist[p]) - 2;
  int score = 32 * est;
  if (flaga && libs >= 3 && attnew < libs) score -= 32;
  if (libs == 1 && glib) score = 50;
  if (libs == 2) {
    if (attnew > 1 && (ep > 1 || stonesnext(p, att) > 0)) score += glib ? 32 : -32;
    if (!glib) score -= 32;
  }
  const bool droppedhopeless = est > escapelibs && (libs > 3 || (libs == 3 && glib));

  if (ep == 0) {
    int natari = 0;
    bool two = false, shared = false, weak = false;
    for (int h : values(groupsat(p, att))) {
      if (libcount[h] == 1) ++natari;
      if (libcount[h] == 2) two = true;
      if (libs > 2 && libcount[h] <= libs && countcommon(grouplibs[h], grouplibs[g]) >= 2)
        shared = true;
    }
    // A one-liberty stone at p that puts nothing in atari is weak, so the candidates go to its
    // two-liberty neighbours instead: their captures and their other liberty m. weak marks a small
    // such group left without a move; lastappended stops m from following itself directly.
    if (attnew == 1 && natari == 0) {
      if (est > escapelibs && libs > 2) hopeless = true;
      int lastappended = NOSQUARE;
      auto add = [&](int point, int v) {
        append(candcount, point, v);
        lastappended = point;
      };
      for (int h : values(groupsat(p, att))) {
        if (libcount[h] != 2) continue;
        for (int xo : values(enemiesof(h)))
          if (libcount[xo] == 1) add(firstlib(xo), 8 * (groupsize[xo] + 4 * libs) - 32);
        const int m = otherlib(h, p);
        if (m == lastappended) continue;
        if (e(m) > 1) {
          add(m, 32 * libs - 32);
        } else if (stonesnext(m, att) > 1) {
          const int atm = countat(m, att);
          for (int y : values(groupsat(m, att))) {
            if (y == h) continue;
            if (libcount[y] > 2 || atm > 2) {
              add(m, 8 * (libcount[y] + 4 * libs) - 32);
            } else {
              for (int xo : values(enemiesof(y)))
                if (libcount[xo] == 1) add(firstlib(xo), 16 * libs - 16);
              if (libcount[y] == 2)
                for (int a : values(groupsat(m, att)))
                  if (libcount[a] == 2 && islib(p, a)) add(m, 32 * libs - 8);
            }
          }
        } else if (e(m) == 1 && !insorted(firstempty(m), x) &&
                   stonesnext(firstempty(m), att) > 0) {
          add(m, 32 * libs - 40);
        } else if (groupsize[h] <= 4) {
          weak = true;
        }
      }
    }
    // p stays if it shares liberties, gives atari, is weak, or leaves the stone two or more
    // liberties. The exception is exactly two liberties against a target of three or more with no
    // two-liberty attacker group beside p.
    if (shared || natari > 0 || weak || (attnew >= 2 && !(attnew == 2 && libs > 2 && !two))) {
      appendpoint(p, score, ep, attnew, flaga, false);
    } else if (droppedhopeless) {
      hopeless = true;
    }
  } else if (ep == 1) {
    // With one empty neighbour xe, flagb marks the first owner group that p presses, ownatari an
    // unhandled owner group in atari, and attlive an attacker group at p with more than one
    // liberty.
    const int xe = firstempty(p);
    bool flagb = false, ownatari = false, attlive = false;
    for (int q : nbrs(p)) {
      const int h = groupat(q);
      if (h == NOGROUP) continue;
      if (groupcolor[h] == c) {
        bool handled = false;
        if (libcount[h] == 2 && !flagb) {
          if (e(xe) <= 1 || s.countout(emptynbrlist[xe]) == 0) {
            score += 32;
            flagb = true;
            handled = true;
          } else if (e(xe) == 2 && pointline[xe] != 0 && stonesnext(xe, c) == 0) {
            const int y = beyond(p, xe);
            if (isempty(y) && stonesnext(y, c) == 0 && (e(y) > 1 || stonesnext(y, att) > 0)) {
              score += 8;
              flagb = true;
              handled = true;
            }
          }
        }
        if (!handled && h != g && libcount[h] > 2 && !flagb && e(xe) == 1 &&
            countcommon(grouplibs[g], grouplibs[h]) == 1) {
          score += 16;
          flagb = true;
          handled = true;
        }
        if (!handled && libcount[h] == 1) ownatari = true;
      } else if (libcount[h] > 1) {
        attlive = true;
      }
    }
    if (attlive) {
      appendpoint(p, score, ep, attnew, flaga, flagb);
    } else {
      // Without a living attacker group, xe is offered at 32*libs-32, raised by half the score
      // when below it, along with captures beside attacker groups in atari at p that do not touch
      // the target. p itself stays only with flagb or ownatari, which also sets keep.
      if (!islib(xe, g) && stonesnext(p, att) == 0) {
        int v = 32 * libs - 32;
        if (v < score / 2) v += score / 2;
        append(candcount, xe, v);
      }
      for (int a : values(groupsat(p, att))) {
        if (libcount[a] != 1 || insorted(a, enemygroups[g])) continue;
        for (int k : values(enemiesof(a)))
          if (libcount[k] == 1) append(candcount, firstlib(k), score + 8);
      }
      if (flagb || ownatari) {
        keep = true;
        appendpoint(p, score, ep, attnew, flaga, flagb);
      } else if (droppedhopeless) {
        hopeless = true;
      }
    }
  } else {
    appendpoint(p, score + 16, ep, attnew, flaga, false);
  }
}

// Appends p and adjusts its score by pointline, contact and neighbours; when append leaves
// candcount unchanged, no adjustment is made.
void general::appendpoint(int p, int score, int ep, int attnew, bool flaga, bool flagb) {
  const int idx = candcount;
  append(candcount, p, score);
  if (candcount == idx) return;
  int adj = 0;
  if (pointline[p] == 0) {
    adj -= 8;
  } else if (pointline[p] == 1) {
    adj -= 4;
    if (ep == 2) {
      bool both = true;
      for (int z : values(emptynbrlist[p])) both = both && stonesnext(z, att) > 0;
      if (both) adj += 16;
    }
  } else if (pointline[p] == 2) {
    adj -= 2;
  }
  if (stonesnext(p, att) > 0) adj += 8;

  // An empty neighbour with owner stones and no attacker stones adds 8, plus 2*(4-l) for each
  // owner group there with l below 5. Wide open neighbours count in cnt, and the second one enters
  // p into openpoints once; cnt 2 adds 8 and cnt 3 adds 24.
  int cnt = 0;
  for (int q : nbrs(p)) {
    const int h = groupat(q);
    if (h == NOGROUP) {
      if (stonesnext(q, att) == 0 && stonesnext(q, c) > 0) {
        adj += 8;
        for (int y : values(groupsat(q, c)))
          if (libcount[y] < 5) adj += 2 * (4 - libcount[y]);
      }
      if (!flagb && libs > 2 && stonesnext(q, c) > 0 && !islib(q, g)) {
        if (flaga) {
          adj += 8;
        } else {
          adj += 16;
          if (stonesnext(q, att) == 0) {
            adj += 16;
            if (e(q) < 3) adj += 32;
          }
        }
      } else if (e(q) == 4 || (e(q) == 3 && stonesnext(q, c) == 0)) {
        if (++cnt == 2 && insertsorted(p, openpoints) == 1) ++nopen;
      }
    } else if (groupcolor[h] == att) {
      // Next to an attacker group of t liberties, growth toward min(attnew, t+2) is rewarded. A
      // group in atari adds 32 per stone beyond the first and 32 per liberty of its other enemies.
      // Every attacker group costs 2+t.
      const int t = libcount[h];
      const int m = std::min(attnew, t + 2);
      if (libs < t) {
        if (t < m && t < 5) adj += 8 * (m - t);
      } else {
        if (t < m) adj += 8 * (libs - t) + (libs <= m ? 8 : 0) + 8 * (m - t);
        if (t == 1) {
          adj += 32 * groupsize[h] - 32;
          for (int y : values(enemiesof(h)))
            if (y != g) adj += 32 * libcount[y];
        }
      }
      adj -= 2 + t;
    } else if (h != g && !flagb && !insorted(h, joinable)) {
      if (libcount[h] == 2)
        adj += 64;
      else if (libcount[h] < libs)
        adj += 32;
      if (libcount[h] == 2 || libcount[h] == 3) insertsorted(h, nearowner);
    }
  }
  if (cnt > 1) adj += 16 * cnt - 24;
  candscore[idx] += adj;

  // Crawling along the first line: the points beside it that the attacker
  // can also block from.
  if (firstline(p) && ep == 2) {
    for (int z : values(emptynbrlist[p])) {
      // Each point is scored 16 below the last appended candidate, so a second one lies 32 below p
      // when both are added.
      if (stonesnext(z, att) > 0 && e(z) > 1 && candcount > 0)
        append(candcount, z, candscore[candcount - 1] - 16);
    }
  }
}

// Takes owner groups whose liberties, added to the target's less 2, are at most 4. Their liberties
// outside x that are open or touch the attacker and join two owner groups score 32*(nx-2), plus 64
// or 32 when the first other owner group there has two or three liberties.
void general::nearownergroups() {
  for (int h : values(nearowner)) {
    if (libcount[h] + libs - 2 > 4) continue;
    for (int m : values(grouplibs[h])) {
      if (insorted(m, x)) continue;
      if (!(e(m) > 1 || stonesnext(m, att) > 0) || countat(m, c) < 2) continue;
      int v = 32 * (nx - 2);
      for (int o : values(groupsat(m, c))) {
        if (o == h) continue;
        if (libcount[o] == 2) v += 64;
        else if (libcount[o] == 3) v += 32;
        break;
      }
      append(candcount, m, v);
    }
  }
}

// Needs exactly two wide open points, diagonal to each other, against a target of two or three
// liberties. The lower empty point next to both, if above pointline 1, gets 110. Each open point
// touching attacker stones adds 8, and 8 more when its first attacker group has four liberties, so
// 142 at most.
void general::opennet() {
  if (hopeless || (libs != 2 && libs != 3) || nopen != 2) return;
  const int r1 = listvalue[openpoints], r2 = listvalue[listnext[openpoints]];
  if (std::abs(pointx[r1] - pointx[r2]) != 1 || std::abs(pointy[r1] - pointy[r2]) != 1) return;
  // The smallest empty point next to both; none means no net here.
  int q = NOSQUARE;
  for (int t : {pointat(pointx[r1], pointy[r2]), pointat(pointx[r2], pointy[r1])})
    if (isempty(t) && t < q) q = t;
  if (q == NOSQUARE || pointline[q] <= 1) return;
  int v = 110;
  for (int r : {r1, r2}) {
    if (stonesnext(r, att) == 0) continue;
    v += 8;
    const int a = firstat(r, att);
    if (a != NOGROUP && libcount[a] >= 4) v += 8;
  }
  append(candcount, q, v);
}

// The target is in atari, and its liberty l has one empty neighbour z and touches only the target
// and one attacker stone. If that stone is a lone stone in atari, no other enemy is in atari, and
// z has more than one empty neighbour, z is offered at 45.
void general::kosidestep() {
  if (libs != 1) return;
  const int l = firstlib(g);
  if (e(l) != 1 || countat(l, c) != 1 || stonesnext(l, att) != 1) return;
  const int z = firstempty(l);
  int s = NOGROUP;
  for (int q : nbrs(l)) {
    const int h = groupat(q);
    if (h != NOGROUP && groupcolor[h] == att) s = h;
  }
  if (s == NOGROUP || groupsize[s] != 1 || libcount[s] != 1 || e(z) <= 1) return;
  for (int k : values(enemiesof(g)))
    if (k != s && libcount[k] == 1) return;
  append(candcount, z, 45);
}

// lim is one below the target's liberties, or 1 for a target in atari whose liberty has at most
// one empty neighbour. With libs 3, enemies of two liberties or fewer are examined unless
// quickcapture puts them beyond lim.
void general::weakattackers() {
  if (hopeless) return;
  int lim = libs - 1;
  if (libs == 1 && e(firstlib(g)) <= 1) lim = 1;
  if (lim <= 0) return;
  for (int k : values(enemiesof(g))) {
    const int t = libcount[k];
    if (t > lim) continue;
    int est2 = 0;
    if (t != 1 && quickcapture(k, lim, item, est2) > lim) continue;
    weakgroup(k, lim);
  }
}

// Offers the attacker's moves that save enemy group k: captures around it, its liberties and its
// best extension, each scored from the owner groups around it.
void general::weakgroup(int k, int lim) {
  const int t = libcount[k];
  int base = std::min(16 * static_cast<int>(groupsize[k]), 96);

  if (t == 1) {
    const int lk = firstlib(k);
    // v sums lk's empty neighbours, k's size, the target's liberties and every other surrounding
    // owner group's liberties: two empty neighbours, one stone and libs 2 give 96 before the rest.
    int v = 32 * (e(lk) + groupsize[k] + libs - 2);
    for (int m : values(enemiesof(k)))
      if (m != g) v += 32 * libcount[m];
    for (int z : values(emptynbrlist[lk])) {
      if (e(z) > 2 || stonesnext(z, att) > 0) continue;
      for (int q : nbrs(z)) {
        const int h = groupat(q);
        if (h != NOGROUP && h != g) v += 32 * libcount[h] - 32;
      }
    }
    if (groupsize[k] == 1 && e(lk) <= 1) v = std::min(v, 256);
    for (int m : values(enemiesof(k))) {
      depend(item, m);
      if (libcount[m] == 1 && firstlib(m) != lk)
        append(candcount, firstlib(m), 16 * groupsize[m] - 16 + v);
    }
    if (kocolour == att && groupsize[k] == 1 && stonesnext(lk, c) == 0 && e(lk) == 1)
      append(candcount, firstempty(lk), v);
    if (!islib(lk, g)) append(candcount, lk, v);
    return;
  }

  bool sure = false, free = true;
  // sure marks a two-liberty k next to a target of three or more liberties, with a closed liberty
  // touched by one attacker stone. Without a liberty that has room or owner stones, nothing is
  // offered. free stays false unless some liberty touches two attacker stones or an extension
  // there gains two points.
  if (t == 2 && libs > 2) {
    bool open = false;
    free = false;
    for (int m : values(grouplibs[k])) {
      if (!sure && (e(m) <= 1 || (e(m) <= 2 && firstline(m))) && stonesnext(m, att) == 1) {
        base = std::min(32 * (libs + groupsize[k]), 96);
        sure = true;
      }
      if (e(m) > 1 || stonesnext(m, c) > 0) open = true;
      if (stonesnext(m, att) > 1 || countmissing(grouplibs[k], emptynbrlist[m]) > 1) free = true;
    }
    if (!open) return;
    if (!sure) base += 16;
  }

  int s = base;
  for (int m : values(enemiesof(k))) {
    if (m == g) continue;
    if (sure) {
      s += 32 * libcount[m];
    } else if (libcount[m] >= 5) {
      s += 48;
      break;
    } else {
      s += 8 * libcount[m] - 8;
    }
    if (s > 128) {
      s = 128;
      break;
    }
  }

  // The attacker's best extension of k.
  int entryscore = 0, entrypoint = NOSQUARE;
  bool big = false;
  for (int m : values(grouplibs[k])) {
    if (!sure && islib(m, g)) continue;
    // k's liberties with those the extension at m would bring.
    static pointset tl;
    tl.clear();
    tl.addlist(grouplibs[k]);
    int gain = countmissing(grouplibs[k], emptynbrlist[m]) - 1;
    tl.addlist(emptynbrlist[m]);
    for (int a : values(groupsat(m, att)))
      if (a != k) gain += tl.addlist(grouplibs[a]);
    int touch = 0;
    for (int z : values(groupsat(m, c))) {
      touch = 1;
      if (libcount[z] == 1) {
        gain += groupsize[z];
        for (int y : values(enemiesof(z)))
          if (y != k) gain += tl.addlist(grouplibs[y]);
      } else if (libcount[z] == 2 && gain > 0) {
        gain += 2;
      }
    }
    // s 64, gain 2 and touch 1 give 96. A gainless move at small s, or any move when not free,
    // keeps only 8*(gain+2*touch).
    int val = s + 8 * (gain + 2 * touch);
    if ((gain < 1 && s <= 96) || !free) val -= s;
    if (val > entryscore) {
      entryscore = val;
      entrypoint = m;
      big = t + gain > lim + 1 && t + gain > 2;
    }
  }
  if (entrypoint != NOSQUARE) {
    if (t > 1 && e(entrypoint) <= 1 && stonesnext(entrypoint, c) == 0)
      entryscore = std::min(entryscore, 28);
    append(candcount, entrypoint, entryscore);
  }
  // A big extension is enough. Otherwise owner groups in atari beside k give capture points. When
  // k has two or more liberties, each two-liberty owner group's fullest liberty is offered at
  // s+16+best, unless a liberty with four or more is judged too open.
  if (big) return;

  for (int m : values(enemiesof(k))) {
    if (libcount[m] == 1) {
      const int q = firstlib(m);
      int x5 = e(q) + groupsize[m];
      for (int y : values(enemiesof(m))) x5 += countmissing(grouplibs[k], grouplibs[y]);
      append(candcount, q, s + 8 * std::min(5, x5));
    } else if (t >= 2 && libcount[m] == 2) {
      int best = -1, bestpoint = NOSQUARE;
      bool abandoned = false;
      for (int r : values(grouplibs[m])) {
        int cnt = e(r);
        bool atari = false;
        for (int o : values(groupsat(r, c))) {
          if (libcount[o] == 1) atari = true;
          if (o != m) cnt += libcount[o] - 1;
        }
        const bool closed = e(r) == 0 || (e(r) == 1 && e(firstempty(r)) > 1);
        if (cnt >= 4 && (best >= 4 || (!atari && closed))) {
          abandoned = true;
          break;
        }
        if (cnt > best ||
            (cnt == best && bestpoint != NOSQUARE && pointline[r] > pointline[bestpoint])) {
          best = cnt;
          bestpoint = r;
        }
      }
      if (!abandoned && best > 1) append(candcount, bestpoint, s + 16 + best);
    }
  }
}

}  // namespace

// Cutting points are looked for only at depth 2 or less. The later steps read nearowner,
// openpoints, nopen and hopeless left by scorepoint, so they must follow it. A hopeless result
// without keep drops every candidate added here.
void attackgeneral(int n, int side, int g, int item, int escapelibs, int kocolour) {
  general a{n, side, g, item, escapelibs, kocolour, groupcolor[g], side, libcount[g], candcount};
  if (n <= 2) a.cuttingpoints();
  a.extendedset();
  for (int p : values(a.x)) a.scorepoint(p);
  if (a.hopeless && !a.keep) {
    candcount = a.entry;
    a.release();
    return;
  }
  a.nearownergroups();
  a.opennet();
  a.kosidestep();
  a.weakattackers();
  a.release();
}

}  // namespace board
