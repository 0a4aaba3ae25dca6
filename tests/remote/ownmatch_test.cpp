// The user's own match: incoming requests and their decision, challenges,
// the start of the game, scoring, the end and restoring a stored game.
#include <gtest/gtest.h>

#include "clientfakes.h"

namespace {

using OwnMatch = clienttest::ClientTest;
using clienttest::holds;

// A request from bob, his statistics, and the prompt that decides it.
class Request : public OwnMatch {
 protected:
  // Sends a request line that names the accept command with its colour, size, minutes and
  // byo-yomi. It then answers the stats request the client makes with a rating and an address.
  void request(const std::string& word, char colour, int size, int minutes, int byo, const char* rank) {
    feed("9 Use <" + word + " bob " + colour + " " + std::to_string(size) + " " + std::to_string(minutes) + " " +
         std::to_string(byo) + "> or <decline bob> to respond.\r\n");
    statsreply(rank);
  }
  // Rating line for bob, then the lines that end the stats, then a prompt that lets the client
  // decide.
  void statsreply(const char* rank) {
    feed(std::string("9 Rating:      ") + rank + "\r\n9 Address:  bob@example.org\r\n9 Reg date: today\r\n");
    feed("1 5\r\n");
  }
  // Writes straight to the link, so a test can send several lines with one call.
  void feed(const std::string& bytes) { link.feed(bytes); }
};

TEST_F(Request, HandicapAndKomiFollowTheRanksAndTheBoard) {
  struct Case {
    const char* word;
    char colour;
    int size;
    const char* hisrank;
    bool autoplay;
    int handicap;
    float komi;
  };
  // The user is 5 kyu (index 13); a 1 dan is index 8.
  const Case cases[] = {
      {"match", 'B', 19, "1d", false, 5, 0.5f},     {"match", 'B', 19, "1d", true, 4, 0.5f},
      {"match", 'B', 13, "1d", false, 3, 0.5f},     {"match", 'B', 13, "1d", true, 2, 0.5f},
      {"match", 'B', 9, "1d", false, 0, 0.5f},      {"match", 'W', 19, "1d", false, 0, 0.5f},
      {"match", 'B', 19, "5k", false, 0, 6.5f},     {"goematch", 'B', 19, "5k", false, 0, 8.0f},
      {"tgmatch", 'B', 19, "5k", false, 0, 8.0f},   {"match", 'B', 19, "9k", false, 0, 0.5f},
      {"match", 'B', 9, "NR", false, 0, 6.5f},  // a guest's rank is unknown
      {"match", 'B', 19, "20d", false, 9, 0.5f},
  };
  // For example, 1d is index 8 and the user is index 13. On 19 x 19 as Black the handicap is 5,
  // and with the computer playing it is one less, 4. On 13 x 13 the values are 3 and 2, and on 9 x
  // 9 they are 0. When the ranks are equal, komi is 6.5 for match and 8.0 for goematch and
  // tgmatch. A weaker opponent (9k) gives handicap 0 with komi 0.5. For 20d the handicap is 9.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " " + c.colour + " " + std::to_string(c.size) + " " + c.hisrank +
                 (c.autoplay ? " computer" : ""));
    loggedin();
    client.myrankindex = 13;
    client.autoplay = c.autoplay ? 1 : 0;
    ui.offers.clear();
    request(c.word, c.colour, c.size, 20, 10, c.hisrank);
    EXPECT_FLOAT_EQ(client.gameslots[0].komi, c.komi);
    // When the computer plays, the handicap shows only in the debug text. Otherwise it is offered
    // to the user in the dialog.
    if (c.autoplay) {
      EXPECT_TRUE(holds(ui.debug, "myhandicap " + std::to_string(c.handicap) + ".\r\n")) << ui.debug;
    } else {
      ASSERT_EQ(ui.offers.size(), 1u);
      EXPECT_EQ(ui.offers[0].handicap, c.handicap);
    }
    link.close();
    client.disconnectserver();
  }
}

