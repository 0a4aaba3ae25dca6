// Fights, life and death, and move choice: the public face of
// engine/movechoice.
//
// What is here so far: the tables of the move choice that a new game resets
// (the life-and-death search's node pool and result cache, the per-point
// searched values), the move reason store, the strategy settings, the
// whole-board scores, and the operations that reset them.
//
// Which file holds what:
//   searchtables.cpp   search-node pool, search cache, move-choice tables,
//                      newgametables
//   searchtree.h/.cpp  the search tree: node pool upkeep, children, counts, summary
//   searchcache.h/.cpp the cache of finished searches: signatures, lookup, store
//   lifesearch.h/.cpp  the life-and-death search (killsearch, livesearch,
//                      runsearch)
//   problemsolver.h/.cpp  problem mode's move, Solve and its solution tree,
//                      the problem tools' question, the reasons of cached
//                      searches
//   fightmoves.h/.cpp  fight move values, the merges and the failure formulas
//   reasonkinds.h      the reason kind table: values, thresholds, flags
//   reasons.h/.cpp     the move reason store (addmovereason, clearreasons)
//   patternreasons.h/.cpp  move reasons of pattern matches, suggestions and
//                      obvious answers
//   josekireasons.cpp  the joseki library's book reasons (joseki.h)
//   strategy.h/.cpp    the strategy settings (setstrategy)
//   score.h/.cpp       scoreposition and the count (countscore)
//   armyfights.h/.cpp  fights between armies: fight values, the values of
//                      saving and killing an army, weak neighbours
//
// The race measures, eye and link points and the capture services that
// the evaluation calls are in engine/evaluate (services.h); point names in
// engine/board (pointnames.h).
//   fightproposals.cpp the army-fight proposer and the saving moves against
//                      weak neighbours
//   racefights.h/.cpp  fight moves between armies (fightmoves, killsem)
//   killlife.h/.cpp    kill and life move lists, the search's verdicts
//   fightreport.h/.cpp the fight move report of the Showmoves request
//   reports.h          the reports: group status, explanations, hints, the
//                      expected sequence, the last-move analysis and the
//                      board markup (reporttexts.cpp, groupreport.cpp,
//                      explainmove.cpp, lastmove.cpp, boardmarkup.cpp)
//   candidates.h       the candidate proposers, their two drivers and the
//                      re-check of reasons (candidates.cpp, sidemoves.cpp,
//                      armymoves.cpp, localmoves.cpp, openingmoves.cpp,
//                      answermoves.cpp, reasoncheck.cpp; candidatework.h
//                      and fightcalls.cpp inside the folder)
//
// Names that other descriptions of the engine use for tables here:
//   pointreasons       reasonheads (reasons.h)
//   armykillvalue      killvalue (strategy.h)
//   armyfightvalue     savevalue (strategy.h)
//   strategysetting    scorestanding (strategy.h)
//
// Engine thread only, or a Monte Carlo worker holding the classic-engine lock.
#pragma once

#include <cstdint>

#include "engine/board/tables.h"
#include "engine/board/pointnames.h"
#include "engine/movechoice/reasons.h"
#include "engine/movechoice/score.h"
#include "engine/movechoice/strategy.h"

namespace movechoice {

using board::GROUPSLOTS;
using board::POINTTABLE;

// ---- the life-and-death search's node pool ----
inline constexpr int SEARCHNODES = 10000;
inline constexpr uint16_t NOSEARCHNODE = 9999;  // the nil node, never handed out
struct SearchNode {
  uint16_t sibling;      // next sibling, or the next free node
  uint16_t child;        // first child
  int16_t evaluation;    // expansion count of the last evaluation, -1 new
  int16_t move;          // point played to reach the node
  uint16_t value;        // bits 0-3 result code, 4-11 confidence
  uint8_t estimate;
  uint8_t evaluated;
  uint8_t refutations;
  uint8_t promise;
  uint8_t kocolour;
};
extern SearchNode searchnode[SEARCHNODES];
extern uint16_t searchfree;
void initsearchpool();

// ---- the search's result cache ----
inline constexpr int SEARCHCACHE = 30;
struct SearchCacheEntry {
  uint16_t group;        // NOGROUP when empty
  uint16_t question;     // 2001 or 2002; NOGROUP when empty
  uint16_t root;         // NOSEARCHNODE when none
  uint32_t surroundsignature;
  uint32_t armysignature;
  int32_t storedmove;
  int32_t followfrom;
  uint8_t colour;
};
extern SearchCacheEntry searchcache[SEARCHCACHE];
extern bool cacheinuse;
// Empties the cache; once the pool is in use each entry's tree goes back
// to it first.
void clearsearchcache();

// ---- move-choice tables a new game resets ----
// Per point the searched value of each candidate of the last move choice;
// 32767 for a point that was no candidate.
extern int searchedvalues[POINTTABLE];

// Resets the per-point and per-group tables for a new game: the searched
// values, the reason store, the strategy settings and the count's
// corrections. The list pool has just been rebuilt.
void newgametables();

}  // namespace movechoice
