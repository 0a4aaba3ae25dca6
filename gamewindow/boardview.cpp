/*
 * Keeps the board widget's picture in step with the document and turns mouse, wheel and focus
 * input into document calls. rebuild() prepares the images for the widget size, board size,
 * coordinates, flip and rotation. compose() then makes a fresh composite from their background and
 * repaints every point into it, so it must follow rebuild(). A paint rebuilds and composes only
 * when the images or the composite no longer fit, then repaints the changed points and copies the
 * composite to the window. Without a record the board is laid out for 19 lines and clicks are
 * ignored.
 */
#include "gamewindow/boardview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace gamewindow {
namespace {

// Wheel notches are shared by every board view, as one wheel drives them.
int wheelaccumulator = 0;

}  // namespace

BoardView::BoardView(BoardViewDocument& document, QWidget* parent)
    : QWidget(parent), document_(document), wood_(WoodGrain::program()) {
  // The composite covers the whole widget, so Qt need not clear it first; tracking delivers moves
  // without a button, which set the cursor.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(60, 60);
}

BoardGeometry BoardView::geometry() const {
  return boardgeometry(width(), height(), document_.hasrecord() ? document_.boardsize() : 19,
                       coordinates_);
}

QPoint BoardView::centreof(int column, int row) const {
  const BoardGeometry g = geometry();
  // For example, with originx 10 and cell 20, column 2 has its centre at x 10 + 40 + 10 = 60.
  return {g.originx + column * g.cell + g.cell / 2, g.originy + row * g.cell + g.cell / 2};
}

void BoardView::setcoordinates(bool on) {
  coordinates_ = on;
  // Before the first paint nothing is built, and paintEvent builds it then, so only the flag
  // changes.
  if (images_.built()) {
    rebuild();
    compose();
    update();
  }
}

void BoardView::setgraphics(const StoneSettings& settings) {
  settings_ = settings;
  rebuild();
  compose();
  // Resets both caches, so the next paint repaints every point and its mark from the new images.
  repaint_.clear();
  update();
}

bool BoardView::rebuild() {
  const int n = document_.hasrecord() ? document_.boardsize() : 19;
  return images_.build(width(), height(), n, coordinates_, document_.flip(), document_.rotation(),
                       settings_, wood_);
}

bool BoardView::compose() {
  // A zero-sized widget would give a null image, so the size is at least 1 by 1; RGB32 is 4 bytes
  // per pixel, which the row copy counts on.
  composite_ = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
  if (composite_.isNull()) return false;
  // Forgetting the drawn stones makes drawpoints repaint each point over the fresh background.
  repaint_.cleardrawnstones();
  if (images_.built()) {
    // Copies row by row, clipped to the smaller of the two images in each direction.
    for (int y = 0; y < std::min(composite_.height(), images_.background().height()); ++y) {
      std::copy_n(images_.background().constScanLine(y),
                  4 * std::min(composite_.width(), images_.background().width()),
                  composite_.scanLine(y));
    }
    lastrepainted_ = repaint_.drawpoints(composite_, images_, document_, widelines_);
  }
  return true;
}

void BoardView::updateview(int hint) {
  // Compares against the board size the images were built for, so a size change invalidates
  // everything.
  const Invalidation change = repaint_.update(document_, geometry(), images_.boardsize(), hint);
  if (change.whole) {
    // hintlater only schedules a paint; any other hint paints before returning.
    if (hint != hintlater) {
      repaint();
    } else {
      update();
    }
    return;
  }
  // No changed cells means no paint at all.
  if (change.rects.empty()) return;
  QRegion region;
  for (const QRect& rect : change.rects) region += rect;
  if (hint != hintlater) {
    repaint(region);
  } else {
    update(region);
  }
}

void BoardView::paintEvent(QPaintEvent*) {
  const int n = document_.hasrecord() ? document_.boardsize() : 19;
  // Only the two low bits of the rotation count, so rotation 5 matches built rotation 1.
  if (!images_.built() || images_.boardsize() != n || images_.flip() != document_.flip() ||
      images_.rotation() != (document_.rotation() & 3) || composite_.size() != size()) {
    rebuild();
    compose();
  }
  // Records the transform this paint uses, for the next change notification to compare against.
  repaint_.setpainted(document_.flip(), document_.rotation() & 3);
  lastrepainted_ = repaint_.drawpoints(composite_, images_, document_, widelines_);
  QPainter painter(this);
  painter.drawImage(0, 0, composite_);
}

