// The automatic problem tests (the computer takes every problem of a file
// and the result goes to a log beside it) and new, empty problem files.
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "documentfixture.h"
#include "gnugoreplies.h"
#include "gamewindow/gamewindow.h"
#include "gamewindow/problemset.h"
#include "platform/qt/gosettings.h"
#include "platform/qt/settingsstore.h"
#include "platform/safefile.h"
#include "records/sgf.h"
#include "../scratchfolder.h"

namespace gamewindow {
namespace {

namespace fs = std::filesystem;

const std::string first = "(;GM[1]FF[4]SZ[9]PL[B]AB[ba][da]AW[ca]C[Capture the stone.](;B[cb]TE[2])(;B[dd];W[cb]))";
const std::string second = "(;GM[1]FF[4]SZ[9]PL[W]AW[ba][da]AB[ca]C[Capture the stone.](;W[cb]TE[2]))";

std::string readtext(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct ProblemTestRun : ::testing::Test {
  scratchfolder folder{"problemtest"};
  RecordingWindow window;
  ScriptedEngine engine;
  GameDocument document{&engine};
  MessageRecorder messages;
  ProblemSet set{document};
  int ended = 0;

  ProblemTestRun() {
    document.setwindow(&window);
    set.setpausescale(0);
    ProblemHost h;
    h.endtest = [this] { ++ended; };
    setproblemhost(h);
    setproblemtestmode([] { return 3; });
  }
  ~ProblemTestRun() override {
    setproblemtestmode({});
    setproblemhost(ProblemHost());
  }
  fs::path file(const std::vector<std::string>& problems) {
    std::string text;
    for (const auto& p : problems) text += p + "\n";
    const fs::path path = folder.path() / "set.prb";
    EXPECT_TRUE(platform::writefilesafely(path, text));
    return path;
  }
  // Plays the engine's part: answers the last move request with a move
  // and what the engine spent on it.
  void answer(int x, int y, const MoveWork& work = {}) {
    ASSERT_FALSE(engine.moverequests.empty());
    const int colour = engine.moverequests.back().colour;
    EXPECT_FALSE(engine.moverequests.back().randomize);
    document.enginemove(records::packedmove::point(x, y, colour).value, work);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !document.movepending(); }, 20000));
  }
};

TEST_F(ProblemTestRun, TheComputerTakesEachProblemAndTheLogSumsItUp) {
  const fs::path path = file({first, second});
  ASSERT_TRUE(set.open(path.string()));
  // The computer plays the side to move of the problem at once.
  ASSERT_EQ(engine.moverequests.size(), 1u);
  EXPECT_EQ(engine.moverequests[0].colour, records::BLACK);
  answer(2, 1, {12, 1200, 500});  // cb: the marked answer
  ASSERT_TRUE(QTest::qWaitFor([&] { return set.number() == 2; }, 20000));
  ASSERT_EQ(engine.moverequests.size(), 2u);
  EXPECT_EQ(engine.moverequests[1].colour, records::WHITE);
  answer(4, 4, {31, 2300, 1000});  // not the answer
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended == 1; }, 20000));

  const fs::path log = folder.path() / "set.out";
  EXPECT_EQ(set.testlogpath(), log.string());
  const std::string text = readtext(log);
  EXPECT_EQ(text, set.testlog());
  const std::regex expected(
      "Testing on problems from " + path.string() +
      " at [0-9]{2}:[0-9]{2}:[0-9]{2}\n"
      "Problem 1 - Computer moved B C8 - Correct\\.  evals:12\n"
      "Problem 2 - Computer moved W E5 - WRONG!  evals:31\n"
      "1 of 2 correct\\.  50%\\.  43 \\( 21\\.5 pp\\) evals\\. 3K tac nodes\\. 1500 \\(750\\.0 pp\\) nodes to stable\\.\n");
  EXPECT_TRUE(std::regex_match(text, expected)) << text;
  EXPECT_EQ(set.number(), 2);  // the last problem stays shown
  EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
}

// A problem's triangle marks on stones go with the move request as the
// solver's target (y * size + x); a mark on an empty point or another kind
// of mark does not, and a problem without marks asks with none.
TEST_F(ProblemTestRun, TheMoveRequestCarriesTheProblemsMarkedStones) {
  const std::string marked =
      "(;GM[1]FF[4]SZ[9]PL[B]AB[ba][da]AW[ca][ee]TR[ca][ee][gg]SQ[ba]C[Capture the marked stones.](;B[cb]TE[2]))";
  ASSERT_TRUE(set.open(file({marked, first}).string()));
  ASSERT_EQ(engine.moverequests.size(), 1u);
  std::vector<int> sent = engine.moverequests[0].marked;
  std::sort(sent.begin(), sent.end());
  EXPECT_EQ(sent, (std::vector<int>{0 * 9 + 2, 4 * 9 + 4}));
  answer(2, 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return set.number() == 2; }, 20000));
  ASSERT_EQ(engine.moverequests.size(), 2u);
  EXPECT_TRUE(engine.moverequests[1].marked.empty());
}

