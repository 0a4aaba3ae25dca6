// Conversations: routing tells to windows, the window limit, kibitz
// windows, the responder's answers, and the conversation model itself.
#include <gtest/gtest.h>

#include "chatresponder/responder.h"
#include "clientfakes.h"

namespace {

using Conversations = clienttest::ClientTest;
using clienttest::holds;

// Tells from names that differ only by case open separate windows. Repeated tells from one name
// add lines to its existing window, in arrival order.
TEST_F(Conversations, OnePartnerOneWindowAndNamesDifferByCase) {
  loggedin();
  feed("24 *bob*: hello\r\n");
  feed("24 *bob*: are you there?\r\n");
  feed("24 *Bob*: hi\r\n");
  const auto windows = ui.livechats();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0]->title, "bob");
  EXPECT_EQ(windows[0]->model.lines(), (std::deque<std::string>{"bob: hello", "bob: are you there?"}));
  EXPECT_EQ(windows[1]->title, "Bob");
  EXPECT_EQ(sent(), "") << "nothing answers while the user plays himself";
}

// First, remote::chatcount windows are filled. The assertion pins that count to 30, so the
// randomdraw value below is worked against 30.
TEST_F(Conversations, ThirtyWindowsAtMost) {
  loggedin();
  for (int i = 0; i < remote::chatcount; ++i) feed("24 *p" + std::to_string(i) + "*: hi\r\n");
  ASSERT_EQ(ui.livechats().size(), 30u);
  // A 31st partner who writes replaces a window picked at random.
  client.randomdraw = [] { return 37; };  // 37 % 30: entry 7
  feed("24 *newcomer*: hi\r\n");
  ASSERT_EQ(ui.livechats().size(), 30u);
  // The replaced window's fake is marked destroyed, and the newcomer's name takes the same index
  // in chatnames.
  EXPECT_TRUE(ui.chats[7]->destroyed);
  EXPECT_EQ(client.chatnames[7], "newcomer");
  // A 31st the user opens is refused.
  EXPECT_EQ(client.openchat("someone"), nullptr);
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"Too many chat windows open."}));
  // One already open is brought back instead.
  EXPECT_EQ(client.openchat("p3"), ui.chats[3].get());
}

// A tell typed in the console is sent unchanged. It is also echoed into a new window, prefixed
// with the user's own name rather than the partner's.
TEST_F(Conversations, ATellTypedInTheConsoleOpensTheWindowAndSends) {
  loggedin();
  client.filtercommand("tell carol good game");
  ASSERT_EQ(ui.livechats().size(), 1u);
  EXPECT_EQ(ui.livechats()[0]->model.lines(), (std::deque<std::string>{"ana: good game"}));
  EXPECT_EQ(sent(), "tell carol good game\r\n");
}

TEST_F(Conversations, AKibitzTypedInAKibitzWindowAlsoGoesToTheComment) {
  loggedin();
  // Game 12 sits in slot 2, so the window is titled by the game number while its comments go to
  // slot 2.
  occupy(2, 12);
  client.openkibitz(2);
  ASSERT_EQ(ui.livechats().size(), 1u);
  clienttest::fakechat* window = ui.livechats()[0];
  EXPECT_EQ(window->title, "Kibitz for Game 12");
  // A line typed in the window goes out as a kibitz to game 12. It also goes into slot 2's
  // comment, prefixed with the user's name.
  window->model.typed("nice tesuji");
  EXPECT_EQ(sent(), "kibitz 12 nice tesuji\r\n");
  EXPECT_EQ(games.calls, (std::vector<std::string>{"comment 2 ana: nice tesuji\r\n"}));
}

TEST_F(Conversations, KibitzLinesReachTheObservedGame) {
  loggedin();
  occupy(2, 12);
  // A kibitz comes as a header that names the game in brackets, then a separate text line.
  // Together they become one comment in the game's slot and one line in a kibitz window.
  feed("11 Kibitz carol [ 3k*]: Game alice vs bob [12]\r\n11    what a move\r\n");
  EXPECT_EQ(games.calls, (std::vector<std::string>{"comment 2 carol [ 3k*]: what a move\r\n"}));
  ASSERT_EQ(ui.livechats().size(), 1u);
  EXPECT_EQ(ui.livechats()[0]->model.lines(), (std::deque<std::string>{"carol [ 3k*]: what a move"}));
  // NNGS does not indent the text line.
  feed("11 Kibitz dave [ NR ]: Game alice vs bob [12]\r\n11 nice shape\r\n");
  EXPECT_EQ(games.calls.back(), "comment 2 dave [ NR ]: nice shape\r\n");
  // Short or unknown headers change nothing and drop their text lines.
  games.calls.clear();
  // Each bad header is followed by a text line, which must be dropped rather than joined to an
  // older header. Two of the three headers also raise the not-observed message.
  for (const char* line : {"11 Kibitz\r\n", "11 Kibitz x]: \r\n", "11 Kibitz carol [ 3k*]: Game [\r\n"}) {
    feed(line);
    feed("11    more\r\n");
  }
  EXPECT_TRUE(games.calls.empty());
  EXPECT_EQ(ui.messages, (std::vector<std::string>(2, "Got kibitz for game not being observed")));
}

