#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "records/boardfixture.h"
#include "records/gametree.h"

namespace {

using records::BLACK;
using records::gametree;
using records::goboard;
using records::movenode;
using records::packedmove;
using records::stonelist;
using records::WHITE;
using recordstest::boardtext;

using recordstest::b;
using recordstest::mv;
using recordstest::w;

// Records what the tree queues, and keeps an engine board of its own that
// follows the calls as the engine would.
struct recordingsink : records::enginesink {
  std::vector<std::string> calls;
  std::vector<packedmove> plays;  // the engine's stack of plays
  int size = 19;

  void queuemove(packedmove move, int rules) override {
    calls.push_back("move " + records::movetext(move, size) + "/" + std::to_string(move.colour()) + " rules " +
                    std::to_string(rules));
    plays.push_back(move);
  }
  void queuesetup(packedmove entry, int) override {
    calls.push_back("setup " + records::movetext(entry, size) + "/" + std::to_string(entry.colour()));
    entry.setkind(3);  // marks a setup play on the stack
    plays.push_back(entry);
  }
  void queuetakeback(int) override {
    calls.push_back("takeback");
    if (!plays.empty())
      plays.pop_back();
  }
  // The engine's position: its stack played out on the starting board.
  std::string position(goboard board) const {
    for (packedmove play : plays) {
      stonelist list;
      packedmove ko;
      if (play.kind() == 3) {
        play.setkind(records::MOVEPOINT);
        board.boardsetup(play, list);
      } else {
        board.boardplay(play, records::RULESJAPANESE, ko, list);
      }
    }
    return boardtext(board);
  }
};

// Everything the record's board and its undo state show.
struct treestate {
  recordstest::boardstate board;
  packedmove ko;
  int depth;
  bool operator==(const treestate &o) const { return board == o.board && ko == o.ko && depth == o.depth; }
};

treestate stateof(const gametree &tree) { return {recordstest::stateof(tree.board), tree.kopoint, tree.depth}; }

// The position the current node should show, worked out from the path:
// the root's setup, then each node's move and its setup entries, placed by
// hand. Answers the board's text, the capture counts and the play count.
struct expected {
  std::string text;
  int captures[2] = {0, 0};
  int plays = 0;
};

// The board with the root's setup stones, as placesetup leaves it.
goboard rootboard(const gametree &tree) {
  goboard board(tree.boardsize());
  const movenode *root = tree.root();
  for (packedmove s : root->blacksetup)
    board.boardplace(packedmove::point(s.x(), s.y(), BLACK));
  for (packedmove s : root->whitesetup)
    board.boardplace(packedmove::point(s.x(), s.y(), WHITE));
  for (packedmove s : root->emptysetup)
    board.boardremove(s);
  return board;
}

expected replayfromscratch(const gametree &tree) {
  std::vector<const movenode *> path;
  for (const movenode *node = tree.current(); !node->isroot(); node = node->parent)
    path.push_back(node);
  goboard board = rootboard(tree);
  expected result;
  for (auto node = path.rbegin(); node != path.rend(); ++node) {
    if (!(*node)->move.isnone()) {
      packedmove ko;
      stonelist taken;
      board.boardplay((*node)->move, tree.rules, ko, taken);
      ++result.plays;
    }
    const stonelist *lists[3] = {&(*node)->blacksetup, &(*node)->whitesetup, &(*node)->emptysetup};
    const int colours[3] = {BLACK, WHITE, records::NOCOLOUR};
    for (int i = 0; i < 3; ++i)
      for (packedmove s : *lists[i]) {
        board.stones[s.x() * 19 + s.y()] = static_cast<uint8_t>(colours[i]);
        ++result.plays;
      }
  }
  result.text = boardtext(board);
  result.captures[0] = board.captures[0];
  result.captures[1] = board.captures[1];
  return result;
}

void expectconsistent(const gametree &tree, const recordingsink &sink) {
  expected e = replayfromscratch(tree);
  ASSERT_EQ(boardtext(tree.board), e.text);
  ASSERT_EQ(tree.board.captures[0], e.captures[0]);
  ASSERT_EQ(tree.board.captures[1], e.captures[1]);
  ASSERT_EQ(tree.depth, e.plays);
  ASSERT_EQ(tree.board.depth, e.plays);
  ASSERT_EQ(tree.board.hash(), recordstest::stonehash(tree.board));
  ASSERT_EQ(static_cast<int>(sink.plays.size()), tree.depth);
  ASSERT_EQ(sink.position(rootboard(tree)), e.text);
}

// A 9x9 record: black D4 W E4 ... with a node that carries a move and
// setup stones, one of them on an occupied point and one emptied point.
struct smallrecord : ::testing::Test {
  gametree tree{9, records::RULESJAPANESE, true, 0};
  recordingsink sink;
  std::vector<std::string> messages;
  packedmove p(const char *text, int colour) { return records::parsemove(9, colour, text); }
  void SetUp() override {
    sink.size = 9;
    tree.setenginesink(&sink);
    tree.setmessagehandler([this](const std::string &text) { messages.push_back(text); });
  }
};

TEST_F(smallrecord, StepOverAMoveWithSetupStonesAndBack) {
  // White A9 in atari: a black setup stone on A8 must not capture it.
  tree.root()->whitesetup = {p("A9", WHITE)};
  tree.root()->blacksetup = {p("B9", BLACK)};
  ASSERT_TRUE(tree.placesetup());
  tree.addchild(p("E5", BLACK), 1);
  tree.current()->blacksetup = {p("A8", BLACK)};
  tree.current()->whitesetup = {p("B9", WHITE)};  // over the black setup stone
  tree.current()->emptysetup = {p("A9", records::NOCOLOUR)};
  tree.toroot();
  treestate before = stateof(tree);

  ASSERT_TRUE(tree.stepforward(true, false));
  EXPECT_EQ(tree.depth, 4);
  EXPECT_EQ(boardtext(tree.board),
            ".O.......\nX........\n.........\n.........\n....X....\n.........\n.........\n.........\n.........\n");
  EXPECT_EQ(tree.board.captures[0] + tree.board.captures[1], 0);
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"move E5/0 rules 0", "setup A8/0", "setup B9/1", "setup A9/2"}));
  expectconsistent(tree, sink);

  tree.stepback(true, true);
  EXPECT_EQ(stateof(tree), before);
  EXPECT_TRUE(tree.atroot());
  EXPECT_EQ(sink.plays.size(), 0u);
  EXPECT_EQ(sink.calls.size(), 8u);
}

