// The evaluation pass: when it runs, how far a change reaches, the split
// stage and the score bias.
#include "engine/board/enginetext.h"
#include "evalfixture.h"

using namespace evaltest;
using namespace board;

namespace {

// One row of the bias table: play level, move count, engine mode and the expected scorebias.
struct BiasCase {
  int level, moves, mode, bias;
};

class ScoreBias : public EvalTest, public ::testing::WithParamInterface<BiasCase> {};

// playlevel, movecount and enginemode are set by hand before setscorebias. Only movecount and
// enginemode are reset afterwards.
TEST_P(ScoreBias, FromModePhaseAndLevel) {
  setup(emptyrows(19));
  const BiasCase& c = GetParam();
  playlevel = c.level;
  movecount = c.moves;
  enginemode = c.mode;
  evaluate::setscorebias();
  EXPECT_EQ(evaluate::scorebias, c.bias);
  movecount = 0;
  enginemode = 0;
}

// At move 0, levels 3 and 6 give 350 and level 2 gives 175. From 180 moves on, level 3 gives 25
// and level 1 gives 12. Modes 1 and 3 give 150 whatever the level or move count.
INSTANTIATE_TEST_SUITE_P(Cases, ScoreBias,
                         ::testing::Values(BiasCase{3, 0, 0, 350}, BiasCase{6, 0, 0, 350}, BiasCase{2, 0, 0, 175},
                                           BiasCase{3, 180, 0, 25}, BiasCase{3, 400, 0, 25}, BiasCase{1, 180, 0, 12},
                                           // 90 of 180 moves: half way, 25 + 162.
                                           BiasCase{4, 90, 0, 187}, BiasCase{3, 0, 1, 150}, BiasCase{0, 250, 3, 150}));

TEST_F(EvalTest, ASecondPassWithNothingChangedDoesNothing) {
  setup(emptyrows(9));
  // evalpasses is sampled before the move. After the move and two incremental passes it may have
  // risen by exactly one.
  const int passes = evaluate::evalpasses;
  ASSERT_EQ(gamemove(at(4, 4), BLACK, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  EXPECT_EQ(evaluate::evalpasses, passes + 1);
  // The second pass finds no changed points at all.
  EXPECT_EQ(changedcount, 0);
}

TEST_F(EvalTest, APassEmptiesEveryQueue) {
  setup(emptyrows(9));
  // play runs a pass after each move. Every change queue must be empty afterwards, and no group
  // may keep STATUSCHANGED.
  play(4, 4, BLACK);
  play(4, 5, WHITE);
  EXPECT_EQ(evaluate::changeditems, ENDLIST);
  EXPECT_EQ(evaluate::linkchanged, ENDLIST);
  EXPECT_EQ(evaluate::eyeactive, ENDLIST);
  EXPECT_EQ(evaluate::splitgroups, ENDLIST);
  EXPECT_EQ(splitpoints, ENDLIST);
  for (int g = 0; g < groupcount; ++g) EXPECT_EQ(groupstatus[g] & STATUSCHANGED, 0) << g;
}

// A change reaches stones over at most two empty points (three steps);
// more than twenty changed points mark the whole board.
// A point is noted once per item however often a reading looks at it, and
// an item whose dependencies were cleared notes its points afresh: the
// next change must reach it again.
TEST_F(EvalTest, AnItemNotesEachPointOnceAndAfreshAfterItsDependenciesAreCleared) {
  setup(emptyrows(9));
  // Items 5 and 6 and the points (2,2) and (6,6) are arbitrary. p is noted three times for a, but
  // a's dependency list still holds only p and q.
  const int a = 5, b = 6, p = at(2, 2), q = at(6, 6);
  notereadpoint(p, a);
  notereadpoint(q, b);
  notereadpoint(p, a);
  notereadpoint(q, a);
  notereadpoint(p, a);
  EXPECT_EQ(listlength(readdeps[a]), 2);
  EXPECT_EQ(listlength(readdeps[b]), 1);
  // insorted returns 0 or 1 here. The sums count how many items list each point.
  EXPECT_EQ(insorted(b, readpoints[p]), 0);
  EXPECT_EQ(insorted(a, readpoints[q]) + insorted(b, readpoints[q]), 2);

  // Clearing a removes it from p's list. Noting p again afterwards must record it once more,
  // leaving a single dependency.
  evaluate::cleardependencies(a);
  EXPECT_EQ(insorted(a, readpoints[p]), 0);
  notereadpoint(p, a);
  EXPECT_EQ(insorted(a, readpoints[p]), 1) << "noted again after the clear";
  EXPECT_EQ(listlength(readdeps[a]), 1);
  evaluate::cleardependencies(a);
  evaluate::cleardependencies(b);
  EXPECT_EQ(insorted(a, readpoints[p]) + insorted(a, readpoints[q]) + insorted(b, readpoints[q]), 0);
  // After both clears, no point lists either item, and a's dependency list is empty.
  EXPECT_EQ(readdeps[a], ENDLIST);
}

TEST_F(EvalTest, ChangesReachThreeStepsAlongEmptyPoints) {
  setup({". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . X . . . . .",
         ". . . X . . . . .",
         ". . . . . . . . .",
         ". . . . . . . O .",
         ". . . . . . . . ."});
  // The black group at (3,4)-(3,5) is nearby and the white stone at (7,7) is far.
  const int nearby = groupat(3, 4);
  const int far = groupat(7, 7);
  // Clears every changed flag and changedcount, then adds the given points and collects the
  // changes. Afterwards it empties the queues that collection filled, so each call starts clean.
  auto changedafter = [&](const std::vector<int>& points) {
    for (int g = 0; g < groupcount; ++g) groupstatus[g] &= STATUSMASK;
    changedcount = 0;
    for (int p : points) addchangedpoint(p);
    evaluate::collectchanges(evaluate::EVALINCREMENTAL);
    freelist(evaluate::eyeactive);
    freelist(evaluate::linkchanged);
    freelist(evaluate::changeditems);
    changedcount = 0;
  };
  // (0,4) reaches (3,4) over the empty points (1,4) and (2,4), which is three steps. From (0,3)
  // every path takes four steps.
  changedafter({at(0, 4)});
  EXPECT_NE(groupstatus[nearby] & STATUSCHANGED, 0) << "three steps away";
  EXPECT_EQ(groupstatus[far] & STATUSCHANGED, 0);
  changedafter({at(0, 3)});
  EXPECT_EQ(groupstatus[nearby] & STATUSCHANGED, 0) << "four steps away";
  std::vector<int> many;
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 3; ++y) many.push_back(at(x, y));
  changedafter(std::vector<int>(many.begin(), many.begin() + 20));
  EXPECT_EQ(groupstatus[far] & STATUSCHANGED, 0) << "twenty points";
  changedafter(many);
  EXPECT_NE(groupstatus[far] & STATUSCHANGED, 0) << "twenty-one points";
  EXPECT_NE(groupstatus[nearby] & STATUSCHANGED, 0);
}

class SplitArmy : public EvalTest {
 protected:
  // Two black stones far apart, put in one army by hand.
  int joined() {
    setup({". . . . . . .",
           ". X . . . . .",
           ". . . . . . .",
           ". . . . . . .",
           ". . . . . . .",
           ". . . . . X .",
           ". . . . . . ."});
    // The two stones are nowhere near linked, yet joinarmies puts them in one army. The engine
    // text is then read and discarded, so later checks see only what splitarmy writes.
    evaluate::joinarmies(grouparmy[groupat(1, 1)], grouparmy[groupat(5, 5)]);
    takeenginetext();
    return grouparmy[groupat(1, 1)];
  }
  // Takes every free army number but keep; gives them back later.
  void drain(int keep) {
    // Moves free army numbers onto taken until only keep remain. It also stops when the list pool
    // has no free cell for pushvalue.
    while (listfreecount > 0 && evaluate::armyfree != ENDLIST && listlength(evaluate::armyfree) > keep)
      pushvalue(poplist(evaluate::armyfree), taken);
  }
  // Gives every drained number back to armyfree. The tests call it at their end.
  void refill() {
    while (taken != ENDLIST) pushvalue(poplist(taken), evaluate::armyfree);
  }
  uint16_t taken = ENDLIST;
};

TEST_F(SplitArmy, UnlinkedGroupsGetArmiesOfTheirOwn) {
  const int a = joined();
  ASSERT_EQ(grouparmy[groupat(5, 5)], a);
  // With numbers free, each unlinked group gets its own army. (1,1) is left with a one-stone army,
  // and no text is written.
  evaluate::splitarmy(a);
  EXPECT_NE(grouparmy[groupat(1, 1)], grouparmy[groupat(5, 5)]);
  EXPECT_EQ(evaluate::armystones[grouparmy[groupat(1, 1)]], 1);
  EXPECT_EQ(takeenginetext(), "");
  EXPECT_EQ(checkarmies(), "");
}

TEST_F(SplitArmy, WithNoFreeArmyEachGroupLeftOverSaysSoOnce) {
  const int a = joined();
  drain(0);
  evaluate::splitarmy(a);
  // With no free army, the message is written once per group, so twice. Both groups stay in a,
  // which still counts two stones.
  EXPECT_EQ(takeenginetext(), "Out of armies, can't continueOut of armies, can't continue");
  EXPECT_EQ(grouparmy[groupat(1, 1)], a);
  EXPECT_EQ(grouparmy[groupat(5, 5)], a);
  EXPECT_EQ(evaluate::armystones[a], 2);
  EXPECT_EQ(checkarmies(), "");
  refill();
}

TEST_F(SplitArmy, WithOneFreeArmyTheSecondGroupStaysBehind) {
  const int a = joined();
  drain(1);
  // The one free number goes to the group at (1,1). The group at (5,5) stays in a as its only
  // group, and the message is written once.
  evaluate::splitarmy(a);
  EXPECT_EQ(takeenginetext(), "Out of armies, can't continue");
  EXPECT_NE(grouparmy[groupat(1, 1)], a);
  EXPECT_EQ(grouparmy[groupat(5, 5)], a);
  EXPECT_EQ(values(evaluate::armygroups[a]), std::vector<int>{groupat(5, 5)});
  EXPECT_EQ(evaluate::armystones[a], 1);
  EXPECT_EQ(checkarmies(), "");
  refill();
}

}  // namespace
