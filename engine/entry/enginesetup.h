// Starting the classic engine and starting a new game on it: the top of
// the engine, which calls into every engine folder.
//
// Contract: inittuvo runs once per process on the engine thread before any
// other engine operation; initgame can run any number of times between
// commands (never while a Monte Carlo search uses the classic engine) and
// leaves an empty board of the given size with every engine table reset.
// playlevel, mcmemory, the pattern and joseki references and the learning
// databases survive initgame.
#pragma once

#include <string>

namespace board {

// Results of inittuvo.
inline constexpr int ENGINEREADY = 0;
// Ready without the learning databases: the engine works. The engine
// service must count this as a successful start, not a failure.
inline constexpr int ENGINEREADYNOLEARNING = 2;
inline constexpr int ENGINENOMEMORY = 7;      // nothing else was set up

int inittuvo(const std::string& datafolder, int maxmemorymb);

// The Monte Carlo tree's budget in MB for the "Max Memory" setting and the
// learning databases' size; 0 when 1 MB or less would be left.
int mcbudget(int maxmemorymb, long long learnbytes);

void initgame(int size, int komi, int threads, long long playouts);

int installpatterns();

}  // namespace board
