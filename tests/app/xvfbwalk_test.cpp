// The program as a user meets it, on a real X display (Xvfb with openbox)
// driven by xdotool: a short walk through new games, Save As, Open, the
// Window menu and the help window; and the two ways a desktop session
// ends a program (SIGTERM at logout, the display going away), which must
// end it promptly without a question nobody is there to answer.
#include "tests/app/xsession.h"
#include "tests/scratchfolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <csignal>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// A user who has been here before: no first-user or start questions other
// than the start dialog, no splash, no update checks; the computer plays
// neither colour so the walk's moves are its own.
void seedsettings(const fs::path& home) {
  QSettings settings(QString::fromStdString((home / "config" / "Ardenwick" / "The Brovan.ini").string()),
                     QSettings::IniFormat);
  settings.setValue(QStringLiteral("Configuration/Name count"), 1);
  settings.setValue(QStringLiteral("Configuration/Current USer"), 0);
  settings.setValue(QStringLiteral("Configuration/View splash"), 0);
  settings.setValue(QStringLiteral("Configuration/Never Update"), 1);
  settings.setValue(QStringLiteral("Configuration/Never Update Data"), 1);
  settings.setValue(QStringLiteral("Configuration/Computer plays"), 2);
  settings.setValue(QStringLiteral("Configuration/Board size"), 19);
  settings.setValue(QStringLiteral("Configuration/Handicap"), 0);
  settings.setValue(QStringLiteral("Configuration0/Name"), QStringLiteral("Walker"));
  settings.setValue(QStringLiteral("Configuration0/Rank"), -1050);
  settings.setValue(QStringLiteral("Configuration0/Ranked"), 0);
  settings.setValue(QStringLiteral("Configuration0/Setup"), 0);
  settings.sync();
}

class XvfbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString missing = xsession::missingtools();
    if (!missing.isEmpty()) GTEST_SKIP() << missing.toStdString() << " is not installed (build.sh installs it)";
    x = std::make_unique<xsession>();
    ASSERT_TRUE(x->ready()) << "no X display with a window manager";
    home = std::make_unique<scratchfolder>("xvfb");
    seedsettings(home->path());
  }
  void TearDown() override {
    if (program && program->state() != QProcess::NotRunning) {
      program->kill();
      program->waitForFinished(5000);
    }
  }

  // Starts the program on the display; the frame's window id.
  QString start() {
    program = std::make_unique<QProcess>();
    QProcessEnvironment e = x->environment();
    const QString h = QString::fromStdString(home->path().string());
    e.insert(QStringLiteral("HOME"), h);
    e.insert(QStringLiteral("XDG_CONFIG_HOME"), h + QStringLiteral("/config"));
    e.insert(QStringLiteral("XDG_DATA_HOME"), h + QStringLiteral("/data"));
    // Leaks of the display libraries are not what these tests look at.
    e.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    program->setProcessEnvironment(e);
    program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program->start(QString::fromUtf8(BROVAN_PROGRAM), {});
    if (!program->waitForStarted(20000)) return {};
    // The start dialog comes over the frame; Escape leaves the frame alone.
    // The sanitised program starts slowly on a busy machine: these waits end
    // as soon as the window is there.
    const QString dialog = x->waitwindow(QStringLiteral("^What do you want to do\\?$"), 180000);
    if (dialog.isEmpty()) return {};
    x->activate(dialog);
    x->key(QStringLiteral("Escape"));
    if (!x->waitgone(QStringLiteral("^What do you want to do\\?$"), 60000)) return {};
    return x->waitwindow(QStringLiteral("^The Brovan"), 120000);
  }

  // File > New Game, the dialog's OK; false when no game window came.
  bool newgame(const QString& frame) {
    x->activate(frame);
    x->key(QStringLiteral("alt+f"));
    x->key(QStringLiteral("n"));
    const QString dialog = x->waitwindow(QStringLiteral("^New game for Walker"));
    if (dialog.isEmpty()) return false;
    x->activate(dialog);
    x->key(QStringLiteral("Return"));
    return x->waitgone(QStringLiteral("^New game for Walker"));
  }

  // Game > Move (Alt+M) with the point's coordinates.
  bool play(const QString& frame, const QString& point) {
    x->activate(frame);
    x->key(QStringLiteral("alt+m"));
    const QString dialog = x->waitwindow(QStringLiteral("^Move Coordinates$"));
    if (dialog.isEmpty()) return false;
    x->activate(dialog);
    x->type(point);
    x->key(QStringLiteral("Return"));
    return x->waitgone(QStringLiteral("^Move Coordinates$"));
  }

  // A file dialog: the whole path into its name field, then Return.
  bool choosefile(const QString& titlepattern, const QString& path) {
    const QString dialog = x->waitwindow(titlepattern);
    if (dialog.isEmpty()) return false;
    x->activate(dialog);
    x->key(QStringLiteral("ctrl+a"));
    x->type(path);
    x->key(QStringLiteral("Return"));
    return x->waitgone(titlepattern);
  }

  // Waits for the program to end; the milliseconds it took, -1 when it
  // did not end within the time.
  qint64 waitend(int timeoutms) {
    QElapsedTimer clock;
    clock.start();
    if (!program->waitForFinished(timeoutms)) return -1;
    return clock.elapsed();
  }

  std::unique_ptr<xsession> x;
  std::unique_ptr<scratchfolder> home;
  std::unique_ptr<QProcess> program;
};

using XvfbWalk = XvfbTest;

