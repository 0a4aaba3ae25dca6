// The enginereplay program: the engine follows real records move by move
// and takes every move back exactly.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "commandoutput.h"
#include "platform/safefile.h"

namespace {

namespace fs = std::filesystem;

std::string replay(const std::string& arguments) {
  return commandoutput(std::string(BROVAN_BINARY_DIR) + "/tools/enginereplay/enginereplay " + arguments + " 2>&1");
}

std::string lastline(const std::string& output) {
  const size_t end = output.find_last_not_of('\n');
  if (end == std::string::npos) return "";
  const size_t start = output.rfind('\n', end);
  return output.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

class EngineReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("brovan_enginereplay_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string write(const std::string& name, const std::string& text) {
    EXPECT_TRUE(platform::writefilesafely(dir_ / name, text));
    return (dir_ / name).string();
  }
  fs::path dir_;
};

}  // namespace

TEST_F(EngineReplay, FollowsCapturesAndSetupAndSkipsWhatItCannotPlay) {
  // A stone set up at the root, then White captures two black stones in the
  // corner; a record too small for the engine; a record whose last node
  // empties a point (the replay stops there).
  write("capture.sgf",
        "(;SZ[9]KM[5.5]AB[gg];B[bb];W[cb];B[ac];W[bc];B[ba];W[ca];B[cc];W[ab];B[ee];W[aa];B[ff];W[dd])");
  write("small.sgf", "(;SZ[5];B[cc])");
  write("cleanup.sgf", "(;SZ[9];B[ee];W[cc];AE[ee])");
  const std::string output = replay(dir_.string());
  EXPECT_NE(output.find("small.sgf: size 5 is outside the engine's 7..19, skipped"), std::string::npos) << output;
  EXPECT_EQ(lastline(output), "2 records: 14 moves, 14 accepted, 0 refused where the record's board accepts, 0 take-backs not exact")
      << output;
}

// Every tenth record of the shared corpus (the whole corpus takes about an
// hour with the sanitizers now that every pass weighs the armies' lives;
// it is run by hand with the tool), in four quarters of a test each so that
// none runs long on a slow machine: the records at 0, 40, 80, ..., those at
// 10, 50, 90, ..., at 20, 60, ... and at 30, 70, .... The first quarter
// holds 39 records, the others 38; each must replay all but one.
class EngineReplayCorpus : public EngineReplay, public ::testing::WithParamInterface<int> {};

TEST_P(EngineReplayCorpus, EveryTenthRecordOfTheSharedCorpus) {
  const std::string output =
      replay("--every 40 --from " + std::to_string(GetParam()) + " " + std::string(BROVAN_SHARED_DATA_DIR) + "/sgf");
  const std::string summary = lastline(output);
  EXPECT_NE(summary.find(" 0 refused where the record's board accepts, 0 take-backs not exact"), std::string::npos) << summary;
  EXPECT_EQ(output.find("disagree"), std::string::npos) << output;
  EXPECT_GE(std::stoi(summary), GetParam() == 0 ? 38 : 37) << summary;
}

INSTANTIATE_TEST_SUITE_P(Quarters, EngineReplayCorpus, ::testing::Values(0, 10, 20, 30));

TEST(EngineReplayArguments, FromNeedsANumberOfZeroOrMore) {
  const std::string output = replay("--every 2 --from -1 " + std::string(BROVAN_SHARED_DATA_DIR) + "/sgf/9x9-1.sgf");
  EXPECT_NE(output.find("--from needs a number of 0 or more"), std::string::npos) << output;
}

TEST(EngineReplayArguments, EveryNeedsAPositiveNumber) {
  const std::string output = replay("--every 0 " + std::string(BROVAN_SHARED_DATA_DIR) + "/sgf/9x9-1.sgf");
  EXPECT_NE(output.find("--every needs a number of 1 or more"), std::string::npos) << output;
}

TEST(EngineReplayArguments, UsageWithoutArguments) {
  const std::string output = replay("");
  EXPECT_NE(output.find("usage: enginereplay"), std::string::npos);
}

TEST_F(EngineReplay, CountsTheArmiesOfEveryPassByTheirCode) {
  // Two black stones captured in the corner, then play elsewhere: one pass
  // per game move, every army counted once per pass under one code.
  const std::string file =
      write("codes.sgf", "(;SZ[9]KM[5.5];B[bb];W[cb];B[ac];W[bc];B[ba];W[ca];B[cc];W[ab];B[ee];W[aa];B[ff];W[dd])");
  const std::string output = replay("--codes " + file);
  EXPECT_EQ(lastline(output), "1 records: 12 moves, 12 accepted, 0 refused where the record's board accepts, 0 take-backs not exact")
      << output;
  const size_t at = output.find("armies by code after 12 passes:");
  ASSERT_NE(at, std::string::npos) << output;
  long long sum = 0, code23 = 0;
  const std::string counts = output.substr(at, output.find('\n', at) - at);
  for (size_t colon = counts.find(':', counts.find("passes:") + 7); colon != std::string::npos;
       colon = counts.find(':', colon + 1)) {
    const size_t start = counts.rfind(' ', colon) + 1;
    const long long n = std::stoll(counts.substr(colon + 1));
    sum += n;
    if (counts.substr(start, colon - start) == "23") code23 = n;
  }
  // Each pass sees at least the two colours' armies once the corner is settled.
  EXPECT_GE(sum, 12) << output;
  EXPECT_NE(output.find(std::to_string(code23) + " of " + std::to_string(sum) + " armies ended a pass at code 23\n"),
            std::string::npos)
      << output;
}
