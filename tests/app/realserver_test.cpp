// The whole program on a real NNGS Go server on 127.0.0.1: the test starts
// the server (built once per build tree by the test run's set-up) on a port
// of its own and stops it by its process id. The program logs in as a guest
// through the account dialog; other players are logins the test drives over
// TCP, answering the server as a player at a terminal would.
#include "app/application.h"
#include "app/gamewindows.h"
#include "app/servercommands.h"
#include "apptest.h"

#include "gamewindow/gamewindow.h"
#include "platform/process.h"
#include "platform/qt/commandids.h"
#include "platform/qt/sounds.h"
#include "remote/windows/chatwindow.h"
#include "remote/windows/serverconsole.h"
#include "remote/windows/serverdialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
namespace cmd = platform::command;

const fs::path serverprogram = fs::path(BROVAN_BINARY_DIR) / "nngs-server" / "inst" / "bin" / "nngssrv";

// A port no one listens on now.
int freeport() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost)) return 0;
  return probe.serverPort();
}

// The server on its own port, its log in the test's folder.
struct Server {
  platform::childprocess process;
  int port = 0;

  bool start(const fs::path& folder) {
    port = freeport();
    std::ofstream(folder / "nngs.cnf") << "server_ports=" << port << "\nwant_fork=No\nmax_login_idle=600\n";
    if (!process.start({serverprogram.string(), "-c", (folder / "nngs.cnf").string()}, folder)) return false;
    // Listening once a connection is taken.
    for (int i = 0; i < 500; ++i) {
      QTcpSocket probe;
      probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
      if (probe.waitForConnected(200)) return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }
  void stop() { process.stop(2000ms); }
};

// A player the test drives over TCP: a guest in client mode.
class Player {
 public:
  bool login(int port, const std::string& name) {
    name_ = name;
    QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { got_ += socket_.readAll().toStdString(); });
    socket_.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    if (!waitfor("Login: ")) return false;
    send(name);
    if (!waitfor("#> ")) return false;
    send("toggle client on");
    return waitfor("1 5");
  }
  void send(const std::string& line) {
    socket_.write(QByteArray::fromStdString(line + "\n"));
    socket_.flush();
  }
  // Waits for a text after the read mark; moves the mark past it.
  bool waitfor(const std::string& text, int ms = 30000) {
    std::size_t at = std::string::npos;
    const bool found = QTest::qWaitFor([&] { return (at = got_.find(text, mark_)) != std::string::npos; }, ms);
    if (found) mark_ = at + text.size();
    return found;
  }
  bool seen(const std::string& text) const { return got_.find(text) != std::string::npos; }
  const std::string& all() const { return got_; }
  void skip() { mark_ = got_.size(); }

  // The moves of the game as the server lists them ("15  12(B): E5").
  std::vector<std::string> moves() const {
    std::vector<std::string> out;
    std::size_t at = 0;
    while ((at = got_.find("\n15 ", at)) != std::string::npos) {
      ++at;
      const std::size_t end = got_.find('\n', at);
      const std::string line = got_.substr(at, end - at);
      const std::size_t colour = line.find("(B): ") != std::string::npos ? line.find("(B): ") : line.find("(W): ");
      if (colour == std::string::npos) continue;
      std::string move = line.substr(colour + 5);
      while (!move.empty() && (move.back() == '\r' || move.back() == ' ')) move.pop_back();
      const int number = std::atoi(line.c_str() + 3);
      if (number >= static_cast<int>(out.size())) out.resize(static_cast<std::size_t>(number) + 1);
      out[static_cast<std::size_t>(number)] = std::string(1, line[colour + 1]) + " " + move;
    }
    return out;
  }

 private:
  QTcpSocket socket_;
  std::string name_, got_;
  std::size_t mark_ = 0;
};

