// Reviewing a record in a game window: stepping and jumping through its
// lines and variations, the engine kept with its owner, the board's
// transforms and view toggles, and the settings of the Computer and Game
// menus.
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "documentfixture.h"
#include "gamewindow/computerdialogs.h"
#include "gamewindow/gamedocument.h"
#include "gamewindow/gotomovedialog.h"
#include "records/filedispatch.h"

namespace gamewindow {
namespace {

using records::packedmove;

// 150 moves on 19x19 without a capture: alternate colours along every
// second row.
std::string longline() {
  std::string sgf = "(;SZ[19]";
  for (int i = 0; i < 150; ++i) {
    const char x = static_cast<char>('a' + i % 19), y = static_cast<char>('a' + 2 * (i / 19));
    sgf += std::string(";") + (i % 2 ? "W" : "B") + "[" + x + y + "]";
  }
  return sgf + ")";
}

// Variations: move 2 has three, and the second has two at move 4.
constexpr const char* variations = "(;SZ[9];B[ee](;W[aa])(;W[bb];B[cc](;W[dd])(;W[ff]))(;W[gg]))";

class Reviewing : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = gamesettings();
    gamesettings() = GameSettings{};
    document = make(&engine, &window);
  }
  void TearDown() override {
    document.reset();
    gamesettings() = saved;
  }
  std::unique_ptr<GameDocument> make(EngineLink* link, RecordingWindow* shown) {
    auto d = std::make_unique<GameDocument>(link);
    d->setwindow(shown);
    d->setpausescale(0);
    d->setsoundplayer([this](int n) { sounds.push_back(n); });
    return d;
  }
  void open(const std::string& sgf) {
    document->setrecord(recordof(sgf));
    document->setcomputercolour(2);
  }
  packedmove current() const { return document->record()->currentmove(); }
  bool currentis(int x, int y) const { return current().ispoint() && current().x() == x && current().y() == y; }

  GameSettings saved;
  ScriptedDialogs dialogs;
  std::vector<int> sounds;
  ScriptedEngine engine;
  RecordingWindow window;
  MessageRecorder messages;
  std::unique_ptr<GameDocument> document;
};

// ---- Navigation -------------------------------------------------------------------------

TEST_F(Reviewing, ForwardTenStopsAtTheEndOrAtAMoveItCannotPlayWithOneMessage) {
  struct Case {
    const char* name;
    std::string sgf;
    int kind;
    int reached;
    int messages;
  };
  const Case cases[] = {
      {"a short line ends at its end", "(;SZ[9];B[aa];W[bb];B[cc])", 0, 3, 0},
      {"a long line takes ten steps", longline(), 0, 10, 0},
      // Black's third move is on White's stone.
      {"an occupied point stops the run", "(;SZ[9];B[aa];W[bb];B[bb];W[cc];B[dd])", 0, 2, 1},
      // Black's move is a suicide: a game refuses it, a problem set replays it.
      {"a suicide stops a game", "(;SZ[9]AW[ba][ab];B[aa];W[cc])", 0, 0, 1},
      {"a problem set replays it", "(;SZ[9]AW[ba][ab];B[aa];W[cc])", 2, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.sgf);
    document->setkind(c.kind);
    messages.texts.clear();
    document->onforward10();
    EXPECT_EQ(document->movenumber(), c.reached);
    ASSERT_EQ(static_cast<int>(messages.texts.size()), c.messages);
    if (c.messages) EXPECT_EQ(messages.texts[0].rfind("Illegal move in game record at ", 0), 0u) << messages.texts[0];
  }
}

TEST_F(Reviewing, NextVariationClimbsOutOfTheVariationsItCloses) {
  open(variations);
  document->onforward1();            // B e5
  document->onforward1();            // W a9
  document->onvariation();           // W b8
  document->onforward1();            // B c7
  document->onforward1();            // W d6
  document->onvariation();           // W f4: the last of its siblings, one level deeper
  ASSERT_TRUE(currentis(5, 5));
  ASSERT_EQ(document->record()->variationlevel(), 3);
  document->onnextvariation();
  // Back over f4 and c7 to b8, then on to b8's next sibling g3.
  EXPECT_TRUE(currentis(6, 6));
  const auto& board = document->record()->board;
  EXPECT_EQ(board.stoneat(6, 6), records::WHITE);
  for (const auto& [x, y] : {std::pair{1, 1}, {2, 2}, {5, 5}}) EXPECT_EQ(board.stoneat(x, y), records::NOCOLOUR);
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(Reviewing, NavigationWhileTheComputerThinksOnlyAsksToWait) {
  using Step = void (GameDocument::*)();
  const std::pair<const char*, Step> steps[] = {
      {"Start", &GameDocument::ongotostart},   {"Back 10", &GameDocument::onback10},
      {"Back 1", &GameDocument::onback1},      {"Forward 1", &GameDocument::onforward1},
      {"Forward 10", &GameDocument::onforward10}, {"End", &GameDocument::ongotoend},
      {"Variation", &GameDocument::onvariation}, {"Next Variation", &GameDocument::onnextvariation},
      {"Next Comment", &GameDocument::onnextcomment}, {"Previous Comment", &GameDocument::onpreviouscomment},
  };
  open(variations);
  document->onforward1();
  document->onforward1();
  document->onvariation();
  document->onforward1();  // c7: neither the root nor the end of its line
  document->setbusy(true);
  for (const auto& [name, step] : steps) {
    SCOPED_TRACE(name);
    messages.texts.clear();
    (document.get()->*step)();
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "Please wait for computer to move.");
    EXPECT_TRUE(currentis(2, 2));
  }
  messages.texts.clear();
  EXPECT_FALSE(document->gotomove(0));
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Please wait for computer to move."});
}

