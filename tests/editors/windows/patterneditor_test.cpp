// The pattern editor and its Edit a Pattern dialog, offscreen, over a
// copy of the program's pattern files: pictures by their pixels, clicks
// and drags on the grid, the refusals while a dialog edits, and saving.
#include <QImage>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "editors/patterndb/patterndb.h"
#include "editors/windows/editpattern.h"
#include "editors/windows/patterneditor.h"
#include "platform/qt/uiservice.h"
#include "scratchfolder.h"

namespace fs = std::filesystem;
using editors::EditPatternDialog;
using editors::PatternEditor;

namespace {

std::string readall(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A pattern from rows of cell letters (x e B W b w s O); the anchor at
// the last cell of the grid given.
knowledge::newpattern gridpattern(const std::vector<std::string>& rows, uint8_t place) {
  knowledge::newpattern q{};
  for (auto& a : q.attrcell) a = 0xFF;
  q.firstmove = knowledge::NOENTRY;
  const std::string letters = "xswWbBeO";
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      editors::setpatterncell(q, static_cast<int>(c), static_cast<int>(r),
                              static_cast<int>(letters.find(rows[r][c])));
  q.classbyte = place;
  q.size = static_cast<uint8_t>((rows[0].size() << 4) | rows.size());
  return q;
}

QImage picture(const knowledge::newpattern& q, int file = 1) {
  QImage image(72, 72, QImage::Format_RGB32);
  image.fill(Qt::gray);
  QPainter painter(&image);
  editors::drawpattern(painter, q, file, editors::PICTURECELL, QPoint(0, 0));
  return image;
}

class PatternEditorTest : public ::testing::Test {
 protected:
  PatternEditorTest() : folder("patterneditor"), guard(ui) {
    // The shipped files: no locally learned patterns ship.
    for (int f = 1; f < knowledge::PATTERNFILES; ++f)
      fs::copy_file(fs::path(BROVAN_DATA_DIR) / knowledge::patternfilenames[f],
                    folder.path() / knowledge::patternfilenames[f]);
    editor = new PatternEditor;
    std::vector<std::string> errors;
    EXPECT_TRUE(editor->open(folder.path(), errors)) << (errors.empty() ? "" : errors.front());
    editor->resize(81 * 5 + 40, 500);
    editor->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(editor));
    editor->setAttribute(Qt::WA_DeleteOnClose, false);
  }
  ~PatternEditorTest() override {
    editor->db().modified = false;
    delete editor;
  }
  QWidget* grid() const { return editor->view()->viewport(); }
  QPoint pictureat(int index) const {
    return editor->view()->picturerect(editor->db().data.files[editor->currentfile()].first + index).center();
  }
  int first() const { return editor->db().data.files[editor->currentfile()].first; }
  EditPatternDialog* opendialog(int index) {
    QTest::mouseDClick(grid(), Qt::LeftButton, {}, pictureat(index));
    auto dialogs = editor->findChildren<EditPatternDialog*>();
    return dialogs.isEmpty() ? nullptr : dialogs.back();
  }
  // Puts q in place of the file's first pattern (without moves) and opens it.
  EditPatternDialog* openwith(const knowledge::newpattern& q) {
    editor->db().data.patterns[first()] = q;
    return opendialog(0);
  }
  static void press(EditPatternDialog& d, const QString& name) {
    auto* b = d.findChild<QPushButton*>(name);
    ASSERT_NE(b, nullptr) << name.toStdString();
    b->click();
  }
  void click(EditPatternDialog& d, int c, int r, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(d.board(), button, {}, QPoint(5 + 23 * c + 11, 5 + 23 * r + 11));
  }

  scratchfolder folder;
  platform::ScriptedUiService ui;
  platform::UiServiceGuard guard;
  PatternEditor* editor = nullptr;
};

// The grid's rows as cell letters.
std::vector<std::string> gridrows(const knowledge::newpattern& q) {
  std::vector<std::string> rows(8);
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) rows[r] += "xswWbBeO"[editors::patterncell(q, c, r)];
  return rows;
}

// Eight rows: the given ones, then free rows.
std::vector<std::string> rows8(std::vector<std::string> rows) {
  while (rows.size() < 8) rows.push_back("xxxxxxxx");
  return rows;
}

}  // namespace