class RealServer : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(fs::exists(serverprogram)) << serverprogram << ": the test run's set-up builds it";
    ASSERT_TRUE(server.start(fs::path(folder.path().toStdString())));
    login = "brovan" + std::to_string(::getpid() % 10000);
    store->writeint("Configuration", "Name count", 1);
    store->writestring("Configuration0", "Name", "Ana");
    platform::Settings& settings = platform::gosettings();
    // 18 kyu, the quickest classic level: the server game plays at the
    // levels chosen for new games.
    settings[platform::IntName("Playing level black")] = 0;
    settings[platform::IntName("Playing level white")] = 0;
    platform::setsoundsink([](const QString&) {});
  }
  void TearDown() override {
    AppTest::TearDown();
    platform::setsoundsink({});
    server.stop();
  }

  // Starts the program and connects through the account dialog.
  bool connect(bool computerplays) {
    if (!start(options(), app::gamewindowkinds())) return false;
    commands = app::servercommands::of(app->mainframe());
    if (!commands) return false;
    ui.dialogs.push_back([this, computerplays](QDialog& dialog) {
      auto& account = dynamic_cast<remote::cnserver&>(dialog);
      account.rowbutton(0)->setChecked(true);
      account.address(0)->setText("127.0.0.1");
      account.port(0)->setText(QString::number(server.port));
      account.login(0)->setText(QString::fromStdString(login));
      account.password(0)->setText("");
      account.reconnect()->setChecked(false);
      account.computerplays()->setChecked(computerplays);
      account.accept();
      return account.result();
    });
    app->runcommand(cmd::connect);
    // Logged in once the toggles went out and the queue is empty again.
    return QTest::qWaitFor([&] { return client().loggedin && client().queuedcount() == 0; }, 30000);
  }
  remote::srvclient& client() { return commands->client(); }
  std::string console() {
    auto* window = commands->session().ui().console();
    return window ? window->output()->toPlainText().toStdString() : std::string();
  }
  gamewindow::GameDocument* owngame() { return commands->slottable().slot(0); }

  // A 9x9 match the player asks the program for; the program, with the
  // computer playing, accepts it and plays `programcolour`.
  bool startmatch(Player& player, char playercolour) {
    player.skip();
    player.send("match " + login + " " + playercolour + " 9 30 10");
    return QTest::qWaitFor([&] { return owngame() != nullptr; }, 30000) && player.waitfor("15 Game ");
  }

  // The player's move at the first free point of its list that the
  // server takes, after the program's move number `after` arrived.
  bool playermove(Player& player, std::set<std::string>& tried) {
    static const char* const points[] = {"E5", "C3", "G7", "C7", "G3", "E3", "E7", "C5", "G5", "D4", "F6", "D6",
                                         "F4", "B2", "H8", "B8", "H2", "D2", "F8", "B5", "H5", "E2", "E8", "A1"};
    const std::vector<std::string> moves = player.moves();
    std::set<std::string> taken;
    for (const std::string& move : moves)
      if (move.size() > 2) taken.insert(move.substr(2));
    for (const char* point : points) {
      if (taken.count(point) || tried.count(point)) continue;
      tried.insert(point);
      const std::size_t before = player.moves().size();
      player.skip();
      player.send(point);
      if (QTest::qWaitFor([&] { return player.moves().size() > before || player.seen("\n5 "); }, 15000) &&
          player.moves().size() > before)
        return true;
    }
    return false;
  }

  Server server;
  std::string login;
  app::servercommands* commands = nullptr;
};

