/*
 * Tests how platform::Settings reads from and writes to a SettingsStore, an INI file accessed
 * through QSettings. General values live in the Configuration section, and each profile in use has
 * its own ConfigurationN section. read loads a fresh Settings from a store, and reopen from the
 * fixture gives a new store on the same file, so earlier writes are read back from disk. The cases
 * cover defaults, values corrected on reading, clamping of the profile count and current user,
 * rank and setup mirrored from profile 0, passwords kept out of the file, and a single report when
 * a write fails. RankText checks how a rating becomes kyu or dan text.
 */
#include "platform/qt/gosettings.h"

#include "platform/qt/qtesting.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdlib>
#include <unistd.h>

namespace {

using platform::IntName;
using platform::Settings;

class SettingsRecord : public qtesting::DesktopTest {
 protected:
  // Each call builds a new Settings, so nothing carries over from an earlier read.
  Settings read(const platform::SettingsStore& from) {
    Settings settings;
    settings.readsettings(from, nullptr);
    return settings;
  }
};

TEST_F(SettingsRecord, FreshStoreGivesDefaults) {
  const Settings settings = read(*store);
  EXPECT_EQ(settings[IntName("Board size")], 9);
  EXPECT_EQ(settings[IntName("Komi")], 325);
  EXPECT_EQ(settings[IntName("Threads")], 64);
  EXPECT_EQ(settings[IntName("Max Memory")], 300);
  EXPECT_EQ(settings[IntName("IGS port")], 6969);
  EXPECT_EQ(settings[IntName("Show CMD")], 3);
  EXPECT_EQ(settings.text("Modem Call"), "AT&FE1V1X4Q0&D2S0=0DT");
  EXPECT_EQ(settings.text("Modem Hang Up"), settings.text("Modem Answer"));
  EXPECT_EQ(settings.text("White base time"), "0:15");
  // A fresh store has no profiles, yet currentprofile still returns one named Opponent.
  EXPECT_EQ(settings.profilecount(), 0);
  EXPECT_EQ(settings.currentuser(), 0);
  EXPECT_EQ(settings.currentprofile().name, "Opponent");
  EXPECT_EQ(settings[IntName("Rank")], -3000);
}

TEST_F(SettingsRecord, LevelsAboveSevenReadAsFourAndModemPlayIsNeverRestored) {
  struct Case {
    int stored;
    int read;
  };
  // Stored levels 9 and 8 read back as 4, while 7, 0 and -1 are kept; Two Player by Modem is
  // stored as 1 each time and always reads back as 0.
  for (const Case& c : {Case{9, 4}, Case{8, 4}, Case{7, 7}, Case{0, 0}, Case{-1, -1}}) {
    store->writeint("Configuration", "Playing level white", c.stored);
    store->writeint("Configuration", "Playing level black", c.stored);
    store->writeint("Configuration", "Two Player by Modem", 1);
    const Settings settings = read(*reopen());
    EXPECT_EQ(settings[IntName("Playing level white")], c.read) << c.stored;
    EXPECT_EQ(settings[IntName("Playing level black")], c.read) << c.stored;
    EXPECT_EQ(settings[IntName("Two Player by Modem")], 0);
  }
}

TEST_F(SettingsRecord, ThirtyProfilesAndTextsRoundTrip) {
  Settings written;
  // Fills the whole table of maxprofiles entries and makes the last one current, so every profile
  // section is written.
  written[IntName("Name count")] = platform::maxprofiles;
  written[IntName("Current USer")] = 29;
  for (int i = 0; i < platform::maxprofiles; ++i) {
    platform::userprofile& p = written.profiles[i];
    // One name carries non-ASCII text, which must survive the file's encoding.
    p.name = "Player " + std::to_string(i) + (i == 3 ? " Jürgen" : "");
    p.rank = -2000 + 100 * i;
    // Each field gets a value that depends on i, so profiles that were swapped or shifted would
    // not compare equal.
    p.ranked = i % 2;
    p.setup = (i + 1) % 2;
    p.difficulty = i % 3;
    p.easy = i;
    p.medium = 2 * i;
    p.hard = 3 * i;
  }
  written.settext("GTP command 2", "gnugo --mode gtp --level 3");
  written.settext("Open directory", "/home/someone/go games");
  written[IntName("Komi")] = 275;
  ASSERT_TRUE(written.writesettings(*store, nullptr, ui));

  const Settings again = read(*reopen());
  EXPECT_EQ(again.profiles, written.profiles);
  EXPECT_EQ(again.profilecount(), platform::maxprofiles);
  EXPECT_EQ(again.currentuser(), 29);
  EXPECT_EQ(again.text("GTP command 2"), "gnugo --mode gtp --level 3");
  EXPECT_EQ(again.text("Open directory"), "/home/someone/go games");
  EXPECT_EQ(again[IntName("Komi")], 275);
  EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(SettingsRecord, EveryValueIsWrittenInItsSection) {
  Settings settings;
  settings[IntName("Name count")] = 1;
  ASSERT_TRUE(settings.writesettings(*store, nullptr, ui));
  store->flush();
  QSettings file(inifile(), QSettings::IniFormat);
  // No key sits outside a section.
  EXPECT_TRUE(file.childKeys().isEmpty()) << file.childKeys().join(',').toStdString();
  // With a name count of 1, only profile section 0 is written besides the general one.
  EXPECT_EQ(file.childGroups(), (QStringList{"Configuration", "Configuration0"}));
  file.beginGroup("Configuration");
  // Every integer and every text but the three passwords.
  EXPECT_EQ(file.allKeys().size(), static_cast<int>(platform::intsettings.size() +
                                                    platform::textsettings.size() - 3));
}

TEST_F(SettingsRecord, RankAndSetupFollowTheFirstProfile) {
  Settings written;
  written[IntName("Name count")] = 2;
  // Profile 1 is current, yet Rank and Setup in the general section come from profile 0.
  written[IntName("Current USer")] = 1;
  written.profiles[0].rank = -550;
  written.profiles[0].setup = 1;
  written.profiles[1].rank = 50;
  ASSERT_TRUE(written.writesettings(*store, nullptr, ui));
  EXPECT_EQ(store->readint("Configuration", "Rank", 0), -550);
  EXPECT_EQ(store->readint("Configuration", "Setup", 0), 1);

  // The profile's own section wins over the mirrored values.
  store->writeint("Configuration", "Rank", -1200);
  const Settings again = read(*reopen());
  // Reading takes Rank from profile 0's own section, -550, and ignores the -1200 just written,
  // while the current profile keeps its own 50.
  EXPECT_EQ(again[IntName("Rank")], -550);
  EXPECT_EQ(again.currentprofile().rank, 50);
}

TEST_F(SettingsRecord, OnlyProfilesInUseAreReadAndWritten) {
  // Sets up a section beyond the count of 3 before writing.
  store->writestring("Configuration3", "Name", "Left alone");
  Settings written;
  written[IntName("Name count")] = 3;
  written.profiles[3].name = "Not in use";
  ASSERT_TRUE(written.writesettings(*store, nullptr, ui));
  // Writing leaves that section as it was, and reading ignores it, so profile 3 keeps the default
  // name.
  EXPECT_EQ(store->readstring("Configuration3", "Name", ""), "Left alone");
  EXPECT_EQ(read(*reopen()).profiles[3].name, "Opponent");
}

TEST_F(SettingsRecord, StoredCountsAreClampedToTheProfileTable) {
  struct Case {
    int count, current, wantcount, wantcurrent;
  };
  // A count of 45 becomes 30 and a current user of 40 becomes 29; with a count of 3, a current
  // user of 9 becomes 2 and -2 becomes 0; a negative count gives 0 profiles and current user 0.
  for (const Case& c : {Case{-5, 7, 0, 0}, Case{45, 40, 30, 29}, Case{3, 9, 3, 2},
                        Case{3, -2, 3, 0}, Case{2, 1, 2, 1}}) {
    store->writeint("Configuration", "Name count", c.count);
    store->writeint("Configuration", "Current USer", c.current);
    Settings settings = read(*reopen());
    EXPECT_EQ(settings.profilecount(), c.wantcount) << c.count;
    EXPECT_EQ(settings.currentuser(), c.wantcurrent) << c.current;
    // Writing back stores the clamped values.
    ASSERT_TRUE(settings.writesettings(*store, nullptr, ui));
    EXPECT_EQ(store->readint("Configuration", "Name count", -99), c.wantcount);
  }
}

// A store that refuses every write, as a read-only settings file does.
class RefusingStore : public platform::SettingsStore {
 public:
  using SettingsStore::SettingsStore;
  // Counts each attempt and fails it, so the test can check that writing stopped after the first
  // refusal.
  bool writeint(const QString&, const QString&, int) override {
    ++attempts;
    return false;
  }
  bool writestring(const QString&, const QString&, const QString&) override {
    ++attempts;
    return false;
  }
  int attempts = 0;
};

TEST_F(SettingsRecord, RefusedWriteReportsOnceAndWritesNothingMore) {
  Settings original;
  original[IntName("Name count")] = 1;
  original.profiles[0].name = "Kept";
  original.settext("GTP folder 0", "/opt/engines");
  ASSERT_TRUE(original.writesettings(*store, nullptr, ui));
  store->flush();

  // This store opens the same file, so reading afterwards shows what the refused write left there.
  RefusingStore refusing(inifile());
  Settings changed = original;
  changed.profiles[0].name = "Lost";
  changed.settext("GTP folder 0", "/elsewhere");
  // The first refusal ends writesettings, giving one message and one attempt.
  EXPECT_FALSE(changed.writesettings(refusing, nullptr, ui));
  EXPECT_EQ(ui.messages, QStringList{"Failed to write registry"});
  EXPECT_EQ(refusing.attempts, 1);

  // The file still holds the values from the earlier successful write.
  const Settings again = read(*reopen());
  EXPECT_EQ(again.profiles[0].name, "Kept");
  EXPECT_EQ(again.text("GTP folder 0"), "/opt/engines");
}

// File modes do not bind the superuser (CI runs as root): there the
// folder is made immutable instead, which binds root too.
class ReadOnlyFolder {
 public:
  // As root, the constructor tries chattr +i on the folder and ok reports whether that worked;
  // otherwise it makes the file readable by its owner only.
  explicit ReadOnlyFolder(const QString& file) : folder_(QFileInfo(file).absolutePath()) {
    if (::geteuid() == 0) {
      immutable_ = std::system(("chattr +i '" + folder_.toStdString() + "' 2>/dev/null").c_str()) == 0;
      ok_ = immutable_;
    } else {
      ok_ = QFile::setPermissions(file, QFile::ReadOwner);
    }
  }
  // Clears the immutable flag only if this object set it, so the folder is writable again after
  // the test.
  ~ReadOnlyFolder() {
    if (immutable_) std::system(("chattr -i '" + folder_.toStdString() + "'").c_str());
  }
  bool ok() const { return ok_; }

 private:
  QString folder_;
  bool immutable_ = false;
  bool ok_ = false;
};

TEST_F(SettingsRecord, ReadOnlyFileReportsOnceAndKeepsItsValues) {
  Settings original;
  original[IntName("Board size")] = 13;
  ASSERT_TRUE(original.writesettings(*store, nullptr, ui));
  store->flush();
  ReadOnlyFolder guard(inifile());
  // Where neither method works, the test is skipped rather than failed.
  if (!guard.ok()) GTEST_SKIP() << "cannot make the settings file read-only here";
  platform::SettingsStore readonly(inifile());
  Settings changed = original;
  changed[IntName("Board size")] = 19;
  EXPECT_FALSE(changed.writesettings(readonly, nullptr, ui));
  // The whole failed write gives a single message.
  EXPECT_EQ(ui.messages.size(), 1);
  // What is on disk is untouched (read as bytes: stores of one process
  // share Qt's in-memory copy of the file).
  QFile file(inifile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.contains("Board%20size=13")) << bytes.toStdString();
  EXPECT_FALSE(bytes.contains("Board%20size=19"));
}

TEST_F(SettingsRecord, PasswordsNeverReachTheSettingsFile) {
  Settings settings;
  // Both passwords are set before writing, and the file's bytes are then searched for the prefix
  // they share, so neither value may appear in any form.
  settings.settext("IGS password", "s3cret-igs");
  settings.settext("Other password", "s3cret-other");
  ASSERT_TRUE(settings.writesettings(*store, nullptr, ui));
  store->flush();
  QFile file(inifile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_FALSE(bytes.contains("s3cret")) << bytes.toStdString();
  // Still known for this run.
  EXPECT_EQ(settings.text("IGS password"), "s3cret-igs");
}

TEST_F(SettingsRecord, PasswordLeftInTheClearIsTakenOutOfTheFile) {
  // A password stored as plain text in the general section is still read, and the next write
  // removes its key.
  store->writestring("Configuration", "NNGS password", "old-clear");
  Settings settings = read(*reopen());
  EXPECT_EQ(settings.text("NNGS password"), "old-clear");
  ASSERT_TRUE(settings.writesettings(*store, nullptr, ui));
  EXPECT_FALSE(reopen()->contains("Configuration", "NNGS password"));
}

TEST(RankText, KyuBelowMinus99AndDanFromThere) {
  struct Case {
    int rating;
    const char* text;
  };
  // Each hundred points is one grade: -199 to -100 read as 1 kyu, -99 and -50 as 1 dan, 0 and 50
  // as 2 dan, 100 as 3 dan, and -3000 as 30 kyu.
  for (const Case& c : {Case{-3000, "30 kyu"}, Case{-199, "1 kyu"}, Case{-150, "1 kyu"},
                        Case{-100, "1 kyu"}, Case{-99, "1 dan"}, Case{-50, "1 dan"},
                        Case{0, "2 dan"}, Case{50, "2 dan"}, Case{100, "3 dan"}}) {
    EXPECT_EQ(platform::userranktext(c.rating), c.text) << c.rating;
  }
}

}  // namespace
