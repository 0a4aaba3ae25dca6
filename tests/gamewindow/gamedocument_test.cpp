/*
 * Tests GameDocument on its own, with the fixture's ScriptedEngine, RecordingWindow and
 * MessageRecorder around it, so each test can see the document's requests, status text and
 * messages. Engine replies are built by hand and passed to engineresult as the engine's results
 * would be. A computer move is placed only after a pause, and busy() stays true until then, so
 * those tests wait with QTest::qWaitFor. The global gamesettings() is reset to defaults for each
 * test and restored afterwards. The pause scale set in SetUp multiplies the computer's pauses, so
 * these waits stay short unless a test sets it back to 1.0.
 */
#include "gamewindow/gamedocument.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "documentfixture.h"
#include "platform/safefile.h"
#include "records/filedispatch.h"

namespace gamewindow {
namespace {

namespace fs = std::filesystem;
using records::packedmove;

class GameDocumentTest : public ::testing::Test {
 protected:
  // The shared settings are saved and reset before the document is made. The window is attached
  // before any game starts, so every status line of the test is recorded.
  void SetUp() override {
    saved = gamesettings();
    gamesettings() = GameSettings{};
    document = std::make_unique<GameDocument>(&engine);
    document->setwindow(&window);
    document->setpausescale(0.01);
  }
  void TearDown() override {
    // The document is destroyed first, while the engine and window it points to still exist, and
    // only then are the saved settings restored.
    document.reset();
    gamesettings() = saved;
  }
  // By default the user plays Black and the computer plays White; computerblack is always false
  // here.
  NewGameChoices game(int size, int handicap, bool computerwhite = true) {
    NewGameChoices c;
    c.boardsize = size;
    c.handicap = handicap;
    c.computerwhite = computerwhite;
    c.computerblack = false;
    return c;
  }
  // The engine answers with a move for the colour to move.
  void answer(packedmove m) {
    engineservice::resultmessage message;
    message.kind = engineservice::resultkind::move;
    message.number = m.value;
    document->engineresult(message);
  }
  // Counts the points of one colour by scanning every point of the current board, size by size.
  int stones(int colour) const {
    int count = 0;
    const auto& board = document->record()->board;
    for (int x = 0; x < board.size; ++x) {
      for (int y = 0; y < board.size; ++y) count += board.stoneat(x, y) == colour;
    }
    return count;
  }

