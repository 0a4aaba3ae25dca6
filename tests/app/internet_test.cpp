// The frame's Internet commands over a loopback server.
#include "app/application.h"
#include "app/gamewindows.h"
#include "app/servercommands.h"
#include "gamewindow/gamewindow.h"
#include "apptest.h"

#include "platform/qt/commandids.h"
#include "remote/windows/serverdialogs.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

namespace cmd = platform::command;

// A loopback QTcpServer stands in for the Internet server: each accepted socket is counted, the
// newest is kept in peer, all its bytes are appended to got, and it is greeted with a "Login: "
// prompt.
class Internet : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    store->writeint("Configuration", "Name count", 1);
    store->writestring("Configuration0", "Name", "Ana");
    // No port is given, so the system picks a free one; answeraccount reads it back through
    // serverPort.
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    QObject::connect(&listener, &QTcpServer::newConnection, [this] {
      // Drains every pending connection, since one newConnection signal can stand for several.
      while (QTcpSocket* socket = listener.nextPendingConnection()) {
        ++connections;
        peer = socket;
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { got += socket->readAll(); });
        socket->write("Login: ");
      }
    });
  }
  // Queues an answer for the account dialog that points row 0 at the listener; the reference cast
  // throws if a different dialog comes first.
  void answeraccount(bool reconnect) {
    ui.dialogs.push_back([this, reconnect](QDialog& dialog) {
      auto& account = dynamic_cast<remote::cnserver&>(dialog);
      account.rowbutton(0)->setChecked(true);
      account.address(0)->setText("127.0.0.1");
      account.port(0)->setText(QString::number(listener.serverPort()));
      account.login(0)->setText("ana");
      account.password(0)->setText("pw-not-shown");
      account.reconnect()->setChecked(reconnect);
      // Accepting first makes result() Accepted, which is what the dialog runner receives.
      account.accept();
      return account.result();
    });
  }
  template <typename Done>
  bool waitfor(Done done) {
    // Each wait is capped at 10000 ms and returns false on timeout, so callers assert on it.
    return QTest::qWaitFor(done, 10000);
  }
  bool enabled(int id) { return app->router().state(id).enabled; }
  bool checked(int id) { return app->router().state(id).checked; }

  QTcpServer listener;
  QTcpSocket* peer = nullptr;
  int connections = 0;
  QByteArray got;
};

