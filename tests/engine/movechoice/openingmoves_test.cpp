// Opening moves by rule, seen through candidatemoves: the first move on the
// small boards, the points of an empty corner, and the approaches to the
// opponent's lone corner stones.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/board/enginetext.h"
#include "engine/evaluate/gamemove.h"
#include "engine/board/levels.h"
#include "engine/evaluate/evaluate.h"
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/movechoice.h"
#include "engine/evaluate/services.h"
#include "engine/movechoice/candidatefixture.h"

using namespace board;
using namespace candidatetest;
namespace mc = movechoice;

namespace {

class Opening : public ::testing::Test {
 protected:
  void SetUp() override {
    enginemode = 0;
    playlevel = 4;
  }
  void TearDown() override { enginemode = 0; }
  int choose(int colour) {
    const int score = mc::setstrategy(colour, 0, RULESJAPANESE, komi);
    return mc::candidatemoves(score, colour, 0, RULESJAPANESE, 0);
  }
};

TEST_F(Opening, AnEmptyNineteenBoardProposesOnlyTheUpperRightCorner) {
  playdiagram(emptyrows(19));
  EXPECT_EQ(choose(BLACK), 1);
  const std::map<int, int> expected = {{54, 300}, {73, 475}, {53, 475}, {72, 375},
                                       {52, 400}, {92, 400}, {71, 250}, {91, 250}};
  EXPECT_EQ(pointtotals(), expected);
  for (const auto& [p, total] : expected) EXPECT_EQ(mc::pointquadrant(p), 1) << p;
  // The 3-4 point's parts: the corner, the empty side and no opponent near.
  EXPECT_EQ(valuesof(mc::OPENSIDEEMPTY).at(73), 100);
  EXPECT_EQ(valuesof(mc::OPENNOOPPONENT).at(53), 75);
}

TEST_F(Opening, ThirteenBoardsGetTheThreeThreeAtThreeHundredFiftyAndNoHighPoints) {
  playdiagram(emptyrows(13));
  EXPECT_EQ(choose(WHITE), 1);
  // Corner 1 of 13x13: 3-3 at (10, 2), 3-4 points at (10, 3) and (9, 2).
  const std::map<int, int> corner = valuesof(mc::OPENCORNER);
  EXPECT_EQ(corner.at(at(10, 2)), 350);
  EXPECT_EQ(corner.size(), 3u);
  EXPECT_EQ(corner.count(at(9, 3)), 0u);   // 4-4
  EXPECT_EQ(corner.count(at(8, 2)), 0u);   // 5-3
  EXPECT_EQ(corner.count(at(8, 3)), 0u);   // 5-4
}

TEST_F(Opening, SmallBoardsFirstMoveRule) {
  struct Case {
    int size;
    int moves;  // stones played before
    std::map<int, int> firstmove;
  } cases[] = {
      {9, 0, {{40, 1200}, {41, 500}, {39, 500}, {49, 500}, {31, 500}}},
      {7, 0, {{24, 1200}}},
      {9, 1, {}},
      {8, 0, {}},
      {8, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + "x" + std::to_string(c.size) + " after " + std::to_string(c.moves));
    std::vector<std::string> rows = emptyrows(c.size);
    if (c.moves > 0) rows[0][0] = 'X';
    playdiagram(rows);
    choose(c.moves % 2 == 0 ? BLACK : WHITE);
    EXPECT_EQ(valuesof(mc::FIRSTMOVE), c.firstmove);
    for (int kind : {mc::OPENCORNER, mc::OPENSIDEEMPTY, mc::OPENNOOPPONENT, mc::OPENFACED, mc::OPENBESIDEFOURFOUR,
                     mc::OPENSIDEOPPONENT, mc::OPENFORMATION})
      EXPECT_EQ(countof(kind), 0) << kind;
    if (c.size == 7) {
      EXPECT_EQ(pointtotals().size(), 1u);
    }
  }
}

TEST_F(Opening, NineByNineKeepsTheOtherProposersRunning) {
  playdiagram(emptyrows(9));
  // The driver goes on after the first-move rule: the answers and liberty
  // moves run too, so the store holds the five first-move points at least.
  choose(BLACK);
  EXPECT_EQ(valuesof(mc::FIRSTMOVE).size(), 5u);
}

TEST_F(Opening, ALoneThreeFourStoneIsApproachedFromBothSidesWhenTheOpponentHasOneEnclosure) {
  // White: a lone 3-4 stone in the upper left at (2, 3) and an enclosure in
  // the lower right (3-4 at (16, 15) with (14, 16)); black stones fill the
  // other two corners so no corner is empty.
  Rows rows = emptyrows(19);
  put(rows, 2, 3, 'O');
  put(rows, 16, 15, 'O');
  put(rows, 14, 16, 'O');
  put(rows, 15, 3, 'X');
  put(rows, 3, 15, 'X');
  playdiagram(rows);
  choose(BLACK);
  const std::map<int, int> approach = valuesof(mc::CORNERAPPROACH);
  const std::map<int, int> big = valuesof(mc::CORNERAPPROACHBIG);
  // The stone on A of corner 0 is approached at (4, 3) and (4, 2).
  for (int p : {at(4, 3), at(4, 2)}) {
    EXPECT_EQ(approach.count(p) ? approach.at(p) : 0, 250) << p;
    EXPECT_EQ(big.count(p) ? big.at(p) : 0, 1400) << p;
  }
  // The stone points at corner 1, which holds a lone 4-4 stone.
  EXPECT_EQ(valuesof(mc::CORNERAPPROACHSIDE), (std::map<int, int>{{at(4, 3), 100}}));
  // Without the enclosure there is no big approach.
  put(rows, 14, 16, '.');
  put(rows, 16, 15, 'X');
  playdiagram(rows);
  choose(BLACK);
  EXPECT_EQ(valuesof(mc::CORNERAPPROACH).size(), 2u);
  EXPECT_EQ(countof(mc::CORNERAPPROACHBIG), 0);
}

}  // namespace
