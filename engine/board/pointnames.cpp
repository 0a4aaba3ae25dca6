/*
 * Maps engine point numbers to printed names, with fixed names for pass, no point and out-of-range
 * values.
 */
#include "engine/board/pointnames.h"

#include "engine/board/tables.h"

namespace movechoice {

namespace {
constexpr int nopoint = 361;    // NOSQUARE
constexpr int passpoint = 362;  // PASS
}  // namespace

std::string pointname(int point, int size) {
  if (point == passpoint) {
    return "pass ";
  }
  if (point == nopoint) {
    return "NO  ";
  }
  if (size < 1 || point < 0 || point >= size * size) {
    return "BAD ";
  }
  int x = point % size;
  int y = point / size;
  char column = static_cast<char>('a' + x);
  if (column > 'h') {
    ++column;  // no column i
  }
  // Example: point 30 on 19 lines gives x 11, y 1, column l moved past i to m, row 18: "m18 ".
  return column + std::to_string(size - y) + " ";
}

std::string pointname(int point) { return pointname(point, board::boardsize); }

}  // namespace movechoice