  GameSettings saved;
  // Declared before document, so it outlives the document when the fixture is destroyed.
  ScriptedEngine engine;
  RecordingWindow window;
  // Collects the texts of the messages the document shows; tests check its entries or its last
  // one.
  MessageRecorder messages;
  std::unique_ptr<GameDocument> document;
};

TEST_F(GameDocumentTest, HandicapStonesOfNewGames) {
  ASSERT_TRUE(document->newgame(game(19, 6)));
  const auto& board = document->record()->board;
  for (auto [x, y] : {std::pair{3, 15}, {15, 3}, {3, 3}, {15, 15}, {3, 9}, {15, 9}}) {
    EXPECT_EQ(board.stoneat(x, y), records::BLACK) << x << "," << y;
  }
  EXPECT_EQ(stones(records::BLACK), 6);
  EXPECT_EQ(document->record()->colourtomove(), records::WHITE);
  // White (the computer) moves first after the handicap, with the stones sent.
  ASSERT_EQ(engine.moverequests.size(), 1u);
  EXPECT_EQ(engine.moverequests[0].colour, records::WHITE);
  EXPECT_TRUE(messages.texts.empty());

  // On 13x13 a handicap of 12 is cut to 9, with a message, and the stored setting follows the cut.
  ASSERT_TRUE(document->newgame(game(13, 12)));
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Handicap reduced to 9"});
  EXPECT_EQ(stones(records::BLACK), 9);
  EXPECT_EQ(gamesettings().handicap, 9);

  // Chinese rules with the user as black: the user places the stones.
  NewGameChoices chinese = game(19, 4);
  chinese.rules = 2;
  ASSERT_TRUE(document->newgame(chinese));
  EXPECT_EQ(stones(records::BLACK), 0);
  EXPECT_NE(window.status.find("Please place your handicap stones"), std::string::npos);
}

TEST_F(GameDocumentTest, NewGameRecordsPlayersTimesAndKomi) {
  gamesettings().username = "Ann";
  gamesettings().rating = -150;
  NewGameChoices c = game(9, 0);
  c.komi = -5.5;
  c.blackbasetime = "1:30";
  c.whiteottime = "0:10";
  c.whitelevelchoice = 2;  // 6 kyu
  ASSERT_TRUE(document->newgame(c));
  // Komi is kept in fiftieths of a point: -5.5 × 50 = -275.
  EXPECT_EQ(gamesettings().komi, -275);
  // Times read as hours:minutes and are stored in milliseconds: "1:30" is 90 minutes, 5,400,000
  // ms; "0:10" gives 600,000 ms.
  EXPECT_EQ(document->clocks().clock[0], 5400000);
  EXPECT_EQ(document->clocks().ottime[1], 600000);
  EXPECT_EQ(document->level(1), 4);
  EXPECT_EQ(document->record()->getproperty("white"), GameDocument::computername);
  EXPECT_EQ(document->record()->getproperty("WR"), "6 Kyu");
  EXPECT_EQ(document->record()->getproperty("black"), "Ann");
  EXPECT_EQ(document->record()->getproperty("BR"), "1 Kyu");
  EXPECT_EQ(document->playername(1), "Computer: 6 Kyu");
  EXPECT_EQ(document->playername(0), "Ann");

  // A GTP player without a usable folder plays with the built-in engine.
  c.whitelevelchoice = 7;
  gamesettings().gtpfolder[0] = "relative/folder";
  ASSERT_TRUE(document->newgame(c));
  EXPECT_EQ(document->level(1), 6);
  EXPECT_NE(std::find(messages.texts.begin(), messages.texts.end(), "Using Brovans' monte carlo engine"),
            messages.texts.end());
}

TEST_F(GameDocumentTest, ClickPlaysAndTheComputerAnswersAfterItsPause) {
  ASSERT_TRUE(document->newgame(game(9, 0)));
  document->boardclick(4, 4);  // E5
  EXPECT_EQ(document->record()->board.stoneat(4, 4), records::BLACK);
  ASSERT_EQ(engine.moverequests.size(), 1u);
  EXPECT_EQ(engine.moverequests[0].colour, records::WHITE);
  EXPECT_TRUE(document->busy());
  // Clicking (4,4) plays Black and at once asks the engine for White's move, leaving the document
  // busy.
  EXPECT_EQ(engine.plays, std::vector<std::string>{"E15"});  // the fixture names points on 19 lines

  // A click while the computer thinks changes nothing.
  document->boardclick(2, 2);
  EXPECT_EQ(messages.texts.back(), "Please wait for computer to move.");
  EXPECT_EQ(document->record()->board.stoneat(2, 2), records::NOCOLOUR);

  // The answer arrives but only becomes pending: the board is unchanged until the pause timer
  // places it.
  answer(packedmove::point(6, 6, records::WHITE));
  // The move waits for its pause: the window goes on meanwhile.
  EXPECT_TRUE(document->movepending());
  EXPECT_EQ(document->record()->board.stoneat(6, 6), records::NOCOLOUR);
  EXPECT_TRUE(document->busy());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !document->busy(); }, 20000));
  EXPECT_EQ(document->record()->board.stoneat(6, 6), records::WHITE);
  // Node 2 holds the user's move and the computer's answer.
  EXPECT_EQ(document->record()->nodenumber(), 2);
  EXPECT_TRUE(document->modified());
  // The clocks were stored in the nodes.
  EXPECT_GE(document->record()->timeleft(records::BLACK), 0);
}

