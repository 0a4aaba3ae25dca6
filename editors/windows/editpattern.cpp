/*
 * Provides a non-modal dialog for editing one pattern record and its tree of follow-up moves, plus
 * the board widget that draws the pattern and turns clicks into cells. The dialog works on copies
 * of the record and the move tree, and nothing reaches the database until OK, when the editor's
 * storepattern accepts them. The header line, the place and kind radios and the record are kept in
 * step: readcontrols parses the header into the record, and most edits call it first and stop
 * while the header is invalid. Moves are explored by walking the tree: played_ stacks the position
 * before each play, current_ indexes the last played move (-1 at the root), and colour_ is the
 * side to move.
 */
#include "editors/windows/editpattern.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>

#include "editors/patterndb/patterndb.h"
#include "editors/windows/patterneditor.h"
#include "platform/qt/uiservice.h"

namespace editors {

using knowledge::MOVELEAF;
using knowledge::MOVESIBLING;
using knowledge::MOVESIDE;
using knowledge::pmove;

class PatternBoard : public QWidget {
 public:
  explicit PatternBoard(EditPatternDialog& dialog) : QWidget(&dialog), dialog_(dialog) {
    setFixedSize(217, 217);
    QFont f = font();
    f.setPixelSize(15);
    f.setBold(true);
    setFont(f);
  }

 protected:
  // Paints in three layers: the pattern grid, then the played moves as stones numbered 1, 2, … in
  // play order, then a value label on each cell where the side to move has a candidate next move.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const int cell = EditPatternDialog::CELL, o = EditPatternDialog::ORIGIN;
    drawpattern(painter, dialog_.record(), -1, cell, QPoint(o, o));
    auto cellrect = [&](int c, int r) { return QRect(o + c * cell, o + r * cell, cell, cell); };
    int n = 0;
    for (const auto& p : dialog_.playedmoves()) {
      ++n;
      painter.setPen(Qt::NoPen);
      painter.setBrush(p.colour ? Qt::white : Qt::black);
      painter.drawEllipse(cellrect(p.c, p.r).adjusted(1, 1, -1, -1));
      painter.setPen(p.colour ? Qt::black : Qt::white);
      painter.drawText(cellrect(p.c, p.r), Qt::AlignCenter, QString::number(n));
    }
    painter.setPen(dialog_.tomove() ? Qt::white : Qt::black);
    for (int i : dialog_.nextmoves()) {
      const pmove m = dialog_.moves()[i];
      // The label is the move's value, with "!" added for categories 10 and up, matching the "5!"…
      // entries at codes 10 to 15 of valuenames.
      QString label = QString::number(knowledge::patternmovevalue[m.category()]);
      if (m.category() >= 10) label += QLatin1Char('!');
      // Move cells pack the column in the high nibble and the row in the low one, so 0x52 is
      // column 5, row 2.
      painter.drawText(cellrect(m.cell >> 4, m.cell & 15), Qt::AlignCenter, label);
    }
    painter.setPen(Qt::darkGray);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(3, 3), QPoint(191, 191)));
  }
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint p = event->position().toPoint();
    const int c = (p.x() - EditPatternDialog::ORIGIN) / EditPatternDialog::CELL;
    const int r = (p.y() - EditPatternDialog::ORIGIN) / EditPatternDialog::CELL;
    // The explicit check against ORIGIN is needed because integer division truncates toward zero:
    // a click a few pixels left of the grid would otherwise give column 0.
    if (p.x() < EditPatternDialog::ORIGIN || p.y() < EditPatternDialog::ORIGIN || c > 7 || r > 7) return;
    if (event->button() == Qt::LeftButton) dialog_.leftclick(c, r);
    if (event->button() == Qt::RightButton) dialog_.rightclick(c, r);
  }
  // Forwarding double clicks makes a fast second click count as a second press, so a cell's
  // constraint still steps twice.
  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

 private:
  EditPatternDialog& dialog_;
};

namespace {

const char* const kindnames[9] = {"Normal/No conn", "Cut/Can conn", "Surround/Shared conn", "Kill/Ko conn",
                                  "Invade/Aji conn", "Endgame/Solid conn", "Read cut", "Read shr", "Read Aji"};
// Indexed by the 4-bit move value code that setvalue writes into a move's flags.
const char* const valuenames[16] = {"0",  "1",  "2",  "3",   "4",  "5",   "6",   "8",
                                    "10", "15", "5!", "8!", "10!", "12!", "15!", "20!"};

// The constraint a left click gives a cell.
int nextcell(int bits) {
  switch (bits) {
    case 0: return 6;  // x -> e
    case 6: return 5;  // e -> B
    case 5: return 3;  // B -> W
    case 3: return 4;  // W -> b
    case 4: return 2;  // b -> w
    case 1: return 7;  // s -> O
    default: return 0; // w, O -> x
  }
}

}  // namespace