TEST_F(Reviewing, SteppingInAWindowThatDoesNotOwnTheEngineLeavesItWithItsOwner) {
  RecordingWindow otherwindow;
  auto owner = make(&engine, &otherwindow);
  owner->setrecord(recordof("(;SZ[9];B[aa];W[bb])"));
  ASSERT_TRUE(owner->attachengine());
  owner->ongotoend();
  ASSERT_EQ(engine.plays.size(), 2u);
  open("(;SZ[9];B[cc];W[dd];B[ee])");
  document->ongotoend();
  ASSERT_EQ(engine.ownerid, owner->id());
  const std::size_t setups = engine.setups.size();
  const std::vector<std::string> plays = engine.plays;
  document->onback1();
  document->onback10();
  document->onforward1();
  EXPECT_EQ(engine.ownerid, owner->id());
  EXPECT_EQ(engine.setups.size(), setups);
  EXPECT_EQ(engine.plays, plays);
  EXPECT_FALSE(document->attached());

  // The owner's own steps reach the engine.
  owner->onback1();
  ASSERT_EQ(engine.plays.size(), 3u);
  EXPECT_EQ(engine.plays.back(), "takeback");
}

// The clocks stand still while an earlier move of a record is shown and
// run only at the end of its line (where the game may go on), never once
// the line ends the game; a move played there stores both clocks' whole
// seconds in its node, as every new move does.
TEST_F(Reviewing, ClocksRunOnlyAtTheEndOfAnUnfinishedLine) {
  struct Case {
    const char* where;
    std::string sgf;
    std::function<void(GameDocument&)> step;
    bool runs;
  };
  const auto none = [](GameDocument&) {};
  const Case cases[] = {
      {"the opened record's start", "(;SZ[19];B[pd];W[dp];B[pp])", none, false},
      {"a move in the middle", "(;SZ[19];B[pd];W[dp];B[pp])", [](GameDocument& d) { d.onforward1(); }, false},
      {"the end of the line", "(;SZ[19];B[pd];W[dp];B[pp])", [](GameDocument& d) { d.ongotoend(); }, true},
      {"a line ending in two passes", "(;SZ[19];B[pd];W[];B[])", [](GameDocument& d) { d.ongotoend(); }, false},
      {"a line with a result", "(;SZ[19]RE[B+R];B[pd];W[dp])",
       [](GameDocument& d) {
         d.ongotoend();
         d.setgameover(true);
       },
       false},
  };
  for (const Case& c : cases) {
    open(c.sgf);
    c.step(*document);
    EXPECT_EQ(document->clockmayrun(), c.runs) << c.where;
  }
  open("(;SZ[19];B[pd];W[dp];B[pp])");
  document->ongotoend();
  document->clocks().clock[0] = 1797000;
  document->clocks().clock[1] = 1800000;
  document->boardclick(3, 3);
  EXPECT_EQ(document->record()->timeleft(records::BLACK), 1797);
  EXPECT_EQ(document->record()->timeleft(records::WHITE), 1800);
}

// ---- Go to -------------------------------------------------------------------------------

TEST_F(Reviewing, MoveNumberGoesToTheRootOrStopsAtTheEndOfTheLine) {
  open(longline());
  ASSERT_EQ(document->movecount(), 150);
  auto typed = [](const char* text) {
    return [text](QDialog& dialog) {
      auto& go = dynamic_cast<GoToMoveDialog&>(dialog);
      go.numberedit()->setText(QString::fromLatin1(text));
      go.accept();
      return go.result();
    };
  };
  dialogs.answers = {typed("1000")};
  document->onmovenumber();
  EXPECT_EQ(document->movenumber(), 150);
  dialogs.answers = {typed("0")};
  document->onmovenumber();
  EXPECT_EQ(document->movenumber(), 0);
  EXPECT_TRUE(document->record()->atroot());
  // Out of range: the dialog says so and stays open; nothing moves.
  messages.texts.clear();
  dialogs.answers = {typed("1001")};
  document->onmovenumber();
  EXPECT_EQ(document->movenumber(), 0);
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Please enter an integer between 0 and 1000."});
  // The dialog opens on the current move.
  document->gotomove(42);
  GoToMoveDialog shown(static_cast<unsigned>(document->movenumber()));
  EXPECT_EQ(shown.numberedit()->text(), "42");
}

