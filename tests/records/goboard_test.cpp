/*
 * Tests the goboard model: plays with captures and their undo, ko points, repeated positions and
 * suicide under the rule codes 0 to 4, setup plays, hashing, groups and liberties, labels and
 * highlights. Each test builds a board from rows of text with makeboard, where 'X' is black and
 * 'O' is white. The stateof snapshot is compared before and after, to show that an undo, an
 * unsetup or a legality test restores everything. A boardplay is reversed by boardundo with the
 * same move and the taken list it filled. Setup plays are reversed by boardunsetup in reverse
 * order, each with its own held list.
 */
#include "records/goboard.h"

#include <gtest/gtest.h>

#include "records/boardfixture.h"

namespace {

using records::BLACK;
using records::goboard;
using records::packedmove;
using records::stonelist;
using records::WHITE;
using recordstest::boardtext;
using recordstest::makeboard;
using recordstest::stateof;

// x is the column and y the row of the board text: black(0, 1) is the first character of the
// second row.
packedmove black(int x, int y) { return packedmove::point(x, y, BLACK); }
packedmove white(int x, int y) { return packedmove::point(x, y, WHITE); }

// Black to take a ko at (2, 1), capturing the white stone at (1, 1).
goboard koboard() {
  // After the capture, the black stone at (2, 1) is surrounded by white at (2, 0), (3, 1) and (2,
  // 2). Its only liberty is the emptied (1, 1), which makes the ko.
  return makeboard({
      ".XO..",
      "XO.O.",
      ".XO..",
      ".....",
      ".....",
  });
}

// A play followed by its undo leaves everything as it was.
TEST(BoardModel, CapturesAndUndoRestoresStonesCountsAndHash) {
  goboard board = makeboard({
      "OX...",
      ".....",
      ".....",
      ".....",
      ".....",
  });
  auto before = stateof(board);
  packedmove ko;
  stonelist taken;
  // White (0, 0) has black at (1, 0), so (0, 1) is its last liberty and the play removes it.
  ASSERT_TRUE(board.boardplay(black(0, 1), records::RULESJAPANESE, ko, taken));
  EXPECT_EQ(boardtext(board), ".X...\nX....\n.....\n.....\n.....\n");
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0], white(0, 0));
  EXPECT_EQ(board.captures[WHITE], 1);
  EXPECT_EQ(board.captures[BLACK], 0);
  EXPECT_TRUE(ko.isnone());  // the capturing stone has friends: no ko
  EXPECT_EQ(board.depth, 1);
  // stonehash recomputes the hash from the stones on the board, so the hash kept up to date by
  // each play must agree with it.
  EXPECT_EQ(board.hash(), recordstest::stonehash(board));
  // The undo needs the move just played and the list of stones it took, to put those stones back.
  board.boardundo(black(0, 1), taken);
  EXPECT_EQ(stateof(board), before);
}

TEST(BoardModel, LoneStoneCapturingOneSetsTheKoPoint) {
  goboard board = koboard();
  packedmove ko;
  stonelist taken;
  ASSERT_TRUE(board.boardplay(black(2, 1), records::RULESJAPANESE, ko, taken));
  EXPECT_EQ(ko, white(1, 1));
  // With the ko point given, white's retake is refused under every code from 0 to 4.
  for (int rules = 0; rules <= 4; ++rules)
    EXPECT_FALSE(board.islegal(white(1, 1), rules, ko)) << rules;
  // Without the ko point only the repetition test can refuse the retake:
  // Japanese rules have none.
  EXPECT_TRUE(board.islegal(white(1, 1), records::RULESJAPANESE, packedmove()));
  // The retake recreates the position before black's capture, so codes 1 to 4 refuse it through
  // the repetition check alone.
  for (int rules = 1; rules <= 4; ++rules)
    EXPECT_FALSE(board.islegal(white(1, 1), rules, packedmove())) << rules;
  // A move elsewhere is still fine.
  EXPECT_TRUE(board.islegal(white(4, 4), records::RULESCHINESE, ko));
}

TEST(BoardModel, CapturingTwoStonesSetsNoKo) {
  goboard board = makeboard({
      ".XXO.",
      "XOO.O",
      ".XXO.",
      ".....",
      ".....",
  });
  packedmove ko;
  stonelist taken;
  // The whites at (1, 1) and (2, 1) have (3, 1) as their only liberty. The lone black stone takes
  // two, so there is no ko.
  ASSERT_TRUE(board.boardplay(black(3, 1), records::RULESJAPANESE, ko, taken));
  EXPECT_EQ(taken.size(), 2u);
  EXPECT_TRUE(ko.isnone());
}

