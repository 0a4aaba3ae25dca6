#include "records/boardkeys.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Stored learning databases hold hashes made from these keys: a change to
// the generator or its seed must be caught here.
TEST(BoardKeys, AreFixedForGood) {
  EXPECT_EQ(records::boardkeys[0], 0x209a28a73ea68f81ULL);
  EXPECT_EQ(records::boardkeys[721], 0x5130dfadcc1969c6ULL);
}

TEST(BoardKeys, AreDistinctAndNonZero) {
  std::set<uint64_t> seen(records::boardkeys, records::boardkeys + records::BOARDKEYCOUNT);
  EXPECT_EQ(seen.size(), 722u);
  EXPECT_EQ(seen.count(0), 0u);
}

TEST(BoardKeys, IndexByPointAndColour) {
  EXPECT_EQ(records::boardkey(3, 15, 1), records::boardkeys[2 * (15 * 19 + 3) + 1]);
  EXPECT_EQ(records::boardkey(18, 18, 1), records::boardkeys[721]);
}

}  // namespace
