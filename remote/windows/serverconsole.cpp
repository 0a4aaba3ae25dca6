/*
 * Builds the Go server console: a read-only output above a one-line command input, placed by hand
 * in `layoutchildren` rather than by a Qt layout. Size and place go both ways with the settings:
 * `place` reads and clamps them, `resizeEvent` and `moveEvent` write them back. The `sizeready_`
 * and `moveready_` flags decide when events may write. Entered lines go to the handler given at
 * construction, and `print` appends text at the end.
 */
#include "remote/windows/serverconsole.h"

#include "platform/qt/gosettings.h"

#include <QFont>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace remote {

namespace {

QFont consolefont() {
  QFont font(QStringLiteral("Courier"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(14);
  font.setWeight(QFont::DemiBold);
  return font;
}

QSize desktopsize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Falls back to 1024 by 768 when there is no primary screen.
  return screen ? screen->geometry().size() : QSize(1024, 768);
}

}  // namespace

server::server(QWidget* parent, CommandHandler oncommand)
    : QDialog(parent), oncommand_(std::move(oncommand)) {
  setWindowTitle(QStringLiteral("Go Server Console"));
  setModal(false);
  setSizeGripEnabled(true);
  // A console left open never keeps the program running.
  setAttribute(Qt::WA_QuitOnClose, false);
  output_ = new QPlainTextEdit(this);
  output_->setObjectName(QStringLiteral("output"));
  output_->setReadOnly(true);
  output_->setUndoRedoEnabled(false);
  output_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // The text ends with a line end, so one more block than lines kept.
  output_->setMaximumBlockCount(keptlines + 1);
  input_ = new QLineEdit(this);
  input_->setObjectName(QStringLiteral("input"));
  const QFont font = consolefont();
  output_->setFont(font);
  input_->setFont(font);
  connect(input_, &QLineEdit::returnPressed, this, &server::entered);
  // `sizeready_` is already set, so the resize made by `place` is stored and raised to the
  // minimum. `moveready_` is set only afterwards, so the first move is not written back.
  sizeready_ = true;
  place();
  moveready_ = true;
}

// Output that arrives while the console is being destroyed is dropped by `print`.
server::~server() { closing = true; }

void server::place() {
  platform::Settings& s = platform::gosettings();
  // These are references into the settings, so the clamped values are written back. On a 1920-wide
  // screen, x = 2500 becomes 1820 and x = -30 becomes 0.
  int& x = s[platform::IntName("Console x")];
  int& y = s[platform::IntName("Console y")];
  const QSize desktop = desktopsize();
  x = std::min(std::max(x, 0), desktop.width() - 100);
  y = std::min(std::max(y, 0), desktop.height() - 100);
  // The flag is off only for this move and then restored, so a call after construction keeps
  // storing later moves.
  const bool wasready = moveready_;
  moveready_ = false;
  move(x, y);
  moveready_ = wasready;
  // A floor of 50 by 25 here; once `sizeready_` is set, `resizeEvent` raises the size to
  // `minwidth` by `minheight`.
  resize(std::max(s[platform::IntName("Console Width")], 50),
         std::max(s[platform::IntName("Console Height")], 25));
}

void server::print(std::string_view text) {
  if (closing) return;
  QString out = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // Dropping "\r" keeps CR-LF server lines from showing stray characters.
  out.remove(QLatin1Char('\r'));
  QTextCursor cursor = output_->textCursor();
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(out);
  output_->setTextCursor(cursor);
  // Scrolls to the end so the newest text is always in view.
  output_->verticalScrollBar()->setValue(output_->verticalScrollBar()->maximum());
}

void server::entered() {
  // At most `maxcommand` characters are passed on. The field is cleared before the handler runs,
  // so the handler may fill it again.
  const QString text = input_->text().left(maxcommand);
  input_->clear();
  if (oncommand_) oncommand_(text.toStdString());
}

// Close box and Escape only hide the console; `visible` records this for the client, and the
// window is not destroyed.
void server::reject() {
  hide();
  visible = false;
}

void server::layoutchildren() {
  const int inputheight = input_->sizeHint().height();
  const QRect area = rect();
  input_->setGeometry(0, area.height() - inputheight, area.width(), inputheight);
  // The output takes the rest of the height less a 2-pixel gap, and never a negative height.
  output_->setGeometry(0, 0, area.width(), std::max(area.height() - inputheight - 2, 0));
}

void server::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Sizes are stored only in the normal state. A size below the minimum, for example 200 by 80, is
  // stored as 300 by 100 and asked for again; the `resizeEvent` that follows does the layout, so
  // this one returns early.
  if (sizeready_ && !isMinimized() && !isMaximized()) {
    const int width = std::max(event->size().width(), minwidth);
    const int height = std::max(event->size().height(), minheight);
    platform::Settings& s = platform::gosettings();
    s[platform::IntName("Console Width")] = width;
    s[platform::IntName("Console Height")] = height;
    if (width != event->size().width() || height != event->size().height()) {
      resize(width, height);
      return;
    }
  }
  layoutchildren();
}

void server::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  // Minimised positions are not stored, so the console comes back where the user left it.
  if (!moveready_ || isMinimized()) return;
  platform::Settings& s = platform::gosettings();
  s[platform::IntName("Console x")] = pos().x();
  s[platform::IntName("Console y")] = pos().y();
}

}  // namespace remote