TEST(BoardModel, RepeatedPositionIsRefusedOnlyOutsideJapaneseRules) {
  // The ko again, with passes between the capture and the retake: the
  // retake recreates the position before the capture.
  goboard board = koboard();
  packedmove ko;
  stonelist taken;
  ASSERT_TRUE(board.boardplay(black(2, 1), records::RULESCHINESE, ko, taken));
  ASSERT_TRUE(board.boardplay(packedmove::pass(WHITE), records::RULESCHINESE, ko, taken));
  ASSERT_TRUE(board.boardplay(packedmove::pass(BLACK), records::RULESCHINESE, ko, taken));
  // The passes cleared the ko point, so from here only the repetition check can refuse the retake.
  EXPECT_TRUE(ko.isnone());
  EXPECT_TRUE(board.islegal(white(1, 1), records::RULESJAPANESE, ko));
  EXPECT_FALSE(board.islegal(white(1, 1), records::RULESCHINESE, ko));
  EXPECT_FALSE(board.islegal(white(1, 1), records::RULESAMERICAN, ko));
}

TEST(BoardModel, SuicideRules) {
  goboard board = makeboard({
      "XO...",
      ".O...",
      "O....",
      ".....",
      "...O.",
  });
  // Filling the last liberty of two stones.
  for (int rules = 0; rules <= 4; ++rules) {
    bool several = rules == records::RULESGOE || rules == records::RULESCGOS;
    // Black (0, 1) joins black (0, 0), leaving both without a liberty and capturing nothing. White
    // (1, 0) and (1, 1) still have (2, 0), (2, 1) and (1, 2).
    EXPECT_EQ(board.islegal(black(0, 1), rules, packedmove()), several) << rules;
  }
  // A lone stone without liberties is illegal under every code.
  goboard corner = makeboard({
      ".O...",
      "O....",
      ".....",
      ".....",
      ".....",
  });
  for (int rules = 0; rules <= 4; ++rules)
    EXPECT_FALSE(corner.islegal(black(0, 0), rules, packedmove())) << rules;

  packedmove ko;
  stonelist taken;
  auto before = stateof(board);
  // Under the suicide-allowing code, the play removes both black stones, its own among them.
  ASSERT_TRUE(board.boardplay(black(0, 1), records::RULESGOE, ko, taken));
  EXPECT_EQ(boardtext(board), ".O...\n.O...\nO....\n.....\n...O.\n");
  EXPECT_EQ(board.captures[BLACK], 2);  // counted for the mover's colour
  EXPECT_EQ(board.captures[WHITE], 0);
  EXPECT_EQ(taken.front(), black(0, 1));  // the move itself heads the list
  EXPECT_EQ(board.hash(), recordstest::stonehash(board));
  board.boardundo(black(0, 1), taken);
  EXPECT_EQ(stateof(board), before);
}

TEST(BoardModel, LegalityTestLeavesTheBoardAsItWas) {
  goboard board = makeboard({
      ".XO..",
      "XO.O.",
      ".XOX.",
      "XO...",
      "O....",
  });
  packedmove ko;
  stonelist taken;
  ASSERT_TRUE(board.boardplay(black(2, 1), records::RULESCHINESE, ko, taken));
  auto before = stateof(board);
  const packedmove tries[] = {white(1, 1), white(3, 2), black(0, 4), white(0, 0), black(4, 4), black(0, 2),
                              packedmove::pass(WHITE), packedmove(), black(1, 0)};
  for (packedmove m : tries)
    for (int rules = 0; rules <= 4; ++rules) {
      // The result does not matter here, only that nothing on the board changes, including after
      // the ko retake, an occupied point, a pass and an empty move.
      board.islegal(m, rules, ko);
      ASSERT_EQ(stateof(board), before) << records::movetext(m, 5) << " rules " << rules;
    }
  // A default-constructed packedmove holds no move and is refused.
  EXPECT_FALSE(board.islegal(packedmove(), records::RULESJAPANESE, ko));
  EXPECT_FALSE(board.islegal(black(1, 0), records::RULESJAPANESE, ko));  // occupied
  EXPECT_TRUE(board.islegal(packedmove::pass(BLACK), records::RULESJAPANESE, ko));
}

