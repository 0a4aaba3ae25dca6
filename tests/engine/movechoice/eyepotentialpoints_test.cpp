#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/board/geometry.h"
#include "engine/board/listpool.h"
#include "engine/board/reader.h"
#include "engine/evaluate/evalfixture.h"
#include "engine/evaluate/links.h"
#include "engine/evaluate/eyepotentialpoints.h"
#include "engine/evaluate/linkpoints.h"

using namespace movechoice;
using evaltest::at;
using evaltest::groupat;
using evaltest::values;

namespace {

// A record slot the army stage does not reach in these small positions.
constexpr int RECORD = evaluate::POTRECORDS - 1;

class EyePotentialPoints : public evaltest::EvalTest {
 protected:
  int armyat(int x, int y) { return board::grouparmy[groupat(x, y)]; }
  void record(int kind, int what) {
    evaluate::potkind[RECORD] = static_cast<uint8_t>(kind);
    evaluate::potwhat[RECORD] = static_cast<uint16_t>(what);
  }
  std::vector<int> make(int army) {
    uint16_t l = makeeyepoints(army, RECORD);
    std::vector<int> v = values(l);
    board::freelist(l);
    return v;
  }
  std::vector<int> kill(int army) {
    uint16_t l = killeyepoints(army, RECORD);
    std::vector<int> v = values(l);
    board::freelist(l);
    return v;
  }
};

// A white stone in atari inside black, its last liberty at (2, 3).
const evaltest::Rows ATARI = {". . . . . . .", ". X X X . . .", ". X O X . . .", ". . . X . . .",
                              ". . . . . . .", ". . . . . . .", ". . . . . . ."};
// A white stone in atari that escapes by extending to (3, 2).
const evaltest::Rows ESCAPE = {". . . . . . .", ". . X . . . .", ". X O . . . .", ". . X . . . .",
                               ". . . . . . .", ". . . . . . .", ". . . . . . ."};

}  // namespace

TEST_F(EyePotentialPoints, OnePointRecordFlagsTurnOffOneSide) {
  setup(ATARI);
  const int black = armyat(1, 1);
  const int p = at(5, 5);
  // The liberties of the white stone on (2, 2): only (2, 3).
  const std::vector<int> libs{at(2, 3)};
  struct Case {
    int what;
    std::vector<int> make, kill;
  };
  const Case cases[] = {
      {p, {p}, {p}},
      {p | 0x4000, {}, {p}},
      {p | 0x8000, {p}, {}},
      {p | 0xC000, {}, {}},
      {at(2, 2), libs, libs},
      {at(2, 2) | 0x4000, {}, libs},
  };
  for (const Case& c : cases) {
    record(1, c.what);
    EXPECT_EQ(make(black), c.make) << std::hex << c.what;
    EXPECT_EQ(kill(black), c.kill) << std::hex << c.what;
  }
}

TEST_F(EyePotentialPoints, CapturedArmyIsMadeAtItsLastLiberty) {
  // Below level 4 nothing is read: the one liberty of the subject army is
  // the move; from level 4 a read confirms the attack point of a weak
  // string, which leads the list.
  struct Case {
    const evaltest::Rows* rows;
    int level;
    int x, y;
  };
  const Case cases[] = {
      {&ATARI, 0, 2, 3}, {&ATARI, 2, 2, 3}, {&ATARI, 3, 2, 3},
      {&ESCAPE, 2, 3, 2}, {&ESCAPE, 4, 3, 2}, {&ESCAPE, 6, 3, 2},
  };
  for (const Case& c : cases) {
    setup(*c.rows);
    const int black = armyat(1, 2), white = armyat(2, 2);
    for (int kind : {2, 3}) {
      board::playlevel = c.level;
      record(kind, white);
      const std::vector<int> m = make(black);
      ASSERT_FALSE(m.empty()) << "kind " << kind << " level " << c.level;
      EXPECT_EQ(m.front(), at(c.x, c.y)) << "kind " << kind << " level " << c.level;
      if (c.level < 4) EXPECT_EQ(m.size(), 1u);
    }
  }
}

TEST_F(EyePotentialPoints, CapturedArmyIsDefendedAtItsDefencePoint) {
  setup(ESCAPE);
  const int black = armyat(2, 1), white = armyat(2, 2);
  const int g = groupat(2, 2);
  ASSERT_NE(board::tactstatus[g], 0);
  ASSERT_EQ(board::defendpoint[g], at(3, 2));
  record(2, white);
  const std::vector<int> k = kill(black);
  ASSERT_FALSE(k.empty());
  EXPECT_EQ(k.front(), at(3, 2));
  // Kind 6: the subject is the black army, whose weak neighbour is white.
  record(6, black);
  const std::vector<int> k6 = kill(black);
  ASSERT_FALSE(k6.empty());
  EXPECT_EQ(k6.front(), at(3, 2));
  const std::vector<int> m6 = make(black);
  ASSERT_FALSE(m6.empty());
  EXPECT_EQ(m6.front(), at(3, 2));
}

