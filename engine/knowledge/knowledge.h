// Patterns, joseki and learned positions: the public face of
// engine/knowledge.
//
// The position hashes of every move (hashnewstone, kept in board::movehash
// by the game-move code), the pattern matcher, the joseki corners and the
// learning databases, with the hooks a game move and a new game call.
//
// Which file holds what:
//   positionhash.cpp   hashnewstone and the symmetry transforms of a stone
//   patterntables.*    the compiled pattern file: layouts, reading and checking
//   patternmatch.*     the installed patterns, cell planes and match records;
//                      the program folder the engine loads its files from
//   joseki.h, joseki*.cpp  the joseki library and its corners (the book
//                      reasons are in engine/movechoice/josekireasons.cpp)
//   learn.h            the learning databases (learnfiles.cpp: files, stored
//                      games, log; learnpositions.cpp: learning and queries)
//   learnrecord.h      the record in which a game travels to the databases
//
// The pattern reasons are in engine/movechoice (patternreasons.h), the link
// patterns in engine/evaluate (linkpatterns.h): both read the evaluation.
//
// Engine thread only, or a Monte Carlo worker holding the classic-engine lock.
#pragma once

#include <cstdint>
#include <string>

namespace knowledge {

// XORs the keys of a stone of colour at point into the hash slots of
// movehash record movecount: slots 0..15 the whole board under the 16
// transforms (bit 3 mirrors y, bit 2 mirrors x, bit 1 exchanges x and y,
// bit 0 exchanges colours); on 19x19 also the half-board and corner slots
// 16..63. Keys are records::boardkeys indexed by 2 * point + colour.
void hashnewstone(int point, int colour, int size);

// ---- pattern matcher ----
inline constexpr int MATCHRECORDS = 3000;   // match record 0 is never handed out
extern uint16_t matchfree;                  // free match records 1..2999
void newmatchrecords();                     // takes matchfree from the list pool
void initpatterntables(int boardpoints);
void maskplacestone(int p, int colour);
void maskremovestone(int p, int colour);
void dropstalematches(int p, int colour);
void patternsaftermove(int movenumber, int flag);
void rematchpatterns(int first, int last, int skip, int flag);
// A refused game move: puts back the matches dropstalematches took.
void refusedmatches();
void usebuiltinpatterns();
// The folder the program's data files ship in ("patterns.dat" among them),
// with a separator at the end; the engine service sets it before inittuvo.
void setprogramfolder(const std::string& folder);
const std::string& programfolder();
// Loads "patterns.dat" from the program folder, whole or not at all; on
// failure the tables installed before stay (none at start-up: the engine
// then plays without patterns) and the engine text names the file and the
// reason. Nothing is loaded while the program folder is not set.
bool loadpatterns();

// ---- joseki corners (the rest in joseki.h) ----
// Loads "joseki.c" from programfolder (joseki.h); on failure the engine
// text names the file and the reason, and no corner follows anything.
void usebuiltinjoseki();
void resetcorners();
void savecorners(int p, int colour);
void restorecorners();

}  // namespace knowledge

#include "engine/knowledge/joseki.h"
// ---- learning databases (loadlearn, learnstats, savelearn, ...) ----
#include "engine/knowledge/learn.h"
