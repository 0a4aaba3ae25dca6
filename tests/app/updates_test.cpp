// Online updates against a small HTTP server on 127.0.0.1 that the tests
// run and stage: the problem update (its index, each file, errors, slow
// answers and Cancel), the version check and its offer, and the empty
// update address, with which nothing reaches the network.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHostAddress>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/updates.h"
#include "platform/qt/gosettings.h"
#include "platform/qt/qtesting.h"

namespace {

namespace fs = std::filesystem;

// A one-request-a-connection HTTP server with staged answers by path.
class StagedServer : public QObject {
 public:
  // One staged reply: HTTP status, body, and how many milliseconds to wait before sending it.
  struct Answer {
    int status = 200;
    std::string body;
    int delayms = 0;
  };
  std::map<std::string, Answer> answers;  // by path below the address, e.g. "problems/updated.txt"
  // Paths in arrival order, with the /brovan/ prefix removed, so they compare directly with the
  // keys of answers.
  std::vector<std::string> requested;
  // One User-Agent value for each request that sent the header.
  std::vector<std::string> agents;
  // Counts accepted connections, so a test can prove that nothing reached the server at all.
  int connections = 0;

  StagedServer() {
    // Port 0 lets the system choose a free port; address() reports it.
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      // One newConnection signal can stand for several waiting sockets, so the loop drains them
      // all.
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ++connections;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readrequest(socket); });
        // Each socket deletes itself after the client or the server closes it.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  // The /brovan base path here is the prefix that readrequest strips again.
  std::string address() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/brovan"; }

 private:
  // Collects bytes per socket until the blank line that ends the headers, so a request split over
  // several reads is still parsed once. The request line "GET /brovan/problems/lvl1.prb HTTP/1.1"
  // gives the path problems/lvl1.prb. Any body is ignored.
  void readrequest(QTcpSocket* socket) {
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0) return;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    std::string path = first.value(1).toStdString();
    const std::string prefix = "/brovan/";
    if (path.rfind(prefix, 0) == 0) path = path.substr(prefix.size());
    requested.push_back(path);
    for (const QByteArray& line : lines) {
      // Eleven is the length of "user-agent:", so mid(11) keeps only the value.
      if (line.toLower().startsWith("user-agent:")) agents.push_back(line.mid(11).trimmed().toStdString());
    }
    const auto found = answers.find(path);
    // An unstaged path gets a 404 with an HTML body, which the client has to tell apart from real
    // content.
    const Answer answer = found == answers.end() ? Answer{404, "<html>not here</html>", 0} : found->second;
    // The reply is sent later, and the client may cancel or time out first; the guard turns into
    // null if the socket has been deleted by then.
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(answer.delayms, this, [guarded, answer] {
      if (!guarded) return;
      std::ostringstream head;
      head << "HTTP/1.1 " << answer.status << " Staged\r\nContent-Length: " << answer.body.size()
           << "\r\nConnection: close\r\n\r\n";
      guarded->write(QByteArray::fromStdString(head.str() + answer.body));
      guarded->disconnectFromHost();
    });
  }
  QTcpServer server_;
  // Keyed by socket, so partial headers from different connections never mix.
  std::map<QTcpSocket*, QByteArray> buffers_;
};

// Reads the whole file in binary, so \r\n comes back unchanged; a file that does not exist reads
// as an empty string.
std::string readfile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The temporary stream closes at the end of the statement, so the file is complete before the code
// under test reads it.
void writefile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// ---- Texts of the server ----------------------------------------------------------------------

