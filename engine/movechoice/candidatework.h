// Small helpers the candidate proposers share, inside engine/movechoice:
// point arithmetic through (x, y), group and army questions, and the
// calls into the fight code and the cached searches (fightcalls.cpp), each
// in one place.
//
// Engine thread only, or a Monte Carlo worker holding the classic-engine
// lock.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/board/geometry.h"
#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"
#include "engine/movechoice/reasons.h"

namespace movechoice {

// ---- points ----
struct weighted {
  int point;
  int weight;
};
// The point whose x and y are the weighted sums of the given points' x and y
// (2P - D is {{P, 2}, {D, -1}}); NOSQUARE when a point is not on the board
// or the sum leaves it, so a reflection never wraps to another row.
inline int combine(std::initializer_list<weighted> terms) {
  int x = 0, y = 0;
  for (const weighted& t : terms) {
    if (t.point < 0 || t.point >= board::boardpoints) return board::NOSQUARE;
    x += t.weight * board::pointx[t.point];
    y += t.weight * board::pointy[t.point];
  }
  return board::pointat(x, y);
}
// The point beyond a seen from b: 2a - b.
inline int beyond(int a, int b) { return combine({{a, 2}, {b, -1}}); }

inline bool onpoint(int p) { return p >= 0 && p < board::boardpoints; }
// The group on p, NOGROUP for an empty point or one off the board.
inline int groupon(int p) { return onpoint(p) ? board::pointgroup[p] : board::NOGROUP; }
// 1 for an empty board point; a point off the board is not empty.
inline bool emptyat(int p) { return onpoint(p) && board::pointgroup[p] == board::NOGROUP; }
// The colour of the stone on p, 2 when empty or off the board.
inline int stonecolourat(int p) {
  const int g = groupon(p);
  return g == board::NOGROUP ? 2 : board::groupcolor[g];
}
inline int statusof(int g) { return g >= 0 && g < board::NOGROUP ? board::groupstatus[g] & board::STATUSMASK : 0; }
inline int armyof(int g) { return g >= 0 && g < board::NOGROUP ? board::grouparmy[g] : board::NOARMY; }
inline bool threatened(int g) { return g >= 0 && g < board::NOGROUP && board::tactstatus[g] != 0; }
inline int emptycount(int p) { return onpoint(p) ? board::emptynbrs[p] : 0; }
// The number of neighbouring stones of colour c.
inline int touching(int p, int c) { return onpoint(p) && c >= 0 && c <= 1 ? board::colornbrs[p * 2 + c] : 0; }
inline int influenceof(int p, int c) { return onpoint(p) ? evaluate::influence[p * 2 + c] : 0; }
// The first group of an army, NOGROUP for none.
inline int armyfirst(int a) { return a >= 0 && a < board::NOARMY ? evaluate::firstgroup(a) : board::NOGROUP; }
// The point of the first stone of the army's first group, NOSQUARE for none.
inline int armyanchor(int a) {
  const int g = armyfirst(a);
  return g == board::NOGROUP ? board::NOSQUARE : board::anchorpoint(g);
}

// Adds p to the sorted list; 1 when it was new. Points off the board are
// never new.
int addnew(int p, uint16_t& list);

// ---- calls into the fight code and the searches ----
// The fight code between armies: its proposals when ahead.
void armyfightreasons(int colour, int handicap, int score);
// The worth of the weak enemy armies next to an army.
int weakneighbourworth(int army);
// SAVEBYATTACK reasons for an own unsettled army; seen are the points
// proposed so far.
void savebyattack(int army, uint16_t& seen, int value);
// Fight move lists (new pool lists, surest first) of the moves that kill
// the group and of the moves that make the armies of the listed groups live.
uint16_t groupkillmoves(int g);
uint16_t groupslifemoves(uint16_t groups);
// The kill points of the group with at least `percent` success, in order.
uint16_t groupkillpoints(int g, int percent);
// The reasons of a cached life or kill search; 1 when one was positive.
int cachedlifereasons(int g, uint16_t root);
int cachedkillreasons(int g, uint16_t root);

// defendweak is shared with the behind moves.
void defendweak(int army, int colour);

}  // namespace movechoice