TEST_F(Request, TheComputerDeclinesShortTimesAndSmallBoards) {
  struct Case {
    int size, minutes, byo;
    bool accepted;
  };
  // With the computer playing, a 19 x 19 game with 10 minutes and 1 minute byo-yomi is declined,
  // but one more minute of either is accepted. A 7 x 7 board is declined and 9 x 9 is accepted.
  for (const Case& c : {Case{19, 10, 1, false}, Case{19, 11, 1, true}, Case{19, 10, 2, true}, Case{7, 60, 10, false},
                        Case{9, 60, 10, true}}) {
    SCOPED_TRACE(std::to_string(c.size) + " " + std::to_string(c.minutes) + " " + std::to_string(c.byo));
    loggedin();
    client.myrankindex = 13;
    client.autoplay = 1;
    request("match", 'W', c.size, c.minutes, c.byo, "5k");
    const std::string out = sent();
    if (c.accepted) {
      EXPECT_TRUE(holds(out, "match bob W " + std::to_string(c.size))) << out;
      EXPECT_EQ(client.matchpending, 2);
      // The 5k opponent has the user's index, 13, so hisrank 13 and myhandicap 0 are expected. The
      // matchcolor line goes only to the debug text.
      EXPECT_TRUE(holds(ui.debug, "matchcolor White hisrank 13, myrating 13, myhandicap 0.\r\n"));
      EXPECT_FALSE(holds(ui.console, "matchcolor"));
      EXPECT_TRUE(holds(ui.console, "Match accepted: White against bob.\r\n"));
    } else {
      EXPECT_TRUE(holds(out, "decline bob\r\n")) << out;
      EXPECT_TRUE(holds(ui.console, "Match declined\r\n"));
      EXPECT_EQ(client.requeststate, 0);
    }
    link.close();
    client.disconnectserver();
  }
}

TEST_F(Request, TheUserAnswersInTheDialogAndHearsTheSound) {
  loggedin();
  client.myrankindex = 13;
  request("match", 'B', 19, 20, 10, "1d");
  EXPECT_TRUE(holds(ui.console, "Match[19x19] requested with bob.  Your color is Black\r\n"));
  // The request plays sound 7 and opens one offer, which carries the address from the stats and
  // the match type.
  EXPECT_EQ(ui.sounds, (std::vector<int>{7}));
  ASSERT_EQ(ui.offers.size(), 1u);
  EXPECT_EQ(ui.offers[0].address, "bob@example.org");
  EXPECT_EQ(ui.offers[0].type, "Regular");
  sent();
  // Accepting with handicap 3 sends the match command and records 3 as myhandicap.
  ui.pendinganswer(true, 3);  // the user lowered the handicap
  EXPECT_EQ(sent(), "match bob B 19 20 10\r\n");
  EXPECT_EQ(client.myhandicap, 3);
  EXPECT_TRUE(holds(ui.debug, "matchcolor Black hisrank 8, myrating 13, myhandicap 3.\r\n"));
  // An answer that comes after the request was settled changes nothing.
  ui.pendinganswer(false, 0);
  feed("1 5\r\n");
  EXPECT_EQ(sent(), "");
}

TEST_F(Request, UnreadableRequestsAreRefusedOrIgnored) {
  loggedin();
  client.myrankindex = 13;
  // A board the program cannot play is declined at once; a name that is
  // not a plain server name is never put into a command.
  feed("9 Use <match bob B 25 10 10> or <decline bob> to respond.\r\n");
  EXPECT_EQ(sent(), "decline bob\r\n");
  EXPECT_TRUE(holds(ui.console, "A 25x25 game can't be played here.\r\n"));
  feed("1 5\r\n");
  // A name containing ';', lines cut before their fields, and 36 lines without the full sentence
  // all leave requeststate at 0, and none of them sends stats.
  for (const char* line : {"9 Use <match bo;b B 19 10 10> or <decline bob> to respond.\r\n", "9 Use <\r\n",
                           "9 Use <match bob\r\n", "36 bob wants a match with you: bob wants\r\n",
                           "36 bob wants 99x99 in 10 minutes with 10 minutes byo-yomi\r\n"}) {
    SCOPED_TRACE(line);
    feed(line);
    feed("1 5\r\n");
    EXPECT_FALSE(holds(sent(), "stats")) << line;
    EXPECT_EQ(client.requeststate, 0);
  }
  // A complete automatch line asks for carol's stats and stores the automatch reply for later.
  feed("36 carol wants 13x13 in 10 minutes with 5 minutes byo-yomi and 25 stones\r\n");
  EXPECT_TRUE(holds(ui.console, "Auto Match[13x13] requested with carol\r\n"));
  EXPECT_EQ(sent(), "stats carol\r\n");
  EXPECT_EQ(client.matchreply, "automatch carol");
}