TEST(PatternPictures, ColoursLinesMarksAndTheAnchor) {
  const QColor board(editors::PATTERNBOARD), mark(editors::PATTERNMARK);
  // Anywhere: a black stone, a must-be-empty cell and the mark cell.
  const QImage any = picture(gridpattern({"Bex", "xxx", "xxx", "xxxe"}, knowledge::CLASSANYWHERE));
  EXPECT_EQ(any.pixelColor(0, 0), board);             // a cell's corner
  EXPECT_EQ(any.pixelColor(4, 4), QColor(Qt::black));  // the stone's centre
  EXPECT_EQ(any.pixelColor(9 + 1, 4), mark);           // "e": its line in the marker's colour
  EXPECT_EQ(any.pixelColor(18 + 1, 4), QColor(Qt::black));
  // The 3 x 3 mark at cell (3, 3) of an "e" cell, and the board around it.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) EXPECT_EQ(any.pixelColor(27 + 4 + dx, 27 + 4 + dy), mark);
  EXPECT_EQ(any.pixelColor(27 + 2, 27 + 2), board);
  // The anchor's cross at (3, 3): its arm ends off the lines.
  const QImage anchored = picture(gridpattern({"xxxx", "xxxx", "xxxx", "xxxx"}, knowledge::CLASSANYWHERE));
  EXPECT_EQ(anchored.pixelColor(27 + 4 - 2, 27 + 4 - 2), QColor(Qt::black));
  EXPECT_EQ(any.pixelColor(27 + 4 - 2, 27 + 4 - 2), board);

  // Edge and corner: the lines start at the centre of the edge cells.
  const QImage edge = picture(gridpattern({"xx", "xx"}, knowledge::CLASSEDGE));
  EXPECT_EQ(edge.pixelColor(1, 4), board);                 // left of column 0's centre
  EXPECT_EQ(edge.pixelColor(6, 4), QColor(Qt::black));
  EXPECT_EQ(edge.pixelColor(4, 1), QColor(Qt::black));     // row 0 reaches the top on an edge
  const QImage corner = picture(gridpattern({"xx", "xx"}, knowledge::CLASSCORNER));
  EXPECT_EQ(corner.pixelColor(4, 1), board);
  EXPECT_EQ(corner.pixelColor(1, 4), board);
  EXPECT_EQ(corner.pixelColor(13, 1), board);
  EXPECT_EQ(corner.pixelColor(13, 6), QColor(Qt::black));
}

TEST_F(PatternEditorTest, OpensOnCutConnectWithItsTitleAndGrid) {
  EXPECT_EQ(editor->currentfile(), 1);
  EXPECT_EQ(editor->currentpattern(), first());
  EXPECT_EQ(editor->windowTitle(), QStringLiteral("Cut/Connect: pattern %1").arg(first()));
  EXPECT_EQ(editor->view()->columns(), grid()->width() / 81);
  EXPECT_EQ(editor->view()->picturerect(first() + 1), QRect(81, 0, 72, 72));
  // The grid's pixels: the first picture's board colour at its cell corner.
  const QImage shot = grid()->grab().toImage();
  EXPECT_EQ(shot.pixelColor(0, 0), QColor(editors::PATTERNBOARD));
  EXPECT_NE(shot.pixelColor(76, 10), QColor(editors::PATTERNBOARD));  // the gap between pictures
}

