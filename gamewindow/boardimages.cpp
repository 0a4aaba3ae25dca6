/*
 * Builds the board view's offscreen images in a fixed order. build lays out the geometry, makes
 * the stones, tiles the wood and draws the labels. It then copies the labelled background into the
 * shadow board and darkens a disc under every point there. The stones are spheres shaded by
 * shadestone with dithered rounding. The black pass fills the mask that the white pass then
 * reuses. Partly covered pixels go into the edge lists with their covered share, not into the
 * images.
 */
#include "gamewindow/boardimages.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "platform/qt/woodgrain.h"

#include <algorithm>
#include <cmath>

namespace gamewindow {
namespace {

constexpr std::uint32_t opaque = 0xFF000000u;

inline std::uint32_t* row(QImage& image, int y) {
  return reinterpret_cast<std::uint32_t*>(image.scanLine(y));
}

bool makesurface(QImage& image, int width, int height) {
  image = QImage(width, height, QImage::Format_RGB32);
  return !image.isNull();
}

// With j = 8 the letter is "J", so "I" never appears.
std::string letter(int j) {
  char c = static_cast<char>('A' + j);
  if (j >= 8) ++c;  // "I" is skipped
  return std::string(1, c);
}

// Two characters, right-aligned: 19 gives "19" and 1 gives " 1". Any value from 10 up gets "1" as
// its first character.
std::string number(int v) {
  std::string text(2, ' ');
  if (v >= 10) text[0] = '1';
  text[1] = static_cast<char>('0' + v % 10);
  return text;
}

}  // namespace

WoodGrain WoodGrain::plain() {
  const platform::Woodgrain plain = platform::plainwoodgrain();
  return {plain.top, plain.flipped};
}

// Falls back to the plain colour when either picture is missing, so callers always get two tiles.
WoodGrain WoodGrain::program() {
  const platform::Woodgrain& grain = platform::woodgrain();
  if (grain.top.isNull() || grain.flipped.isNull()) return plain();
  return {grain.top, grain.flipped};
}

std::uint32_t shadestone(int x, int y, int radius, int base, int diffuse, int specular,
                         int exponent, DitherRandom& random) {
  const double r2 = static_cast<double>(radius) * radius;
  const double d2 = static_cast<double>(x) * x + static_cast<double>(y) * y;
  // Edge pixels of small flat stones can lie outside the sphere: treat
  // them as its rim instead of taking the root of a negative number.
  const double z = std::sqrt(std::max(0.0, r2 - d2));
  // Normalised surface normal. It is zero only for radius 0 at the centre, where it is taken to
  // face the viewer.
  double nx = x, ny = y, nz = z;
  const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
  if (length > 0) {
    nx /= length;
    ny /= length;
    nz /= length;
  } else {
    nx = ny = 0;
    nz = 1;
  }
  // (-10, 10, 15) has length sqrt(425), so L is a unit vector, and t is the diffuse cosine.
  const double norm = std::sqrt(425.0);
  const double lx = -10.0 / norm, ly = 10.0 / norm, lz = 15.0 / norm;
  const double t = nx * lx + ny * ly + nz * lz;
  // u is the z part of L reflected about the normal (2tN - L): the specular term for a viewer
  // looking along z.
  double u = 2.0 * nz * t - lz;
  if (u < 0) u = 0;
  const double amount = diffuse * std::max(t, 0.0) + specular * std::pow(u, exponent);
  // The fraction is dithered. Example: amount 12.25 gives 13 when the draw is at most 8191, about
  // a quarter of the time, and 12 otherwise. The grey is then 26 or 24.
  const double whole = std::trunc(amount);
  int v = base + static_cast<int>(whole);
  if ((amount - whole) * 32767.0 > random.next()) ++v;
  const int g = std::clamp(2 * v, 0, 255);
  // The grey is doubled, clamped to 0..255 and copied into red, green and blue.
  return static_cast<std::uint32_t>(g) * 0x010101u;
}

CoordinateLabels coordinatelabels(int n, int rotation, bool flip) {
  CoordinateLabels labels;
  for (int i = 0; i < n; ++i) {
    // k counts rows from the bottom, so with no turn the top row is labelled with the board size.
    // Each quarter turn swaps which axis carries the letters, and a flip swaps the two lists.
    const int k = n - i;
    std::string column, rowlabel;
    switch (rotation & 3) {
      case 0: column = letter(i); rowlabel = number(k); break;
      case 1: column = number(k); rowlabel = letter(n - 1 - i); break;
      case 2: column = letter(n - 1 - i); rowlabel = number(i + 1); break;
      default: column = number(i + 1); rowlabel = letter(i); break;
    }
    if (flip) std::swap(column, rowlabel);
    labels.columns.push_back(column);
    labels.rows.push_back(rowlabel);
  }
  return labels;
}

bool BoardImages::buildstones(int cell, const StoneSettings& settings) {
  if (!makesurface(mask_, cell, cell) || !makesurface(blackstone_, cell, cell) ||
      !makesurface(whitestone_, cell, cell)) {
    return false;
  }
  // Outside the stone the all-ones mask keeps the board under it, and the zero colour of the stone
  // images adds nothing when ORed in.
  mask_.fill(0xFFFFFFFFu);
  blackstone_.fill(opaque);
  whitestone_.fill(opaque);
  blackedges_.clear();
  whiteedges_.clear();
  blackedges_.reserve(4 * cell);
  whiteedges_.reserve(4 * cell);

  const double half = cell / 2.0;
  const double r2 = half * half;
  // Shading-sphere radius, from 0.55 to 1.55 cells for flatness 0..20. A sphere larger than the
  // disc shades it flatter. Example: cell 21, flatness 5 gives 21 x 16 / 20 = 16.
  const int radius = cell * (settings.flatness + 11) / 20;
  const int h = cell / 2;
  // Reseeded on every build and drawn in a fixed pixel order, so equal settings give identical
  // stones.
  DitherRandom random(1);

  // The four corners' squared distances of the pixel at column a, row b.
  auto corners = [&](int a, int b, double& smallest, double& largest) {
    const double x = a - h, y = b - h;
    smallest = 1e300;
    largest = 0;
    for (double dx : {-0.5, 0.5}) {
      for (double dy : {-0.5, 0.5}) {
        const double d = (x + dx) * (x + dx) + (y + dy) * (y + dy);
        smallest = std::min(smallest, d);
        largest = std::max(largest, d);
      }
    }
  };

  // Black stone and mask.
  const int b = settings.blackshade;
  for (int rowindex = 0; rowindex < cell; ++rowindex) {
    for (int a = 0; a < cell; ++a) {
      double m, M;
      corners(a, rowindex, m, M);
      // If every corner is inside the disc, the pixel is all stone and its mask entry is cleared.
      // If only some are inside, the covered share is estimated linearly between the nearest and
      // farthest corner. Example: r2 20.25, m 18, M 26 gives 0.28.
      if (M <= r2) {
        row(mask_, rowindex)[a] = opaque;
        // y is passed as h - rowindex so that it grows upward, as shadestone expects.
        row(blackstone_, rowindex)[a] =
            opaque | shadestone(a - h, h - rowindex, radius, 0, b / 2 + 13, b + 20, 4, random);
      } else if (m < r2) {
        const std::uint32_t colour =
            shadestone(a - h, h - rowindex, radius, 0, b / 2 + 13, b + 20, 4, random);
        blackedges_.push_back({a, rowindex, colour, (r2 - m) / (M - m)});
      }
    }
  }

  // White stone, with its clamshell stripes.
  const int w = settings.whiteshade;
  // With clamshell on, the diffuse term rises by `stripe` per column within each run of e columns.
  // Example: cell 21 gives e 2 and stripe 5, so columns alternate between two diffuse values 5
  // apart.
  const int e = std::clamp(cell / 10, 1, 14);
  const int stripe = settings.clamshell ? std::min(8 / e + 1, 10) : 0;
  const int threehalves = 3 * w / 2;
  for (int rowindex = 0; rowindex < cell; ++rowindex) {
    for (int a = 0; a < cell; ++a) {
      const int diffuse = 30 + threehalves + (a % e) * stripe;
      // Depends on the black pass above: a cleared mask pixel is wholly inside the disc.
      if ((row(mask_, rowindex)[a] & 0xFFFFFFu) == 0) {
        row(whitestone_, rowindex)[a] =
            opaque | shadestone(a - h, h - rowindex, radius, 100 - threehalves, diffuse, w + 30,
                                30, random);
        continue;
      }
      double m, M;
      corners(a, rowindex, m, M);
      // The pixels left here are not wholly inside, so any of them with a corner inside the disc
      // is an edge pixel.
      if (m < r2) {
        const std::uint32_t colour = shadestone(a - h, h - rowindex, radius, 100 - threehalves,
                                                diffuse, w + 30, 30, random);
        whiteedges_.push_back({a, rowindex, colour, (r2 - m) / (M - m)});
      }
    }
  }
  return true;
}

bool BoardImages::build(int width, int height, int boardsize, bool coordinates, bool flip,
                        int rotation, const StoneSettings& settings, const WoodGrain& wood) {
  // At least one pixel each way so the images can be made. A non-positive board size means 19.
  width = std::max(width, 1);
  height = std::max(height, 1);
  const int n = boardsize > 0 ? boardsize : 19;
  if (!makesurface(background_, width, height) || !makesurface(shadowboard_, width, height)) {
    return false;
  }
  geometry_ = boardgeometry(width, height, n, coordinates);
  boardsize_ = n;
  flip_ = flip;
  rotation_ = rotation & 3;
  coordinates_ = coordinates;
  if (!buildstones(geometry_.cell, settings)) return false;
  // Labels go onto the background before the copy, so the shadow board carries them too. The discs
  // then darken only the shadow board.
  tilewood(wood.valid() ? wood : WoodGrain::plain());
  if (coordinates) drawcoordinates();
  shadowboard_ = background_.copy();
  // Shadow offset in pixels. Example: cell 21 with shadow 12 gives 252 / 75 = 3.
  shadowoffset_ = geometry_.cell * settings.shadow / 75;
  shadowdiscs();
  return true;
}

void BoardImages::tilewood(const WoodGrain& wood) {
  const int tilewidth = std::max(wood.first.width(), 1);
  const int tileheight = std::max(wood.first.height(), 1);
  const int width = background_.width(), height = background_.height();
  for (int top = 0; top < height; top += tileheight) {
    // Each band of tile height takes one of the two pictures by the parity of its first row. x
    // wraps at the tile width, and the alpha byte is forced opaque.
    const QImage& tile = (top % 2 == 1) ? wood.first : wood.second;
    for (int y = top; y < std::min(top + tileheight, height); ++y) {
      const std::uint32_t* source = reinterpret_cast<const std::uint32_t*>(tile.constScanLine(y - top));
      std::uint32_t* target = row(background_, y);
      for (int x = 0; x < width; ++x) target[x] = opaque | (source[x % tilewidth] & 0xFFFFFFu);
    }
  }
}

void BoardImages::drawcoordinates() {
  const int n = boardsize_, cell = geometry_.cell;
  const CoordinateLabels labels = coordinatelabels(n, rotation_, flip_);
  QPainter painter(&background_);
  QFont font;
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  font.setPixelSize(std::max(cell / 2, 6));
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetrics metrics(font);
  const int textheight = metrics.height();
  for (int i = 0; i < n; ++i) {
    const QString column = QString::fromStdString(labels.columns[i]);
    const QString rowlabel = QString::fromStdString(labels.rows[i]);
    int textwidth = metrics.horizontalAdvance(column);
    const int x = i * cell + cell / 2 + geometry_.originx - textwidth / 2;
    // Column labels go above and below the grid, a quarter of the text height away. Row labels go
    // left and right, a quarter of the text width away. Each label is centred on its cell.
    const int above = geometry_.originy - textheight - textheight / 4;
    const int below = geometry_.originy + n * cell + textheight / 4;
    painter.drawText(QRect(x, above, textwidth, textheight), Qt::AlignLeft | Qt::AlignTop, column);
    painter.drawText(QRect(x, below, textwidth, textheight), Qt::AlignLeft | Qt::AlignTop, column);
    textwidth = metrics.horizontalAdvance(rowlabel);
    const int y = i * cell + cell / 2 + geometry_.originy - textheight / 2;
    const int left = geometry_.originx - textwidth - textwidth / 4;
    const int right = geometry_.originx + n * cell + textwidth / 4;
    painter.drawText(QRect(left, y, textwidth, textheight), Qt::AlignLeft | Qt::AlignTop, rowlabel);
    painter.drawText(QRect(right, y, textwidth, textheight), Qt::AlignLeft | Qt::AlignTop, rowlabel);
  }
}

void BoardImages::shadowdiscs() {
  const int n = boardsize_, cell = geometry_.cell, s = shadowoffset_;
  const int width = shadowboard_.width(), height = shadowboard_.height();
  // Each disc has radius (cell - 0.5) / 2, is shifted right and down by the shadow offset, and is
  // clipped to the image.
  const double R2 = (cell - 0.5) * (cell - 0.5) * 0.25;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      const int left = geometry_.originx + c * cell + s;
      const int top = geometry_.originy + r * cell + s;
      for (int j = 0; j < cell; ++j) {
        const int y = top + j;
        if (y < 0 || y >= height) continue;
        std::uint32_t* line = row(shadowboard_, y);
        for (int i = 0; i < cell; ++i) {
          const int x = left + i;
          if (x < 0 || x >= width) continue;
          const double d2 = (i - cell * 0.5) * (i - cell * 0.5) + (j - cell * 0.5) * (j - cell * 0.5);
          if (d2 > R2) continue;
          // Full shade within the inner tenth of R2, then falling linearly in squared distance to
          // 0.05 at the rim: d2 = 0.1 R2 gives 1 and d2 = R2 gives 0.05. Each channel is then
          // scaled by what remains.
          const double darkness = d2 <= 0.1 * R2 ? 1.0 : (R2 - d2) / (0.9 * R2) * 0.95 + 0.05;
          const double keep = 1.0 - darkness;
          const std::uint32_t p = line[x];
          const auto red = static_cast<std::uint32_t>(((p >> 16) & 0xFF) * keep);
          const auto green = static_cast<std::uint32_t>(((p >> 8) & 0xFF) * keep);
          const auto blue = static_cast<std::uint32_t>((p & 0xFF) * keep);
          line[x] = opaque | (red << 16) | (green << 8) | blue;
        }
      }
    }
  }
}

}  // namespace gamewindow
