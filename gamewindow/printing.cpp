/*
 * Builds print diagrams from a game record and paints them, one per page, under a box of game
 * information. PrintOptions are read from and stored to the settings, and pagediagram chooses
 * among three builders by style and the numbered flag. DiagramBuilder replays moves on its own
 * goboard, so the record's board is never touched, and builders that walk the tree save and
 * restore the record's position. printdocument paints the pages of the printer's range through
 * paintpage. The three command handlers share one static high-resolution QPrinter, so printer
 * choices carry over between the dialog, direct printing and preview.
 */
#include "gamewindow/printing.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

#include <algorithm>
#include <cstdio>

#include "gamewindow/gamedocument.h"
#include "gamewindow/printoptionspage.h"
#include "platform/qt/gosettings.h"
#include "records/goboard.h"

namespace gamewindow {

using records::gametree;
using records::packedmove;

// Stored values are forced into range: any style other than 1 reads as 0, moves falls in 1..1000,
// and the first number is at least 1.
PrintOptions PrintOptions::fromsettings() {
  const platform::Settings& s = platform::gosettings();
  PrintOptions o;
  o.style = s["Print style"] == 1 ? 1 : 0;
  o.moves = std::clamp(s["Print moves"], 1, 1000);
  o.numbered = s["Print diagram"] != 0;
  o.firstnumber = std::max(1, s["print diagram move"]);
  return o;
}

// The same clamps apply on writing, so the next fromsettings reads back exactly what was stored.
void PrintOptions::store() const {
  platform::Settings& s = platform::gosettings();
  s["Print style"] = style;
  s["Print moves"] = std::clamp(moves, 1, 1000);
  s["Print diagram"] = numbered ? 1 : 0;
  s["print diagram move"] = std::max(1, firstnumber);
}

// The result is a ceiling division: 120 moves at 50 per diagram gives (120+49)/50 = 3 pages, and a
// game with no moves still gives one page.
int printpages(gametree& record, const PrintOptions& options) {
  if (options.style != 1) return 1;
  const int moves = record.countmoves();
  const int per = std::clamp(options.moves, 1, 1000);
  return std::max(1, (moves + per - 1) / per);
}

namespace {

// Builds a diagram: a local board for the plain stones, then numbered
// moves placed on empty printed points, notes for the others.
class DiagramBuilder {
 public:
  // board_ is built from size_, which works because size_ is declared first. Both setup loops
  // start at index 1 and skip element 0.
  explicit DiagramBuilder(const gametree& record) : size_(record.boardsize()), board_(size_) {
    board_.clearboard();
    diagram_.size = size_;
    diagram_.points.assign(static_cast<std::size_t>(size_ * size_), DiagramPoint{});
    placedby_.assign(static_cast<std::size_t>(size_ * size_), 0);
    const records::stonelist& black = record.rootblacksetup();
    for (std::size_t i = 1; i < black.size(); ++i) setup(black[i], records::BLACK);
    const records::stonelist& white = record.root()->whitesetup;
    for (std::size_t i = 1; i < white.size(); ++i) setup(white[i], records::WHITE);
  }

  // A move before the numbered ones.
  void play(packedmove move, int number) {
    // Passes and off-board moves are skipped, and the colour is reduced to its low bit. placedby_
    // records the number only when the play succeeds, so captures happen as in the game.
    if (!move.ispoint() || !board_.onboard(move)) return;
    packedmove ko;
    records::stonelist taken;
    const packedmove m = packedmove::point(move.x(), move.y(), move.colour() & 1);
    if (board_.boardplay(m, rules_, ko, taken)) placedby_[index(move.x(), move.y())] = number;
  }

  // The stones now on the board, printed without numbers.
  void printplain() {
    // Copies the board after all plain moves and their captures, leaving labels and marks empty.
    for (int x = 0; x < size_; ++x)
      for (int y = 0; y < size_; ++y) diagram_.at(x, y).stone = board_.stoneat(x, y);
  }

