#include <gtest/gtest.h>

#include "engine/movechoice/movechoice.h"

using namespace movechoice;

namespace {

int freecount() {
  int count = 0;
  for (uint16_t n = searchfree; n != NOSEARCHNODE && count <= SEARCHNODES; n = searchnode[n].sibling) ++count;
  return count;
}

uint16_t take() {
  const uint16_t node = searchfree;
  searchfree = searchnode[node].sibling;
  searchnode[node].sibling = searchnode[node].child = NOSEARCHNODE;
  return node;
}

}  // namespace

TEST(SearchPool, ChainsEveryUsableNode) {
  initsearchpool();
  EXPECT_EQ(searchfree, 0);
  EXPECT_EQ(freecount(), SEARCHNODES - 1);
  EXPECT_EQ(searchnode[9998].sibling, NOSEARCHNODE);
  EXPECT_EQ(searchnode[NOSEARCHNODE].sibling, NOSEARCHNODE);
}

TEST(SearchCache, EmptyingGivesCachedTreesBack) {
  // As a new game does: the trees an earlier search left in the cache go
  // back to the pool they came from before the pool starts afresh.
  clearsearchcache();
  initsearchpool();
  // A root with two children, the second with a child of its own.
  const uint16_t root = take(), a = take(), b = take(), c = take();
  searchnode[root].child = a;
  searchnode[a].sibling = b;
  searchnode[b].child = c;
  searchcache[3].root = root;
  searchcache[3].group = 7;
  EXPECT_EQ(freecount(), SEARCHNODES - 5);
  clearsearchcache();
  EXPECT_EQ(freecount(), SEARCHNODES - 1);
  for (const SearchCacheEntry& entry : searchcache) {
    EXPECT_EQ(entry.root, NOSEARCHNODE);
    EXPECT_EQ(entry.group, board::NOGROUP);
    EXPECT_EQ(entry.question, board::NOGROUP);
  }
}
