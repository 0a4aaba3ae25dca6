// The evaluation pipeline and its first stages: change collection, army
// records, status codes and values, the tactical status stage and the
// distance field, with the later stages' entry points.
//
// Contract: evaluateposition(mode) brings every table here up to date for
// the stones on the board. Between passes the tables describe the position
// of the last pass; changedpoints (board) collects what moved since. Every
// queue a pass fills (changeditems, linkchanged, eyeactive, splitgroups,
// splitpoints, the groups' changed bits) is emptied by its consumer within
// the same pass. The sentinel rows (group NOGROUP, army NOARMY, eye record
// 0) are never written: every write below checks its index first.
//
// Engine thread only, or a Monte Carlo worker holding the classic-engine
// lock. Not to be called inside a reading: the stages read and take back
// their own trial moves.
#pragma once

#include <cstdint>

#include "engine/board/levels.h"
#include "engine/board/tables.h"

namespace evaluate {

// ---- the pipeline (pipeline.cpp) ----
inline constexpr int EVALINCREMENTAL = 0;  // only what the changed points reach
inline constexpr int EVALREREAD = 1;       // incremental marking, every group's tactics re-read
inline constexpr int EVALFULL = 2;         // every point marked, every group and link re-judged
inline constexpr int FULLPASSCHANGES = 2100;  // this many changes always make a full pass
inline constexpr int MARKALLCHANGES = 20;     // more changes than this mark every point

extern int evalpasses;          // passes run; the statistics and the problem solver read it
extern int scorebias;           // fiftieths of a point; 350 before the first setscorebias
extern uint16_t splitgroups;    // sorted groups whose armies the split stage re-checks

void evaluateposition(int mode);
void collectchanges(int mode);
void markpoint(int p);
void markpointgroup(int p);
void markreaders(int p);
void cleardependencies(int item);
void splitstage();
void setscorebias();
// Resets the tables of this header for a new game, after the list pool has
// been rebuilt, and sets the score bias for the empty board.
void newevaluationtables();

// Divides army a along the links that still hold (and the dead enemy
// groups it surrounds). With no free army number left, each group that
// gets none stays in a and adds one "Out of armies, can't continue" to the
// engine text; a keeps exactly those groups.
void splitarmy(int a);

// ---- army records (armies.cpp); the lists and counts live with the
// board's army tables ----
extern int linkrun[board::NOARMY + 1];
extern int linkedvalue[board::NOARMY + 1];
extern int partnereyes[board::NOARMY + 1];
extern int bestmaketotal[board::NOARMY + 1];
extern int eyecount[board::NOARMY + 1];
extern int scratchfirst[board::NOARMY + 1];
extern int scratchsecond[board::NOARMY + 1];

// The army's first group (the one that stands for it), or NOGROUP.
int firstgroup(int a);
// The lowest point of a stone of army a (NOSQUARE when it has none).
int armylowest(int a);
void cleararmy(int a);
void armyliberties(int a);
void armyneighbours(int a);

// ---- status codes and values (statuscodes.cpp) ----
inline constexpr int STATUSCODECOUNT = board::STATUSCODES;
inline constexpr int CODECAPTURED = 25;     // captured even if its owner moves first
inline constexpr int CODEPENDING = 23;      // placeholder until the army stage decides
inline constexpr uint8_t CAPTUREDCHANGED = CODECAPTURED | board::STATUSCHANGED;  // 57
inline constexpr int LASTALIVE = 7;         // codes 0..7 alive
inline constexpr int FIRSTDEAD = 18;        // 8..17 unsettled, 18..22 dead
inline constexpr int MEASURES = 21;         // index range of the value tables
inline constexpr int RUNCLASSCOUNT = 14;

extern const int statusvalue[STATUSCODECOUNT];
extern const char* const statustext[STATUSCODECOUNT];
extern const uint8_t fightcodes[STATUSCODECOUNT];
extern const int eyevaluebase[MEASURES];
extern const int runvalue2eyes[MEASURES];
extern const int runvalue1eye[MEASURES];
extern const int runvalue0eyes[MEASURES];
extern const int runweight[RUNCLASSCOUNT];
extern const int runweightloss[RUNCLASSCOUNT];
extern const int runweightreach[RUNCLASSCOUNT];

extern int statusvalue1[board::GROUPSLOTS];
extern int statusvalue2[board::GROUPSLOTS];
extern int statuspair[board::GROUPSLOTS][2];  // owner first, opponent first
// A group's worth with its owner to move first and with the opponent to move
// first (-50 dead .. 50 alive); the gap between them is what saving or
// killing the group decides, and the move choice weighs its armies by them.
inline int ownerfirstvalue(int g) { return statuspair[g][0]; }
inline int opponentfirstvalue(int g) { return statuspair[g][1]; }

void setarmystatus(int a, int code, int value1, int value2);
void statusvaluepair(int a, int code, int value1, int value2, int pair[2]);
// One value-table lookup: the eye measure e and run measure r, both clamped
// into their tables, the sum clamped to -50..50.
int eyerunvalue(int e, int r);

// ---- the tactical status stage (tactics.cpp) ----
void tacticsstage(int mode);
void capturestage(int mode);
int quickdefence(int g, int limit);
int quickcapturable(int g);
void setgroupstatus(int g, int code, int value);
void markgroupchanged(int g);
void groupsaved(int g);
void groupuncaptured(int g);
// The links of g's enemy groups with exactly one common liberty go into
// linkchanged: whether g can be taken decides whether such a link holds
// (a capturable string between the two groups links them).
void queueenemylinks(int g);

// ---- the distance field (distance.cpp) ----
inline constexpr uint8_t FARAWAY = 40;   // unreached, or a stone
inline constexpr int MAXRING = 10;
extern uint8_t distfield[board::POINTTABLE * 2];    // point * 2 + colour
extern uint16_t distsource[board::POINTTABLE * 2];  // NOSQUARE where distfield is 40
extern uint8_t eyeside[500];                        // owner colour of each eye record
void initdistancefield();
void updatedistancefield();

// ---- the later stages, each in its own file ----
void linkstage(int mode);          // linkstage.cpp
void eyestage();                   // eyestage.cpp
void armystage();                  // armystage.cpp
// Every army rebuilt and given its status code: the army stage's work.
void judgearmies();

// Reading moves the army stage spent classifying, and of those the ones
// the vital-point look-ahead spent; both only grow.
extern int armywork;
extern int lookaheadwork;
// Gives army a code 1 (or 12 when its first group is threatened) when its
// eye space and sure eyes settle it by themselves; 1 when they did.
int eyespacecode(int a);

// ---- classification (armyclassify.cpp) ----
// 1 when it gave army a a settled code (1, 2 or 3), 0 when it left it at
// the pending code 23. Builds the army's eye potentials and runs the life
// evaluation unless the eye shape settles it at once.
int classifyarmy(int a);
// The part of classifyarmy after the life evaluation: the code its stored
// results give (1, 2, 3, or 23 with result 0).
int lifeclassification(int a);
// A second life evaluation for an army whose potential grew: code 3, and
// a taken out of list, when it now has two ways to live.
void reclassify(int a, uint16_t& list);
// Chooses a code 6..22 for an army classification left unsettled.
void settleunsettled(int a);
// The same with another fight test in place of armyfightstatus (tests).
using fightstatusfn = int (*)(int a, int& value, int& best, int& eyes, int& eyesfirst);
void settleunsettledwith(int a, fightstatusfn fightstatus);
// Base values of the unsettled codes by the run measure 0..15.
inline constexpr int RUNMEASURES = 16;
extern const int runbase11[RUNMEASURES];      // code 11
extern const int runbase14[RUNMEASURES];      // codes 14 and 16
extern const int unsettledbase[RUNMEASURES];  // codes 7 and 8
// The army's eye records whose value can still grow by an eye (and,
// with many liberties, its open liberties eight to one); eyesum the sum of
// their sure values.
int eyeshapecount(int a, int& eyesum);
// 1 when the first group of a neighbour army of a has code 5.
int besidewinner(int a);
// An army of code 19 beside a strong but cramped enemy army becomes 18.
void surrounddemote(int a);
// The best code and value army a (code 19 or more, not captured) takes
// from friendly groups linked to it or beside a captured enemy next to it;
// 1 when there was one.
int inheritstatus(int a, int& code, int& value);
void ownerstage();                 // influence.cpp
void influencestage(uint16_t toggles);
// The parts of the influence stage (influence.cpp): the influence scaled by
// the point's place and the territory of the open points; the territory of
// the edge-marked points; one edge-marked point's value, -50..50. toggles
// is a sorted list of groups counted with their status reversed.
void influenceterritory();
void territorystage(uint16_t toggles);
int pointterritoryvalue(int p, uint16_t toggles);
// The army's combined eye figure that the status values weigh.
int lifetotal(int a);

}  // namespace evaluate
