// The client as the program runs it: the account dialog, the consoles,
// the settings, and a real TCP connection to the scripted loopback server.
#include "platform/qt/qtesting.h"
#include "remote/windows/serverdialogs.h"
#include "remote/windows/serversession.h"
#include "tools/scriptedserver/scriptedserver.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTcpServer>
#include <QTest>

namespace {

// A login on an NNGS-style server in client mode, then "stats".
const char* const loginscript = R"(# written from the server's client-mode line formats; NNGS names itself
# in its plain mode, so client mode is asked for first
> Welcome to the scripted Go server.
>> Login: 
< ana
= 30
>> Password: 
< s3cret-pw
> 
> Welcome to NNGS, ana.
>> #> 
< toggle client on
> 9 Set client to be True.
> 1 5
< toggle quiet on
> 9 Set quiet to be True.
< toggle verbose off
> 9 Set verbose to be False.
< toggle bell off
> 9 Set bell to be False.
> 1 5
< stats
> 9 Player:      ana
> 9 Rating:      3k*  1450
> 9 Rated Games:     42
> 9 Wins:            25
> 9 Losses:          17
> 9 Reg date: Sat Dec 12 10:00:00 2026
> 9 Info:  plays slowly
> 1 5
)";

// Fixture for full sessions through `serversession`, either over a byte feeder or a real loopback
// socket.
class Session : public qtesting::DesktopTest {
 protected:
  // Answers the account dialog with row 1 at `port`.
  void answeraccount(int port, bool* computerplaysoffered = nullptr) {
    // Queues an answer for the next dialog. Any dialog other than the account dialog is rejected.
    // It records whether "computer plays" was offered checked, fills row 1 with the loopback
    // address, the port and the credentials, and accepts.
    ui.dialogs.push_back([=](QDialog& dialog) {
      auto* account = dynamic_cast<remote::cnserver*>(&dialog);
      if (!account) return int(QDialog::Rejected);
      if (computerplaysoffered) *computerplaysoffered = account->computerplays()->isChecked();
      account->rowbutton(1)->setChecked(true);
      account->address(1)->setText("127.0.0.1");
      account->port(1)->setText(QString::number(port));
      account->login(1)->setText("ana");
      account->password(1)->setText("s3cret-pw");
      account->accept();
      return dialog.result();
    });
  }
  // Frees windows closed with deferred deletion before the base fixture tears the desktop down.
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DesktopTest::TearDown();
  }
  // Processes events until `done` holds, for at most 10 s.
  template <typename Done>
  bool waitfor(Done done) {
    return QTest::qWaitFor(done, 10000);
  }
};

