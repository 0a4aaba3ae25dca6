/*
 * Repaints the board incrementally from the offscreen images. BoardRepaint keeps two 19 x 19
 * per-point records: updated_, what update last compared, and drawn_, what drawpoints last painted
 * into the composite. update turns differences into rectangles for the view, or asks for a whole
 * repaint. drawpoints rebuilds each changed cell by block copies from the background and shadow
 * board, stamps the stone, then draws grid pieces, star points and marks through drawmark. A point
 * whose record holds -1 is redone as soon as the source gives any other value.
 */
#include "gamewindow/boardrepaint.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace gamewindow {
namespace {

constexpr std::uint32_t opaque = 0xFF000000u;

inline std::uint32_t* row(QImage& image, int y) {
  return reinterpret_cast<std::uint32_t*>(image.scanLine(y));
}
inline const std::uint32_t* row(const QImage& image, int y) {
  return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
}

// Copies the rectangle (x, y, w, h) of `source` to the same place of
// `target`, clipped to both.
void copyblock(QImage& target, const QImage& source, int x, int y, int w, int h) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min({x + w, target.width(), source.width()});
  const int y1 = std::min({y + h, target.height(), source.height()});
  for (int j = y0; j < y1; ++j) {
    // std::max keeps the end from falling before the start when the block lies wholly outside an
    // image.
    std::copy(row(source, j) + x0, row(source, j) + std::max(x0, x1), row(target, j) + x0);
  }
}

// Stamps a stone into the cell at (x, y): AND with the mask, OR with the
// stone, then blends the soft edge pixels into what lies under them.
void stampstone(QImage& target, const BoardImages& images, int colour, int x, int y) {
  const QImage& mask = images.mask();
  const QImage& stone = images.stone(colour);
  const int cell = mask.width();
  for (int j = 0; j < cell; ++j) {
    const int ty = y + j;
    if (ty < 0 || ty >= target.height()) continue;
    std::uint32_t* line = row(target, ty);
    const std::uint32_t* m = row(mask, j);
    const std::uint32_t* s = row(stone, j);
    for (int i = 0; i < cell; ++i) {
      const int tx = x + i;
      if (tx < 0 || tx >= target.width()) continue;
      // Where the mask is zero the board is cleared and the stone is ORed in. Where it is all ones
      // the board stays as it was.
      line[tx] = opaque | ((line[tx] & m[i]) | s[i]) & 0xFFFFFFu;
    }
  }
  for (const EdgePixel& edge : images.edges(colour)) {
    const int tx = x + edge.column, ty = y + edge.row;
    if (tx < 0 || ty < 0 || tx >= target.width() || ty >= target.height()) continue;
    std::uint32_t& p = row(target, ty)[tx];
    // Edge pixels mix the stone's colour over what is already there, by the covered share.
    // Example: weight 0.25, old 200, stone 40 gives 150 + 10 = 160.
    std::uint32_t result = opaque;
    for (int shift : {16, 8, 0}) {
      const double old = (p >> shift) & 0xFF;
      const double add = (edge.colour >> shift) & 0xFF;
      const auto value = static_cast<std::uint32_t>(old * (1.0 - edge.weight) + add * edge.weight);
      result |= std::min<std::uint32_t>(value, 255) << shift;
    }
    p = result;
  }
}

// A grid line from (x1, y) to (x2, y) without its end point, `width` thick.
void hline(QPainter& painter, int x1, int x2, int y, int width) {
  if (x2 < x1) std::swap(x1, x2);
  // The end point is left out so that adjoining pieces do not overlap. The thickness is centred on
  // y, so width 3 covers y - 1 to y + 1.
  if (x2 > x1) painter.fillRect(QRect(x1, y - width / 2, x2 - x1, width), Qt::black);
}
void vline(QPainter& painter, int x, int y1, int y2, int width) {
  if (y2 < y1) std::swap(y1, y2);
  if (y2 > y1) painter.fillRect(QRect(x - width / 2, y1, width, y2 - y1), Qt::black);
}

QFont labelfont(int cell) {
  QFont font;
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  font.setPixelSize(std::max(cell / 2, 6));
  return font;
}

