// The send queue and the line parser, on a fed byte stream.
#include "clientfakes.h"

namespace {

using clienttest::holds;

// Fixture for the send queue: every test starts logged in.
class Queue : public clienttest::ClientTest {
 protected:
  void SetUp() override { loggedin(); }
};

// "stats" goes out at once and then holds everything behind it until its reply. Forty-nine further
// commands fill the queue; the fiftieth is dropped and logged to the debug console, and nothing
// else is sent.
TEST_F(Queue, FortyNineCommandsFillTheRingAndTheNextIsDropped) {
  client.sendenqueue("stats", false, remote::waitstats);  // goes out, then holds the rest
  EXPECT_EQ(sent(), "stats\r\n");
  for (int i = 0; i < 49; ++i) client.sendenqueue("say " + std::to_string(i), false, remote::waitprompt);
  EXPECT_EQ(client.queuedcount(), 49);
  EXPECT_FALSE(holds(ui.debug, "OVERFLOW"));
  client.sendenqueue("say dropped", false, remote::waitprompt);
  EXPECT_EQ(client.queuedcount(), 49);
  EXPECT_TRUE(holds(ui.debug, "***QUEUE OVERFLOW, message dropped is:\r\nsay dropped\r\n"));
  EXPECT_EQ(sent(), "");
}

// In each case "first" goes out with the given wait kind and "second" is held behind it. After the
// reply, "second" must have gone out exactly when `released` is true.
TEST_F(Queue, WhatReleasesAHeldCommand) {
  struct release {
    const char* name;
    int wait;          // what the command sent first waits for
    const char* reply; // what the server says
    bool released;
  };
  const release releases[] = {
      {"statistics", remote::waitstats, "9 Reg date: Mon Jan 1\r\n", true},
      {"unregistered statistics", remote::waitstats, "9 Unreg: anonymous\r\n", true},
      {"no such player", remote::waitstats, "5 Cannot find player.\r\n", true},
      {"one prompt is not enough", remote::waitstats, "1 5\r\n", false},
      {"two prompts are not enough", remote::waitstats, "1 5\r\n1 8\r\n", false},
      {"three prompts then any report", remote::waitstats, "1 5\r\n4 x\r\n1 5\r\n4 y\r\n1 5\r\n1 5\r\n", true},
      {"not available releases any wait", remote::waitwho, "That command is currently not available\r\n", true},
      {"who list end", remote::waitwho, "27 ******** 14 Players 3 Total Games ********\r\n", true},
      {"tell reply", remote::waittell, "9 Setting your . to Banana\r\n", true},
      // A second tell to the same player gets no "Setting your" line.
      {"tell to the same player", remote::waittell, "\r\n1 5\r\n", true},
      {"a prompt does not release statistics", remote::waitstats, "\r\n1 5\r\n", false},
      {"unobserve reply", remote::waitunobserve, "9 Removing game 12 from observation list.\r\n", true},
      {"toggle reply is not a tell", remote::waittell, "9 Set quiet to be True.\r\n", false},
  };
  for (const release& r : releases) {
    SCOPED_TRACE(r.name);
    // Reconnecting and logging in again gives each case an empty queue and fresh prompt counts.
    client.disconnectserver();
    loggedin();
    client.sendenqueue("first", false, r.wait);
    client.sendenqueue("second", false, remote::waitprompt);
    EXPECT_EQ(sent(), "first\r\n");
    // Line by line: a prompt with a later one in the same read is skipped.
    std::string_view reply(r.reply);
    // Every reply here must end with '\n'. Without one, `find` returns npos, `end` wraps to 0, and
    // the loop never advances.
    while (!reply.empty()) {
      const std::size_t end = reply.find('\n') + 1;
      feed(reply.substr(0, end));
      reply.remove_prefix(end);
    }
    EXPECT_EQ(sent(), r.released ? "second\r\n" : "");
  }
}

// With an empty queue two prompts only raise `promptcount` to 2 and log nothing. A different reply
// is noted in the debug console.
TEST_F(Queue, WithNothingQueuedAPromptOnlyCounts) {
  client.promptcount = 0;
  feed("1 5\r\n1 5\r\n");
  EXPECT_EQ(client.promptcount, 2);
  EXPECT_EQ(sent(), "");
  EXPECT_FALSE(holds(ui.debug, "trytosend failed"));
  // Another reply is only noted in the debug console.
  feed("9 Set quiet to be True.\r\n");
  EXPECT_TRUE(holds(ui.debug, "(empty trytosend failed for 2)\r\n"));
}

// While disconnected, `sendenqueue` neither queues nor sends.
TEST_F(Queue, NothingIsQueuedWithoutAConnection) {
  client.disconnectserver();
  client.sendenqueue("who", true, remote::waitwho);
  EXPECT_EQ(client.queuedcount(), 0);
  EXPECT_EQ(sent(), "");
}

// Fixture for the line parser: every test starts logged in.
class Parser : public clienttest::ClientTest {
 protected:
  void SetUp() override { loggedin(); }
};

// Three prompts arrive in one read, and the first is dropped, so `promptcount` is 2. A third
// prompt in its own read still holds "second"; the fourth releases it.
TEST_F(Parser, OfThreePromptsInOneReadTheFirstIsDropped) {
  client.sendenqueue("first", false, remote::waitstats);
  client.sendenqueue("second", false, remote::waitprompt);
  sent();
  feed("1 5\r\n1 5\r\n1 5\r\n");
  EXPECT_EQ(client.promptcount, 2);
  feed("1 5\r\n");  // the third counted
  EXPECT_EQ(sent(), "");
  feed("1 5\r\n");
  EXPECT_EQ(sent(), "second\r\n");
}

// Shares one client across all rows, so parser state carries from row to row. The split line
// relies on its two rows staying adjacent and in order.
TEST_F(Parser, LineShapes) {
  using namespace std::string_literals;
  struct shape {
    std::string read;
    const char* console;  // what the console shows
  };
  const shape shapes[] = {
      // A plain-mode prompt in front of the first client-mode prompt.
      {"#> 1 5\r\n", ""},
      // A telnet command loses its three bytes.
      {"\xff\xfb\x01" "4 Hello there\r\n", "Hello there\r\n"},
      {"28 Shouted words\r\n", "Shouted words\r\n"},
      {"99 Something new\r\n", "UNRECOGNIZED: 99 Something new\r\n"},
      {"52 Above the table\r\n", "UNRECOGNIZED: 52 Above the table\r\n"},
      {"Plain words\r\n", "Plain words\r\n"},
      {"9 Some information\r\n", "Some information\r\n"},
      // A zero byte drops only itself.
      {"4 before\r\n\0" "4 after\r\n"s, "before\r\nafter\r\n"},
      // Split across reads.
      {"4 spl", ""},
      {"it\r\n", "split\r\n"},
      // A code with nothing after it, and digits that overflow an int.
      {"4\r\n", "\r\n"},
      {"99999999999999999999 x\r\n", "UNRECOGNIZED: 99999999999999999999 x\r\n"},
  };
  for (const shape& s : shapes) {
    SCOPED_TRACE(s.read);
    ui.console.clear();
    feed(s.read);
    EXPECT_EQ(ui.console, s.console);
  }
  // Unrecognized codes are also flagged in the debug console.
  EXPECT_TRUE(holds(ui.debug, "***unrecognized***\r\n"));
}

// "#> " before "1 5" still counts as a prompt: three such lines and one plain prompt release
// "second".
TEST_F(Parser, PromptAfterPlainModePromptIsAPrompt) {
  client.sendenqueue("first", false, remote::waitstats);
  client.sendenqueue("second", false, remote::waitprompt);
  sent();
  for (int i = 0; i < 3; ++i) feed("#> 1 5\r\n");
  feed("1 5\r\n");
  EXPECT_EQ(sent(), "second\r\n");
}

// The first error before a prompt is boxed, becomes a comment on game slot 0 and clears
// `observepending`. A second error before the next prompt is neither boxed nor printed, yet it
// still releases the queue and clears `matchpending`.
TEST_F(Parser, OnlyTheFirstErrorBeforeAPromptIsShownButEveryOneCounts) {
  client.observepending = 1;
  client.sendenqueue("unobserve 5", false, remote::waitunobserve);
  client.sendenqueue("next", false, remote::waitprompt);
  sent();
  feed("5 Something went wrong.\r\n");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0], "Something went wrong.");
  EXPECT_EQ(client.observepending, 0);
  client.matchpending = 1;
  feed("5 There is no such game.\r\n");
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_FALSE(holds(ui.console, "There is no such game"));
  EXPECT_EQ(sent(), "next\r\n");    // its queue report still happened
  EXPECT_EQ(client.matchpending, 0);  // and its reset
  const std::vector<std::string> comments{"comment 0 Something went wrong.\r\n"};
  EXPECT_EQ(games.calls, comments);
  // After a prompt the next error is shown again.
  feed("1 5\r\n5 Again.\r\n");
  EXPECT_EQ(ui.messages.size(), 2u);
}

