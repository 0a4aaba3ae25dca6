// The four corners following the joseki library, their history per move
// number, and the tutor's queries on them.
#include <algorithm>
#include <cstring>

#include "engine/board/geometry.h"
#include "engine/board/messages.h"
#include "engine/board/tables.h"
#include "engine/board/verify.h"
#include "engine/knowledge/joseki.h"
#include "engine/knowledge/knowledge.h"

namespace knowledge {

using board::NOSQUARE;
using board::PASS;

cornerstate corners[4];

namespace {

// Entry n holds the corners as they were before move n (numbered from 1);
// savecorners writes entry movecount, which reaches 2100 when trial moves
// run past move 2000.
cornerstate history[CORNERHISTORY][4];

int size() { return board::boardsize; }

// 1-based corner coordinates of a board point.
void cornercoords(int point, int corner, int& i, int& j) {
  const int s = size();
  const int x = point % s, y = point / s;
  i = (corner & 1) ? s - x : x + 1;
  j = (corner & 2) ? s - y : y + 1;
}

int stonecolour(int point) {
  if (point < 0 || point >= board::boardpoints) return 2;
  const int g = board::pointgroup[point];
  if (g == board::NOGROUP) return 2;
  return board::groupcolor[g];
}

// The board point of 0-based corner coordinates; NOSQUARE off the board.
int cornerpoint(int column, int row, int corner) {
  const int s = size();
  return board::pointat((corner & 1) ? s - 1 - column : column, (corner & 2) ? s - 1 - row : row);
}

// Whether a child (offset) counts for a mover against the parent colour f,
// and the node it stands for.
bool childcounts(int child, int f, int colour, int& tried) {
  const bool marked = josekimarked(child);
  tried = josekicodebyte(child);
  return marked ? f == colour : f != colour;
}

// The colour of the corner's parent side for a mover: the node's colour,
// or the other side of the mover at the root or an empty point.
int parentcolour(int corner, int colour) {
  const int f = josekinodecolour(corner);
  return f == 2 ? 1 - colour : f;
}

// Calls f(tried node, board point) for each reading of each counting child
// of the corner's node, in sibling order; stops when f answers true.
template <typename F>
void forreadings(int corner, int colour, F&& f) {
  const cornerstate& k = corners[corner];
  const int parent = parentcolour(corner, colour);
  for (int child = josekifirstchild(k.node); child != 0; child = josekinextsibling(child)) {
    int tried;
    if (!childcounts(child, parent, colour, tried)) continue;
    int c, r;
    decodenodepoint(tried, c, r);
    if (f(tried, treepoint(c, r, corner, k.orientation != 2))) return;
    if (k.orientation == 0 && c != r && f(tried, treepoint(c, r, corner, false))) return;
  }
}

void snapshotcorners(board::TableSnapshot& s) {
  std::vector<int64_t> values;
  for (const cornerstate& k : corners) {
    values.insert(values.end(), {k.node, k.orientation, k.firstmover, k.offbook, k.regionstones, k.nearcolumn, k.nearrow});
  }
  s.add("joseki corners", std::move(values));
}

void copystate(cornerstate& to, const cornerstate& from) {
  const int flaga = to.flaga, flagb = to.flagb;
  to = from;
  to.flaga = flaga;
  to.flagb = flagb;
}

}  // namespace

bool incorner(int point, int corner, int widening) {
  if (point < 0 || point >= board::boardpoints || corner < 0 || corner > 3) return false;
  const int s = size();
  const int r = std::max(5, (s + 1) / 2) + (s >= 17 ? widening : 0);
  int i, j;
  cornercoords(point, corner, i, j);
  return i <= r && j <= r && i + j <= r + 4;
}

int treepoint(int column, int row, int corner, bool transposed) {
  if (column < 1 || row < 1) return NOSQUARE;
  return transposed ? cornerpoint(row - 1, column - 1, corner) : cornerpoint(column - 1, row - 1, corner);
}

void resetcorners() {
  board::addsnapshotpart(&snapshotcorners);
  for (cornerstate& k : corners) {
    k = cornerstate{0, 0, 2, size() >= 17 ? 1 : 9, 0, 19, 19, 0, 0};
  }
  for (auto& entry : history) std::copy(std::begin(corners), std::end(corners), entry);
}

int josekinodecolour(int corner) {
  const cornerstate& k = corners[corner];
  if (k.node == 0) return 2;
  int c, r;
  decodenodepoint(k.node, c, r);
  int colour = stonecolour(treepoint(c, r, corner, k.orientation != 2));
  // An undecided corner after a mirror reset may hold the node's stone on
  // the other reading.
  if (colour == 2 && k.orientation == 0 && c != r) colour = stonecolour(treepoint(c, r, corner, false));
  if (colour == 2) return 2;
  const int attribute = josekiattribute(k.node);
  if (attribute & 0x20) {
    if (attribute & 0x10) colour = 1 - colour;
    const int code = josekicodebyte(k.node);
    const uint8_t* s = josekibytes();
    int at = code + ((s[code] & 0x3F) == 63 ? 2 : 1) + 1;
    if (josekilength() < 32768 && (s[at] & 0x80)) colour = 1 - colour;
    if ((s[code] & 0x3F) == 62) colour = 1 - colour;
  }
  return colour;
}

void advancecorner(int point, int colour, int corner) {
  cornerstate& k = corners[corner];
  int i, j;
  cornercoords(point, corner, i, j);
  if (i > 15 || j > 15 || i + j > 18) return;
  const int a = k.orientation == 1 ? j : i;
  const int b = k.orientation == 1 ? i : j;
  int f;
  if (k.node == 0) {
    k.firstmover = colour;
    f = 1 - colour;
  } else {
    f = parentcolour(corner, colour);
  }
  bool found = false;
  for (int child = josekifirstchild(k.node); child != 0 && !found; child = josekinextsibling(child)) {
    int tried;
    if (!childcounts(child, f, colour, tried)) continue;
    int tc, tr;
    decodenodepoint(tried, tc, tr);
    if (a == tc && b == tr) {
      k.node = tried;
      if (k.orientation == 0 && a != b) k.orientation = 2;
      found = true;
    } else if (k.orientation == 0 && a == tr && b == tc) {
      k.node = tried;
      if (a != b) k.orientation = 1;
      found = true;
    }
  }
  if (!found && incorner(point, corner, 1)) {
    ++k.offbook;
    if (a > b && a < k.nearcolumn) k.nearcolumn = static_cast<int8_t>(a);
    if (b > a && b < k.nearrow) k.nearrow = static_cast<int8_t>(b);
    return;
  }
  if (k.node != 0 && (josekiattribute(k.node) & 0x40)) k.orientation = 0;
}

void savecorners(int point, int colour) {
  const int n = board::movecount;
  if (n >= 0 && n < CORNERHISTORY) std::copy(std::begin(corners), std::end(corners), history[n]);
  if (point == PASS || point < 0 || point >= board::boardpoints) return;
  for (int corner = 0; corner < 4; ++corner) {
    cornerstate& k = corners[corner];
    const bool inside = incorner(point, corner, 1);
    if (inside && ++k.regionstones == 1) k.firstmover = stonecolour(point);
    if (k.offbook <= 3) {
      advancecorner(point, colour, corner);
    } else if (inside) {
      ++k.offbook;
    }
  }
}

void restorecorners() {
  const int n = board::movecount + 1;
  if (n < 0 || n >= CORNERHISTORY) return;
  for (int corner = 0; corner < 4; ++corner) copystate(corners[corner], history[n][corner]);
}

int isjosekimove(int colour, int point, int corner) {
  if (size() < 17 || corner < 0 || corner > 3 || point < 0 || point >= board::boardpoints) return 0;
  int hit = 0;
  forreadings(corner, colour, [&](int tried, int p) {
    if (josekinodetype(tried) != 9 && p == point) hit = 1;
    return hit != 0;
  });
  return hit;
}

int onejosekimove(int corner, int colour, int n) {
  if (size() < 17 || corner < 0 || corner > 3 || n < 1) return PASS;
  int number = 0, answer = PASS;
  forreadings(corner, colour, [&](int, int p) {
    if (p == NOSQUARE) return false;
    if (++number == n) answer = p;
    return number == n;
  });
  return answer;
}

int josekicontinuations(int corner, int colour, uint8_t* buffer) {
  std::memset(buffer, 0, board::POINTTABLE);
  if (size() < 17 || corner < 0 || corner > 3) return 0;
  const cornerstate& k = corners[corner];
  if (k.offbook != 1 || josekifirstchild(k.node) == 0) return 0;
  // Characters 10-13 of the message; the built-in letters when the
  // message file cannot give them.
  std::string letters = board::messagemaxpage() >= 25 ? board::getstring(25, 54) : std::string();
  if (letters.size() < 14 || letters.rfind("end of file", 0) == 0 || letters.find("Bad getstring") != std::string::npos)
    letters = "          JFTB";
  int count = 0;
  forreadings(corner, colour, [&](int tried, int p) {
    if (p == NOSQUARE) return false;
    ++count;
    const int t = josekinodetype(tried);
    const char label = t == 2 ? letters[13] : t == 7 ? letters[11] : t == 8 ? letters[12] : letters[10];
    if (t != 9 && stonecolour(p) == 2) buffer[p] = static_cast<uint8_t>(label);
    return false;
  });
  return count;
}

int cornerstatevalue(int corner) { return corner < 0 || corner > 3 ? 2 : corners[corner].firstmover; }

namespace {

// The readings of the continuations firstcontinuation and
// nextcontinuation walk: types other than 2 and 9, on the board.
std::vector<int> continuationreadings(int corner, int colour) {
  std::vector<int> out;
  if (size() < 17 || corner < 0 || corner > 3) return out;
  forreadings(corner, colour, [&](int tried, int p) {
    const int t = josekinodetype(tried);
    if (t != 2 && t != 9 && p != NOSQUARE) out.push_back(p);
    return false;
  });
  return out;
}

}  // namespace

int firstcontinuation(int corner, int colour) {
  const std::vector<int> all = continuationreadings(corner, colour);
  return all.empty() ? NOSQUARE : all.front();
}

int nextcontinuation(int corner, int point, int colour) {
  const std::vector<int> all = continuationreadings(corner, colour);
  if (all.empty()) return NOSQUARE;
  const auto at = std::find(all.begin(), all.end(), point);
  if (at == all.end() || at + 1 == all.end()) return all.front();
  return *(at + 1);
}

}  // namespace knowledge
