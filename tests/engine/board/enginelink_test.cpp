// The engine's side of the engine link: the busy flag another thread
// clears, the report hook, and the point labels.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/board/enginelink.h"

namespace {

// Restores the shared link state when each test ends, even when an assertion fails, so no hook,
// busy flag, owner or label leaks into later tests.
struct LinkReset {
  ~LinkReset() {
    board::setreporthook({});
    board::enginebusy = 0;
    board::resultowner = 0;
    // Taking the labels also clears them and the changed flag.
    board::takepointlabels();
  }
};

}  // namespace

TEST(EngineLink, PollingLoopStopsWhenAnotherThreadClearsBusy) {
  LinkReset reset;
  board::enginebusy = 1;
  std::atomic<long> rounds{0};
  // The worker stands in for a polling loop that spins on an acquire load of the busy flag.
  std::thread worker([&] {
    while (board::enginebusy.load(std::memory_order_acquire) != 0) rounds.fetch_add(1, std::memory_order_relaxed);
  });
  while (rounds.load() < 1000) std::this_thread::yield();
  board::enginebusy = 0;
  worker.join();  // would hang if the loop never saw the flag cleared
  EXPECT_GE(rounds.load(), 1000);
}

// enginereport returns true only when a hook is set and resultowner is nonzero.
TEST(EngineLink, PostsReachTheHookOnlyWithAnOwner) {
  LinkReset reset;
  board::enginepost post;
  post.kind = board::postkind::highlight;
  post.number = 42;
  board::resultowner = 1;
  EXPECT_FALSE(board::enginereport(post)) << "no hook: the post goes nowhere";

  std::vector<int> seen;
  board::setreporthook([&](const board::enginepost& p) {
    seen.push_back(p.number);
    return true;
  });
  EXPECT_TRUE(board::enginereport(post));
  board::resultowner = 0;
  EXPECT_FALSE(board::enginereport(post)) << "no result owner: nothing is posted";
  EXPECT_EQ(seen, std::vector<int>{42});

  // An empty function removes the hook, so the post is refused again.
  board::setreporthook({});
  board::resultowner = 1;
  EXPECT_FALSE(board::enginereport(post));
  EXPECT_EQ(seen.size(), 1u);
}

TEST(EngineLink, PointLabelsAreTakenOnce) {
  LinkReset reset;
  // Clears any labels left over so the changed flag starts false.
  board::takepointlabels();
  EXPECT_FALSE(board::pointlabelschanged());
  board::setpointlabel(5, "A");
  // Index 361 is one past the 19x19 range of 0..360.
  board::setpointlabel(361, "off");  // not a board point: ignored
  board::setpointlabel(-1, "off");
  EXPECT_TRUE(board::pointlabelschanged());
  const std::vector<std::string> labels = board::takepointlabels();
  ASSERT_EQ(labels.size(), 361u);
  EXPECT_EQ(labels[5], "A");
  EXPECT_FALSE(board::pointlabelschanged());
  // A second take returns empty labels, so each label is handed out only once.
  EXPECT_EQ(board::takepointlabels()[5], "");
}
