// The two candidate drivers: what runs in which mode, the lookahead's own
// layer, and the learning-database proposer.
#include <gtest/gtest.h>

#include <vector>

#include "engine/movechoice/candidatefixture.h"
#include "engine/movechoice/strategy.h"

using namespace board;
using namespace candidatetest;
namespace mc = movechoice;

namespace {

class Drivers : public ::testing::Test {
 protected:
  void SetUp() override {
    enginemode = 0;
    playlevel = 4;
  }
  void TearDown() override {
    enginemode = 0;
    playlevel = 2;
  }
};

std::vector<int> layer(int d) { return std::vector<int>(mc::reasontotals[d], mc::reasontotals[d] + boardpoints); }

TEST_F(Drivers, TheLookaheadWritesOnlyItsOwnLayerAndReturnsToLayerZero) {
  // Whether the node stops at the opening rule (empty corners) or runs
  // every proposer, nothing is recorded and the store ends in layer 0.
  Rows open = emptyrows(19);
  put(open, 3, 3, 'X');
  Rows filled = open;
  put(filled, 15, 3, 'O');
  put(filled, 3, 15, 'X');
  put(filled, 15, 15, 'O');
  put(filled, 4, 5, 'O');
  put(filled, 5, 4, 'X');
  for (const Rows* rows : {&open, &filled}) {
    playdiagram(*rows);
    const int colour = movecolor[movecount - 1] == 0 ? WHITE : BLACK;
    mc::candidatemoves(mc::setstrategy(colour, 0, RULESJAPANESE, komi), colour, 0, RULESJAPANESE, 0);
    const int records = mc::reasoncount;
    const std::vector<int> root = layer(0), other = layer(2);
    for (int p = 0; p < boardpoints; ++p) mc::reasontotals[3][p] = 12345;
    mc::lookaheadcandidates(colour, 0, RULESJAPANESE, 3);
    EXPECT_EQ(mc::reasonlayer, 0);
    EXPECT_EQ(mc::reasoncount, records);
    EXPECT_EQ(layer(0), root);
    EXPECT_EQ(layer(2), other);
    int written = 0;
    for (int v : layer(3)) written += v != 12345;
    EXPECT_EQ(written, boardpoints);  // the layer was cleared
    // A reason added after the node lands in the move choice's layer.
    const int p = at(9, 9);
    const int before = mc::reasontotals[0][p];
    mc::addmovereason(mc::ILLEGALMOVE, p, 7, NOSQUARE, 0);
    EXPECT_EQ(mc::reasontotals[0][p], before + 7);
  }
}

TEST_F(Drivers, ProblemModeRunsOnlyTheTacticalProposers) {
  Rows rows = emptyrows(19);
  put(rows, 3, 3, 'X');
  put(rows, 4, 4, 'O');
  put(rows, 15, 3, 'X');
  put(rows, 15, 15, 'O');
  put(rows, 3, 15, 'X');
  put(rows, 9, 9, 'O');
  playdiagram(rows);
  enginemode = 1;
  mc::candidatemoves(mc::setstrategy(BLACK, 0, RULESJAPANESE, komi), BLACK, 0, RULESJAPANESE, 0);
  const int banned[] = {mc::OPENCORNER,      mc::FIRSTMOVE,     mc::LEARNEDMOVE,      mc::CORNERAPPROACH,
                        mc::CORNERAPPROACHBIG, mc::JOSEKI,      mc::JOSEKIURGENT,     mc::SIDEEXTEND,
                        mc::SIDEBIG,         mc::SIDESPLIT,     mc::SIDEINVADE,       mc::BOUNDARYOWN,
                        mc::BOUNDARYENEMY,   mc::BOUNDARYBALANCE, mc::BOUNDARYFAR,    mc::BEHINDTRY,
                        mc::CAPTUREDLIBERTY, mc::INVADETHREETHREE};
  for (int kind : banned) EXPECT_EQ(countof(kind), 0) << mc::reasonkinds[kind].name;
  // The hane points between the two diagonal stones are contact points.
  EXPECT_EQ(valuesof(mc::CONTACTMOVE).count(at(4, 3)), 1u);
  EXPECT_EQ(valuesof(mc::CONTACTMOVE).count(at(3, 4)), 1u);
}

}  // namespace
