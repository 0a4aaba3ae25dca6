// The edge stage of the evaluation pass: re-examines the owned empty points
// of lines 1 to 4 inside the changed rectangle (widened by 3 and snapped to
// the edges) and rewrites edgeshape, edgecount and edgecolour; then tells
// the eye stage which points and eye records to look at again, and leaves
// the changed rectangle empty. An empty rectangle skips the stage.
//
// The edge code of a point: bits 0-1 a code 0..3 (0 safe, 1 open, 2
// touching the other colour, 3 breakable), bits 2-3 the sides along the
// edge from which the other colour threatens to crawl in (0, 4 or 8).
// pointowner adds the bit EDGEFLAG when the point inward is held by the
// other colour or the owner is capturable.
//
// Steps are (x, y) vectors: every walk stays on the board. Engine thread
// only, inside an evaluation pass (pointowner and walkline may be called by
// the eye and army code at any time between moves).
#pragma once

#include <cstdint>

namespace board {

inline constexpr int EDGEFLAG = 0x20;

struct EdgeStep {
  int x, y;
};

void remarkedges();
// The stage over the whole board, whatever the changed rectangle: what an
// incremental pass must agree with.
void remarkalledges();

// The edge code of the owned point p at depth 1..4 from the edge line,
// inward and along the unit steps, dirplus and dirminus the ray directions
// of +along and -along.
int pointowner(int p, EdgeStep inward, EdgeStep along, int dirplus, int dirminus, int depth);

// The threat bits (0, 4 or 8) along the edge for the colour's point p,
// walking outward by step.
int walkline(int p, EdgeStep step, EdgeStep along, int colour, int dirplus, int dirminus);

}  // namespace board