// A disc a third of the cell wide in the middle of the cell.
void smalldisc(QPainter& painter, int left, int top, int a, int b, const QColor& colour) {
  painter.setPen(colour);
  painter.setBrush(colour);
  painter.drawEllipse(QRect(QPoint(left + a / 2 - a / 6, top + b / 2 - b / 6),
                            QPoint(left + a / 2 + a / 6, top + b / 2 + b / 6)));
}

}  // namespace

LabelCell LabelCell::fromtext(std::string_view text) {
  LabelCell cell;
  // Keeps at most the first three bytes and stops at a NUL.
  for (std::size_t i = 0; i < 3 && i < text.size() && text[i] != '\0'; ++i) {
    cell.bytes[i] = static_cast<unsigned char>(text[i]);
  }
  return cell;
}

std::string LabelCell::text() const {
  std::string text;
  for (int i = 0; i < 3 && bytes[i] != 0; ++i) {
    // The top bit of the first byte is masked off, so only the character remains.
    text.push_back(static_cast<char>(i == 0 ? (bytes[0] & 0x7F) : bytes[i]));
  }
  return text;
}

bool isstarpoint(int column, int row, int n) {
  auto starline = [n](int k) {
    // Star lines are 2, n - 3 and n / 2 below 12 lines, otherwise 3, n - 4 and n / 2. 19 lines
    // gives 3, 9, 15 (nine points), and 9 lines gives 2, 4, 6. Boards of up to 8 lines have none.
    if (n < 12) return k == 2 || k == n - 3 || k == n / 2;
    return k == 3 || k == n - 4 || k == n / 2;
  };
  return n > 8 && starline(column) && starline(row);
}

void BoardRepaint::clear() {
  // All 19 x 19 entries are reset whatever the board size, so both update and drawpoints treat
  // every point as changed next time.
  for (int c = 0; c < 19; ++c) {
    for (int r = 0; r < 19; ++r) {
      updated_.stone[c][r] = -1;
      updated_.what[c][r] = 0;
      updated_.label[c][r] = {};
      drawn_.stone[c][r] = -1;
      drawn_.what[c][r] = 0;
      drawn_.label[c][r] = {};
    }
  }
}

void BoardRepaint::cleardrawnstones() {
  // Only the drawn stones are forgotten. The next drawpoints rebuilds every cell, while update's
  // record is left as it is.
  for (auto& column : drawn_.stone) std::fill(std::begin(column), std::end(column), -1);
}

namespace {
bool samelabel(int what, const LabelCell& a, const LabelCell& b) {
  // Only a text label compares its text; the highlight bit is part of it.
  return what != marklabel || a == b;
}
}  // namespace

Invalidation BoardRepaint::update(const BoardSource& source, const BoardGeometry& geometry,
                                  int builtsize, int hint) {
  Invalidation result;
  const int n = std::clamp(source.boardsize(), 1, 19);
  const bool transformchanged =
      source.flip() != paintedflip_ || source.rotation() != paintedrotation_;
  // A new board size, hint 2, or a changed flip or rotation makes every stone record unknown, so
  // the next comparison and the next drawing redo each point.
  if (n != builtsize || hint == 2 || transformchanged) {
    for (int c = 0; c < 19; ++c) {
      for (int r = 0; r < 19; ++r) {
        updated_.stone[c][r] = -1;
        drawn_.stone[c][r] = -1;
        drawn_.what[c][r] = 0;
      }
    }
  }
  if (transformchanged || hint == 2 || !source.hasrecord()) {
    result.whole = true;
    return result;
  }
  const int cell = geometry.cell;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      const int stone = source.stoneat(c, r);
      const int what = source.pointmarking(c, r);
      const LabelCell label = source.labelat(c, r);
      if (stone == updated_.stone[c][r] && what == updated_.what[c][r] &&
          samelabel(what, label, updated_.label[c][r])) {
        continue;
      }
      updated_.stone[c][r] = stone;
      updated_.what[c][r] = what;
      updated_.label[c][r] = label;
      // Two cells each way from the point's corner cover its own cell plus the shadow it casts
      // right and down into its neighbours.
      result.rects.emplace_back(geometry.originx + c * cell, geometry.originy + r * cell, 2 * cell,
                                2 * cell);
    }
  }
  return result;
}

