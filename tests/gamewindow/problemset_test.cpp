/*
 * Tests ProblemSet. It loads problems from .prb files, which file() writes one record per line,
 * and judges clicks on the GameDocument against first moves marked TE. It keeps counts of problems
 * done and right first tries, and in random-problems mode it moves the user's level. It also
 * navigates, edits, saves and moves problems between files, and can turn, mirror and swap colours
 * at random. The fixture binds the set to its document and installs a ProblemHost whose closures
 * read and store the fixture's profile and use a Problems folder in the scratch folder; the
 * destructor installs an empty host. The set's clock returns seconds, so a test moves time by
 * adding to it.
 */
#include "gamewindow/problemset.h"

#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

#include "documentfixture.h"
#include "gamewindow/problemcommands.h"
#include "platform/safefile.h"
#include "../scratchfolder.h"

namespace gamewindow {
namespace {

namespace fs = std::filesystem;

// White's stone on C1 has one liberty, B1... C2 captures; D4 is tempting
// and wrong.
const std::string capture =
    "(;GM[1]FF[4]SZ[9]PL[B]AB[ba][da]AW[ca]C[Capture the stone.]"
    "(;B[cb]TE[2])(;B[dd];W[cb]))";
// Three first moves, the second marked, with a reply after it.
const std::string secondmarked =
    "(;GM[1]FF[4]SZ[9]PL[B]AB[ba][da]AW[ca][ee]C[Problem.]"
    "(;B[dd])(;B[cb]TE[2];W[ed];B[fe]TE[2])(;B[ff]))";
// No variation is marked TE, so this problem has no correct line.
const std::string nonemarked = "(;GM[1]FF[4]SZ[9]PL[B]AB[ba][da]AW[ca](;B[cb])(;B[dd]))";

struct ProblemFixture : ::testing::Test {
  scratchfolder folder{"problemset"};
  RecordingWindow window;
  GameDocument document;
  MessageRecorder messages;
  ProblemProfile profile;
  // Declared after document, so the document it is bound to already exists when it is built.
  ProblemSet set{document};
  double seconds = 100;

  ProblemFixture() {
    document.setwindow(&window);
    set.setpausescale(0);
    // A fixed seed makes the random choices the same in each run.
    set.seed(3);
    set.setclock([this] { return seconds; });
    ProblemHost h;
    h.profile = [this] { return profile; };
    h.storeprofile = [this](const ProblemProfile& p) { profile = p; };
    // Accepts the difficulty without asking.
    h.askdifficulty = [](ProblemProfile&) { return true; };
    // Level files for random problems are looked for in this folder.
    h.userfolder = (folder.path() / "Problems").string();
    setproblemhost(h);
  }
  ~ProblemFixture() override { setproblemhost(ProblemHost()); }

