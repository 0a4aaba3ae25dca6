// The pattern reload command: the engine loads "patterns.dat" from the
// program folder handed to it, and a reload that fails keeps the tables it
// had and says which file failed and why.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/knowledge/patternmatch.h"
#include "engineservice/queuedhost.h"
#include "engineservice/service.h"
#include "platform/safefile.h"
#include "scratchfolder.h"

namespace es = engineservice;
using namespace std::chrono_literals;

namespace {

// Program and data folders are both the scratch folder, so patterns.dat is read from there.
class PatternReload : public ::testing::Test {
 protected:
  void TearDown() override { service.reset(); }

  // Queues a bare command of kind 13, the one this fixture uses as the reload, with no other field
  // set.
  void reload() {
    auto command = std::make_unique<es::gocommand>();
    command->kind = 13;
    service->queue().queuecommand(std::move(command));
  }

  // Waits until the engine thread has run everything queued so far.
  void settle() {
    // Counts move results so far; the host's list only grows, so a larger count means a new
    // answer.
    const auto moves = [&] {
      int n = 0;
      for (const auto& d : host.results()) n += d.message.kind == es::resultkind::move;
      return n;
    };
    const int before = moves();
    // A short computer move at level 7 goes in behind everything already queued; because commands
    // are taken in order, its answer shows the earlier ones have run. After ten seconds the wait
    // simply stops, without failing.
    service->Getcompmove(1, 0, 0, 0, 0, 0, 200, 3, 7, 0);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline && moves() == before) std::this_thread::sleep_for(10ms);
  }

  std::string texts() {
    std::string all;
    for (const auto& d : host.results())
      if (d.message.kind == es::resultkind::text) all += d.message.text;
    return all;
  }

  scratchfolder scratch{"patreload"};
  es::queuedhost host;
  std::unique_ptr<es::service> service;
};

TEST_F(PatternReload, LoadsFromTheProgramFolderAndAFailedReloadKeepsTheTables) {
  std::string good;
  ASSERT_TRUE(platform::readwholefile(std::string(BROVAN_DATA_DIR) + "/patterns.dat", good));
  ASSERT_TRUE(platform::writefilesafely(scratch.path() / "patterns.dat", good));
  host.setfolders(scratch.path(), scratch.path());
  es::serviceoptions options;
  service = std::make_unique<es::service>(host, options);
  service->link().enginestate = 3;
  service->start();
  es::setupplayers players;
  players.levels = {2, 2};
  players.computer = es::computerneither;
  service->Setupengine(1, 9, 325, 0, 0, 1, players);
  settle();
  const int count = knowledge::patterncount();
  EXPECT_GT(count, 0);
  // The copy is one byte short, which the reload must refuse as the wrong size.
  ASSERT_TRUE(platform::writefilesafely(scratch.path() / "patterns.dat", good.substr(0, good.size() - 1)));
  reload();
  settle();
  // An unchanged pattern count shows that the failed reload kept the old tables.
  EXPECT_EQ(knowledge::patterncount(), count);
  const std::string said = texts();
  EXPECT_NE(said.find("patterns.dat"), std::string::npos) << said;
  EXPECT_NE(said.find("wrong size"), std::string::npos) << said;
}

}  // namespace
