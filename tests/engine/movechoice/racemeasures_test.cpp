// Capturing race measures on small positions. The armies' eye and run
// figures are cleared after the evaluation, and where a case needs such a
// figure (an eye, an escape) it is set on the army, so each case shows one
// rule of the race whatever the army stage makes of the shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/board/listpool.h"
#include "engine/evaluate/evalfixture.h"
#include "engine/evaluate/racemeasures.h"
#include "engine/evaluate/stages.h"

using namespace movechoice;
using evaltest::at;
using evaltest::groupat;

namespace {

class RaceTest : public evaltest::EvalTest {
 protected:
  void race(const evaltest::Rows& rows) {
    setup(rows);
    for (int a = 0; a < board::NOARMY; ++a)
      if (evaluate::armygroups[a] != board::ENDLIST) {
        evaluate::cleararmy(a);
        evaluate::armyliberties(a);
        evaluate::eyespace[a] = evaluate::eyespacenow[a] = evaluate::eyecount[a] = 0;
        evaluate::runvalue[a] = evaluate::linkrun[a] = 0;
        evaluate::makevalue[a] = evaluate::secondvalue[a] = evaluate::aftervalue[a] = 0;
      }
  }
  int army(int x, int y) { return board::grouparmy[groupat(x, y)]; }
};

// Two white stones with six open liberties (black stones below).
const evaltest::Rows TWOSTONES = {". . . . . . .",  //
                                  ". . . . . . .",  //
                                  ". . O O . . .",  //
                                  ". . . . . . .",  //
                                  ". . X X . . .",  //
                                  ". . . . . . .",  //
                                  ". . . . . . ."};

// Races on the left edge between the black column at x = 1 and the white
// column at x = 2, which a black wall shuts in from below and the right.
// Black has two liberties on the edge; white has two on the right, three
// when (3, 2) is open, and one of black's edge liberties when (0, 2) is.
const char* const OPEN = ". . . . . . . . .";
const evaltest::Rows TWOAGAINSTTHREE = {". X O . . . . . .", ". X O . . . . . .", "X X O . . . . . .",
                                        "O O O X . . . . .", "X X X X . . . . .", OPEN, OPEN, OPEN, OPEN};
const evaltest::Rows TWOAGAINSTTWO = {". X O . . . . . .", ". X O . . . . . .", "X X O X . . . . .",
                                      "O O O X . . . . .", "X X X X . . . . .", OPEN, OPEN, OPEN, OPEN};
const evaltest::Rows ONESHARED = {". X O . . . . . .", ". X O . . . . . .", ". X O X . . . . .",
                                  "O O O X . . . . .", "X X X X . . . . .", OPEN, OPEN, OPEN, OPEN};

}  // namespace

TEST_F(RaceTest, OpenLibertiesCountTheirExtensions) {
  race(TWOSTONES);
  const racelibs r = raceliberties(army(2, 2), army(2, 4));
  // Six liberties; the two side liberties extend by 5, the two upper ones
  // by 3, the two lower ones (next to black) not at all.
  EXPECT_EQ(extralibs(army(2, 2), at(1, 2)), 5);
  EXPECT_EQ(extralibs(army(2, 2), at(2, 1)), 3);
  EXPECT_EQ(extralibs(army(2, 2), at(2, 3)), 0);
  EXPECT_EQ(r.p, 8);   // 6 + x3 (3) - 1
  EXPECT_EQ(r.r, 11);  // 6 + x2 (5)
  EXPECT_EQ(r.q, 22);  // 6 + all extensions (16)
  EXPECT_EQ(r.t, 19);  // 6 + x1 + x3 (8) + x2 (5)
  EXPECT_EQ(r.f, 0);
  int seven[7];
  EXPECT_EQ(semeailiberties(army(2, 2), board::NOARMY, seven), 0);
  EXPECT_EQ(seven[0], 8);
  EXPECT_EQ(seven[3], seven[0]);
  EXPECT_EQ(seven[4], seven[2]);
  EXPECT_EQ(seven[6], seven[1]);
  EXPECT_EQ(seven[5], 19);
}

TEST_F(RaceTest, TwoEyesOfEyeSpaceAddTwentyAndCannotBeRaced) {
  race(TWOSTONES);
  const int white = army(2, 2), black = army(2, 4);
  // From just below two eyes of eye space to two eyes.
  evaluate::eyespacenow[white] = 15;
  const racelibs before = raceliberties(white, black);
  EXPECT_GT(semeaichance(black, white, 0, 0), 0);
  evaluate::eyespacenow[white] = 16;
  const racelibs after = raceliberties(white, black);
  EXPECT_EQ(after.p, before.p + 20);
  EXPECT_EQ(after.q, before.q + 20);
  EXPECT_EQ(after.r, before.r + 20);
  EXPECT_EQ(semeaichance(black, white, 0, 0), 0);
  EXPECT_EQ(semeaichance(black, white, 8, 0), 0);
  EXPECT_EQ(semeaichance(black, board::NOARMY, 0, 0), 0);
  EXPECT_EQ(semeaichance(board::NOARMY, black, 0, 0), 0);
}

