// Services of the move choice that the position evaluation calls.
//
// Each one here gives only the least answer its callers rely on and is
// waiting for the fight and capturing-race code that will replace it.
// Engine thread only, or a Monte Carlo worker holding the classic-engine
// lock.
#pragma once

#include <cstdint>

namespace movechoice {

// ---- move reasons (least form) ----
// One stored move reason. Kind base values and the per-point best of the
// pattern kinds come with the move choice's reason table; for now the
// total is the value plus the bonus.
struct reasonrecord {
  int16_t value;
  uint8_t kind;
  uint8_t valid;
  int16_t point;
  uint16_t auxiliary;
  int total;
};
inline constexpr int REASONSTORE = 20000;  // fewer than this per move choice
extern reasonrecord reasonrecords[REASONSTORE];
// Stores a reason for the point in layer 0 (its record on the point's list
// pointreasons[point] in the list pool, its total in reasontotals).
// Ignores points off the board and the ko point. The record's number, or
// -1 when nothing was stored.
int addmovereason(int kind, int point, int value, int auxiliary, int bonus);

// The corner 0..3 of a point (bit 0 the right half, bit 1 the lower
// half); 4 for NOSQUARE and PASS.
int pointquadrant(int point);
// The corner beside corner k whose first mover matters for k: across the
// board's height when the point on the third column and fourth row of k is
// empty, else across its width.
int cornerpointvalue(int corner);

// Liberty counts of army a for a capturing race against army b (NOARMY:
// against no particular opponent), in out[0..6]. out[3] equals out[0],
// out[4] out[2] and out[6] out[1]; out[0] is at least 1 before the bonus;
// every count but out[5] gains 20 when the army has two eyes of eye space
// (eyespacenow above 15). For now the counts are the army's own liberties.
void semeailiberties(int a, int b, int out[7]);

}  // namespace movechoice
