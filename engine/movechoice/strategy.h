// The strategy settings of a move choice: how far the game has come, how
// the side to move stands on the score, how easily armies count as able to
// escape under the handicap, and what saving or killing each group's army
// is worth.
//
// setstrategy sets them all before the proposers run; they stay as it left
// them until the next call (the move choice, the resignation test and the
// Monte Carlo search's use of the classic engine each call it first). A new
// game resets them.
//
// Engine thread only, or a Monte Carlo worker holding the classic-engine
// lock.
#pragma once

#include "engine/board/tables.h"

namespace movechoice {

inline constexpr int PHASEOPENING = 0;
inline constexpr int PHASEMIDDLE = 1;
inline constexpr int PHASEENDGAME = 2;

extern int gamephase;             // -1 while setstrategy works it out
extern int scorestanding;         // 0 far behind .. 2 even .. 4 far ahead
extern int handicapthreshold[2];  // per colour: the escape value that counts as escaping
extern int savevalue[board::GROUPSLOTS];  // per group: saving its army, fiftieths
extern int killvalue[board::GROUPSLOTS];  // per group: killing its army, fiftieths

// Sets every setting for the colour to move; answers the colour's score
// (fiftieths of a point, positive when good for it). komi in fiftieths.
int setstrategy(int colour, int handicap, int rules, int komi);

// The handicap thresholds of both colours for n handicap stones.
void sethandicapthreshold(int handicap);
// The standing for a score, by the board size, the game phase and the
// score bias.
int standingforscore(int score);
// The game phase of the position as it stands.
int findgamephase();
// Every group's savevalue and killvalue from its army's values at the
// score (scaled down at the low levels).
void setarmyvalues(int score);
// The settings and both per-group tables to their new-game state.
void newstrategytables();

}  // namespace movechoice