TEST_F(ProblemTestRun, AnEmptySetSaysNoProblemsFound) {
  const fs::path path = file({first});
  ASSERT_TRUE(set.open(path.string()));
  // Running past the end before the computer answered any problem.
  document.setbusy(false);
  EXPECT_FALSE(set.nextproblem());
  EXPECT_NE(set.testlog().find("No problems found\n"), std::string::npos) << set.testlog();
}

TEST_F(ProblemTestRun, ALogThatCannotBeWrittenIsReportedOnceAndTheRunGoesOn) {
  const fs::path path = file({first, second});
  fs::create_directories(folder.path() / "set.out");  // a folder where the log would go
  ASSERT_TRUE(set.open(path.string()));
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Can't open log file"});
  answer(2, 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return set.number() == 2; }, 20000));
  EXPECT_EQ(messages.texts.size(), 1u);
}

// ---- New problem files ----------------------------------------------------------------

struct NewProblemFile : ::testing::Test {
  scratchfolder folder{"newproblemfile"};
  MessageRecorder messages;
  ScriptedEngine engine;
  QString answer;
  NewSetAsker old;
  NewProblemFile() {
    gamesettings() = GameSettings{};
    setsettingswriter([](const GameSettings&) {});
    old = setnewsetasker([this] { return answer; });
  }
  ~NewProblemFile() override { setnewsetasker(old); }
};

TEST_F(NewProblemFile, OpensAnEmptyThirteenBoardInSetupModeAndSavesTheFirstProblem) {
  const fs::path path = folder.path() / "mine";
  answer = QString::fromStdString(path.string());
  GameWindowDocument document(&engine, QStringLiteral(".prb"));
  ASSERT_TRUE(document.newdocument());
  const fs::path made = folder.path() / "mine.prb";  // the extension is added
  EXPECT_EQ(readtext(made), "\n");
  GameDocument& game = document.game();
  EXPECT_EQ(game.kind(), 2);
  ASSERT_NE(game.record(), nullptr);
  EXPECT_EQ(game.record()->boardsize(), 13);
  EXPECT_EQ(game.record()->rules, 0);
  EXPECT_TRUE(game.editing());
  EXPECT_TRUE(game.setupmode());
  EXPECT_EQ(game.computercolour(), 2);
  EXPECT_EQ(game.problemnumber(), 1);
  EXPECT_EQ(gamesettings().boardsize, 13);
  EXPECT_EQ(document.title().toStdString(), "Solve Go Problems: " + made.string() + " Problem 1");

  // A stone of the position, then the first problem goes into the file.
  game.boardclick(3, 3);
  EXPECT_EQ(game.record()->board.stoneat(3, 3), records::BLACK);
  ASSERT_NE(document.problems(), nullptr);
  ASSERT_TRUE(document.problems()->saveproblemchanges());
  EXPECT_EQ(problemsinfile(made), 1);
  auto back = std::make_unique<records::gametree>(19, 0, true, 0);
  back->setmessagehandler([](const std::string&) {});
  ASSERT_TRUE(records::readrecordtext(*back, readtext(made), made.string(), 1, records::PROBLEMSGF));
  back->toroot();
  back->placesetup();
  EXPECT_EQ(back->boardsize(), 13);
  EXPECT_EQ(back->board.stoneat(3, 3), records::BLACK);

  // GNU Go reads the same position from the file.
  if (!fs::exists(gnugo)) GTEST_SKIP() << "GNU Go is not installed";
  const auto replies = askgnugo({"loadsgf " + made.string(), "list_stones black", "query_boardsize", "quit"});
  ASSERT_EQ(replies.size(), 4u);
  EXPECT_EQ(replies[0].substr(0, 1), "=") << replies[0];
  EXPECT_EQ(replies[1], "= D10\n") << replies[1];
  EXPECT_EQ(replies[2], "= 13\n") << replies[2];
}

TEST_F(NewProblemFile, CancelOrAFileThatCannotBeMadeOpensNoWindow) {
  struct Case {
    const char* name;
    std::string path;
    size_t messages;
  };
  const Case cases[] = {
      {"cancelled", "", 0},
      {"no such folder", (folder.path() / "missing" / "new.prb").string(), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.texts.clear();
    answer = QString::fromStdString(c.path);
    GameWindowDocument document(&engine, QStringLiteral(".prb"));
    EXPECT_FALSE(document.newdocument());
    ASSERT_EQ(messages.texts.size(), c.messages);
    if (c.messages) {
      EXPECT_EQ(messages.texts[0].rfind("Can't create problem file " + c.path, 0), 0u) << messages.texts[0];
    }
  }
}

}  // namespace
}  // namespace gamewindow
