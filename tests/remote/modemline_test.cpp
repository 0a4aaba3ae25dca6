// The modem link on real serial lines: pseudo-terminals opened through Qt
// Serial Port. Dialling through our stand-in modem (tools/fakemodem), two
// links joined by socat, and a whole game against GNU Go's modem mode.
#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <regex>
#include <thread>

#include "modemfixture.h"
#include "platform/process.h"
#include "platform/safefile.h"
#include "records/gametree.h"
#include "records/sgf.h"
#include "remote/modemserial.h"
#include "scratchfolder.h"

using namespace modemtest;
using namespace std::chrono_literals;
using records::packedmove;

namespace {

const char* const gnugo = "/usr/games/gnugo";
const char* const socat = "/usr/bin/socat";

bool pathexists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

// Waits until a pseudo-terminal link made by a helper appears.
bool waitfor(const std::filesystem::path& path) {
  for (int i = 0; i < 3000 && !pathexists(path); ++i) std::this_thread::sleep_for(10ms);
  return pathexists(path);
}

// Reads one line of a helper's standard output.
std::string readline(platform::childprocess& child, std::chrono::milliseconds limit = 5000ms) {
  std::string line;
  const auto deadline = platform::childprocess::clock::now() + limit;
  char c = 0;
  while (child.readbyte(c, deadline) == platform::childprocess::readstatus::byte) {
    if (c == '\n') break;
    line += c;
  }
  return line;
}

class ModemLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureapplication();
    board::openmessages(std::string(BROVAN_DATA_DIR) + "/");
    settings[platform::IntName("Board size")] = 9;
    settings.sendqueries = 0;
  }
  // Polls while the condition is false, stepping the link's clock by
  // `tick` hundredths per round and sleeping a little for the bytes.
  template <typename Condition>
  bool pollwhile(remote::ModemLink& link, Condition done, int rounds = 400, std::int64_t tick = 5) {
    for (int i = 0; i < rounds; ++i) {
      if (done()) return true;
      time += tick;
      link.pollmodem();
      std::this_thread::sleep_for(5ms);
    }
    return done();
  }

  platform::Settings settings;
  std::int64_t time = 0;
  remote::ModemLink link{settings, [this] { return time; }};
  RecordingDocument document;
};

// ---- Dialling through the stand-in modem ------------------------------------------------------

std::filesystem::path fakemodemprogram() {
  return std::filesystem::path(BROVAN_BINARY_DIR) / "tools" / "fakemodem" / "fakemodem";
}

struct DialCase {
  std::vector<std::string> arguments;
  int mode;
  bool up;            // the link comes up
  const char* text;  // in the status pane
  bool hangsup;      // "ATH\r" went to the modem
};

void PrintTo(const DialCase& c, std::ostream* out) {
  *out << (c.mode == remote::dialmode ? "dial" : "answer");
  for (const std::string& a : c.arguments) *out << ' ' << a;
}

class ModemFakeModem : public ModemLineTest, public ::testing::WithParamInterface<DialCase> {};

TEST_P(ModemFakeModem, DialsAndReadsTheModemsReplies) {
  const DialCase& c = GetParam();
  ASSERT_TRUE(pathexists(fakemodemprogram())) << "build the fakemodem tool";
  platform::childprocess modem;
  std::vector<std::string> arguments{fakemodemprogram().string()};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  std::string error;
  ASSERT_TRUE(modem.start(arguments, {}, &error)) << error;
  const std::string device = readline(modem);
  ASSERT_FALSE(device.empty());
  settings.settext(platform::TextName("Modem Device"), device);
  settings[platform::IntName("Baud rate")] = 2;
  const std::string command = remote::modemcommand(c.mode, settings.text(platform::TextName("Modem Call")),
                                                   "5551234", settings.text(platform::TextName("Modem Answer")));
  ASSERT_TRUE(remote::openmodemport(link, &document, c.mode, command, true, true, false, settings));
  // Real bytes, a stepped clock: 10 hundredths a round, 80 s at most.
  pollwhile(link, [&] { return link.linkup() || !link.portopen(); }, 800, 10);
  EXPECT_EQ(link.linkup(), c.up) << document.all;
  EXPECT_TRUE(document.has(c.text)) << document.all;
  EXPECT_TRUE(document.has(c.mode == remote::dialmode ? "Dialing modem\r\n" : "Waiting for phone to ring\r\n"));
  if (c.up) EXPECT_TRUE(document.has("modem connected\r\n"));
  link.close();
  modem.stop(500ms);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModemFakeModem,
    ::testing::Values(
        DialCase{{"--echo"}, remote::dialmode, true, "AT&FE1V1X4Q0&D2S0=0DT5551234", false},
        DialCase{{"--result", "connect 9600/arq"}, remote::dialmode, true, "connect 9600/arq", false},
        DialCase{{"--echo", "--result", "NO CARRIER"}, remote::dialmode, false, "\r\nmodem disabled\r\n", true},
        DialCase{{"--result", "BUSY"}, remote::dialmode, false, "\r\nmodem disabled\r\n", true},
        DialCase{{"--silent"}, remote::dialmode, false, "Timeout, connection to modem not working.", false},
        DialCase{{"--echo", "--result", "none"}, remote::dialmode, false, "Timeout, call was not answered", true},
        DialCase{{"--echo", "--result", "CONNECT 2400"}, remote::answermode, true, "RING", false}));

