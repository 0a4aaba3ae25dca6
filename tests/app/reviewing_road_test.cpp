// Game windows in the program: every path that opens one shows it
// maximized with its left column sized, and Restore Saved Game continues a
// game at its end with the players its record names.
#include "app/application.h"
#include "app/gamewindows.h"
#include "apptest.h"
#include "gamewindow/gamewindow.h"
#include "platform/qt/commandids.h"
#include "platform/qt/sounds.h"
#include "platform/safefile.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolBar>

namespace {

namespace cmd = platform::command;

// Every test first calls startgames, which starts the program and only then changes and writes the
// settings.
class ReviewingRoad : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    store->writeint("Configuration", "Name count", 1);
  }
  void startgames() {
    ASSERT_TRUE(start(options(), app::gamewindowkinds()));
    platform::Settings& settings = platform::gosettings();
    // The profile values are written back with writesettings, and the test stops if writing fails.
    settings[platform::IntName("Computer plays")] = 2;
    settings.currentprofile().setup = 0;
    settings.currentprofile().ranked = 0;
    ASSERT_TRUE(platform::writesettings());
    // A fixed frame size gives expectwhole a known viewport to measure the maximized window
    // against.
    app->mainframe()->resize(1400, 900);
  }
  // Writes the SGF into the test folder and returns its path. The tests push that path onto
  // ui.files, which answers the next file dialog. A failed write is reported but the path is still
  // returned.
  QString write(const char* name, const char* sgf) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(platform::writefilesafely(path.toStdString(), sgf));
    return path;
  }
  // The game window just opened: maximized in the frame, its status panel
  // whole.
  void expectwhole() {
    // Handles pending events so the window that was just opened has its final size before it is
    // measured.
    QCoreApplication::processEvents();
    QMdiSubWindow* sub = app->mainframe()->mdiarea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    // Allows the sub-window to be up to 2 pixels narrower than the viewport.
    EXPECT_GE(sub->width(), app->mainframe()->mdiarea()->viewport()->width() - 2);
    auto* window = qobject_cast<gamewindow::GameWindow*>(sub->widget());
    ASSERT_NE(window, nullptr);
    EXPECT_GE(window->panel()->width(), window->panel()->minimumWidth());
    EXPECT_GE(window->panel()->height(), window->panel()->minimumHeight());
    EXPECT_GT(window->commentpane()->height(), 0);
    EXPECT_GT(window->statuspane()->height(), 0);
  }
};

// Each of the three paths adds one document, and the windows opened earlier stay open, so three
// documents remain at the end.
TEST_F(ReviewingRoad, EveryPathOpensTheGameWindowMaximized) {
  startgames();
  // Play Go of the start dialog runs New Game.
  ui.dialogs.push_back([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
  app->runcommand(cmd::newgame);
  expectwhole();
  // A record opened from the File menu.
  ui.files.push_back(write("review.sgf", "(;SZ[19];B[pd];W[dp](;B[pp])(;B[dd]))"));
  app->runcommand(cmd::open);
  expectwhole();
  // Restore Saved Game.
  ui.files.push_back(write("saved.sgf", "(;SZ[9];B[ee];W[cc])"));
  app->runcommand(cmd::restoregame);
  expectwhole();
  EXPECT_EQ(app->documents().documents().size(), 3u);
}

TEST_F(ReviewingRoad, RestoreSavedGameLetsTheComputerTakeTheColourNamedAfterIt) {
  startgames();
  // The restored game is expected to be at its end after move 2, with the computer playing colour
  // 0. Both the game's level for colour 0 and the stored black level must read 3.
  ui.files.push_back(write("continue.sgf",
                           "(;SZ[9]PB[The Brovan 12.024 font test]BR[9 Kyu]PW[Ana]WR[5 kyu];B[ee];W[cc])"));
  app->runcommand(cmd::restoregame);
  const auto documents = app->documents().documents();
  ASSERT_EQ(documents.size(), 1u);
  auto* document = dynamic_cast<gamewindow::GameWindowDocument*>(documents[0]);
  ASSERT_NE(document, nullptr);
  gamewindow::GameDocument& game = document->game();
  EXPECT_TRUE(game.record()->atend());
  EXPECT_EQ(game.movenumber(), 2);
  EXPECT_EQ(game.computercolour(), 0);
  EXPECT_EQ(game.level(0), 3);
  EXPECT_EQ(platform::gosettings()[platform::IntName("Playing level black")], 3);
}

TEST_F(ReviewingRoad, AnOpenedRecordShowsItsSetupStones) {
  startgames();
  // SGF letters count from a = 0, so cc is (2, 2), gg is (6, 6) and ee is (4, 4).
  ui.files.push_back(write("setup.sgf", "(;SZ[9]AB[cc][gg]AW[ee];W[ec])"));
  app->runcommand(cmd::open);
  auto* document = dynamic_cast<gamewindow::GameWindowDocument*>(app->documents().documents().at(0));
  ASSERT_NE(document, nullptr);
  const records::goboard& board = document->game().record()->board;
  EXPECT_EQ(board.stoneat(2, 2), records::BLACK);
  EXPECT_EQ(board.stoneat(6, 6), records::BLACK);
  EXPECT_EQ(board.stoneat(4, 4), records::WHITE);
  // The sink is replaced with one that does nothing while stepping, then reset to empty.
  platform::setsoundsink([](const QString&) {});  // the step's stone sound is not played
  // Going forward over W[ec] and back again must return to the setup stones, not to an empty
  // board.
  document->game().onforward1();
  document->game().onback1();
  EXPECT_EQ(board.stoneat(2, 2), records::BLACK);  // the base position stays
  platform::setsoundsink({});
}

TEST_F(ReviewingRoad, TheToolbarStepsTheActiveGameWindow) {
  startgames();
  // The main line is B ee, W cc, then two variations, B gc and B gg. Going to the end follows the
  // first, giving move 3; the variation button switches to gg, at (6, 6).
  ui.files.push_back(write("steps.sgf", "(;SZ[9];B[ee];W[cc](;B[gc])(;B[gg]))"));
  app->runcommand(cmd::open);
  auto* document = dynamic_cast<gamewindow::GameWindowDocument*>(app->documents().documents().at(0));
  ASSERT_NE(document, nullptr);
  QToolBar* toolbar = app->mainframe()->toolbar();
  auto button = [&](int id) {
    QAction* action = app->router().action(id);
    EXPECT_TRUE(toolbar->actions().contains(action)) << id;
    return action;
  };
  // Refreshing the router before each press keeps each button's enabled state in step with the
  // current position.
  app->router().updateall();
  button(cmd::gotoend)->trigger();
  EXPECT_EQ(document->game().movenumber(), 3);
  app->router().updateall();
  button(cmd::variation)->trigger();
  EXPECT_EQ(document->game().record()->board.stoneat(6, 6), records::BLACK);
  app->router().updateall();
  button(cmd::gotostart)->trigger();
  EXPECT_EQ(document->game().movenumber(), 0);
  app->router().updateall();
  // At move 0 stepping back is disabled while stepping ahead stays enabled.
  EXPECT_FALSE(button(cmd::back1)->isEnabled());
  EXPECT_TRUE(button(cmd::ahead1)->isEnabled());
}

}  // namespace
