// The importgames program: its counts on the outside test records, and the
// shipped learning database, which it must rebuild byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <string>

#include "commandoutput.h"
#include "platform/safefile.h"
#include "scratchfolder.h"

namespace {

namespace fs = std::filesystem;

// Runs the built importgames from inside `from` with stderr merged, then appends "exit N" so each
// test reads the exit status from the same text it scans.
std::string importgames(const fs::path& from, const std::string& arguments) {
  return commandoutput("cd '" + from.string() + "' && " + std::string(BROVAN_BINARY_DIR) +
                       "/tools/importgames/importgames " + arguments + " 2>&1; echo \"exit $?\"");
}

std::string bytesof(const fs::path& path) {
  std::string bytes;
  platform::readwholefile(path, bytes);
  return bytes;
}

}  // namespace

TEST(ImportGames, CountsOverTheTestRecords) {
  scratchfolder out("importgames");
  const std::string output = importgames(BROVAN_SHARED_DATA_DIR, "--quiet '" + out.path().string() + "' sgf");
  // The last "games: " line is the one taken as the summary, and sscanf must then fill all four
  // counts or the test stops.
  const std::size_t last = output.rfind("games: ");
  ASSERT_NE(last, std::string::npos) << output;
  long long learned = -1, refused = -1, positions = -1, moves = -1;
  ASSERT_EQ(std::sscanf(output.c_str() + last, "games: %lld learned, %lld refused; positions %lld, moves %lld\n", &learned,
                        &refused, &positions, &moves),
            4)
      << output;
  EXPECT_GT(learned, 0);
  // More positions and moves than learned games shows that the learned games carry more than one
  // move on average.
  EXPECT_GT(positions, learned);
  EXPECT_GT(moves, learned);
  EXPECT_NE(output.find("files short: "), std::string::npos);
  EXPECT_NE(output.find("exit 0"), std::string::npos) << output;
  EXPECT_GT(fs::file_size(out.path() / "learn.dat"), 1048636u);
}

// The shipped 19x19 database is every third title game (in name order) of
// the professional games; see tools/importgames/shipped.sh.
TEST(ImportGames, ShippedDatabaseRebuildsByteForByte) {
  scratchfolder out("shipped");
  // Run from the games folder with --every 3 on titles, the selection the comment above says the
  // shipped database was built from.
  const std::string output =
      importgames(fs::path(BROVAN_SHARED_DATA_DIR) / "games", "--quiet --every 3 '" + out.path().string() + "' titles");
  ASSERT_NE(output.find("exit 0"), std::string::npos) << output;
  for (const char* name : {"gamedb.dat", "learn.dat"}) {
    const std::string fresh = bytesof(out.path() / name), shipped = bytesof(fs::path(BROVAN_DATA_DIR) / name);
    // The size floor keeps a missing or empty build from passing by equalling an empty shipped
    // file.
    EXPECT_GT(fresh.size(), 2000000u) << name;
    // Comparing with == keeps megabytes of bytes out of the failure message, which reports only
    // the two sizes.
    EXPECT_TRUE(fresh == shipped) << name << ": " << fresh.size() << " bytes built, " << shipped.size() << " shipped";
  }
}