EditPatternDialog::EditPatternDialog(PatternEditor& editor, int pattern, int file)
    : QDialog(&editor), editor_(editor), pattern_(pattern), file_(file) {
  // The dialog deletes itself when closed, and being non-modal it leaves the editor usable while
  // it is open.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowTitle(QStringLiteral("File %1, Pattern %2").arg(QString::fromLatin1(knowledge::patternfilenames[file])).arg(pattern));
  const patterndb::database& db = editor.db();
  // Copies the record and its subtree of moves, so that Cancel can drop every edit simply by
  // closing.
  record_ = db.data.patterns[pattern];
  if (record_.firstmove != knowledge::NOENTRY) {
    const int n = knowledge::movetreelength(db.data.moves, record_.firstmove);
    for (int i = 0; i < n; ++i) moves_.push_back(db.data.moves[record_.firstmove + i]);
  }

  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  board_ = new PatternBoard(*this);
  left->addWidget(board_);
  left->addWidget(new QLabel(QStringLiteral("Left click to change pattern/make move\nRight click to add move"), this));
  header_ = new QLineEdit(this);
  header_->setObjectName(QStringLiteral("header"));
  header_->setToolTip(QStringLiteral("[<=>][AL][TAUWD] or [NT] or [GH][12]\n<AU includes unsetted, etc"));
  showheader();
  connect(header_, &QLineEdit::editingFinished, this, [this] { readcontrols(); });
  left->addWidget(header_);
  left->addWidget(new QLabel(QStringLiteral("[<=>][AL][TAUWD] or [NT] or [GH][12]   <AU includes unsetted, etc"), this));
  comment_ = new QPlainTextEdit(this);
  // The comment list may be shorter than the pattern list; a pattern without an entry starts with
  // an empty comment.
  if (static_cast<size_t>(pattern) < db.comments.size()) {
    QString comment = QString::fromStdString(db.comments[pattern]);
    while (comment.endsWith(QLatin1Char('\n')) || comment.endsWith(QLatin1Char('\r'))) comment.chop(1);
    comment_->setPlainText(comment);
  }
  comment_->setMaximumHeight(60);
  left->addWidget(comment_);
  layout->addLayout(left);

  auto* right = new QVBoxLayout;
  places_ = new QButtonGroup(this);
  auto* placerow = new QHBoxLayout;
  const std::pair<const char*, int> placenames[3] = {
      {"Corner", knowledge::CLASSCORNER}, {"Edge", knowledge::CLASSEDGE}, {"Anywhere", knowledge::CLASSANYWHERE}};
  for (const auto& [name, place] : placenames) {
    auto* b = new QRadioButton(QString::fromLatin1(name), this);
    b->setChecked(record_.place() == place);
    // Button ids are the place values themselves, so checkedId can be OR-ed straight into
    // classbyte by readcontrols.
    places_->addButton(b, place);
    placerow->addWidget(b);
  }
  connect(places_, &QButtonGroup::idClicked, this, [this](int place) { setplace(place); });
  right->addWidget(new QLabel(QStringLiteral("Location"), this));
  right->addLayout(placerow);
  // Which side plays the next move made on the board; each play turns it.
  colours_ = new QButtonGroup(this);
  auto* colourrow = new QHBoxLayout;
  const char* colournames[2] = {"Black Moves", "White Moves"};
  for (int side = 0; side < 2; ++side) {
    auto* b = new QRadioButton(QString::fromLatin1(colournames[side]), this);
    b->setObjectName(QString::fromLatin1(colournames[side]));
    colours_->addButton(b, side);
    colourrow->addWidget(b);
  }
  connect(colours_, &QButtonGroup::idClicked, this, [this](int side) { setcolour(side); });
  right->addLayout(colourrow);
  kinds_ = new QButtonGroup(this);
  auto* kindgrid = new QGridLayout;
  for (int k = 0; k < 9; ++k) {
    auto* b = new QRadioButton(QString::fromLatin1(kindnames[k]), this);
    b->setChecked(record_.kind() == k);  // a lettered kind checks none
    kinds_->addButton(b, k);
    kindgrid->addWidget(b, k / 3, k % 3);
  }
  connect(kinds_, &QButtonGroup::idClicked, this, [this](int kind) { setkind(kind); });
  right->addWidget(new QLabel(QStringLiteral("Type"), this));
  right->addLayout(kindgrid);
  auto* values = new QGridLayout;
  for (int v = 0; v < 16; ++v) {
    auto* b = new QPushButton(QString::fromLatin1(valuenames[v]), this);
    b->setMaximumWidth(44);
    connect(b, &QPushButton::clicked, this, [this, v] { setvalue(v); });
    values->addWidget(b, v / 8, v % 8);
  }
  right->addWidget(new QLabel(QStringLiteral("Set current\nmove value"), this));
  right->addLayout(values);
  auto* moverow = new QHBoxLayout;
  const std::pair<const char*, void (EditPatternDialog::*)()> movebuttons[3] = {
      {"Back Up", &EditPatternDialog::backup},
      {"Del Move", &EditPatternDialog::deletemove},
      {"Del All Moves", &EditPatternDialog::deleteallmoves}};
  for (const auto& [name, handler] : movebuttons) {
    auto* b = new QPushButton(QString::fromLatin1(name), this);
    b->setObjectName(QString::fromLatin1(name));
    // The pointer to member is copied into the lambda because the movebuttons array goes out of
    // scope when the constructor returns.
    connect(b, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
    moverow->addWidget(b);
  }
  // Two crosses of arrow buttons: the pattern and its anchor.
  auto arrows = [this](const char* title, const QString& prefix, const std::function<void(int, int)>& step) {
    auto* box = new QVBoxLayout;
    box->addWidget(new QLabel(QString::fromLatin1(title), this));
    auto* cross = new QGridLayout;
    const struct {
      const char* text;
      int dc, dr, col, row;
    } keys[4] = {{"^", 0, -1, 1, 0}, {"<", -1, 0, 0, 1}, {">", 1, 0, 2, 1}, {"v", 0, 1, 1, 2}};
    for (const auto& k : keys) {
      auto* b = new QPushButton(QString::fromLatin1(k.text), this);
      b->setObjectName(prefix + QString::fromLatin1(k.text));
      b->setFixedWidth(26);
      // The step function is captured by value because the std::function argument is a temporary
      // that is gone once the constructor returns.
      connect(b, &QPushButton::clicked, this, [step, dc = k.dc, dr = k.dr] { step(dc, dr); });
      cross->addWidget(b, k.row, k.col);
    }
    box->addLayout(cross);
    return box;
  };
  moverow->addLayout(arrows("Move pattern", QStringLiteral("pattern"), [this](int dc, int dr) { shift(dc, dr); }));
  moverow->addLayout(arrows("Move\ncorner", QStringLiteral("corner"), [this](int dc, int dr) { moveanchor(dc, dr); }));
  right->addLayout(moverow);
  auto* okrow = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  connect(ok, &QPushButton::clicked, this, &EditPatternDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &EditPatternDialog::reject);
  okrow->addStretch();
  okrow->addWidget(ok);
  okrow->addWidget(cancel);
  right->addStretch();
  right->addLayout(okrow);
  layout->addLayout(right);
  // colour_ is not changed in the constructor, so this checks the radio for the side set when the
  // dialog was created.
  colours_->button(colour_)->setChecked(true);
}

EditPatternDialog::~EditPatternDialog() {
  // Without this, editingFinished could fire readcontrols on a dialog that is already partly
  // destroyed.
  header_->disconnect(this);  // its focus may leave while the children go
  // When the editor itself is going, its children go with it: it is no
  // longer an editor to tell.
  if (!closed_ && qobject_cast<PatternEditor*>(parentWidget())) editor_.dialogclosed();
}

QWidget* EditPatternDialog::board() const { return board_; }

void EditPatternDialog::say(const char* text) { platform::ui().message(QString::fromLatin1(text)); }

// Keeps the colour radio in step with colour_, which plays, backups and deletions all toggle, then
// schedules a repaint of the board.
void EditPatternDialog::redraw() {
  if (colours_)
    if (auto* b = colours_->button(colour_); b && !b->isChecked()) b->setChecked(true);
  board_->update();
}

void EditPatternDialog::setcolour(int side) {
  if (!readcontrols()) {
    redraw();  // the radio goes back to the side that still plays
    return;
  }
  colour_ = side & 1;
  redraw();
}

// The tree is stored in preorder: a move's first reply sits right after it, and MOVESIBLING links
// it to the next alternative after its own subtree. Candidates are therefore the root siblings
// when current_ is -1, none when the current move is a leaf, and otherwise the chain of siblings
// starting at current_ + 1, kept only where the move's side equals colour_.
std::vector<int> EditPatternDialog::nextmoves() const {
  std::vector<int> out;
  if (moves_.empty()) return out;
  int j = 0;
  if (current_ >= 0) {
    if (moves_[current_].flags & MOVELEAF) return out;
    j = current_ + 1;
  }
  for (; j >= 0 && j < static_cast<int>(moves_.size()); j = knowledge::nextsibling(moves_, j))
    if (moves_[j].side() == colour_) out.push_back(j);
  return out;
}

void EditPatternDialog::leftclick(int c, int r) {
  for (int i : nextmoves()) {
    // A click on a candidate move plays it. Any other click cycles that cell's constraint through
    // nextcell.
    if (moves_[i].cell == ((c << 4) | r)) {
      if (static_cast<int>(played_.size()) >= MAXPLAYED) return say("Too many moves played");
      // Stores current_ as the position to return to on backup.
      played_.push_back({c, r, colour_, current_});
      current_ = i;
      colour_ ^= 1;
      redraw();
      return;
    }
  }
  setpatterncell(record_, c, r, nextcell(patterncell(record_, c, r)));
  redraw();
}

void EditPatternDialog::rightclick(int c, int r) {
  // Only a cell whose constraint is 6 (the "e" step of nextcell) can take a move.
  if (patterncell(record_, c, r) != 6) return say("Nonempty point - illegal move");
  if (static_cast<int>(moves_.size()) >= MAXMOVES) return say("Too many moves in this pattern");
  if (static_cast<int>(played_.size()) >= MAXPLAYED) return say("Too many moves played");
  for (const played& p : played_)
    if (p.c == c && p.r == r) say("Warning: previous move on this poiint");
  // A new move starts with value code 1, as a leaf, with the side bit taken from the side to move.
  pmove m{static_cast<uint8_t>((c << 4) | r), static_cast<uint8_t>(1 | MOVELEAF | (colour_ ? MOVESIDE : 0))};
  int at;
  if (moves_.empty()) {
    at = 0;
  } else if (current_ < 0) {
    m.flags |= MOVESIBLING;
    at = 0;
  } else if (moves_[current_].flags & MOVELEAF) {
    moves_[current_].flags &= static_cast<uint8_t>(~MOVELEAF);
    at = current_ + 1;
  } else {
    // Otherwise the move goes after the whole subtree of the last reply. For example, if the
    // replies start at 4 and 6, and the subtree of 6 has length 3, the new move is inserted at 9
    // and 6 gains the sibling flag.
    int j = current_ + 1;
    for (int k = knowledge::nextsibling(moves_, j); k >= 0; k = knowledge::nextsibling(moves_, k)) j = k;
    const int length = knowledge::movetreelength(moves_, j);
    if (length <= 0) return say("cant find last sibling");
    moves_[j].flags |= MOVESIBLING;
    at = j + length;
  }
  moves_.insert(moves_.begin() + at, m);
  played_.push_back({c, r, colour_, current_});
  current_ = at;
  colour_ ^= 1;
  redraw();
}

void EditPatternDialog::setvalue(int code) {
  if (moves_.empty()) return say("Pattern has no moves");
  if (current_ < 0) return say("Make the move first!");
  // Replaces only the low four bits of the flags, keeping the leaf, sibling and side bits.
  moves_[current_].flags = static_cast<uint8_t>((moves_[current_].flags & ~15) | (code & 15));
  redraw();
}

void EditPatternDialog::backup() {
  if (played_.empty()) return say("At root - no moves");
  current_ = played_.back().before;
  played_.pop_back();
  // Each played move toggled the side, so stepping back one move toggles it again.
  colour_ ^= 1;
  redraw();
}

void EditPatternDialog::deletemove() {
  if (current_ < 0) return say("No moves showing.");
  // Only the last move of a line can go; removing an inner move would orphan its subtree.
  if (!(moves_[current_].flags & MOVELEAF)) return say("Not end of sequence.");
  const bool hadsibling = moves_[current_].flags & MOVESIBLING;
  int previous = -1;  // the alternative whose line the removed move followed
  for (int k = 0; k < current_; ++k)
    if (knowledge::nextsibling(moves_, k) == current_) previous = k;
  // A move with a sibling after it needs no relinking, because that sibling slides into its slot.
  // Without one, the move before it in the sibling chain loses its sibling flag, or, for an only
  // reply, the parent right before it becomes a leaf again.
  if (!hadsibling) {
    if (previous >= 0) {
      moves_[previous].flags &= static_cast<uint8_t>(~MOVESIBLING);
    } else if (current_ > 0) {
      moves_[current_ - 1].flags |= MOVELEAF;
    }
  }
  moves_.erase(moves_.begin() + current_);
  // Returns to the position before the deleted move and restores the side to move.
  backup();
}

void EditPatternDialog::deleteallmoves() {
  if (!readcontrols()) return;
  moves_.clear();
  played_.clear();
  current_ = -1;
  // After the tree is cleared, black is to move again.
  colour_ = 0;
  redraw();
}

void EditPatternDialog::shiftdown() { shift(0, 1); }
void EditPatternDialog::shiftup() { shift(0, -1); }
void EditPatternDialog::shiftleft() { shift(-1, 0); }
void EditPatternDialog::shiftright() { shift(1, 0); }

// Moves every cell, attribute point, move and the anchor one cell by
// (dc, dr). Cells that would leave the grid must be free ("x"; for a left
// shift also off the board); the cells that come in are off the board or
// free by the pattern's place, and the place follows the shift.
void EditPatternDialog::shift(int dc, int dr) {
  // The header is read first so that the shift works on the current header fields.
  if (!readcontrols()) return;
  knowledge::newpattern& q = record_;
  const int place = q.place();
  const bool corner = place == knowledge::CLASSCORNER;
  const bool topleftoff = patterncell(q, 0, 0) == 7;
  int fill = 0;
  int newplace = place;
  if (dr != 0) {
    // A downward shift loses row 7 and an upward shift loses row 0. The row that comes in is
    // off-board for a corner pattern, which becomes an edge pattern.
    const int leaving = dr > 0 ? 7 : 0;
    for (int c = 0; c < 8; ++c)
      if (patterncell(q, c, leaving) != 0) return say("Can't push valid points off edge of pattern");
    fill = corner ? 7 : 0;
    if (corner) newplace = knowledge::CLASSEDGE;
  } else if (dc > 0) {
    for (int r = 0; r < 8; ++r)
      if (patterncell(q, 7, r) != 0) return say("Can't push valid points off edge of pattern");
    // A right shift brings in column 0: it is off-board unless the pattern already lies anywhere
    // with a free top-left cell.
    fill = place != knowledge::CLASSANYWHERE || topleftoff ? 7 : 0;
    newplace = knowledge::CLASSANYWHERE;
  } else {
    for (int r = 0; r < 8; ++r) {
      const int cell = patterncell(q, 0, r);
      if (cell != 0 && cell != 7) return say("Can't push valid points off edge of pattern");
    }
    fill = 0;
    newplace = topleftoff ? knowledge::CLASSEDGE : knowledge::CLASSANYWHERE;
  }
  knowledge::newpattern moved = q;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      const int fromc = c - dc, fromr = r - dr;
      const bool inside = fromc >= 0 && fromc < 8 && fromr >= 0 && fromr < 8;
      setpatterncell(moved, c, r, inside ? patterncell(q, fromc, fromr) : fill);
    }
  // classbyte keeps the kind in its low six bits and the place in the top two, as the masks in
  // setkind and setplace show.
  moved.classbyte = static_cast<uint8_t>((q.classbyte & 0x3F) | newplace);
  // A cell (column << 4 | row) one step on, or -1 when it would leave the grid.
  auto step = [dc, dr](int cell) {
    const int c = (cell >> 4) + dc, r = (cell & 15) + dr;
    return c < 0 || c > 7 || r < 0 || r > 7 ? -1 : (c << 4) | r;
  };
  // Attribute cells end at the first 0xFF or after eight entries. A cell that would leave the grid
  // keeps its old place, with a warning.
  for (int i = 0; i < 8 && moved.attrcell[i] != 0xFF; ++i) {
    const int to = step(moved.attrcell[i]);
    if (to < 0) say("Attribute pushed off edge");
    else moved.attrcell[i] = static_cast<uint8_t>(to);
  }
  // size packs width and height as nibbles, so the anchor cell is one less in each. For example,
  // size 0x53 gives anchor 0x42; a right shift makes it 0x52, and adding 0x11 gives size 0x63.
  const int anchor = step(((q.width() - 1) << 4) | (q.height() - 1));
  if (anchor >= 0) moved.size = static_cast<uint8_t>(anchor + 0x11);
  for (pmove& m : moves_) {
    const int to = step(m.cell);
    if (to < 0) say("Move will go off edge");
    else m.cell = static_cast<uint8_t>(to);
  }
  for (played& p : played_) {
    const int to = step((p.c << 4) | p.r);
    // A played stone that would leave the grid keeps its old coordinates.
    if (to >= 0) p.c = to >> 4, p.r = to & 15;
  }
  // q refers to record_, so the copy is written back only after every check has passed.
  q = moved;
  checkradios();
  showheader();
  redraw();
}

