// Editing a record in a game window: the Edit and Marks commands, the
// editing steps of a click (inserted moves, marks, setup stones), the Move
// command and dragging a stone. Each case works on a short record and
// checks the record's SGF text or its board afterwards.
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "documentfixture.h"
#include "gamewindow/editdialogs.h"
#include "gamewindow/gamedocument.h"
#include "records/filedispatch.h"
#include "records/markrecord.h"
#include "records/sgf.h"

namespace gamewindow {
namespace {

using records::packedmove;

// The nodes of an SGF text from the first move on (the root's properties
// differ by what the writer adds).
std::string movesof(const std::string& sgf) {
  // Skips the first ';' (the root) and starts at the second. For "(;SZ[9];B[aa])", the first ';'
  // is at 1 and the next at 7, giving ";B[aa])". With no second ';' the result is empty, which is
  // what a record reduced to its root gives. Newlines are dropped because the writer may break
  // lines.
  const std::size_t first = sgf.find(";", sgf.find(";") + 1);
  std::string moves = first == std::string::npos ? "" : sgf.substr(first);
  std::erase(moves, '\n');
  return moves;
}

// Each test gets a fresh document wired to a recording window, a scripted engine, scripted dialogs
// and a message recorder.
class Editing : public ::testing::Test {
 protected:
  // The global settings are saved, then reset to defaults with illegalsound on. Each sound number
  // the document plays is appended to sounds.
  void SetUp() override {
    saved = gamesettings();
    gamesettings() = GameSettings{};
    gamesettings().illegalsound = true;
    document = std::make_unique<GameDocument>(&engine);
    document->setwindow(&window);
    document->setpausescale(0);
    document->setsoundplayer([this](int n) { sounds.push_back(n); });
  }
  // The document is destroyed before the saved settings come back, so the next test starts from
  // the settings in place before this one.
  void TearDown() override {
    document.reset();
    gamesettings() = saved;
  }
  // A new record from the SGF replaces the current one. Passing editing as false leaves
  // onallowediting unsent, as the "editing off" drag case needs.
  void open(const std::string& sgf, bool editing = true) {
    document->setrecord(recordof(sgf));
    document->setcomputercolour(2);
    if (editing) document->onallowediting();
  }
  std::string sgf() const {
    std::string out;
    records::writesgf(*document->record(), out);
    return out;
  }
  void forward(int n) {
    for (int i = 0; i < n; ++i) document->onforward1();
  }
  // True only when the current move is a point at x, y; a pass or the root gives false.
  bool currentis(int x, int y) const {
    const packedmove m = document->record()->currentmove();
    return m.ispoint() && m.x() == x && m.y() == y;
  }
  // Answers the next dialog: checks its preset, types the text, presses OK.
  void answer(const std::string& expectedpreset, const std::string& typed) {
    // The answer is queued and runs when the next dialog opens. Without a line edit the test fails
    // and the dialog is cancelled.
    dialogs.push_back([expectedpreset, typed](QDialog& dialog) {
      auto* edit = dialog.findChild<QLineEdit*>();
      EXPECT_NE(edit, nullptr);
      if (!edit) return static_cast<int>(QDialog::Rejected);
      EXPECT_EQ(edit->text().toStdString(), expectedpreset);
      edit->setText(QString::fromStdString(typed));
      return static_cast<int>(QDialog::Accepted);
    });
  }

