// Link records inside engine/evaluate: the point-set primitives that the
// game-move hooks (hooks.cpp) are made of, the straight walks of the ray
// records, and the small board helpers the link judges share.
//
// Contract: a link L of groups linkfirst[L] and linksecond[L] (one colour,
// distinct) holds five sorted point sets linkpoints[L][k] with their counts
// linkpointcount[L][k]: k = 0 common liberties, 1..3 kinds A..C (points on
// a straight line across one, two or three empty points to the other
// group), 4 kind D (diagonal points). A point is in set k of L exactly when
// L is in the point's list linkpointlists[k][point]; a link whose five
// counts are 0 is free. At most one link per pair of groups; a link is in
// grouplinks of both its groups and of no other.
//
// Points computed from others go through the (x, y) helpers: a point off
// the board is NOSQUARE, which holds no stone, no group and is not empty.
// Engine thread only, or a Monte Carlo worker holding the classic-engine
// lock; never inside a reading (the hooks run for game moves only).
#pragma once

#include <cstdint>

#include "engine/board/edgemarks.h"
#include "engine/board/geometry.h"
#include "engine/board/listpool.h"
#include "engine/board/verify.h"
#include "engine/evaluate/evaluate.h"

namespace evaluate {

inline constexpr int KINDLIB = 0, KINDA = 1, KINDB = 2, KINDC = 3, KINDD = 4;
inline constexpr int LINKITEM = 2000;  // reading item of link L is 2000 + L

// The per-point link lists of each point set, indexed by kind.
extern uint16_t* const linkpointlists[5];

// Directions of the ray records: north 0, west 1, east 2, south 3; the
// opposite of d is 3 - d.
inline constexpr int DIRX[4] = {0, -1, 1, 0};
inline constexpr int DIRY[4] = {-1, 0, 0, 1};

inline bool isboardpoint(int p) { return p >= 0 && p < board::boardpoints; }
// A stone stands on p (NOSQUARE holds none).
inline bool hasstone(int p) { return isboardpoint(p) && board::pointgroup[p] != board::NOGROUP; }
inline bool isempty(int p) { return isboardpoint(p) && board::pointgroup[p] == board::NOGROUP; }
inline int groupon(int p) { return isboardpoint(p) ? board::pointgroup[p] : board::NOGROUP; }
inline int colourof(int g) { return g < board::NOGROUP ? board::groupcolor[g] : board::NOCOLOUR; }
// A stone of colour c stands on p.
inline bool stoneof(int p, int c) { return hasstone(p) && board::groupcolor[board::pointgroup[p]] == c; }

// The point one step from p in direction (dx, dy), NOSQUARE off the board.
inline int stepby(int p, int dx, int dy) { return board::steppoint(p, dx, dy); }
inline int dxof(int from, int to) { return board::pointx[to] - board::pointx[from]; }
inline int dyof(int from, int to) { return board::pointy[to] - board::pointy[from]; }
// 2x - y: the point beyond x seen from y (NOSQUARE off the board, or when
// either point is not a board point).
inline int beyond(int x, int y) {
  if (!isboardpoint(x) || !isboardpoint(y)) return board::NOSQUARE;
  return stepby(x, dxof(y, x), dyof(y, x));
}
// p + (to - from): p moved by the offset from one point to another.
inline int shifted(int p, int from, int to) {
  if (!isboardpoint(p) || !isboardpoint(from) || !isboardpoint(to)) return board::NOSQUARE;
  return stepby(p, dxof(from, to), dyof(from, to));
}
// Counts that read NOSQUARE as a point with nothing around it.
inline int emptycount(int p) { return isboardpoint(p) ? board::emptynbrs[p] : 0; }
inline int colourcount(int p, int c) { return isboardpoint(p) ? board::colornbrs[p * 2 + c] : 0; }
inline int markof(int p) { return isboardpoint(p) ? board::edgemark[p] : board::MARKFREE; }
inline int lineof(int p) { return isboardpoint(p) ? board::pointline[p] : 20; }
inline int liberties(int g) { return g < board::NOGROUP ? board::libcount[g] : 0; }
inline bool capturedcode(int g) { return g < board::NOGROUP && board::groupstatus[g] == CODECAPTURED; }
inline bool islinkpoint(int kind, int link, int p) { return board::insorted(p, linkpoints[link][kind]) != 0; }

// Calls visit(j, d) for the points of the straight walk from p in
// direction dir (j = 0 for the neighbour); visit answers false to stop.
// The walk ends after a stone, a corner point, a point on the edge line
// entered from off it, or the fourth point.
template <typename F>
inline void walkfrom(int p, int dir, F&& visit) {
  int prev = p;
  int d = stepby(p, DIRX[dir], DIRY[dir]);
  for (int j = 0; j < 4 && d != board::NOSQUARE; ++j) {
    if (!visit(j, d)) return;
    if (board::pointgroup[d] != board::NOGROUP || board::pointline[d] == 0) return;
    if (board::pointline[d] == 1 && board::pointline[prev] > 1) return;
    prev = d;
    d = stepby(d, DIRX[dir], DIRY[dir]);
  }
}

// ---- primitives (linkupkeep.cpp) ----
int findlink(int g1, int g2);
bool linkempty(int link);
void addlinkpoint(int kind, int g1, int g2, int q);
void droplinklib(int g, int q);
void droplinkpoint(int kind, int h, int g, int s, int d);
void releaselinkpoint(int kind, int g1, int g2, int q);
void linkgroupsat(int kind, int d, int g, int skip);
void unlinkgroupsat(int kind, int d, int s, int skip, int g);
void deletelink(int link);
// Takes q out of set kind of the link and the link out of q's list;
// answers whether q was there.
bool takelinkpoint(int link, int kind, int q);
void marklinkchanged(int link);

// The link part of every table snapshot (registered by the new game).
void snapshotlinks(board::TableSnapshot& s);

// ---- reading settings of the judges (linkliberties.cpp) ----
extern const int linkreaddepth[7];
extern const int linkreadbudget[7];
extern const int linkescapelibs[7];
// Reading g with side s to move (1: captured), escape liberties given.
int readlink(int g, int side, int c, int item, int escape);
int readlinkwith(int g, int side, int c, int item, int kocolour, uint16_t& first);

}  // namespace evaluate