  // Creates any missing parent folders, so names such as "sets/b.prb" work.
  std::string file(const std::string& name, const std::vector<std::string>& problems) {
    std::string text;
    for (const auto& p : problems) text += p + "\n";
    const fs::path path = folder.path() / name;
    fs::create_directories(path.parent_path());
    EXPECT_TRUE(platform::writefilesafely(path, text));
    return path.string();
  }
  // Converts SGF letters to board coordinates: "cb" becomes (2, 1).
  void click(const char* sgfpoint) { document.boardclick(sgfpoint[0] - 'a', sgfpoint[1] - 'a'); }
};

TEST_F(ProblemFixture, RightAnswerEndsTheSequence) {
  ASSERT_TRUE(set.loadproblem(file("a.prb", {capture}), 1));
  EXPECT_EQ(document.kind(), 2);
  EXPECT_EQ(window.title, "Solve Problems: a.prb Problem 1");
  click("cb");
  EXPECT_EQ(window.status, "Correct answer.\r\nEnd of problem sequence.\r\n");
  EXPECT_EQ(set.correctfirst(), 1);
  EXPECT_EQ(set.problemsdone(), 1);
  EXPECT_TRUE(document.answered());
}

TEST_F(ProblemFixture, WrongAnswersAreJudged) {
  ASSERT_TRUE(set.loadproblem(file("a.prb", {capture}), 1));
  // "ee" is not in the tree and "dd" is in it but not marked. Both are wrong, each load-and-click
  // adds one problem done, and correctfirst stays 0.
  click("ee");  // not in the tree
  EXPECT_EQ(window.status, "Wrong first move.\r\n");
  EXPECT_EQ(set.problemsdone(), 1);
  ASSERT_TRUE(set.loadproblem(set.path(), 1));
  click("dd");  // in the tree, not marked
  EXPECT_EQ(window.status, "Wrong first move.\r\n");
  EXPECT_EQ(set.correctfirst(), 0);
  EXPECT_EQ(set.problemsdone(), 2);
}

TEST_F(ProblemFixture, TitleAndIntroductionNameTheFileAndTheUsersLevel) {
  const std::string intro =
      "0 correct first tries in 0 problems.\r\n"
      "When you are ready to solve the problem, click where you want to move.\r\n\r\n"
      "To go to the next problem, select Problems/Next Problem from the menu.";
  {
    // A second ProblemSet on the same document; the title shows only the file name without its
    // folder, and the introduction shows the zero counts.
    ProblemSet plain{document};
    ASSERT_TRUE(plain.loadproblem(file("sets/b.prb", {capture, capture}), 2));
    EXPECT_EQ(window.title, "Solve Problems: b.prb Problem 2");
    EXPECT_EQ(window.status, intro);
  }

  // The random-problems name picks the level file for the current difficulty: difficulty 2 has
  // level 33, so lvl33.prb is opened and the level is shown in the title.
  file("Problems/lvl33.prb", {capture});
  profile.difficulty = 2;
  profile.levels[2] = 33;
  ASSERT_TRUE(set.open("randomproblems.prb"));
  EXPECT_EQ(window.title, "Solve Problems (you are level 33): lvl33.prb Problem 1");
}

TEST_F(ProblemFixture, LevelSetPlaysTheReplyAndMovesTheLevel) {
  // Difficulty 0 at level 20 opens lvl20.prb. A right first move after 3 seconds raises the level
  // to 22. White's reply W[ed] is played later, and once it is, Black is to move.
  file("Problems/lvl20.prb", {secondmarked});
  profile.difficulty = 0;
  profile.levels[0] = 20;
  ASSERT_TRUE(set.open("RANDOMPROBLEMS.prb"));
  EXPECT_TRUE(set.levelproblems());
  EXPECT_EQ(set.level(), 20);
  seconds += 3;
  click("cb");
  EXPECT_EQ(window.status, "Correct first move.\r\n");
  EXPECT_EQ(profile.levels[0], 22);  // easy, right in 3 s
  EXPECT_TRUE(set.replypending());
  QTRY_VERIFY(!set.replypending());
  EXPECT_EQ(document.colourtomove(), records::BLACK);
  // The wrong answer of the next problem lowers the level.
  ASSERT_TRUE(set.nextproblem());
  click("gg");
  EXPECT_EQ(profile.levels[0], 16);  // d = -2: -6
  // An unanswered problem left for the next counts a failure.
  ASSERT_TRUE(set.nextproblem());
  ASSERT_TRUE(set.nextproblem());
  EXPECT_EQ(profile.levels[0], 14);
}

TEST_F(ProblemFixture, NoLevelFilesSaysWhere) {
  // With only an empty Problems folder, open fails with a single message naming the folder.
  fs::create_directories(folder.path() / "Problems");
  EXPECT_FALSE(set.open("randomproblems.prb"));
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0].rfind("No lvl*.prb files in: ", 0), 0u);
}

TEST_F(ProblemFixture, ShowCorrectAnswerReplaysTheMarkedLine) {
  ASSERT_TRUE(set.loadproblem(file("b.prb", {secondmarked, nonemarked}), 1));
  // The marked line of the first problem is B[cb], W[ed], B[fe], 3 moves.
  const auto line = set.correctline();
  ASSERT_EQ(line.size(), 3u);
  // Showing the answer of an unanswered problem counts a failure, then replays the line to move 3.
  // Problem 2 has no marked move, so it gives a message and starts no replay.
  set.showcorrectanswer();
  EXPECT_TRUE(document.answered());  // unanswered: counted a failure
  EXPECT_EQ(set.problemsdone(), 1);
  QTRY_VERIFY(!set.replaying());
  EXPECT_EQ(document.movenumber(), 3);
  ASSERT_TRUE(set.gotoproblemnumber(2));
  set.showcorrectanswer();
  ASSERT_FALSE(messages.texts.empty());
  EXPECT_EQ(messages.texts.back(), "No move is marked correct in this problem.");
  EXPECT_FALSE(set.replaying());
}

