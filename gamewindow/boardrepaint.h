// Keeping the board view's composite picture equal to the position while
// touching as few points as possible.
//
// Two caches per shown point: the update caches decide what a change
// notification invalidates (a changed cell and the cells right of and
// below it, where its shadow falls); the drawing caches decide which points
// a paint repaints into the composite. Between paints the update caches
// run ahead of the drawing caches.
//
// A point is repainted by block copies from the prepared images
// (boardimages.h): background or shadow board, the shadows of the left,
// upper and upper-left neighbours, the stone stamped through its mask with
// blended edge pixels, the grid pieces and star point, and the mark.
//
// User-interface thread only.
#pragma once

#include <QImage>
#include <QRect>

#include <array>
#include <string>
#include <vector>

#include "gamewindow/boardimages.h"

class QPainter;

namespace gamewindow {

// A point's label: up to 3 bytes and a terminating zero. The top bit of the
// first byte marks a highlighted point; first bytes 3 and 4 are the small
// white and black discs of a move sent and not yet echoed.
struct LabelCell {
  std::array<unsigned char, 4> bytes{0, 0, 0, 0};
  static LabelCell fromtext(std::string_view text);
  bool empty() const { return bytes[0] == 0; }
  bool highlighted() const { return (bytes[0] & 0x80) != 0; }
  // The text without the highlight bit, at most 3 characters.
  std::string text() const;
  bool operator==(const LabelCell&) const = default;
};

// What the board view reads of its document, all by shown point.
class BoardSource {
 public:
  virtual ~BoardSource() = default;
  virtual bool hasrecord() const = 0;
  virtual int boardsize() const = 0;
  virtual bool flip() const = 0;
  virtual int rotation() const = 0;
  virtual int stoneat(int u, int v) const = 0;        // 0 black, 1 white, 2 empty, as shown
  virtual int pointmarking(int u, int v) const = 0;   // 0 nothing, 1 move number, 3 label, mark kind
  virtual LabelCell labelat(int u, int v) const = 0;
  virtual int movenumberatpoint(int u, int v) const = 0;
};

// Mark kinds drawn on a point.
enum MarkKind {
  marknone = 0,
  marknumber = 1,
  marklabel = 3,
  marktriangle = 4,
  marksquare = 5,
  markcircle = 6,
  markcheck = 7,
  markdiamond = 8,
  markcross = 9,
  markselected = 10,
  markwhiteterritory = 11,
  markblackterritory = 12,
};

// Star lines of a board: 2, n-3 and n/2 below 12 lines, else 3, n-4, n/2.
bool isstarpoint(int column, int row, int boardsize);

// What a change notification asks to be invalidated.
struct Invalidation {
  bool whole = false;
  std::vector<QRect> rects;
};

class BoardRepaint {
 public:
  BoardRepaint() { clear(); }

  // Every point counts as changed (stone caches -1, drawn marks 0).
  void clear();
  // Only the drawing stone cache (every composeboard).
  void cleardrawnstones();

  // Change notification: hint 2 or a changed size or transform invalidates
  // everything; otherwise the changed cells with their shadow neighbours.
  Invalidation update(const BoardSource& source, const BoardGeometry& geometry, int builtsize,
                      int hint);

  // Repaints the changed points into the composite; returns how many
  // points were repainted. Nothing without a record.
  int drawpoints(QImage& composite, const BoardImages& images, const BoardSource& source,
                 bool widelines);

  // Flip and rotation of the last paint.
  void setpainted(bool flip, int rotation) {
    paintedflip_ = flip;
    paintedrotation_ = rotation;
  }
  bool paintedflip() const { return paintedflip_; }
  int paintedrotation() const { return paintedrotation_; }

 private:
  struct Cache {
    int stone[19][19];
    int what[19][19];
    LabelCell label[19][19];
  };
  Cache updated_{};
  Cache drawn_{};
  bool paintedflip_ = false;
  int paintedrotation_ = 0;
};

// One mark or label in a cell; on an empty point also the grid pieces the
// mark leaves free. Used by the repainting and by printing.
void drawmark(QPainter& painter, int kind, const LabelCell& label, int stone, const QRect& cell,
              int column, int row, int boardsize, int penwidth);

}  // namespace gamewindow
