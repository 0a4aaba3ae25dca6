/*
 * Exercises BoardImages, which renders per-cell stone images for both colours with a shared mask
 * and a list of weighted edge pixels. It then renders the full background, the shadow board and
 * coordinate labels for a client size. The tests call buildstones before reading stone, mask and
 * edges, and call build before reading geometry, shadowoffset, background and shadowboard. The
 * shadestone and coordinatelabels helpers are checked directly.
 */
#include "gamewindow/boardimages.h"

#include <gtest/gtest.h>

namespace gamewindow {
namespace {

// Counts mask pixels whose RGB is zero, ignoring alpha. Edge pixels are white in the mask (see the
// check below), so these zero pixels are the stone's solid inside.
int maskpixels(const BoardImages& images) {
  int count = 0;
  const QImage& mask = images.mask();
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) count += (mask.pixel(x, y) & 0xFFFFFF) == 0;
  }
  return count;
}

TEST(BoardImages, StoneMaskAndEdgePixelsByCell) {
  struct Case {
    int cell, inside, edges;
  } cases[] = {{25, 437, 96}, {9, -1, 32}, {41, -1, 160}, {301, -1, 1200}};
  for (const Case& c : cases) {
    BoardImages images;
    ASSERT_TRUE(images.buildstones(c.cell, StoneSettings{}));
    if (c.inside >= 0) EXPECT_EQ(maskpixels(images), c.inside);
    // Large stones keep every edge pixel: no fixed list to overflow.
    EXPECT_EQ(images.edges(0).size(), static_cast<std::size_t>(c.edges)) << c.cell;
    EXPECT_EQ(images.edges(1).size(), static_cast<std::size_t>(c.edges)) << c.cell;
    for (const EdgePixel& e : images.edges(0)) {
      EXPECT_GT(e.weight, 0.0);
      EXPECT_LE(e.weight, 1.0);
      // Every edge pixel sits on a white mask pixel, so edge and inside pixels never overlap.
      EXPECT_EQ(images.mask().pixel(e.column, e.row) & 0xFFFFFF, 0xFFFFFFu);
    }
  }
}

TEST(BoardImages, ShadingOutsideTheSphereIsItsRim) {
  // Small flat stones have edge pixels beyond the sphere's radius.
  DitherRandom a(7), b(7);
  // Both generators start from seed 7, so the two calls draw the same dither values and differ
  // only in their first argument. Their results must be equal.
  EXPECT_EQ(shadestone(5, 0, 3, 0, 23, 40, 4, a), shadestone(3, 0, 3, 0, 23, 40, 4, b));
  for (int cell : {3, 5, 7, 11}) {
    BoardImages images;
    StoneSettings flat;
    flat.flatness = 0;
    ASSERT_TRUE(images.buildstones(cell, flat));
    for (int colour : {0, 1}) {
      for (const EdgePixel& e : images.edges(colour)) {
        const std::uint32_t g = e.colour & 0xFF;
        // g * 0x010101 repeats the low byte into all three channels, so each edge colour must be
        // grey with nothing above the blue, green and red bytes.
        EXPECT_EQ(e.colour, g * 0x010101u) << "cell " << cell;
      }
    }
  }
}

TEST(BoardImages, ClamshellStripesBrightenOddColumnsOnly) {
  StoneSettings plain, shell;
  plain.clamshell = false;
  shell.clamshell = true;
  BoardImages a, b;
  ASSERT_TRUE(a.buildstones(25, plain));
  ASSERT_TRUE(b.buildstones(25, shell));
  int brighter = 0;
  for (int y = 0; y < 25; ++y) {
    for (int x = 0; x < 25; ++x) {
      // Only the low byte (blue) is compared, pixel by pixel, between the plain and striped white
      // stones.
      const int without = a.stone(1).pixel(x, y) & 0xFF;
      const int with = b.stone(1).pixel(x, y) & 0xFF;
      if (x % 2 == 0) {
        EXPECT_EQ(with, without) << x << "," << y;  // e = 2: even columns add nothing
      } else {
        EXPECT_GE(with, without) << x << "," << y;
        brighter += with > without;
      }
    }
  }
  // Of the 12 odd columns times 25 rows, more than 50 pixels must actually get brighter, so the
  // stripes cannot be a no-op.
  EXPECT_GT(brighter, 50);
  // Black stones have no stripes.
  EXPECT_EQ(a.stone(0), b.stone(0));
}

