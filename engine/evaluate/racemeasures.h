// Capturing race measures: how many liberties each of two armies can count
// on in a race, the chance that the first wins it, and the verdict.
//
// All of it reads the evaluation's tables of the last pass (armies, links,
// eye records, liberty classes) and the board; nothing is changed but the
// scratch lists it frees again and the armies' neighbour lists it builds
// when they are empty. Engine thread only, or a Monte Carlo worker holding
// the classic-engine lock.
#pragma once

#include <cstdint>

namespace movechoice {

// Outcome codes of semeairesult, from the first army's view.
inline constexpr int RACEWIN = 0, RACELIKELYWIN = 1, RACECLOSE = 2, RACELIKELYLOSS = 3, RACELOSS = 4,
                     RACECAPTURES = 5, RACENONE = 6, RACESEKI = 7;

// How much a liberty of each class 0..13 counts in a race.
inline constexpr int racelibweight[14] = {12, 12, 10, 8, 4, 3, 2, 2, 2, 2, 1, 1, 1, 1};

// A liberty count of 128 or more means "unlimited".
inline constexpr int UNLIMITED = 128;

// The race liberties of army a against army b (b may be NOARMY):
//   p  liberties a can count on when b plays first
//   q  all of a's race liberties, every resource counted
//   r  liberties a can count on when a plays first
//   t  liberties counting a's two best extra resources
//   f  enclosed liberties (empty points inside a that b cannot use early)
struct racelibs {
  int p = 0, q = 0, r = 0, t = 0, f = 0;
};
racelibs raceliberties(int a, int b);

// The same in the seven-figure form the evaluation reads: p, q, r, p, r, t,
// q; answers f.
int semeailiberties(int a, int b, int out[7]);

// The chance in percent that a wins the race against b, 0 when b can
// run or has two eyes of eye space. gainb (eighths, a candidate move's
// worth) is credited against b and gaina against a. They also pick the
// judgement: with gaina not 0 the one that sets a's best resources
// against b's liberties when b plays first, else with gainb not 0 the one
// that sets a's liberties when a plays first against b's best resources,
// else the average of both.
int semeaichance(int a, int b, int gainb, int gaina);

// The verdict on the race of a against b, one of the RACE codes.
int semeairesult(int a, int b);

// Liberties army a would gain by extending at its liberty p.
int extralibs(int a, int p);

// Moves colour k needs before it can fill point p next to army a: 0 at
// once, UNLIMITED when it cannot. skip1 and skip2 are groups to leave out
// of the chain walk (NOGROUP for none).
int approachcount(int a, int p, int k, int skip1, int skip2);

// The race value a link brings army a, with the army at its other end
// (NOARMY, and 0, when the link is not between two armies).
int linkracevalue(int a, int link, int& other);

}  // namespace movechoice
