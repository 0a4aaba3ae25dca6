// Small steps shared by reading moves, game moves and take backs: a stone
// leaving or filling a point, and the status helpers of the game move code.
// Internal to the board and the game move (engine/evaluate/gamemove.cpp,
// takeback.cpp); the steps that touch the evaluation's tables are in
// engine/evaluate/moveupkeep.h.
#pragma once

#include "engine/board/edgemarks.h"
#include "engine/board/geometry.h"
#include "engine/board/listpool.h"
#include "engine/board/tables.h"

namespace board {

inline constexpr int STATUSDEAD = 25;

inline int statuscode(int g) { return groupstatus[g] & STATUSMASK; }

// A stone of colour a (of group k) has left point t: the neighbours' counts
// and empty lists, and t becomes a liberty of every other group next to it.
inline void emptiedpoint(int t, int k, int a) {
  forneighbours(t, [&](int q) {
    ++emptynbrs[q];
    --colornbrs[q * 2 + a];
    insertsorted(t, emptynbrlist[q]);
    const int h = pointgroup[q];
    if (h != NOGROUP && h != k && insertsorted(t, grouplibs[h]) == 1) {
      ++libcount[h];
      insertsorted(h, libgroups[t * 2 + groupcolor[h]]);
    }
  });
}

// A stone of group g has come back to point t: the neighbours' counts and
// empty lists; every other group next to it loses t as a liberty and enemy
// groups become neighbours both ways.
inline void filledpoint(int t, int g) {
  const int colour = groupcolor[g];
  forneighbours(t, [&](int q) {
    --emptynbrs[q];
    ++colornbrs[q * 2 + colour];
    deletesorted(t, emptynbrlist[q]);
    const int h = pointgroup[q];
    if (h == NOGROUP || h == g) return;
    if (deletesorted(t, grouplibs[h])) {
      --libcount[h];
      deletesorted(h, libgroups[t * 2 + groupcolor[h]]);
    }
    if (groupcolor[h] != colour) {
      insertsorted(h, enemygroups[g]);
      insertsorted(g, enemygroups[h]);
    }
  });
}

// Widens the changed rectangle by 3 around a point on lines 1..4.
inline void widenatliberty(int l) {
  if (l >= 0 && l < boardpoints && pointline[l] <= 4) widenchanged(l, 3);
}

// The first liberty of g other than p.
inline int otherliberty(int g, int p) {
  for (uint16_t n = grouplibs[g]; n != ENDLIST; n = listnext[n])
    if (listvalue[n] != p) return listvalue[n];
  return NOSQUARE;
}

}  // namespace board