TEST_F(RaceTest, ChanceIsBoundedByTheOpponentsEscape) {
  race(TWOAGAINSTTHREE);
  const int a = army(1, 0), b = army(2, 0);
  // Escape 0: the whole 100 is possible; escape 8 leaves 11; 9 nothing.
  const int chances[][2] = {{0, 100}, {4, 55}, {8, 11}, {9, 0}};
  for (const auto& [escape, most] : chances) {
    evaluate::runvalue[a] = escape;
    for (int gain : {0, 40, 400}) {
      EXPECT_LE(semeaichance(b, a, gain, 0), most) << escape << " " << gain;
      EXPECT_LE(semeaichance(b, a, 0, gain), most) << escape << " " << gain;
    }
  }
  evaluate::runvalue[a] = 0;
  // A huge gain against the corner army wins the race outright.
  EXPECT_EQ(semeaichance(b, a, 4000, 0), 100);
}

TEST_F(RaceTest, SafeArmiesMakeNoRace) {
  race(TWOSTONES);
  const int white = army(2, 2), black = army(2, 4);
  evaluate::runvalue[white] = evaluate::runvalue[black] = 8;
  EXPECT_EQ(semeairesult(white, black), RACENONE);
  EXPECT_EQ(semeairesult(black, white), RACENONE);
}

TEST_F(RaceTest, OnlyTheOpponentSafeWithMoreLibertiesLoses) {
  race(TWOAGAINSTTWO);
  const int a = army(1, 0), b = army(2, 0);
  evaluate::eyespacenow[b] = 16;  // b is safe by its eyes
  const racelibs ra = raceliberties(a, b), rb = raceliberties(b, a);
  ASSERT_GT(rb.r, 19);
  ASSERT_LT(ra.r, rb.r);
  EXPECT_EQ(semeairesult(a, b), RACELOSS);
}

