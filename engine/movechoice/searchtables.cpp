/*
 * Defines the search node pool, its free list head, the search cache with its cacheinuse flag, and
 * searchedvalues; newgametables resets these values and the other choice tables.
 */
#include "engine/board/listpool.h"
#include "engine/movechoice/lookahead.h"
#include "engine/movechoice/movechoice.h"

namespace movechoice {

SearchNode searchnode[SEARCHNODES];
uint16_t searchfree = NOSEARCHNODE;
SearchCacheEntry searchcache[SEARCHCACHE];
bool cacheinuse = false;

int searchedvalues[POINTTABLE];

void newgametables() {
  for (int p = 0; p < POINTTABLE; ++p) searchedvalues[p] = 0x7FFF;
  newreasontables();
  newstrategytables();
  newscoretables();
  newlookaheadtables();
}

}  // namespace movechoice