TEST_F(ProblemFixture, NavigatingTheFile) {
  // Going back from problem 1 stays at 1. Problem 7 of 6 is refused, and going past problem 6 is
  // refused and leaves the set at 6.
  const std::string path = file("six.prb", std::vector<std::string>(6, capture));
  ASSERT_TRUE(set.loadproblem(path, 1));
  set.previousproblem();
  EXPECT_EQ(set.number(), 1);
  EXPECT_FALSE(set.gotoproblemnumber(7));
  EXPECT_EQ(messages.texts.back(), "Problem number too high");
  EXPECT_TRUE(set.gotoproblemnumber(6));
  EXPECT_FALSE(set.nextproblem());
  EXPECT_EQ(messages.texts.back(), "End of Problem set");
  EXPECT_EQ(set.number(), 6);
}

TEST_F(ProblemFixture, EditingTheFile) {
  const std::string path = file("twelve.prb", std::vector<std::string>(12, capture));
  ASSERT_TRUE(set.loadproblem(path, 1));
  // A new problem after the 12 in the file is numbered 13 and opens for editing. The title then
  // has no file name before " Problem 13".
  set.addnewproblem();
  EXPECT_EQ(window.title, " Problem 13");
  EXPECT_TRUE(document.editing());
  const std::string five = file("five.prb", std::vector<std::string>(5, capture));
  ASSERT_TRUE(set.loadproblem(five, 5));
  // Deleting the last of five leaves 4 and moves to the new last one. A file with one problem
  // refuses the delete.
  set.deleteproblem();
  EXPECT_EQ(problemsinfile(five), 4);
  EXPECT_EQ(set.number(), 4);
  const std::string one = file("one.prb", {capture});
  ASSERT_TRUE(set.loadproblem(one, 1));
  set.deleteproblem();
  EXPECT_EQ(messages.texts.back(), "Can't delete the last problem in the file");
  EXPECT_EQ(problemsinfile(one), 1);
  // Save changes writes the record back in its place.
  ASSERT_TRUE(set.loadproblem(five, 2));
  click("cb");
  // Saving rewrites problem 2 in place, so the file still holds 4.
  ASSERT_TRUE(set.saveproblemchanges());
  EXPECT_EQ(problemsinfile(five), 4);
}

TEST_F(ProblemFixture, SaveAsProblemAppendsThePosition) {
  ASSERT_TRUE(set.loadproblem(file("a.prb", {capture}), 1));
  click("cb");
  const std::string target = (folder.path() / "saved.prb").string();
  // Each save appends, so two saves give 2 problems. A file whose content is "EVENT" is refused
  // and counts 0 problems.
  ASSERT_TRUE(saveasproblemto(document, target));
  ASSERT_TRUE(saveasproblemto(document, target));
  EXPECT_EQ(problemsinfile(target), 2);
  const std::string ishi = file("ishi.prb", {"EVENT"});
  EXPECT_FALSE(saveasproblemto(document, ishi));
  EXPECT_EQ(problemsinfile(ishi), 0);
}

TEST_F(ProblemFixture, MoveToProblemFileAppendsThereAndDeletesHere) {
  struct Case {
    const char* name;
    bool ishitarget;
    int here, there;
  };
  // here and there are the expected counts in source and target afterwards. An SGF target takes
  // the problem: 2 becomes 1 here and 1 there. An "EVENT" target is refused with one message and
  // both files unchanged.
  for (const Case& c : {Case{"sgf target", false, 1, 1}, Case{"ishi target refused", true, 2, 0}}) {
    SCOPED_TRACE(c.name);
    const std::string source = file("move.prb", {capture, nonemarked});
    const std::string target = c.ishitarget ? file("ishi.prb", {"EVENT"}) : (folder.path() / "moved.prb").string();
    // Each case starts without moved.prb.
    fs::remove(folder.path() / "moved.prb");
    // The host returns the target instead of asking the user for a file.
    problemhost().askfile = [target] { return target; };
    ASSERT_TRUE(set.loadproblem(source, 1));
    document.setediting(true);
    messages.texts.clear();
    set.onmovetoproblemfile();
    EXPECT_EQ(problemsinfile(source), c.here);
    EXPECT_EQ(problemsinfile(target), c.there);
    EXPECT_EQ(messages.texts.size(), c.ishitarget ? 1u : 0u);
  }
}

