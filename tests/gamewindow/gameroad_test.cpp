// The whole road of a game against an outside GTP program: a new 9x9 game
// with GNU Go as White through the engine service, clicks, GNU Go's answers
// after their pause, two passes and the engine's final count, and a saved
// SGF that our reader, GNU Go itself and an independent SGF parser all read
// with the same moves and result.
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "documentfixture.h"
#include "gnugoreplies.h"
#include "engineservice/service.h"
#include "gamewindow/gamewindow.h"
#include "gamewindow/serviceengine.h"
#include "platform/process.h"
#include "platform/safefile.h"
#include "records/filedispatch.h"
#include "sabakisgf.h"

namespace gamewindow {
namespace {

namespace fs = std::filesystem;
using records::packedmove;

std::set<std::string> vertices(const std::string& reply) {
  std::istringstream words(reply.substr(reply.find(' ') == std::string::npos ? reply.size() : 1));
  std::set<std::string> result;
  std::string word;
  while (words >> word) result.insert(word);
  return result;
}

std::set<std::string> stonesof(const records::goboard& board, int colour) {
  std::set<std::string> result;
  for (int x = 0; x < board.size; ++x) {
    for (int y = 0; y < board.size; ++y) {
      if (board.stoneat(x, y) == colour) result.insert(records::movetext(packedmove::point(x, y, colour), board.size));
    }
  }
  return result;
}

class GameRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(gnugo)) GTEST_SKIP() << "GNU Go is not installed";
    saved = gamesettings();
    gamesettings() = GameSettings{};
    GameSettings& s = gamesettings();
    s.gtpwhite = 1;
    s.gtpcommand[1] = std::string(gnugo) + " --mode gtp --level 1";
    s.gtpfolder[1] = fs::temp_directory_path().string();
    s.threads = 1;
    host = std::make_unique<WindowHost>();
    host->takesettings(s);
    service = std::make_unique<engineservice::service>(*host);
    service->start();
    link = std::make_unique<ServiceEngineLink>(*service);
    document = std::make_unique<GameDocument>(link.get());
    host->adddocument(document.get());
    window = std::make_unique<GameWindow>(*document);
    window->resize(900, 600);
    window->show();
  }
  void TearDown() override {
    if (!service) return;
    window.reset();
    document.reset();
    service->quit();
    service.reset();
    gamesettings() = saved;
  }
  bool waitidle(int ms = 30000) {
    return QTest::qWaitFor([&] { return !document->busy(); }, ms);
  }

  GameSettings saved;
  std::unique_ptr<WindowHost> host;
  std::unique_ptr<engineservice::service> service;
  std::unique_ptr<ServiceEngineLink> link;
  MessageRecorder messages;
  std::unique_ptr<GameDocument> document;
  std::unique_ptr<GameWindow> window;
  std::string status() const { return window->statuspane()->toPlainText().toStdString(); }
};

