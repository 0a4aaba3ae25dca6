#include "platform/qt/folders.h"
#include "platform/qt/qtesting.h"
#include "platform/qt/sounds.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <malloc.h>

#include <cstdlib>

namespace {

class Folders : public qtesting::DesktopTest {};

TEST_F(Folders, ProgramFolderIsTheBuildTreesDataOrTheSharedFolder) {
  QDir root(folder.path());
  root.mkpath("build/app");
  root.mkpath("build/data");
  root.mkpath("usr/bin");
  EXPECT_EQ(platform::findprogramfolder(root.filePath("build/app")), root.filePath("build/data") + "/");
  EXPECT_EQ(platform::findprogramfolder(root.filePath("usr/bin")),
            root.filePath("usr/share/brovan") + "/");
}

TEST_F(Folders, DataFolderIsCreatedWhenMissing) {
  const QString data = platform::makedatafolder(folder.filePath("local/share"));
  EXPECT_EQ(data, folder.filePath("local/share/Ardenwick/Brovan 12") + "/");
  EXPECT_TRUE(QFileInfo(data).isDir());
  // A path that cannot be a folder gives nothing.
  QFile blocker(folder.filePath("plainfile"));
  blocker.open(QIODevice::WriteOnly);
  blocker.close();
  EXPECT_TRUE(platform::makedatafolder(folder.filePath("plainfile")).isEmpty());
}

class Sounds : public qtesting::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    platform::setfolders({(QString(BROVAN_DATA_DIR) + "/"), folder.path() + "/"});
    platform::setsoundsink([this](const QString& path) { played << QFileInfo(path).fileName(); });
  }
  void TearDown() override {
    platform::setsoundsink(nullptr);
    DesktopTest::TearDown();
  }
  QStringList played;
};

TEST_F(Sounds, EachSoundPlaysOnlyWhileItsSettingIsOn) {
  platform::Settings& settings = platform::gosettings();
  settings[platform::IntName("Beep for")] = 1;
  for (int n = 0; n < platform::soundcount; ++n) {
    EXPECT_TRUE(platform::playsoundeffect(n)) << n;
    EXPECT_EQ(played.last(), platform::sounds[n].file);
  }
  for (platform::IntName name : {platform::IntName("Stone Click"), platform::IntName("Stone Capture"),
                                 platform::IntName("Pass sound"), platform::IntName("Illegal sound"),
                                 platform::IntName("Bad Guess Sound"),
                                 platform::IntName("IGS match sound"), platform::IntName("Beep for")}) {
    settings[name] = 0;
  }
  played.clear();
  for (int n = 0; n < platform::soundcount; ++n) EXPECT_FALSE(platform::playsoundeffect(n)) << n;
  EXPECT_FALSE(platform::playsoundeffect(-1));
  EXPECT_FALSE(platform::playsoundeffect(platform::soundcount));
  EXPECT_TRUE(played.isEmpty());
}

TEST_F(Sounds, MissingFileIsSkipped) {
  platform::setfolders({folder.path() + "/", folder.path() + "/"});
  EXPECT_FALSE(platform::playsoundeffect(platform::blackstone));
  EXPECT_TRUE(played.isEmpty());
}

// A program's whole life with every sound played through the real audio
// output (no test sink): the application object ends, then the statics.
// A sound effect still alive then releases its sample into the multimedia
// library's sample cache, a static that has already deleted its samples:
// it writes into freed memory and posts deletions for samples that are
// gone. The handler registered first runs last, after every static: its
// trim walks the allocator's free lists and stops the process on a link
// such a write has broken (without the per-thread cache, which the child's
// environment turns off, freed blocks go straight to those lists). The
// address sanitizer keeps freed memory aside; there the posted deletions,
// never delivered, fail the leak check at exit.
[[noreturn]] void playthenend() {
  std::atexit([] { malloc_trim(0); });
  {
    static int argc = 1;
    static char name[] = "brovan-tests";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir data;
    platform::setfolders({QString(BROVAN_DATA_DIR) + "/", data.path() + "/"});
    platform::setsoundsink(nullptr);
    platform::gosettings().setdefaults();
    platform::gosettings()[platform::IntName("Beep for")] = 1;
    for (int n = 0; n < platform::soundcount; ++n) {
      if (!platform::playsoundeffect(n)) std::_Exit(2);
    }
    // Time for the samples to load on the cache's own thread.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300) {
      app.processEvents();
      QThread::msleep(5);
    }
  }
  std::exit(0);
}

TEST(SoundsDeathTest, ProgramThatPlayedSoundsEndsCleanly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const QByteArray tunables = qgetenv("GLIBC_TUNABLES");
  qputenv("GLIBC_TUNABLES", "glibc.malloc.tcache_count=0");
  // Where the broken link lands varies from run to run (a third of the
  // runs of the faulty order ended cleanly): several lives.
  for (int life = 0; life < 6 && !HasFailure(); ++life) {
    EXPECT_EXIT(playthenend(), ::testing::ExitedWithCode(0), "") << "life " << life;
  }
  if (tunables.isNull()) {
    qunsetenv("GLIBC_TUNABLES");
  } else {
    qputenv("GLIBC_TUNABLES", tunables);
  }
}

TEST_F(Sounds, ShippedFilesAreWaveFiles) {
  for (const platform::soundinfo& sound : platform::sounds) {
    QFile file((QString(BROVAN_DATA_DIR) + "/") + sound.file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << sound.file;
    const QByteArray header = file.read(44);
    EXPECT_TRUE(header.startsWith("RIFF")) << sound.file;
    EXPECT_EQ(header.mid(8, 8), "WAVEfmt ") << sound.file;
    EXPECT_GT(file.size(), 1000) << sound.file;
  }
}

}  // namespace

#include "platform/qt/appfonts.h"

namespace {

TEST(Appfonts, HeightIsAFortyEighthOfTheScreen) {
  qtesting::application();
  struct Case {
    int screen, height, half;
  };
  for (const Case& c : {Case{1080, 22, 11}, Case{768, 16, 8}, Case{1200, 25, 12}, Case{20, 1, 0}}) {
    const platform::Appfonts fonts = platform::makeappfonts(c.screen);
    EXPECT_EQ(fonts.height, c.height) << c.screen;
    EXPECT_EQ(fonts.halfheight, c.half) << c.screen;
    EXPECT_EQ(fonts.normal.pixelSize(), c.height) << c.screen;
    EXPECT_EQ(fonts.normal.weight(), QFont::Normal);
    EXPECT_EQ(fonts.bold.weight(), QFont::DemiBold);
  }
}

}  // namespace

#include "platform/qt/panes.h"

namespace {

TEST(Panes, CommentPaneWrapsLinesWithHalfTheFontHeightAsMargins) {
  qtesting::application();
  platform::setappfonts(platform::makeappfonts(1080));
  platform::parlocom pane;
  EXPECT_EQ(pane.margin(), 11);
  EXPECT_EQ(pane.lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(pane.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(pane.font().pixelSize(), 22);
  platform::leftsplt column;
  EXPECT_EQ(column.orientation(), Qt::Vertical);
}

}  // namespace
