// Patterns, joseki and learned positions: the public face of
// engine/knowledge.
//
// What is here so far: the position hashes of every move (hashnewstone, kept
// in board::movehash by the game-move code) and the hooks of a game move into
// the pattern matcher, the joseki corners and the learning databases, with
// empty bodies until those are built.
//
// Which file holds what:
//   positionhash.cpp   hashnewstone and the symmetry transforms of a stone
//   hooks.cpp          pattern, joseki and learning hooks; the match free list
//   learn.h            the learning databases (learnfiles.cpp: files, stored
//                      games, log; learnpositions.cpp: learning and queries)
//   learnrecord.h      the record in which a game travels to the databases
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
void usebuiltinpatterns();

// ---- joseki corners ----
void usebuiltinjoseki();
void resetcorners();
void savecorners(int p, int colour);
void restorecorners();

}  // namespace knowledge

// ---- learning databases (loadlearn, learnstats, savelearn, ...) ----
#include "engine/knowledge/learn.h"