TEST_F(PatternEditorTest, ClicksSelectDragsMoveAndFilesResetTheSelection) {
  const int columns = editor->view()->columns();
  QTest::mouseClick(grid(), Qt::LeftButton, {}, pictureat(2));
  EXPECT_EQ(editor->currentpattern(), first() + 2);
  // Right of the last full column: nothing.
  QTest::mouseClick(grid(), Qt::LeftButton, {}, QPoint(columns * 81 + 5, 10));
  EXPECT_EQ(editor->currentpattern(), first() + 2);
  // A drop on itself changes nothing.
  const std::string before = patterndb::patternfiletext(editor->db(), 1);
  QTest::mouseClick(grid(), Qt::LeftButton, {}, pictureat(2));
  EXPECT_FALSE(editor->modified());
  // A drag from 2 to 0 moves the pattern there.
  const std::string moved = patterndb::patterntext(editor->db(), first() + 2);
  QTest::mousePress(grid(), Qt::LeftButton, {}, pictureat(2));
  QTest::mouseRelease(grid(), Qt::LeftButton, {}, pictureat(0));
  EXPECT_EQ(editor->currentpattern(), first());
  EXPECT_EQ(patterndb::patterntext(editor->db(), first()), moved);
  EXPECT_TRUE(editor->windowTitle().endsWith(QLatin1Char('*')));
  EXPECT_NE(patterndb::patternfiletext(editor->db(), 1), before);

  editor->showfile(7);
  EXPECT_EQ(editor->currentpattern(), editor->db().data.files[7].first);
  EXPECT_TRUE(editor->windowTitle().startsWith(QStringLiteral("Endgame: pattern ")));
}

TEST_F(PatternEditorTest, StructureChangesWaitForTheDialog) {
  EditPatternDialog* dialog = opendialog(1);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("File cut.pat, Pattern %1").arg(first() + 1));
  EXPECT_EQ(editor->editing(), 1);
  const int count = editor->db().npatterns();
  editor->insertpattern();
  editor->deletepattern();
  editor->copypattern();
  QTest::mousePress(grid(), Qt::LeftButton, {}, pictureat(2));
  QTest::mouseRelease(grid(), Qt::LeftButton, {}, pictureat(0));
  editor->readfromtext();
  editor->readfrombinary();
  EXPECT_EQ(ui.messages, (QStringList{"Can't add while editing", "Can't delete while editing",
                                      "Can't copy while editing", "Can't move while editing",
                                      "Can't read while editing", "Can't do this yet"}));
  EXPECT_EQ(editor->db().npatterns(), count);
  dialog->reject();
  EXPECT_EQ(editor->editing(), 0);
  editor->insertpattern();
  EXPECT_EQ(editor->db().npatterns(), count + 1);
  // Reading again with unsaved edits asks first; No keeps them.
  ui.answers.push_back(platform::Answer::no);
  editor->readfromtext();
  EXPECT_EQ(editor->db().npatterns(), count + 1);
  ui.answers.push_back(platform::Answer::yes);
  editor->readfromtext();
  EXPECT_EQ(editor->db().npatterns(), count);
  EXPECT_EQ(ui.questions.size(), 2);
}

TEST_F(PatternEditorTest, DialogCellsMovesAndItsRefusals) {
  EditPatternDialog* d = opendialog(0);
  ASSERT_NE(d, nullptr);
  // A free cell far from the pattern: the left-click cycle.
  const int c = 6, r = 6;
  ASSERT_EQ(editors::patterncell(d->record(), c, r), 0);
  std::vector<int> seen;
  for (int i = 0; i < 6; ++i) {
    click(*d, c, r);
    seen.push_back(editors::patterncell(d->record(), c, r));
  }
  EXPECT_EQ(seen, (std::vector<int>{6, 5, 3, 4, 2, 0}));  // e B W b w x

  d->deleteallmoves();
  d->setvalue(1);
  d->backup();
  d->deletemove();
  click(*d, c, r, Qt::RightButton);  // on an "x"
  EXPECT_EQ(ui.messages, (QStringList{"Pattern has no moves", "At root - no moves", "No moves showing.",
                                      "Nonempty point - illegal move"}));
  ui.messages.clear();
  click(*d, c, r);  // "e"
  click(*d, c, r, Qt::RightButton);
  ASSERT_EQ(d->moves().size(), 1u);
  EXPECT_EQ(d->moves()[0].cell, (c << 4) | r);
  EXPECT_EQ(d->moves()[0].category(), 1);
  EXPECT_TRUE(d->moves()[0].flags & knowledge::MOVELEAF);
  EXPECT_EQ(d->currentmove(), 0);
  EXPECT_EQ(d->tomove(), 1);
  // A white answer after it, then the black move is no longer the end.
  click(*d, c - 1, r);
  click(*d, c - 1, r, Qt::RightButton);
  ASSERT_EQ(d->moves().size(), 2u);
  EXPECT_FALSE(d->moves()[0].flags & knowledge::MOVELEAF);
  d->setvalue(9);
  EXPECT_EQ(d->moves()[1].category(), 9);
  d->backup();
  d->deletemove();
  EXPECT_EQ(ui.messages, (QStringList{"Not end of sequence."}));
  ui.messages.clear();
  d->backup();
  d->setvalue(3);
  EXPECT_EQ(ui.messages, (QStringList{"Make the move first!"}));
  d->reject();
}

