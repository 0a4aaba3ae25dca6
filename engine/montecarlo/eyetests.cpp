// Eye and nakade tests of the playout policy: whether a move into a
// surrounded point or a self-atari spoils an eye, mends one, or leaves a
// shape that is dead once captured, and which point to play instead.
#include <algorithm>

#include "engine/montecarlo/playout.h"

namespace montecarlo {

namespace {

// Holds up to 64 points, and later adds are dropped. A point added twice is twice as likely to be
// drawn. draw returns 0 when the list is empty and needs no random draw for one point.
struct pointlist {
  int count = 0;
  int points[64];
  void add(int p) {
    if (count < 64) points[count++] = p;
  }
  int draw(playoutboard& b) const {
    if (count == 0) return 0;
    if (count == 1) return points[0];
    return points[playoutrandom(b, static_cast<uint32_t>(count))];
  }
};


// The eye-point rule for the diagonal point y of a surrounded point, for
// the colour c whose eye is looked at.
void eyepoint(const playoutboard& b, int y, int c, pointlist& out) {
  const int o = 1 - c;
  const int s = b.tomove;
  // An empty diagonal that touches the opponent is offered when it has an empty neighbour, or else
  // when pointclass is 0 and it is not a self-atari for either colour.
  if (b.colour[y] == EMPTY) {
    if (b.nbrcount[y][o] > 0) {
      if (b.emptycount[y] > 0) out.add(y);
      else if (pointclass(b, y, o) == 0 && !isselfatari(b, y, o) && !isselfatari(b, y, c)) out.add(y);
    } else if (b.emptycount[y] >= 2) {
      // With no opponent beside it and two or more empties, y goes to the side not to move. The
      // side to move instead gets whichever of y's first two empty neighbours have two empties
      // themselves, e2 standing in when e1 does not qualify.
      if (c != s) {
        out.add(y);
        return;
      }
      const int e1 = firstempty(b, y), e2 = secondempty(b, y);
      bool entered = false;
      if (b.emptycount[e1] >= 2) {
        out.add(e1);
        entered = true;
      }
      if (b.emptycount[e2] >= 2 || !entered) out.add(e2);
    } else if (b.emptycount[y] == 1) {
      const int z = firstempty(b, y);
      if (c == s && b.emptycount[z] >= 2) out.add(z);
      else if (b.emptycount[z] == 1 && b.nbrcount[z][c] == 0) out.add(y);
    }
    return;
  }
  // For the side to move, an opponent stone in atari on the diagonal offers its one liberty when
  // that liberty has an empty neighbour or pointclass 0.
  if (b.colour[y] == o && c == s) {
    const int g = b.group[y];
    if (b.libs[g] != 1) return;
    int libs[4];
    if (groupliberties(b, g, libs) < 1) return;
    const int l = libs[0];
    if (b.emptycount[l] > 0 || pointclass(b, l, c) == 0) out.add(l);
  }
}

}  // namespace

// Returns a point for colour c to play instead of filling p, drawn at random from all the points
// the four diagonals offer, or 0 when none does.
int eyefix(playoutboard& b, int p, int c) {
  // Only an empty diagonal, or for the side to move an opponent stone in
  // atari, gives a point: a settled eye (the common case when a playout's
  // last scans walk through both sides' eyes) is answered at once.
  // (p is empty: its 3x3 code is that of its neighbours alone.)
  const int diagonals = ringboard[p] & RINGDIAGONALS;
  if ((ringempty[b.code3x3[p]] & diagonals) == 0) {
    if (c != b.tomove) return 0;
    bool atari = false;
    // m &= m - 1 clears the lowest diagonal bit each pass, and __builtin_ctz turns the bit left
    // into an index into ringorder.
    for (int m = diagonals; m != 0 && !atari; m &= m - 1) {
      const int y = p + ringorder[__builtin_ctz(static_cast<unsigned>(m))];
      atari = b.colour[y] == 1 - c && b.libs[b.group[y]] == 1;
    }
    if (!atari) return 0;
  }
  pointlist found;
  // The four diagonal offsets on a board of row stride 20, the stride nakadeshape's orthogonal
  // steps also use.
  for (int d : {19, 21, -21, -19}) eyepoint(b, p + d, c, found);
  return found.draw(b);
}

// Counts the ends of the shape made by p and c's groups next to it: a point with exactly one
// orthogonal neighbour in the shape is an end. Two ends plus an inner corner count as 3. The
// answer is 10 when a c group not beside p touches the shape's first liberty found; otherwise it
// is the end count.
int nakadeshape(const playoutboard& b, int p, int c) {
  auto inshape = [&](int q) { return q == p || b.colour[q] == c; };
  auto corner = [&](int q) { return edgeline[q] == 0 && b.colour[q] != OFFBOARD; };
  int ends = 0;
  bool innercorner = false;
  auto look = [&](int t) {
    int n = 0;
    for (int d : {-20, -1, 1, 20}) n += inshape(t + d);
    if (n == 1) ++ends;
    else if (corner(t)) innercorner = true;
  };
  look(p);
  for (int i = 0; i < b.nbrcount[p][c]; ++i)
    for (int t = b.nbrgroups[p][c][i]; t != 0; t = b.nextstone[t]) look(t);
  if (ends == 2 && innercorner) ends = 3;
  if (ends >= 3) return ends;
  int first = 0;
  // The first liberty is an empty neighbour of p, or else the first liberty other than p of any
  // stone in the adjacent groups, read through the emptymask offset tables.
  if (b.emptymask[p] != 0) {
    first = firstempty(b, p);
  } else {
    for (int i = 0; i < b.nbrcount[p][c] && first == 0; ++i)
      for (int t = b.nbrgroups[p][c][i]; t != 0 && first == 0; t = b.nextstone[t]) {
        const int m = b.emptymask[t];
        if (m == 0) continue;
        const int a = t + firstliboffset[m], z = t + secondliboffset[m];
        if (a != p) first = a;
        else if (secondliboffset[m] != 0 && z != p) first = z;
      }
  }
  if (first == 0) return ends;
  for (int i = 0; i < b.nbrcount[first][c]; ++i) {
    const int h = b.nbrgroups[first][c][i];
    bool part = false;
    for (int k = 0; k < b.nbrcount[p][c]; ++k) part = part || b.nbrgroups[p][c][k] == h;
    if (!part) return 10;
  }
  return ends;
}

// t is the size the shape would have if c played at p: 1 plus the stones of every adjacent c
// group. Shapes above five stones answer 0. g is set only when exactly one c group touches p.
int nakadepoint(playoutboard& b, int p, int c) {
  const int o = 1 - c;
  int t = 1;
  for (int i = 0; i < b.nbrcount[p][c]; ++i) t += b.stones[b.nbrgroups[p][c][i]];
  if (t > 5) return 0;
  const int g = b.nbrcount[p][c] == 1 ? b.nbrgroups[p][c][0] : 0;
  if (t == 1) {
    if (b.nbrcount[p][o] == 2 && edgeline[p] == 1) return p;
    if (b.nbrcount[p][o] >= 2 && isrealeye(b, p) == 0) return p;
    const int q = b.emptymask[p] != 0 ? firstempty(b, p) : p;
    if (b.emptycount[q] >= 2) return q;
    // With a c neighbour at q, a random draw above 40 out of 64 picks p, and anything else picks
    // q.
    if (b.nbrcount[q][c] > 0) return playoutrandom(b, 64) > 40 ? p : q;
    if (b.nbrcount[q][o] >= 2 && isrealeye(b, q) == 0) return q;
    return p;
  }
  if (t == 2) {
    // A single opponent group with two liberties: its other liberty is the answer when c can play
    // there and it is not a self-atari.
    if (b.nbrcount[p][o] == 1) {
      const int e = b.nbrgroups[p][o][0];
      if (b.libs[e] == 2) {
        int libs[2 * CELLS];
        const int n = groupliberties(b, e, libs);
        for (int i = 0; i < n; ++i) {
          const int x = libs[i];
          if (x == p) continue;
          const bool canplay = b.emptycount[x] > 0 || pointclass(b, x, c) == 0;
          const bool safe = b.emptycount[x] >= 2 || isselfatari(b, x, c) == 0;
          if (canplay && safe) return x;
        }
      }
    }
    if (g != 0 && b.libs[g] == 2) {
      int libs[8];
      const int n = groupliberties(b, g, libs);
      for (int i = 0; i < n; ++i) {
        const int y = libs[i];
        if (y == p) continue;
        if (b.nbrcount[y][o] == 0 && b.nbrcount[y][c] >= 2) {
          if (edgeline[y] == 1 && b.emptycount[y] == 0 && b.nbrcount[y][1 - b.tomove] == 0 && isrealeye(b, y) == 1) return 0;
          return y;
        }
        if (b.nbrcount[y][o] == 1 && b.nbrcount[y][c] == 1) return p;
      }
    }
    if (g != 0 && b.libs[g] == 1) {
      for (int m = b.emptymask[p]; m != 0; m &= m - 1) {
        const int q = p + diroffset[m & -m];
        if (b.emptycount[q] == 1 && b.nbrcount[q][c] == 0) return p;
      }
    }
    if (b.nbrcount[p][o] == 1 && b.libs[b.nbrgroups[p][o][0]] > 2) return 0;
    return p;
  }
  // From three stones up, the answer turns on the end count (10 meaning the shape joins other
  // stones).
  const int shape = nakadeshape(b, p, c);
  if (t == 3) {
    if (shape == 10) return 0;
    if (b.nbrcount[p][c] >= 2) return p;
    int enemies[8];
    return adjacentenemies(b, g, enemies, 8) <= 1 ? p : 0;
  }
  // Four stones: 0 for a joined shape or one with two ends. Five stones: p only with one end or
  // four.
  if (t == 4) return shape == 10 || shape == 2 ? 0 : p;
  return shape == 1 || shape == 4 ? p : 0;
}

// Looks for the side to move's alternatives to a self-atari at p and returns one at random, or 0
// when none is found. m is the fewest liberties among its groups beside p, capped at 4.
int selfatarimove(playoutboard& b, int p) {
  const int s = b.tomove, o = 1 - s;
  pointlist found;
  int m = 4;
  int libs[2 * CELLS];
  auto safe = [&](int y) { return b.emptycount[y] > 1 || isselfatari(b, y, s) == 0; };
  for (int i = 0; i < b.nbrcount[p][s]; ++i) {
    const int g = b.nbrgroups[p][s][i];
    m = std::min(m, static_cast<int>(b.libs[g]));
    int enemies[CELLS];
    const int ne = adjacentenemies(b, g, enemies, CELLS, 1);
    for (int k = 0; k < ne; ++k) {
      const int l = firstliberty(b, enemies[k]);
      if (l != 0) found.add(l);
    }
    // Each liberty y other than p is added once per other friendly group beside it with more than
    // one liberty, provided it is playable and safe. It is also added once per adjacent opponent
    // group in atari.
    const int n = groupliberties(b, g, libs);
    for (int k = 0; k < n; ++k) {
      const int y = libs[k];
      if (y == p) continue;
      const bool canplay = b.emptycount[y] > 0 || pointclass(b, y, s) == 0;
      if (canplay && safe(y))
        for (int j = 0; j < b.nbrcount[y][s]; ++j) {
          const int h = b.nbrgroups[y][s][j];
          if (h != g && b.libs[h] > 1) found.add(y);
        }
      for (int j = 0; j < b.nbrcount[y][o]; ++j)
        if (b.libs[b.nbrgroups[y][o][j]] == 1) found.add(y);
    }
  }
  // Opponent groups beside p with at most m + 1 liberties offer each safe liberty z with room
  // above 1. Example: one empty neighbour plus a friendly group of three liberties gives 1 + 2 =
  // 3.
  for (int i = 0; i < b.nbrcount[p][o]; ++i) {
    const int e = b.nbrgroups[p][o][i];
    if (b.libs[e] > m + 1) continue;
    const int n = groupliberties(b, e, libs);
    for (int k = 0; k < n; ++k) {
      const int z = libs[k];
      if (z == p || !safe(z)) continue;
      int room = b.emptycount[z];
      for (int j = 0; j < b.nbrcount[z][s]; ++j) room += b.libs[b.nbrgroups[z][s][j]] - 1;
      if (room > 1) found.add(z);
    }
  }
  return found.draw(b);
}

}  // namespace montecarlo
