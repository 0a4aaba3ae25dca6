// The owner's attack on an enemy group next to the target (or next to an
// own group a liberty would connect): the capture when it is in atari,
// captures that rescue own groups next to it, and its liberties scored as
// filling or approach moves, of which only the best keeps its full score.
#include "engine/board/reader.h"
#include "engine/board/readerwork.h"

namespace board {

using namespace rd;

namespace {

// At most ten liberty records are held; further liberties are dropped.
inline constexpr int NEIGHBOURRECORDS = 10;

}  // namespace

// Appends scored candidates for the owner's attack on enemy group en through append, from slot
// count onward, and returns the new count. Returning count or entry unchanged makes the caller
// drop anything appended here.
int attackneighbour(int g, int w, int en, int count, int libest, int libest2, int est, int side,
                    int item, int kocolour) {
  const int c = groupcolor[g];
  const int ec = groupcolor[en];
  const int le = libcount[en];
  const int entry = count;
  // Groups other than the target g and the group w it may connect to.
  auto other = [&](int y) { return y != g && y != w; };
  // A missing w (NOGROUP) reads as an empty liberty list, so the test at the liberty loop can use
  // w unchecked.
  auto libsof = [&](int x) { return x == NOGROUP ? static_cast<uint16_t>(ENDLIST) : grouplibs[x]; };

  // 16 for each liberty libest exceeds est, never negative. A two-liberty en adds 8 per stone up
  // to five, e.g. libest 3, est 1, size 4 gives 32 + 32 = 64.
  int base0 = std::max(0, 16 * (libest - est));
  if (le == 2) base0 += 8 * std::min(static_cast<int>(groupsize[en]), 5);
  int base = 0;
  bool pass = true, ownatari = false;
  int recpoint[NEIGHBOURRECORDS], recvalue[NEIGHBOURRECORDS];
  int records = 0, best = 0, bestpoint = NOSQUARE, kcount = 0, approach = NOSQUARE;
  auto record = [&](int p, int v) {
    if (records >= NEIGHBOURRECORDS) return;
    recpoint[records] = p;
    recvalue[records] = v;
    ++records;
    if (v > best) {
      best = v;
      bestpoint = p;
    }
  };

  // En in atari: the capture at its last liberty p1 is scored in base, and pass is ruled out.
  if (le == 1) {
    const int p1 = firstlib(en);
    pass = false;
    const int v = 32 * e(p1);
    if (groupsize[en] == 1) {
      // A lone stone that can capture back yields no candidates at all.
      if (cancaptureback(en, kocolour)) return count;
      // E.g. e(p1) = 2 gives 64 + 40 = 104 for a single stone, or 64 + 96 + 8 = 168 for three
      // stones.
      base = v + 40;
    } else {
      base = v + 32 * groupsize[en] + 8;
    }
    int gsum = 0;
    // The points the capture at p1 gives the target's side.
    static pointset t;
    // The static set is cleared on every call. Seeding it with p1's empty neighbours and the
    // liberties of g and w keeps those points out of gsum.
    t.clear();
    t.addlist(emptynbrlist[p1]);
    t.addlist(grouplibs[g]);
    if (w != NOGROUP) t.addlist(grouplibs[w]);
    for (int y : values(enemiesof(en))) {
      if (!other(y)) continue;
      depend(item, y);
      // A neighbour sharing no liberty with g counts every new liberty. One that shares liberties
      // counts only if none of g's liberties is a connecting defence point (defencevalue 1).
      if (countcommon(grouplibs[g], grouplibs[y]) == 0) {
        gsum += t.addlist(grouplibs[y]);
      } else {
        bool connects = false;
        for (int p : values(grouplibs[y]))
          if (islib(p, g) && defencevalue(p, c, kocolour) == 1) connects = true;
        const int added = t.addlist(grouplibs[y]);
        if (!connects) gsum += added;
      }
      if (libcount[y] == 1) ownatari = true;
    }
    if (ownatari) base += 16;
    // At most 5 gained liberties count, so this adds at most 160.
    base += 32 * std::min(gsum, 5);
    // With no own group in atari and p1 touching one enemy stone and under two empty points, base
    // drops by 32. When p1 has exactly one empty neighbour, that point is offered at base - 48.
    if (!ownatari && e(p1) < 2 && stonesnext(p1, ec) == 1) {
      if (e(p1) == 1) append(count, firstempty(p1), base - 48);
      base -= 32;
    }
  } else {
    // En has two or more liberties. v counts liberties with three empty neighbours or touching two
    // or more enemy groups. maxline is capped at 5.
    int maxline = 0, v = 0;
    for (int p : values(grouplibs[en])) {
      maxline = std::max(maxline, static_cast<int>(pointline[p]));
      if (e(p) == 3 || countat(p, ec) >= 2) ++v;
    }
    maxline = std::min(maxline, 5);
    // E.g. base0 0, v 1, maxline 3 gives 18 - 8 - 6 = 4.
    base = base0 + 18 - 8 * v - 2 * maxline;
    int maxo = 0;
    for (int y : values(enemiesof(en)))
      if (other(y) && countcommon(grouplibs[g], grouplibs[y]) == 0)
        maxo = std::max(maxo, static_cast<int>(libcount[y]));
    maxo = std::min(maxo, 4);
    // maxo is the largest liberty count, capped at 4, of an owner neighbour sharing no liberty
    // with g. It raises base only when v is 0 or 1.
    if (v == 1) base += 4 * maxo;
    else if (v == 0) base += 6 * maxo;
  }

  // The owner's groups beside en, in atari or not, and the enemy groups
  // beside those in atari: a change of their liberties changes the
  // candidates, so the reading depends on them.
  for (int y : values(enemiesof(en))) {
    if (other(y)) depend(item, y);
    if (libcount[y] != 1) continue;
    pass = false;
    ownatari = true;
    // Halving repeats per big group in atari, so two such groups quarter base.
    if (groupsize[y] > 2) base /= 2;
  }

  // Rescue captures are offered only while base is positive and est does not exceed libest.
  if (base > 0 && est <= libest) {
    for (int y : values(enemiesof(en))) {
      if (!other(y) || libcount[y] != 1) continue;
      const int p = firstlib(y);
      if (islib(p, g)) continue;
      if (e(p) > 1 || stonesnext(p, c) > 1 || listlength(enemygroups[y]) > 1) {
        // E.g. base 40, est 2, a three-stone y gives 40 + 8 * 5 = 80, halved to 40 when est equals
        // libest.
        int s = est == 1 ? base - 8 : base + 8 * (groupsize[y] + 2);
        if (est == libest) s /= 2;
        append(count, p, s);
        pass = false;
      }
      for (int z : values(enemiesof(y))) {
        depend(item, z);
        if (libcount[z] == 1) {
          // Capturing an enemy z that has y in atari: e.g. base 40, z size 2, y size 1 gives 40 +
          // 4 * 8 = 72.
          append(count, firstlib(z), base + 4 * (groupsize[z] + 2 * groupsize[y] + 4));
          pass = false;
        }
      }
    }
  }

  for (int p : values(grouplibs[en])) {
    const bool ownlib = islib(p, g);
    const int ep = e(p);
    const int ownp = stonesnext(p, c);
    const int q = le == 2 ? otherlib(en, p) : NOSQUARE;
    const int np = ep == 1 ? firstempty(p) : NOSQUARE;
    const int fown = firstat(p, c);

    if (ep > 1) pass = false;
    int s = base + pointline[p];
    // Plus 16 for each empty neighbour of p that is not a liberty of en, minus 16. E.g. three
    // empty neighbours, one of them en's other liberty, adds 16.
    if (le > 1) s += 16 * (ep - countcommon(grouplibs[en], emptynbrlist[p])) - 16;

    if (le == 2 && !ownatari && countat(q, ec) == 1 && e(q) < 2 &&
        (ep > 1 || (ownp > 0 && fown != NOGROUP &&
                    countmissing(grouplibs[fown], emptynbrlist[p]) - 1 + libcount[fown] > 1))) {
      s += 24 * groupsize[en];
      for (int f : values(groupsat(p, c)))
        if (f != g) s += 24 * libcount[f] - 24;
    }
    if (ownp > 0 && ownlib) s += 8 * (ep - countcommon(emptynbrlist[p], grouplibs[g])) - 8;
    if (p == kopoint) s /= 2;

    if (le > 1 && ep == 1 && ownp > 0 && countat(p, c) == 1 && libcount[fown] == 2 &&
        other(fown) && islib(np, fown))
      append(count, np, s + 8 * groupsize[fown]);

    if (!ownlib && (ep > 2 || (ownp > 0 && ep > 1)) &&
        (countcommon(emptynbrlist[p], grouplibs[g]) > 0 ||
         countcommon(emptynbrlist[p], libsof(w)) > 0)) {
      int t = ep - 1;
      for (int f : values(groupsat(p, c)))
        if (f != w) t += libcount[f] - 1;
      t = std::min(t, 5);
      // The bonus t counts p's extra empty points plus the spare liberties of owner groups at p,
      // capped at 5. E.g. t 3 adds 80 against a two-liberty en, but 24 otherwise.
      s = le == 2 ? s - 16 + 32 * t : s + 8 * t;
    }

    int gx = 0;
    bool atarif = false, forced = le == 1;
    if (le > 1 && countat(p, ec) >= 2) {
      pass = false;
      for (int f : values(groupsat(p, ec))) {
        if (f == en) continue;
        const int lf = libcount[f];
        if (lf == 1) {
          atarif = true;
        } else if ((ep < 2 && ownp == 0) ||
                   (ep == 0 && ownp == 1 && fown != NOGROUP && libcount[fown] == 2)) {
          continue;
        }
        const int cc1 = countcommon(grouplibs[en], grouplibs[f]);
        if (cc1 < 2) {
          // gx sums the liberties a neighbouring enemy group f brings; it feeds the kcount test
          // below.
          gx += ep + (ownlib ? 1 : 0) + lf - cc1 - countcommon(emptynbrlist[p], grouplibs[en]);
          if (lf == 1 || (lf == 2 && le == 2)) s += 16 * groupsize[en];
          else if (lf == 3 && le == 2) s += 8 * groupsize[en] + 16;
          else if (lf < 6) s += 12 * (lf - 2);
          else s += 20;
        } else if (lf > 4) {
          s += 16 * (4 - lf);
        }
      }
      if (ep == 0 && ownp == 1 && fown != NOGROUP && libcount[fown] == 2 && groupsize[fown] == 1)
        forced = true;
      if (le == 2 && ownp == 0 && ep == 1 && e(np) < 4) forced = true;
    }
    if (ep == 1 && ownp == 0) {
      if (islib(np, en) && e(np) == 1) forced = true;
      if (!((le != 2 || e(np) > 2 || stonesnext(np, c) > 0) &&
            (e(np) != 1 || stonesnext(np, ec) > 0)))
        forced = true;
    }
    if (ep < 2 && ownp == 1 && fown != NOGROUP && fown != g && libcount[fown] == 2 &&
        groupsize[fown] < 3 && countcommon(grouplibs[fown], grouplibs[en]) == 2)
      forced = true;

    if (libest < le - 2 + gx) ++kcount;
    // The last such liberty's empty neighbour is kept as a fallback approach move.
    if (ep == 1 && stonesnext(p, side) == 0 && est < libest2 && le > 1) approach = np;

    // Neither filling p nor its single empty neighbour helps here. Two-liberty enemy groups at p
    // are attacked through their other liberties instead.
    if (le > 1 && ownp == 0 && !atarif && (ep == 0 || (ep == 1 && !forced))) {
      // A dead end: attack from outside instead.
      if (ep == 1 && le < libest && e(np) > 1 && !islib(np, g)) append(count, np, s - 10);
      for (int f : values(groupsat(p, ec))) {
        if (f == en || libcount[f] != 2) continue;
        for (int r : values(grouplibs[f]))
          if (r != p && s > 10 && (e(r) > 0 || stonesnext(r, c) > 0)) append(count, r, s);
      }
    } else if (ep < 2 && le > 1) {
      // Filling a liberty.
      int j = ep + 1;
      if (ep == 0 && ownlib) --j;
      int mode = 0;
      // The liberties of the owner's groups at p, and how many they are.
      static pointset t;
      t.clear();
      int tsize = 0;
      const int nown = countat(p, c);
      for (int f : values(groupsat(p, c))) {
        tsize += t.addlist(grouplibs[f]);
        if (other(f)) depend(item, f);
        if (nown == 1 && libcount[f] == 2 && ep == 1 && islib(np, f)) {
          // Mode 2 means filling p lets the lone owner group's last liberty np be taken; such a
          // point is recorded only when forced.
          mode = 2;
          break;
        }
        const int lf = libcount[f];
        if (lf > 1) {
          if (lf < 6) {
            j += lf - 1;
            s += 4 * lf - 4;
          } else {
            j += 5;
            s += 20;
          }
        }
      }
      if (stonesnext(p, ec) > 0 && ep + tsize < 3) mode = 2;
      for (int f : values(groupsat(p, ec))) {
        if (f == en) continue;
        depend(item, f);
        const int lf = libcount[f];
        if (lf >= 3) continue;
        if (lf == 1) {
          if (kocolour != c && p == kopoint) continue;
          mode = 0;
        }
        if (p != kopoint) s += 16;
      }
      // With no liberty left and g no better off than en, mode 1 still goes on to the cutting
      // points below. Mode 0 records p directly.
      if (j < 1 && libcount[g] == le) {
        mode = 1;
      } else if (mode == 0) {
        record(p, s);
        continue;
      }
      // Liberties of owner groups at p that touch two or more owner groups are offered at s - 5.
      for (int f : values(groupsat(p, c)))
        for (int r : values(grouplibs[f]))
          if (countat(r, c) >= 2) append(count, r, s - 5);
      if (forced)
        record(p, est < 3 ? s : 0);
      else if (ep != 0 && mode != 2)
        record(p, 0);
    } else {
      record(p, s);
    }
  }

  // With four or more liberties and more than one short liberty, everything appended by this call
  // is dropped.
  if (kcount > 1 && le > 3) return entry;

  for (int i = 0; i < records; ++i) {
    const int p = recpoint[i], v = recvalue[i];
    // Only the best recorded score keeps its value, unless libest is at most 2 and the score is at
    // least 64. E.g. scores 90 and 70 give 90 and 35. At most ten records exist, so later
    // liberties go unscored.
    append(count, p, p == bestpoint || (libest <= 2 && v >= 64) ? v : v / 2);
    // An approach point already recorded is not appended twice.
    if (p == approach) approach = NOSQUARE;
  }
  // The approach move scores at most 16.
  if (approach != NOSQUARE) append(count, approach, std::min(base, 16));
  // Pass stays possible only if no step above cleared it.
  if (pass) append(count, PASS, 10);
  return count;
}

}  // namespace board