TEST_F(GameRoad, GameAgainstGnuGoIsPlayedSavedAndReadBack) {
  NewGameChoices c;
  c.boardsize = 9;
  c.computerwhite = true;
  c.whitelevelchoice = 7;  // the GTP player
  ASSERT_TRUE(document->newgame(c)) << (messages.texts.empty() ? "" : messages.texts.back());
  ASSERT_EQ(document->level(1), 7);

  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // A click on E5 of the board view.
  QTest::mouseClick(window->view(), Qt::LeftButton, {}, window->view()->centreof(4, 4));
  const auto& board = document->record()->board;
  EXPECT_EQ(board.stoneat(4, 4), records::BLACK);
  ASSERT_TRUE(document->busy());
  // GNU Go's answer arrives, waits for its pause, and is played.
  ASSERT_TRUE(QTest::qWaitFor([&] { return document->movepending(); }, 30000)) << status();
  EXPECT_EQ(document->record()->nodenumber(), 1);
  ASSERT_TRUE(waitidle());
  ASSERT_EQ(document->record()->nodenumber(), 2) << status();
  EXPECT_EQ(stonesof(board, records::WHITE).size(), 1u);

  // Two more moves each.
  for (auto [x, y] : {std::pair{2, 6}, std::pair{6, 2}}) {
    if (board.stoneat(x, y) != records::NOCOLOUR) continue;
    document->boardclick(x, y);
    ASSERT_TRUE(waitidle());
  }
  const int moves = document->record()->nodenumber();
  EXPECT_GE(moves, 4);

  // The user ends the game alone: two passes.
  document->computerplays(2);
  document->onpass();
  document->onpass();
  EXPECT_NE(status().find("Game over.  Calculating the score.\n"), std::string::npos);
  EXPECT_EQ(window->panel()->takentext(0), QString::number(document->taken(0)));

  // The engine's final count ends the game with its result in the record.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !document->record()->getproperty("result").empty(); }, 30000))
      << status();
  const std::string result = document->record()->getproperty("result");
  EXPECT_TRUE(result == "0" || result.rfind("B+", 0) == 0 || result.rfind("W+", 0) == 0) << result;
  EXPECT_TRUE(document->gameover());
  EXPECT_NE(status().find("This game is not ranked, so your rank is still"), std::string::npos) << status();
  EXPECT_NE(status().find("Click on a group to change its life/death status."), std::string::npos) << status();

  // Under a real X server (xvfb-run) the window can be kept as a picture.
  if (const char* shot = std::getenv("BROVAN_SCREENSHOT")) {
    window->view()->repaint();
    window->grab().save(QString::fromLocal8Bit(shot));
  }

  const fs::path folder = fs::temp_directory_path() / ("brovan-road-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "road.sgf";
  ASSERT_TRUE(document->save(file.string()));

  // Our reader.
  records::gametree back(19, 0, true, 0);
  ASSERT_TRUE(records::openrecord(back, file.string(), 1, records::PROBLEMNONE));
  EXPECT_EQ(back.countmoves(), moves + 2);
  EXPECT_EQ(back.getproperty("result"), result);
  while (!back.atend()) ASSERT_TRUE(back.stepforward(false, false));
  EXPECT_EQ(stonesof(back.board, records::BLACK), stonesof(board, records::BLACK));
  EXPECT_EQ(stonesof(back.board, records::WHITE), stonesof(board, records::WHITE));

  // GNU Go loads the same position.
  const auto replies = askgnugo({"loadsgf " + file.string(), "list_stones black", "list_stones white", "quit"});
  ASSERT_EQ(replies.size(), 4u);
  EXPECT_EQ(replies[0].substr(0, 1), "=") << replies[0];
  EXPECT_EQ(vertices(replies[1]), stonesof(board, records::BLACK)) << replies[1];
  EXPECT_EQ(vertices(replies[2]), stonesof(board, records::WHITE)) << replies[2];

  // An independent SGF parser finds the same main line.
  fs::path scratch;
  needsabakisgf(scratch);
  if (IsSkipped()) return;
  {
    const fs::path script = folder / "moves.js";
    ASSERT_TRUE(platform::writefilesafely(script,
        "const sgf = require(process.argv[2] + '/node_modules/@sabaki/sgf');\n"
        "const fs = require('fs');\n"
        "const moves = [];\n"
        "for (let n = sgf.parse(fs.readFileSync(process.argv[3], 'utf8'))[0]; n; n = n.children[0])\n"
        "  for (const c of ['B', 'W']) if (n.data[c]) moves.push(c + n.data[c][0]);\n"
        "console.log(moves.join(' '));\n"
        "console.log(sgf.parse(fs.readFileSync(process.argv[3], 'utf8'))[0].data.RE[0]);\n"));
    const std::string command = "node '" + script.string() + "' '" + scratch.string() + "' '" + file.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    std::string output;
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
    std::string expected;
    records::gametree line(19, 0, true, 0);
    ASSERT_TRUE(records::openrecord(line, file.string(), 1, records::PROBLEMNONE));
    while (!line.atend()) {
      line.tofirstchild();
      const packedmove m = line.currentmove();
      if (!expected.empty()) expected += ' ';
      expected += (m.colour() == records::BLACK ? "B" : "W") + records::sgfpoint(m);
    }
    EXPECT_EQ(output, expected + "\n" + result + "\n");
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace gamewindow
