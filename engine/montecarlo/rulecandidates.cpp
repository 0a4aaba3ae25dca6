// Local tactical rules of the playout: urgent moves near the last two
// moves, each proposed with a weight and the code of the rule that chose it.
#include "engine/montecarlo/playout.h"

namespace montecarlo {

namespace {


// No self-atari for c at q (the test only applies with at most one empty
// neighbour).
inline bool notselfatari(const playoutboard& b, int q, int c) {
  return b.emptycount[q] >= 2 || isselfatari(b, q, c) == 0;
}

// The two liberties of a two-liberty group.
bool twoliberties(const playoutboard& b, int g, int& a, int& c) {
  if (b.libs[g] != 2) return false;
  // Each liberty sits in the libmask of one stone: the walk stops at the
  // second, in the order groupliberties gives them.
  int found[2], n = 0;
  for (int t = g; t != 0 && n < 2; t = b.nextstone[t])
    for (int m = b.libmask[t]; m != 0 && n < 2; m &= m - 1) found[n++] = t + diroffset[m & -m];
  if (n != 2) return false;
  a = found[0];
  c = found[1];
  return true;
}

inline int moveat(const playoutboard& b, int back) {
  const int n = b.movecount - back;
  return n >= 0 ? movepoint(b.moves[n]) : 0;
}

void proposeneighbours(const playoutboard& b, int x, int s, float w, candidatelist& out) {
  for (int m = b.emptymask[x]; m != 0; m &= m - 1) {
    const int z = x + diroffset[m & -m];
    if (b.nbrcount[z][s] > 0 || b.emptycount[z] >= 2) out.add(z, w, RULESAVE2);
  }
}

}  // namespace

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
  if (n == 1 && e == 1 && b.nbrcount[l][s] == 1) {
    const int l2 = firstempty(b, l);
    if (b.emptycount[l2] == 1 && b.nbrcount[l2][s] == 0) {
      out.add(l, w0, RULENAKADEKEY);
      return;
    }
  }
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
  if (gain[0] >= 2 && gain[1] >= 2) return;
  for (int i = 0; i < 2; ++i) {
    const int x = lib[i];
    if (!(b.nbrcount[x][c] < 2 || b.emptycount[x] >= 2 || b.nbrcount[x][s] > 0 || gain[i] < 2)) return;
  }
  bool atari = false;
  int enemies[CELLS];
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

int rulecandidates(const playoutboard& b, candidatelist& out, int tactical) {
  out.count = 0;
  if (b.movecount < 2) return 0;
  const int s = b.tomove, o = 1 - s;
  const int last = moveat(b, 1), before = moveat(b, 2);
  if (last != 0 && b.colour[last] == o) {
    const int gl = b.group[last];
    // 1. Capture the stones just played. One look at the last stone's
    //    empty neighbours serves this rule and rule 4, whose proposals wait
    //    here until their turn.
    const bool inatari = b.libs[gl] == 1;
    if (inatari) {
      const int q = firstliberty(b, gl);
      if (q != 0 && notselfatari(b, q, s)) out.add(q, b.stones[gl] * 0.5f + 10.0f, RULECAPTURELAST);
    }
    int killeye[4], nkilleye = 0;
    bool found = inatari;
    for (int m = b.emptymask[last]; m != 0; m &= m - 1) {
      const int q = last + diroffset[m & -m];
      // (The last stone's own group, listed at each of its empty
      // neighbours, has two liberties or more here: a point that lists no
      // other group of o has nothing to take.)
      if (!found && b.nbrcount[q][o] >= 2) {
        for (int i = 0; i < b.nbrcount[q][o]; ++i) {
          const int e = b.nbrgroups[q][o][i];
          if (b.libs[e] == 1) {
            out.add(q, b.stones[e] * 0.5f + 5.0f, RULECAPTURELAST);
            found = true;
            break;
          }
        }
      }
      // Rule 4: an eye of o next to the last stone.
      if (((b.emptycount[q] ^ 1) | b.nbrcount[q][s] | (edgeline[q] == 0)) != 0) continue;
      const int r = firstempty(b, q);
      if (b.nbrcount[r][s] != 0 || b.emptycount[r] != 1 || b.nbrcount[r][o] != 1) continue;
      if ((edgeline[q] == 1 && b.nbrcount[q][o] == 2) || (edgeline[q] >= 2 && b.nbrcount[q][o] == 3)) killeye[nkilleye++] = q;
    }
    // 2. Save own groups the last move put in atari.
    int done[4], ndone = 0;
    auto once = [&](int g) {
      for (int i = 0; i < ndone; ++i)
        if (done[i] == g) return false;
      done[ndone++] = g;
      return true;
    };
    // The own groups beside the last stone with one or two liberties, up,
    // left, right, down (rule 5 takes the two-liberty ones).
    int weak[4], nweak = 0;
    for (int m = stonesof(b, last, s); m != 0; m &= m - 1) {
      const int q = last + diroffset[m & -m];
      if (b.libs[b.group[q]] <= 2) weak[nweak++] = b.group[q];
    }
    for (int i = 0; i < nweak; ++i)
      if (b.libs[weak[i]] == 1 && once(weak[i])) savegroup(b, weak[i], out, tactical);
    // 3. The key point of a captured shape.
    const int captures = b.capturecount;
    if (captures == 3) {
      for (int i = 0; i < 3; ++i)
        if (b.emptycount[b.captured[i]] == 2) {
          out.add(b.captured[i], 8.0f, RULENAKADEKEY);
          break;
        }
    } else if (captures == 4 || captures == 5) {
      int c1 = 0;
      bool corner = false;
      for (int i = 0; i < captures; ++i) {
        if (b.emptycount[b.captured[i]] == 1) ++c1;
        else if (edgeline[b.captured[i]] == 0) corner = true;
      }
      if (captures == 4 && (c1 != 2 || corner)) {
        for (int i = 0; i < 4; ++i) {
          const int q = b.captured[i];
          if (b.emptycount[q] >= 2 && !(c1 == 2 && edgeline[q] == 0)) out.add(q, 8.0f, RULENAKADEKEY);
        }
      } else if (captures == 5 && (c1 == 1 || c1 == 4)) {
        for (int i = 0; i < 5; ++i)
          if (b.emptycount[b.captured[i]] >= 3) out.add(b.captured[i], 8.0f, RULENAKADEKEY);
      }
    }
    // 4. Kill an eye next to the last move (found with rule 1).
    for (int i = 0; i < nkilleye; ++i) out.add(killeye[i], 4.0f, RULEKILLEYE);
    // 5. Own two-liberty groups next to the last move.
    ndone = 0;
    for (int i = 0; i < nweak; ++i)
      if (b.libs[weak[i]] == 2 && once(weak[i])) save2group(b, weak[i], out);
    // 6. Attack the last move's group when it has two stones or more and
    //    two liberties beside the last stone.
    if ((out.count == 0) & (b.libs[gl] == 2) & (b.stones[gl] > 1) & (b.emptycount[last] == 2)) {
      const int a = firstempty(b, last), c = last + secondliboffset[b.emptymask[last]];
      const int ca = b.emptycount[a], cb = b.emptycount[c];
      if (ca < 2 && b.nbrcount[a][o] == 1 && notselfatari(b, c, s)) out.add(c, 3.0f, RULEATTACKLAST);
      if (cb < 2 && b.nbrcount[c][o] == 1 && notselfatari(b, a, s)) out.add(a, 3.0f, RULEATTACKLAST);
      for (int q : {a, c})
        if (b.emptycount[q] >= 1 && b.nbrcount[q][s] > 0 && b.libs[b.nbrgroups[q][s][0]] == 2 && notselfatari(b, q, s))
          out.add(q, 3.0f, RULEATTACKLAST);
    }
    // 7. Shape moves around the last move.
    if (out.count == 0) {
      if (b.libs[gl] == 2 && b.emptycount[last] == 1 && before != 0 && b.colour[before] == EMPTY &&
          b.emptycount[before] == 1 && b.emptycount[firstempty(b, before)] == 1) {
        out.add(before, 3.0f, RULEATTACKLAST);
      } else {
        // (Cell 0, a pass, is off board with group 0: the tests need no
        // branch each.)
        if ((b.movecount > 2) & (b.colour[before] == s) & (b.stones[b.group[before]] == 1) &
            (b.libs[b.group[before]] == 2)) {
          for (int m = b.emptymask[before]; m != 0; m &= m - 1) {
            const int y = before + diroffset[m & -m];
            if ((b.emptycount[y] == 2 && b.nbrcount[y][s] == 2) ||
                (b.nbrcount[y][o] > 0 && b.nbrcount[y][s] > 1 && notselfatari(b, y, s)))
              out.add(y, 1.0f, RULECONNECTTWOLIBS);
          }
        }
        // The empty neighbours of the last stone other than corners, from
        // its 3x3 code (a stone's code counts the stone as 1).
        for (int m = ringempty[b.code3x3[last] - 1] & ringinner[last]; m != 0; m &= m - 1) {
          const int q = last + ringorder[__builtin_ctz(static_cast<unsigned>(m))];
          if ((b.nbrcount[q][s] | (b.emptycount[q] ^ 1)) == 0) {
            const int r = firstempty(b, q);
            if (b.emptycount[r] == 2) {
              const int m = b.emptymask[r];
              const int t = r + firstliboffset[m] == q ? r + secondliboffset[m] : r + firstliboffset[m];
              if (b.nbrcount[t][s] == 0 && b.emptycount[t] == 1) out.add(r, 3.0f, RULEPEEP);
            } else if ((b.nbrcount[r][s] == 1 && b.stones[b.nbrgroups[r][s][0]] == 1 && b.libs[b.nbrgroups[r][s][0]] == 1) ||
                       (edgeline[q] == 2 && edgeline[r] == 1 && b.emptycount[r] == 3)) {
              out.add(r, 3.0f, RULEPEEP);
            }
          }
          // (q is an empty point and no corner: its class is its weight's.)
          const int shapeclass = patternshapeclass(b, q, s);
          if (shapeclass == 0 || !notselfatari(b, q, s)) continue;
          const float shape = patternvalue[shapeclass];
          bool weakdiagonal = false;
          for (int dd : {-21, -19, 19, 21}) {
            const int y = q + dd;
            weakdiagonal |= (b.colour[y] == s) & (b.libs[b.group[y]] == 1);
          }
          if (!weakdiagonal) out.add(q, moveweightfrom(b, q, shape), RULEPATTERN);
        }
      }
    }
  }
  // 8. Save the stone of s's own last move when it is in atari.
  if ((b.colour[before] == s) & (b.libs[b.group[before]] == 1)) savegroup(b, b.group[before], out, tactical);
  return out.count;
}

}  // namespace montecarlo
