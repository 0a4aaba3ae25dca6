/*
 * Tests BoardRepaint, which paints board points onto a composite copied from the BoardImages
 * background and remembers what it drew. AsciiBoard serves as the BoardSource, and the fixture
 * builds images for a 9x9 board in 240x240 pixels. The tests clear and draw every point, then call
 * update to compare the source with what was last seen and get rectangles to invalidate. A further
 * drawpoints repaints only the changed points. The star-point rule and LabelCell's three-byte text
 * are covered at the end.
 */
#include "gamewindow/boardrepaint.h"

#include <gtest/gtest.h>

#include <cstring>

namespace gamewindow {
namespace {

// A board drawn from ASCII rows: 'X' black, 'O' white, '.' empty.
class AsciiBoard : public BoardSource {
 public:
  // Clearing in the constructor starts every point empty (2), unmarked (0) and unlabelled. The
  // arrays are fixed at 19x19, so size must not exceed 19.
  explicit AsciiBoard(int size) : size_(size) { clear(); }
  void clear() {
    for (auto& column : stones_) std::fill(std::begin(column), std::end(column), 2);
    for (auto& column : what_) std::fill(std::begin(column), std::end(column), 0);
    for (auto& column : labels_) std::fill(std::begin(column), std::end(column), LabelCell{});
  }
  // Any character other than X or O is stored as empty.
  void set(int u, int v, char stone) { stones_[u][v] = stone == 'X' ? 0 : stone == 'O' ? 1 : 2; }
  void mark(int u, int v, int what, const char* text = "") {
    what_[u][v] = what;
    labels_[u][v] = LabelCell::fromtext(text);
  }
  bool hasrecord() const override { return true; }
  int boardsize() const override { return size_; }
  bool flip() const override { return false; }
  int rotation() const override { return 0; }
  int stoneat(int u, int v) const override { return stones_[u][v]; }
  int pointmarking(int u, int v) const override { return what_[u][v]; }
  LabelCell labelat(int u, int v) const override { return labels_[u][v]; }
  // Every point reports move number 7.
  int movenumberatpoint(int, int) const override { return 7; }

 private:
  int size_;
  int stones_[19][19];
  int what_[19][19];
  LabelCell labels_[19][19];
};

class BoardRepaintTest : public ::testing::Test {
 protected:
  static constexpr int size = 9;
  void SetUp() override {
    ASSERT_TRUE(images.build(240, 240, size, false, false, 0, StoneSettings{}, WoodGrain::plain()));
    g = images.geometry();
  }
  // Each compose starts from a fresh background copy and clears the repaint state, so drawpoints
  // paints all 81 points.
  QImage compose(const AsciiBoard& board, BoardRepaint& repaint) {
    QImage composite = images.background().copy();
    repaint.clear();
    repaint.drawpoints(composite, images, board, false);
    return composite;
  }
  int centrex(int c) const { return g.originx + c * g.cell + g.cell / 2; }
  int centrey(int r) const { return g.originy + r * g.cell + g.cell / 2; }
  // Compares RGB only, so any alpha on a black pixel still counts.
  static bool black(QRgb p) { return (p & 0xFFFFFF) == 0; }

  BoardImages images;
  BoardGeometry g;
};

TEST_F(BoardRepaintTest, StarPointStoneShadowAndMarkPixels) {
  AsciiBoard board(size);
  board.set(4, 4, 'X');
  board.mark(6, 2, markcircle);
  board.mark(2, 6, markcircle);
  board.set(2, 6, 'X');
  BoardRepaint repaint;
  const QImage composite = compose(board, repaint);
  const int cell = g.cell, s = images.shadowoffset();
  ASSERT_GT(s, 0);

  // Star point (2, 2) of a 9x9 board: a 3x3 black square on a small cell.
  ASSERT_LT(cell, 26);
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) EXPECT_TRUE(black(composite.pixel(centrex(2) + dx, centrey(2) + dy)));
  }
  // Not a star point: only the grid cross, the diagonal neighbour is wood.
  EXPECT_TRUE(black(composite.pixel(centrex(1), centrey(1))));
  EXPECT_FALSE(black(composite.pixel(centrex(1) + 1, centrey(1) + 1)));

