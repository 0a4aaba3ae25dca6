// Vital points of links: the moves that keep a link between two groups of
// one colour and the moves that cut it, chosen by the link's shape (its
// type, set by the link classifier) from its common liberties and point
// sets.
//
// Lists are new pool lists owned by the caller, free of repeats, holding
// only empty board points (attack and defence points of the link's groups
// are empty points too). Points are found by (x, y) steps: a step off the
// board is not listed. The judges asked here (testlinka and the like)
// leave the board as they found it. Engine thread only, or a Monte Carlo
// worker holding the classic-engine lock; not inside a reading.
#pragma once

#include <cstdint>

namespace movechoice {

// The moves by which army keeps the link (the army is one of the link's
// groups' army).
uint16_t linkmakepoints(int army, int link);
// The moves that cut the link.
uint16_t linkbreakpoints(int army, int link);

// For a link of two A points a column apart (step (0, 1)) or two columns
// apart (step (+-1, 0)): the point one step from the first and the point
// one more offset on, then each A point itself (and its open neighbours)
// when the cut there can be answered. offset is the column (or row) step
// between the A points.
void pairpoints(int first, int second, int stepx, int stepy, int offx, int offy, int colour, uint16_t& list);
// For a string of army's colour on a neighbour of point with one liberty:
// the liberty of an enemy string of it that is also in atari (the capture
// that saves it); NOSQUARE when there is none.
int ataricapture(int point, int army);
// The points around the single common liberty of a type 1 link that keep
// the opponent from cutting there; nothing on the first line.
void cutprotectpoints(int point, int link, uint16_t& list);
// 1 when fewer than two empty neighbours of point touch two or more stones
// of colour and none of the other colour; 0 for a point off the board.
int diagonalsafe(int point, int colour);

}  // namespace movechoice