TEST(BoardImages, CoordinateLabelsFollowTheTransform) {
  const CoordinateLabels plain = coordinatelabels(19, 0, false);
  // The expected letters skip I. Row labels run from 19 at the top down to 1, padded to two
  // characters, so " 9" follows "10".
  const std::vector<std::string> letters = {"A", "B", "C", "D", "E", "F", "G", "H", "J", "K",
                                            "L", "M", "N", "O", "P", "Q", "R", "S", "T"};
  EXPECT_EQ(plain.columns, letters);
  EXPECT_EQ(plain.rows.front(), "19");
  EXPECT_EQ(plain.rows[9], "10");
  EXPECT_EQ(plain.rows[10], " 9");
  EXPECT_EQ(plain.rows.back(), " 1");

  // Rotation 2 reverses both the column letters and the row labels.
  const CoordinateLabels turned = coordinatelabels(19, 2, false);
  EXPECT_EQ(turned.columns.front(), "T");
  EXPECT_EQ(turned.columns.back(), "A");
  EXPECT_EQ(turned.rows.front(), " 1");
  EXPECT_EQ(turned.rows.back(), "19");

  // Flipping swaps the axes: the columns take the padded numbers and the rows take the letters.
  const CoordinateLabels flipped = coordinatelabels(9, 0, true);
  EXPECT_EQ(flipped.columns.front(), " 9");
  EXPECT_EQ(flipped.rows.front(), "A");
  EXPECT_EQ(flipped.rows.back(), "J");
}

TEST(BoardImages, BackgroundShadowsAndCoordinates) {
  BoardImages images;
  ASSERT_TRUE(images.build(504, 504, 19, false, false, 0, StoneSettings{}, WoodGrain::plain()));
  EXPECT_EQ(images.geometry().cell, 25);
  // A cell of 25 gives an offset of 25 * 12 / 75 = 4 pixels.
  EXPECT_EQ(images.shadowoffset(), 25 * 12 / 75);
  const int s = images.shadowoffset();
  // The shadow disc under the top-left point is darker at its centre.
  const int cx = 14 + 12 + s, cy = 14 + 12 + s;
  const QRgb wood = images.background().pixel(cx, cy);
  const QRgb shade = images.shadowboard().pixel(cx, cy);
  EXPECT_LT(qRed(shade), qRed(wood) / 4 + 1);
  // Outside the board the shadow board is the plain background.
  EXPECT_EQ(images.shadowboard().pixel(2, 2), images.background().pixel(2, 2));

  // No shadow length: every disc lies under its stone.
  StoneSettings noshadow;
  noshadow.shadow = 0;
  BoardImages flat;
  ASSERT_TRUE(flat.build(504, 504, 19, false, false, 0, noshadow, WoodGrain::plain()));
  EXPECT_EQ(flat.shadowoffset(), 0);
  // With offset 0, two pixels past the board's bottom-right corner (14 + 475 + 2 = 491) must be
  // untouched wood.
  EXPECT_EQ(flat.shadowboard().pixel(14 + 25 * 19 + 2, 14 + 25 * 19 + 2),
            flat.background().pixel(14 + 25 * 19 + 2, 14 + 25 * 19 + 2));

  // Coordinates put dark text above the board; without them the wood is plain.
  BoardImages coords;
  ASSERT_TRUE(coords.build(504, 504, 19, true, false, 0, StoneSettings{}, WoodGrain::plain()));
  const BoardGeometry g = coords.geometry();
  // Counts pixels with red below 100 in the strip above the board, across the first column's
  // width, where a column label would be drawn.
  auto darkpixels = [&](const QImage& image) {
    int dark = 0;
    for (int y = 0; y < g.originy; ++y) {
      for (int x = g.originx; x < g.originx + g.cell; ++x) dark += qRed(image.pixel(x, y)) < 100;
    }
    return dark;
  };
  EXPECT_GT(darkpixels(coords.background()), 5);
  BoardImages none;
  ASSERT_TRUE(none.build(504, 504, 19, false, false, 0, StoneSettings{}, WoodGrain::plain()));
  EXPECT_EQ(darkpixels(none.background()), 0);
}

}  // namespace
}  // namespace gamewindow
