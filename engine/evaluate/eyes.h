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
//   eyerecords.cpp  handing records out and back, registering a filled
//                 record, the eye-record part of every table snapshot
//   eyestage.cpp  the eye stage, its work queue, the candidate test, the
//                 dispatch to the evaluators, onepointeye, the corner
//                 records and the small shared predicates
//   eyegather.cpp edgeprobe, ineyespace, floodeyespace, gathereyespace
//   eyegeneral.cpp  evaluateeyespace, weakspacepoint, spaceboundary
//   eyecorridor.cpp corridoreye, gapeye
//   eyeshapes.h   the evaluators of captured stones, killing shapes, two-point,
//                 chain, open-point and live-stone eyes
#pragma once

#include <cstdint>

#include "engine/board/verify.h"
#include "engine/evaluate/evaluate.h"

namespace evaluate {

// The reading item of eye record r is EYEITEM + r.
inline constexpr int EYEITEM = 4000;

// ---- eye records (eyerecords.cpp) ----
// A record is free (on eyefree, kind 0), filled but not registered, or
// registered (its points carry its number in pointeye, its vital points are
// indexed in vitaleyes, its reading dependencies are recorded).

// The first free record number, taken off eyefree; 0 when none is free.
int takeeyerecord();

// Gives back a record that was never registered: its dependencies, points
// and vital points go, all five values become 0, the number goes to the
// front of eyefree.
void dropeyerecord(int r);

// Adds vital point entry value (a point with its flag bits) to record r,
// keeping the list sorted; ignored for a number that is no record and for a
// point off the board.
void addeyevital(int r, int value);

// The army of the colour-c groups having p as a liberty: NOARMY for none,
// ARMIES (matching no army) when they belong to different armies.
int libarmy(int p, int c);

// Deletes a registered record: as dropeyerecord, and its points lose their
// record and its vital points their index entries.
void freeeyerecord(int r);

// Registers a filled record: claims its points (an older record that loses
// all of its points is deleted, one that loses some keeps the rest), keeps
// each empty vital point once (plain when it came with both flags or with
// and without one), and indexes the vital points in vitaleyes and as
// reading dependencies of the record.
void registereyerecord(int r);

// ---- the stage and its dispatch (eyestage.cpp) ----
// The army value that matches no army: the owner groups at a start point
// belong to different armies.
inline constexpr int MIXEDARMY = 500;

// Rewrites eyeactive: the points to look at in this pass, with the points
// of every record that must be judged again.
void collecteyework();

// 1 when an eye record may start at p (g is pointgroup[p]).
int eyecandidate(int p, int g);

// Fills record r for the eye space at p (kind 12 when there is none).
void evaluateeye(int p, int r, int item, int flag, int escapelibs);

// The small predicates the evaluators share: a group of colour c with
// liberty p is captured; an enemy of g is in atari; a group of colour c
// with liberty p is in atari.
int capturedlibgroup(int p, int c);
int enemyinatari(int g);
int libgroupinatari(int p, int c);

// ---- the one-point eye (eyestage.cpp) ----
extern const uint8_t eyesavedepth[7];
extern const uint8_t eyesavebudget[7];

// Fills record r (kind 1) for the empty point p with no empty neighbour as
// an eye of colour c: the values from p's eye code, lowered when a
// surrounding group is in atari or (with flag) in a tactical fight, whose
// capturing and saving points become vital; a half eye more when an owner
// move on a diagonal passage can make a second one.
void onepointeye(int p, int c, int r, int item, int flag, int escapelibs);

// The small corner records (kind 9): the 1-1 point and its two neighbours,
// with the diagonal point when it is empty and fenced by one colour, where
// no other record holds them. Rebuilt in every pass; no dependencies.
void cornereyes();

// The eye-record part of every table snapshot (registered by the new game).
void snapshoteyes(board::TableSnapshot& s);

// Reading settings of the eye judgements by playlevel 0..6.
extern const uint8_t eyereaddepth[7];
extern const uint8_t eyereadbudget[7];
extern const uint8_t eyereadwidth[7];
extern const uint8_t eyeescapelibs[7];

// ---- membership and gathering (eyegather.cpp) ----
// The edge code of the edge or corner shape p lies in (bits 0-1: 0 safe,
// 1 open, 2 touching the other colour, 3 breakable; bits 2-3: threats along
// the edge), 0 for none; kind 9 when every neighbour is empty, else the
// point's line (1 for a corner), 0 when no shape was found; colour the
// colour that closes the shape, 2 for none.
int edgeprobe(int p, int& kind, int& colour);

// The reading item that the edge probe records its walks for (NOGROUP:
// none). evaluateeye sets it for the record it fills: the points a walk
// passes decide where it ends, however far from the space they lie.
extern int probeitem;

// While one of these stands, edgeprobe keeps its answers per point and
// gives them again whenever the reading position they were found on
// stands again (board::readposition: the reading moves played since are
// taken back) and probeitem stays the same: the walk's reading points are
// noted already. Only for work that changes no stone, status, link or
// mark other than by reading moves, which put back all they change when
// taken back (the eye evaluations and the look-ahead's splits); opening or
// closing the outermost one forgets every kept answer.
struct ProbeMemoScope {
  ProbeMemoScope();
  ~ProbeMemoScope();
  ProbeMemoScope(const ProbeMemoScope&) = delete;
  ProbeMemoScope& operator=(const ProbeMemoScope&) = delete;
};
// Forgets the kept answers when they were found for item, whose reading
// points were just cleared.
void forgetedgeprobes(int item);
// The round of the kept answers while a scope stands, 0 otherwise: it
// changes whenever a scope opens or closes, the probe item changes or
// the item's reading points are cleared. Read for every point an edge
// judgement notes, so it is kept up to date rather than worked out.
extern uint64_t edgeprobecurrent;
inline uint64_t edgeproberound() { return edgeprobecurrent; }

// 1 when p belongs to the eye space of colour c for army a (NOARMY: any).
int ineyespace(int p, int c, int a);

// Adds to eyepoints[r] the eye space reachable from p (already in it).
// Iterative: safe on the small stacks of the Monte Carlo workers.
void floodeyespace(int r, int p, int c, int a);

// Fills record r for the eye space holding q.
void gathereyespace(int r, int q, int a, int c, int item, int flag, int escapelibs);

// ---- the general eye space (eyegeneral.cpp) ----
// The eye values and vital points of the larger space in eyepoints[r].
void evaluateeyespace(int r, int c, int item, int flag, int escapelibs);

// 1 when the opponent o can use point y next to a space of colour 1 - o;
// e and s are y's edge code and enclosure.
int weakspacepoint(int y, int o, int e, int s, int item, int escapelibs);

// Outside neighbours of the point set plus its edge points (corners count
// 2), at most 14.
int spaceboundary(uint16_t list);

// ---- corridors (eyecorridor.cpp) ----
void corridoreye(int p, int c, int r, int item, int flag, int escapelibs);
void gapeye(int r, int p, int a, int b, int c, int item, int flag, int escapelibs);

// The eye code 0..11 of point p for colour c, from its diagonal points:
// 11 sure eye, 10 threatened but kept, 6..9 hangs on a ko (5 + ko kind),
// 5 an eye if c moves first, 4 all diagonals open, 3 two held with a fight,
// 2 one held one lost, 1 none held one lost, 0 no eye. With flag set,
// the points the judgement hangs on are added to eyevital of record.
int eyecode(int p, int c, int record, int flag, int item, int escapelibs);

// Whether colour c holds the empty diagonal point d: 1 held, 0 the
// opponent can use it, 2 a ko decides.
int diagonalheld(int d, int c, int item, int escapelibs);

// While one of these stands, diagonalheld without a reading item keeps
// its answers and gives them again whenever the reading position they were
// found on stands again. Only for work that changes no stone, status or
// mark other than by reading moves (the look-ahead's splits, around one
// stone); opening or closing the outermost one forgets every kept answer.
struct DiagonalMemoScope {
  DiagonalMemoScope();
  ~DiagonalMemoScope();
  DiagonalMemoScope(const DiagonalMemoScope&) = delete;
  DiagonalMemoScope& operator=(const DiagonalMemoScope&) = delete;
};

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