// The saved computer-play setting is 1, yet the dialog must show the box unchecked. `offered`
// starts true so the check proves the handler ran. The login and password go out ending in '\n'
// and appear in no console or settings file.
TEST_F(Session, AnInteractiveConnectOffersComputerPlaysUncheckedAndStoresNoPasswordInTheClear) {
  platform::gosettings()[platform::IntName("IGS Computer Play")] = 1;
  remote::bytefeeder link;
  remote::serversession session(nullptr, &link);
  bool offered = true;
  answeraccount(9696, &offered);
  ASSERT_TRUE(session.client().connectserver(true));
  EXPECT_FALSE(offered);
  EXPECT_EQ(link.host_, "127.0.0.1");
  EXPECT_EQ(link.port_, 9696);
  link.connected();
  link.feed("Login: ");
  link.feed("Password: ");
  link.feed("1 1\r\n");
  EXPECT_EQ(link.takesent(), "ana\ns3cret-pw\n");

  ASSERT_NE(session.ui().console(), nullptr);
  ASSERT_NE(session.ui().debugconsole(), nullptr);
  EXPECT_EQ(session.ui().debugconsole()->windowTitle(), "Debug console with all traffic");
  EXPECT_FALSE(session.ui().debugconsole()->visible);
  const QString console = session.ui().console()->output()->toPlainText();
  EXPECT_TRUE(console.contains("Attempting to connect to 127.0.0.1 through port 9696..."));
  EXPECT_FALSE(console.contains("s3cret-pw"));
  EXPECT_FALSE(session.ui().debugconsole()->output()->toPlainText().contains("s3cret-pw"));

  // The settings were written; the password is not in the file.
  store->flush();
  QFile file(inifile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray written = file.readAll();
  EXPECT_TRUE(written.contains("127.0.0.1"));
  EXPECT_FALSE(written.contains("s3cret-pw"));
  EXPECT_EQ(platform::gosettings()[platform::IntName("NNGS port")], 9696);
  EXPECT_EQ(platform::gosettings()[platform::IntName("IGS Choice")], 1);

  // Closing the server windows also drops the console.
  session.client().closeserverwindows();
  EXPECT_EQ(session.ui().console(), nullptr);
}

// Without interaction, no dialog is shown. Row 2 takes "Other address" and "other port", and
// `autoplay` keeps the saved 1.
TEST_F(Session, AnAutomaticConnectKeepsTheSavedComputerPlays) {
  platform::gosettings()[platform::IntName("IGS Computer Play")] = 1;
  platform::gosettings()[platform::IntName("IGS Choice")] = 2;
  platform::gosettings().settext("Other address", "127.0.0.1");
  platform::gosettings()[platform::IntName("other port")] = 4242;
  remote::bytefeeder link;
  remote::serversession session(nullptr, &link);
  ASSERT_TRUE(session.client().connectserver(false));
  EXPECT_TRUE(ui.dialogtitles.isEmpty());
  EXPECT_EQ(session.client().autoplay, 1);
  EXPECT_EQ(session.client().autochallenge, 0);
  EXPECT_EQ(link.port_, 4242);
  session.client().closeserverwindows();
}

// The real login over TCP follows the script. The first wait covers login, an empty queue and at
// least five lines received; then "stats" is typed into the console.
TEST_F(Session, LogsInToTheScriptedServerOverTcp) {
  std::vector<scripted::step> steps;
  QString why;
  ASSERT_TRUE(scripted::parsescript(loginscript, steps, &why)) << why.toStdString();
  scripted::scriptedserver server(std::move(steps));
  ASSERT_TRUE(server.listen());
  remote::serversession session(nullptr);
  answeraccount(server.port());
  ASSERT_TRUE(session.client().connectserver(true));
  ASSERT_TRUE(waitfor([&] { return session.client().loggedin && session.client().queuedcount() == 0 &&
                                   server.received().size() >= 5; }));
  session.ui().console()->input()->setText("stats");
  session.ui().console()->entered();
  // Waits until the script has run out and `myrankindex` has moved off -2, which happens once the
  // "stats" reply is parsed.
  ASSERT_TRUE(waitfor([&] { return server.finished() && session.client().myrankindex != -2; }));
  EXPECT_TRUE(server.failures().isEmpty()) << server.failures().join("\n").toStdString();
  const QString console = session.ui().console()->output()->toPlainText();
  EXPECT_TRUE(console.contains("Connected successfully.")) << console.toStdString();
  EXPECT_TRUE(console.contains("Login: ana"));
  EXPECT_TRUE(console.contains("stats"));
  EXPECT_FALSE(console.contains("s3cret-pw"));
  EXPECT_EQ(session.client().myrating, "3k*  1450") << console.toStdString();
  session.client().disconnectserver();
  EXPECT_TRUE(session.ui().console()->output()->toPlainText().endsWith(
      "Connection to server disconnected.\n"));
  session.client().closeserverwindows();
}

// The probe's socket closes at the end of the block, so nothing listens on that port and the
// connect is refused.
TEST_F(Session, ARefusedConnectionIsReportedAndLeavesTheClientDisconnected) {
  quint16 port = 0;
  {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    port = probe.serverPort();
  }
  remote::serversession session(nullptr);
  answeraccount(port);
  ASSERT_TRUE(session.client().connectserver(true));
  ASSERT_TRUE(waitfor([&] { return session.client().connected == 0; }));
  const QString console = session.ui().console()->output()->toPlainText();
  EXPECT_TRUE(console.contains("Can't connect.\nConnection refused.\n")) << console.toStdString();
  session.client().closeserverwindows();
}

// The server sends the login prompt, reads "ana" and closes. The console must report both the
// close and the disconnect.
TEST_F(Session, TheServerClosingTheConnectionIsReported) {
  std::vector<scripted::step> steps;
  ASSERT_TRUE(scripted::parsescript(">> Login: \n< ana\n= 20\nclose\n", steps, nullptr));
  scripted::scriptedserver server(std::move(steps));
  ASSERT_TRUE(server.listen());
  remote::serversession session(nullptr);
  answeraccount(server.port());
  ASSERT_TRUE(session.client().connectserver(true));
  ASSERT_TRUE(waitfor([&] { return server.finished() && session.client().connected == 0; }));
  const QString console = session.ui().console()->output()->toPlainText();
  EXPECT_TRUE(console.contains("Connection to server closed by server.\n"
                               "Connection to server disconnected.\n"))
      << console.toStdString();
  session.client().closeserverwindows();
}

}  // namespace
