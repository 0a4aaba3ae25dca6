// The console's command filter and the statistics it asks for.
#include "clientfakes.h"

namespace {

using clienttest::holds;

// Every test here starts logged in.
class Filter : public clienttest::ClientTest {
 protected:
  void SetUp() override { loggedin(); }
  // Holds the queue: the next command waits behind a statistics reply.
  void holdqueue() {
    // The sent() call after it drains the stats line, so later checks see only what follows.
    client.sendenqueue("stats", false, remote::waitstats);
    sent();
  }
};

// Each row gives what leaves at once and whether the console echoes it. An empty send means the
// filter dropped the line: a kibitz or observe without its game, a tell without text, or unobserve
// 0.
TEST_F(Filter, WhatATypedLineSends) {
  struct typed {
    const char* line;
    const char* sends;  // at once, with nothing held in the queue
    bool echoed;
  };
  const typed lines[] = {
      {"who", "who\r\n", true},
      {"games", "games\r\n", true},
      {"say hello there", "say hello there\r\n", true},
      {"  ", "", false},
      {"kibitz", "", false},
      {"kibitz 12", "kibitz 12\r\n", true},
      {"unobserve 0", "", false},
      {"unobserve 12", "unobserve 12\r\n", true},
      {"observe", "", false},
      {"tell bob", "", false},
      {"ayt", "ayt\r\n", false},
  };
  for (const typed& t : lines) {
    SCOPED_TRACE(t.line);
    ui.console.clear();
    client.filtercommand(t.line);
    EXPECT_EQ(sent(), t.sends);
    // The console always contains an empty expected send, so the check also requires a non-empty
    // send. Note that ayt is sent but not echoed.
    EXPECT_EQ(holds(ui.console, t.sends) && *t.sends, t.echoed);
    // Let whatever the command waits for arrive.
    feed("27 Total Games\r\n9 Removing game 12 from observation list.\r\n1 5\r\n1 5\r\n1 5\r\n1 5\r\n");
    sent();
  }
}

TEST_F(Filter, AytGoesStraightOutWhileTheQueueWaits) {
  // The held stats request blocks who, but ayt bypasses the queue. The one command left queued is
  // who.
  holdqueue();
  client.filtercommand("who");
  EXPECT_EQ(sent(), "");
  client.filtercommand("ayt");
  EXPECT_EQ(sent(), "ayt\r\n");
  EXPECT_EQ(client.queuedcount(), 1);
}

TEST_F(Filter, WhoSendsNothingWhenItsListCannotBeMade) {
  // When the fake cannot build lists, each list command neither sends nor queues anything.
  ui.listsmade = false;
  for (const char* line : {"who", "players", "games", "stored"}) {
    client.filtercommand(line);
    EXPECT_EQ(sent(), "") << line;
  }
  EXPECT_EQ(client.queuedcount(), 0);
}

TEST_F(Filter, ATypedChallengeAsksForTheOpponentsStatisticsFirst) {
  // The challenge is parsed into match kind, opponent, byo-yomi minutes, and board size and komi
  // in slot 0, and the whole line is kept in matchcommand. Only a stats request for the opponent
  // goes out now, echoed to the console.
  client.filtercommand("tmatch bob b 19 10 5");
  EXPECT_EQ(client.matchkind, 1);
  EXPECT_EQ(client.matchpending, 1);
  EXPECT_EQ(client.opponent, "bob");
  EXPECT_EQ(client.byominutes, 5);
  EXPECT_EQ(client.gameslots[0].boardsize, 19);
  EXPECT_EQ(client.gameslots[0].komi, 6.5f);
  EXPECT_EQ(client.matchcommand, "tmatch bob b 19 10 5\r\n");
  EXPECT_EQ(sent(), "stats bob\r\n");
  EXPECT_TRUE(holds(ui.console, "stats bob\r\n"));

  const std::pair<const char*, int> kinds[] = {
      {"match", 0}, {"goematch", 2}, {"tgmatch", 3}, {"pmatch", 4}};
  // Each challenge word maps to its own kind. The pending flag left by the previous challenge is
  // cleared before each word.
  for (const auto& [word, kind] : kinds) {
    client.matchpending = 0;
    client.filtercommand(std::string(word) + " ann w 9 1 1");
    EXPECT_EQ(client.matchkind, kind) << word;
    EXPECT_EQ(client.gameslots[0].boardsize, 9);
  }
}

TEST_F(Filter, AShortChallengeSendsNothing) {
  // Five words are too few: the opponent is still recorded, but nothing is pending or sent.
  client.filtercommand("match bob b 19 10");
  EXPECT_EQ(client.matchpending, 0);
  EXPECT_EQ(sent(), "");
  EXPECT_EQ(client.opponent, "bob");
}

TEST_F(Filter, NoChallengeDuringAMatch) {
  // An active own game in slot 0 blocks a new challenge and shows a message box instead.
  client.gameslots[0].active = 1;
  client.filtercommand("match bob b 19 10 5");
  EXPECT_EQ(sent(), "");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0], "You are already in a match");
}

