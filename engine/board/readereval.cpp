// The reader's static node evaluation, the candidate selection shared by
// both move generators, and the ko-shape predicates.
#include "engine/board/levels.h"
#include "engine/board/reader.h"
#include "engine/board/readerwork.h"
#include "engine/board/reading.h"

namespace board {

using namespace rd;

// Lowest score of a second or later candidate, the depth beyond which
// clearly weaker candidates are cut, and how far below the best a
// candidate under 80 may lie; by playlevel.
const int readfloor[7] = {20, 10, 0, 0, -16, -16, -16};
const int readdepthcut[7] = {1, 1, 1, 2, 3, 3, 3};
const int readmargin[7] = {8, 12, 16, 64, 120, 120, 120};

// Returns 1 when the node is settled, with result set as ownerwins shows (1 when the owner is to
// move, else -1), and 0 when reading must go on; libest and libest2 receive quickcapture's
// estimates.
int nodeeval(int anchor, int escapelibs, int side, int owner, int n, int item, int& libest,
             int& libest2, int maxdepth, int& result, int kocolour, int nodebudget) {
  const int attacker = 1 - owner;
  const bool ownermoves = side == owner;
  // lim is the liberty count taken as an escape, lowered when few nodes remain: a budget of 12
  // with escapelibs 5 gives 3, and a budget under 5 gives 2.
  const int lim = nodebudget < 5 ? 2 : nodebudget < 20 ? std::min(escapelibs, 3) : escapelibs;
  libest = libest2 = 0;

  const int g = pointgroup[anchor];
  if (g == NOGROUP) {
    result = -1;
    return 1;
  }
  const int libs = libcount[g];
  const int l1 = firstlib(g);
  auto ownerwins = [&] {
    result = ownermoves ? 1 : -1;
    return 1;
  };

  // With the attacker to move, a target in atari is taken at once unless the owner can take back,
  // or the owner holds the ko and the last liberty passes lastlibertytest; kside is only scratch.
  if (libs == 1 && !ownermoves) {
    int kside = 2;
    if (!cancaptureback(g) && !(kocolour == owner && lastlibertytest(l1, kside))) {
      result = 1;
      return 1;
    }
  }
  // Running past maxdepth, running out of nodes while the owner holds the ko, or running out of
  // candidate room all count as the owner's escape.
  if (n > maxdepth || (readnodecount >= nodebudget && kocolour == owner) || candend[n] > 1900)
    return ownerwins();

  int i = 0, j = 0, o = 0, dmax = 0;
  // A liberty from which one owner stone would reach more than lim liberties escapes at once.
  // Otherwise enemies are tallied: i counts those with at most libs liberties and an open liberty,
  // j those of them with two or fewer, o those in atari, and dmax the largest in atari.
  if (ownermoves) {
    for (int lib : values(grouplibs[g])) {
      if (e(lib) - 1 + libs > lim &&
          countmissing(grouplibs[g], emptynbrlist[lib]) - 1 + libs > lim) {
        addreadpoint(lib, item);
        return ownerwins();
      }
    }
    for (int h : values(enemiesof(g))) {
      if (libcount[h] <= libs) {
        bool open = false;
        for (int hl : values(grouplibs[h]))
          if (e(hl) > 1) {
            open = true;
            break;
          }
        if (open) {
          ++i;
          if (libcount[h] <= 2) ++j;
        }
      }
      if (libcount[h] == 1) {
        ++o;
        dmax = std::max(dmax, static_cast<int>(groupsize[h]));
      }
    }
  } else if (libs > 1) {
    for (int h : values(enemiesof(g))) {
      if (libcount[h] != 1) continue;
      const int p = firstlib(h);
      if (e(p) > 1 || countat(p, attacker) != 1) continue;
      bool rescue = false;
      for (int f : values(enemiesof(h))) {
        depend(item, f);
        if (libcount[f] == 1) {
          rescue = true;
          break;
        }
      }
      if (!rescue) {
        ++o;
        dmax = std::max(dmax, static_cast<int>(groupsize[h]));
      }
    }
  }

  // An owner in atari with nothing to capture must extend; if that stone would have under two
  // empty neighbours, put no enemy in atari and touch no other owner stone, off pointline 0, the
  // owner loses.
  if (libs == 1 && o == 0 && ownermoves) {
    addreadpoint(l1, item);
    bool atari = false;
    for (int h : values(groupsat(l1, attacker)))
      if (libcount[h] == 1) atari = true;
    if (e(l1) < 2 && !atari && stonesnext(l1, owner) == 1 && pointline[l1] != 0) {
      result = -1;
      return 1;
    }
  }

  // With lim 3 and libs 2, dmax 2 gives 2-1+2=3 and reading goes on; dmax 3 gives 4 and the owner
  // wins.
  if (libs > lim || j > 2 || i > 3 || o > 2 || (dmax > 3 && libs > 1) ||
      (libs - 1 + dmax > lim && libs > 1))
    return ownerwins();

  const int u = quickcapture(g, lim, item, libest2);
  libest = u;
  if (u > lim) return ownerwins();
  // At exactly lim, a liberty with three empty neighbours that are all new to the target still
  // lets the owner out: one is enough on the owner's move, two are needed on the attacker's.
  if (u == lim) {
    int wide = 0;
    for (int lib : values(grouplibs[g]))
      if (e(lib) == 3 && countmissing(grouplibs[g], emptynbrlist[lib]) == 3) ++wide;
    if ((ownermoves && wide > 0) || (!ownermoves && wide > 1)) return ownerwins();
  }
  return 0;
}

// Ranks entries 0..count-1 of candpoint, writes the chosen moves for depth n+1 from
// candfirst[n+1], sets candend[n+1] and may narrow depthbudget[n+1].
void selectcandidates(int count, int kocolour, int n, int width, int side, int g,
                      int escapelibs) {
  count = std::clamp(count, 0, CANDLIMIT);
  bool passflag = false;

  // Every later copy of a playable point gives its score to the first entry
  // of the point (the higher score stands) and drops out; then the first
  // entries, in order, meet the ko test, which overrides the score.
  static pointset seen;
  static int firstentry[POINTTABLE];
  seen.clear();
  for (int j = 0; j < count; ++j) {
    const int p = candpoint[j];
    if (p == NOSQUARE) {
      // No point was found for this entry: it is never a candidate.
      candscore[j] = -2000;
      continue;
    }
    if ((p & 0x8000) || p > PASS || (p != PASS && (p >= boardpoints || pointgroup[p] != NOGROUP))) {
      candscore[j] = -1000;
      continue;
    }
    if (seen.add(p)) {
      firstentry[p] = j;
      continue;
    }
    const int first = firstentry[p];
    candscore[first] = std::max(candscore[first], candscore[j]);
    candpoint[j] = NOSQUARE;
    candscore[j] = -2000;
  }
  for (int j = 0; j < count; ++j) {
    const int p = candpoint[j];
    if (p > PASS || !seen.has(p) || firstentry[p] != j) continue;
    if (p == PASS) passflag = true;
    if (side != kocolour && p != PASS && (p == kopoint || kocapture(p, side)))
      candscore[j] = -1000;
  }

  int w = count;
  if (n > 3) w = std::min(w, width);
  if (n > 1) w = std::min(w, width + 1);
  if (n == 1) w = std::min(w, width + 2);

  const int lv = tablelevel();
  int taken = 0, top = 0, drop = 0;
  int k = candfirst[n + 1];
  while (taken < w) {
    int best = -1;
    for (int j = 0; j < count; ++j) {
      if (taken == 0 && count > 1) {
        const int p = candpoint[j];
        // A ko capture is never tried first.
        if (p != PASS && p < boardpoints && e(p) == 0 && stonesnext(p, side) == 0 &&
            candscore[j] > 16 && kocapture(p, side))
          continue;
      }
      if (best < 0 || candscore[j] > candscore[best]) best = j;
    }
    if (best < 0) best = 0;
    const int p = candpoint[best];
    int v = candscore[best];
    if (taken == 0) {
      top = v;
    } else if (taken == 1) {
      v = std::min(v, top);
      drop = top - v;
    }
    if (taken > 0 && v < readfloor[lv]) break;
    if (v <= -1000) break;
    // With table level 3, top 150 and v 70: v is under 80 and under 150-64, so selection stops
    // unless v belongs to a pass.
    if (v < 80 && v < top - readmargin[lv] && p != PASS) break;
    if (n > readdepthcut[lv] && top > v + 40 && (libcount[g] > 3 || v < 64)) break;
    if (taken > 2 && libcount[g] > 2 && top > (escapelibs + 2) * 32) break;
    candscore[best] = -2000;
    if (p == PASS) passflag = false;
    putmove(k, p, side);
    ++taken;
  }
  if (passflag) putmove(k, PASS, side);
  candend[n + 1] = k;

  // With depthbudget[n] 100, 40 nodes read, n 2 and a drop of 10 from a top of 100, the drop is
  // within a quarter of top, so depth 3 gets 40+60*4/6=80.
  if (k - candfirst[n + 1] > 1) {
    const int rem = depthbudget[n] - readnodecount;
    if (rem < 20 || (drop >= 64 && depthbudget[n] <= 30)) return;
    if (drop <= top / 4 && rem >= 30)
      depthbudget[n + 1] = readnodecount + rem * (n + 2) / (n + 4);
    else if (drop <= 32 && rem > 40)
      depthbudget[n + 1] = readnodecount + rem * (n + 3) / (n + 4);
    else
      depthbudget[n + 1] = depthbudget[n] - (drop <= 48 && rem > 20 ? 5 : 3);
  }
}

// Returns 1 when colour's stone on the empty, fully surrounded point takes exactly one enemy
// group, a single stone, and no larger group; otherwise 0.
int kocapture(int point, int colour) {
  if (point < 0 || point >= boardpoints) return 0;
  if (e(point) != 0 || stonesnext(point, colour) != 0) return 0;
  int atari = 0;
  for (int h : values(groupsat(point, 1 - colour))) {
    if (libcount[h] != 1) continue;
    if (groupsize[h] > 1) return 0;
    ++atari;
  }
  return atari == 1 ? 1 : 0;
}

int cancaptureback(int group, int /*kocolour*/) {
  if (libcount[group] != 1 || groupsize[group] != 1) return 0;
  const int c = groupcolor[group];
  const int p = firstlib(group);
  if (e(p) != 0) return 0;
  for (int h : values(groupsat(p, c)))
    if (h != group && libcount[h] == 1) return 0;
  bool any = false;
  for (int h : values(groupsat(p, 1 - c))) {
    if (libcount[h] != 1) return 0;
    if (insorted(h, enemygroups[group])) any = true;
  }
  return any ? 1 : 0;
}

// Sets side to 1 when colour 1 touches p and to 0 otherwise, or to 2 when the test fails. Returns
// 1 at the ko point or in one of two shapes checked below.
int lastlibertytest(int p, int& side) {
  if (p < 0 || p >= boardpoints) {
    side = 2;
    return 0;
  }
  side = stonesnext(p, 1) > 0 ? 1 : 0;
  if (p == kopoint) return 1;
  const int other = 1 - side;
  if (e(p) == 1 && stonesnext(p, other) == 0) {
    const int q = firstempty(p);
    bool ok = e(q) == 1 && stonesnext(q, side) == 0;
    if (ok)
      for (int h : values(groupsat(p, side)))
        if (libcount[h] == 1) ok = false;
    if (ok)
      for (int h : values(groupsat(q, other)))
        if (libcount[h] == 1) ok = false;
    if (ok) return 1;
  }
  if (e(p) == 0 && stonesnext(p, other) == 0) {
    int ones = 0;
    bool single = true;
    for (int h : values(groupsat(p, side))) {
      if (libcount[h] != 1) continue;
      ++ones;
      if (groupsize[h] != 1) single = false;
    }
    if (ones == 1 && single) return 1;
  }
  side = 2;
  return 0;
}

}  // namespace board
