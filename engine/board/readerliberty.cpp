// The owner's liberty moves: every liberty of the target scored as the
// owner's move there, with related captures, connections, approach and
// hane points inserted or appended beside it, then candidates from the own
// groups the liberties connect, and a pass when nothing helps.
#include "engine/board/reader.h"
#include "engine/board/readerwork.h"

namespace board {

using namespace rd;

namespace {

// Working values of one call.
struct libertywork {
  // g is the target, c its owner and att the attacker; libest is the target's liberty estimate and
  // count the end of the candidate list.
  int g, c, att, libest, escapelibs, item, kocolour;
  int count;
  // allsmall holds while no liberty shows a real gain, and deadlibs counts liberties that help
  // nothing; together they decide the closing pass.
  bool allsmall = true;
  int deadlibs = 0;
  // ownatariany carries across liberties, so the penalty in E depends on the order in which
  // liberties are scored.
  bool ownatariany = false;
  // mergedown holds the owner groups the defence would join, others the groups seen at one liberty
  // so far, and f3seen the F3 points already added.
  uint16_t mergedown = ENDLIST, others = ENDLIST, f3seen = ENDLIST;
  // after0 of the last liberty scored, read by G1.
  int lastafter0 = 0;

  // The candidate of the liberty being scored sits at slot; inserted
  // candidates go in front of it.
  int slot = 0;
  // Writes at slot and moves both slot and count on; the liberty's own candidate is appended
  // afterwards, behind everything inserted.
  void insert(int p, int v) {
    if (slot + 1 >= CANDLIMIT) return;
    candpoint[slot] = static_cast<uint16_t>(p);
    candscore[slot] = v;
    ++slot;
    count = slot;
  }
  void liberty(int l);
  void extras(int l, int nearflag, int maxe);
  void connections();
};

// gain counts l's empty neighbours that are new to the target: a target of 2 liberties where l
// opens two new points gives afterl 3.
void libertywork::liberty(int l) {
  const int lg = libcount[g];
  const int el = e(l);
  const int oppl = stonesnext(l, att);
  const int nl = el == 1 ? firstempty(l) : NOSQUARE;
  int gain = countmissing(grouplibs[g], emptynbrlist[l]);
  int after0 = libest - 1 + gain;
  int afterl = lg - 1 + gain;
  int maxe = 0, mine = 1000, ext = 0;
  bool nearflag = false, capflag = false, ownatari = false, ownother = false, b1done = false;
  bool extflag = false;
  int mergegain = 0, ladder1 = 0, lastother = NOSQUARE;
  // The target's liberties with those a stone at l would add.
  static pointset tmp;
  tmp.clear();
  tmp.addlist(grouplibs[g]);
  tmp.addlist(emptynbrlist[l]);
  slot = count;

  // A. Base score.
  int score = 32 * gain - 32;
  if (gain > 1) allsmall = false;
  if (el == 1) {
    if (lg > 2) score += 4 * e(nl);
    if (stonesnext(nl, att) == 0 && e(nl) != 4 && !(lg == 2 && e(nl) == 3)) {
      bool narrow = false;
      for (int q : values(emptynbrlist[nl]))
        if (e(q) <= 2 && stonesnext(q, c) == 0) narrow = true;
      if (!narrow) score += 4 * e(nl);
    }
  }
  // pointline 0 gives -10, pointline 3 gives +2, and above 5 gives +10.
  score += pointline[l] <= 5 ? 4 * pointline[l] - 10 : 10;
  // extflag starts true when l touches no enemy and leads through nl to a point with one exit and
  // no owner stones; an enemy at l with el-1+le above 1 also sets it.
  extflag = groupsat(l, att) == ENDLIST && el == 1 && e(nl) == 1 && stonesnext(nl, c) == 0;

  // B. Enemy groups at the liberty.
  const int enemiesatl = countat(l, att);
  const int ownatl = countat(l, c);
  for (int en : values(groupsat(l, att))) {
    const int le = libcount[en];
    if (el - 1 + le > 1) extflag = true;
    maxe = std::max(maxe, le);
    mine = std::min(mine, le);
    if (le >= 3 && el == 0 && ownatl >= 2) {
      if (!b1done) {
        b1done = true;
        score += 16;
        for (int x : values(groupsat(l, c)))
          if (x != g && libcount[x] == 2) score += 16;
      }
      if (le == 3)
        for (int m : values(grouplibs[en]))
          if (m != l && (e(m) > 0 || stonesnext(m, c) > 0))
            insert(m, 8 * (stonesnext(m, c) + e(m)));
    }
    if (le == 2 && enemiesatl == 1) {
      if (el == 1) {
        if (islib(nl, en)) insert(nl, 16 * groupsize[en]);
      } else if (el == 0) {
        const int m = otherlib(en, l);
        if (stonesnext(m, c) == 0 && e(m) == 0 && countat(m, att) >= 2)
          for (int y : values(groupsat(m, att))) {
            if (y == en || libcount[y] > 4) continue;
            for (int q : values(grouplibs[y]))
              if (stonesnext(q, c) > 0 || e(q) > 1) insert(q, 8 * (stonesnext(q, c) + e(q)));
          }
      }
    }
    // Capturing an enemy of s stones adds 32*s-16, plus the liberties its other neighbours keep
    // apart from the target, plus 32 when it touches one owner group and l is open or shared by
    // enemies.
    if (le == 1) {
      // The capture terms apply to every enemy group in atari here, also
      // one that touches the target itself.
      score += 32 * groupsize[en] - 16;
      for (int y : values(enemiesof(en))) {
        if (y == g) continue;
        bool connects = false;
        for (int p : values(grouplibs[y]))
          if (islib(p, g) && defencevalue(p, c, kocolour) == 1) connects = true;
        if (!connects) score += 32 * (libcount[y] - countcommon(grouplibs[g], grouplibs[y]));
      }
      if (listlength(enemygroups[en]) == 1 && (el > 1 || enemiesatl >= 2)) score += 32;
      after0 += groupsize[en];
      afterl += groupsize[en];
      capflag = true;
      allsmall = false;
    } else if (le <= afterl) {
      for (int x : values(groupsat(l, c)))
        if (libcount[x] == 1) score += 16;
      // For a two-liberty enemy whose other liberty m is closed with one attacker stone, the chase
      // is scored from the liberties of the groups around it. Otherwise it is scored at 24 per
      // liberty from cnt, reached through l, and d2, what the enemy would win at m.
      if (le == 2) {
        capflag = true;
        const int m = otherlib(en, l);
        const int em = e(m);
        bool handled = false;
        if ((em <= 1 || (em == 2 && insorted(l, emptynbrlist[m]))) && stonesnext(m, att) == 1) {
          int sum = 0;
          bool spoilt = false;
          for (int y : values(enemiesof(en))) {
            if (libcount[y] == 1 && firstlib(y) != l) spoilt = true;
            else sum += libcount[y];
          }
          if (!spoilt) {
            score += 32 * sum + 24 * groupsize[en] - 24;
            handled = true;
          }
        }
        if (!handled) {
          int cnt = -1;
          static pointset t;
          t.clear();
          t.addlist(grouplibs[g]);
          for (int q : values(emptynbrlist[l])) {
            if (islib(q, g)) continue;
            cnt += t.addlist(emptynbrlist[q]);
            for (int z : values(groupsat(q, c))) cnt += t.addlist(grouplibs[z]) - 1;
          }
          t.clear();
          t.addlist(grouplibs[g]);
          int d2 = groupsize[en] - 1 + t.addlist(emptynbrlist[m]);
          for (int y : values(enemiesof(en)))
            if (y != g) d2 += t.addlist(grouplibs[y]);
          // ladder1 keeps the least d2 over the two-liberty enemies; the first one only records
          // it.
          if (ladder1 != 0) {
            ladder1 = std::min(ladder1, d2);
            score += 24 * ladder1;
          } else {
            ladder1 = d2;
          }
          cnt = std::min(cnt, d2);
          if (cnt > 0) score += 24 * cnt;
          if (stonesnext(m, c) == 0 && em <= 1) score += 24;
        }
      }
    } else {
      const int common = countcommon(grouplibs[g], grouplibs[en]);
      if (le == 3 && gain == 1 && lg == 2 && common > 1) {
        score += 16;
      } else if (le <= lg + gain && common >= le - 1) {
        score += 16;
        capflag = true;
      }
    }
    // le 2 adds 4 and le 3 adds 1.
    if (le == 2 || le == 3) score += 10 - 3 * le;
  }

  // C. Own groups at the liberty.
  const bool several = ownatl >= 2;
  for (int x : values(groupsat(l, c))) {
    if (several && extflag && libcount[x] == 2) {
      const int o = otherlib(x, l);
      // lastother compares only with the previous group's other liberty, so just consecutive
      // repeats are skipped.
      if (o != lastother) {
        lastother = o;
        if (stonesnext(o, att) == 0 && e(o) == 0) score += 32;
      }
    }
    if (x == g) continue;
    if (several && oppl == 0 && el == 1 && stonesnext(nl, att) == 0 && libcount[x] == 2)
      score += islib(nl, x) ? 32 : 64;
    ownother = true;
    if (oppl > 0 && countcommon(grouplibs[g], grouplibs[x]) == 2) {
      for (int z : values(enemiesof(x)))
        if (insorted(z, enemygroups[g]) && libcount[z] <= 2 && !islib(l, z) &&
            countcommon(grouplibs[z], grouplibs[g]) >= 1)
          score += 64;
    }
    if (libcount[x] == 1) {
      score += 32;
      ownatari = true;
      ownatariany = true;
      if (kocolour == c && groupsize[x] == 1 && stonesnext(l, att) == 0 && el == 1)
        insert(nl, score);
    }
    if (lg == 2 && libcount[x] == 2 && (el > 1 || (oppl > 0 && el > 0))) score += 48;
    // A connection through the single shared point nl merges x's liberties without entering
    // mergedown.
    if (el == 1 && oppl == 0 && lg == 2 && e(nl) == 1 && islib(nl, g) && countat(nl, c) == 1) {
      const int gx = tmp.addlist(grouplibs[x]);
      afterl += gx;
      mergegain += gx;
      continue;
    }
    // With defencevalue 1, x is joined; its gain counts in full when the reversed ko state gives
    // 2, else in half: gx 3 gives 1.
    const int v = defencevalue(l, c, kocolour);
    if (v == 1) {
      insertsorted(x, mergedown);
      const int gx = tmp.addlist(grouplibs[x]);
      afterl += gx;
      const int k2 = kocolour == 2 ? 2 : 1 - kocolour;
      mergegain += defencevalue(l, c, k2) == 2 ? gx : gx / 2;
    } else if (lg == 2 && libcount[x] == 2 && ownatl == 2) {
      const int gx = tmp.addlist(grouplibs[x]);
      afterl += gx;
      mergegain += 1 + gx;
      insert(otherlib(x, l), 5);
    } else {
      // A group met at a second liberty moves from others to mergedown.
      if (insorted(x, others))
        insertsorted(x, mergedown);
      else
        insertsorted(x, others);
      const int gx = tmp.addlist(grouplibs[x]);
      afterl += gx;
      mergegain += gx;
    }
  }

  // D. Empty neighbours of the liberty.
  const bool open = el <= 1 && oppl == 0;
  for (int q : values(emptynbrlist[l])) {
    const int eq = e(q);
    const int oppq = stonesnext(q, att);
    // A neighbour with one exit adds 32, or 64 when l itself is closed or touched by the attacker.
    if (eq == 1 && oppq == 0) {
      score += open ? 32 : 64;
      nearflag = true;
    } else if (!open && eq == 2 && oppq == 0) {
      for (int r : values(emptynbrlist[q])) {
        if (r == l || e(r) > 2 || stonesnext(r, att) != 0) continue;
        score += e(r) == 1 ? 48 : 16;
        if (pointline[q] != 0) nearflag = true;
      }
    } else if (eq > 2 && !islib(q, g)) {
      const int x = countmissing(grouplibs[g], emptynbrlist[q]) - 1;
      if (x > 0) {
        if (oppq == 0) score += 8;
        score += 16 * x;
        // ext keeps the largest of these terms, and E takes it back, so only the others remain.
        ext = std::max(ext, 16 * x);
      }
    }
    // Libcount 4 with gain 1 adds 16.
    if (!islib(q, g))
      for (int z : values(groupsat(q, c)))
        if (libcount[z] >= 3 && gain >= 1 && lg - 1 + gain > 2)
          score += 8 * (libcount[z] + 2 * gain - 4);
    if (oppq == 0)
      for (int r : values(emptynbrlist[q]))
        if (!islib(r, g) && stonesnext(r, c) > 0) {
          score += 4 * (4 - eq);
          if (stonesnext(r, att) == 0) score += 4;
        }
  }

  // E. Closing the liberty.
  after0 += mergegain;
  if (mergegain >= 2) allsmall = false;
  // A liberty that adds nothing and faces no enemy stronger than the target counts as dead.
  if (gain == 0 && maxe <= lg) ++deadlibs;
  if ((maxe > 0 && mergegain > 0) || mergegain > 1) score += 32 * mergegain + 12;
  bool connected = false;
  if (!capflag) {
    if (mergegain == 1 && maxe <= lg) {
      score += 40;
      connected = true;
    } else if (mine < after0) {
      score += 32;
    }
  }
  if (!connected && mergegain > 2 && maxe > 0) allsmall = false;
  score -= ext;
  if (el == 0 && oppl == 0 && !capflag && !ownatariany) score -= 32;
  // l is kept only if it leaves more than one liberty and gains, captures, connects, opens or
  // relieves an own atari.
  const bool stays = afterl > 1 && (mergegain + gain >= 1 || capflag || el >= 2 || nearflag ||
                                    (allsmall && ownother) || ownatari);
  count = slot;
  if (stays) append(count, l, score);
  lastafter0 = after0;

  extras(l, nearflag, maxe);
}

void libertywork::extras(int l, int nearflag, int maxe) {
  const int lg = libcount[g];
  const int el = e(l);
  const int oppl = stonesnext(l, att);
  const int fe = firstat(l, att);
  const bool weakfe = fe != NOGROUP && libcount[fe] <= 2;

  // F1. Captures that rescue an own group in atari at the liberty.
  if (el <= 1 && (oppl == 0 || (oppl == 1 && weakfe))) {
    for (int x : values(groupsat(l, c))) {
      if (x == g || libcount[x] != 1) continue;
      for (int y : values(enemiesof(x))) {
        if (libcount[y] != 1) continue;
        // v is 32 per captured stone plus 16, plus 32 per liberty of the captured group's other
        // neighbours.
        int v = 32 * groupsize[y] + 16;
        for (int z : values(enemiesof(y)))
          if (z != g && z != x) v += 32 * libcount[z];
        append(count, firstlib(y), v);
      }
    }
  }

  // F2. The points beyond the liberty.
  if ((oppl == 0 && el <= 2) || (pointline[l] == 2 && oppl == 0 && lg > 2) ||
      (oppl == 1 && weakfe && el == 1)) {
    for (int nq : values(emptynbrlist[l])) {
      if (islib(nq, g)) continue;
      for (int y : values(groupsat(nq, att)))
        if (libcount[y] == 1) {
          append(count, nq, 32 * groupsize[y] + 16);
          break;
        }
      if (stonesnext(nq, c) > 0) {
        for (int z : values(groupsat(nq, c)))
          if (!insorted(z, mergedown))
            append(count, nq, 32 * countmissing(grouplibs[g], grouplibs[z]) - 32);
      } else if (e(nq) >= 2) {
        append(count, nq, 32 * countmissing(grouplibs[g], emptynbrlist[nq]));
      } else if (pointline[nq] > 1 || (firstline(nq) && firstline(l))) {
        const int q = beyond(l, nq);
        if (isempty(q) && stonesnext(q, c) > 0)
          for (int z : values(groupsat(q, c))) {
            if (insorted(z, mergedown)) continue;
            int s = 32 * countmissing(grouplibs[g], grouplibs[z]) - 32;
            if (stonesnext(q, att) > 0) s /= 2;
            append(count, nq, s);
          }
      }
    }
  }

  // F3. The open side of a liberty with a near dead end.
  if (nearflag && oppl == 0 && el == 2) {
    const int a = firstempty(l);
    const int b = listvalue[listnext[emptynbrlist[l]]];
    // Takes the empty neighbour touching attacker stones, else the second one; f3seen lets each
    // point in once over all liberties.
    const int p = stonesnext(a, att) > 0 ? a : b;
    if (!islib(p, g) && !insorted(p, f3seen) &&
        ((stonesnext(p, c) > 0 && stonesnext(p, att) > 0) || e(p) > 2)) {
      append(count, p, 64);
      insertsorted(p, f3seen);
    }
  }

  // F4. Reaching out from a liberty with one exit.
  if (el == 1 && maxe == 0 && lg > 1) {
    const int nq = firstempty(l);
    if (!islib(nq, g)) {
      const int oppn = stonesnext(nq, att);
      bool ok = oppn < 3;
      if (pointline[nq] == 1) {
        if (oppn == 2) ok = false;
        else if (oppn == 1 && firstline(l) && isempty(beyond(l, nq))) ok = false;
      }
      if (pointline[nq] == 0 && oppn == 1) {
        const int fa = firstat(nq, att);
        if (fa != NOGROUP && libcount[fa] > 1) ok = false;
      }
      bool atari = false;
      for (int y : values(groupsat(nq, att)))
        if (libcount[y] == 1) atari = true;
      for (int x : values(groupsat(nq, c)))
        if (libcount[x] == 2 && e(nq) == 1 && stonesnext(nq, c) == 1) ok = false;
      if (ok) {
        // pointline 0 or 1 of l and each attacker group with two or more liberties on a diagonal
        // count one each; two bar the reach.
        int cnt = pointline[l] <= 1 ? 1 : 0;
        for (int d : diags(l)) {
          const int h = groupat(d);
          if (h != NOGROUP && groupcolor[h] == att && libcount[h] >= 2) ++cnt;
        }
        if (cnt >= 2) ok = false;
      }
      if ((atari || ok) && (oppn > 0 || e(nq) > 1)) {
        // 20 along the first line when nq has no owner stones, else 64.
        append(count, nq, firstline(l) && firstline(nq) && stonesnext(nq, c) == 0 ? 20 : 64);
        if (oppn == 0 && e(nq) == 2) {
          for (int r : values(emptynbrlist[nq]))
            if (r != l && !islib(r, g)) append(count, r, 64);
        }
      }
    }
  }

  // F5. The hane along the first line.
  if (firstline(l) && el == 2 && lg > 2) {
    for (int nq : values(emptynbrlist[l])) {
      if (e(nq) != 2 || stonesnext(nq, att) != 1 || !firstline(nq)) continue;
      // 32 plus 32 for each further neighbour of nq touching owner stones.
      int v = 32;
      for (int r : values(emptynbrlist[nq]))
        if (r != l && stonesnext(r, c) > 0) v += 32;
      append(count, nq, v);
      allsmall = false;
    }
  }
}

void libertywork::connections() {
  const int lg = libcount[g];
  // G1. Own groups the connected groups could join in turn.
  if (lastafter0 > 1 && mergedown != ENDLIST) {
    // Reached only when the last liberty scored left after0 above 1. It adds owner groups joinable
    // through a closed liberty with defencevalue 1 while the total liberties stay within
    // escapelibs.
    uint16_t collected = ENDLIST;
    for (int x : values(mergedown)) {
      if (libcount[x] - 1 + lg > escapelibs) continue;
      for (int p : values(grouplibs[x])) {
        if (e(p) > 1 || stonesnext(p, att) != 0 || countat(p, c) < 2 || islib(p, g)) continue;
        if (defencevalue(p, c, 2) != 1) continue;
        for (int y : values(groupsat(p, c)))
          if (y != x && libcount[y] + libcount[x] - 2 + lg <= escapelibs)
            insertsorted(y, collected);
      }
    }
    merged(collected, mergedown);
    freelist(collected);
  }

  // G2. The liberties and weak enemies of the groups to connect.
  for (int x : values(mergedown)) {
    for (int p : values(grouplibs[x])) {
      if (islib(p, g)) {
        if (lg == 2 && libcount[x] == 2 && countcommon(grouplibs[g], grouplibs[x]) == 1)
          append(count, p, 16);
        continue;
      }
      if (e(p) == 0 && stonesnext(p, att) == 0 && libcount[x] > 1) ++deadlibs;
      if (e(p) == 0 && stonesnext(p, c) == 1) continue;
      int s = 16;
      // Open points score max(19, 24*n-5) with n empty neighbours outside x's and the target's
      // liberties: three empty neighbours, one of them x's, give 43.
      if (!(e(p) <= 1 && stonesnext(p, att) == 0))
        s = std::max(19, 24 * (e(p) - countcommon(emptynbrlist[p], grouplibs[x]) -
                               countcommon(emptynbrlist[p], grouplibs[g])) - 5);
      for (int y : values(groupsat(p, c))) {
        if (insorted(y, mergedown) || y == g || libcount[y] <= 2) continue;
        // A closed point beside another owner group drops to 8.
        if (e(p) == 0 && stonesnext(p, att) == 0)
          s = 8;
        else
          s += 24 * std::min(5, libcount[y] - countcommon(grouplibs[y], grouplibs[x]) - 1);
      }
      append(count, p, s);
    }
    for (int en : values(enemiesof(x))) {
      depend(item, en);
      // An enemy of a joined group in atari is a capture at 32 per stone. A weak one offers its
      // free liberties at 8 per empty neighbour and the captures beside it at 24.
      if (libcount[en] == 1) {
        append(count, firstlib(en), 32 * groupsize[en]);
      } else if (libcount[en] <= lg && libcount[en] <= libcount[x]) {
        for (int p : values(grouplibs[en]))
          if (!islib(p, g) && !islib(p, x)) append(count, p, 8 * e(p));
        for (int z : values(enemiesof(en)))
          if (libcount[z] == 1) append(count, firstlib(z), 24);
      }
    }
  }
}

}  // namespace

// Appends the owner's candidates after count and returns the new count; scoring of liberties stops
// one short of CANDLIMIT.
int libertymoves(int g, int count, int libest, int escapelibs, int item, int kocolour) {
  libertywork w{g, groupcolor[g], 1 - groupcolor[g], libest, escapelibs, item, kocolour, count};
  for (int l : values(grouplibs[g])) {
    if (w.count + 1 >= CANDLIMIT) break;
    w.liberty(l);
  }
  // Only extras reads f3seen, so it is released before connections.
  freelist(w.f3seen);
  w.connections();
  // A pass at 10 is added when no liberty gains and two or more are dead.
  if (w.allsmall && w.deadlibs > 1) append(w.count, PASS, 10);
  freelist(w.mergedown);
  freelist(w.others);
  return w.count;
}

}  // namespace board
