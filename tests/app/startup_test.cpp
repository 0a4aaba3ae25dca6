/*
 * Tests the application's startup and main-frame commands by calling start() with a scripted UI
 * and a settings store. Tests write the store before start and read it back through reopen(). The
 * scripted UI answers modal dialogs from the ui.dialogs queue in the order they appear, and it
 * records messages, dialog titles, opened URLs and questions. The Startup helpers fill in the
 * usual setup: a stored profile, dialog answers, and game windows that only count how often they
 * are created. A test that starts more than once calls exitinstance() and resets app between
 * starts. FrameCommands runs with a profile already stored.
 */
#include "app/application.h"
#include "apptest.h"
#include "app/dialogs.h"

#include "platform/qt/commandids.h"
#include "platform/qt/folders.h"
#include "platform/qt/qtesting.h"
#include "platform/qt/woodgrain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include <set>

namespace {

namespace cmd = platform::command;
using platform::IntName;

// A document that opens any path, empty files included, so open commands and command-line files
// need no real game contents.
class TestDocument : public platform::Document {
 public:
  bool opendocument(const QString&) override { return true; }
};

class Startup : public apptest::AppTest {
 protected:
  // Game windows that are plain labels, so the commands that open them work.
  app::windowkinds testkinds() {
    app::windowkinds kinds;
    // Every document creation goes through this factory, so made counts the documents of all five
    // kinds together.
    auto make = [this] {
      ++made;
      return std::make_unique<TestDocument>();
    };
    kinds.game = kinds.sgf = kinds.fuseki = kinds.problem = kinds.joseki = make;
    kinds.view = [](platform::Document& d) { return new QLabel(d.title()); };
    return kinds;
  }
  // Writes a single stored profile before start reads the store, so the first-user welcome prompt
  // is not shown; the rank is stored exactly as passed.
  void withuser(const char* name, int rank) {
    store->writeint("Configuration", "Name count", 1);
    store->writestring("Configuration0", "Name", name);
    store->writeint("Configuration0", "Rank", rank);
  }
  // Answers the start dialog by pressing the button of `code` (OK for -1).
  void answerstart(int code, QStringList* texts = nullptr) {
    // Handlers run in queue order, one for each modal dialog, so queuing twice answers two
    // appearances of the start dialog.
    ui.dialogs.push_back([code, texts](QDialog& dialog) {
      // The reference form of dynamic_cast throws std::bad_cast if a different dialog comes up at
      // this point in the queue.
      auto& start = dynamic_cast<app::choices&>(dialog);
      if (texts) *texts << start.welcometext() << start.ranktext();
      if (code >= 0) start.button(code)->click();
      // With -1 no button is pressed and the dialog is simply accepted; the two help buttons are
      // also followed by accept so the modal run returns.
      if (code < 0 || code == app::readmanual || code == app::learnrules) start.accept();
      return start.result();
    });
  }
  // Tests assert a non-null action before they use it, because an id the router does not know
  // gives no action.
  QAction* action(int id) { return app->router().action(id); }