// These two move errors go to the console without a box. With `autoplay` set, no error is boxed.
TEST_F(Parser, ErrorsThatAreNotBoxed) {
  feed("5 You cannot pass now.\r\n1 5\r\n5 You cannot remove a liberty.\r\n");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(holds(ui.console, "You cannot pass now.\r\n"));
  client.autoplay = 1;
  feed("1 5\r\n5 Anything.\r\n");
  EXPECT_TRUE(ui.messages.empty());
}

// "Invalid password." raises the box, disconnects, and the rest of the same read is never printed.
TEST_F(Parser, AWrongPasswordErrorDisconnects) {
  feed("5 Invalid password.\r\n4 never read\r\n");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0], "You entered the wrong password for this account.");
  EXPECT_EQ(client.connected, 0);
  EXPECT_FALSE(holds(ui.console, "never read"));
}

// With `aytcountdown` at 10, the tenth "1 8" prompt sends "ayt". Ten "1 5" prompts afterwards send
// nothing.
TEST_F(Parser, EveryTenthStatusPromptSendsAyt) {
  client.aytcountdown = 10;
  for (int i = 0; i < 9; ++i) feed("1 8\r\n");
  EXPECT_EQ(sent(), "");
  feed("1 8\r\n");
  EXPECT_EQ(sent(), "ayt\r\n");
  for (int i = 0; i < 10; ++i) feed("1 5\r\n");
  EXPECT_EQ(sent(), "");
}