TEST_F(PatternEditorTest, ShiftingDownAndKindsKept) {
  EditPatternDialog* d = opendialog(0);
  ASSERT_NE(d, nullptr);
  d->setplace(knowledge::CLASSCORNER);
  d->shiftdown();
  EXPECT_EQ(d->record().place(), knowledge::CLASSEDGE);
  for (int c = 0; c < 8; ++c) EXPECT_EQ(editors::patterncell(d->record(), c, 0), 7) << c;
  click(*d, 0, 7);  // the last row now holds a constraint
  d->shiftdown();
  EXPECT_EQ(ui.messages, (QStringList{"Can't push valid points off edge of pattern"}));
  d->reject();

  // A lettered kind stays when no kind button is picked.
  knowledge::newpattern& q = editor->db().data.patterns[first()];
  q.classbyte = static_cast<uint8_t>((q.classbyte & 0xC0) | 23);
  d = opendialog(0);
  d->accept();
  EXPECT_EQ(editor->db().data.patterns[first()].kind(), 23);
}

TEST_F(PatternEditorTest, MovePatternButtonsShiftCellsAnchorAndPlace) {
  using knowledge::CLASSANYWHERE;
  using knowledge::CLASSCORNER;
  using knowledge::CLASSEDGE;
  const char* const refused = "Can't push valid points off edge of pattern";
  const std::vector<std::string> anywhere = rows8({"Bexxxxxx", "eWxxxxxx"});
  const std::vector<std::string> edge = rows8({"OOOOOOOO", "BeWxxxxx"});
  const std::vector<std::string> edgeopen = rows8({"OOOOOOOx", "eBxxxxxx"});
  const std::vector<std::string> corner = rows8({"OOOOxxxx", "OBexxxxx", "Oexxxxxx"});
  const std::vector<std::string> cornerleft = rows8({"OOOOxxxx", "OBexxxxx", "Oexxxxxx", "Oxxxxxxx"});
  struct shiftcase {
    const char* what;
    std::vector<std::string> rows;
    uint8_t place;
    const char* button;
    std::vector<std::string> expect;  // empty: refused, nothing changes
    int expectplace;
    int anchor, expectanchor;         // (column << 4) | row
  } cases[] = {
      {"anywhere down: a free first row", anywhere, CLASSANYWHERE, "patternv",
       rows8({"xxxxxxxx", "Bexxxxxx", "eWxxxxxx"}), CLASSANYWHERE, 0x11, 0x12},
      {"anywhere right: a free first column", anywhere, CLASSANYWHERE, "pattern>",
       rows8({"xBexxxxx", "xeWxxxxx"}), CLASSANYWHERE, 0x11, 0x21},
      {"anywhere up: the first row is held", anywhere, CLASSANYWHERE, "pattern^", {}, CLASSANYWHERE, 0x11, 0x11},
      {"anywhere left: a first cell is held", anywhere, CLASSANYWHERE, "pattern<", {}, CLASSANYWHERE, 0x11, 0x11},
      {"edge down: a free first row", edge, CLASSEDGE, "patternv",
       rows8({"xxxxxxxx", "OOOOOOOO", "BeWxxxxx"}), CLASSEDGE, 0x21, 0x22},
      {"edge up: the edge row cannot leave", edge, CLASSEDGE, "pattern^", {}, CLASSEDGE, 0x21, 0x21},
      {"edge right: the last column is held", edge, CLASSEDGE, "pattern>", {}, CLASSEDGE, 0x21, 0x21},
      {"edge right: an off-board first column, now anywhere", edgeopen, CLASSEDGE, "pattern>",
       {"OOOOOOOO", "OeBxxxxx", "Oxxxxxxx", "Oxxxxxxx", "Oxxxxxxx", "Oxxxxxxx", "Oxxxxxxx", "Oxxxxxxx"},
       CLASSANYWHERE, 0x11, 0x21},
      {"corner down: off-board first row, now an edge", corner, CLASSCORNER, "patternv",
       rows8({"OOOOOOOO", "OOOOxxxx", "OBexxxxx", "Oexxxxxx"}), CLASSEDGE, 0x22, 0x23},
      {"corner left: its off-board column leaves, now an edge", cornerleft, CLASSCORNER, "pattern<",
       rows8({"OOOxxxxx", "Bexxxxxx", "exxxxxxx"}), CLASSEDGE, 0x22, 0x12},
      {"corner up: the off-board row is held", corner, CLASSCORNER, "pattern^", {}, CLASSCORNER, 0x22, 0x22},
      {"the anchor at the grid's edge stays", rows8({"xxxxxxxx", "xxxxxxxB"}), CLASSANYWHERE, "pattern^",
       rows8({"xxxxxxxB"}), CLASSANYWHERE, 0x70, 0x70},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    knowledge::newpattern q = gridpattern(k.rows, k.place);
    q.size = static_cast<uint8_t>(k.anchor + 0x11);
    EditPatternDialog* d = openwith(q);
    ASSERT_NE(d, nullptr);
    ui.messages.clear();
    press(*d, QString::fromLatin1(k.button));
    if (k.expect.empty()) {
      EXPECT_EQ(ui.messages, QStringList{QString::fromLatin1(refused)});
      EXPECT_EQ(gridrows(d->record()), k.rows);
    } else {
      EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(QLatin1Char('|')).toStdString();
      EXPECT_EQ(gridrows(d->record()), k.expect);
    }
    EXPECT_EQ(d->record().place(), k.expectplace);
    EXPECT_EQ(d->record().size - 0x11, k.expectanchor);
    // The header line follows the new place.
    EXPECT_EQ(d->headeredit()->text().at(0),
              QLatin1Char(k.expectplace == CLASSCORNER ? 'C' : k.expectplace == CLASSEDGE ? 'E' : 'A'));
    d->reject();
  }
}

