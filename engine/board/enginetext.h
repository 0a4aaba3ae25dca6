// The engine text: what the engine has to say (notices, analyses, errors),
// appended by the engine and drained by the engine service, which shows it
// in the game window.
//
// Contract: addenginetext may be called from any thread; the text is kept
// under a mutex until takeenginetext hands over everything accumulated and
// empties it. Nothing here exits or blocks for long.
#pragma once

#include <string>
#include <string_view>

namespace board {

void addenginetext(std::string_view text);
void addenginetext(const char* text);

// Takes the accumulated text, leaving it empty.
std::string takeenginetext();

// A copy of the accumulated text without taking it (tests, tools).
std::string peekenginetext();

// The game mode the engine service stores with the new-game command
// (0 none, 1 "problem", 2 "fullproblem", 3 "ldproblem"); initgame sets 0.
extern int enginemode;

}  // namespace board
