#include "engine/board/listpool.h"
#include "engine/movechoice/movechoice.h"

namespace movechoice {

SearchNode searchnode[SEARCHNODES];
uint16_t searchfree = NOSEARCHNODE;
SearchCacheEntry searchcache[SEARCHCACHE];
bool cacheinuse = false;

int searchedvalues[POINTTABLE];

namespace {

// Gives a tree (the node, its siblings and all their children) back to the
// pool without recursion; a bounded walk so a damaged tree cannot loop.
void freetree(uint16_t root) {
  uint16_t stack[SEARCHNODES];
  int depth = 0;
  if (root < NOSEARCHNODE) stack[depth++] = root;
  int steps = 0;
  while (depth > 0 && steps++ < SEARCHNODES) {
    const uint16_t node = stack[--depth];
    const uint16_t sibling = searchnode[node].sibling, child = searchnode[node].child;
    if (sibling < NOSEARCHNODE && depth < SEARCHNODES) stack[depth++] = sibling;
    if (child < NOSEARCHNODE && depth < SEARCHNODES) stack[depth++] = child;
    searchnode[node].sibling = searchfree;
    searchnode[node].child = NOSEARCHNODE;
    searchfree = node;
  }
}

}  // namespace

void initsearchpool() {
  for (int i = 0; i < SEARCHNODES - 1; ++i) {
    searchnode[i] = SearchNode{static_cast<uint16_t>(i + 1), NOSEARCHNODE, -1, 0, 0, 0, 0, 0, 0, 2};
  }
  searchnode[NOSEARCHNODE] = SearchNode{NOSEARCHNODE, NOSEARCHNODE, -1, 0, 0, 0, 0, 0, 0, 2};
  searchfree = 0;
}

void clearsearchcache() {
  for (SearchCacheEntry& entry : searchcache) {
    if (cacheinuse) freetree(entry.root);
    entry = SearchCacheEntry{board::NOGROUP, board::NOGROUP, NOSEARCHNODE, 0, 0, 0, 0, 0};
  }
  cacheinuse = true;
}

void newgametables() {
  for (int p = 0; p < POINTTABLE; ++p) searchedvalues[p] = 0x7FFF;
  newreasontables();
  newstrategytables();
  newscoretables();
}

}  // namespace movechoice
