// Small helpers shared by the reader's files: neighbour and list walks that
// can stop early, the counts the move generators test all the time, and the
// bounded candidate appends. Internal to the reader.
#pragma once

#include <algorithm>

#include "engine/board/geometry.h"
#include "engine/board/listpool.h"
#include "engine/board/reader.h"
#include "engine/board/reading.h"
#include "engine/board/stampset.h"

namespace board::rd {

// Neighbours of p in class order, as a range (so walks can break).
struct nbrrange {
  int p, first, last;
  const int* offsets;
  struct iterator {
    int p, i;
    const int* offsets;
    int operator*() const { return p + offsets[i]; }
    iterator& operator++() { ++i; return *this; }
    bool operator!=(const iterator& o) const { return i != o.i; }
  };
  iterator begin() const { return {p, first, offsets}; }
  iterator end() const { return {p, last, offsets}; }
};
inline nbrrange nbrs(int p) { return {p, nbrclass[p], nbrend[nbrclass[p]], nbroffset}; }
inline nbrrange diags(int p) { return {p, nbrclass[p], diagend[nbrclass[p]], diagoffset}; }

// The values of a pool list, as a range.
struct listrange {
  uint16_t head;
  struct iterator {
    uint16_t node;
    int operator*() const { return listvalue[node]; }
    iterator& operator++() { node = listnext[node]; return *this; }
    bool operator!=(const iterator& o) const { return node != o.node; }
  };
  iterator begin() const { return {head}; }
  iterator end() const { return {ENDLIST}; }
};
inline listrange values(uint16_t head) { return {head}; }

// Records that the reading of item consulted group x (its anchor point).
inline void depend(int item, int x) {
  if (x != NOGROUP) notereadpoint(anchorpoint(x), item);
}

// A reading depends on every group whose stones or liberties it looks at:
// the helpers that hand a generator another group note it for the reading
// in progress (readingitem), so that a change of that group, however far
// from the target, renews the reading. The number of groups touching a
// point is read without noting them: it changes only with a neighbour.
inline void look(int x) { depend(readingitem, x); }
// Groups in a pool list, noted, as the list's head.
inline uint16_t looked(uint16_t list) {
  if (readingitem != NOGROUP)
    for (uint16_t n = list; n != ENDLIST; n = listnext[n]) look(listvalue[n]);
  return list;
}

inline int e(int p) { return emptynbrs[p]; }
inline int stonesnext(int p, int colour) { return colornbrs[p * 2 + colour]; }
inline uint16_t groupsat(int p, int colour) { return looked(libgroups[p * 2 + colour]); }
inline uint16_t enemiesof(int g) { return looked(enemygroups[g]); }
inline int groupat(int p) {
  const int h = pointgroup[p];
  look(h);
  return h;
}
inline int countat(int p, int colour) { return listlength(libgroups[p * 2 + colour]); }
// The first group of the colour with liberty p, or NOGROUP.
inline int firstat(int p, int colour) {
  const uint16_t h = libgroups[p * 2 + colour];
  if (h == ENDLIST) return NOGROUP;
  look(listvalue[h]);
  return listvalue[h];
}

inline int firstlib(int g) { return listvalue[grouplibs[g]]; }
inline int secondlib(int g) { return listvalue[listnext[grouplibs[g]]]; }
inline bool islib(int p, int g) { return insorted(p, grouplibs[g]) == 1; }
inline bool isempty(int p) { return p >= 0 && p < boardpoints && pointgroup[p] == NOGROUP; }
// The only (first) empty neighbour of p.
inline int firstempty(int p) {
  const uint16_t h = emptynbrlist[p];
  return h == ENDLIST ? NOSQUARE : listvalue[h];
}
// Of a group with two liberties, the one that is not p.
inline int otherlib(int g, int p) {
  const int a = firstlib(g);
  return a != p ? a : secondlib(g);
}
// The point one step beyond `to`, seen from its neighbour `from`
// (2 x to - from), or NOSQUARE off the board.
inline int beyond(int from, int to) {
  return steppoint(to, pointx[to] - pointx[from], pointy[to] - pointy[from]);
}
// On the first line, corners included. Corners have pointline 0; where a
// rule speaks of the edge line for a first-line shape (hane, crawl, throw
// along the edge) the corner point belongs to it as well.
inline bool firstline(int p) { return pointline[p] <= 1; }

// A merge that counts the values added (0 when the pool refused).
inline int merged(uint16_t source, uint16_t& target) {
  const int r = mergelist(source, target);
  return r > 0 ? r : 0;
}

// A scratch set of points standing in for a pool list that a generator
// builds only to count against and then frees: the same counts, without
// taking nodes. Each use site has its own set, so that a set stays whole
// across the helpers its site calls.
using pointset = StampSet<POINTTABLE>;

// Appends a scored candidate at count; dropped once the list is full.
inline void append(int& count, int point, int score) {
  if (count < 0 || count >= CANDLIMIT) return;
  candpoint[count] = static_cast<uint16_t>(point);
  candscore[count] = score;
  ++count;
}

// Writes a direct candidate into the move list at k (bounded).
inline void putmove(int& k, int point, int side) {
  if (k < 0 || k >= CANDMOVEROOM) return;
  movesquare[k] = static_cast<int16_t>(point);
  movecolor[k] = static_cast<uint8_t>(side);
  ++k;
}

// The point of the move that led to the node at depth n (PASS when the
// reading starts on an empty move list).
inline int lastpoint(int n) {
  const int k = candfirst[n];
  return k >= 0 && k < MOVELIST ? movesquare[k] : PASS;
}

}  // namespace board::rd