TEST(BoardModel, PlaysThatCannotBeTakenAreRefusedWithoutChange) {
  goboard board = makeboard({
      "X....",
      ".....",
      ".....",
      ".....",
      ".....",
  });
  auto before = stateof(board);
  packedmove ko;
  stonelist taken;
  EXPECT_FALSE(board.boardplay(white(0, 0), records::RULESJAPANESE, ko, taken));  // occupied
  // On a 5×5 board, columns run from 0 to 4, so x = 5 is outside.
  EXPECT_FALSE(board.boardplay(white(5, 0), records::RULESJAPANESE, ko, taken));  // off the board
  EXPECT_FALSE(board.boardplay(packedmove(), records::RULESJAPANESE, ko, taken));
  EXPECT_EQ(stateof(board), before);
  // The hash stack has room for HASHSTACKSIZE - 1 plays, then refuses.
  int plays = 0;
  // Each pass is kept on the hash stack, so the loop ends at the first refused play.
  while (board.boardplay(packedmove::pass(BLACK), records::RULESJAPANESE, ko, taken))
    ++plays;
  EXPECT_EQ(plays, records::HASHSTACKSIZE - 1);
  // With the stack full, legality tests and setup plays are refused as well.
  EXPECT_FALSE(board.islegal(white(1, 1), records::RULESCHINESE, ko));
  stonelist before2;
  EXPECT_FALSE(board.boardsetup(white(1, 1), before2));
}

TEST(BoardModel, EqualPositionsHaveEqualHashesWhateverTheOrder) {
  goboard a(9), b(9);
  a.boardplace(black(2, 3));
  a.boardplace(white(4, 4));
  a.boardplace(black(8, 8));
  b.boardplace(black(8, 8));
  b.boardplace(white(4, 4));
  b.boardplace(black(2, 3));
  // The hash XORs one boardkey per stone, with colour index 0 for black and 1 for white. The order
  // of placing stones therefore does not matter.
  EXPECT_EQ(a.hash(), b.hash());
  EXPECT_EQ(a.hash(), records::boardkey(2, 3, 0) ^ records::boardkey(4, 4, 1) ^ records::boardkey(8, 8, 0));
  EXPECT_TRUE(a.boardremove(white(4, 4)));
  // A second removal finds the point empty and fails, and placing on an occupied point fails too.
  EXPECT_FALSE(a.boardremove(white(4, 4)));
  EXPECT_FALSE(a.boardplace(white(2, 3)));
  EXPECT_EQ(a.hash(), records::boardkey(2, 3, 0) ^ records::boardkey(8, 8, 0));
  a.clearboard();
  EXPECT_EQ(a.hash(), 0u);
  EXPECT_EQ(a.stoneat(2, 3), records::NOCOLOUR);
}

TEST(BoardModel, GroupsNeighboursAndLiberties) {
  goboard board = makeboard({
      "XX...",
      "X.O..",
      ".....",
      ".....",
      ".....",
  });
  // The black group is (0, 0), (1, 0) and (0, 1). Its liberties are (2, 0), (1, 1) and (0, 2),
  // which gives 3.
  stonelist group = board.boardgroup(0, 0);
  ASSERT_EQ(group.size(), 3u);
  EXPECT_EQ(group.back(), black(0, 0));  // the start point ends the list
  EXPECT_EQ(group.front(), black(0, 1));  // the point found last heads it
  EXPECT_EQ(board.boardliberties(0, 0), 3);
  EXPECT_EQ(board.boardliberties(2, 1), 4);
  // An empty point reports no liberties.
  EXPECT_EQ(board.boardliberties(3, 3), 0);
  // For an empty start point, boardgroup returns the connected empty region: 25 points less the 4
  // stones.
  EXPECT_EQ(board.boardgroup(4, 4).size(), 25u - 4u);  // the empty region
  // Asking for neighbours of no colour gives the group's liberties.
  stonelist liberties = board.boardneighbours(group, records::NOCOLOUR);
  EXPECT_EQ(liberties.size(), 3u);
  for (packedmove p : liberties)
    EXPECT_EQ(p.colour(), records::NOCOLOUR);
  stonelist reversed = group;
  records::reverselist(reversed);
  EXPECT_EQ(reversed.front(), group.back());
}

