// The computer's move at any level: levels 0 to 4 are the classic move
// choice (movechoice::selectmove), levels 5 and 6 the Monte Carlo search.
// This is the one place that knows both, at the top of the engine.
//
// Engine thread only.
#pragma once

#include "engine/movechoice/selectmove.h"

namespace entry {

// The arguments and answers of movechoice::selectmove. At levels 5 and 6
// the search chooses; a fallback move (no search could be had) never
// resigns, a searched one resigns below a 5% win rate and, below 25%,
// when the classic resignation test says so.
int selectmove(int noise, int colour, int handicap, int rules, int komi, movechoice::movechoice& out, int timems,
               int divisor, int level, int display, int resign);
int selectmove(int noise, int colour, int handicap, int rules, int komi, movechoice::movechoice& out, int timems,
               int divisor, int level, int display, int resign, const movechoice::choiceextras& extras);

}  // namespace entry
