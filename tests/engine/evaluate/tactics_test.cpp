// The tactical status stage: tactstatus, the attack and defence points,
// captured groups and the armies that hold them.
#include <algorithm>
#include <array>

#include "engine/board/verify.h"
#include "evalfixture.h"
#include "recordmoves.h"

using namespace evaltest;
using namespace board;

namespace {

// A black stone in atari in open space.
const Rows plainatari = {". . . . . . . . .",
                         ". . . . . . . . .",
                         ". . . . O . . . .",
                         ". . . O X O . . .",
                         ". . . . . . . . .",
                         ". . . . . . . . .",
                         ". . . . . . . . .",
                         ". . . . . . . . .",
                         ". . . . . . . . ."};

struct AtariCase {
  const char* name;
  Rows rows;
  std::vector<std::array<int, 3>> moves;  // x, y, colour played after the diagram
  int x, y;                               // the string looked at
  int status;
  int attackx, attacky;                   // -1: attackpoint not checked
};

class TacticalStatus : public EvalTest, public ::testing::WithParamInterface<AtariCase> {};

TEST_P(TacticalStatus, OfOneString) {
  const AtariCase& c = GetParam();
  setup(c.rows);
  for (const auto& m : c.moves) {
    play(m[0], m[1], m[2]);
    ASSERT_FALSE(HasFatalFailure());
  }
  const int g = groupat(c.x, c.y);
  ASSERT_NE(g, NOGROUP);
  EXPECT_EQ(tactstatus[g], c.status) << asciiboard::diagram();
  if (c.attackx >= 0) {
    EXPECT_EQ(attackpoint[g], at(c.attackx, c.attacky));
  }
  EXPECT_NE(groupstatus[g] & STATUSMASK, evaluate::CODECAPTURED);
  EXPECT_EQ(checkarmies(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Strings, TacticalStatus,
    ::testing::Values(
        // A plain atari: captured even when its owner holds the ko rights.
        AtariCase{"PlainAtari",
                  plainatari,
                  {}, 4, 3, 2, 4, 4},
        // Black has just taken a ko: the capturing stone's last liberty is the
        // ko point, so white captures it only with the ko rights.
        AtariCase{"AtariOnTheKoPoint",
                  {". X O . . . . . .",
                   "X O . O . . . . .",
                   ". X O . . . . . .",
                   ". . . . . . . . .",
                   ". . . . . . . . .",
                   ". . . . . . . . .",
                   ". . . . . . . . .",
                   ". . . . . . . . .",
                   ". . . . . . . . ."},
                  {{2, 1, BLACK}}, 2, 1, 1, 1, 1},
        // The white stone at the top is in atari, but taking it is a snapback.
        AtariCase{"Snapback",
                  {". O X O . O . . .",
                   ". O X X X O . . .",
                   ". . O O O . . . .",
                   ". . . . . . . . .",
                   ". . . . . . . . .",
                   ". . . . . . . . .",
                   ". . . . . . . . .",
                   ". . . . . . . . .",
                   ". . . . . . . . ."},
                  {}, 3, 0, 0, -1, -1}),
    [](const ::testing::TestParamInfo<AtariCase>& info) { return info.param.name; });

// A white stone that black captures even if white moves first.
const Rows NETTED = {". X X . . . . . .",
                     "X O . X . . . . .",
                     ". X X . . . . . .",
                     ". . . . . . . . .",
                     ". . . . . . . . .",
                     ". . . . . . . . .",
                     ". . . . . . . X .",
                     ". . . . . . . . .",
                     ". . . . . . . . ."};

TEST_F(EvalTest, CapturedEvenMovingFirstIsHeldByItsFirstSafeNeighboursArmy) {
  setup(NETTED);
  const int x = groupat(1, 1);
  EXPECT_EQ(groupstatus[x], evaluate::CODECAPTURED) << asciiboard::diagram();
  EXPECT_EQ(attackpoint[x], NOSQUARE);
  EXPECT_EQ(defendpoint[x], NOSQUARE);
  const int army = grouparmy[groupat(1, 0)];
  EXPECT_EQ(deadowner[x], army);
  EXPECT_EQ(values(evaluate::armydeadgroups[army]), std::vector<int>{x});
  // The other safe stones around it are one army with the first.
  EXPECT_EQ(grouparmy[groupat(0, 1)], army);
  EXPECT_EQ(grouparmy[groupat(1, 2)], army);
  EXPECT_NE(grouparmy[groupat(7, 6)], army);
  EXPECT_EQ(checkarmies(), "");
}

TEST_F(EvalTest, ACapturedGroupChangingHolderLeavesTheOldArmysList) {
  setup(NETTED);
  const int x = groupat(1, 1);
  const int holder = grouparmy[groupat(1, 0)];
  const int other = grouparmy[groupat(7, 6)];
  ASSERT_EQ(deadowner[x], holder);
  // Hand the captured stone to the far army, then re-read every group: the
  // capture is found again and goes back to the army around it.
  deletesorted(x, evaluate::armydeadgroups[holder]);
  insertsorted(x, evaluate::armydeadgroups[other]);
  deadowner[x] = static_cast<uint16_t>(other);
  evaluate::evaluateposition(evaluate::EVALREREAD);
  EXPECT_EQ(deadowner[x], holder);
  EXPECT_EQ(evaluate::armydeadgroups[other], ENDLIST);
  EXPECT_EQ(checkarmies(), "");
}

TEST_F(EvalTest, AnUncapturedGroupLeavesItsHoldersList) {
  setup(NETTED);
  const int x = groupat(1, 1);
  const int holder = grouparmy[groupat(1, 0)];
  ASSERT_EQ(deadowner[x], holder);
  groupstatus[x] = evaluate::CAPTUREDCHANGED;
  evaluate::groupuncaptured(x);
  EXPECT_EQ(deadowner[x], NOARMY);
  EXPECT_EQ(evaluate::armydeadgroups[holder], ENDLIST);
  EXPECT_EQ(values(evaluate::splitgroups), std::vector<int>{evaluate::firstgroup(holder)});
  EXPECT_EQ(checkarmies(), "");
  // The next full pass finds the capture again and hands the stone back.
  freelist(evaluate::splitgroups);
  evaluate::evaluateposition(evaluate::EVALFULL);
  EXPECT_EQ(groupstatus[x], evaluate::CODECAPTURED);
  EXPECT_EQ(deadowner[x], grouparmy[groupat(1, 0)]);
  EXPECT_EQ(checkarmies(), "");
}

TEST_F(EvalTest, AGroupWithMoreLibertiesThanTheReadingWidthIsNeverRead) {
  setup({". . . . . . . . .",
         ". . . . . . . . .",
         ". . . O O . . . .",
         ". . . X X . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . ."});
  const int g = groupat(3, 3);
  ASSERT_EQ(libcount[g], 4);
  EXPECT_EQ(tactstatus[g], 0);
  EXPECT_EQ(readdeps[g], ENDLIST);
}

TEST_F(EvalTest, ModeOneRereadsEveryGroupEvenWithNothingChanged) {
  setup(plainatari);
  const int g = groupat(4, 3);
  ASSERT_EQ(tactstatus[g], 2);
  tactstatus[g] = 0;
  const int passes = evaluate::evalpasses;
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  EXPECT_EQ(evaluate::evalpasses, passes) << "nothing changed: no pass";
  EXPECT_EQ(tactstatus[g], 0);
  evaluate::evaluateposition(evaluate::EVALREREAD);
  EXPECT_EQ(evaluate::evalpasses, passes + 1);
  EXPECT_EQ(tactstatus[g], 2);
  EXPECT_EQ(attackpoint[g], at(4, 4));
}

// A group that a move made capturable and whose take-back saved it again
// keeps the saving move its own pass found, as a pass over the position
// from scratch finds it: the evaluation depends on the position, not on
// what the group went through before. The take-back hands out new army
// numbers; every other table is as it was.
TEST_F(EvalTest, ATakenBackThreatLeavesTheDefenceAsAFreshPassFindsIt) {
  // Two black stones on the edge: white's hane makes them a ladder along
  // the first line.
  setup({". . O X X . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
         ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."});
  const int g = groupat(3, 0);
  ASSERT_EQ(tactstatus[g], 0) << asciiboard::diagram();
  const uint16_t defence = defendpoint[g];
  ASSERT_NE(defence, NOSQUARE);
  RestoreCheck check;
  play(3, 1, WHITE);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NE(tactstatus[g], 0) << "the hane threatens nothing\n" << asciiboard::diagram();
  ASSERT_EQ(takebacklast(RULESJAPANESE), 0);
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  EXPECT_EQ(defendpoint[g], defence);
  EXPECT_EQ(check.differences({"list pool", "pool", "readpoints", "readdeps", "armies", "grouparmies", "freenumbers"}), "");
  evaluate::evaluateposition(evaluate::EVALFULL);
  EXPECT_EQ(defendpoint[g], defence) << "a fresh pass differs";
  EXPECT_EQ(checkarmies(), "");
}

// The holder of each captured group, by the holder army's first group.
std::vector<int> deadowners() {
  std::vector<int> out;
  for (int g = 0; g < groupcount; ++g)
    if (groupinuse[g]) out.push_back(deadowner[g] < NOARMY ? evaluate::firstgroup(deadowner[g]) : -1);
  return out;
}

// A group that becomes capturable lets go of the captured groups it held
// while it was safe, as a pass from scratch leaves them: only safe groups
// hold captured ones. In this record a lone stone holding a captured
// stone is put in atari on the way to move 69.
TEST_F(EvalTest, AGroupThatBecomesCapturableLetsGoOfItsDeadGroupsAsAFullPassDoes) {
  const Record r = readrecord("connection4.sgf");
  constexpr size_t MOVES = 70;
  ASSERT_GE(r.moves.size(), MOVES);
  initgame(r.size, 0, 1, 1000);
  evaluate::evaluateposition(evaluate::EVALFULL);
  RandomReplay walk(r, 271);
  int captured = 0;
  while (walk.next < MOVES && walk.step([] { evaluate::evaluateposition(evaluate::EVALINCREMENTAL); })) {
    if (walk.played) evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
    const std::vector<int> incremental = deadowners();
    evaluate::evaluateposition(evaluate::EVALFULL);
    EXPECT_EQ(incremental, deadowners()) << "move " << walk.next << "\n" << asciiboard::diagram();
    for (int g = 0; g < groupcount; ++g) captured += groupinuse[g] && groupstatus[g] == evaluate::CODECAPTURED;
    evaluate::evaluateposition(evaluate::EVALFULL);
  }
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_GT(captured, 0) << "no group was captured: the walk tests nothing";
  EXPECT_EQ(checkarmies(), "");
}

// The owner's reading of a group may save it by capturing a stone beside
// a friendly group in atari further away: the reading read that stone's
// liberties, so a move that takes one of them reads the group again. Here
// White's five stones at the top (9,1) are captured while Black's stone at
// (14,4) has two liberties; White's move at (14,5) puts that stone in
// atari, and capturing it saves White's group beside the black wall (11,1)
// through the six white stones (12,1). The move is four points from the
// five stones and touches neither them nor the wall.
TEST_F(EvalTest, AGroupIsReadAgainWhenAStoneItsSavingReadingLookedAtLosesALiberty) {
  setup({". O O X O O X X . O . O X X . . . . .", "X X . X X O O X O O O X O X . . . X .",
         ". . X X . X O X X O X X O X X . . . X", "O O O O X O O O X X X . O X . X X X O",
         "O X X O X . . O O O X O O O X O X O O", "X . X O . . . . . O O X X X . O O O .",
         ". X O X . . O . O X X X . . . . O . .", ". X O O . . . . O X O X . . O . . . .",
         ". . . . . . . . . . . . . . . . . . .", ". . . . . . . . . . . . . . . . . . .",
         ". . . . . . . . . . . . . . . . . . .", ". . . . . . . . . . . . . . . . . . .",
         ". . . . . . . . . . . . . . . . . . .", ". . . . . . . . . . . . . . . . . . .",
         ". . . . . . . . . . . . . . . . . . .", ". . . . . . . . . . . . . . . . . . .",
         ". . . . . . . . . . . . . . . . . . .", ". . . . . . . . . . . . . . . . . . .",
         ". . . . . . . . . . . . . . . . . . ."});
  const int g = groupat(9, 1);
  ASSERT_EQ(groupstatus[g] & STATUSMASK, evaluate::CODECAPTURED) << asciiboard::diagram();
  play(14, 5, WHITE);
  ASSERT_FALSE(HasFatalFailure());
  const int incremental[3] = {groupstatus[g] & STATUSMASK, tactstatus[g], defendpoint[g]};
  evaluate::evaluateposition(evaluate::EVALFULL);
  const int full[3] = {groupstatus[g] & STATUSMASK, tactstatus[g], defendpoint[g]};
  EXPECT_NE(full[0], evaluate::CODECAPTURED) << "capturing at (14,3) saves the group\n" << asciiboard::diagram();
  EXPECT_EQ(defendpoint[g], at(14, 3));
  EXPECT_TRUE(std::equal(incremental, incremental + 3, full))
      << "incremental: code " << incremental[0] << " tact " << incremental[1] << "; full: code " << full[0] << " tact "
      << full[1];
}

}  // namespace

// The saving reading of White's stone at (3,8) weighs, at its nodes, the
// liberties of groups beside the points its candidates look at, among them
// White's group on the right edge. Black's move in the top right corner
// takes one of that group's two liberties, five lines from the stone: the
// reading is renewed and names the saving move a full pass names.
TEST_F(EvalTest, AReadingIsRenewedWhenAGroupItsCandidatesWeighLosesALibertyFarAway) {
  setup({". O X . X X . X .",  //
         "O O X . X . X O O",  //
         ". O X . . X X O O",  //
         "O X . X . . X X O",  //
         "O X . X . . X O O",  //
         "O X . X X . X O .",  //
         ". O X . X X O X X",  //
         "O O X X O O O X X",  //
         "X X X O . O . O ."});
  const int g = groupat(3, 8);
  play(8, 0, BLACK);
  ASSERT_FALSE(HasFatalFailure());
  const int incremental[4] = {groupstatus[g] & STATUSMASK, tactstatus[g], attackpoint[g], defendpoint[g]};
  evaluate::evaluateposition(evaluate::EVALFULL);
  const int full[4] = {groupstatus[g] & STATUSMASK, tactstatus[g], attackpoint[g], defendpoint[g]};
  EXPECT_TRUE(std::equal(incremental, incremental + 4, full))
      << "incremental: code " << incremental[0] << " tact " << incremental[1] << " attack " << incremental[2]
      << " defence " << incremental[3] << "; full: code " << full[0] << " tact " << full[1] << " attack " << full[2]
      << " defence " << full[3] << "\n"
      << asciiboard::diagram();
}
