// The move reason store: what every move proposer says about a point, kept
// for one move choice.
//
// A proposer adds a reason (a kind of reasonkinds.h, a point, a value and a
// reference) with addmovereason. The store adds the reason's total (the
// kind's base and candidate values, the value and a bonus) to the point's
// entry of the current layer of reasontotals; in layer 0 (the move choice
// itself) it also keeps a record on the point's list. Layers 1..28 are the
// lookahead's nodes by depth and keep totals only.
//
// Invariants, from one clearreasons(0, ...) to the next:
//  - reasonheads[p] lists record numbers newest first; every number is
//    below reasoncount and each record sits on exactly one list;
//  - for the pattern kinds only the largest total at a point counts in the
//    point's total; the others are recorded with total 0;
//  - the snapshot describes the position as the last clear of layer 0 saw
//    it (the lookahead compares its trial positions with it).
// A new game (newgametables) resets every table here.
//
// Engine thread only, or a Monte Carlo worker holding the classic-engine
// lock. Records stay readable until the next clear of layer 0, so the
// explanations, hints and markup read the last move choice's reasons.
#pragma once

#include <cstdint>

#include "engine/board/tables.h"
#include "engine/movechoice/reasonkinds.h"

namespace movechoice {

// Layer 0 and the lookahead's depths 1..28, with one row to spare.
inline constexpr int REASONLAYERS = 30;
// One move choice stays far below this: about 40 proposers over a few
// hundred candidate points. Beyond it reasons still count in the totals.
inline constexpr int REASONRECORDS = 20000;
static_assert(REASONRECORDS < board::ENDLIST, "record numbers fit list values");

struct reasonrecord {
  int16_t value;        // as the proposer gave it, before the table values
  uint16_t reference;   // army kinds: first stone of the army; pattern kinds:
                        // the match number; else the proposer's point
  uint16_t pattern;     // pattern kinds: the match's pattern; else 0
  uint16_t anchor;      // pattern kinds: the match's anchor point
  uint16_t orientation; // pattern kinds: 0..7
  uint16_t swapped;     // pattern kinds: the match's colour-swap flag
  uint16_t firstmove;   // pattern kinds: the pattern's first move entry
  int16_t total;        // what the reason added to its point's total
  uint8_t kind;
  uint8_t held;         // set by the lookahead when the reason still holds
};

// What the last clear of layer 0 saw on each point: the group there (zeros
// and NOARMY for an empty point) and a mark byte of the lookahead.
struct reasonsnap {
  uint8_t status;       // status code
  int8_t value;         // status value
  uint8_t tactics;      // tactical status
  uint8_t mark;
  uint16_t army;
  int escape;           // the army's escape value
};

extern reasonrecord reasonrecords[REASONRECORDS];
extern int reasoncount;
extern uint16_t reasonheads[board::POINTTABLE];
extern int reasontotals[REASONLAYERS][board::POINTTABLE];
extern int reasonlayer;
// Per point the largest total of a pattern reason so far, NOPATTERNVALUE
// before the first.
inline constexpr int NOPATTERNVALUE = -2147483647 - 1;
extern int bestpatternvalue[board::POINTTABLE];
extern int armyreasonmax[board::POINTTABLE];
extern reasonsnap reasonsnapshot[board::POINTTABLE];

// Adds one reason of kind (0..215) at point. Nothing happens off the board,
// at the ko point, for a kind outside the table or outside the layers.
// reference: NOSQUARE when the kind names no group; for army kinds the
// point of a stone of the army; for pattern kinds the match record number.
// bonus counts in the total but not in the record's value. Answers the
// record number, or -1 when no record was kept (a lookahead layer, a full
// store, a refused reason).
int addmovereason(int kind, int point, int value, int reference, int bonus);

// Makes the store ready for a new move choice (layer 0) or for the
// proposers of a lookahead node (layer above 0). score: the position's
// score for the side to move, for the groups' kill values.
void clearreasons(int layer, int score);

// 1 when the point's list holds a reason of the kind, else 0.
int hasreason(int point, int kind);

// Every table of the store to its new-game state; the list pool has just
// been rebuilt, so the lists are dropped, not freed.
void newreasontables();

}  // namespace movechoice