TEST_F(ModemLineTest, MissingDeviceCannotConnect) {
  scratchfolder folder("modem");
  settings.settext(platform::TextName("Modem Device"), (folder.path() / "nothing").string());
  EXPECT_FALSE(remote::openmodemport(link, &document, remote::connectedmode, "", false, false, false, settings));
  EXPECT_EQ(document.all, "Can't connect to com port.  Is it in use by another application?\r\n");
  EXPECT_FALSE(link.portopen());
}

TEST_F(ModemLineTest, DeviceThatIsNoSerialPortIsRefused) {
  settings.settext(platform::TextName("Modem Device"), "/dev/null");
  EXPECT_FALSE(remote::openmodemport(link, &document, remote::connectedmode, "", false, false, false, settings));
  EXPECT_EQ(document.all, "Ca't get comm port state");
  EXPECT_FALSE(link.portopen());
}

TEST(ModemDevicePath, SettingOrTheFirstTwoPorts) {
  platform::Settings settings;
  EXPECT_EQ(remote::modemdevicepath(settings), "/dev/ttyS0");
  settings[platform::IntName("Modem Port/IRQ")] = 1;
  EXPECT_EQ(remote::modemdevicepath(settings), "/dev/ttyS1");
  settings.settext(platform::TextName("Modem Device"), "/dev/ttyUSB0");
  EXPECT_EQ(remote::modemdevicepath(settings), "/dev/ttyUSB0");
  EXPECT_EQ(remote::modemcommand(0, "ATDT", "555", "ATA"), "ATDT555");
  EXPECT_EQ(remote::modemcommand(1, "ATDT", "555", "ATA"), "ATA");
  EXPECT_EQ(remote::modemcommand(2, "ATDT", "555", "ATA"), "");
}

// ---- Two links on a linked pair of pseudo-terminals ------------------------------------------------

// A document that plays a fixed list of moves of its colour, one in answer
// to each move of the far end, and keeps every move in a record.
class ScriptedPlayer : public RecordingDocument {
 public:
  ScriptedPlayer(remote::ModemLink& link, int colour, std::vector<std::pair<int, int>> moves)
      : link_(link), mycolour_(colour), moves_(std::move(moves)), tree_(std::make_unique<records::gametree>(9, 0, true, 0)) {
    this->colour = colour;
    reply = [this](packedmove) { playnext(); };
  }
  bool playmodemmove(packedmove move) override {
    if (!tree_->addmove(move, false, false, false)) return false;
    return RecordingDocument::playmodemmove(move);
  }
  bool newgamerecord() override {
    tree_ = std::make_unique<records::gametree>(9, 0, true, 0);
    return RecordingDocument::newgamerecord();
  }
  void playnext() {
    if (next_ >= moves_.size()) return;
    const auto [x, y] = moves_[next_++];
    const packedmove move = x < 0 ? packedmove::pass(mycolour_) : packedmove::point(x, y, mycolour_);
    ASSERT_TRUE(tree_->addmove(move, false, false, false));
    mine.push_back(move);
    link_.sendmodemmove(x, y, mycolour_, x < 0);
  }
  std::vector<packedmove> mine;

 private:
  remote::ModemLink& link_;
  int mycolour_;
  std::vector<std::pair<int, int>> moves_;
  std::size_t next_ = 0;
  std::unique_ptr<records::gametree> tree_;
};