TEST_F(smallrecord, StepBackRestoresCapturesAndTheKoPoint) {
  // Black takes a ko; the record goes on with a white move elsewhere.
  tree.root()->blacksetup = {p("B9", BLACK), p("A8", BLACK), p("B7", BLACK)};
  tree.root()->whitesetup = {p("C9", WHITE), p("B8", WHITE), p("D8", WHITE), p("C7", WHITE)};
  ASSERT_TRUE(tree.placesetup());
  ASSERT_TRUE(tree.addmove(p("C8", BLACK), false, true, true));
  packedmove ko = tree.kopoint;
  EXPECT_EQ(ko, p("B8", WHITE));
  EXPECT_FALSE(tree.addmove(p("B8", WHITE), false, true, true));  // the retake
  ASSERT_TRUE(tree.addmove(p("J1", WHITE), false, true, true));
  EXPECT_TRUE(tree.kopoint.isnone());
  tree.stepback(true, true);
  EXPECT_EQ(tree.kopoint, ko);
  EXPECT_EQ(tree.board.captures[WHITE], 1);
  tree.stepback(true, true);
  EXPECT_TRUE(tree.kopoint.isnone());
  EXPECT_EQ(tree.board.captures[WHITE], 0);
  EXPECT_EQ(tree.board.stoneat(1, 1), WHITE);
  expectconsistent(tree, sink);
}

