// The army figures inside engine/evaluate that the army stage and the life
// code share: the eye-potential records, the run values, the link
// potentials and their eye sums, and the run classes of an army's liberties.
//
// Contract: the eye-potential records live for one pass of the army stage
// (potcount restarts at 1); a record is made only while potcount is below
// POTRECORDS, otherwise the potential is left out without a word. Record 0
// is the sentinel (kind 7, both values 0) and is never written. None of the
// functions here plays a move: they read the board, the link and eye
// records, the army tables of the pass and the string influence, and write
// only the army figures they name. Engine thread only, or a Monte Carlo
// worker holding the classic-engine lock.
//
// Which file holds what:
//   runvalues.cpp   run values, link runs, link potentials, weak neighbours
//   armypoints.cpp  run classes and the small point queries of an army
//   radiate.cpp     the radiation of one stone and the string influence
//   eyepotentials.cpp  the eye space of an army, its sure eyes, and the
//                   potentials from weak enemy armies, the edge and the
//                   liberties
//   armyfigurepass.cpp  the pass that gathers every army's figures, and
//                   their part of every table snapshot
#pragma once

#include <cstdint>

#include "engine/board/verify.h"
#include "engine/evaluate/evaluate.h"

namespace evaluate {

// 0 (the engine's way): the army stage takes its armies by number, in the
// orders it states. Otherwise (checking tools only) it takes them in an
// order shuffled by this seed: a judgement that differs then follows from
// the order in which armies read the codes given earlier in the stage.
extern uint32_t armyorderseed;

// ---- eye-potential records (runvalues.cpp) ----
// Kinds of potential: what the record's "what" names.
inline constexpr int POTEDGE = 0;      // a point: room along the edge
inline constexpr int POTVITAL = 1;     // a point (low 14 bits): a vital point
inline constexpr int POTCAPTURE = 2;   // an army captured whoever moves first
inline constexpr int POTATTACK = 3;    // an army captured when we move first
inline constexpr int POTLINK = 4;      // a link to a friendly army
inline constexpr int POTLIBERTY = 5;   // a point: territory behind a liberty
inline constexpr int POTCAPTURED = 6;  // an army already captured
inline constexpr int POTSENTINEL = 7;  // record 0

// Makes a record for army a at the front of armypotentials[a] while
// potcount is below POTRECORDS; values are kept in 0..255. Answers the
// record number, or 0 when none was made.
int makepotential(int a, int what, int first, int second, int kind);
// The record of kind on armypotentials[a] whose what is what, or 0.
int findpotential(int a, int what, int kind);

// ---- run values and link potentials (runvalues.cpp) ----
extern const int runweightshared[RUNCLASSCOUNT];

// The run value of army d without the points of its run class lists that
// are also liberties of army a; at least 0.
int runafter(int a, int d);
// Eye sums of two and three armies taken together.
int paireyes(int a, int b);
int tripleeyes(int a, int b, int c);
// Which links of army b thirdarmygain looks at: those of state 2, or those
// of state 4 whose linkgroup is b's group.
inline constexpr int THIRDSTATE2 = 2, THIRDSTATE4 = 4;
int thirdarmygain(int a, int b, int colour, int link, int member);
int linkedeyesum(int a, int b, int o);
int linksharelib(int link, int g1, int g2);
int linkpotential(int a);
void cutpotential(int a, int g, int e);
void addlinkpotential(int a, int first, int second, int link);
int runnerpotential(int a);

// ---- army point queries (armypoints.cpp) ----
// 1 when a group of army a (colour c) has a liberty at an empty neighbour of
// x other than from, at the point beyond x from from when that is empty, or
// at the point after that when both are empty.
int armyreach(int a, int c, int from, int x);
// The run class for the direction from p through its empty neighbour q.
int runclassbeyond(int a, int p, int q, int c);

// ---- eye space and eye potentials (eyepotentials.cpp) ----
// The eye value of the room a capture frees, by its size (index 0..40).
inline constexpr int LIBERTYEYEVALUES = 41;
extern const int libertyeyevalue[LIBERTYEYEVALUES];

// Collects the eye records that count for army a on armyeyes[a], sets
// eyespace, eyespacenow and eyeholdsum, merges the vital points of the
// records that can still change into armyvitals[a], and answers the number
// of sure eyes (3 at once when the eye space is 24 or more); sure receives
// the eighths nothing takes away, at most the eye space.
int countsureeyes(int a, int& sure);
// The records of captured and threatened enemy strings beside a, and of
// the friends beside the captured ones.
void seedarmyeyes(int a);
// The eye space of a's records, 0..40; adds their hold values to hold.
// Makes a kind 1 record at the first vital point two uncertain records
// share.
int armyeyespace(int a, int& hold);
// 1 when another liberty of a, not next to p, belongs to record r.
int eyeelsewhere(int a, int r, int p);

// Kind 2, 3 and 6 records for the weak and captured enemy armies beside a.
void weakneighbourpotential(int a);
// Raises a's kind 2 and 3 records by what capturing would join a to;
// 1 when a record changed.
int raiseweakpotential(int a);
int capturejoinseyes(int a, int x);
int captureroom(int x);
int libertyspread(int x);

// Kind 0 records for the room along the edge beyond a's extreme liberties.
void edgeextensions(int a);
// One kind 0 record at most for the liberty p, walking by step (sx, sy)
// away from the edge, the outward offset (ox, oy) along it; c1 and c2 the
// ray directions of +o and -o.
void edgeextension(int p, int sx, int sy, int ox, int oy, int a, int c1, int c2);
// 1 + the fewest empty points from p (walking by (stepx, stepy) to the edge
// line) to a stone of 1 - colour in ray direction code; 5 when none is
// within 4.
int edgegap(int p, int code, int stepx, int stepy, int colour);
// Kind 5 records for the territory behind a's liberties near the edge.
void libertypotential(int a);

// ---- the figures in snapshots (armyfigurepass.cpp) ----
// The army figures' part of every table snapshot (registered by the new
// game): armies, records and links named through their stones.
void snapshotarmyfigures(board::TableSnapshot& s);

}  // namespace evaluate
