// Defence and attack of armies on small diagrams: the scaling of shape
// moves by the score, atari moves at shared liberties, the capture of an
// army in atari beside a weak own army, and the dead liberties of the
// endgame.
#include <gtest/gtest.h>

#include "engine/evaluate/armyfigures.h"
#include "engine/movechoice/candidatefixture.h"
#include "engine/movechoice/strategy.h"

using namespace board;
using namespace candidatetest;
namespace mc = movechoice;

namespace {

class Armies : public ::testing::Test {
 protected:
  void SetUp() override {
    enginemode = 0;
    playlevel = 3;
  }
  void TearDown() override { playlevel = 2; }
};

// A settled black group along the lower edge of a 9x9 board with room
// above it, white far away.
Rows settledgroup() {
  return {". . . . . . . . .", ". . . . . . O . .", ". . . . . . . . .", ". . . . . . . . .",
          ". . . . . . . . .", ". . . . . . . . .", "X X X X X X . . .", ". . . . . X . . .",
          ". . . . . X . . ."};
}

// Two eye potentials of the black army: vital points worth 8 and 16
// eighths; the shape values are the army's saving value scaled by the
// score, times the potential over the largest one.
std::map<int, int> shapeeyes(int score) {
  playdiagram(settledgroup());
  armytables();
  setallstatus(5);
  const int a = armyat(0, 6);
  evaluate::potcount = 1;
  evaluate::armypotentials[a] = ENDLIST;
  evaluate::makepotential(a, at(2, 7), 8, 8, evaluate::POTVITAL);
  evaluate::makepotential(a, at(4, 8), 16, 16, evaluate::POTVITAL);
  mc::clearreasons(0, score);
  mc::savevalue[pointgroup[at(0, 6)]] = 1000;
  mc::defendarmies(score, BLACK);
  return valuesof(mc::SHAPEEYE);
}

TEST_F(Armies, ShapeMovesOfASettledArmyFollowTheScore) {
  const std::map<int, int> unscaled = shapeeyes(1500);
  const std::map<int, int> full = {{at(2, 7), 500}, {at(4, 8), 1000}};
  EXPECT_EQ(unscaled, full);
  EXPECT_EQ(shapeeyes(4000), full);
  EXPECT_EQ(shapeeyes(0), (std::map<int, int>{{at(2, 7), 250}, {at(4, 8), 500}}));
  EXPECT_TRUE(shapeeyes(-100).empty());
}

TEST_F(Armies, TwoLibertyGroupsGetAtariFillsAndADoubleAtariWhereTheyShareALiberty) {
  playdiagram({". . . . . . . . .", ". . . . . . . . .", ". . . X . X . . .", ". . X O . O X . .",
               ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
               ". . . . . . . . ."});
  setallstatus(3);
  for (auto [x, y] : {std::pair{3, 3}, {5, 3}}) tactstatus[pointgroup[at(x, y)]] = 0;
  mc::clearreasons(0, 0);
  mc::attackarmies(BLACK);
  const std::map<int, int> fills = valuesof(mc::ATARIFILL);
  EXPECT_EQ(fills, (std::map<int, int>{{at(4, 3), -60}, {at(3, 4), -60}, {at(5, 4), -60}}));
  EXPECT_EQ(valuesof(mc::DOUBLEATARI), (std::map<int, int>{{at(4, 3), 75}}));
}

TEST_F(Armies, AnArmyInAtariBesideAWeakOwnArmyIsCapturedAtItsLastLiberty) {
  playdiagram({". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . X . . . .",
               ". . . X O X . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
               ". . . . . . . . ."});
  armytables();
  setallstatus(12);
  setstatus(4, 4, 3);
  tactstatus[pointgroup[at(4, 4)]] = 2;
  mc::clearreasons(0, 0);
  mc::attackarmies(BLACK);
  const int last = at(4, 5);
  EXPECT_EQ(valuesof(mc::CAPTURELAST), (std::map<int, int>{{last, 0}}));
  const std::map<int, int> capture = valuesof(mc::CAPTUREARMY), rescue = valuesof(mc::CAPTURERESCUE);
  EXPECT_EQ(capture.size(), 1u);
  EXPECT_EQ(capture.count(last), 1u);
  ASSERT_EQ(rescue.size(), 1u);
  EXPECT_GT(rescue.at(last), 0);
}

TEST_F(Armies, DeadLibertiesAreFilledOnlyUnderTheAreaRulesInTheEndgame) {
  const Rows rows = {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . X . . . .",
                     ". . . X O X . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                     ". . . . . . . . ."};
  for (int rules : {RULESJAPANESE, RULESCGOS}) {
    SCOPED_TRACE(rules);
    playdiagram(rows);
    armytables();
    const int score = mc::setstrategy(BLACK, 0, rules, komi);
    mc::gamephase = mc::PHASEENDGAME;
    setallstatus(3);
    setstatus(4, 4, 25);
    mc::candidatemoves(score, BLACK, 0, rules, 0);
    EXPECT_EQ(valuesof(mc::DEADLIBERTY).count(at(4, 5)), rules == RULESCGOS ? 1u : 0u);
  }
}

}  // namespace