  // Numbered moves are written only into the diagram, not board_, so stones captured on the page
  // stay printed. A move onto an occupied printed point becomes a note such as "57@12" (move 57
  // played where move 12 stands); a setup stone there gives "@0".
  void placenumbered(packedmove move, int number) {
    if (!move.ispoint() || move.x() >= size_ || move.y() >= size_) return;
    DiagramPoint& point = diagram_.at(move.x(), move.y());
    const std::size_t i = index(move.x(), move.y());
    if (point.stone != records::NOCOLOUR) {
      char note[24];
      std::snprintf(note, sizeof note, "%d@%d", number, placedby_[i]);
      diagram_.notes.emplace_back(note);
      return;
    }
    point.stone = move.colour() & 1;
    point.what = marklabel;
    point.label = std::to_string(number);
    placedby_[i] = number;
  }

  void setrules(int rules) { rules_ = rules; }
  // The diagram is moved out, so the builder's diagram is empty afterwards.
  Diagram take() { return std::move(diagram_); }
  Diagram& diagram() { return diagram_; }

 private:
  void setup(packedmove p, int colour) {
    if (!board_.onboard(p.x(), p.y())) return;
    records::stonelist before;
    board_.boardsetup(packedmove::point(p.x(), p.y(), colour), before);
  }
  // The index is column-major, matching Diagram::at.
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(x * size_ + y); }

  int size_;
  records::goboard board_;
  Diagram diagram_;
  std::vector<int> placedby_;
  int rules_ = records::RULESJAPANESE;
};

}  // namespace

Diagram gamediagram(gametree& record, int page, int moves) {
  moves = std::clamp(moves, 1, 1000);
  // A page below 1 counts as 1. For page 3 at 50 moves, first is 101: moves 1..100 become plain
  // stones and 101..150 are numbered.
  const int first = (std::max(page, 1) - 1) * moves + 1;
  DiagramBuilder builder(record);
  builder.setrules(record.rules);
  // The walk follows first children from the root, which is the main line, and popposition puts
  // the user's position back.
  record.pushposition();
  record.toroot();
  int number = 0;
  while (!record.atend() && number + 1 < first) {
    record.tofirstchild();
    ++number;
    builder.play(record.currentmove(), number);
  }
  builder.printplain();
  while (!record.atend() && number + 1 < first + moves) {
    record.tofirstchild();
    ++number;
    builder.placenumbered(record.currentmove(), number);
  }
  record.popposition();
  return builder.take();
}

Diagram linediagram(gametree& record, int firstnumber) {
  std::vector<packedmove> line;
  record.pushposition();
  // The walk collects the line from the current node up to the root, capped at 1000 moves, and
  // reverse puts it in play order.
  while (!record.atroot() && line.size() < 1000) {
    line.push_back(record.currentmove());
    record.toparent();
  }
  record.popposition();
  std::reverse(line.begin(), line.end());
  const int d = static_cast<int>(line.size());
  int f = std::max(firstnumber, 1);
  // The first number is clamped into 1..d: firstnumber 80 on a 60-move line gives f = 60, so only
  // move 60 is numbered. An empty line numbers nothing.
  if (f > d) f = std::max(d, 1);
  DiagramBuilder builder(record);
  builder.setrules(record.rules);
  for (int n = 1; n < f && n <= d; ++n) builder.play(line[static_cast<std::size_t>(n - 1)], n);
  builder.printplain();
  for (int n = f; n <= d; ++n) builder.placenumbered(line[static_cast<std::size_t>(n - 1)], n);
  Diagram& diagram = builder.diagram();
  // The current node's marks overwrite the point's mark. A move-number mark becomes a label
  // holding the record's move number at that point.
  if (const auto* marks = record.currentmarks()) {
    for (const records::markrecord& mark : *marks) {
      if (mark.kind == records::MARKNONE || mark.point.x() >= diagram.size ||
          mark.point.y() >= diagram.size)
        continue;
      DiagramPoint& point = diagram.at(mark.point.x(), mark.point.y());
      point.what = mark.kind == records::MARKMOVENUMBER ? marklabel : mark.kind;
      point.label = mark.kind == records::MARKMOVENUMBER
                        ? std::to_string(record.movenumberat(mark.point.x(), mark.point.y()))
                        : mark.text;
    }
  }
  return builder.take();
}

