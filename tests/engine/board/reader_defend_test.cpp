/*
 * Checks the reader's defence-side pieces one at a time: the quick capture estimate, the defence
 * value of a point, the generators that append to the shared candidate list, and a few whole
 * readings. Each test lays a diagram through the fixture's setup. Tests that call a generator at
 * some depth first call atdepth, so the per-depth ranges and the node and candidate counters start
 * from a known state. Generated moves are read back from the move arrays between candfirst and
 * candend of the next depth.
 */
#include "engine/board/reader_fixture.h"
#include "engine/board/reading.h"

using namespace board;
using namespace readertest;

namespace {

// Writes the next slot of the move arrays. If quickplay refuses, the ASSERT returns from this
// helper before movecount is advanced, so the record only grows by accepted moves.
void playmove(int point, int colour) {
  const int n = movecount;
  movesquare[n] = static_cast<int16_t>(point);
  movecolor[n] = static_cast<uint8_t>(colour);
  ASSERT_EQ(quickplay(n), 1);
  movecount = n + 1;
}

// The direct list left at depth n.
std::vector<int> directlist(int n) {
  std::vector<int> out;
  // A generator called at depth n writes moves for depth n+1, so its output is read from slot
  // candfirst[n+1] up to candend[n+1].
  for (int k = candfirst[n + 1]; k < candend[n + 1]; ++k) out.push_back(movesquare[k]);
  return out;
}

// Makes the reading look n moves deep. Each depth from 1 to n gets a one-move range ending at the
// last played move, and depth n+1 starts empty at movecount. For example, with movecount 10 and n
// 2, depths 1 and 2 span 9 to 10 and depth 3 starts and ends at 10. Clearing the two counters
// keeps one call's counts out of the next.
void atdepth(int n) {
  for (int d = 1; d <= n; ++d) {
    candfirst[d] = movecount - 1;
    candend[d] = movecount;
  }
  candfirst[n + 1] = candend[n + 1] = movecount;
  readnodecount = 0;
  candcount = 0;
}

}  // namespace

TEST_F(ReaderTest, QuickCaptureEstimates) {
  const struct {
    const char* what;
    Rows rows;
    int x, y, estimate;
  } cases[] = {
      {"two open liberties",
       {". . . . . . .", ". . . . . . .", ". . . X . . .", ". . X O . . .", ". . . . . . .",
        ". . . . . . .", ". . . . . . ."},
       3, 3, 2},
      {"two enclosed liberties", twoeyes, 1, 1, 10},
      {"four liberties that gain nothing",
       {"O . . O X . .", "O . . O X . .", "O O O O X . .", "X X X X X . .", ". . . . . . .",
        ". . . . . . .", ". . . . . . ."},
       0, 0, 5},
      {"one liberty", {". . . . . . .", ". X X . . . .", "X O O . . . .", ". X X . . . .",
                       ". . . . . . .", ". . . . . . .", ". . . . . . ."},
       1, 2, 1},
  };
  for (const auto& c : cases) {
    setup(c.rows);
    // It starts at -1, so the second check fails if quickcapture never writes it.
    int estimate2 = -1;
    EXPECT_EQ(quickcapture(pointgroup[at(c.x, c.y)], 20, NOGROUP, estimate2), c.estimate) << c.what;
    // The second estimate is expected to be at least the first in every shape.
    EXPECT_GE(estimate2, c.estimate) << c.what;
  }
}

TEST_F(ReaderTest, QuickCaptureStopsAtItsLimit) {
  setup({
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . O O . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .",
  });
  // The two stones have six liberties: (2,3), (5,3) and the two points above and below each. With
  // a limit of 3 the test expects both estimates to come back as exactly that count.
  int estimate2 = 0;
  EXPECT_EQ(quickcapture(pointgroup[at(3, 3)], 3, NOGROUP, estimate2), 6);
  EXPECT_EQ(estimate2, 6);
}

TEST_F(ReaderTest, DefenceValueOfConnectingPoints) {
  setup({
      ". O X . . . .",
      "O X . . . . .",
      "O X . . . . .",
      ". . . . . . .",
      ". . . . . . .",
      ". . . . . . .",
      ". . . . . . .",
  });
  // (0,0) joins the white stone in atari to the two white stones below.
  EXPECT_EQ(defencevalue(at(0, 0), WHITE, BLACK), 2);  // a ko Black may retake
  EXPECT_EQ(defencevalue(at(0, 0), WHITE, WHITE), 1);
  EXPECT_EQ(defencevalue(at(4, 4), WHITE, NOKO), 0);   // open space
}

TEST_F(ReaderTest, SaveFromLastNeedsAMove) {
  setup(kocorner);
  atdepth(2);
  // With PASS as the last move there is nothing to answer, so the result is 0. The depth-3 range
  // stays as empty as atdepth(2) left it.
  EXPECT_EQ(savefromlast(2, pointgroup[at(2, 0)], PASS, WHITE), 0);
  EXPECT_EQ(candend[3], candfirst[3]);
}

TEST_F(ReaderTest, AtariListRespectsTheKoRights) {
  setup(kocorner);
  playmove(at(2, 1), BLACK);  // takes the ko
  ASSERT_EQ(kopoint, at(1, 1));
  const int g = pointgroup[at(2, 0)];
  // Black's capture at (2,1) leaves this white string with the single liberty (3,0).
  ASSERT_EQ(libcount[g], 1);
  atdepth(1);
  // With Black, not the defender, holding the ko rights, only the liberty itself is listed.
  atarilist(1, BLACK, WHITE, g, NOGROUP);
  EXPECT_EQ(directlist(1), std::vector<int>{at(3, 0)});
  atdepth(1);
  atarilist(1, WHITE, WHITE, g, NOGROUP);
  // With the ko rights White may also retake, and a lone stone may step
  // out past its liberty.
  EXPECT_EQ(directlist(1), (std::vector<int>{at(1, 1), at(3, 0), at(4, 0)}));
  // Every move in the new depth range carries the colour passed as the second argument.
  for (int k = candfirst[2]; k < candend[2]; ++k) EXPECT_EQ(movecolor[k], WHITE);
}

