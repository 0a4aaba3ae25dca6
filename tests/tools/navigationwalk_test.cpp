// The navigationwalk program: a game document's navigation commands keep
// the engine's board equal to the record's board after every command.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "commandoutput.h"
#include "platform/safefile.h"

namespace {

namespace fs = std::filesystem;

const std::string program = std::string(BROVAN_BINARY_DIR) + "/tools/navigationwalk/navigationwalk";

std::string lastline(const std::string& output) {
  const size_t end = output.find_last_not_of('\n');
  if (end == std::string::npos) return "";
  const size_t start = output.rfind('\n', end);
  const size_t from = start == std::string::npos ? 0 : start + 1;
  return output.substr(from, end - from + 1);
}

class NavigationWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(program)) GTEST_SKIP() << "navigationwalk is built only with the desktop libraries";
    dir_ = fs::temp_directory_path() / ("brovan_navigationwalk_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(NavigationWalk, VariationsCapturesAndSetupStayInStep) {
  // Root setup, a capture in the corner and variations three deep.
  ASSERT_TRUE(platform::writefilesafely(
      dir_ / "variations.sgf",
      "(;SZ[9]AB[gg]AW[cc];B[bb];W[cb];B[ac](;W[bc];B[ba];W[ca];B[dd];W[ab];B[ee];W[aa])"
      "(;W[ee];B[ff](;W[fe])(;W[ef];B[fg]))(;W[dd]))"));
  const std::string output = commandoutput(program + " --seed 5 --steps 400 " + dir_.string() + " 2>&1");
  EXPECT_EQ(lastline(output),
            "1 records and 400 steps walked, 0 records where the boards disagree, 0 of other sizes skipped")
      << output;
}

// Two seeded samples of ten records, a test each, so that neither runs
// long on a slow machine (fifteen took about a minute each with the
// sanitizers on a busy machine).
class NavigationWalkSample : public NavigationWalk, public ::testing::WithParamInterface<int> {};

TEST_P(NavigationWalkSample, ASeededSampleOfTheSharedCorpus) {
  const std::string corpus = std::string(BROVAN_SHARED_DATA_DIR) + "/sgf";
  const std::string output =
      commandoutput(program + " --seed " + std::to_string(GetParam()) + " --sample 10 " + corpus + " 2>&1");
  const std::string last = lastline(output);
  EXPECT_EQ(last.find("10 records and "), 0u) << output;
  EXPECT_NE(last.find(" walked, 0 records where the boards disagree"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Seeds, NavigationWalkSample, ::testing::Values(7, 8));

}  // namespace
