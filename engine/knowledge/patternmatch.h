// The pattern matcher: the installed pattern tables, the cell planes, the
// live match records of the game position and their upkeep after every
// game move and take-back.
//
// Board cells are worked out in (x, y): a pattern cell that falls off the
// board is NOSQUARE, never a point of another row.
//
// Every change a game move makes to the records (the stale matches dropped
// before it, the records advanced, removed and made after it) is kept in a
// journal, so that a refused move and a take-back put the records back
// exactly as they were, numbers and list order included. Only when the
// journal could not keep a move (it filled, or the tables were reloaded
// since) does a take-back fall back to re-matching the move's rectangle.
//
// Engine thread only, or a Monte Carlo worker holding the classic-engine
// lock. Nothing here allocates after the tables are installed.
#pragma once

#include <cstdint>
#include <string>

#include "engine/board/tables.h"
#include "engine/knowledge/knowledge.h"
#include "engine/knowledge/patterntables.h"

namespace knowledge {

// ---- installed tables ----
extern patterndata patterns;
int patterncount();
// Installs the tables and matches the board again: every record is freed,
// matchfree rebuilt, the whole board re-matched.
void setpatterns(patterndata&& data);
// Reads and installs a compiled file, whole or not at all. On failure the
// tables installed before stay, and message says which file and why.
bool loadpatternfile(const std::string& path, std::string& message);

// Reading moves the pattern tests have played (the pattern reasons and the
// link patterns count them).
extern int patternreadcount;

// ---- match records (record 0 is never used) ----
extern uint16_t matchlists[board::POINTTABLE];  // per anchor point, newest first
extern uint8_t matchorient[MATCHRECORDS];
extern uint8_t matchreversed[MATCHRECORDS];
extern uint16_t matchanchor[MATCHRECORDS];
extern uint16_t matchpattern[MATCHRECORDS];
extern uint16_t matchcursor[MATCHRECORDS];
extern uint16_t matchmade[MATCHRECORDS];

inline int recordpattern(int r) { return matchpattern[r]; }
inline int recordanchor(int r) { return matchanchor[r]; }
inline int recordorientation(int r) { return matchorient[r]; }
inline int recordreversed(int r) { return matchreversed[r]; }
inline int recordcursor(int r) { return matchcursor[r]; }

// ---- windows ----
// White, black and empty masks of the last window read; byte r of each
// (in memory order) is window row r, bit 0x80 >> c column c.
extern uint64_t cellmasks[3];
// Reads the window whose anchor has oriented coordinates (o, r) in
// orientation t (o and r may be down to -3); returns its chain index.
int neighbourmasks(int o, int r, int t);

// Oriented coordinates of board coordinates (x, y) on a board of size S,
// and back. Pure arithmetic: the pattern miner uses them on its own board.
void orientedxy(int x, int y, int t, int S, int& o, int& r);
void boardxy(int o, int r, int t, int S, int& x, int& y);
// The same on the engine's board.
inline void orientedxy(int x, int y, int t, int& o, int& r) { orientedxy(x, y, t, board::boardsize, o, r); }
inline void boardxy(int o, int r, int t, int& x, int& y) { boardxy(o, r, t, board::boardsize, x, y); }
// The board point of pattern cell (column << 4 | row) with its anchor at
// board coordinates (ax, ay), which may lie off the board; NOSQUARE when
// the cell is off the board.
int cellpoint(int ax, int ay, int t, int cell);
int patternpoint(int anchor, int t, int cell);
int patternoffboard(int pattern, int t, int anchor);

// 1 when pattern p's cells match the last window read.
bool cellsmatch(int p, bool reversed);
// True when the re-match of the window with its anchor at board point
// anchor in orientation t finds pattern p (colours reversed or not) in the
// chains it walks: the matcher's own test of one window, without the
// records. It reads the window, so cellmasks change.
bool windowmatches(int anchor, int t, int p, int reversed);

// The attribute test (see the table of codes in patternmatch.cpp). Outputs
// start as NOARMY and NOSQUARE; item NOGROUP records no dependency.
int patternattributes(int p, int t, int anchor, int& army1, int& army2, int& point1, int& point2, int& point3,
                      int item);
int attributesat(int p, int t, int ax, int ay, int& army1, int& army2, int& point1, int& point2, int& point3,
                 int item);

}  // namespace knowledge
