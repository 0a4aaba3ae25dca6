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

// Plays options.games games, options.jobs at a time, each as a child run
// of the program `self`; colours alternate (the first player takes black
// in the even games). Prints a line a game and the table; the exit code.
int runseries(const matchoptions& options, const std::string& self);

}  // namespace enginematch
