// Army point queries: the run class of a liberty, its truncated weights of
// the string influence, the moves that run or stop a run, the moves at an
// edge-marked point; and over real positions, every query on every liberty
// leaves the engine tables as it found them.
#include <algorithm>
#include <string>

#include "engine/board/verify.h"
#include "engine/evaluate/armyfigures.h"
#include "evalfixture.h"
#include "recordmoves.h"

using namespace evaltest;
using namespace board;

namespace {

// The army of the stone at (x, y) with its liberties and neighbours freshly
// gathered, and no string influence anywhere.
int gatherarmy(int x, int y) {
  const int a = grouparmy[groupat(x, y)];
  evaluate::cleararmy(a);
  evaluate::armyliberties(a);
  evaluate::armyneighbours(a);
  std::fill(std::begin(evaluate::stringinfluence), std::end(evaluate::stringinfluence), 0);
  return a;
}

struct ClassCase {
  const char* name;
  Rows rows;
  int sx, sy;  // a stone of the army
  int px, py;  // its liberty
  int expected;
};

// Each way out of the centre stone ends at a white stone two points away.
const Rows BLOCKED = {". . . . . . . . .",
                      ". . . . O . . . .",
                      ". . . . . . . . .",
                      ". . . . . . . . .",
                      ". O . . X . . O .",
                      ". . . . . . . . .",
                      ". . . . . . . . .",
                      ". . . . O . . . .",
                      ". . . . . . . . ."};

TEST_F(EvalTest, RunClassOfALiberty) {
  const ClassCase cases[] = {
      {"first line", {". . . . . . .",
                      ". . . . . . .",
                      ". . . . . . .",
                      ". . . . . . .",
                      ". . . . . . .",
                      ". . . X . . .",
                      ". . . . . . ."}, 3, 5, 3, 6, -1},
      {"second line, two empty neighbours", {". . . . . . .",
                                             ". . . . . . .",
                                             ". . . . . . .",
                                             ". . . . . . .",
                                             ". . . . X . .",
                                             ". . . . . O .",
                                             ". . . . . . ."}, 4, 4, 4, 5, -1},
      {"disputed point between opposite empty points", {". . . . . . . . .",
                                                        ". . . . . . . . .",
                                                        ". . . . . . . . .",
                                                        ". . . . X . . . .",
                                                        ". . . . . . . . .",
                                                        ". . . . O . . . .",
                                                        ". . . . . . . . .",
                                                        ". . . . . . . . .",
                                                        ". . . . . . . . ."}, 4, 3, 4, 4, -1},
      {"open centre, backed away from the stone", LONESTONE, 4, 4, 4, 3, 1},
      {"open centre, every side", LONESTONE, 4, 4, 5, 4, 1},
      {"every way out blocked: runs, reaches nothing", BLOCKED, 4, 4, 4, 3, 13},
      {"every way out blocked, other side", BLOCKED, 4, 4, 3, 4, 13},
  };
  for (const ClassCase& c : cases) {
    setup(c.rows);
    const int a = gatherarmy(c.sx, c.sy);
    EXPECT_EQ(evaluate::runclass(a, at(c.px, c.py)), c.expected) << c.name;
  }
}

// A disputed liberty backed by its own stone: the way out straight ahead
// makes it class 11, one less when the side toward the enemy is still open;
// heavy enemy influence ahead leaves it without a class.
TEST_F(EvalTest, DisputedLibertyBackedByItsStone) {
  const Rows open = {". . . . . . . . .",
                     ". . . . . . . . .",
                     ". . . . . . . . .",
                     ". . . . . . . . .",
                     ". . . . . O . . .",
                     ". . . . X . . . .",
                     ". . . . . . . . .",
                     ". . . . . . . . .",
                     ". . . . . . . . ."};
  Rows closed = open;
  closed[4] = ". . O . . O . . .";
  struct Case {
    const Rows* rows;
    int whiteahead;  // white string influence at (4, 3)
    int expected;
  };
  const Case cases[] = {{&open, 0, 10}, {&closed, 0, 11}, {&open, 199, 10}, {&open, 200, -1}};
  for (const Case& c : cases) {
    setup(*c.rows);
    const int a = gatherarmy(4, 5);
    ASSERT_EQ(edgemark[at(4, 4)], MARKDISPUTED);
    evaluate::stringinfluence[at(4, 3) * 2 + WHITE] = c.whiteahead;
    EXPECT_EQ(evaluate::runclass(a, at(4, 4)), c.expected)
        << (c.rows == &open ? "open" : "closed") << " side, white influence " << c.whiteahead;
  }
}

// The weights taken off the string influence before the run class compares
// it: w2 x 1.66 and w3 x 1.75 beside an owned point, halved or quartered
// for a threatened group, each product truncated toward zero. Each case
// sets the influence one below and at the boundary the weight makes.
TEST_F(EvalTest, RunClassBeyondTruncatesItsWeights) {
  // Black (4, 4) runs up through (4, 3) and (4, 2) toward (4, 1); the stone
  // at (3, 2) owns (3, 3), so (4, 3) has edge mark 3 with one black stone
  // next to it.
  const Rows owned = {". . . . . . . . .",
                      ". . . . . . . . .",
                      ". . . X . . . . .",
                      ". . . . . . . . .",
                      ". . . . X . . . .",
                      ". . . . . . . . .",
                      ". . . . . . . . .",
                      ". . . . . . . . .",
                      ". . . . . . . . ."};
  struct Case {
    const Rows* rows;
    int tact;
    int weighta, weightb;  // the expected weights at q and u
  };
  // Code 1: w2 = 75, w3 = 50; 75 x 1.66 = 124.5, 50 x 1.75 = 87.5.
  const Case cases[] = {
      {&owned, 0, 124, 87}, {&owned, 1, 62, 43}, {&owned, 2, 31, 21},
      {&LONESTONE, 0, 75, 50},  {&LONESTONE, 1, 37, 25}, {&LONESTONE, 2, 18, 12},
  };
  for (const Case& c : cases) {
    setup(*c.rows);
    const int p = at(4, 3), q = at(4, 2), u = at(4, 1);
    const int a = gatherarmy(4, 4);
    const int g = groupat(4, 4);
    groupstatus[g] = 1;
    tactstatus[g] = static_cast<uint8_t>(c.tact);
    const std::string label = std::string(c.rows == &owned ? "owned" : "centre") + " tact " + std::to_string(c.tact);
    ASSERT_EQ(edgemark[p] > 2, c.rows == &owned) << label;
    // White influence 30 at q, none at u: with a1 = black(q) - A at least
    // 30 and b1 = black(u) - B at least 0 the class is 2, else 3.
    auto classwith = [&](int blackq, int blacku) {
      std::fill(std::begin(evaluate::stringinfluence), std::end(evaluate::stringinfluence), 0);
      evaluate::stringinfluence[q * 2 + WHITE] = 30;
      evaluate::stringinfluence[q * 2 + BLACK] = blackq;
      evaluate::stringinfluence[u * 2 + BLACK] = blacku;
      return evaluate::runclassbeyond(a, p, q, BLACK);
    };
    EXPECT_EQ(classwith(30 + c.weighta, c.weightb), 2) << label;
    EXPECT_EQ(classwith(30 + c.weighta - 1, c.weightb), 3) << label << ": weight at q";
    EXPECT_EQ(classwith(30 + c.weighta, c.weightb - 1), 3) << label << ": weight at u";
  }
}

TEST_F(EvalTest, EyePotentialMovesOfAClassTenToTwelveLibertyIsTheLiberty) {
  setup(LONESTONE);
  const int a = gatherarmy(4, 4);
  for (const int cls : {10, 11, 12}) {
    uint16_t moves = evaluate::eyepotentialmoves(a, at(4, 3), cls);
    EXPECT_EQ(values(moves), std::vector<int>{at(4, 3)}) << "class " << cls;
    freelist(moves);
  }
}

TEST_F(EvalTest, EyePotentialMovesRunFromTheMostOwnInfluence) {
  // Above the lone stone the open points beside the liberty (4, 3) are the
  // moves; the one where black's influence is larger comes first, on equal
  // terms the later one.
  setup(LONESTONE);
  const int a = gatherarmy(4, 4);
  uint16_t moves = evaluate::eyepotentialmoves(a, at(4, 3), 13);
  EXPECT_EQ(values(moves), (std::vector<int>{at(5, 3), at(3, 3)}));
  freelist(moves);
  evaluate::influence[at(3, 3) * 2 + BLACK] = evaluate::influence[at(5, 3) * 2 + BLACK] + 40;
  moves = evaluate::eyepotentialmoves(a, at(4, 3), 13);
  EXPECT_EQ(values(moves), (std::vector<int>{at(3, 3), at(5, 3)}));
  freelist(moves);
}

TEST_F(EvalTest, ArmyPointMovesNeedAMarkOrThreeEmptyNeighbours) {
  setup({". . . . . . .",
         ". . . . . . .",
         ". . X X . . .",
         ". . X . X . .",
         ". . . X . O .",
         ". . . . . . .",
         ". . . . . . ."});
  const int a = gatherarmy(2, 2);
  // (3, 3) is black's own eye point: mark above 4, no empty neighbour.
  EXPECT_EQ(evaluate::armypointmoves(a, at(3, 3)), ENDLIST);
  // (4, 4) touches black (3, 4), (4, 3) and white (5, 4): disputed.
  uint16_t moves = evaluate::armypointmoves(a, at(4, 4));
  EXPECT_EQ(values(moves), std::vector<int>{at(4, 4)});
  freelist(moves);
}

// A liberty with three empty neighbours: the liberty itself when the way
// straight out is open or the owner is short of liberties, else the open
// points beside it.
TEST_F(EvalTest, ArmyPointMovesOfAnOpenLiberty) {
  struct Case {
    const char* name;
    Rows rows;
    std::vector<std::pair<int, int>> expected;
  };
  const Case cases[] = {
      {"way out open", LONESTONE, {{4, 3}}},
      {"way out narrowed", {". . . . . . . . .",
                            ". . . . O . . . .",
                            ". . . . . . . . .",
                            ". . . . . . . . .",
                            ". . . . X . . . .",
                            ". . . . . . . . .",
                            ". . . . . . . . .",
                            ". . . . . . . . .",
                            ". . . . . . . . ."}, {{3, 3}, {5, 3}}},
      {"owner short of liberties", {". . . . . . . . .",
                                    ". . . . O . . . .",
                                    ". . . . . . . . .",
                                    ". . . . . . . . .",
                                    ". . . O X O . . .",
                                    ". . . . . . . . .",
                                    ". . . . . . . . .",
                                    ". . . . . . . . .",
                                    ". . . . . . . . ."}, {{4, 3}}},
  };
  for (const Case& c : cases) {
    setup(c.rows);
    const int a = gatherarmy(4, 4);
    std::vector<int> expected;
    for (const auto& [x, y] : c.expected) expected.push_back(at(x, y));
    uint16_t moves = evaluate::armypointmoves(a, at(4, 3));
    EXPECT_EQ(values(moves), expected) << c.name;
    freelist(moves);
  }
}

TEST_F(EvalTest, TwoArmiesNextSeesDifferentArmiesOnly) {
  setup({". . . . . . .",
         ". . . . . . .",
         ". . X . O . .",
         ". . . . . . .",
         ". . X . . . .",
         ". . . . . . .",
         ". . . . . . ."});
  EXPECT_EQ(evaluate::twoarmiesnext(at(3, 2)), 1) << "black and white";
  EXPECT_EQ(evaluate::twoarmiesnext(at(0, 0)), 0) << "no stone";
  EXPECT_EQ(evaluate::twoarmiesnext(at(2, 1)), 0) << "one stone";
}

// Over real games: every query on every liberty of every army keeps to its
// ranges and leaves every engine table (and the list pool) as it found it.
TEST_F(EvalTest, QueriesOverRealPositionsLeaveTheTablesAlone) {
  const Record record = readrecord("CrazyStone1.sgf");
  ASSERT_FALSE(record.moves.empty());
  initgame(record.size, 0, 1, 1000);
  int checked = 0;
  for (size_t m = 0; m < record.moves.size() && m < 160; ++m) {
    if (gamemove(record.moves[m].first, record.moves[m].second, RULESJAPANESE, nullptr, 0) != MOVEPLAYED) break;
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
    if (m % 20 != 19) continue;
    evaluate::radiatestrings(ENDLIST);
    for (int a = 0; a < NOARMY; ++a) {
      if (evaluate::firstgroup(a) == NOGROUP || !groupinuse[evaluate::firstgroup(a)]) continue;
      evaluate::cleararmy(a);
      evaluate::armyliberties(a);
      evaluate::armyneighbours(a);
    }
    RestoreCheck check;
    const int free = listfreecount;
    for (int a = 0; a < NOARMY; ++a) {
      if (evaluate::firstgroup(a) == NOGROUP || !groupinuse[evaluate::firstgroup(a)]) continue;
      for (int p : values(evaluate::armylibs[a])) {
        const int cls = evaluate::runclass(a, p);
        ASSERT_TRUE(cls >= -1 && cls <= 13) << cls;
        for (uint16_t list : {evaluate::armypointmoves(a, p), evaluate::eyepotentialmoves(a, p, std::max(cls, 0))}) {
          for (int v : values(list)) EXPECT_TRUE(v >= 0 && v < boardpoints) << v;
          freelist(list);
        }
        ++checked;
      }
    }
    EXPECT_EQ(listfreecount, free);
    EXPECT_EQ(check.differences(), "") << "after move " << m;
  }
  EXPECT_GT(checked, 100);
}

}  // namespace