TEST_F(ModemLineTest, TwoLinksPlayAGameAcrossLinkedTerminals) {
  scratchfolder folder("modem");
  const auto a = folder.path() / "a", b = folder.path() / "b";
  platform::childprocess pair;
  ASSERT_TRUE(pair.start({socat, "PTY,link=" + a.string() + ",raw,echo=0", "PTY,link=" + b.string() + ",raw,echo=0"},
                         {}));
  ASSERT_TRUE(waitfor(a) && waitfor(b));
  std::this_thread::sleep_for(100ms);

  platform::Settings othersettings;
  othersettings[platform::IntName("Board size")] = 9;
  othersettings.sendqueries = 1;
  remote::ModemLink other(othersettings, [this] { return time; });
  ScriptedPlayer black(link, 0, {{2, 6}, {6, 2}, {2, 2}, {-1, -1}});
  ScriptedPlayer white(other, 1, {{6, 6}, {4, 4}, {6, 4}, {-1, -1}});
  settings.settext(platform::TextName("Modem Device"), a.string());
  othersettings.settext(platform::TextName("Modem Device"), b.string());
  settings.sendqueries = 1;
  ASSERT_TRUE(remote::openmodemport(link, &black, remote::connectedmode, "", false, false, true, settings));
  ASSERT_TRUE(remote::openmodemport(other, &white, remote::connectedmode, "", false, false, true, othersettings));
  link.seed(11);
  other.seed(12);
  auto both = [&](auto done, int rounds = 600) {
    for (int i = 0; i < rounds && !done(); ++i) {
      time += 5;
      link.pollmodem();
      other.pollmodem();
      std::this_thread::sleep_for(2ms);
    }
    return done();
  };

  // A forced collision: both ask for a new game at the same moment.
  link.sendmodemnewgame();
  other.sendmodemnewgame();
  ASSERT_TRUE(both([&] { return link.retryarmed() && other.retryarmed(); }, 100));
  // Each gives way and sends again after its own pause; one NEWGAME wins,
  // and the side that takes it walks its queries (the other side answers).
  ASSERT_TRUE(both([&] {
    return (black.has(message(29, 44)) || white.has(message(29, 44))) && !link.outstanding() &&
           !other.outstanding() && !link.retryarmed() && !other.retryarmed();
  }));
  // Both sides send queries: the side that took the NEWGAME walked 7, 8,
  // 9 and 12 with its acknowledgements and the other answered each.
  ScriptedPlayer& taker = black.has(message(29, 44)) ? black : white;
  ScriptedPlayer& giver = &taker == &black ? white : black;
  ASSERT_TRUE(both([&] { return taker.has(message(29, 47)) && !link.outstanding() && !other.outstanding(); }));
  EXPECT_EQ(std::count(giver.lines.begin(), giver.lines.end(), "Responding to query\r\n"), 4);
  EXPECT_FALSE(giver.has(message(29, 44)));

  // Then the game: black starts, each side answers the other's move.
  ASSERT_TRUE(both([&] { return !link.outstanding() && !other.outstanding(); }));
  black.playnext();
  ASSERT_TRUE(both([&] { return black.mine.size() == 4 && white.mine.size() == 4 && !link.outstanding() &&
                                !other.outstanding() && link.pendingcount() == 0; }))
      << black.all << "\n----\n" << white.all;
  EXPECT_EQ(white.played, black.mine);
  EXPECT_EQ(black.played, std::vector<packedmove>(white.mine.begin(), white.mine.end()));
  link.close();
  other.close();
  pair.stop(500ms);
}

// ---- A whole game against GNU Go's modem mode --------------------------------------------------------

// GNU Go over GTP, asked for our side's moves.
class GtpPlayer {
 public:
  bool start() {
    return process_.start({gnugo, "--mode", "gtp", "--boardsize", "9", "--level", "0"}, {});
  }
  std::string ask(const std::string& command) {
    const auto deadline = platform::childprocess::clock::now() + 20s;
    if (!process_.write(command + "\n", deadline)) return "?";
    std::string reply, line;
    char c = 0;
    while (process_.readbyte(c, deadline) == platform::childprocess::readstatus::byte) {
      if (c == '\r') continue;
      if (c != '\n') {
        line += c;
        continue;
      }
      if (line.empty() && !reply.empty()) break;
      reply += line;
      line.clear();
    }
    while (!reply.empty() && reply.back() == ' ') reply.pop_back();
    return reply;
  }
  void stop() { process_.stop(500ms); }

 private:
  platform::childprocess process_;
};