TEST_F(OwnMatch, AChallengeGoesOutAfterTheOpponentsAddress) {
  loggedin();
  ui.challenge = remote::matchchoice{};  // the dialog's defaults
  client.requestmatch("bob");
  EXPECT_EQ(ui.asked, (std::vector<std::string>{"bob"}));
  EXPECT_EQ(sent(), "stats bob\r\n");
  // The rating line alone does not send the challenge. The match goes out only once the stats have
  // ended, and then matchpending moves from 1 to 2.
  feed("9 Rating:      1d*\r\n9 Wins: 3\r\n");
  EXPECT_EQ(client.matchpending, 1);
  feed("9 Address:  bob@example.org\r\n9 Reg date: today\r\n");
  // The defaults from the dialog give Black, 19, 5 and 10, with komi 6.5.
  EXPECT_EQ(sent(), "match bob b 19 5 10\r\n");
  EXPECT_EQ(client.matchpending, 2);
  EXPECT_FLOAT_EQ(client.gameslots[0].komi, 6.5f);
}

TEST_F(OwnMatch, HandicapTwoIsSetAtTheStartAndOneOnlyChangesKomi) {
  // In each case the game starts at komi 0.5. With handicap 2 the client sends the handicap
  // command. With handicap 1 nothing is sent and the computer makes a move at once.
  for (int handicap : {1, 2}) {
    SCOPED_TRACE(handicap);
    loggedin();
    remote::matchchoice choice;
    choice.handicap = handicap;
    ui.challenge = choice;
    client.requestmatch("bob");
    feed("9 Rating: 1d*\r\n9 Address: b@x\r\n9 Reg date: today\r\n");
    feed("1 5\r\n");
    sent();
    games.calls.clear();
    feed("15 Game 7 I: bob (0 300 -1) vs ana (0 300 -1)\r\n");
    feed("1 5\r\n");
    EXPECT_EQ(client.gameslots[0].active, 1);
    EXPECT_FLOAT_EQ(client.gameslots[0].komi, 0.5f);
    EXPECT_EQ(games.names.back(), "19-I-7-bob-ana.client");
    if (handicap == 2) {
      EXPECT_EQ(sent(), "handicap 2\r\n");
    } else {
      EXPECT_EQ(sent(), "");
      EXPECT_EQ(callswith("computermove").size(), 1u);
    }
    EXPECT_EQ(callswith("colour"), (std::vector<std::string>{"colour 0 0"})) << "ana takes Black";
    link.close();
    client.disconnectserver();
  }
}

TEST_F(OwnMatch, ChallengesDuringAMatchAndBadSizesSendNothing) {
  loggedin();
  // A typed challenge of size 25 is refused before sending.
  client.filtercommand("match bob b 25 10 10");
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"Board sizes from 7 to 19 only."}));
  EXPECT_EQ(sent(), "");
  // Once slot 0 holds a game, a new challenge is refused before the user is asked anything.
  occupy(0, 7);
  client.requestmatch("bob");
  EXPECT_EQ(ui.messages.back(), "You are already playing a match.");
  EXPECT_TRUE(ui.asked.empty());
  EXPECT_EQ(sent(), "");
}

TEST_F(OwnMatch, MovesCarryTheSecondsOfASteadyClock) {
  loggedin();
  occupy(0, 17);
  // A mark 42 seconds in the past puts 42 after the game number 17. Point (3, 15) on 19 x 19 is
  // written as D4, since the row is counted from the bottom (19 - 15 = 4).
  client.clockmark = remote::srvclient::nowseconds() - 42;
  client.sendservermove(records::packedmove::point(3, 15, records::BLACK));
  EXPECT_EQ(sent(), "D4 17 42\r\n");
  // A mark ahead of now (it cannot happen on a steady clock) sends 0, never a negative time.
  feed("1 5\r\n");
  client.clockmark = remote::srvclient::nowseconds() + 100;
  client.sendservermove(records::packedmove::point(3, 15, records::BLACK));
  EXPECT_EQ(sent(), "D4 17 0\r\n");
}