TEST_F(RaceTest, PlainRacesEndAsExpected) {
  struct Case {
    const char* name;
    const evaltest::Rows& rows;
    int black, white;  // the verdicts from each side
  };
  const Case cases[] = {
      {"two liberties against three lose", TWOAGAINSTTHREE, RACELOSS, RACEWIN},
      {"two against two: whoever moves first", TWOAGAINSTTWO, RACECLOSE, RACECLOSE},
      {"two outside each and one shared: whoever moves first", ONESHARED, RACECLOSE, RACECLOSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    race(c.rows);
    const int black = army(1, 0), white = army(2, 0);
    ASSERT_NE(black, white);
    EXPECT_EQ(semeairesult(black, white), c.black);
    EXPECT_EQ(semeairesult(white, black), c.white);
    const int bw = semeaichance(black, white, 0, 0), wb = semeaichance(white, black, 0, 0);
    if (c.black == RACECLOSE) EXPECT_EQ(bw, wb);
    else EXPECT_LT(bw, wb);
  }
}

TEST_F(RaceTest, ApproachCountWithNoWeakGroupNearIsUnlimited) {
  race(TWOSTONES);
  // No white group with one or two liberties touches (3, 3) for white.
  EXPECT_EQ(approachcount(army(2, 4), at(5, 5), evaltest::WHITE, board::NOGROUP, board::NOGROUP), UNLIMITED);
  EXPECT_EQ(approachcount(army(2, 4), at(2, 3), evaltest::WHITE, board::NOGROUP, board::NOGROUP), 0);
}

TEST_F(RaceTest, MeasuresLeaveTheListPoolAsTheyFoundIt) {
  race(ONESHARED);
  // The neighbour lists are built once; after that nothing is kept.
  for (int a = 0; a < board::NOARMY; ++a)
    if (evaluate::armygroups[a] != board::ENDLIST && evaluate::armynbrs[a] == board::ENDLIST) evaluate::armyneighbours(a);
  const int free = board::listfreecount;
  const int a = army(1, 0), b = army(2, 0);
  raceliberties(a, b);
  semeairesult(a, b);
  semeaichance(a, b, 0, 0);
  semeairesult(b, a);
  EXPECT_EQ(board::listfreecount, free);
}

namespace {

// A middle game position: the black string at the upper left touches
// captured white stones on two sides, and the other neighbours of each
// captured string count different liberties.
const evaltest::Rows CAPTUREDSIDES = {". X O . O . . . . . . . . . . . . . .",
                                      ". . . . O X X . . . . . . . . . . . .",
                                      ". X X X X O X X . X . . X . . . . . .",
                                      ". . O X O O O X . . . . . . X X X O .",
                                      ". . O O O . O O . . . X . . . O O O .",
                                      ". . . O X O X O O O . O O O . O X X .",
                                      ". . . . X . X . . X O O X O . . . . .",
                                      ". . . O X X . X . X . X X X X . X . .",
                                      ". O O . . . X . . . X . . . . . . . .",
                                      ". . X O . O O O . . . O . . . . . . .",
                                      ". . X X O . . . X . . . . . . X . . .",
                                      ". . . X O X . X . . X O . . . . . . .",
                                      ". . X O . . . . . . . . . . O X . . .",
                                      ". . X . O . O . O . . O . . O X . . .",
                                      ". . . . . . . . . . O . . O . . . . .",
                                      ". . X X X O . . O O . O X X O X . . .",
                                      ". . X O X . O O X X O X X O O . . . .",
                                      ". . X O O O O X X X . X X X O . . . .",
                                      ". . X X O . . . X . X . X O O . . . ."};

// The diagram's stones placed in the given order, then a full pass.
void placeinorder(const evaltest::Rows& rows, const std::vector<asciiboard::Stone>& stones) {
  board::initgame(static_cast<int>(rows.size()), 325, 1, 1000);
  for (const asciiboard::Stone& s : stones) ASSERT_EQ(board::placestone(at(s.x, s.y), s.colour, 1), board::PLACED);
  board::kopoint = board::NOSQUARE;
  evaluate::evaluateposition(evaluate::EVALFULL);
}

}  // namespace

// Army numbers follow the order in which stones were played and armies
// split, so the liberty measures of an army must not depend on them: here
// two captured neighbours, numbered either way round, give the same count.
TEST_F(RaceTest, TheMeasuresOfAnArmyDoNotFollowItsNeighboursNumbers) {
  const std::vector<asciiboard::Stone> stones = asciiboard::parse(CAPTUREDSIDES);
  placeinorder(CAPTUREDSIDES, stones);
  const racelibs rowwise = raceliberties(army(2, 2), board::NOARMY);
  placeinorder(CAPTUREDSIDES, {stones.rbegin(), stones.rend()});
  const racelibs reversed = raceliberties(army(2, 2), board::NOARMY);
  EXPECT_EQ(rowwise.p, reversed.p);
  EXPECT_EQ(rowwise.q, reversed.q);
  EXPECT_EQ(rowwise.r, reversed.r);
  EXPECT_EQ(rowwise.t, reversed.t);
}

namespace {

// The lowest stone points of the captured armies whose neighbour lists are
// built.
std::vector<int> capturedwithneighbours() {
  std::vector<int> out;
  for (int a = 0; a < board::NOARMY; ++a) {
    const int g = evaluate::firstgroup(a);
    if (g != board::NOGROUP && (board::groupstatus[g] & board::STATUSMASK) == evaluate::CODECAPTURED &&
        evaluate::armynbrs[a] != board::ENDLIST)
      out.push_back(evaluate::armylowest(a));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// What the measures leave behind of the same position: the count reads
// the neighbour list of the captured neighbour that decides it, and
// builds only that one, whichever way round the two are numbered (a
// neighbour list built or not shows in the list pool and in the keys the
// life memo reads).
std::vector<int> builtaftercount(const evaltest::Rows& rows, const std::vector<asciiboard::Stone>& stones, int x, int y) {
  placeinorder(rows, stones);
  for (int a = 0; a < board::NOARMY; ++a) {
    const int g = evaluate::firstgroup(a);
    if (g != board::NOGROUP && (board::groupstatus[g] & board::STATUSMASK) == evaluate::CODECAPTURED)
      board::freelist(evaluate::armynbrs[a]);
  }
  raceliberties(board::grouparmy[groupat(x, y)], board::NOARMY);
  return capturedwithneighbours();
}

}  // namespace

TEST_F(RaceTest, TheCountBuildsTheDecidingNeighboursListWhateverTheNumbers) {
  const std::vector<asciiboard::Stone> stones = asciiboard::parse(CAPTUREDSIDES);
  const std::vector<int> rowwise = builtaftercount(CAPTUREDSIDES, stones, 2, 2);
  const std::vector<int> reversed = builtaftercount(CAPTUREDSIDES, {stones.rbegin(), stones.rend()}, 2, 2);
  EXPECT_EQ(rowwise.size(), 1u);
  EXPECT_EQ(rowwise, reversed);
}
