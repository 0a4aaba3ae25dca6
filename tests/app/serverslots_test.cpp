/*
 * Tests ServerSlots, the table that maps server game slots to open game documents. FakeWindows
 * stands in for the program's windows: it builds real GameDocuments over RecordingWindows. Two
 * lambdas record each command the table sends, with its wait kind, and each question it asks,
 * answering with `answer`. Each test opens games by slot with newclientgame, using names such as
 * "9-I-77-wendy-bob.client" (size, rules letter, game number, then names), feeds the client
 * callbacks and checks the documents. The last test saves a game and reads it back here, in GNU Go
 * and with the Sabaki SGF parser.
 */
#include "app/serverslots.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <set>
#include <vector>

#include "../gamewindow/documentfixture.h"
#include "../gamewindow/gnugoreplies.h"
#include "platform/safefile.h"
#include "records/filedispatch.h"
#include "sabakisgf.h"

#include <unistd.h>

namespace app {
namespace {

using gamewindow::GameDocument;
using gamewindow::RecordingWindow;

// Owns each opened window and document in `games`, so the documents the table holds stay valid for
// the whole test.
struct FakeWindows : ClientWindows {
  struct Game {
    std::unique_ptr<RecordingWindow> window;
    std::unique_ptr<GameDocument> document;
  };
  std::vector<Game> games;
  int closed = 0;
  GameDocument* open(const std::string& title) override {
    Game g{std::make_unique<RecordingWindow>(), std::make_unique<GameDocument>()};
    g.document->setwindow(g.window.get());
    g.window->title = title;
    games.push_back(std::move(g));
    return games.back().document.get();
  }
  // Counts each close and drops the document but keeps the entry, so `games.size()` still counts
  // every window ever opened.
  void close(GameDocument& document) override {
    for (Game& g : games)
      if (g.document.get() == &document) {
        g.document.reset();
        ++closed;
      }
  }
  RecordingWindow* windowof(const GameDocument* d) {
    for (Game& g : games)
      if (g.document.get() == d) return g.window.get();
    return nullptr;
  }
};

class ServerSlotsTest : public ::testing::Test {
 protected:
  FakeWindows windows;
  std::vector<std::string> sent, asked;
  std::vector<int> waits;
  bool answer = true;
  // The callbacks capture `this` and touch `sent`, `waits`, `asked` and `answer`; those are
  // declared above `table`, so they are constructed before it.
  ServerSlots table{windows,
                    [this](const std::string& c, int wait) {
                      sent.push_back(c);
                      waits.push_back(wait);
                    },
                    [this](const std::string& q) {
                      asked.push_back(q);
                      return answer;
                    }};
};

TEST_F(ServerSlotsTest, StatusForAllGamesReachesEveryOccupiedSlot) {
  // Slots 0 to 49 are accepted here, while 50 and -1 are refused below, so the table has 50 slots.
  ASSERT_TRUE(table.newclientgame(0, "19-I-10-a-b.client", 600, 600, 300, 6.5f));
  ASSERT_TRUE(table.newclientgame(5, "19-I-11-c-d.client", 600, 600, 300, 0.5f));
  ASSERT_TRUE(table.newclientgame(49, "9-G-12-e-f.client", 600, 600, 300, 0.5f));
  // Slot -1 sends the text to every occupied slot.
  table.clientstatus(-1, "Server shutting down\r\n");
  for (int s : {0, 5, 49}) EXPECT_EQ(windows.windowof(table.slot(s))->status, "Server shutting down\r\n") << s;
  EXPECT_EQ(table.slot(1), nullptr);
  table.clientstatus(5, "x");
  // Status text is appended to what the window already shows, not replaced.
  EXPECT_EQ(windows.windowof(table.slot(5))->status, "Server shutting down\r\nx");
  table.clientstatus(7, "nobody");  // an empty slot: nothing
  // The rules letter G gives RULESGOE.
  EXPECT_EQ(table.slot(49)->record()->rules, records::RULESGOE);
  // Komi is stored in fiftieths: 6.5 * 50 = 325.
  EXPECT_EQ(table.slot(0)->record()->komi, 325);
  EXPECT_EQ(table.slot(5)->record()->getproperty("komi"), "0.5");
}

TEST_F(ServerSlotsTest, SlotsOutsideTheTableAndBadNamesAreRefused) {
  EXPECT_FALSE(table.newclientgame(50, "19-I-10-a-b.client", 0, 0, 0, 0));
  EXPECT_FALSE(table.newclientgame(-1, "19-I-10-a-b.client", 0, 0, 0, 0));
  // A board size of 99 is refused, so no window is opened.
  EXPECT_FALSE(table.newclientgame(3, "99-I-10-a-b.client", 0, 0, 0, 0));
  EXPECT_TRUE(windows.games.empty());
  table.closeclientgame(7);   // empty: nothing
  table.closeclientgame(50);  // outside: nothing
  table.clientstatus(99, "x");
  EXPECT_EQ(windows.closed, 0);
  EXPECT_TRUE(sent.empty());
}

TEST_F(ServerSlotsTest, ClosingAnObservedGameUnobservesIt) {
  // Game 123 is only observed, so closing it sends "unobserve 123" without asking anything.
  ASSERT_TRUE(table.newclientgame(5, "19-I-123-a-b.client", 0, 0, 0, 6.5f));
  EXPECT_TRUE(table.userclose(5));
  EXPECT_EQ(sent, std::vector<std::string>{"unobserve 123"});
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(table.slot(5), nullptr);
}

TEST_F(ServerSlotsTest, ClosingTheUsersRunningGameAsksBeforeResigning) {
  ASSERT_TRUE(table.newclientgame(0, "19-I-7-me-you.client", 0, 0, 0, 6.5f));
  // With the answer "no", nothing is sent and the slot keeps its game.
  answer = false;
  EXPECT_FALSE(table.userclose(0));
  EXPECT_EQ(asked, std::vector<std::string>{"Are you sure you want to resign now?"});
  EXPECT_TRUE(sent.empty());
  EXPECT_NE(table.slot(0), nullptr);
  answer = true;
  EXPECT_TRUE(table.userclose(0));
  EXPECT_EQ(sent, std::vector<std::string>{"resign"});
}

TEST_F(ServerSlotsTest, AWindowTheServerClosesAsksAndSendsNothing) {
  ASSERT_TRUE(table.newclientgame(0, "19-I-7-me-you.client", 0, 0, 0, 6.5f));
  // A close that comes from the server counts one window close but neither asks nor sends.
  table.closeclientgame(0);
  EXPECT_EQ(windows.closed, 1);
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(table.slot(0), nullptr);
}


TEST_F(ServerSlotsTest, OnlyGamesTheServerStillRunsAreResignedOrUnobserved) {
  std::set<int> running{0, 5};
  std::vector<int> cleared;
  // The first callback tells whether the server still runs a slot's game; the second is told when
  // the table clears that slot. Releasing slots 6, 5 and 0 sends nothing for 6, which is not
  // running, sends "unobserve 123" with waitunobserve for 5, and "resign" with waitprompt for 0.
  table.setactivity([&](int slot) { return running.count(slot) > 0; },
                    [&](int slot) {
                      running.erase(slot);
                      cleared.push_back(slot);
                    });
  ASSERT_TRUE(table.newclientgame(0, "19-I-7-me-you.client", 0, 0, 0, 6.5f));
  ASSERT_TRUE(table.newclientgame(5, "19-I-123-a-b.client", 0, 0, 0, 6.5f));
  ASSERT_TRUE(table.newclientgame(6, "19-I-124-c-d.client", 0, 0, 0, 6.5f));
  for (int slot : {6, 5, 0}) table.releaseclientgame(*table.slot(slot));
  EXPECT_EQ(sent, (std::vector<std::string>{"unobserve 123", "resign"}));
  EXPECT_EQ(waits, (std::vector<int>{remote::waitunobserve, remote::waitprompt}));
  EXPECT_EQ(cleared, (std::vector<int>{5, 0}));
  for (int slot : {0, 5, 6}) EXPECT_EQ(table.slot(slot), nullptr);
}

TEST_F(ServerSlotsTest, GamePlayCallbacksReachTheSlotsDocument) {
  // Records the messages shown. Move and handicap for a missing game each produce one message;
  // undo, ranks and move on empty slot 4 produce none, so the count is still 2 at the end.
  gamewindow::MessageRecorder messages;
  table.clientcomputermove();
  table.clienthandicap(3, 2, 60, 60, 0, 0, false);
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"App got move for nonexistent client game",
                                                       "App got handicap for nonexistent client game"}));
  table.clientundo(4);  // empty slots: nothing
  table.clientranks(4, "3k", "2k");
  table.clientmove(4, records::packedmove::point(3, 3, records::BLACK), 1, 1, 0, 0, true);

  ASSERT_TRUE(table.newclientgame(3, "9-I-9-w-b.client", 600, 600, 300, 0.5f));
  GameDocument& game = *table.slot(3);
  table.clienthandicap(3, 2, 100, 90, 0, 0, false);
  EXPECT_EQ(game.record()->handicap, 2);
  // The first rank goes to WR and the second to BR, and the text is kept as given, "*" included.
  table.clientranks(3, "3k", "2k*");
  EXPECT_EQ(game.record()->getproperty("WR"), "3k");
  EXPECT_EQ(game.record()->getproperty("BR"), "2k*");
  // After the second move, with 80 given as its second time, clock 0 reads 80000, in milliseconds.
  table.clientmove(3, records::packedmove::point(4, 4, records::WHITE), 99, 88, 0, 0, true);
  table.clientmove(3, records::packedmove::point(0, 0, records::BLACK), 99, 80, 0, 0, true);
  EXPECT_EQ(game.record()->countmoves(), 2);
  EXPECT_EQ(game.clocks().clock[0], 80000);
  table.clientundo(3);
  EXPECT_EQ(game.record()->countmoves(), 1);
  // The comment's "\n" is stored as "\r\n".
  table.clientcomment(3, "nice move\n");
  EXPECT_EQ(game.record()->getcomment(), "nice move\r\n");

  ASSERT_TRUE(table.newclientgame(0, "9-I-10-me-you.client", 600, 600, 300, 6.5f));
  // clientscoring takes no slot; here it reaches the only game, in slot 0.
  table.clientscoring(true);
  EXPECT_TRUE(table.slot(0)->serverscoring());
  table.clientscoring(false);
  EXPECT_FALSE(table.slot(0)->serverscoring());
  EXPECT_EQ(messages.texts.size(), 2u);
}