TEST(UpdateTexts, TheVersionFileIsComparedWithOurs) {
  struct Case {
    const char* file;
    app::versionanswer::verdict kind;
    const char* changes;  // for an offer
  };
  const Case cases[] = {
      {"12.1 x\nFaster reading\r\nNew problems\n12.024 font test\nOlder change\n", app::versionanswer::offer,
       "Changes from this version to the latest free update:\r\n\r\n12.1 x\r\nFaster reading\r\nNew problems\r\n"},
      {"12.024 x\nnothing\n", app::versionanswer::latest, ""},
      {"12.0 older\n", app::versionanswer::latest, ""},
      // A version without a space is compared by its number too.
      {"13.0\n", app::versionanswer::offer, "Changes from this version to the latest free update:\r\n\r\n13.0\r\n"},
      {"12.024\n", app::versionanswer::latest, ""},
      {"<html><body>moved</body></html>\n", app::versionanswer::unreadable, ""},
      {"", app::versionanswer::unreadable, ""},
  };
  for (const Case& c : cases) {
    const app::versionanswer answer = app::readversionfile(c.file);
    EXPECT_EQ(answer.kind, c.kind) << c.file;
    EXPECT_EQ(answer.changes, c.changes) << c.file;
  }
}

TEST(UpdateTexts, OnlyPlainProblemFileNamesBecomeLocalFiles) {
  // The first line is the index date. A blank line ends the list, so after.prb is neither kept nor
  // skipped.
  const app::problemindex index = app::readproblemindex(
      "2026-12-01\r\nlvl40.prb\r\n../escape.prb\n/etc/passwd.prb\nsub/dir.prb\nnotes.txt\n.prb\nLVL7.PRB\n\nafter.prb\n");
  EXPECT_TRUE(index.isindex);
  EXPECT_EQ(index.date, "2026-12-01");
  // Only bare names ending in .prb, in either case, with something before the dot, become local
  // files.
  EXPECT_EQ(index.files, (std::vector<std::string>{"lvl40.prb", "LVL7.PRB"}));
  EXPECT_EQ(index.skipped,
            (std::vector<std::string>{"../escape.prb", "/etc/passwd.prb", "sub/dir.prb", "notes.txt", ".prb"}));
  // An HTML first line means the answer is not an index at all.
  EXPECT_FALSE(app::readproblemindex("<!DOCTYPE html>\nlvl1.prb\n").isindex);
}

TEST(UpdateTexts, TheAddressMustBeAnHttpAddress) {
  struct Case {
    const char* address;
    bool valid;
    const char* version;
  };
  // Only http and https addresses are valid. The version file is the address plus /version.txt,
  // and a trailing slash is not doubled.
  const Case cases[] = {
      {"", false, ""},
      {"   ", false, ""},
      {"ftp://example.org/x", false, ""},
      {"example.org", false, ""},
      {"http://example.org", true, "http://example.org/version.txt"},
      {"https://example.org/brovan/", true, "https://example.org/brovan/version.txt"},
      {"http://127.0.0.1:8000/a", true, "http://127.0.0.1:8000/a/version.txt"},
  };
  for (const Case& c : cases) {
    const app::updateserver server = app::updateserverfrom(c.address);
    EXPECT_EQ(server.valid(), c.valid) << c.address;
    if (c.valid) {
      EXPECT_EQ(server.versionfile().toString().toStdString(), c.version) << c.address;
    }
  }
}

// ---- Against the staged server ------------------------------------------------------------------

class Updates : public qtesting::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    // Each test gets its own server and port, and its own empty Problems folder below the test
    // folder.
    staged = std::make_unique<StagedServer>();
    local = fs::path(folder.path().toStdString()) / "Problems";
    fs::create_directories(local);
  }
  // Runs a problem update to its end; the status lines in order.
  std::vector<std::string> runupdate(std::function<void(app::problemupdate&)> during = {}) {
    app::problemupdate update(app::updateserverfrom(server().address()), local);
    std::vector<std::string> lines;
    bool ended = false;
    QObject::connect(&update, &app::problemupdate::status, [&](const QString& t) { lines.push_back(t.toStdString()); });
    QObject::connect(&update, &app::problemupdate::finished, [&](bool) { ended = true; });
    update.network().settimeout(3000);
    update.start();
    if (during) during(update);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, 15000));
    return lines;
  }
  // The index is always fetched from this path below the server address.
  void stageindex(const std::string& text) { server().answers["problems/updated.txt"] = {200, text, 0}; }
  void stagefile(const std::string& name, const std::string& text, int status = 200, int delay = 0) {
    server().answers["problems/" + name] = {status, text, delay};
  }
  // File requests only, in order, so a test can check exactly which problem files were fetched.
  std::vector<std::string> filerequests() const {
    std::vector<std::string> out;
    for (const std::string& p : server().requested) {
      if (p != "problems/updated.txt") out.push_back(p);
    }
    return out;
  }

  void TearDown() override {
    // The server goes away before the desktop fixture is torn down.
    staged.reset();
    DesktopTest::TearDown();
  }
  std::unique_ptr<StagedServer> staged;
  StagedServer& server() { return *staged; }
  const StagedServer& server() const { return *staged; }
  fs::path local;
};

