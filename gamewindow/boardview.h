// The board view of a game window: draws the board from its offscreen
// images and turns mouse, wheel and key input into document calls.
//
// The view never draws straight to the screen: a paint repaints the
// changed points into the composite (boardrepaint.h) and copies the
// composite to the window. It owns no game state; everything it shows and
// every click goes through BoardViewDocument, in shown points for reading
// and in the record's points for clicks. User-interface thread only.
#pragma once

#include <QImage>
#include <QWidget>

#include "gamewindow/boardimages.h"
#include "gamewindow/boardrepaint.h"

namespace gamewindow {

class BoardViewDocument : public BoardSource {
 public:
  virtual bool editing() const = 0;
  virtual int kind() const = 0;
  virtual int markmode() const = 0;
  virtual bool setupmode() const = 0;
  virtual bool addmovemode() const = 0;
  virtual bool atend() const = 0;
  virtual int showncolourtomove() const = 0;  // 0 black, 1 white, as shown
  // A problem whose answer is not judged yet keeps the wheel still.
  virtual bool wheelblocked() const = 0;
  virtual void boardclick(int x, int y) = 0;
  virtual void jumptopoint(int x, int y) = 0;
  virtual void movestone(int fromx, int fromy, int tox, int toy) = 0;
  virtual void forward(int steps) = 0;
  virtual void back(int steps) = 0;
  virtual void setwindowactive(bool active) = 0;
};

// How the view is told the document changed: 0 invalidates the changed
// points and paints later, 2 repaints everything now, other values paint
// the changed points now.
enum UpdateHint { hintlater = 0, hintnow = 1, hintall = 2 };

class BoardView : public QWidget {
  Q_OBJECT
 public:
  explicit BoardView(BoardViewDocument& document, QWidget* parent = nullptr);

  void setwood(const WoodGrain& wood) { wood_ = wood; }
  void setcoordinates(bool on);
  void setwidelines(bool on) { widelines_ = on; }
  // New stone settings: rebuild everything and repaint at once.
  void setgraphics(const StoneSettings& settings);
  const StoneSettings& graphics() const { return settings_; }

  // The document's change notification.
  void updateview(int hint);

  BoardGeometry geometry() const;
  const QImage& composite() const { return composite_; }
  const BoardImages& images() const { return images_; }
  // Points repainted by the last paint.
  int lastrepainted() const { return lastrepainted_; }
  // Centre pixel of a shown point (for tests and tools).
  QPoint centreof(int column, int row) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool rebuild();
  bool compose();
  void press(const QPoint& position);
  void setcursorfor(const QPoint& position);
  BoardPoint pointunder(const QPoint& position) const;

  BoardViewDocument& document_;
  BoardImages images_;
  BoardRepaint repaint_;
  QImage composite_;
  WoodGrain wood_;
  StoneSettings settings_;
  bool coordinates_ = false;
  bool widelines_ = false;
  BoardPoint pressedpoint_;
  bool pressed_ = false;
  int lastrepainted_ = 0;
};

}  // namespace gamewindow
