// The wood grain and the sound effects in data/ are what the generator
// programs write today, byte for byte.
#include "platform/process.h"
#include "platform/safefile.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Starts BROVAN_BINARY_DIR/tools/TOOL/TOOL with the output path as its only argument. Its output
// is read and discarded until readbyte stops returning a byte, each wait allowing up to 60 s.
// Returns the exit code, or -1 if the tool did not exit normally.
int runtool(const std::string& tool, const std::string& output) {
  platform::childprocess child;
  std::string error;
  const std::string program = std::string(BROVAN_BINARY_DIR) + "/tools/" + tool + "/" + tool;
  EXPECT_TRUE(child.start({program, output}, {}, &error, 0)) << error;
  char ignored;
  while (child.readbyte(ignored, platform::childprocess::clock::now() + 60s) ==
         platform::childprocess::readstatus::byte) {
  }
  const int status = child.stop(1000ms);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Returns the whole file. If it cannot be read, an expectation fails and whatever was read is
// returned.
std::string contents(const fs::path& file) {
  std::string bytes;
  EXPECT_TRUE(platform::readwholefile(file, bytes)) << file;
  return bytes;
}

class DataFiles : public ::testing::Test {
 protected:
  // The folder name carries the process id, and any leftover folder of that name is removed before
  // it is recreated.
  void SetUp() override {
    folder = fs::temp_directory_path() / ("brovan-datafiles-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

TEST_F(DataFiles, GrainIsWhatTheGeneratorWrites) {
  ASSERT_EQ(runtool("makegrain", (folder / "grain.bmp").string()), 0);
  EXPECT_TRUE(contents(folder / "grain.bmp") == contents(fs::path(BROVAN_DATA_DIR) / "grain.bmp"));
}

TEST_F(DataFiles, SoundsAreWhatTheGeneratorWrites) {
  ASSERT_EQ(runtool("makesounds", folder.string()), 0);
  int compared = 0;
  // Every file the generator wrote must match the data/ file of the same name, byte for byte.
  for (const auto& entry : fs::directory_iterator(folder)) {
    const fs::path shipped = fs::path(BROVAN_DATA_DIR) / entry.path().filename();
    EXPECT_TRUE(contents(entry.path()) == contents(shipped)) << shipped;
    ++compared;
  }
  // Exactly 9 files must be written, so an extra or missing sound also fails the test.
  EXPECT_EQ(compared, 9);
}

}  // namespace
