// The status panel of a game window: who plays each colour, whose move it
// is, both clocks, the stones each side has taken, a slider over the move
// numbers and a progress bar that moves while the engine works. It runs
// the game's clocks on a one-second timer.
//
// The panel owns no game state: it reads and counts down the document's
// clocks through StatusDocument. User-interface thread only.
#pragma once

#include <QElapsedTimer>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

#include "gamewindow/clocks.h"

class QLabel;
class QProgressBar;
class QSlider;
class QTimer;

namespace gamewindow {

// What the panel reads and asks of its document.
class StatusDocument {
 public:
  virtual ~StatusDocument() = default;
  virtual GameClocks& clocks() = 0;
  virtual bool hasrecord() const = 0;
  // The clock may run: a record at the end of its line, the game not over
  // (by result or two passes), not setting up a position.
  virtual bool clockmayrun() const = 0;
  // The game has ended (a result, or two passes): nobody is to move.
  virtual bool gameisover() const = 0;
  virtual bool busy() const = 0;
  // Score requests are still out (the progress bar moves).
  virtual bool scoreswaiting() const = 0;
  virtual int computercolour() const = 0;
  virtual bool ranked() const = 0;
  virtual int recordcolourtomove() const = 0;  // 0 black, 1 white, 2 none
  virtual void outoftime(int colour) = 0;
  virtual std::string playername(int colour) const = 0;
  virtual int taken(int colour) const = 0;  // stones taken by the colour
  virtual int movecount() const = 0;
  virtual int movenumber() const = 0;
  virtual void gotomovenumber(int number) = 0;
  virtual void computerplays(int computercolour) = 0;  // the colour commands, 0..3
};

class StatusPanel : public QWidget {
  Q_OBJECT
 public:
  static constexpr int timerinterval = 1000;

  explicit StatusPanel(StatusDocument& document, QWidget* parent = nullptr);

  // Names, captures and slider.
  void refresh();
  // Whose move: 1 white, anything else black; resets the progress bar.
  void showtomove(int colour);
  void showclocks(int colour);

  // The window around the panel decides whether its clock may run now
  // (not minimised, the main window active, this window on top).
  void setwindowcheck(std::function<bool()> check) { windowcheck_ = std::move(check); }
  // Where the running clock's text goes besides the panel (the main
  // window's status bar).
  void setstatusbar(std::function<void(const QString&)> sink) { statusbar_ = std::move(sink); }

  // One timer message at `nowticks` ms of a monotonic clock.
  void tick(std::int64_t nowticks);

  QString clocklabel(int colour) const;
  ClockColour clockshade(int colour) const;
  QString tomovetext(int colour) const;
  QString playerbutton(int colour) const;
  QString takentext(int colour) const;
  int progress() const;
  QSlider* slider() const { return slider_; }
  QPushButton* button(int colour) const { return colour == 0 ? blackbutton_ : whitebutton_; }
  // The height its rows need in the fonts they have now: the slider, the
  // three rows of each side, the captures and the progress bar.
  int neededheight() const;
  // Whether each text of the panel shows whole at the panel's size.
  bool textsfit() const;
  bool timerrunning() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void pressed(int colour);
  // A text wider than its place gets a smaller font, down to a readable
  // size; one that fits again gets the panel's own font back.
  void fittext(QWidget* widget, const QString& text, int width);
  void fitall();
  void paintclock(int colour);

  StatusDocument& document_;
  QSlider* slider_;
  QLabel* blacktomove_;
  QLabel* whitetomove_;
  QPushButton* blackbutton_;
  QPushButton* whitebutton_;
  QLabel* blackclock_;
  QLabel* whiteclock_;
  QLabel* blacktaken_;
  QLabel* takenby_;
  QLabel* whitetaken_;
  QProgressBar* progress_;
  QTimer* timer_;
  QElapsedTimer ticks_;
  std::int64_t lastticks_ = 0;
  std::function<bool()> windowcheck_;
  std::function<void(const QString&)> statusbar_;
  // The width of each side's column at the last layout; 0 before it.
  int column_ = 0;
  static constexpr int smallesttext = 9;
};

}  // namespace gamewindow