TEST_F(EyePotentialPoints, AttackBudgetZeroLeavesTheListAlone) {
  setup(ESCAPE);
  const int white = armyat(2, 2);
  uint16_t list = board::ENDLIST;
  board::appendvalue(at(6, 6), list);
  board::appendvalue(at(0, 6), list);
  armyattackmoves(white, list, 0);
  EXPECT_EQ(values(list), (std::vector<int>{at(6, 6), at(0, 6)}));
  // With one read the attack point joins after the first entries: the
  // list keeps what it had.
  armyattackmoves(white, list, 1);
  const std::vector<int> v = values(list);
  EXPECT_NE(std::find(v.begin(), v.end(), at(3, 2)), v.end());
  EXPECT_NE(std::find(v.begin(), v.end(), at(6, 6)), v.end());
  EXPECT_NE(std::find(v.begin(), v.end(), at(0, 6)), v.end());
  board::freelist(list);
}

TEST_F(EyePotentialPoints, UnknownKindsGiveNothing) {
  setup(ESCAPE);
  const int black = armyat(2, 1);
  for (int kind : {7, 8, 12, 255})
    for (int what : {0, at(3, 2), at(6, 6)}) {
      record(kind, what);
      EXPECT_EQ(make(black), std::vector<int>{}) << kind;
      EXPECT_EQ(kill(black), std::vector<int>{}) << kind;
    }
}

TEST_F(EyePotentialPoints, BadArmiesAndRecordsGiveNothing) {
  setup(ESCAPE);
  const int black = armyat(2, 1);
  record(1, at(5, 5));
  for (int army : {-1, evaluate::ARMIES - 1, evaluate::ARMIES + 3}) {
    EXPECT_EQ(make(army), std::vector<int>{}) << army;
    EXPECT_EQ(kill(army), std::vector<int>{}) << army;
  }
  for (int r : {-1, 0, evaluate::POTRECORDS}) {
    uint16_t l = makeeyepoints(black, r);
    EXPECT_EQ(l, board::ENDLIST) << r;
    l = killeyepoints(black, r);
    EXPECT_EQ(l, board::ENDLIST) << r;
  }
  // Subjects that are no army, link or point.
  for (int kind : {0, 2, 4, 5, 6}) {
    record(kind, 0xFFFF);
    EXPECT_EQ(make(black), std::vector<int>{}) << kind;
    EXPECT_EQ(kill(black), std::vector<int>{}) << kind;
  }
}

TEST_F(EyePotentialPoints, LinkOfTwoSafePairsNeedsOnlyDefencePoints) {
  setup({". . . . . . .", ". X X . . . .", ". . . . . . .", ". X X . . . .", ". . . . . . .", ". . . . . . .",
         ". . . . . . ."});
  const int g1 = groupat(1, 1), g2 = groupat(1, 3);
  const int link = evaluate::findlink(g1, g2);
  ASSERT_LT(link, evaluate::LINKS);
  ASSERT_EQ(evaluate::linktype[link], 5);
  std::set<int> defence;
  for (int g : {g1, g2})
    if (board::tactstatus[g] != 0) defence.insert(board::defendpoint[g]);
  record(4, link);
  for (int p : make(board::grouparmy[g1])) EXPECT_TRUE(defence.count(p)) << p;
}

