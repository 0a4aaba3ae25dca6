// The computer's move for one colour.
//
// Levels 0 to 4 are the classic move choice: a time target for the move, a
// level lowered when the time is short, noise for the weaker levels and the
// opening, the strategy settings, the candidates with their reasons, and up
// to five deepening passes of the lookahead over them, bounded by the time,
// the level's node budget and the user's interruption (enginebusy or the
// result owner cleared); then the resignation test. Levels 5 and 6 are
// the Monte Carlo search, which sits above this folder: the engine's entry
// (engine/entry/computermove.h) hands them there and the rest here.
//
// What a choice leaves for others until the next one: the reason store,
// searchedvalues (per point the candidate's value of the last pass that
// counted, -32767 for a candidate without one, 32767 for no candidate),
// expectedsequences (lookahead.h), choicenoise, the strategy settings and
// askedlevel. The board, the move list and the evaluation come back as they
// were; the list pool keeps only the reason lists and expected sequences.
//
// Engine thread only.
#pragma once

#include <vector>

#include "engine/board/tables.h"

namespace movechoice {

inline constexpr int MOVECHOSEN = 0;
inline constexpr int MOVEUNAVAILABLE = 7;
inline constexpr int MOVERESIGN = 9;

struct movechoice {
  int point = 362;        // engine point, 362 a pass
  float winrate = 0.5f;   // the search's win rate for the colour (levels 5, 6)
  bool searched = false;  // false: a fallback move
  int value = -32767;     // the classic levels: the best value of the last pass
  int passes = 0;         // the classic levels: passes started
  int level = 0;          // the level the choice ran at
};

// What a hint or an analysis adds to a choice: a move searched first and
// kept first (PASS or NOSQUARE for none), and the moves that are no
// candidates (the first hintindex entries of excluded).
struct choiceextras {
  int given = board::PASS;
  int hintindex = 0;
  std::vector<int> excluded;
};

// ---- the time target of one move ----
struct choicetime {
  long long target = 0;  // T, milliseconds
  long long hard = 0;    // H, milliseconds
  long long search = 0;  // the lookahead's deadline, ms after the start
  int level = 0;         // the level the choice runs at
};
// t: time granted (ms); divisor: moves the time must last (0: from the
// game's progress); points: board points; movenumber: the move number;
// size: board size; level: the level asked for (0..4).
// The lookahead works to a deadline short of H by half of H - T: a search
// that runs out of time still finishes the node it is in, takes its moves
// back and brings the evaluation up to date, and on 19x19 that took up to
// a quarter of a second past its deadline, so a deadline of H itself left
// a third of the moves past the hard limit.
choicetime timetarget(long long t, int divisor, int points, int movenumber, int size, int level);

// ---- state the choice leaves ----
extern int choicenoise[board::POINTTABLE];
extern int askedlevel;        // the level asked for by the last choice
extern int choicepass;        // the pass now running (0 outside a choice)
extern int choicecandidates[board::POINTTABLE];
extern int choicecount;

// How the last classic choice went, for the diagnosis tools: the level
// asked for and used, the time target and hard limit, the time and
// lookahead nodes spent, each pass's best move and value, and why the
// passes ended.
inline constexpr int CHOICEPASSES = 5;
struct choicerecord {
  int asked = 0, level = 0;
  long long target = 0, hard = 0, search = 0, spent = 0;
  long long nodes = 0, budget = 0;
  int passes = 0;                       // passes started
  int best[CHOICEPASSES] = {};          // per pass: its best move
  int value[CHOICEPASSES] = {};         // ... and that move's value
  bool counted[CHOICEPASSES] = {};      // ... whether its results counted
  long long passspent[CHOICEPASSES] = {};  // ms since the start when the pass ended
  const char* stop = "";                // why the passes ended
};
extern choicerecord lastchoice;

// noise, divisor (moves the time must last, 0 from the game phase),
// display flags (bit 0 progress text, bit 1 the line), resign flag.
// komi in fiftieths. Answers MOVECHOSEN, MOVERESIGN or MOVEUNAVAILABLE.
int selectmove(int noise, int colour, int handicap, int rules, int komi, movechoice& out, int timems, int divisor,
               int level, int display, int resign);
int selectmove(int noise, int colour, int handicap, int rules, int komi, movechoice& out, int timems, int divisor,
               int level, int display, int resign, const choiceextras& extras);

// 1 when the computer playing colour should resign. Leaves the reason
// store, searchedvalues and the strategy settings as they were.
int resigntest(int colour, int rules, int komi);

// Whether PASS is a candidate: after a pass; past the middle of the game
// when the liberty-move proposer found nothing (libertycount 0) and the
// game is not unfinished for the colour (below); never under the CGOS
// rules while an opponent group on the board is dead or captured.
bool passallowed(int colour, int rules, int libertycount);

// The count does not see the game over for colour: a group of the colour
// is unsettled (status codes UNSETTLEDFIRST..UNSETTLEDLAST: neither alive
// nor dead), or an empty point between stones of both colours belongs to
// neither side (an open boundary).
inline constexpr int UNSETTLEDFIRST = 7, UNSETTLEDLAST = 17;
bool gameunfinished(int colour, int rules);

// Builds the candidates (choicecandidates, choicecount).
void candidatelist(bool passallowed, const choiceextras& extras);

// 1 when the point is vetoed (it then carries a veto reason).
int vetomove(int point);

}  // namespace movechoice
