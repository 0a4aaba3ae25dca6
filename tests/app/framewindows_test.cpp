// Game windows in the frame as a user handles them: Save As and the
// recent files, the titles the frame shows, the Window menu, the restored
// size of a window that was under another, the help window, and ending
// at the session's request without a question.
#include "app/application.h"
#include "app/gamewindows.h"
#include "apptest.h"
#include "gamewindow/gamewindow.h"
#include "platform/qt/commandids.h"
#include "platform/qt/helpwindow.h"
#include "platform/qt/sounds.h"
#include "platform/safefile.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>

namespace {

namespace cmd = platform::command;

class FrameWindows : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    store->writeint("Configuration", "Name count", 1);
    // Save As takes its file name from the front of names and gets an empty name once the queue is
    // empty; the previous asker is kept so TearDown can restore it.
    previous = gamewindow::setsavenameasker([this](const QString&) {
      return names.isEmpty() ? QString() : names.takeFirst();
    });
    // The stones' sounds are counted, not played.
    platform::setsoundsink([this](const QString&) { ++sounds; });
  }
  // Undoes SetUp's two hooks in reverse order, then ends the application.
  void TearDown() override {
    platform::setsoundsink({});
    gamewindow::setsavenameasker(previous);
    AppTest::TearDown();
  }
  void startgames() {
    ASSERT_TRUE(start(options(), app::gamewindowkinds()));
    platform::Settings& settings = platform::gosettings();
    // The changed settings are written before any game is made.
    settings[platform::IntName("Computer plays")] = 2;
    settings.currentprofile().setup = 0;
    settings.currentprofile().ranked = 0;
    ASSERT_TRUE(platform::writesettings());
    app->mainframe()->resize(1400, 900);
  }
  gamewindow::GameWindowDocument* newgame() {
    // The new-game dialog is answered by accepting it unchanged.
    ui.dialogs.push_back([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
    app->runcommand(cmd::newgame);
    // Events are processed so the new window is the frame's active document before it is read.
    QCoreApplication::processEvents();
    return active();
  }
  gamewindow::GameWindowDocument* active() {
    return dynamic_cast<gamewindow::GameWindowDocument*>(app->mainframe()->activedocument());
  }
  // Writes the record into the scratch folder and returns its full path; a failed write fails the
  // test.
  QString write(const char* name, const char* sgf) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(platform::writefilesafely(path.toStdString(), sgf));
    return path;
  }
  QString title() {
    // Pending events run first, so the title reflects the latest active window.
    QCoreApplication::processEvents();
    return app->mainframe()->windowTitle();
  }
  QMenu* menu(const QString& text) {
    // Matches a top-level menu by its exact text, mnemonic ampersand included, and returns null
    // when none matches.
    for (QAction* top : app->mainframe()->menuBar()->actions()) {
      if (top->menu() && top->text() == text) return top->menu();
    }
    return nullptr;
  }
  // A click on the active game window's board.
  void play(gamewindow::GameWindowDocument* document, int x, int y) {
    // The click goes to the active sub-window's view, so the document must be the active one.
    ASSERT_EQ(document, active());
    auto* window = qobject_cast<gamewindow::GameWindow*>(app->mainframe()->mdiarea()->activeSubWindow()->widget());
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->view(), Qt::LeftButton, {}, window->view()->centreof(x, y));
  }

  // Queue of file names handed to Save As, first in first out.
  QStringList names;
  gamewindow::SaveNameAsker previous;
  // Number of stone sounds that reached the sink.
  int sounds = 0;
};

TEST_F(FrameWindows, SaveAsNamesTheGameOnceAndEntersTheRecentFiles) {
  startgames();
  gamewindow::GameWindowDocument* game = newgame();
  ASSERT_NE(game, nullptr);
  QMenu* file = menu(QStringLiteral("&File"));
  ASSERT_NE(file, nullptr);
  // Save As must appear on the File menu as the router's own action.
  EXPECT_TRUE(file->actions().contains(app->router().action(cmd::saveas)));
  EXPECT_EQ(title(), QStringLiteral("The Brovan - [Untitled]"));
  // A stone gives the game a change to save.
  play(game, 3, 3);

  // Save As, then Save As again under another name: each time the frame
  // names the game once, and the file goes to the top of the recent files.
  for (const char* name : {"game1.sgf", "second.go"}) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    names << path;
    ASSERT_TRUE(app->router().run(cmd::saveas)) << name;
    EXPECT_TRUE(QFile::exists(path)) << name;
    EXPECT_FALSE(game->modified()) << name;
    // The title shows only the file name, e.g. "[game1.sgf]", while the recent files hold the
    // absolute path.
    EXPECT_EQ(title(), QStringLiteral("The Brovan - [%1]").arg(QString::fromLatin1(name)));
    ASSERT_FALSE(app->documents().recentfiles().files().isEmpty());
    EXPECT_EQ(app->documents().recentfiles().files().first(), QFileInfo(path).absoluteFilePath());
  }
  // Save keeps the name and the title.
  play(game, 5, 5);
  // Save reuses the current name and takes none from the queue, which is therefore empty at the
  // end.
  ASSERT_TRUE(app->router().run(cmd::save));
  EXPECT_EQ(title(), QStringLiteral("The Brovan - [second.go]"));
  EXPECT_TRUE(names.isEmpty());
}

