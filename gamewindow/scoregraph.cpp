/*
 * Plots a ScoreGraph's held values and maps clicks back to move numbers. The free functions do the
 * arithmetic: graphscale sets the vertical scale, graphrows and graphplotted place row lines and
 * points, and graphclickindex and graphmovenumber turn a click into a move. paintEvent redraws
 * everything from values_ on each update, which addgraphpoint and resizeEvent request.
 * mouseReleaseEvent sends the picked move number to the document if it still exists.
 */
#include "gamewindow/scoregraph.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gamewindow/gamedocument.h"

namespace gamewindow {

namespace {

constexpr int left = 30;     // the plot's left edge; labels stand before it
constexpr int top = 17;      // the top of the plot below the title
constexpr int margins = 40;  // the plot is W - 40 wide

// For H = 400: (400 - 47) / 2 = 176, plus 17 gives a zero line at y 193.
int midline(int height) { return (height - 47) / 2 + top; }

}  // namespace

int graphscale(const std::vector<int>& values) {
  int m = 0;
  for (int v : values) m = std::max(m, std::abs(v));
  return m;
}

int graphrowstep(int scale) { return scale > 3750 ? 25 : scale > 1500 ? 10 : 5; }

int graphplotted(const std::vector<int>& values, std::size_t i) {
  if (i >= values.size()) return 0;
  if (i == 0 || i + 1 == values.size()) return values[i];
  // Each neighbour is halved on its own with truncation; for 100, 200, 300 the result is (50 + 200
  // + 150) / 2 = 200.
  return (values[i - 1] / 2 + values[i] + values[i + 1] / 2) / 2;
}

std::vector<GraphRow> graphrows(int scale, int mode) {
  std::vector<GraphRow> rows;
  // The step is graphrowstep's points in fiftieths; for scale 2000 it is 500, giving rows at g 0,
  // 500, 1000 and 1500, since rows stop below the scale.
  const int step = 50 * graphrowstep(scale);
  for (int g = 0; g < scale; g += step) {
    GraphRow row;
    row.g = g;
    // With g 500 the labels read 10 above and 10 below in score mode, or 60 above and 40 below in
    // win-rate mode.
    row.above = std::to_string(mode == 1 ? 50 + g / 50 : g / 50);
    if (g != 0) row.below = std::to_string(mode == 1 ? 50 - g / 50 : g / 50);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<int> graphcolumns(std::size_t count, int mode) {
  std::vector<int> columns;
  const std::size_t step = mode == 1 ? 10 : 30;
  // Win-rate values come from every third position, so column e is labelled with move 3e.
  for (std::size_t e = 0; e < count; e += step) columns.push_back(static_cast<int>(mode == 1 ? 3 * e : e));
  return columns;
}

int graphclickindex(const std::vector<int>& values, int px, int py, int width, int height) {
  const int n = static_cast<int>(values.size());
  const int m = graphscale(values);
  const int e = (height - 47) / 2;
  if (n == 0 || m == 0 || width - margins <= 0 || e <= 0) return -1;
  // Point i is drawn at column i + 1, hence the minus one; for W 640, n 100 and px 330, c = 300 *
  // 100 / 600 - 1 = 49.
  const double c = static_cast<double>(px - left) * n / (width - margins) - 1.0;
  // The click's height is turned into a value, then rescaled so that the scale m counts as n / 4
  // columns, making dy comparable with dx.
  const double f = -((static_cast<double>(py) - e - top) * m / e) * (n * 0.25 / m);
  // The twenty columns around the click, kept on the graph so that a
  // click beyond either end finds the end's value.
  const int low = std::clamp(static_cast<int>(std::trunc(c - 10)), 0, n - 1);
  const int high = std::clamp(static_cast<int>(std::trunc(c + 10)), 0, n - 1);
  int best = low;
  double bestdistance = 0;
  for (int i = low; i <= high; ++i) {
    const double dy = values[static_cast<std::size_t>(i)] * n * 0.25 / m - f;
    const double dx = i - c;
    const double distance = dy * dy + dx * dx;
    // The first column seeds the best distance.
    if (i == low || distance < bestdistance) {
      best = i;
      bestdistance = distance;
    }
  }
  return best;
}

// Index 0 is move 1 in score mode and move 3 in win-rate mode.
int graphmovenumber(int index, int mode) { return mode == 1 ? 3 * index + 3 : index + 1; }

ScoreGraph::ScoreGraph(int mode, GameDocument* document)
    : QDialog(nullptr), mode_(mode == 1 ? 1 : 0), document_(document) {
  // document_ is a QPointer, so the graph can outlive its document; the click handler checks it
  // for null.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowTitle(QString::fromLatin1(mode_ == 1 ? winratecaption : scorecaption));
  resize(640, 400);
}

void ScoreGraph::addgraphpoint(int value, bool redraw) {
  values_.push_back(value);
  if (redraw) update();
}

void ScoreGraph::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  update();
}

void ScoreGraph::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int w = width(), h = height();
  painter.fillRect(rect(), Qt::white);
  QFont font(QStringLiteral("Courier"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(10);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const int ascent = painter.fontMetrics().ascent();
  // Text placed by its top edge, left-aligned or centred on x.
  auto text = [&](int x, int y, const QString& s, bool centred) {
    const int dx = centred ? painter.fontMetrics().horizontalAdvance(s) / 2 : 0;
    painter.drawText(x - dx, y + ascent, s);
  };

  const int mid = midline(h);
  text(2, 2, QString::fromLatin1(mode_ == 1 ? "Win rate for white" : "Score, higher better for white"), false);
  painter.setPen(QPen(Qt::black, 2));
  painter.drawLine(left, mid, w, mid);
  painter.setPen(QPen(Qt::black, 1));
  text(w / 2, h - 12, QStringLiteral("Move Number (click on graph to go to that move)"), true);

  const int n = static_cast<int>(values_.size());
  const int span = w - margins;
  // Without values or room, only the title, zero line and caption are drawn.
  if (n == 0 || span <= 0) return;
  const int step = mode_ == 1 ? 10 : 30;
  for (int e = 0; e < n; e += step) {
    // Widened to long long before multiplying by the column.
    const int x = static_cast<int>(static_cast<long long>(span) * e / n) + left;
    text(x, h - 26, QString::number(mode_ == 1 ? 3 * e : e), true);
    painter.drawLine(x, top, x, h - 30);
  }

  const int m = graphscale(values_);
  if (m == 0) return;
  for (const GraphRow& row : graphrows(m, mode_)) {
    // t is row g's pixel offset from the zero line; the scale m reaches the plot's top.
    const int t = static_cast<int>(static_cast<long long>(mid - top) * row.g / m);
    text(2, mid - t - 5, QString::fromStdString(row.above), false);
    painter.drawLine(left, mid - t, w, mid - t);
    // The zero line has no mirror below it.
    if (row.g == 0) continue;
    text(2, mid + t - 5, QString::fromStdString(row.below), false);
    painter.drawLine(left, mid + t, w, mid + t);
  }

  painter.setRenderHint(QPainter::Antialiasing, true);
  for (int i = 0; i < n; ++i) {
    const int plotted = graphplotted(values_, static_cast<std::size_t>(i));
    // The last point lands at the plot's right end, left + span.
    const int x = static_cast<int>(static_cast<long long>(span) * (i + 1) / n) + left;
    const int y = mid - static_cast<int>(static_cast<long long>(mid - top) * plotted / m);
    painter.setBrush(i % 2 == 0 ? Qt::black : Qt::white);
    painter.drawEllipse(QRect(x - 5, y - 5, 10, 10));
  }
}

void ScoreGraph::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint p = event->position().toPoint();
  const int index = graphclickindex(values_, p.x(), p.y(), width(), height());
  // Nothing happens when the click cannot be placed or the document is gone.
  if (index < 0 || !document_) return;
  document_->gotomovenumber(graphmovenumber(index, mode_));
}

}  // namespace gamewindow