TEST_F(Filter, UnobserveAloneStopsTheObservationsButNotTheOwnGame) {
  // Slots 0, 2 and 5 hold games 10, 12 and 15. Only the observation slots are closed and emptied;
  // slot 0 stays active, and the command itself is still sent.
  for (int slot : {0, 2, 5}) occupy(slot, 10 + slot);
  client.filtercommand("unobserve");
  const std::vector<std::string> closed{"close 2", "close 5"};
  EXPECT_EQ(games.calls, closed);
  EXPECT_EQ(client.gameslots[0].active, 1);
  EXPECT_EQ(client.gameslots[2].active, 0);
  EXPECT_EQ(sent(), "unobserve\r\n");
}

TEST_F(Filter, UnobserveANumberStopsThatGame) {
  occupy(4, 33);
  occupy(6, 34);
  // The number names a game, not a slot: game 33 lives in slot 4, so only slot 4 closes.
  client.filtercommand("unobserve 33");
  const std::vector<std::string> closed{"close 4"};
  EXPECT_EQ(games.calls, closed);
}

TEST_F(Filter, AKibitzGoesToTheCommentOfItsGame) {
  occupy(0, 7);
  occupy(3, 8);
  // A numeric game goes to the comment of its slot, and a non-number falls back to slot 0. Either
  // way, the comment is the whole typed line with its line end.
  client.filtercommand("kibitz 8 nice move");
  client.filtercommand("kibitz x nice move");
  const std::vector<std::string> calls{"comment 3 kibitz 8 nice move\r\n",
                                       "comment 0 kibitz x nice move\r\n"};
  EXPECT_EQ(games.calls, calls);
}

TEST_F(Filter, LoadStartsARestore) {
  // Sets loadstate to 1 and sends the line unchanged.
  client.filtercommand("load ann-bob");
  EXPECT_EQ(client.loadstate, 1);
  EXPECT_EQ(sent(), "load ann-bob\r\n");
}

// The statistics block as the server writes it.
const char* const ownstats =
    "9 Player:      ana\r\n"
    "9 Game:        go (1)\r\n"
    "9 Language:    default\r\n"
    "9 Rating:      3k*  1450\r\n"
    "9 Rated Games:     42\r\n"
    "9 Wins:            25\r\n"
    "9 Losses:          17\r\n"
    "9 Address:  ana@example.org\r\n"
    "9 Reg date: Sat Dec 12 10:00:00 2026\r\n"
    "9 Info:  plays slowly\r\n";