TEST_F(Conversations, TheComputerAnswersTellsAndStopsAtTheReplyLimit) {
  loggedin();
  client.autoplay = 1;
  std::string out;
  // Each round feeds a tell, then a server line, and collects whatever was sent. Over six rounds
  // the reply count must still equal maxreplies.
  for (int i = 0; i < 6; ++i) {
    feed("24 *bob*: hello brovan\r\n");
    feed("9 Setting your . to bob\r\n");
    out += sent();
  }
  // Every reply is a tell to the same name; past the limit nothing, not an empty tell.
  int tells = 0;
  // Counts every occurrence by restarting the search one character past the previous match.
  for (std::size_t at = out.find("tell bob "); at != std::string::npos; at = out.find("tell bob ", at + 1)) ++tells;
  EXPECT_EQ(tells, chatresponder::responder::maxreplies) << out;
  EXPECT_FALSE(holds(out, "tell bob \r\n"));
  EXPECT_FALSE(holds(out, "tell bob\r\n"));
}

TEST(Conversation, KeepsTwoHundredLinesAndCutsTypedLines) {
  chatresponder::testing::testhost host(BROVAN_DATA_DIR);
  remote::conversation chat(host, false);
  std::vector<std::string> sent;
  chat.send = [&sent](const std::string& text) { sent.push_back(text); };
  for (int i = 0; i < 250; ++i) chat.chatappend("line " + std::to_string(i) + "\r\n", false);
  ASSERT_EQ(chat.lines().size(), remote::conversation::maxlines);
  EXPECT_EQ(chat.lines().front(), "line 50");
  EXPECT_EQ(chat.lines().back(), "line 249");
  // A typed line of 250 characters is sent only once, cut to 198.
  chat.typed(std::string(250, 'x'));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string(198, 'x'));
}

TEST(Conversation, ALocalWindowAnswersEveryLine) {
  chatresponder::testing::testhost host(BROVAN_DATA_DIR);
  remote::conversation chat(host, true);
  chat.setpartner("You");
  bool sentanything = false;
  chat.send = [&sentanything](const std::string&) { sentanything = true; };
  // Four typed lines give eight: each is stored and then followed by a non-empty answer, so typed
  // lines sit at even indices. A local window sends nothing to the server.
  for (const char* line : {"hello", "do you play go?", "what is a ko?", "bye"}) chat.typed(line);
  ASSERT_EQ(chat.lines().size(), 8u);
  EXPECT_EQ(chat.lines()[0], "hello");
  EXPECT_EQ(chat.lines()[6], "bye");
  EXPECT_FALSE(chat.lines()[1].empty());
  EXPECT_FALSE(sentanything);
}

TEST(Conversation, PlacementAndSmallestSize) {
  struct Case {
    int savedx, savedy, x, y;
  };
  // A 1600 x 1200 screen: an eighth is 200 x 150.
  for (const Case& c : {Case{0, 0, 200, 150}, Case{-50, -50, 200, 150}, Case{400, 300, 400, 300},
                        Case{5000, 5000, 1500, 1100}}) {
    // Saved positions inside the top-left eighth are pushed out to 200,150. A position already
    // inside the screen is kept, and one far off-screen is pulled back to 1500,1100.
    const remote::chatplace place = remote::chatplacement(c.savedx, c.savedy, 150, 75, 1600, 1200);
    EXPECT_EQ(place.x, c.x) << c.savedx;
    EXPECT_EQ(place.y, c.y) << c.savedy;
  }
  // A requested width of 10 is raised to 50.
  EXPECT_EQ(remote::chatplacement(0, 0, 10, 10, 1600, 1200).width, 50);
  // 60 x 40 is snapped up to 100 x 75, while a width of 300 is kept as it is.
  const remote::chatplace snapped = remote::chatsnapsize(60, 40);
  EXPECT_EQ(snapped.width, 100);
  EXPECT_EQ(snapped.height, 75);
  EXPECT_EQ(remote::chatsnapsize(300, 200).width, 300);
}

}  // namespace