TEST(MoveTreePlay, KoRecaptureInARecordDependsOnTheRules) {
  for (int rules : {records::RULESJAPANESE, records::RULESCHINESE}) {
    gametree tree(9, rules, true, 0);
    auto p = [](const char *text, int colour) { return records::parsemove(9, colour, text); };
    tree.root()->blacksetup = {p("B9", BLACK), p("A8", BLACK), p("B7", BLACK)};
    tree.root()->whitesetup = {p("C9", WHITE), p("B8", WHITE), p("D8", WHITE), p("C7", WHITE)};
    tree.placesetup();
    tree.addchild(p("C8", BLACK), 1);
    tree.addchild(p("B8", WHITE), 2);  // the immediate retake
    tree.toroot();
    ASSERT_TRUE(tree.stepforward(false, false));
    treestate before = stateof(tree);
    EXPECT_EQ(tree.stepforward(false, false), rules == records::RULESJAPANESE) << rules;
    if (rules != records::RULESJAPANESE) {
      EXPECT_EQ(stateof(tree), before);
      EXPECT_EQ(tree.currentmove(), p("C8", BLACK));
      EXPECT_TRUE(tree.stepforward(false, true));  // no check: taken as it stands
    }
  }
}

TEST_F(smallrecord, ReplayNodeCyclesThroughTheVariations) {
  tree.addmove(p("C3", BLACK), false, true, true);
  tree.addmove(p("D4", WHITE), false, true, true);
  tree.stepback(true, true);
  tree.addmove(p("E5", WHITE), false, true, true);
  tree.stepback(true, true);
  tree.addmove(p("F6", WHITE), false, true, true);
  EXPECT_EQ(tree.nodenumber(), 2);
  // From the third, the first comes back.
  const char *expected[] = {"F6", "D4", "E5", "F6"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(tree.currentmove(), p(expected[i], WHITE)) << i;
    expectconsistent(tree, sink);
    if (i < 3) {
      ASSERT_TRUE(tree.replaynode(false, true));
    }
  }
}

TEST_F(smallrecord, ReplayNodeRefusesAnIllegalVariation) {
  tree.addmove(p("C3", BLACK), false, true, true);
  tree.addmove(p("D4", WHITE), false, true, true);
  tree.stepback(true, true);
  tree.addchild(p("C3", WHITE), 2);  // on the black stone
  tree.toparent();
  ASSERT_TRUE(tree.stepforward(true, false));
  ASSERT_EQ(tree.currentmove(), p("D4", WHITE));
  EXPECT_FALSE(tree.replaynode(false, true));
  EXPECT_EQ(tree.currentmove(), p("C3", BLACK));  // on the parent
  EXPECT_EQ(messages, (std::vector<std::string>{"Illegal move in game record at C3"}));
  expectconsistent(tree, sink);
  // Without the check the board still cannot put a stone on a stone.
  ASSERT_TRUE(tree.stepforward(true, false));
  EXPECT_FALSE(tree.replaynode(true, true));
  expectconsistent(tree, sink);
}

TEST_F(smallrecord, AddMoveFollowsAnExistingChild) {
  ASSERT_TRUE(tree.addmove(p("C3", BLACK), false, true, true));
  EXPECT_EQ(tree.nodenumber(), 1);
  tree.current()->whitesetup = {p("G7", WHITE)};
  tree.current()->blacksetup = {p("G6", BLACK)};
  tree.toroot();
  tree.board.clearboard();
  tree.depth = 0;
  sink.plays.clear();
  ASSERT_TRUE(tree.addmove(p("C3", BLACK), false, true, true));
  EXPECT_EQ(tree.root()->childcount(), 1);
  EXPECT_EQ(tree.depth, 3);
  expectconsistent(tree, sink);
  // The new child's number is the depth after the play.
  ASSERT_TRUE(tree.addmove(p("D4", WHITE), false, true, true));
  EXPECT_EQ(tree.nodenumber(), 4);
  EXPECT_FALSE(tree.addmove(p("D4", BLACK), false, true, true));  // occupied
  EXPECT_FALSE(tree.addmove(p("D4", BLACK), true, true, true));   // even forced
  EXPECT_FALSE(tree.addmove(packedmove(), true, true, true));
  expectconsistent(tree, sink);
}

