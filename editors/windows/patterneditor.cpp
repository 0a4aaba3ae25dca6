/*
 * Shows and edits the pattern database. PatternEditor is a main window with a menu of pattern
 * files and commands, and PatternView is a scroll area that draws every pattern of the current
 * file as a small board. The editor holds the database, the current file and pattern, and a count
 * of open edit dialogs. While that count is above zero, the commands that renumber patterns are
 * refused. The view reads this state on each layout and paint, and turns its clicks into select,
 * drag-to-move and double-click-to-edit.
 */
#include "editors/windows/patterneditor.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "editors/windows/editpattern.h"
#include "platform/qt/uiservice.h"
#include "platform/safefile.h"

namespace editors {

using knowledge::newpattern;

// Column c is bit 0x80 >> c of each row byte, so column 3 is 0x10. The result packs notwhite as 4,
// notblack as 2 and notempty as 1. For example, notwhite and notempty set give 5, which means
// black only.
int patterncell(const newpattern& q, int c, int r) {
  const uint8_t bit = static_cast<uint8_t>(0x80 >> c);
  return ((q.notwhite[r] & bit) ? 4 : 0) | ((q.notblack[r] & bit) ? 2 : 0) | ((q.notempty[r] & bit) ? 1 : 0);
}

// Each of the three rows gets this column's bit set or cleared on its own; other columns stay. For
// example, bits 6 sets notwhite and notblack and clears notempty.
void setpatterncell(newpattern& q, int c, int r, int bits) {
  const uint8_t bit = static_cast<uint8_t>(0x80 >> c);
  auto put = [bit](uint8_t& row, bool on) { row = static_cast<uint8_t>(on ? row | bit : row & ~bit); };
  put(q.notwhite[r], bits & 4);
  put(q.notblack[r], bits & 2);
  put(q.notempty[r], bits & 1);
}

// Draws the 8 x 8 cells from the top left at origin. painter.save() and restore() keep the
// caller's pen, brush and antialiasing as they were.
void drawpattern(QPainter& painter, const newpattern& q, int file, int cell, QPoint origin) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(QRect(origin, QSize(8 * cell, 8 * cell)), QColor(PATTERNBOARD));
  const int half = cell / 2;
  const int place = q.place();
  const bool edgeorcorner = place == knowledge::CLASSEDGE || place == knowledge::CLASSCORNER;
  const int ac = q.width() - 1, ar = q.height() - 1;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      const int bits = patterncell(q, c, r);
      const QPoint at = origin + QPoint(c * cell, r * cell);
      const QPoint centre = at + QPoint(half, half);
      const bool mayblack = !(bits & 4), maywhite = !(bits & 2);
      // Stones: a cell that holds a stone of one colour or may.
      if (bits == 5 || bits == 4 || bits == 1 || bits == 3 || bits == 2) {
        const bool black = bits == 5 || bits == 4 || bits == 1;
        painter.setPen(Qt::NoPen);
        painter.setBrush(black ? Qt::black : Qt::white);
        painter.drawEllipse(QRect(at + QPoint(1, 1), QSize(cell - 2, cell - 2)));
      }
      // Lines through the cells that need no stone.
      if (!(bits & 1)) {
        QColor pen = bits == 6 ? QColor(PATTERNMARK) : mayblack ? QColor(Qt::black) : QColor(Qt::white);
        if (!mayblack && !maywhite) pen = QColor(PATTERNMARK);
        painter.setPen(QPen(pen, 1));
        int left = at.x(), top = at.y();
        // In edge and corner patterns column 0 starts its horizontal line at the centre, and in
        // corner patterns row 0 starts its vertical line there too.
        if (c == 0 && edgeorcorner) left = centre.x();
        if (r == 0 && place == knowledge::CLASSCORNER) top = centre.y();
        // In files 9 and 10 an edge pattern's anchor column also starts its horizontal line at the
        // centre.
        if ((file == 9 || file == 10) && place == knowledge::CLASSEDGE && c == ac) left = centre.x();
        painter.drawLine(QPoint(left, centre.y()), QPoint(at.x() + cell - 1, centre.y()));
        painter.drawLine(QPoint(centre.x(), top), QPoint(centre.x(), at.y() + cell - 1));
      }
      // Cell (3,3) gets a 3 x 3 dot, coloured by the same rule as the lines.
      if (c == 3 && r == 3) {
        const QColor mark = bits == 6 ? QColor(PATTERNMARK) : (mayblack ? QColor(Qt::black) : QColor(Qt::white));
        painter.fillRect(QRect(centre - QPoint(1, 1), QSize(3, 3)), mark);
      }
      // The anchor cell, at (width-1, height-1), gets an X. It is white only when white but not
      // black may stand there. The arm is cell/4 with a minimum of 1, so 5 pixels for 23-pixel
      // cells.
      if (c == ac && r == ar) {
        painter.setPen(QPen((!mayblack && maywhite) ? Qt::white : Qt::black, 1));
        const int arm = std::max(1, cell / 4);
        painter.drawLine(centre - QPoint(arm, arm), centre + QPoint(arm, arm));
        painter.drawLine(centre + QPoint(-arm, arm), centre + QPoint(arm, -arm));
      }
    }
  }
  painter.restore();
}

