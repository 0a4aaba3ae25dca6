// Server and modem games at the document: moves from the server while the
// user reviews, the user's moves that wait for the server's echo, the
// server's undo and scoring, the computer's score for the user, the modem
// relay and the question before a running server game closes.
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documentfixture.h"
#include "gamewindow/clientgame.h"
#include "gamewindow/remotehooks.h"

namespace gamewindow {
namespace {

using records::packedmove;

// Records every move, dead-stone set, command and window request the document sends, so a test can
// compare them with what it expects; clearing isconnected or match lets a test cut the link or end
// the match.
struct RecordingServer : ServerHooks {
  bool isconnected = true, match = true;
  std::vector<std::string> moves, commands;
  std::vector<std::vector<int>> dead;
  std::vector<int> kibitzes;
  int chats = 0, released = 0;
  bool connected() const override { return isconnected; }
  bool matchinprogress() const override { return match; }
  // A none move is kept as "resign"; any other move is kept as its text on a 19-line board, so a
  // pass reads "PASS".
  void sendservermove(packedmove m) override { moves.push_back(m.isnone() ? "resign" : records::movetext(m, 19)); }
  void senddeadstones(const std::vector<int>& marks, int) override { dead.push_back(marks); }
  // Match commands are kept only while both flags are set; the undo sent after the match ends in
  // InternetCommandsReachTheServer is dropped here, whereas sendcommand below keeps everything.
  void sendmatchcommand(const std::string& text) override {
    if (isconnected && match) commands.push_back(text);
  }
  void sendcommand(const std::string& text) override { commands.push_back(text); }
  void openchat() override { ++chats; }
  void openkibitz(int slot) override { kibitzes.push_back(slot); }
  void openlocalchat() override {}
  void releaseclientgame(GameDocument&) override { ++released; }
};

// Records the moves the document relays to the modem and counts port closes; ismodemgame is true
// only for the document whose set-up was accepted, and clearing accept makes set-up fail.
struct RecordingModem : ModemHooks {
  const GameDocument* game = nullptr;
  bool accept = true;
  std::vector<std::string> sent;
  int closed = 0;
  bool ismodemgame(const GameDocument& d) const override { return &d == game; }
  // A nonzero colour is White; a move is written as its colour letter and its text on a 9-line
  // board, for example "B C3", and a pass as "B pass" or "W pass".
  void sendmodemmove(int x, int y, int colour, bool pass) override {
    sent.push_back(pass ? std::string(colour ? "W pass" : "B pass")
                        : (colour ? "W " : "B ") + records::movetext(packedmove::point(x, y, colour), 9));
  }
  bool startmodemgame(GameDocument& d) override {
    if (accept) game = &d;
    return accept;
  }
  void closemodemport(GameDocument&) override { ++closed; }
};

// Counts the score requests the document makes and otherwise behaves as ScriptedEngine.
struct ScoringEngine : ScriptedEngine {
  int scores = 0;
  void score(documentid, int, int, int, int, bool) override { ++scores; }
};

// Builds a move of the given colour from its text on a 19-line board by default; the modem tests
// pass 9.
packedmove at(const char* text, int colour, int size = 19) { return records::parsemove(size, colour, text); }

class ServerGame : public ::testing::Test {
 protected:
  // The previous server hooks are kept so TearDown can restore them for other tests; each test
  // then starts with a fresh 19-line client game.
  void SetUp() override {
    previous = setserverhooks(&server);
    document.setwindow(&window);
    document.setpausescale(0);
    ASSERT_TRUE(setupclientgame(document, *parseclientname("19-I-42-wendy-bob.client"), 0, 6.5, 600, 600, 300));
    // With this setting the local side plays Black: the echo test's Black click goes to the
    // server, and White's clicks are refused.
    document.setservercolour(records::BLACK);
  }
  void TearDown() override { setserverhooks(previous); }
  // A server move with its clocks.
  bool serve(const char* text, int colour) {
    return document.playservermove(at(text, colour), 500, 400, 0, 0, true);
  }
  // Returns the first label byte at a point; the tests expect 4 on Black's sent but unechoed Q4
  // and 3 on White's unechoed Q16.
  int labelat(const char* text) {
    const packedmove m = at(text, records::BLACK);
    // The cast keeps a label byte with its high bit set from reading as negative.
    return static_cast<unsigned char>(document.record()->board.label(m.x(), m.y())[0]);
  }

