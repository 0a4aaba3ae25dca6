// Candidate moves: the proposers that say which points are worth playing
// and why, the two drivers that run them in order, and the re-check that
// tells the lookahead which reasons still hold after a trial move.
//
// Every proposer writes move reasons into the reason store (reasons.h) and
// keeps no state of its own between calls: what it learns lives in the
// store's records and totals. candidatemoves starts a move choice (it
// clears layer 0 and leaves records, lists and totals readable until the
// next move choice); lookaheadcandidates fills the totals of one lookahead
// layer only and always leaves the store back in layer 0.
//
// Which file holds what:
//   candidates.cpp     the drivers and the learning-database proposer
//   sidemoves.cpp      extensions, approaches, splits and invasions of the sides
//   armymoves.cpp      defence and attack of armies, dead liberties
//   localmoves.cpp     ko threats, connections, contact, liberty, boundary
//                      and behind moves
//   openingmoves.cpp   opening points by rule, corner approaches, the 3-3
//                      invasion
//   answermoves.cpp    answers to the last move
//   reasoncheck.cpp    which reasons hold after a trial move, the re-score,
//                      the follow-up reasons
//
// Proposers play trial moves only through the reader (tryread and the
// reading moves), so the board and the evaluation tables are as they found
// them when they return.
//
// Engine thread only, or a Monte Carlo worker holding the classic-engine
// lock (the priors call candidatemoves from there).
#pragma once

#include <cstdint>

namespace movechoice {

// ---- drivers ----
// Starts a move choice for colour: brings the evaluation up to date,
// clears the store and runs every proposer in its place. score: the
// position's score for colour (fiftieths); handicap 0..9; rules: the rules
// code (4 lets the liberties of dead groups be filled in the endgame);
// randomcorner: the opening's empty-board corner is drawn at random.
// Answers 1 when only opening moves were proposed, else the count of
// liberty moves (1 when that proposer did not run) plus, under rules 4 in
// the endgame, the count of dead liberties.
int candidatemoves(int score, int colour, int handicap, int rules, int randomcorner);
// The proposers for the lookahead node at depth 1..28 (the position is
// already evaluated): totals land in that layer only, nothing is
// recorded, and the store is back in layer 0 afterwards.
void lookaheadcandidates(int colour, int handicap, int rules, int depth);
// LEARNEDMOVE reasons for the moves the learning database has seen here.
void learnedmoves(int colour);

// ---- side moves ----
void sidemoves(int colour);

// ---- armies ----
void defendarmies(int score, int colour);
void attackarmies(int colour);
// Adds DEADLIBERTY reasons at the liberties of the opponent's dead groups;
// answers the number added.
int deadliberties(int colour);
// 1 when a liberty move at point is pointless for colour (below): three
// empty neighbours beside a two-liberty enemy group with enough room.
int shortoflibs(int point, int colour);

// ---- ko threats, connections, contact, liberty, boundary, behind ----
void kothreats(int colour);
void connectarmies(int colour);
void contactmoves(int colour);
// Answers how many of its reasons counted (see localmoves.cpp).
int libertymoves(int colour);
void boundarymoves(int colour);
void behindmoves(int colour);

// ---- opening ----
// 1 when it proposed anything.
int openingmoves(int colour, int randomcorner);
void cornerrules(int colour);
void invadethreethree(int colour);

// ---- answers to the last move ----
// ANSWERLASTMOVE at every answer; depth 0 for a move choice, else the
// lookahead node's depth.
void answermoves(int depth);
// The answers as a new pool list without repeats (the caller frees it).
uint16_t lastmoveanswers(int depth);
// The answers to the threats of the last depth + 1 moves counting back from
// move number frommove (never before move 0), added to list.
void recentthreats(int depth, int frommove, uint16_t& list);

// ---- the re-check of the lookahead ----
// 1 when a reason of kind with this reference still holds after colour
// played at point (the move is on the board now).
int reasonholds(int kind, int point, int colour, int reference);
// The move's value by its reasons that still hold, or -5000 when none of
// them does and no pattern reason explains it (then NOREASONLEFT is added).
int reasonscore(int point, int colour);
// Held marks and follow-up reasons of the root move of that move number.
void followups(int movenumber);
void followupweak(int point);
// 1 when a record at point has a kind of negative base value.
int hasvetoreason(int point);

}  // namespace movechoice