  // The stone's inside is the stone image (its centre pixel).
  EXPECT_EQ(composite.pixel(g.originx + 4 * cell + cell / 2, g.originy + 4 * cell + cell / 2) & 0xFFFFFF,
            images.stone(0).pixel(cell / 2, cell / 2) & 0xFFFFFF);
  // Its shadow falls into the cell to the right and is the shadow board there.
  const int sx = g.originx + 5 * cell + 1, sy = g.originy + 4 * cell + cell / 2 + s;
  EXPECT_EQ(composite.pixel(sx, sy), images.shadowboard().pixel(sx, sy));
  EXPECT_LT(qRed(composite.pixel(sx, sy)), qRed(images.background().pixel(sx, sy)));

  // Circle marks: red on an empty point, white on a black stone.
  EXPECT_EQ(composite.pixel(centrex(6), centrey(2)) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(composite.pixel(centrex(2), centrey(6)) & 0xFFFFFF, 0xFFFFFFu);
  // The grid stops short of the circle.
  EXPECT_FALSE(black(composite.pixel(centrex(6) - 5, centrey(2))));
  EXPECT_TRUE(black(composite.pixel(centrex(6) - cell / 2 + 1, centrey(2))));
}

TEST_F(BoardRepaintTest, CornerAndEdgeLinesStayOnTheBoard) {
  AsciiBoard board(size);
  BoardRepaint repaint;
  const QImage composite = compose(board, repaint);
  // At corner (0, 0) the lines start at the centre and run right or down only. At (8, 8) nothing
  // extends right or below.
  EXPECT_TRUE(black(composite.pixel(centrex(0), centrey(0))));
  EXPECT_FALSE(black(composite.pixel(centrex(0) - 2, centrey(0))));
  EXPECT_FALSE(black(composite.pixel(centrex(0), centrey(0) - 2)));
  EXPECT_TRUE(black(composite.pixel(centrex(0) + 2, centrey(0))));
  EXPECT_FALSE(black(composite.pixel(centrex(8) + 2, centrey(8))));
  EXPECT_FALSE(black(composite.pixel(centrex(8), centrey(8) + 2)));
}

TEST_F(BoardRepaintTest, LabelsGapTheGridUnlessHighlighted) {
  AsciiBoard board(size);
  board.mark(3, 3, marklabel, "A");
  board.mark(5, 5, marklabel, "\xC1");  // highlighted "A"
  BoardRepaint repaint;
  const QImage composite = compose(board, repaint);
  // top3 and top5 are the top pixel rows of cells in rows 3 and 5, where the vertical grid line
  // enters the cell.
  const int top3 = g.originy + 3 * g.cell, top5 = g.originy + 5 * g.cell;
  // Plain label: the vertical line ends above the letter.
  EXPECT_TRUE(black(composite.pixel(centrex(3), top3)));
  EXPECT_FALSE(black(composite.pixel(centrex(3), top3 + 2)));
  // Highlighted: full grid lines and a square outline.
  EXPECT_TRUE(black(composite.pixel(centrex(5), top5 + 2)));
  // A quarter cell in and down from the cell corner lies on the top edge of the highlight square.
  EXPECT_TRUE(black(composite.pixel(g.originx + 5 * g.cell + g.cell / 4 + 1, top5 + g.cell / 4)));
}

TEST_F(BoardRepaintTest, AMoveRepaintsOnlyItsCellAndShadowNeighbours) {
  AsciiBoard board(size);
  BoardRepaint repaint;
  QImage composite = compose(board, repaint);
  // The first update sees every point for the first time, so it returns 81 rectangles rather than
  // a whole-view invalidation. A second update with nothing changed returns none.
  Invalidation first = repaint.update(board, g, size, 0);
  EXPECT_FALSE(first.whole);
  EXPECT_EQ(first.rects.size(), static_cast<std::size_t>(size * size));  // first sight of every point
  EXPECT_TRUE(repaint.update(board, g, size, 0).rects.empty());

  const QImage before = composite.copy();
  board.set(3, 4, 'O');
  const Invalidation change = repaint.update(board, g, size, 1);
  ASSERT_EQ(change.rects.size(), 1u);
  // One rectangle covers the stone's cell plus the cells to its right and below, two cells on each
  // side, where its shadow falls. drawpoints then reports 4 repainted points.
  EXPECT_EQ(change.rects[0], QRect(g.originx + 3 * g.cell, g.originy + 4 * g.cell, 2 * g.cell, 2 * g.cell));

  EXPECT_EQ(repaint.drawpoints(composite, images, board, false), 4);
  const QRect touched = change.rects[0];
  int changed = 0;
  // Every changed pixel must lie inside that rectangle, and more than half a cell's area must
  // change.
  for (int y = 0; y < composite.height(); ++y) {
    for (int x = 0; x < composite.width(); ++x) {
      if (composite.pixel(x, y) != before.pixel(x, y)) {
        ++changed;
        EXPECT_TRUE(touched.contains(x, y)) << x << "," << y;
      }
    }
  }
  EXPECT_GT(changed, g.cell * g.cell / 2);
  // Nothing left to repaint.
  EXPECT_EQ(repaint.drawpoints(composite, images, board, false), 0);
}

TEST_F(BoardRepaintTest, RemovingStonesRestoresTheEmptyBoard) {
  AsciiBoard empty(size);
  BoardRepaint fresh;
  const QImage expected = compose(empty, fresh);

  // The positions include a point on the bottom row and points in the right column, so shadows
  // that reach past the board's edge are covered.
  for (auto [c, r] : {std::pair{4, 4}, std::pair{2, 8}, std::pair{8, 3}, std::pair{8, 8}}) {
    AsciiBoard board(size);
    BoardRepaint repaint;
    QImage composite = compose(board, repaint);
    board.set(c, r, 'X');
    repaint.drawpoints(composite, images, board, false);
    ASSERT_NE(composite, expected);
    if (r == size - 1) {
      // The shadow reaches below the board.
      const int x = g.originx + c * g.cell + g.cell / 2 + images.shadowoffset();
      const int y = g.originy + size * g.cell + 1;
      EXPECT_LT(qRed(composite.pixel(x, y)), qRed(expected.pixel(x, y)));
    }
    board.set(c, r, '.');
    repaint.drawpoints(composite, images, board, false);
    // Removing the stone must restore the composite pixel for pixel, including the shadow painted
    // into neighbouring cells and beyond the board.
    EXPECT_EQ(composite, expected) << c << "," << r;
  }
}

TEST_F(BoardRepaintTest, HintTwoAndTransformChangesInvalidateEverything) {
  AsciiBoard board(size);
  BoardRepaint repaint;
  repaint.update(board, g, size, 0);
  // Hint 2 forces a whole-view invalidation even though the board is unchanged.
  EXPECT_TRUE(repaint.update(board, g, size, 2).whole);
  repaint.setpainted(false, 1);  // last paint was turned
  // The last paint is recorded as rotation 1 while the source reports 0, so the next update must
  // invalidate everything.
  EXPECT_TRUE(repaint.update(board, g, size, 0).whole);
}

TEST(BoardMarks, StarPointsByBoardSize) {
  struct Case {
    int size;
    int stars;
  } cases[] = {{7, 0}, {8, 0}, {9, 9}, {13, 9}, {19, 9}, {11, 9}};
  for (const Case& c : cases) {
    int count = 0;
    for (int u = 0; u < c.size; ++u) {
      for (int v = 0; v < c.size; ++v) count += isstarpoint(u, v, c.size);
    }
    EXPECT_EQ(count, c.stars) << c.size;
  }
  EXPECT_TRUE(isstarpoint(3, 15, 19));
  EXPECT_TRUE(isstarpoint(6, 6, 13));
  EXPECT_TRUE(isstarpoint(2, 6, 9));
}

TEST(BoardMarks, LabelCellsHoldThreeBytes) {
  // fromtext keeps at most the first three bytes.
  EXPECT_EQ(LabelCell::fromtext("ABCDEFGHIJ").text(), "ABC");
  EXPECT_EQ(LabelCell::fromtext("12").text(), "12");
  const LabelCell high = LabelCell::fromtext("\xC1");
  EXPECT_TRUE(high.highlighted());
  EXPECT_EQ(high.text(), "A");
  EXPECT_TRUE(LabelCell::fromtext("").empty());
}

}  // namespace
}  // namespace gamewindow
