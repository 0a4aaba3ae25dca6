// The analysis commands and the end of a game at the document: what each
// command asks of the engine, what the answers do to the record, the
// panes and the user's rating, and how a graph is fed.
#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documentfixture.h"
#include "engine/board/messages.h"
#include "gamewindow/analysiscommands.h"
#include "gamewindow/boardgeometry.h"
#include "gamewindow/gamedocument.h"
#include "gamewindow/gamewindow.h"
#include "gamewindow/scoregraph.h"

namespace gamewindow {
namespace {

using engineservice::resultkind;
using engineservice::resultmessage;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A count's block on a board of n lines: every point neutral unless set.
struct ScoreBlock {
  // Board size used to index ownership and dead flags as y * n + x, so a 9-line board fills only
  // the first 81 words of each area.
  int n;
  std::vector<std::int32_t> words;
  // 725 words in three areas: ownership from word 0, dead flags from word 362, and the final flag
  // at word 724. For example, dead(2, 2) on 9 lines sets word 362 + 18 + 2 = 382.
  ScoreBlock(int size, bool final) : n(size), words(725, 0) {
    // Only the ownership area is set to 3, so the dead flags start at zero and a fresh block holds
    // no dead stones.
    for (int p = 0; p < 362; ++p) words[static_cast<std::size_t>(p)] = 3;
    words[724] = final ? 1 : 0;
  }
  // Returns the block itself so that calls chain, as in ScoreBlock(9, false).dead(2, 2).owner(4,
  // 4, 2).
  ScoreBlock& owner(int x, int y, int o) {
    words[static_cast<std::size_t>(y * n + x)] = o;
    return *this;
  }
  ScoreBlock& dead(int x, int y) {
    words[static_cast<std::size_t>(362 + y * n + x)] = 1;
    return *this;
  }
};

// Wraps a count as the engine would send it: the score in number and the whole block, final flag
// included.
resultmessage scoreresult(int s, const ScoreBlock& block) {
  resultmessage m;
  m.kind = resultkind::score;
  m.number = s;
  m.block = block.words;
  return m;
}

// A result with no block, for the kinds that carry at most a number and a flag, such as eval, move
// and the done messages.
resultmessage plain(resultkind kind, std::int64_t number = 0, std::int64_t flag = 0) {
  resultmessage m;
  m.kind = kind;
  m.number = number;
  m.flag = flag;
  return m;
}

// The engine, window and recorder outlive each document that open() makes, so their counts (asked,
// learnedgames, evals, plays) add up across opens within one test.
class Analysis : public ::testing::Test {
 protected:
  void SetUp() override {
    // Opens the message files from the data folder, joined with a trailing slash, before any
    // document exists.
    board::openmessages(std::string(BROVAN_DATA_DIR) + "/");
    // The game settings are global: each test starts from defaults and gets the saved ones back,
    // so a changed rating, rules or komi never reaches the next test.
    saved = gamesettings();
    gamesettings() = GameSettings{};
  }
  void TearDown() override {
    // The document goes first, while the test's own settings are still in place.
    document.reset();
    gamesettings() = saved;
  }
  // A record at the end of its main line; the computer's colour as given.
  GameDocument& open(const std::string& sgf, int computercolour = 2) {
    // Replaces any earlier document; the previous one is destroyed here.
    document = std::make_unique<GameDocument>(&engine);
    document->setwindow(&window);
    document->setpausescale(0);
    document->setrecord(recordof(sgf));
    // The record moves to the end of its main line before the computer's colour is set.
    document->ongotoend();
    document->setcomputercolour(computercolour);
    // Status text from loading is cleared, so checks see only what the test's own actions wrote.
    window.status.clear();
    return *document;
  }
  GameDocument& doc() { return *document; }
  int highlighted(int x, int y) const {
    // The cast to unsigned char keeps a set top bit from turning negative before HIGHLIGHTBIT is
    // masked.
    return static_cast<unsigned char>(document->record()->board.label(x, y)[0]) & records::HIGHLIGHTBIT;
  }

