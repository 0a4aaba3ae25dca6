/*
 * Tests the move layer that reading runs on. It covers quickplay and quickundo on the board
 * tables, the ko point, group merging, suicide and pool exhaustion, the read hash and the position
 * number, read-point dependencies, and the candidate list's bound. The play helper always advances
 * movecount, even for a refused move, and undo steps it back and calls quickundo, so each play is
 * paired with an undo. Most tests snapshot before playing and compare after undoing, so every
 * table a move touches must come back exactly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/asciiboard.h"
#include "engine/board/board.h"
#include "engine/board/reading.h"
#include "engine/board/verify.h"

using namespace board;
using asciiboard::at;

namespace {

// Black at (2,1) captures the white stone on (1,1).
const std::vector<std::string> kocorner = {
    ". X O . . . .",
    "X O . O . . .",
    ". X O . . . .",
    ". . . . . . .",
    ". . . . . . .",
    ". . . . . . .",
    ". . . . . . .",
};

// Plays colour at point as the next reading move; answers quickplay's result.
int play(int point, int colour) {
  const int n = movecount;
  movesquare[n] = static_cast<int16_t>(point);
  movecolor[n] = static_cast<uint8_t>(colour);
  const int r = quickplay(n);
  // movecount advances whatever quickplay answers, because a refused move still has to be taken
  // back with quickundo.
  ++movecount;
  return r;
}

void undo() {
  --movecount;
  quickundo(movecount);
}

// Unlike the reader fixture's takelist, this reads a pool list without freeing it.
std::vector<int> contents(uint16_t head) {
  std::vector<int> out;
  for (; head != ENDLIST; head = listnext[head]) out.push_back(listvalue[head]);
  return out;
}

}  // namespace

TEST(ReadingMoves, KoCaptureSetsTheKoPoint) {
  asciiboard::setupdiagram(kocorner);
  const TableSnapshot before = takesnapshot();
  EXPECT_EQ(play(at(2, 1), 0), 1);
  const int g = pointgroup[at(2, 1)];
  EXPECT_EQ(pointgroup[at(1, 1)], NOGROUP);
  // After a ko capture the new stone gets status 1, with both its attack and defence points on the
  // ko point.
  EXPECT_EQ(tactstatus[g], 1);
  EXPECT_EQ(kopoint, at(1, 1));
  EXPECT_EQ(attackpoint[g], at(1, 1));
  EXPECT_EQ(defendpoint[g], at(1, 1));
  // Exactly one stone is on the move's captured list.
  EXPECT_EQ(contents(movecaptured[movecount - 1]).size(), 1u);
  EXPECT_EQ(checkinvariants(), "");
  undo();
  // Undo restores the empty ko point along with every other table.
  EXPECT_EQ(kopoint, NOSQUARE);
  EXPECT_EQ(comparesnapshots(before, takesnapshot()), "");
}

TEST(ReadingMoves, OneLibertyWithoutKoIsSelfAtari) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int x, y;
  };
  const Case cases[] = {
      {"lone stone, nothing captured", {". O . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."}, 0, 0},
      {"two stones captured", {"O O . O . . .", "X X O . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."}, 2, 0},
  };
  for (const Case& c : cases) {
    asciiboard::setupdiagram(c.rows);
    const TableSnapshot before = takesnapshot();
    // In the second case, Black's stone captures two white stones and is left with the single
    // liberty (1,0). Because more than one stone was taken, no ko point is set.
    EXPECT_EQ(play(at(c.x, c.y), 0), 1) << c.what;
    const int g = pointgroup[at(c.x, c.y)];
    EXPECT_EQ(libcount[g], 1) << c.what;
    // A one-liberty stone without a ko gets status 2, and both its points sit on that liberty.
    EXPECT_EQ(tactstatus[g], 2) << c.what;
    EXPECT_EQ(attackpoint[g], listvalue[grouplibs[g]]) << c.what;
    EXPECT_EQ(defendpoint[g], listvalue[grouplibs[g]]) << c.what;
    EXPECT_EQ(kopoint, NOSQUARE) << c.what;
    EXPECT_EQ(checkinvariants(), "") << c.what;
    // Besides the invariants, the board tables are compared against the plain stone colours.
    EXPECT_EQ(compareboard(boardcolours()), "") << c.what;
    undo();
    EXPECT_EQ(comparesnapshots(before, takesnapshot()), "") << c.what;
  }
}

TEST(ReadingMoves, JoiningGroupsMergesIntoAFreshSlotAndSplitsBack) {
  asciiboard::setupdiagram({
      ". . . . . . .",
      ". . X . . . .",
      ". X . X . . .",
      ". . X O . . .",
      ". . . . . . .",
      ". . . . . . .",
      ". . . . . . .",
  });
  const int north = pointgroup[at(2, 1)], west = pointgroup[at(1, 2)], east = pointgroup[at(3, 2)], south = pointgroup[at(2, 3)];
  const int slots = groupcount;
  const TableSnapshot before = takesnapshot();
  EXPECT_EQ(play(at(2, 2), 0), 1);
  const int g = pointgroup[at(2, 2)];
  // The merged group takes the next unused slot, groupcount before the move, instead of reusing
  // any of the four it joins. Undo frees that slot again.
  EXPECT_EQ(g, slots);
  EXPECT_EQ(groupcount, slots + 1);
  // The merged group has five stones: the four singles plus the new one.
  EXPECT_EQ(groupsize[g], 5);
  // The merged groups in the order the stone met them: right, down, left, up.
  EXPECT_EQ(contents(movemerged[movecount - 1]), (std::vector<int>{east, south, west, north}));
  EXPECT_EQ(anchorpoint(g), at(2, 2));  // a reading stone heads the chain
  EXPECT_EQ(checkinvariants(), "");
  EXPECT_EQ(compareboard(boardcolours()), "");
  undo();
  EXPECT_EQ(groupcount, slots);
  EXPECT_EQ(comparesnapshots(before, takesnapshot()), "");
}

TEST(ReadingMoves, SuicideIsRefusedAndTakenBack) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int x, y, colour;
  };
  const Case cases[] = {
      {"lone stone", {". X . . . . .", "X . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."}, 0, 0, 1},
      {"stone filling its group's last liberty", {"O . X . . . .", "X X . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."}, 1, 0, 1},
  };
  for (const Case& c : cases) {
    asciiboard::setupdiagram(c.rows);
    const TableSnapshot before = takesnapshot();
    // A refused suicide returns 0, but the stone and its zero-liberty group stay on the board
    // until undo removes them.
    EXPECT_EQ(play(at(c.x, c.y), c.colour), 0) << c.what;
    // The stone and its group stay on the board until the take back.
    EXPECT_NE(pointgroup[at(c.x, c.y)], NOGROUP) << c.what;
    EXPECT_EQ(libcount[pointgroup[at(c.x, c.y)]], 0) << c.what;
    undo();
    EXPECT_EQ(comparesnapshots(before, takesnapshot()), "") << c.what;
    EXPECT_EQ(checkinvariants(), "") << c.what;
  }
}

TEST(ReadingMoves, PassOnlyMovesTheKoPoint) {
  asciiboard::setupdiagram(kocorner);
  ASSERT_EQ(play(at(2, 1), 0), 1);
  const TableSnapshot before = takesnapshot();
  const int plays = playcount;
  EXPECT_EQ(play(PASS, 1), 1);
  // A pass clears kopoint and keeps the old value in savedko for undo to restore. It also counts
  // once in playcount.
  EXPECT_EQ(kopoint, NOSQUARE);
  EXPECT_EQ(savedko[movecount - 1], at(1, 1));
  EXPECT_EQ(playcount, plays + 1);
  undo();
  EXPECT_EQ(kopoint, at(1, 1));
  EXPECT_EQ(comparesnapshots(before, takesnapshot()), "");
}

TEST(ReadingMoves, MoveNumbersFrom1900AreRefused) {
  clearboard(9);
  movesquare[1899] = static_cast<int16_t>(at(4, 4));
  movecolor[1899] = 0;
  // Slot 1899 is still accepted, while slot 1900 is refused below. Undoing the refused slot leaves
  // the point empty.
  EXPECT_EQ(quickplay(1899), 1);
  quickundo(1899);
  movesquare[1900] = static_cast<int16_t>(at(4, 4));
  movecolor[1900] = 0;
  EXPECT_EQ(quickplay(1900), 0);
  quickundo(1900);
  EXPECT_EQ(checkinvariants(), "");
  EXPECT_EQ(pointgroup[at(4, 4)], NOGROUP);
}

TEST(ReadingMoves, ReadHashFollowsStonesAndReturns) {
  asciiboard::setupdiagram(kocorner);
  // readhash has one word per colour. Once both are zeroed, each word after the capture equals one
  // point's key: Black's new stone in word 0 and the removed white stone in word 1.
  readhash[0] = readhash[1] = 0;
  ASSERT_EQ(play(at(2, 1), 0), 1);  // black stone in, white stone out
  EXPECT_EQ(readhash[0], hashkeys[at(2, 1)][0]);
  EXPECT_EQ(readhash[1], hashkeys[at(1, 1)][1]);
  undo();
  EXPECT_EQ(readhash[0], 0u);
  EXPECT_EQ(readhash[1], 0u);
}

// The number of a reading position comes back with it when the moves
// played since are taken back, refused ones included, and a position
// played again (even the same stone) gets a number never seen before.
TEST(ReadingMoves, TheReadingPositionNumberComesBackWithThePosition) {
  asciiboard::setupdiagram(kocorner);
  const uint64_t start = readposition;
  ASSERT_EQ(play(at(4, 4), 0), 1);
  const uint64_t first = readposition;
  EXPECT_NE(first, start);
  ASSERT_EQ(play(at(2, 1), 1), 1);
  const uint64_t second = readposition;
  // Slot 1900 is past the last slot quickplay accepts, so this forces a refused move.
  movesquare[1900] = static_cast<int16_t>(at(5, 5));
  movecolor[1900] = 1;
  EXPECT_EQ(quickplay(1900), 0);  // refused: it still takes a number
  EXPECT_NE(readposition, second);
  quickundo(1900);
  EXPECT_EQ(readposition, second);
  undo();
  EXPECT_EQ(readposition, first);
  undo();
  EXPECT_EQ(readposition, start);
  ASSERT_EQ(play(at(4, 4), 0), 1);
  // Replaying the same stone gets a number unequal to both earlier ones.
  EXPECT_NE(readposition, first);
  EXPECT_NE(readposition, second);
  undo();
  EXPECT_EQ(readposition, start);
}

TEST(ReadingMoves, ReadPointsRecordGroupAnchorsOnce) {
  asciiboard::setupdiagram({
      ". . . . . . .",
      ". X X . . . .",
      ". . . X . . .",
      ". . . . . . .",
      ". . . . . . .",
      ". . . . . . .",
      ". . . . . . .",
  });
  // Item 7 stands for one reading result.
  const int item = 7;
  // (2,2) touches the group (1,1)-(2,1) and the stone (3,2).
  addreadpoint(at(2, 2), item);
  const int anchor = anchorpoint(pointgroup[at(2, 1)]);
  EXPECT_EQ(insorted(item, readpoints[at(2, 2)]), 1);
  EXPECT_EQ(insorted(item, readpoints[anchor]), 1);
  EXPECT_EQ(insorted(item, readpoints[at(3, 2)]), 1);
  // One point gives three entries: the point itself, the anchor of the two-stone group, and the
  // stone at (3,2).
  EXPECT_EQ(listlength(readdeps[item]), 3);
  // (1,2) touches the same group twice over (1,1); nothing new for the anchor.
  addreadpoint(at(1, 2), item);
  // Only (1,2) itself is new, so the count rises to 4.
  EXPECT_EQ(listlength(readdeps[item]), 4);
  addreadpoint(at(1, 2), NOGROUP);
  addreadpoint(at(1, 2), READITEMS);
  // NOGROUP and READITEMS are out of range as items and add nothing.
  EXPECT_EQ(listlength(readdeps[item]), 4);
  movesquare[movecount] = PASS;
  addreadmove(movecount, item);
  // A PASS move has no point to record.
  EXPECT_EQ(listlength(readdeps[item]), 4);
}

TEST(ReadingMoves, AnExhaustedPoolRefusesTheMoveBeforeItChangesAnything) {
  asciiboard::setupdiagram(kocorner);
  uint16_t hoard = ENDLIST;
  while (listfreecount > 20) pushvalue(0, hoard);
  const TableSnapshot before = takesnapshot();
  const int shortfalls = listshortfalls;
  // The move is refused before any stone is placed or taken, and listshortfalls counts the miss.
  EXPECT_EQ(play(at(2, 1), 0), 0);
  EXPECT_EQ(pointgroup[at(2, 1)], NOGROUP);
  EXPECT_NE(pointgroup[at(1, 1)], NOGROUP);  // nothing captured
  EXPECT_GT(listshortfalls, shortfalls);
  // play still advanced movecount, so even this refusal must be undone.
  undo();
  EXPECT_EQ(comparesnapshots(before, takesnapshot()), "");
  EXPECT_EQ(checkinvariants(), "");
  freelist(hoard);
  // With the hoard returned, the same move succeeds.
  EXPECT_EQ(play(at(2, 1), 0), 1);
  undo();
}

TEST(CandidateList, AppendsStopAtItsSize) {
  candcount = 0;
  // Fills every one of the CANDIDATES slots, then expects one more append to fail without changing
  // the count.
  for (int i = 0; i < CANDIDATES; ++i) ASSERT_EQ(addcandidate(i % 361, i), 1);
  EXPECT_EQ(addcandidate(5, 5), 0);
  EXPECT_EQ(candcount, CANDIDATES);
  EXPECT_EQ(candpoint[CANDIDATES - 1], (CANDIDATES - 1) % 361);
  candcount = -1;  // a damaged count is refused too
  EXPECT_EQ(addcandidate(5, 5), 0);
  candcount = 0;
}

// A group a reading makes names an army of the position, never the number
// its slot held last: the eye code asks whether two groups share an army.
TEST(Reading, GroupsOfAReadingNameTheArmyOfWhatTheyJoin) {
  asciiboard::setupgame({". . . . . . .", ". X . X . . .", ". . . . . . .", ". . . . . O .", ". . . . . . .",
                         ". . . . . . .", ". . . . . . ."});
  const int left = pointgroup[at(1, 1)], right = pointgroup[at(3, 1)];
  ASSERT_NE(grouparmy[left], grouparmy[right]);
  // Leave a number no group uses in the slots the reading groups take.
  for (int g = groupcount; g < groupcount + 2; ++g) grouparmy[g] = NOARMY - 1;
  struct Case {
    int x, y, colour;
    bool joins;  // joins the two black groups; else a stone on its own
  };
  // Black at (2,1) joins the two black stones. Black at (5,5) and White at (4,4) touch no stone at
  // all.
  const Case cases[] = {{2, 1, 0, true}, {5, 5, 0, false}, {4, 4, 1, false}};
  for (const Case& c : cases) {
    const int n = movecount;
    movesquare[n] = static_cast<int16_t>(at(c.x, c.y));
    movecolor[n] = static_cast<uint8_t>(c.colour);
    ASSERT_EQ(quickplay(n), 1);
    const int army = grouparmy[pointgroup[at(c.x, c.y)]];
    if (c.joins)
      EXPECT_TRUE(army == grouparmy[left] || army == grouparmy[right]) << "army " << army;
    else
      EXPECT_EQ(army, NOARMY) << "stone at (" << c.x << "," << c.y << ")";
    // Each case is undone before the next, so all three start from the same position.
    quickundo(n);
  }
}