TEST_F(smallrecord, NoStepGrowsThePlaysPastTheLimit) {
  for (int i = 0; i < records::MAXPLAYDEPTH - 2; ++i)
    ASSERT_TRUE(tree.addmove(packedmove::pass(i % 2), false, false, false));
  ASSERT_EQ(tree.depth, records::MAXPLAYDEPTH - 2);
  // A node with a move and two setup stones needs three plays: too many.
  tree.addchild(p("E5", BLACK), tree.depth + 1);
  tree.current()->blacksetup = {p("A1", BLACK), p("B1", BLACK)};
  tree.toparent();
  EXPECT_FALSE(tree.stepforward(false, false));
  EXPECT_FALSE(tree.addmove(p("E5", BLACK), false, false, false));
  EXPECT_EQ(tree.depth, records::MAXPLAYDEPTH - 2);
  // A variation that fits where the current one does not, and back.
  ASSERT_TRUE(tree.addmove(p("J9", BLACK), false, false, false));
  EXPECT_FALSE(tree.replaynode(false, false));  // E5 with its setup does not fit
  EXPECT_EQ(tree.currentmove(), p("J9", BLACK));
  ASSERT_TRUE(tree.addmove(p("J8", WHITE), false, false, false));
  EXPECT_EQ(tree.depth, records::MAXPLAYDEPTH);
  EXPECT_FALSE(tree.addmove(p("J7", BLACK), false, false, false));
  EXPECT_FALSE(tree.playmove(p("J7", BLACK), false));
  EXPECT_FALSE(tree.playsetup(p("J7", BLACK), false));
  EXPECT_EQ(tree.depth, records::MAXPLAYDEPTH);
  tree.stepback(false, true);
  tree.stepback(false, true);
  EXPECT_EQ(tree.depth, records::MAXPLAYDEPTH - 2);
}

TEST_F(smallrecord, ResendLineSendsMovesAndSetupsAsTheBoardHasThem) {
  tree.root()->blacksetup = {p("C3", BLACK), p("G7", BLACK)};
  tree.root()->emptysetup = {p("E5", records::NOCOLOUR)};
  tree.placesetup();
  tree.addmove(p("D4", WHITE), false, false, true);
  tree.addchild(packedmove::none(BLACK), 2);  // a node of setup only
  tree.addblacksetup({p("A1", BLACK)});
  tree.addemptysetup({p("C3", records::NOCOLOUR)});
  tree.toparent();
  ASSERT_TRUE(tree.stepforward(false, false));
  ASSERT_TRUE(tree.addmove(p("F6", BLACK), false, false, true));
  movenode *here = tree.current();
  ASSERT_TRUE(tree.resendline());
  EXPECT_EQ(tree.current(), here);
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"setup C3/0", "setup G7/0", "setup E5/2", "move D4/1 rules 0",
                                                  "setup A1/0", "setup C3/2", "move F6/0 rules 0"}));
  EXPECT_EQ(sink.position(goboard(9)), boardtext(tree.board));
}

TEST(MoveTreePlay, GameOverByTwoPasses) {
  struct passcase {
    int rules;
    int firstcolour;
    bool over;
  };
  const passcase cases[] = {
      {records::RULESAMERICAN, BLACK, true},
      {records::RULESAMERICAN, WHITE, false},
      {records::RULESJAPANESE, BLACK, true},
      {records::RULESJAPANESE, WHITE, true},
  };
  for (const passcase &c : cases) {
    gametree tree(9, c.rules, true, 0);
    tree.addmove(records::parsemove(9, c.firstcolour, "E5"), false, false, false);
    tree.addmove(packedmove::pass(c.firstcolour), false, false, false);
    EXPECT_FALSE(tree.isgameover());
    tree.addmove(packedmove::pass(1 - c.firstcolour), false, false, false);
    EXPECT_EQ(tree.isgameover(), c.over) << c.rules << " " << c.firstcolour;
    tree.addmove(packedmove::pass(c.firstcolour), false, false, false);
    tree.stepback(false, true);
    EXPECT_FALSE(tree.isgameover());  // not at the end of the line
  }
}