TEST_F(PatternEditorTest, ShiftsCarryAttributesAndMovesUnlessTheyWouldLeave) {
  // An attribute on the off-board column of a corner pattern: a left
  // shift keeps it where it is, with a message.
  knowledge::newpattern q = gridpattern(rows8({"OOOxxxxx", "OBexxxxx", "Oexxxxxx", "Oxxxxxxx"}), knowledge::CLASSCORNER);
  q.attrcell[0] = 0x01;  // (0, 1)
  q.attrcode[0] = 1;     // T
  q.attrcell[1] = 0x11;  // the black stone
  q.attrcode[1] = 2;     // N
  EditPatternDialog* d = openwith(q);
  ASSERT_NE(d, nullptr);
  ui.messages.clear();
  press(*d, QStringLiteral("pattern<"));
  EXPECT_EQ(ui.messages, (QStringList{"Attribute pushed off edge"}));
  EXPECT_EQ(d->record().attrcell[0], 0x01);
  EXPECT_EQ(d->record().attrcell[1], 0x01);
  EXPECT_EQ(d->headeredit()->text(), QStringLiteral("EN12T,12N,"));
  d->reject();

  // A move on the last column goes nowhere on a right shift; one inside moves.
  d = openwith(gridpattern(rows8({}), knowledge::CLASSANYWHERE));
  ASSERT_NE(d, nullptr);
  click(*d, 7, 3);                   // "e"
  click(*d, 7, 3, Qt::RightButton);  // the move at (7, 3)
  click(*d, 2, 2);
  click(*d, 2, 2, Qt::RightButton);  // white's answer at (2, 2)
  for (int i = 0; i < 5; ++i) click(*d, 7, 3);  // e B W b w x: the column is free again
  ASSERT_EQ(editors::patterncell(d->record(), 7, 3), 0);
  ui.messages.clear();
  press(*d, QStringLiteral("pattern>"));
  ASSERT_EQ(d->moves().size(), 2u);
  EXPECT_EQ(ui.messages, (QStringList{"Move will go off edge"}));
  EXPECT_EQ(d->moves()[0].cell, 0x73);
  EXPECT_EQ(d->moves()[1].cell, 0x32);
  EXPECT_EQ(d->playedmoves().back().c, 3);
  d->reject();
}