TEST_F(Updates, AnIndexThatIsAnErrorPageCopiesNothing) {
  writefile(local / "updated.txt", "old date\n");
  stageindex("<html><body>Not Found</body></html>\nlvl40.prb\n");
  stagefile("lvl40.prb", "new");
  const auto lines = runupdate();
  // The HTML index is rejected before any file is requested, and the local index is left as it
  // was.
  EXPECT_EQ(lines.back(), "Can't find the problem index file.");
  EXPECT_TRUE(filerequests().empty());
  EXPECT_EQ(readfile(local / "updated.txt"), "old date\n");
  // The first request carries the program's own User-Agent name.
  EXPECT_EQ(server().agents.at(0), "Brovan");
}

// The dates are equal in both cases. With lvl40.prb present the update stops as up to date;
// without it, every listed file is fetched in index order.
TEST_F(Updates, TheSameDateIsUpToDateOnlyWithTheLevel40File) {
  struct Case {
    bool level40;
    std::vector<std::string> copied;
    const char* last;
  };
  const Case cases[] = {
      {true, {}, "Your problems were already up to date."},
      {false, {"problems/lvl40.prb", "problems/lvl41.prb"}, "Problems updated successfully"},
  };
  for (const Case& c : cases) {
    fs::remove_all(local);
    fs::create_directories(local);
    server().requested.clear();
    writefile(local / "updated.txt", "2026-12-01\n");
    if (c.level40) writefile(local / "lvl40.prb", "old forty");
    stageindex("2026-12-01\nlvl40.prb\nlvl41.prb\n");
    stagefile("lvl40.prb", "forty");
    stagefile("lvl41.prb", "forty-one");
    const auto lines = runupdate();
    EXPECT_EQ(lines.back(), c.last);
    EXPECT_EQ(filerequests(), c.copied);
    if (!c.level40) {
      EXPECT_EQ(readfile(local / "lvl40.prb"), "forty");
      EXPECT_EQ(readfile(local / "lvl41.prb"), "forty-one");
    }
  }
}

TEST_F(Updates, WithoutALocalIndexEveryFileIsCopiedAndTheIndexWrittenLast) {
  stageindex("2026-12-13\r\nlvl1.prb\r\n../outside.prb\r\nlvl2.prb\r\n");
  stagefile("lvl1.prb", "one");
  stagefile("lvl2.prb", "two");
  stagefile("../outside.prb", "evil");
  const auto lines = runupdate();
  // A missing local index gives one message box, but the copy still goes on.
  EXPECT_EQ(ui.messages, QStringList{QStringLiteral("Can't open local updated.txt file")});
  EXPECT_EQ(lines.back(), "Problems updated successfully");
  EXPECT_EQ(readfile(local / "lvl1.prb"), "one");
  EXPECT_EQ(readfile(local / "lvl2.prb"), "two");
  // The unsafe name is never requested, and nothing is written outside the Problems folder.
  EXPECT_FALSE(fs::exists(local.parent_path() / "outside.prb"));
  // The server's index is stored byte for byte, \r\n included.
  EXPECT_EQ(readfile(local / "updated.txt"), "2026-12-13\r\nlvl1.prb\r\n../outside.prb\r\nlvl2.prb\r\n");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Skipping ../outside.prb: not a plain problem file name"),
            lines.end());
  // The index is written after the last file.
  const auto copying = std::find(lines.begin(), lines.end(), "Copying updated.txt file");
  const auto second = std::find(lines.begin(), lines.end(), "Copying problem file lvl2.prb");
  // The index is copied after the last problem file, so it never claims files that were not
  // written.
  EXPECT_LT(second, copying);
}

