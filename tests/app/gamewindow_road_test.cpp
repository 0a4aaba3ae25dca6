// The program's New Game road with the game windows: the New Game dialog
// (answered by the test), a game window whose board takes a click, GNU Go
// answering as White through the program's engine service, and Save.
#include "app/application.h"
#include "app/gamewindows.h"
#include "apptest.h"
#include "gamewindow/gamewindow.h"
#include "gamewindow/newgamedialog.h"

#include "platform/qt/commandids.h"
#include "platform/qt/qtesting.h"
#include "platform/qt/sounds.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <filesystem>

namespace {

// Each test in this fixture starts from a settings store whose Configuration section holds a Name
// count of 1, written after the base fixture's SetUp and before the test calls start.
class GameWindowRoad : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    store->writeint("Configuration", "Name count", 1);
  }
};

TEST_F(GameWindowRoad, NewGameAgainstGnuGoInTheProgram) {
  // The engine command set below runs this fixed path, so without it the game could not get
  // White's answer and the test is skipped rather than failed.
  if (!std::filesystem::exists("/usr/games/gnugo")) GTEST_SKIP() << "GNU Go is not installed";
  ASSERT_TRUE(start(options(), app::gamewindowkinds()));
  // The stones' sounds are counted instead of played.
  int sounds = 0;
  // The sink is reset to empty at the end of the test, because the lambda holds a reference to
  // this local counter.
  platform::setsoundsink([&sounds](const QString&) { ++sounds; });

  platform::Settings& settings = platform::gosettings();
  settings[platform::IntName("Board size")] = 9;
  settings[platform::IntName("Handicap")] = 0;
  // With the computer on, the White level of 7 set next is what game.level(1) must report after
  // New Game, so index 1 is White there.
  settings[platform::IntName("Computer plays")] = 1;
  settings[platform::IntName("Playing level white")] = 7;
  settings[platform::IntName("GTP white")] = 1;
  // Level 1 keeps GNU Go's answers quick; the program's engine service starts this command in the
  // temporary folder given next.
  settings.settext("GTP command 1", "/usr/games/gnugo --mode gtp --level 1");
  settings.settext("GTP folder 1", std::filesystem::temp_directory_path().string());
  settings.currentprofile().setup = 0;
  settings.currentprofile().ranked = 0;
  // The settings must be written before New Game runs, so the dialog and the new game read the
  // values set above.
  ASSERT_TRUE(platform::writesettings());

  // The first dialog New Game shows must be the New Game dialog; it is accepted unchanged so the
  // game takes the settings as written.
  ui.dialogs.push_back([](QDialog& dialog) {
    EXPECT_NE(dynamic_cast<gamewindow::NewGameDialog*>(&dialog), nullptr);
    return static_cast<int>(QDialog::Accepted);
  });
  ASSERT_TRUE(app->router().run(platform::command::newgame));
  const auto documents = app->documents().documents();
  ASSERT_EQ(documents.size(), 1u);
  // The cast yields null if New Game opened a document of another kind, and the assertion then
  // stops before anything is dereferenced.
  auto* document = dynamic_cast<gamewindow::GameWindowDocument*>(documents[0]);
  ASSERT_NE(document, nullptr);
  gamewindow::GameDocument& game = document->game();
  ASSERT_NE(game.record(), nullptr);
  EXPECT_EQ(game.record()->boardsize(), 9);
  EXPECT_EQ(game.level(1), 7);

  auto* window = app->mainframe()->findChild<gamewindow::GameWindow*>();
  ASSERT_NE(window, nullptr);
  // Point (4, 4) is the centre of the 9x9 board, counting 0 to 8; the stone is checked right after
  // the click, so placing it must not wait for the event loop.
  QTest::mouseClick(window->view(), Qt::LeftButton, {}, window->view()->centreof(4, 4));
  EXPECT_EQ(game.record()->board.stoneat(4, 4), records::BLACK);
  // Waits up to 300000 ms (five minutes) for the record to reach node 2, the node after Black's
  // click node, with the game idle again; on a timeout the status pane and the collected messages
  // are printed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return game.record()->nodenumber() == 2 && !game.busy(); }, 300000))
      << window->statuspane()->toPlainText().toStdString() << ui.messages.join("|").toStdString();

  const QString path = folder.filePath("road.sgf");
  // The save must leave the document unmodified, which the next two checks confirm along with the
  // file on disk.
  ASSERT_TRUE(document->dosave(path));
  EXPECT_TRUE(std::filesystem::exists(path.toStdString()));
  EXPECT_FALSE(document->modified());
  // At least two sounds are expected: one for the clicked Black stone and one for White's answer.
  EXPECT_GE(sounds, 2);
  platform::setsoundsink({});
}

}  // namespace

