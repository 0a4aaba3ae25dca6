/*
 * Tests for the problem level files and for editing problems in .prb files: level numbers read
 * from file names, a folder scanned into per-level counts and paths, picking a problem by level
 * while avoiding recent picks, level changes after right or wrong answers, and rewriting, deleting
 * and appending records. The last test checks the shipped level files. Each test writes its files
 * into its own scratch folder through the helpers problem, writefile and readfile.
 */
#include "gamewindow/problemsets.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/safefile.h"
#include "records/gametree.h"
#include "records/filedispatch.h"
#include "../scratchfolder.h"

namespace gamewindow {
namespace {

namespace fs = std::filesystem;

// Builds a one-problem 9x9 record with a marked answer move (TE[2]). The tag goes into the root
// comment, so a test can find each record again after the file is rewritten.
std::string problem(const std::string& tag) {
  return "(;GM[1]FF[4]SZ[9]PL[B]AB[cc]AW[dc]C[" + tag + "];B[ec]TE[2])";
}

// ASSERT_TRUE inside a void helper returns only from this helper, so the calling test goes on
// after a failed write.
void writefile(const fs::path& path, const std::string& text) { ASSERT_TRUE(platform::writefilesafely(path, text)); }

// On a failed read this records a failure and returns empty text rather than stopping the test.
std::string readfile(const fs::path& path) {
  std::string text;
  EXPECT_TRUE(platform::readwholefile(path, text));
  return text;
}

TEST(LevelFiles, NamesGiveLevels) {
  // Name, expected level: case is ignored and a prefix before lvl is allowed. Levels run 0 to 499
  // with leading zeros accepted. A negative number, 500, another extension or "level" gives -1.
  const std::pair<const char*, int> cases[] = {
      {"LVL12.PRB", 12}, {"puzzlelvl12.prb", 12}, {"lvl500.prb", -1}, {"lvlx.prb", -1},
      {"lvl-3.prb", -1}, {"lvl07.prb", 7},        {"lvl499.prb", 499}, {"lvl12.sgf", -1},
      {"level12.prb", -1}, {"lvl0.prb", 0},
  };
  for (const auto& [name, level] : cases) EXPECT_EQ(levelfromname(name), level) << name;
}

TEST(LevelFiles, ScanKeepsRealNamesAndCounts) {
  scratchfolder folder("problemscan");
  // Three records, one of them spread over lines, count as 3. The lvl07 record has no GM[1] and
  // counts 0, and lvl500 is out of range.
  writefile(folder.path() / "LVL12.PRB", "(;GM[1]\nSZ[9])\n(;\nGM[1]\n)\n(;GM[1])\n");
  writefile(folder.path() / "lvl07.prb", "(;FF[4])\n");
  writefile(folder.path() / "lvl500.prb", "(;GM[1])\n");
  LevelFiles files;
  std::string message;
  ASSERT_TRUE(scanlevelfiles(folder.path(), files, &message));
  EXPECT_EQ(files.counts[12], 3);
  EXPECT_EQ(files.counts[7], 0);
  // The stored path keeps the case the file was found under, which matters on case-sensitive file
  // systems.
  EXPECT_EQ(fs::path(files.paths[12]).filename(), "LVL12.PRB");
  // The file of the level opens under the name it was found by.
  std::string text;
  EXPECT_TRUE(platform::readwholefile(files.paths[12], text));
}

TEST(LevelFiles, NoFilesGivesTheMessage) {
  scratchfolder folder("problemnone");
  LevelFiles files;
  std::string message;
  EXPECT_FALSE(scanlevelfiles(folder.path(), files, &message));
  // The message names the pattern that was searched.
  EXPECT_EQ(message, "No lvl*.prb files in: " + (folder.path() / "*.prb").string());
  std::mt19937 random(1);
  // With no levels found, the pick reports level -1.
  EXPECT_EQ(pickrandomproblem(files, 20, ProblemHistory(), random).level, -1);
}

TEST(LevelFiles, NearestLevelPrefersUpwardAtEqualDistance) {
  std::array<int, problemlevels> counts{};
  counts[15] = counts[25] = 1;
  // 15 and 25 are both 5 from 20, so the upward level 25 wins. Below, 16 is 4 away against 25 at
  // 5, so 16 wins.
  EXPECT_EQ(nearestlevel(counts, 20), 25);
  counts = {};
  counts[16] = counts[25] = 1;
  EXPECT_EQ(nearestlevel(counts, 20), 16);
  counts = {};
  counts[499] = 3;
  // The search spans the whole range: from 0 the only filled level, 499, is found. With no filled
  // level the result is -1.
  EXPECT_EQ(nearestlevel(counts, 0), 499);
  counts = {};
  EXPECT_EQ(nearestlevel(counts, 0), -1);
}

TEST(LevelFiles, TenthDrawIsServedWhenAllWereSeen) {
  LevelFiles files;
  files.counts[30] = 2;
  files.paths[30] = "lvl30.prb";
  ProblemHistory history;
  history.add(30, 1);
  history.add(30, 2);
  std::mt19937 random(7);
  // Both problems of level 30 are in the history, yet a problem of that level is still returned
  // with its path.
  const ProblemChoice choice = pickproblemat(files, 30, history, random);
  EXPECT_EQ(choice.level, 30);
  EXPECT_TRUE(choice.number == 1 || choice.number == 2);
  EXPECT_EQ(choice.path, "lvl30.prb");
}

TEST(LevelFiles, HistoryAvoidsRecentProblems) {
  LevelFiles files;
  files.counts[30] = 2;
  ProblemHistory history;
  history.add(30, 1);
  // Fifty seeds show that the recent problem 1 is skipped whatever the random draw.
  for (unsigned seed = 0; seed < 50; ++seed) {
    std::mt19937 random(seed);
    EXPECT_EQ(pickproblemat(files, 30, history, random).number, 2);
  }
  // The ring forgets the oldest after a hundred.
  for (int i = 0; i < historysize; ++i) history.add(1, i + 1);
  EXPECT_FALSE(history.contains(30, 1));
}

TEST(ProblemLevels, CorrectAnswersRaiseByDifficultyAndTime) {
  // Fields are difficulty, current level, d, answer time and expected level. A quicker answer
  // raises more: at difficulty 1, level 40 goes to 43 in 3 seconds, 41 in 45 and stays at 70.
  // Level 498 tops out at 499.
  struct Case {
    int difficulty, level, d;
    double seconds;
    int expected;
  } cases[] = {
      {0, 20, 0, 3, 22},   {0, 20, 0, 40, 20},  {0, 20, 15, 10, 22}, {1, 40, 0, 3, 43},
      {1, 40, 0, 45, 41},  {1, 40, 0, 70, 40},  {2, 70, 15, 10, 75}, {2, 498, 0, 3, 499},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(levelaftercorrect(c.difficulty, c.level, c.d, c.seconds), c.expected)
        << c.difficulty << " " << c.d << " " << c.seconds;
  }
}

TEST(ProblemLevels, WrongAnswersLowerByDifficulty) {
  // At difficulty 0, level 20 falls to 14 for d of -1 or 0, to 15 for d 5, and stays for d 20. An
  // unanswered problem falls less (40 to 38, not 35), and the level never goes below 0 (3 to 0).
  struct Case {
    int difficulty, level, d;
    bool answered;
    int expected;
  } cases[] = {
      {0, 20, -1, true, 14}, {0, 20, 0, true, 14}, {0, 20, 5, true, 15}, {0, 20, 20, true, 20},
      {1, 40, 0, true, 35},  {2, 70, 0, true, 67}, {1, 40, 0, false, 38}, {0, 3, -2, true, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(levelafterwrong(c.difficulty, c.level, c.d, c.answered), c.expected)
        << c.difficulty << " " << c.d << " " << c.answered;
  }
}

TEST(ProblemFiles, RewriteKeepsTheOtherProblemsInOrder) {
  scratchfolder folder("problemrewrite");
  const fs::path path = folder.path() / "set.prb";
  std::string text;
  for (int i = 1; i <= 5; ++i) text += problem("p" + std::to_string(i)) + "\n";
  writefile(path, text);
  std::string error;
  // Problem numbers count from 1, so this replaces the third record.
  ASSERT_TRUE(rewriteproblemfile(path, 3, problem("new"), &error)) << error;
  const auto games = problemgames(readfile(path));
  ASSERT_EQ(games.size(), 5u);
  const char* tags[] = {"p1", "p2", "new", "p4", "p5"};
  for (int i = 0; i < 5; ++i) EXPECT_NE(games[i].find(std::string("C[") + tags[i] + "]"), std::string::npos);
  // Past the end the record is appended.
  ASSERT_TRUE(rewriteproblemfile(path, 9, problem("tail"), &error));
  EXPECT_EQ(problemsinfile(path), 6);
  // Every problem is read back by the record reader.
  for (int i = 1; i <= 6; ++i) {
    records::gametree tree(19, 0, true, 0);
    EXPECT_TRUE(records::openrecord(tree, path.string(), i, records::PROBLEMSGF)) << i;
  }
}

TEST(ProblemFiles, RefusesIshiFilesAndBadNames) {
  scratchfolder folder("problemishi");
  const fs::path ishi = folder.path() / "ishi.prb";
  // A file that is not SGF is refused by all three editors and left byte for byte as it was.
  const std::string ishitext = "EVENT\nsome problem\n";
  writefile(ishi, ishitext);
  std::string error;
  EXPECT_FALSE(rewriteproblemfile(ishi, 1, problem("x"), &error));
  EXPECT_FALSE(deleteproblemfromfile(ishi, 1, &error));
  EXPECT_FALSE(appendtoproblemfile(ishi, problem("x"), &error));
  EXPECT_EQ(readfile(ishi), ishitext);
  // A folder named with .prb in it does not count: the check looks at the file's own name.
  const fs::path twice = folder.path() / "my.prb.sets";
  fs::create_directories(twice);
  writefile(twice / "a.prb", problem("a") + "\n");
  EXPECT_FALSE(rewriteproblemfile(twice / "a.prb", 1, problem("b"), &error));
  EXPECT_EQ(error, "File doesn't end with .prb");
  EXPECT_FALSE(rewriteproblemfile(folder.path() / "missing.prb", 1, problem("b"), &error));
  EXPECT_EQ(error, "Can't open file for reading");
  // A failed rewrite of a missing file does not create it.
  EXPECT_FALSE(fs::exists(folder.path() / "missing.prb"));
}

TEST(ProblemFiles, DeleteKeepsTheLastProblem) {
  scratchfolder folder("problemdelete");
  const fs::path path = folder.path() / "five.prb";
  std::string text;
  for (int i = 1; i <= 5; ++i) text += problem("p" + std::to_string(i)) + "\n";
  writefile(path, text);
  std::string error;
  // Removing the last of five is allowed, but a file's only problem cannot be deleted.
  ASSERT_TRUE(deleteproblemfromfile(path, 5, &error));
  EXPECT_EQ(problemsinfile(path), 4);
  const fs::path one = folder.path() / "one.prb";
  writefile(one, problem("only") + "\n");
  EXPECT_FALSE(deleteproblemfromfile(one, 1, &error));
  EXPECT_EQ(error, "Can't delete the last problem in the file");
  EXPECT_EQ(problemsinfile(one), 1);
}

TEST(ProblemFiles, AppendCreatesAndJoinsWithoutLineFeed) {
  scratchfolder folder("problemappend");
  const fs::path path = folder.path() / "new.prb";
  std::string error;
  // Appending to a missing file creates it.
  ASSERT_TRUE(appendtoproblemfile(path, problem("a"), &error));
  writefile(path, readfile(path) + problem("b"));  // no line feed at the end
  // The file now ends without a line feed; the appended record must still count separately, giving
  // 3.
  ASSERT_TRUE(appendtoproblemfile(path, problem("c"), &error));
  EXPECT_EQ(problemsinfile(path), 3);
  EXPECT_FALSE(appendtoproblemfile(folder.path() / "noextension", problem("a"), &error));
  EXPECT_EQ(error, "File name must have an extension");
}

TEST(ProblemFiles, InstallNeverWritesOverAFile) {
  scratchfolder shipped("problemshipped");
  scratchfolder user("problemuser");
  writefile(shipped.path() / "lvl40.prb", problem("shipped") + "\n");
  writefile(shipped.path() / "lvl50.prb", problem("shipped") + "\n");
  // Both shipped files go into the Problems folder, which does not exist before this call.
  EXPECT_EQ(installlevelfiles(shipped.path(), user.path() / "Problems"), 2);
  writefile(user.path() / "Problems" / "lvl40.prb", problem("mine") + "\n");
  // Both names now exist, so nothing is copied and the user's lvl40 keeps its text.
  EXPECT_EQ(installlevelfiles(shipped.path(), user.path() / "Problems"), 0);
  EXPECT_NE(readfile(user.path() / "Problems" / "lvl40.prb").find("mine"), std::string::npos);
}

}  // namespace
}  // namespace gamewindow

namespace gamewindow {
namespace {

// The shipped level files: fifty files of ten problems, every problem read
// by the record reader with its task in the root and a marked answer.
TEST(ShippedProblems, FiftyLevelFilesOfTenProblems) {
  const fs::path folder = fs::path(BROVAN_DATA_DIR) / "Problems";
  LevelFiles files;
  ASSERT_TRUE(scanlevelfiles(folder, files));
  int levelsfound = 0;
  for (int level = 0; level < problemlevels; ++level) {
    if (files.counts[level] == 0) continue;
    ++levelsfound;
    // Levels are multiples of ten, so fifty files cover 0 to 490.
    EXPECT_EQ(level % 10, 0) << level;
    EXPECT_EQ(files.counts[level], 10) << level;
  }
  EXPECT_EQ(levelsfound, 50);
  EXPECT_GT(files.counts[40], 0);
  // A sample of the files, read problem by problem.
  for (int level : {0, 40, 250, 490}) {
    std::string text;
    ASSERT_TRUE(platform::readwholefile(files.paths[level], text));
    const auto games = problemgames(text);
    ASSERT_EQ(games.size(), 10u);
    for (int n = 1; n <= 10; ++n) {
      records::gametree tree(19, 0, true, 0);
      // Reads the nth problem from the text already loaded, not from the file again.
      ASSERT_TRUE(records::readrecordtext(tree, text, files.paths[level], n, records::PROBLEMSGF)) << level << " " << n;
      tree.toroot();
      // The task, naming no colour: a capture, life and death, ko or a race.
      const std::string task = tree.getcomment();
      EXPECT_TRUE(task == "Capture the marked stones." || task == "Kill the marked group." ||
                  task == "Save the marked group." || task == "Make ko to kill the marked group." ||
                  task == "Make ko to save the marked group." || task == "Win the race.")
          << task;
      // The first move after the root must include an answer marked correct.
      tree.tofirstchild();
      EXPECT_TRUE(tree.anycorrect()) << level << " " << n;
    }
  }
}

}  // namespace
}  // namespace gamewindow
