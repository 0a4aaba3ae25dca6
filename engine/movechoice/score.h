// The whole-board scores: the engine's running estimate for one colour
// (scoreposition) and the count of the board that decides who owns each
// point and which stones are dead (countscore), for the Score, Whitepoints
// and Blackpoints requests and the score graph.
//
// Both read the evaluation as it stands after bringing it up to date;
// neither plays a move. The count keeps the user's corrections of life and
// death (counttoggles) from one Score request to the next.
//
// Engine thread only.
#pragma once

#include <cstdint>

#include "engine/board/tables.h"

namespace movechoice {

// Owner codes of the count; OWNERSTONE marks an occupied point in the
// owner array.
inline constexpr int OWNERBLACK = 0;
inline constexpr int OWNERWHITE = 1;
inline constexpr int OWNERNEITHER = 2;
inline constexpr int OWNERSTONE = 3;

// The clicked point of a Score request: -1 empties the corrections, -2
// keeps them; a board point with a stone flips that stone's army.
inline constexpr int COUNTRESET = -1;
inline constexpr int COUNTKEEP = -2;

// The out arrays of countscore: one entry per engine point and PASS.
inline constexpr int COUNTPOINTS = 362;

// The sorted groups whose life or death the user has flipped.
extern uint16_t counttoggles;
// The largest weighted aliveness gap of an army that armyscore found.
extern int largestthreat;

// The colour's score in fiftieths of a point, positive when good for it.
int scoreposition(int colour, int handicap, int rules, int komi);
// The army terms, in fiftieths, positive for white; sets largestthreat.
int armyscore();
// The terms of captured and capturable strings, positive for white.
int stringscore();
// 1 when the group's army has neighbouring armies and every one of them
// is weak (status code 16 or more).
int weaksurround(int g);

// White's lead in whole points, komi (rounded down) included. owners and
// dead receive COUNTPOINTS entries each: the owner code and the dead flag
// of every point. Leaves playlevel at 4.
int countscore(int rules, int handicap, int clickedpoint, int32_t* owners, int32_t* dead);
// 1 when the group counts as dead, with the user's corrections.
int deadforcount(int g);
// The owner code 0, 1 or 2 of point p under the rules.
int countowner(int rules, int p);
// 1 when a diagonal neighbour of p holds a stone of colour k whose group
// counts as alive.
int diagonallive(int p, int k);

// The corrections emptied (a new game; the list pool has been rebuilt).
void newscoretables();

}  // namespace movechoice