// ---- the editor ------------------------------------------------------------

namespace {

struct categorycommand {
  int file;
  const char* text;
};
// The menu follows this order, not file number order.
const categorycommand categories[] = {
    {1, "Cut/connect"}, {2, "Surround/Run"}, {3, "Shape"},          {4, "Invade/Defend"},
    {5, "Kill/Save"},   {7, "Endgame"},      {9, "Local response"}, {10, "One point jump"},
    {0, "Locally learned"}, {6, "Tesuji"},  {8, "From games"},
};

}  // namespace

PatternEditor::PatternEditor(QWidget* parent) : QMainWindow(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  view_ = new PatternView(*this);
  setCentralWidget(view_);
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&Patterns"));
  for (const categorycommand& c : categories) {
    const int file = c.file;
    menu->addAction(QString::fromLatin1(c.text), this, [this, file] { showfile(file); });
    // The separator after file 10 parts the first eight files from the last three.
    if (file == 10) menu->addSeparator();
  }
  menu->addSeparator();
  menu->addAction(QStringLiteral("Insert"), this, &PatternEditor::insertpattern);
  menu->addAction(QStringLiteral("Delete"), this, &PatternEditor::deletepattern);
  menu->addAction(QStringLiteral("Copy"), this, &PatternEditor::copypattern);
  menu->addAction(QStringLiteral("Select a Pattern..."), this, &PatternEditor::gotopattern);
  menu->addSeparator();
  menu->addAction(QStringLiteral("Save as text,  C, binary, update engine"), this, [this] { save(); });
  menu->addAction(QStringLiteral("Read from text"), this, &PatternEditor::readfromtext);
  menu->addAction(QStringLiteral("Read from binary"), this, &PatternEditor::readfrombinary);
  resize(700, 560);
}

PatternEditor::~PatternEditor() = default;

// The files are read into a local first, so a failed read leaves the current database as it was.
// The view opens on file 1 and its first pattern.
bool PatternEditor::open(const std::filesystem::path& folder, std::vector<std::string>& errors) {
  patterndb::database db;
  if (!patterndb::readpatternfiles(folder, db, errors)) return false;
  db_ = std::move(db);
  db_.modified = false;
  folder_ = folder;
  file_ = 1;
  pattern_ = db_.data.files[file_].first;
  refresh();
  return true;
}

QString PatternEditor::titletext() const {
  QString title = QStringLiteral("%1: pattern %2")
                      .arg(QString::fromLatin1(knowledge::patternfilecaptions[file_]))
                      .arg(pattern_);
  // The asterisk shows unsaved changes.
  if (db_.modified) title += QLatin1Char('*');
  return title;
}

