/*
 * Tests printing. printpages counts pages for a number of moves per page, and gamediagram draws
 * one page of the whole game, numbering that page's moves. linediagram numbers the current line
 * from a chosen move, infolines builds the header texts, and paintpage lays out header and board.
 * printdocument writes a PDF that the external pdfinfo and pdftoppm tools then check. Each diagram
 * point has a stone and a mark, and numberat reads move numbers from label marks. longgame builds
 * a 120-move capture-free record shared by several tests.
 */
#include "gamewindow/printing.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "documentfixture.h"
#include "platform/qt/gosettings.h"

namespace gamewindow {
namespace {

using records::packedmove;

// 120 moves without a capture: Black fills the top rows, White the bottom.
std::unique_ptr<records::gametree> longgame() {
  // Black's i-th stone is at (i % 19, i / 19) and White's fills from row 18 upward. Only the first
  // 60 of each list are played, so nothing is ever captured.
  auto tree = std::make_unique<records::gametree>(19, records::RULESJAPANESE, true, 0);
  std::vector<packedmove> black, white;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 19; ++x) black.push_back(packedmove::point(x, y, records::BLACK));
  for (int y = 18; y > 14; --y)
    for (int x = 0; x < 19; ++x) white.push_back(packedmove::point(x, y, records::WHITE));
  // Moves alternate, so move 2k+1 is black[k] and move 2k+2 is white[k]. For example, move 51 is
  // black[25] at (6, 1).
  for (std::size_t i = 0; i < 60; ++i) {
    EXPECT_TRUE(tree->addmove(black[i], false, false, false));
    EXPECT_TRUE(tree->addmove(white[i], false, false, false));
  }
  return tree;
}

void playall(records::gametree& tree, const std::vector<packedmove>& moves) {
  // An ASSERT failure here returns only from playall; the calling test goes on.
  for (const packedmove m : moves) ASSERT_TRUE(tree.addmove(m, false, false, false));
}

// A label mark with text is read as a move number; any other point gives 0.
int numberat(const Diagram& d, int x, int y) {
  const DiagramPoint& p = d.at(x, y);
  return p.what == marklabel && !p.label.empty() ? std::stoi(p.label) : 0;
}

TEST(PrintDiagrams, TheWholeGameCutIntoPagesOfFiftyMoves) {
  auto tree = longgame();
  PrintOptions options;
  options.style = 1;
  options.moves = 50;
  // The page count is the move count divided by moves per page, rounded up: 120 moves with 50 per
  // page give 3 pages, with 120 give 1, and with 119 give 2.
  EXPECT_EQ(printpages(*tree, options), 3);
  options.moves = 120;
  EXPECT_EQ(printpages(*tree, options), 1);
  options.moves = 119;
  EXPECT_EQ(printpages(*tree, options), 2);

  // Page p numbers moves 50(p-1)+1 .. 50p; earlier moves are plain stones.
  const struct {
    int page, first, last;
  } pages[] = {{1, 1, 50}, {2, 51, 100}, {3, 101, 120}};
  // The current node is kept so the last check can show that drawing diagrams does not move the
  // record's position.
  const auto* const end = tree->current();
  for (const auto& page : pages) {
    const Diagram d = gamediagram(*tree, page.page, 50);
    int numbered = 0, plain = 0, lowest = 1000, highest = 0;
    for (int x = 0; x < 19; ++x) {
      for (int y = 0; y < 19; ++y) {
        const int n = numberat(d, x, y);
        if (n) {
          ++numbered;
          lowest = std::min(lowest, n);
          highest = std::max(highest, n);
        } else if (d.at(x, y).stone != 2) {
          ++plain;
        }
      }
    }
    EXPECT_EQ(lowest, page.first) << page.page;
    EXPECT_EQ(highest, page.last) << page.page;
    EXPECT_EQ(numbered, page.last - page.first + 1) << page.page;
    // Every move before the page is a plain stone: page 3 shows 100 plain stones and numbers 101
    // to 120.
    EXPECT_EQ(plain, page.first - 1) << page.page;
    EXPECT_TRUE(d.notes.empty());
  }
  // Move 51 is Black's 26th stone: (6, 1), numbered on page 2 only.
  EXPECT_EQ(numberat(gamediagram(*tree, 2, 50), 6, 1), 51);
  EXPECT_EQ(gamediagram(*tree, 3, 50).at(6, 1).stone, records::BLACK);
  EXPECT_EQ(numberat(gamediagram(*tree, 3, 50), 6, 1), 0);
  EXPECT_EQ(tree->current(), end);  // the record's position is kept
}

TEST(PrintDiagrams, AMoveOnACapturedPointIsOnlyNoted) {
  records::gametree tree(9, records::RULESJAPANESE, true, 0);
  // Move 3 at (0, 1) captures White's corner stone from move 2, and move 5 retakes (0, 0).
  playall(tree, {packedmove::point(1, 0, 0), packedmove::point(0, 0, 1), packedmove::point(0, 1, 0),
                 packedmove::point(8, 8, 1), packedmove::point(0, 0, 0)});
  EXPECT_EQ(tree.board.stoneat(0, 0), records::BLACK);  // the capture happened
  const Diagram d = gamediagram(tree, 1, 50);
  // Page 1 shows the first stone on the point, White's 2, and only notes move 5 as "5@2".
  EXPECT_EQ(d.at(0, 0).stone, records::WHITE);
  EXPECT_EQ(numberat(d, 0, 0), 2);
  ASSERT_EQ(d.notes.size(), 1u);
  EXPECT_EQ(d.notes[0], "5@2");
  // With the capture before the page, move 5 is drawn on the empty point.
  const Diagram later = gamediagram(tree, 2, 4);
  EXPECT_EQ(later.at(0, 0).stone, records::BLACK);
  EXPECT_EQ(numberat(later, 0, 0), 5);
  EXPECT_TRUE(later.notes.empty());
  // At 5 per page, page 2 would start at move 6, past the last move, so nothing is numbered.
  const Diagram after = gamediagram(tree, 2, 5);  // beyond the end: all plain
  EXPECT_EQ(after.at(0, 0).stone, records::BLACK);
  EXPECT_EQ(numberat(after, 0, 0), 0);
}

TEST(PrintDiagrams, TheCurrentLineNumberedFromAChosenMove) {
  auto tree = longgame();
  tree->toroot();
  for (int i = 0; i < 45; ++i) tree->tofirstchild();
  tree->addmark(packedmove::point(10, 10, 2), records::MARKTRIANGLE, "");
  // The current node is move 45, so numbers 30 to 45 give 16 numbered stones and moves 1 to 29 are
  // plain. The triangle set at (10, 10) appears on the diagram.
  const Diagram d = linediagram(*tree, 30);
  int numbered = 0, plain = 0, lowest = 1000, highest = 0;
  for (int x = 0; x < 19; ++x) {
    for (int y = 0; y < 19; ++y) {
      if (const int n = numberat(d, x, y)) {
        ++numbered;
        lowest = std::min(lowest, n);
        highest = std::max(highest, n);
      } else if (d.at(x, y).stone != 2) {
        ++plain;
      }
    }
  }
  EXPECT_EQ(lowest, 30);
  EXPECT_EQ(highest, 45);
  EXPECT_EQ(numbered, 16);
  EXPECT_EQ(plain, 29);
  EXPECT_EQ(d.at(10, 10).what, marktriangle);
  // A first number past the current move numbers the current move only.
  const Diagram last = linediagram(*tree, 500);
  int count = 0;
  for (const DiagramPoint& p : last.points) count += p.what == marklabel;
  EXPECT_EQ(count, 1);
}

TEST(PrintDiagrams, EmptyOptionalTextsTakeNoLine) {
  records::gametree tree(19, records::RULESJAPANESE, true, 0);
  // An empty record gives 7 lines. Each optional text adds one: a source and a GC description make
  // 9. Each line is a pair of texts, and the Date line is in the second.
  EXPECT_EQ(infolines(tree).size(), 7u);
  tree.properties.set("source", "Club");
  tree.properties.set("GC", "A friendly game");
  const auto lines = infolines(tree);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[7].first, "Source: Club");
  EXPECT_EQ(lines[8].first, "Description: A friendly game");
  EXPECT_EQ(lines[0].second.rfind("Date: ", 0), 0u);