int BoardRepaint::drawpoints(QImage& composite, const BoardImages& images,
                             const BoardSource& source, bool widelines) {
  // Returns the number of points repainted, and 0 when there is no record or no images.
  if (!source.hasrecord() || !images.built()) return 0;
  const int n = std::clamp(source.boardsize(), 1, 19);
  const BoardGeometry& g = images.geometry();
  const int cell = g.cell, s = images.shadowoffset();
  const QImage& background = images.background();
  const QImage& shadow = images.shadowboard();

  struct Pending {
    int c, r, stone, what;
    LabelCell label;
  };
  std::vector<Pending> repainted;
  // Snapshot of this frame's stones, kept apart from drawn_, which still holds the last frame's.
  int stones[19][19];
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) stones[c][r] = source.stoneat(c, r);
  }

  // Block copies and stones, in column order so each cell's own copies
  // come after the shadow erasure of the points before it.
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      const int stone = stones[c][r];
      const int what = source.pointmarking(c, r);
      const LabelCell label = source.labelat(c, r);
      bool same = stone == drawn_.stone[c][r] && what == drawn_.what[c][r] &&
                  samelabel(what, label, drawn_.label[c][r]);
      // A cell is also redone when the stone to its left, above or above-left changed, because
      // those stones' shadows reach into it.
      if (same && c > 0 && stones[c - 1][r] != drawn_.stone[c - 1][r]) same = false;
      if (same && r > 0 && stones[c][r - 1] != drawn_.stone[c][r - 1]) same = false;
      if (same && c > 0 && r > 0 && stones[c - 1][r - 1] != drawn_.stone[c - 1][r - 1]) {
        same = false;
      }
      if (same) continue;
      drawn_.what[c][r] = what;
      drawn_.label[c][r] = label;
      const int x = g.originx + c * cell, y = g.originy + r * cell;
      // An empty point gets wood. If it held a stone before, wood also goes over the area where
      // that stone's shadow fell.
      if (stone == 2) {
        copyblock(composite, background, x, y, cell, cell);
        if (drawn_.stone[c][r] != 2) copyblock(composite, background, x + s, y + s, cell, cell);
      } else {
        // Otherwise the shadow board supplies the part of the cell under this point's own shadow.
        copyblock(composite, shadow, x + s, y + s, cell - s, cell - s);
      }
      if (s > 0) {
        // The copies above covered the strips where shadows from non-empty points to the left,
        // above or above-left fall, so those strips are darkened again.
        if (c > 0 && stones[c - 1][r] != 2) copyblock(composite, shadow, x, y + s, s, cell - s);
        if (r > 0 && stones[c][r - 1] != 2) copyblock(composite, shadow, x + s, y, cell - s, s);
        if (c > 0 && r > 0 && stones[c - 1][r - 1] != 2) copyblock(composite, shadow, x, y, s, s);
      }
      if (stone == 0 || stone == 1) stampstone(composite, images, stone, x, y);
      repainted.push_back({c, r, stone, what, label});
    }
  }

  // Shadows that fall beyond the last row and column: darkened while a
  // stone casts them, back to wood when it goes.
  auto strip = [&](int u, int v, int x, int y, int w, int h) {
    // Only where the edge stone changed: shadow board while a stone stands there, background once
    // it is gone.
    if (stones[u][v] == drawn_.stone[u][v]) return;
    copyblock(composite, stones[u][v] == 2 ? background : shadow, x, y, w, h);
  };
  for (int c = 0; c < n; ++c) {
    strip(c, n - 1, g.originx + c * cell + s, g.originy + n * cell, cell, s);
  }
  for (int r = 0; r < n; ++r) {
    strip(n - 1, r, g.originx + n * cell, g.originy + r * cell + s, s, cell);
  }
  strip(n - 1, n - 1, g.originx + n * cell, g.originy + n * cell, s, s);

  // Grid pieces, star points and marks.
  const int penwidth = widelines ? 3 : 1;
  if (!repainted.empty()) {
    QPainter painter(&composite);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(labelfont(cell));
    for (const Pending& p : repainted) {
      const int x = g.originx + p.c * cell, y = g.originy + p.r * cell;
      const int X = x + cell / 2, Y = y + cell / 2;
      // For these marks drawpoints draws the full grid cross itself. Other marks get their grid
      // pieces only from drawmark, which stops them short of the mark.
      const bool plain = p.what == marknone || p.what == markwhiteterritory ||
                         p.what == markblackterritory ||
                         (p.what == marklabel && (p.label.bytes[0] >= 0x80 || p.label.bytes[0] < 8));
      if (p.stone == 2 && plain) {
        // Lines stop at the centre on the board's edges. On the last column the horizontal line
        // ends where the vertical line's width begins, at X - 1 for width 3.
        vline(painter, X, p.r == 0 ? Y : y, p.r == n - 1 ? Y : y + cell, penwidth);
        hline(painter, p.c == 0 ? X : x, p.c == n - 1 ? X - penwidth / 2 + 1 : x + cell, Y,
              penwidth);
        if (isstarpoint(p.c, p.r, n) && cell > 5) {
          // Star points need a cell over 5 pixels: a 3 x 3 square below 26 pixels, a 5-pixel disc
          // from there up.
          if (cell < 26) {
            painter.fillRect(QRect(X - 1, Y - 1, 3, 3), Qt::black);
          } else {
            painter.setPen(QPen(Qt::black, penwidth));
            painter.setBrush(Qt::black);
            painter.drawEllipse(QRect(X - 2, Y - 2, 5, 5));
          }
        }
      }
      const QRect cellrect(x, y, cell, cell);
      switch (p.what) {
        case marknone:
          break;
        case marknumber: {
          // Move numbers, the cross and the selection are all drawn as text labels.
          const std::string number = std::to_string(source.movenumberatpoint(p.c, p.r));
          drawmark(painter, marklabel, LabelCell::fromtext(number), p.stone, cellrect, p.c, p.r, n,
                   penwidth);
          break;
        }
        case markcross:
          drawmark(painter, marklabel, LabelCell::fromtext("X"), p.stone, cellrect, p.c, p.r, n,
                   penwidth);
          break;
        case markselected:
          drawmark(painter, marklabel, LabelCell::fromtext("S"), p.stone, cellrect, p.c, p.r, n,
                   penwidth);
          break;
        default:
          drawmark(painter, p.what, p.label, p.stone, cellrect, p.c, p.r, n, penwidth);
          break;
      }
    }
  }

  // The stone record is updated only after all cells and edge strips, because they compared
  // against the stones drawn last time.
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) drawn_.stone[c][r] = stones[c][r];
  }
  return static_cast<int>(repainted.size());
}