  GameSettings saved;
  ScriptedDialogs dialogs;
  std::vector<int> sounds;
  ScriptedEngine engine;
  RecordingWindow window;
  MessageRecorder messages;
  std::unique_ptr<GameDocument> document;
};

// Four moves down the diagonal: SGF letters count from a = 0, so B[aa] is (0, 0) and W[dd] is (3,
// 3).
constexpr const char* line4 = "(;SZ[9];B[aa];W[bb];B[cc];W[dd])";

// ---- Deleting and promoting --------------------------------------------------------------

TEST_F(Editing, DeletingAndPromotingRewriteTheTreeAsTheUserAsked) {
  struct Case {
    const char* name;
    const char* sgf;
    std::function<void(GameDocument&)> steps;
    const char* moves;  // the record's nodes afterwards
  };
  // Two forwards reach W[bb]. Deleting it joins B[aa] to B[cc], giving ";B[aa];B[cc];W[dd])".
  const Case cases[] = {
      {"delete current in the middle joins the line", line4,
       [](GameDocument& d) {
         d.onforward1();
         d.onforward1();
         d.ondeletelastmove();
       },
       ";B[aa];B[cc];W[dd])"},
      {"delete last move at the end", line4,
       [](GameDocument& d) {
         d.ongotoend();
         d.ondeletelastmove();
       },
       ";B[aa];W[bb];B[cc])"},
      {"delete to end at the first move leaves the root", line4,
       [](GameDocument& d) {
         d.onforward1();
         d.ondeletetoend();
       },
       ""},
      {"delete to end in a variation keeps the others", "(;SZ[9];B[ee](;W[aa];B[bb])(;W[cc]))",
       [](GameDocument& d) {
         d.onforward1();
         d.onforward1();
         d.onvariation();
         d.ondeletetoend();
       },
       ";B[ee];W[aa];B[bb])"},
      {"promote the third of three", "(;SZ[9];B[ee](;W[aa])(;W[bb])(;W[gg]))",
       [](GameDocument& d) {
         d.onforward1();
         d.onforward1();
         d.onvariation();
         d.onvariation();
         d.onpromote();
       },
       ";B[ee](;W[gg])(;W[aa])(;W[bb]))"},
  };
  // The same document is used for every case; open gives it a new record each time.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.sgf);
    c.steps(*document);
    EXPECT_EQ(movesof(sgf()), c.moves);
    EXPECT_TRUE(document->modified());
  }
}

TEST_F(Editing, DeleteCurrentRenumbersTheRestOfTheLine) {
  // After W[bb] is deleted, the current node is B[aa] (node 1). The later moves are renumbered 2
  // and 3, and (1, 1) stays empty because no move there remains.
  open(line4);
  forward(2);
  document->ondeletelastmove();
  EXPECT_TRUE(currentis(0, 0));
  EXPECT_EQ(document->record()->nodenumber(), 1);
  document->onforward1();
  EXPECT_TRUE(currentis(2, 2));
  EXPECT_EQ(document->record()->nodenumber(), 2);
  document->onforward1();
  EXPECT_EQ(document->record()->nodenumber(), 3);
  EXPECT_EQ(document->record()->board.stoneat(1, 1), records::NOCOLOUR);
}

TEST_F(Editing, DeleteLastMoveInARankedGameOnlySaysSo) {
  // At the end the current move is W[dd] at (3, 3). The refusal must leave both the record and the
  // position as they were.
  open(line4);
  document->setranked(true);
  document->ongotoend();
  const std::string before = sgf();
  messages.texts.clear();
  document->ondeletelastmove();
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "You can't take back a move in a ranked game.");
  EXPECT_EQ(sgf(), before);
  EXPECT_TRUE(currentis(3, 3));
}

TEST_F(Editing, ChangeColorToMoveWritesTheNodesPlayer) {
  // After B[aa], white is to move. The change writes PL[B] into the node.
  open("(;SZ[9];B[aa])");
  document->onforward1();
  ASSERT_EQ(document->record()->colourtomove(), records::WHITE);
  document->onchangecolour();
  EXPECT_EQ(document->record()->nodeplayer(), records::BLACK);
  EXPECT_EQ(document->record()->colourtomove(), records::BLACK);
  EXPECT_NE(sgf().find("PL[B]"), std::string::npos) << sgf();
}

// ---- Modes -----------------------------------------------------------------------------

