/*
 * Checks how fight moves are packed into list values, how the three merges fold a point that is
 * listed more than once, and the failure formulas. A fight move keeps its point in the low nine
 * bits and its failure (out of 50) above them. build inserts the pairs in sorted order and read
 * unpacks them again. Each merge case runs on its own copy of the input list and ends by checking
 * that the pool has all its nodes back. The formula fixture gives one black army fixed run, eye
 * space and making values before each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/board/listpool.h"
#include "engine/movechoice/fightmoves.h"

using namespace movechoice;

namespace {

using Entries = std::vector<std::pair<int, int>>;  // (point, failure)

// insertsorted keeps the list ascending by packed value, which orders it by failure first and by
// point among equal failures.
uint16_t build(const Entries& entries) {
  uint16_t list = board::ENDLIST;
  for (auto [p, f] : entries) board::insertsorted(makefightmove(p, f), list);
  return list;
}

Entries read(uint16_t list) {
  Entries out;
  for (uint16_t n = list; n != board::ENDLIST; n = board::listnext[n])
    out.emplace_back(fightpoint(board::listvalue[n]), fightfailure(board::listvalue[n]));
  return out;
}

// The check is strict: two equal neighbours, such as one point repeated at one failure, count as
// out of order.
bool ascending(uint16_t list) {
  for (uint16_t n = list; n != board::ENDLIST && board::listnext[n] != board::ENDLIST; n = board::listnext[n])
    if (board::listvalue[n] >= board::listvalue[board::listnext[n]]) return false;
  return true;
}

struct MergeCase {
  const char* name;
  Entries in;
  Entries worst, best, chance;
};

// Chance folds two failures of one point into their product out of 50: 10 and 20 give 4, 45 and 46
// give 41.4, taken up to 42, and 2 and 30 give 1.2, taken up to 2. A second way at failure 50
// stays a separate entry, and a third repeat is dropped.
const MergeCase mergecases[] = {
    {"one point twice", {{60, 10}, {60, 20}}, {{60, 20}}, {{60, 10}}, {{60, 4}}},
    {"a hopeless second way is not combined", {{60, 10}, {60, 50}}, {{60, 50}}, {{60, 10}}, {{60, 10}, {60, 50}}},
    {"single points untouched", {{5, 3}, {7, 0}}, {{7, 0}, {5, 3}}, {{7, 0}, {5, 3}}, {{7, 0}, {5, 3}}},
    {"empty list", {}, {}, {}, {}},
    {"third occurrence dropped by chance", {{60, 10}, {60, 20}, {60, 30}, {8, 5}},
     {{8, 5}, {60, 30}}, {{8, 5}, {60, 10}}, {{60, 4}, {8, 5}}},
    {"folded entry moves to its sorted place", {{9, 40}, {60, 45}, {60, 46}, {3, 20}},
     {{3, 20}, {9, 40}, {60, 46}}, {{3, 20}, {9, 40}, {60, 45}}, {{3, 20}, {9, 40}, {60, 42}}},
    {"a pass folds like any point", {{362, 2}, {362, 30}, {1, 10}}, {{1, 10}, {362, 30}}, {{362, 2}, {1, 10}}, {{362, 2}, {1, 10}}},
};

}  // namespace

TEST(FightMoves, MergesFoldRepeatedPoints) {
  board::initlistpool();
  const int free = board::listfreecount;
  for (const MergeCase& c : mergecases) {
    SCOPED_TRACE(c.name);
    uint16_t a = build(c.in), b = build(c.in), d = build(c.in);
    // The head index stays the same even where a folded value now sorts first, as {60, 4} does
    // ahead of {8, 5}.
    EXPECT_EQ(mergeworst(a), a);
    EXPECT_EQ(read(a), c.worst);
    EXPECT_EQ(mergebest(b), b);
    EXPECT_EQ(read(b), c.best);
    EXPECT_EQ(mergechance(d), d);
    EXPECT_EQ(read(d), c.chance);
    EXPECT_TRUE(ascending(a) && ascending(b) && ascending(d));
    board::freelist(a);
    board::freelist(b);
    board::freelist(d);
    // Nodes that a merge drops must be back in the pool once the three lists are freed.
    EXPECT_EQ(board::listfreecount, free);
  }
}

TEST(FightMoves, ValueLayout) {
  EXPECT_EQ(makefightmove(60, 10), 60 | (10 << 9));
  EXPECT_EQ(fightchance(makefightmove(60, 10)), 80);
  // Failures above 50 are stored as 50; a chance is 100 less twice the failure, so failure 10
  // reads as 80.
  EXPECT_EQ(fightfailure(makefightmove(60, 99)), 50);
  // Point 362 fits in nine bits, and failure 50 becomes 25600 once shifted, so bit 15 stays clear.
  EXPECT_EQ(makefightmove(362, 50) & 0x8000, 0);
}

TEST(FightMoves, KillFailure) {
  struct Case {
    int total, v, k, expected;
  };
  const Case cases[] = {
      {30, 0, 0, 49},   // the table gives 49 and no eye is spoiled
      {33, 1, 0, 48},   // 50 capped to 49, then 48 as an eye is spoiled
      {10, 20, 0, 0},   // strength below zero reads the table at 0
      {20, 16, 0, 2},   // table entry 4 is 2, well under 50 - 4
      {40, 40, 0, 0},   // nothing left
      {60, 220, 0, 0},  // 50 - v/4 goes below zero: floor 0
      {40, 8, 0, 48},   // capped by 50 - v/4
      {12, 0, 3, 23},   // penalty of a later move
  };
  for (const Case& c : cases)
    EXPECT_EQ(killfailure(c.total, c.v, c.k), c.expected) << c.total << " " << c.v << " " << c.k;
}

TEST(FightMoves, KoSofteningDividesTheSuccess) {
  EXPECT_EQ(kosoftened(20, true), 40);   // success 30 becomes 10
  EXPECT_EQ(kosoftened(20, false), 35);  // success 30 becomes 15
  EXPECT_EQ(kosoftened(50, true), 50);
}

#include "engine/evaluate/evalfixture.h"

namespace {

class FailureFormulas : public evaltest::EvalTest {
 protected:
  void SetUp() override {
    EvalTest::SetUp();
    setup({". . . . . . .", ". . . . . . .", ". . X X . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
           ". . . . . . ."});
    army = board::grouparmy[evaltest::groupat(2, 2)];
    evaluate::runvalue[army] = 3;  // worth 4 eighths
    evaluate::eyespace[army] = 4;
    evaluate::makevalue[army] = 8;
  }
  int army = board::NOARMY;
};

}  // namespace

TEST_F(FailureFormulas, LifeFailureOfAnEyeMakingMove) {
  // e = 4 + 4 + 4 = 12, x = 8: (4 + 20) / 2 = 12 of 50.
  EXPECT_EQ(lifefailure(army, 4, 0, 0), 38);
  // No eye made: e = 8 less 4, x = 4 + 8: (20 + 2) / 2 = 11.
  EXPECT_EQ(lifefailure(army, 0, 8, 0), 39);
  // Here the third argument adds 6 to the failure: 38 + 6 gives 44.
  EXPECT_EQ(lifefailure(army, 4, 0, 6), 44);
  // Large inputs with a large negative third argument end at the floor of 0.
  EXPECT_EQ(lifefailure(army, 40, 40, -50), 0);
}

TEST_F(FailureFormulas, ClassFailures) {
  // Class 0 is worth 12: escape 15 -> 15, + min(12, 8) + 4 = 27 -> 49.
  EXPECT_EQ(classlifefailure(army, 0, 0), 1);
  EXPECT_EQ(classlifefailure(army, 0, 2), 3);
  EXPECT_EQ(classlifefailure(army, 99, 0), classlifefailure(army, 13, 0));
  // Class 13 is worth nothing: the kill total alone.
  const int p = evaltest::at(5, 5);
  EXPECT_EQ(classkillfailure(army, 20, 13, 0, p), 48);
  // A weak army: the attacker's influence at the point shifts the failure.
  evaluate::influence[p * 2 + 1] = 350;
  EXPECT_EQ(classkillfailure(army, 10, 13, 0, p), 23);
  evaluate::influence[p * 2 + 1] = 0;
  EXPECT_EQ(classkillfailure(army, 10, 13, 0, p), 0);
  EXPECT_EQ(classkillfailure(army, 10, 13, 0, board::NOSQUARE), 13);
}
