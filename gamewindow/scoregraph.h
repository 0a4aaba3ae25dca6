// The score graph: a window of its own that plots one value per position
// of a game, the engine's count after each move (score mode) or White's
// share of won trial games from every third position (win-rate mode), and
// takes its game window to the position of a point the user clicks.
//
// Values are in fiftieths of a point, positive good for White; a win-rate
// value v stands for a White win rate of 50 + v / 50 percent. The graph
// keeps every value it is given, however long the game.
//
// The layout functions below are the graph's arithmetic, kept apart from
// the widget so that each rule can be checked on its own: W and H are the
// client width and height; the plot spans x from 30 to W - 10 and has its
// zero line at mid = (H - 47) / 2 + 17. A graph with no values, with
// every value 0, or too narrow to plot shows its frame only and ignores
// clicks.
//
// User-interface thread only.
#pragma once

#include <QDialog>
#include <QPointer>

#include <string>
#include <vector>

namespace gamewindow {

class GameDocument;

// The vertical scale: the largest absolute value held (0 when none).
int graphscale(const std::vector<int>& values);

// The distance between row lines in points: 25 when the scale exceeds
// 3750, 10 when it exceeds 1500, else 5.
int graphrowstep(int scale);

// The value plotted at index i: the held value at both ends, elsewhere
// the value smoothed with half of each neighbour.
int graphplotted(const std::vector<int>& values, std::size_t i);

// One row line: its distance g from the zero line in fiftieths, and the
// labels above and below the zero line (below is empty for g = 0).
struct GraphRow {
  int g = 0;
  std::string above, below;
};
std::vector<GraphRow> graphrows(int scale, int mode);

// The labels of the column lines: every 30 moves in score mode, every 10
// values (30 moves) in win-rate mode.
std::vector<int> graphcolumns(std::size_t count, int mode);

// The index of the value a click at (px, py) picks, -1 when the graph
// cannot tell (no scale or no room): the nearest held value among the
// twenty columns around the click, the vertical scale counting half the
// plot's height as a quarter of the values.
int graphclickindex(const std::vector<int>& values, int px, int py, int width, int height);

// The move number of a value's index: i + 1, or 3i + 3 in win-rate mode.
int graphmovenumber(int index, int mode);

class ScoreGraph : public QDialog {
  Q_OBJECT
 public:
  static constexpr const char* scorecaption = "Score Graph (approximate values).  Click to go to a position.";
  static constexpr const char* winratecaption = "Show win rate of 1000 trial games from each position";

  // Mode 0 score, 1 win rate. The graph lives until the user closes it;
  // closing deletes it.
  ScoreGraph(int mode, GameDocument* document);

  // Stores the value at the end; with `redraw` the window is repainted.
  void addgraphpoint(int value, bool redraw);
  const std::vector<int>& values() const { return values_; }
  int mode() const { return mode_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int mode_;
  QPointer<GameDocument> document_;
  std::vector<int> values_;
};

}  // namespace gamewindow
