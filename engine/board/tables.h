// The engine board's tables: numbering, sentinels, geometry, the per-point
// board state, the move list, the group rows, the reading bookkeeping and
// the game bookkeeping.
//
// Contract: every table here is a fixed-size global, created once for the
// process and reset by the engine's new-game set-up. Only the engine thread
// touches them, or a Monte Carlo worker while it holds the classic-engine
// lock; nothing here is locked by itself. A list head is one 16-bit node of
// the list pool (listpool.h); ENDLIST is the empty list.
//
// Invariants kept after every complete reading move, game move and take
// back (checked by verify.h):
//  1. pointgroup[p] is NOGROUP exactly for the empty points;
//  2. emptynbrs, colornbrs and emptynbrlist describe every point's
//     neighbours (emptynbrlist ascending);
//  3. grouplibs[g] is the ascending list of g's liberties, libcount[g] its
//     length, and g is in libgroups[l * 2 + groupcolor[g]] for each of them
//     (each libgroups list ascending, so that the reader, which often takes
//     the first group at a point, chooses the same way however the
//     position was reached and whatever it read before);
//  4. enemygroups[g] is the ascending list of adjacent enemy groups, and the
//     relation holds both ways;
//  5. g's stone chain (groupfirst, nextstone) holds groupsize[g] stones, all
//     with pointgroup g;
//  6. readhash word c changes by the key of every colour-c stone added or
//     removed.
// The sentinel entries (points 361 and 362, group row NOGROUP) stay neutral
// so that lookups through them need no special case; they are never written
// by moves.
#pragma once

#include <array>
#include <cstdint>

