// The classification of armies on small diagrams: what an army inherits
// from friendly groups linked to it, the demotion of a surrounded army
// beside a strong but cramped enemy, the eye-shape count, and the base
// tables of the unsettled codes.
#include <string>

#include "engine/evaluate/links.h"
#include "evalfixture.h"

using namespace evaltest;
using namespace board;

namespace {

void setstatus(int g, int code, int value) {
  groupstatus[g] = static_cast<uint8_t>(code);
  groupvalue[g] = static_cast<int8_t>(value);
}

Rows knightsmove() {
  Rows rows = emptyrows(19);
  rows[9][2 * 9] = 'X';
  rows[11][2 * 10] = 'X';
  return rows;
}

// A surrounded army takes the best standing of the friendly groups linked
// to it: a settled friend through a sure link lends "lives or dies in one
// move" with an even value, a weaker friend its own code and value less
// 10, a cuttable link no more than "probably dead".
TEST_F(EvalTest, AnArmyInheritsFromFriendsLinkedToIt) {
  setup(knightsmove());
  const int g = groupat(9, 9), friendgroup = groupat(10, 11);
  const int link = evaluate::findlink(g, friendgroup);
  ASSERT_LT(link, evaluate::LINKS);
  ASSERT_NE(grouparmy[g], grouparmy[friendgroup]);
  const int a = grouparmy[g];
  struct Case {
    int owncode, state, friendcode, friendvalue;
    int result, code, value;
  };
  const Case cases[] = {
      {21, 4, 3, 50, 1, 12, 0},     // a settled friend through a state-4 link
      {21, 6, 1, 50, 1, 12, 0},
      {21, 4, 12, 20, 1, 12, 10},   // an unsettled friend: its code, its value less 10
      {21, 4, 16, -45, 1, 16, -50}, // the value never drops below -50
      {21, 2, 3, 50, 1, 18, -48},   // a cuttable link
      {21, 3, 12, 20, 1, 18, -48},
      {21, 1, 3, 50, 0, 0, 0},      // a weak link lends nothing
      {21, 4, 19, 0, 0, 0, 0},      // a friend as badly off lends nothing
      {18, 4, 3, 50, 0, 0, 0},      // only armies of code 19 and above inherit
      {25, 4, 3, 50, 0, 0, 0},      // a captured army does not
  };
  for (const Case& c : cases) {
    setstatus(g, c.owncode, -50);
    setstatus(friendgroup, c.friendcode, c.friendvalue);
    evaluate::linkstate[link] = static_cast<uint8_t>(c.state);
    int code = 0, value = 0;
    EXPECT_EQ(evaluate::inheritstatus(a, code, value), c.result)
        << "own " << c.owncode << " state " << c.state << " friend " << c.friendcode;
    if (c.result == 0) continue;
    EXPECT_EQ(code, c.code) << "own " << c.owncode << " state " << c.state << " friend " << c.friendcode;
    EXPECT_EQ(value, c.value) << "own " << c.owncode << " state " << c.state << " friend " << c.friendcode;
  }
}

// A captured enemy army next to ours joins us to the friends on its other
// side: they lend their standing as a link would.
TEST_F(EvalTest, AnArmyInheritsThroughACapturedEnemy) {
  setup({". . . . . . . . .",
         ". . . . . . . . .",
         ". . . X O . X . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . ."});
  const int left = groupat(3, 2), enemy = groupat(4, 2), right = groupat(6, 2);
  ASSERT_NE(grouparmy[left], grouparmy[right]);
  ASSERT_NE(grouparmy[enemy], grouparmy[left]);
  const int a = grouparmy[left];
  setstatus(left, 22, -50);
  setstatus(enemy, evaluate::CODECAPTURED, -50);
  setstatus(right, 11, 30);
  evaluate::armyneighbours(a);
  evaluate::armyneighbours(grouparmy[enemy]);
  int code = 0, value = 0;
  ASSERT_EQ(evaluate::inheritstatus(a, code, value), 1);
  EXPECT_EQ(code, 11);
  EXPECT_EQ(value, 20);
  setstatus(enemy, 20, -50);
  EXPECT_EQ(evaluate::inheritstatus(a, code, value), 0) << "a dead but not captured enemy joins nothing";
}

// An army of code 19 beside a strong enemy army that has little room and
// cannot run is demoted to 18 with the values it has; the winner of a
// fight beside an army is seen by besidewinner.
TEST_F(EvalTest, SurroundedArmiesAreDemotedBesideACrampedStrongEnemy) {
  setup({". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . O . . . .",
         ". . . . X . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . ."});
  const int g = groupat(4, 4), e = groupat(4, 3);
  const int a = grouparmy[g], b = grouparmy[e];
  evaluate::armyneighbours(a);
  ASSERT_EQ(values(evaluate::armynbrs[a]), std::vector<int>{b});
  struct Case {
    int enemycode, run, space, rest;
    int code;
  };
  const Case cases[] = {
      {3, 2, 8, 4, 18},  {2, 0, 12, 0, 18}, {3, 3, 8, 4, 19},  // the enemy can run
      {3, 2, 8, 5, 19},                                        // room for 13
      {1, 0, 0, 0, 19},                                        // a settled enemy
      {12, 0, 0, 0, 19},
  };
  for (const Case& c : cases) {
    evaluate::setarmystatus(a, 19, -20, -50);
    setstatus(e, c.enemycode, 0);
    evaluate::runvalue[b] = c.run;
    evaluate::eyespace[b] = c.space;
    evaluate::restvalue[b] = c.rest;
    evaluate::surrounddemote(a);
    EXPECT_EQ(groupstatus[g], c.code) << "enemy code " << c.enemycode << " run " << c.run;
    EXPECT_EQ(evaluate::statusvalue1[g], -20);
    EXPECT_EQ(evaluate::statusvalue2[g], -50);
    EXPECT_EQ(evaluate::besidewinner(a), 0);
  }
  setstatus(e, 5, 50);
  EXPECT_EQ(evaluate::besidewinner(a), 1);
}

// The base tables of the unsettled codes rise with the run measure and
// stay around the status values of the codes they serve.
TEST(ArmyTables, UnsettledBasesRiseWithTheRunMeasure) {
  struct Table {
    const int* values;
    int low, high;  // the band around the codes' values
    const char* name;
  };
  const Table tables[] = {{evaluate::runbase11, 0, 30, "code 11"},
                          {evaluate::runbase14, -20, 20, "codes 14 and 16"},
                          {evaluate::unsettledbase, 0, 25, "codes 7 and 8"}};
  for (const Table& t : tables) {
    for (int m = 0; m < evaluate::RUNMEASURES; ++m) {
      EXPECT_GE(t.values[m], t.low) << t.name << " at " << m;
      EXPECT_LE(t.values[m], t.high) << t.name << " at " << m;
      if (m > 0) EXPECT_GE(t.values[m], t.values[m - 1]) << t.name << " at " << m;
    }
    EXPECT_GT(t.values[evaluate::RUNMEASURES - 1], t.values[0]) << t.name;
  }
}

}  // namespace
