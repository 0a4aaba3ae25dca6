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
#pragma once

#include <cstdint>

#include "engine/evaluate/evaluate.h"

namespace evaluate {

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

}  // namespace evaluate