TEST_F(FrameWindows, SavingAChangedUntitledGameOnCloseAsksForAName) {
  startgames();
  gamewindow::GameWindowDocument* game = newgame();
  ASSERT_NE(game, nullptr);
  play(game, 3, 3);
  ASSERT_TRUE(game->modified());
  const QString path = folder.filePath(QStringLiteral("kept.sgf"));
  names << path;
  // Yes answers the question to save on close; the game has no file name yet, so the name comes
  // from the queue.
  ui.answers.push_back(platform::Answer::yes);
  EXPECT_TRUE(app->documents().closedocument(game->id()));
  EXPECT_TRUE(QFile::exists(path));
  // After saving, the document is closed and none remain.
  EXPECT_TRUE(app->documents().documents().empty());
}

TEST_F(FrameWindows, TitlesNameTheActiveWindowOnce) {
  startgames();
  struct Case {
    const char* what;
    std::function<void()> step;
    QString wanted;
  };
  // A three-move record in the scratch folder, opened twice below.
  const QString pro = write("pro.sgf", "(;SZ[19];B[pd];W[dp];B[pp])");
  // Opening the record again brings back its window instead of making a third document, so two
  // documents remain at the end.
  const std::vector<Case> cases{
      {"open a record", [&] { ui.files.push_back(pro); app->runcommand(cmd::open); }, QStringLiteral("The Brovan - [pro.sgf]")},
      {"save it", [&] { app->router().run(cmd::save); }, QStringLiteral("The Brovan - [pro.sgf]")},
      {"a new game on top", [&] { newgame(); }, QStringLiteral("The Brovan - [Untitled]")},
      {"open the record again", [&] { ui.files.push_back(pro); app->runcommand(cmd::open); },
       QStringLiteral("The Brovan - [pro.sgf]")},
  };
  for (const Case& c : cases) {
    c.step();
    EXPECT_EQ(title(), c.wanted) << c.what;
  }
  EXPECT_EQ(app->documents().documents().size(), 2u);
}

TEST_F(FrameWindows, ProblemWindowTitleDoesNotGrowWithEachProblem) {
  startgames();
  // A problem file from the shipped data folder, handed over as the answer to the open-file
  // request.
  ui.files.push_back(QString(BROVAN_DATA_DIR) + "/Problems/lvl10.prb");
  app->runcommand(cmd::editproblems);
  ASSERT_NE(active(), nullptr);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(app->router().run(cmd::nextproblem));
    const QString shown = title();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("The Brovan - ["))) << shown.toStdString();
    // Exactly one "[" shows that each problem's name replaces the previous one instead of being
    // appended; step i ends in Problem i+2, e.g. Problem 2 after the first step.
    EXPECT_EQ(shown.count(QLatin1Char('[')), 1) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("Problem %1]").arg(i + 2))) << shown.toStdString();
  }
}

TEST_F(FrameWindows, WindowMenuListsAndRaisesEachGame) {
  startgames();
  ui.files.push_back(write("first.sgf", "(;SZ[19];B[pd])"));
  app->runcommand(cmd::open);
  ASSERT_NE(newgame(), nullptr);
  EXPECT_EQ(title(), QStringLiteral("The Brovan - [Untitled]"));
  QMenu* window = menu(QStringLiteral("&Window"));
  ASSERT_NE(window, nullptr);
  // aboutToShow is emitted directly so the menu builds its window entries as it does when opened.
  emit window->aboutToShow();
  QStringList texts;
  QAction* first = nullptr;
  for (QAction* action : window->actions()) {
    texts << action->text();
    // Entries are numbered in the order the windows were opened, the & marking the digit as the
    // mnemonic.
    if (action->text() == QStringLiteral("&1 first.sgf")) first = action;
  }
  for (const char* text : {"&Cascade", "&Tile", "&1 first.sgf", "&2 Untitled"}) {
    EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text << ": " << texts.join('|').toStdString();
  }
  // The Window menu stands before Help, which stays last.
  QStringList bar;
  for (QAction* top : app->mainframe()->menuBar()->actions()) bar << top->text();
  EXPECT_EQ(bar.indexOf(QStringLiteral("&Window")), bar.size() - 2) << bar.join(' ').toStdString();
  ASSERT_NE(first, nullptr);
  // Triggering the entry brings the first game to the top, maximized and named in the title.
  first->trigger();
  EXPECT_EQ(title(), QStringLiteral("The Brovan - [first.sgf]"));
  QMdiSubWindow* top = app->mainframe()->mdiarea()->activeSubWindow();
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(top->isMaximized());
}

