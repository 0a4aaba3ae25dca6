// Local tactical rules of the playout: urgent moves near the last two
// moves, each proposed with a weight and the code of the rule that chose it.
#include "engine/montecarlo/localrules.h"
#include "engine/montecarlo/playout.h"

namespace montecarlo {

using namespace proposing;

namespace {

// The two liberties of a two-liberty group.
bool twoliberties(const playoutboard& b, int g, int& a, int& c) {
  // Collects the liberty points of g from the libmask bits of its stones. Returns false unless the
  // group has exactly two liberties.
  if (b.libs[g] != 2) return false;
  // Each liberty sits in the libmask of one stone: the walk stops at the
  // second, in the order groupliberties gives them.
  int found[2], n = 0;
  for (int t = g; t != 0 && n < 2; t = b.nextstone[t])
    for (int m = b.libmask[t]; m != 0 && n < 2; m &= m - 1) found[n++] = t + diroffset[m & -m];
  // Fewer than two bits found means libmask disagrees with libs, so nothing is returned.
  if (n != 2) return false;
  a = found[0];
  c = found[1];
  return true;
}

// Proposes each empty neighbour z of x where side s already has a group or z has at least two
// empty neighbours.
void proposeneighbours(const playoutboard& b, int x, int s, float w, candidatelist& out) {
  for (int m = b.emptymask[x]; m != 0; m &= m - 1) {
    const int z = x + diroffset[m & -m];
    if (b.nbrcount[z][s] > 0 || b.emptycount[z] >= 2) out.add(z, w, RULESAVE2);
  }
}

}  // namespace

// For group g of colour s, this first proposes capturing each adjacent enemy group in atari,
// weighted by both sizes. For example, g with 3 stones gives w0 = 8.5, and an enemy of 2 stones is
// then proposed at 9.5. After that it looks at extending at g's first liberty.
void savegroup(const playoutboard& b, int g, candidatelist& out, int tactical) {
  const int s = b.colour[g], o = 1 - s;
  const float w0 = b.stones[g] * 0.5f + 7.0f;
  for (int t = g; t != 0; t = b.nextstone[t])
    for (int m = stonesof(b, t, o); m != 0; m &= m - 1) {
      const int e = b.group[t + diroffset[m & -m]];
      if (b.libs[e] == 1) out.add(firstliberty(b, e), b.stones[e] * 0.5f + w0, RULESAVEADJACENT);
    }
  const int l = firstliberty(b, g);
  if (l == 0) return;
  const int e = b.emptycount[l], n = b.stones[g];
  // A single stone whose liberty has one empty neighbour and touches only this group of s. If that
  // neighbour in turn has one empty neighbour and no group of s, the liberty is proposed as a key
  // point.
  if (n == 1 && e == 1 && b.nbrcount[l][s] == 1) {
    const int l2 = firstempty(b, l);
    if (b.emptycount[l2] == 1 && b.nbrcount[l2][s] == 0) {
      out.add(l, w0, RULENAKADEKEY);
      return;
    }
  }
  // An extension with three or more empty neighbours, or with two for a group of at most two
  // stones, is proposed directly.
  if (e >= 3 || (e == 2 && n <= 2)) {
    out.add(l, w0, RULESAVEADJACENT);
    return;
  }
  if (e <= 1) {
    if (isselfatari(b, l, s) == 0) out.add(l, w0, RULESAVEADJACENT);
    return;  // the ladder test needs two empty neighbours
  }
  // Two empty neighbours and three stones or more: run only when the same
  // group made s's last two moves and nothing else is proposed.
  if (tactical != 0 || out.count != 0 || b.movecount < 4) return;
  const int m2 = moveat(b, 2), m4 = moveat(b, 4);
  if (m2 == 0 || m4 == 0 || b.group[m2] != g || b.group[m4] != g) return;
  out.add(l, w0 + 5.0f, RULELADDER);
}

// Here e is an enemy group with two liberties and s is the attacker. The weight k grows with its
// size; for example, 4 stones gives 4.7.
void attack2group(const playoutboard& b, int e, candidatelist& out) {
  const int c = b.colour[e], s = 1 - c;
  int lib[2];
  if (!twoliberties(b, e, lib[0], lib[1])) return;
  const float k = b.stones[e] * 0.3f + 3.5f;
  if (distance(lib[0], lib[1]) == 2) {
    const int before = out.count;
    for (int i = 0; i < 2; ++i)
      if (b.nbrcount[lib[i]][s] == 0 && libgain(b, e, lib[i], 1) == -1) out.add(lib[1 - i], k, RULESNAPBACK);
    if (out.count != before) return;
  }
  if (!(b.emptycount[lib[0]] > 0 || b.emptycount[lib[1]] > 0 || b.nbrcount[lib[0]][s] > 0 || b.nbrcount[lib[1]][s] > 0)) return;
  const int gain[2] = {libgain(b, e, lib[0], 2), libgain(b, e, lib[1], 2)};
  // If e can gain at least two liberties by extending at either liberty, no attack is proposed.
  if (gain[0] >= 2 && gain[1] >= 2) return;
  for (int i = 0; i < 2; ++i) {
    const int x = lib[i];
    if (!(b.nbrcount[x][c] < 2 || b.emptycount[x] >= 2 || b.nbrcount[x][s] > 0 || gain[i] < 2)) return;
  }
  bool atari = false;
  int enemies[CELLS];
  // Own groups next to e that have one liberty come first. Their liberty is proposed when
  // extending there is not self-atari, and atari records that any such group was found.
  const int ne = adjacentenemies(b, e, enemies, CELLS, 1);
  for (int i = 0; i < ne; ++i) {
    const int h = enemies[i];
    atari = true;
    const int l = firstliberty(b, h);
    if (l == 0) continue;
    if (b.emptycount[l] >= 2 || ((b.emptycount[l] > 0 || pointclass(b, l, s) == 0) && isselfatari(b, l, s) == 0))
      out.add(l, 2.0f, RULESAVENEIGHBOUR2);
  }
  bool bad[2], joined[2];
  for (int i = 0; i < 2; ++i) {
    const int x = lib[i];
    // bad marks a liberty where playing for s is refused by pointclass or is self-atari; joined
    // marks one touching more than one group of e's colour.
    bad[i] = (b.emptycount[x] == 0 && pointclass(b, x, s) != 0) || (b.emptycount[x] <= 1 && isselfatari(b, x, s) == 1);
    joined[i] = b.nbrcount[x][c] > 1;
  }
  if (!atari)
    for (int i = 0; i < 2; ++i)
      if (!joined[i] && b.emptycount[lib[i]] <= 1 && !bad[1 - i]) {
        out.add(lib[1 - i], k, RULECAPTURENEIGHBOUR);
        return;
      }
  for (int i = 0; i < 2; ++i)
    if (edgeline[lib[i]] == 1 && !joined[i] && !bad[1 - i]) {
      out.add(lib[1 - i], k, RULECAPTURENEIGHBOUR);
      return;
    }
  for (int i = 0; i < 2; ++i) {
    if (bad[i]) continue;
    const int x = lib[i], y = lib[1 - i];
    if (b.emptycount[x] == 0 && b.nbrcount[x][s] == 1 && b.stones[b.nbrgroups[x][s][0]] == 1)
      out.add(x, k, RULECAPTURENEIGHBOUR);
    // The weight for x depends on libgain at the other liberty y: below 1 is a capture, 1 to 2 an
    // attack, and more only when y touches another weak group of e's colour.
    const int gy = libgain(b, e, y, 3);
    if (gy < 1) {
      out.add(x, k, RULECAPTURENEIGHBOUR);
    } else if (gy <= 2) {
      out.add(x, 3.5f, RULEATTACK2);
    } else {
      for (int j = 0; j < b.nbrcount[y][c]; ++j) {
        const int h = b.nbrgroups[y][c][j];
        if (h != e && b.libs[h] < 4) {
          out.add(x, 3.5f, RULEATTACK2);
          break;
        }
      }
    }
  }
}

// For group g with two liberties, this first counterattacks adjacent enemies: two-liberty ones
// through attack2group, and those in atari by taking their liberty.
void save2group(const playoutboard& b, int g, candidatelist& out) {
  const int c = b.colour[g], o = 1 - c;
  int a, bb;
  if (!twoliberties(b, g, a, bb)) return;
  int enemies[CELLS];
  const int ne = adjacentenemies(b, g, enemies, CELLS, 2);
  for (int i = 0; i < ne; ++i) {
    const int e = enemies[i];
    if (b.libs[e] == 2) attack2group(b, e, out);
    else if (b.libs[e] == 1) out.add(firstliberty(b, e), b.stones[e] * 0.3f + 3.0f, RULEKILL2LAST);
  }
  auto ok = [&](int x) {
    return b.nbrcount[x][c] < 2 || b.emptycount[x] >= 2 || b.nbrcount[x][o] > 0 || libgain(b, g, x, 2) < 2;
  };
  if (b.emptycount[a] == 0 && b.emptycount[bb] == 0) return;
  if (!(b.nbrcount[a][c] < 2 || (b.nbrcount[bb][c] < 2 && ok(a)))) return;
  if (!ok(bb)) return;
  const int ga = libgain(b, g, a, 3), gb = libgain(b, g, bb, 3);
  // x is the liberty with the larger gain, and a tie picks bb. The weight uses integer division:
  // gx = 5 gives 5. A smaller gy = 3 gives (1+3)*0.5 = 2.
  const int x = ga > gb ? a : bb, y = ga > gb ? bb : a;
  const int gx = ga > gb ? ga : gb, gy = ga > gb ? gb : ga;
  if (gx > 1) {
    const float w = static_cast<float>(gx / 2 + 3);
    out.add(x, w, RULESAVE2);
    if (b.nbrcount[x][o] == 0 && b.nbrcount[x][c] > 1) proposeneighbours(b, x, c, w, out);
    if (gy > 1) {
      const float w2 = gy < gx ? static_cast<float>(gy / 2 + 3) * 0.5f : w;
      out.add(y, w2, RULESAVE2);
      if (b.nbrcount[y][o] == 0 && b.nbrcount[y][c] > 1) proposeneighbours(b, y, c, w2, out);
    }
  }
}

// Forwards to localrules unchanged.
int rulecandidates(const playoutboard& b, candidatelist& out, int tactical) { return localrules(b, out, tactical); }

}  // namespace montecarlo
