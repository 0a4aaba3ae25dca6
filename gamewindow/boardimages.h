// Offscreen images of the board view: the wood background with the
// coordinate labels, the same background with a shadow disc under every
// point, and the cell-sized stone images (black, white and their common
// mask) with the soft edge pixels of each colour.
//
// The images are built once per client size, board size, display
// transform and stone settings; painting a stone is then two block
// combinations and a blend of the edge pixels (boardrepaint.h).
//
// Pixels are 32-bit 0xffRRGGBB in QImage::Format_RGB32 images, rows top
// down; only the low 24 bits carry colour. User-interface thread only
// (QPainter draws the labels). Nothing here has a fixed capacity: the
// edge lists hold 4 x (cell - 1) records for any cell.
#pragma once

#include <QImage>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "gamewindow/boardgeometry.h"

namespace gamewindow {

// The stone settings, by their meaning. The settings store the white
// stones' shade under "Black color" and the black stones' under "White
// color"; the caller maps them.
struct StoneSettings {
  int flatness = 5;     // "Flatness" 0..20
  int whiteshade = 16;  // "Black color" 5..30: the shade of the white stones
  int blackshade = 20;  // "White color" 5..30: the shade of the black stones
  int shadow = 12;      // "Shadow" 0..20
  bool clamshell = true;
};

// The application's wood grain: the same picture top-down (first) and
// bottom-up (second), as tiles.
struct WoodGrain {
  QImage first;
  QImage second;
  bool valid() const { return !first.isNull() && !second.isNull(); }
  // A plain board colour, for when no grain file is at hand.
  static WoodGrain plain();
  // The program's wood grain (read at start-up), or the plain colour.
  static WoodGrain program();
};

struct EdgePixel {
  int column;
  int row;
  std::uint32_t colour;  // 0x00RRGGBB
  double weight;         // share of the pixel the stone covers, 0..1
};

// Dither source for the shading: uniform 0..32767, seeded per build so the
// same settings always give the same stones.
class DitherRandom {
 public:
  explicit DitherRandom(unsigned seed = 1) : engine_(seed) {}
  int next() { return static_cast<int>(engine_() % 32768u); }

 private:
  std::minstd_rand engine_;
};

// Grey of a shaded sphere of radius `radius` at (x, y) from its centre, y
// upward, lit from the upper left: 0x00GGGGGG. A point outside the sphere
// is shaded as its rim.
std::uint32_t shadestone(int x, int y, int radius, int base, int diffuse, int specular,
                         int exponent, DitherRandom& random);

// The coordinate labels of each shown column and row under the display
// transform: letters skip "I", numbers are two characters ("19", " 1").
struct CoordinateLabels {
  std::vector<std::string> columns;
  std::vector<std::string> rows;
};
CoordinateLabels coordinatelabels(int boardsize, int rotation, bool flip);

class BoardImages {
 public:
  // Rebuilds the background, shadow board, stones and geometry for a client
  // of width x height. False when an image cannot be made.
  bool build(int width, int height, int boardsize, bool coordinates, bool flip, int rotation,
             const StoneSettings& settings, const WoodGrain& wood);

  bool built() const { return boardsize_ != 0; }
  const BoardGeometry& geometry() const { return geometry_; }
  int boardsize() const { return boardsize_; }
  bool flip() const { return flip_; }
  int rotation() const { return rotation_; }
  bool coordinates() const { return coordinates_; }
  int shadowoffset() const { return shadowoffset_; }

  const QImage& background() const { return background_; }
  const QImage& shadowboard() const { return shadowboard_; }
  const QImage& stone(int colour) const { return colour == 0 ? blackstone_ : whitestone_; }
  const QImage& mask() const { return mask_; }
  const std::vector<EdgePixel>& edges(int colour) const {
    return colour == 0 ? blackedges_ : whiteedges_;
  }

  // Stone images alone (used by build; public for the stone tests).
  bool buildstones(int cell, const StoneSettings& settings);

 private:
  void tilewood(const WoodGrain& wood);
  void drawcoordinates();
  void shadowdiscs();

  QImage background_, shadowboard_, blackstone_, whitestone_, mask_;
  std::vector<EdgePixel> blackedges_, whiteedges_;
  BoardGeometry geometry_;
  int boardsize_ = 0;
  bool flip_ = false;
  int rotation_ = 0;
  bool coordinates_ = false;
  int shadowoffset_ = 0;
};

}  // namespace gamewindow
