/*
 * Checks the verification helpers: checkinvariants, compareboard, table snapshots, RestoreCheck
 * and checkedgemarks must each report nothing on a sound position and something once a table is
 * changed by hand. Each test rebuilds the small diagram first, since the corruptions leave the
 * global tables broken.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/asciiboard.h"
#include "engine/board/board.h"
#include "engine/board/verify.h"

using namespace board;
using asciiboard::at;

namespace {

// Two black and two white stones in contact on 7x7, so groups, liberties and enemy lists all have
// entries to corrupt.
const std::vector<std::string> position = {
    ". . . . . . .",
    ". X X O . . .",
    ". . O X . . .",
    ". . . . . . .",
    ". . . . . . .",
    ". . . . . . .",
    ". . . . . . .",
};

}  // namespace

TEST(Verify, ACleanBoardPasses) {
  asciiboard::setupdiagram(position);
  EXPECT_EQ(checkinvariants(), "");
  EXPECT_EQ(compareboard(boardcolours()), "");
  EXPECT_EQ(comparesnapshots(takesnapshot(), takesnapshot()), "");
}

TEST(Verify, TheCheckerFindsEachKindOfCorruption) {
  struct Case {
    const char* what;
    std::function<void()> corrupt;
  };
  // Each case changes a single table or counter; libgroups is indexed by point times two plus 0 or
  // 1.
  const Case cases[] = {
      {"libcount", [] { ++libcount[pointgroup[at(1, 1)]]; }},
      {"liberty list", [] { insertsorted(at(6, 6), grouplibs[pointgroup[at(1, 1)]]); }},
      {"emptynbrs", [] { --emptynbrs[at(4, 4)]; }},
      {"emptynbrlist", [] { deletesorted(at(4, 3), emptynbrlist[at(4, 4)]); }},
      {"one-way enemy", [] { deletesorted(pointgroup[at(3, 1)], enemygroups[pointgroup[at(2, 1)]]); }},
      {"libgroups", [] { deletevalue(pointgroup[at(1, 1)], libgroups[at(0, 1) * 2 + 0]); }},
      {"stale libgroups", [] { pushvalue(pointgroup[at(3, 1)], libgroups[at(5, 5) * 2 + 1]); }},
      {"groupsize", [] { ++groupsize[pointgroup[at(2, 2)]]; }},
      {"free count", [] { --listfreecount; }},
      {"sentinel row", [] { groupcolor[NOGROUP] = 0; }},
      {"kopoint on a stone", [] { kopoint = static_cast<uint16_t>(at(1, 1)); }},
  };
  for (const Case& c : cases) {
    asciiboard::setupdiagram(position);
    c.corrupt();
    EXPECT_NE(checkinvariants(), "") << c.what;
  }
}

TEST(Verify, ThePlainBoardComparisonFindsWrongStonesAndStrings) {
  asciiboard::setupdiagram(position);
  std::vector<int> colours = boardcolours();
  // Three mismatches follow: an empty point changed, a stone point changed, and a vector one entry
  // short.
  colours[at(5, 5)] = 0;
  EXPECT_NE(compareboard(colours), "");
  colours = boardcolours();
  colours[at(1, 1)] = -1;
  EXPECT_NE(compareboard(colours), "");
  colours = boardcolours();
  colours.pop_back();
  EXPECT_NE(compareboard(colours), "");
}

TEST(Verify, SnapshotsSeeChangesAndLeaksButNotListOrderOfUnorderedLists) {
  asciiboard::setupdiagram(position);
  const TableSnapshot before = takesnapshot();
  kopoint = static_cast<uint16_t>(at(5, 5));
  EXPECT_NE(comparesnapshots(before, takesnapshot()), "");
  kopoint = NOSQUARE;
  uint16_t leak = ENDLIST;
  // A node taken from the pool but held by no table changes the snapshot; giving it back restores
  // the match.
  pushvalue(1, leak);
  EXPECT_NE(comparesnapshots(before, takesnapshot()), "");
  freelist(leak);
  EXPECT_EQ(comparesnapshots(before, takesnapshot()), "");
  // libgroups holds its groups in no particular order; emptynbrlist is sorted.
  uint16_t& groups = libgroups[at(5, 5) * 2 + 1];
  pushvalue(5, groups);
  pushvalue(6, groups);
  const TableSnapshot ordered = takesnapshot();
  // The same members in reverse order make no difference for this list.
  invertlist(groups);
  EXPECT_EQ(comparesnapshots(ordered, takesnapshot()), "");
  invertlist(emptynbrlist[at(5, 5)]);
  EXPECT_NE(comparesnapshots(ordered, takesnapshot()), "");
}

TEST(Verify, RestoreCheckSeesAMoveLeftOnTheBoard) {
  asciiboard::setupdiagram(position);
  // RestoreCheck records the tables when it is built and reports any change since then.
  RestoreCheck check;
  const int n = movecount;
  movesquare[n] = static_cast<int16_t>(at(5, 5));
  movecolor[n] = 0;
  ASSERT_EQ(quickplay(n), 1);
  // movecount is raised after the play and lowered before the undo, the same order the stress test
  // uses.
  ++movecount;
  EXPECT_NE(check.differences(), "");
  --movecount;
  quickundo(n);
  EXPECT_EQ(check.differences(), "");
}

TEST(Verify, EdgeMarkCheckFollowsTheDefinition) {
  asciiboard::setupgame(position);
  EXPECT_EQ(checkedgemarks(), "");
  // After setupgame the marks agree with their definition; one raised mark, or an empty point
  // given a group as owner, is reported.
  ++edgemark[at(0, 1)];
  EXPECT_NE(checkedgemarks(), "");
  asciiboard::setupgame(position);
  edgeowner[at(5, 5)] = static_cast<uint16_t>(pointgroup[at(1, 1)]);
  EXPECT_NE(checkedgemarks(), "");
}