TEST_F(FrameWindows, AWindowUnderAnotherComesBackWholeWhenTheTopOneCloses) {
  startgames();
  ui.files.push_back(write("under.sgf", "(;SZ[19];B[pd])"));
  app->runcommand(cmd::open);
  gamewindow::GameWindowDocument* top = newgame();
  ASSERT_NE(top, nullptr);
  // Closing the top window must bring the one beneath it back maximized, under its own title.
  EXPECT_TRUE(app->documents().closedocument(top->id()));
  QCoreApplication::processEvents();
  QMdiSubWindow* under = app->mainframe()->mdiarea()->activeSubWindow();
  ASSERT_NE(under, nullptr);
  EXPECT_TRUE(under->isMaximized());
  EXPECT_EQ(title(), QStringLiteral("The Brovan - [under.sgf]"));
  // Restored, it keeps a size its panel fits in.
  under->showNormal();
  auto* window = qobject_cast<gamewindow::GameWindow*>(under->widget());
  ASSERT_NE(window, nullptr);
  // At least 640 by 480, and the panel no narrower than its minimum width.
  EXPECT_GE(under->width(), 640);
  EXPECT_GE(under->height(), 480);
  EXPECT_GE(window->panel()->width(), window->panel()->minimumWidth());
}

// The help window, with the program's own user-interface service (no
// browser needed): the manual, its links inside the page, Back.
TEST_F(FrameWindows, HelpTopicsShowsTheManualInTheHelpWindow) {
  ASSERT_TRUE(start(options()));
  // With the ui service removed, help opens in the program's own help window; the scripted ui is
  // put back at the end.
  platform::setuiservice(nullptr);
  ASSERT_TRUE(app->router().run(cmd::helptopics));
  platform::HelpWindow* help = platform::helpwindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle(), QStringLiteral("The Brovan manual"));
  EXPECT_TRUE(help->page().toLocalFile().endsWith(QStringLiteral("help/tuvo.html")));
  EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("Save As")));
  // A link to a section stays in the window; Back returns.
  emit help->browser()->anchorClicked(QUrl(QStringLiteral("#windows")));
  EXPECT_EQ(help->page().fragment(), QStringLiteral("windows"));
  help->browser()->backward();
  EXPECT_TRUE(help->page().fragment().isEmpty());
  // The rules tutorial comes into the same window.
  ASSERT_TRUE(app->router().run(cmd::tutorial));
  // The tutorial reuses the same help window.
  EXPECT_EQ(platform::helpwindow(), help);
  EXPECT_TRUE(help->page().toLocalFile().endsWith(QStringLiteral("help/tutor.html")));
  help->close();
  // Closing the window only schedules its deletion; running the deferred deletes removes it before
  // the ui service is restored.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  platform::setuiservice(&ui);
}

// Ending at the session's request: the changed game goes to the Recovered
// folder, nothing is asked, the frame closes.
TEST_F(FrameWindows, TerminateKeepsChangesAndAsksNothing) {
  startgames();
  gamewindow::GameWindowDocument* game = newgame();
  ASSERT_NE(game, nullptr);
  play(game, 3, 3);
  ASSERT_TRUE(game->modified());
  // terminate returns the files it wrote: one for the single changed game, under Recovered and
  // named starting with Untitled-.
  const QStringList written = app->terminate();
  ASSERT_EQ(written.size(), 1);
  EXPECT_TRUE(written[0].contains(QStringLiteral("/Recovered/Untitled-")));
  QFile file(written[0]);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The stone played at (3, 3) appears in the SGF as B[dd], since SGF letters count from a for 0.
  EXPECT_NE(file.readAll().indexOf(";B[dd]"), -1);
  EXPECT_TRUE(ui.questions.isEmpty());
  EXPECT_TRUE(app->documents().documents().empty());
  // Resets the exit-without-saving flag and the scripted ui service before TearDown exits the
  // application.
  platform::setexitwithoutsaving(false);
  platform::setuiservice(&ui);
}

}  // namespace
