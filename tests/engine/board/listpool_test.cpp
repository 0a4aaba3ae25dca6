/*
 * Tests the pool of list nodes kept in the global arrays listvalue and listnext, with the free
 * chain starting at listfree, its length kept in listfreecount, and ENDLIST ending every list.
 * Lists are uint16_t heads passed by reference, so an operation can empty, replace or extend the
 * caller's list. The fixture starts each test from a freshly initialised pool and at teardown
 * walks the free chain to check its length still matches listfreecount. The tests cover sorted
 * sets, merges and intersections, masked comparison of flagged values, moving whole lists between
 * heads, and how every operation behaves when the pool runs short.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/board/board.h"

using namespace board;

namespace {

// pushvalue adds in front, so pushing in reverse leaves the list in the vector's order; with no
// free node the value is dropped, so the result can be shorter or ENDLIST.
uint16_t makelist(const std::vector<int>& values) {
  uint16_t head = ENDLIST;
  for (auto it = values.rbegin(); it != values.rend(); ++it) pushvalue(*it, head);
  return head;
}

// Follows listnext from the head until ENDLIST, so an empty list gives an empty vector.
std::vector<int> contents(uint16_t head) {
  std::vector<int> out;
  for (; head != ENDLIST; head = listnext[head]) out.push_back(listvalue[head]);
  return out;
}

int freelength() { return listlength(listfree); }

class ListPool : public ::testing::Test {
 protected:
  void SetUp() override { initlistpool(); }
  // A drift here means some operation took or returned a node without updating listfreecount.
  void TearDown() override { EXPECT_EQ(freelength(), listfreecount) << "free count drifted"; }
};

}  // namespace

TEST_F(ListPool, SortedInsertAndDelete) {
  uint16_t list = ENDLIST;
  // insertsorted keeps the list ascending and answers 1 when it adds a value, 0 when the value is
  // already present.
  EXPECT_EQ(insertsorted(5, list), 1);
  EXPECT_EQ(insertsorted(5, list), 0);
  EXPECT_EQ(contents(list), std::vector<int>{5});
  EXPECT_EQ(insertsorted(2, list), 1);
  EXPECT_EQ(insertsorted(9, list), 1);
  EXPECT_EQ(insertsorted(0, list), 1);
  EXPECT_EQ(contents(list), (std::vector<int>{0, 2, 5, 9}));
  EXPECT_EQ(insorted(5, list), 1);
  EXPECT_EQ(insorted(6, list), 0);
  EXPECT_EQ(deletesorted(6, list), 0);
  EXPECT_EQ(deletesorted(0, list), 1);
  EXPECT_EQ(deletesorted(9, list), 1);
  EXPECT_EQ(contents(list), (std::vector<int>{2, 5}));
  // Four inserts and two deletes leave two nodes in use: deleting returns a node to the pool.
  EXPECT_EQ(listfreecount, LISTUSABLE - 2);
}

TEST_F(ListPool, MergeAndCommonValues) {
  struct Case {
    std::vector<int> source, target, merged;
    int added;
  };
  // mergelist adds the source values the target lacks, keeps the target in order and answers how
  // many it added; for example {1, 3, 5} into {2, 3} adds 1 and 5, giving 2. The source is left
  // unchanged.
  const Case cases[] = {
      {{1, 3, 5}, {2, 3}, {1, 2, 3, 5}, 2},
      {{1, 3, 5}, {}, {1, 3, 5}, 3},
      {{}, {2, 3}, {2, 3}, 0},
      {{7, 8}, {1, 2}, {1, 2, 7, 8}, 2},
  };
  for (const Case& c : cases) {
    uint16_t source = makelist(c.source), target = makelist(c.target);
    EXPECT_EQ(mergelist(source, target), c.added);
    EXPECT_EQ(contents(target), c.merged);
    EXPECT_EQ(contents(source), c.source);
    freelist(source);
    freelist(target);
  }
  EXPECT_EQ(listfreecount, LISTUSABLE);

  uint16_t a = makelist({1, 2, 3}), b = makelist({2, 3, 4}), target = makelist({3});
  // addcommon answers 2, the number of values in both lists, although 3 was already in the target.
  EXPECT_EQ(addcommon(a, b, target), 2);
  EXPECT_EQ(contents(target), (std::vector<int>{2, 3}));
  EXPECT_EQ(countcommon(a, b), 2);
  EXPECT_EQ(listsshare(a, b), 1);
  // Values that differ only in the top two bits, such as 0x4005 and 5, match under the masked
  // count but not the plain one.
  uint16_t flagged = makelist({0x4005}), plain = makelist({0x0005});
  EXPECT_EQ(countcommonmasked(flagged, plain), 1);
  EXPECT_EQ(countcommon(flagged, plain), 0);
  uint16_t m1 = makelist({1, 4, 6}), m2 = makelist({2, 4, 7});
  // countmissing counts the second list's values that are absent from the first: 2 and 7 are not
  // in m1, 1 and 6 not in m2, and all three of m1 are missing from an empty list.
  EXPECT_EQ(countmissing(m1, m2), 2);
  EXPECT_EQ(countmissing(m2, m1), 2);
  EXPECT_EQ(countmissing(ENDLIST, m1), 3);
}

// The first source node goes after n + 1 target nodes, then one after each following target node,
// and whatever is left goes at the end; with n = 1, 101 follows 2, 102 follows 3 and 103 follows
// 4. Nodes are moved, not copied, so the source ends empty and the free count is unchanged.
TEST_F(ListPool, InterleaveMovesTheSourceIn) {
  struct Case {
    int n;
    std::vector<int> target, result;
  };
  const Case cases[] = {
      {1, {1, 2, 3, 4}, {1, 2, 101, 3, 102, 4, 103}},
      {9, {1, 2, 3, 4}, {1, 2, 3, 4, 101, 102, 103}},
      {0, {1}, {1, 101, 102, 103}},
      {0, {}, {101, 102, 103}},
  };
  for (const Case& c : cases) {
    uint16_t source = makelist({101, 102, 103}), target = makelist(c.target);
    const int before = listfreecount;
    interleavelist(source, target, c.n);
    EXPECT_EQ(source, ENDLIST);
    EXPECT_EQ(contents(target), c.result) << "n " << c.n;
    EXPECT_EQ(listfreecount, before);
    freelist(target);
  }
}

TEST_F(ListPool, MovingWholeLists) {
  uint16_t a = makelist({1, 2}), b = makelist({3});
  // prependlist moves all of a in front of b and empties a; appendlist puts its source at the end,
  // and into an empty list simply makes that list.
  prependlist(a, b);
  EXPECT_EQ(contents(b), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(a, ENDLIST);
  uint16_t c = makelist({4, 5});
  appendlist(c, b);
  EXPECT_EQ(contents(b), (std::vector<int>{1, 2, 3, 4, 5}));
  uint16_t empty = ENDLIST;
  uint16_t d = makelist({6});
  appendlist(d, empty);
  EXPECT_EQ(contents(empty), std::vector<int>{6});
  // invertlist reverses the list in place; appendvalue adds at the tail and answers 1.
  invertlist(b);
  EXPECT_EQ(contents(b), (std::vector<int>{5, 4, 3, 2, 1}));
  EXPECT_EQ(appendvalue(0, b), 1);
  EXPECT_EQ(contents(b), (std::vector<int>{5, 4, 3, 2, 1, 0}));
}

TEST_F(ListPool, DeletionsAndMembership) {
  // deletevalue removes only the first exact match, so the second plain 3 stays, while
  // deletemasked removes every value equal under the mask, three nodes at once, and still answers
  // 1.
  uint16_t list = makelist({3, 0x4003, 7, 3, 0x8003});
  EXPECT_EQ(inlist(7, list), 1);
  EXPECT_EQ(inlistmasked(3, list, LOW14), 1);
  EXPECT_EQ(deletevalue(3, list), 1);
  EXPECT_EQ(contents(list), (std::vector<int>{0x4003, 7, 3, 0x8003}));
  EXPECT_EQ(deletemasked(3, list, LOW14), 1);
  EXPECT_EQ(contents(list), std::vector<int>{7});
  EXPECT_EQ(deletemasked(3, list, LOW14), 0);
  EXPECT_EQ(deletevalue(9, list), 0);

  // removedups keeps the first copy of each value in its place and frees the rest: three of six
  // nodes here, so with the single node left in list four are in use.
  uint16_t dups = makelist({4, 1, 4, 2, 1, 4});
  EXPECT_EQ(removedups(dups), dups);
  EXPECT_EQ(contents(dups), (std::vector<int>{4, 1, 2}));
  EXPECT_EQ(listfreecount, LISTUSABLE - 4);
}

TEST_F(ListPool, PopAndCopy) {
  uint16_t empty = ENDLIST;
  const int before = listfreecount;
  // Popping an empty list answers POPEMPTY and touches neither the head nor the pool.
  EXPECT_EQ(poplist(empty), POPEMPTY);
  EXPECT_EQ(empty, ENDLIST);
  EXPECT_EQ(listfreecount, before);

  uint16_t source = makelist({0x4001, 2, 3});
  uint16_t target = makelist({9});
  const uint16_t old = target;
  copylist(ENDLIST, target);  // an empty source leaves the target alone
  EXPECT_EQ(target, old);
  uint16_t copy = ENDLIST;
  copylist(source, copy);
  EXPECT_EQ(contents(copy), (std::vector<int>{0x4001, 2, 3}));
  // The free list stays whole after a copy.
  EXPECT_EQ(freelength(), listfreecount);
  uint16_t masked = ENDLIST;
  // copylistmasked strips the flag bits, so 0x4001 becomes 1; poplist answers the head's value and
  // frees its node.
  copylistmasked(source, masked);
  EXPECT_EQ(contents(masked), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(poplist(masked), 1);
  EXPECT_EQ(contents(masked), (std::vector<int>{2, 3}));
}

TEST_F(ListPool, FreelistSplicesTheWholeListInFront) {
  // freelist does not free node by node: it puts the whole list in front of the free chain, so the
  // list's first node becomes listfree and its last node points at the old head.
  uint16_t list = makelist({1, 2, 3});
  const uint16_t first = list;
  uint16_t last = list;
  while (listnext[last] != ENDLIST) last = listnext[last];
  const uint16_t oldfree = listfree;
  const int before = listfreecount;
  freelist(list);
  EXPECT_EQ(list, ENDLIST);
  EXPECT_EQ(listfree, first);
  EXPECT_EQ(listnext[last], oldfree);
  EXPECT_EQ(listfreecount, before + 3);
}

TEST_F(ListPool, DrainVisitsEveryValueThenFreesLikeFreelist) {
  uint16_t other = makelist({7});
  uint16_t list = makelist({4, 9, 13});
  const uint16_t first = list;
  const int before = listfreecount;
  std::vector<int> seen;
  // The visit may give nodes of other lists back first, as the take back does.
  drainlist(list, [&](int v) {
    seen.push_back(v);
    if (v == 9) freelist(other);
  });
  EXPECT_EQ(seen, (std::vector<int>{4, 9, 13}));
  EXPECT_EQ(list, ENDLIST);
  EXPECT_EQ(listfree, first) << "the drained list goes in front of the free list";
  EXPECT_EQ(listfreecount, before + 4);
  uint16_t empty = ENDLIST;
  drainlist(empty, [&](int) { ADD_FAILURE() << "an empty list has no values"; });
  EXPECT_EQ(listfreecount, before + 4);
}

// A copy or merge first checks that the pool has as many free nodes as the source is long, even
// when a merge would add fewer, and otherwise does nothing: the copy stays empty and the merge
// answers LISTFULL with the target unchanged.
TEST_F(ListPool, CopiesAndMergesNeedRoomForTheWholeSource) {
  struct Case {
    int spare;  // free nodes beyond the source's length (negative: short)
    bool done;
  };
  for (const Case c : {Case{-1, false}, Case{0, true}, Case{1, true}}) {
    initlistpool();
    uint16_t source = makelist({2, 4, 6, 8});
    uint16_t target = makelist({4});  // the merge adds three values, yet needs room for four
    uint16_t hoard = ENDLIST;
    while (listfreecount > 4 + c.spare) pushvalue(0, hoard);
    uint16_t copy = ENDLIST;
    copylist(source, copy);
    EXPECT_EQ(contents(copy), c.done ? contents(source) : std::vector<int>{}) << "spare " << c.spare;
    freelist(copy);
    EXPECT_EQ(mergelist(source, target), c.done ? 3 : LISTFULL) << "spare " << c.spare;
    EXPECT_EQ(contents(target), c.done ? (std::vector<int>{2, 4, 6, 8}) : std::vector<int>{4});
    freelist(hoard);
  }
}

// With the last two nodes in use every allocating call answers LISTFULL and raises listshortfalls,
// and the ENDLIST node keeps its sentinel next and value, so no failed call wrote into it.
TEST_F(ListPool, AnExhaustedPoolNeverHandsOutTheSentinel) {
  uint16_t hoard = ENDLIST;
  while (listfreecount > 2) pushvalue(0, hoard);
  uint16_t list = makelist({10, 20});
  ASSERT_EQ(listfreecount, 0);
  const int shortfalls = listshortfalls;
  EXPECT_EQ(insertsorted(15, list), LISTFULL);
  EXPECT_EQ(pushvalue(1, list), LISTFULL);
  EXPECT_EQ(appendvalue(1, list), LISTFULL);
  uint16_t other = makelist({5});  // nothing to take: stays empty
  EXPECT_EQ(other, ENDLIST);
  uint16_t source = list, target = ENDLIST;
  copylist(source, target);
  EXPECT_EQ(target, ENDLIST);
  uint16_t into = ENDLIST;
  EXPECT_EQ(mergelist(list, into), LISTFULL);
  EXPECT_EQ(into, ENDLIST);
  EXPECT_GT(listshortfalls, shortfalls);
  EXPECT_EQ(contents(list), (std::vector<int>{10, 20}));
  EXPECT_EQ(listnext[ENDLIST], ENDLIST);
  EXPECT_EQ(listvalue[ENDLIST], SENTINELVALUE);
  // Deletions and inserts of present values still work with no free node.
  EXPECT_EQ(insertsorted(10, list), 0);
  EXPECT_EQ(deletesorted(10, list), 1);
  // The delete just before freed one node, so this insert finds room.
  EXPECT_EQ(insertsorted(12, list), 1);
  EXPECT_EQ(contents(list), (std::vector<int>{12, 20}));
  freelist(hoard);
  freelist(list);
  EXPECT_EQ(listfreecount, LISTUSABLE);
}
