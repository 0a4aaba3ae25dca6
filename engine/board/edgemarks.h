// Edge marks and point owners: who owns each empty point and how closed it
// is, kept current by four hooks of the game-move code, and the changed
// rectangle that the edge stage of the evaluation re-examines.
//
// Contract: after every complete game move or take back, edgemark[p] is 0
// for a stone; 1 for an empty point touching both colours; 2..8 for an empty
// point owned by one colour, counting 2 per wall or stone side plus 1 per
// owned neighbour of the same colour; 99 for an empty point touching no
// stone. edgeowner names the stone's group, or for a marked empty point a
// group of the owning colour next to it; NOGROUP when unmarked. The edge
// tables edgeshape, edgecount and edgecolour belong to the edge stage and
// are only reset here. Engine thread only.
//
// The changed rectangle has one explicit empty state (left above right) for
// every board size; widening clamps to the board.
#pragma once

#include <cstdint>

#include "engine/board/tables.h"

namespace board {

inline constexpr uint8_t MARKSTONE = 0;
inline constexpr uint8_t MARKDISPUTED = 1;
inline constexpr uint8_t MARKFREE = 99;
inline constexpr uint8_t MARKPENDING = 10;  // only inside a hook

extern uint8_t edgemark[POINTTABLE];
extern uint16_t edgeowner[POINTTABLE];
extern uint8_t edgeshape[POINTTABLE];
extern uint8_t edgecount[POINTTABLE];
extern uint8_t edgecolour[POINTTABLE];
extern int16_t changedleft, changedright, changedtop, changedbottom;
// The evaluation's territory value of each point and their sum, kept here
// because unmarking a point takes its value back out of the sum.
extern int pointterritory[POINTTABLE];
extern int territorytotal;

// Every point unmarked and the changed rectangle empty (new game).
void resetedgemarks();

void clearchangedrect();
bool changedrectempty();
// Takes in the columns and rows within reach of point p.
void widenchanged(int p, int reach);

void markplaced(int p);
void markremoved(int p);
void markmerged(int p, int gone);
void markrestored(int p, int old);

}  // namespace board