TEST_F(GameDocumentTest, PausesDependOnTheMoversLevel) {
  // At scale 1.0 the level's real pause applies. An 18 kyu White still waits at 600 ms, while a 6
  // kyu White (300 ms) has already moved by then.
  document->setpausescale(1.0);
  NewGameChoices c = game(9, 0);
  c.whitelevelchoice = 6;  // 18 kyu: a full second
  ASSERT_TRUE(document->newgame(c));
  document->boardclick(4, 4);
  answer(packedmove::point(6, 6, records::WHITE));
  QTest::qWait(600);
  EXPECT_TRUE(document->busy());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !document->busy(); }, 20000));

  c.whitelevelchoice = 2;  // 6 kyu: 300 ms
  ASSERT_TRUE(document->newgame(c));
  document->boardclick(4, 4);
  answer(packedmove::point(6, 6, records::WHITE));
  QTest::qWait(600);
  EXPECT_FALSE(document->busy());
}

TEST_F(GameDocumentTest, TwoPassesEndTheGame) {
  ASSERT_TRUE(document->newgame(game(9, 0, false)));
  document->boardclick(2, 2);
  document->onpass();
  EXPECT_EQ(window.status.find("Game over."), std::string::npos);
  // The first pass alone does not end the game; the second one in a row does.
  document->onpass();
  EXPECT_EQ(window.status, "Game over.  Calculating the score.\r\n");
  EXPECT_TRUE(document->gameisover());
  EXPECT_FALSE(document->clockmayrun());

  // The computer's pass after the user's ends it the same way.
  ASSERT_TRUE(document->newgame(game(9, 0)));
  document->onpass();
  // The user's pass is followed by the computer's pass, which ends the game, so no further move is
  // requested.
  answer(packedmove::pass(records::WHITE));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !document->busy(); }, 20000));
  EXPECT_NE(window.status.find("Computer PASS"), std::string::npos);
  EXPECT_NE(window.status.find("Game over.  Calculating the score.\r\n"), std::string::npos);
  EXPECT_EQ(engine.moverequests.size(), 1u);  // nothing more is asked
}

TEST_F(GameDocumentTest, IllegalAndOffBoardEngineMoves) {
  ASSERT_TRUE(document->newgame(game(9, 0)));
  document->boardclick(4, 4);
  // An answer on the occupied point is rejected: the computer is switched to colour 2 (neither)
  // and no node is added.
  answer(packedmove::point(4, 4, records::WHITE));  // occupied
  ASSERT_TRUE(QTest::qWaitFor([&] { return !document->busy(); }, 20000));
  EXPECT_NE(window.status.find("Computer made illegal move!"), std::string::npos);
  EXPECT_EQ(document->computercolour(), 2);
  EXPECT_EQ(document->record()->nodenumber(), 1);

  // A point beyond a 9x9 board is no move: it is taken as a resignation.
  ASSERT_TRUE(document->newgame(game(9, 0)));
  document->boardclick(4, 4);
  // x = 12 lies off the 9x9 board and is taken as White resigning.
  answer(packedmove::point(12, 3, records::WHITE));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !document->busy(); }, 20000));
  EXPECT_EQ(document->record()->getproperty("result"), "B+R");
  EXPECT_TRUE(document->gameover());
}

