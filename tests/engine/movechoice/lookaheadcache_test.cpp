// The lookahead's two caches: which way keeps which result, what a probe
// needs to hit, and that a new move choice starts them empty.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/movechoice/lookahead.h"

namespace mc = movechoice;

namespace {

// Keys of one slot that differ in their stored high half.
uint64_t keyof(uint32_t high, int slot = 7) { return (static_cast<uint64_t>(high) << 32) | static_cast<uint64_t>(slot); }

class Caches : public ::testing::Test {
 protected:
  // Both caches start empty for every test.
  void SetUp() override { mc::clearresultcaches(); }
};

TEST_F(Caches, TheDeeperResultStaysInTheFirstWay) {
  struct Store {
    uint32_t high;
    double depth;
    int value;
  };
  struct Case {
    const char* what;
    std::vector<Store> stores;
    uint32_t first, second;  // keys expected in ways 1 and 2 (0: empty)
  } cases[] = {
      {"an empty slot takes the entry", {{1, 2.0, 10}}, 1, 0},
      {"a shallower entry goes to way 2", {{1, 2.0, 10}, {2, 1.0, 20}}, 1, 2},
      {"an equal depth goes to way 2", {{1, 2.0, 10}, {2, 2.0, 20}}, 1, 2},
      {"a deeper entry moves way 1 down", {{1, 1.0, 10}, {2, 2.0, 20}}, 2, 1},
      {"the same key and depth overwrites way 1", {{1, 2.0, 10}, {1, 2.0, 30}}, 1, 0},
      {"the same key deeper does not copy itself down", {{1, 1.0, 10}, {1, 3.0, 30}}, 1, 0},
      {"way 2 is replaced, not way 1", {{1, 3.0, 10}, {2, 1.0, 20}, {3, 2.0, 30}}, 1, 3},
  };
  for (const Case& c : cases) {
    mc::clearresultcaches();
    // Every store goes to slot 7 with keys that differ only in the high half. The cases' order
    // alone decides which way each entry lands in.
    for (const Store& s : c.stores) mc::storeresult(keyof(s.high), mc::CACHEEXACT, s.value, s.depth, 100);
    const mc::resultentry* slot = mc::resultcache[7];
    // A way's stored key reads back as the high half given to keyof, such as 1, 2 or 3, so an
    // expected 0 can only mean an empty way.
    EXPECT_EQ(slot[0].type == mc::CACHEEMPTY ? 0u : slot[0].key, c.first) << c.what;
    EXPECT_EQ(slot[1].type == mc::CACHEEMPTY ? 0u : slot[1].key, c.second) << c.what;
  }
}

TEST_F(Caches, AProbeNeedsTheWholeKeyAndAnEntry) {
  mc::storeresult(keyof(5), mc::CACHELOWER, 123, 1.5, 42);
  const mc::resultentry* hit = mc::proberesult(keyof(5));
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->value, 123);
  EXPECT_EQ(hit->move, 42);
  EXPECT_EQ(hit->type, mc::CACHELOWER);
  EXPECT_FLOAT_EQ(hit->depth, 1.5f);
  // A hit needs the high half and the slot to match, and the slot must hold an entry. Changing
  // either half of the key misses.
  EXPECT_EQ(mc::proberesult(keyof(6)), nullptr) << "another position of the slot";
  EXPECT_EQ(mc::proberesult(keyof(5, 8)), nullptr) << "another slot";
  EXPECT_EQ(mc::proberesult(keyof(0)), nullptr) << "an empty slot never hits a zero key";
}

TEST_F(Caches, ALeafHitsOnlyForTheSameRootPoint) {
  mc::storeleaf(keyof(9), -77, 40);
  ASSERT_NE(mc::probeleaf(keyof(9), 40), nullptr);
  EXPECT_EQ(mc::probeleaf(keyof(9), 40)->value, -77);
  // The leaf cache also matches on the root point: the same key stored for 40 misses when probed
  // for 41.
  EXPECT_EQ(mc::probeleaf(keyof(9), 41), nullptr);
  EXPECT_EQ(mc::probeleaf(keyof(8), 40), nullptr);
  // Way 1 is overwritten for its own key; another key goes to way 2, then
  // replaces it.
  mc::storeleaf(keyof(9), -70, 40);
  // Trace: key 9 sits in way 1 and was rewritten to -70. Key 10 fills way 2, and key 11 then
  // replaces it there. So 10 misses, 11 gives 6, and 9 keeps -70.
  mc::storeleaf(keyof(10), 5, 40);
  mc::storeleaf(keyof(11), 6, 40);
  EXPECT_EQ(mc::probeleaf(keyof(9), 40)->value, -70);
  EXPECT_EQ(mc::probeleaf(keyof(10), 40), nullptr);
  EXPECT_EQ(mc::probeleaf(keyof(11), 40)->value, 6);
}

TEST_F(Caches, ClearingEmptiesBothCaches) {
  mc::storeresult(keyof(3), mc::CACHEEXACT, 1, 1.0, 1);
  mc::storeleaf(keyof(3), 1, 1);
  // One call empties both the result cache and the leaf cache.
  mc::clearresultcaches();
  EXPECT_EQ(mc::proberesult(keyof(3)), nullptr);
  EXPECT_EQ(mc::probeleaf(keyof(3), 1), nullptr);
}

}  // namespace
