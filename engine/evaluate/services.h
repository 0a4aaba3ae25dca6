// Services the position evaluation calls and the move choice shares: the
// corner of a point, the capturing moves against a group, the gap points
// of a link; with the race measures and the eye points (included here).
//
// Engine thread only, or a Monte Carlo worker holding the classic-engine
// lock.
#pragma once

#include <cstdint>

#include "engine/board/tables.h"
#include "engine/evaluate/eyepotentialpoints.h"
#include "engine/evaluate/racemeasures.h"

namespace movechoice {

// The corner 0..3 of a point (bit 0 the right half, bit 1 the lower
// half); 4 for NOSQUARE and PASS.
int pointquadrant(int point);
// The corner beside corner k whose first mover matters for k: across the
// board's height when the point on the third column and fourth row of k is
// empty, else across its width.
int cornerpointvalue(int corner);


// The points where the opponent of group g captures it tactically, as a new
// sorted pool list without repeats (the caller frees it): the group's
// attack point, and each point of its attacker's candidate line (or, when
// that one fails and has a single empty neighbour other than the attack
// point, that neighbour) whose trial move reads as a capture. The board is
// left as found; what the readings look at is noted for item.
uint16_t capturemoves(int g, int item = board::NOGROUP);

// The two points that fill the gap between the first two kind A points
// p1 < p2 of link l, pushed at the front of list, chosen by the column
// difference of p2 from p1: -1 below p1 and below-left of it; +1 below p1
// and below-right of it; +2 right of p1 and below-right of it; -2
// above-right of p2 and right of p2; nothing for any other difference.
// Points that would lie off the board are left out.
void gappoints(int l, uint16_t& list);

}  // namespace movechoice
