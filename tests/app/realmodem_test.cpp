// Whole modem games against GNU Go's modem mode on the far end of a
// pseudo-terminal made by socat: New Game with "Use serial/modem
// connection" and the Modem Parameters dialog, as the user starts one, then
// the game the window plays. GNU Go is given no colour: it asks ours and
// takes the other. It writes its own record of the game, which must hold
// the same moves as ours.
#include "app/application.h"
#include "app/gamewindows.h"
#include "apptest.h"

#include "gamewindow/gamewindow.h"
#include "gamewindow/newgamedialog.h"
#include "gamewindow/remotehooks.h"
#include "platform/process.h"
#include "platform/qt/commandids.h"
#include "platform/qt/sounds.h"
#include "records/sgf.h"
#include "remote/modemserial.h"
#include "remote/windows/modemdialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using records::packedmove;

constexpr const char* gnugo = "/usr/games/gnugo";

// The pseudo-terminal pair and GNU Go on its far end.
struct FarEnd {
  platform::childprocess socat;
  fs::path near, far, record;

  bool start(const fs::path& folder) {
    near = folder / "near";
    far = folder / "far";
    record = folder / "gnugo.sgf";
    // socat makes the pseudo-terminal our side opens as its serial port
    // and runs GNU Go on the other end of it, as a modem line would.
    if (!socat.start({"socat", "-d", "-d", "pty,raw,echo=0,link=" + near.string(),
                      std::string("EXEC:") + gnugo + " --mode gmp --boardsize 9 --level 0 --komi 6.5 -o " +
                          record.string() + ",stderr"},
                     {}))
      return false;
    for (int i = 0; i < 3000 && !fs::exists(near); ++i) std::this_thread::sleep_for(10ms);
    return fs::exists(near);
  }
  void stop() { socat.stop(3000ms); }
};

class RealModem : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    if (!fs::exists(gnugo)) GTEST_FAIL() << "GNU Go is missing: ./build.sh installs it";
    store->writeint("Configuration", "Name count", 1);
  }
  void TearDown() override {
    platform::setsoundsink({});
    far.stop();
    AppTest::TearDown();
  }

  // New Game over the line with the computer on `computer` (0 black,
  // 1 white, 2 neither) at `level`; the game's document.
  gamewindow::GameDocument* newmodemgame(int computer, int level = 0) {
    if (!far.start(fs::path(folder.path().toStdString()))) return nullptr;
    if (!start(options(), app::gamewindowkinds())) return nullptr;
    platform::setsoundsink([](const QString&) {});
    platform::Settings& settings = platform::gosettings();
    settings[platform::IntName("Board size")] = 9;
    settings[platform::IntName("Handicap")] = 0;
    // GNU Go's modem mode plays Japanese rules and gives up on any other answer.
    settings[platform::IntName("Rules")] = 0;
    settings[platform::IntName("Komi")] = 325;
    settings[platform::IntName("Computer plays")] = computer;
    settings[platform::IntName("Playing level black")] = level;
    settings[platform::IntName("Playing level white")] = level;
    settings[platform::IntName("Two Player by Modem")] = 1;
    settings[platform::IntName("Modem Action")] = 2;  // a direct line
    settings.settext(platform::TextName("Modem Device"), far.near.string());
    settings.currentprofile().setup = 0;
    settings.currentprofile().ranked = 0;
    if (!platform::writesettings()) return nullptr;
    ui.dialogs.push_back([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
    ui.dialogs.push_back([](QDialog& dialog) {
      auto* modem = dynamic_cast<remote::ModemDialog*>(&dialog);
      if (!modem) return static_cast<int>(QDialog::Rejected);
      modem->accept();
      return modem->result();
    });
    if (!app->router().run(platform::command::newgame)) return nullptr;
    const auto documents = app->documents().documents();
    if (documents.size() != 1u) return nullptr;
    gamewindow::GameDocument& game = dynamic_cast<gamewindow::GameWindowDocument&>(*documents[0]).game();
    game.setpausescale(0.05);
    return &game;
  }

    std::string status() {
    auto* window = app->mainframe()->findChild<gamewindow::GameWindow*>();
    return window ? window->statuspane()->toPlainText().toStdString() : std::string();
  }

  // The moves of a record's main line as "B e5" texts.
  static std::vector<std::string> mainline(const records::gametree& tree) {
    std::vector<std::string> moves;
    for (const records::movenode* node = tree.root(); node;
         node = node->haschildren() ? node->firstchild : nullptr) {
      if (node->isroot() || !(node->move.ispoint() || node->move.ispass())) continue;
      moves.push_back(std::string(node->move.colour() == records::BLACK ? "B " : "W ") +
                      records::movetext(node->move, tree.boardsize()));
    }
    return moves;
  }

  FarEnd far;
};

// The computer plays a whole game on either colour: it answers every move
// of GNU Go until both pass, and both ends' records hold the same moves.
// (One game per test program run: the program has one modem link.)
class RealModemColour : public RealModem, public ::testing::WithParamInterface<int> {};

TEST_P(RealModemColour, TheComputerPlaysAWholeGame) {
  {
    const int computer = GetParam();
    // GNU Go is not told its colour, as a user starts it: it asks ours.
    gamewindow::GameDocument* game = newmodemgame(computer, computer == 1 ? 0 : 2);
    ASSERT_NE(game, nullptr) << status();
    // Every move comes within a minute until the game ends.
    for (int moves = -1; moves != game->record()->countmoves() && !game->gameisover();) {
      moves = game->record()->countmoves();
      QTest::qWaitFor([&] { return game->gameisover() || game->record()->countmoves() != moves; }, 60000);
    }
    ASSERT_TRUE(game->gameisover()) << game->record()->countmoves() << " moves, busy " << game->busy()
                                    << ", move pending " << game->movepending() << ", engine attached "
                                    << game->attached() << ", computer " << game->computercolour() << "\n"
                                    << status();
    const std::vector<std::string> ours = mainline(*game->record());
    int mine = 0;
    for (const std::string& move : ours) mine += move[0] == (computer == 0 ? 'B' : 'W');
    EXPECT_GE(ours.size(), 20u) << status();
    EXPECT_GE(mine, 10) << status();
    // The sides alternate to the end: no move (a repeated pass) twice.
    for (std::size_t i = 1; i < ours.size(); ++i) EXPECT_NE(ours[i][0], ours[i - 1][0]) << "move " << i + 1;

    // GNU Go writes its record when its game ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(far.record) && fs::file_size(far.record) > 0; }, 20000));
    QTest::qWait(200);
    std::ifstream in(far.record);
    std::stringstream text;
    text << in.rdbuf();
    records::gametree theirs(9, records::RULESJAPANESE, false, 0);
    ASSERT_TRUE(records::readsgf(theirs, text.str(), 1, far.record.string())) << text.str();
    // GNU Go writes the passes that end the game only as far as it saw them.
    std::vector<std::string> played = ours, its = mainline(theirs);
    for (auto* moves : {&played, &its})
      while (!moves->empty() && moves->back().substr(2) == "PASS") moves->pop_back();
    EXPECT_EQ(its, played);
  }
}

INSTANTIATE_TEST_SUITE_P(BothColours, RealModemColour, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == 0 ? "ComputerBlack" : "ComputerWhite");
                         });