  GameSettings saved;
  ScriptedEngine engine;
  RecordingWindow window;
  MessageRecorder messages;
  std::unique_ptr<GameDocument> document;
};

// Four moves at C7, G3, C3 and G7, in sgf coordinates cc = (2, 2), gg = (6, 6), cg = (2, 6) and gc
// = (6, 2); Black moves next.
const char* const ninegame = "(;SZ[9]KM[6.5];B[cc];W[gg];B[cg];W[gc])";

// ---- Counting -----------------------------------------------------------------------

TEST_F(Analysis, ScoreTwiceQuicklyShowsOnlyTheSecondCount) {
  open(ninegame);
  doc().onscore();
  doc().onscore();
  ASSERT_EQ(engine.count("score"), 2);
  // -1 means no point was clicked, the rules word is 0 by default and the last 0 marks a count
  // that is not final.
  EXPECT_EQ(engine.asked.back(), "score 0 9 -1 0 0");
  EXPECT_TRUE(doc().scoringmode());
  EXPECT_TRUE(doc().scoreswaiting());
  // The answer to the first request is dropped, since a second count was asked after it.
  doc().engineresult(scoreresult(3, ScoreBlock(9, false)));
  EXPECT_FALSE(has(window.status, "wins")) << window.status;
  // With komi 6.5, -4 comes out as Black by 3 and a half, and 1 as White by 1 and a half; the
  // reported figure is the number shifted by the half point.
  doc().engineresult(scoreresult(-4, ScoreBlock(9, false)));
  EXPECT_TRUE(has(window.status, "Black wins by 3 and a half points.")) << window.status;
  EXPECT_TRUE(has(window.status, "Click on a group to change its life/death status.")) << window.status;
  EXPECT_FALSE(doc().scoreswaiting());
}

TEST_F(Analysis, ScoreOnAShownCountHidesItAndLettersTheVariationsAgain) {
  open("(;SZ[9];B[cc](;W[gg])(;W[gc]))");
  doc().onback1();
  // The letters on the board are saved here, so the test can check they come back once the count
  // is hidden.
  doc().record()->lettervariations();
  std::vector<records::pointlabel> letters(std::begin(doc().record()->board.labels),
                                           std::end(doc().record()->board.labels));
  doc().onscore();
  // (2, 2) is Black's stone at C7 marked dead; (4, 4) is an empty point given owner 2, which the
  // status calls neither side's.
  doc().engineresult(scoreresult(0, ScoreBlock(9, false).dead(2, 2).owner(4, 4, 2)));
  EXPECT_TRUE(highlighted(2, 2));
  EXPECT_TRUE(highlighted(4, 4));
  EXPECT_TRUE(has(window.status, "Dead stones are highlighted.")) << window.status;
  EXPECT_TRUE(has(window.status, "Points that belong to neither side are highlighted.")) << window.status;
  // A second Score while a count is shown only hides it: no new request goes out and the labels
  // are restored.
  doc().onscore();
  EXPECT_EQ(engine.count("score"), 1);
  EXPECT_FALSE(doc().scoringmode());
  EXPECT_TRUE(window.status.empty());
  EXPECT_FALSE(highlighted(2, 2));
  EXPECT_FALSE(highlighted(4, 4));
  std::vector<records::pointlabel> after(std::begin(doc().record()->board.labels),
                                         std::end(doc().record()->board.labels));
  EXPECT_EQ(after, letters);
}

TEST_F(Analysis, ACountWithoutDeadOrNeutralPointsSaysNothingOfThem) {
  open(ninegame);
  doc().onscore();
  // There are no dead flags and no owner 2 anywhere, so neither highlight sentence may appear.
  doc().engineresult(scoreresult(2, ScoreBlock(9, false).owner(0, 0, 1)));
  EXPECT_FALSE(has(window.status, "highlighted")) << window.status;
}

TEST_F(Analysis, AClickOnAStoneInScoringModeAsksANewCountWithThatPoint) {
  open(ninegame);
  doc().onscore();
  doc().boardclick(2, 6);  // the stone at C3
  ASSERT_EQ(engine.count("score"), 2);
  // The clicked stone travels as 6 * 9 + 2 = 56 in place of -1.
  EXPECT_EQ(engine.asked.back(), "score 0 9 " + std::to_string(6 * 9 + 2) + " 0 0");
  // The first count, still on its way, will not be shown.
  doc().engineresult(scoreresult(1, ScoreBlock(9, false)));
  EXPECT_FALSE(has(window.status, "wins")) << window.status;
  doc().engineresult(scoreresult(1, ScoreBlock(9, false)));
  EXPECT_TRUE(has(window.status, "White wins by 1 and a half points.")) << window.status;
}

TEST_F(Analysis, CountsAndTerritoryUseTheRecordsRules) {
  // The setting says Japanese but the record's RU[Chinese] wins; each of the three requests
  // carries the rules as 2.
  gamesettings().rules = records::RULESJAPANESE;
  open("(;SZ[9]RU[Chinese];B[cc];W[gg])");
  ASSERT_EQ(doc().record()->rules, records::RULESCHINESE);
  doc().onscore();
  doc().onpoints(1);
  doc().onterritory();
  ASSERT_EQ(engine.asked.size(), 3u);
  EXPECT_EQ(engine.asked[0], "score 0 9 -1 2 0");
  EXPECT_EQ(engine.asked[1], "points 1 2");
  EXPECT_EQ(engine.asked[2], "territory 2");
}

TEST_F(Analysis, TerritoryIsAskedAgainAfterAMoveAndClearedWhenTurnedOff) {
  open(ninegame);
  doc().onterritory();
  EXPECT_EQ(engine.territories, 1);
  ScoreBlock white(9, false);
  // Two points owned by White plus Black's dead stone at (2, 2) give the "3 surrounded points"
  // below.
  white.owner(8, 8, 1).owner(7, 8, 1).dead(2, 2);
  resultmessage points = plain(resultkind::whitepoints);
  // A points result takes only the 724 ownership and dead words, without the final flag.
  points.block = std::vector<std::int32_t>(white.words.begin(), white.words.begin() + 724);
  doc().engineresult(points);
  EXPECT_EQ(doc().record()->board.label(8, 8)[0], '\3');
  EXPECT_EQ(doc().record()->board.label(2, 2)[0], '\3');  // a dead black stone counts for White
  EXPECT_TRUE(has(window.status, "White has:\r\n3 surrounded points (marked)\r\n")) << window.status;

  // The move is played at once because no colour is the computer's, and the territory is asked
  // again after it.
  doc().boardclick(4, 4);  // Black's move; the computer plays neither colour
  EXPECT_EQ(doc().record()->board.stoneat(4, 4), records::BLACK);
  EXPECT_EQ(engine.territories, 2);

  // The late answer to the second request is applied, and turning the mode off then clears the
  // labels without asking again.
  doc().engineresult(points);
  doc().onterritory();
  EXPECT_FALSE(doc().territorymode());
  EXPECT_EQ(engine.territories, 2);
  EXPECT_EQ(doc().record()->board.label(8, 8)[0], 0);
}

TEST_F(Analysis, AShownCountWithTerritoryOnListsBothColoursPoints) {
  open(ninegame);
  doc().setterritorymode(true);
  doc().onscore();
  // White, owning (8, 8), is listed before Black, owning (0, 0).
  doc().engineresult(scoreresult(0, ScoreBlock(9, false).owner(0, 0, 0).owner(8, 8, 1)));
  const std::size_t white = window.status.find("White has:");
  const std::size_t black = window.status.find("Black has:");
  ASSERT_NE(white, std::string::npos) << window.status;
  ASSERT_NE(black, std::string::npos) << window.status;
  EXPECT_LT(white, black);
  // One point and the komi's six and a half.
  EXPECT_TRUE(has(window.status, "7 1/2 points total")) << window.status;
}

// ---- The end of a game ----------------------------------------------------------------

TEST_F(Analysis, TwoPassesAskTheFinalCountWhichEndsTheGameWithItsResult) {
  open(ninegame, 1);
  doc().computerplays(2);
  // The second pass ends the game and asks a count whose last field is 1, final.
  doc().onpass();
  doc().onpass();
  ASSERT_EQ(engine.count("score"), 1);
  EXPECT_EQ(engine.asked.back(), "score 0 9 -1 0 1");
  EXPECT_TRUE(has(window.status, "Game over.  Calculating the score.")) << window.status;
  // -3 with komi 6.5 gives B+2.5, written both into the record's result and onto the status bar.
  doc().engineresult(scoreresult(-3, ScoreBlock(9, true)));
  EXPECT_EQ(doc().record()->getproperty("result"), "B+2.5");
  EXPECT_EQ(window.statusbar, "B+2.5");
  EXPECT_TRUE(doc().gameover());
  ASSERT_EQ(engine.learnedgames, 1);
  // The game is handed once to the engine's learning, with winner 0 for Black.
  EXPECT_EQ(engine.learned->winner, 0);
  EXPECT_TRUE(has(window.status, "This game is not ranked, so your rank is still 10 kyu.\r\n")) << window.status;
  EXPECT_TRUE(has(window.status, "Black wins by 2 and a half points.")) << window.status;
  // A later count of the finished game changes nothing of its end.
  doc().askscore(false);
  doc().engineresult(scoreresult(5, ScoreBlock(9, false)));
  EXPECT_EQ(doc().record()->getproperty("result"), "B+2.5");
  EXPECT_EQ(engine.learnedgames, 1);
}

TEST_F(Analysis, ATieIsADrawThatMovesTheRatingByHalfAResult) {
  gamesettings().rating = -1800;
  // The record's KM[0] decides the count, not this setting; a score of 0 then gives the result
  // "0", a draw.
  gamesettings().komi = 325;
  open("(;SZ[19]KM[0];B[cc];W[gg];B[tt];W[tt])", 1);
  doc().setlevel(1, 1);
  doc().setranked(true);
  doc().askscore(true);
  doc().engineresult(scoreresult(0, ScoreBlock(19, true)));
  EXPECT_EQ(doc().record()->getproperty("result"), "0");
  // Winner 2 marks the draw; the rating rises from -1800 to -1749, and the game stops being ranked
  // with no computer colour left.
  EXPECT_EQ(engine.learned->winner, 2);
  EXPECT_EQ(gamesettings().rating, -1749);
  EXPECT_TRUE(has(window.status, "Your new rank is 17 kyu\r\n")) << window.status;
  EXPECT_FALSE(doc().ranked());
  EXPECT_EQ(doc().computercolour(), 2);
}

TEST_F(Analysis, ARankedWinMovesTheRatingAndIsSaidOnce) {
  gamesettings().rating = -1800;
  gamesettings().komi = 325;
  // The user plays White, so a score of 0 with komi 6.5 is White's win by a half, and the rating
  // goes from -1800 to -1590.
  open("(;SZ[19]KM[6.5];B[cc];W[gg];B[tt];W[tt])", 0);  // the computer Black
  doc().setlevel(0, 1);
  doc().setranked(true);
  doc().askscore(true);
  doc().engineresult(scoreresult(0, ScoreBlock(19, true)));  // White by a half
  EXPECT_EQ(gamesettings().rating, -1590);
  EXPECT_TRUE(has(window.status, "Your new rank is 15 kyu\r\n")) << window.status;
}

TEST_F(Analysis, ResignEndsTheGameAsLostOnce) {
  struct Case {
    int computercolour;
    const char* result;
    int winner;
  };
  // The computer White makes the user's resignation W+R, the computer Black makes it B+R, and no
  // computer colour gives no result with winner 3.
  for (const Case& c : {Case{1, "W+R", 1}, Case{0, "B+R", 0}, Case{2, "", 3}}) {
    SCOPED_TRACE(c.computercolour);
    // The engine persists across open(), so its learning count is reset for each case.
    engine.learnedgames = 0;
    open(ninegame, c.computercolour);
    doc().onresign();
    EXPECT_EQ(doc().record()->getproperty("result"), c.result);
    EXPECT_TRUE(has(window.status, "You resign.  The game is over.\r\n\r\n")) << window.status;
    EXPECT_TRUE(doc().gameover());
    ASSERT_EQ(engine.learnedgames, 1);
    EXPECT_EQ(engine.learned->winner, c.winner);
    // A second resignation of an ended game must not be learned again.
    doc().onresign();
    EXPECT_EQ(engine.learnedgames, 1);
  }
}

TEST_F(Analysis, ResigningARankedGameNeedsAYes) {
  gamesettings().rating = -1800;
  open(ninegame, 1);
  doc().setranked(true);
  setquestionhandler([](const std::string& text) {
    EXPECT_EQ(text, "Are you sure you want to resign this ranked game?");
    // Answering no leaves the game running and the rating untouched.
    return false;
  });
  doc().onresign();
  EXPECT_FALSE(doc().gameover());
  EXPECT_EQ(gamesettings().rating, -1800);
  setquestionhandler([](const std::string&) { return true; });
  doc().onresign();
  // The handler is global, so it is cleared before later tests run.
  setquestionhandler({});
  EXPECT_TRUE(doc().gameover());
  EXPECT_TRUE(has(window.status, "Your new rank is ")) << window.status;
}

TEST_F(Analysis, TheComputersResignationAndAClockRunningOutEndTheGame) {
  open("(;SZ[9];B[cc];W[gg];B[cg])", 1);  // White to move is the computer
  doc().setbusy(true);
  // The computer is busy on White's turn and this move word ends the game as B+R; qWait lets the
  // queued handling run first.
  doc().engineresult(plain(resultkind::move, 0x2800));
  QTest::qWait(10);
  EXPECT_EQ(doc().record()->getproperty("result"), "B+R");
  ASSERT_EQ(engine.learnedgames, 1);
  EXPECT_EQ(engine.learned->winner, 0);

  open(ninegame, 1);
  // White's clock is below zero with no overtime periods left, so outoftime(1) gives the game to
  // Black.
  doc().clocks().clock[1] = -1;
  doc().clocks().otperiods[1] = 0;
  doc().outoftime(1);
  EXPECT_EQ(doc().record()->getproperty("result"), "B+T");
  // The count is 2 because the engine kept the first game's learning.
  EXPECT_EQ(engine.learnedgames, 2);
  EXPECT_EQ(engine.learned->winner, 0);
  EXPECT_TRUE(has(window.status, "This game is not ranked")) << window.status;
}

// ---- Questions to the engine ------------------------------------------------------------

TEST_F(Analysis, WhyAtTheRootSaysThereIsNoComputerMove) {
  open("(;SZ[9])");
  doc().onwhy();
  ASSERT_FALSE(messages.texts.empty());
  EXPECT_EQ(messages.texts.back(), "No computer moves yet.");
  // At the root no request is sent, only the message.
  EXPECT_EQ(engine.count("why"), 0);
  open(ninegame);
  doc().onwhy();
  ASSERT_EQ(engine.asked.size(), 2u);
  // The engine's link names points on 19 lines: G7 of this board is G17.
  EXPECT_EQ(engine.asked[0], "why G17 0 1");
  // 2 * 9 + 6 = 24 is the point of W[gc] on this board's own 9 lines.
  EXPECT_EQ(engine.asked[1], "bestseq " + std::to_string(2 * 9 + 6));
}

TEST_F(Analysis, AnalyzeInARankedGameChangesNothing) {
  open(ninegame, 1);
  doc().setranked(true);
  doc().onanalyze();
  EXPECT_EQ(messages.texts.back(), "No analysis in a ranked game.");
  // A ranked game refuses analysis before anything is sent, and busy state and computer colour
  // stay as they were.
  EXPECT_TRUE(engine.asked.empty());
  EXPECT_FALSE(doc().busy());
  EXPECT_EQ(doc().computercolour(), 1);
  doc().setranked(false);
  doc().onanalyze();
  EXPECT_EQ(engine.asked.back(), "analyze 0 0");
  EXPECT_TRUE(doc().busy());
  // During analysis the computer's colour is the side to move, until analysisdone puts it back to
  // 2.
  EXPECT_EQ(doc().computercolour(), 0);  // Black to move
  doc().engineresult(plain(resultkind::analysisdone));
  EXPECT_FALSE(doc().busy());
  EXPECT_EQ(doc().computercolour(), 2);
}

TEST_F(Analysis, HintKeepsTheWindowBusyUntilItsDoneMessage) {
  open(ninegame);
  doc().onhint();
  EXPECT_EQ(engine.asked.back(), "hint 0");
  EXPECT_TRUE(doc().busy());
  doc().boardclick(4, 4);
  // A click while the hint runs is refused and places no stone.
  EXPECT_EQ(messages.texts.back(), "Please wait for computer to move.");
  EXPECT_EQ(doc().record()->board.stoneat(4, 4), records::NOCOLOUR);
  doc().engineresult(plain(resultkind::hintsdone));
  EXPECT_FALSE(doc().busy());
  doc().boardclick(4, 4);
  EXPECT_EQ(doc().record()->board.stoneat(4, 4), records::BLACK);
}

TEST_F(Analysis, MoveIdeasWithEveryKindClearedOnlyRedraws) {
  open(ninegame);
  // Bits 0 and 4 are set, so boxes 0 and 4 open checked.
  gamesettings().suggestions = 1 + 16;
  ScriptedDialogs dialogs;
  dialogs.push_back([](QDialog& d) {
    auto& dialog = dynamic_cast<SuggestDialog&>(d);
    EXPECT_TRUE(dialog.box(0)->isChecked());
    EXPECT_TRUE(dialog.box(4)->isChecked());
    EXPECT_FALSE(dialog.box(1)->isChecked());
    for (std::size_t i = 0; i < suggestionkinds.size(); ++i) dialog.box(i)->setChecked(false);
    dialog.showbox()->setChecked(true);
    return static_cast<int>(QDialog::Accepted);
  });
  const int updates = window.updates;
  doc().onmoveideas();
  // With every kind cleared nothing is sent to the engine; the view is only redrawn and enablesugs
  // follows the show box.
  EXPECT_TRUE(engine.suggestions.empty());
  EXPECT_GT(window.updates, updates);
  EXPECT_EQ(gamesettings().suggestions, 0);
  EXPECT_TRUE(gamesettings().enablesugs);

  dialogs.push_back([](QDialog& d) {
    auto& dialog = dynamic_cast<SuggestDialog&>(d);
    dialog.box(2)->setChecked(true);
    dialog.box(14)->setChecked(true);
    return static_cast<int>(QDialog::Accepted);
  });
  doc().onmoveideas();
  ASSERT_EQ(engine.suggestions.size(), 1u);
  // Boxes 2 and 14 become bits 2 and 14: 4 + 16384.
  EXPECT_EQ(engine.suggestions.back(), 4 + 16384);
  // Cancel keeps the settings.
  doc().onmoveideas();
  EXPECT_EQ(gamesettings().suggestions, 4 + 16384);
}

TEST_F(Analysis, AStoneClickShowsTheGroupsStatusThenHidesIt) {
  open(ninegame);
  doc().boardclick(2, 2);
  // The link names points on 19 lines: (2, 2) is C17.
  EXPECT_EQ(engine.asked.back(), "gstat C17");
  EXPECT_TRUE(doc().groupstatusshown());
  doc().boardclick(2, 2);
  // A second click on the same stone hides the status without asking again.
  EXPECT_EQ(engine.count("gstat"), 1);
  EXPECT_FALSE(doc().groupstatusshown());
}

TEST_F(Analysis, SolveAndProblemMovesTakeTheirGroupsByClicks) {
  open(ninegame);
  doc().onsolve();
  EXPECT_EQ(window.status, "Click on group to analyze.\r\n");
  doc().boardclick(4, 4);
  // A click on an empty point ends solve mode and does not play a stone there.
  EXPECT_TRUE(has(window.status, "You must click on a point with a stone on it.")) << window.status;
  EXPECT_FALSE(doc().solvemode());
  EXPECT_EQ(doc().record()->board.stoneat(4, 4), records::NOCOLOUR);
  doc().onsolve();
  doc().boardclick(6, 6);
  // 6 * 9 + 6 = 60 is White's stone at G3.
  EXPECT_EQ(engine.asked.back(), "solve " + std::to_string(6 * 9 + 6) + " 0");
  EXPECT_TRUE(has(window.status, "Analyzing the problem...")) << window.status;

  doc().onproblemmoves();
  doc().boardclick(2, 2);
  EXPECT_EQ(doc().problemmovesmode(), 2);
  EXPECT_TRUE(has(window.status, "Click on same group to show life/death moves")) << window.status;
  doc().boardclick(6, 2);
  // The two clicked points go out as 2 * 9 + 2 = 20 and 2 * 9 + 6 = 24, in click order, and the
  // mode returns to 0.
  EXPECT_EQ(engine.asked.back(), "showmoves " + std::to_string(2 * 9 + 2) + " " + std::to_string(2 * 9 + 6) + " 0");
  EXPECT_TRUE(has(window.status, "Moves with estimated probability of success:\r\n")) << window.status;
  EXPECT_EQ(doc().problemmovesmode(), 0);
}

TEST_F(Analysis, CountHighlightsFollowTheBoardTransform) {
  open(ninegame);
  doc().setflip(true);
  doc().setrotation(1);
  doc().onscore();
  doc().engineresult(scoreresult(0, ScoreBlock(9, false).dead(2, 6)));
  // Flip and rotation 1 move (2, 6) to another shown point, and only that point may carry the
  // highlight.
  const BoardPoint shown = boardtoshown(2, 6, 9, true, 1);
  EXPECT_NE(shown, (BoardPoint{2, 6}));
  EXPECT_TRUE(doc().labelat(shown.x, shown.y).bytes[0] & records::HIGHLIGHTBIT);
  int marked = 0;
  for (int u = 0; u < 9; ++u)
    for (int v = 0; v < 9; ++v) marked += (doc().labelat(u, v).bytes[0] & records::HIGHLIGHTBIT) != 0;
  EXPECT_EQ(marked, 1);
}

TEST_F(Analysis, CountHighlightsArePaintedOnTheShownPointsOfTheirStones) {
  open(ninegame);
  GameWindow frame(doc());
  frame.resize(900, 600);
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  doc().setflip(true);
  doc().setrotation(1);
  doc().onscore();
  // Both images come from a full redraw, so any pixel that differs between them is due to the
  // count.
  frame.view()->updateview(2);
  frame.view()->repaint();
  const QImage before = frame.view()->composite().copy();
  doc().engineresult(scoreresult(0, ScoreBlock(9, false).dead(2, 6)));
  frame.view()->updateview(2);
  frame.view()->repaint();
  const QImage after = frame.view()->composite();
  ASSERT_EQ(before.size(), after.size());
  // Every changed pixel lies in the cell of the dead stone's shown point.
  const BoardPoint shown = boardtoshown(2, 6, 9, true, 1);
  const QPoint centre = frame.view()->centreof(shown.x, shown.y);
  const int cell = frame.view()->geometry().cell;
  int changed = 0;
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      if (before.pixel(x, y) == after.pixel(x, y)) continue;
      ++changed;
      // Half a cell plus one pixel around the centre bounds the dead stone's cell.
      EXPECT_LE(std::abs(x - centre.x()), cell / 2 + 1) << x << "," << y;
      EXPECT_LE(std::abs(y - centre.y()), cell / 2 + 1) << x << "," << y;
      // Once a failure is recorded, the scan stops after 20 changed pixels to keep the output
      // short.
      if (changed > 20 && HasFailure()) return;
    }
  }
  EXPECT_GT(changed, 0);
}

