// The local tactical rules of the playout (rulecandidates) as an inline
// function: the playout's loop asks them once a move, and the call cost
// more than the copy of the code (measured on the playout benchmark).
// rulecandidates in rulecandidates.cpp is the entry point for everything
// else; the rules' helpers (savegroup, save2group, attack2group) stay there.
//
// For the playout folder's own files only (rulecandidates.cpp, policy.cpp).
#pragma once

#include "engine/montecarlo/playout.h"

namespace montecarlo::proposing {

// Internal linkage, as inside one file.
namespace {

// No self-atari for c at q (the test only applies with at most one empty
// neighbour).
inline bool notselfatari(const playoutboard& b, int q, int c) {
  return b.emptycount[q] >= 2 || isselfatari(b, q, c) == 0;
}

inline int moveat(const playoutboard& b, int back) {
  const int n = b.movecount - back;
  return n >= 0 ? movepoint(b.moves[n]) : 0;
}

// The proposals of the local rules for the side to move (see
// rulecandidates in playout.h).
[[gnu::always_inline]] inline int localrules(const playoutboard& b, candidatelist& out, int tactical) {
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

}  // namespace

}  // namespace montecarlo::proposing
