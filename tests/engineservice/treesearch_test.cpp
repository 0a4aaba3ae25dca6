// The two strongest levels through the engine service: the computer's move
// by tree search, the evaluation's short search and a quit during a search.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/board/enginelink.h"
#include "engineservice/queuedhost.h"
#include "engineservice/service.h"
#include "records/packedmove.h"
#include "scratchfolder.h"

namespace es = engineservice;
using namespace std::chrono_literals;
using records::packedmove;

namespace {

constexpr es::documentid A = 1;

class TreeSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    es::settingssnapshot settings;
    settings.maxmemory = 40;
    host.setsettings(settings);
    host.setfolders(scratch.path(), scratch.path());
    service = std::make_unique<es::service>(host);
    service->start();
  }
  void TearDown() override { service.reset(); }

  void setup(int size, int threads) {
    es::setupplayers players;
    players.levels = {6, 5};
    players.computer = es::computerboth;
    service->Setupengine(A, size, 350, 2, 0, threads, players);
  }

  int waitfor(std::size_t from, es::resultkind kind, std::chrono::milliseconds limit) {
    int index = host.waitresult(
        from, [kind](const es::queuedhost::delivery& d) { return d.document == A && d.message.kind == kind; }, limit);
    return index < 0 ? -1 : static_cast<int>(host.results()[static_cast<std::size_t>(index)].message.number);
  }

  scratchfolder scratch{"treesearch"};
  es::queuedhost host;
  std::unique_ptr<es::service> service;
};

}  // namespace

TEST_F(TreeSearch, StrongestLevelsPlayRealMoves) {
  setup(9, 2);
  // Level 6 opens a 9x9 game in the centre at once.
  std::size_t from = host.results().size();
  service->Getcompmove(A, 0, 0, 0, 2, 0, 2000, 1, 6, 1);
  EXPECT_EQ(waitfor(from, es::resultkind::move, 10s), packedmove::point(4, 4, records::BLACK).value);
  service->queuemove(packedmove::point(4, 4, records::BLACK).value, 2);
  // Level 5 answers with a point of the board: never a pass, never a
  // resignation this early.
  from = host.results().size();
  service->Getcompmove(A, 0, 1, 0, 2, 0, 2000, 1, 5, 1);
  const int move = waitfor(from, es::resultkind::move, 20s);
  ASSERT_GE(move, 0);
  const packedmove answer(static_cast<std::uint16_t>(move));
  EXPECT_FALSE(answer.ispass());
  EXPECT_FALSE(answer.isnone());
  EXPECT_EQ(answer.colour(), records::WHITE);
}

TEST_F(TreeSearch, EvaluationSearchesWithTheBusyFlagSet) {
  setup(9, 1);
  service->queuemove(packedmove::point(4, 4, records::BLACK).value, 2);
  service->queuemove(packedmove::point(2, 6, records::WHITE).value, 2);
  board::enginebusy = 0;
  const std::size_t from = host.results().size();
  service->Geteval(A, 1, 1, 0, 0, 2, 350);
  const int value = waitfor(from, es::resultkind::eval, 20s);
  EXPECT_GE(value, -2500);
  EXPECT_LE(value, 2500);
  EXPECT_EQ(board::enginebusy.load(), 1);
}

TEST_F(TreeSearch, QuitDuringASearchEndsTheEngineThread) {
  setup(19, 4);
  service->Getcompmove(A, 0, 0, 0, 2, 1, 600000, 1, 6, 0);
  // Quit once the search runs (it marks the engine busy as it starts).
  const auto started = std::chrono::steady_clock::now() + 60s;
  while (board::enginebusy.load() == 0 && std::chrono::steady_clock::now() < started) std::this_thread::sleep_for(1ms);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(service->quit(5000ms));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5000ms);
}

// A quit that comes while the search still waits in the queue: the search
// must not start behind the quit and keep the engine thread for minutes.
TEST_F(TreeSearch, QuitRightAfterASearchIsAskedEndsTheEngineThread) {
  setup(19, 4);
  service->Getcompmove(A, 0, 0, 0, 2, 1, 600000, 1, 6, 0);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(service->quit(5000ms));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5000ms);
}
