/*
 * Builds, for one board size, the tables the engine reads for geometry: each point's coordinates,
 * line numbers and neighbour class, the step offsets of each class, the gap classes and the
 * killing shapes rescaled from their 19-wide form. setboardsize clamps the size and returns at
 * once when it is unchanged. Otherwise it fills every table and calls buildlevels last, so the ray
 * directions follow the new width. A point's class is the start of a run in the offset tables, and
 * that run holds only the steps that stay on the board for that kind of point.
 */
#include "engine/board/geometry.h"

#include "engine/board/levels.h"

namespace board {

namespace {

enum Dir : uint8_t { R, D, L, U, DR, DL, UR, UL };

// The neighbour and diagonal orders of each class; the class number is the
// start of its run in the 52-entry tables.
struct ClassOrder {
  uint8_t cls;
  uint8_t count;
  Dir nbrs[4];
  uint8_t diagcount;
  Dir diags[4];
};

// Corners take runs of two (0, 2, 4, 6), edges take runs of three (8, 11, 14, 17) and inner points
// take runs of four from 20 on. The inner classes differ only in order: the steps towards the
// centre come first, and for 36 to 48 the step towards the nearest edge comes last.
constexpr ClassOrder classorders[] = {
    {0, 2, {R, D}, 1, {DR}},
    {2, 2, {L, D}, 1, {DL}},
    {4, 2, {R, U}, 1, {UR}},
    {6, 2, {L, U}, 1, {UL}},
    {8, 3, {L, R, D}, 2, {DL, DR}},
    {11, 3, {U, D, R}, 2, {UR, DR}},
    {14, 3, {U, D, L}, 2, {UL, DL}},
    {17, 3, {L, R, U}, 2, {UL, UR}},
    {20, 4, {R, D, L, U}, 4, {UL, UR, DL, DR}},
    {24, 4, {L, D, R, U}, 4, {UL, UR, DL, DR}},
    {28, 4, {R, U, L, D}, 4, {UL, UR, DL, DR}},
    {32, 4, {L, U, R, D}, 4, {UL, UR, DL, DR}},
    {36, 4, {L, R, U, D}, 4, {UL, UR, DL, DR}},
    {40, 4, {U, D, L, R}, 4, {UL, UR, DL, DR}},
    {44, 4, {U, D, R, L}, 4, {UL, UR, DL, DR}},
    {48, 4, {L, R, D, U}, 4, {UL, UR, DL, DR}},
};

// With points numbered y * size + x, for size 9 DR is 10 and UL is -10.
int offset(Dir d, int size) {
  switch (d) {
    case R: return 1;
    case L: return -1;
    case D: return size;
    case U: return -size;
    case DR: return size + 1;
    case DL: return size - 1;
    case UR: return 1 - size;
    case UL: return -1 - size;
  }
  return 0;
}

// The killing shapes in 19-wide form: differences between successive
// points in increasing order. Converted for each size from this copy.
constexpr int deadshapes4wide[DEADSHAPES4][3] = {
    {1, 18, 1}, {1, 1, 18}, {18, 1, 19}, {18, 1, 1}, {19, 1, 18}, {1, 1, 1}, {19, 19, 19}};
constexpr int deadshapes5wide[DEADSHAPES5][4] = {
    {1, 1, 17, 1},  {1, 18, 1, 19}, {1, 17, 1, 1},  {19, 1, 18, 1}, {1, 18, 1, 1},  {1, 18, 1, 18},
    {1, 1, 18, 1},  {18, 1, 18, 1}, {18, 1, 1, 18}, {18, 1, 1, 19}, {18, 1, 1, 17}, {19, 1, 17, 1},
    {18, 1, 19, 1}, {19, 1, 1, 18}, {17, 1, 1, 18}, {1, 17, 1, 19}, {1, 19, 1, 18}};
constexpr int deadshapes6wide[DEADSHAPES6][5] = {
    {18, 1, 1, 17, 1}, {1, 18, 1, 1, 18}, {1, 17, 1, 1, 18}, {18, 1, 1, 18, 1}};

// Steps above 10 cross a row, so 19 is replaced by the width: for size 9 the step 18 (one row
// down) becomes 8, and the step 1 stays 1.
int convertstep(int value, int size) { return value > 10 ? value - 19 + size : value; }

int classof(int x, int y, int s) {
  const int last = s - 1;
  const bool cornerx = x == 0 || x == last, cornery = y == 0 || y == last;
  // (0,0) gives 0, (s-1,0) gives 2, (0,s-1) gives 4 and (s-1,s-1) gives 6, matching the corner
  // runs of classorders.
  if (cornerx && cornery) return (x == 0 ? 0 : 2) + (y == 0 ? 0 : 4);
  // Edge classes in the order y = 0, x = 0, x = s-1, y = s-1, each overriding.
  int cls = -1;
  // Corners have returned already, so at most one of these four tests holds.
  if (y == 0) cls = 8;
  if (x == 0) cls = 11;
  if (x == last) cls = 14;
  if (y == last) cls = 17;
  if (cls >= 0) return cls;
  const int h = s / 2;
  // ex and ey are the distances to the nearest vertical and horizontal edge. For size 9, (4,2) has
  // ex 4 and ey 2, lies nearer the top, and so gets class 48.
  const int ex = x < last - x ? x : last - x;
  const int ey = y < last - y ? y : last - y;
  if (ex == ey) return 20 + (x > h ? 4 : 0) + (y > h ? 8 : 0);
  if (ey < ex) return y >= h ? 36 : 48;
  return x >= h ? 40 : 44;
}

}  // namespace

void setboardsize(int size) {
  if (size < MINSIZE) size = MINSIZE;
  if (size > MAXSIZE) size = MAXSIZE;
  // An unchanged size also skips buildlevels.
  if (size == lastsize) return;
  nbrsteps[0] = static_cast<int16_t>(-size);
  nbrsteps[1] = -1;
  nbrsteps[2] = 1;
  nbrsteps[3] = static_cast<int16_t>(size);
  lastsize = size;
  boardsize = static_cast<int16_t>(size);
  boardpoints = static_cast<int16_t>(size * size);
  scanfirst = 0;
  scanend = boardpoints;

  for (int& g : gapclass) g = 0;
  // Indexed by point difference: 1 and size (the adjacent point to the right or below) get 1, the
  // four knight's-move differences reaching downward get 2, and all other differences stay 0.
  gapclass[1] = gapclass[size] = 1;
  gapclass[size - 2] = gapclass[size + 2] = gapclass[2 * size - 1] = gapclass[2 * size + 1] = 2;

  for (int r = 0; r < DEADSHAPES4; ++r)
    for (int i = 0; i < 3; ++i) deadshapes4[r][i] = convertstep(deadshapes4wide[r][i], size);
  for (int r = 0; r < DEADSHAPES5; ++r)
    for (int i = 0; i < 4; ++i) deadshapes5[r][i] = convertstep(deadshapes5wide[r][i], size);
  for (int r = 0; r < DEADSHAPES6; ++r)
    for (int i = 0; i < 5; ++i) deadshapes6[r][i] = convertstep(deadshapes6wide[r][i], size);

  for (const ClassOrder& order : classorders) {
    for (int i = 0; i < order.count; ++i) nbroffset[order.cls + i] = offset(order.nbrs[i], size);
    for (int i = 0; i < order.diagcount; ++i) diagoffset[order.cls + i] = offset(order.diags[i], size);
  }

  // Slots that are not board points get line and far 20, above any real value, and class 0.
  for (int p = NOSQUARE; p <= PASS; ++p) {
    pointline[p] = pointfar[p] = 20;
    pointx[p] = pointy[p] = 0;
    nbrclass[p] = 0;
  }
  // Also clears the slots that a larger earlier size used.
  for (int p = size * size; p < NOSQUARE; ++p) {
    pointline[p] = pointfar[p] = 20;
    pointx[p] = pointy[p] = 0;
    nbrclass[p] = 0;
  }
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const int p = y * size + x;
      // One-based distance to the nearer side: for size 9, x = 2 gives min(2, 6) + 1 = 3.
      const int dx = (x < size - 1 - x ? x : size - 1 - x) + 1;
      const int dy = (y < size - 1 - y ? y : size - 1 - y) + 1;
      pointx[p] = static_cast<uint8_t>(x);
      pointy[p] = static_cast<uint8_t>(y);
      pointline[p] = static_cast<uint8_t>(dx < dy ? dx : dy);
      pointfar[p] = static_cast<uint8_t>(dx < dy ? dy : dx);
      nbrclass[p] = static_cast<uint8_t>(classof(x, y, size));
      if (nbrclass[p] < 8) pointline[p] = pointfar[p] = 0;
    }
  }
  // buildlevels reads boardsize, so it runs only after boardsize is set.
  buildlevels();
}

}  // namespace board
