// The scorecheck program: which records it counts, the line of a
// disagreeing winner, the counted board, and the last two lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "commandoutput.h"
#include "platform/safefile.h"

namespace {

namespace fs = std::filesystem;

std::string runscorecheck(const std::string& arguments) {
  return commandoutput(std::string(BROVAN_BINARY_DIR) + "/tools/scorecheck/scorecheck " + arguments);
}

class ScoreCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("brovan_scorecheck_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "more");
    // Empty boards count as the komi alone: 6.5 for White, and -6.5 with a
    // komi given to Black.
    write("agree.sgf", "(;SZ[9]KM[6.5]RE[W+6.5])");
    write("more/blackkomi.sgf", "(;SZ[9]KM[-6.5]RE[B+6.5])");
    write("winner.sgf", "(;SZ[9]KM[6.5]RE[B+2])");
    // No margin, or a size the engine does not play.
    write("resigned.sgf", "(;SZ[9]KM[6.5]RE[B+R])");
    write("noresult.sgf", "(;SZ[9]KM[6.5])");
    write("small.sgf", "(;SZ[5]RE[W+1])");
  }
  void TearDown() override { fs::remove_all(dir_); }
  void write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(platform::writefilesafely(dir_ / name, text));
  }
  fs::path dir_;
};

TEST_F(ScoreCheck, CountsTheRecordsWithAMarginAndReportsTheWrongWinners) {
  const std::string out = runscorecheck(dir_.string());
  EXPECT_NE(out.find("winner.sgf: 9x9 Japanese, 0 moves, record -2.0, ours +6.5, 0 stones dead\n"), std::string::npos)
      << out;
  EXPECT_NE(out.find("small.sgf: size 5 is outside the engine's 7..19, left out\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("agree.sgf"), std::string::npos) << out;
  EXPECT_EQ(out.find("resigned.sgf"), std::string::npos) << out;
  EXPECT_EQ(out.find(". . ."), std::string::npos) << out;
  // (0 + 8.5 + 0) / 3
  EXPECT_NE(out.find("1 records left out; mean margin difference 2.83 points (ours minus the record's +2.83)\n"
                     "agree 2 of 3\n"),
            std::string::npos)
      << out;
}

TEST_F(ScoreCheck, CountsTheWinnersOfWideMarginsApart) {
  // Empty boards count as the komi: White by 20.5 agrees with the record,
  // Black by 12 does not; margins of 10 or less stay out of the wide line.
  fs::create_directories(dir_ / "wide");
  write("wide/white.sgf", "(;SZ[9]KM[20.5]RE[W+20.5])");
  write("wide/black.sgf", "(;SZ[9]KM[6.5]RE[B+12])");
  write("wide/close.sgf", "(;SZ[9]KM[6.5]RE[W+6.5])");
  write("wide/ten.sgf", "(;SZ[9]KM[6.5]RE[B+10])");
  // The evaluation's own estimate of an empty board is the komi as well.
  for (const std::string option : {"", "--estimate "}) {
    const std::string out = runscorecheck(option + (dir_ / "wide").string());
    EXPECT_NE(out.find("black.sgf: 9x9 Japanese, 0 moves, record -12.0, ours +6.5, 0 stones dead\n"), std::string::npos)
        << option << out;
    EXPECT_NE(out.find("margins above 10: agree 1 of 2\n0 records left out; mean margin difference"), std::string::npos)
        << option << out;
    EXPECT_EQ(out.substr(out.rfind("agree")), "agree 2 of 4\n") << option << out;
  }
}

TEST_F(ScoreCheck, ShowsTheCountedBoardOfAWrongWinner) {
  const std::string out = runscorecheck("--show " + dir_.string());
  const std::string line = "winner.sgf: 9x9 Japanese, 0 moves, record -2.0, ours +6.5, 0 stones dead\n";
  const size_t at = out.find(line);
  ASSERT_NE(at, std::string::npos) << out;
  std::string rows;
  for (int i = 0; i < 9; ++i) rows += "  . . . . . . . . .\n";
  EXPECT_EQ(out.substr(at + line.size(), rows.size()), rows);
}

TEST_F(ScoreCheck, RefusesBadArguments) {
  EXPECT_EQ(runscorecheck("--what " + dir_.string() + " 2>&1; echo status $?"),
            "usage: scorecheck [--show] [--estimate] [--gnugo PROGRAM] [FOLDER]\nstatus 2\n");
  EXPECT_NE(runscorecheck((dir_ / "none").string() + " 2>&1; echo status $?").find("status 2"), std::string::npos);
}

}  // namespace