TEST_F(Reviewing, CtrlClickGoesToEachMoveOnThePointInTurn) {
  // Black's a9 is captured by move 4 and White plays a9 again at move 6.
  open("(;SZ[9];B[aa];W[ba];B[ff];W[ab];B[gg];W[aa];B[hh])");
  document->jumptopoint(0, 0);
  EXPECT_EQ(document->movenumber(), 1);
  document->jumptopoint(0, 0);
  EXPECT_EQ(document->movenumber(), 6);
  EXPECT_EQ(document->record()->board.stoneat(0, 0), records::WHITE);
  // A point no move occupies plays only the bad-guess sound.
  sounds.clear();
  document->jumptopoint(8, 0);
  EXPECT_EQ(document->movenumber(), 6);
  EXPECT_EQ(sounds, std::vector<int>{6});
}

TEST_F(Reviewing, CtrlClickInsideAVariationGoesToTheMoveOnThePoint) {
  // Main line c7 d6 e5; a variation from the root f4 g3 h2, the same numbers.
  open("(;SZ[9](;B[cc];W[dd];B[ee])(;B[ff];W[gg];B[hh]))");
  document->onforward1();
  document->onvariation();
  document->onforward1();
  document->onforward1();
  ASSERT_TRUE(currentis(7, 7));
  document->jumptopoint(4, 4);
  EXPECT_TRUE(currentis(4, 4));
  EXPECT_EQ(document->record()->board.stoneat(4, 4), records::BLACK);
  EXPECT_EQ(document->record()->board.stoneat(7, 7), records::NOCOLOUR);
}

TEST_F(Reviewing, CommentSearchStopsAtCommentsAndVariations) {
  open("(;SZ[9];B[aa];W[bb];B[cc];W[dd])");
  document->onnextcomment();
  EXPECT_EQ(document->movenumber(), 4);  // nothing to stop at: the end
  document->onpreviouscomment();
  EXPECT_EQ(document->movenumber(), 0);  // a plain line: the root
  open("(;SZ[9];B[aa];W[bb]C[Look here];B[cc](;W[dd])(;W[ee];B[ff]))");
  document->onnextcomment();
  EXPECT_EQ(document->movenumber(), 2);
  EXPECT_EQ(window.comment, "Look here");
  document->onnextcomment();
  EXPECT_EQ(document->movenumber(), 4);  // d6 has a sibling
  document->onpreviouscomment();
  EXPECT_EQ(document->movenumber(), 2);
}

// ---- Transforms and view toggles -------------------------------------------------------------

TEST_F(Reviewing, RotationsAreSetNotAddedAndNoneMarksTheRecordModified) {
  open("(;SZ[9];B[aa])");
  document->onforward1();
  document->onrotate(3);
  document->onrotate(1);
  EXPECT_EQ(document->rotation(), 1);  // Right then Left: Left
  // With rotation 1 the shown point (0, 0) is the record's (N-1, 0).
  EXPECT_EQ(document->stoneat(0, 0), records::NOCOLOUR);
  int shownblack = 0;
  for (int u = 0; u < 9; ++u)
    for (int v = 0; v < 9; ++v) shownblack += document->stoneat(u, v) == records::BLACK;
  EXPECT_EQ(shownblack, 1);
  document->setrecord(recordof("(;SZ[9];B[ia])"));  // the record's (8, 0)
  document->onforward1();
  EXPECT_EQ(document->stoneat(0, 0), records::BLACK);
  document->onrotate(1);
  EXPECT_EQ(document->rotation(), 0);
  document->onrotate(2);
  document->onrotate(2);
  EXPECT_EQ(document->rotation(), 0);
  document->onflip();
  EXPECT_TRUE(document->flip());
  document->onflip();
  EXPECT_FALSE(document->modified());
  EXPECT_TRUE(engine.setups.empty());  // the engine is never told
}

TEST_F(Reviewing, ColourReverseShowsTheOtherColourButClicksPlayTheRecordsColour) {
  open("(;SZ[9])");
  document->oncolourreverse();
  ASSERT_FALSE(window.tomove.empty());
  EXPECT_EQ(window.tomove.back(), 1);  // Black to move is shown as White to move
  document->boardclick(4, 4);
  EXPECT_EQ(document->record()->board.stoneat(4, 4), records::BLACK);
  EXPECT_EQ(document->stoneat(4, 4), records::WHITE);  // and shown the other way round
}

