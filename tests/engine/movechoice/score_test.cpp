// The count of a finished board: who owns each point, which stones are
// dead, the rules' ways of counting, the komi, and the user's corrections.
//
// The positions are evaluated at level 4 (the count's level) and then given
// the status codes a finished game's evaluation would give them, so each
// case shows one rule of the count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/asciiboard.h"
#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/recordmoves.h"
#include "engine/movechoice/movechoice.h"

using namespace board;
namespace mc = movechoice;

namespace {

constexpr int ALIVE = 1, SEKI = 4, DEAD = 22;

// Black's wall on column 1, White's on column 2; a lone black stone deep in
// White's side.
const std::vector<std::string> WALLS = {
    ". X O . . . .", ". X O . . . .", ". X O . . X .", ". X O . . . .",
    ". X O . . . .", ". X O . . . .", ". X O . . . .",
};

class Count : public ::testing::Test {
 protected:
  void start(const std::vector<std::string>& rows, int komi = 0) {
    asciiboard::setupgame(rows, komi);
    playlevel = 4;
    buildlevels();
    evaluate::evaluateposition(evaluate::EVALFULL);
    freelist(mc::counttoggles);
    // Every group alive until a case says otherwise.
    for (int g = 0; g < groupcount; ++g)
      if (groupinuse[g]) groupstatus[g] = ALIVE;
  }
  void setcode(int x, int y, int code) { groupstatus[pointgroup[asciiboard::at(x, y)]] = static_cast<uint8_t>(code); }
  int count(int rules, int clicked = mc::COUNTKEEP, int handicap = 0) {
    return mc::countscore(rules, handicap, clicked, owners.data(), dead.data());
  }
  std::vector<int32_t> owners = std::vector<int32_t>(mc::COUNTPOINTS, -1);
  std::vector<int32_t> dead = std::vector<int32_t>(mc::COUNTPOINTS, -1);
};

TEST_F(Count, AnEmptyBoardBelongsToNoOneAndTheKomiIsRoundedDown) {
  const std::vector<std::string> empty19(19, std::string(19, '.'));
  struct Case {
    int komi, rules, count;
  } cases[] = {
      {325, RULESJAPANESE, 6}, {325, RULESCHINESE, 6}, {300, RULESJAPANESE, 6}, {0, RULESJAPANESE, 0},
      {-25, RULESJAPANESE, -1}, {-300, RULESAMERICAN, -6}, {-325, RULESJAPANESE, -7}, {-325, RULESCHINESE, -7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.komi);
    start(empty19, c.komi);
    EXPECT_EQ(count(c.rules, mc::COUNTRESET), c.count);
    for (int p = 0; p < mc::COUNTPOINTS; ++p) {
      ASSERT_EQ(owners[p], mc::OWNERNEITHER) << p;
      ASSERT_EQ(dead[p], 0) << p;
    }
  }
}

TEST_F(Count, TheCountRunsAtLevelFourAndLeavesItThere) {
  start({". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
         ". . . . . . ."},
        325);
  playlevel = 1;
  buildlevels();
  EXPECT_EQ(count(RULESJAPANESE, mc::COUNTRESET), 6);
  EXPECT_EQ(playlevel, 4);
}

TEST_F(Count, ADeadStoneCountsTwiceByTerritoryAndOnceByArea) {
  start(WALLS);
  setcode(5, 2, DEAD);
  // Black: column 0. White: column 3 and the points around the dead stone,
  // with what the territory estimate gives of the rest of its side. The
  // dead stone's point counts twice by territory (the point and the
  // prisoner), once by area, where the seven live stones of each side
  // cancel out.
  struct Case {
    int rules, dead;
  } cases[] = {{RULESJAPANESE, 2}, {RULESAMERICAN, 2}, {RULESCHINESE, 1}, {RULESGOE, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rules);
    const int counted = count(c.rules);
    int territory = 0;
    for (int p = 0; p < boardpoints; ++p)
      territory += owners[p] == mc::OWNERWHITE ? 1 : owners[p] == mc::OWNERBLACK ? -1 : 0;
    EXPECT_EQ(counted, territory + c.dead);
    const int stone = asciiboard::at(5, 2);
    EXPECT_EQ(owners[stone], mc::OWNERSTONE);
    EXPECT_EQ(dead[stone], 1);
    EXPECT_EQ(mc::countowner(c.rules, stone), mc::OWNERWHITE);
    for (int p : {asciiboard::at(4, 2), asciiboard::at(6, 2), asciiboard::at(5, 1), asciiboard::at(5, 3)})
      EXPECT_EQ(owners[p], mc::OWNERWHITE) << p;
    for (int y = 0; y < 7; ++y) {
      EXPECT_EQ(owners[asciiboard::at(0, y)], mc::OWNERBLACK) << y;
      EXPECT_EQ(owners[asciiboard::at(3, y)], mc::OWNERWHITE) << y;
    }
    EXPECT_EQ(owners[asciiboard::at(6, 6)], mc::OWNERWHITE);
    EXPECT_EQ(dead[asciiboard::at(1, 1)], 0);
  }
}

TEST_F(Count, PrisonersAndHandicapCountByTheirRules) {
  start(WALLS);
  setcode(5, 2, DEAD);
  const int territory = count(RULESJAPANESE), area = count(RULESCHINESE);
  prisoners[1] = 3;  // stones White took
  prisoners[0] = 1;
  EXPECT_EQ(count(RULESJAPANESE, mc::COUNTKEEP, 2), territory + 2);
  EXPECT_EQ(count(RULESAMERICAN, mc::COUNTKEEP, 2), territory + 2);
  EXPECT_EQ(count(RULESCHINESE, mc::COUNTKEEP, 2), area + 2);
  EXPECT_EQ(count(RULESGOE, mc::COUNTKEEP, 2), area);
}

TEST_F(Count, ClickingAnArmyFlipsItsLifeAndClickingAgainRestoresTheCount) {
  start(WALLS);
  setcode(5, 2, DEAD);
  const int first = count(RULESJAPANESE, mc::COUNTRESET);
  const int stone = asciiboard::at(5, 2);
  const int flipped = count(RULESJAPANESE, stone);
  EXPECT_NE(flipped, first);
  EXPECT_EQ(dead[stone], 0);
  EXPECT_EQ(mc::deadforcount(pointgroup[stone]), 0);
  // -2 keeps the correction; points that hold no stone change nothing.
  for (int clicked : {mc::COUNTKEEP, NOSQUARE, PASS, 400, -5, int{boardpoints}, asciiboard::at(0, 0)}) {
    SCOPED_TRACE(clicked);
    EXPECT_EQ(count(RULESJAPANESE, clicked), flipped);
  }
  EXPECT_EQ(count(RULESJAPANESE, stone), first);
  EXPECT_EQ(dead[stone], 1);
  EXPECT_EQ(mc::counttoggles, ENDLIST);
  // -1 forgets every correction.
  count(RULESJAPANESE, asciiboard::at(1, 3));
  EXPECT_NE(mc::counttoggles, ENDLIST);
  EXPECT_EQ(count(RULESJAPANESE, mc::COUNTRESET), first);
  EXPECT_EQ(mc::counttoggles, ENDLIST);
}

TEST_F(Count, ACorrectionFlipsTheWholeArmy) {
  start({". . . . . . .", ". X . X . . .", ". . . . . . .", ". . . . . . .", ". . . . . O .", ". . . . . . .",
         ". . . . . . ."});
  const int a = pointgroup[asciiboard::at(1, 1)], b = pointgroup[asciiboard::at(3, 1)];
  evaluate::joinarmies(grouparmy[b], grouparmy[a]);
  count(RULESJAPANESE, asciiboard::at(3, 1));
  EXPECT_EQ(mc::deadforcount(a), 1);
  EXPECT_EQ(mc::deadforcount(b), 1);
  EXPECT_EQ(mc::deadforcount(pointgroup[asciiboard::at(5, 4)]), 0);
  count(RULESJAPANESE, asciiboard::at(1, 1));
  EXPECT_EQ(mc::deadforcount(a), 0);
  EXPECT_EQ(mc::deadforcount(b), 0);
}

TEST_F(Count, DeadnessFollowsTheStatusCodeAndTheCorrections) {
  start(WALLS);
  const int g = pointgroup[asciiboard::at(5, 2)];
  struct Case {
    int code;
    bool toggled;
    int dead;
  } cases[] = {
      {ALIVE, false, 0}, {15, false, 0}, {16, false, 1}, {DEAD, false, 1}, {25, false, 1},
      {ALIVE, true, 1},  {15, true, 1},  {16, true, 0},  {DEAD, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    groupstatus[g] = static_cast<uint8_t>(c.code);
    freelist(mc::counttoggles);
    if (c.toggled) insertsorted(g, mc::counttoggles);
    EXPECT_EQ(mc::deadforcount(g), c.dead);
  }
  freelist(mc::counttoggles);
  EXPECT_EQ(mc::deadforcount(NOGROUP), 0);
}

// A point between a black and a white group, and an eye of the black group.
const std::vector<std::string> FACING = {
    "X X X . . . .", "X . X O . . .", "X X X . . . .", ". . . . . . .",
    ". . . . . . .", ". . . . . . .", ". . . . . . .",
};

TEST_F(Count, ASekisLibertiesAndEyesBelongToNoOneByTerritory) {
  struct Case {
    const char* what;
    int black, white;
    bool whitetoggled;
    int rules, sharedowner, eyeowner;
  } cases[] = {
      {"seki by territory", SEKI, SEKI, false, RULESJAPANESE, mc::OWNERNEITHER, mc::OWNERNEITHER},
      {"two live groups", ALIVE, ALIVE, false, RULESJAPANESE, mc::OWNERNEITHER, mc::OWNERBLACK},
      {"seki, white counted dead", SEKI, SEKI, true, RULESJAPANESE, mc::OWNERNEITHER, mc::OWNERNEITHER},
      {"seki, white counted dead, by area", SEKI, SEKI, true, RULESCHINESE, mc::OWNERBLACK, mc::OWNERBLACK},
      {"white dead", ALIVE, DEAD, false, RULESJAPANESE, mc::OWNERBLACK, mc::OWNERBLACK},
      {"black dead", DEAD, ALIVE, false, RULESJAPANESE, mc::OWNERWHITE, mc::OWNERWHITE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(FACING);
    const int shared = asciiboard::at(3, 0), eye = asciiboard::at(1, 1);
    setcode(0, 0, c.black);
    setcode(3, 1, c.white);
    if (c.whitetoggled) insertsorted(pointgroup[asciiboard::at(3, 1)], mc::counttoggles);
    EXPECT_EQ(mc::countowner(c.rules, shared), c.sharedowner);
    EXPECT_EQ(mc::countowner(c.rules, eye), c.eyeowner);
  }
}

TEST_F(Count, OwnersOfPointsAwayFromStonesFollowTheTerritoryEstimate) {
  start(WALLS);
  const int open = asciiboard::at(5, 5);
  struct Case {
    int territory, owner;
  } cases[] = {{0, mc::OWNERNEITHER}, {-30, mc::OWNERBLACK}, {30, mc::OWNERWHITE}, {-29, mc::OWNERNEITHER},
               {29, mc::OWNERNEITHER}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.territory);
    evaluate::pointterritory[open] = c.territory;
    EXPECT_EQ(mc::countowner(RULESJAPANESE, open), c.owner);
  }
  evaluate::pointterritory[open] = 0;
  EXPECT_EQ(mc::countowner(RULESJAPANESE, NOSQUARE), mc::OWNERNEITHER);
  EXPECT_EQ(mc::countowner(RULESJAPANESE, -1), mc::OWNERNEITHER);
}

TEST_F(Count, DiagonalLifeCountsTheCorrections) {
  start(FACING);
  const int p = asciiboard::at(3, 0);  // (2,1) is black and diagonal to it
  EXPECT_EQ(mc::diagonallive(p, 0), 1);
  EXPECT_EQ(mc::diagonallive(p, 1), 0);
  insertsorted(pointgroup[asciiboard::at(2, 1)], mc::counttoggles);
  EXPECT_EQ(mc::diagonallive(p, 0), 0);
  setcode(2, 1, DEAD);
  EXPECT_EQ(mc::diagonallive(p, 0), 1);
  freelist(mc::counttoggles);
  EXPECT_EQ(mc::diagonallive(NOSQUARE, 0), 0);
}

TEST_F(Count, CountingLeavesTheListPoolAsItFoundIt) {
  start(WALLS);
  setcode(5, 2, DEAD);
  count(RULESJAPANESE, mc::COUNTRESET);
  const int free = listfreecount;
  for (int rules : {RULESJAPANESE, RULESCHINESE}) count(rules, mc::COUNTKEEP);
  EXPECT_EQ(listfreecount, free);
}

}  // namespace

namespace {

// Real finished games: after the first counts of a position (which may
// build the evaluation's neighbour lists of its armies, and whose cut tests
// settle the reading bookkeeping, a correction's cut tests included),
// counting again, with and without corrections, takes no list node for good.
TEST(CountRealGames, RepeatedCountsKeepTheListPool) {
  int counted = 0;
  for (const char* name : {"9x9-1.sgf", "9x9-2.sgf", "viking3.sgf"}) {
    SCOPED_TRACE(name);
    const evaltest::Record r = evaltest::readrecord(name);
    ASSERT_FALSE(r.moves.empty());
    initgame(r.size, 0, 1, 1000);
    playlevel = 4;
    buildlevels();
    bool played = true;
    for (const auto& [point, colour] : r.moves)
      played = played && gamemove(point, colour, RULESJAPANESE, nullptr, 1) == MOVEPLAYED;
    ASSERT_TRUE(played);
    std::vector<int32_t> owners(mc::COUNTPOINTS), dead(mc::COUNTPOINTS);
    int stone = NOSQUARE;
    for (int p = 0; p < boardpoints && stone == NOSQUARE; ++p)
      if (pointgroup[p] != NOGROUP) stone = p;
    // Counts without and with the first stone's army marked dead, then
    // unmarked; returns the Japanese and Chinese counts and the corrected
    // ones.
    auto countround = [&] {
      std::vector<int> out;
      for (int rules : {RULESJAPANESE, RULESCHINESE})
        out.push_back(mc::countscore(rules, 0, mc::COUNTRESET, owners.data(), dead.data()));
      out.push_back(mc::countscore(RULESCHINESE, 0, stone, owners.data(), dead.data()));
      out.push_back(mc::countscore(RULESCHINESE, 0, stone, owners.data(), dead.data()));
      out.push_back(mc::countscore(RULESJAPANESE, 0, mc::COUNTKEEP, owners.data(), dead.data()));
      return out;
    };
    const std::vector<int> first = countround();
    EXPECT_EQ(first[3], first[1]) << "marking the army dead and back again restores the count";
    EXPECT_EQ(first[4], first[0]);
    const int free = listfreecount;
    EXPECT_EQ(countround(), first);
    EXPECT_EQ(listfreecount, free);
    ++counted;
  }
  EXPECT_EQ(counted, 3);
}

}  // namespace
