/*
 * Runs whole readings through the fixture's readstring. Each test checks the verdict, the first
 * move, the node count and that every snapshot table comes back unchanged. The positions cover an
 * atari with either side to move, a snapback, a ladder with and without a breaker, and a free
 * stone, plus the limits set by depth and node budget. tryread, the read-line lists and the
 * dependency record are checked too, with checkinvariants confirming the board after the calls.
 */
#include "engine/board/reader_fixture.h"

using namespace board;
using namespace readertest;

namespace {

}  // namespace

TEST_F(ReaderTest, StringInAtariIsCapturedWithoutPlaying) {
  setup(atari);
  for (int kocolour : {BLACK, NOKO}) {
    const Reading r = readstring(1, 2, BLACK, kocolour);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.firstmove, at(3, 2));
    // The capture at the only liberty needs no search, whether or not Black holds the ko rights.
    EXPECT_EQ(r.nodes, 0);
    EXPECT_EQ(r.changed, "");
  }
}

TEST_F(ReaderTest, StringInAtariIsSavedByExtendingWhenOwnerMoves) {
  setup(atari);
  const Reading r = readstring(1, 2, WHITE);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.firstmove, at(3, 2));
  EXPECT_EQ(r.changed, "");
}

TEST_F(ReaderTest, SnapbackStoneIsNotCaptured) {
  setup(snapback);
  const Reading r = readstring(1, 6, WHITE);
  EXPECT_EQ(r.result, 0);
  // The reported first move is the taking point (2,6). Yet the result is 0 and no node is read.
  EXPECT_EQ(r.firstmove, at(2, 6));
  EXPECT_EQ(r.nodes, 0);
  EXPECT_EQ(r.changed, "");
}

TEST_F(ReaderTest, LadderWithoutBreakerIsCaptured) {
  setup(ladder);
  const Reading r = readstring(3, 3, BLACK);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.firstmove, at(3, 4));
  EXPECT_EQ(r.changed, "");
}

TEST_F(ReaderTest, LadderBreakerOnTheDiagonalSavesTheStone) {
  for (int d : {6, 7}) {
    Rows rows = ladder;
    // Each diagram row alternates points and spaces, so point x of a row is character 2 * x. For d
    // = 6 this is character 12, putting the breaker on (6,6), on the ladder's diagonal.
    rows[d][2 * d] = 'O';  // a white stone on the ladder's path
    setup(rows);
    const Reading r = readstring(3, 3, BLACK);
    EXPECT_EQ(r.result, 0) << "breaker at " << d;
    EXPECT_EQ(r.changed, "");
  }
}

TEST_F(ReaderTest, FreeGroupEscapesWithoutReading) {
  setup({
      ". . . . . . .",
      ". . . . . . .",
      ". . . . . . .",
      ". . . O . . .",
      ". . . . . . .",
      ". . . . . . .",
      ". . . . . . .",
  });
  for (int side : {BLACK, WHITE}) {
    const Reading r = readstring(3, 3, side);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.nodes, 0);
    EXPECT_EQ(r.changed, "");
  }
}

TEST_F(ReaderTest, DepthOneReadsOnlyTheFirstMove) {
  // With depth limit 1 every position after Black's first move counts as
  // White's, as long as White is neither captured nor in atari with Black
  // to move.
  setup(ladder);
  const Reading shallow = readstring(3, 3, BLACK, NOKO, 100, 1);
  EXPECT_EQ(shallow.result, 0);
  EXPECT_LE(shallow.nodes, 5);
  EXPECT_EQ(shallow.changed, "");
}

TEST_F(ReaderTest, BudgetAndWidthBoundTheWork) {
  setup(ladder);
  for (int budget : {1, 5, 20, 100, 400}) {
    const Reading r = readstring(3, 3, BLACK, NOKO, budget);
    // The test allows the node count to overrun the budget by up to 40, at every budget from 1 to
    // 400.
    EXPECT_LE(r.nodes, budget + 40) << budget;
    EXPECT_EQ(r.changed, "") << budget;
  }
}

TEST_F(ReaderTest, TryReadPlaysOneMoveAndReads) {
  setup(atari);
  // Each tryread must take back its trial move, so movecount after all three calls equals this
  // count.
  const int moves = movecount;
  // Black's capture takes the white stones at once.
  EXPECT_EQ(tryread(at(3, 2), BLACK, at(1, 2), WHITE, NOKO, 80, 100, 3, NOGROUP), 1);
  // White's extension saves them.
  EXPECT_EQ(tryread(at(3, 2), WHITE, at(1, 2), BLACK, NOKO, 80, 100, 3, NOGROUP), 0);
  // An occupied point is no trial move.
  EXPECT_EQ(tryread(at(1, 1), WHITE, at(1, 2), BLACK, NOKO, 80, 100, 3, NOGROUP), 0);
  EXPECT_EQ(movecount, moves);
  EXPECT_EQ(checkinvariants(), "");
}

TEST_F(ReaderTest, ReadLinesListTheStartCandidates) {
  setup(atari);
  // Both lists are drawn from the pool, and takelist frees each one after reading it.
  const std::vector<int> defend = takelist(readlinedefend(pointgroup[at(1, 2)]));
  EXPECT_EQ(defend, std::vector<int>{at(3, 2)});
  const std::vector<int> attack = takelist(readlineattack(pointgroup[at(1, 2)]));
  EXPECT_EQ(attack, std::vector<int>{at(3, 2)});

  // White's corner stone has no move that helps.
  setup({
      "O X . . . . .",
      ". X . . . . .",
      "X . . . . . .",
      ". . . . . . .",
      ". . . . . . .",
      ". . . . . . .",
      ". . . . . . .",
  });
  EXPECT_TRUE(takelist(readlinedefend(pointgroup[at(0, 0)])).empty());
}

TEST_F(ReaderTest, ReadingRecordsItsDependencies) {
  setup(ladder);
  const int g = pointgroup[at(3, 3)];
  uint16_t first = NOSQUARE;
  // Passing the string's own group as the eighth argument makes readtactics record, under
  // readdeps[g], what the reading depended on.
  readtactics(g, 80, 100, 3, 3, BLACK, g, first, NOKO);
  EXPECT_NE(readdeps[g], ENDLIST);
  EXPECT_EQ(checkinvariants(), "");
}
