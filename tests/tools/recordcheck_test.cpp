// The recordcheck program: counts, refusals with the program's message,
// kept files and the read-only throughput line.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "commandoutput.h"
#include "platform/safefile.h"

namespace {

namespace fs = std::filesystem;

// Runs the built recordcheck binary with the given arguments and returns what `commandoutput`
// captures.
std::string run(const std::string& arguments) {
  return commandoutput(std::string(BROVAN_BINARY_DIR) + "/tools/recordcheck/recordcheck " + arguments);
}

class RecordCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name gives each test process its own scratch folder.
    dir_ = fs::temp_directory_path() / ("brovan_recordcheck_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "in" / "sub");
    ASSERT_TRUE(platform::writefilesafely(dir_ / "in" / "sub" / "a.sgf", "(;SZ[9];B[ee](;W[cc])(;W[gg]C[x\\]]))"));
    ASSERT_TRUE(platform::writefilesafely(dir_ / "in" / "big.sgf", "(;SZ[25];B[aa])"));
    ASSERT_TRUE(platform::writefilesafely(dir_ / "in" / "c.go", "EVENT\nBOARDSIZE 9\nB 1 E5\nW 2 C3\n"));
    ASSERT_TRUE(platform::writefilesafely(dir_ / "in" / "notes.txt", "not a record"));
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// `notes.txt` is not among the three counted files, and `big.sgf` (size 25) is the one refusal.
TEST_F(RecordCheck, CountsRoundTripsAndRefusals) {
  const std::string out = run("--out " + (dir_ / "out").string() + " " + (dir_ / "in").string());
  EXPECT_NE(out.find("big.sgf: refused: Board size not supported"), std::string::npos) << out;
  EXPECT_NE(out.find("3 files: 2 round-trips identical, 0 differ, 1 refused\n"), std::string::npos) << out;
  std::string kept;
  // The kept copy mirrors the input tree, so `a.sgf` lands under `out/sub`.
  ASSERT_TRUE(platform::readwholefile(dir_ / "out" / "sub" / "a.sgf", kept));
  EXPECT_NE(kept.find("C[x\\]]"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir_ / "out" / "c.go"));
}

TEST_F(RecordCheck, ReadOnlyReportsThroughput) {
  const fs::path file = dir_ / "in" / "sub" / "a.sgf";
  const std::string out = run("--read-only --repeat 3 " + file.string());
  // The byte count is taken from the file itself, and `rfind(start, 0) == 0` checks that the
  // output starts with this prefix.
  const std::string start = "read 1 files, " + std::to_string(fs::file_size(file)) + " bytes, 3 times in ";
  EXPECT_EQ(out.rfind(start, 0), 0u) << out;
  // Guards the `substr(size - 6)` below against a short output.
  ASSERT_GT(out.size(), 6u);
  EXPECT_EQ(out.substr(out.size() - 6), " MB/s\n") << out;
  // The only newline is the final one, so the output is a single line.
  EXPECT_EQ(out.find('\n'), out.size() - 1) << "one line only";
}

}  // namespace
