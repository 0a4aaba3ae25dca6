// The small proposers: ko threats, contact moves and boundary moves, on
// small diagrams whose statuses the tests set where the proposer reads them.
#include <gtest/gtest.h>

#include "engine/evaluate/recordmoves.h"
#include "engine/movechoice/candidatefixture.h"
#include "engine/evaluate/services.h"
#include "engine/movechoice/armyfights.h"
#include "engine/movechoice/strategy.h"

using namespace board;
using namespace candidatetest;
namespace mc = movechoice;

namespace {

// Every test in this fixture runs at play level 3, and TearDown then sets the level to 2 rather
// than to whatever it was before.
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
  // White's capture at (1, 1) takes black's stone at (2, 1). Full evaluation has to run before the
  // ko point and the group statuses are read, because the proposers work from evaluated groups.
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
    // The four white stones touching the ko point get the status under test, and every other group
    // keeps status 3. Only the value of the threats changes between the two cases, not where they
    // are.
    for (auto [x, y] : {std::pair{1, 1}, {2, 0}, {3, 1}, {2, 2}}) setstatus(x, y, c.surrounding);
    // Recorded reasons are cleared before each run, so valuesof reads only what this run of
    // kothreats proposed.
    mc::clearreasons(0, 0);
    mc::kothreats(BLACK);
    const std::map<int, int> threats = valuesof(mc::KOTHREAT);
    ASSERT_EQ(threats.size(), 2u);
    // The two threats are black's moves on the two liberties of white's lone stone at (6, 0). With
    // the surrounding stones at status 3 each threat is kept but worth 0; at status 12 each is
    // worth more than 0.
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
  // This is the same diagram without white's capture, so no ko point stands. Even the whole
  // candidate run, not just kothreats, must then record no KOTHREAT.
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
    // The standing is fixed at 2 for every case, so the only thing that differs between them is
    // the shape around the point.
    mc::scorestanding = 2;
    mc::clearreasons(0, 0);
    mc::contactmoves(BLACK);
    const int p = at(c.x, c.y);
    // Presence in the contact list and in the protect list is checked separately. The edge case
    // expects a contact move without protection.
    EXPECT_EQ(valuesof(mc::CONTACTMOVE).count(p) == 1, c.contact);
    EXPECT_EQ(valuesof(mc::CONTACTPROTECT).count(p) == 1, c.protect);
  }
}

TEST_F(Local, TheFarBoundaryPointOnlyWhenAhead) {
  Rows rows = emptyrows(19);
  put(rows, 3, 3, 'X');
  put(rows, 15, 15, 'O');
  playdiagram(rows);
  // Standings 0 to 4 are tried in turn on the same two-stone board. Exactly one far boundary point
  // is expected at standings 3 and 4, and none below 3.
  for (int standing = 0; standing <= 4; ++standing) {
    mc::scorestanding = standing;
    mc::clearreasons(0, 0);
    mc::boundarymoves(BLACK);
    EXPECT_EQ(countof(mc::BOUNDARYFAR), standing >= 3 ? 1 : 0) << standing;
  }
}

}  // namespace

namespace {

// A link of black's with a single common liberty between two of its armies
// whose fight value is not 0, met along a real game; -1 when none.
int sharedlink() {
  // Links are skipped when either group is out of range or unused, or when the first group is not
  // black. A kept link has exactly one common liberty, link type 1, two different valid armies,
  // and neither group at masked status 25. The first such link with a nonzero fight value is
  // returned.
  for (int l = 0; l < evaluate::LINKS; ++l) {
    const int f = evaluate::linkfirst[l], s = evaluate::linksecond[l];
    if (f >= NOGROUP || s >= NOGROUP || !groupinuse[f] || !groupinuse[s] || groupcolor[f] != BLACK) continue;
    if (evaluate::linkpointcount[l][evaluate::LINKLIBERTIES] != 1 || evaluate::linktype[l] != 1) continue;
    const int af = grouparmy[f], as = grouparmy[s];
    if (af == as || af >= NOARMY || as >= NOARMY) continue;
    if ((groupstatus[f] & STATUSMASK) == 25 || (groupstatus[s] & STATUSMASK) == 25) continue;
    if (mc::fightvalue(af, as) != 0) return l;
  }
  return -1;
}

TEST(Connections, ALinkInKoIsProposedAtNoValue) {
  const evaltest::Record r = evaltest::readrecord("arion.sgf");
  initgame(r.size, 325, 1, 1000);
  playlevel = 4;
  int link = -1;
  for (const auto& [point, colour] : r.moves) {
    // The game is replayed move by move with incremental evaluation. It stops at the first
    // position that holds a suitable link, or at a move that cannot be played.
    if (gamemove(point, colour, RULESJAPANESE, nullptr, 0) != MOVEPLAYED) break;
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
    if ((link = sharedlink()) >= 0) break;
  }
  ASSERT_GE(link, 0) << "no such link in the game";
  // The link has exactly one common liberty, so the head of its liberty list is that point.
  const int lib = listvalue[evaluate::linkpoints[link][evaluate::LINKLIBERTIES]];
  struct Case {
    int state;
    bool zero;
  } cases[] = {{4, false}, {5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    const uint8_t saved = evaluate::linkstate[link];
    evaluate::linkstate[link] = static_cast<uint8_t>(c.state);
    mc::clearreasons(0, 0);
    mc::connectarmies(BLACK);
    // The link state is put back straight after connectarmies, so each case starts from the real
    // position. Only the proposer's output depends on the forced state.
    evaluate::linkstate[link] = saved;
    const std::map<int, int> shared = valuesof(mc::CONNECTSHARED);
    ASSERT_EQ(shared.count(lib), 1u);
    EXPECT_EQ(shared.at(lib) == 0, c.zero) << shared.at(lib);
  }
  // This test has no fixture, so the play level it raised to 4 is set back to 2 by hand.
  playlevel = 2;
}

}  // namespace