Diagram showndiagram(const BoardSource& shown) {
  Diagram diagram;
  // A source without a record gives a size-0 diagram, which paintpage answers with an empty
  // rectangle.
  diagram.size = shown.hasrecord() ? shown.boardsize() : 0;
  diagram.points.assign(static_cast<std::size_t>(diagram.size * diagram.size), DiagramPoint{});
  for (int u = 0; u < diagram.size; ++u) {
    for (int v = 0; v < diagram.size; ++v) {
      DiagramPoint& point = diagram.at(u, v);
      point.stone = shown.stoneat(u, v);
      point.what = shown.pointmarking(u, v);
      if (point.what == marknumber) {
        point.what = marklabel;
        point.label = std::to_string(shown.movenumberatpoint(u, v));
      } else if (point.what == marklabel) {
        point.label = shown.labelat(u, v).text();
      }
    }
  }
  return diagram;
}

Diagram pagediagram(GameDocument& document, const PrintOptions& options, int page) {
  gametree* record = document.record();
  // A document without a record gives an empty, size-0 diagram.
  if (!record) return {};
  if (options.style == 1) return gamediagram(*record, page, options.moves);
  if (options.numbered) return linediagram(*record, options.firstnumber);
  return showndiagram(document);
}

std::vector<std::pair<std::string, std::string>> infolines(const gametree& record) {
  auto p = [&record](const char* key) { return record.getproperty(key); };
  char komi[32];
  // Komi is printed as record.komi / 50 with "%g", e.g. 325 prints "6.5". A "komi" property
  // replaces this number.
  std::snprintf(komi, sizeof komi, "%g", record.komi / 50.0);
  const std::string komitext = p("komi").empty() ? std::string(komi) : p("komi");
  std::string rules = p("rules");
  // The rules name comes from rulesnames only when the property is empty and the index is 0..4.
  if (rules.empty() && record.rules >= 0 && record.rules < 5) rules = records::rulesnames[record.rules];
  std::vector<std::pair<std::string, std::string>> lines{
      {"Event: " + p("event"), "Date: " + p("date")},
      {"Location: " + p("place"), ""},
      {"Black: " + p("black"), "Strength: " + p("BR")},
      {"White: " + p("white"), "Strength: " + p("WR")},
      {"Time limit: " + p("timelimit"), "Handicap: " + std::to_string(record.handicap)},
      {"Result: " + p("result"), "Komi: " + komitext},
      {"Recorder: " + p("recorder"), "Rules: " + rules},
  };
  const std::pair<const char*, const char*> optional[] = {
      {"Copyright: ", "CP"}, {"Source: ", "source"}, {"Analysis by: ", "analysis"},
      {"Description: ", "GC"}};
  for (const auto& [prefix, key] : optional) {
    const std::string text = p(key);
    if (!text.empty()) lines.emplace_back(prefix + text, "");
  }
  return lines;
}

