// Board geometry: the size, the neighbour classes and the helpers that turn
// (x, y) into points.
//
// Contract: setboardsize builds every geometry table of tables.h for one
// size; an unchanged size rebuilds nothing, so the tables always match
// boardsize. Point arithmetic is done in int on (x, y); a step off the board
// gives NOSQUARE. Neighbour walks use the class runs (forneighbours), which
// never leave the board by construction.
#pragma once

#include "engine/board/tables.h"

namespace board {

// Clamps the size to 7..19 and builds the geometry when it changed.
void setboardsize(int size);

inline bool onboard(int x, int y) { return x >= 0 && y >= 0 && x < boardsize && y < boardsize; }

// The point at (x, y), or NOSQUARE off the board.
inline int pointat(int x, int y) { return onboard(x, y) ? y * boardsize + x : NOSQUARE; }

// The point dx columns and dy rows away from p, or NOSQUARE off the board
// (also when p is not a board point).
inline int steppoint(int p, int dx, int dy) {
  if (p < 0 || p >= boardpoints) return NOSQUARE;
  return pointat(pointx[p] + dx, pointy[p] + dy);
}

// One of the eight symmetries of the board: bit 0 mirrors x, bit 1 mirrors
// y, bit 2 exchanges x and y. NOSQUARE and PASS map to themselves.
inline int reflectpoint(int p, int transform) {
  if (p < 0 || p >= boardpoints) return p;
  int x = pointx[p], y = pointy[p];
  if (transform & 1) x = boardsize - 1 - x;
  if (transform & 2) y = boardsize - 1 - y;
  if (transform & 4) {
    const int t = x;
    x = y;
    y = t;
  }
  return y * boardsize + x;
}

// Calls f(q) for each neighbour q of p in class order.
template <typename F>
inline void forneighbours(int p, F&& f) {
  const int cls = nbrclass[p];
  for (int i = cls, end = nbrend[cls]; i < end; ++i) f(p + nbroffset[i]);
}

// Calls f(q) for each diagonal neighbour q of p in class order.
template <typename F>
inline void fordiagonals(int p, F&& f) {
  const int cls = nbrclass[p];
  for (int i = cls, end = diagend[cls]; i < end; ++i) f(p + diagoffset[i]);
}


}  // namespace board
