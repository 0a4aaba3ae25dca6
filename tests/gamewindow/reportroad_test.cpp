// The engine's reports as a user meets them in a game window, through the
// real engine service: a 9x9 game against the built-in engine, then Hint,
// Why?, a click on a stone for its status, the move ideas on the board and
// Analyze Last Move Played, each answering in the status pane and on the
// board without "Bad command".
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <cstring>
#include <string>

#include "documentfixture.h"
#include "engine/board/messages.h"
#include "engineservice/service.h"
#include "gamewindow/gamewindow.h"
#include "gamewindow/serviceengine.h"
#include "scratchfolder.h"

namespace gamewindow {
namespace {

class ReportRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = gamesettings();
    gamesettings() = GameSettings{};
    gamesettings().threads = 1;
    host = std::make_unique<WindowHost>();
    host->takesettings(gamesettings());
    host->setfolders(BROVAN_DATA_DIR, scratch.path());
    service = std::make_unique<engineservice::service>(*host);
    service->start();
    link = std::make_unique<ServiceEngineLink>(*service);
    document = std::make_unique<GameDocument>(link.get());
    host->adddocument(document.get());
    window = std::make_unique<GameWindow>(*document);
    window->resize(900, 600);
    window->show();
    document->setpausescale(0);
  }
  void TearDown() override {
    window.reset();
    document.reset();
    service->quit();
    service.reset();
    gamesettings() = saved;
  }
  bool waitidle(int ms = 120000) {
    return QTest::qWaitFor([&] { return !document->busy(); }, ms);
  }
  std::string status() const { return window->statuspane()->toPlainText().toStdString(); }
  // Waits until the status pane holds the text.
  bool waitstatus(const std::string& part, int ms = 120000) {
    return QTest::qWaitFor([&] { return status().find(part) != std::string::npos; }, ms);
  }
  std::string label(int x, int y) const {
    const records::pointlabel& cell = document->record()->board.label(x, y);
    std::string text(cell.data(), strnlen(cell.data(), cell.size()));
    if (!text.empty()) text[0] = static_cast<char>(static_cast<unsigned char>(text[0]) & ~records::HIGHLIGHTBIT);
    return text;
  }
  bool highlighted(int x, int y) const {
    return (static_cast<unsigned char>(document->record()->board.label(x, y)[0]) & records::HIGHLIGHTBIT) != 0;
  }
  std::set<std::string> labels() const {
    std::set<std::string> out;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        if (!label(x, y).empty()) out.insert(label(x, y));
    return out;
  }
  // A new 9x9 game with the built-in engine as White, and a few moves.
  void startgame() {
    NewGameChoices c;
    c.boardsize = 9;
    c.computerwhite = true;
    c.whitelevelchoice = 4;
    c.randomize = false;
    ASSERT_TRUE(document->newgame(c)) << (messages.texts.empty() ? "" : messages.texts.back());
    for (auto [x, y] : {std::pair{4, 4}, std::pair{2, 6}, std::pair{6, 2}}) {
      if (document->record()->board.stoneat(x, y) != records::NOCOLOUR) continue;
      document->boardclick(x, y);
      ASSERT_TRUE(waitidle()) << status();
    }
    ASSERT_GE(document->record()->nodenumber(), 4);
  }

  GameSettings saved;
  scratchfolder scratch{"reportroad"};
  std::unique_ptr<WindowHost> host;
  std::unique_ptr<engineservice::service> service;
  std::unique_ptr<ServiceEngineLink> link;
  MessageRecorder messages;
  std::unique_ptr<GameDocument> document;
  std::unique_ptr<GameWindow> window;
};

TEST_F(ReportRoad, HintWhyStatusIdeasAndAnalysisAnswerInTheWindow) {
  ASSERT_NO_FATAL_FAILURE(startgame());

  // Hint: three labelled points and their reasons.
  document->onhint();
  ASSERT_TRUE(waitidle()) << status();
  ASSERT_TRUE(waitstatus("I think H1 to H3 are the best moves.")) << status();
  ASSERT_TRUE(QTest::qWaitFor([&] { return labels().count("H1") == 1; }, 30000)) << status();
  EXPECT_NE(status().find("Reasons for Hint 1:"), std::string::npos) << status();
  EXPECT_EQ(status().find("Bad command"), std::string::npos) << status();

  // Why? on the computer's last move: its reasons, and the expected
  // sequence or the word that there is none.
  document->onwhy();
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return status().find("Expected move sequence numbered.") != std::string::npos ||
           status().find("Best response is to play elsewhere.") != std::string::npos;
  }, 30000)) << status();
  EXPECT_EQ(status().find("Bad command"), std::string::npos) << status();

  // A click on a stone shows its status letter.
  document->boardclick(4, 4);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !label(4, 4).empty(); }, 30000)) << status();
  EXPECT_EQ(label(4, 4).size(), 1u) << label(4, 4);
  EXPECT_EQ(status().find("Bad command"), std::string::npos) << status();
  document->boardclick(4, 4);  // hides it again

  // Move ideas: status letters and liberty counts on the stones.
  gamesettings().enablesugs = true;
  gamesettings().suggestions = 0x800 | 0x1000;
  service->Getsugestions(document->id(), 0x800 | 0x1000, 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return label(4, 4).size() >= 2; }, 30000)) << label(4, 4);

  // Analyze Last Move Played.
  window->view()->repaint();
  document->onanalyze();
  ASSERT_TRUE(waitidle()) << status();
  ASSERT_TRUE(waitstatus("Analysis for last move played:")) << status();
  EXPECT_NE(status().find("Score before move: "), std::string::npos) << status();
  EXPECT_EQ(status().find("Bad command"), std::string::npos) << status();
}

}  // namespace
}  // namespace gamewindow
