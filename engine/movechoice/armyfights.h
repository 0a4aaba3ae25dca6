// Fights between armies: what a fight between weak armies of both colours
// is worth, what saving or killing one army is worth, the proposer of
// army-fight moves and the saving moves against weak neighbours.
//
// Everything here reads the evaluation's tables of the last pass (armies,
// links, eye records, liberty classes, status codes and values), the
// cached life-and-death searches and the strategy settings; it changes
// nothing but the move reasons and, where a walk needs them, the armies'
// neighbour lists it builds when they are empty. Values are in fiftieths
// of a point. Lists handed out belong to the caller. Engine thread only,
// or a Monte Carlo worker holding the classic-engine lock; not inside a
// reading (the kill lists some proposers ask for read).
#pragma once

#include <cstdint>

#include "engine/evaluate/services.h"
#include "engine/movechoice/movechoice.h"

namespace movechoice {

// ---- fight measures used by the pattern reasons too ----
int armyurgency(int army, int margin);
int fightcandidate(int army, int attacker, int flag);
int fightvalue(int a, int b);
int fightstatusvalue(int a, int b);
// What saving the army is worth (0..3000) given status value v, and what
// killing it is worth (0..2500) at the score; fiftieths of a point.
int armydefencevalue(int army, int v);
int armyattackvalue(int army, int v, int score);

// Constant tables by status code 0..25.
extern const int fightweight[26];
extern const int fightstatusweight[26];
extern const int capturebonus[26];
extern const int neighbourweight[26];
// By scorestanding 0..4: the share of the score bias a fight of two
// settled armies is worth, and the bonus of a fight of an unsettled army
// against a weak one.
extern const int fightstanding[5];
extern const int fightstandingbonus[5];

// The proposer of army-fight moves for colour c: every army of the other
// colour that qualifies as a target gets its attacking reasons, then the
// links of colour c between fighting groups get their connecting reasons.
void armyfights(int c, int handicap, int score);
// The attacking reasons against army a (ARMYATTACK, ARMYCAPTURE).
void fightproposals(int a, int score);
// FIGHTCONNECT reasons at the first common liberty of every type 9 link
// whose first group is of colour c.
void fightconnects(int c);
// The point to play to take liberty p of army a from outside: p itself
// on a disputed point, else its most open empty neighbour (NOSQUARE for a
// point off the board).
int libertyapproach(int a, int p);

// The room an army can still take: the edge regions its liberties reach
// and the free points next to its open liberties.
int armyextent(int a);
// 1 when armies a and b meet: through a tactically weak neighbour of a
// (other than the excluded army) that touches b, a shared liberty, or a
// cuttable link between them.
int armyadjacent(int a, int b, int excluded);
// What the weak enemy armies around army a are worth in fights among
// themselves.
int weakneighbourvalue(int a);
// 1 when b's first group has the higher status code, or both have code
// 11 and a can run further (level 3 and above).
int comparearmycodes(int a, int b);

// SAVEBYATTACK reasons for army a at the points that win its fights
// against weak neighbours; seen is a sorted point list the caller keeps
// across calls so that each point is given once; value is what saving a
// is worth.
void savebyattackreasons(int a, uint16_t& seen, int value);
// The first groups of the weak enemy armies next to army a, a sorted new
// pool list.
uint16_t weakneighbours(int a);
// The neighbour of the list to fight first: the largest tactically weak
// group with an attack point, else the one whose army has the fewest
// liberties against a; NOGROUP for an empty list.
int pickweakneighbour(uint16_t list, int a);

}  // namespace movechoice