void drawmark(QPainter& painter, int kind, const LabelCell& label, int stone, const QRect& cell,
              int column, int row, int boardsize, int penwidth) {
  const int left = cell.left(), top = cell.top();
  const int a = cell.width(), b = cell.height();
  const int right = left + a, bottom = top + b;
  // zl, zr, zt and zb bound the area around the mark that is kept free of grid lines. It starts as
  // the whole cell, so a mark that never narrows it gets no line pieces.
  const int m = a / 8;
  int zl = left, zr = right, zt = top, zb = bottom;
  // Stone 0 uses the black image, so its marks are white; on other points they are black.
  const QColor contrast = stone == 0 ? Qt::white : Qt::black;
  // Restored at the end, so the caller's pen, brush, clip and hints survive the call.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  auto middlethird = [&]() {
    zl = left + a / 3 - m;
    zr = left + 2 * a / 3 + m;
    zt = top + b / 3 - m;
    zb = top + 2 * b / 3 + m;
  };
  switch (kind) {
    case marklabel: {
      LabelCell text = label;
      if (text.highlighted()) {
        painter.setPen(QPen(stone == 0 ? Qt::white : Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        const QPolygon square({QPoint(left + a / 4, top + b / 4), QPoint(right - a / 4, top + b / 4),
                               QPoint(right - a / 4, bottom - b / 4),
                               QPoint(left + a / 4, bottom - b / 4), QPoint(left + a / 4, top + b / 4)});
        painter.drawPolyline(square);
        text.bytes[0] &= 0x7F;
      }
      const QString string = QString::fromLatin1(text.text().c_str());
      const QFontMetrics metrics(painter.font());
      const int w = metrics.horizontalAdvance(string), h = metrics.height();
      // The text is centred when it fits. The free zone narrows to the text plus m only where the
      // margin exceeds m; otherwise no line piece is drawn on that axis.
      const int tx = w < a ? left + (a - w) / 2 : left;
      if (tx > left + m) {
        zl = tx - m;
        zr = tx + w + m;
      }
      const int ty = h < b ? top - 1 + (b - h) / 2 : top;
      if (ty > top + m) {
        zt = ty - m;
        zb = ty + h + m;
      }
      // First bytes 3 and 4 draw a white or black disc. Text is drawn only for values of 7 and up;
      // any other value draws nothing but still sets the zone.
      if (text.bytes[0] == 3 || text.bytes[0] == 4) {
        smalldisc(painter, left, top, a, b, text.bytes[0] == 3 ? Qt::white : Qt::black);
        middlethird();
      } else if (text.bytes[0] >= 7) {
        // Clipped to the cell so that wide text stays out of its neighbours.
        painter.setClipRect(cell);
        painter.setPen(contrast);
        painter.drawText(QRect(tx, ty, std::max(w, 1), h), Qt::AlignLeft | Qt::AlignTop, string);
        painter.setClipping(false);
      }
      break;
    }
    case marktriangle: {
      painter.setPen(contrast);
      painter.setBrush(contrast);
      painter.drawPolygon(QPolygon({QPoint(left + a / 4, top + 2 * b / 3),
                                    QPoint(left + a / 2, top + b / 3),
                                    QPoint(left + 3 * a / 4, top + 2 * b / 3)}),
                          Qt::OddEvenFill);
      zl = left + a / 4;
      zr = right - a / 4;
      zt = top + b / 3 - m;
      zb = top + 2 * b / 3 + m;
      break;
    }
    case marksquare:
      painter.fillRect(QRect(left + a / 3 + 1, top + b / 3 + 1, a / 3 - 1, b / 3 - 1), contrast);
      middlethird();
      break;
    case markcircle:
      // White on stone 0, black on stone 1, red on an empty point.
      smalldisc(painter, left, top, a, b,
                stone == 0 ? QColor(Qt::white) : stone == 1 ? QColor(Qt::black) : QColor(255, 0, 0));
      middlethird();
      break;
    case markcheck:
      painter.setPen(QPen(stone == 0 ? Qt::white : Qt::black, stone == 0 ? 1 : penwidth));
      painter.drawLine(QPoint(left + a / 3, top + b / 2), QPoint(left + a / 2, top + 2 * b / 3));
      painter.drawLine(QPoint(left + a / 2, top + 2 * b / 3), QPoint(left + 3 * a / 4, top + b / 4));
      middlethird();
      break;
    case markdiamond:
      painter.setPen(contrast);
      painter.setBrush(contrast);
      painter.drawPolygon(QPolygon({QPoint(left + a / 4, top + b / 2), QPoint(left + a / 2, top + b / 4),
                                    QPoint(left + 3 * a / 4, top + b / 2),
                                    QPoint(left + a / 2, top + 3 * b / 4)}),
                          Qt::OddEvenFill);
      zl = left + a / 4 - m;
      zr = left + 3 * a / 4 + m;
      zt = top + b / 4 - m;
      zb = top + 3 * b / 4 + m;
      break;
    case markwhiteterritory:
    case markblackterritory:
      smalldisc(painter, left, top, a, b, kind == markwhiteterritory ? Qt::white : Qt::black);
      middlethird();
      break;
    default:
      // Unknown kinds collapse the zone to the centre, so full lines cross the cell.
      zl = zr = left + a / 2;
      zt = zb = top + b / 2;
      break;
  }
  // Only empty points get line pieces, running from the cell edges to the zone, with the outward
  // piece left off on the board's edges.
  if (stone == 2) {
    const int X = left + a / 2, Y = top + b / 2;
    if (column > 0) hline(painter, left, zl, Y, penwidth);
    if (column < boardsize - 1) hline(painter, zr, right, Y, penwidth);
    if (row > 0) vline(painter, X, top, zt, penwidth);
    if (row < boardsize - 1) vline(painter, X, zb, bottom, penwidth);
  }
  painter.restore();
}

}  // namespace gamewindow