TEST_F(RealServer, GuestLoginListsAndAConsoleWithoutProtocolLines) {
  ASSERT_TRUE(connect(false)) << console();
  // One box for the unregistered name, however often the server says it.
  EXPECT_EQ(ui.messages.count(QStringLiteral("This account is not registered.  Do \"help register\" for instructions.")),
            1)
      << ui.messages.join("|").toStdString();
  EXPECT_TRUE(client().nngsdetected);
  EXPECT_TRUE(client().clientmode);

  Player one, two;
  ASSERT_TRUE(one.login(server.port, "tester" + std::to_string(::getpid() % 10000)));
  ASSERT_TRUE(two.login(server.port, "second" + std::to_string(::getpid() % 10000)));

  // Who is connected (everyone, as the filter first offers): every login in the list.
  ui.dialogs.push_back([](QDialog& dialog) {
    dialog.accept();
    return static_cast<int>(QDialog::Accepted);
  });
  app->runcommand(cmd::who);
  ASSERT_TRUE(QTest::qWaitFor([&] { return client().wholist.rows().size() >= 3; }, 20000)) << console();
  std::set<std::string> names;
  for (const auto& row : client().wholist.rows()) names.insert(row.front());
  EXPECT_TRUE(names.count(login));
  EXPECT_TRUE(names.count("tester" + std::to_string(::getpid() % 10000)));

  // The game list shows a running game between the other two.
  one.send("match " + std::string("second") + std::to_string(::getpid() % 10000) + " B 9 30 10");
  ASSERT_TRUE(two.waitfor("Use <match"));
  two.send("match tester" + std::to_string(::getpid() % 10000) + " W 9 30 10");
  ASSERT_TRUE(one.waitfor("15 Game "));
  app->runcommand(cmd::showgames);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !client().gamelist.rows().empty(); }, 20000)) << console();
  // Columns: #, rank, White, rank, Black, Move, Size, ...
  ASSERT_GE(client().gamelist.rows().front().size(), 7u);
  EXPECT_EQ(client().gamelist.rows().front()[6], "9");

  // A command typed in the console goes out and its answer comes back.
  client().filtercommand("stats");
  ASSERT_TRUE(QTest::qWaitFor([&] { return console().find("Rating:") != std::string::npos; }, 20000)) << console();
  const std::string text = console();
  for (const char* raw : {"#>", "Set client", "Set quiet", "toggle", "matchcolor", "1 5"})
    EXPECT_EQ(text.find(raw), std::string::npos) << raw << " in the console:\n" << text;
}

// A conversation: each tell goes out at once, also the second one to the
// same player (the server acknowledges a tell's target only when it
// changes), and the responder answers the player.
TEST_F(RealServer, TellsGoOutAtOnceAndTheResponderAnswers) {
  ASSERT_TRUE(connect(true)) << console();
  Player one;
  const std::string name = "tester" + std::to_string(::getpid() % 10000);
  ASSERT_TRUE(one.login(server.port, name));
  for (const char* text : {"first line", "second line", "third line"}) {
    client().filtercommand("tell " + name + " " + text);
    EXPECT_TRUE(one.waitfor(std::string("*: ") + text, 5000)) << text << "\n" << one.all();
  }
  EXPECT_EQ(client().queuedcount(), 0);
  one.send("tell " + login + " Hello, how are you?");
  ASSERT_TRUE(one.waitfor("24 *" + login + "*: ", 10000)) << one.all();
  // The conversation window opened at a size to read and type in.
  auto windows = app->mainframe()->findChildren<remote::chat*>();
  ASSERT_FALSE(windows.empty());
  EXPECT_GE(windows.front()->width(), 300);
  EXPECT_GE(windows.front()->height(), 200);
}

// The computer plays a whole game for the user, answering every move: one
// game the player resigns, one that both pass out and the server counts.
TEST_F(RealServer, TheComputerPlaysMatchesToTheEnd) {
  ASSERT_TRUE(connect(true)) << console();
  Player one;
  const std::string name = "tester" + std::to_string(::getpid() % 10000);
  ASSERT_TRUE(one.login(server.port, name));

  // The player takes White; the computer opens as Black and answers eight moves.
  ASSERT_TRUE(startmatch(one, 'W')) << console() << one.all();
  gamewindow::GameDocument* game = owngame();
  game->setpausescale(0.05);
  std::set<std::string> tried;
  for (int turn = 0; turn < 8; ++turn) {
    const std::size_t before = one.moves().size();
    ASSERT_TRUE(QTest::qWaitFor([&] { return one.moves().size() > before || before % 2 == 1; }, 60000))
        << "no move of the computer after " << before << " moves\n" << one.all();
    ASSERT_TRUE(playermove(one, tried)) << one.all();
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return one.moves().size() >= 17; }, 60000)) << one.all();
  // The chat responder says nothing of a new game while this one runs.
  one.send("tell " + login + " xyzzy plugh");
  QTest::qWait(1500);
  one.send("resign");
  ASSERT_TRUE(QTest::qWaitFor([&] { return client().gameslots[0].active == 0; }, 20000)) << one.all();
  EXPECT_TRUE(one.waitfor("Thanks for the game", 10000)) << one.all();
  EXPECT_EQ(one.all().find("play a game"), std::string::npos) << one.all();
  EXPECT_EQ(game->record()->countmoves(), static_cast<int>(one.moves().size()));

  // The second game: the player passes every move; the computer plays on
  // until it leads, passes, scores for the user and the server counts.
  ASSERT_TRUE(startmatch(one, 'B')) << console() << one.all();
  game = owngame();
  game->setpausescale(0.05);
  for (int turn = 0; turn < 60 && client().gameslots[0].active; ++turn) {
    const std::size_t before = one.moves().size();
    one.skip();
    one.send("pass");
    if (one.waitfor("type 'done' when finished", 1) || one.seen("type 'done'")) break;
    ASSERT_TRUE(QTest::qWaitFor([&] { return one.moves().size() >= before + 2 || one.seen("type 'done'"); }, 60000))
        << one.all();
    if (one.seen("type 'done'")) break;
  }
  ASSERT_TRUE(one.seen("type 'done'")) << one.all();
  one.send("done");
  ASSERT_TRUE(QTest::qWaitFor([&] { return client().gameslots[0].active == 0; }, 30000)) << one.all();
  EXPECT_TRUE(game->gameisover());
  int computermoves = 0;
  for (const std::string& move : one.moves()) computermoves += move.size() > 2 && move[0] == 'W' && move.substr(2) != "Pass";
  EXPECT_GE(computermoves, 3) << one.all();
}