TEST_F(Updates, AFailedFileKeepsTheOldFileAndTheOldIndex) {
  struct Case {
    const char* name;
    int status;
    int delay;
    const char* last;
    const char* message;  // a message box, or null
  };
  // lvl1 arrives first and is replaced; lvl2 fails. A 404 or a 500 only changes the status line,
  // while a reply slower than the 3000 ms timeout also raises a Timeout message box.
  const Case cases[] = {
      {"an error page with a body", 404, 0, "Can't open internet file", nullptr},
      {"a server error", 500, 0, "Can't open internet file", nullptr},
      {"an answer that never comes", 200, 6000, "There was an error updating the problem files", "Timeout"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    writefile(local / "updated.txt", "old\nlvl1.prb\nlvl2.prb\n");
    writefile(local / "lvl1.prb", "old one");
    writefile(local / "lvl2.prb", "old two");
    stageindex("new\nlvl1.prb\nlvl2.prb\n");
    stagefile("lvl1.prb", "new one");
    stagefile("lvl2.prb", "<html>gone</html>", c.status, c.delay);
    const auto lines = runupdate();
    EXPECT_EQ(lines.back(), c.last);
    EXPECT_EQ(readfile(local / "lvl1.prb"), "new one") << "a finished file stays";
    EXPECT_EQ(readfile(local / "lvl2.prb"), "old two");
    // The old index stays, so the next run sees the update as unfinished.
    EXPECT_EQ(readfile(local / "updated.txt"), "old\nlvl1.prb\nlvl2.prb\n");
    if (c.message) {
      EXPECT_EQ(ui.messages, QStringList{QString::fromLatin1(c.message)});
    } else {
      EXPECT_TRUE(ui.messages.isEmpty());
    }
  }
}

TEST_F(Updates, CancelDuringASlowFileLeavesNoPartialFile) {
  writefile(local / "updated.txt", "old\n");
  stageindex("new\nlvl1.prb\nlvl2.prb\n");
  stagefile("lvl1.prb", "one");
  // lvl2 waits 5 s, long enough to cancel while it is still pending and well under the 15 s wait
  // in runupdate.
  stagefile("lvl2.prb", "two", 200, 5000);
  const auto lines = runupdate([this](app::problemupdate& update) {
    // Cancel is sent only once the server has logged the lvl2 request, so the cancel always
    // happens during that file's download.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return std::find(server().requested.begin(), server().requested.end(), "problems/lvl2.prb") !=
                        server().requested.end(); },
        10000));
    update.cancel();
  });
  EXPECT_EQ(readfile(local / "lvl1.prb"), "one");
  EXPECT_FALSE(fs::exists(local / "lvl2.prb"));
  EXPECT_EQ(readfile(local / "updated.txt"), "old\n");
  // Only the finished file and the old index may remain; no temporary or partial file is left
  // behind.
  for (const auto& entry : fs::directory_iterator(local)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "lvl1.prb" || name == "updated.txt") << name;
  }
  EXPECT_NE(lines.back(), "Problems updated successfully");
}

TEST_F(Updates, TheDialogEnablesOkWhenTheUpdateEnds) {
  stageindex("<html>\n");
  auto* dialog = new app::updateprobs(app::updateserverfrom(server().address()), local);
  QPointer<app::updateprobs> guard(dialog);
  dialog->show();
  auto* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  // OK stays disabled until the update reports that it has finished.
  EXPECT_FALSE(ok->isEnabled());
  dialog->update().start();
  EXPECT_TRUE(QTest::qWaitFor([ok] { return ok->isEnabled(); }, 10000));
  EXPECT_EQ(dialog->statustext(), QStringLiteral("Can't find the problem index file."));
  dialog->close();
  // Runs the pending deleteLater, which proves that closing the dialog deletes it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull()) << "the dialog deletes itself";
}