TEST_F(PatternEditorTest, MoveCornerButtonsStepTheAnchorOnTheGrid) {
  struct anchorcase {
    int anchor;
    const char* button;
    int expect;
  } cases[] = {
      {0x34, "corner^", 0x33}, {0x34, "cornerv", 0x35}, {0x34, "corner<", 0x24}, {0x34, "corner>", 0x44},
      {0x00, "corner^", 0x00}, {0x00, "corner<", 0x00}, {0x77, "cornerv", 0x77}, {0x77, "corner>", 0x77},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.button) + " from " + std::to_string(k.anchor));
    knowledge::newpattern q = gridpattern(rows8({"BWxxxxxx"}), knowledge::CLASSANYWHERE);
    q.size = static_cast<uint8_t>(k.anchor + 0x11);
    EditPatternDialog* d = openwith(q);
    ASSERT_NE(d, nullptr);
    press(*d, QString::fromLatin1(k.button));
    EXPECT_EQ(d->record().size - 0x11, k.expect);
    EXPECT_EQ(gridrows(d->record()), rows8({"BWxxxxxx"}));
    d->reject();
  }
}

TEST_F(PatternEditorTest, HeaderEditsAreKeptOnOkDroppedOnCancelAndRefusedWhenUnfit) {
  // The first pattern's cell (1, 0) is black: a "T" attribute may sit there.
  ASSERT_EQ(editors::patterncell(editor->db().data.patterns[first()], 1, 0), 5);
  const std::string before = patterndb::patternheader(editor->db(), first());
  EditPatternDialog* d = opendialog(0);
  ASSERT_NE(d, nullptr);
  const QString text = d->headeredit()->text();
  d->headeredit()->setText(text + QStringLiteral("21T,"));
  d->reject();
  EXPECT_EQ(patterndb::patternheader(editor->db(), first()), before);
  EXPECT_FALSE(editor->modified());

  // A bad line keeps the dialog open and the pattern as it was.
  ui.messages.clear();
  d = opendialog(0);
  d->headeredit()->setText(QStringLiteral("Q"));
  d->accept();
  EXPECT_EQ(ui.messages, (QStringList{"Bad type format: Q"}));
  EXPECT_TRUE(d->isVisible());
  d->headeredit()->setText(text + QStringLiteral("21Z,"));
  d->accept();
  EXPECT_EQ(ui.messages.back(), QStringLiteral("Bad attribute format: Z"));
  EXPECT_TRUE(d->isVisible());
  d->headeredit()->setText(text + QStringLiteral("21T,"));
  d->accept();
  EXPECT_EQ(patterndb::patternheader(editor->db(), first()), before.substr(0, before.size() - 1) + "21T,\n");
  EXPECT_TRUE(editor->modified());

  // A shift reads the line first (here: the "T" dropped again) and writes
  // it anew with the attributes moved down a row.
  d = opendialog(0);
  d->setplace(knowledge::CLASSCORNER);
  QString edited = d->headeredit()->text();
  ASSERT_TRUE(edited.endsWith(QStringLiteral("21T,")));
  edited.chop(4);
  d->headeredit()->setText(edited);
  const knowledge::newpattern was = editor->db().data.patterns[first()];
  d->shiftdown();
  EXPECT_EQ(d->record().place(), knowledge::CLASSEDGE);
  int n = 0;
  for (; n < 8 && d->record().attrcell[n] != 0xFF; ++n) EXPECT_EQ(d->record().attrcell[n], was.attrcell[n] + 1) << n;
  EXPECT_EQ(n + 1, std::find(std::begin(was.attrcell), std::end(was.attrcell), 0xFF) - std::begin(was.attrcell));
  EXPECT_EQ(d->headeredit()->text().toStdString() + "\n", patterndb::patternheader(d->record()));
  EXPECT_EQ(d->headeredit()->text().at(0), QLatin1Char('E'));
  d->reject();
}