TEST_F(OwnMatch, ScoringWithTheComputerSendsEachDeadStoneAfterTheLastRemoval) {
  loggedin();
  client.autoplay = 1;
  occupy(0, 17);
  client.gameslots[0].boardsize = 9;
  feed("9 You can check your score with the score command, type 'done' when finished.\r\n");
  EXPECT_EQ(callswith("scor"), (std::vector<std::string>{"scoring", "score"}));
  // Marks 0, 40 and 80 on a 9 x 9 board are (0,0), (4,4) and (8,8), which are A9, E5 and J1. The
  // column letters skip I. Each stone is sent only after the server reports the previous removal
  // and gives a prompt. After the last one the client sends done.
  std::vector<int> marks(81, 0);
  marks[0 * 9 + 0] = marks[4 * 9 + 4] = marks[8 * 9 + 8] = 1;
  client.senddeadstones(marks, 9);
  EXPECT_EQ(sent(), "A9 17\r\n");
  feed("9 Removing @ A9\r\n");
  feed("1 5\r\n");
  EXPECT_EQ(sent(), "E5 17\r\n");
  feed("9 Removing @ E5\r\n");
  feed("1 5\r\n");
  EXPECT_EQ(sent(), "J1 17\r\n");
  feed("9 Removing @ J1\r\n");
  feed("1 5\r\n");
  EXPECT_EQ(sent(), "done\r\n\r\n");
  EXPECT_EQ(callswith("dead").size(), 3u);
  // A removal off the board or without a point marks nothing.
  games.calls.clear();
  feed("9 Removing @ Z99\r\n9 Removing @\r\n");
  EXPECT_TRUE(callswith("dead").empty());
}

