// The lookahead: the classic engine's global search. A negamax alpha-beta
// search with a fractional depth budget on the engine's real board (every
// move is a full game move with the evaluation kept current), a null move,
// a quiescence phase over forcing moves (lookaheadlists.h), a node cache
// and a leaf cache, and a deadline on the steady clock.
//
// Values are fiftieths of a point from the side to move, within
// -32767..32767; a node that ran out of time answers -32767, which its
// parent reads as no result.
//
// The caches live for one move choice (clearresultcaches at its start) and
// are shared by its candidates and passes, so the results of a shallower
// pass order the moves of a deeper one. Every search leaves the board, the
// move list and the root's reason layer as it found them.
//
// Engine thread only.
#pragma once

#include <cstdint>

#include "engine/board/tables.h"

namespace movechoice {

inline constexpr int SEARCHLIMIT = 32767;   // the bound of every search value
inline constexpr int CACHESLOTS = 4096;     // slots of each cache (two ways each)

// Node cache entry types.
inline constexpr uint8_t CACHEEMPTY = 0;
inline constexpr uint8_t CACHEEXACT = 1;    // the result of a full node
inline constexpr uint8_t CACHELOWER = 2;    // a lower bound from a cut-off

struct resultentry {
  uint32_t key;
  int32_t value;
  float depth;
  uint16_t move;
  uint8_t type;
};
struct leafentry {
  uint32_t key;
  int32_t value;
  uint16_t rootpoint;
  uint8_t valid;
};
extern resultentry resultcache[CACHESLOTS][2];
extern leafentry leafcache[CACHESLOTS][2];

// Per level: the search width and the quiescence depth.
extern const int lookaheadwidth[7];
extern const int quiescencedepth[7];

// Per point the expected sequence after the candidate there (the candidate
// followed by the principal line), a pool list; ENDLIST when none.
extern uint16_t expectedsequences[board::POINTTABLE];

// Counters of the current move choice; the move choice zeroes them.
extern long long lookaheadnodes;   // every node and root
extern long long lookaheadleaves;  // leaf evaluations
extern bool lookaheadtimeout;      // set when the deadline passed

// Milliseconds of the steady clock (the deadline's clock).
long long tickcount();

// The clock of a timed move choice. Besides the lookahead's deadline, the
// choice has a hard limit it must end by; the work between two readings of
// the clock (one node's move list on a large board, a root's move and
// evaluation, the take-backs while a search unwinds) is not interrupted, so
// no further node is begun once the longest such stretch of this choice,
// counted from now, would end past the hard limit. startchoiceclock sets
// the hard limit (tick count) at the start of a choice; stopchoiceclock
// lifts it (searches outside a timed choice know only their deadline).
void startchoiceclock(long long hardlimit);
void stopchoiceclock();
// Reads the clock: true when it is past the deadline, or too near the
// hard limit for another stretch of work.
bool outoftime(long long deadline);

// Empties both caches.
void clearresultcaches();
// Frees every point's expected sequence.
void clearexpectedsequences();
// A new game: the caches emptied and the expected sequences dropped (the
// list pool has just been rebuilt, so they are not freed).
void newlookaheadtables();

// Node cache: store and probe (answers the entry or null).
void storeresult(uint64_t key, uint8_t type, int value, double depth, int move);
const resultentry* proberesult(uint64_t key);
// Leaf cache.
void storeleaf(uint64_t key, int value, int rootpoint);
const leafentry* probeleaf(uint64_t key, int rootpoint);
// The key of the current position with colour to move.
uint64_t positionkey(int colour);

// Plays the candidate point for colour and searches the reply with budget
// x until deadline (tickcount milliseconds). Answers -32767 when the
// candidate cannot be played (it then carries ILLEGALMOVE) or one of its
// pattern reasons is refuted, 32767 when the time ran out before the reply
// had any result. learned: add the learned-position and follow-up reasons
// of the root move (the first pass).
int lookaheadroot(int point, int alpha, int beta, int colour, int handicap, int rules, double x, long long deadline,
                  bool learned);

// One node; nullcolour is 2 until a null move has been made on the line.
// line receives the principal line (at most DEPTHPLIES points) and its
// length.
struct searchline {
  int length = 0;
  int16_t points[50];
};
int lookahead(int colour, int handicap, int rules, int ply, double x, int alpha, int beta, int nullcolour,
              searchline& line, int rootmove, int rootvalue, long long deadline);

// The budget a node searches with after its extensions: a full-width ply
// (x above 0) with one move gains 1, with two moves, no stand pat or a ko
// point 0.5; a quiescence ply with a ko point 0.5.
double extendedbudget(double x, int listed, bool standpat, bool ko);

// The value of the position for colour at a leaf of the search.
int evaluateleaf(int colour, int handicap, int rules, int rootmove, int rootvalue, int nullcolour);
// The pattern value of a root candidate after it was played: -32767 when
// a pattern says the move fails, else the largest still-holding value.
int rootpatternvalue(int point, int colour);
// The reasons the learned positions give the position after the root move.
void learnedreasons(int point, int colour);

}  // namespace movechoice
