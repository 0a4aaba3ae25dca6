// A new game over the serial line in the whole program: New Game with
// "Use serial/modem connection", the Modem Parameters dialog on a
// pseudo-terminal that socat joins to GNU Go's modem mode, and the game
// that follows, the far end's moves and the computer's answers in the
// window's record.
#include "app/application.h"
#include "app/gamewindows.h"
#include "apptest.h"

#include "gamewindow/gamewindow.h"
#include "gamewindow/newgamedialog.h"
#include "gamewindow/remotehooks.h"
#include "platform/process.h"
#include "platform/qt/commandids.h"
#include "platform/qt/sounds.h"
#include "remote/modemserial.h"
#include "remote/windows/modemdialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <thread>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class ModemGameRoad : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    store->writeint("Configuration", "Name count", 1);
  }
};

TEST_F(ModemGameRoad, NewGameAgainstGnuGoOverAPseudoTerminal) {
  const char* gnugo = "/usr/games/gnugo";
  const char* socat = "/usr/bin/socat";
  if (!fs::exists(gnugo) || !fs::exists(socat)) GTEST_SKIP() << "needs gnugo and socat";
  const fs::path line = fs::path(folder.path().toStdString()) / ("gmp-" + std::to_string(::getpid()));
  platform::childprocess far;
  ASSERT_TRUE(far.start({socat, "PTY,link=" + line.string() + ",raw,echo=0",
                         std::string("EXEC:") + gnugo + " --mode gmp --boardsize 9 --level 0 --color black"},
                        {}));
  for (int i = 0; i < 3000 && !fs::exists(line); ++i) std::this_thread::sleep_for(10ms);
  ASSERT_TRUE(fs::exists(line));

  ASSERT_TRUE(start(options(), app::gamewindowkinds()));
  ASSERT_NE(gamewindow::modemhooks(), nullptr);
  // The stones' sounds are counted instead of played.
  int sounds = 0;
  platform::setsoundsink([&sounds](const QString&) { ++sounds; });
  platform::Settings& settings = platform::gosettings();
  settings[platform::IntName("Board size")] = 9;
  settings[platform::IntName("Handicap")] = 0;
  settings[platform::IntName("Computer plays")] = 1;
  // The computer's White is GNU Go over GTP, the far end's Black GNU Go
  // over the line.
  settings[platform::IntName("Playing level white")] = 7;
  settings[platform::IntName("GTP white")] = 1;
  settings.settext("GTP command 1", std::string(gnugo) + " --mode gtp --level 0");
  settings.settext("GTP folder 1", fs::temp_directory_path().string());
  settings[platform::IntName("Two Player by Modem")] = 1;
  settings[platform::IntName("Modem Action")] = 2;  // a direct line
  settings.settext(platform::TextName("Modem Device"), line.string());
  settings.currentprofile().setup = 0;
  settings.currentprofile().ranked = 0;
  ASSERT_TRUE(platform::writesettings());

  ui.dialogs.push_back([](QDialog& dialog) {
    EXPECT_NE(dynamic_cast<gamewindow::NewGameDialog*>(&dialog), nullptr);
    return static_cast<int>(QDialog::Accepted);
  });
  ui.dialogs.push_back([](QDialog& dialog) {
    auto* modem = dynamic_cast<remote::ModemDialog*>(&dialog);
    EXPECT_NE(modem, nullptr);
    if (!modem) return static_cast<int>(QDialog::Rejected);
    modem->accept();
    return modem->result();
  });
  ASSERT_TRUE(app->router().run(platform::command::newgame));
  const auto documents = app->documents().documents();
  ASSERT_EQ(documents.size(), 1u);
  auto& game = dynamic_cast<gamewindow::GameWindowDocument&>(*documents[0]).game();
  ASSERT_NE(game.record(), nullptr);
  EXPECT_EQ(game.record()->boardsize(), 9);
  auto* window = app->mainframe()->findChild<gamewindow::GameWindow*>();
  ASSERT_NE(window, nullptr);

  // GNU Go opens with Black; the computer answers as White.
  ASSERT_TRUE(QTest::qWaitFor([&] { return game.record()->countmoves() >= 6; }, 90000))
      << window->statuspane()->toPlainText().toStdString();
  int black = 0, white = 0;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      black += game.record()->board.stoneat(x, y) == records::BLACK;
      white += game.record()->board.stoneat(x, y) == records::WHITE;
    }
  EXPECT_GE(black + white, 4);
  EXPECT_GT(white, 0);

  // The window goes, and the line with it.
  app->documents().closedocument(documents[0]->id(), false);
  EXPECT_FALSE(remote::modemlink().portopen());
  far.stop(3000ms);
  QTest::qWait(300);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_GT(sounds, 0);
  platform::setsoundsink({});
}

}  // namespace