std::string labelat(const gametree &tree, const char *point) {
  packedmove m = mv(point, 0);
  return std::string(tree.board.label(m.x(), m.y()).data());
}

TEST(MoveTreePlay, LettersTheChildrenOrTheSiblings) {
  gametree tree(19, records::RULESJAPANESE, true, 0);
  tree.addmove(b("D4"), false, false, false);
  tree.stepback(false, false);
  tree.addmove(b("Q16"), false, false, false);
  tree.stepback(false, false);
  tree.addmove(packedmove::pass(BLACK), false, false, false);
  tree.stepback(false, false);
  tree.addmove(b("C3"), false, false, false);
  tree.stepback(false, true);
  EXPECT_EQ(labelat(tree, "D4"), "a");
  EXPECT_EQ(labelat(tree, "Q16"), "b");
  EXPECT_EQ(labelat(tree, "C3"), "d");  // the pass used up "c"

  tree.setshowsiblings(true);
  tree.tofirstchild();
  tree.tonextsibling();
  tree.tonextsibling();
  tree.tonextsibling();  // C3, the fourth
  tree.board.clearlabels();
  tree.lettervariations();
  EXPECT_EQ(labelat(tree, "D4"), "@");
  EXPECT_EQ(labelat(tree, "Q16"), "a");
  EXPECT_EQ(labelat(tree, "C3"), "1");  // its own number
  tree.toparent();
  tree.tofirstchild();
  tree.tonextsibling();  // Q16
  tree.board.clearlabels();
  tree.lettervariations();
  EXPECT_EQ(labelat(tree, "D4"), "@");
  EXPECT_EQ(labelat(tree, "Q16"), "1");
  EXPECT_EQ(labelat(tree, "C3"), "c");
}

TEST(MoveTreePlay, NextLabelLetter) {
  gametree tree(19, records::RULESJAPANESE, true, 0);
  EXPECT_EQ(tree.nextlabelletter(), "A");
  tree.addmark(b("D4"), records::MARKTEXTLABEL, "C");
  tree.addmark(b("D5"), records::MARKTEXTLABEL, "A");
  tree.addmark(b("D6"), records::MARKTEXTLABEL, "x");
  tree.addmark(b("D7"), records::MARKTEXTLABEL, "QQ");
  tree.addmark(b("D8"), records::MARKPLAINLABEL, "M");
  EXPECT_EQ(tree.nextlabelletter(), "D");
  tree.addmark(b("D9"), records::MARKTEXTLABEL, "Z");
  EXPECT_EQ(tree.nextlabelletter(), "[");
}

TEST(MoveTreePlay, MoveNumbersAlongTheLine) {
  gametree tree(19, records::RULESJAPANESE, true, 0);
  tree.addmove(b("D4"), false, false, false);
  tree.addmove(w("Q16"), false, false, false);
  tree.addmove(packedmove::pass(BLACK), false, false, false);
  tree.addmove(w("C3"), false, false, false);
  tree.toparent();
  tree.toparent();
  EXPECT_EQ(tree.movenumberat(15, 3), 2);
  EXPECT_EQ(tree.movenumberat(2, 16), 0);  // C3 is below the current node
  EXPECT_EQ(tree.movenumberat(0, 0), 0);   // neither the root nor a pass
  EXPECT_EQ(tree.movenumbered(1), b("D4"));
  EXPECT_EQ(tree.movenumbered(0), packedmove());
  EXPECT_EQ(tree.countmoves(), 4);
  EXPECT_EQ(tree.nodenumber(), 2);
}