QRect paintpage(QPainter& painter, const QRect& area, const gametree& record, const Diagram& diagram,
               bool preview) {
  const int left = area.left(), top = area.top(), right = area.right(), bottom = area.bottom();
  const int w = area.width();
  const int n = diagram.size;
  if (n <= 0) return {};
  // The cell size is 80% of the width over the board size, e.g. 4000 px and 19 lines give 168 px.
  // The diagram starts a tenth of the width in from the left.
  const int c = static_cast<int>(0.8 * w / n);
  const int diagramleft = left + w / 10;
  painter.save();

  QFont info(QStringLiteral("Serif"));
  info.setStyleHint(QFont::Serif);
  info.setPixelSize(std::max(1, w / 45));
  info.setWeight(QFont::Light);
  painter.setFont(info);
  const QFontMetrics metrics(info, painter.device());
  // The line height is 1.1 times the height of an "m", rounded. lh2 is at least the font's full
  // height so that drawn lines are not clipped.
  const int lh = std::max(1, static_cast<int>(1.1 * metrics.boundingRect(QStringLiteral("m")).height() + 0.5));
  const int lh2 = std::max(lh, metrics.height());
  int y = static_cast<int>(0.05 * (bottom - top)) + top;
  const int lx = left + w / 20, rx = left + static_cast<int>(0.55 * w);
  painter.setPen(Qt::black);
  for (const auto& [l, r] : infolines(record)) {
    painter.drawText(QRect(lx, y, rx - lx, lh2), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromStdString(l));
    if (!r.empty())
      painter.drawText(QRect(rx, y, right - rx, lh2), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                       QString::fromStdString(r));
    y += lh2;
  }
  // The same pen on screen and paper: a preview is drawn at the printer's
  // resolution, where one unit would vanish.
  const int gridwidth = c / 40 + 1;
  painter.setPen(QPen(Qt::black, std::max(1, gridwidth / 2)));
  painter.setBrush(Qt::NoBrush);
  // The box runs from 4% down the page to half a line below the last information line; the diagram
  // starts two lines lower.
  painter.drawRect(QRect(QPoint(left + static_cast<int>(0.03 * w), static_cast<int>(0.04 * (bottom - top)) + top),
                         QPoint(left + static_cast<int>(0.97 * w), y + lh / 2)));
  const int diagramtop = y + 2 * lh;

  QFont light(QStringLiteral("Sans"));
  light.setStyleHint(QFont::SansSerif);
  // The label size is 0.42 of a cell. Black stones get the heavier weight, and a preview uses
  // Normal and Black weights where paper uses Bold and ExtraBold.
  light.setPixelSize(std::max(1, static_cast<int>(0.7 * c * 0.6)));
  QFont heavy = light;
  light.setWeight(preview ? QFont::Normal : QFont::Bold);
  heavy.setWeight(preview ? QFont::Black : QFont::ExtraBold);
  const QPen grid(Qt::black, gridwidth);
  for (int col = 0; col < n; ++col) {
    for (int row = 0; row < n; ++row) {
      const DiagramPoint& point = diagram.at(col, row);
      const QRect cell(diagramleft + col * c, diagramtop + row * c, c, c);
      painter.fillRect(cell, Qt::white);
      // The star point is painted before the stone, so a stone covers it.
      if (isstarpoint(col, row, n)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        const int r0 = c / 2 - c / 20, r1 = c / 2 + c / 20 + 1;
        painter.drawEllipse(QRect(cell.left() + r0, cell.top() + r0, r1 - r0, r1 - r0));
      }
      if (point.stone == 0 || point.stone == 1) {
        painter.setPen(grid);
        painter.setBrush(point.stone == 0 ? Qt::black : Qt::white);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The stone is inset c/80 on each side.
        painter.drawEllipse(QRect(cell.left() + c / 80, cell.top() + c / 80, 78 * c / 80, 78 * c / 80));
        painter.setRenderHint(QPainter::Antialiasing, false);
      }
      if (point.stone == 2 && (point.what == marknone || point.what == markwhiteterritory ||
                               point.what == markblackterritory)) {
        // Plain empty points: the grid through the centre (marks draw their own pieces).
        const int X = cell.left() + c / 2, Y = cell.top() + c / 2;
        painter.setPen(grid);
        // On edge rows and columns the line stops at the centre, so the board's outer border
        // forms.
        painter.drawLine(QPoint(X, row == 0 ? Y : cell.top()), QPoint(X, row == n - 1 ? Y : cell.bottom() + 1));
        painter.drawLine(QPoint(col == 0 ? X : cell.left(), Y), QPoint(col == n - 1 ? X : cell.right() + 1, Y));
      }
      painter.setFont(point.stone == 0 ? heavy : light);
      int kind = point.what;
      std::string text = point.label;
      // Cross and selected marks are printed as the letters X and S.
      if (kind == markcross) {
        kind = marklabel;
        text = "X";
      } else if (kind == markselected) {
        kind = marklabel;
        text = "S";
      }
      drawmark(painter, kind, LabelCell::fromtext(text), point.stone, cell, col, row, n, gridwidth);
    }
  }

  painter.setFont(info);
  painter.setPen(Qt::black);
  // Notes go below the board, four to a row, each in a column a fifth of the width wide.
  int ny = diagramtop + n * c + lh;
  const int nx = diagramleft + c / 2;
  for (std::size_t i = 0; i < diagram.notes.size(); ++i) {
    const int column = static_cast<int>(i % 4);
    if (i > 0 && column == 0) ny += lh2;
    painter.drawText(QRect(nx + column * w / 5, ny, w / 5, lh2), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(diagram.notes[i]));
  }
  painter.restore();
  return QRect(diagramleft, diagramtop, n * c, n * c);
}

