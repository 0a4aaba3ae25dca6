// Board geometry of the board view: how the board is laid out in the
// view's client area and how a client pixel becomes a board point.
//
// A shown point is the (column, row) of a cell on the screen counted from
// the top left; a board point is the record's (x, y). The display
// transform (diagonal flip, then 0..3 quarter turns) maps one to the other
// and is defined here once for the view, the document and the drawing.
//
// Pure functions, no state; callable from any thread.
#pragma once

namespace gamewindow {

struct BoardGeometry {
  int originx = 0;  // client pixel of the top-left corner of the top-left cell
  int originy = 0;
  int cell = 3;     // cell width and height (always equal, odd, at least 3)
};

struct BoardPoint {
  int x = -1;
  int y = -1;
  bool valid() const { return x >= 0 && y >= 0; }
  bool operator==(const BoardPoint&) const = default;
};

// Lays a board of `boardsize` lines out in a client area of width x height
// pixels; with `coordinates` one cell stays free on each side for labels.
BoardGeometry boardgeometry(int width, int height, int boardsize, bool coordinates);

// Shown point (u, v) to the record's point under the display transform.
BoardPoint showntoboard(int u, int v, int boardsize, bool flip, int rotation);

// The record's point (x, y) to the shown point; the inverse of showntoboard.
BoardPoint boardtoshown(int x, int y, int boardsize, bool flip, int rotation);

// The record's point under the client pixel (px, py), or (-1, -1) when the
// pixel lies outside the board.
BoardPoint pointat(int px, int py, const BoardGeometry& geometry, int boardsize, bool flip,
                   int rotation);

}  // namespace gamewindow