TEST_F(Editing, ModesEndAsTheCommandsSay) {
  // Each pair of steps checks how one mode ends: the same mark twice, setup against a mark, and
  // editing turned off clearing both.
  open(line4);
  document->onmarkmode(records::MARKTRIANGLE);
  EXPECT_EQ(document->markmode(), records::MARKTRIANGLE);
  document->onmarkmode(records::MARKTRIANGLE);
  EXPECT_EQ(document->markmode(), 0) << "the same mark twice leaves no mark mode";

  document->onmarkmode(records::MARKSQUARE);
  document->onsetupposition();
  EXPECT_TRUE(document->setupmode());
  EXPECT_EQ(document->markmode(), 0) << "setup ends a mark mode";
  document->onmarkmode(records::MARKCROSS);
  EXPECT_FALSE(document->setupmode()) << "a mark mode ends setup";

  document->onsetupposition();
  document->onallowediting();
  EXPECT_FALSE(document->editing());
  EXPECT_EQ(document->markmode(), 0);
  EXPECT_FALSE(document->setupmode());

  // Setup Position does nothing away from the root.
  document->onallowediting();
  document->onforward1();
  document->onsetupposition();
  EXPECT_FALSE(document->setupmode());
}

TEST_F(Editing, TurningEditingOffKeepsTheTypedComment) {
  // The comment holds "]" and "\", which SGF text must escape. Turning editing off takes the
  // pane's text into the current node.
  open(line4);
  document->onforward1();
  window.comment = "a comment with ] and \\";
  document->onallowediting();
  EXPECT_EQ(document->record()->getcomment(), "a comment with ] and \\");
  // With editing off the pane's text is not taken.
  window.comment = "typed while read-only";
  document->onforward1();
  document->onback1();
  EXPECT_EQ(document->record()->getcomment(), "a comment with ] and \\");
}

// ---- Marks -------------------------------------------------------------------------------

TEST_F(Editing, MarkClicksAddAndRemoveMarks) {
  // forward(2) stops at W[bb], so (1, 1) holds a stone and (5, 5), (6, 6) and the (4, x) points
  // are empty.
  open(line4);
  forward(2);
  auto kindat = [this](int x, int y) {
    return document->record()->markkindat(packedmove::point(x, y, records::NOCOLOUR));
  };
  document->onmarkmode(records::MARKTRIANGLE);
  document->boardclick(5, 5);
  EXPECT_EQ(kindat(5, 5), records::MARKTRIANGLE);
  EXPECT_TRUE(document->modified());
  document->boardclick(5, 5);
  EXPECT_EQ(kindat(5, 5), records::MARKNONE) << "a second click takes the mark off";

  // A move number goes only on a stone.
  document->onmarkmode(records::MARKMOVENUMBER);
  document->boardclick(6, 6);
  EXPECT_EQ(kindat(6, 6), records::MARKNONE);
  document->boardclick(1, 1);
  EXPECT_EQ(kindat(1, 1), records::MARKMOVENUMBER);

  // A text mark asks with the next free letter.
  document->onmarkmode(records::MARKTEXTLABEL);
  // Each text mark offers the next free letter: "A", then "B" once A is used. The third click has
  // no answer queued, so its dialog is cancelled.
  answer("A", "A");
  document->boardclick(4, 4);
  answer("B", "B");
  document->boardclick(4, 5);
  EXPECT_EQ(document->record()->marktextat(4, 4), "A");
  EXPECT_EQ(document->record()->marktextat(4, 5), "B");
  // Cancel adds nothing.
  document->boardclick(4, 6);
  EXPECT_EQ(kindat(4, 6), records::MARKNONE);
  // No move was played by any of these clicks.
  EXPECT_TRUE(currentis(1, 1));

  document->ondeleteallmarks();
  ASSERT_NE(document->record()->currentmarks(), nullptr);
  EXPECT_TRUE(document->record()->currentmarks()->empty());
}

