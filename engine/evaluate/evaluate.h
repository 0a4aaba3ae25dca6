// Position evaluation: the public face of engine/evaluate.
//
// The tables that a game move and a new game update (armies, links, eye
// records, influence and territory), the move hooks of the evaluation that
// the board calls in a fixed order, and (stages.h) the evaluation pass with
// its stages, and the link judges.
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
//   links.h          inside the folder: link primitives, walks, helpers
//   linkupkeep.cpp   link point-set primitives and the link snapshot
//   hooks.cpp        the link hooks of a game move
//   linkliberties.cpp  classifylink, common liberties, testcutpoint
//   linkkinda.cpp    kind A links and the cut trials
//   linkkindbd.cpp   kind B, C and D links
//   linkstage.cpp    the link stage: judging, army joins, queued splits
//   eyes.h, eyecode.cpp  inside the folder: the one-point eye code and the
//                    shared eye tests (enclosure, diagonalheld, ...)
//   eyerecords.cpp   eye records handed out, back and registered; their
//                    snapshot
//   eyestage.cpp, armystage.cpp, influence.cpp
//                    the later stages, waiting for their own code
//   armyfigures.h    inside the folder: eye-potential records, link
//                    potentials and the helpers of the run classes
//   runvalues.cpp    run values, link runs, link potentials, weak neighbours
//   armypoints.cpp   run classes and the point queries of an army
//   radiate.cpp      radiation of a stone, the string influence
//   eyepotentials.cpp  an army's eye space, sure eyes and eye potentials
//                    from weak enemy armies, the edge and the liberties
//   armyfigurepass.cpp  the pass gathering every army's figures, and their
//                    snapshot part
//   gamemove.h/.cpp, takeback.h/.cpp  game moves and take backs, which keep
//                    the board's, the evaluation's and the pattern matcher's
//                    tables (moveupkeep.h: the steps on the evaluation's own)
//   edgestage.h/.cpp the edge stage of the pass, pointowner and walkline
//   verifylinks.cpp  the link and ray records against their definition
//   linkpatterns.*   the one-point-jump patterns of the link judge
//   services.h       what the evaluation asks of its services: corners,
//                    capture moves and gap points (services.cpp), the race
//                    measures (racemeasures.*), the eye points of an army
//                    (eyepotentialpoints.*) and the link points (linkpoints.*)
//   life.h           the life evaluation (life.cpp), the vital point
//                    look-ahead (vitallookahead.cpp) and the army fights
//                    (armyfights.cpp)
//
// Engine thread only, or a Monte Carlo worker holding the classic-engine lock.
#pragma once

#include <cstdint>
#include <string>

#include "engine/board/edgemarks.h"
#include "engine/board/tables.h"
#include "engine/evaluate/life.h"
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
//   status value             groupvalue, the mean of the two status values
//   first, second status value  statuspair (ownerfirstvalue, opponentfirstvalue); statusvalue1 and
//                            statusvalue2 are the values the army stage gave with the code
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
// Point sets per link: 0 common liberties, 1..3 kinds A..C, 4 kind D.
extern uint16_t linkpointcount[LINKS][5];
extern uint16_t linkpoints[LINKS][5];
extern uint8_t linkstate[LINKS];
extern uint8_t linktype[LINKS];

// ---- link judges (the link stage, the eye and army code and the move
// choice call them; a judge leaves the board as it found it). item is the
// reading item that records what the judge looked at: 2000 + link for the
// link stage, NOGROUP for callers that record nothing. ----
// Strengths (linkstate): 0 cut, 1 weak long or diagonal, 2 cuttable, 3 the
// groups' tactical states differ, 4 depends on linkgroup, 5 ko, 6 holds,
// 7 holds two ways. Above 5 the groups are one army.
inline constexpr int LINKHOLDS = 6;

// linkstage.cpp
void evaluatelink(int link);
void linkstatechange(int link, int oldstate);
void inheritlinkstate(int link);

// linkliberties.cpp: the shape order of a link and the judges of common
// liberties.
void classifylink(int link);
int judgelink(int g1, int g2, int colour, int link, int item, int& type);
int diagonallibs(int link, int p1, int p2, int colour);
// Can the opponent of colour cut at the empty point p?
inline constexpr int CUTWORKS = 0;     // the cutting stone lives
inline constexpr int CUTFAILS = 1;     // it dies, or cannot be played
inline constexpr int CUTKO = 2;        // it becomes a ko
int testcutpoint(int p, int colour, int item);
int othercutlink(int link, int g, int enemy, int colour);
// A second connecting point beside the single common liberty p of a link of
// g1 and g2, or NOSQUARE.
int findconnectpoint(int g1, int g2, int p);

// linkkinda.cpp: kind A points and the cut trials. m and cut are NOSQUARE
// when there is none.
int testlinka(int link, int a, int& m, int& cut, int item);
int twoapoints(int g1, int g2, int colour, int link, int a1, int a2, int item, int& type);
int threeapoints(int link, int colour, int g1, int g2, int item);
int twopointcut(int g1, int g2, int a1, int a2, int link, int item);
int twopointenemies(int a1, int a2, int link, int colour);
int cutworks(int a, int b, int c, int link, int colour);
int cutsurvives(int p, int q, int r, int link, int colour);
int doublecut(int p, int q, int r, int link, int colour);
int answerholds(int p, int q, int r, int s, int link, int colour);

