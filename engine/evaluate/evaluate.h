// Position evaluation: the public face of engine/evaluate.
//
// The tables that a game move and a new game update (armies, links, eye
// records, influence and territory), the move hooks of the evaluation that
// the board calls in a fixed order, and (stages.h) the evaluation pass with
// its stages. The link hooks keep empty bodies in hooks.cpp until the link
// records are built.
//
// Which file holds what:
//   stages.h         the pass, army records, status codes, tactical stage and
//                    distance field: their tables and operations
//   armytables.cpp   army, link, eye-record and influence tables; joinarmies
//   pipeline.cpp     evaluateposition, change collection, dependencies, the
//                    split stage, splitarmy, the score bias
//   armies.cpp       army figures, cleararmy, armyliberties, armyneighbours
//   statuscodes.cpp  status codes, their values, setarmystatus
//   tactics.cpp      the tactical status stage and its consequences
//   distance.cpp     the distance field
//   linkstage.cpp, eyestage.cpp, armystage.cpp, influence.cpp
//                    the later stages, waiting for their own code
//   hooks.cpp        the link hooks of a game move
//   stampset.h       the stamped point sets the stages use as scratch
//
// Engine thread only, or a Monte Carlo worker holding the classic-engine lock.
#pragma once

#include <cstdint>

#include "engine/board/tables.h"
#include "engine/evaluate/stages.h"

namespace evaluate {

// ---- names the move choice and the Monte Carlo search use ----
// Their descriptions name some of these tables differently; the tables are
// the ones here and in stages.h:
//   armysize                 armystones
//   armylibclass             armyrunpoints (14 liberty lists by run class)
//   armyescape               runvalue
//   armylinkescape           linkrun
//   armybaseeyes             eyecount (the sure eye value)
//   armyeyetotal             eyespace
//   armysecondeyes           eyespacenow
//   armycombinedlife         lifetotal(army)
//   armylifevalue/make/spoil makevalue, bestmakemove, killmove
//   armysecondvalue/make/spoil  secondvalue, secondmove, secondkill
//   armythirdvalue/make      aftervalue, aftermove
//   armyfourthvalue          restvalue
//   armykovalue              kovalue
//   armyeyepoints            armyvitals (points with flag bits 14-15)
//   armyaliveness            statuspair of the army's groups (owner first, opponent first)
//   status value             groupvalue; the two status values statusvalue1, statusvalue2
//   linkstate 0..6           linkstate 0..7 (above 5: one army)
//   eye values 0..8          eighths of an eye, up to 24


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
inline constexpr int LINKLIBERTIES = 0;     // the first point set: common liberties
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

// ---- hooks of a game move (evaluateposition, cleardependencies,
// markgroupchanged and initdistancefield are in stages.h; the link hooks
// stay empty until the link records are built) ----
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