// Neither computer box ticked: the user plays Black by hand, GNU Go learns
// from our answer to its colour query that it has White (answered "unknown"
// it gives up), and answers every move.
TEST_F(RealModem, TheUserPlaysByHandWithNeitherComputerBox) {
  gamewindow::GameDocument* game = newmodemgame(2);
  ASSERT_NE(game, nullptr) << status();
  records::gametree& record = *game->record();
  // GNU Go opens the game and asks its questions; the user plays after that.
  auto answered = [&] {
    const std::string text = status();
    int count = 0;
    for (std::size_t at = text.find("Responding to query"); at != std::string::npos;
         at = text.find("Responding to query", at + 1))
      ++count;
    return count;
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return answered() >= 4; }, 30000)) << status();
  QTest::qWait(2000);
  int played = 0;
  for (int turn = 0; turn < 12; ++turn) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return record.colourtomove() == records::BLACK; }, 30000)) << status();
    // The first free point from the centre outwards that is legal and no
    // eye of our own.
    bool moved = false;
    for (int ring = 0; ring < 5 && !moved; ++ring)
      for (int x = 4 - ring; x <= 4 + ring && !moved; ++x)
        for (int y = 4 - ring; y <= 4 + ring && !moved; ++y) {
          const packedmove m = packedmove::point(x, y, records::BLACK);
          if (record.board.stoneat(x, y) != records::NOCOLOUR || !record.board.islegal(m, record.rules, record.kopoint))
            continue;
          const int before = record.countmoves();
          game->boardclick(x, y);
          moved = record.countmoves() > before;
        }
    ASSERT_TRUE(moved) << status();
    ++played;
    ASSERT_TRUE(QTest::qWaitFor([&] { return record.colourtomove() == records::WHITE; }, 30000));
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return record.colourtomove() == records::BLACK; }, 30000)) << status();
  EXPECT_EQ(played, 12);
  EXPECT_GE(record.countmoves(), 24) << status();
  EXPECT_EQ(status().find("Neither"), std::string::npos) << status();
  EXPECT_TRUE(remote::modemlink().portopen()) << status();
}

}  // namespace
