// Run values and link potentials: the liberties summed by run class (the
// share of new empty neighbours, the shared weight, the lift of a weight-1
// liberty), the run left to a friendly army, the link records and their
// limits, and the count of weak enemy neighbours.
#include <algorithm>
#include <string>

#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/links.h"
#include "evalfixture.h"

using namespace evaltest;
using namespace board;

namespace {

int gatherarmy(int x, int y) {
  const int a = grouparmy[groupat(x, y)];
  evaluate::cleararmy(a);
  evaluate::armyliberties(a);
  evaluate::armyneighbours(a);
  std::fill(std::begin(evaluate::stringinfluence), std::end(evaluate::stringinfluence), 0);
  return a;
}

struct RunCase {
  const char* name;
  Rows rows;
  int result;         // computerun's answer
  int run;            // runvalue afterwards
  int eyepotential;   // libertyeyepotential
};

TEST_F(EvalTest, RunValueSumsTheLibertiesByClass) {
  const RunCase cases[] = {
      // Four class-1 liberties: 8, then 2 of 3 new empty neighbours (5),
      // 2 of 3 (5), 1 of 3 (2).
      {"lone stone in the open", LONESTONE, 0, 20, 32},
      // Every liberty class 13 (weight 1): nothing summed, the run lifted
      // to 1; the eye potential counts at most two of them.
      {"every way out blocked", {". . . . . . . . .",
                                 ". . . . O . . . .",
                                 ". . . . . . . . .",
                                 ". . . . . . . . .",
                                 ". O . . X . . O .",
                                 ". . . . . . . . .",
                                 ". . . . . . . . .",
                                 ". . . . O . . . .",
                                 ". . . . . . . . ."}, 1, 1, 3},
      // One class-13 liberty above, three of class 1: 8 + 8 + 2 = 18, far
      // enough above 3 that the weight-1 liberty adds nothing.
      {"one way out blocked", {". . . . . . . . .",
                               ". . . . O . . . .",
                               ". . . . . . . . .",
                               ". . . . . . . . .",
                               ". . . . X . . . .",
                               ". . . . . . . . .",
                               ". . . . . . . . .",
                               ". . . . . . . . .",
                               ". . . . . . . . ."}, 1, 18, 24},
      // Two stones side by side: (6, 4) lies on the third line with its
      // ways out on lines 2 and 3 and has no class; the other five are
      // class 1, and the four whose empty neighbours include another
      // liberty of the class count the shared weight 4 (so do they in the
      // eye potential, where their edge mark is 3): 4 + 4 + 5 + 4 + 4.
      {"two stones side by side", {". . . . . . . . .",
                                   ". . . . . . . . .",
                                   ". . . . . . . . .",
                                   ". . . . . . . . .",
                                   ". . . . X X . . .",
                                   ". . . . . . . . .",
                                   ". . . . . . . . .",
                                   ". . . . . . . . .",
                                   ". . . . . . . . ."}, 0, 21, 24},
  };
  for (const RunCase& c : cases) {
    setup(c.rows);
    const int a = gatherarmy(4, 4);
    EXPECT_EQ(evaluate::computerun(a), c.result) << c.name;
    EXPECT_EQ(evaluate::runvalue[a], c.run) << c.name;
    EXPECT_EQ(evaluate::libertyeyepotential(a), c.eyepotential) << c.name;
  }
}

TEST_F(EvalTest, RunValueFillsTheClassListsOnce) {
  setup(LONESTONE);
  const int a = gatherarmy(4, 4);
  evaluate::computerun(a);
  EXPECT_EQ(values(evaluate::armyrunpoints[a][1]), (std::vector<int>{at(4, 3), at(3, 4), at(5, 4), at(4, 5)}));
  for (int i = 0; i < evaluate::RUNCLASSES; ++i)
    if (i != 1) EXPECT_EQ(evaluate::armyrunpoints[a][i], ENDLIST) << "class " << i;
}

TEST_F(EvalTest, RunAfterLeavesOutTheSharedLiberties) {
  setup({". . . . . . . . .",
         ". X . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . X . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . ."});
  const int a = gatherarmy(1, 1), d = gatherarmy(4, 4);
  ASSERT_NE(a, d);
  evaluate::runvalue[d] = 10;
  insertsorted(at(1, 2), evaluate::armyrunpoints[d][1]);   // a liberty of a: weight 8
  insertsorted(at(4, 5), evaluate::armyrunpoints[d][0]);   // not a's
  EXPECT_EQ(evaluate::runafter(a, d), 2);
  insertsorted(at(2, 1), evaluate::armyrunpoints[d][0]);   // another of a's, weight 9
  EXPECT_EQ(evaluate::runafter(a, d), 0) << "never below 0";
}

// Two black stones a knight's move apart, cut by a white stone between
// them: a link that does not make them one army.
struct LinkBoard {
  int a = 0, b = 0, link = -1;
};

LinkBoard linkboard() {
  LinkBoard lb;
  asciiboard::setupgame({". . . . . . . . .",
                         ". . . . . . . . .",
                         ". . . . . . . . .",
                         ". . X . . . . . .",
                         ". . . . O . . . .",
                         ". . . X . . . . .",
                         ". . . . . . . . .",
                         ". . . . . . . . .",
                         ". . . . . . . . ."});
  evaluate::evaluateposition(evaluate::EVALFULL);
  const int g = groupat(2, 3), h = groupat(3, 5);
  lb.a = gatherarmy(2, 3);
  lb.b = gatherarmy(3, 5);
  for (int l : values(grouplinks[g]))
    if (evaluate::linkfirst[l] == h || evaluate::linksecond[l] == h) lb.link = l;
  return lb;
}

// The kind 4 records on the army's list, as (what, first, second).
std::vector<std::vector<int>> linkrecords(int a) {
  std::vector<std::vector<int>> out;
  for (int r : values(evaluate::armypotentials[a])) {
    EXPECT_EQ(evaluate::potkind[r], evaluate::POTLINK);
    out.push_back({evaluate::potwhat[r], evaluate::potfirst[r], evaluate::potsecond[r]});
  }
  return out;
}

TEST_F(EvalTest, LinkPotentialRecordsTheEyesOfTheConnection) {
  struct Case {
    int state, type;
    int made;                 // 1 when a record is expected
    int first, second;
  };
  // The partner's 24 eighths of eye space are what the link would bring.
  const Case cases[] = {
      {0, 14, 0, 0, 0},   // cut for good: nothing
      {0, 3, 1, 1, 4},    // cut: at most (1, 4)
      {1, 3, 1, 8, 24},   // weak: the sure part at most one eye
      {2, 3, 1, 24, 24},
      {4, 14, 1, 24, 24},
  };
  for (const Case& c : cases) {
    const LinkBoard lb = linkboard();
    ASSERT_GE(lb.link, 0);
    ASSERT_NE(lb.a, lb.b);
    evaluate::potcount = 1;
    evaluate::linkstate[lb.link] = static_cast<uint8_t>(c.state);
    evaluate::linktype[lb.link] = static_cast<uint8_t>(c.type);
    evaluate::eyespace[lb.b] = 24;
    const std::string label = "state " + std::to_string(c.state) + " type " + std::to_string(c.type);
    EXPECT_EQ(evaluate::linkpotential(lb.a), c.made) << label;
    if (c.made) {
      EXPECT_EQ(linkrecords(lb.a), (std::vector<std::vector<int>>{{lb.link, c.first, c.second}})) << label;
    } else {
      EXPECT_EQ(evaluate::armypotentials[lb.a], ENDLIST) << label;
    }
  }
}

TEST_F(EvalTest, AddLinkPotentialAddsToTheOneRecord) {
  const LinkBoard lb = linkboard();
  ASSERT_GE(lb.link, 0);
  evaluate::potcount = 1;
  evaluate::addlinkpotential(lb.a, 20, 5, lb.link);
  evaluate::addlinkpotential(lb.a, 3, 4, lb.link);
  EXPECT_EQ(linkrecords(lb.a), (std::vector<std::vector<int>>{{lb.link, 17 + 3, 9}})) << "the first value takes at most 17 a time";
  EXPECT_EQ(evaluate::potcount, 2);
}

TEST_F(EvalTest, NoRecordOnceTheRecordsAreUsedUp) {
  const LinkBoard lb = linkboard();
  evaluate::potcount = evaluate::POTRECORDS - 1;
  EXPECT_EQ(evaluate::makepotential(lb.a, 5, 1, 2, evaluate::POTLIBERTY), evaluate::POTRECORDS - 1);
  EXPECT_EQ(evaluate::makepotential(lb.a, 6, 1, 2, evaluate::POTLIBERTY), 0);
  EXPECT_EQ(evaluate::potcount, evaluate::POTRECORDS);
  EXPECT_EQ(values(evaluate::armypotentials[lb.a]), std::vector<int>{evaluate::POTRECORDS - 1});
  EXPECT_EQ(evaluate::potkind[0], evaluate::POTSENTINEL);
  EXPECT_EQ(evaluate::potfirst[0] + evaluate::potsecond[0], 0);
  // Values outside a byte are kept at its ends.
  evaluate::potcount = 1;
  const int r = evaluate::makepotential(lb.a, 5, -3, 300, evaluate::POTLIBERTY);
  EXPECT_EQ(evaluate::potfirst[r], 0);
  EXPECT_EQ(evaluate::potsecond[r], 255);
}

// Eye sums over hand-made eye lists: records 1..3 with (eyemin, eyemax)
// (8, 8), (4, 16) and (0, 8).
void setrecords() {
  const int mins[] = {0, 8, 4, 0}, maxes[] = {0, 8, 16, 8};
  for (int r = 1; r <= 3; ++r) {
    evaluate::eyemin[r] = mins[r];
    evaluate::eyemax[r] = maxes[r];
  }
}

void seteyes(int a, std::initializer_list<int> records) {
  freelist(evaluate::armyeyes[a]);
  for (int r : records) insertsorted(r, evaluate::armyeyes[a]);
}

TEST_F(EvalTest, PairAndTripleEyesSumTheRecords) {
  const LinkBoard lb = linkboard();
  const int a = lb.a, b = lb.b, c = grouparmy[groupat(4, 4)];
  setrecords();
  evaluate::eyespace[a] = 10;
  evaluate::eyespace[b] = 6;
  seteyes(a, {1});
  seteyes(b, {2});
  EXPECT_EQ(evaluate::paireyes(a, b), 16) << "nothing shared: the two eye spaces";
  seteyes(b, {2, 3});
  EXPECT_EQ(evaluate::paireyes(a, b), 24) << "two open records of b's: one eye more";
  seteyes(a, {1, 2});
  EXPECT_EQ(evaluate::paireyes(a, b), 12) << "a shared record: the union's eyemin, one open record of b's alone";

  seteyes(a, {1});
  seteyes(b, {2});
  seteyes(c, {3, 1});
  evaluate::armylibcount[b] = 8;
  evaluate::armylibcount[c] = 7;
  EXPECT_EQ(evaluate::tripleeyes(a, b, c), 12 + 8) << "two open records";
  evaluate::armylibcount[c] = 8;
  EXPECT_EQ(evaluate::tripleeyes(a, b, c), 12 + 8 + 4) << "16 liberties between b and c";
  seteyes(a, {});
  seteyes(b, {});
  seteyes(c, {});
  EXPECT_EQ(evaluate::tripleeyes(a, b, c), 4) << "no records";
}

// A cuttable link from a to b, and b linked on to a third army d: cutting
// b off loses what b and d would have brought together.
TEST_F(EvalTest, CutPotentialRecordsTheThirdArmysGain) {
  struct Case {
    int statebd, spacea;
    std::initializer_list<int> drecords;
    int cutsecond;          // second value of the record for the b-d link; -1 none
    int first, second;      // the record for the a-b link
  };
  const Case cases[] = {
      {2, 8, {2}, 4, 8, 8},        // 8 + 4 together, less a's 8
      {2, 16, {2}, 0, 16, 16},     // a loss counts as nothing
      {2, 8, {2, 3}, 12, 8, 8},    // two open records: an eye more
      {1, 8, {2, 3}, 8, 8, 8},     // over a weak link at most one eye
      {0, 8, {2, 3}, -1, 8, 8},    // a cut link carries nothing
  };
  for (const Case& c : cases) {
    asciiboard::setupgame({". . . . . . . . .",
                           ". . . . . . . . .",
                           ". . . . . . . . .",
                           ". . X . . . . . .",
                           ". . . . O . . . .",
                           ". . . X . . . . .",
                           ". . O . . . . . .",
                           ". . . . X . . . .",
                           ". . . . . . . . ."});
    evaluate::evaluateposition(evaluate::EVALFULL);
    const int ga = groupat(2, 3), gb = groupat(3, 5), gd = groupat(4, 7);
    const int a = gatherarmy(2, 3), b = gatherarmy(3, 5), d = gatherarmy(4, 7);
    ASSERT_TRUE(a != b && b != d && a != d);
    const int ab = evaluate::findlink(ga, gb), bd = evaluate::findlink(gb, gd);
    ASSERT_TRUE(ab < evaluate::LINKS && bd < evaluate::LINKS);
    evaluate::linkstate[ab] = 3;
    evaluate::linkstate[bd] = static_cast<uint8_t>(c.statebd);
    groupstatus[gd] = 16;
    setrecords();
    seteyes(a, {1});
    seteyes(d, c.drecords);
    evaluate::eyespace[a] = c.spacea;
    evaluate::potcount = 1;
    evaluate::linkpotential(a);
    std::vector<std::vector<int>> expected = {{ab, c.first, c.second}};
    if (c.cutsecond >= 0) expected.push_back({bd, 0, c.cutsecond});
    EXPECT_EQ(linkrecords(a), expected) << "b-d state " << c.statebd << " a's space " << c.spacea;
  }
}

TEST_F(EvalTest, RunnerPotentialWeighsThePartnersRun) {
  struct Case {
    int runb;
    bool runpoint;      // b has a liberty in a run class list
    int spaceb, spacenowa, makea;
    int result, first, second;  // result 0: no record
  };
  const Case cases[] = {
      {16, false, 0, 0, 0, 1, 17, 17},   // the partner runs
      {5, false, 0, 0, 0, 1, 4, 8},
      {2, true, 0, 0, 0, 1, 4, 4},
      {1, true, 0, 0, 0, 1, 2, 4},
      {2, false, 0, 0, 0, 0, 0, 0},      // no run point: nothing
      {12, false, 16, 0, 0, 1, 17, 17},  // partner settled: what a still lacks
      {12, false, 16, 20, 0, 1, 4, 4},
      {12, false, 16, 6, 4, 1, 15, 15},
  };
  for (const Case& c : cases) {
    const LinkBoard lb = linkboard();
    ASSERT_GE(lb.link, 0);
    evaluate::potcount = 1;
    evaluate::linkstate[lb.link] = 2;
    groupstatus[groupat(3, 5)] = 16;
    evaluate::runvalue[lb.a] = 2;
    evaluate::runvalue[lb.b] = c.runb;
    if (c.runpoint) insertsorted(at(3, 6), evaluate::armyrunpoints[lb.b][3]);
    evaluate::eyespace[lb.b] = c.spaceb;
    evaluate::eyespacenow[lb.a] = c.spacenowa;
    evaluate::makevalue[lb.a] = c.makea;
    const std::string label = "partner run " + std::to_string(c.runb) + " space " + std::to_string(c.spaceb);
    EXPECT_EQ(evaluate::runnerpotential(lb.a), c.result) << label;
    if (c.result == 0) {
      EXPECT_EQ(evaluate::armypotentials[lb.a], ENDLIST) << label;
    } else {
      EXPECT_EQ(linkrecords(lb.a), (std::vector<std::vector<int>>{{lb.link, c.first, c.second}})) << label;
    }
  }
}

TEST_F(EvalTest, LinkRunBorrowsThePartnersRunWhileItHasFewEyes) {
  struct Case {
    int state, spacenowb, expected;
  };
  const Case cases[] = {{2, 8, 12}, {5, 0, 12}, {2, 9, 0}, {1, 0, 0}, {6, 0, 0}};
  for (const Case& c : cases) {
    const LinkBoard lb = linkboard();
    ASSERT_GE(lb.link, 0);
    evaluate::linkstate[lb.link] = static_cast<uint8_t>(c.state);
    evaluate::runvalue[lb.b] = 12;
    evaluate::eyespacenow[lb.b] = c.spacenowb;
    evaluate::addlinkrun(lb.a);
    EXPECT_EQ(evaluate::linkrun[lb.a], c.expected) << "state " << c.state << " partner space " << c.spacenowb;
  }
}

TEST_F(EvalTest, WeakNeighboursCountsWeakEnemyArmies) {
  // A lone black stone beside a lone white stone of three liberties.
  struct Case {
    int code, expected;
  };
  const Case cases[] = {
      {16, 1},  // unsettled, three liberties
      {4, 1},   // seki
      {10, 1},  // beside a single stone: above 7 with fewer than 4 liberties
      {7, 0},
      {1, 0},
      {25, 1},  // beside a single stone any code above 7 counts
  };
  for (const Case& c : cases) {
    setup({". . . . . . . . .",
           ". . . . . . . . .",
           ". . . . . . . . .",
           ". . . . . . . . .",
           ". . . . X O . . .",
           ". . . . . . . . .",
           ". . . . . . . . .",
           ". . . . . . . . .",
           ". . . . . . . . ."});
    const int b = gatherarmy(5, 4);
    const int a = gatherarmy(4, 4);
    ASSERT_EQ(values(evaluate::armynbrs[a]), std::vector<int>{b});
    groupstatus[groupat(5, 4)] = static_cast<uint8_t>(c.code);
    evaluate::weakneighbours(a);
    EXPECT_EQ(evaluate::weakcount[a], c.expected) << "code " << c.code;
  }
}

}  // namespace
