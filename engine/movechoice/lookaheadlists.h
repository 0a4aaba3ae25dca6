// The move lists of the lookahead: for each ply of a search line, the short
// list of moves its node tries, each with an ordering value.
//
// At full width (a budget above 0) a ply lists every point that the move
// proposers value in the ply's own reason layer. In quiescence (a budget of
// 0 or below) it lists forcing moves only: joseki continuations in a corner
// that still follows the book, answers to the last moves (ko, captures,
// ataris, pattern answers), and attacks on and defences of the weak armies
// the last moves touched or that stand out on the board. A fight entry keeps
// the army it concerns (its first stone) and that army's status code when it
// was listed, so the node can drop a quiescence move that changed nothing
// (quiescencekeep) and stop after two tried moves on one army.
//
// Invariants: the lists of plies 0..49 lie one after another in the one
// shared array (ply d starts where ply d-1 ends); a point occurs at most
// once in a ply's list; every listed point is PASS or an empty board point
// other than the ko point at the time it was listed.
//
// Engine thread only, on the engine's real board (the node plays its moves
// as game moves). A ply's list stays valid until the list of that ply or a
// shallower one is generated again.
#pragma once

#include <cstdint>

#include "engine/board/levels.h"
#include "engine/board/tables.h"

namespace movechoice {

// 10000 entries: 29 generating plies of a narrow search list a few dozen
// moves each; a full-width ply lists at most the board's points.
inline constexpr int DEPTHMOVES = 10000;
inline constexpr int DEPTHPLIES = 50;
// Plies at and beyond this one list nothing and stand pat.
inline constexpr int DEPTHGENERATED = 29;

// Entry kinds.
inline constexpr int DEPTHJOSEKI = 0;          // joseki continuation
inline constexpr int DEPTHANSWER = 1;          // ko, capture, atari, pattern answer
inline constexpr int DEPTHDEFENCE = 2;         // own army, from its life moves
inline constexpr int DEPTHATTACK = 3;          // enemy army, from its kill moves
inline constexpr int DEPTHCANDIDATE = 4;       // full width, from the ply's reasons
inline constexpr int DEPTHSEARCHDEFENCE = 7;   // own army, a cached search's first move
inline constexpr int DEPTHSEARCHATTACK = 8;    // enemy army, a cached search's first move

inline bool isdefencekind(int kind) { return kind == DEPTHDEFENCE || kind == DEPTHSEARCHDEFENCE; }
inline bool isattackkind(int kind) { return kind == DEPTHATTACK || kind == DEPTHSEARCHATTACK; }

struct depthmove {
  int16_t point;       // PASS allowed
  int16_t target;      // fight kinds: first stone of the army; else 0
  int32_t kind;
  int32_t value;       // ordering value, fiftieths of a point
  int32_t targetstatus;  // fight kinds: status code of the army's first group when listed
  uint8_t searched;    // set by the node once it searched this fight move with a result
};

extern depthmove depthmoves[DEPTHMOVES];
extern int depthstart[DEPTHPLIES];
extern int depthend[DEPTHPLIES];

// Per status code: the codes that count as a fight and the fight statuses.
extern const uint8_t fighttable[board::STATUSCODES];
extern const uint8_t fightstatus[board::STATUSCODES];

// Empties the list of ply (and, for ply 0, starts the array afresh).
void emptydepthlist(int ply);

// Adds point to the ply's list or raises its entry: nothing for a ply
// outside 0..49, a full array, or a point that is neither PASS nor an empty
// board point other than the ko point. A point already listed keeps one
// entry: a higher value replaces the old one, and a raised fight entry
// takes the new kind and target (its listed status stays).
void adddepthmove(int point, int ply, int kind, int target, int targetstatus, int value);

// Fills the ply's list for colour to move with budget x; answers whether
// the node may stand pat on its leaf value. rootmove: the move number of
// the root move (-1 none).
bool generatedepthmoves(int colour, int ply, double x, int rootmove, int handicap, int rules);

// After the node has played a quiescence move: 1 to keep it, 0 when the
// fight it was listed for did not change.
int quiescencekeep(const depthmove& entry);

// ---- the generators (each adds to the ply's list) ----
bool quiescencejoseki(int colour, int ply);
int josekidepthmoves(int corner, int colour, int ply);
void quiescencecandidates(int colour, int ply, int rootmove);
void recentfightcandidates(int colour, int last, int ply);
void attackcandidates(int army, int ply);
void defencecandidates(int army, int ply);
void reasonattackcandidates(int rootmove, int ply);
void fightcandidates(int colour, int ply, int rootmove);

// The armies the quiescence fights over: the root move's target army (when
// it has one) first, then the best army of the scan (NOARMY when none) and
// the second best when it is worth more than a third of the best. At most
// three entries are written; answers their count.
int lookaheadtargets(int rootmove, int armies[3]);
// The group the root move (move number) fights for, NOGROUP when none.
int rootmovetarget(int movenumber);

}  // namespace movechoice
