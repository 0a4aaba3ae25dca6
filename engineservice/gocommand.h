// The engine command record: one piece of work that a document, the
// application or the game tree asks of the engine thread.
//
// A requester builds a record with its kind and the fields that kind
// uses (the table in commandkind below), and queues it; from then on the
// queue and then the engine thread own it. The engine thread reads only
// the fields of the record's kind. Everything the engine thread needs of
// the requesting document (its GTP programs, the levels of its players,
// the computer's colour) is copied into the record when it is built, so
// the document may close while the record waits or runs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/knowledge/learnrecord.h"
#include "engineservice/enginehost.h"

namespace engineservice {

// The empty packed move: kind none, colour none.
inline constexpr std::uint16_t emptymove = 0x2800;

// Command kinds. Kinds without an entry here reach no case on the
// engine thread and are answered "Bad command received by go engine".
enum commandkind : int {
  setupengine = 0,   // board size, komi, rules, handicap, test mode, document, threads, players
  playmove = 1,      // move, rules code
  takeback = 2,      // rules code
  computermove = 3,  // noise, colour, handicap, rules, time, divisor, level, display, resign
  score = 5,         // handicap, rules, clicked point, final flag: the count with dead stones
  whitepoints = 6,   // handicap, rules: the count for white's territory
  blackpoints = 7,   // handicap, rules: the count for black's territory
  setkomi = 12,      // komi
  showmoves = 14,    // point B (the group), point A (the second point), side: the fight move report
  solve = 15,        // point B (the group), side, level: the solution tree of the group
  isjoseki = 18,     // move, colour; synchronous
  isfuseki = 19,     // move, colour; synchronous: is the move in the learning database
  quitengine = 20,   // application exit
  fuslearn = 23,     // game: learn the finished game, then save the databases
  evaluation = 24,   // montecarlo flag, side, handicap, rules, redraw (tag)
  getonejoseki = 25, // corner, colour; synchronous
  getjoseki = 26,    // corner, colour; synchronous, labels in the engine link
  learngame = 27,    // game: replay it and learn it (the game database import)
  savegamedb = 28,   // save the learning databases
  seenmoves = 30,    // colour, seen; synchronous: the moves seen in the position
};

// The answer of a seenmoves command, filled by the engine thread while
// the requester waits; shared so neither side can outlive it.
struct seenmovesanswer {
  struct entry {
    int point = 0;   // engine point
    int count = 0;   // times seen
  };
  std::vector<entry> moves;
  int strength = -30;                // -30 the position is not known
  std::array<int, 3> results{};      // black won, white won, draws
  int game = 0;                      // a stored game that reached it
};

// The player of one colour, copied from the document at set-up.
struct playerinfo {
  int level = 2;            // 0..6 built-in level, 7 an outside GTP program
  gtpprogram program;       // the GTP program's command line and folder (level 7)
};

// The computer's colour of a document: which colours it plays.
enum computercolour : int { computerblack = 0, computerwhite = 1, computerneither = 2, computerboth = 3 };

struct gocommand {
  int kind = 0;
  // Its place in the order of requests (from 1; 0 for the service's own
  // commands), which a stop request compares with.
  std::uint64_t order = 0;
  std::uint8_t finalflag = 0;
  int corner = 0;
  int onemove = 0;
  int boardsize = 19;
  int level = 0;
  int noise = 0;
  int komi = 0;             // fiftieths of a point
  int rules = 0;            // 0 Japanese, 1 American, 2 Chinese, 3 GOE, 4 CGOS
  int handicap = 0;
  int colour = 0;           // 0 black, 1 white
  int side = 0;
  int clickedpoint = -1;
  std::uint16_t pointa = 0;
  std::uint16_t pointb = 0;
  std::uint16_t move = emptymove;  // packed move value
  int display = 0;
  int commentflag = 0;
  int testmode = 0;         // 0 none, 1 problem, 2 fullproblem, 3 ldproblem
  std::vector<int> marked;  // kind 3: the problem's marked stones (engine points)
  documentid document = nodocument;
  int tag = 0;
  int timems = 0;
  int divisor = 0;
  int resign = 0;
  int threads = 1;
  int montecarlo = 0;
  // Set-up only: the players of both colours and the computer's colour.
  std::array<playerinfo, 2> players;
  int computer = computerneither;
  // Kinds 23 and 27: the game to learn (freed with the command).
  std::shared_ptr<const knowledge::learnrecord> game;
  // Kind 30: where the answer goes.
  std::shared_ptr<seenmovesanswer> seen;
};

}  // namespace engineservice
