// The move reason store: what a reason adds to its point's total, which
// reasons are kept, the lookahead layers, army references and the kind
// table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/asciiboard.h"
#include "engine/board/board.h"
#include "engine/evaluate/evaluate.h"
#include "engine/movechoice/movechoice.h"

using namespace board;
namespace mc = movechoice;

namespace {

// Tests the movechoice reason store on an empty or near-empty 9x9 board. Each addmovereason call
// raises reasontotals for the current layer and, when the reason is stored, links a reasonrecord
// into the point's list at reasonheads. Pattern-class reasons add only the largest value seen at a
// point, while other kinds add their kinds-table base and candidate plus the value and the bonus.
// Each fixture runs setupgame, a full evaluation and clearreasons(0, 0) in that order, so
// clearreasons takes its snapshot of groups that are already evaluated. The last tests check rows
// of the reasonkinds table, the set of pattern kinds and the explanation lines in the message
// file.
const std::vector<std::string> EMPTY9 = {
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
};

// The kinds and totals of the records at a point, newest first.
std::vector<std::pair<int, int>> records(int point) {
  std::vector<std::pair<int, int>> out;
  // Each list node's listvalue is an index into reasonrecords; the walk stops at ENDLIST, so a
  // point with no stored reason gives an empty vector.
  for (uint16_t n = mc::reasonheads[point]; n != ENDLIST; n = listnext[n]) {
    const mc::reasonrecord& r = mc::reasonrecords[listvalue[n]];
    out.push_back({r.kind, r.total});
  }
  return out;
}

class ReasonStore : public ::testing::Test {
 protected:
  void SetUp() override { start(EMPTY9); }
  // Tests that need stones call this again with their own rows; the evaluation must come before
  // clearreasons, because clearing layer 0 copies the group tables into the snapshot.
  void start(const std::vector<std::string>& rows) {
    asciiboard::setupgame(rows);
    evaluate::evaluateposition(evaluate::EVALFULL);
    mc::clearreasons(0, 0);
  }
  // The centre of the 9x9 board, away from the edges and from the ko point used further down.
  const int p = asciiboard::at(4, 4);
};

TEST_F(ReasonStore, OnlyTheLargestPatternReasonCountsAtAPointAndBothAreKept) {
  struct Case {
    int first, second;
    std::vector<std::pair<int, int>> kept;  // newest first
  } cases[] = {
      {300, 500, {{mc::PATTERNCLASS5, 500}, {mc::PATTERNCLASS5, 300}}},
      {500, 300, {{mc::PATTERNCLASS5, 0}, {mc::PATTERNCLASS5, 500}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    // Clearing layer 0 between cases zeroes the totals and empties the lists, so each case starts
    // from nothing.
    mc::clearreasons(0, 0);
    mc::addmovereason(mc::PATTERNCLASS5, p, c.first, 0, 0);
    mc::addmovereason(mc::PATTERNCLASS5, p, c.second, 0, 0);
    EXPECT_EQ(mc::reasontotals[0][p], 500);
    EXPECT_EQ(records(p), c.kept);
  }
}

TEST_F(ReasonStore, APatternVetoCountsUntilALargerPatternReasonReplacesIt) {
  mc::addmovereason(mc::PATTERNCLASS5, p, -1000, 0, 0);
  EXPECT_EQ(mc::reasontotals[0][p], -1000);
  mc::addmovereason(mc::PATTERNCLASS5, p, -2000, 0, 0);
  // -2000 is below the -1000 already counted, so the largest-value rule leaves the total as it is.
  EXPECT_EQ(mc::reasontotals[0][p], -1000);
  mc::addmovereason(mc::PATTERNCLASS5, p, 200, 0, 0);
  // 200 is now the largest pattern value, so the total moves from -1000 to 200 rather than adding
  // to it.
  EXPECT_EQ(mc::reasontotals[0][p], 200);
  // Other kinds add on top of the pattern's share.
  mc::addmovereason(mc::CONTACTMOVE, p, 0, NOSQUARE, 0);
  // CONTACTMOVE has base 20 and candidate 0 in the kinds table, so with value 0 it adds exactly
  // 20: 200 + 20 = 220.
  EXPECT_EQ(mc::reasontotals[0][p], 220);
}

TEST_F(ReasonStore, TotalsAddTheKindsTableValuesTheValueAndTheBonus) {
  struct Case {
    int kind, value, bonus, total;
  } cases[] = {
      {mc::CONTACTMOVE, 0, 0, 20},          // base 20
      {mc::JOSEKIURGENT, 100, 0, 1200},     // 400 + 700 + 100
      {mc::SAVEARMYFAILS, 0, 10, -240},     // -50 - 200 + 10
      {mc::KOTHREAT, 50, -25, 175},         // 150 + 50 - 25
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    mc::clearreasons(0, 0);
    // addmovereason returns the index of the stored record, or -1 when nothing is stored.
    const int r = mc::addmovereason(c.kind, p, c.value, NOSQUARE, c.bonus);
    ASSERT_GE(r, 0);
    EXPECT_EQ(mc::reasontotals[0][p], c.total);
    EXPECT_EQ(mc::reasonrecords[r].total, c.total);
    EXPECT_EQ(mc::reasonrecords[r].value, c.value) << "the record keeps the value without the bonus";
    EXPECT_EQ(mc::reasonrecords[r].reference, NOSQUARE);
  }
}

TEST_F(ReasonStore, RefusedReasonsChangeNothing) {
  // Setting the global ko point makes a reason at (2, 2) one of the refused cases below.
  kopoint = static_cast<uint16_t>(asciiboard::at(2, 2));
  struct Case {
    const char* what;
    int kind, point;
  } cases[] = {
      {"the ko point", mc::CONTACTMOVE, asciiboard::at(2, 2)},
      {"off the board", mc::CONTACTMOVE, boardpoints},
      {"NOSQUARE", mc::CONTACTMOVE, NOSQUARE},
      {"PASS", mc::CONTACTMOVE, PASS},
      {"a negative point", mc::CONTACTMOVE, -1},
      {"a kind below the table", -1, p},
      {"a kind past the table", mc::REASONKINDS, p},
      {"a kind far past the table", 255, p},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reading listfreecount before each call shows that a refused reason takes no list node.
    const int free = listfreecount;
    EXPECT_EQ(mc::addmovereason(c.kind, c.point, 500, NOSQUARE, 0), -1);
    EXPECT_EQ(mc::reasoncount, 0);
    EXPECT_EQ(listfreecount, free);
    // Scanning the whole POINTTABLE, not only the board points, shows that no slot of layer 0 was
    // touched, including those past the board.
    for (int q = 0; q < POINTTABLE; ++q) ASSERT_EQ(mc::reasontotals[0][q], 0) << q;
  }
}

TEST_F(ReasonStore, ReasonsPastTheStoreStillCountButAreNotKept) {
  const int other = asciiboard::at(1, 1);
  // REASONRECORDS reasons at another point fill the store, so the next reason finds no free
  // record.
  for (int i = 0; i < mc::REASONRECORDS; ++i) mc::addmovereason(mc::CONTACTMOVE, other, 0, NOSQUARE, 0);
  ASSERT_EQ(mc::reasoncount, mc::REASONRECORDS);
  EXPECT_EQ(mc::addmovereason(mc::CONTACTMOVE, p, 5, NOSQUARE, 0), -1);
  // The point still gets base 20 plus value 5, even though the call returns -1 and no record
  // exists.
  EXPECT_EQ(mc::reasontotals[0][p], 25);
  EXPECT_EQ(mc::reasonheads[p], ENDLIST);
  EXPECT_EQ(mc::reasoncount, mc::REASONRECORDS);
  // hasreason reads the point's list only, so a reason that was counted but not kept is not found.
  EXPECT_EQ(mc::hasreason(p, mc::CONTACTMOVE), 0);
  // Clearing layer 0 gives every list node back.
  mc::clearreasons(0, 0);
  EXPECT_EQ(mc::reasoncount, 0);
  EXPECT_EQ(mc::reasonheads[other], ENDLIST);
}

TEST_F(ReasonStore, LookaheadLayersKeepTotalsOnly) {
  mc::addmovereason(mc::CONTACTMOVE, p, 100, NOSQUARE, 0);
  ASSERT_EQ(mc::reasoncount, 1);
  // Switching to layer 3 clears that layer only; layer 0 and its one record stay.
  mc::clearreasons(3, 0);
  EXPECT_EQ(mc::reasonlayer, 3);
  EXPECT_EQ(mc::addmovereason(mc::CONTACTMOVE, p, 30, NOSQUARE, 0), -1);
  // Layers other than 0 keep totals without records, so the call returns -1 and the total is base
  // 20 plus value 30 = 50.
  EXPECT_EQ(mc::reasontotals[3][p], 50);
  EXPECT_EQ(mc::reasontotals[0][p], 120) << "the move choice's layer stays";
  EXPECT_EQ(mc::reasoncount, 1);
  EXPECT_EQ(records(p).size(), 1u);
  // A pattern reason in the layer starts from the layer's own best.
  mc::addmovereason(mc::PATTERNCLASS5, p, 70, 0, 0);
  // The layer held no pattern reason before, so the full 70 is added: 50 + 70 = 120.
  EXPECT_EQ(mc::reasontotals[3][p], 120);
  // Back to the move choice: layer 0 is as the move choice left it.
  mc::clearreasons(0, 0);
  EXPECT_EQ(mc::reasonlayer, 0);
  // Going back to layer 0 with clearreasons clears layer 0 itself, so the 120 counted there
  // earlier is gone.
  EXPECT_EQ(mc::reasontotals[0][p], 0);
  EXPECT_EQ(mc::reasontotals[3][p], 120) << "a layer is cleared only when it is used again";
}

TEST_F(ReasonStore, ArmyReasonsNameTheArmysFirstStoneAndRaiseEveryStone) {
  start({
      ". . . . . . . . .", ". X . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . X X .", ". . . . . . . . .", ". . . . . . . . .",
  });
  const int g1 = pointgroup[asciiboard::at(1, 1)], g2 = pointgroup[asciiboard::at(6, 6)];
  // The test expects (1, 1), the stone of the lower-numbered group, to be the army's first stone,
  // so it requires g1 to come before g2.
  ASSERT_LT(g1, g2);
  evaluate::joinarmies(grouparmy[g2], grouparmy[g1]);
  ASSERT_EQ(grouparmy[g1], grouparmy[g2]);
  mc::clearreasons(0, 0);
  // The reference (7, 6) is a stone of the second group; the stored record names the army's first
  // stone in its place.
  const int r = mc::addmovereason(mc::SAVEARMY, p, 300, asciiboard::at(7, 6), 0);
  ASSERT_GE(r, 0);
  EXPECT_EQ(mc::reasonrecords[r].reference, asciiboard::at(1, 1));
  // armyreasonmax is raised on every stone of the army, in both groups, and not only on the
  // referenced one.
  for (int q : {asciiboard::at(1, 1), asciiboard::at(6, 6), asciiboard::at(7, 6)}) EXPECT_EQ(mc::armyreasonmax[q], 300) << q;
  // A smaller value does not lower it; an empty reference names no army.
  mc::addmovereason(mc::SAVEARMY, p, 100, asciiboard::at(1, 1), 0);
  EXPECT_EQ(mc::armyreasonmax[asciiboard::at(6, 6)], 300);
  // (4, 0) is an empty point, so the reference is kept as given and no army's maximum changes,
  // whatever the value.
  const int none = mc::addmovereason(mc::SAVEARMY, p, 900, asciiboard::at(4, 0), 0);
  EXPECT_EQ(mc::reasonrecords[none].reference, asciiboard::at(4, 0));
  EXPECT_EQ(mc::armyreasonmax[asciiboard::at(1, 1)], 300);
  EXPECT_EQ(mc::armyreasonmax[asciiboard::at(4, 0)], 0);
}

TEST_F(ReasonStore, HasReasonLooksAtThePointsOwnList) {
  mc::addmovereason(mc::KOTHREAT, p, 0, NOSQUARE, 0);
  mc::addmovereason(mc::RUNOUT, asciiboard::at(0, 0), 0, NOSQUARE, 0);
  EXPECT_EQ(mc::hasreason(p, mc::KOTHREAT), 1);
  EXPECT_EQ(mc::hasreason(p, mc::RUNOUT), 0);
  EXPECT_EQ(mc::hasreason(asciiboard::at(0, 0), mc::RUNOUT), 1);
  // NOSQUARE and negative points give 0 instead of being used as an index into the lists.
  EXPECT_EQ(mc::hasreason(NOSQUARE, mc::RUNOUT), 0);
  EXPECT_EQ(mc::hasreason(-3, mc::RUNOUT), 0);
}

TEST_F(ReasonStore, ClearingTheMoveChoiceTakesTheSnapshotAndFreesEveryList) {
  start({
      ". . . . . . . . .", ". X O . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
  });
  const int free = listfreecount;
  // One CONTACTMOVE reason at each board point takes one list node each, and all of them must come
  // back when layer 0 is cleared.
  for (int q = 0; q < boardpoints; ++q) mc::addmovereason(mc::CONTACTMOVE, q, q, NOSQUARE, 0);
  // A searched value is set here to show that clearing layer 0 resets searchedvalues to 32767.
  mc::searchedvalues[p] = 40;
  mc::clearreasons(0, 0);
  EXPECT_EQ(listfreecount, free);
  EXPECT_EQ(mc::searchedvalues[p], 32767);
  const int x = asciiboard::at(1, 1), o = asciiboard::at(2, 1);
  // The snapshot keeps, for each point, its group's army, its status masked by STATUSMASK and its
  // group value.
  EXPECT_EQ(mc::reasonsnapshot[x].army, grouparmy[pointgroup[x]]);
  EXPECT_EQ(mc::reasonsnapshot[o].status, groupstatus[pointgroup[o]] & STATUSMASK);
  EXPECT_EQ(mc::reasonsnapshot[o].value, groupvalue[pointgroup[o]]);
  // An empty point has no group, so its snapshot holds NOARMY and status 0.
  EXPECT_EQ(mc::reasonsnapshot[p].army, NOARMY);
  EXPECT_EQ(mc::reasonsnapshot[p].status, 0);
}

TEST(ReasonKinds, RowsAsTheMoveChoiceWeighsThem) {
  struct Row {
    int kind, base, candidate, threshold, flags;
    const char* name;
  } rows[] = {
      {0, 0, 0, 7, 0x800, "OPENCORNER"},
      {10, 0, 300, 2055, 0, "SIDEENCLOSE"},
      {16, 20, 0, 18, 0, "CONTACTMOVE"},
      {32, -1, -1, 19, 0, "spare"},
      {87, 400, 700, 25, 0x900, "JOSEKIURGENT"},
      {168, 0, 0, 25, 0x004, "PATTERNCLASS5"},
      {182, 0, 100, 16, 0x014, "PATTERNCLASS2ARMY"},
      {200, -50, -200, 25, 0x400, "SAVEARMYFAILS"},
      {215, 0, 0, 25, 0, "FOLLOWUPLIVE"},
  };
  // Only the listed rows are checked: a change to the weights, threshold, flags or name of any of
  // them fails here, and a spare row has base and candidate -1.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kind);
    // reasonkinds is indexed directly by kind number.
    const mc::reasonkind& k = mc::reasonkinds[r.kind];
    EXPECT_EQ(k.base, r.base);
    EXPECT_EQ(k.candidate, r.candidate);
    EXPECT_EQ(k.threshold, r.threshold);
    EXPECT_EQ(k.flags, r.flags);
    EXPECT_STREQ(k.name, r.name);
  }
}

TEST(ReasonKinds, ThePatternKindsAreExactlyTheOnesThePatternCodeAdds) {
  std::vector<int> pattern;
  for (int k = 0; k < mc::REASONKINDS; ++k)
    if (mc::kindhas(k, mc::REASONPATTERN)) pattern.push_back(k);
  // The pattern flag is read through kindhas for every kind in turn, so any kind that gains or
  // loses REASONPATTERN changes this list.
  EXPECT_EQ(pattern, (std::vector<int>{168, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 196, 197, 204}));
  // Kinds outside 0 to REASONKINDS - 1 have no row: kindhas gives false for any mask and kindrow
  // gives nullptr.
  EXPECT_FALSE(mc::kindhas(-1, mc::REASONPATTERN));
  EXPECT_FALSE(mc::kindhas(mc::REASONKINDS, 0xFFFF));
  EXPECT_EQ(mc::kindrow(mc::REASONKINDS), nullptr);
}

TEST(ReasonKinds, EveryNamedKindHasItsOwnName) {
  std::vector<std::string> names;
  for (const mc::reasonkind& k : mc::reasonkinds)
    if (std::string(k.name) != "spare") names.push_back(k.name);
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  // Sorting puts equal names next to each other, so adjacent_find finding none means every one of
  // the 143 named kinds has a distinct name.
  EXPECT_EQ(names.size(), 143u);
}

}  // namespace

namespace {

// The explanations: line k of the reason page of the shipped message file
// explains kind k; a kind that names a group leaves a '%' for its letter.
TEST(ReasonKinds, EveryKindHasAnExplanationInTheMessageFile) {
  // The message file is read from the data folder, and the trailing '/' is added because
  // openmessages takes a folder.
  board::openmessages(std::string(BROVAN_DATA_DIR) + "/");
  // A kind with any of these flags names a group, and its explanation line must then leave a '%'
  // for the group's letter.
  const uint16_t namesgroup =
      mc::REASONATTACKS | mc::REASONDEFENDS | mc::REASONARMY | mc::REASONSECONDCLASS | mc::REASONNAMESGROUP;
  for (int k = 0; k < mc::REASONKINDS; ++k) {
    SCOPED_TRACE(k);
    const std::string text = board::getstring(mc::REASONTEXTPAGE, k);
    EXPECT_FALSE(text.empty());
    // Not one of the message file's error texts.
    EXPECT_NE(text.rfind("Page ", 0), 0u) << text;
    EXPECT_NE(text.rfind("end of file", 0), 0u) << text;
    EXPECT_NE(text.rfind("p24,", 0), 0u) << text;
    const bool named = std::string(mc::reasonkinds[k].name) != "spare";
    // Spare rows are exempt from needing a '%', but a kind without any of these flags must never
    // carry one, whether it is spare or not.
    if (named && mc::kindhas(k, namesgroup)) {
      EXPECT_NE(text.find('%'), std::string::npos) << text;
    }
    if (!mc::kindhas(k, namesgroup)) {
      EXPECT_EQ(text.find('%'), std::string::npos) << text;
    }
  }
  // Two exact lines pin the page: one for a kind that names no group and one for a kind that does.
  EXPECT_EQ(board::getstring(mc::REASONTEXTPAGE, mc::CONTACTHANE), "A hane.");
  EXPECT_EQ(board::getstring(mc::REASONTEXTPAGE, mc::KILLARMY), "Kills group %.");
  board::closemessages();
}

}  // namespace