void PatternEditor::refresh() {
  setWindowTitle(titletext());
  view_->layout();
  view_->viewport()->update();
}

void PatternEditor::refuse(const char* text) { platform::ui().message(QString::fromLatin1(text)); }

// An out-of-range file is ignored. A valid one selects its first pattern and scrolls to the top.
void PatternEditor::showfile(int file) {
  if (file < 0 || file >= knowledge::PATTERNFILES) return;
  file_ = file;
  pattern_ = db_.data.files[file].first;
  view_->verticalScrollBar()->setValue(0);
  refresh();
}

bool PatternEditor::select(int pattern) {
  const knowledge::pfile& f = db_.data.files[file_];
  // Only patterns of the current file, from first up to but not including end, can be selected.
  if (pattern < f.first || pattern >= f.end) return false;
  pattern_ = pattern;
  refresh();
  return true;
}

void PatternEditor::insertpattern() {
  // Open dialogs hold pattern numbers that inserting would shift. The view refreshes even when the
  // database refuses.
  if (editing_) return refuse("Can't add while editing");
  std::string error;
  if (!patterndb::insertpattern(db_, pattern_, file_, error)) platform::ui().message(QString::fromStdString(error));
  refresh();
}

void PatternEditor::deletepattern() {
  if (editing_) return refuse("Can't delete while editing");
  std::string error;
  if (!patterndb::deletepattern(db_, pattern_, file_, error)) platform::ui().message(QString::fromStdString(error));
  const knowledge::pfile& f = db_.data.files[file_];
  // When the last pattern of the file was deleted, the selection moves back one. An emptied file,
  // where end equals first, keeps pattern_ unchanged.
  if (pattern_ >= f.end && f.end > f.first) pattern_ = f.end - 1;
  refresh();
}

void PatternEditor::copypattern() {
  if (editing_) return refuse("Can't copy while editing");
  std::string error;
  if (!patterndb::copypattern(db_, pattern_, file_, error)) platform::ui().message(QString::fromStdString(error));
  refresh();
}

void PatternEditor::movepattern(int to) {
  // This test comes before the editing check, so a click with no drag never raises a refusal.
  if (to == pattern_) return;
  if (editing_) return refuse("Can't move while editing");
  std::string error;
  if (!patterndb::movepattern(db_, pattern_, file_, to, error)) {
    platform::ui().message(QString::fromStdString(error));
  } else {
    pattern_ = to;
  }
  refresh();
}

void PatternEditor::readfromtext() {
  // A dialog's pattern number would name another pattern after reading.
  if (editing_) return refuse("Can't read while editing");
  // Unsaved changes are dropped only after an explicit yes; the question's default is no.
  if (db_.modified &&
      platform::ui().question(QStringLiteral("The patterns have unsaved changes. Read the files again and drop them?"),
                              false) != platform::Answer::yes)
    return;
  std::vector<std::string> errors;
  patterndb::database db;
  if (!patterndb::readpatternfiles(folder_, db, errors)) {
    refuse("Can't read the patterns");
    return;
  }
  db_ = std::move(db);
  db_.modified = false;
  showfile(file_);
}

void PatternEditor::readfrombinary() { refuse("Can't do this yet"); }

bool PatternEditor::save() {
  // The count shown is of the database before writing.
  platform::ui().message(QStringLiteral("%1 patterns").arg(db_.npatterns()));
  std::vector<std::string> errors;
  std::string bytes, error;
  bool ok = patterndb::writepatternfiles(folder_, db_, errors);
  // The compiled form is made from the text just written, read back, so
  // it is the same as the compiler's over those files (the edited table
  // may hold moves no pattern uses any more).
  patterndb::database written;
  if (ok) ok = patterndb::readpatternfiles(folder_, written, errors);
  if (ok && !patterndb::compilepatterns(written, bytes, error)) {
    ok = false;
    errors.push_back(error);
  }
  if (ok && !platform::writefilesafely(folder_ / "patterns.dat", bytes, &error)) {
    ok = false;
    errors.push_back("patterns.dat: " + error);
  }
  // Any failure in writing, reading back, compiling or writing patterns.dat keeps the database
  // marked as modified and lists every error.
  if (!ok) {
    std::string text = "The patterns were not saved:";
    for (const std::string& e : errors) text += "\n" + e;
    db_.modified = true;
    platform::ui().message(QString::fromStdString(text));
    refresh();
    return false;
  }
  // After success the database becomes the copy read back, which matches the files on disk. reload
  // is called when set.
  db_ = std::move(written);
  db_.modified = false;
  if (reload) reload();
  refresh();
  return true;
}

