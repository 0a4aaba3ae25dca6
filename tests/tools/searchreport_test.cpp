// The searchreport program: the tree search's view of a position of a
// record, and its refusals of bad arguments.

#include <gtest/gtest.h>

#include <string>

#include "commandoutput.h"

namespace {

std::string runsearchreport(const std::string& arguments) {
  return commandoutput(std::string(BROVAN_BINARY_DIR) + "/tools/searchreport/searchreport " + arguments + " 2>&1");
}

// A 9x9 game at move 43, a short search on one worker: the report names the
// position, carries the search's own text (playouts, principal variation)
// and ends with the move chosen beside the record's own.
TEST(SearchReport, ShowsTheSearchAndItsChoice) {
  const std::string record = std::string(BROVAN_SHARED_DATA_DIR) + "/matches/L2_vs_L4_repetition.sgf";
  const std::string out = runsearchreport("--time 5 --threads 1 --playouts 400 --seed 11 " + record + " 43");
  for (const char* part : {"position before move 43, black to move", "full games in", "Principal variation:",
                           "popular moves", "tree: ", " nodes a processor slot", "chosen ", "the record played"})
    EXPECT_NE(out.find(part), std::string::npos) << part << "\n" << out;
  // The cap holds to within a batch of playouts, far below what 5 s give.
  const std::size_t at = out.find("chosen ");
  const std::size_t count = out.find(" playouts ", at == std::string::npos ? 0 : at);
  ASSERT_NE(count, std::string::npos) << out;
  EXPECT_LE(std::stoll(out.substr(count + 10)), 1000) << out;
}

// Playouts instead of a search: one digest line, the same for the same
// seed, another for another seed.
TEST(SearchReport, DigestsFixedSeedPlayouts) {
  const std::string record = std::string(BROVAN_SHARED_DATA_DIR) + "/matches/L2_vs_L4_repetition.sgf";
  const std::string first = runsearchreport("--digest 40 --seed 3 " + record + " 20");
  const std::string again = runsearchreport("--digest 40 --seed 3 " + record + " 20");
  const std::string other = runsearchreport("--digest 40 --seed 4 " + record + " 20");
  ASSERT_EQ(first.rfind("digest ", 0), 0u) << first;
  EXPECT_NE(first.find(" playouts 40 moves "), std::string::npos) << first;
  EXPECT_EQ(first, again);
  EXPECT_NE(first.substr(0, 23), other.substr(0, 23)) << first << other;
}

TEST(SearchReport, RefusesBadArguments) {
  for (const char* arguments : {"", "x.sgf 0", "--threads 0 x.sgf 3", "--time -1 x.sgf 3", "--playouts x x.sgf 3",
                                "--bogus 1 x.sgf 3", "x.sgf 3x", "--memory 10 x.sgf 3", "--digest 0 x.sgf 3"})
    EXPECT_NE(runsearchreport(arguments).find("usage: searchreport"), std::string::npos) << arguments;
  EXPECT_NE(runsearchreport("/no/such/record.sgf 3").find("cannot read"), std::string::npos);
}

}  // namespace