bool printdocument(QPrinter& printer, GameDocument& document, const PrintOptions& options,
                   bool preview) {
  gametree* record = document.record();
  if (!record) return false;
  const int pages = printpages(*record, options);
  int from = 1, to = pages;
  // The printer's range is used only for PageRange with a positive start. A toPage of 0 means the
  // last page, and the end is capped at the page count: a range of 2..9 on 3 pages prints 2..3.
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    from = std::max(1, printer.fromPage());
    to = std::min(pages, printer.toPage() > 0 ? printer.toPage() : pages);
  }
  // An empty range returns false before painting begins.
  if (from > to) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The area is the printable rectangle in device pixels at the printer's resolution, moved to (0,
  // 0).
  const QRect area(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
  for (int page = from; page <= to; ++page) {
    // newPage is called only between pages, never before the first.
    if (page > from) printer.newPage();
    paintpage(painter, area, *record, pagediagram(document, options, page), preview);
  }
  painter.end();
  return true;
}

namespace {

QPrinter& sharedprinter() {
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

}  // namespace

QWidget* windowwidget(GameDocument& document) { return dynamic_cast<QWidget*>(document.window()); }

void onprint(GameDocument& document, QWidget* parent) {
  if (!document.record()) return;
  QPrinter& printer = sharedprinter();
  QPrintDialog dialog(&printer, parent);
  // The page widget is handed to the dialog through setOptionTabs. Its choices are stored and
  // written to the settings only when the dialog is accepted, and then printed.
  auto* options = new PrintOptionsPage(PrintOptions::fromsettings());
  dialog.setOptionTabs({options});
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog.setMinMax(1, 65535);
  if (dialog.exec() != QDialog::Accepted) return;
  const PrintOptions chosen = options->options();
  chosen.store();
  platform::writesettings();
  printdocument(printer, document, chosen, false);
}

void onprintdirect(GameDocument& document, QWidget*) {
  if (!document.record()) return;
  QPrinter& printer = sharedprinter();
  // AllPages keeps a range chosen in an earlier dialog from limiting this print.
  printer.setPrintRange(QPrinter::AllPages);
  printdocument(printer, document, PrintOptions::fromsettings(), false);
}

void onprintpreview(GameDocument& document, QWidget* parent) {
  if (!document.record()) return;
  QPrinter& printer = sharedprinter();
  printer.setPrintRange(QPrinter::AllPages);
  // The preview is heap-allocated and deletes itself on close. Each paintRequested repaints with
  // the current settings and preview set.
  auto* preview = new QPrintPreviewDialog(&printer, parent);
  preview->setAttribute(Qt::WA_DeleteOnClose);
  preview->setWindowTitle(QStringLiteral("Print Preview"));
  // The document is the connection's context, so the lambda is disconnected if the document is
  // destroyed.
  QObject::connect(preview, &QPrintPreviewDialog::paintRequested, &document,
                   [&document](QPrinter* target) {
                     printdocument(*target, document, PrintOptions::fromsettings(), true);
                   });
  // The preview dies with its document's window.
  QObject::connect(&document, &QObject::destroyed, preview, &QObject::deleteLater);
  // open is not modal and returns at once.
  preview->open();
}

}  // namespace gamewindow
