/*
 * Lays the board out in client pixels and maps between shown cells and record points. pointat
 * turns a click into a shown cell and passes it through showntoboard, and boardtoshown undoes
 * showntoboard.
 */
#include "gamewindow/boardgeometry.h"

#include <algorithm>

namespace gamewindow {

BoardGeometry boardgeometry(int width, int height, int boardsize, bool coordinates) {
  const int n = boardsize > 0 ? boardsize : 19;
  const int c = coordinates ? 1 : 0;
  // With coordinates, the n lines share the area with one label cell on each side, after 4 pixels
  // of margin. A width under 4 gives a negative cell, which is replaced by the height's.
  int cellwidth = (width - 4) / (n + 2 * c);
  const int cellheight = (height - 4) / (n + 2 * c);
  if (cellwidth < 0) cellwidth = cellheight;
  int cell = std::min(cellwidth, cellheight);
  // An odd cell puts the grid line on the middle pixel.
  if (cell % 2 == 0) cell -= 1;
  // Stones of 4k+3 pixels look lopsided with the shading; step down to 4k+1.
  if (cell > 41 && cell % 4 == 3) cell -= 2;
  cell = std::max(cell, 3);
  BoardGeometry g;
  g.cell = cell;
  // Centres the n cells. Example: 404 x 404 pixels, 19 lines, with coordinates: 400 / 21 = 19,
  // odd, so the origin is (404 - 361) / 2 = 21.
  g.originx = (width - n * cell) / 2;
  g.originy = (height - n * cell) / 2;
  return g;
}

BoardPoint showntoboard(int u, int v, int boardsize, bool flip, int rotation) {
  int x = u, y = v;
  if (flip) std::swap(x, y);
  const int n = boardsize;
  switch (rotation & 3) {
    case 1: return {n - 1 - y, x};
    case 2: return {n - 1 - x, n - 1 - y};
    case 3: return {y, n - 1 - x};
    default: return {x, y};
  }
}

BoardPoint boardtoshown(int x, int y, int boardsize, bool flip, int rotation) {
  const int n = boardsize;
  int u = x, v = y;
  switch (rotation & 3) {
    case 1: u = y; v = n - 1 - x; break;
    case 2: u = n - 1 - x; v = n - 1 - y; break;
    case 3: u = n - 1 - y; v = x; break;
    default: break;
  }
  // The flip comes after the turn here and before it in showntoboard, which is what makes the two
  // functions inverses.
  if (flip) std::swap(u, v);
  return {u, v};
}

BoardPoint pointat(int px, int py, const BoardGeometry& geometry, int boardsize, bool flip,
                   int rotation) {
  const int n = boardsize;
  // Pixels left of or above the origin are rejected before dividing, because integer division
  // would round small negative offsets to column or row 0.
  if (geometry.cell <= 0 || px < geometry.originx || py < geometry.originy) return {};
  const int col = (px - geometry.originx) / geometry.cell;
  const int row = (py - geometry.originy) / geometry.cell;
  if (col > n - 1 || row > n - 1) return {};
  return showntoboard(col, row, n, flip, rotation);
}

}  // namespace gamewindow