TEST_F(ProblemFixture, RandomOrientationTurnsMirrorsAndSwapsColoursOnlyWhenAsked) {
  const std::string path = file("a.prb", {capture});
  bool randomly = false;
  problemhost().randomorientation = [&randomly] { return randomly; };
  std::set<int> rotations;
  int flips = 0, reversals = 0;
  const int loads = 64;
  // With randomorientation off, every load keeps the record's orientation and colours.
  for (int i = 0; i < loads; ++i) {
    ASSERT_TRUE(set.loadproblem(path, 1));
    EXPECT_EQ(document.rotation(), 0);
    EXPECT_FALSE(document.flip());
    EXPECT_FALSE(document.colourreverse());
  }
  randomly = true;
  // With it on, 64 loads show all 4 rotations, and both flips and colour swaps occur on some loads
  // but not all.
  for (int i = 0; i < loads; ++i) {
    ASSERT_TRUE(set.loadproblem(path, 1));
    rotations.insert(document.rotation());
    flips += document.flip();
    reversals += document.colourreverse();
  }
  EXPECT_EQ(rotations.size(), 4u);
  EXPECT_GT(flips, 0);
  EXPECT_LT(flips, loads);
  EXPECT_GT(reversals, 0);
  EXPECT_LT(reversals, loads);
  // The answer is still judged on the record's own points.
  click("cb");
  EXPECT_EQ(set.correctfirst(), 1);
}

// A window that comes after the problem (the program opens the file, then
// makes the window) shows the side to move as the board shows it: with
// the colours exchanged, the player of the black stones moves as White.
TEST_F(ProblemFixture, AWindowMadeAfterTheProblemShowsTheExchangedSideToMove) {
  const std::string path = file("a.prb", {capture});
  problemhost().randomorientation = [] { return true; };
  // Loading without a window means the side to move must reach a window attached later.
  document.setwindow(nullptr);
  bool seen[2] = {false, false};
  // Loads again until both orientations have been seen, at most 32 times. A later window with the
  // colours swapped gets side 1.
  for (int i = 0; i < 32 && !(seen[0] && seen[1]); ++i) {
    ASSERT_TRUE(set.loadproblem(path, 1));
    RecordingWindow later;
    document.setwindow(&later);
    const bool reversed = document.colourreverse();
    seen[reversed] = true;
    ASSERT_FALSE(later.tomove.empty());
    EXPECT_EQ(later.tomove.back(), reversed ? 1 : 0);
    EXPECT_EQ(document.colourtomove(), later.tomove.back());
    document.setwindow(nullptr);
  }
  EXPECT_TRUE(seen[0] && seen[1]);
  document.setwindow(&window);
}

TEST(ProblemNames, OnlyTheBareNameServesRandomProblems) {
  // Only the bare name matches, in any case; a name with a folder or any other file name does not.
  EXPECT_TRUE(israndomproblemsname("RANDOMPROBLEMS.prb"));
  EXPECT_TRUE(israndomproblemsname("randomproblems.prb"));
  EXPECT_FALSE(israndomproblemsname("/home/u/randomproblems.prb"));
  EXPECT_FALSE(israndomproblemsname("lvl40.prb"));
}

TEST(ProblemDialog, ResetLevelsKeepsTheOpeningDifficulty) {
  ProblemProfile p;
  p.difficulty = 2;
  p.levels[0] = 5;
  p.levels[1] = 6;
  p.levels[2] = 7;
  ProblemDifficultyDialog dialog(p);
  dialog.button(0)->setChecked(true);
  // Resetting sets the levels to 20, 40 and 70 for difficulties 0 to 2. The difficulty stays at
  // the profile's 2 even though button 0 is checked.
  dialog.resetlevels();
  const ProblemProfile shown = dialog.profile();
  EXPECT_EQ(shown.difficulty, 2);
  EXPECT_EQ(shown.levels[0], 20);
  EXPECT_EQ(shown.levels[1], 40);
  EXPECT_EQ(shown.levels[2], 70);
}

}  // namespace
}  // namespace gamewindow
