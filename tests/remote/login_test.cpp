// Connecting, logging in and disconnecting, on a fed byte stream.
#include "clientfakes.h"

namespace {

using clienttest::holds;
using remote::neterror;

// Adds nothing to the fixture; each test calls connect() or loggedin() itself.
class Login : public clienttest::ClientTest {};

TEST_F(Login, PromptsGetNamePasswordAndClientModeThenNngsIsSetUp) {
  // The console reports both the attempt and the success, and the fake link records host and port.
  connect();
  EXPECT_EQ(ui.console, "Attempting to connect to 127.0.0.1 through port 9696...\r\n"
                        "Connected successfully.\r\n");
  EXPECT_EQ(link.host_, "127.0.0.1");
  EXPECT_EQ(link.port_, 9696);

  // Plain-mode prompts are answered with a bare newline, not CRLF.
  feed("No Name Go Server\r\nLogin: ");
  EXPECT_EQ(sent(), "ana\n");
  feed("Password: ");
  EXPECT_EQ(sent(), "s3cret-pw\n");
  EXPECT_EQ(client.passwordsent, 1);
  // The plain prompt gets client mode switched on. The client is then in client mode but not yet
  // logged in.
  feed("\r\n#> ");
  EXPECT_EQ(sent(), "toggle client on\r\n\n");
  EXPECT_TRUE(client.clientmode);
  EXPECT_FALSE(client.loggedin);

  // The server names itself: the three toggles are queued, the first leaves at once.
  feed("1 5\r\n9 Welcome to NNGS, the No Name Go Server, ana.\r\n");
  EXPECT_TRUE(client.nngsdetected);
  EXPECT_TRUE(client.loggedin);
  EXPECT_EQ(sent(), "toggle quiet on\r\n");
  // The debug console records that the second toggle is held until the first is answered.
  EXPECT_TRUE(holds(ui.debug, "(trytosend failed for none, waiting for toggle before sending "
                              "toggle verbose off\r\n)\r\n"));
  // A prompt does not release a toggle; the server's "Set" line does.
  feed("1 5\r\n");
  EXPECT_EQ(sent(), "");
  feed("9 Set quiet to be True.\r\n");
  EXPECT_EQ(sent(), "toggle verbose off\r\n");
  // Each Set line releases the next toggle. After the last one, the queue is empty.
  feed("9 Set verbose to be False.\r\n1 5\r\n");
  EXPECT_EQ(sent(), "toggle bell off\r\n");
  feed("9 Set bell to be False.\r\n1 5\r\n");
  EXPECT_EQ(sent(), "");
  EXPECT_EQ(client.queuedcount(), 0);

  // The password is never shown, in either console.
  EXPECT_FALSE(holds(ui.console, "s3cret-pw"));
  EXPECT_FALSE(holds(ui.debug, "s3cret-pw"));
  // The console shows the name after the login prompt, and the password prompt left blank.
  EXPECT_TRUE(holds(ui.console, "Login: ana\r\n"));
  EXPECT_TRUE(holds(ui.console, "Password: \r\n"));
}

// A guest on NNGS, as its bytes come: the server names itself in its plain
// mode and prompts "#> " without a line end, so the answer to the next
// command arrives on the prompt's line.
TEST_F(Login, AnNngsGuestIsSwitchedToClientModeBeforeTheToggles) {
  connect();
  feed("Login: ");
  EXPECT_EQ(sent(), "ana\n");
  feed("\r\n\"ana\" is not a registered name.  You may use this name to play unrated games.\r\n"
       "(After logging in, do \"help register\" for more info on how to register.)\r\n\r\n"
       "This is a guest account.\r\nYour account name is ana.\r\n\xff\xfc\x01\r\n\r\n\r\n\r\n"
       "No Name Go Server (NNGS) version 1.1.22\r\n#> ");
  // The NNGS banner identifies the server and switches client mode on at once.
  EXPECT_TRUE(client.nngsdetected);
  EXPECT_TRUE(client.clientmode);
  // Client mode first, once; the prompt left in the buffer sends nothing more.
  EXPECT_EQ(sent(), "toggle client on\r\n");
  // The guest notice raises exactly one message box.
  EXPECT_EQ(ui.messages.size(), 1u);
  // From here, each Set line releases the next toggle in turn.
  feed("9 Set client to be True.\r\n1 5\r\n");
  EXPECT_EQ(sent(), "toggle quiet on\r\n");
  feed("9 Set quiet to be True.\r\n1 5\r\n");
  EXPECT_EQ(sent(), "toggle verbose off\r\n");
  feed("9 Set verbose to be False.\r\n1 5\r\n9 Set bell to be False.\r\n1 5\r\n");
  EXPECT_EQ(sent(), "toggle bell off\r\n");
  EXPECT_EQ(client.queuedcount(), 0);
  // None of the raw prompts or coded lines reach the console.
  for (const char* raw : {"#>", "Set client", "9 Set", "1 5"}) EXPECT_FALSE(holds(ui.console, raw)) << raw;
}

// A plain-mode prompt in front of a coded answer is dropped from the line.
TEST_F(Login, APlainPromptInFrontOfALineIsDropped) {
  loggedin();
  // who waits for a prompt behind the toggle. It can leave only once the Set line is recognised
  // despite the prompt in front of it.
  client.sendenqueue("toggle quiet on", false, remote::waittoggle);
  client.sendenqueue("who", false, remote::waitprompt);
  EXPECT_EQ(sent(), "toggle quiet on\r\n");
  feed("#> 9 Set quiet to be True.\r\n");
  EXPECT_EQ(sent(), "who\r\n");
  EXPECT_FALSE(holds(ui.console, "#>"));
}

TEST_F(Login, ClientModePromptsAnswerOnceAndMaskThePassword) {
  connect();
  // In client mode, the coded prompts 1 0 and 1 1 ask for name and password.
  feed("1 0\r\n");
  EXPECT_EQ(sent(), "ana\n");
  feed("1 1\r\n");
  EXPECT_EQ(sent(), "s3cret-pw\n");
  // The password is shown as six stars in both consoles.
  EXPECT_TRUE(holds(ui.console, "Password: ******\r\n"));
  EXPECT_TRUE(holds(ui.debug, "******"));
  EXPECT_FALSE(holds(ui.debug, "s3cret-pw"));
  // A second password prompt sends nothing but counts.
  feed("1 1\r\n");
  EXPECT_EQ(sent(), "");
  EXPECT_EQ(client.loginanswers, 3);
}

TEST_F(Login, FourAnswersEndTheLoginAtTheNextLine) {
  // Four answers keep the connection until the next whole line. That line fails the login,
  // disconnects and closes the link.
  connect();
  feed("Login: ");
  feed("Password: ");
  feed("Login: ");
  feed("Password: ");
  EXPECT_EQ(client.connected, 1);
  feed("Sorry.\r\n");
  EXPECT_TRUE(holds(ui.console, "Server login failed.\r\n"));
  EXPECT_EQ(client.connected, 0);
  EXPECT_FALSE(link.isopen);
}

TEST_F(Login, AFifthAnswerEndsTheLoginAfterTheNextRead) {
  connect();
  // Each prompt in its own read: a prompt with a later one behind it is skipped.
  feed("1 0\r\n");
  feed("1 1\r\n");
  feed("1 0\r\n");
  feed("Login: ");  // the fourth answer
  EXPECT_EQ(client.loginanswers, 4);
  feed("Password: ");  // the fifth, answered
  EXPECT_EQ(client.loginanswers, 5);
  EXPECT_EQ(client.connected, 1);
  feed("Login: ");  // a read without a whole line still ends it
  EXPECT_TRUE(holds(ui.console, "Server login failed.\r\n"));
  EXPECT_EQ(client.connected, 0);
}

TEST_F(Login, RefusalsAreToldInABox) {
  // Each row gives a line's message box and whether the connection survives; only the wrong
  // password disconnects. disconnectserver resets the client between rows.
  struct refusal {
    const char* line;
    const char* box;
    bool disconnects;
  };
  const refusal refusals[] = {
      {"Invalid password.\r\n", "Invalid password for this account name.", true},
      {"This is a guest account.\r\n",
       "This account is not registered.  Do \"help register\" for instructions.", false},
      {"\"bob\" is not a registered name.\r\n",
       "This account is not registered.  Do \"help register\" for instructions.", false},
  };
  for (const refusal& r : refusals) {
    SCOPED_TRACE(r.line);
    ui.messages.clear();
    connect();
    feed(r.line);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], r.box);
    EXPECT_EQ(client.connected, r.disconnects ? 0 : 1);
    client.disconnectserver();
  }
}

