// The life-and-death search: a best-first search on the engine's own board
// that answers whether an army's owner, moving first, can make it live
// (livesearch), or whether the opponent, moving first, can kill it
// (killsearch).
//
// Each pass selects the most promising unexplored line of the tree
// (searchtree.h), replays it with full game moves, evaluates and judges
// the leaf with the search's verdicts (killlife.h), grows the tree by the
// kill and life move lists and backs the results up with a confidence.
// A budget of evaluated positions, a depth limit and the user's
// interruption (enginebusy, resultowner) bound it. Finished trees go to
// the search cache (searchcache.h) so a later search of the same army
// continues them.
//
// Contract: every search leaves the board, the move list and the ko point
// as it found them and ends with an evaluation pass so the tables describe
// the real position again. Between searches a root holds the answer from
// the asker's (first mover's) view. Engine thread only; not inside a
// reading.
#pragma once

#include <cstdint>

#include "engine/board/tables.h"

namespace movechoice {

// Credit of points whose moves turned out good for their mover, zeroed at
// the start of every search.
extern int searchhistory[board::POINTTABLE + 1];
// Leaves expanded by the running (or last) search.
extern int searchexpansions;
// Positions evaluated, and leaves expanded, when the root's best child
// last changed in the last search.
extern int bestchangepositions;
extern int bestchangeexpansions;
// Positions the last search evaluated.
extern int searchpositions;
// While set, the search posts its progress about every 20 positions.
extern bool progressflag;

// The life and kill searches of the army of group g: continue its cached
// tree or start one, search with the budget of evaluated positions and
// the depth limit, store the tree in the cache and return its root
// (NOSEARCHNODE when the pool is empty).
uint16_t killsearch(int g, int budget, int depthlimit);
uint16_t livesearch(int g, int budget, int depthlimit);

// The search proper. group: the representative group (NOGROUP when the
// army is gone); anchors: the first stones of the army's groups as it was
// when the question was asked; live 1 for the life question, 0 for the
// kill question. Leaves the root's result in the asker's view.
void runsearch(int group, const int* anchors, int anchorcount, int live, int depthlimit, int budget, uint16_t root);

// Search depth by playing level.
extern const int searchdepthbylevel[7];

// What the search asks of the evaluation at a leaf and when it grows a
// node. The defaults are the search's verdicts and the kill and life move
// lists; a test may put in its own to show one rule of the search.
struct searchcalls {
  // The verdict class of the position for the side that just moved: the
  // life view when that side owns the army (t is the army's group now,
  // NOGROUP when it is gone), and the confidence 0..100 of that view.
  int (*judge)(int t, bool lifeview, int& confidence);
  // The owner's moves (the groups now on the army's anchors, a pool list)
  // and the opponent's moves against group t: fight move lists.
  uint16_t (*lifemoves)(uint16_t groups);
  uint16_t (*killmoves)(int t);
};
extern searchcalls searchhooks;
void defaultsearchhooks();

}  // namespace movechoice
