/*
 * Builds, lays out and updates a Qt panel showing a game document's players, whose move it is,
 * both clocks, captures, a move slider and a busy bar, and it runs the document's clocks. The
 * constructor creates the child widgets and wires the buttons, the slider and a repeating QTimer.
 * It then calls refresh and showtomove to fill them. Each tick measures real time with a
 * QElapsedTimer, advances the progress bar while the document is busy or scoring, and subtracts
 * the elapsed time from the clock of the side to move. resizeEvent recomputes the two columns and
 * shrinks fonts through fittext.
 */
#include "gamewindow/statuspanel.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QTimer>

#include <algorithm>

#include "gamewindow/messages.h"

namespace gamewindow {
namespace {

// The label fills its own background, which lets the Window colour that paintclock sets show
// behind a clock's text.
QLabel* centred(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  label->setAutoFillBackground(true);
  return label;
}

}  // namespace

StatusPanel::StatusPanel(StatusDocument& document, QWidget* parent)
    : QWidget(parent), document_(document) {
  slider_ = new QSlider(Qt::Horizontal, this);
  blacktomove_ = centred(QStringLiteral("Black to move"), this);
  whitetomove_ = centred(QStringLiteral("White"), this);
  blackbutton_ = new QPushButton(QStringLiteral("Computer"), this);
  whitebutton_ = new QPushButton(QStringLiteral("Computer"), this);
  blackclock_ = centred(QStringLiteral("0:00:00"), this);
  whiteclock_ = centred(QStringLiteral("0:00:00"), this);
  blacktaken_ = centred(QStringLiteral("0"), this);
  takenby_ = centred(QStringLiteral("Taken by"), this);
  whitetaken_ = centred(QStringLiteral("0"), this);
  progress_ = new QProgressBar(this);
  // The bar runs from 0 to 23. tick adds one per tick while the engine works and wraps to 0 after
  // 23, so at the 1000 ms interval it cycles about every 24 seconds.
  progress_->setRange(0, 23);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  setMinimumSize(200, 170);

  // Button 0 is black and button 1 is white. pressed turns the click into a new computer-colour
  // code.
  connect(blackbutton_, &QPushButton::clicked, this, [this] { pressed(0); });
  connect(whitebutton_, &QPushButton::clicked, this, [this] { pressed(1); });
  connect(slider_, &QSlider::actionTriggered, this, [this](int) {
    // Follow the slider while it moves; the end of a drag changes nothing.
    const int number = slider_->sliderPosition();
    document_.gotomovenumber(number);
    slider_->setValue(number);
  });

  timer_ = new QTimer(this);
  timer_->setInterval(timerinterval);
  // Passes the elapsed milliseconds of a monotonic clock, so tick charges real time even when
  // timer messages arrive late or are merged.
  connect(timer_, &QTimer::timeout, this, [this] { tick(ticks_.elapsed()); });
  ticks_.start();
  // lastticks_ starts at the start reading, so the first tick charges only the time since
  // construction.
  lastticks_ = ticks_.elapsed();
  timer_->start();
  // If the timer fails to start, this is reported once. The panel still shows everything, but no
  // clock counts down.
  if (!timer_->isActive()) showmessage("Can't get timer");

  refresh();
  showtomove(document_.recordcolourtomove());
}

bool StatusPanel::timerrunning() const { return timer_->isActive(); }

void StatusPanel::refresh() {
  blackbutton_->setText(playerbutton(0));
  whitebutton_->setText(playerbutton(1));
  blacktaken_->setText(takentext(0));
  whitetaken_->setText(takentext(1));
  const QSignalBlocker block(slider_);
  // A negative move count is treated as 0, so the slider's range never ends below its start.
  slider_->setRange(0, std::max(document_.movecount(), 0));
  slider_->setValue(document_.movenumber());
  fitall();
  // Once the game is over, neither label says "to move". Otherwise the labels keep what showtomove
  // last set.
  if (document_.gameisover()) {
    whitetomove_->setText(QStringLiteral("White"));
    blacktomove_->setText(QStringLiteral("Black"));
  }
}

QString StatusPanel::playerbutton(int colour) const {
  return QString::fromStdString(document_.playername(colour));
}

QString StatusPanel::takentext(int colour) const {
  // Without a record the count shows 0, and the document's taken() is not called.
  return document_.hasrecord() ? QString::number(document_.taken(colour)) : QStringLiteral("0");
}

QString StatusPanel::tomovetext(int colour) const {
  return colour == 0 ? blacktomove_->text() : whitetomove_->text();
}

int StatusPanel::progress() const { return progress_->value(); }

void StatusPanel::showtomove(int colour) {
  if (document_.gameisover()) {
    // After the last move nobody is to move.
    whitetomove_->setText(QStringLiteral("White"));
    blacktomove_->setText(QStringLiteral("Black"));
  } else if (colour == 1) {
    whitetomove_->setText(QStringLiteral("White to move"));
    blacktomove_->setText(QStringLiteral("Black"));
  } else {
    whitetomove_->setText(QStringLiteral("White"));
    blacktomove_->setText(QStringLiteral("Black to move"));
  }
  // Each change of turn restarts the busy bar at 0.
  progress_->setValue(0);
  showclocks(colour);
}

QString StatusPanel::clocklabel(int colour) const {
  return colour == 0 ? blackclock_->text() : whiteclock_->text();
}

ClockColour StatusPanel::clockshade(int colour) const {
  const GameClocks& c = document_.clocks();
  return clockcolour(c.clock[colour], c.otstones[colour], c.ottime[colour]);
}

void StatusPanel::paintclock(int colour) {
  QLabel* label = colour == 0 ? blackclock_ : whiteclock_;
  // Starts each time from the panel's own palette, so a clock that returns to normal loses its
  // earlier red or yellow.
  QPalette palette = this->palette();
  switch (clockshade(colour)) {
    case ClockColour::red: palette.setColor(QPalette::Window, QColor(255, 75, 75)); break;
    case ClockColour::yellow: palette.setColor(QPalette::Window, QColor(255, 255, 0)); break;
    case ClockColour::normal: break;
  }
  label->setPalette(palette);
}

void StatusPanel::showclocks(int colour) {
  const GameClocks& c = document_.clocks();
  for (int side : {0, 1}) {
    QLabel* label = side == 0 ? blackclock_ : whiteclock_;
    label->setText(QString::fromStdString(clocktext(c.clock[side], c.otstones[side], c.otperiods[side])));
    paintclock(side);
  }
  // Only a real colour, 0 or 1, sends that clock's text to the status bar. Colour 2 (none) sends
  // nothing.
  if (statusbar_ && (colour == 0 || colour == 1)) statusbar_(clocklabel(colour));
}

void StatusPanel::tick(std::int64_t nowticks) {
  // lastticks_ moves on at every tick, including those that return early below, so time that
  // passes while the clock may not run is never charged later.
  const std::int64_t elapsed = timerelapsed(nowticks, lastticks_);
  lastticks_ = nowticks;
  if (document_.busy() || document_.scoreswaiting()) {
    // For example, a value of 22 goes to 23, and 23 (the maximum) goes back to 0.
    progress_->setValue(progress_->value() >= progress_->maximum() ? 0 : progress_->value() + 1);
  }
  if (!document_.hasrecord() || !document_.clockmayrun()) return;
  // The owner's check can hold the clock. With no check set, the clock runs.
  if (windowcheck_ && !windowcheck_()) return;
  const int computer = document_.computercolour();
  int colour = document_.recordcolourtomove();
  // While the engine is thinking, its colour's clock runs, even if the record says the other side
  // is to move.
  if (document_.busy() && (computer == 0 || computer == 1)) colour = computer;
  if (colour != 0 && colour != 1) return;
  GameClocks& c = document_.clocks();
  // For example, 60000 left with 1000 elapsed leaves 59000. outoftime is called on every tick
  // while the clock stays below 0, not only on the first.
  c.clock[colour] -= elapsed;
  if (c.clock[colour] < 0) document_.outoftime(colour);
  showclocks(colour);
}

// Pressing black turns code 3 into 1, 1 into 3 and 0 into 2, and any other code into 0. Pressing
// white mirrors this: 3 into 0, 0 into 3, 1 into 2, anything else into 1. For example, with code
// 2, black gives 0 and white gives 1.
void StatusPanel::pressed(int colour) {
  const int now = document_.computercolour();
  // A ranked game refuses the move to code 2 with a message and leaves the code as it was.
  auto neither = [this] {
    if (document_.ranked()) {
      showmessage("You can't change the computer color during a ranked game.");
      return;
    }
    document_.computerplays(2);
  };
  if (colour == 0) {
    switch (now) {
      case 3: document_.computerplays(1); break;
      case 0: neither(); break;
      case 1: document_.computerplays(3); break;
      default: document_.computerplays(0); break;
    }
  } else {
    switch (now) {
      case 3: document_.computerplays(0); break;
      case 0: document_.computerplays(3); break;
      case 1: neither(); break;
      default: document_.computerplays(1); break;
    }
  }
  // Rereads the document so the button texts follow the new code.
  refresh();
}

int StatusPanel::neededheight() const {
  // Adds each row's taller side plus a 5-pixel gap, the same spacing resizeEvent uses.
  int y = slider_->sizeHint().height() + 5;
  const std::pair<QWidget*, QWidget*> rows[] = {
      {blacktomove_, whitetomove_}, {blackbutton_, whitebutton_}, {blackclock_, whiteclock_}};
  for (const auto& [left, right] : rows) y += std::max(left->sizeHint().height(), right->sizeHint().height()) + 5;
  return y + blacktaken_->sizeHint().height() + 5 + progress_->sizeHint().height();
}

bool StatusPanel::textsfit() const {
  for (const QWidget* w : {static_cast<QWidget*>(blacktomove_), static_cast<QWidget*>(whitetomove_),
                           static_cast<QWidget*>(blackclock_), static_cast<QWidget*>(whiteclock_),
                           static_cast<QWidget*>(takenby_)}) {
    const auto* label = static_cast<const QLabel*>(w);
    if (label->fontMetrics().horizontalAdvance(label->text()) > label->width()) return false;
  }
  for (const QPushButton* b : {blackbutton_, whitebutton_}) {
    // A button needs 8 more pixels than its text for its frame.
    if (b->fontMetrics().horizontalAdvance(b->text()) + 8 > b->width()) return false;
  }
  // The texts fit only if every width check passes and the rows' total height is within the panel.
  return neededheight() <= height();
}

void StatusPanel::fittext(QWidget* widget, const QString& text, int width) {
  // A button's frame takes a few pixels of its width.
  const int room = width - (qobject_cast<QPushButton*>(widget) ? 10 : 2);
  // The first call stores the widget's font as "fullfont", so every later fit starts from the full
  // size rather than from a font already shrunk.
  if (!widget->property("fullfont").isValid()) widget->setProperty("fullfont", widget->font());
  const QFont full = widget->property("fullfont").value<QFont>();
  QFont fitted = full;
  // A font set in points has no pixel size, so QFontInfo supplies the pixel size it resolves to.
  int size = full.pixelSize() > 0 ? full.pixelSize() : QFontInfo(full).pixelSize();
  while (size > smallesttext && QFontMetrics(fitted).horizontalAdvance(text) > room) fitted.setPixelSize(--size);
  if (widget->font() != fitted) widget->setFont(fitted);
}

void StatusPanel::fitall() {
  // Before the first resize the column width is unknown, so nothing is fitted.
  if (column_ <= 0) return;
  // The to-move labels are fitted to their longest text, so their font doesn't change as the turn
  // passes.
  fittext(blacktomove_, QStringLiteral("Black to move"), column_);
  fittext(whitetomove_, QStringLiteral("White to move"), column_);
  fittext(blackbutton_, blackbutton_->text(), column_);
  fittext(whitebutton_, whitebutton_->text(), column_);
  fittext(blackclock_, blackclock_->text(), column_);
  fittext(whiteclock_, whiteclock_->text(), column_);
}

void StatusPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int W = width();
  slider_->setGeometry(0, 0, W, slider_->sizeHint().height());
  // Each column is 40% of the width. For example, W = 300 gives a = 120. Since 255 < 300, d = 6,
  // leftx = 24 and rightx = 156, which pulls both columns toward the centre.
  const int a = 4 * W / 10;
  column_ = a;
  fitall();
  int leftx = 0, rightx = W - a;
  // On a panel about 75 pixels wide or less, the columns stay flush against the edges.
  if (2 * a + 15 < W) {
    const int d = (W - 2 * a) / 10;
    leftx = W / 2 - d - a;
    rightx = W / 2 + d;
  }
  int y = slider_->height() + 5;
  auto place = [&](QWidget* left, QWidget* right) {
    const int h = std::max(left->sizeHint().height(), right->sizeHint().height());
    left->setGeometry(leftx, y, a, h);
    right->setGeometry(rightx, y, a, h);
    y += h + 5;
  };
  place(blacktomove_, whitetomove_);
  place(blackbutton_, whitebutton_);
  place(blackclock_, whiteclock_);
  const int h = blacktaken_->sizeHint().height();
  // Each count takes the middle half of its column.
  blacktaken_->setGeometry(leftx + a / 4, y, a / 2, h);
  whitetaken_->setGeometry(rightx + a / 4, y, a / 2, h);
  // gapleft is the right edge of the black count and gapright is the left edge of the white count.
  const int gapleft = leftx + a / 4 + a / 2, gapright = rightx + a / 4;
  // "Taken by" stands between the two counts without covering them.
  fittext(takenby_, takenby_->text(), gapright - gapleft);
  // Never less than 1 pixel wide, even when the two counts meet.
  takenby_->setGeometry(gapleft, y, std::max(gapright - gapleft, 1), h);
  const int ph = progress_->sizeHint().height();
  // The progress bar sits at the bottom edge, whatever space the rows leave above it.
  progress_->setGeometry(0, height() - ph, W, ph);
}

}  // namespace gamewindow
