// The engine explains itself: the status report of a group, the reasons
// for a move, the hints, the expected sequence after a move, the analysis
// of the last move and the board markup of the move ideas.
//
// Texts go to the engine text, point labels through setpointlabel and
// highlighted points as highlight posts; the engine service sends them to
// the window after the command. The wording comes from the message file
// (pages 24, 25 and 27). A message line is never used as a format: only its
// one "%s" (or, in the reason lines, its one '%') is filled and every other
// character is copied, so an edited line cannot read arguments that are
// not there.
//
// Which file holds what:
//   reporttexts.cpp   the message helpers and the group letters
//   groupreport.cpp   groupreport, statusreport and their marks
//   explainmove.cpp   explainmove, the hints, numbersequence
//   lastmove.cpp      analyzelastmove, analysisreport, scoretext
//   boardmarkup.cpp   boardmarkup, mergelayer, learnedstats
//
// Engine thread only; each entry point leaves the board as it found it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/board/tables.h"
#include "engine/knowledge/learn.h"

namespace movechoice {

// ---- message helpers ----
inline constexpr int REPORTPAGE = 25;    // judgements, marks, status letters
inline constexpr int SERVICEPAGE = 27;   // the hints' and explanations' closing lines
inline constexpr int EYEMARKLINE = 52;
inline constexpr int MARKCHARLINE = 54;
inline constexpr int STATUSLETTERLINE = 73;
inline constexpr int PASSREASONLINE = 74;
inline constexpr int NOREASONLINE = 75;
inline constexpr int NONEHELDLINE = 76;
inline constexpr int UNJUDGEDLINE = 51;
inline constexpr int PASSHINTLINE = 45;
inline constexpr int NEARHINTSLINE = 48;
inline constexpr int CANDIDATESLINE = 50;

// The text with its first occurrence of `mark` replaced by `fill`; every
// other character, any other '%' included, is copied as it stands.
std::string fillfirst(std::string_view text, std::string_view mark, std::string_view fill);
// Character `index` of a message line, '?' when the line is too short.
char linechar(std::string_view line, int index);

// ---- group letters of the explanations ----
inline constexpr int GROUPLETTERS = 20;
// Entry j holds the group lettered 'A' + j, or -1 when free. Kept between
// explanations until a caller resets it.
extern int groupletters[GROUPLETTERS];
void resetgroupletters();
// The entry of group g: the first entry 0..18 that holds g or is free,
// else 19 (the letter 'T'); g is stored there.
int groupletterentry(int g);
// Labels every stone of g with the text.
void setgrouplabel(int g, std::string_view text);

// ---- group status report ----
// The report of the group at point p: its judgement in words, its army
// lettered by status, its eyes and key points marked. Leaves the playing
// level at 4.
void groupreport(int p);
void statusreport(int g);

// ---- explanations ----
// The reasons of the last move choice for point p, one line each. marks:
// highlight every candidate of the last choice; reset: free every group
// letter first.
void explainmove(int p, bool marks, bool reset);

// The three hints for colour: each a move choice at level 4 over
// timems / 3 (so it runs at a lower level on a short clock), with its
// reasons, labelled H1 to H3. done() is called after the hints are found
// and before the candidates nearly as good are highlighted.
struct hintanswer {
  int hints[3] = {board::PASS, board::PASS, board::PASS};
  int found = 0;
  int reference = -32767;  // the value of the last hint found
};
hintanswer givehints(int colour, int handicap, int rules, int komi, int timems, const std::function<void()>& done);

// The expected sequence after point p numbered on the board (the last
// move's when p has none). Nothing before any move or after a choice by
// the tree search.
void numbersequence(int p);

// ---- last-move analysis ----
inline constexpr int ANALYSISDONE = 0;
inline constexpr int ANALYSISBOARDLOST = 1;  // the last move could not be put back
// Takes the last move back, judges the position at level 4 for its player
// (T = 8 s, H = 10 s), compares, and puts the move back. Answers
// ANALYSISBOARDLOST when the board refused the move again: the caller then
// sets the engine's board up again from the game.
int analyzelastmove(int rules, int handicap, int komi);
// "Score before move: " and the like: caption and the value as a result.
void scoretext(int colour, std::string_view caption, int value);

// ---- board markup ----
inline constexpr int MARKCELLS = 361;
using markcell = char[4];
// Markup flags (the "Suggestions" setting's bits).
inline constexpr int MARKJOSEKI = 0x001, MARKRUN = 0x002, MARKSURROUND = 0x004, MARKLIVE = 0x008,
                     MARKATTACK = 0x010, MARKCUT = 0x020, MARKDEFENDINVASION = 0x040, MARKINVADE = 0x080,
                     MARKANSWER = 0x100, MARKSHAPE = 0x200, MARKENDGAME = 0x400, MARKSTATUS = 0x800,
                     MARKLIBERTIES = 0x1000, MARKLEARNED = 0x2000, MARKGAMEJOSEKI = 0x4000;
// Fills the cells (up to three characters each, the newest first) for the
// flags; colour is the side to move.
void boardmarkup(int flags, int colour, markcell* cells);
// Puts each marked layer byte first in its cell (the third character
// drops out) and clears the layer; a byte equal to the cell's first
// character changes nothing.
void mergelayer(markcell* cells, uint8_t* layer);
// The learning database's report on the position: its text, and the moves
// seen lettered in the layer (rare ones '*').
void learnedstats(int colour, uint8_t* layer);
// Its counting part: the "Seen" line and one line per lettered move, the
// letters (then '*') put in the layer. results: black's wins, white's
// wins, draws. Without any result count the lines carry no percentages.
std::string seenletters(const knowledge::seenmove* moves, int count, const int results[3], int colour,
                        uint8_t* layer);

}  // namespace movechoice
