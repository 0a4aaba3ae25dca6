// The computer's move through the engine service at every level of the
// built-in engine: positions of real games on three board sizes, and an
// interruption while the classic choice searches.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/board/enginelink.h"
#include "engine/evaluate/recordmoves.h"
#include "engineservice/queuedhost.h"
#include "engineservice/service.h"
#include "records/gametree.h"
#include "records/packedmove.h"
#include "scratchfolder.h"

namespace es = engineservice;
using namespace std::chrono_literals;
using records::packedmove;

namespace {

constexpr es::documentid A = 1;

class ComputerMove : public ::testing::Test {
 protected:
  void SetUp() override {
    es::settingssnapshot settings;
    settings.maxmemory = 40;
    host.setsettings(settings);
    // The shipped patterns and joseki come from the program folder.
    host.setfolders(BROVAN_DATA_DIR, scratch.path());
    service = std::make_unique<es::service>(host);
    service->start();
  }
  void TearDown() override { service.reset(); }

  // The record's first moves on the engine's board and on a record of our
  // own (which judges the computer's answer). False when a move is refused.
  bool reach(const evaltest::Record& r, int moves, records::gametree& tree) {
    es::setupplayers players;
    players.levels = {4, 4};
    players.computer = es::computerboth;
    service->Setupengine(A, r.size, 325, 0, 0, 1, players);
    for (int i = 0; i < moves; ++i) {
      const auto [point, colour] = r.moves[static_cast<size_t>(i)];
      const packedmove m = point == 362 ? packedmove::pass(colour)
                                        : packedmove::point(point % r.size, point / r.size, colour);
      if (!tree.addmove(m, false, true, false)) return false;
      service->queuemove(m.value, 0);
    }
    return true;
  }

  int askmove(int colour, int level, int timems, int divisor, std::chrono::milliseconds limit) {
    const std::size_t from = host.results().size();
    service->Getcompmove(A, 0, colour, 0, 0, 0, timems, divisor, level, 0);
    const int index = host.waitresult(
        from, [](const es::queuedhost::delivery& d) { return d.document == A && d.message.kind == es::resultkind::move; },
        limit);
    return index < 0 ? -1 : static_cast<int>(host.results()[static_cast<std::size_t>(index)].message.number);
  }

  scratchfolder scratch{"computermove"};
  es::queuedhost host;
  std::unique_ptr<es::service> service;
};

TEST_F(ComputerMove, EveryLevelAnswersALegalMoveOfTheAskedColour) {
  struct Case {
    const char* record;
    int moves;
  } cases[] = {{"9x9-3.sgf", 20}, {"strategy19.sgf", 40}, {"FSF-neurogo.sgf", 100}};
  for (const Case& c : cases) {
    const evaltest::Record r = evaltest::readrecord(c.record);
    ASSERT_GE(static_cast<int>(r.moves.size()), c.moves) << c.record;
    for (int level = 0; level <= 6; ++level) {
      records::gametree tree(r.size, 0, true, 0);
      ASSERT_TRUE(reach(r, c.moves, tree)) << c.record;
      const int colour = r.moves[static_cast<size_t>(c.moves - 1)].second ^ 1;
      // The classic levels get the time that lowers none of them; the tree
      // search needs only a short one to answer.
      const int value = askmove(colour, level, level <= 4 ? 20000 : 2000, 3, 60s);
      ASSERT_GE(value, 0) << c.record << " level " << level << ": no answer";
      const packedmove answer(static_cast<std::uint16_t>(value));
      ASSERT_FALSE(answer.isnone()) << c.record << " level " << level;
      EXPECT_EQ(answer.colour(), colour) << c.record << " level " << level;
      EXPECT_TRUE(tree.addmove(answer, false, true, false))
          << c.record << " level " << level << ": " << records::movetext(answer, r.size) << " is not legal";
    }
  }
}

// Stop ends a long choice at once with a move, whether it comes while the
// engine searches or before the engine has taken the request from its
// queue: a stop is never lost because the search had not started yet.
TEST_F(ComputerMove, AnInterruptedChoiceStillAnswersWithAMove) {
  const evaltest::Record r = evaltest::readrecord("CrazyStone1.sgf");
  enum when { whilesearching, beforestarting };
  for (const when stop : {whilesearching, beforestarting}) {
    SCOPED_TRACE(stop == whilesearching ? "stop while searching" : "stop before the engine starts");
    records::gametree tree(r.size, 0, true, 0);
    ASSERT_TRUE(reach(r, 40, tree));
    const std::size_t from = host.results().size();
    // A long time at the strongest classic level. Asked twice in a row,
    // the second waits in the queue behind the first.
    const int asked = stop == whilesearching ? 1 : 2;
    for (int i = 0; i < asked; ++i) service->Getcompmove(A, 0, 0, 0, 0, 0, 600000, 1, 4, 0);
    if (stop == whilesearching) {
      const auto limit = std::chrono::steady_clock::now() + 60s;
      while (board::enginebusy.load() == 0 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(1ms);
      ASSERT_EQ(board::enginebusy.load(), 1) << "the choice never started";
    }
    service->stopsearch();
    std::size_t after = from;
    for (int i = 0; i < asked; ++i) {
      const int index = host.waitresult(
          after, [](const es::queuedhost::delivery& d) { return d.document == A && d.message.kind == es::resultkind::move; },
          60s);
      ASSERT_GE(index, 0) << "no answer " << i + 1 << " after the stop";
      const packedmove answer(static_cast<std::uint16_t>(host.results()[static_cast<std::size_t>(index)].message.number));
      ASSERT_FALSE(answer.isnone());
      EXPECT_EQ(answer.colour(), records::BLACK);
      if (i == 0) {
        EXPECT_TRUE(tree.addmove(answer, false, true, false));
      }
      after = static_cast<std::size_t>(index) + 1;
    }
  }
}

}  // namespace