TEST_F(PatternEditorTest, OkStoresSavesWriteItTwiceAlikeAndCancelDrops) {
  EditPatternDialog* d = opendialog(0);
  ASSERT_NE(d, nullptr);
  // The first pattern's cell (1, 0) is black; a click makes it white.
  ASSERT_EQ(editors::patterncell(editor->db().data.patterns[first()], 1, 0), 5);
  click(*d, 1, 0);
  d->reject();
  EXPECT_FALSE(editor->modified());
  EXPECT_EQ(editors::patterncell(editor->db().data.patterns[first()], 1, 0), 5);

  d = opendialog(0);
  click(*d, 1, 0);
  d->accept();
  EXPECT_TRUE(editor->modified());
  EXPECT_EQ(editors::patterncell(editor->db().data.patterns[first()], 1, 0), 3);

  ASSERT_TRUE(editor->save());
  EXPECT_EQ(ui.messages.back(), QStringLiteral("%1 patterns").arg(editor->db().npatterns()));
  EXPECT_FALSE(editor->modified());
  std::vector<std::string> first_save;
  for (int f = 0; f < knowledge::PATTERNFILES; ++f)
    first_save.push_back(readall(folder.path() / knowledge::patternfilenames[f]));
  const std::string compiled = readall(folder.path() / "patterns.dat");
  ASSERT_TRUE(editor->save());
  for (int f = 0; f < knowledge::PATTERNFILES; ++f)
    EXPECT_EQ(readall(folder.path() / knowledge::patternfilenames[f]), first_save[f]) << f;
  EXPECT_TRUE(readall(folder.path() / "patterns.dat") == compiled);
  // The compiler over the saved text makes the same tables.
  patterndb::database again;
  std::vector<std::string> errors;
  ASSERT_TRUE(patterndb::readpatternfiles(folder.path(), again, errors));
  std::string bytes, error;
  ASSERT_TRUE(patterndb::compilepatterns(again, bytes, error)) << error;
  EXPECT_TRUE(bytes == compiled);
  EXPECT_EQ(editors::patterncell(again.data.patterns[first()], 1, 0), 3);
}

TEST_F(PatternEditorTest, ClosingModifiedAsksAndYesSaves) {
  editor->copypattern();
  const int count = editor->db().npatterns();
  ui.answers.push_back(platform::Answer::cancel);
  EXPECT_FALSE(editor->close());
  ui.answers.push_back(platform::Answer::yes);
  EXPECT_TRUE(editor->close());
  patterndb::database saved;
  std::vector<std::string> errors;
  ASSERT_TRUE(patterndb::readpatternfiles(folder.path(), saved, errors));
  EXPECT_EQ(saved.npatterns(), count);
}

TEST_F(PatternEditorTest, ColourRadiosChooseTheSideOfTheNextMoveAndFollowPlay) {
  EditPatternDialog* d = opendialog(0);
  ASSERT_NE(d, nullptr);
  auto* black = d->findChild<QRadioButton*>(QStringLiteral("Black Moves"));
  auto* white = d->findChild<QRadioButton*>(QStringLiteral("White Moves"));
  ASSERT_NE(black, nullptr);
  ASSERT_NE(white, nullptr);
  EXPECT_TRUE(black->isChecked());
  d->deleteallmoves();
  const int c = 6, r = 6;
  ASSERT_EQ(editors::patterncell(d->record(), c, r), 0);
  click(*d, c, r);  // "e"

  // White chosen: the new move is white's, and black is then to play.
  white->click();
  EXPECT_EQ(d->tomove(), 1);
  click(*d, c, r, Qt::RightButton);
  ASSERT_EQ(d->moves().size(), 1u);
  EXPECT_TRUE(d->moves()[0].flags & knowledge::MOVESIDE);
  EXPECT_EQ(d->tomove(), 0);
  EXPECT_TRUE(black->isChecked());
  d->backup();
  EXPECT_TRUE(white->isChecked());

  // An unfit header line keeps the side as it was.
  ui.messages.clear();
  d->headeredit()->setText(QStringLiteral("Q"));
  black->click();
  EXPECT_EQ(ui.messages, (QStringList{"Bad type format: Q"}));
  EXPECT_EQ(d->tomove(), 1);
  EXPECT_TRUE(white->isChecked());
  d->reject();
}
