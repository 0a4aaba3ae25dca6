// The army stage on small diagrams and on hand-set figures: the eye space
// settling an army at once, the codes the life evaluation's results give,
// the codes of the armies left unsettled, and a fight counted once.
#include <string>

#include "engine/board/reader.h"
#include "engine/evaluate/armyfigures.h"
#include "evalfixture.h"

using namespace evaltest;
using namespace board;

namespace {

// Two eyes on rows 1-5 of an otherwise empty board.
Rows twoeyes(const char* middle) {
  return {". . . . . . . . .", ". O O O O O O O .", ". O X X X X X O .", middle,
          ". O X X X X X O .", ". O O O O O O O .", ". . . . . . . . .", ". . . . . . . . .",
          ". . . . . . . . ."};
}


// Clears the figures the classification reads, for hand-set cases.
void clearfigures(int a) {
  using namespace evaluate;
  eyespace[a] = eyespacenow[a] = eyeholdsum[a] = eyecount[a] = 0;
  runvalue[a] = linkrun[a] = weakcount[a] = 0;
  makevalue[a] = secondvalue[a] = aftervalue[a] = restvalue[a] = capturevalue[a] = 0;
  kovalue[a] = partnereyes[a] = lifepotential[a] = linkedvalue[a] = eyemovecount[a] = 0;
  fighteyes[a] = fighteyesfirst[a] = 0;
  bestmakemove[a] = secondmove[a] = aftermove[a] = killmove[a] = secondkill[a] = NOSQUARE;
  freelist(armypotentials[a]);
}

TEST_F(EvalTest, TwoEyesSettleAnArmyWithoutClassification) {
  setup(twoeyes(". O X . X . X O ."));
  evaluate::judgearmies();
  const int g = groupat(2, 2);
  const int a = grouparmy[g];
  EXPECT_EQ(groupstatus[g], 1);
  EXPECT_EQ(evaluate::statusvalue1[g], 50);
  EXPECT_EQ(evaluate::statusvalue2[g], -50);
  EXPECT_EQ(groupvalue[g], 50);
  EXPECT_EQ(evaluate::armypotentials[a], ENDLIST) << "no eye potential was built";
  EXPECT_EQ(evaluate::makevalue[a], 0) << "no life evaluation ran";

  // Black fills its own right eye: the group is captured, and its army
  // holds it alone with its one liberty.
  setup(twoeyes(". O X . X X X O ."));
  evaluate::judgearmies();
  const int h = groupat(2, 2);
  const int b = grouparmy[h];
  EXPECT_EQ(groupstatus[h], evaluate::CODECAPTURED);
  EXPECT_EQ(values(evaluate::armygroups[b]), std::vector<int>{h});
  EXPECT_EQ(evaluate::armylibcount[b], 1);
  EXPECT_EQ(values(evaluate::armylibs[b]), std::vector<int>{at(3, 3)});
}

// The eye space and the sure eyes alone: roomy armies are alive, or when
// threatened tactically live or die in one move.
TEST_F(EvalTest, EyeSpaceSettlesRoomyArmiesAtOnce) {
  setup(twoeyes(". O X . X . X O ."));
  const int g = groupat(2, 2);
  const int a = grouparmy[g];
  struct Case {
    int space, sure, tact;
    int result, code, second;
  };
  const Case cases[] = {
      {22, 0, 0, 1, 1, -50}, {22, 0, 1, 1, 12, -50}, {24, 0, 1, 1, 12, 50}, {24, 0, 0, 1, 1, -50},
      {16, 16, 0, 1, 1, -50}, {16, 16, 2, 1, 12, 50}, {19, 15, 0, 0, 23, 0},
  };
  for (const Case& c : cases) {
    groupstatus[g] = evaluate::CODEPENDING;
    tactstatus[g] = static_cast<uint8_t>(c.tact);
    evaluate::eyespace[a] = c.space;
    evaluate::eyecount[a] = c.sure;
    EXPECT_EQ(evaluate::eyespacecode(a), c.result) << "space " << c.space << " tact " << c.tact;
    EXPECT_EQ(groupstatus[g], c.code) << "space " << c.space << " tact " << c.tact;
    if (c.result) EXPECT_EQ(evaluate::statusvalue2[g], c.second) << "space " << c.space << " tact " << c.tact;
  }
  tactstatus[g] = 0;
}

// After the life evaluation: the stored figures give the code, and a best
// move after the kill that only fills the opponent's ko shape leaves the
// army pending even where its figures would give two ways to live.
TEST_F(EvalTest, LifeFiguresGiveTheCodeUnlessTheAnswerIsTheOpponentsKoShape) {
  setup({". O . . . . . . .",
         ". X . . . . . . .",
         "X . . . . . . . .",
         ". . . . . . . . .",
         ". . . . X X . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . ."});
  int side = 0;
  ASSERT_EQ(lastlibertytest(at(0, 0), side), 1);
  ASSERT_EQ(side, WHITE);
  const int g = groupat(4, 4);
  const int a = grouparmy[g];
  struct Case {
    int es2, linked, after, rest, potential, movecount, sure;
    int aftermove;
    int result, code;
    const char* why;
  };
  const int shape = at(0, 0), open = at(7, 7);
  const Case cases[] = {
      {8, 0, 12, 0, 30, 0, 0, open, 1, 3, "eye space 8 and 12 after the kill: two ways to live"},
      {8, 0, 12, 0, 30, 0, 0, shape, 0, 23, "the same, answered only by filling the opponent's ko shape"},
      {8, 0, 12, 0, 30, 0, 16, shape, 1, 1, "sure eyes come before the ko shape"},
      {12, 4, 0, 0, 30, 0, 0, open, 1, 2, "linked eye space of 16 with little potential"},
      {12, 4, 8, 0, 30, 0, 0, open, 1, 1, "linked eye space of 16 with much potential"},
      {4, 0, 4, 0, 4, 0, 0, open, 0, 23, "too little to live"},
      {4, 0, 8, 28, 30, 3, 0, open, 1, 1, "many separate ways to an eye"},
  };
  for (const Case& c : cases) {
    clearfigures(a);
    groupstatus[g] = evaluate::CODEPENDING;
    evaluate::eyespacenow[a] = c.es2;
    evaluate::linkedvalue[a] = c.linked;
    evaluate::aftervalue[a] = c.after;
    evaluate::restvalue[a] = c.rest;
    evaluate::lifepotential[a] = c.potential;
    evaluate::eyemovecount[a] = c.movecount;
    evaluate::eyecount[a] = c.sure;
    evaluate::aftermove[a] = static_cast<uint16_t>(c.aftermove);
    EXPECT_EQ(evaluate::lifeclassification(a), c.result) << c.why;
    EXPECT_EQ(groupstatus[g], c.code) << c.why;
  }
}

// Armies the classification left unsettled, lone stones with no neighbour
// and hand-set figures: the rules for armies that cannot run, the run
// tables for those that can a little.
TEST_F(EvalTest, UnsettledArmiesGetTheirCodeFromRunEyesAndKo) {
  setup(LONESTONE);
  const int g = groupat(4, 4);
  const int a = grouparmy[g];
  struct Case {
    int run, linkrun, es2, ko, make, hold, potential, weak;
    int code, value;
    const char* why;
  };
  const Case cases[] = {
      {0, 0, 8, 4, 4, 0, 0, 0, 15, -50, "cannot run, eye space, ko and best move make 16: take the ko"},
      {0, 0, 0, 8, 8, 0, 0, 0, 15, -50, "the same from ko and move alone"},
      {0, 0, 0, 0, 0, 4, 0, 0, 22, -50, "surrounded, no eyes"},
      {0, 0, 0, 0, 0, 8, 0, 0, 21, -50, "surrounded, eye hold 8: slight potential"},
      {0, 0, 0, 0, 0, 0, 0, 1, 20, -50, "surrounded beside a weak enemy"},
      {0, 0, 0, 0, 0, 0, 8, 0, 19, -50, "surrounded with some eye potential"},
      {6, 0, 0, 0, 0, 0, 4, 0, 11, 12 + 2 * (4 - 8), "runs, with some potential: a running fight"},
      {6, 0, 0, 0, 0, 0, 0, 0, 14, -2 - 16, "runs, nothing else: must run"},
      {3, 0, 0, 0, 0, 0, 0, 0, 16, -11 - 16, "runs a little: weak"},
  };
  for (const Case& c : cases) {
    clearfigures(a);
    evaluate::setarmystatus(a, evaluate::CODEPENDING, 0, -50);
    evaluate::runvalue[a] = c.run;
    evaluate::linkrun[a] = c.linkrun;
    evaluate::eyespace[a] = evaluate::eyespacenow[a] = c.es2;
    evaluate::kovalue[a] = c.ko;
    evaluate::makevalue[a] = c.make;
    evaluate::eyeholdsum[a] = c.hold;
    evaluate::lifepotential[a] = c.potential;
    evaluate::weakcount[a] = c.weak;
    evaluate::settleunsettled(a);
    EXPECT_EQ(groupstatus[g], c.code) << c.why;
    EXPECT_EQ(evaluate::statusvalue1[g], c.value) << c.why;
  }
}

// A fight test standing in for the real one: every call adds one eye from
// a beaten neighbour and finds a fight it likely wins.
int fightcalls = 0;
int winningfight(int, int& value, int& best, int& eyes, int& eyesfirst) {
  ++fightcalls;
  eyes += 8;
  eyesfirst += 8;
  value = 30;
  best = 35;
  return 9;
}

// An army that lives or dies in one move beside a weak enemy is tried as a
// fight once more; the second look must not add the beaten neighbours'
// eyes again.
TEST_F(EvalTest, ASecondFightLookCountsTheNeighboursEyesOnce) {
  setup(LONESTONE);
  const int g = groupat(4, 4);
  const int a = grouparmy[g];
  clearfigures(a);
  evaluate::setarmystatus(a, evaluate::CODEPENDING, 0, -50);
  evaluate::capturevalue[a] = 16;  // strong enough to live in one move
  evaluate::weakcount[a] = 1;
  fightcalls = 0;
  evaluate::settleunsettledwith(a, winningfight);
  EXPECT_EQ(fightcalls, 2);
  EXPECT_EQ(groupstatus[g], 9);
  EXPECT_EQ(evaluate::statusvalue1[g], 30);
  EXPECT_EQ(evaluate::statusvalue2[g], 35);
  EXPECT_EQ(evaluate::fighteyes[a], 8);
  EXPECT_EQ(evaluate::fighteyesfirst[a], 8);
}

// Black's stone on the left edge (a4) has two liberties and can be taken
// outright, while the race against the white stone below it borrows the
// liberties of its link to Black's living wall. It is not at least a seki:
// it lives or dies in one move.
TEST_F(EvalTest, AStoneThatCanBeTakenIsNoSekiThroughALinkToALivingWall) {
  setup({". . . . . . . . .",
         ". . . . X . . . .",
         ". X X . . . O . .",
         ". X O X . X O . .",
         ". O O . X O . O .",
         "X . O X . . O . .",
         "O . O X . O . X .",
         ". . . . . X X . .",
         ". . . . . . . . ."});
  const int g = groupat(0, 5);
  ASSERT_NE(tactstatus[g], 0) << "reading takes the stone";
  EXPECT_NE(groupstatus[g] & STATUSMASK, 4);
  EXPECT_LT(evaluate::statusvalue1[g], 50);
  EXPECT_EQ(checkarmies(), "");
}

// A black invasion in White's area whose only eye is a captured white stone
// (taken whenever Black likes). The room beside the stone lets Black make
// a second eye there with a move, so the stone's eye record is one eye at
// least and two at most; without that move White kills. The army lives or
// dies in one move: it is no seki.
TEST_F(EvalTest, AnInvasionWithOneEyeAroundACapturedStoneIsNoSeki) {
  setup({". . . O . O . . .", ". . . O O O . . .", ". . . O O X . . .", ". . . O O . . . .",
         ". . . O O X . X .", ". . . O X X O . .", ". . . O O X X . .", ". . . O O O . . .",
         ". . . O . O . . ."});
  evaluate::judgearmies();
  const int stone = groupat(6, 5);
  ASSERT_EQ(groupstatus[stone] & STATUSMASK, evaluate::CODECAPTURED);
  const int g = groupat(5, 5);
  const int a = grouparmy[g];
  EXPECT_EQ(grouparmy[groupat(7, 4)], a);
  EXPECT_EQ(evaluate::eyespacenow[a], 8);
  const int r = evaluate::pointeye[at(6, 5)];
  ASSERT_GT(r, 0);
  EXPECT_EQ(evaluate::eyemin[r], 8);
  EXPECT_EQ(evaluate::eyemax[r], 16);
  EXPECT_EQ(groupstatus[g] & STATUSMASK, 12) << "lives or dies in one move, not at least a seki";
}

}  // namespace
