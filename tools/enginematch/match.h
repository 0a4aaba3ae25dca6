// The match program's options and its series of games.
//
// A single game runs in this process (the engine is one per process); a
// series runs each game as a child copy of the program, a few at a time,
// and gathers their last lines into one table.
#pragma once

#include <string>

namespace enginematch {

struct matchoptions {
  std::string players[2];
  int size = 19;
  int komi = 325;  // fiftieths
  int handicap = 0;
  int rules = 0;   // records::RULESJAPANESE
  int timems = 5000;
  int maxmoves = 600;
  int threads = 1;
  std::string sgf;
  // A series: how many games, how many at once, GNU Go's seed for the
  // first game (one more each game) and the folder for the records.
  int games = 0;
  int jobs = 1;
  int seed = 1;
  std::string out;
};

// A built-in level plans each move with a third of the time given; what
// that keeps of each level (the time rule lowers a level when its target
// is short). Lines for the help text.
std::string timehelp();

// The level a built-in level really plays at with this much time a move.
int levelplayed(int level, int timems, int size);

// The command line that GTP player `command` runs with in game `game` of
// a series: GNU Go gets `--seed` (first seed + game) unless it has one.
std::string seededcommand(const std::string& command, int seed);

// The referee's rule on early passes, move by move. `pending` is the move
// number of a built-in level's pass still waiting for the opponent's
// answer (-1 none); `moves` is the number of moves before this one, which
// `builtin` (a built-in level) plays, a pass or not, after a pass or not.
// A built-in level's pass before move size * size / 2 that follows a move
// waits for the answer: a pass ends a game that was over early (a small
// board can be settled before its middle), any other move makes the early
// pass a fault. Answers the pending pass after this move and sets fault.
inline int earlypassafter(int pending, bool builtin, bool pass, int moves, int size, bool afterpass, bool& fault) {
  fault = pending >= 0 && !pass;
  if (pending >= 0 || fault) return -1;
  return builtin && pass && moves > 0 && moves < size * size / 2 && !afterpass ? moves : -1;
}

// Plays options.games games, options.jobs at a time, each as a child run
// of the program `self`; colours alternate (the first player takes black
// in the even games). Prints a line a game and the table; the exit code.
int runseries(const matchoptions& options, const std::string& self);

}  // namespace enginematch