TEST_F(GameDocumentTest, CapturesAndKo) {
  // . X O .
  // X O . O      Black at the gap takes the middle white stone;
  // . X O .      White may not take back at once.
  ASSERT_TRUE(document->newgame(game(9, 0, false)));
  // Moves alternate Black and White. They leave White (3,4) with one liberty at (4,4), surrounded
  // by Black (2,4), (3,3) and (3,5). Black at (4,4) then sits among White (4,3), (4,5) and (5,4).
  const std::pair<int, int> moves[] = {{3, 3}, {4, 3}, {2, 4}, {3, 4}, {3, 5}, {4, 5}, {0, 0}, {5, 4}};
  for (auto [x, y] : moves) document->boardclick(x, y);
  const auto& board = document->record()->board;
  ASSERT_EQ(board.stoneat(3, 4), records::WHITE);
  // Black fills (4,4), captures (3,4) and is left with a single liberty there, which makes a ko.
  document->boardclick(4, 4);
  EXPECT_EQ(board.stoneat(3, 4), records::NOCOLOUR);
  EXPECT_EQ(document->taken(records::BLACK), 1);
  EXPECT_EQ(document->taken(records::WHITE), 0);

  std::vector<int> sounds;
  // Sound numbers are recorded; the refused ko retake gives sound 5 at once.
  document->setsoundplayer([&](int n) { sounds.push_back(n); });
  const int number = document->record()->nodenumber();
  document->boardclick(3, 4);  // the ko
  EXPECT_EQ(document->record()->nodenumber(), number);
  EXPECT_EQ(board.stoneat(3, 4), records::NOCOLOUR);
  EXPECT_EQ(sounds, std::vector<int>{5});
  // White plays elsewhere and Black answers, so White may now retake at (3,4).
  document->boardclick(8, 8);
  document->boardclick(0, 1);
  document->boardclick(3, 4);  // after a threat and its answer it is legal
  EXPECT_EQ(board.stoneat(3, 4), records::WHITE);
  EXPECT_EQ(board.stoneat(4, 4), records::NOCOLOUR);
  EXPECT_EQ(document->taken(records::WHITE), 1);
  // The capture sound follows the stone after its pause.
  ASSERT_TRUE(QTest::qWaitFor([&] { return std::count(sounds.begin(), sounds.end(), 3) == 1; }, 20000));
}

TEST_F(GameDocumentTest, TimeRunsOut) {
  NewGameChoices c = game(9, 0);
  c.whiteotperiods = 0;
  ASSERT_TRUE(document->newgame(c));
  // A negative clock with no overtime periods ends the game on time for Black.
  document->clocks().clock[1] = -1;
  document->outoftime(1);
  EXPECT_EQ(document->record()->getproperty("result"), "B+T");
  EXPECT_NE(window.status.find("White has run out of time.  The game is over.\r\n\r\n"), std::string::npos);
  EXPECT_EQ(messages.texts.back(), "White has run out of time.  The game is over.");

  // With a period left the clock starts the period instead.
  c.blackotperiods = 1;
  ASSERT_TRUE(document->newgame(c));
  document->clocks().clock[0] = -1;
  document->outoftime(0);
  EXPECT_EQ(document->clocks().clock[0], 300000);
  EXPECT_EQ(document->clocks().otstones[0], 25);
  EXPECT_FALSE(document->gameover());
}

TEST_F(GameDocumentTest, EngineLabelsAndPointsStayOnTheBoard) {
  ASSERT_TRUE(document->newgame(game(9, 0, false)));
  engineservice::resultmessage labels;
  labels.kind = engineservice::resultkind::labels;
  // 81 labels are filled; only the first 81 map onto the 9x9 board.
  labels.labels.assign(engineservice::labelcount, "");
  for (int k = 0; k < engineservice::labelcount; ++k) labels.labels[k] = "L" + std::to_string(k);
  document->engineresult(labels);
  const auto& board = document->record()->board;
  // k = y * 9 + x for the 81 points; entries past 80 are dropped.
  EXPECT_EQ(std::string(board.label(2, 1).data()), "L11");
  EXPECT_EQ(std::string(board.label(8, 8).data()), "L80");
  for (int x = 0; x < 19; ++x) {
    for (int y = 0; y < 19; ++y) {
      if (x >= 9 || y >= 9) EXPECT_EQ(board.label(x, y)[0], 0) << x << "," << y;
    }
  }
  engineservice::resultmessage point;
  point.kind = engineservice::resultkind::point;
  // 200 is beyond the 81 points and is ignored. 10 is (1,1), whose first label byte gets its top
  // bit set.
  point.number = 200;  // not a point of 9x9
  document->engineresult(point);
  point.number = 10;   // (1, 1)
  document->engineresult(point);
  EXPECT_NE(static_cast<unsigned char>(board.label(1, 1)[0]) & 0x80, 0);
}