  // The box shrinks with the lines: the diagram starts higher.
  QImage page(850, 1100, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  const Diagram d = gamediagram(tree, 1, 50);
  // paintpage returns the board's square. More header lines push the board down without changing
  // its width.
  const QRect full = paintpage(painter, page.rect(), tree, d, true);
  records::gametree plain(19, records::RULESJAPANESE, true, 0);
  const QRect shorter = paintpage(painter, page.rect(), plain, d, true);
  EXPECT_GT(full.top(), shorter.top());
  EXPECT_EQ(full.width(), shorter.width());
}

// Waits at most 30 seconds. The output is empty if the program cannot be started.
QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(PrintDiagrams, APdfOfTheWholeGameHasAPagePerDiagram) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  RecordingWindow window;
  GameDocument document;
  document.setwindow(&window);
  document.setrecord(longgame());
  PrintOptions options;
  options.style = 1;
  options.moves = 50;
  const QString pdf = folder.filePath(QStringLiteral("game.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  ASSERT_TRUE(printdocument(printer, document, options, false));
  const QString info = run(QStringLiteral("pdfinfo"), {pdf});
  // Three pages, matching printpages for 120 moves at 50 per page.
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();

  // Page 1 at 50 dots per inch: move 1 is a black stone in the top-left
  // corner with a light number, move 2 a white one with a dark number.
  QPrinter single(QPrinter::HighResolution);
  single.setOutputFormat(QPrinter::PdfFormat);
  const QString one = folder.filePath(QStringLiteral("one.pdf"));
  single.setOutputFileName(one);
  QPainter painter(&single);
  // The painter's origin is the top-left of the printable area, so the page margin is added back
  // when mapping to pixels of the rendered page.
  const QRect area(QPoint(0, 0), single.pageLayout().paintRectPixels(single.resolution()).size());
  const QRect square = paintpage(painter, area, *document.record(), gamediagram(*document.record(), 1, 50), false);
  painter.end();
  ASSERT_FALSE(square.isEmpty());
  const int dpi = 50;
  run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                   QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-singlefile"), one,
                                   folder.filePath(QStringLiteral("page"))});
  const QImage image(folder.filePath(QStringLiteral("page.png")));
  ASSERT_FALSE(image.isNull());
  const QPointF margin = single.pageLayout().paintRectPixels(single.resolution()).topLeft();
  // scale converts printer pixels to pixels of the 50 dpi image, and cell is the width of one
  // board point.
  const double scale = double(dpi) / single.resolution();
  const double cell = square.width() / 19.0;
  // Maps board point (x, y), moved by (dx, dy) cells, to a pixel of the rendered image.
  auto pointpixel = [&](int x, int y, double dx, double dy) {
    return QPoint(int((margin.x() + square.left() + (x + 0.5 + dx) * cell) * scale),
                  int((margin.y() + square.top() + (y + 0.5 + dy) * cell) * scale));
  };
  auto grey = [&](const QPoint& p) { return qGray(image.pixel(p)); };
  // Samples a small grid within 0.2 cell of the point's centre and counts pixels whose lightness,
  // grey above 128, matches light. The number's strokes make such pixels on a stone of the other
  // shade.
  auto count = [&](int x, int y, bool light) {
    int n = 0;
    for (double dx = -0.2; dx <= 0.2; dx += 0.05)
      for (double dy = -0.2; dy <= 0.2; dy += 0.05) n += (grey(pointpixel(x, y, dx, dy)) > 128) == light;
    return n;
  };
  // The offset of 0.3 cell lands on the stone's body, away from the number at its centre.
  EXPECT_LT(grey(pointpixel(0, 0, -0.3, 0.3)), 60);   // the black stone's body
  EXPECT_GT(count(0, 0, true), 2);                     // its number
  EXPECT_GT(grey(pointpixel(0, 18, -0.3, 0.3)), 200);  // the white stone's body
  EXPECT_GT(count(0, 18, false), 2);                   // its number
  EXPECT_GT(grey(pointpixel(9, 9, 0.3, 0.3)), 200);    // an empty point
}

}  // namespace
}  // namespace gamewindow
