// Position evaluation: the public face of engine/evaluate.
//
// What is here so far: the tables that a game move and a new game update
// (armies, links, eye records, influence and territory) and the move hooks
// of the evaluation that the board calls in a fixed order. Hooks whose real
// work comes with the evaluation itself have empty bodies in hooks.cpp;
// joinarmies is real (armytables.cpp) because a game move and its take back
// must keep the army records exact.
//
// Which file holds what:
//   armytables.cpp   army, link, eye-record and influence tables; joinarmies
//   hooks.cpp        evaluateposition and the link, dependency and status hooks
//
// Engine thread only, or a Monte Carlo worker holding the classic-engine lock.
#pragma once

#include <cstdint>

#include "engine/board/tables.h"

namespace evaluate {

using board::GROUPSLOTS;
using board::POINTTABLE;

// ---- armies ----
inline constexpr int ARMIES = 500;          // 0..498; 499 is NOARMY, never handed out
inline constexpr int RUNCLASSES = 14;
extern uint16_t armyfree;                   // free army numbers, a pool list
extern uint16_t armygroups[ARMIES];         // sorted
extern uint16_t armydeadgroups[ARMIES];     // sorted
extern uint16_t armylibs[ARMIES];
extern uint16_t armynbrs[ARMIES];
extern uint16_t armyeyes[ARMIES];
extern uint16_t armyvitals[ARMIES];
extern uint16_t armypotentials[ARMIES];
extern uint16_t armyrunpoints[ARMIES][RUNCLASSES];
extern int16_t armystones[ARMIES];
extern int16_t armylibcount[ARMIES];
extern uint16_t bestmakemove[ARMIES], secondmove[ARMIES], killmove[ARMIES], secondkill[ARMIES], aftermove[ARMIES];
extern int eyespace[ARMIES], eyespacenow[ARMIES], eyeholdsum[ARMIES], runvalue[ARMIES], weakcount[ARMIES];
extern int makevalue[ARMIES], secondvalue[ARMIES], aftervalue[ARMIES], restvalue[ARMIES], capturevalue[ARMIES];
extern int kovalue[ARMIES], eyemovecount[ARMIES], lifepotential[ARMIES], fighteyes[ARMIES], fighteyesfirst[ARMIES];

// Moves every group (and dead group) of army from into army into and frees
// from. Nothing when they are the same or either is not an army.
void joinarmies(int from, int into);

// ---- links ----
inline constexpr int LINKS = 2000;
extern uint16_t linkfree;                   // free link numbers, a pool list
extern uint16_t linkchanged;                // sorted links to judge again
extern uint16_t liblinks[POINTTABLE];
extern uint16_t apointlinks[POINTTABLE], bpointlinks[POINTTABLE], cpointlinks[POINTTABLE], dpointlinks[POINTTABLE];
extern uint16_t raystone[POINTTABLE][4];
extern uint8_t raystep[POINTTABLE][4];
extern uint16_t linkfirst[LINKS], linksecond[LINKS], linkgroup[LINKS];
extern uint16_t linkpointcount[LINKS][5];
extern uint16_t linkpoints[LINKS][5];
extern uint8_t linkstate[LINKS];
extern uint8_t linktype[LINKS];

// ---- eye records (record 0 is the sentinel and never handed out) ----
inline constexpr int EYERECORDS = 500;
extern uint16_t eyefree;                    // free eye records 1..499
extern uint16_t eyeactive;                  // points whose eyes need a new look
extern uint16_t pointeye[POINTTABLE];
extern uint16_t vitaleyes[POINTTABLE];
extern uint8_t eyetype[EYERECORDS];
extern uint16_t eyepoints[EYERECORDS];
extern uint16_t eyevital[EYERECORDS];
extern int eyesure[EYERECORDS], eyehold[EYERECORDS], eyeko[EYERECORDS], eyemax[EYERECORDS], eyemin[EYERECORDS];

// ---- influence and territory ----
extern int influence[POINTTABLE * 2];       // two values per point
extern int pointterritory[POINTTABLE];
extern int territorytotal;

// ---- evaluation bookkeeping ----
extern uint16_t changeditems;

// Resets every table above for a new game; the free lists are taken from
// the list pool in the order links, then armies (eye records are taken by
// neweyerecords, earlier in the new-game order).
void neweyerecords();
void newgametables();

// ---- hooks of a game move (empty until the evaluation is built) ----
void evaluateposition(int mode);
void cleardependencies(int item);
void markgroupchanged(int g);
void initdistancefield();
void addstonelinks(int p);
void neighbourlinks(int p, int g);
void filledpointlinks(int p);
void movelinks(int gone, int keep);
void dropdiagonallinks(int t, int k);
void removestonelinks(int t, int colour);
void freedpointlinks(int t, int k);
void emptypointlinks(int p, int g);
void raylinks(int m, int g, int t);
void adddiagonallinks(int t);

}  // namespace evaluate