TEST_F(Updates, TheVersionCheckSaysWhatTheServerHolds) {
  struct Case {
    const char* name;
    int status;
    const char* body;
    const char* message;  // null: the offer
    const char* offer;
  };
  const std::string host = "127.0.0.1";
  const Case cases[] = {
      {"newer", 200, "12.1 x\nFaster\n12.024 font test\n", nullptr,
       "A free update is available from your version 12.024 font test to version 12.1 x."},
      {"same", 200, "12.024 x\n", "This is the latest version.  No update is available.", nullptr},
      {"error page", 200, "<html>\n", "Can't get the latest version information from 127.0.0.1", nullptr},
      {"missing", 404, "<html>gone</html>", "Can't connect to 127.0.0.1", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    ui.urls.clear();
    QString shown, changes;
    bool ticked = false;
    // Stands in for the offer dialog: reads its message and changes, ticks the check box and
    // accepts, which here means Update Now.
    ui.dialogs.push_back([&](QDialog& dialog) {
      shown = dialog.findChild<QLabel*>(QStringLiteral("message"))->text();
      changes = dialog.findChild<QPlainTextEdit*>(QStringLiteral("changes"))->toPlainText();
      auto* box = dialog.findChild<QCheckBox*>();
      box->setChecked(true);
      ticked = true;
      return static_cast<int>(QDialog::Accepted);
    });
    server().answers["version.txt"] = {c.status, c.body, 0};
    app::versioncheck check(app::updateserverfrom(server().address()), true);
    bool ended = false, offered = false;
    QObject::connect(&check, &app::versioncheck::finished, [&](bool o, bool) {
      ended = true;
      offered = o;
    });
    check.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 10000));
    if (c.message) {
      EXPECT_FALSE(offered);
      EXPECT_EQ(ui.messages, QStringList{QString::fromLatin1(c.message)});
      // Drops the unused offer handler so it cannot answer a dialog in the next case.
      ui.dialogs.clear();
    } else {
      EXPECT_TRUE(offered);
      EXPECT_EQ(shown, QString::fromLatin1(c.offer));
      EXPECT_EQ(changes, QStringLiteral("Changes from this version to the latest free update:\n\n12.1 x\nFaster\n"));
      EXPECT_TRUE(ticked);
      // The ticked box is stored as Never Update = 1.
      EXPECT_EQ(platform::gosettings()[platform::IntName("Never Update")], 1);
      // Update Now opens the server's page; nothing is run.
      EXPECT_EQ(ui.urls, QList<QUrl>{QUrl(QString::fromStdString(server().address()))});
    }
  }
}

TEST_F(Updates, WithNoAddressNothingReachesTheNetwork) {
  platform::gosettings().settext(platform::TextName("Update address"), "");
  app::updateproblems(nullptr);
  app::checkversion(true);
  app::checkversion(false);
  app::opendatapage();
  // Gives any stray connection time to arrive before the count is checked.
  QTest::qWait(200);
  EXPECT_EQ(server().connections, 0);
  EXPECT_TRUE(ui.urls.isEmpty());
  // Each call that needs the address reports the same no-address message; the four calls give
  // three messages.
  EXPECT_EQ(ui.messages, (QStringList{app::noupdateaddress, app::noupdateaddress, app::noupdateaddress}));

  // With an address the data page is the server's.
  platform::gosettings().settext(platform::TextName("Update address"), server().address());
  app::opendatapage();
  // With an address, the data page is the address plus /tuvo-data2.html.
  EXPECT_EQ(ui.urls, QList<QUrl>{QUrl(QString::fromStdString(server().address() + "/tuvo-data2.html"))});
}

}  // namespace