void PatternEditor::gotopattern() {
  QInputDialog dialog(this);
  dialog.setWindowTitle(QStringLiteral("Select a Pattern"));
  dialog.setLabelText(QStringLiteral("Enter Pattern Number:"));
  dialog.setInputMode(QInputDialog::IntInput);
  dialog.setIntRange(0, 50000);
  dialog.setIntValue(pattern_);
  if (platform::ui().rundialog(dialog) != QDialog::Accepted) return;
  const int p = dialog.intValue();
  // fileof() gives a negative value for a number outside every file. A valid number switches to
  // its file as well.
  const int file = db_.data.fileof(p);
  if (file < 0) return refuse("Pattern number out of range");
  file_ = file;
  pattern_ = p;
  refresh();
}

EditPatternDialog* PatternEditor::editpattern(int pattern) {
  // The bound covers the whole database, not only the current file. The dialog is given the
  // current file_.
  if (pattern < 0 || pattern >= db_.npatterns()) return nullptr;
  auto* dialog = new EditPatternDialog(*this, pattern, file_);
  ++editing_;
  dialog->show();
  return dialog;
}

bool PatternEditor::storepattern(int pattern, const newpattern& record, const std::vector<knowledge::pmove>& moves,
                                 const std::string& comment) {
  std::string error;
  if (!patterndb::storepattern(db_, record, pattern, moves, error)) {
    platform::ui().message(QString::fromStdString(error));
    return false;
  }
  // The comment is stored only when the comment table reaches this index.
  if (static_cast<size_t>(pattern) < db_.comments.size()) db_.comments[pattern] = comment;
  db_.modified = true;
  refresh();
  return true;
}

void PatternEditor::dialogclosed() {
  // The count stops at zero, so an extra close cannot make it negative.
  if (editing_ > 0) --editing_;
}

void PatternEditor::closeEvent(QCloseEvent* event) {
  if (db_.modified) {
    const platform::Answer a =
        platform::ui().question(QStringLiteral("Save the changes to the patterns?"), true);
    // Cancel, or yes followed by a failed save, keeps the editor open. No closes it without
    // saving.
    if (a == platform::Answer::cancel || (a == platform::Answer::yes && !save())) {
      event->ignore();
      return;
    }
  }
  // Open dialogs go with the editor.
  for (EditPatternDialog* d : findChildren<EditPatternDialog*>()) d->reject();
  event->accept();
}

// ---- the view ----------------------------------------------------------------

