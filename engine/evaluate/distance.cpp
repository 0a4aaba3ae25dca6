// The distance field: for every empty point and colour, the ring (1..10) at
// which that colour's stones first reach it over empty points, and the
// stone that got there first; recomputed for the whole board every pass.
//
// The rings are kept in two fixed buffers, one entry per point and source
// and ring, so the walk takes nothing from the list pool. A point reached
// several times in one ring of one source is walked on once, when at least
// one of the visits allowed it.
#include <algorithm>

#include "engine/board/board.h"
#include "engine/evaluate/evaluate.h"
#include "engine/board/stampset.h"

namespace evaluate {

using namespace board;

uint8_t distfield[POINTTABLE * 2];
uint16_t distsource[POINTTABLE * 2];
uint8_t eyeside[500];

namespace {

inline constexpr int HANDOFFNEAR = 2;   // a colour this close ...
inline constexpr int HANDOFFFAR = 6;    // ... and the other at least this far

// Every source's ring has at most one entry per point.
inline constexpr int RINGROOM = NOSQUARE * NOSQUARE;

struct Rings {
  uint16_t points[RINGROOM];
  int16_t sources[NOSQUARE];   // the sources still walking, descending
  int start[NOSQUARE + 1];     // their segments of points
  int count = 0;
};

Rings ringa, ringb;
StampSet<POINTTABLE> visited;   // already in the ring being built

bool passes(int p, int c) {
  return distfield[p * 2 + c] <= HANDOFFNEAR && distfield[p * 2 + 1 - c] >= HANDOFFFAR;
}

// The distances the eye candidate test and the eye-space flood compare
// with a bound (a colour within 2, the other within 3, below 6, below 10)
// fall in these bands.
int band(int d) { return (d <= 2) + (d <= 3) + (d < 6) + (d < 10); }

int enemynbrs(int p, int c) { return colornbrs[p * 2 + 1 - c]; }

// Whether q, reached at ring k - 1, is walked on at ring k.
bool expands(int q, int c, int k) {
  if (pointgroup[q] != NOGROUP) return true;  // the source stone itself
  const int enemies = enemynbrs(q, c);
  if (k >= 4 && enemies >= 1) return false;
  if (k >= 3 && (enemies >= 2 || (enemies == 1 && pointline[q] == 1))) return false;
  return true;
}

}  // namespace

void initdistancefield() {
  std::fill(std::begin(distfield), std::end(distfield), FARAWAY);
  std::fill(std::begin(distsource), std::end(distsource), static_cast<uint16_t>(NOSQUARE));
}

void updatedistancefield() {
  static bool marked[POINTTABLE];
  static uint8_t keptfar[POINTTABLE];
  static uint8_t before[POINTTABLE * 2];
  std::copy(std::begin(distfield), std::end(distfield), std::begin(before));

  Rings* cur = &ringa;
  Rings* next = &ringb;
  cur->count = 0;
  int used = 0;
  for (int p = boardpoints - 1; p >= 0; --p) {
    // Phase 1 runs from point 0 upwards in effect: each point is handled
    // alone, and the sources come out highest point first.
    const int e = pointeye[p];
    marked[p] = false;
    if (e > 0 && e < EYERECORDS) {
      const int c = eyeside[e] & 1;
      if (passes(p, c)) {
        marked[p] = true;
        keptfar[p] = distfield[p * 2 + 1 - c];
      }
    }
    distsource[p * 2] = distsource[p * 2 + 1] = NOSQUARE;
    distfield[p * 2] = distfield[p * 2 + 1] = FARAWAY;
    const int g = pointgroup[p];
    if (g != NOGROUP && groupstatus[g] != CODECAPTURED) {
      cur->sources[cur->count] = static_cast<int16_t>(p);
      cur->start[cur->count] = used;
      cur->points[used++] = static_cast<uint16_t>(p);
      ++cur->count;
    }
  }
  cur->start[cur->count] = used;

  for (int k = 1; k <= MAXRING && cur->count > 0; ++k) {
    next->count = 0;
    int filled = 0;
    for (int i = 0; i < cur->count; ++i) {
      const int s = cur->sources[i];
      const int c = groupcolor[pointgroup[s]];
      const int segment = filled;
      visited.clear();
      for (int j = cur->start[i]; j < cur->start[i + 1]; ++j) {
        const int q = cur->points[j];
        if (!expands(q, c, k)) continue;
        const bool qtouches = enemynbrs(q, c) > 0;
        for (uint16_t n = emptynbrlist[q]; n != ENDLIST; n = listnext[n]) {
          const int r = listvalue[n];
          if (k > distfield[r * 2 + c]) continue;
          distfield[r * 2 + c] = static_cast<uint8_t>(k);
          distsource[r * 2 + c] = static_cast<uint16_t>(s);
          if (k == 2 && qtouches && enemynbrs(r, c) > 0) continue;
          if (!visited.add(r)) continue;
          next->points[filled++] = static_cast<uint16_t>(r);
        }
      }
      if (filled > segment) {
        next->sources[next->count] = static_cast<int16_t>(s);
        next->start[next->count] = segment;
        ++next->count;
      }
    }
    next->start[next->count] = filled;
    std::swap(cur, next);
  }

  for (int p = 0; p < boardpoints; ++p) {
    if (marked[p]) {
      const int c = eyeside[pointeye[p]] & 1;
      if (distfield[p * 2 + c] > HANDOFFNEAR || distfield[p * 2 + 1 - c] < HANDOFFFAR ||
          distfield[p * 2 + 1 - c] != keptfar[p])
        pushvalue(p, eyeactive);
    } else if (passes(p, 0) || passes(p, 1)) {
      pushvalue(p, eyeactive);
    } else if (pointgroup[p] == NOGROUP && (band(distfield[p * 2]) != band(before[p * 2]) ||
                                            band(distfield[p * 2 + 1]) != band(before[p * 2 + 1]))) {
      // A point outside every record whose distances crossed a bound
      // may have become a start point, or a point a space next to it
      // now takes in or leaves out, however far the stone that moved.
      pushvalue(p, eyeactive);
    }
  }
}

}  // namespace evaluate