TEST_F(Reviewing, BoardCoordinatesWithoutAViewChangesNothing) {
  struct NoView : RecordingWindow {
    bool hasview() const override { return false; }
  } noview;
  document->setwindow(&noview);
  open("(;SZ[9])");
  document->oncoordinates();
  EXPECT_FALSE(gamesettings().viewcoords);
  document->setwindow(&window);
  document->oncoordinates();
  EXPECT_TRUE(gamesettings().viewcoords);
  EXPECT_FALSE(document->modified());
}

TEST_F(Reviewing, TheTwoVariationStylesExcludeEachOtherAndNextMovesAsksForIdeas) {
  open("(;SZ[9];B[aa])");
  ASSERT_TRUE(document->record()->showchildren());
  document->onmarkalternatemoves();
  EXPECT_TRUE(document->record()->showsiblings());
  EXPECT_FALSE(document->record()->showchildren());
  document->onmarknextmoves();
  EXPECT_TRUE(document->record()->showchildren());
  EXPECT_FALSE(document->record()->showsiblings());
  EXPECT_EQ(engine.suggestions, std::vector<int>{8192});
  EXPECT_FALSE(document->modified());
}

// ---- Level, rules and the computer's settings ---------------------------------------------

TEST_F(Reviewing, ALevelSkipsTheColourAnOutsideProgramPlays) {
  open("(;SZ[9])");
  document->setlevel(0, 7);
  document->setlevel(1, 6);
  gamesettings().levelblack = 7;
  gamesettings().levelwhite = 6;
  document->onlevel(3);
  EXPECT_EQ(document->level(0), 7);
  EXPECT_EQ(document->level(1), 3);
  EXPECT_EQ(gamesettings().levelblack, 7);
  EXPECT_EQ(gamesettings().levelwhite, 3);
  // A ranked game only answers.
  document->setranked(true);
  document->onlevel(6);
  EXPECT_EQ(document->level(1), 3);
  EXPECT_EQ(messages.texts.back(), "You can't change the computer level during a ranked game.");
}

TEST_F(Reviewing, RulesWithoutARecordChangeNeitherRecordNorSetting) {
  gamesettings().rules = 0;
  document->onrules(3);
  EXPECT_EQ(gamesettings().rules, 0);
  open("(;SZ[9])");
  document->onrules(3);
  EXPECT_EQ(document->record()->rules, 3);
  EXPECT_EQ(gamesettings().rules, 3);
}

TEST_F(Reviewing, MonteCarloDialogAcceptsOnlyItsRanges) {
  struct Case {
    const char* threads;
    const char* memory;
    bool accepted;
  };
  const Case cases[] = {{"1", "90", true},   {"64", "64000", true}, {"0", "300", false},
                        {"65", "300", false}, {"8", "89", false},    {"8", "64001", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.threads) + " threads, " + c.memory + " MB");
    gamesettings().threads = 4;
    gamesettings().maxmemory = 300;
    dialogs.answers = {[&c](QDialog& dialog) {
      auto& mc = dynamic_cast<MonteCarloDialog&>(dialog);
      mc.threadsedit()->setText(QString::fromLatin1(c.threads));
      mc.memoryedit()->setText(QString::fromLatin1(c.memory));
      mc.accept();
      return mc.result();
    }};
    document->onmontecarlo();
    EXPECT_EQ(gamesettings().threads, c.accepted ? std::stoi(c.threads) : 4);
    EXPECT_EQ(gamesettings().maxmemory, c.accepted ? std::stoi(c.memory) : 300);
  }
}

TEST_F(Reviewing, SetTimeShowsHoursAndMinutesAndKeepsTheSecondsOfAnUnchangedClock) {
  open("(;SZ[9])");
  document->clocks().clock[0] = 1799999;
  document->clocks().clock[1] = 600000;
  document->clocks().ottime[1] = 300000;
  document->setgameover(true);
  std::string shown;
  dialogs.answers = {[&shown](QDialog& dialog) {
    auto& times = dynamic_cast<SetTimeDialog&>(dialog);
    shown = times.baseedit(0)->text().toStdString();
    times.baseedit(1)->setText(QStringLiteral("1:05"));
    times.stonesedit(1)->setText(QStringLiteral("10"));
    times.accept();
    return times.result();
  }};
  document->onsettime();
  EXPECT_EQ(shown, "0:29");
  EXPECT_EQ(document->clocks().clock[0], 1799999);  // left alone: exact
  EXPECT_EQ(document->clocks().clock[1], 3900000);  // typed: 1 hour 5 minutes
  EXPECT_EQ(document->clocks().ottime[1], 300000);
  EXPECT_EQ(document->clocks().otperiodstones[1], 10);
  EXPECT_FALSE(document->gameover());
}

}  // namespace
}  // namespace gamewindow