PatternView::PatternView(PatternEditor& editor) : QAbstractScrollArea(&editor), editor_(editor) {
  // One scroll step is one row of pictures.
  verticalScrollBar()->setSingleStep(PICTURESTEP);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// At least one column, even in a viewport narrower than one picture.
int PatternView::columns() const { return std::max(1, viewport()->width() / PICTURESTEP); }

void PatternView::layout() {
  const knowledge::pfile& f = editor_.db().data.files[editor_.currentfile()];
  const int count = f.end - f.first;
  // The row count is rounded up: 10 patterns in 3 columns make 4 rows.
  const int rows = (count + columns() - 1) / columns();
  // The page step is rounded down to whole rows, with a minimum of one row. The range ends where
  // the last row meets the viewport's bottom.
  verticalScrollBar()->setPageStep(std::max(PICTURESTEP, viewport()->height() / PICTURESTEP * PICTURESTEP));
  verticalScrollBar()->setRange(0, std::max(0, rows * PICTURESTEP - viewport()->height()));
}

QRect PatternView::picturerect(int pattern) const {
  // Pattern i of the file fills column i % cols and row i / cols, shifted up by the scroll offset.
  const int i = pattern - editor_.db().data.files[editor_.currentfile()].first;
  const int c = viewport()->width() / PICTURESTEP;
  const int cols = std::max(1, c);
  return QRect((i % cols) * PICTURESTEP, (i / cols) * PICTURESTEP - verticalScrollBar()->value(), 8 * PICTURECELL,
               8 * PICTURECELL);
}

int PatternView::patternat(QPoint point) const {
  const int column = point.x() / PICTURESTEP;
  // Right of the last full column is no picture.
  if (point.x() < 0 || column >= viewport()->width() / PICTURESTEP) return -1;
  const int y = point.y() + verticalScrollBar()->value();
  if (y < 0) return -1;
  const knowledge::pfile& f = editor_.db().data.files[editor_.currentfile()];
  const int p = f.first + (y / PICTURESTEP) * columns() + column;
  // A slot past the file's last pattern gives -1.
  return p < f.end ? p : -1;
}

void PatternView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.fillRect(event->rect(), palette().window());
  const knowledge::pfile& f = editor_.db().data.files[editor_.currentfile()];
  for (int p = f.first; p < f.end; ++p) {
    const QRect r = picturerect(p);
    // The 4-pixel margin covers the selection frame, which reaches 3 pixels outside the picture.
    if (!r.adjusted(-4, -4, 4, 4).intersects(event->rect())) continue;
    drawpattern(painter, editor_.db().data.patterns[p], editor_.currentfile(), PICTURECELL, r.topLeft());
    if (p == editor_.currentpattern()) {
      // The selection's raised frame.
      const QRect frame = r.adjusted(-3, -3, 2, 2);
      painter.setPen(QPen(Qt::white, 1));
      painter.drawLine(frame.topLeft(), frame.topRight());
      painter.drawLine(frame.topLeft(), frame.bottomLeft());
      painter.setPen(QPen(Qt::darkGray, 1));
      painter.drawLine(frame.bottomLeft(), frame.bottomRight());
      painter.drawLine(frame.topRight(), frame.bottomRight());
    }
  }
}

void PatternView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // A new width can change the number of columns and rows, so the scroll range is computed again.
  layout();
}

void PatternView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int p = patternat(event->position().toPoint());
  // A drag starts only from a press on a picture, which also selects that picture.
  dragging_ = p >= 0;
  if (p >= 0) editor_.select(p);
}

void PatternView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  const int p = patternat(event->position().toPoint());
  // Releasing over another slot moves the selected pattern there.
  if (p >= 0 && p != editor_.currentpattern()) editor_.movepattern(p);
}

void PatternView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int p = patternat(event->position().toPoint());
  // The press before the double-click already selected this picture. Clearing dragging_ keeps the
  // release that follows from moving it.
  dragging_ = false;
  if (p >= 0) editor_.editpattern(p);
}

PatternEditor* openpatterneditor(QWidget* parent, const QString& folder) {
  QString chosen = folder;
  // With no folder given, the user is asked for one; cancelling opens nothing.
  if (chosen.isEmpty()) {
    QFileDialog dialog(parent, QStringLiteral("Folder of the pattern files (.pat)"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (platform::ui().rundialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return nullptr;
    chosen = dialog.selectedFiles().front();
  }
  auto* editor = new PatternEditor(parent);
  std::vector<std::string> errors;
  if (!editor->open(chosen.toStdString(), errors)) {
    std::string text = "Can't read the patterns";
    // At most the first 10 read errors are listed.
    for (std::size_t i = 0; i < errors.size() && i < 10; ++i) text += "\n" + errors[i];
    platform::ui().message(QString::fromStdString(text));
    delete editor;
    return nullptr;
  }
  editor->show();
  return editor;
}

}  // namespace editors
