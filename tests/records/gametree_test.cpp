/*
 * Tests the game tree: a record of move nodes in which each node's children form a ring through
 * nextsibling. The tree has a cursor, an end node where recorded moves grow, a stack of saved
 * positions, and setup stones, marks, comments and kept properties on each node. Trees are built
 * with addchild, which steps the cursor onto the new node, so toparent and toroot calls shape the
 * branches. The childmoves helper reads a ring back as text, and the threechildren fixture gives a
 * root with three children, the first of which has two of its own. Komi is held as fifty times its
 * points, for example 6.5 as 325.
 */
#include "records/boardfixture.h"
#include "records/gametree.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using records::BLACK;
using records::gametree;
using records::movenode;
using records::packedmove;
using records::WHITE;

using recordstest::b;
using recordstest::mv;
using recordstest::w;

// The moves of a node's children in ring order, read by walking the ring
// once from the first child.
std::vector<std::string> childmoves(const movenode *node) {
  std::vector<std::string> moves;
  // A node without children has no ring to walk, and firstchild cannot be followed.
  if (!node->haschildren())
    return moves;
  const movenode *child = node->firstchild;
  // Each child must point back to the node. The loop ends when the ring returns to the first
  // child, and the cap of 100 stops a broken ring from looping forever.
  do {
    EXPECT_EQ(child->parent, node);
    moves.push_back(records::movetext(child->move, 19));
    child = child->nextsibling;
  } while (child != node->firstchild && moves.size() < 100);
  return moves;
}

