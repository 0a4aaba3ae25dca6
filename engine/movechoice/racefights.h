// Fight moves between armies: the moves by which the owner of one group
// wins its capturing race against an enemy army, and the moves that kill a
// group through its races against every weak neighbour.
//
// fightmoves gathers candidates from several sources (spoiling the
// enemy's eyes, taking its liberties, making own eyes, joining friendly
// armies) into one table of at most FIGHTCANDIDATES points with scores in
// eighths of a liberty or eye, then picks the best in turn and grades each
// with its chance in the race. The picked scores stay readable in
// chosenscores until the next call. Lists handed out are new pool lists
// (fight move lists, fightmoves.h) owned by the caller, in ascending order
// with one entry per point after their fold.
//
// Engine thread only, or a Monte Carlo worker holding the classic-engine
// lock; not inside a reading (the tactical lists read).
#pragma once

#include <cstdint>

namespace movechoice {

// The candidate table: every source stops adding at this many.
inline constexpr int FIGHTCANDIDATES = 99;
struct fightcandidates {
  int count = 0;
  int point[FIGHTCANDIDATES];
  int score[FIGHTCANDIDATES];
};
extern fightcandidates candidatetable;

// The point and score of each move the last fightmoves chose, in the
// order chosen.
extern int chosencount;
extern int chosenpoints[FIGHTCANDIDATES];
extern int chosenscores[FIGHTCANDIDATES];

// The moves by which the owner of g1 wins the fight against the army of
// g2. g1 may be NOGROUP: then only the kill of g2 counts.
uint16_t fightmoves(int g1, int g2);
// The moves that kill g by winning its races against every weak
// neighbour (each move must work against all of them).
uint16_t killsem(int g);
// Capturing moves against the tactically weak strings of g's army,
// graded by g's tactical status.
uint16_t tacticalkillmoves(int g);

}  // namespace movechoice