// Between two "File" lines the text is printed raw, codes included. An empty line inside an "8
// File" block prints as a single space.
TEST_F(Parser, FileBlocksArePrintedRaw) {
  feed("9 File\r\n9 some text\r\n2 more text\r\n9 File\r\n9 after\r\n");
  EXPECT_EQ(ui.console, "9 some text\r\n2 more text\r\nafter\r\n");
  ui.console.clear();
  feed("8 File\r\n\r\n8 line of help\r\n8 File\r\n");
  EXPECT_EQ(ui.console, " \r\n8 line of help\r\n");
}

// Code 20 goes to the console and becomes a comment on game slot 0. Code 26 becomes a status with
// slot -1.
TEST_F(Parser, ShoutsAndTellsReachTheConsoleAndTheGame) {
  feed("20 Opponent says hello\r\n26 Server going down\r\n");
  EXPECT_EQ(ui.console, "Opponent says hello\r\nServer going down\r\n");
  const std::vector<std::string> calls{"comment 0 Opponent says hello\r\n",
                                       "status -1 Server going down\r\n"};
  EXPECT_EQ(games.calls, calls);
}

// 40 reads of 4096 bytes (163840) with no newline. The buffer stays within `maxunfinishedline`,
// and the next complete line still parses and empties it.
TEST_F(Parser, AnUnfinishedLineIsCapped) {
  const std::string chunk(4096, 'x');
  for (int i = 0; i < 40; ++i) feed(chunk);
  EXPECT_LE(client.linebuffer.size(), remote::maxunfinishedline);
  EXPECT_TRUE(holds(ui.debug, "unfinished line too long"));
  feed("\r\n4 next\r\n");
  EXPECT_TRUE(holds(ui.console, "next\r\n"));
  EXPECT_TRUE(client.linebuffer.empty());
}

// Boxes are raised only after the whole read is printed. The first box's handler feeds a nested
// read, whose text and second box follow in order.
TEST_F(Parser, BoxesWaitForTheEndOfTheReadAndReadsKeepTheirOrder) {
  // The box's own event loop delivers the next read, as a real one would.
  int boxes = 0;
  ui.onmessage = [&](const std::string&) {
    ++boxes;
    ui.console += "[box]";
    if (boxes == 1) feed("4 third\r\n1 5\r\n5 Second error.\r\n");
  };
  feed("5 First error.\r\n4 after the first\r\n");
  EXPECT_EQ(ui.console,
            "First error.\r\nafter the first\r\n[box]third\r\nSecond error.\r\n[box]");
  const std::vector<std::string> order{"First error.", "Second error."};
  EXPECT_EQ(ui.messages, order);
}

// Examples of `ranktoindex`: 1k→9 and 30k→38, 35k clamps to 39, 9d→0 and 1d→8, 20d clamps to 0,
// and 3k* ignores the star (11). NR, an unknown letter, an empty string and a bare number give -1.
TEST(Ranks, StrengthIndex) {
  const std::pair<const char*, int> ranks[] = {
      {"9d", 0},  {"1d", 8},   {"1k", 9},  {"30k", 38}, {"35k", 39}, {"1p", 3},
      {"9p", 0},  {"NR", -1},  {"3k*", 11}, {"12x", -1}, {"", -1},   {"15", -1},
      {"20d", 0}, {"99999999999k", 39},
  };
  for (const auto& [rank, index] : ranks) EXPECT_EQ(remote::ranktoindex(rank), index) << rank;
}

}  // namespace
