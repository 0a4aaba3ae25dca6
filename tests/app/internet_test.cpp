// The frame's Internet commands over a loopback server.
#include "app/application.h"
#include "app/servercommands.h"
#include "apptest.h"

#include "platform/qt/commandids.h"
#include "remote/windows/serverdialogs.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

namespace cmd = platform::command;

class Internet : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    store->writeint("Configuration", "Name count", 1);
    store->writestring("Configuration0", "Name", "Ana");
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    QObject::connect(&listener, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = listener.nextPendingConnection()) {
        ++connections;
        peer = socket;
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { got += socket->readAll(); });
        socket->write("Login: ");
      }
    });
  }
  void answeraccount(bool reconnect) {
    ui.dialogs.push_back([this, reconnect](QDialog& dialog) {
      auto& account = dynamic_cast<remote::cnserver&>(dialog);
      account.rowbutton(0)->setChecked(true);
      account.address(0)->setText("127.0.0.1");
      account.port(0)->setText(QString::number(listener.serverPort()));
      account.login(0)->setText("ana");
      account.password(0)->setText("pw-not-shown");
      account.reconnect()->setChecked(reconnect);
      account.accept();
      return account.result();
    });
  }
  template <typename Done>
  bool waitfor(Done done) {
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
  EXPECT_TRUE(enabled(cmd::connect));
  for (int id : {cmd::disconnect, cmd::helpregister, cmd::console, cmd::debugconsole,
                 cmd::computerplays}) {
    EXPECT_FALSE(enabled(id)) << id;
  }
  answeraccount(true);
  app->runcommand(cmd::connect);
  EXPECT_TRUE(server->reconnecttimer().isActive());
  EXPECT_EQ(server->reconnecttimer().interval(), 30000);
  ASSERT_TRUE(waitfor([&] { return got.contains("ana\n"); }));
  EXPECT_FALSE(enabled(cmd::connect));
  EXPECT_TRUE(enabled(cmd::disconnect));
  EXPECT_TRUE(checked(cmd::console));
  EXPECT_FALSE(checked(cmd::debugconsole));
  EXPECT_FALSE(checked(cmd::computerplays));

  app->runcommand(cmd::console);
  EXPECT_FALSE(checked(cmd::console));
  EXPECT_FALSE(server->session().ui().console()->isVisible());
  app->runcommand(cmd::console);
  EXPECT_TRUE(server->session().ui().console()->isVisible());
  app->runcommand(cmd::computerplays);
  EXPECT_TRUE(checked(cmd::computerplays));

  app->runcommand(cmd::helpregister);
  ASSERT_TRUE(waitfor([&] { return got.contains("help register\r\n"); }));

  // Disconnect stops the timer; the console stays.
  app->runcommand(cmd::disconnect);
  EXPECT_FALSE(server->reconnecttimer().isActive());
  EXPECT_EQ(server->client().connected, 0);
  EXPECT_NE(server->session().ui().console(), nullptr);
  EXPECT_TRUE(enabled(cmd::connect));

  // The timer's tick connects again without the dialog while "Reconnect" is on.
  const int dialogs = ui.dialogtitles.size();
  server->reconnecttick();
  EXPECT_EQ(ui.dialogtitles.size(), dialogs);
  ASSERT_TRUE(waitfor([&] { return connections == 2; }));
  EXPECT_EQ(server->client().connected, 1);
  // A connected client is left alone by the tick.
  server->reconnecttick();
  EXPECT_EQ(server->client().connected, 1);

  // The exit ends the connection and the consoles.
  app->exitinstance();
  EXPECT_EQ(server->client().connected, 0);
  EXPECT_EQ(server->session().ui().console(), nullptr);
  // The password is nowhere in the settings file.
  store->flush();
  QFile file(inifile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_FALSE(file.readAll().contains("pw-not-shown"));
}

TEST_F(Internet, ACancelledConnectStartsNoTimer) {
  ASSERT_TRUE(start(options()));
  app::servercommands* server = app::servercommands::of(app->mainframe());
  app->runcommand(cmd::connect);  // no answer: the dialog is cancelled
  EXPECT_TRUE(ui.dialogtitles.contains("Choose an Internet Go Server  Account"));
  EXPECT_FALSE(server->reconnecttimer().isActive());
  EXPECT_EQ(server->client().connected, 0);
}

}  // namespace