  // Lives in the fixture, so it starts at zero in each test.
  int made = 0;
};

// Queue order: accept the welcome prompt unchanged, press OK on the start dialog with no choice
// while capturing its texts, then reject the start dialog when it comes back.
TEST_F(Startup, FirstStartAsksForAUserThenGreetsThem) {
  ui.dialogs.push_back([](QDialog& dialog) {
    dialog.accept();
    return dialog.result();
  });
  QStringList texts;
  answerstart(-1, &texts);
  // Rejecting the repeated start dialog ends the dialog loop, and start still succeeds; that is
  // why its title appears twice.
  ui.dialogs.push_back([](QDialog&) { return QDialog::Rejected; });
  ASSERT_TRUE(start(options()));
  EXPECT_EQ(ui.dialogtitles, (QStringList{"Welcome to The Brovan", "What do you want to do?",
                                          "What do you want to do?"}));
  // Accepting the welcome prompt unchanged gives the default name and the default rank of 30 kyu.
  EXPECT_EQ(texts, (QStringList{"Welcome Opponent.", "Your rank is 30 kyu."}));
  EXPECT_EQ(platform::gosettings().profilecount(), 1);
  EXPECT_TRUE(app->mainframe()->isVisible());
  // The first start creates the per-user local data folder below the test folder.
  EXPECT_TRUE(QFileInfo(folder.filePath("local/Ardenwick/Brovan 12")).isDir());
  EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
}

// No handler is queued, so the welcome prompt is answered as if by Escape: start fails with exit
// code 0 and no profile is saved.
TEST_F(Startup, EscapeAtTheFirstUserPromptEndsCleanly) {
  EXPECT_FALSE(start(options()));
  EXPECT_EQ(app->exitcode(), 0);
  EXPECT_EQ(ui.dialogtitles, QStringList{"Welcome to The Brovan"});
  EXPECT_EQ(app->exitinstance(), 0);
  EXPECT_EQ(platform::gosettings().profilecount(), 0);
}

TEST_F(Startup, FrameHasItsMenusToolbarAndStatusBar) {
  withuser("Ana", -550);
  ASSERT_TRUE(start(options()));
  QStringList titles;
  for (QAction* popup : app->mainframe()->menuBar()->actions()) titles << popup->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&View", "&Sound", "&Internet", "Updates", "&Help"}));
  QToolBar* toolbar = app->mainframe()->toolbar();
  EXPECT_EQ(toolbar->actions().size(), 30);
  // The small icon size is used below a screen height of 1200; the next test checks that boundary.
  EXPECT_EQ(toolbar->iconSize(), QSize(16, 15));
  EXPECT_TRUE(app->mainframe()->statusBar()->isVisible());
  EXPECT_EQ(app->mainframe()->statusBar()->currentMessage(), "For Help, press F1");
  EXPECT_EQ(app->mainframe()->windowTitle(), "The Brovan");
}

TEST_F(Startup, ToolbarButtonsAreLargeFromAScreenHeightOf1200) {
  withuser("Ana", -550);
  // The pairs sit on either side of the threshold: 1199 keeps 16x15, and 1200 doubles it to 32x30.
  for (const auto& [height, size] : {std::pair{1199, QSize(16, 15)}, std::pair{1200, QSize(32, 30)}}) {
    ASSERT_TRUE(start(options(height)));
    EXPECT_EQ(app->mainframe()->toolbar()->iconSize(), size) << height;
    app->exitinstance();
    // Resetting after exitinstance lets the next start build a fresh application that rereads the
    // store.
    app.reset();
  }
}

TEST_F(Startup, CommandsOfLaterPartsAreDisabledAndSaySo) {
  withuser("Ana", -550);
  ASSERT_TRUE(start(options()));
  // Enabled states are refreshed only by updateall, so they must be refreshed before they are
  // checked.
  app->router().updateall();
  for (int id : {cmd::newgame, cmd::restoregame, cmd::viewprogame, cmd::studyjoseki}) {
    ASSERT_NE(action(id), nullptr) << id;
    EXPECT_FALSE(action(id)->isEnabled()) << id;
    EXPECT_TRUE(action(id)->statusTip().startsWith("Not available yet")) << id;
  }
  for (int id : {cmd::changeuser, cmd::stoneclick, cmd::about, cmd::exit, cmd::exitwithoutsaving,
                 cmd::splashscreen, cmd::statusbar, cmd::helptopics, cmd::tutorial}) {
    EXPECT_TRUE(action(id)->isEnabled()) << id;
  }
  // The server's lists and the match wait for a connection.
  for (int id : {cmd::match, cmd::who, cmd::showgames, cmd::mystats, cmd::savedgames}) {
    ASSERT_NE(action(id), nullptr) << id;
    EXPECT_FALSE(action(id)->isEnabled()) << id;
  }
  // A pending command chosen in the start dialog says why instead of doing nothing.
  app->runcommand(cmd::newgame);
  EXPECT_TRUE(ui.messages.last().startsWith("Not available yet")) << ui.messages.last().toStdString();
}

TEST_F(Startup, EachKeyHasOneOwnerAndMenusShowTheRealKey) {
  withuser("Ana", -550);
  ASSERT_TRUE(start(options()));
  std::set<QAction*> actions;
  // A set is used because the same action may sit both on the frame and in a menu; counting it
  // twice would look like two owners of one key.
  for (QAction* a : app->mainframe()->actions()) actions.insert(a);
  for (QAction* popup : app->mainframe()->menuBar()->actions()) {
    for (QAction* a : popup->menu()->actions()) actions.insert(a);
  }
  std::map<QString, int> owners;
  for (QAction* a : actions) {
    // Counted by key text, so a key given to two different actions reaches 2 and fails the check
    // below.
    for (const QKeySequence& key : a->shortcuts()) ++owners[key.toString()];
  }
  for (const auto& [key, count] : owners) EXPECT_EQ(count, 1) << key.toStdString();
  EXPECT_EQ(owners.count("Ctrl+O"), 1u);
  EXPECT_EQ(owners.count("Ctrl+V"), 1u);
  EXPECT_EQ(action(cmd::open)->shortcut(), QKeySequence("Ctrl+O"));
  // Paste owns two key sequences, and each of them is still counted once.
  EXPECT_EQ(action(cmd::paste)->shortcuts().size(), 2);
  EXPECT_TRUE(action(cmd::restoregame)->shortcut().isEmpty());
  EXPECT_TRUE(action(cmd::viewprogame)->shortcut().isEmpty());
  EXPECT_EQ(action(cmd::newgame)->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(action(cmd::restoregame)->text(), "&Open saved Game...");
}

TEST_F(Startup, SoundToggleFlipsItsSettingAndWritesIt) {
  withuser("Ana", -550);
  ASSERT_TRUE(start(options()));
  EXPECT_TRUE(action(cmd::stoneclick)->isChecked());
  EXPECT_TRUE(app->router().run(cmd::stoneclick));
  EXPECT_FALSE(action(cmd::stoneclick)->isChecked());
  EXPECT_EQ(platform::gosettings()[IntName("Stone Click")], 0);
  // reopen() reads the store before exit, which proves the toggle writes the setting at once.
  EXPECT_EQ(reopen()->readint("Configuration", "Stone Click", 1), 0);
}

TEST_F(Startup, StoredShowCommandThatWouldHideTheFrameStillShowsIt) {
  withuser("Ana", -550);
  // Each stored value gets a fresh start; for every one the frame must come up visible and not
  // minimized.
  for (int stored : {0, 2, 6, 11, -4}) {
    store->writeint("Configuration", "Show CMD", stored);
    ASSERT_TRUE(start(options()));
    EXPECT_TRUE(app->mainframe()->isVisible()) << stored;
    EXPECT_FALSE(app->mainframe()->isMinimized()) << stored;
    app->exitinstance();
    app.reset();
  }
}

TEST_F(Startup, ClosingTheFrameSavesItsPlacement) {
  withuser("Ana", -550);
  store->writeint("Configuration", "Show CMD", 1);
  store->writeint("Configuration", "Window left", 20);
  store->writeint("Configuration", "Window top", 30);
  store->writeint("Configuration", "Window right", 520);
  store->writeint("Configuration", "Window bottom", 430);
  ASSERT_TRUE(start(options()));
  // The stored edges give a width of 520 - 20 = 500 and a height of 430 - 30 = 400.
  EXPECT_EQ(app->mainframe()->geometry().size(), QSize(500, 400));
  app->mainframe()->setGeometry(40, 50, 600, 450);
  app->mainframe()->close();
  app->exitinstance();
  const auto saved = reopen();
  EXPECT_EQ(saved->readint("Configuration", "Show CMD", 0), 1);
  EXPECT_EQ(saved->readint("Configuration", "Window left", 0), 40);
  EXPECT_EQ(saved->readint("Configuration", "Window top", 0), 50);
  // The placement is saved as edges: right is 40 + 600 = 640 and bottom is 50 + 450 = 500.
  EXPECT_EQ(saved->readint("Configuration", "Window right", 0), 640);
  EXPECT_EQ(saved->readint("Configuration", "Window bottom", 0), 500);
}

TEST_F(Startup, MaximizedFrameIsMaximizedAgainNextTime) {
  withuser("Ana", -550);
  store->writeint("Configuration", "Show CMD", 1);
  ASSERT_TRUE(start(options()));
  app->mainframe()->showMaximized();
  // Some window systems ignore maximizing, and the test would then prove nothing, so it skips.
  if (!app->mainframe()->isMaximized()) GTEST_SKIP() << "this platform cannot maximize";
  app->mainframe()->close();
  app->exitinstance();
  app.reset();
  // A maximized frame is stored as Show CMD 3, and the next start maximizes again from that value.
  EXPECT_EQ(reopen()->readint("Configuration", "Show CMD", 0), 3);
  ASSERT_TRUE(start(options()));
  EXPECT_TRUE(app->mainframe()->isMaximized());
}

TEST_F(Startup, MissingOrDamagedGrainGivesOneMessageAndAPlainBoard) {
  withuser("Ana", -550);
  const QString program = folder.filePath("program");
  QDir().mkpath(program);
  struct Case {
    const char* what;
    QByteArray bytes;  // empty: no file
  };
  // The missing case runs first with no file; the damaged case writes 80 zero bytes.
  const Case cases[] = {{"missing", {}}, {"damaged", QByteArray(80, '\0')}};
  for (const Case& c : cases) {
    // Removing first keeps the missing case free of any grain.bmp left by an earlier run.
    QFile::remove(program + "/grain.bmp");
    if (!c.bytes.isEmpty()) {
      QFile grain(program + "/grain.bmp");
      ASSERT_TRUE(grain.open(QIODevice::WriteOnly));
      grain.write(c.bytes);
    }
    ui.messages.clear();
    app::startoptions o = options();
    o.programfolder = program;
    ASSERT_TRUE(start(o)) << c.what;
    EXPECT_EQ(ui.messages.size(), 1) << c.what;
    EXPECT_TRUE(ui.messages.value(0).contains("grain.bmp")) << c.what;
    // A width of 8 marks the plain fallback board texture; the shipped file is wider, as the next
    // test checks.
    EXPECT_EQ(platform::woodgrain().width, 8) << c.what;
    EXPECT_TRUE(app->mainframe()->isVisible()) << c.what;
    app->exitinstance();
    app.reset();
  }
}

TEST_F(Startup, ShippedGrainIsUsedWithoutAMessage) {
  withuser("Ana", -550);
  ASSERT_TRUE(start(options()));
  EXPECT_GT(platform::woodgrain().width, 8);
  EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(Startup, CommandLineSwitchAndFileSkipSplashAndStartDialog) {
  withuser("Ana", -550);
  // The stored splash setting is on, so its absence proves that the command line skips the splash.
  store->writeint("Configuration", "View splash", 1);
  QFile record(folder.filePath("set.prb"));
  ASSERT_TRUE(record.open(QIODevice::WriteOnly));
  record.close();
  app::startoptions o = options();
  o.arguments = QStringList{"/problem", record.fileName()};
  ASSERT_TRUE(start(o, testkinds()));
  // The /problem switch puts the application into test mode 1 and opens the named file directly.
  EXPECT_EQ(app->testmode(), 1);
  EXPECT_EQ(app->documents().documents().size(), 1u);
  EXPECT_TRUE(ui.dialogtitles.isEmpty());
  for (QWidget* window : QApplication::topLevelWidgets()) {
    EXPECT_EQ(qobject_cast<app::splashtuvo*>(window), nullptr);
  }
  EXPECT_EQ(app->mainframe()->mdiarea()->subWindowList().size(), 1);
}

TEST_F(Startup, StartDialogComesBackAfterEnterAndHelpButtonsOpenNothingElse) {
  withuser("Ana", -550);
  // The first answer presses OK with no choice and the dialog comes back; the second presses the
  // rules button, which opens the tutor page and accepts.
  answerstart(-1);
  answerstart(app::learnrules);
  ASSERT_TRUE(start(options(), testkinds()));
  EXPECT_EQ(ui.dialogtitles.size(), 2);
  ASSERT_EQ(ui.urls.size(), 1);
  EXPECT_TRUE(ui.urls[0].toLocalFile().endsWith("help/tutor.html"));
  EXPECT_TRUE(QFileInfo::exists(ui.urls[0].toLocalFile()));
  // Neither help button creates a document, so the factory count stays at zero.
  EXPECT_EQ(made, 0);
}

TEST_F(Startup, StartChoiceRunsItsCommand) {
  withuser("Ana", -550);
  answerstart(app::playgo);
  ASSERT_TRUE(start(options(), testkinds()));
  EXPECT_EQ(made, 1);
  ASSERT_EQ(app->documents().documents().size(), 1u);
  EXPECT_EQ(app->documents().documents()[0]->doctemplate()->extension(), ".go");
}

TEST_F(Startup, OpenCommandSendsProblemFilesToTheProblemTemplate) {
  withuser("Ana", -550);
  ASSERT_TRUE(start(options(), testkinds()));
  // Upper-case name and extension: the .prb template is still chosen, so extension matching
  // ignores case.
  const QString file = folder.filePath("games/SET.PRB");
  QDir().mkpath(folder.filePath("games"));
  QFile(file).open(QIODevice::WriteOnly);
  ui.files.push_back(file);
  EXPECT_TRUE(app->router().run(cmd::open));
  ASSERT_EQ(app->documents().documents().size(), 1u);
  EXPECT_EQ(app->documents().documents()[0]->doctemplate()->extension(), ".prb");
  // The folder of the chosen file is stored as the next open directory.
  EXPECT_EQ(platform::gosettings().text("Open directory"), folder.filePath("games").toStdString());
  EXPECT_EQ(ui.filedialogtitles.last(), "Open a game file to view, edit, or continue play.");
}

}  // namespace

namespace {

class FrameCommands : public Startup {
 protected:
  void SetUp() override {
    Startup::SetUp();
    withuser("Ana", -550);
  }
};

TEST_F(FrameCommands, HelpCommandsOpenTheShippedPages) {
  ASSERT_TRUE(start(options()));
  struct Case {
    int id;
    const char* page;
  };
  // Help topics and help open the same page; the tutorial has its own page.
  for (const Case& c : {Case{cmd::helptopics, "help/tuvo.html"}, Case{cmd::help, "help/tuvo.html"},
                        Case{cmd::tutorial, "help/tutor.html"}}) {
    ui.urls.clear();
    EXPECT_TRUE(app->router().run(c.id)) << c.id;
    ASSERT_EQ(ui.urls.size(), 1) << c.id;
    EXPECT_TRUE(ui.urls[0].toLocalFile().endsWith(c.page)) << c.id;
    EXPECT_TRUE(QFileInfo::exists(ui.urls[0].toLocalFile())) << c.id;
  }
}

TEST_F(FrameCommands, StatusBarToggleIsStoredAndShown) {
  ASSERT_TRUE(start(options()));
  EXPECT_TRUE(app->router().run(cmd::statusbar));
  EXPECT_FALSE(app->mainframe()->statusBar()->isVisible());
  // The toggle is written to the store at once, and the second start reads it to hide the status
  // bar again.
  EXPECT_EQ(reopen()->readint("Configuration", "Status bar", 1), 0);
  app->exitinstance();
  app.reset();
  ASSERT_TRUE(start(options()));
  EXPECT_FALSE(app->mainframe()->statusBar()->isVisible());
}

TEST_F(FrameCommands, ExitWithoutSavingClosesChangedWindowsWithoutAsking) {
  ASSERT_TRUE(start(options(), testkinds()));
  ASSERT_TRUE(app->router().run(cmd::newgame));
  app->documents().documents()[0]->setmodified(true);
  // Cancel answers the save question for the modified document, so the plain exit is abandoned.
  ui.answers.push_back(platform::Answer::cancel);
  EXPECT_TRUE(app->router().run(cmd::exit));
  EXPECT_EQ(ui.questions.size(), 1);  // asked, and the user kept the window
  EXPECT_TRUE(app->mainframe()->isVisible());
  EXPECT_TRUE(app->router().run(cmd::exitwithoutsaving));
  EXPECT_EQ(ui.questions.size(), 1);
  EXPECT_FALSE(app->mainframe()->isVisible());
  EXPECT_TRUE(app->documents().documents().empty());
  // Clears the process-wide flag the command leaves set, so later tests start without it.
  platform::setexitwithoutsaving(false);
}

TEST_F(FrameCommands, SolveProblemsAsksTheProblemSetForRandomProblems) {
  store->writeint("Configuration", "View coords", 1);
  ASSERT_TRUE(start(options(), testkinds()));
  EXPECT_TRUE(app->router().run(cmd::solveproblems));
  ASSERT_EQ(app->documents().documents().size(), 1u);
  const platform::Document* problems = app->documents().documents()[0];
  EXPECT_EQ(problems->title(), "RANDOMPROBLEMS.prb");
  EXPECT_EQ(problems->doctemplate()->extension(), ".prb");
  // The generated problem set is not added to the recent files.
  EXPECT_TRUE(app->documents().recentfiles().files().isEmpty());
  // Solving problems writes View coords as 0 in the store.
  EXPECT_EQ(reopen()->readint("Configuration", "View coords", 1), 0);
}

TEST_F(FrameCommands, ClosingWhileMinimizedKeepsTheSavedPlacement) {
  store->writeint("Configuration", "Show CMD", 1);
  store->writeint("Configuration", "Window left", 20);
  store->writeint("Configuration", "Window right", 520);
  ASSERT_TRUE(start(options()));
  app->mainframe()->showMinimized();
  if (!app->mainframe()->isMinimized()) GTEST_SKIP() << "this platform cannot minimize";
  app->mainframe()->close();
  app->exitinstance();
  // Closing while minimized keeps the stored show value and edges instead of saving the minimized
  // placement.
  EXPECT_EQ(reopen()->readint("Configuration", "Show CMD", 0), 1);
  EXPECT_EQ(reopen()->readint("Configuration", "Window right", 0), 520);
}

}  // namespace