// ---- Graphs ---------------------------------------------------------------------------

// A game of 100 moves on 19x19 without captures: Black fills rows 0, 2
// and 4 from the left, White rows 10, 12 and 14.
std::string hundredmoves() {
  std::string sgf = "(;SZ[19]KM[6.5]";
  for (int i = 0; i < 100; ++i) {
    // Black plays the even moves and White the odd ones; each has its own k from 0 to 49, with 19
    // stones to a row. For example, i = 99 gives k = 49, x = 11 and y = 10 + 4 = 14.
    const int k = i / 2;
    const int x = k % 19, y = (i % 2 == 0 ? 0 : 10) + 2 * (k / 19);
    sgf += std::string(";") + (i % 2 == 0 ? "B" : "W") + "[" + char('a' + x) + char('a' + y) + "]";
  }
  return sgf + ")";
}

TEST_F(Analysis, AGraphIsFedAFewEvaluationsAtATimeToTheEndOfTheLine) {
  struct Case {
    int mode;
    std::size_t values;
  };
  // Mode 0 asks an evaluation for each of the 100 positions, mode 1 for 34.
  for (const Case& c : {Case{0, 100}, Case{1, 34}}) {
    SCOPED_TRACE(c.mode);
    engine.evals.clear();
    open(hundredmoves());
    doc().ongraph(c.mode);
    ASSERT_NE(doc().scoregraph(), nullptr);
    EXPECT_TRUE(doc().scoregraphopen());
    std::size_t answered = 0;
    while (answered < engine.evals.size()) {
      // No more than four evaluations are outstanding at a time: each answer sends the next
      // request.
      EXPECT_LE(doc().graphoutstanding(), 4);
      EXPECT_LE(engine.evals.size() - answered, 4u);
      const auto& e = engine.evals[answered];
      EXPECT_EQ(e.montecarlo, c.mode);
      // The answer echoes the request's redraw flag, with a value that rises by 10 per answer.
      doc().engineresult(plain(resultkind::eval, static_cast<int>(answered) * 10, e.redraw ? 1 : 0));
      ++answered;
    }
    EXPECT_EQ(engine.evals.size(), c.values);
    EXPECT_EQ(doc().scoregraph()->values().size(), c.values);
    EXPECT_TRUE(doc().record()->atend());
    EXPECT_EQ(doc().movenumber(), 100);
    for (std::size_t i = 0; i < engine.evals.size(); ++i) {
      // Every fifth request, and the last one, asks for a redraw.
      EXPECT_EQ(engine.evals[i].redraw, (i + 1) % 5 == 0 || i + 1 == c.values) << i;
    }
    // The engine heard every move of the line, in order, after the walk
    // went back to the root.
    std::vector<std::string> tail(engine.plays.end() - 100, engine.plays.end());
    EXPECT_EQ(tail.front(), "A19");
    EXPECT_EQ(tail.back(), records::movetext(doc().record()->currentmove(), 19));
    doc().scoregraph()->close();
    // The closed graph is deleted through posted events, so the next case starts with no graph.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(Analysis, ValuesAfterTheGraphClosesAreDroppedAndTheWalkEnds) {
  open(hundredmoves());
  doc().ongraph(0);
  ASSERT_EQ(engine.evals.size(), 4u);
  doc().engineresult(plain(resultkind::eval, 50, 0));
  EXPECT_EQ(engine.evals.size(), 5u);
  doc().scoregraph()->close();
  // After the graph closes, an answer is dropped and no further request follows.
  doc().engineresult(plain(resultkind::eval, 60, 0));
  EXPECT_EQ(engine.evals.size(), 5u);
  EXPECT_FALSE(doc().graphfeeding());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(doc().scoregraph(), nullptr);
  EXPECT_FALSE(doc().scoregraphopen());
  // An answer arriving with no graph at all is still accepted.
  doc().engineresult(plain(resultkind::eval, 70, 0));
}

TEST_F(Analysis, TheWalkStopsWhenTheUserLeavesItsPosition) {
  open(hundredmoves());
  doc().ongraph(0);
  doc().onback1();
  // Stepping back one move stops the walk once the next answer arrives; only that one value is
  // kept.
  doc().engineresult(plain(resultkind::eval, 50, 0));
  EXPECT_FALSE(doc().graphfeeding());
  EXPECT_EQ(engine.evals.size(), 4u);
  EXPECT_EQ(doc().scoregraph()->values().size(), 1u);
  doc().scoregraph()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Analysis, GraphsAreOnlyForGamesAndNotWhileTheComputerThinks) {
  open(ninegame);
  // Kind 2 is not a game, so both graph commands refuse with their own names.
  doc().setkind(2);
  doc().ongraph(0);
  EXPECT_EQ(messages.texts.back(), "Can't do Game Score Graph since this is not a game.");
  doc().ongraph(1);
  EXPECT_EQ(messages.texts.back(), "Can't do Game Win Rate Graph since this is not a game.");
  doc().setkind(0);
  doc().setbusy(true);
  doc().ongraph(0);
  EXPECT_EQ(messages.texts.back(), "Please wait for computer to move.");
  EXPECT_EQ(doc().scoregraph(), nullptr);
}

}  // namespace
}  // namespace gamewindow