// Collects the move texts of one colour's stones as a set, so comparisons ignore the order in
// which the board is scanned.
std::set<std::string> stonesof(const records::goboard& board, int colour) {
  std::set<std::string> result;
  for (int x = 0; x < board.size; ++x)
    for (int y = 0; y < board.size; ++y)
      if (board.stoneat(x, y) == colour)
        result.insert(records::movetext(records::packedmove::point(x, y, colour), board.size));
  return result;
}

// A GTP reply starts with "=" or "?". Dropping that first character and splitting on blanks leaves
// the vertices; a reply of one character or none gives an empty set.
std::set<std::string> vertices(const std::string& reply) {
  std::istringstream words(reply.size() > 1 ? reply.substr(1) : "");
  std::set<std::string> result;
  std::string word;
  while (words >> word) result.insert(word);
  return result;
}

// Collects the command's standard output; if popen fails, the result is empty.
std::string run(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
  }
  return output;
}

// A server game fed as the client feeds it, saved, and read back by us,
// by GNU Go and by an independent SGF parser.
TEST_F(ServerSlotsTest, AServerGamesRecordReadsBackTheSameEverywhere) {
  namespace fs = std::filesystem;
  ASSERT_TRUE(table.newclientgame(4, "9-I-77-wendy-bob.client", 600, 600, 300, 6.5f));
  table.clientranks(4, "3k", "5k");
  // Black's C3, D4, E3 and D2 surround White's D3 and capture it. D3 is x 3 and, on 9 lines
  // counted from the top, y 9 - 3 = 6, which is checked below.
  const std::vector<std::string> line = {"C3", "D3", "D4", "G7", "E3", "G6", "D2", "PASS", "PASS"};
  int colour = records::BLACK;
  // Each move's first time falls by 7 from 600, and its second time is 5 less than the first.
  int seconds = 600;
  for (const std::string& text : line) {
    // As a stored game is replayed: no sounds (this test has no event loop for their timers).
    table.clientmove(4, records::parsemove(9, colour, text), seconds, seconds - 5, 0, 0, false);
    colour = 1 - colour;
    seconds -= 7;
  }
  table.clientcomment(4, "wendy: thanks\n");
  GameDocument& game = *table.slot(4);
  ASSERT_EQ(game.record()->countmoves(), static_cast<int>(line.size()));
  const records::goboard board = game.record()->board;
  EXPECT_EQ(board.stoneat(3, 6), records::NOCOLOUR);  // D3 was taken

  // The pid in the name keeps concurrent test runs from sharing the folder.
  const fs::path folder = fs::temp_directory_path() / ("brovan-server-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "server.sgf";
  ASSERT_TRUE(game.save(file.string()));

  // The message handler is silenced so reading the record shows nothing.
  records::gametree back(9, 0, true, 0);
  back.setmessagehandler([](const std::string&) {});
  ASSERT_TRUE(records::openrecord(back, file.string(), 1, records::PROBLEMNONE));
  std::string expected;
  // Steps through the main line, building text such as "BC3 WD3"; passes come out as "PASS".
  while (!back.atend()) {
    ASSERT_TRUE(back.stepforward(false, false));
    const records::packedmove m = back.currentmove();
    expected += std::string(expected.empty() ? "" : " ") + (m.colour() == records::BLACK ? "B" : "W") +
                records::movetext(m, 9);
  }
  EXPECT_EQ(expected, "BC3 WD3 BD4 WG7 BE3 WG6 BD2 WPASS BPASS");
  EXPECT_EQ(stonesof(back.board, records::BLACK), stonesof(board, records::BLACK));
  EXPECT_EQ(stonesof(back.board, records::WHITE), stonesof(board, records::WHITE));
  EXPECT_EQ(back.getproperty("white"), "wendy");
  EXPECT_EQ(back.getproperty("BR"), "5k");
  EXPECT_EQ(back.getcomment(), "wendy: thanks\r\n");

  // The GNU Go check runs only when the binary is present.
  if (fs::exists(gamewindow::gnugo)) {
    const auto replies =
        gamewindow::askgnugo({"loadsgf " + file.string(), "list_stones black", "list_stones white", "quit"});
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_EQ(replies[0].substr(0, 1), "=") << replies[0];
    EXPECT_EQ(vertices(replies[1]), stonesof(board, records::BLACK)) << replies[1];
    EXPECT_EQ(vertices(replies[2]), stonesof(board, records::WHITE)) << replies[2];
  }

  fs::path scratch;
  // needsabakisgf sets `scratch` to the parser's install folder or skips the test, and a skipped
  // test stops here.
  needsabakisgf(scratch);
  if (IsSkipped()) return;
  {
    const fs::path script = folder / "moves.js";
    // The script follows each node's first child from the root and prints the colour with the raw
    // SGF point, so the same line is built from the record with sgfpoint.
    ASSERT_TRUE(platform::writefilesafely(script,
        "const sgf = require(process.argv[2] + '/node_modules/@sabaki/sgf');\n"
        "const fs = require('fs');\n"
        "const moves = [];\n"
        "for (let n = sgf.parse(fs.readFileSync(process.argv[3], 'utf8'))[0]; n; n = n.children[0])\n"
        "  for (const c of ['B', 'W']) if (n.data[c]) moves.push(c + n.data[c][0]);\n"
        "console.log(moves.join(' '));\n"));
    std::string sgfline;
    records::gametree again(9, 0, true, 0);
    again.setmessagehandler([](const std::string&) {});
    ASSERT_TRUE(records::openrecord(again, file.string(), 1, records::PROBLEMNONE));
    while (!again.atend()) {
      again.tofirstchild();
      const records::packedmove m = again.currentmove();
      sgfline += std::string(sgfline.empty() ? "" : " ") + (m.colour() == records::BLACK ? "B" : "W") +
                 records::sgfpoint(m);
    }
    // The paths are single-quoted for the shell that popen runs, and console.log ends the output
    // with a newline.
    EXPECT_EQ(run("node '" + script.string() + "' '" + scratch.string() + "' '" + file.string() + "'"),
              sgfline + "\n");
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace app