TEST(BoardModel, CapturesAnyLooksAtNeighbourGroupsInAtari) {
  goboard board = makeboard({
      "OX...",
      "X....",
      "..OX.",
      ".....",
      ".....",
  });
  EXPECT_FALSE(board.capturesany(black(2, 1)));  // (2,2) still has three liberties
  board.boardplace(black(1, 2));
  board.boardplace(black(2, 3));
  // With black now at (1, 2) and (2, 3), white (2, 2) has only (2, 1) left, so black there
  // captures.
  EXPECT_TRUE(board.capturesany(black(2, 1)));
  // A white stone at (2, 1) captures nothing. White (0, 0) is in atari, but it does not touch (2,
  // 1).
  EXPECT_FALSE(board.capturesany(white(2, 1)));
  EXPECT_FALSE(board.capturesany(packedmove::pass(BLACK)));
  // Passes and off-board points never report a capture.
  EXPECT_FALSE(board.capturesany(black(7, 7)));
}

TEST(BoardModel, SetupPlaysReplaceWithoutCapturesAndComeBackExactly) {
  goboard board = makeboard({
      "OX...",
      "X....",
      ".....",
      ".....",
      ".....",
  });
  auto before = stateof(board);
  stonelist held1, held2, held3;
  // A white stone where black stands, beside a black stone in atari: no
  // capture either way.
  ASSERT_TRUE(board.boardsetup(white(1, 0), held1));
  // A setup of no colour empties the point.
  ASSERT_TRUE(board.boardsetup(packedmove::point(0, 0, records::NOCOLOUR), held2));
  ASSERT_TRUE(board.boardsetup(black(2, 2), held3));
  EXPECT_EQ(boardtext(board), ".O...\nX....\n..X..\n.....\n.....\n");
  EXPECT_EQ(board.captures[0] + board.captures[1], 0);
  // Each setup play counts one level of depth, like a play.
  EXPECT_EQ(board.depth, 3);
  EXPECT_EQ(board.hash(), recordstest::stonehash(board));
  board.boardunsetup(held3);
  board.boardunsetup(held2);
  board.boardunsetup(held1);
  EXPECT_EQ(stateof(board), before);
}

TEST(BoardModel, LabelsAndHighlights) {
  goboard board = makeboard({
      "XXX..",
      ".....",
      "....O",
      ".....",
      ".....",
  });
  board.setlabel(3, 3, "12");
  // A label keeps at most three characters, and the fourth byte is zero.
  EXPECT_EQ(board.label(3, 3), (records::pointlabel{'1', '2', 0, 0}));
  board.setlabel(3, 3, "abcde");
  EXPECT_EQ(board.label(3, 3), (records::pointlabel{'a', 'b', 'c', 0}));
  // markgroup sets HIGHLIGHTBIT as the first label byte of every stone in the group holding (1,
  // 0).
  board.markgroup(black(1, 0));
  for (int x = 0; x < 3; ++x)
    EXPECT_EQ(static_cast<unsigned char>(board.label(x, 0)[0]), records::HIGHLIGHTBIT);
  // White (4, 2) is not in that group and stays unmarked.
  EXPECT_EQ(board.label(4, 2)[0], 0);
  board.setlabel(0, 0, "a");  // a label overwrites a highlight
  EXPECT_EQ(board.label(0, 0)[0], 'a');
  board.clearlabels();
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y)
      EXPECT_EQ(board.label(x, y)[0], 0);
}

TEST(BoardModel, OnePerGroupKeepsTheLowestIndex) {
  goboard board = makeboard({
      ".X...",
      ".XX..",
      ".....",
      "...O.",
      ".....",
  });
  int flags[25] = {};
  // Flags are indexed y * 5 + x. Black (1, 0), (1, 1) and (2, 1) form one group at indices 1, 6
  // and 7.
  flags[0 * 5 + 1] = flags[1 * 5 + 1] = flags[1 * 5 + 2] = 1;
  flags[3 * 5 + 3] = 1;
  // Only the lowest flagged index of each group stays set: 1 for the black group and 18 for the
  // lone white stone.
  board.onepergroup(flags);
  int expected[25] = {};
  expected[1] = 1;
  expected[3 * 5 + 3] = 1;
  for (int i = 0; i < 25; ++i)
    EXPECT_EQ(flags[i], expected[i]) << i;
}

}  // namespace
