// Observing games: the set-up from the server's replies, live moves, take
// backs, the end of an observed game and games the program does not show.
#include <gtest/gtest.h>

#include "clientfakes.h"

namespace {

using Observing = clienttest::ClientTest;
using clienttest::holds;

// Header line naming game 12, with a clock group for each player. It is fed before move lines so
// that they reach that game's slot.
constexpr const char* gameheader = "15 Game 12 I: alice (0 600 -1) vs bob (0 590 -1)\r\n";

class ObservingGame : public Observing {
 protected:
  // "observe 12" through the server's replies up to the end of the move list.
  void observe(const char* listline, bool finish = true) {
    // Each step below waits for the prompt line "1 5" before the client sends its next request:
    // observe, then games, then moves.
    loggedin();
    client.filtercommand("observe 12");
    ASSERT_EQ(sent(), "observe 12\r\n");
    feed("1 5\r\n");
    ASSERT_EQ(sent(), "games 12\r\n");
    feed(listline);
    feed("1 5\r\n");
    // Observation goes on only when the list line put observepending at 3. A refused size or a cut
    // line ends the set-up here, and the caller checks the state it left.
    if (client.observepending != 3) return;
    ASSERT_EQ(sent(), "moves 12\r\n");
    feed(gameheader);
    feed("15   0(B): Q16\r\n15   1(W): D4\r\n");
    // With finish false, the prompt that ends the move list is still to come, so a test can look
    // at the slot before it turns active.
    if (finish) feed("1 5\r\n");
  }
  // Slot number the client gave the observed game.
  int slot() const { return client.observeslot; }
};

// List line for game 12 with board size 19, handicap 0 and komi 5.5. The test expects alice as
// White with rank 1k*.
constexpr const char* line19 = "7 [12]     alice [ 1k*] vs.       bob [ 2k*] ( 45   19  0  5.5  10  I) (  3)\r\n";

TEST_F(ObservingGame, EarlierMovesReplayThenLiveMovesFollow) {
  observe(line19, false);
  ASSERT_EQ(games.names.size(), 1u);
  // The window name is built from the size, the letter I, the game number and both names.
  EXPECT_EQ(games.names[0], "19-I-12-alice-bob.client");
  EXPECT_EQ(callswith("move"), (std::vector<std::string>{"move 1 Q16 replayed", "move 1 D4 replayed"}));
  EXPECT_EQ(client.gameslots[1].active, 0) << "active only after the move list";
  feed("1 5\r\n");
  EXPECT_EQ(client.gameslots[1].active, 1);
  EXPECT_EQ(client.gameslots[1].whitename, "alice");
  EXPECT_FLOAT_EQ(client.gameslots[1].komi, 5.5f);
  EXPECT_EQ(client.whiterank, "1k*");

  // Feeding the same header and move line twice checks that a move number already played is not
  // played again. Then move 1 arriving after move 2 is read as a take back to move 1.
  games.calls.clear();
  feed("15 Game 12 I: alice (0 590 -1) vs bob (0 580 -1)\r\n15   2(B): Q4\r\n");
  feed("15 Game 12 I: alice (0 590 -1) vs bob (0 580 -1)\r\n15   2(B): Q4\r\n");
  EXPECT_EQ(callswith("move"), (std::vector<std::string>{"move 1 Q4"})) << "the same move line is played once";
  feed("15 Game 12 I: alice (0 590 -1) vs bob (0 580 -1)\r\n15   1(W): D4\r\n");
  EXPECT_EQ(callswith("undo 1"), (std::vector<std::string>{"undo 1"}));
  EXPECT_EQ(callswith("status"), (std::vector<std::string>{"status 1 A move is taken back (undo).\r\n"}));
  EXPECT_EQ(client.gameslots[1].lastmove, 1);
}

// Sizes 21 and 5 fall outside 7 to 19. Each one gets the message, clears observepending, opens no
// window and sends nothing further. Closing the link and disconnecting resets the client for the
// next line.
TEST_F(ObservingGame, SizesOutsideSevenToNineteenOpenNoWindow) {
  for (const char* line : {"7 [12]  alice [ 1k*] vs. bob [ 2k*] ( 45   21  0  5.5  10  I) (  3)\r\n",
                           "7 [12]  alice [ 1k*] vs. bob [ 2k*] ( 45   5  0  5.5  10  I) (  3)\r\n"}) {
    SCOPED_TRACE(line);
    ui.messages.clear();
    observe(line);
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"I can't observe this size game\n"}));
    EXPECT_EQ(client.observepending, 0);
    EXPECT_TRUE(games.names.empty());
    EXPECT_EQ(sent(), "");
    link.close();
    client.disconnectserver();
  }
}

TEST_F(ObservingGame, ShortOrBrokenLinesStopTheSetUpWhereTheyEnd) {
  // A list line cut after the names leaves the observation waiting.
  observe("7 [12]     alice [ 1k*] vs.       bob\r\n", false);
  // A value of 2 means the client is still waiting for a usable list line.
  EXPECT_EQ(client.observepending, 2);
  EXPECT_TRUE(games.names.empty());
}