namespace {

// With a game window active the bar shows the game's menus and still the
// program's own: sounds, Internet, help, and exit in the File menu.
TEST_F(GameWindowRoad, GameWindowKeepsTheProgramsMenus) {
  // Computer plays is 0 here, so New Game needs no engine and this test runs without GNU Go.
  ASSERT_TRUE(start(options(), app::gamewindowkinds()));
  platform::Settings& settings = platform::gosettings();
  settings[platform::IntName("Computer plays")] = 0;
  settings.currentprofile().setup = 0;
  settings.currentprofile().ranked = 0;
  ASSERT_TRUE(platform::writesettings());
  ui.dialogs.push_back([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
  ASSERT_TRUE(app->router().run(platform::command::newgame));
  ASSERT_EQ(app->documents().documents().size(), 1u);
  // Lets queued events run so the menu bar reflects the active game window before it is read.
  QCoreApplication::processEvents();

  QStringList titles;
  QMenu* file = nullptr;
  // Gathers every top-level title and keeps the File menu's popup for the checks on its items.
  for (QAction* top : app->mainframe()->menuBar()->actions()) {
    titles << top->text();
    if (top->text() == QStringLiteral("&File")) file = top->menu();
  }
  // Each title must appear exactly once, so merging the game's menus with the program's must
  // neither drop nor duplicate any of them.
  for (const char* title : {"&File", "&View", "Go &To", "&Game", "&Computer", "&Sound", "&Internet", "&Help"}) {
    EXPECT_EQ(titles.count(QString::fromLatin1(title)), 1) << title << ": " << titles.join(' ').toStdString();
  }
  EXPECT_EQ(titles.last(), QStringLiteral("&Help"));
  ASSERT_NE(file, nullptr);
  // Compares the router's own QAction objects, not their texts, so a look-alike action with the
  // same label would not pass.
  auto has = [&](int id) { return file->actions().contains(app->router().action(id)); };
  EXPECT_TRUE(has(platform::command::save));
  EXPECT_TRUE(has(platform::command::exit));
  int newgames = 0;
  // The bool comparison adds 0 or 1, so New Game listed twice in File gives 2 and fails.
  for (QAction* action : file->actions()) newgames += action == app->router().action(platform::command::newgame);
  EXPECT_EQ(newgames, 1);
}

// The joseki tutor opened from a game window's File menu shows its own
// menus (with Joseki Moves), not only the program's.
TEST_F(GameWindowRoad, ATutorOpenedFromAGameWindowShowsItsOwnMenus) {
  ASSERT_TRUE(start(options(), app::gamewindowkinds()));
  platform::Settings& settings = platform::gosettings();
  settings[platform::IntName("Computer plays")] = 0;
  settings.currentprofile().setup = 0;
  settings.currentprofile().ranked = 0;
  ASSERT_TRUE(platform::writesettings());
  ui.dialogs.push_back([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
  ASSERT_TRUE(app->router().run(platform::command::newgame));
  QCoreApplication::processEvents();
  // The tutor is opened while the game window is active, so its menus must replace the game's on
  // the bar.
  ASSERT_TRUE(app->router().run(platform::command::studyjoseki));
  QCoreApplication::processEvents();
  QStringList titles;
  QMenu* view = nullptr;
  for (QAction* top : app->mainframe()->menuBar()->actions()) {
    titles << top->text();
    if (top->text() == QStringLiteral("&View")) view = top->menu();
  }
  EXPECT_EQ(titles.count(QStringLiteral("Go &To")), 1) << titles.join(' ').toStdString();
  ASSERT_NE(view, nullptr);
  bool joseki = false;
  // Scans the View menu for the tutor's own Joseki Moves item.
  for (QAction* action : view->actions()) joseki = joseki || action->text() == QStringLiteral("Joseki &Moves");
  EXPECT_TRUE(joseki);
}

}  // namespace