class GnuGoSide : public RecordingDocument {
 public:
  GnuGoSide(remote::ModemLink& link, GtpPlayer& gtp) : link_(link), gtp_(gtp), tree_(9, 0, true, 0) {
    colour = 1;
  }
  bool playmodemmove(packedmove move) override {
    // GNU Go passes once more after the game has ended; that pass is no
    // part of either record.
    if (over) {
      ++afterend;
      return move.ispass();
    }
    if (!tree_.addmove(move, false, false, false)) return false;
    RecordingDocument::playmodemmove(move);
    moves.push_back(move);
    gtp_.ask(std::string("play black ") + records::movetext(move, 9));
    if (move.ispass() && lastwaspass_) {
      over = true;
      return true;
    }
    lastwaspass_ = move.ispass();
    // The computer's move goes to the link at once; the link holds it
    // until the acknowledgement of the far end's move is out.
    isbusy = true;
    std::string reply = gtp_.ask("genmove white");
    isbusy = false;
    const std::string text = reply.size() > 2 ? reply.substr(2) : "pass";
    const packedmove mine = records::parsemove(9, 1, text);
    if (!tree_.addmove(mine, false, false, false)) {
      ADD_FAILURE() << "GNU Go gave " << text;
      return true;
    }
    moves.push_back(mine);
    link_.sendmodemmove(mine.x(), mine.y(), 1, mine.ispass());
    if (mine.ispass() && lastwaspass_) over = true;
    lastwaspass_ = mine.ispass();
    return true;
  }
  std::string sgf() const {
    std::string out;
    records::writesgf(tree_, out);
    return out;
  }
  std::vector<packedmove> moves;
  bool over = false;
  int afterend = 0;

 private:
  remote::ModemLink& link_;
  GtpPlayer& gtp_;
  records::gametree tree_;
  bool lastwaspass_ = false;
};

// The moves of an SGF text in order ("tt" and an empty value are passes).
std::vector<packedmove> sgfmoves(const std::string& text) {
  std::vector<packedmove> moves;
  static const std::regex move(R"(;\s*([BW])\[([a-t]{0,2})\])");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), move); it != std::sregex_iterator(); ++it) {
    const int colour = (*it)[1] == "B" ? 0 : 1;
    const std::string point = (*it)[2];
    if (point.size() != 2 || point == "tt")
      moves.push_back(packedmove::pass(colour));
    else
      moves.push_back(packedmove::point(point[0] - 'a', point[1] - 'a', colour));
  }
  return moves;
}

TEST_F(ModemLineTest, WholeGameAgainstGnuGoModemMode) {
  if (!pathexists(gnugo) || !pathexists(socat)) GTEST_SKIP() << "needs gnugo and socat";
  scratchfolder folder("modem");
  const auto line = folder.path() / "gmp";
  const auto theirs = folder.path() / "gnugo.sgf";
  const auto ours = folder.path() / "brovan.sgf";
  platform::childprocess far;
  ASSERT_TRUE(far.start({socat, "PTY,link=" + line.string() + ",raw,echo=0",
                         std::string("EXEC:") + gnugo + " --mode gmp --boardsize 9 --level 0 --color black --outfile " +
                             theirs.string()},
                        {}));
  ASSERT_TRUE(waitfor(line));
  GtpPlayer gtp;
  ASSERT_TRUE(gtp.start());
  ASSERT_EQ(gtp.ask("boardsize 9"), "=");

  // A real clock here: GNU Go keeps its own time.
  remote::ModemLink live(settings);
  GnuGoSide side(live, gtp);
  settings.sendqueries = 1;
  settings.settext(platform::TextName("Modem Device"), line.string());
  ASSERT_TRUE(remote::openmodemport(live, &side, remote::connectedmode, "", false, false, true, settings));
  const auto deadline = std::chrono::steady_clock::now() + 120s;
  while (std::chrono::steady_clock::now() < deadline && live.portopen() &&
         !(side.over && !live.outstanding() && live.pendingcount() == 0)) {
    live.pollmodem();
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_TRUE(side.over) << side.all;
  EXPECT_TRUE(side.has(message(29, 44))) << side.all;  // GNU Go asked for the game
  EXPECT_TRUE(side.has(message(29, 47)));              // and our queries were answered
  // Let the last acknowledgement reach GNU Go, then let it write its record.
  for (int i = 0; i < 100; ++i) {
    live.pollmodem();
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_TRUE(platform::writefilesafely(ours, side.sgf()));
  live.close();
  gtp.stop();
  far.stop(3000ms);
  std::string ourtext, theirtext;
  ASSERT_TRUE(platform::readwholefile(ours, ourtext));
  ASSERT_TRUE(platform::readwholefile(theirs, theirtext)) << "GNU Go wrote no record";
  const auto ourmoves = sgfmoves(ourtext);
  const auto theirmoves = sgfmoves(theirtext);
  EXPECT_GT(ourmoves.size(), 10u);
  EXPECT_LE(side.afterend, 1);
  EXPECT_EQ(ourmoves, side.moves);
  EXPECT_EQ(ourmoves, theirmoves) << ourtext << "\n" << theirtext;
}

}  // namespace
