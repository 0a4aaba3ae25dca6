/*
 * Covers how a server game file name becomes a game window. The name is parsed into board size,
 * rule type, game number and the two players, and then setupclientgame turns it into a record, a
 * window title, clocks and document state. Komi conversion and the modem command text are checked
 * alongside.
 */
#include "gamewindow/clientgame.h"

#include <gtest/gtest.h>

#include "documentfixture.h"

namespace gamewindow {
namespace {

TEST(ClientGameNames, OnlyExactNamesParse) {
  const auto name = parseclientname("19-I-123-first-second.client");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->size, 19);
  EXPECT_EQ(name->number, 123);
  EXPECT_EQ(name->white, "first");
  EXPECT_EQ(name->black, "second");
  EXPECT_EQ(clientrules(name->type), records::RULESJAPANESE);
  EXPECT_EQ(clientrules(parseclientname("9-G-5-a-b.client")->type), records::RULESGOE);
  EXPECT_EQ(clientrules(parseclientname("9-P-5-a-b.client")->type), records::RULESGOE);
  EXPECT_EQ(clientgametitle(*name), "Internet Game 123: first-second");
  // Rejected: sizes 99 and 1, a player name with a dash, a missing or empty player, a two-letter
  // type, a non-digit number, another extension, path parts, a bare extension and a leading extra
  // character.
  for (const char* bad : {"99-I-123-first-second.client", "1-I-1-a-b.client", "19-I-123-fi-rst-second.client",
                          "19-I-123-first.client", "19-II-123-first-second.client", "19-I-x1-first-second.client",
                          "19-I-123--second.client", "19-I-123-first-second.sgf", "../19-I-1-a-b.client",
                          "19-I-1-a/b-c.client", ".client", "x19-I-1-a-b.client"}) {
    EXPECT_FALSE(parseclientname(bad)) << bad;
  }
}

TEST(ClientGameNames, KomiInFiftiethsAndText) {
  // Komi is kept in fiftieths of a point: 6.5 * 50 = 325, and -3.5 gives -175.
  EXPECT_EQ(komififtieths(6.5), 325);
  EXPECT_EQ(komitext(6.5), "6.5");
  EXPECT_EQ(komififtieths(0.5), 25);
  EXPECT_EQ(komitext(0.5), "0.5");
  EXPECT_EQ(komififtieths(-3.5f), -175);
}

TEST(ClientGameNames, ASetUpServerGameWindow) {
  RecordingWindow window;
  GameDocument document;
  document.setwindow(&window);
  // Slot 0 with komi 6.5 must give Japanese rules, players from the name, kind 5 and one overtime
  // period of 25 stones for each colour.
  ASSERT_TRUE(setupclientgame(document, *parseclientname("19-I-123-first-second.client"), 0, 6.5, 600, 600, 300));
  const records::gametree& record = *document.record();
  EXPECT_EQ(record.boardsize(), 19);
  EXPECT_EQ(record.rules, records::RULESJAPANESE);
  EXPECT_EQ(record.getproperty("white"), "first");
  EXPECT_EQ(record.getproperty("black"), "second");
  EXPECT_EQ(record.komi, 325);
  EXPECT_EQ(window.title, "Internet Game 123: first-second");
  EXPECT_EQ(document.kind(), 5);
  EXPECT_EQ(document.clientslot(), 0);
  EXPECT_TRUE(document.istmatch());
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(document.clocks().otperiods[c], 1);
    EXPECT_EQ(document.clocks().otperiodstones[c], 25);
  }
  // Slots 50 and -1 are refused.
  EXPECT_FALSE(setupclientgame(document, *parseclientname("9-I-1-a-b.client"), 50, 0.5, 0, 0, 0));
  EXPECT_FALSE(setupclientgame(document, *parseclientname("9-I-1-a-b.client"), -1, 0.5, 0, 0, 0));
}

TEST(ModemGames, DialHandsThePortTheCallTextThenTheNumber) {
  // Mode 0 joins the call text and the number, mode 1 returns the answer text alone, and mode 2
  // returns an empty string.
  EXPECT_EQ(modemcommand(0, "AT&FDT", "5551234", "ATA"), "AT&FDT5551234");
  EXPECT_EQ(modemcommand(1, "AT&FDT", "5551234", "ATA"), "ATA");
  EXPECT_EQ(modemcommand(2, "AT&FDT", "5551234", "ATA"), "");
}

}  // namespace
}  // namespace gamewindow