TEST_F(ObservingGame, TheEndPutsTheResultInTheCommentAndKeepsTheWindow) {
  observe(line19);
  games.calls.clear();
  feed("9 {Game 12: alice vs bob : Black resigns.}\r\n");
  EXPECT_EQ(games.calls, (std::vector<std::string>{"comment 1 Game over.\r\nalice vs bob : Black resigns.\r\n", "over 1"}));
  EXPECT_EQ(client.gameslots[1].active, 0);
  // On NNGS a game the program does not show adjourns quietly; elsewhere it is reported.
  feed("9 Game 14 alice vs bob has adjourned.\r\n");
  EXPECT_TRUE(ui.messages.empty());
  // Switching the server flags from NNGS to IGS makes the same adjourn line produce the message.
  client.nngsdetected = false;
  client.igsdetected = true;
  feed("9 Game 14 alice vs bob has adjourned.\r\n");
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"Got game adjourned message for game not being observed"}));
}

TEST_F(Observing, AGameAlreadyObservedIsStoppedAndUnobserved) {
  loggedin();
  // Slot 3 already holds game 12. Observing it again closes that window and clears the slot. The
  // command is still sent, but no observation set-up begins.
  occupy(3, 12);
  client.filtercommand("observe 12");
  EXPECT_EQ(games.calls, (std::vector<std::string>{"close 3"}));
  EXPECT_EQ(client.gameslots[3].active, 0);
  EXPECT_EQ(sent(), "observe 12\r\n");
  EXPECT_EQ(client.observepending, 0);
}

TEST_F(Observing, FortyNineGamesAreTheMostAndTheNextSendsNothing) {
  loggedin();
  // Fills every slot from 1 upward and leaves slot 0, the one the own-match tests use for the
  // user's game.
  for (int slot = 1; slot < remote::slotcount; ++slot) occupy(slot, 100 + slot);
  client.filtercommand("observe 7");
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"Can't observe any more games.\n"}));
  EXPECT_EQ(sent(), "");
  // "x" is not a game number, so the command stops at an error on the console.
  client.filtercommand("observe x");
  EXPECT_TRUE(holds(ui.console, "Init Observe error\r\n"));
  EXPECT_EQ(sent(), "");
}

TEST_F(Observing, AHeaderForAnUnknownGameUnobservesThenObservesIt) {
  loggedin();
  // Game 12 has no slot here. Its move line makes the client send unobserve, and the removal
  // notice then brings a fresh observe.
  feed(gameheader);
  feed("15   5(B): C3\r\n");
  EXPECT_EQ(sent(), "unobserve 12\r\n");
  EXPECT_TRUE(callswith("move").empty()) << "its move lines are ignored";
  feed("9 Removing game 12 from observation list.\r\n");
  EXPECT_EQ(sent(), "observe 12\r\n");
  EXPECT_TRUE(holds(ui.debug, "Got move for game not being observed"));
}

TEST_F(Observing, HandicapAndMoveLinesAreCheckedBeforeUse) {
  loggedin();
  occupy(2, 12);
  client.gameslots[2].boardsize = 9;
  games.boardsize = 9;
  // Points move lines at slot 2, the 9 x 9 game set up above.
  client.moveslot = 2;
  struct Case {
    const char* line;
    const char* call;  // what reaches the window; empty for nothing
  };
  // Handicap 12 and a handicap without a number are dropped, while Handicap 3 reaches the window.
  // T19 is off a 9 x 9 board and J9 is on it. The two cut lines give nothing. The 2 in the
  // expected calls is the slot.
  for (const Case& c : {Case{"15   0(B): Handicap 12\r\n", ""}, Case{"15   0(B): Handicap\r\n", ""},
                        Case{"15   0(B): Handicap 3\r\n", "handicap 2"}, Case{"15   1(W): T19\r\n", ""},
                        Case{"15   1(W): J9\r\n", "move 2 J9"}, Case{"15   2(\r\n", ""}, Case{"15 \r\n", ""}}) {
    SCOPED_TRACE(c.line);
    games.calls.clear();
    feed(gameheader);
    feed(c.line);
    if (*c.call) {
      EXPECT_EQ(games.calls, (std::vector<std::string>{c.call}));
    } else {
      EXPECT_TRUE(games.calls.empty());
    }
  }
  // Only the valid handicap line is stored, and komi for that game becomes 0.5.
  EXPECT_EQ(client.gameslots[2].handicap, 3);
  EXPECT_FLOAT_EQ(client.gameslots[2].komi, 0.5f);
}

TEST_F(Observing, TheHeaderGivesTheClocksAndShortHeadersLeaveThem) {
  loggedin();
  // Reading "alice (3 412 7) vs bob (1 300 -1)" gives 412 and 300 as the two middle numbers.
  // Alice's 7 comes next, and bob's -1 is stored as 0.
  client.readgametimes("Game 12 I: alice (3 412 7) vs bob (1 300 -1)");
  EXPECT_EQ(client.headertimes, (std::array<int, 4>{412, 300, 7, 0}));
  // A header cut inside alice's group leaves the times read before, such as bob's 300.
  client.readgametimes("Game 12 I: alice (3");
  EXPECT_EQ(client.headertimes[1], 300);
}

}  // namespace