  RecordingServer server;
  ServerHooks* previous = nullptr;
  RecordingWindow window;
  ScoringEngine engine;
  // Declared after the server, window and engine, so it is destroyed before the objects it points
  // to.
  GameDocument document{&engine};
  MessageRecorder messages;
};

// A server move that arrives while the user reviews move 1 joins the end of the record, updates
// the clocks and leaves the shown board at move 1 until the user goes to the end.
TEST_F(ServerGame, AMoveWhileReviewingJoinsTheEndAndTheViewStays) {
  ASSERT_TRUE(serve("D4", records::BLACK));
  ASSERT_TRUE(serve("Q16", records::WHITE));
  ASSERT_TRUE(serve("D16", records::BLACK));
  document.gotomove(1);
  ASSERT_TRUE(serve("Q4", records::WHITE));
  EXPECT_EQ(document.movenumber(), 1);
  EXPECT_EQ(document.record()->countmoves(), 4);
  EXPECT_EQ(document.record()->board.stoneat(15, 15), records::NOCOLOUR);  // Q4 not on the shown board
  EXPECT_EQ(document.clocks().clock[1], 500000);
  EXPECT_EQ(document.clocks().clock[0], 400000);
  document.ongotoend();
  EXPECT_EQ(document.movenumber(), 4);
  EXPECT_EQ(document.record()->board.stoneat(15, 15), records::WHITE);
  EXPECT_EQ(document.record()->currentmove().value, at("Q4", records::WHITE).value);
}

// Each served move is judged against the last position, not the one the user is looking at, and
// the shown move number never changes.
TEST_F(ServerGame, MovesTheLastPositionRefusesNeverEnterTheRecord) {
  struct Case {
    const char* name;
    std::vector<const char*> before;  // alternate colours from Black
    int back;                         // steps the user reviews back
    const char* move;
    int colour;
    bool taken;
  };
  // In the suicide case Black holds A2 and B1, so White's A1 is suicide at the end although it is
  // legal on the empty board shown at move 0.
  const std::vector<Case> cases = {
      {"occupied at the end", {"D4", "Q16"}, 0, "D4", records::BLACK, false},
      {"occupied at the end while reviewing", {"D4", "Q16", "C3"}, 3, "Q16", records::BLACK, false},
      {"suicide while reviewing", {"A2", "D4", "B1", "D5"}, 4, "A1", records::WHITE, false},
      {"empty point while reviewing", {"D4", "Q16"}, 2, "C3", records::BLACK, true},
      {"pass while reviewing", {"D4"}, 1, "PASS", records::WHITE, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set up again each time, so every case starts from an empty record.
    ASSERT_TRUE(setupclientgame(document, *parseclientname("19-I-42-wendy-bob.client"), 0, 6.5, 600, 600, 300));
    int colour = records::BLACK;
    for (const char* move : c.before) {
      ASSERT_TRUE(serve(move, colour));
      colour = 1 - colour;
    }
    // For example three moves with back 3 shows move 0, the empty board.
    document.gotomove(static_cast<unsigned>(c.before.size() - static_cast<std::size_t>(c.back)));
    const int shown = document.movenumber();
    window.status.clear();
    const packedmove m = std::string(c.move) == "PASS" ? packedmove::pass(c.colour) : at(c.move, c.colour);
    EXPECT_EQ(document.playservermove(m, 1, 1, 0, 0, false), c.taken);
    EXPECT_EQ(document.record()->countmoves(), static_cast<int>(c.before.size()) + (c.taken ? 1 : 0));
    EXPECT_EQ(document.movenumber(), shown);
    // Only a refused move leaves "not legal" in the status line.
    EXPECT_EQ(window.status.find("not legal") != std::string::npos, !c.taken) << window.status;
  }
}

// A click or pass out of turn is refused with a message; in turn, the move goes to the server and
// enters the record only when the server echoes it.
TEST_F(ServerGame, TheUsersMoveWaitsForTheServersEcho) {
  ASSERT_TRUE(serve("D4", records::BLACK));
  window.status.clear();
  document.boardclick(15, 15);  // White to move; the user plays Black
  EXPECT_EQ(window.status.rfind("It is not your move\r\n", 0), 0u) << window.status;
  EXPECT_TRUE(server.moves.empty());
  document.onpass();
  EXPECT_EQ(window.status, "It is not your move\r\n");
  EXPECT_TRUE(server.moves.empty());

  ASSERT_TRUE(serve("Q16", records::WHITE));
  // Black is to move now, so Q4 is sent.
  document.boardclick(15, 15);  // Q4 for Black
  EXPECT_EQ(server.moves, std::vector<std::string>{"Q4"});
  // Still two moves: the sent move waits for the echo.
  EXPECT_EQ(document.record()->countmoves(), 2);  // not yet in the record
  EXPECT_EQ(labelat("Q4"), 4);                   // marked as sent by Black
  ASSERT_TRUE(serve("Q4", records::BLACK));       // the echo
  EXPECT_EQ(document.record()->countmoves(), 3);
  EXPECT_NE(labelat("Q4"), 4);  // the sent mark is gone
  EXPECT_EQ(document.record()->board.stoneat(15, 15), records::BLACK);
}

// A pass is sent as "PASS" and, like a move, waits for the echo; in scoring mode a pass sends
// nothing.
TEST_F(ServerGame, PassesGoToTheServerExceptDuringScoring) {
  ASSERT_TRUE(serve("D4", records::BLACK));
  ASSERT_TRUE(serve("Q16", records::WHITE));
  document.onpass();
  EXPECT_EQ(server.moves, std::vector<std::string>{"PASS"});
  EXPECT_EQ(document.record()->countmoves(), 2);
  document.setscoringmode(true);
  document.onpass();
  EXPECT_EQ(server.moves.size(), 1u);
}

TEST_F(ServerGame, TheServersUndoDropsTheLastMove) {
  // Asking the record whose turn it is alternates the colours.
  for (const char* m : {"D4", "Q16", "D16"}) ASSERT_TRUE(serve(m, document.record()->colourtomove()));
  document.gotomove(1);
  // While the user reviews move 1, the server's undo removes the last move and the view stays.
  document.undolastmove();
  EXPECT_EQ(document.record()->countmoves(), 2);
  EXPECT_EQ(document.movenumber(), 1);
  document.ongotoend();
  EXPECT_EQ(document.movenumber(), 2);
  document.undolastmove();  // at the end: the view steps back with it
  EXPECT_EQ(document.record()->countmoves(), 1);
  EXPECT_EQ(document.movenumber(), 1);
  // Q16 is x 15, y 3: White's last move has gone.
  EXPECT_EQ(document.record()->board.stoneat(15, 3), records::NOCOLOUR);
}

// In server scoring a click sends the clicked point as a move text and leaves the record alone; it
// highlights the clicked stone and D5 below it in the same group, and leaving scoring mode clears
// the labels.
TEST_F(ServerGame, ScoringClicksMarkGroupsForTheServer) {
  for (const char* m : {"D4", "Q16", "D5"}) ASSERT_TRUE(serve(m, document.record()->colourtomove()));
  document.setscoringmode(true);
  EXPECT_TRUE(document.serverscoring());
  document.boardclick(3, 15);  // D4
  EXPECT_EQ(server.moves, std::vector<std::string>{"D4"});
  EXPECT_EQ(document.record()->countmoves(), 3);
  const unsigned char highlight = records::HIGHLIGHTBIT;
  EXPECT_TRUE(static_cast<unsigned char>(document.record()->board.label(3, 15)[0]) & highlight);
  EXPECT_TRUE(static_cast<unsigned char>(document.record()->board.label(3, 14)[0]) & highlight);
  document.setscoringmode(false);
  EXPECT_EQ(document.record()->board.label(3, 15)[0], 0);
}

// Builds the engine's score reply: the score in number and a zero block with a 1 at word 362 + p
// for each dead point p = y * 19 + x.
engineservice::resultmessage scoremessage(int score, std::vector<int> deadpoints) {
  engineservice::resultmessage message;
  message.kind = engineservice::resultkind::score;
  message.number = score;
  message.block.assign(engineservice::scoreblockwords, 0);
  for (int p : deadpoints) message.block[static_cast<std::size_t>(362 + p)] = 1;
  return message;
}

// Both requests reach the engine, but the first reply changes nothing; only the second shows the
// scoring prompt, and then no score is waiting.
TEST_F(ServerGame, TwoScoreRequestsInARowShowOnlyTheSecond) {
  ASSERT_TRUE(serve("D4", records::BLACK));
  document.requestscore();
  document.requestscore();
  EXPECT_EQ(engine.scores, 2);
  window.status.clear();
  document.engineresult(scoremessage(3, {}));
  EXPECT_EQ(window.status, "");
  document.engineresult(scoremessage(5, {}));
  EXPECT_NE(window.status.find("Click on a group to change its life/death status."), std::string::npos);
  EXPECT_FALSE(document.scoreswaiting());
}

// The engine marks Q16 and R16 dead; with the computer scoring for Black, only Q16, the first
// stone of that group, is sent, in a 361-word array with a 1 per sent stone.
TEST_F(ServerGame, TheComputersScoreSendsOneStoneOfEachDeadGroup) {
  for (const char* m : {"D4", "Q16", "D5", "R16"}) ASSERT_TRUE(serve(m, document.record()->colourtomove()));
  document.setscoringmode(true);
  document.setcomputercolour(records::BLACK);
  document.requestscore();
  // White's two stones Q16 and R16 (one group) are dead, engine points y * 19 + x.
  window.status.clear();
  document.engineresult(scoremessage(-10, {3 * 19 + 15, 3 * 19 + 16}));
  ASSERT_EQ(server.dead.size(), 1u);
  std::vector<int> expected(361, 0);
  expected[3 * 19 + 15] = 1;
  EXPECT_EQ(server.dead[0], expected);
  EXPECT_EQ(window.status, "");
}

// The local side now plays White, so the engine's White move, pass and resignation each go to the
// server; the record keeps one move because no echo arrives.
TEST_F(ServerGame, TheComputersMoveForTheUserGoesToTheServer) {
  ASSERT_TRUE(serve("D4", records::BLACK));
  document.setservercolour(records::WHITE);
  engineservice::resultmessage move;
  move.kind = engineservice::resultkind::move;
  for (const auto& [value, sent] : std::vector<std::pair<packedmove, std::string>>{
           {at("Q16", records::WHITE), "Q16"}, {packedmove::pass(records::WHITE), "PASS"},
           {packedmove::none(records::WHITE), "resign"}}) {
    move.number = value.value;
    document.engineresult(move);
    // Waits, running the event loop, until the document has handed the engine's move on.
    QTRY_VERIFY(!document.movepending());
    EXPECT_EQ(server.moves.back(), sent);
    EXPECT_EQ(document.record()->countmoves(), 1);
  }
  // The unechoed Q16 still carries its sent mark.
  EXPECT_EQ(labelat("Q16"), 3);
}

// The handler records each question and returns the current answer.
TEST_F(ServerGame, ClosingTheRunningGameAsksFirst) {
  std::vector<std::string> asked;
  bool answer = false;
  const QuestionHandler old = setquestionhandler([&](const std::string& q) {
    asked.push_back(q);
    return answer;
  });
  // Answering no to resigning and then no to an adjournment keeps the game open.
  EXPECT_FALSE(document.mayclose());
  answer = true;
  // Yes to resigning closes at once, adding one question, for three in all.
  EXPECT_TRUE(document.mayclose());
  // No to resigning offers an adjournment; Yes closes at once.
  EXPECT_EQ(asked, (std::vector<std::string>{"Are you sure you want to resign now?", "Request an adjournment instead?",
                                              "Are you sure you want to resign now?"}));
  document.setgameover(true);
  EXPECT_TRUE(document.mayclose());
  // A game set up with 5 as its fourth argument closes without a question, as the count below
  // shows.
  GameDocument observed;
  ASSERT_TRUE(setupclientgame(observed, *parseclientname("9-I-7-a-b.client"), 5, 0.5, 60, 60, 60));
  EXPECT_TRUE(observed.mayclose());
  EXPECT_EQ(asked.size(), 3u) << "a finished or observed game asks nothing";
  // Restored so later tests see the previous handler.
  setquestionhandler(old);
}

// Commands reach the server only while there is a match and a link; the kibitz window opens with
// slot 0, and the second talk, after the match ends, opens no chat.
TEST_F(ServerGame, InternetCommandsReachTheServer) {
  document.onmatchcommand("adjourn");
  document.onaddtime();
  document.ontalk();
  document.onkibitz();
  server.match = false;
  document.onmatchcommand("undo");  // no match: dropped
  document.ontalk();
  server.isconnected = false;
  document.onaddtime();  // not connected: dropped
  EXPECT_EQ(server.commands, (std::vector<std::string>{"adjourn", "addtime 1"}));
  EXPECT_EQ(server.chats, 1);
  EXPECT_EQ(server.kibitzes, std::vector<int>{0});
}

// A handicap of 4 places stones at D16 and Q4; the record keeps its komi as 25 and its komi
// property as "0.5"; 300 and 200 reach clock[1] and clock[0] in thousandths.
TEST_F(ServerGame, AHandicapFromTheServerPlacesStonesAndHalfAPointKomi) {
  document.setserverhandicap(4, 300, 200, 0, 0, false);
  EXPECT_EQ(document.record()->handicap, 4);
  EXPECT_EQ(document.record()->komi, 25);
  EXPECT_EQ(document.record()->getproperty("komi"), "0.5");
  EXPECT_EQ(document.record()->board.stoneat(3, 3), records::BLACK);
  EXPECT_EQ(document.record()->board.stoneat(15, 15), records::BLACK);
  EXPECT_EQ(document.clocks().clock[0], 200000);
  EXPECT_EQ(document.clocks().clock[1], 300000);
}

// Only the document set up as a client game releases its slot when destroyed, so the plain
// document leaves the count at 1.
TEST(ServerGameClose, TheClosingDocumentReleasesItsSlot) {
  RecordingServer server;
  ServerHooks* previous = setserverhooks(&server);
  {
    GameDocument document;
    ASSERT_TRUE(setupclientgame(document, *parseclientname("9-I-7-a-b.client"), 5, 0.5, 60, 60, 60));
  }
  { GameDocument ordinary; }
  EXPECT_EQ(server.released, 1);
  setserverhooks(previous);
}

class ModemGame : public ::testing::Test {
 protected:
  // The previous modem hooks are kept so TearDown can restore them.
  void SetUp() override {
    previous = setmodemhooks(&modem);
    document.setwindow(&window);
    document.setpausescale(0);
  }
  void TearDown() override { setmodemhooks(previous); }
  // A 9-line game with no handicap and people on both sides, played over the modem.
  NewGameChoices choices() const {
    NewGameChoices c;
    c.boardsize = 9;
    c.handicap = 0;
    c.computerblack = c.computerwhite = false;
    c.modem = true;
    return c;
  }
  RecordingModem modem;
  ModemHooks* previous = nullptr;
  RecordingWindow window;
  ScriptedEngine engine;
  GameDocument document{&engine};
  MessageRecorder messages;
};

// When modem set-up is refused, the new game fails and leaves no record; when accepted, the modem
// takes this document as its game.
TEST_F(ModemGame, CancelledSetUpCancelsTheNewGame) {
  modem.accept = false;
  EXPECT_FALSE(document.newgame(choices()));
  EXPECT_EQ(document.record(), nullptr);
  modem.accept = true;
  ASSERT_TRUE(document.newgame(choices()));
  EXPECT_EQ(modem.game, &document);
}

// The user's moves and passes go out to the modem; the far end's moves are played but not sent
// back, and moves that are occupied, off the 9-line board or none are refused and leave the record
// alone.
TEST_F(ModemGame, OwnMovesGoOutTheFarEndsDoNot) {
  ASSERT_TRUE(document.newgame(choices()));
  document.boardclick(2, 6);  // C3
  EXPECT_EQ(modem.sent, std::vector<std::string>{"B C3"});
  EXPECT_TRUE(document.playmodemmove(at("G7", records::WHITE, 9)));
  EXPECT_EQ(modem.sent.size(), 1u);
  EXPECT_EQ(document.record()->countmoves(), 2);
  struct Refused {
    const char* name;
    packedmove move;
  };
  for (const Refused& r : std::vector<Refused>{{"occupied", at("C3", records::BLACK, 9)},
                                               {"off the board", packedmove::point(12, 2, records::BLACK)},
                                               {"none", packedmove::none(records::BLACK)}}) {
    EXPECT_FALSE(document.playmodemmove(r.move)) << r.name;
  }
  EXPECT_EQ(document.record()->countmoves(), 2);
  document.onpass();
  EXPECT_EQ(modem.sent.back(), "B pass");
}

// The computer plays White: the far end's C3 brings one move request, and the engine's G7 is
// relayed.
TEST_F(ModemGame, TheComputersMoveIsRelayed) {
  NewGameChoices c = choices();
  c.computerwhite = true;
  ASSERT_TRUE(document.newgame(c));
  ASSERT_TRUE(document.playmodemmove(at("C3", records::BLACK, 9)));
  ASSERT_EQ(engine.moverequests.size(), 1u);  // the far end moved; the computer answers
  engineservice::resultmessage move;
  move.kind = engineservice::resultkind::move;
  move.number = at("G7", records::WHITE, 9).value;
  document.engineresult(move);
  QTRY_VERIFY(!document.movepending());
  EXPECT_EQ(modem.sent, std::vector<std::string>{"W G7"});
}

// The computer's pass, the far end's pass that ends the game, and a pass of
// the far end once more (GNU Go sends its last pass again as a new command
// after the game ended, whichever side it has): the record ends with one
// pass of each side, as the far end's.
TEST_F(ModemGame, APassRepeatedAfterTheGameEndedIsNotPlayed) {
  // The computer plays Black, so the new game asks the engine for the first move at once.
  NewGameChoices c = choices();
  c.computerblack = true;
  ASSERT_TRUE(document.newgame(c));
  ASSERT_EQ(engine.moverequests.size(), 1u);
  engineservice::resultmessage move;
  move.kind = engineservice::resultkind::move;
  move.number = packedmove::pass(records::BLACK).value;
  document.engineresult(move);
  QTRY_VERIFY(!document.movepending());
  ASSERT_EQ(modem.sent, std::vector<std::string>{"B pass"});
  EXPECT_TRUE(document.playmodemmove(packedmove::pass(records::WHITE)));
  EXPECT_TRUE(document.gameisover());
  // Taken without error but not played, since the game is over.
  EXPECT_TRUE(document.playmodemmove(packedmove::pass(records::WHITE)));
  // With the colours the other way round: the far end's pass after ours.
  EXPECT_TRUE(document.playmodemmove(packedmove::pass(records::BLACK)));
  // Lets pending events run, so any late move would be in the record before it is counted.
  QTest::qWait(50);
  EXPECT_EQ(document.record()->countmoves(), 2);
  EXPECT_EQ(modem.sent, std::vector<std::string>{"B pass"});
}

// Destroying a modem game's document closes the port once.
TEST_F(ModemGame, ThePortClosesWithItsDocument) {
  {
    GameDocument game{&engine};
    game.setwindow(&window);
    ASSERT_TRUE(game.newgame(choices()));
  }
  EXPECT_EQ(modem.closed, 1);
}

}  // namespace
}  // namespace gamewindow