TEST_F(Internet, ConnectLogsInAndTheCommandsFollowTheConnection) {
  ASSERT_TRUE(start(options()));
  app::servercommands* server = app::servercommands::of(app->mainframe());
  ASSERT_NE(server, nullptr);
  // Before any connection only Connect is enabled; every command in the list needs a live session.
  EXPECT_TRUE(enabled(cmd::connect));
  for (int id : {cmd::disconnect, cmd::helpregister, cmd::console, cmd::debugconsole,
                 cmd::computerplays}) {
    EXPECT_FALSE(enabled(id)) << id;
  }
  answeraccount(true);
  app->runcommand(cmd::connect);
  // The reconnect timer starts at once with a 30000 ms interval because the account answer ticked
  // Reconnect.
  EXPECT_TRUE(server->reconnecttimer().isActive());
  EXPECT_EQ(server->reconnecttimer().interval(), 30000);
  // The login name is written only after the server's "Login: " prompt, so its arrival shows the
  // login exchange ran.
  ASSERT_TRUE(waitfor([&] { return got.contains("ana\n"); }));
  EXPECT_FALSE(enabled(cmd::connect));
  EXPECT_TRUE(enabled(cmd::disconnect));
  EXPECT_TRUE(checked(cmd::console));
  EXPECT_FALSE(checked(cmd::debugconsole));
  EXPECT_FALSE(checked(cmd::computerplays));

  // Console toggles: its checked state and the console window's visibility follow each run.
  app->runcommand(cmd::console);
  EXPECT_FALSE(checked(cmd::console));
  EXPECT_FALSE(server->session().ui().console()->isVisible());
  app->runcommand(cmd::console);
  EXPECT_TRUE(server->session().ui().console()->isVisible());
  app->runcommand(cmd::computerplays);
  EXPECT_TRUE(checked(cmd::computerplays));

  app->runcommand(cmd::helpregister);
  // Commands to the server end in CRLF, unlike the login line.
  ASSERT_TRUE(waitfor([&] { return got.contains("help register\r\n"); }));

  // Disconnect stops the timer; the console stays.
  app->runcommand(cmd::disconnect);
  EXPECT_FALSE(server->reconnecttimer().isActive());
  // connected falls to 0 at once, without waiting for the socket to close.
  EXPECT_EQ(server->client().connected, 0);
  EXPECT_NE(server->session().ui().console(), nullptr);
  EXPECT_TRUE(enabled(cmd::connect));

  // The timer's tick connects again without the dialog while "Reconnect" is on.
  const int dialogs = ui.dialogtitles.size();
  // The tick is called directly instead of waiting 30 s; no new dialog title may appear, because
  // the saved account is reused.
  server->reconnecttick();
  EXPECT_EQ(ui.dialogtitles.size(), dialogs);
  // A second accepted socket on the listener proves the tick reconnected.
  ASSERT_TRUE(waitfor([&] { return connections == 2; }));
  EXPECT_EQ(server->client().connected, 1);
  // A connected client is left alone by the tick.
  server->reconnecttick();
  EXPECT_EQ(server->client().connected, 1);

  // The exit ends the connection and the consoles.
  app->exitinstance();
  // After exit the client is disconnected and the console has been destroyed.
  EXPECT_EQ(server->client().connected, 0);
  EXPECT_EQ(server->session().ui().console(), nullptr);
  // The password is nowhere in the settings file.
  store->flush();
  // The raw settings file is searched after the flush, so no entry, the saved account included,
  // may hold the password text.
  QFile file(inifile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_FALSE(file.readAll().contains("pw-not-shown"));
}

TEST_F(Internet, ACancelledConnectStartsNoTimer) {
  ASSERT_TRUE(start(options()));
  app::servercommands* server = app::servercommands::of(app->mainframe());
  // No dialog answer is queued, so the account dialog comes back cancelled.
  app->runcommand(cmd::connect);  // no answer: the dialog is cancelled
  EXPECT_TRUE(ui.dialogtitles.contains("Choose an Internet Go Server  Account"));
  EXPECT_FALSE(server->reconnecttimer().isActive());
  EXPECT_EQ(server->client().connected, 0);
}


// Server games open in the frame's windows; the user's close of a running
// match asks and resigns, of an observed game unobserves; the server's
// close asks nothing.
TEST_F(Internet, ServerGameWindowsInTheFrame) {
  // With the game window kinds registered, server games open as frame windows, one document each.
  ASSERT_TRUE(start(options(), app::gamewindowkinds()));
  app::servercommands* server = app::servercommands::of(app->mainframe());
  // Reconnect is off here, so no timer runs during this test.
  answeraccount(false);
  app->runcommand(cmd::connect);
  ASSERT_TRUE(waitfor([&] { return got.contains("ana\n"); }));
  // Clears the login bytes so the later resign and adjourn checks see only what is sent after this
  // point.
  got.clear();
  app::ServerSlots& table = server->slottable();
  remote::srvclient& client = server->client();
  ASSERT_TRUE(table.newclientgame(0, "19-I-123-first-second.client", 600, 600, 300, 6.5f));
  ASSERT_TRUE(table.newclientgame(5, "9-G-124-a-b.client", 60, 60, 30, 0.5f));
  ASSERT_TRUE(table.newclientgame(6, "9-I-125-c-d.client", 60, 60, 30, 0.5f));
  // The games are marked active so closing one is treated as a running game, not a finished one.
  for (int slot : {0, 5, 6}) client.gameslots[static_cast<std::size_t>(slot)].active = 1;
  ASSERT_EQ(app->documents().documents().size(), 3u);
  QStringList titles;
  for (QMdiSubWindow* sub : app->mainframe()->mdiarea()->subWindowList()) titles << sub->windowTitle();
  EXPECT_TRUE(titles.contains("Internet Game 123: first-second")) << titles.join("|").toStdString();
  gamewindow::GameDocument& own = *table.slot(0);
  EXPECT_EQ(own.record()->boardsize(), 19);
  EXPECT_EQ(own.clientslot(), 0);
  EXPECT_EQ(table.slot(5)->record()->rules, records::RULESGOE);

  // Maps a GameDocument back to its frame document's id, or 0 when none holds it; the reference
  // cast throws if any document is not a game window.
  auto idof = [&](gamewindow::GameDocument* game) {
    for (platform::Document* d : app->documents().documents())
      if (&dynamic_cast<gamewindow::GameWindowDocument&>(*d).game() == game) return d->id();
    return 0;
  };
  // No, and No to an adjournment, keeps the window and sends nothing.
  ui.answers.push_back(platform::Answer::no);
  ui.answers.push_back(platform::Answer::no);
  EXPECT_FALSE(app->documents().closedocument(idof(&own)));
  ASSERT_GE(ui.questions.size(), 2);
  EXPECT_EQ(ui.questions[ui.questions.size() - 2], "Are you sure you want to resign now?");
  EXPECT_EQ(ui.questions.back(), "Request an adjournment instead?");
  EXPECT_EQ(table.slot(0), &own);
  EXPECT_FALSE(got.contains("resign")) << got.toStdString();
  // No, then Yes: the adjournment is asked for and the window stays.
  ui.answers.push_back(platform::Answer::no);
  ui.answers.push_back(platform::Answer::yes);
  EXPECT_FALSE(app->documents().closedocument(idof(&own)));
  ASSERT_TRUE(waitfor([&] { return got.contains("adjourn\r\n"); })) << got.toStdString();
  EXPECT_EQ(table.slot(0), &own);
  EXPECT_FALSE(got.contains("resign")) << got.toStdString();
  // The client holds queued commands until the server's prompt; without this line the resign below
  // would never be sent.
  peer->write("1 5\r\n");  // the server's prompt lets the next command go
  // Yes resigns.
  ui.answers.push_back(platform::Answer::yes);
  // Only the Yes to resigning lets the close go through, freeing slot 0 and clearing its active
  // flag.
  EXPECT_TRUE(app->documents().closedocument(idof(&own)));
  ASSERT_TRUE(waitfor([&] { return got.contains("resign\r\n"); })) << got.toStdString();
  EXPECT_EQ(client.gameslots[0].active, 0);
  EXPECT_EQ(table.slot(0), nullptr);
  // An observed game's window, closed by its close box, unobserves it,
  // without a question.
  const int questions = ui.questions.size();
  // Closes through the subwindow, as the close box does, rather than through closedocument.
  for (QMdiSubWindow* sub : app->mainframe()->mdiarea()->subWindowList())
    if (sub->windowTitle() == "Internet Game 124: a-b") sub->close();
  ASSERT_TRUE(waitfor([&] { return table.slot(5) == nullptr; }));
  // Only slot 6's game is left open.
  EXPECT_EQ(app->documents().documents().size(), 1u);
  EXPECT_EQ(ui.questions.size(), questions);
  EXPECT_EQ(client.gameslots[5].active, 0);
  // The last queued text sits one place before freeindex, wrapping around the queue: with
  // freeindex 0 it is read at index queuesize - 1.
  EXPECT_EQ(client.sendtexts[static_cast<std::size_t>((client.freeindex() + remote::queuesize - 1) % remote::queuesize)],
            "unobserve 124\r\n");
  // The server closes slot 6: nothing asked, nothing queued.
  const int queued = client.freeindex();
  // A close from the server's side must neither ask the user nor queue a command, so freeindex
  // stays where it was.
  table.closeclientgame(6);
  EXPECT_EQ(app->documents().documents().size(), 0u);
  EXPECT_EQ(client.freeindex(), queued);
  EXPECT_EQ(ui.questions.size(), questions);
}

}  // namespace