TEST_F(Login, TheVersionLineAlsoIdentifiesIgs) {
  connect();
  // The entry line after a prompt marks the server as IGS and completes the login, without being
  // shown.
  feed("1 5\r\nIGS entry on 12-12-2026\r\n");
  EXPECT_TRUE(client.igsdetected);
  EXPECT_TRUE(client.loggedin);
  EXPECT_FALSE(holds(ui.console, "IGS entry"));
}

TEST_F(Login, ConnectFailuresLeaveTheClientDisconnected) {
  struct failure {
    bool atonce;
    neterror error;
    int code;
    const char* text;
  };
  // A failure reported at once makes connectserver return false. A later one arrives after it
  // returned true. Host-not-found reads the same both ways but refused does not, and an unknown
  // error prints its code.
  const failure failures[] = {
      {true, neterror::hostnotfound, 0, "Connection failed.\r\nInvalid host name.\r\n"},
      {true, neterror::refused, 0, "Connection failed.\r\nConnection refused.\r\n"},
      {false, neterror::hostnotfound, 0, "Connection failed.\r\nInvalid host name.\r\n"},
      {false, neterror::refused, 0, "Can't connect.\r\nConnection refused.\r\n"},
      {false, neterror::timeout, 0, "Can't connect.\r\nTimeout.\r\n"},
      {false, neterror::other, 7, "Can't connect.\r\nError number 7.\r\n"},
  };
  for (const failure& f : failures) {
    SCOPED_TRACE(f.text);
    ui.console.clear();
    if (f.atonce) {
      link.failwith = f.error;
      EXPECT_FALSE(client.connectserver(true));
      link.failwith = neterror::none;
    } else {
      EXPECT_TRUE(client.connectserver(true));
      EXPECT_EQ(client.connected, 1);
      link.connectfailed(f.error, f.code);
    }
    EXPECT_EQ(client.connected, 0);
    EXPECT_FALSE(client.socketopen());
    EXPECT_TRUE(holds(ui.console, f.text)) << ui.console;
  }
}

