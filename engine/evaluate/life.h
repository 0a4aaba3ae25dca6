// The life of one army judged from its eye-potential records, the look-ahead
// at its eyes' vital points that adds to those records, and the army's
// standing against the enemy armies beside it.
//
// Contract: everything here reads the tables of the current pass of the
// army stage (armies, eye records, eye-potential records, links, run
// values). evaluatelife plays nothing; the look-ahead plays its trial moves
// on the reading board and takes each back, with every status code and
// tactstatus it touched restored, before it returns; armyeyecount may read
// a captured group's shape on a scratch eye record it gives straight back.
// Every pool list taken here is given back. Engine thread only, or a Monte
// Carlo worker holding the classic-engine lock; not inside a reading.
//
// Which file holds what:
//   life.cpp            evaluatelife, lifetotal
//   lifememo.cpp        potentialsandlife and its memo
//   vitallookahead.cpp  vitalpotentials, vitalpointgain, spliteyespace
//   armyfights.cpp      armyeyecount, falseeyegain, armyfightstatus,
//                       noweakerneighbour, norescuer, sekitest,
//                       winnablefight
#pragma once

#include <cstdint>

namespace evaluate {

// ---- life evaluation (life.cpp) ----
// Eye values are in eighths (8 one eye, 16 two).
struct liferesults {
  int aftervalue = 0;      // best making move left after the best kill, at most 96
  int secondvalue = 0;     // the second-best making move, at most 96
  int linkedvalue = 0;     // state-4 links hanging on a group of the army, at most 96
  int bestmakemove = 361;  // NOSQUARE when none
  int secondmove = 361;
  int killmove = 361;      // the enemy's best move against the eyes
  int secondkill = 361;
  int aftermove = 361;     // the best making move after the best kill
  int restvalue = 0;       // potential left after both best moves, at most 96
  int capturevalue = 0;    // captures the best kill leaves, at most 96
  int kovalue = 0;         // potential that hangs on kos, at most 96
  int partnereyes = 0;     // open eye potential of linked partner armies
  int eyemovecount = 0;    // remaining records worth an eye by themselves
  int bestmaketotal = 0;   // largest sum of second values over the making moves
};

// Tables of the evaluation by summed potential, 41 entries (a larger sum
// reads entry 40).
extern const int potentialeyevalue[41];
extern const int potentialbonus[41];

// The moves that make (or destroy) the eye of one eye-potential record of
// an army: a new pool list the caller frees.
using eyepointlist = uint16_t (*)(int army, int record);

// Judges army a from the first 100 records of armypotentials[a]: answers
// the value of the best eye-making move (at most 96) and fills out. The
// second form takes the record move lists from the given functions; the
// first uses the move choice's makeeyepoints and killeyepoints.
int evaluatelife(int a, liferesults& out);
int evaluatelifewith(int a, liferesults& out, eyepointlist make, eyepointlist kill);

// Stores the results in the army's tables as the classification does.
void storeliferesults(int a, int value, const liferesults& r);

// ---- the memo of potentials and life (lifememo.cpp) ----
// Makes army a's eye potentials (weak neighbours, links, the edge,
// liberties, the vital-point look-ahead) and evaluates its life, as the
// classification does; an army whose key (everything that work reads) is
// the one it had when last evaluated gets the records and results kept
// then. Answers evaluatelife's value.
int potentialsandlife(int a, liferesults& life);
// Forgets every kept result; a full pass starts with it.
void clearlifememo();
// The look-ahead reports the points its eye-space splits reached (a pool
// list): while an army is evaluated afresh they join the points its kept
// result is keyed on, since a split floods beyond the army's own records
// into the records around them.
void notelookaheadreach(uint16_t points);
// The eye code reports a point whose distances to the stones it read, and
// the edge probe each point its walks and owner judgements read: a stone
// far from the army can change them, so the point joins the key like the
// reach above.
void notedistanceread(int p);
// True while an army is evaluated afresh for the memo: the notes above
// are kept only then.
extern bool lifememotracking;
// Counts the fresh evaluations that were tracked.
extern uint64_t lifememotrackedruns;
// False: every army is evaluated afresh (the figures of the memo's tests
// and benchmarks).
extern bool lifememoon;
// True: every kept result is also found afresh and the two compared; the
// differences are counted in lifememomismatches (a check of the key).
extern bool lifememoverify;
extern int lifememomismatches;
// Armies served from the memo and evaluated afresh since the counters were
// set to 0.
extern int lifememohits;
extern int lifememomisses;

// ---- vital point look-ahead (vitallookahead.cpp) ----
// Reading limits of the look-ahead by playlevel.
extern const uint8_t vitalreaddepth[7];
extern const uint8_t vitalreadbudget[7];

// Tries each vital point of army a's eye records once and adds a record of
// kind 1 for it (first value the eyes gained, second at least that).
void vitalpotentials(int a);
// The eyes army a (colour c) gains by a stone on p, at least 0; h the gain
// when the owner may answer, at least the result. sure is the list of
// points of a's sure eyes. 0 with h 0 when p holds a stone.
int vitalpointgain(int p, int a, int c, uint16_t sure, int& h);
// The change in eyes of eye record r when move m is played in it, the
// opponent being o; pieces gathers the points of the pieces looked at.
int spliteyespace(int m, int r, int o, uint16_t& pieces, int& bonus, int& hold);

// ---- army fights (armyfights.cpp) ----
// The race verdicts the fight tests rest on: the outcome of a's race
// against b and a's chance in percent. realraces holds the move choice's
// race measures; the "with" forms take others (tests give fixed answers).
struct raceservices {
  int (*result)(int a, int b);
  int (*chance)(int a, int b, int gainb, int gaina);
};
extern const raceservices realraces;

// The eyes army o gains by capturing army x with x to move; first the
// same with o to move. o may be NOARMY.
int armyeyecount(int x, int o, int& first);
int falseeyegain(int o, int x);
// Fight codes 9, 13, 17 or 0; value and best the fight values (-50 when
// there is no fight); the eyes of neighbours a beats outright are added
// to eyes and eyesfirst.
int armyfightstatus(int a, int& value, int& best, int& eyes, int& eyesfirst);
int armyfightstatuswith(int a, int& value, int& best, int& eyes, int& eyesfirst, const raceservices& race);
// 1 unless b has another neighbour army, not captured and above code 4,
// that it beats or likely beats in a race.
int noweakerneighbour(int b, int a);
int noweakerneighbourwith(int b, int a, const raceservices& race);
// 1 unless x has another neighbour army (not except, not captured, above
// code 2) whose race against x ends above limit.
int norescuer(int x, int except, int limit);
int norescuerwith(int x, int except, int limit, const raceservices& race);
// 1 when a lives in seki beside a weak enemy army.
int sekitest(int a);
int sekitestwith(int a, const raceservices& race);
// 1 when a wins the race against a weak neighbour nobody can rescue; group
// its first group (NOGROUP when none).
int winnablefight(int a, int& group);
int winnablefightwith(int a, int& group, const raceservices& race);

}  // namespace evaluate
