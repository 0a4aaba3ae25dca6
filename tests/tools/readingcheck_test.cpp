// The readingcheck program: which questions it asks in which position, the
// disagreement lines and the agreement count.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/safefile.h"
#include "commandoutput.h"

namespace {

namespace fs = std::filesystem;

std::string runreadingcheck(const std::string& arguments) {
  const std::string command = std::string(BROVAN_BINARY_DIR) + "/tools/readingcheck/readingcheck " + arguments;
  return commandoutput(command);
}

class ReadingCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("brovan_readingcheck_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "sgf");
    // White's two stones on B7 and C7 have one liberty, D7; White then
    // extends there after Black's tenuki.
    ASSERT_TRUE(platform::writefilesafely(dir_ / "sgf" / "atari.sgf",
                                          "(;SZ[9]AB[bb][cb][ac][bd][cd]AW[bc][cc];B[ee];W[dc])"));
    ASSERT_TRUE(platform::writefilesafely(dir_ / "reading.tsv",
                                          "id\tsgf\tmove\tcommand\targs\texpected\tnote\n"
                                          "1\tatari.sgf\t2\tattack\tB7\t1 D7\t\n"
                                          "2\tatari.sgf\t2\tdefend\tB7\t0\t\n"
                                          "3\tatari.sgf\t2\tattack\tF5\t0\t\n"
                                          "4\tmissing.sgf\t\tattack\tA1\t0\t\n"
                                          "5\tatari.sgf\t\tattack\tC7\t0\t\n"
                                          "6\tatari.sgf\t3\towl_attack\tB7\t1 D7\t\n"));
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Writes a table under name and runs the tool on it with the records.
  std::string runtable(const std::string& name, const std::string& table) {
    EXPECT_TRUE(platform::writefilesafely(dir_ / name, table));
    return runreadingcheck((dir_ / name).string() + " " + (dir_ / "sgf").string());
  }
  fs::path dir_;
};

TEST_F(ReadingCheck, ReportsDisagreementsAndTheCount) {
  const std::string out =
      runreadingcheck((dir_ / "reading.tsv").string() + " " + (dir_ / "sgf").string());
  // Before move 2 White is in atari: the defence by extending works.
  EXPECT_NE(out.find("2 atari.sgf 2 defend B7: expected 0, read 1 first D7"), std::string::npos) << out;
  EXPECT_NE(out.find("3 atari.sgf 2 attack F5: not asked: no string there\n"), std::string::npos) << out;
  EXPECT_NE(out.find("4 missing.sgf 0 attack A1: not asked:"), std::string::npos) << out;
  // Agreeing answers print nothing; other commands are not asked.
  EXPECT_EQ(out.find("\n1 "), std::string::npos) << out;
  EXPECT_EQ(out.find("\n5 "), std::string::npos) << out;
  EXPECT_EQ(out.find("owl"), std::string::npos) << out;
  ASSERT_GT(out.size(), 14u);
  EXPECT_EQ(out.substr(out.rfind("agree")), "agree 2 of 5\n") << out;
}

TEST_F(ReadingCheck, ShowsThePositionOfADisagreement) {
  const std::string out =
      runreadingcheck("--show " + (dir_ / "reading.tsv").string() + " " + (dir_ / "sgf").string());
  EXPECT_NE(out.find("X o o . . . . . .  7"), std::string::npos) << out;
}

TEST_F(ReadingCheck, UnreadableTableFails) {
  const std::string out = runreadingcheck((dir_ / "none.tsv").string() + " 2>&1; echo status $?");
  EXPECT_NE(out.find("status 2"), std::string::npos) << out;
}

TEST_F(ReadingCheck, ConnectionTablesAreAnsweredFromTheLinks) {
  // Black C9 and F9 make a two-point jump (it holds); Black A3 is far
  // from N3 (no link). White's move 2 at D9 cuts the jump.
  ASSERT_TRUE(platform::writefilesafely(dir_ / "sgf" / "links.sgf",
                                        "(;SZ[13]AB[ce][fe][ak][mk];B[aa];W[de])"));
  const std::string connections =
      "id\tsgf\tmove\tcommand\targs\texpected\tnote\n"
      "1\tlinks.sgf\t2\tconnect\tC9 F9\t1 D9\t\n"
      "2\tlinks.sgf\t2\tdisconnect\tC9 F9\t0\t\n"
      "3\tlinks.sgf\t2\tdisconnect\tA3 N3\t1 G3\t\n"
      "4\tlinks.sgf\t\tconnect\tC9 F9\t1 D9\t\n"
      "5\tlinks.sgf\t2\tconnect\tC9 E9\t1\t\n";
  const std::string out = runtable("connection.tsv", connections + "6\tlinks.sgf\t2\tattack\tC9\t0\t\n");
  // A table with tactical rows asks those; this one has one, so check the
  // connection rows through a table without it.
  EXPECT_NE(out.find("agree"), std::string::npos) << out;
  const std::string links = runtable("connection.tsv", connections);
  // Before the cut the jump holds (6); after it there is no link.
  EXPECT_EQ(links.find("\n1 "), std::string::npos) << links;
  EXPECT_EQ(links.find("\n2 "), std::string::npos) << links;
  EXPECT_EQ(links.find("\n3 "), std::string::npos) << links;
  EXPECT_NE(links.find("4 links.sgf 0 connect C9 F9: expected 1 D9, link strength 0 type 0"), std::string::npos) << links;
  EXPECT_NE(links.find("5 links.sgf 2 connect C9 E9: not asked"), std::string::npos) << links;
  EXPECT_EQ(links.substr(links.rfind("agree")), "agree 3 of 5\n") << links;
  EXPECT_EQ(out.substr(out.rfind("agree")), "agree 1 of 1\n") << out;
}

TEST_F(ReadingCheck, LifeTablesCountTheRowsThatNameMoves) {
  const std::string table =
      "id\tsgf\tmove\tcommand\targs\texpected\tnote\n"
      "1\tatari.sgf\t2\towl_attack\tB7\t1 (D7|E7)\t\n"
      "2\tatari.sgf\t2\towl_defend\tB7\t0\t\n"
      "3\tatari.sgf\t2\towl_defend\tF5\t1 F4\t\n";
  const std::string out = runtable("owl.tsv", table);
  EXPECT_NE(out.find("3 atari.sgf 2 owl_defend F5: not asked: no stones there"), std::string::npos) << out;
  // A row expecting no success names no move and is not counted.
  EXPECT_EQ(out.find("\n2 "), std::string::npos) << out;
  ASSERT_NE(out.rfind("moves agree"), std::string::npos) << out;
  const std::string movesline = out.substr(out.rfind("moves agree"), out.find('\n', out.rfind("moves agree")) + 1 - out.rfind("moves agree"));
  EXPECT_TRUE(movesline == "moves agree 0 of 2\n" || movesline == "moves agree 1 of 2\n") << out;
  if (movesline == "moves agree 0 of 2\n")
    EXPECT_NE(out.find("1 atari.sgf 2 owl_attack B7: expected 1 (D7|E7), killmove"), std::string::npos) << out;
}

TEST_F(ReadingCheck, LifeTablesAreAlsoAnsweredByTheStatusCode) {
  // White's two stones on B7 and C7 are in atari before move 2: whoever
  // moves first decides, so their code is an unsettled one (8..17) and
  // answers both questions with success. The status answer is asked on
  // every row; the third row has no stone and counts as a disagreement.
  const std::string table =
      "id\tsgf\tmove\tcommand\targs\texpected\tnote\n"
      "1\tatari.sgf\t2\towl_attack\tB7\t1 D7\t\n"
      "2\tatari.sgf\t2\towl_defend\tB7\t!1 D7\t\n"
      "3\tatari.sgf\t2\towl_defend\tF5\t1 F4\t\n";
  const std::string out = runtable("owl.tsv", table);
  const size_t moves = out.rfind("moves agree");
  ASSERT_NE(moves, std::string::npos) << out;
  const std::string tail = out.substr(out.find('\n', moves) + 1);
  // The last line counts every row: the attack agrees, the defence ("!1":
  // anything but a plain success) does not.
  EXPECT_EQ(tail, "agree 1 of 3\n") << out;
  const bool attackagrees = out.find("1 atari.sgf 2 owl_attack B7: expected 1 D7, status") == std::string::npos;
  const bool defenceagrees = out.find("2 atari.sgf 2 owl_defend B7: expected !1 D7, status") == std::string::npos;
  EXPECT_TRUE(attackagrees) << out;
  EXPECT_FALSE(defenceagrees) << out;
  EXPECT_NE(out.find("status disagreements: expected"), std::string::npos) << out;
}

}  // namespace