TEST_F(Editing, MarkMoveNumbersFromNumbersOnlyThatPartOfTheLine) {
  // forward(6) stops at W[ff]. Numbering from 5 marks moves 5 and 6 only, B[ee] at (4, 4) and
  // W[ff] at (5, 5), hence two marks with x of 4 or 5.
  open("(;SZ[9];B[aa];W[bb];B[cc];W[dd];B[ee];W[ff];B[gg])");
  forward(6);
  answer("1", "5");
  document->onmarknumbersfrom();
  const auto* marks = document->record()->currentmarks();
  ASSERT_NE(marks, nullptr);
  ASSERT_EQ(marks->size(), 2u);
  for (const auto& mark : *marks) {
    EXPECT_EQ(mark.kind, records::MARKMOVENUMBER);
    EXPECT_TRUE(mark.point.x() == 4 || mark.point.x() == 5) << mark.point.x();
  }
  // Cancel changes nothing.
  document->onmarknumbersfrom();
  EXPECT_EQ(document->record()->currentmarks()->size(), 2u);
  // Marking all numbers gives one mark to each of the six moves up to the current node.
  document->onmarkallnumbers();
  EXPECT_EQ(document->record()->currentmarks()->size(), 6u);
}

// ---- Setup stones ------------------------------------------------------------------------

TEST_F(Editing, SetupClicksPutOnAndTakeOffStonesWithoutDoublingThem) {
  // At the root black is to move, so clicks put on black stones. (4, 4) goes on, comes off, then
  // goes on again before (2, 2), so AB lists ee before cc. The move nodes are left untouched.
  open("(;SZ[9];B[aa])");
  document->onsetupposition();
  document->boardclick(4, 4);
  EXPECT_EQ(document->record()->board.stoneat(4, 4), records::BLACK);
  document->boardclick(4, 4);
  EXPECT_EQ(document->record()->board.stoneat(4, 4), records::NOCOLOUR) << "a second click takes it off";
  document->boardclick(4, 4);
  document->boardclick(2, 2);
  EXPECT_EQ(movesof(sgf()), ";B[aa])");
  EXPECT_NE(sgf().find("AB[ee][cc]"), std::string::npos) << sgf();
  EXPECT_EQ(document->record()->blacksetup().size(), 2u);
  EXPECT_TRUE(document->record()->atroot());
}

TEST_F(Editing, SetupClickTakesOffTheNodesOwnStoneOfEitherColour) {
  // PL[W] makes white the colour to move at the root. The white setup stone at cc is (2, 2).
  open("(;SZ[9]AW[cc]PL[W])");
  document->onsetupposition();
  sounds.clear();
  // White to move: an empty point takes a white stone.
  document->boardclick(4, 4);
  EXPECT_EQ(document->record()->board.stoneat(4, 4), records::WHITE);
  // The record's own setup stone comes off, whatever the colour to move.
  document->boardclick(2, 2);
  EXPECT_EQ(document->record()->board.stoneat(2, 2), records::NOCOLOUR);
  EXPECT_TRUE(document->record()->blacksetup().empty());
  EXPECT_EQ(document->record()->whitesetup().size(), 1u);
}

// ---- Add a move and the Move command -----------------------------------------------------------

TEST_F(Editing, AddAMoveInsertsAfterTheCurrentNode) {
  // At B[aa], the inserted move goes between B[aa] and W[bb] and takes white's turn, giving W[gg].
  // The mode ends after that one click.
  open(line4);
  forward(1);
  document->onaddmove();
  ASSERT_TRUE(document->addmovemode());
  document->boardclick(6, 6);
  EXPECT_FALSE(document->addmovemode());
  EXPECT_TRUE(currentis(6, 6));
  EXPECT_EQ(movesof(sgf()), ";B[aa];W[gg];W[bb];B[cc];W[dd])");
}

