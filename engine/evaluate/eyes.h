// Eye judgements inside engine/evaluate that the eye evaluators share.
//
// Values are in eighths of an eye; vital points carry flag bits 14
// (0x4000: an opponent move there spoils the eye) and 15 (0x8000: a
// capturing point, or a liberty of a stone that spoils the eye by atari).
// Every function leaves the board, movecount and the group tables as it
// found them; the only lasting effects are the reading dependencies of the
// item (4000 + eye record) and, where a record flag is given, vital points
// added to that record. Engine thread only, or a Monte Carlo worker holding
// the classic-engine lock.
//
// Which file holds what:
//   eyecode.cpp   eyecode, diagonalheld, loneatari, enclosure, ataridefect
//   eyestage.cpp  the eye stage (waiting for the eye evaluators)
#pragma once

#include <cstdint>

#include "engine/evaluate/evaluate.h"

namespace evaluate {

// Reading settings of the eye judgements by playlevel 0..6.
extern const uint8_t eyereaddepth[7];
extern const uint8_t eyereadbudget[7];
extern const uint8_t eyereadwidth[7];
extern const uint8_t eyeescapelibs[7];

// The eye code 0..11 of point p for colour c, from its diagonal points:
// 11 sure eye, 10 threatened but kept, 6..9 hangs on a ko (5 + ko kind),
// 5 an eye if c moves first, 4 all diagonals open, 3 two held with a fight,
// 2 one held one lost, 1 none held one lost, 0 no eye. With flag set,
// the points the judgement hangs on are added to eyevital of record.
int eyecode(int p, int c, int record, int flag, int item, int escapelibs);

// Whether colour c holds the empty diagonal point d: 1 held, 0 the
// opponent can use it, 2 a ko decides.
int diagonalheld(int d, int c, int item, int escapelibs);

// 1 when exactly one neighbouring point holds a stone of a group with one
// liberty (two stones of one such group count twice).
int loneatari(int p);

// How closely one colour fences an empty point: 99 for a stone or no stone
// next to it, 1 for both colours next to it, else 2 per stone, 2 more on
// the edge line, 4 more in the corner, 1 per empty neighbour touching only
// that colour (a point closed on all sides scores 8).
int enclosure(int p);

// A group of colour c with liberty p has one liberty and is a single stone
// or p has an empty neighbour.
int ataridefect(int p, int c);

}  // namespace evaluate
