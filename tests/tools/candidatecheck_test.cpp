// The candidatecheck program: which positions it weighs, the agreement line
// and its arguments.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "commandoutput.h"
#include "platform/safefile.h"

namespace {

namespace fs = std::filesystem;

std::string runcandidatecheck(const std::string& arguments) {
  return commandoutput(std::string(BROVAN_BINARY_DIR) + "/tools/candidatecheck/candidatecheck " + arguments + " 2>&1");
}

class CandidateCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("brovan_candidatecheck_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "more");
  }
  void TearDown() override { fs::remove_all(dir_); }
  void write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(platform::writefilesafely(dir_ / name, text));
  }
  fs::path dir_;
};

TEST_F(CandidateCheck, WeighsEveryTenthMoveAndCountsAgreement) {
  // Moves 0 and 10 are weighed: the first at the centre of 9x9, which the
  // first-move rule proposes. The pass at move 20 is not weighed.
  write("game.sgf",
        "(;SZ[9]KM[6.5];B[ee];W[cc];B[gc];W[cg];B[gg];W[dd];B[fd];W[df];B[ff];W[ec];B[fc];W[ed];B[fe];W[eg];"
        "B[fg];W[dg];B[eh];W[dh];B[ei];W[gh];W[])");
  write("more/small.sgf", "(;SZ[5];B[cc])");
  const std::string out = runcandidatecheck(dir_.string());
  EXPECT_NE(out.find("small.sgf: size 5 is outside the engine's 7..19, left out\n"), std::string::npos) << out;
  const auto last = out.rfind("agree ");
  ASSERT_NE(last, std::string::npos) << out;
  const std::string line = out.substr(last);
  EXPECT_TRUE(line == "agree 1 of 2\n" || line == "agree 2 of 2\n") << out;
  // A move ranked first is also among the ten: never more firsts than agreements.
  const auto firstline = out.find("ranked first ");
  ASSERT_NE(firstline, std::string::npos) << out;
  EXPECT_LE(std::atoi(out.c_str() + firstline + 13), std::atoi(line.c_str() + 6)) << out;
  EXPECT_NE(out.find(" of 2\n", firstline), std::string::npos) << out;
  EXPECT_NE(out.find("1 records left out;"), std::string::npos) << out;
}

TEST_F(CandidateCheck, ShowExplainsEveryMiss) {
  // The first move in the 1-1 corner point of 9x9 has no reason at all: one
  // miss, shown with its point and counted under "none".
  write("corner.sgf", "(;SZ[9]KM[6.5];B[aa];W[ee])");
  const std::string out = runcandidatecheck("--show " + dir_.string());
  EXPECT_NE(out.find("miss corner.sgf move 0 a9: rank 0 of "), std::string::npos) << out;
  EXPECT_NE(out.find("misses by the point's largest reason: none 1;"), std::string::npos) << out;
  EXPECT_NE(out.find("the ten best of the misses by their largest reason: "), std::string::npos) << out;
  EXPECT_NE(out.find("agree 0 of 1\n"), std::string::npos) << out;
}

TEST_F(CandidateCheck, RefusesBadArguments) {
  EXPECT_NE(runcandidatecheck("--nothing").find("usage: candidatecheck [--data DATA-FOLDER] [--show] [FOLDER]"),
            std::string::npos);
  EXPECT_NE(runcandidatecheck("--data").find("usage: candidatecheck"), std::string::npos);
  EXPECT_NE(runcandidatecheck((dir_ / "missing").string()).find("is not a folder"), std::string::npos);
  // A data folder without a compiled pattern file is refused, not weighed
  // without patterns.
  const std::string out = runcandidatecheck("--data " + dir_.string() + " " + dir_.string());
  EXPECT_NE(out.find("patterns.dat is not there"), std::string::npos) << out;
  EXPECT_EQ(out.find("agree "), std::string::npos) << out;
}

}  // namespace