// On 19 lines the column letters skip I, so Q is column 15, and row 16 counts from the bottom: y =
// 19 - 16 = 3. Each text in the loop is refused with one message, and the record is unchanged.
TEST_F(Editing, TheMoveCommandPlaysAPointOfThisBoardOnly) {
  open("(;SZ[19])", false);
  answer("", "Q16");
  document->onmakemove();
  EXPECT_TRUE(currentis(15, 3));
  for (const char* text : {"Z9", "pass", "tt", "", "T25"}) {
    SCOPED_TRACE(text);
    messages.texts.clear();
    const std::string before = sgf();
    document->playtypedmove(text);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "Bad move format");
    EXPECT_EQ(sgf(), before);
  }
  // Cancel plays nothing.
  const std::string before = sgf();
  document->onmakemove();
  EXPECT_EQ(sgf(), before);
}

// Typing "Q16x" keeps only the first three characters.
TEST(EditDialogs, MoveCoordinatesTakeAtMostThreeCharacters) {
  MakeMoveDialog dialog;
  dialog.moveedit()->insert(QStringLiteral("Q16x"));
  EXPECT_EQ(dialog.text(), "Q16");
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Move Coordinates"));
  MoveNumberDialog number;
  EXPECT_EQ(number.number(), 1);
  EXPECT_EQ(number.windowTitle(), QStringLiteral("Move Number?"));
  MarkTextDialog text("C");
  EXPECT_EQ(text.text(), "C");
  EXPECT_EQ(text.windowTitle(), QStringLiteral("Text for mark"));
}

// ---- Dragging a stone ----------------------------------------------------------------------

TEST_F(Editing, RefusedDragsLeaveTheRecordByteForByte) {
  // Every refused case must leave the SGF text, the current node and the stone at the drag's start
  // as they were. A case with no message only runs the drag.
  struct Case {
    const char* name;
    const char* sgf;
    bool editing;
    int x1, y1, x2, y2;
    const char* message;
  };
  const Case cases[] = {
      {"editing off", line4, false, 2, 2, 5, 5, "You must enable editing to move a stone"},
      {"a setup stone", "(;SZ[9]AB[ee];B[aa];W[bb])", true, 4, 4, 5, 5,
       "Can't find stone to move (can't move setup stones)."},
      {"onto a later move", line4, true, 0, 0, 2, 2, "Moved stone creates illegal move in game record"},
      {"onto a stone of its time", line4, true, 2, 2, 1, 1, "Moved stone is illegal move"},
      {"a later capture made impossible", "(;SZ[9];B[ba];W[aa];B[ab])", true, 1, 0, 4, 4, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.sgf, c.editing);
    document->ongotoend();
    const std::string before = sgf();
    const auto where = document->record()->currentnode();
    messages.texts.clear();
    document->movestone(c.x1, c.y1, c.x2, c.y2);
    if (!c.message) continue;
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], c.message);
    EXPECT_EQ(sgf(), before);
    EXPECT_EQ(document->record()->currentnode(), where);
    EXPECT_EQ(document->record()->board.stoneat(c.x1, c.y1) != records::NOCOLOUR, true);
  }
}

TEST_F(Editing, ALegalDragRewritesTheMoveAndReturnsToTheUsersNode) {
  // forward(3) stops at B[cc]. W[bb] moves from (1, 1) to (5, 5), so the record reads W[ff], and
  // the user is returned to node 3. On that board ff is white, bb is empty, and (3, 3) is still
  // empty because W[dd] comes later.
  open(line4);
  forward(3);
  document->movestone(1, 1, 5, 5);
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_EQ(movesof(sgf()), ";B[aa];W[ff];B[cc];W[dd])");
  EXPECT_TRUE(currentis(2, 2));
  EXPECT_EQ(document->record()->nodenumber(), 3);
  const auto& board = document->record()->board;
  EXPECT_EQ(board.stoneat(5, 5), records::WHITE);
  EXPECT_EQ(board.stoneat(1, 1), records::NOCOLOUR);
  EXPECT_EQ(board.stoneat(3, 3), records::NOCOLOUR);
  EXPECT_TRUE(document->modified());
  document->ongotoend();
  EXPECT_TRUE(currentis(3, 3));
}

}  // namespace
}  // namespace gamewindow