TEST_F(XvfbWalk, NewGameSaveAsOpenWindowMenuAndHelp) {
  const QString frame = start();
  ASSERT_FALSE(frame.isEmpty()) << "the frame window did not come";
  EXPECT_EQ(x->title(frame), QStringLiteral("The Brovan"));

  // A first game of three moves, saved under a new name.
  ASSERT_TRUE(newgame(frame));
  EXPECT_EQ(x->waittitle(frame, QStringLiteral("The Brovan - [Untitled]")), QStringLiteral("The Brovan - [Untitled]"));
  for (const char* point : {"D4", "Q16", "Q4"}) ASSERT_TRUE(play(frame, QString::fromLatin1(point))) << point;
  const QString saved = QString::fromStdString((home->path() / "games" / "walk.sgf").string());
  QDir().mkpath(QFileInfo(saved).path());
  x->activate(frame);
  x->key(QStringLiteral("alt+f"));
  x->key(QStringLiteral("a"));
  ASSERT_TRUE(choosefile(QStringLiteral("^Save Go File As:$"), saved));
  // The frame names the game once, by its file.
  EXPECT_EQ(x->waittitle(frame, QStringLiteral("The Brovan - [walk.sgf]")), QStringLiteral("The Brovan - [walk.sgf]"));
  QFile file(saved);
  ASSERT_TRUE(xsession::waitfor([&] { return file.exists(); }, 10000));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.startsWith("(;")) << text.toStdString();
  EXPECT_NE(text.indexOf(";B[dp]"), -1) << text.toStdString();
  EXPECT_NE(text.indexOf(";W[pd]"), -1) << text.toStdString();
  EXPECT_NE(text.indexOf(";B[pp]"), -1) << text.toStdString();

  // A second game on top; File > Open of the saved file brings the first
  // back, and the Window menu moves between the two.
  ASSERT_TRUE(newgame(frame));
  EXPECT_EQ(x->waittitle(frame, QStringLiteral("The Brovan - [Untitled]")), QStringLiteral("The Brovan - [Untitled]"));
  x->activate(frame);
  x->key(QStringLiteral("alt+f"));
  x->key(QStringLiteral("o"));
  x->key(QStringLiteral("Return"));
  ASSERT_TRUE(choosefile(QStringLiteral("^Open a game file"), saved));
  EXPECT_EQ(x->waittitle(frame, QStringLiteral("The Brovan - [walk.sgf]")), QStringLiteral("The Brovan - [walk.sgf]"));
  x->activate(frame);
  x->key(QStringLiteral("alt+w"));
  x->key(QStringLiteral("2"));
  EXPECT_EQ(x->waittitle(frame, QStringLiteral("The Brovan - [Untitled]")), QStringLiteral("The Brovan - [Untitled]"));
  x->activate(frame);
  x->key(QStringLiteral("alt+w"));
  x->key(QStringLiteral("1"));
  EXPECT_EQ(x->waittitle(frame, QStringLiteral("The Brovan - [walk.sgf]")), QStringLiteral("The Brovan - [walk.sgf]"));

  // Help > Help Topics shows the manual in the program's help window.
  x->activate(frame);
  x->key(QStringLiteral("alt+h"));
  x->key(QStringLiteral("Return"));
  EXPECT_FALSE(x->waitwindow(QStringLiteral("^The Brovan manual$")).isEmpty()) << "no help window";

  // The session ends the program: nothing is modified, it ends at once.
  ::kill(static_cast<pid_t>(program->processId()), SIGTERM);
  const qint64 took = waitend(20000);
  EXPECT_GE(took, 0) << "the program did not end after SIGTERM";
  EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program->exitCode(), 0);
}

using XvfbSession = XvfbTest;

// A modified game and SIGTERM: no "Save changes?" waits for an answer; the
// changes are kept in the data folder's Recovered folder.
TEST_F(XvfbSession, TermSignalEndsPromptlyAndKeepsChanges) {
  const QString frame = start();
  ASSERT_FALSE(frame.isEmpty());
  ASSERT_TRUE(newgame(frame));
  ASSERT_TRUE(play(frame, QStringLiteral("K10")));
  ::kill(static_cast<pid_t>(program->processId()), SIGTERM);
  const qint64 took = waitend(20000);
  ASSERT_GE(took, 0) << "the program did not end after SIGTERM";
  EXPECT_LT(took, 15000);
  EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program->exitCode(), 0);
  const QDir recovered(QString::fromStdString((home->path() / "data" / "Ardenwick" / "Brovan 12" / "Recovered").string()));
  const QStringList files = recovered.entryList({QStringLiteral("*.sgf")}, QDir::Files);
  ASSERT_EQ(files.size(), 1) << recovered.path().toStdString();
  QFile file(recovered.filePath(files.first()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_NE(file.readAll().indexOf(";B[jj]"), -1);
}

// The display goes away under the program (its X connection breaks): the
// program ends by itself, whatever its engine thread is doing.
TEST_F(XvfbSession, LostDisplayEndsProgram) {
  const QString frame = start();
  ASSERT_FALSE(frame.isEmpty());
  ASSERT_TRUE(newgame(frame));
  ASSERT_TRUE(play(frame, QStringLiteral("K10")));
  x->killserver();
  const qint64 took = waitend(20000);
  ASSERT_GE(took, 0) << "the program kept running without its display";
  EXPECT_LT(took, 15000);
  EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
  EXPECT_NE(program->exitCode(), 0);
}

}  // namespace