TEST_F(Login, AClosedConnectionSaysWhyThenDisconnects) {
  const std::pair<neterror, const char*> closes[] = {
      {neterror::closedbypeer, "Connection to server closed by server.\r\n"},
      {neterror::timeout, "Connection to server closed due to timeout.\r\n"},
      {neterror::other, "Connection to server lost.\r\n"},
  };
  for (const auto& [error, text] : closes) {
    SCOPED_TRACE(text);
    ui.console.clear();
    connect();
    link.drop(error, 1);
    // Compares the console's tail: the reason line must be followed directly by the disconnect
    // line.
    EXPECT_EQ(ui.console.substr(ui.console.size() - std::string(text).size() -
                                std::string("Connection to server disconnected.\r\n").size()),
              std::string(text) + "Connection to server disconnected.\r\n");
    EXPECT_EQ(client.connected, 0);
  }
}

TEST_F(Login, CancellingTheAccountDialogConnectsNothing) {
  // Cancelling the account dialog returns false before the link opens or the console is written.
  ui.cancel = true;
  EXPECT_FALSE(client.connectserver(true));
  EXPECT_EQ(link.opens, 0);
  EXPECT_EQ(ui.console, "");
}

TEST_F(Login, NoConsoleNoConnection) {
  // Without a console, the connect stops with a message box and opens nothing.
  ui.noconsole = true;
  EXPECT_FALSE(client.connectserver(true));
  EXPECT_EQ(link.opens, 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0], "Can't make internet console");
}

TEST_F(Login, DisconnectEndsEverySlotOwnGameFirstAndClosesNoWindow) {
  loggedin();
  // Slots 0, 3, 7 and 49 are active. The own game in slot 0 is adjourned and the others stop
  // observing. Each slot gets a status call and then an over call, in slot order.
  for (int slot : {0, 3, 7, 49}) client.gameslots[slot].active = 1;
  client.disconnectserver();
  const std::vector<std::string> expected{
      "status 0 Disconnected.  Game adjourned.\r\n",  "over 0",
      "status 3 Disconnected.  Observation stopped.\r\n", "over 3",
      "status 7 Disconnected.  Observation stopped.\r\n", "over 7",
      "status 49 Disconnected.  Observation stopped.\r\n", "over 49",
  };
  EXPECT_EQ(games.calls, expected);
  // The console gets only the disconnect line.
  EXPECT_EQ(ui.console, "Connection to server disconnected.\r\n");
  EXPECT_EQ(client.connected, 0);
  EXPECT_FALSE(client.loggedin);
  for (const remote::gameslot& slot : client.gameslots) EXPECT_EQ(slot.active, 0);
}

TEST_F(Login, NothingQueuedInOneConnectionReachesTheNext) {
  loggedin();
  client.filtercommand("stats");
  // resign waits behind the stats request. The drop then empties the queue.
  client.sendenqueue("resign", false, remote::waitprompt);
  EXPECT_EQ(sent(), "stats\r\n");
  EXPECT_EQ(client.queuedcount(), 1);
  link.drop(neterror::closedbypeer);
  EXPECT_EQ(client.queuedcount(), 0);
  connect();
  // Prompts and a Reg date line on the new connection would release anything still held, yet no
  // resign leaves.
  feed("1 5\r\n1 5\r\n1 5\r\n1 5\r\n9 Reg date: today\r\n");
  EXPECT_FALSE(holds(sent(), "resign"));
  // Nor does a command queued while the connect was being made.
  EXPECT_EQ(client.queuedcount(), 0);
}

TEST_F(Login, ANewConnectionForgetsStatisticsBeingFilled) {
  loggedin();
  client.filtercommand("stats");
  // Both statistics pointers are live when the disconnect comes. Reconnecting clears them.
  client.filtercommand("stats bob");
  ASSERT_NE(client.mystats, nullptr);
  ASSERT_NE(client.hisstats, nullptr);
  client.disconnectserver();
  connect();
  EXPECT_EQ(client.mystats, nullptr);
  EXPECT_EQ(client.hisstats, nullptr);
}

}  // namespace