TEST_F(Filter, OwnStatisticsAreShownAtThePromptAfterTheFlagsLine) {
  client.myrankindex = 11;  // already known: this block fills the dialog
  client.filtercommand("stats");
  EXPECT_EQ(sent(), "stats\r\n");
  ASSERT_NE(client.mystats, nullptr);
  // Nothing is shown after the header lines, the flags header or the next prompt. The record waits
  // for the flags values line and a prompt after it.
  feed(ownstats);
  feed("9 Quiet  Shout  Kibitz  Automail  Open  Looking  Client  Kibitz  Chatter\r\n");
  feed("1 5\r\n");
  EXPECT_TRUE(ui.statistics.empty());
  //                       0    1   2   3    4   5   6    7   8   9
  feed("9     Off     On     Off     On     Off     On     On     Off     On     Off\r\n");
  EXPECT_TRUE(ui.statistics.empty());
  // Only the prompt after the values line completes the record. The record is then handed to the
  // UI and mystats is cleared.
  feed("1 5\r\n");
  ASSERT_EQ(ui.statistics.size(), 1u);
  const remote::statsrecord& s = ui.statistics[0];
  EXPECT_TRUE(s.mine);
  EXPECT_EQ(s.name, "ana");
  EXPECT_EQ(s.rating, "3k*  1450");
  EXPECT_EQ(s.ratedgames, "42");
  EXPECT_EQ(s.wins, "25");
  EXPECT_EQ(s.losses, "17");
  EXPECT_EQ(s.email, "ana@example.org");
  EXPECT_EQ(s.info, "plays slowly");
  EXPECT_TRUE(s.shouts);     // word 3
  EXPECT_FALSE(s.automail);  // word 4
  EXPECT_TRUE(s.open);       // word 5
  EXPECT_TRUE(s.looking);    // word 6
  EXPECT_TRUE(s.kibitz);     // word 8
  EXPECT_FALSE(s.chatter);   // word 9
  EXPECT_EQ(client.mystats, nullptr);
}

TEST_F(Filter, TheFlagsLineCountsOnlyWithItsExactIndent) {
  struct flags {
    const char* line;
    bool complete;
  };
  // The values line counts only when Off follows four blanks or On follows five. Both put the
  // word's end at the same column: 4 + 3 and 5 + 2 characters.
  const flags lines[] = {
      {"9     Off  On", true},    // four blanks, Off
      {"9      On  On", true},    // five blanks, On
      {"9    Off  On", false},    // three blanks
      {"9      Off  On", false},  // five blanks before Off
      {"9     On  On", false},    // four blanks before On
      {"9     Off", true},        // a short line sets nothing past its end
  };
  for (const flags& f : lines) {
    SCOPED_TRACE(f.line);
    client.myrankindex = 11;
    client.filtercommand("stats");
    feed(std::string(f.line) + "\r\n");
    ASSERT_NE(client.mystats, nullptr);
    EXPECT_EQ(client.mystats->datacomplete, f.complete);
    // A Reg date line and a prompt close the block, so the next row starts with a fresh stats
    // request.
    feed("9 Reg date: x\r\n1 5\r\n");
  }
}

TEST_F(Filter, TheFirstRatingIsTheUsersOwn) {
  // Before any stats, the rank index is -2. The first block's rating line sets myrating and index
  // 11 instead of going into the record.
  EXPECT_EQ(client.myrankindex, -2);
  client.filtercommand("stats");
  feed(ownstats);
  EXPECT_EQ(client.myrating, "3k*  1450");
  EXPECT_EQ(client.myrankindex, 11);
  ASSERT_NE(client.mystats, nullptr);
  EXPECT_EQ(client.mystats->rating, "");  // that line went into no dialog
  EXPECT_EQ(client.mystats->name, "ana");
}

TEST_F(Filter, AnotherPlayersStatisticsEndWithInfo) {
  client.myrankindex = 11;
  // Another player's block fills hisstats. It completes at Info plus a prompt, with no flags line.
  client.filtercommand("stats bob");
  ASSERT_NE(client.hisstats, nullptr);
  feed("9 Player:      bob\r\n9 Rating:      2d\r\n9 Info:  hi\r\n1 5\r\n");
  ASSERT_EQ(ui.statistics.size(), 1u);
  EXPECT_FALSE(ui.statistics[0].mine);
  EXPECT_EQ(ui.statistics[0].name, "bob");
  EXPECT_EQ(ui.statistics[0].rating, "2d");
  EXPECT_EQ(client.hisstats, nullptr);
}

TEST_F(Filter, ShortStatisticsLinesReadNothingPastTheirEnd) {
  client.myrankindex = 11;
  client.filtercommand("stats");
  // Labels without a value, and an Info line without its colon, leave the fields empty.
  feed("9 Player:\r\n9 Wins:\r\n9 Rating:\r\n9 Info\r\n");
  ASSERT_NE(client.mystats, nullptr);
  EXPECT_EQ(client.mystats->name, "");
  EXPECT_EQ(client.mystats->wins, "");
}

}  // namespace