TEST_F(GameDocumentTest, SequencesTakeBackOnlyTheirOwnNodes) {
  ASSERT_TRUE(document->newgame(game(9, 0, false)));
  document->boardclick(2, 2);
  document->boardclick(6, 6);
  // Sends a sequence of point numbers (y*9+x) as the engine's sequence result.
  auto sequence = [&](std::vector<std::uint16_t> points) {
    engineservice::resultmessage m;
    m.kind = engineservice::resultkind::sequence;
    m.points = std::move(points);
    document->engineresult(m);
  };
  records::gametree& record = *document->record();
  // Five points after the two moves give node 7: 7 = 2 + 5. The labels count from 1, so (4,4)
  // shows "1" and (3,3) shows "4".
  sequence({4 * 9 + 4, 5 * 9 + 5, 362, 3 * 9 + 3, 8 * 9 + 0});
  EXPECT_EQ(record.nodenumber(), 7);
  EXPECT_EQ(std::string(record.board.label(4, 4).data()), "1");
  EXPECT_EQ(std::string(record.board.label(3, 3).data()), "4");
  // A new sequence first takes back the previous five nodes and then plays three: 2 + 3 = 5. (4,4)
  // is empty again.
  sequence({5 * 9 + 5, 1 * 9 + 1, 2 * 9 + 7});
  EXPECT_EQ(record.nodenumber(), 5);
  EXPECT_EQ(record.board.stoneat(4, 4), records::NOCOLOUR);  // the old one is gone
  EXPECT_EQ(record.countmoves(), 5);
  EXPECT_EQ(std::string(record.board.label(1, 1).data()), "2");

  // The user steps back: the sequence is forgotten and never takes the
  // user's own moves.
  document->back(3);
  EXPECT_EQ(record.nodenumber(), 2);
  sequence({0});
  EXPECT_EQ(record.nodenumber(), 3);
  EXPECT_EQ(record.board.stoneat(2, 2), records::BLACK);
  EXPECT_EQ(record.board.stoneat(6, 6), records::WHITE);
  // Points beyond the board end a sequence (the one before is taken back).
  sequence({9 * 9 + 3});
  EXPECT_EQ(record.nodenumber(), 2);
  EXPECT_EQ(record.board.stoneat(0, 0), records::NOCOLOUR);
}

TEST_F(GameDocumentTest, SavingNeverDestroysAnExistingFile) {
  // A folder named after the process id, so runs at the same time do not share files.
  const fs::path folder = fs::temp_directory_path() / ("brovan-save-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  ASSERT_TRUE(document->newgame(game(9, 0, false)));
  document->boardclick(4, 4);
  const fs::path good = folder / "game.sgf";
  ASSERT_TRUE(document->save(good.string()));
  EXPECT_FALSE(document->modified());
  std::string first;
  ASSERT_TRUE(platform::readwholefile(good, first));
  // The black stone at (4,4) is saved under the SGF coordinate "ee".
  EXPECT_NE(first.find(";B[ee]"), std::string::npos);

  // A refused extension writes nothing; a writer that refuses keeps the old
  // file exactly as it was.
  EXPECT_FALSE(document->save((folder / "game.prb").string()));
  EXPECT_FALSE(fs::exists(folder / "game.prb"));
  // A file already exists under an extension whose writer refuses; the save fails and the file
  // stays byte for byte the same.
  const fs::path library = folder / "opening.fus";
  ASSERT_TRUE(platform::writefilesafely(library, "old library"));
  document->boardclick(5, 5);
  EXPECT_FALSE(document->save(library.string()));
  std::string after;
  ASSERT_TRUE(platform::readwholefile(library, after));
  EXPECT_EQ(after, "old library");
  EXPECT_TRUE(document->modified());
  fs::remove_all(folder);

  // Extensions are matched without regard to case; an empty string means the name is accepted.
  EXPECT_EQ(saveextensionproblem("a/NAME.SGF"), "");
  EXPECT_EQ(saveextensionproblem("name.Go"), "");
  EXPECT_EQ(saveextensionproblem("name.txt"), "Unrecognized file extension");
  EXPECT_EQ(saveextensionproblem("x.prb"), "Use Problems/Add to Problem File to change a .prb file");
}

}  // namespace
}  // namespace gamewindow
