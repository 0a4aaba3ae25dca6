// The small proposers: ko threats, contact moves and boundary moves, on
// small diagrams whose statuses the tests set where the proposer reads them.
#include <gtest/gtest.h>

#include "engine/movechoice/candidatefixture.h"
#include "engine/movechoice/strategy.h"

using namespace board;
using namespace candidatetest;
namespace mc = movechoice;

namespace {

class Local : public ::testing::Test {
 protected:
  void SetUp() override { playlevel = 3; }
  void TearDown() override { playlevel = 2; }
};

// Black's stone at (2, 1) has just been taken by white at (1, 1): a ko at
// (2, 1). White's lone stone at (6, 0) beside black's (5, 0) has two
// liberties.
void playko() {
  Rows rows = {". X O . . X O . .", "X . X O . . . . .", ". X O . . . . . .", ". . . . . . . . .",
               ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
               ". . . . . . . . ."};
  playdiagram(rows);
  ASSERT_EQ(gamemove(at(1, 1), WHITE, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  evaluate::evaluateposition(evaluate::EVALFULL);
  ASSERT_EQ(kopoint, at(2, 1));
}

TEST_F(Local, KoThreatsAreWorthTheGroupsAroundTheKo) {
  playko();
  struct Case {
    int surrounding;  // status of the white stones touching the ko
    bool positive;
  } cases[] = {{3, false}, {12, true}};
  for (const Case& c : cases) {
    setallstatus(3);
    for (auto [x, y] : {std::pair{1, 1}, {2, 0}, {3, 1}, {2, 2}}) setstatus(x, y, c.surrounding);
    mc::clearreasons(0, 0);
    mc::kothreats(BLACK);
    const std::map<int, int> threats = valuesof(mc::KOTHREAT);
    ASSERT_EQ(threats.size(), 2u);
    for (int p : {at(7, 0), at(6, 1)}) {
      ASSERT_TRUE(threats.count(p)) << p;
      if (c.positive) {
        EXPECT_GT(threats.at(p), 0);
      } else {
        EXPECT_EQ(threats.at(p), 0);
      }
    }
  }
}

TEST_F(Local, NoKoNoThreatSearch) {
  playdiagram({". X O . . X O . .", "X . X O . . . . .", ". X O . . . . . .", ". . . . . . . . .",
               ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
               ". . . . . . . . ."});
  ASSERT_EQ(kopoint, NOSQUARE);
  mc::candidatemoves(mc::setstrategy(BLACK, 0, RULESJAPANESE, komi), BLACK, 0, RULESJAPANESE, 0);
  EXPECT_EQ(countof(mc::KOTHREAT), 0);
}

TEST_F(Local, ContactNeedsStonesThatDoNotFaceEachOther) {
  struct Case {
    const char* name;
    Rows rows;
    int x, y;
    bool contact, protect;
  } cases[] = {
      {"opposite sides", {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                          ". . . X . O . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                          ". . . . . . . . ."}, 4, 4, false, false},
      {"protected from behind", {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . O . . . .",
                                 ". . X . . X . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                 ". . . . . . . . ."}, 4, 4, true, true},
      // The same shape at the edge: three points beyond lies off the
      // board, not on the stone at the end of the row above.
      {"edge", {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". O . . . . . . X",
                ". . X . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                ". . . . . . . . ."}, 1, 4, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    playdiagram(c.rows);
    setallstatus(3);
    mc::scorestanding = 2;
    mc::clearreasons(0, 0);
    mc::contactmoves(BLACK);
    const int p = at(c.x, c.y);
    EXPECT_EQ(valuesof(mc::CONTACTMOVE).count(p) == 1, c.contact);
    EXPECT_EQ(valuesof(mc::CONTACTPROTECT).count(p) == 1, c.protect);
  }
}

TEST_F(Local, TheFarBoundaryPointOnlyWhenAhead) {
  Rows rows = emptyrows(19);
  put(rows, 3, 3, 'X');
  put(rows, 15, 15, 'O');
  playdiagram(rows);
  for (int standing = 0; standing <= 4; ++standing) {
    mc::scorestanding = standing;
    mc::clearreasons(0, 0);
    mc::boundarymoves(BLACK);
    EXPECT_EQ(countof(mc::BOUNDARYFAR), standing >= 3 ? 1 : 0) << standing;
  }
}

}  // namespace
