// The vital point look-ahead: the eyes a stone on a vital point gains, an
// occupied vital point recorded as gaining nothing (both values 0, not the
// previous point's), one flagless record for a point reached with two flag
// sets, the board, move count, codes and tactical states as found, and
// values that do not follow the order records are listed at a point.
#include <array>
#include <string>
#include <vector>

#include "engine/board/verify.h"
#include "engine/evaluate/eyes.h"
#include "engine/evaluate/life.h"
#include "lifefixture.h"
#include "recordmoves.h"

using namespace lifetest;
using namespace board;
using evaluate::POTVITAL;

namespace {

int P(int x, int y) { return at(x, y); }

// A straight three on the edge inside a black wall, and a white stone at
// (7, 3) that a black stone at (8, 3) puts in atari.
const Rows STRAIGHTTHREE = {". . . . . . . . .",
                            ". . . . . . . . .",
                            ". . . . . . . X .",
                            ". . . . . . X O .",
                            ". . . . . . . . .",
                            ". . . . . . . . .",
                            ". O O O O O O O .",
                            ". O X X X X X O .",
                            ". O X . . . X O ."};

// The black army of the wall with its eye records, and the record whose
// space holds (4, 8).
int wallarmy(int& record) {
  const int a = armyat(2, 7);
  gathereyes(a);
  record = evaluate::pointeye[P(4, 8)];
  return a;
}

// The entry of record r's vital points for point p, or -1.
int vitalentry(int r, int p) {
  for (int v : values(evaluate::eyevital[r]))
    if ((v & LOW14) == p) return v;
  return -1;
}

// The kind 1 records of army a as (point with flags, first, second).
std::vector<std::array<int, 3>> vitalrecords(int a) {
  std::vector<std::array<int, 3>> out;
  for (int r : values(evaluate::armypotentials[a]))
    if (evaluate::potkind[r] == POTVITAL)
      out.push_back({evaluate::potwhat[r], evaluate::potfirst[r], evaluate::potsecond[r]});
  return out;
}

TEST_F(LifeTest, TheMiddleOfAStraightThreeGainsAnEye) {
  setup(STRAIGHTTHREE);
  int r = 0;
  const int a = wallarmy(r);
  ASSERT_GT(r, 0);
  ASSERT_GE(vitalentry(r, P(4, 8)), 0);
  uint16_t sure = ENDLIST;
  int h = -1;
  const int g = evaluate::vitalpointgain(P(4, 8), a, BLACK, sure, h);
  EXPECT_GE(g, 8);
  EXPECT_GE(h, g);
}

TEST_F(LifeTest, TheLifeFiguresOfAStraightThreeHangOnItsMiddle) {
  setup(STRAIGHTTHREE);
  int r = 0;
  const int a = wallarmy(r);
  evaluate::vitalpotentials(a);
  evaluate::liferesults life;
  const int value = evaluate::evaluatelife(a, life);
  evaluate::storeliferesults(a, value, life);
  // Black makes two eyes at (4, 8); White destroys them there.
  EXPECT_EQ(evaluate::bestmakemove[a], P(4, 8));
  EXPECT_EQ(evaluate::killmove[a], P(4, 8));
  EXPECT_GE(evaluate::makevalue[a], 8);
  EXPECT_EQ(evaluate::bestmaketotal[a], life.bestmaketotal);
}

TEST_F(LifeTest, AnOccupiedVitalPointGainsNothing) {
  setup(STRAIGHTTHREE);
  int r = 0;
  const int a = wallarmy(r);
  ASSERT_GT(r, 0);
  uint16_t sure = ENDLIST;
  int h = 99;
  EXPECT_EQ(evaluate::vitalpointgain(P(6, 8), a, BLACK, sure, h), 0);
  EXPECT_EQ(h, 0);
  // The stone's entry comes after the empty vital point (both flags sort
  // it last), so the look-ahead meets it right after a gain.
  evaluate::addeyevital(r, P(6, 8) | 0xC000);
  evaluate::vitalpotentials(a);
  bool gained = false, occupied = false;
  for (const auto& [what, first, second] : vitalrecords(a)) {
    if ((what & LOW14) == P(4, 8)) gained = second > 0;
    if ((what & LOW14) == P(6, 8)) {
      occupied = true;
      EXPECT_EQ(first, 0);
      EXPECT_EQ(second, 0);
    }
  }
  EXPECT_TRUE(gained);
  EXPECT_TRUE(occupied);
}

TEST_F(LifeTest, APointReachedWithTwoFlagSetsKeepsNone) {
  setup(STRAIGHTTHREE);
  int r = 0;
  const int a = wallarmy(r);
  const int entry = vitalentry(r, P(4, 8));
  ASSERT_GE(entry, 0);
  evaluate::addeyevital(r, entry ^ 0x8000);
  evaluate::vitalpotentials(a);
  int found = 0;
  for (const auto& [what, first, second] : vitalrecords(a))
    if ((what & LOW14) == P(4, 8)) {
      ++found;
      EXPECT_EQ(what, P(4, 8));
    }
  EXPECT_EQ(found, 1);
}

TEST_F(LifeTest, TheLookAheadLeavesTheTablesAsFound) {
  setup(STRAIGHTTHREE);
  int r = 0;
  const int a = wallarmy(r);
  ASSERT_EQ(libcount[groupat(7, 3)], 2);
  const int before = movecount;
  {
    RestoreCheck check;
    uint16_t sure = ENDLIST;
    int h = 0;
    // Puts the white stone in atari; a stone with one liberty of its own;
    // both are marked while the stone stands.
    evaluate::vitalpointgain(P(8, 3), armyat(6, 3), BLACK, sure, h);
    evaluate::vitalpointgain(P(8, 8), a, BLACK, sure, h);
    evaluate::vitalpointgain(P(4, 8), a, BLACK, sure, h);
    EXPECT_EQ(check.differences(), "");
  }
  std::vector<int> codes, tacts;
  for (int g = 0; g < groupcount; ++g) {
    codes.push_back(groupstatus[g]);
    tacts.push_back(tactstatus[g]);
  }
  const std::vector<int> stones = boardcolours();
  evaluate::vitalpotentials(a);
  EXPECT_EQ(movecount, before);
  EXPECT_EQ(compareboard(stones), "");
  for (int g = 0; g < groupcount; ++g) {
    EXPECT_EQ(groupstatus[g], codes[g]) << g;
    EXPECT_EQ(tactstatus[g], tacts[g]) << g;
  }
}

// Every army's look-ahead value at each of its vital points, as lines.
std::vector<std::string> lookaheadvalues() {
  std::vector<std::string> out;
  for (int a = 0; a < NOARMY; ++a) {
    const int g0 = evaluate::firstgroup(a);
    if (evaluate::armygroups[a] == ENDLIST || g0 == NOGROUP) continue;
    for (int r : values(evaluate::armyeyes[a]))
      for (int v : values(evaluate::eyevital[r])) {
        int h = 0;
        const int g = evaluate::vitalpointgain(v & LOW14, a, groupcolor[g0], ENDLIST, h);
        out.push_back(std::to_string(anchorpoint(g0)) + " at " + std::to_string(v & LOW14) + ": " +
                      std::to_string(g) + " " + std::to_string(h));
      }
  }
  return out;
}

// A point's records are listed in the order they were registered, which
// depends on the way the position was reached. Their splits claim points
// in turn, so the look-ahead must take them in an order of the position:
// the game position below split its two records at (3, 7) the other way
// round after a take back and gave 20 instead of 12.
TEST_F(LifeTest, TheLookAheadDoesNotFollowTheOrderRecordsAreListedAtAPoint) {
  const Record record = readrecord("9x9-1.sgf");
  ASSERT_GE(record.moves.size(), 17u);
  initgame(record.size, 0, 1, 1000);
  for (size_t i = 0; i < 17; ++i)
    ASSERT_EQ(gamemove(record.moves[i].first, record.moves[i].second, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  evaluate::evaluateposition(evaluate::EVALFULL);
  const std::vector<int> stones = boardcolours();
  const std::vector<std::string> listed = lookaheadvalues();
  ASSERT_GT(listed.size(), 10u);
  int shared = 0;
  for (int p = 0; p < boardpoints; ++p) {
    std::vector<int> entries = values(evaluate::vitaleyes[p]);
    shared += entries.size() > 1;
    freelist(evaluate::vitaleyes[p]);
    for (int v : entries) pushvalue(v, evaluate::vitaleyes[p]);  // reversed
  }
  ASSERT_GT(shared, 0) << "some point is vital to two records";
  EXPECT_EQ(lookaheadvalues(), listed);
  EXPECT_EQ(compareboard(stones), "");
}

}  // namespace