namespace board {

// ---- numbering and sentinels ----
inline constexpr int NOSQUARE = 361;   // no point
inline constexpr int PASS = 362;       // the pass as a move
inline constexpr int NOGROUP = 1999;   // the group of an empty point
inline constexpr int NOARMY = 499;     // no army
inline constexpr uint16_t ENDLIST = 65499;  // end of a pool list, empty head
inline constexpr int NOCOLOUR = 2;     // colour of a neutral group row

// ---- capacities (each with why it is enough) ----
inline constexpr int MAXSIZE = 19;            // largest board
inline constexpr int MINSIZE = 7;             // smallest board
inline constexpr int POINTTABLE = 363;        // points 0..360 plus NOSQUARE and PASS
inline constexpr int MOVELIST = 2100;         // game moves stop at 2000, readings at 1900
inline constexpr int HASHRECORDS = MOVELIST + 1;  // record n+1 is written by move n
inline constexpr int HASHSLOTS = 64;          // per record: whole board, transforms, regions
inline constexpr int GROUPSLOTS = 2000;       // game moves stop at 1980 in use, readings at 1998
inline constexpr int READITEMS = 4500;        // groups 0..1999, links 2000..3999, eye records 4000..4499
inline constexpr int CHANGEDCAP = 2100;       // more changes force a full evaluation pass
inline constexpr int CLASSTABLE = 52;         // 8 corner/edge runs and 8 interior runs of 4
inline constexpr int GAPTABLE = 41;           // callers clamp differences to 40
inline constexpr int CANDIDATES = 500;        // generators fill at most 498; 500 leaves a margin
inline constexpr int READMOVELIMIT = 1900;    // reading moves at or above are refused
inline constexpr int READGROUPLIMIT = 1998;   // reading moves leaving this many slots in use are refused

static_assert(NOSQUARE < POINTTABLE && PASS < POINTTABLE);
static_assert(MAXSIZE * MAXSIZE == NOSQUARE, "board points end where the sentinels begin");
static_assert(NOGROUP == GROUPSLOTS - 1, "the sentinel group row is the last slot");
static_assert(GROUPSLOTS <= 0xFFFF && MOVELIST <= 0x7FFF, "group and move numbers fit 16 bits");
static_assert(READITEMS <= 0xFFFF, "reading items fit list values");

// ---- board geometry (built by setboardsize for the current size) ----
extern int16_t boardsize;
extern int lastsize;                  // -1 before the first build
extern int16_t boardpoints;
extern uint8_t pointx[POINTTABLE];
extern uint8_t pointy[POINTTABLE];
extern uint8_t pointline[POINTTABLE]; // smaller edge distance from 1; corners 0; sentinels 20
extern uint8_t pointfar[POINTTABLE];  // larger edge distance from 1; corners 0; sentinels 20
extern uint8_t nbrclass[POINTTABLE];
extern const uint8_t nbrend[CLASSTABLE];
extern int nbroffset[CLASSTABLE];
extern const uint8_t diagend[CLASSTABLE];
extern int diagoffset[CLASSTABLE];
extern int16_t nbrsteps[4];           // -size, -1, +1, +size
extern int gapclass[GAPTABLE];
extern int16_t scanfirst;
extern int16_t scanend;
inline constexpr int DEADSHAPES4 = 7, DEADSHAPES5 = 17, DEADSHAPES6 = 4;
extern int deadshapes4[DEADSHAPES4][3];
extern int deadshapes5[DEADSHAPES5][4];
extern int deadshapes6[DEADSHAPES6][5];

// ---- per-point board state ----
extern uint16_t pointgroup[POINTTABLE];
extern uint8_t emptynbrs[POINTTABLE];
extern uint8_t colornbrs[POINTTABLE * 2];    // point * 2 + colour
extern uint16_t emptynbrlist[POINTTABLE];    // sorted
extern uint16_t libgroups[POINTTABLE * 2];   // point * 2 + colour, ascending
extern uint16_t readpoints[POINTTABLE];      // sorted reading items

// ---- move list ----
extern int16_t movesquare[MOVELIST];
extern uint8_t movecolor[MOVELIST];
extern uint16_t savedko[MOVELIST];
extern uint16_t movemerged[MOVELIST];
extern uint16_t movecaptured[MOVELIST];
extern uint16_t movelibs[MOVELIST];
extern uint16_t moveenemies[MOVELIST];
extern int16_t nextstone[MOVELIST];
extern uint8_t moverefused[MOVELIST];        // reading move refused before it changed the board
extern uint64_t movehash[HASHRECORDS][HASHSLOTS];
extern int movecount;
extern uint16_t kopoint;

// ---- group rows ----
extern uint16_t groupcount;
extern uint8_t groupinuse[GROUPSLOTS];
extern uint8_t groupcolor[GROUPSLOTS];
extern uint16_t groupsize[GROUPSLOTS];
extern int16_t groupfirst[GROUPSLOTS];
extern uint16_t libcount[GROUPSLOTS];
extern uint16_t grouplibs[GROUPSLOTS];       // sorted
extern uint16_t enemygroups[GROUPSLOTS];     // sorted
extern uint8_t tactstatus[GROUPSLOTS];
extern uint16_t attackpoint[GROUPSLOTS];
extern uint16_t defendpoint[GROUPSLOTS];
extern uint8_t groupstatus[GROUPSLOTS];      // status code in the low five bits, 0x20 changed
extern int8_t groupvalue[GROUPSLOTS];
extern uint16_t grouparmy[GROUPSLOTS];
extern uint16_t deadowner[GROUPSLOTS];
extern uint16_t grouplinks[GROUPSLOTS];
extern uint8_t savedstatus[GROUPSLOTS];      // groupstatus before a capture or merge, for the take back
extern uint16_t savedarmy[GROUPSLOTS];       // army before a capture, taken again by the take back when free
inline constexpr uint8_t STATUSCHANGED = 0x20;
inline constexpr uint8_t STATUSMASK = 0x1F;

// ---- reading bookkeeping ----
extern uint32_t readhash[2];
extern const std::array<std::array<uint32_t, 2>, 362> hashkeys;  // fixed random keys
extern uint16_t readdeps[READITEMS];         // newest first
extern int playcount;

// ---- the reader's scratch candidate list (filled by the tactical reader) ----
extern uint16_t candpoint[CANDIDATES];
extern int candscore[CANDIDATES];
extern int candcount;

// Appends a candidate; 0 when the list is full (the candidate is dropped).
int addcandidate(int point, int score);

// ---- game bookkeeping ----
extern int16_t changedpoints[CHANGEDCAP];
extern int changedcount;
extern int prisoners[2];
extern int passscore;
extern int stonevaluetotal;
extern const int coloursign[2];
extern uint16_t splitpoints;                 // sorted anchor points
extern int limitdetail;

// Appends a point to changedpoints while there is room.
void addchangedpoint(int point);

// Calls f(t) with the point t of each stone of group g, in chain order.
template <typename F>
inline void forstones(int g, F&& f) {
  for (int s = groupfirst[g]; s >= 0; s = nextstone[s]) f(static_cast<int>(movesquare[s]));
}

// The anchor point of a group: the point of its first stone.
inline int anchorpoint(int g) { return groupfirst[g] >= 0 ? movesquare[groupfirst[g]] : NOSQUARE; }

// The lowest point of a stone of group g (NOSQUARE for no group): unlike
// the anchor, it does not depend on the order the stones were played in.
inline int lowestpoint(int g) {
  int low = NOSQUARE;
  if (g < NOGROUP) forstones(g, [&](int p) { low = p < low ? p : low; });
  return low;
}

}  // namespace board
