/*
 * Tests the fixed pool of search nodes and the trees built from it. Free nodes form a list linked
 * through sibling, starting at searchfree; a node's children form a sibling chain under child;
 * freeing a tree puts its nodes back on that list. The pool is global state, so each test calls
 * initsearchpool first to start from a full pool. The helpers walk the free list and a node's
 * children, and build a child with a chosen result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/movechoice/searchtree.h"

using namespace movechoice;

namespace {

// Follows sibling links from searchfree; the count bound stops a looped list from running forever,
// so a cycle shows up as SEARCHNODES + 1 rather than a hang.
int freecount() {
  int count = 0;
  for (uint16_t n = searchfree; n != NOSEARCHNODE && count <= SEARCHNODES; n = searchnode[n].sibling) ++count;
  return count;
}

// Reports the children's moves in chain order, so a test checks both which children remain and
// their order.
std::vector<int> childmoves(uint16_t node) {
  std::vector<int> out;
  for (uint16_t c = searchnode[node].child; c != NOSEARCHNODE; c = searchnode[c].sibling) out.push_back(searchnode[c].move);
  return out;
}

// Adds the child, then overwrites its result with the given code and confidence.
uint16_t child(uint16_t parent, int point, int code, int confidence) {
  const uint16_t c = addsearchchild(parent, point, confidence);
  setnoderesult(c, code, confidence);
  return c;
}

}  // namespace

TEST(SearchTree, FreshPoolHandsOutEveryUsableNodeOnce) {
  initsearchpool();
  // A fresh pool hands nodes out in index order from 0, and only SEARCHNODES - 1 of them; i % 361
  // only keeps each move within a 19x19 board's points.
  for (int i = 0; i < SEARCHNODES - 1; ++i) ASSERT_EQ(newsearchnode(i % 361, 0, 0), i);
  EXPECT_EQ(newsearchnode(0, 0, 0), NOSEARCHNODE);
  EXPECT_EQ(searchfree, NOSEARCHNODE);
  // An empty pool adds no child and leaves the parent alone.
  EXPECT_EQ(addsearchchild(0, 5, 50), NOSEARCHNODE);
  EXPECT_EQ(searchnode[0].child, NOSEARCHNODE);
  initsearchpool();
  EXPECT_EQ(freecount(), SEARCHNODES - 1);
}

TEST(SearchTree, NewNodeAndChildFields) {
  initsearchpool();
  const uint16_t root = newsearchnode(board::NOSQUARE, 0, 0);
  EXPECT_EQ(searchnode[root].move, board::NOSQUARE);
  EXPECT_EQ(searchnode[root].evaluation, -1);
  EXPECT_EQ(searchnode[root].kocolour, 2);
  searchnode[root].kocolour = 1;
  const uint16_t a = addsearchchild(root, 40, 70);
  const uint16_t b = addsearchchild(root, 41, 30);
  EXPECT_EQ(childmoves(root), (std::vector<int>{40, 41}));
  EXPECT_EQ(nodecode(a), RESULTUNKNOWN);
  EXPECT_EQ(nodeconfidence(a), 70);
  // Confidence times 16 plus 2: 70 gives 1122.
  EXPECT_EQ(searchnode[a].value, 70 * 16 + 2);
  EXPECT_EQ(searchnode[a].estimate, 70);
  EXPECT_EQ(searchnode[a].promise, 70);
  EXPECT_EQ(searchnode[b].kocolour, 1);  // inherited from the parent
  EXPECT_EQ(searchnode[a].evaluated, 0);
}

TEST(SearchTree, FreeingGivesBackExactlyTheTree) {
  initsearchpool();
  const uint16_t root = newsearchnode(board::NOSQUARE, 0, 0);
  const uint16_t a = addsearchchild(root, 1, 50), b = addsearchchild(root, 2, 50), c = addsearchchild(root, 3, 50);
  addsearchchild(a, 4, 50);
  addsearchchild(b, 5, 50);
  addsearchchild(addsearchchild(b, 6, 50), 7, 50);
  // Root, its three children, one under a, two under b and one under b's second child: 1 + 3 + 1 +
  // 2 + 1 = 8.
  EXPECT_EQ(countsearchnodes(root), 8);
  EXPECT_EQ(freecount(), SEARCHNODES - 1 - 8);

  // Removing one child frees it with its subtree and keeps its siblings.
  removesearchchild(root, b);
  EXPECT_EQ(childmoves(root), (std::vector<int>{1, 3}));
  // b goes with its subtree (b, 5, 6 and 7), leaving root, a, a's child and c: 4 in use.
  EXPECT_EQ(freecount(), SEARCHNODES - 1 - 4);
  removesearchchild(root, b);  // no longer a child: nothing happens
  EXPECT_EQ(freecount(), SEARCHNODES - 1 - 4);

  // Freeing a node with siblings frees the siblings too.
  freesearchtree(a);
  // a, a's child and a's sibling c are freed, so only the root stays in use.
  EXPECT_EQ(freecount(), SEARCHNODES - 1 - 1);
  // The root's child link still names the freed a; clearing it first keeps freesearchtree(root)
  // from putting those nodes on the free list a second time.
  searchnode[root].child = NOSEARCHNODE;
  (void)c;
  freesearchtree(root);
  EXPECT_EQ(freecount(), SEARCHNODES - 1);
  freesearchtree(NOSEARCHNODE);
  EXPECT_EQ(countsearchnodes(NOSEARCHNODE), 0);
  EXPECT_EQ(freecount(), SEARCHNODES - 1);
}

TEST(SearchTree, FreeChildrenKeepsTheNode) {
  initsearchpool();
  const uint16_t root = newsearchnode(board::NOSQUARE, 0, 0);
  addsearchchild(root, 1, 50);
  addsearchchild(addsearchchild(root, 2, 50), 3, 50);
  freesearchchildren(root);
  EXPECT_EQ(searchnode[root].child, NOSEARCHNODE);
  EXPECT_EQ(freecount(), SEARCHNODES - 2);
}

TEST(SearchTree, BestChildByCodeThenConfidenceThenOrder) {
  initsearchpool();
  const uint16_t root = newsearchnode(board::NOSQUARE, 0, 0);
  EXPECT_EQ(bestsearchchild(root), NOSEARCHNODE);
  EXPECT_EQ(bestsearchchild(NOSEARCHNODE), NOSEARCHNODE);
  child(root, 10, RESULTUNKNOWN, 60);
  child(root, 11, RESULTLIKELYSUCCESS, 40);
  const uint16_t third = child(root, 12, RESULTLIKELYSUCCESS, 70);
  child(root, 13, RESULTLIKELYSUCCESS, 70);
  // The result code ranks first, so the 60% unknown child loses to the likely successes; third and
  // fourth tie on code and confidence, and the earlier one in the chain wins.
  EXPECT_EQ(bestsearchchild(root), third);
}

TEST(SearchTree, CountsEvaluatedNodes) {
  initsearchpool();
  const uint16_t root = newsearchnode(board::NOSQUARE, 0, 0);
  const uint16_t a = addsearchchild(root, 1, 50);
  const uint16_t b = addsearchchild(a, 2, 50);
  addsearchchild(root, 3, 50);
  searchnode[a].evaluated = searchnode[b].evaluated = 1;
  EXPECT_EQ(countevaluatednodes(root), 2);
  // Counting from the root's first child also counts its siblings: a, b and the third child, 3.
  EXPECT_EQ(countsearchnodes(searchnode[root].child), 3);
}

TEST(SearchTree, SortsEveryChildByFallingConfidence) {
  initsearchpool();
  const uint16_t root = newsearchnode(board::NOSQUARE, 0, 0);
  // More children than a hundred: all of them are put in order.
  for (int i = 0; i < 150; ++i) addsearchchild(root, i, (i * 37) % 101);
  sortsearchchildren(root);
  // last starts above the highest confidence, 100, so the first child always passes.
  int count = 0, last = 101;
  for (uint16_t c = searchnode[root].child; c != NOSEARCHNODE; c = searchnode[c].sibling, ++count) {
    EXPECT_LE(nodeconfidence(c), last);
    last = nodeconfidence(c);
  }
  EXPECT_EQ(count, 150);
  EXPECT_EQ(countsearchnodes(root), 151);
}

TEST(SearchTree, NodeWorth) {
  initsearchpool();
  struct Case {
    int code, confidence, fallback, asker, other;
  };
  // asker 1 is the node's side and asker 0 the other side, which gets the negated worth. For
  // example, likely success at 80 is worth 26 and ko is worth 0. An unknown result gives the
  // fallback unchanged to both sides.
  const Case cases[] = {
      {RESULTSUCCESS, 100, 7, 50, -50},
      {RESULTFAILURE, 0, 7, -50, 50},
      {RESULTLIKELYFAILURE, 40, 7, -30, 30},
      {RESULTKO, 50, 7, 0, 0},
      {RESULTLIKELYSUCCESS, 80, 7, 26, -26},
      {RESULTUNKNOWN, 90, 7, 7, 7},  // the default, not negated
      {RESULTUNKNOWN, 10, -12, -12, -12},
  };
  for (const Case& c : cases) {
    const uint16_t node = newsearchnode(5, c.confidence, c.code);
    EXPECT_EQ(searchnodeworth(node, c.fallback, 1), c.asker) << c.code << " " << c.confidence;
    EXPECT_EQ(searchnodeworth(node, c.fallback, 0), c.other) << c.code << " " << c.confidence;
  }
}

TEST(SearchTree, SummaryTexts) {
  initsearchpool();
  const uint16_t root = newsearchnode(board::NOSQUARE, 0, 0);
  const uint16_t a = addsearchchild(root, 1, 50);
  searchnode[a].evaluated = 1;
  searchnode[addsearchchild(a, 2, 50)].evaluated = 1;
  // The two positions counted are a and its child.
  searchnode[root].evaluated = 1;  // the root itself is not counted
  struct Case {
    int code, confidence;
    const char* text;
  };
  const Case cases[] = {
      {RESULTSUCCESS, 90, "Success: 90% confidence.  Looked at 2 positions.\n"},
      {RESULTKO, 55, "Ko: 55% confidence.  Looked at 2 positions.\n"},
      {RESULTLIKELYSUCCESS, 61, "Likely Success: 61% confidence.  Looked at 2 positions.\n"},
      {RESULTUNKNOWN, 50, "Can't find a solution. Unknown: 50% confidence.  Looked at 2 positions.\n"},
      {RESULTLIKELYFAILURE, 20, "Can't find a solution. Likely Failure: 20% confidence.  Looked at 2 positions.\n"},
      {RESULTFAILURE, 0, "Can't find a solution. Failure: 0% confidence.  Looked at 2 positions.\n"},
  };
  for (const Case& c : cases) {
    setnoderesult(root, c.code, c.confidence);
    EXPECT_EQ(searchsummary(root), c.text);
  }
}

TEST(SearchTree, FlipTurnsTheResultAround) {
  initsearchpool();
  const uint16_t node = newsearchnode(5, 90, RESULTLIKELYSUCCESS);
  flipnoderesult(node);
  EXPECT_EQ(nodecode(node), RESULTLIKELYFAILURE);
  // Confidence is turned into 100 minus itself: 90 becomes 10.
  EXPECT_EQ(nodeconfidence(node), 10);
  // Flipping twice gives back each of the six codes.
  for (int code = 0; code < 6; ++code) EXPECT_EQ(flipresult[flipresult[code]], code);
}