// Every kind over every subject of a few positions: no repeats, only empty
// points, shape lists near their point, and the pool gets every node back.
TEST_F(EyePotentialPoints, ListsHoldDistinctEmptyPointsAndGiveNodesBack) {
  const evaltest::Rows positions[] = {
      ATARI,
      ESCAPE,
      {". . X O . . .", ". X . X O . .", "X X X O . O .", "O O X O . . .", ". O X X O O .", ". O . X . O .",
       ". . O X . . ."},
      {". X . . . X .", "X . X . X O .", ". X . X O . O", "X X X O . O .", "O O O . O . .", ". . . . . . .",
       "O . . . . X ."},
  };
  for (const auto& rows : positions) {
    setup(rows);
    for (int level : {2, 4}) {
      board::playlevel = level;
      std::set<int> armies;
      for (int p = 0; p < board::boardpoints; ++p)
        if (board::pointgroup[p] != board::NOGROUP) armies.insert(board::grouparmy[board::pointgroup[p]]);
      std::vector<int> subjects;
      for (int p = 0; p < board::boardpoints; ++p) subjects.push_back(p);
      for (int kind = 0; kind <= 7; ++kind)
        for (int army : armies) {
          const bool pointkind = kind == 0 || kind == 1 || kind == 5 || kind == 7;
          if (pointkind && army != *armies.begin() && army != *armies.rbegin()) continue;
          std::vector<int> whats;
          if (kind == 2 || kind == 3 || kind == 6)
            whats.assign(armies.begin(), armies.end());
          else if (kind == 4)
            for (int l = 0; l < 40; ++l) whats.push_back(l);
          else
            whats = subjects;
          // The reader keeps records of its own in the pool, so the free
          // count is compared where nothing is read (below level 4).
          uint16_t a = board::ENDLIST, s = board::ENDLIST;
          const int start = board::listfreecount;
          armyattackmoves(army, a, attackreads[level]);
          armysavemoves(army, s);
          for (uint16_t list : {a, s}) {
            std::set<int> seen;
            for (int p : values(list)) {
              EXPECT_TRUE(seen.insert(p).second) << p;
              EXPECT_EQ(board::pointgroup[p], board::NOGROUP) << p;
            }
          }
          board::freelist(a);
          board::freelist(s);
          if (level < 4) EXPECT_EQ(board::listfreecount, start) << "army " << army;
          for (int what : whats) {
            record(kind, what);
            const int before = board::listfreecount;
            for (int side = 0; side < 2; ++side) {
              uint16_t l = side ? killeyepoints(army, RECORD) : makeeyepoints(army, RECORD);
              const std::vector<int> v = values(l);
              std::set<int> seen;
              for (int p : v) {
                EXPECT_TRUE(seen.insert(p).second) << "repeat " << p << " kind " << kind;
                ASSERT_GE(p, 0);
                ASSERT_LT(p, board::boardpoints);
                EXPECT_EQ(board::pointgroup[p], board::NOGROUP) << "stone " << p << " kind " << kind;
                if (kind == 0 || kind == 5) {
                  const int dx = std::abs(board::pointx[p] - board::pointx[what]);
                  const int dy = std::abs(board::pointy[p] - board::pointy[what]);
                  EXPECT_LE(dx + dy, 2) << "far from " << what << " kind " << kind;
                }
              }
              board::freelist(l);
            }
            if (level < 4) EXPECT_EQ(board::listfreecount, before) << "kind " << kind << " subject " << what;
          }
        }
    }
  }
}

TEST_F(EyePotentialPoints, EdgeSpaceIsMadeAtItsPointOrNextToIt) {
  // An empty edge point below a black wall: making lists the point itself.
  setup({". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", "X X X X . . .",
         ". . . . . . ."});
  const int black = armyat(0, 5);
  record(0, at(1, 6));
  const std::vector<int> m = make(black);
  EXPECT_NE(std::find(m.begin(), m.end(), at(1, 6)), m.end());
  // A stone point: its empty neighbours stand in for it.
  record(0, at(1, 5));
  for (int p : make(black)) EXPECT_EQ(std::abs(board::pointx[p] - 1) + std::abs(board::pointy[p] - 5), 1) << p;
  // Killing from a disputed point takes that point first.
  setup({". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", "X X . O O . .",
         ". . . . . . ."});
  ASSERT_EQ(board::edgemark[at(2, 5)], board::MARKDISPUTED);
  uint16_t kl = edgekillpoints(armyat(0, 5), at(2, 5));
  const std::vector<int> k = values(kl);
  board::freelist(kl);
  ASSERT_FALSE(k.empty());
  EXPECT_EQ(k.front(), at(2, 5));
}

TEST_F(EyePotentialPoints, AttackMovesCaptureAgainstTheOwnersAnswer) {
  // Every confirmed point other than the attack point must capture the
  // string when its owner answers first; the attack point leads.
  setup(ESCAPE);
  const int white = armyat(2, 2);
  const int g = groupat(2, 2);
  uint16_t list = board::ENDLIST;
  armyattackmoves(white, list, 6);
  const std::vector<int> v = values(list);
  board::freelist(list);
  ASSERT_FALSE(v.empty());
  EXPECT_EQ(v.front(), at(3, 2));
  const int level = board::tablelevel();
  for (int p : v) {
    if (p == board::attackpoint[g]) continue;
    EXPECT_EQ(board::tryread(p, evaltest::BLACK, at(2, 2), evaltest::WHITE, evaltest::BLACK, 80,
                             board::readbudget[level], board::readwidth[level], board::NOGROUP),
              1)
        << p;
  }
  // (3, 1) beside the escape leaves white free to run.
  EXPECT_EQ(std::find(v.begin(), v.end(), at(3, 1)), v.end());
}
