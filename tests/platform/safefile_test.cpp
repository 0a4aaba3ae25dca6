/*
 * Tests the file helpers. writefilesafely replaces a file as a whole, keeps its permissions, and
 * on failure keeps the old contents and says why. readwholefile reads a file in one go, and
 * plainfilename reduces any given name to a bare file name. Each fixture test works in a folder of
 * its own under the system temporary directory. The last test builds its own folder, since it must
 * also run as root.
 */
#include "platform/safefile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class SafeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep the folders of separate runs and separate tests apart.
    folder = fs::temp_directory_path() /
             ("brovan-safefile-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything that an interrupted earlier run left under the same name.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    // One test takes away write permission on the folder, so the permission is given back first or
    // remove_all could not empty it.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder);
  }
  fs::path folder;
};

TEST_F(SafeFile, WritesAndReplacesWholeFile) {
  fs::path target = folder / "game.sgf";
  ASSERT_TRUE(platform::writefilesafely(target, "(;GM[1])"));
  // The second write replaces the first completely rather than adding to it.
  ASSERT_TRUE(platform::writefilesafely(target, "(;GM[1]SZ[9])"));
  std::string back;
  ASSERT_TRUE(platform::readwholefile(target, back));
  EXPECT_EQ(back, "(;GM[1]SZ[9])");
  // Nothing but the target is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(SafeFile, FailedSaveKeepsOldFileAndSaysWhy) {
  // Root can create files in a folder without write permission, so the failure this test needs
  // would not happen.
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  fs::path target = folder / "facts.txt";
  ASSERT_TRUE(platform::writefilesafely(target, "old"));
  // Without write permission no new file can be made in the folder, so the save must fail before
  // touching facts.txt.
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
  std::string error;
  EXPECT_FALSE(platform::writefilesafely(target, "new", &error));
  EXPECT_FALSE(error.empty());
  std::string back;
  ASSERT_TRUE(platform::readwholefile(target, back));
  EXPECT_EQ(back, "old");
}

TEST_F(SafeFile, MissingFolderIsReportedNotCreated) {
  std::string error;
  EXPECT_FALSE(platform::writefilesafely(folder / "no" / "such.sgf", "x", &error));
  // The reason names the failed step.
  EXPECT_NE(error.find("Can't create"), std::string::npos);
  // Missing parent folders must not be made as a side effect of a save.
  EXPECT_FALSE(fs::exists(folder / "no"));
}

TEST_F(SafeFile, KeepsPermissionsOfReplacedFile) {
  fs::path target = folder / "passwords.ini";
  ASSERT_TRUE(platform::writefilesafely(target, "a"));
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(platform::writefilesafely(target, "b"));
  // Masking with perms::all compares only the permission bits, which must still be owner read and
  // write after the replace.
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SafeFile, ReadingMissingFileFails) {
  std::string bytes = "junk", error;
  EXPECT_FALSE(platform::readwholefile(folder / "absent", bytes, &error));
  // The output string is emptied even on failure, so the old "junk" is gone.
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(error.empty());
}

TEST(PlainFileName, ReducesOutsideNames) {
  // Both slash kinds count as separators. A leading dot and a newline are dropped. A name that is
  // only a folder, or only .., reduces to empty.
  struct Case { const char* in; const char* out; } cases[] = {
      {"game.sgf", "game.sgf"},
      {"../../etc/passwd", "passwd"},
      {"C:\\games\\pro.sgf", "pro.sgf"},
      {"..", ""},
      {".hidden", "hidden"},
      {"a\nb.sgf", "ab.sgf"},
      {"dir/", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::plainfilename(c.in), c.out) << c.in;
}

}  // namespace

namespace {

// Works as root too: a rename over a non-empty folder fails, and the
// failure must leave the folder and no temporary behind.
TEST(SafeFileAsAnyUser, FailedRenameLeavesTargetAndNoTemporary) {
  fs::path folder = fs::temp_directory_path() / ("brovan-safefile-rename-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  // A folder with an entry in it sits where the file should go, so the final rename fails even for
  // root.
  fs::create_directories(folder / "game.sgf" / "inside");
  std::string error;
  EXPECT_FALSE(platform::writefilesafely(folder / "game.sgf", "(;)", &error));
  // The reason must come from the replace step, not the create step.
  EXPECT_NE(error.find("Can't replace"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_directory(folder / "game.sgf" / "inside"));
  // One entry left in the folder means the temporary was removed after the rename failed.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  fs::remove_all(folder);
}

}  // namespace
