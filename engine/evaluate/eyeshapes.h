// The eye evaluators for shapes beyond the one-point eye: the stones of
// captured groups and the killing shapes they leave, two-point eyes and
// chains of empty points, dead-end points that open outward, and opponent
// groups that the owner can only make an eye of by capturing them.
//
// Every evaluator fills eye record r (eyetype, eyepoints, the five values,
// eyevital) for owner colour c, records what it consulted as reading
// dependencies of item (EYEITEM + r for the stage's own records, NOGROUP for
// none), and leaves the board, movecount and the group tables as it found
// them: every trial move is taken back. escapelibs is handed on to eyecode.
// Engine thread only, or a Monte Carlo worker holding the classic-engine
// lock.
//
// Which file holds what:
//   capturedeyes.cpp   capturedgroupeye, capturedstoneeye, kocapturedeye
//   killingshapes.cpp  deadshapeeyes, spaceshape, surroundheld,
//                      linkpointcheck; armyhaseye (declared in evaluate.h)
//   chaineyes.cpp      twopointeye, threepointeye
//   openpointeyes.cpp  openpointeye, libertythreat, livestoneeye
#pragma once

#include <cstdint>

#include "engine/evaluate/eyes.h"

namespace evaluate {

// ---- captured stones (capturedeyes.cpp) ----

// Record r (kind 3) for the captured opponent group g of colour 1 - c: its
// stones become the record's points; one and two stones are judged here,
// three to six by their shape (deadshapeeyes), seven or more make two eyes.
// p is a stone point of g.
void capturedgroupeye(int p, int g, int c, int r, int item, int escapelibs);

// The same for a one-stone g.
void capturedstoneeye(int p, int g, int c, int r, int item, int escapelibs);

// Single captured stones in atari that share the liberty L: whether the
// opponent's retake at L spoils the eye. empties: empty neighbours of L;
// others: stones of the captured colour next to L that are not single
// stones in atari; lastempty: the last empty neighbour of L seen.
void kocapturedeye(int r, int L, int c, int empties, int others, int item, int lastempty, int escapelibs);

// ---- killing shapes (killingshapes.cpp) ----

// Record r holds the 3..6 stones of the captured group g (and maybe empty
// points); libs is a list of g's liberties that the caller owns. Sets the
// values by the shape the stones leave once taken off.
void deadshapeeyes(int g, int r, uint16_t libs, int item, int escapelibs);

// The ends (points with one neighbour in the set) of the union of the
// point lists a and b; fours and threes count the points with four and
// three neighbours in the set, branch is the last such point (NOSQUARE
// when none), emptyends the empty ends. With flag set, each end with an
// eye code below 10 (see the code) counts in ends10 and, when empty,
// becomes a vital point of r; with flag 0, r, item and escapelibs play no
// part and ends10 stays 0.
int spaceshape(int r, int c, uint16_t a, uint16_t b, int& fours, int& threes, int& ends10, int& emptyends,
               int& branch, int item, int flag, int escapelibs);

// 1 when the owner groups around the captured group g hold together
// (libs: g's liberties); may add the points that keep them so to r.
int surroundheld(int g, int r, uint16_t libs);

// 1 when the point p does not join the army's space: no link of colour at
// p, or one whose other common liberty is not the army's.
int linkpointcheck(int army, int p, int colour);

// ---- two-point and chain eyes (chaineyes.cpp) ----

// Record r (kind 2) for the empty points p and m, each the other's only
// empty neighbour. a: 1 from the eye stage, 0 from look-aheads.
void twopointeye(int p, int m, int c, int r, int item, int a, int escapelibs);

// Record r (kind 6) for the chain of empty points that starts at p and
// leaves through its empty neighbour m; o is the record's point, handed
// on when the chain belongs to a larger space.
void threepointeye(int p, int m, int o, int c, int r, int item, int a, int escapelibs);

// ---- open points and live stones (openpointeyes.cpp) ----

// Record r (kind 5) for the dead-end point e whose only empty neighbour q
// opens outward; o is the record's point.
void openpointeye(int e, int q, int o, int c, int r, int item, int a, int escapelibs);

// 1 when a group next to x with two liberties can be pressed so that x is
// lost; out is the point that does it.
int libertythreat(int x, int c, int& out, int item, int escapelibs);

// Record r (kind 4) for the opponent group h (not captured) with a stone on
// p: what capturing it would give the owner c = 1 - colour of h.
void livestoneeye(int p, int h, int c, int r, int item, int escapelibs);

// ---- from the eye stage and the eye-space gathering ----
// (eyestage.cpp, eyegather.cpp; repeated here with the signatures these
// evaluators call)
int eyecandidate(int p, int g);
void evaluateeye(int p, int r, int item, int flag, int escapelibs);
int ineyespace(int p, int c, int a);
void gathereyespace(int r, int q, int a, int c, int item, int flag, int escapelibs);
int libgroupinatari(int p, int c);
int enemyinatari(int g);

}  // namespace evaluate
