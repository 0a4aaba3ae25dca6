// The cache of finished life-and-death searches (the table searchcache of
// movechoice.h): up to 30 trees, each kept under the representative group
// of its army, the question (LIVEQUESTION, KILLQUESTION) and the colour
// that moved first, and checked against two signatures of the army's state
// so that a tree is only reused while the army and its surroundings are as
// they were.
//
// Between searches a cached root holds the answer to its question from the
// first mover's view. Lists handed out belong to the caller. Engine thread
// only.
#pragma once

#include <cstdint>

#include "engine/movechoice/movechoice.h"

namespace movechoice {

inline constexpr int LIVEQUESTION = 2001;
inline constexpr int KILLQUESTION = 2002;

// The group now standing on the first stone of the listed groups that has
// the most stones (then the most liberties, then the earliest); NOGROUP
// when none is in use. The representative group of an army is
// biggestgroup of its group list.
int biggestgroup(uint16_t groups);
int representativegroup(int g);

// 32-bit signatures of the army of g and of its weak surroundings, made of
// position hash keys indexed by the army's measures.
uint32_t armysignature(int g);
uint32_t surroundsignature(int g);

// The cached tree for the army of g, the question and the first mover's
// colour: true and its root, unless the signatures changed or a move of
// the root's children is now occupied.
bool lookupsearch(int g, int question, int colour, uint16_t& root);
// Keeps a finished tree (nothing for NOSEARCHNODE): in the slot of the same
// group and question, else an empty slot, else the slot stored earliest; a
// different tree in that slot goes back to the pool.
void storesearch(int g, int question, int colour, uint16_t root);
// Empties every entry stored for exactly the group g.
void forgetsearches(int g);
// The points of the cached root's best children (code 5, else 4) for the
// army with colour moving first: the best first, the others in point
// order. A new pool list, empty when nothing qualifies.
uint16_t cachedsearchmoves(int army, int colour);
// The result reached by following the game moves played since a search of
// the army of g was stored; live 1 asks a life search (an odd number of
// moves since), 0 a kill search (an even number). RESULTUNKNOWN when no
// entry answers.
int followedsearchresult(int g, int live);

}  // namespace movechoice