TEST_F(ReaderTest, LibertyMovesPassWhenNothingHelps) {
  setup(twoeyes);
  const int g = pointgroup[at(1, 1)];
  const int count = libertymoves(g, 0, 10, 3, NOGROUP, NOKO);
  ASSERT_GT(count, 0);
  // Even for a group with two eyes the list is not empty. Its last entry is a PASS, scored with
  // the 10 given as the third argument.
  EXPECT_EQ(candpoint[count - 1], PASS);
  EXPECT_EQ(candscore[count - 1], 10);
}

TEST_F(ReaderTest, NoAttackOnASnapbackStone) {
  setup(snapback);
  const int w = pointgroup[at(0, 5)];
  // The start index 7 comes back unchanged, so nothing is appended as an attack on the snapback
  // stone.
  EXPECT_EQ(attackneighbour(w, NOGROUP, pointgroup[at(1, 6)], 7, 1, 1, 1, WHITE, NOGROUP, NOKO), 7);
}

TEST_F(ReaderTest, StraightTwoDiesWithEitherToMove) {
  setup(straighttwo);
  for (int side : {BLACK, WHITE}) {
    const Reading r = readstring(2, 0, side);
    // Result 1 means the string is captured and 0 that it lives, whichever side is to move.
    EXPECT_EQ(r.result, 1) << side;
    EXPECT_EQ(r.changed, "");
  }
  setup(twoeyes);
  for (int side : {BLACK, WHITE}) {
    const Reading r = readstring(1, 1, side);
    EXPECT_EQ(r.result, 0) << side;
    EXPECT_EQ(r.changed, "");
  }
}

// Every generator stops appending at the scratch list's limit.
TEST_F(ReaderTest, CandidateAppendsStayInsideTheList) {
  setup({
      ". . . . . . . . .", ". . . . . . . . .", ". . X X . . . . .", ". X O O X . . . .",
      ". X O . O X . . .", ". . X O X . . . .", ". . . X . . . . .", ". . . . . . . . .",
      ". . . . . . . . .",
  });
  const int g = pointgroup[at(2, 3)];
  const int e = pointgroup[at(1, 3)];
  // These are sentinels just past the limit. Any generator that writes slot CANDLIMIT overwrites
  // 0x7777 and fails the check in the loop.
  candpoint[CANDLIMIT] = candpoint[CANDLIMIT + 1] = 0x7777;
  const struct {
    const char* what;
    int (*run)(int g, int e, int start);
  } generators[] = {
      {"libertymoves", [](int g, int, int start) { return libertymoves(g, start, 3, 3, NOGROUP, NOKO); }},
      {"shapemoves", [](int g, int, int start) { return shapemoves(g, start); }},
      {"attackneighbour",
       [](int g, int e, int start) { return attackneighbour(g, NOGROUP, e, start, 3, 3, 2, WHITE, NOGROUP, NOKO); }},
      {"twolibneighbour", [](int g, int e, int start) {
         twolibneighbour(g, e, start, WHITE);
         // Its own result is not used here. Handing back start leaves only the sentinel check to
         // catch an overrun.
         return start;
       }},
      {"attackgeneral", [](int g, int, int start) {
         // attackgeneral appends through candcount, so the start index is placed there and the
         // final count is read back from it.
         candcount = start;
         attackgeneral(1, BLACK, g, NOGROUP, 3, NOKO);
         return candcount;
       }},
  };
  for (const auto& gen : generators) {
    // The three starts cover an empty list, a list with room for two, and a full one where nothing
    // may be added.
    for (int start : {0, CANDLIMIT - 2, CANDLIMIT}) {
      atdepth(1);
      const int count = gen.run(g, e, start);
      EXPECT_GE(count, start) << gen.what;
      EXPECT_LE(count, CANDLIMIT) << gen.what;
      EXPECT_EQ(candpoint[CANDLIMIT], 0x7777) << gen.what;
    }
  }
}

TEST_F(ReaderTest, RetakingAKoScoresHalf) {
  setup(kocorner);
  playmove(at(2, 1), BLACK);  // takes the ko; White may retake at (1,1)
  ASSERT_EQ(kopoint, at(1, 1));
  const int g = pointgroup[at(3, 1)];
  const int e = pointgroup[at(2, 1)];
  auto retake = [&] {
    // The last argument WHITE gives White the ko rights, so the retake at (1,1) may be generated
    // at all.
    const int count = attackneighbour(g, NOGROUP, e, 0, 3, 3, 1, WHITE, NOGROUP, WHITE);
    for (int i = 0; i < count; ++i)
      if (candpoint[i] == at(1, 1)) return candscore[i];
    // A missing retake returns -9999. Since plain is asserted positive, that value fails the
    // halving check.
    return -9999;
  };
  const int atko = retake();
  kopoint = NOSQUARE;
  const int plain = retake();
  ASSERT_GT(plain, 0);
  // The halving uses integer division: a plain score of 41 would have to give 20 at the ko.
  EXPECT_EQ(atko, plain / 2);
}