TEST(GameTree, NewRecordKomiByRulesAndHandicap) {
  struct komicase {
    int rules, handicap, komi;
    const char *text;
  };
  // With a handicap, komi drops to 0.5 points, except under RULESGOE, where a handicap of 2 gives
  // 0.
  const komicase cases[] = {
      {records::RULESJAPANESE, 0, 325, "6.5"}, {records::RULESAMERICAN, 0, 375, "7.5"},
      {records::RULESCHINESE, 0, 375, "7.5"},  {records::RULESCGOS, 0, 375, "7.5"},
      {records::RULESGOE, 0, 400, "8.0"},      {records::RULESGOE, 2, 0, "0.0"},
      {records::RULESJAPANESE, 3, 25, "0.5"},  {records::RULESCHINESE, 9, 25, "0.5"},
  };
  for (const komicase &c : cases) {
    gametree tree(19, c.rules, true, c.handicap);
    EXPECT_EQ(tree.komi, c.komi) << c.rules << " " << c.handicap;
    EXPECT_EQ(tree.getproperty("komi"), c.text) << c.rules << " " << c.handicap;
    // Every new record names its rules in the RU property.
    EXPECT_EQ(tree.getproperty("RU"), records::rulesnames[c.rules]);
  }
  gametree tree(9, records::RULESJAPANESE, true, 0);
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char today[16];
  // The date property is today's local date as year-month-day with zero padding.
  std::snprintf(today, sizeof today, "%4d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  EXPECT_EQ(tree.getproperty("DT"), today);
  EXPECT_EQ(tree.boardsize(), 9);
  EXPECT_EQ(tree.blackrank, records::NORANK);
  EXPECT_EQ(tree.resultmarker, records::NORESULT);
  EXPECT_TRUE(tree.kopoint.isnone());
  // The root holds ROOTMOVE rather than a real move.
  EXPECT_EQ(tree.root()->move.value, records::ROOTMOVE);
  // -275 is -5.5 points, and the sign is kept in the text.
  tree.setrecordkomi(-275);
  EXPECT_EQ(tree.getproperty("komi"), "-5.5");
}

TEST(GameTree, PropertiesByKeyOrSgfIdentifier) {
  gametree tree(19, records::RULESJAPANESE, true, 0);
  for (int i = 0; i < records::GAMEPROPERTYCOUNT; ++i) {
    std::string text = "value " + std::to_string(i);
    // Every property can be set by its SGF identifier and read back by its display key.
    ASSERT_TRUE(tree.setproperty(records::gamepropertynames[i].sgfid, text));
    EXPECT_EQ(tree.getproperty(records::gamepropertynames[i].key), text) << i;
  }
  // A display key with its trailing colon and space is also accepted as a name.
  EXPECT_TRUE(tree.setproperty("Game name: ", "Final"));
  EXPECT_EQ(tree.getproperty("GN"), "Final");
  // Identifiers match case-sensitively, and an unknown name is refused without storing anything.
  EXPECT_FALSE(tree.setproperty("gn", "x"));
  EXPECT_FALSE(tree.setproperty("Event", "x"));
  EXPECT_EQ(tree.getproperty("Event"), "");
  EXPECT_EQ(tree.getproperty("GN"), "Final");
  EXPECT_TRUE(tree.setproperty("", "a game comment"));  // the empty key is GC
  EXPECT_EQ(tree.getproperty("GC"), "a game comment");
  EXPECT_TRUE(tree.propertyset("PB"));
  // clearproperties removes all set values, so PB no longer counts as set.
  tree.clearproperties();
  EXPECT_FALSE(tree.propertyset("PB"));
  EXPECT_FALSE(tree.propertyset("nothing"));
}

TEST(GameTree, MarkupModesExcludeEachOther) {
  // Built with false, the tree starts by showing siblings.
  gametree tree(19, records::RULESJAPANESE, false, 0);
  EXPECT_TRUE(tree.showsiblings());
  EXPECT_FALSE(tree.showchildren());
  // Turning one mode on turns the other off, and turning siblings off leaves neither mode on.
  tree.setshowchildren(true);
  EXPECT_FALSE(tree.showsiblings());
  tree.setshowsiblings(true);
  EXPECT_FALSE(tree.showchildren());
  tree.setshowsiblings(false);
  EXPECT_FALSE(tree.showchildren());
  EXPECT_FALSE(tree.showsiblings());
}

TEST(GameTree, ChildrenFormARing) {
  gametree tree(19, records::RULESJAPANESE, true, 0);
  EXPECT_TRUE(tree.atroot());
  EXPECT_TRUE(tree.islastchild());
  EXPECT_TRUE(tree.isfirstchild());
  // addchild moves the cursor onto the new node, which has number 1.
  tree.addchild(b("D4"), 1);
  EXPECT_TRUE(tree.islastchild());  // a lone child is its own next sibling
  EXPECT_TRUE(tree.isfirstchild());
  EXPECT_EQ(tree.current()->nextsibling, tree.current());
  EXPECT_EQ(tree.variationlevel(), 1);
  EXPECT_FALSE(tree.hasnote());
  tree.toparent();
  tree.addchild(b("Q16"), 1);
  EXPECT_EQ(tree.variationlevel(), 2);  // a second child starts a variation
  EXPECT_TRUE(tree.islastchild());
  EXPECT_FALSE(tree.isfirstchild());
  // Unlike the lone first child, this second child reports a note.
  EXPECT_TRUE(tree.hasnote());
  tree.toparent();
  // New children join the ring after the last one, so the order is the order of adding.
  tree.addchild(b("C3"), 1);
  EXPECT_EQ(childmoves(tree.root()), (std::vector<std::string>{"D4", "Q16", "C3"}));
  tree.tonextsibling();  // after the last comes the first
  EXPECT_EQ(tree.currentmove(), b("D4"));
  tree.toparent();
  EXPECT_TRUE(tree.firstchildis(b("D4")));
  EXPECT_FALSE(tree.firstchildis(w("D4")));
  EXPECT_TRUE(tree.haschild(b("C3")));
  EXPECT_FALSE(tree.haschild(b("C4")));
  // At a node with children, nextmove gives the first child's move.
  EXPECT_EQ(tree.nextmove(), b("D4"));
  EXPECT_TRUE(tree.followmove(b("C3")));
  EXPECT_EQ(tree.nextmove(), b("C3"));  // at the end of a line: the current move
  tree.toparent();
  EXPECT_FALSE(tree.followmove(b("K10")));
  EXPECT_TRUE(tree.atroot());
  // Rows count from the top, so (2, 16) is C3 on 19 lines, and moving it to (3, 16) gives D3.
  EXPECT_EQ(tree.movechild(2, 16, 3, 16), b("D3"));  // C3 dragged to D3
  // Nothing is left at (2, 16), so an empty move comes back and no child is added or lost.
  EXPECT_EQ(tree.movechild(2, 16, 3, 16), packedmove());
  EXPECT_EQ(tree.root()->childcount(), 3);
}

TEST(GameTree, RecordMoveGrowsTheEndNodeOnly) {
  gametree tree(19, records::RULESJAPANESE, true, 0);
  // recordmove adds under the end node, not under the cursor, and moves only the end node.
  tree.recordmove(b("D4"));
  EXPECT_TRUE(tree.atroot());  // the cursor stays
  EXPECT_FALSE(tree.atrecordend());
  // The node number is the node's depth from the root.
  EXPECT_EQ(tree.endnode()->number, 1);
  tree.tofirstchild();
  EXPECT_TRUE(tree.atrecordend());
  tree.addchild(w("Q16"), 2);
  tree.toparent();
  tree.addchild(w("C3"), 2);
  tree.toroot();
  tree.recordmove(w("C3"));  // follows the existing child; nothing new
  EXPECT_EQ(tree.endnode()->move, w("C3"));
  EXPECT_EQ(tree.root()->firstchild->childcount(), 2);
  // On a node that has children already, the new node comes first, same level.
  tree.tofirstchild();
  // The cursor moves to C3, the second child of D4.
  tree.setcurrent(tree.current()->firstchild->nextsibling);
  tree.addchild(b("K10"), 3);
  tree.addchild(w("K11"), 4);
  tree.toparent();
  // Two steps up from K11 bring the cursor back to C3, which is also the end node. C3's child K10
  // was added through the cursor, not the record.
  tree.toparent();
  tree.recordmove(b("L12"));
  EXPECT_EQ(childmoves(tree.current()), (std::vector<std::string>{"L12", "K10"}));
  EXPECT_EQ(tree.endnode()->variationlevel, tree.current()->variationlevel);
  // The new end node is at depth 3, one below C3.
  EXPECT_EQ(tree.endnode()->number, 3);
  tree.addtoendcomment("end\nnote");
  // Line breaks in an added comment are stored as CR LF.
  EXPECT_EQ(tree.endnode()->comment, "end\r\nnote");
}

TEST(GameTree, InsertNodeTakesOverTheChildrenAndRenumbers) {
  gametree tree(19, records::RULESJAPANESE, true, 0);
  tree.addchild(b("D4"), 1);
  tree.addchild(w("Q16"), 2);
  tree.addchild(b("C3"), 3);
  tree.toparent();
  tree.addchild(b("R4"), 3);
  tree.toroot();
  tree.tofirstchild();
  // K10 goes between D4 and D4's only child Q16, taking over D4's children.
  tree.insertnode(w("K10"));
  movenode *inserted = tree.current()->firstchild;
  EXPECT_EQ(tree.currentmove(), b("D4"));  // the cursor stays
  EXPECT_EQ(childmoves(tree.current()), (std::vector<std::string>{"K10"}));
  // Every node below the inserted one is renumbered one deeper: Q16 from 2 to 3, and C3 and R4
  // from 3 to 4.
  EXPECT_EQ(inserted->number, 2);
  EXPECT_EQ(childmoves(inserted), (std::vector<std::string>{"Q16"}));
  EXPECT_EQ(inserted->firstchild->number, 3);
  EXPECT_EQ(childmoves(inserted->firstchild), (std::vector<std::string>{"C3", "R4"}));
  EXPECT_EQ(inserted->firstchild->firstchild->number, 4);
  EXPECT_EQ(inserted->firstchild->firstchild->nextsibling->number, 4);
  // On a leaf the inserted node has no children.
  tree.setcurrent(inserted->firstchild->firstchild);
  // On C3, which has number 4, the new node A1 gets number 5.
  tree.insertnode(w("A1"));
  EXPECT_FALSE(tree.current()->firstchild->haschildren());
  EXPECT_EQ(tree.current()->firstchild->number, 5);
}

// Builds root -> A(1) with children A1(2) [with B1, B2 (3)], plus root
// children B(1), C(1).
struct threechildren : ::testing::Test {
  gametree tree{19, records::RULESJAPANESE, true, 0};
  // Each addchild steps the cursor down, so toparent or toroot comes before adding a sibling.
  void SetUp() override {
    tree.addchild(b("D4"), 1);
    tree.addchild(w("E5"), 2);
    tree.toparent();
    tree.addchild(w("F6"), 2);
    tree.toroot();
    tree.addchild(b("Q16"), 1);
    tree.toparent();
    tree.addchild(b("C3"), 1);
    tree.toroot();
  }
};

TEST_F(threechildren, RemovingTheFirstChildPromotesItsChildren) {
  // D4 goes, and E5 and F6 take its place at the front of the ring, renumbered 1 and at variation
  // level 1.
  tree.removechild(b("D4"));
  EXPECT_EQ(childmoves(tree.root()), (std::vector<std::string>{"E5", "F6", "Q16", "C3"}));
  movenode *first = tree.root()->firstchild;
  EXPECT_EQ(first->number, 1);
  EXPECT_EQ(first->nextsibling->number, 1);
  EXPECT_EQ(first->variationlevel, 1);
  tree.removechild(b("Q16"));  // a later child without children is unlinked
  EXPECT_EQ(childmoves(tree.root()), (std::vector<std::string>{"E5", "F6", "C3"}));
  tree.removechild(b("A1"));  // no such child: nothing
  EXPECT_EQ(tree.root()->childcount(), 3);
}

TEST_F(threechildren, RemovingALaterChildPutsItsChildrenInItsPlace) {
  tree.followmove(b("Q16"));
  // Q16 gets the line R17 then R16, and a second child S18.
  tree.addchild(w("R17"), 2);
  tree.addchild(b("R16"), 3);
  tree.toparent();
  tree.toparent();
  tree.addchild(w("S18"), 2);
  tree.toroot();
  // R17 and S18 go into the ring where Q16 stood, between D4 and C3.
  tree.removechild(b("Q16"));
  EXPECT_EQ(childmoves(tree.root()), (std::vector<std::string>{"D4", "R17", "S18", "C3"}));
  tree.followmove(w("R17"));
  // R17 moves up a level and becomes number 1, and its child R16 becomes number 2.
  EXPECT_EQ(tree.nodenumber(), 1);
  tree.tofirstchild();
  EXPECT_EQ(tree.nodenumber(), 2);
  // The first of two children: its children come first, then the others.
  tree.toroot();
  tree.followmove(b("D4"));
  tree.followmove(w("E5"));
  tree.addchild(b("G7"), 3);
  tree.toparent();
  tree.toparent();
  tree.removechild(w("E5"));
  // G7 comes before the remaining sibling F6.
  EXPECT_EQ(childmoves(tree.current()), (std::vector<std::string>{"G7", "F6"}));
}

TEST_F(threechildren, DeletingAndRemovingNodesNeverLeavesACursorOnThem) {
  // The end node and two remembered positions inside what goes.
  tree.followmove(b("D4"));
  tree.pushposition();
  tree.followmove(w("E5"));
  tree.pushposition();
  tree.toroot();
  // The end node is also moved into the D4 branch before that branch is deleted.
  tree.recordmove(b("D4"));
  tree.recordmove(w("E5"));
  // deletechildren at the root removes every node below it. The cursor, the end node and each
  // saved position fall back to the root.
  tree.deletechildren();
  EXPECT_TRUE(tree.atend());
  EXPECT_EQ(tree.endnode(), tree.root());
  tree.recordmove(b("K10"));  // uses the end node
  tree.popposition();
  EXPECT_TRUE(tree.atroot());
  // The root has number 0.
  EXPECT_EQ(tree.nodenumber(), 0);
  tree.popposition();
  EXPECT_TRUE(tree.atroot());

  tree.toroot();
  // The end node is K10, so K11 is added below K10 rather than at the root.
  tree.recordmove(w("K11"));
  tree.followmove(b("K10"));
  tree.pushposition();
  tree.toroot();
  tree.removechild(b("K10"));  // K11 takes its place; the cursors go to the root
  // The end node K11 survives the removal and stays the end node.
  EXPECT_EQ(tree.endnode()->move, w("K11"));
  tree.popposition();
  EXPECT_TRUE(tree.atroot());
}

TEST(GameTree, DropEndMoveStepsTheBoardBackWithTheCursor) {
  gametree tree(19, records::RULESJAPANESE, true, 0);
  tree.addmove(b("D4"), false, false, true);
  // The cursor is already on D4, so recordmove only carries the end node onto the same node and
  // the cursor stays at the record end.
  tree.recordmove(b("D4"));
  tree.addmove(w("Q16"), false, false, true);
  tree.recordmove(w("Q16"));
  ASSERT_TRUE(tree.atrecordend());
  tree.pushposition();
  tree.dropendmove();
  EXPECT_EQ(tree.currentmove(), b("D4"));
  EXPECT_EQ(tree.depth, 1);
  // Q16 is at x 15, y 3, and its stone is gone after the drop.
  EXPECT_EQ(tree.board.stoneat(15, 3), records::NOCOLOUR);
  EXPECT_TRUE(tree.atend());
  EXPECT_TRUE(tree.atrecordend());
  tree.popposition();
  // The position saved on Q16 comes back on D4, the node that replaced it.
  EXPECT_EQ(tree.currentmove(), b("D4"));
  tree.stepback(false, true);
  // After the step back to the root, the first drop removes D4 and the second finds nothing to
  // drop.
  tree.dropendmove();
  tree.dropendmove();  // at the root: nothing
  EXPECT_TRUE(tree.atend());

  // The user has gone on below the end node: the line is kept (joined to
  // the end node's parent) and the board steps back above the node that goes.
  tree.addmove(b("D4"), false, false, true);
  tree.recordmove(b("D4"));
  tree.addmove(w("Q16"), false, false, true);
  // The cursor goes on below the end node D4 without recording.
  tree.addmove(b("C3"), false, false, true);
  tree.dropendmove();
  EXPECT_TRUE(tree.atroot());
  EXPECT_EQ(tree.depth, 0);
  // A zero hash means the board is empty again.
  EXPECT_EQ(tree.board.hash(), 0u);
  EXPECT_EQ(childmoves(tree.root()), (std::vector<std::string>{"Q16"}));
  EXPECT_TRUE(tree.stepforward(false, false));
  // Q16, now a child of the root, is renumbered 1.
  EXPECT_EQ(tree.nodenumber(), 1);
}

TEST_F(threechildren, PromoteMakesTheCurrentNodeFirst) {
  tree.followmove(b("C3"));
  tree.addchild(w("D3"), 2);
  tree.toparent();
  EXPECT_EQ(tree.variationlevel(), 2);
  // C3 moves to the front while the others keep their order, and C3 and its child take variation
  // level 1.
  tree.promote();
  EXPECT_EQ(childmoves(tree.root()), (std::vector<std::string>{"C3", "D4", "Q16"}));
  EXPECT_EQ(tree.variationlevel(), 1);
  EXPECT_EQ(tree.current()->firstchild->variationlevel, 1);
  tree.promote();  // already first
  EXPECT_EQ(childmoves(tree.root()), (std::vector<std::string>{"C3", "D4", "Q16"}));
}

TEST_F(threechildren, ToNodeFindsAChildOrSaysItCannot) {
  std::vector<std::string> messages;
  tree.setmessagehandler([&](const std::string &text) { messages.push_back(text); });
  movenode *third = tree.root()->firstchild->nextsibling->nextsibling;
  // handleof turns a node into a handle, and from the root tonode reaches the third child.
  EXPECT_TRUE(tree.tonode(gametree::handleof(third)));
  EXPECT_EQ(tree.current(), third);
  // The root is not a child of the third node, so tonode fails, reports once, and leaves the
  // cursor where it was.
  EXPECT_FALSE(tree.tonode(gametree::handleof(tree.root())));
  EXPECT_EQ(tree.current(), third);  // stays where it was
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Internal error: can't send moves to computer");
}

TEST(GameTree, ToggleSetupCyclesEmptyBlackWhite) {
  gametree tree(19, records::RULESJAPANESE, true, 0);
  for (int round = 0; round < 3; ++round) {
    // At the root each toggle steps the same point through black, white, then empty.
    tree.togglesetup(2, 2);
    int expected[3] = {BLACK, WHITE, records::NOCOLOUR};
    EXPECT_EQ(tree.board.stoneat(2, 2), expected[round]);
  }
  EXPECT_TRUE(tree.blacksetup().empty());
  EXPECT_TRUE(tree.whitesetup().empty());
  // A full cycle leaves no setup stones and a zero board hash.
  EXPECT_EQ(tree.board.hash(), 0u);
  // A stone that is not this node's setup is left alone.
  tree.addmove(b("C3"), false, false, true);
  tree.addmove(w("D4"), false, false, true);
  // C3 was placed by a play, not by setup on this node, so the toggle leaves it alone.
  tree.togglesetup(2, 16);
  EXPECT_TRUE(tree.blacksetup().empty());
  // Below the root each toggle is a play of its own.
  tree.togglesetup(5, 5);
  tree.togglesetup(6, 6);
  // A second toggle on the same point turns that stone white in the same node, so depth ends at 4,
  // not 5.
  tree.togglesetup(6, 6);
  EXPECT_EQ(tree.board.stoneat(5, 5), BLACK);
  EXPECT_EQ(tree.board.stoneat(6, 6), WHITE);
  EXPECT_EQ(tree.depth, 4);
  // One step back goes from depth 4 to 1. It removes both toggled stones and D4, while C3 stays.
  tree.stepback(false, true);
  EXPECT_EQ(tree.depth, 1);
  EXPECT_EQ(tree.board.stoneat(5, 5), records::NOCOLOUR);
  EXPECT_EQ(tree.board.stoneat(6, 6), records::NOCOLOUR);
  EXPECT_EQ(tree.board.stoneat(3, 15), records::NOCOLOUR);
  EXPECT_EQ(tree.board.stoneat(2, 16), BLACK);
}

TEST(GameTree, EmptySetupCancelsAStoneOfThisNode) {
  gametree tree(19, records::RULESJAPANESE, true, 0);
  tree.addblacksetup({b("D4"), b("Q16")});
  tree.addwhitesetup({w("C3")});
  // Empty points at D4 and C3 cancel those setup stones. The point at (10, 10) has no stone to
  // cancel, so it is kept, stored without colour.
  tree.addemptysetup({packedmove::point(3, 15, records::NOCOLOUR), packedmove::point(2, 16, 2),
                      packedmove::point(10, 10, 2)});
  EXPECT_EQ(tree.blacksetup(), (records::stonelist{b("Q16")}));
  EXPECT_TRUE(tree.whitesetup().empty());
  EXPECT_EQ(tree.emptysetup(), (records::stonelist{packedmove::point(10, 10, records::NOCOLOUR)}));
  // Only Q16 is left in the root's black setup.
  EXPECT_EQ(tree.rootblacksetup().size(), 1u);
}

TEST(GameTree, MarksOfEveryKind) {
  gametree tree(19, records::RULESJAPANESE, true, 0);
  // Kinds 1 to MARKKINDCOUNT - 1 go at x equal to the kind, with text only for the label kind,
  // which lands at x 3.
  for (int kind = 1; kind < records::MARKKINDCOUNT; ++kind)
    tree.addmark(packedmove::point(kind, 0, 0), kind, kind == records::MARKTEXTLABEL ? "X" : "");
  for (int kind = 1; kind < records::MARKKINDCOUNT; ++kind)
    EXPECT_EQ(tree.markkindat(packedmove::point(kind, 0, 1)), kind);  // looked up by x and y only
  // The last kind added, 12, sits at the head, and twelve marks are kept.
  EXPECT_EQ(tree.currentmarks()->front().kind, 12);  // new marks go to the head
  EXPECT_EQ(tree.marktextat(3, 0), "X");
  // Relabelling the same point keeps the count at 12.
  tree.addmark(packedmove::point(3, 0, 0), records::MARKTEXTLABEL, "Y");  // replaced, not added
  EXPECT_EQ(tree.marktextat(3, 0), "Y");
  EXPECT_EQ(tree.currentmarks()->size(), 12u);
  // Setting MARKNONE removes the mark and its text, leaving 11.
  tree.addmark(packedmove::point(3, 0, 0), records::MARKNONE, "");
  EXPECT_EQ(tree.markkindat(packedmove::point(3, 0, 0)), records::MARKNONE);
  EXPECT_EQ(tree.marktextat(3, 0), "");
  // A mark on a pass is not kept, so removing (4, 0) brings the count from 11 to 10.
  tree.addmark(packedmove::pass(0), records::MARKCIRCLE, "");
  tree.removemark(packedmove::point(4, 0, 0));
  EXPECT_EQ(tree.currentmarks()->size(), 10u);
  // Marks are stored without the colour they were given.
  EXPECT_EQ(tree.currentmarks()->front().point.colour(), records::NOCOLOUR);
  tree.clearmarks();
  EXPECT_TRUE(tree.currentmarks()->empty());

  // A check is written as a label, a diamond shares the triangle's group, and an unknown kind
  // gives NO.
  EXPECT_STREQ(records::markkindof(records::MARKCHECK).sgfid, "LB");
  EXPECT_EQ(records::markkindof(records::MARKDIAMOND).sgfgroup, records::MARKTRIANGLE);
  EXPECT_STREQ(records::markkindof(99).sgfid, "NO");
}

TEST(GameTree, MarkNumbersNumbersTheLineFromTheGivenMove) {
  gametree tree(19, records::RULESJAPANESE, true, 0);
  const char *line[] = {"D4", "Q16", "C3", "pass", "R4"};
  for (int i = 0; i < 5; ++i)
    tree.addchild(mv(line[i], i % 2), i + 1);
  // Numbering starts at node 2, so D4 gets no mark.
  tree.marknumbers(2);
  EXPECT_EQ(tree.currentmarks()->size(), 3u);  // Q16, C3, R4; the pass gets none
  EXPECT_EQ(tree.markkindat(w("Q16")), records::MARKMOVENUMBER);
  EXPECT_EQ(tree.markkindat(b("D4")), records::MARKNONE);
  // R4 is at x 16 and was marked last, so it is at the head.
  EXPECT_EQ(tree.currentmarks()->front().point.x(), 16);  // R4 added last
  // The marks go on the line's last node, and the cursor stays there.
  EXPECT_EQ(tree.nodenumber(), 5);
}

TEST(GameTree, ColourToMove) {
  gametree even(19, records::RULESJAPANESE, true, 0);
  EXPECT_EQ(even.colourtomove(), BLACK);
  // The first child is white, so at the root white is to move.
  even.addchild(w("D4"), 1);  // a record that starts with white
  even.toroot();
  EXPECT_EQ(even.colourtomove(), WHITE);
  even.tofirstchild();
  // After a white move, black is to move.
  EXPECT_EQ(even.colourtomove(), BLACK);
  even.setplayer(WHITE);  // PL wins
  EXPECT_EQ(even.colourtomove(), WHITE);

  gametree fixed(19, records::RULESJAPANESE, true, 2);
  fixed.addblacksetup({b("D4"), b("Q16")});
  // With two handicap stones already set up, white has the move.
  EXPECT_EQ(fixed.colourtomove(), WHITE);

  // Free placement: black keeps the move until the handicap count is reached.
  gametree free(19, records::RULESJAPANESE, true, 2);
  // Each black child counts toward the handicap of 2, so black moves again after one.
  free.addchild(b("D4"), 1);
  EXPECT_EQ(free.colourtomove(), BLACK);
  free.addchild(b("Q16"), 2);
  EXPECT_EQ(free.colourtomove(), WHITE);
}

TEST(GameTree, CommentsAndKeptProperties) {
  gametree tree(19, records::RULESJAPANESE, true, 0);
  tree.setcomment("first");
  // Both \n and \r\n become CR LF, and the new text follows the old with no separator.
  tree.addtocomment("\nsecond\r\nthird");
  EXPECT_EQ(tree.getcomment(), "first\r\nsecond\r\nthird");
  EXPECT_TRUE(tree.hasnote());
  tree.current()->kept.push_back({"FG", "FG", {"259"}});
  tree.current()->kept.push_back({"KO", "KO", {""}});
  tree.current()->kept.push_back({"XX", "XX", {"a]b", "c\\"}});
  std::string comment, status = "before";
  // showcomment appends to the status it is given rather than replacing it.
  tree.showcomment(comment, status);
  EXPECT_EQ(comment, tree.getcomment());
  // The status lists kept properties except FG, with values as they stand, followed by a notice.
  EXPECT_EQ(status, "beforeKO[]XX[a]b][c\\] : Unrecognized properties preserved and ignored.  ");
  std::string written;
  tree.writekept(written);
  EXPECT_EQ(written, "FG[259]KO[]XX[a\\]b][c\\\\]");

  tree.current()->kept.erase(tree.current()->kept.begin() + 1, tree.current()->kept.end());
  status.clear();
  tree.showcomment(comment, status);
  // FG alone adds nothing to the status.
  EXPECT_EQ(status, "");
}

TEST(GameTree, NodeFlagsTimesAndValues) {
  gametree tree(19, records::RULESJAPANESE, true, 0);
  EXPECT_FALSE(tree.anycorrect());
  tree.addchild(b("D4"), 1);
  tree.toparent();
  tree.addchild(b("C3"), 1);
  EXPECT_FALSE(tree.anycorrect());
  tree.setcorrect(true);
  tree.toparent();
  tree.tofirstchild();
  EXPECT_FALSE(tree.iscorrect());
  // anycorrect is true at D4 because its sibling C3 is marked correct.
  EXPECT_TRUE(tree.anycorrect());
  // No recorded time gives -1, and so does colour 7.
  EXPECT_EQ(tree.timeleft(BLACK), -1);
  tree.settimeleft(WHITE, 300);
  EXPECT_EQ(tree.timeleft(WHITE), 300);
  EXPECT_EQ(tree.timeleft(7), -1);
  tree.setnesting(3);
  EXPECT_EQ(tree.nesting(), 3);
  tree.setvalue(12);
  EXPECT_EQ(tree.current()->value, 12);
  std::vector<std::string> messages;
  tree.setmessagehandler([&](const std::string &text) { messages.push_back(text); });
  // An unknown extension is refused with exactly one message.
  EXPECT_FALSE(tree.savefile("game.xyz"));
  EXPECT_EQ(messages, (std::vector<std::string>{"Unrecognized file save extension"}));
}

}  // namespace