void BoardView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (images_.built()) {
    rebuild();
    compose();
  }
}

BoardPoint BoardView::pointunder(const QPoint& position) const {
  if (!document_.hasrecord()) return {};
  return pointat(position.x(), position.y(), geometry(), document_.boardsize(), document_.flip(),
                 document_.rotation());
}

void BoardView::press(const QPoint& position) {
  if (!document_.hasrecord()) return;
  // A press off the board keeps an invalid point, which the release checks.
  pressedpoint_ = pointunder(position);
  pressed_ = true;
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) press(event->position().toPoint());
}

// A double click is a second press; its release a second click.
void BoardView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) press(event->position().toPoint());
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !document_.hasrecord()) return;
  const BoardPoint point = pointunder(event->position().toPoint());
  if (!point.valid()) return;
  const bool wasPressed = pressed_;
  pressed_ = false;
  unsetCursor();
  // A drag to another point moves the stone when editing outside mark mode and the document is not
  // kind 5, the kind setupclientgame gives a server game.
  if (wasPressed && document_.editing() && document_.kind() != 5 && pressedpoint_.valid() &&
      !(point == pressedpoint_) && document_.markmode() == 0) {
    document_.movestone(pressedpoint_.x, pressedpoint_.y, point.x, point.y);
    return;
  }
  // A click needs release on the pressed point; with Control it jumps there instead.
  if (wasPressed && point == pressedpoint_) {
    if (event->modifiers() & Qt::ControlModifier) {
      document_.jumptopoint(point.x, point.y);
    } else {
      document_.boardclick(point.x, point.y);
    }
  }
}

void BoardView::mouseMoveEvent(QMouseEvent* event) { setcursorfor(event->position().toPoint()); }

void BoardView::setcursorfor(const QPoint& position) {
  if (document_.setupmode()) {
    setCursor(Qt::CrossCursor);
    return;
  }
  const int mode = document_.markmode();
  if (mode == 1 || (mode >= 3 && mode <= 9)) {
    setCursor(Qt::PointingHandCursor);
    return;
  }
  if (document_.addmovemode() && !document_.atend()) {
    setCursor(Qt::PointingHandCursor);
    return;
  }
  const BoardPoint point = pointunder(position);
  // The closed hand appears under the same conditions that make the release move a stone.
  if (pressed_ && document_.editing() && document_.kind() != 5 && point.valid() &&
      pressedpoint_.valid() && !(point == pressedpoint_) && mode == 0) {
    setCursor(Qt::ClosedHandCursor);
    return;
  }
  unsetCursor();
}

void BoardView::wheelEvent(QWheelEvent* event) {
  event->accept();
  // The event is accepted even when ignored, so it does not reach the parent.
  if (document_.kind() == 2 && document_.wheelblocked()) return;
  wheelaccumulator += event->angleDelta().y();
  const bool middle = event->buttons() & Qt::MiddleButton;
  // 120 is one standard notch; smaller deltas build up, so two events of 60 make one step, and the
  // middle button makes it 10 steps.
  if (wheelaccumulator >= 120) {
    wheelaccumulator = 0;
    document_.forward(middle ? 10 : 1);
  } else if (wheelaccumulator <= -120) {
    wheelaccumulator = 0;
    document_.back(middle ? 10 : 1);
  }
}

// Typed characters are consumed; keys reach the document's shortcuts.
void BoardView::keyPressEvent(QKeyEvent* event) { event->accept(); }

void BoardView::focusInEvent(QFocusEvent* event) {
  // Focus changes tell the document whether its window is active.
  document_.setwindowactive(true);
  QWidget::focusInEvent(event);
}

void BoardView::focusOutEvent(QFocusEvent* event) {
  document_.setwindowactive(false);
  QWidget::focusOutEvent(event);
}

}  // namespace gamewindow