// Observing the other players' game: its moves arrive in a window of its
// own, and a kibitz in the game reaches the kibitz window.
TEST_F(RealServer, ObservingAGameWithItsKibitz) {
  ASSERT_TRUE(connect(false)) << console();
  Player one, two;
  const std::string first = "tester" + std::to_string(::getpid() % 10000);
  const std::string second = "second" + std::to_string(::getpid() % 10000);
  ASSERT_TRUE(one.login(server.port, first));
  ASSERT_TRUE(two.login(server.port, second));
  one.send("match " + second + " B 9 30 10");
  ASSERT_TRUE(two.waitfor("Use <match"));
  two.send("match " + first + " W 9 30 10");
  ASSERT_TRUE(one.waitfor("15 Game "));
  one.send("E5");
  ASSERT_TRUE(two.waitfor("(B): E5"));
  const std::string header = one.all().substr(one.all().find("15 Game ") + 8);
  const int number = std::atoi(header.c_str());
  ASSERT_GT(number, 0);

  client().filtercommand("observe " + std::to_string(number));
  ASSERT_TRUE(QTest::qWaitFor([&] { return commands->slottable().slot(1) != nullptr; }, 20000)) << console();
  gamewindow::GameDocument* watched = commands->slottable().slot(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return watched->record()->countmoves() == 1; }, 20000)) << console();
  two.send("C3");
  ASSERT_TRUE(QTest::qWaitFor([&] { return watched->record()->countmoves() == 2; }, 20000)) << console();
  one.send("kibitz " + std::to_string(number) + " nice shape");
  ASSERT_TRUE(QTest::qWaitFor([&] { return client().gameslots[1].kibitzwindow != nullptr; }, 20000)) << console();
  auto* kibitz = dynamic_cast<remote::chat*>(client().gameslots[1].kibitzwindow);
  ASSERT_NE(kibitz, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return kibitz->model().text().find("nice shape") != std::string::npos; }, 10000))
      << kibitz->model().text();
}

// The server offers adjournment: the opponent asks, the computer agrees,
// and the window keeps the game as adjourned.
TEST_F(RealServer, AnAdjournmentTheComputerAgreesTo) {
  ASSERT_TRUE(connect(true)) << console();
  Player one;
  const std::string name = "tester" + std::to_string(::getpid() % 10000);
  ASSERT_TRUE(one.login(server.port, name));
  ASSERT_TRUE(startmatch(one, 'B')) << console() << one.all();
  owngame()->setpausescale(0.05);
  std::set<std::string> tried;
  ASSERT_TRUE(playermove(one, tried)) << one.all();
  ASSERT_TRUE(QTest::qWaitFor([&] { return one.moves().size() >= 2; }, 60000)) << one.all();
  one.send("adjourn");
  ASSERT_TRUE(QTest::qWaitFor([&] { return client().gameslots[0].active == 0; }, 30000)) << one.all();
  EXPECT_TRUE(one.waitfor("has adjourned", 10000)) << one.all();
}

}  // namespace
