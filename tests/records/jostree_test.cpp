// The joseki library tree: cursor operations over the node array.

#include <gtest/gtest.h>

#include "records/jostree.h"

namespace records {
namespace {

// Builds a point move for (x, y) in the given colour. It keeps the long packedmove::point call out
// of the assertions below.
packedmove at(int x, int y, int colour) { return packedmove::point(x, y, colour); }

// A fresh library holds only the root in slot 0, so nextjos, the next free slot, is 1. The cursor
// sits on the root, which has no children and no move to suggest.
TEST(JosTree, NewLibraryIsAtRootAndEnd) {
  jostree t;
  EXPECT_TRUE(t.atroot());
  EXPECT_TRUE(t.atend());
  EXPECT_EQ(t.nodenumber(), 0);
  EXPECT_EQ(t.nextjos(), 1);
  EXPECT_EQ(t.suggestedmove().value, EMPTYMOVE);
  EXPECT_TRUE(t.hasnote());
  EXPECT_TRUE(t.blacksetup().empty());
}

// Root with three continuations; the second has a child of its own.
struct library : jostree {
  // These are the handles that appendnode returns. a, b and c hang off the root in append order,
  // and d hangs under b. Adding them to the root makes five slots, which the damaged-link message
  // below depends on.
  int a, b, c, d;
  library() {
    a = appendnode(0, at(3, 3, BLACK));
    b = appendnode(0, at(2, 3, BLACK));
    c = appendnode(0, at(3, 2, BLACK));
    d = appendnode(b, at(4, 2, WHITE));
  }
};

TEST(JosTree, CursorWalksChildrenSiblingsAndParents) {
  library t;
  // The colour is part of the match, so the same point in white is not the first child. A pass is
  // accepted by haschild even though no child holds one.
  EXPECT_TRUE(t.firstchildis(at(3, 3, BLACK)));
  EXPECT_FALSE(t.firstchildis(at(3, 3, WHITE)));
  EXPECT_TRUE(t.haschild(at(3, 2, BLACK)));
  EXPECT_TRUE(t.haschild(packedmove::pass(BLACK)));
  EXPECT_FALSE(t.haschild(at(9, 9, BLACK)));
  t.tofirstchild();
  EXPECT_EQ(t.currentnode(), static_cast<nodehandle>(t.a));
  EXPECT_TRUE(t.isfirstchild());
  EXPECT_FALSE(t.islastchild());
  // nodenumber counts the steps down from the root: 1 at a and 2 at d.
  EXPECT_EQ(t.nodenumber(), 1);
  EXPECT_EQ(t.stepnextsibling(), t.b);
  EXPECT_FALSE(t.isfirstchild());
  t.tofirstchild();
  EXPECT_EQ(t.currentmove(), at(4, 2, WHITE));
  EXPECT_EQ(t.nodenumber(), 2);
  t.toparent();
  EXPECT_EQ(t.currentnode(), static_cast<nodehandle>(t.b));
  EXPECT_EQ(t.stepnextsibling(), t.c);
  EXPECT_TRUE(t.islastchild());
  // When there is no next sibling, stepnextsibling returns 0 rather than a handle and leaves the
  // cursor on the last child.
  EXPECT_EQ(t.stepnextsibling(), 0) << "the last child answers 0";
  EXPECT_EQ(t.currentnode(), static_cast<nodehandle>(t.c)) << "and stays";
  t.toroot();
  EXPECT_TRUE(t.followmove(at(2, 3, BLACK)));
  EXPECT_EQ(t.currentnode(), static_cast<nodehandle>(t.b));
  // The cursor is saved here, moved away, and then restored, so the pop brings it back to b.
  t.pushposition();
  t.tofirstchild();
  t.toroot();
  t.popposition();
  EXPECT_EQ(t.currentnode(), static_cast<nodehandle>(t.b));
  t.toparent();
  EXPECT_TRUE(t.atroot());
}

TEST(JosTree, SuggestionsFavourEarlierContinuations) {
  library t;
  unsigned seed = 12345;
  // This fixed-seed linear congruential generator returns 15-bit values, so the weighted choice
  // among the three children gives the same result on every run.
  t.setrandom([&seed] {
    seed = seed * 1103515245 + 12345;
    return static_cast<int>((seed >> 16) & 0x7FFF);
  });
  int counts[3] = {0, 0, 0};
  for (int i = 0; i < 3000; ++i) {
    const packedmove m = t.suggestedmove();
    counts[m == at(3, 3, BLACK) ? 0 : m == at(2, 3, BLACK) ? 1 : 2]++;
    // suggestedmove picks a move without moving the cursor.
    ASSERT_TRUE(t.atroot()) << "the cursor is where it was";
  }
  EXPECT_NEAR(counts[0], 1500, 150);  // about half the time
  EXPECT_GT(counts[1], counts[2]);    // the third least often
}

TEST(JosTree, DamagedLinksAreReportedNotFollowed) {
  library t;
  std::vector<std::string> messages;
  t.setmessagehandler([&](const std::string& m) { messages.push_back(m); });
  // Both links are corrupted: d's first child points far past the array, and c's next sibling is
  // 5000 while only five slots are in use. Each bad link produces one message and is treated as no
  // link. That is why the cursor reports atend and islastchild.
  t.node(t.d).setfirstchild(99999);
  t.node(t.c).setnextsibling(5000);
  t.followmove(at(2, 3, BLACK));
  t.tofirstchild();
  EXPECT_TRUE(t.atend());
  t.toroot();
  t.tofirstchild();
  t.stepnextsibling();
  t.stepnextsibling();
  EXPECT_TRUE(t.islastchild());
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Child out of range in joseki library");
  EXPECT_EQ(messages[1], "Sibling 5000 bigger than nextjos 5");
}

}  // namespace
}  // namespace records