void EditPatternDialog::moveanchor(int dc, int dr) {
  // Keeps the anchor on the grid, so width and height stay between 1 and 8.
  const int c = record_.width() - 1 + dc, r = record_.height() - 1 + dr;
  if (c < 0 || c > 7 || r < 0 || r > 7) return;
  record_.size = static_cast<uint8_t>(((c + 1) << 4) | (r + 1));
  redraw();
}

void EditPatternDialog::showheader() {
  QString header = QString::fromStdString(patterndb::patternheader(record_));
  // The database header may span several lines, but the line edit shows a single line.
  header.replace(QLatin1Char('\n'), QLatin1Char(' '));
  header_->setText(header.trimmed());
}

void EditPatternDialog::checkradios() {
  if (auto* b = places_ ? places_->button(record_.place()) : nullptr) b->setChecked(true);
  if (!kinds_) return;
  if (auto* b = kinds_->button(record_.kind())) {
    b->setChecked(true);
  } else if (auto* checked = kinds_->checkedButton()) {
    // A lettered kind has no button: none is checked.
    kinds_->setExclusive(false);
    checked->setChecked(false);
    kinds_->setExclusive(true);
  }
}

bool EditPatternDialog::readcontrols() {
  knowledge::newpattern q = record_;
  std::vector<std::string> errors;
  // Parses into a copy, so a bad header leaves record_ unchanged.
  if (!patterndb::readpatternheader(header_->text().trimmed().toStdString(), file_, q, errors)) {
    // The reader names a file and line; the dialog has one line.
    std::string reason = errors.empty() ? std::string("Bad type format: ") : errors.front();
    const size_t colon = reason.find(": ");
    // Drops everything up to the first ": ", leaving just the message.
    if (colon != std::string::npos) reason.erase(0, colon + 2);
    say(reason.c_str());
    return false;
  }
  // The radios decide the place, and the kind when one is checked.
  const int kind = kinds_->checkedId() >= 0 ? kinds_->checkedId() : q.kind();
  const int place = places_->checkedId() >= 0 ? places_->checkedId() : q.place();
  q.classbyte = static_cast<uint8_t>(kind | place);
  record_ = q;
  checkradios();
  redraw();
  return true;
}

void EditPatternDialog::setkind(int kind) {
  // Writes only the kind bits, so the place set by the radios is kept.
  record_.classbyte = static_cast<uint8_t>((record_.classbyte & 0xC0) | (kind & 0x3F));
  checkradios();
  showheader();
}

void EditPatternDialog::setplace(int place) {
  record_.classbyte = static_cast<uint8_t>((record_.classbyte & 0x3F) | place);
  checkradios();
  showheader();
  redraw();
}

void EditPatternDialog::accept() {
  if (!readcontrols()) return;
  // The comment is the rest of the pattern's first text line.
  QString text = comment_->toPlainText();
  text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  std::string comment = text.toStdString();
  // If the editor refuses the pattern, the dialog stays open with its edits intact.
  if (!editor_.storepattern(pattern_, record_, moves_, comment)) return;
  // Set before notifying the editor, so neither the destructor nor a later reject tells it a
  // second time.
  closed_ = true;
  editor_.dialogclosed();
  QDialog::accept();
}

void EditPatternDialog::reject() {
  if (!closed_) {
    closed_ = true;
    editor_.dialogclosed();
  }
  QDialog::reject();
}

}  // namespace editors
