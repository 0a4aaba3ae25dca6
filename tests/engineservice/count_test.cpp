// The count through the engine thread: the Score request's score block,
// the territory blocks, and the classic value of the score graph.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "engine/board/levels.h"
#include "engineservice/queuedhost.h"
#include "engineservice/service.h"
#include "records/packedmove.h"
#include "servicefixture.h"

namespace es = engineservice;
using namespace std::chrono_literals;
using records::packedmove;

namespace {

using servicetest::A;

class CountService : public ::testing::Test {
 protected:
  void SetUp() override { service = servicetest::start9x9(host, 2); }
  void TearDown() override { service.reset(); }

  // The first result of the kind from index from on, as the document got it.
  es::resultmessage waitfor(std::size_t from, es::resultkind kind) {
    const int index = servicetest::waitkind(host, from, kind, 20s);
    if (index < 0) return {};
    return host.results()[static_cast<std::size_t>(index)].message;
  }

  es::queuedhost host;
  std::unique_ptr<es::service> service;
};

TEST_F(CountService, ScoreAndTerritoryBlocksOfAnEmptyBoard) {
  std::size_t from = host.results().size();
  service->Score(A, 0, 9, -1, 0, 1);
  es::resultmessage score = waitfor(from, es::resultkind::score);
  ASSERT_EQ(score.block.size(), 725u);
  EXPECT_EQ(score.number, 6) << "komi 6.5 rounded down";
  EXPECT_EQ(score.block[724], 1) << "the final flag comes back";
  for (int p = 0; p < 362; ++p) {
    ASSERT_EQ(score.block[static_cast<std::size_t>(p)], 2) << p;
    ASSERT_EQ(score.block[static_cast<std::size_t>(362 + p)], 0) << p;
  }
  EXPECT_EQ(board::playlevel, 4);

  from = host.results().size();
  service->Whitepoints(A, 0, 9, 2);
  es::resultmessage white = waitfor(from, es::resultkind::whitepoints);
  EXPECT_EQ(white.block.size(), 724u);
  EXPECT_EQ(white.number, 6);
  service->Blackpoints(A, 0, 9, 2);
  es::resultmessage black = waitfor(from, es::resultkind::blackpoints);
  EXPECT_EQ(black.block.size(), 724u);
  EXPECT_EQ(black.block, white.block);
}

TEST_F(CountService, StonesOnTheBoardAreMarkedInTheScoreBlock) {
  service->queuemove(packedmove::point(2, 2, records::BLACK).value, 0);
  service->queuemove(packedmove::point(6, 6, records::WHITE).value, 0);
  const std::size_t from = host.results().size();
  service->Score(A, 0, 9, -1, 0, 0);
  es::resultmessage score = waitfor(from, es::resultkind::score);
  ASSERT_EQ(score.block.size(), 725u);
  EXPECT_EQ(score.block[2 * 9 + 2], 3);
  EXPECT_EQ(score.block[6 * 9 + 6], 3);
  // The lone stones claim the corners behind them; the corners as far from
  // one stone as from the other belong to neither side.
  EXPECT_EQ(score.block[0], 0);
  EXPECT_EQ(score.block[80], 1);
  EXPECT_EQ(score.block[0 * 9 + 8], 2);
  EXPECT_EQ(score.block[8 * 9 + 0], 2);
  EXPECT_EQ(score.block[724], 0);
}

TEST_F(CountService, TheClassicGraphValueIsTheCountLeaningTowardTheSide) {
  std::size_t from = host.results().size();
  service->Geteval(A, 0, 1, 1, 0, 0, 325);
  es::resultmessage white = waitfor(from, es::resultkind::eval);
  EXPECT_EQ(white.flag, 1);
  from = host.results().size();
  service->Geteval(A, 0, 0, 0, 0, 0, 325);
  es::resultmessage black = waitfor(from, es::resultkind::eval);
  EXPECT_EQ(black.flag, 0);
  // 50 times the count of 6, plus the score bias for White, minus it for
  // Black: the same bias for both, the first value included.
  EXPECT_EQ(white.number + black.number, 2 * 50 * 6);
  EXPECT_GT(white.number, black.number);
  EXPECT_EQ(white.number, 300 + 350) << "the bias of an empty board at level 4";
  EXPECT_EQ(host.texts(A).find("Bad command"), std::string::npos);
}

}  // namespace

namespace {

// An engine whose start-up failed has no board: the count answers with
// every point belonging to no one instead of reading unset tables.
TEST(CountServiceFailedStart, ScoreAnswersAnEmptyCount) {
  es::queuedhost host;
  es::service service(host);
  service.link().enginestate = 1;
  service.start();
  es::setupplayers players;
  service.Setupengine(A, 9, 325, 0, 0, 1, players);
  const std::size_t from = host.results().size();
  service.Score(A, 0, 9, -1, 0, 1);
  const int index = host.waitresult(
      from, [](const es::queuedhost::delivery& d) { return d.message.kind == es::resultkind::score; }, 20s);
  ASSERT_GE(index, 0);
  const es::resultmessage score = host.results()[static_cast<std::size_t>(index)].message;
  EXPECT_EQ(score.number, 0);
  ASSERT_EQ(score.block.size(), 725u);
  EXPECT_EQ(std::count(score.block.begin(), score.block.begin() + 362, 2), 362);
  EXPECT_EQ(std::count(score.block.begin() + 362, score.block.begin() + 724, 0), 362);
  EXPECT_EQ(score.block[724], 1);
}

}  // namespace
