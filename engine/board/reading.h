// Reading moves: the light play and take back that the tactical reader, the
// eye code, the link judge and the pattern checks use thousands of times per
// engine move, and the record of which points a reading consulted.
//
// Contract: the caller writes movesquare[n] and movecolor[n] of an empty
// point (or PASS) at a move number at or after movecount, calls
// quickplay(n), and always takes the move back with quickundo(n) before
// anything else, also when quickplay answered 0. Moves are taken back in
// reverse order. quickplay keeps the board, group and neighbour tables and
// readhash exact; it leaves the evaluation tables alone and tests neither
// occupation nor ko.
//
// quickplay answers 0 (refused) for a suicide, when the move leaves 1998 or
// more group slots in use, for move numbers 1900 and above, and when the
// list pool has too few free nodes for the move and its take back; in the
// last case nothing on the board was changed (moverefused[n] is set), and
// quickundo only restores the ko point.
//
// Engine thread only, or a Monte Carlo worker holding the classic-engine
// lock; two readings never interleave.
#pragma once

#include "engine/board/listpool.h"
#include "engine/board/tables.h"

namespace board {

int quickplay(int n);
// While set, quickplay passes the point of every reading move to it: a
// caller that keeps what a piece of work found learns how far its
// readings reached. Engine thread only; null when nobody listens.
extern void (*readtrace)(int point);
void quickundo(int n);

// Counts the reading moves played and taken back: while it stands still,
// no board, group or neighbour table has changed. Game moves, take backs
// and setup do not count.
extern uint64_t readchanges;

// A number for the reading position: every reading move played gives a
// new one, and taking it back gives back the one before it, so the number
// is the same exactly when the same reading position stands again on the
// same game position (no number is handed out twice). Game moves, take
// backs and setup do not change it: only work that plays no game move
// between two looks may compare it.
extern uint64_t readposition;

// Records that the reading of item consulted point p (and the anchors of
// the groups next to it). NOGROUP and items outside 0..4499 are ignored.
void addreadpoint(int p, int item);

// The points already noted for the item noted last: a point whose stamp
// equals notedround holds that item in its list, so a reading that looks
// at the same group again and again walks the point's list once. A new
// round starts when another item is noted and whenever dependency lists
// are cleared (newnoteround).
extern uint32_t notedstamp[POINTTABLE];
extern uint32_t notedround;
extern int noteditem;
void newnoteround();

// notereadpoint below the quick test: checks the item and the point,
// starts a round for a new item, inserts the entry.
void notereadpointfully(int p, int item);

// Like addreadpoint, for p's own entry only. A point already noted for the
// item noted last needs no further test, nor does a note for nobody
// (NOGROUP). A stamp is only ever set for a good item and a board point; a
// stamp left beyond the board by a smaller board size stops a note that
// notereadpointfully would refuse anyway.
inline void notereadpoint(int p, int item) {
  if (item == noteditem) {
    if (static_cast<unsigned>(p) < static_cast<unsigned>(POINTTABLE) && notedstamp[p] == notedround)
      return;
  } else if (item == NOGROUP) {
    return;
  }
  notereadpointfully(p, item);
}
void addreadmove(int n, int item);

// Inserts g into libgroups of each of its liberties.
void addlibgroups(int g);

}  // namespace board
