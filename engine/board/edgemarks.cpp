/*
 * Keeps edgemark and edgeowner current one stone at a time. markplaced and markremoved rebuild the
 * marks around a point whose stone arrives or leaves, while markmerged and markrestored only
 * re-point owners. An owned point's mark includes one link per owned same-colour neighbour, so
 * each change in ownership also moves those neighbours' marks by one.
 */
#include "engine/board/edgemarks.h"

#include "engine/board/geometry.h"

namespace board {

uint8_t edgemark[POINTTABLE];
uint16_t edgeowner[POINTTABLE];
uint8_t edgeshape[POINTTABLE];
uint8_t edgecount[POINTTABLE];
uint8_t edgecolour[POINTTABLE];
int16_t changedleft = MAXSIZE, changedright = 0, changedtop = MAXSIZE, changedbottom = 0;
int pointterritory[POINTTABLE];
int territorytotal = 0;

namespace {

// Marks 0, 1, 10 and 99 lie outside 2..8, so stones and disputed, pending and free points never
// count as owned.
bool owned(int q) { return edgemark[q] >= 2 && edgemark[q] <= 8; }

int ownercolour(int q) { return groupcolor[edgeowner[q]]; }

// 2 per wall side: one on an edge line, two in a corner.
int wallmark(int q) { return pointline[q] == 0 ? 4 : pointline[q] == 1 ? 2 : 0; }

// The point's territory value is taken out of territorytotal before it is zeroed, so the total
// stays the sum of the values.
void release(int q) {
  territorytotal -= pointterritory[q];
  pointterritory[q] = 0;
  edgemark[q] = MARKFREE;
  edgeowner[q] = NOGROUP;
}

// Removes the link that each owned same-colour neighbour counts for q; it must run while q still
// has its owner.
void unlinkowned(int q) {
  const int colour = ownercolour(q);
  forneighbours(q, [&](int r) {
    if (owned(r) && ownercolour(r) == colour) --edgemark[r];
  });
}

// Runs while q is pending and so not owned, which lets q's neighbours regain their link here. For
// example, pointline 1 (wall 2) plus one stone side plus one owned same-colour neighbour gives 2 +
// 2 + 1 = 5. skip leaves out the stone being removed, which still has its group.
void remarkpoint(int q, int skip) {
  const int colour = ownercolour(q);
  int mark = wallmark(q);
  forneighbours(q, [&](int r) {
    if (r == skip) return;
    if (edgemark[r] == MARKSTONE) mark += 2;
    else if (owned(r) && ownercolour(r) == colour) {
      mark += 1;
      ++edgemark[r];
    }
  });
  edgemark[q] = static_cast<uint8_t>(mark);
}

}  // namespace

void resetedgemarks() {
  for (int p = 0; p < POINTTABLE; ++p) {
    edgemark[p] = MARKFREE;
    edgeowner[p] = NOGROUP;
    edgeshape[p] = 0;
    edgecount[p] = 0;
    edgecolour[p] = NOCOLOUR;
  }
  clearchangedrect();
}

void clearchangedrect() {
  changedleft = changedtop = MAXSIZE;
  changedright = changedbottom = 0;
}

bool changedrectempty() { return changedleft > changedright || changedtop > changedbottom; }

// On a 9 x 9 board, a point at x = 1 with reach 2 takes in columns 0..3, because x - 2 clamps to
// 0.
void widenchanged(int p, int reach) {
  if (p < 0 || p >= boardpoints) return;
  const int last = boardsize - 1;
  auto clamp = [last](int v) { return static_cast<int16_t>(v < 0 ? 0 : v > last ? last : v); };
  const int x = pointx[p], y = pointy[p];
  if (clamp(x - reach) < changedleft) changedleft = clamp(x - reach);
  if (clamp(x + reach) > changedright) changedright = clamp(x + reach);
  if (clamp(y - reach) < changedtop) changedtop = clamp(y - reach);
  if (clamp(y + reach) > changedbottom) changedbottom = clamp(y + reach);
}

// If p was owned, its neighbours lose their link to it before it becomes a stone. A free neighbour
// becomes owned with 2 for this stone, its wall value, and 1 per owned same-colour neighbour, each
// of which gains 1 too. An owned neighbour gains 2, or turns disputed if it belongs to the other
// colour.
void markplaced(int p) {
  if (owned(p)) unlinkowned(p);
  const int g = pointgroup[p];
  const int colour = groupcolor[g];
  edgemark[p] = MARKSTONE;
  edgeowner[p] = static_cast<uint16_t>(g);
  forneighbours(p, [&](int q) {
    if (edgemark[q] == MARKFREE) {
      edgeowner[q] = static_cast<uint16_t>(g);
      int mark = 2 + wallmark(q);
      forneighbours(q, [&](int r) {
        if (owned(r) && ownercolour(r) == colour) {
          ++edgemark[r];
          ++mark;
        }
      });
      edgemark[q] = static_cast<uint8_t>(mark);
    } else if (owned(q)) {
      edgemark[q] = static_cast<uint8_t>(edgemark[q] + 2);
      if (ownercolour(q) != colour) {
        unlinkowned(q);
        edgemark[q] = MARKDISPUTED;
      }
    }
  });
}

// Called while p still has its group. A neighbour marked exactly 2 was backed by p's side alone,
// so it goes free.
void markremoved(int p) {
  const int g = pointgroup[p];
  const int colour = groupcolor[g];
  forneighbours(p, [&](int q) {
    const int mark = edgemark[q];
    if (mark == 2) {
      release(q);
    } else if (mark == MARKDISPUTED) {
      // The temporary mark MARKDISPUTED + 100 stops the scan once a stone of the removed colour
      // keeps the point disputed. Otherwise the first stone of the other colour takes the point
      // over as pending and remarkpoint recounts it.
      forneighbours(q, [&](int r) {
        if (r == p || pointgroup[r] == NOGROUP || edgemark[q] == MARKDISPUTED + 100) return;
        const int h = pointgroup[r];
        if (groupcolor[h] == colour) {
          edgeowner[q] = static_cast<uint16_t>(h);
          edgemark[q] = MARKDISPUTED + 100;  // disputed, and stays so: stop
        } else if (edgemark[q] == MARKDISPUTED) {
          edgeowner[q] = static_cast<uint16_t>(h);
          edgemark[q] = MARKPENDING;
        }
      });
      if (edgemark[q] == MARKDISPUTED + 100) edgemark[q] = MARKDISPUTED;
      else if (edgemark[q] == MARKPENDING) remarkpoint(q, p);
    } else if (mark >= 3 && mark <= 8) {
      unlinkowned(q);
      edgemark[q] = MARKFREE;
      int stone = NOSQUARE;
      forneighbours(q, [&](int r) {
        if (stone == NOSQUARE && r != p && pointgroup[r] != NOGROUP) stone = r;
      });
      if (stone != NOSQUARE) {
        edgemark[q] = MARKPENDING;
        edgeowner[q] = pointgroup[stone];
        remarkpoint(q, p);
      } else {
        release(q);
      }
    }
  });
  // Now p itself is empty. The first neighbouring group owns it, a second colour makes it
  // disputed, and with no stone beside it the point goes free.
  bool any = false;
  int firstcolour = NOCOLOUR;
  forneighbours(p, [&](int q) {
    if (pointgroup[q] == NOGROUP) return;
    const int h = pointgroup[q];
    if (!any) {
      any = true;
      firstcolour = groupcolor[h];
      edgemark[p] = MARKPENDING;
      edgeowner[p] = static_cast<uint16_t>(h);
    } else if (groupcolor[h] != firstcolour) {
      edgemark[p] = MARKDISPUTED;
    }
  });
  if (!any) release(p);
  else if (edgemark[p] == MARKPENDING) remarkpoint(p, NOSQUARE);
}

// Only p and its own neighbours are re-pointed from the group gone to the group kept.
void markmerged(int p, int gone) {
  const int keep = pointgroup[p];
  edgeowner[p] = static_cast<uint16_t>(keep);
  forneighbours(p, [&](int q) {
    const int mark = edgemark[q];
    if (mark != MARKSTONE && mark != MARKDISPUTED && mark != MARKFREE && edgeowner[q] == gone)
      edgeowner[q] = static_cast<uint16_t>(keep);
  });
}

void markrestored(int p, int old) {
  const int g = pointgroup[p];
  edgeowner[p] = static_cast<uint16_t>(g);
  forneighbours(p, [&](int q) {
    if (edgeowner[q] == old) edgeowner[q] = static_cast<uint16_t>(g);
  });
}

}  // namespace board
