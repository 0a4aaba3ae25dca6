// Opening moves by rule: the first move on the small boards, the standard
// points of empty corners weighed by their neighbours, the approaches to the
// opponent's corners and the 3-3 invasion tried when behind.
//
// A corner c is 0..3 (bit 0 the right half, bit 1 the lower half). Points
// of a corner are (column, row) counted from 0 at the corner itself; the
// corner's neighbours are H = c ^ 1 along the same upper or lower edge and
// V = c ^ 2 along the same left or right edge. The corner facts (how many
// stones were played in its region, whose was the first) come from the
// joseki code's corner state.
#include "engine/board/enginetext.h"
#include "engine/board/random.h"
#include "engine/board/tables.h"
#include "engine/knowledge/joseki.h"
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/candidatework.h"

namespace movechoice {

using namespace board;

namespace {

// The board point of (column, row) of corner c, NOSQUARE off the board.
int cornerpt(int c, int column, int row) {
  const int s = boardsize;
  const int x = (c & 1) ? s - 1 - column : column;
  const int y = (c & 2) ? s - 1 - row : row;
  return pointat(x, y);
}

struct cornerxy {
  int column, row;
};
constexpr cornerxy THREETHREE{2, 2}, TWOTWO{1, 1}, FOURFOUR{3, 3}, POINTA{2, 3}, POINTB{3, 2};
constexpr cornerxy FIVETHREE[2] = {{4, 2}, {2, 4}};
constexpr cornerxy FIVEFOUR[2] = {{4, 3}, {3, 4}};

int at(int c, cornerxy p) { return cornerpt(c, p.column, p.row); }
int colourat(int c, cornerxy p) { return stonecolourat(at(c, p)); }
bool stoneat(int c, cornerxy p) { return colourat(c, p) != 2; }

int regionstones(int c) { return knowledge::corners[c].regionstones; }
int firstmover(int c) { return knowledge::corners[c].firstmover; }

bool lonefourfour(int c) { return regionstones(c) == 1 && stoneat(c, FOURFOUR); }
bool lonethreefour(int c) { return regionstones(c) == 1 && (stoneat(c, POINTA) || stoneat(c, POINTB)); }
bool lonefivepoint(int c) {
  if (regionstones(c) != 1) return false;
  for (int i = 0; i < 2; ++i)
    if (stoneat(c, FIVETHREE[i]) || stoneat(c, FIVEFOUR[i])) return true;
  return false;
}
// The colour of the lone stone of a corner that passes one of the tests.
int lonecolour(int c) {
  for (cornerxy p : {FOURFOUR, POINTA, POINTB, FIVETHREE[0], FIVETHREE[1], FIVEFOUR[0], FIVEFOUR[1]})
    if (stoneat(c, p)) return colourat(c, p);
  return 2;
}

bool enclosedcorner(int c) {
  if (regionstones(c) != 2) return false;
  auto pair = [&](cornerxy first, std::initializer_list<cornerxy> seconds) {
    const int colour = colourat(c, first);
    if (colour == 2) return false;
    for (cornerxy s : seconds)
      if (colourat(c, s) == colour) return true;
    return false;
  };
  return pair(POINTA, {{4, 2}, {4, 3}, {5, 2}}) || pair(POINTB, {{2, 4}, {3, 4}, {2, 5}}) ||
         pair(THREETHREE, {{4, 3}, {3, 4}});
}

// The corner a lone 3-4 stone points at: H for a stone on A, V on B.
int pointedcorner(int c) {
  if (!lonethreefour(c)) return -1;
  return stoneat(c, POINTA) ? (c ^ 1) : (c ^ 2);
}
int highapproach(int c) {
  if (!lonethreefour(c)) return NOSQUARE;
  return stoneat(c, POINTA) ? cornerpt(c, 4, 3) : cornerpt(c, 3, 4);
}
int lowapproach(int c) {
  if (!lonethreefour(c)) return NOSQUARE;
  return stoneat(c, POINTA) ? cornerpt(c, 4, 2) : cornerpt(c, 2, 4);
}

// 1 when corner k holds a lone 3-4 stone of the opponent pointing at c.
bool facedby(int k, int c, int opponent) { return pointedcorner(k) == c && firstmover(k) == opponent; }

void addopening(int kind, int point, int value) { addmovereason(kind, point, value, point, 0); }

void openthreethree(int c, int n, int colour) {
  const int p = at(c, THREETHREE);
  const int value = (boardsize <= 13 ? 350 : 300) + (n == 1 || n == 3 ? 25 : 0);
  addopening(OPENCORNER, p, value);
  for (int k : {c ^ 1, c ^ 2})
    if (facedby(k, c, 1 - colour)) addopening(OPENFACED, p, 50);
}

void openthreefour(int c, int n, int colour) {
  const int opponent = 1 - colour;
  const int h = c ^ 1, v = c ^ 2;
  for (int which = 0; which < 2; ++which) {
    const int p = at(c, which == 0 ? POINTA : POINTB);
    const int side = which == 0 ? h : v;
    const int other = which == 0 ? v : h;
    addopening(OPENCORNER, p, 300);
    if (n > 1) {
      if (colour == 0) {
        const bool sideformation = lonethreefour(side) && lonecolour(side) == 0 && pointedcorner(side) != c;
        const bool otherformation = lonethreefour(other) && lonecolour(other) == 0 && pointedcorner(other) == c;
        if (sideformation || otherformation) addopening(OPENFORMATION, p, 140);
      }
      if (lonefourfour(h) || lonefourfour(v)) addopening(OPENBESIDEFOURFOUR, p, 50);
    }
    for (int k : {h, v})
      if (facedby(k, c, opponent)) addopening(OPENFACED, p, 100);
    if (regionstones(side) == 0 && boardsize > 13) addopening(OPENSIDEEMPTY, p, 100);
    if (lonefourfour(side) && firstmover(side) == colour) addopening(OPENSIDEOWNFOURFOUR, p, 150);
    if (firstmover(h) != opponent && firstmover(v) != opponent) addopening(OPENNOOPPONENT, p, 75);
    if (firstmover(side) == opponent && n != 2) addopening(OPENSIDEOPPONENT, p, -100);
  }
}

void openfourfour(int c, int colour) {
  const int opponent = 1 - colour;
  const int h = c ^ 1, v = c ^ 2;
  const int p = at(c, FOURFOUR);
  addopening(OPENCORNER, p, 250);
  if (lonefourfour(h) || lonefourfour(v)) addopening(OPENBESIDEFOURFOUR, p, 100);
  if ((lonefourfour(h) && lonecolour(h) == colour) || (lonefourfour(v) && lonecolour(v) == colour))
    addopening(OPENBESIDEOWNFOURFOUR, p, 50);
  if (firstmover(h) != opponent && firstmover(v) != opponent) addopening(OPENNOOPPONENT, p, 125);
  for (int k : {h, v})
    if (pointedcorner(k) == c && lonecolour(k) == opponent) addopening(OPENFACED, p, 75);
}

void openfivethree(int c, int n) {
  for (cornerxy q : FIVETHREE) addopening(OPENCORNER, at(c, q), n == 4 ? 400 : 300);
}

void openfivefour(int c) {
  for (cornerxy q : FIVEFOUR) addopening(OPENCORNER, at(c, q), 250);
}

void approachpair(int point, bool big) {
  addmovereason(CORNERAPPROACH, point, 250, 0, 0);
  if (big) addmovereason(CORNERAPPROACHBIG, point, 1400, 0, 0);
}

void cornerapproaches(bool big, int colour) {
  const int opponent = 1 - colour;
  for (int c = 0; c < 4; ++c) {
    if (firstmover(c) != opponent) continue;
    if (lonefivepoint(c)) {
      const int a = at(c, POINTA);
      int nearstones = 0;
      forneighbours(a, [&](int q) {
        if (emptyat(q) && (touching(q, 0) + touching(q, 1)) > 0) ++nearstones;
      });
      const bool useb = touching(a, 0) + touching(a, 1) > 0 || nearstones > 1;
      approachpair(useb ? at(c, POINTB) : a, big);
      approachpair(at(c, THREETHREE), big);
    } else if (lonethreefour(c)) {
      const int high = highapproach(c);
      approachpair(high, big);
      const int k = pointedcorner(c);
      if (k >= 0 && (lonefourfour(k) || (enclosedcorner(k) && firstmover(k) == opponent)))
        addmovereason(CORNERAPPROACHSIDE, high, 100, 0, 0);
      approachpair(lowapproach(c), big);
    }
  }
}

}  // namespace

int openingmoves(int colour, int randomcorner) {
  if (enginemode == 1 || colour < 0 || colour > 1) return 0;
  if (movecount == 0 && boardsize <= 7) {
    const int centre = pointat(boardsize / 2, boardsize / 2);
    addmovereason(FIRSTMOVE, centre, 1200, centre, 0);
    return 1;
  }
  if (movecount == 0 && boardsize == 9) {
    const int centre = pointat(4, 4);
    addmovereason(FIRSTMOVE, centre, 1200, centre, 0);
    for (int q : {pointat(5, 4), pointat(3, 4), pointat(4, 5), pointat(4, 3)})
      addmovereason(FIRSTMOVE, q, 500, centre, 0);
    return 1;
  }
  if (boardsize <= 9) return 0;
  int n = 0;
  for (int c = 0; c < 4; ++c)
    if (regionstones(c) == 0) ++n;
  if (n == 0) return 0;
  const int g = randomcorner ? enginerandom() % 4 : 1;
  for (int c = 0; c < 4; ++c) {
    if (regionstones(c) != 0 || (n == 4 && c != g)) continue;
    openthreethree(c, n, colour);
    openthreefour(c, n, colour);
    if (boardsize > 13) {
      openfourfour(c, colour);
      openfivethree(c, n);
      openfivefour(c);
    }
  }
  return 1;
}

void cornerrules(int colour) {
  if (boardsize < 13 || enginemode == 1 || colour < 0 || colour > 1) return;
  const int opponent = 1 - colour;
  int enclosed[2] = {0, 0}, threefour[2] = {0, 0}, fivepoint[2] = {0, 0};
  for (int c = 0; c < 4; ++c) {
    const int owner = firstmover(c);
    if (owner != 0 && owner != 1) continue;
    if (enclosedcorner(c)) ++enclosed[owner];
    if (lonethreefour(c)) ++threefour[owner];
    if (lonefivepoint(c)) ++fivepoint[owner];
  }
  if (threefour[opponent] == 0 && fivepoint[opponent] == 0) return;
  cornerapproaches(enclosed[opponent] == 1, colour);
}

void invadethreethree(int colour) {
  if (colour < 0 || colour > 1) return;
  for (int c = 0; c < 4; ++c) {
    if (colourat(c, FOURFOUR) != 1 - colour) continue;
    const int p = at(c, THREETHREE);
    if (!emptyat(p) || emptycount(p) != 4) continue;
    if (emptycount(at(c, POINTA)) != 3 || emptycount(at(c, POINTB)) != 3) continue;
    if (emptycount(at(c, TWOTWO)) != 4) continue;
    addmovereason(INVADETHREETHREE, p, 0, NOSQUARE, 0);
  }
}

}  // namespace movechoice
