// Opening and saving records by extension.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/safefile.h"
#include "sgf_testing.h"

namespace records {
namespace {

namespace fs = std::filesystem;

// Each test gets a folder named by the process id and a tree whose messages are collected. The
// tests can then check the exact text and order of each report.
class FileDispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("brovan_filedispatch_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    tree_.setmessagehandler([this](const std::string& m) { messages_.push_back(m); });
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }

  fs::path dir_;
  // This is the tree that the fixture's open and save calls report through.
  gametree tree_{19, RULESJAPANESE, true, 0};
  std::vector<std::string> messages_;
};

TEST_F(FileDispatch, NamesWithoutExtensionAreRefused) {
  EXPECT_FALSE(openrecord(tree_, path("record"), 1, PROBLEMNONE));
  EXPECT_FALSE(saverecord(tree_, path("record")));
  // Open and save each report once, open first, and with different wording.
  EXPECT_EQ(messages_, (std::vector<std::string>{"No extension on file name!", "File name must have an extension"}));
}

TEST_F(FileDispatch, SavingRefusalsAndMessages) {
  // A .prb name is refused for saving, and .txt is not a known extension at all.
  EXPECT_FALSE(saverecord(tree_, path("set.prb")));
  EXPECT_FALSE(saverecord(tree_, path("record.txt")));
  EXPECT_FALSE(saverecord(tree_, path("missing/folder/record.sgf")));
  EXPECT_FALSE(openrecord(tree_, path("absent.sgf"), 1, PROBLEMNONE));
  ASSERT_EQ(messages_.size(), 4u);
  EXPECT_EQ(messages_[0], "Can't save problem file: " + path("set.prb"));
  EXPECT_EQ(messages_[1], "Unrecognized file save extension");
  EXPECT_EQ(messages_[2], "Can't open file for writing: " + path("missing/folder/record.sgf"));
  // Messages come in call order, and the open failure carries a code before the path.
  EXPECT_EQ(messages_[3], "Can't open file (2): , " + path("absent.sgf"));
  // The refused problem save must not leave a file behind.
  EXPECT_FALSE(fs::exists(path("set.prb")));
}

TEST_F(FileDispatch, FailedSaveKeepsTheOldFile) {
  // A name so long that the temporary file beside it cannot be made: the
  // save fails before anything is written over the old file.
  const std::string name = path((std::string(246, 'a') + ".sgf").c_str());
  std::ofstream(name) << "old contents";
  auto r = testing::readtext("(;B[aa])");
  EXPECT_FALSE(saverecord(*r.tree, name));
  std::string text;
  ASSERT_TRUE(platform::readwholefile(name, text));
  EXPECT_EQ(text, "old contents");
  // The message goes to the handler of the tree that readtext built, not to the fixture's list.
  ASSERT_FALSE(r.messages.empty());
  EXPECT_EQ(r.messages.back(), "Can't open file for writing: " + name);
}

TEST_F(FileDispatch, SavesAndOpensByExtension) {
  auto r = testing::readtext("(;SZ[9]PB[x]KM[7];B[ee];W[cc](;B[gg])(;B[gc]))");
  // The extension match ignores case, and .go selects the other file format.
  for (const char* name : {"game.sgf", "game.SGF", "game.go"}) {
    SCOPED_TRACE(name);
    // A longer old file is replaced completely.
    ASSERT_TRUE(platform::writefilesafely(path(name), std::string(5000, 'x')));
    ASSERT_TRUE(saverecord(*r.tree, path(name)));
    gametree back(19, RULESJAPANESE, true, 0);
    ASSERT_TRUE(openrecord(back, path(name), 1, PROBLEMNONE));
    // Only the first variation at each branch is on the main line, so B[gc] is not followed.
    EXPECT_EQ(testing::mainline(back), "B:ee W:cc B:gg");
    // The record's SZ[9] overrides the 19 the tree was built with.
    EXPECT_EQ(back.boardsize(), 9);
    // KM[7] is held as 350, fifty per point.
    EXPECT_EQ(back.komi, 350);
    EXPECT_EQ(back.getproperty("black"), "x");
  }
  std::string text;
  ASSERT_TRUE(platform::readwholefile(path("game.go"), text));
  // rfind from position 0 checks that the .go text starts with EVENT.
  EXPECT_EQ(text.rfind("EVENT\n", 0), 0u);
}

TEST_F(FileDispatch, ProblemSetsInEitherFormatReadEachProblem) {
  // The first problem starts with a lowercase event line and the second with EVENT, and both must
  // be found.
  ASSERT_TRUE(platform::writefilesafely(path("ishi.prb"), "event\nBOARDSIZE 9\nB 1 E5\nEVENT\nBOARDSIZE 9\nB 1 C3\n"));
  // The second problem's comment holds escaped brackets and text that looks like a new game. That
  // text must stay inside the comment, so three problems are counted.
  ASSERT_TRUE(platform::writefilesafely(path("sgf.prb"), "(;SZ[9];B[ee])\n(;SZ[9]C[x \\] (;B[aa\\])];B[cg])\n(;SZ[9];B[gc])\n"));
  const std::pair<const char*, std::vector<const char*>> sets[] = {
      {"ishi.prb", {"B:ee", "B:cg"}},
      {"sgf.prb", {"B:ee", "B:cg", "B:gc"}},
  };
  for (const auto& [name, moves] : sets) {
    for (size_t i = 0; i < moves.size(); ++i) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(i + 1));
      gametree t(19, RULESJAPANESE, true, 0);
      // Problems are numbered from 1, so i + 1 picks the i-th entry of moves.
      ASSERT_TRUE(t.readfile(path(name), static_cast<int>(i) + 1, true));
      EXPECT_EQ(testing::mainline(t), moves[i]);
    }
  }
}

TEST_F(FileDispatch, KomiDefaultsByRulesWhenTheFileHasNone) {
  auto r = testing::readtext("(;RU[Chinese];B[aa])");
  // With no KM, Chinese rules give 7.5 points, stored as 375.
  EXPECT_EQ(r.tree->komi, 375);
  auto go = testing::readtext("EVENT\nHANDICAP 3\nB 1 D4\n", "h.go");
  // A handicap of 3 in a .go file gives 0.5 points, stored as 25.
  EXPECT_EQ(go.tree->komi, 25);
}

}  // namespace
}  // namespace records
