/*
 * Tests the password store. It keeps passwords in a system keyring, reached through a command
 * whose path is given, or in a file under a private folder when the user has asked for that. Each
 * test builds a store from a command path and a folder inside a temporary directory. A second
 * store built on the same folder shows what persists between starts. The mode helper reads
 * permission bits from disk so the tests can check that the file and folder belong to the owner
 * alone.
 */
#include "platform/qt/passwords.h"

#include "platform/qt/qtesting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

unsigned mode(const QString& path) {
  struct stat info {};
  // A failed stat gives 0, so a file that was never written fails the 0600 and 0700 checks instead
  // of passing them.
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return 0;
  return info.st_mode & 0777;
}

class Passwords : public ::testing::Test {
 protected:
  // Creates the one offscreen QApplication that the Qt code needs before any store is built.
  void SetUp() override { qtesting::application(); }
  QString privatefolder() const { return folder.filePath(QStringLiteral("private")); }
  QTemporaryDir folder;
};

TEST_F(Passwords, WithoutKeyringNothingIsWrittenUnlessTheUserAsked) {
  // The command path names nothing, so keyringavailable must be false and only the file could hold
  // a password.
  platform::PasswordStore store(folder.filePath("no-such-tool"), privatefolder());
  EXPECT_FALSE(store.keyringavailable());
  EXPECT_FALSE(store.keepinfile());
  EXPECT_FALSE(store.save("IGS password", "hunter2"));
  EXPECT_FALSE(QFileInfo::exists(store.filepath()));
  EXPECT_FALSE(store.load("IGS password").has_value());
}

TEST_F(Passwords, FileOnRequestIsTheUsersAloneAndRoundTrips) {
  platform::PasswordStore store(folder.filePath("no-such-tool"), privatefolder());
  // From here on, saves go to the file, which does not exist until the first save.
  store.setkeepinfile(true);
  ASSERT_TRUE(store.save("IGS password", "p=ss word%\u00e9"));
  ASSERT_TRUE(store.save("NNGS password", "second"));
  EXPECT_EQ(mode(store.filepath()), 0600u);
  EXPECT_EQ(mode(privatefolder()), 0700u);

  // Built on the same folder, this store must find both the keep-in-file choice and the values
  // saved by the first store.
  platform::PasswordStore again(folder.filePath("no-such-tool"), privatefolder());
  EXPECT_TRUE(again.keepinfile());
  EXPECT_EQ(again.load("IGS password"), QString("p=ss word%\u00e9"));
  // Saving an empty password drops the IGS entry and leaves the NNGS one untouched.
  ASSERT_TRUE(again.save("IGS password", ""));
  EXPECT_FALSE(again.load("IGS password").has_value());
  EXPECT_EQ(again.load("NNGS password"), QString("second"));

  again.setkeepinfile(false);
  // Turning the choice off deletes the file itself, not just its entries.
  EXPECT_FALSE(QFileInfo::exists(again.filepath()));
}

TEST_F(Passwords, KeyringGetsThePasswordOnItsInputNeverOnItsCommandLine) {
  // A stand-in for the keyring client that keeps what it is given.
  const QString log = folder.filePath("arguments.log");
  const QString kept = folder.filePath("kept");
  const QString tool = folder.filePath("secret-tool");
  QFile script(tool);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  // The script logs every argument list, copies its input into the kept file on store, prints that
  // file back on lookup, deletes it on clear, and fails a lookup whose fifth argument is probe.
  script.write(QStringLiteral("#!/bin/sh\n"
                              "echo \"$@\" >> '%1'\n"
                              "case \"$1\" in\n"
                              "  store) cat > '%2' ;;\n"
                              "  lookup) [ \"$5\" = probe ] && exit 1; [ -f '%2' ] && cat '%2' ;;\n"
                              "  clear) rm -f '%2' ;;\n"
                              "esac\n")
                   .arg(log, kept)
                   .toUtf8());
  script.close();
  // Read, write and execute for the owner alone, so the store can run it.
  QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  platform::PasswordStore store(tool, privatefolder());
  ASSERT_TRUE(store.keyringavailable());
  ASSERT_TRUE(store.save("IGS password", "hunter2"));
  EXPECT_EQ(store.load("IGS password"), QString("hunter2"));
  ASSERT_TRUE(store.save("IGS password", ""));
  EXPECT_FALSE(store.load("IGS password").has_value());

  QFile arguments(log);
  ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
  const QByteArray lines = arguments.readAll();
  // The store's argument list must match this line exactly, word for word.
  EXPECT_TRUE(lines.contains("store --label The Brovan: IGS password application brovan setting IGS password"));
  // The log holds every argument list the script was given, so the password must appear in none of
  // them.
  EXPECT_FALSE(lines.contains("hunter2"));
  // The keyring path must not create the password file as well.
  EXPECT_FALSE(QFileInfo::exists(store.filepath()));
}

}  // namespace