// linkkindbd.cpp: kinds B, C and D (static tests, no readings).
int testlinkb(int link, int& outa, int& outb, int item);
int twobpoints(int g1, int g2, int colour, int link, int item, int& type);
int knightbpoints(int g1, int g2, int colour, int link, int b1, int b2, int stepx, int stepy, int item);
int testtwopointlink(int ga, int gb, int colour, int ignored, int p1, int p2, int& mid, int item);
int threebpoints(int colour, int link, int item);
// points (when not null) receives the points that made the link strong
// (result 2) or weak (result 1).
int testlinkd(int g1, int g2, int colour, int link, int item, uint16_t* points);
int cpoints(int g1, int g2, int colour, int link, int item, int& type);
int knightcpoints(int g1, int g2, int colour, int link, int c1, int c2, int stepx, int stepy, int item);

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

// 1 when the small army's stones and the empty points enclosed with them
// make at most one eye for the side around it (a killing shape, or too
// little room); 0 when that side cannot count on it. killingshapes.cpp.
int armyhaseye(int army);

// ---- influence and territory ----
extern int influence[POINTTABLE * 2];       // two values per point
// The territory value of each point and their sum live with the edge marks
// (board/edgemarks.h): a point that loses its mark gives its value back.
using board::pointterritory;
using board::territorytotal;
// The group whose standing values an edge-marked point: the board's owner
// of the point (edgeowner), or the most endangered group beside it. Built
// by ownerstage on every pass; edgeowner itself is left to the board, whose
// edge stage reads it.
extern uint16_t territoryowner[POINTTABLE];

// ---- army figures of one pass of the army stage ----
// Eye-potential records: record 0 is the sentinel; 1..POTRECORDS-1 are
// handed out in order from potcount, which the army stage sets to 1 at the
// start of every pass. potwhat names a point (kinds 0, 1, 5; kind 1 may
// carry the flag bits 14 and 15), a link (kind 4) or an army (2, 3, 6).
inline constexpr int POTRECORDS = 1999;
extern int potcount;
extern uint16_t potwhat[POTRECORDS];
extern uint8_t potfirst[POTRECORDS];    // eighths sure when the owner plays
extern uint8_t potsecond[POTRECORDS];   // eighths at most
extern uint8_t potkind[POTRECORDS];
// The run value at which an army counts as able to run, by colour.
extern const int runthreshold[2];
// The radiation of the live strings (radiatestrings), two values per point
// (point * 2 + colour); the run classes read it.
extern int stringinfluence[POINTTABLE * 2];

// runvalues.cpp. computerun fills armyrunpoints[a] with the liberties by
// run class and adds the run value to runvalue[a]; it answers 1 when some
// liberty had a class of weight 1. addlinkrun adds to linkrun[a] the run
// of friendly armies with little eye space that a's links would reach.
// libertyeyepotential is a run figure of a's liberties for reports.
// weakneighbours sets weakcount[a] from armynbrs[a].
int computerun(int a);
void addlinkrun(int a);
int libertyeyepotential(int a);
void weakneighbours(int a);

// armypoints.cpp. runclass: -1 or a run class 0..13 of the liberty p of
// army a. The list results are new pool lists (ENDLIST when empty) that
// the caller frees.
int runclass(int a, int p);
int twoarmiesnext(int p);
uint16_t armypointmoves(int a, int p);
uint16_t eyepotentialmoves(int a, int p, int runclass);

// radiate.cpp. radiatestone adds the radiation of the stone on pos to the
// two-per-point table t for colour, weights w (row distance, column code)
// scaled by factor and truncated toward zero. radiatestrings rebuilds
// stringinfluence from every group in use; groups in the sorted list
// toggled count with their status reversed.
void radiatestone(int* t, int pos, int code, int colour, const int (*w)[board::STATUSCODES], double factor);
void radiatestrings(uint16_t toggled);

// ---- evaluation bookkeeping ----
extern uint16_t changeditems;

// Resets every table above for a new game; the free lists are taken from
// the list pool in the order links, then armies (eye records are taken by
// neweyerecords, earlier in the new-game order).
void neweyerecords();
void newgametables();

// ---- hooks of a game move (evaluateposition, cleardependencies,
// markgroupchanged and initdistancefield are in stages.h) ----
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

namespace board {

// The link records (every link's five point sets, the per-point link lists,
// grouplinks, the free link numbers) and the ray records against their
// definition, rebuilt from the stones; links are compared by group pair
// (verifylinks.cpp).
std::string checklinks();

// A new playing level (clamped to 0..LEVELS - 1): the level tables and a
// fresh evaluation pass for it; nothing when the level is the same
// (pipeline.cpp).
void setlevel(int level);

}  // namespace board