TEST_F(smallrecord, PlaceSetupPutsTheRootStones) {
  EXPECT_FALSE(tree.placesetup());  // nothing listed
  EXPECT_TRUE(messages.empty());
  tree.root()->blacksetup = {p("C3", BLACK)};
  tree.root()->whitesetup = {p("D4", WHITE)};
  EXPECT_TRUE(tree.placesetup());
  EXPECT_EQ(tree.depth, 0);
  EXPECT_EQ(tree.board.stoneat(3, 5), WHITE);
  EXPECT_EQ(tree.board.hash(), recordstest::stonehash(tree.board));
  // Again: the points are taken now.
  EXPECT_FALSE(tree.placesetup());
  EXPECT_EQ(messages, (std::vector<std::string>{"Illegal setup stone in game record"}));
  tree.board.clearboard();
  tree.root()->emptysetup = {p("D4", records::NOCOLOUR)};
  EXPECT_TRUE(tree.placesetup());
  EXPECT_EQ(tree.board.stoneat(3, 5), records::NOCOLOUR);
}

// Random records with variations, setup stones (on empty and occupied
// points, and emptied points), passes and captures, walked at random: after
// every step the record's board is what a replay from scratch gives, and the
// engine's stack of plays matches it.
TEST(MoveTreePlay, RandomWalksKeepTheBoardAsAFreshReplay) {
  std::mt19937 random(12345);
  int captures = 0, setupsoverstones = 0, illegal = 0, replays = 0;
  for (int game = 0; game < 40; ++game) {
    int size = 5 + static_cast<int>(random() % 3);
    gametree tree(size, static_cast<int>(random() % 5), random() % 2 == 0, 0);
    recordingsink sink;
    tree.setenginesink(&sink);
    tree.setmessagehandler([](const std::string &) {});
    auto randompoint = [&](int colour) {
      return packedmove::point(static_cast<int>(random() % size), static_cast<int>(random() % size), colour);
    };
    for (int step = 0; step < 150; ++step) {
      int choice = static_cast<int>(random() % 10);
      if (choice < 4) {
        packedmove m = random() % 15 == 0 ? packedmove::pass(tree.colourtomove()) : randompoint(tree.colourtomove());
        int before = tree.board.captures[0] + tree.board.captures[1];
        if (tree.addmove(m, false, true, true)) {
          captures += tree.board.captures[0] + tree.board.captures[1] > before;
          if (random() % 6 == 0) {
            // Setup stones on a fresh first child, entered by stepping forward.
            tree.addchild(random() % 3 ? packedmove::none(BLACK) : randompoint(1 - m.colour()), tree.depth + 1);
            for (int k = 0; k < 3; ++k) {
              packedmove s = randompoint(static_cast<int>(random() % 3));
              setupsoverstones += tree.board.stoneat(s.x(), s.y()) != records::NOCOLOUR;
              (s.colour() == BLACK   ? tree.current()->blacksetup
               : s.colour() == WHITE ? tree.current()->whitesetup
                                     : tree.current()->emptysetup)
                  .push_back(s);
            }
            tree.promote();
            tree.toparent();
            tree.stepforward(true, false);
          }
        }
      } else if (choice < 6) {
        if (!tree.atroot())
          tree.stepback(true, random() % 2 == 0);
      } else if (choice < 8) {
        tree.stepforward(true, random() % 4 == 0);
      } else if (!tree.atroot()) {
        ++replays;
        illegal += !tree.replaynode(random() % 4 == 0, true);
      }
      expectconsistent(tree, sink);
      if (::testing::Test::HasFatalFailure()) {
        ADD_FAILURE() << "game " << game << " step " << step;
        return;
      }
    }
    recordingsink fresh;
    tree.setenginesink(&fresh);
    ASSERT_TRUE(tree.resendline());
    EXPECT_EQ(fresh.position(goboard(size)), boardtext(tree.board));
  }
  // The walks met what they are meant to test.
  EXPECT_GT(captures, 20);
  EXPECT_GT(setupsoverstones, 10);
  EXPECT_GT(replays, 100);
  EXPECT_GT(illegal, 0);
}

}  // namespace