// NNGS answers the pass that ends the game with the scoring line only; the
// record gets that pass, once, whoever passed first.
TEST_F(OwnMatch, ThePassThatEndsTheGameEntersTheRecord) {
  struct Case {
    const char* lines;
    std::vector<std::string> moves;
  };
  // The move before these lines is number 3. A single White pass followed by the scoring line
  // records the pass and then adds one replayed pass. Two passes are recorded as they come, with
  // nothing added. A stone adds no pass.
  const Case cases[] = {
      {"15   4(W): Pass\r\n", {"move 0 PASS", "move 0 PASS replayed"}},
      {"15   4(W): Pass\r\n15   5(B): Pass\r\n", {"move 0 PASS", "move 0 PASS"}},
      {"15   4(W): C3\r\n", {"move 0 C3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    loggedin();
    occupy(0, 17);
    client.gameslots[0].lastmove = 3;
    client.gameslots[0].passesinrow = 0;
    games.boardsize = client.gameslots[0].boardsize = 9;
    feed("15 Game 17 I: bob (0 300 -1) vs ana (0 300 -1)\r\n");
    feed(c.lines);
    feed("9 You can check your score with the score command, type 'done' when finished.\r\n");
    EXPECT_EQ(callswith("move"), c.moves);
    client.disconnectserver();
    games.calls.clear();
  }
}

TEST_F(OwnMatch, TheUserScoresByHand) {
  loggedin();
  occupy(0, 17);
  feed("9 You can check your score with the score command, type 'done' when finished.\r\n");
  // Without the computer, scoring only switches the window to scoring mode and tells the user how
  // to mark dead stones.
  EXPECT_EQ(games.calls,
            (std::vector<std::string>{"scoring", "status 0 Game finished.\r\nClick on dead stones to mark them\r\n"
                                                 "Select Internet/Done with scoring, when finished\r\n"}));
}

TEST_F(OwnMatch, AResignationEndsTheGameAndTheComputerSaysThanks) {
  loggedin();
  client.autoplay = 1;
  client.opponent = "bob";
  occupy(0, 17);
  feed("9 bob has resigned the game.\r\n");
  // The result goes into the comment of slot 0 and the game is marked over. With the computer
  // playing, the opponent is thanked.
  EXPECT_EQ(games.calls, (std::vector<std::string>{"comment 0 bob has resigned the game.\r\n", "over 0"}));
  EXPECT_EQ(client.gameslots[0].active, 0);
  EXPECT_EQ(sent(), "tell bob Thanks for the game.\r\n");
}

TEST_F(OwnMatch, TheNextOpponentIsLookedForOneRankStronger) {
  struct Case {
    int index;
    const char* command;
  };
  // Each index looks one rank stronger: 13 (5k) looks for 4k, and 8 (1d) looks for 2d. Index 0
  // stays at 9d, and negative indexes give no command.
  for (const Case& c : {Case{13, "who 4k-4k"}, Case{9, "who 1d-1d"}, Case{8, "who 2d-2d"}, Case{0, "who 9d-9d"},
                        Case{-1, ""}, Case{-2, ""}}) {
    EXPECT_EQ(remote::srvclient::searchcommand(c.index), c.command) << c.index;
  }
  loggedin();
  client.autochallenge = 1;
  client.myrankindex = 13;
  occupy(0, 17);
  feed("9 bob has resigned the game.\r\n");
  EXPECT_EQ(sent(), "who 4k-4k\r\n");
  EXPECT_TRUE(client.wholist.pickopponent);
  // The reply's available players: one is picked and challenged.
  client.randomdraw = [] { return 5; };
  feed("27  Info Name Idle Rank | Info Name Idle Rank\r\n");
  feed("27   Q   --   -- carol   1m  4k  |  X  --   -- dave  2m  4k\r\n");
  feed("27                 ******** 2 Players 0 Total Games ********\r\n");
  EXPECT_FALSE(client.wholist.pickopponent);
  EXPECT_EQ(client.opponent, "carol");
  EXPECT_EQ(client.matchpending, 1);
}

TEST_F(OwnMatch, ARestoreWalksItsStepsAndGreets) {
  loggedin();
  client.autoplay = 1;
  // A restore moves loadstate through 1 to 5. Each state waits for its line: prompt and header,
  // then the games list with size and handicap, then stats, then the move list. It ends at 0 with
  // a greeting and one computer move.
  client.filtercommand("load ana-bob");
  EXPECT_EQ(client.loadstate, 1);
  sent();
  feed("1 5\r\n");
  feed("15 Game 23 I: ana (0 300 -1) vs bob (0 280 -1)\r\n");
  EXPECT_EQ(client.loadstate, 2);
  EXPECT_EQ(client.opponent, "bob");
  feed("1 5\r\n");
  EXPECT_EQ(sent(), "games 23\r\n");
  feed("7 [23]  ana [ 5k*] vs. bob [ 4k*] ( 30   13  2  0.5  10  I) (  0)\r\n");
  EXPECT_EQ(client.loadstate, 3);
  EXPECT_EQ(client.gameslots[0].boardsize, 13);
  EXPECT_EQ(client.gameslots[0].handicap, 2);
  feed("1 5\r\n");
  EXPECT_EQ(sent(), "stats bob\r\n");
  feed("9 Rating:   4k*\r\n");
  EXPECT_EQ(client.loadstate, 4);
  EXPECT_EQ(games.names.back(), "13-I-23-ana-bob.client");
  feed("9 Reg date: today\r\n");
  EXPECT_EQ(sent(), "moves 23\r\n");
  feed("15 Game 23 I: ana (0 300 -1) vs bob (0 280 -1)\r\n");
  EXPECT_EQ(client.loadstate, 5);
  games.boardsize = 13;
  feed("15   0(B): C3\r\n");
  EXPECT_EQ(callswith("move"), (std::vector<std::string>{"move 0 C3 replayed"}));
  feed("1 5\r\n");
  EXPECT_EQ(client.loadstate, 0);
  EXPECT_EQ(sent(), "tell bob You are playing The Brovan computer program.\r\n");
  EXPECT_EQ(callswith("computermove").size(), 1u);
}

TEST_F(OwnMatch, ARestoredGameOfAnotherSizeIsRefused) {
  loggedin();
  client.filtercommand("load ana-bob");
  feed("1 5\r\n");
  feed("15 Game 23 I: ana (0 300 -1) vs bob (0 280 -1)\r\n");
  // A size of 38 stops the restore at the list line. Nothing is opened and the slot stays
  // inactive.
  feed("7 [23]  ana [ 5k*] vs. bob [ 4k*] ( 30   38  2  0.5  10  I) (  0)\r\n");
  EXPECT_EQ(client.loadstate, 0);
  EXPECT_EQ(client.gameslots[0].active, 0);
  EXPECT_TRUE(holds(ui.console, "A 38x38 game can't be restored here.\r\n"));
  EXPECT_TRUE(games.names.empty());
}

TEST_F(OwnMatch, AnAdjournmentRequestIsAskedAndAnswered) {
  loggedin();
  occupy(0, 17);
  client.gameopponent = "bob";
  // The request is put to the user, and nothing is sent until the user answers.
  feed("48 bob requests an adjournment of game 17\r\n");
  EXPECT_EQ(ui.adjournments, (std::vector<std::string>{"bob wants to adjourn our game."}));
  EXPECT_EQ(sent(), "");
  ui.pendingadjourn(false);
  EXPECT_EQ(sent(), "decline adjourn\r\n");
  // A short line reads no number and is simply answered.
  feed("1 5\r\n");
  feed("48 game requests an adjournment\r\n");
  EXPECT_EQ(sent(), "adjourn\r\n");
}

}  // namespace
