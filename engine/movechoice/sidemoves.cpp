// Side moves: extensions, approaches, enclosures, splits and invasions of
// the open sides of the board.
//
// Each side is scanned along its columns (the lines perpendicular to it);
// a column's points on lines 1..5 are its edge point and the four points
// inward. A stretch is a run of columns whose lines 1..5 are empty with an
// occupied column on each side; only the third to the third-last column of
// a side are scanned, so a side empty up to a corner gives no stretch
// there. The two end columns are classified (whose, how high, how settled)
// and the shape calls for reasons at points of the stretch.
#include <algorithm>
#include <vector>

#include "engine/board/edgemarks.h"
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/joseki.h"
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/candidatework.h"
#include "engine/evaluate/services.h"
#include "engine/movechoice/armyfights.h"
#include "engine/movechoice/strategy.h"

namespace movechoice {

using namespace board;

namespace {

// ---- value tables by the stretch length I (I <= 3 gives 0) ----
int stretchvalue(int i) {
  // Lengths 4 to 19 index the table from 0, and longer stretches keep its last entry: I = 8 reads
  // table[4] = 175, and I = 25 reads table[15] = 150.
  static constexpr int table[16] = {75, 100, 175, 200, 175, 200, 200, 225, 225, 200, 200, 175, 175, 175, 175, 150};
  return i < 4 ? 0 : table[std::min(i, 19) - 4];
}
int splitvalue(int i) {
  static constexpr int table[9] = {25, 75, 100, 125, 150, 200, 300, 325, 350};
  return i < 4 ? 0 : table[std::min(i, 12) - 4];
}
int approachvalue(int i, int height) {
  static constexpr int high[7] = {75, 150, 200, 250, 225, 225, 300};
  static constexpr int low[11] = {75, 125, 175, 225, 250, 250, 275, 250, 250, 225, 200};
  if (i < 4) return 0;
  return height >= 4 ? high[std::min(i, 10) - 4] : low[std::min(i, 14) - 4];
}

// How much a point's territory already belongs to the colour leaves for a
// side move there: 1 up to level 2, else 1 below 15, fading to 0 at 40.
double influencefactor(int p, int colour) {
  if (playlevel <= 2 || !onpoint(p)) return 1.0;
  // Territory is signed for colour 1, so colour 0 reads it negated; t = 30 gives (40 - 30) * 0.04
  // = 0.4, and t = 40 gives 0.
  const int t = colour == 1 ? evaluate::pointterritory[p] : -evaluate::pointterritory[p];
  if (t < 15) return 1.0;
  if (t > 40) return 0.0;
  return (40 - t) * 0.04;
}

// One side of the board: column c (0..size-1 along the side) and line l
// (1 at the edge) to a point.
struct side {
  int which;  // 0 upper, 1 right, 2 left, 3 lower
  int at(int c, int l) const {
    const int s = boardsize;
    // Columns or lines outside the board give NOSQUARE, so a caller stepping past either end of
    // the side gets no point rather than a wrapped one.
    if (c < 0 || c >= s || l < 1 || l > s) return NOSQUARE;
    switch (which) {
      case 0: return pointat(c, l - 1);
      case 1: return pointat(s - l, c);
      case 2: return pointat(l - 1, c);
      default: return pointat(c, s - l);
    }
  }
  bool alongx() const { return which == 0 || which == 3; }
};

// What an end column holds.
struct endinfo {
  int column = 0;
  int point = NOSQUARE;  // the innermost stone (highest line 1..5)
  int group = NOGROUP;
  int height = 0;        // its line
  int lowest = 0;        // the lowest occupied line
  int owner = 2;         // 0, 1, or 2 when both colours stand there
  bool two = false;      // the owner has two or more stones there
};

bool occupied(const side& sd, int c) {
  for (int l = 1; l <= 5; ++l)
    if (groupon(sd.at(c, l)) != NOGROUP) return true;
  return false;
}

endinfo readend(const side& sd, int c) {
  endinfo e;
  e.column = c;
  int count[2] = {0, 0};
  int first = 2;
  // Lines run from the edge inward, so point, group and height end at the innermost stone, while
  // lowest keeps the first stone found.
  for (int l = 1; l <= 5; ++l) {
    const int p = sd.at(c, l);
    const int g = groupon(p);
    if (g == NOGROUP) continue;
    // A dead stone counts for the other colour.
    const int colour = statusof(g) >= 18 ? 1 - groupcolor[g] : groupcolor[g];
    if (first == 2) first = colour;
    ++count[colour];
    if (e.lowest == 0) e.lowest = l;
    e.point = p;
    e.group = g;
    e.height = l;
  }
  // An end holding stones of one colour only takes that colour. An empty column would give owner
  // 2, but sidescan reads only occupied columns.
  e.owner = count[0] > 0 && count[1] > 0 ? 2 : first;
  // Dead stones of the other colour count for the owner here, so one own stone beside a dead
  // opponent stone makes two.
  e.two = e.owner != 2 && count[e.owner] >= 2;
  return e;
}

int edgeownercolour(int p) {
  // Answers 2 for a point off the board or one whose edgeowner is not below NOGROUP; otherwise it
  // answers the owning group's colour.
  const int o = onpoint(p) ? edgeowner[p] : NOGROUP;
  return o < NOGROUP ? groupcolor[o] : 2;
}

// 1 when the end column at c marks a framework for its side of the
// stretch; s is the step toward the stretch.
int sidecheck(const side& sd, int c, int s) {
  const int p = sd.at(c, 3);
  if (!onpoint(p)) return 0;
  const int away = sd.at(c - s, 3);
  if (emptyat(p)) return groupon(sd.at(c, 5)) != NOGROUP && groupon(away) != NOGROUP && pointfar[p] == 4 ? 1 : 0;
  const int colour = stonecolourat(p);
  if (pointfar[p] == 3) return edgeownercolour(sd.at(c, 5)) == colour ? 1 : 0;
  if (pointfar[p] == 4) {
    if (edgeownercolour(sd.at(c + s, 5)) == colour && emptyat(sd.at(c, 4)) && emptyat(sd.at(c, 5)) && emptyat(away))
      return 1;
    if (edgeownercolour(sd.at(c, 5)) == colour && emptyat(sd.at(c, 4)) && emptyat(sd.at(c + s, 5)) && emptyat(away))
      return 1;
  }
  return 0;
}

struct stretch {
  side sd;
  endinfo left, right;
  // The column distance between the ends, so the stretch holds I - 1 empty columns (j below). Ends
  // on columns 3 and 8 give I = 5, with empty columns 4 to 7.
  int length;  // I
  int marked;  // 0..2
  int colour;  // the mover
  // A pool list that sidescan frees once the stretch's rules have run.
  uint16_t proposed = ENDLIST;  // points of the invasion and split rules
};

int armyanchorof(int g) { return armyanchor(armyof(g)); }
bool lone(int g) { return g != NOGROUP && groupsize[g] == 1; }
bool singlestonearmy(int g) {
  const int a = armyof(g);
  return a < NOARMY && evaluate::armystones[a] == 1;
}
int statusat(const endinfo& e) { return statusof(e.group); }

void sideneighbourbonus(const stretch& st, int point, int opponentpoint) {
  const int j = st.length - 1;
  // The bonus needs level 3 or higher, at least five empty columns, a stone at the opponent's
  // point with pointfar at most 5, and no JOSEKIFINISH reason at point.
  if (playlevel < 3 || j < 5 || !onpoint(point) || !onpoint(opponentpoint)) return;
  if (pointfar[opponentpoint] > 5 || groupon(opponentpoint) == NOGROUP || hasreason(point, JOSEKIFINISH)) return;
  const int corner = pointquadrant(opponentpoint);
  if (corner > 3) return;
  // The point of the opponent's corner down the other side, away from this one.
  const int column = st.sd.alongx() ? 2 : 7, row = st.sd.alongx() ? 7 : 2;
  // The offsets mirror into the opponent's corner: for the upper side and corner 1 on 19x19,
  // column 2 and row 7 give x = 16, y = 7, on the right side.
  const int x = (corner & 1) ? boardsize - 1 - column : column;
  const int y = (corner & 2) ? boardsize - 1 - row : row;
  const int far = pointat(x, y);
  const int opponent = 1 - st.colour;
  if (!onpoint(far)) return;
  // Only the first stop reason per point is stored, worth 200 when j is 9 or more, else 150.
  if (stonecolourat(far) == opponent || (influenceof(far, opponent) >= 67 && influenceof(far, st.colour) <= 65)) {
    if (!hasreason(point, SIDEFRAMEWORKSTOP)) addmovereason(SIDEFRAMEWORKSTOP, point, j >= 9 ? 200 : 150, NOSQUARE, 0);
  }
}

void sideextend(const stretch& st, int kind, int point, int value, int bonus, int reference, int opponentpoint) {
  if (!emptyat(point)) return;
  addmovereason(kind, point, value, reference, bonus);
  sideneighbourbonus(st, point, opponentpoint);
}

// Extensions from an own end toward the other end; s steps toward it.
void sideextendfrom(const stretch& st, const endinfo& own, const endinfo& other, int s) {
  const int g = own.group;
  if (g == NOGROUP) return;
  const int j = st.length - 1;
  const bool bothown = other.owner == st.colour;
  const int steps = j == 3 ? 2 : 3;
  const int line = bothown ? 4 : 3;
  const int h = st.sd.at(own.column + s * steps, line);
  // A point one column beyond h is tried only with more than four empty columns and two stones at
  // the own end; without it, v gains 150.
  const int c = j > 4 && own.two ? st.sd.at(own.column + s * (steps + 1), line) : h;
  int v = savevalue[g];
  if (c == h) v += 150;
  if (knowledge::groupinjosekicorner(g)) v /= 4;
  const int a = armyof(g);
  const bool weak = statusof(g) > 7 && a < NOARMY && evaluate::makevalue[a] < 8 && evaluate::secondvalue[a] <= 2 &&
                    libcount[g] > 3 && enemygroups[g] != ENDLIST;
  if (weak && !knowledge::pointinjosekicorner(other.point)) v += 300;
  if (other.owner != st.colour && j > 3) v += 150;
  // Fewer than four liberties zero the value, but the reasons are still stored.
  if (libcount[g] < 4) v = 0;
  const int status = statusof(g);
  // Statuses 16 and up, 8 to 15, and 3 to 7 choose the kind; below 3 the end gives no extension.
  int kind;
  if (status >= 16) kind = EXTENDFROMWEAK;
  else if (status >= 8) kind = EXTENDFROMUNSETTLED;
  else if (status >= 3) kind = EXTENDFROMSTRONG;
  else return;
  if (kind == EXTENDFROMSTRONG && a < NOARMY && evaluate::eyespace[a] > 7) v /= 2;
  const int ref = armyanchorof(g);
  auto addat = [&](int p, int value) {
    if (!emptyat(p)) return;
    addmovereason(kind, p, value, ref, 0);
    if (pointline[p] == 4) {
      const int lower = st.sd.at(own.column + s * (p == h ? steps : steps + 1), line - 1);
      if (emptyat(lower)) addmovereason(kind, lower, value, ref, 0);
    }
  };
  addat(h, v);
  if (c != h) addat(c, v + (kind == EXTENDFROMSTRONG ? 100 : 200));
}

// Approaches from the own end toward the opponent's end; s steps toward it.
void sideapproach(stretch& st, const endinfo& own, const endinfo& opp, int s) {
  const int g = own.group, o = opp.group;
  if (g == NOGROUP || o == NOGROUP) return;
  const int m = st.length, j = m - 1;
  const int opponent = 1 - st.colour;
  // A lone opponent stone with fewer than four liberties adds no kill value.
  const int d = (groupsize[o] == 1 && libcount[o] < 4) ? 0 : killvalue[o];
  const int a = approachvalue(m, own.height);
  const int gs = statusof(g), os = statusof(o);
  const int oref = armyanchorof(o);
  auto pt = [&](int columns, int line) { return st.sd.at(own.column + s * columns, line); };
  if (own.height == 4) {
    const int lower = pt(2, 4);
    if (lone(g) && pointline[own.point] == 3 && libcount[g] == 4 && emptycount(lower) == 4) {
      const int p = pt(2, 3);
      if (!hasreason(p, SIDEENCLOSE) && emptyat(p)) {
        addmovereason(SIDEENCLOSE, p, 250, NOSQUARE, 0);
        addmovereason(SIDEENCLOSEFACING, p, 300, NOSQUARE, 0);
      }
      return;
    }
    const int under = st.sd.at(own.column, 3);
    // A weak extension needs the point under the end stone to touch only the mover's stones, the
    // mover's status 3 to 15 and the opponent's at most 6. Two more points join from I = 6.
    if (emptyat(under) && touching(under, opponent) == 0 && touching(under, st.colour) > 0 && gs >= 3 && gs <= 15 &&
        os <= 6) {
      if (emptyat(pt(2, 3))) addmovereason(SIDEEXTENDWEAK, pt(2, 3), 200, NOSQUARE, 0);
      if (emptyat(pt(2, 4))) addmovereason(SIDEEXTENDWEAK, pt(2, 4), 175, NOSQUARE, 0);
      if (m > 5) {
        if (emptyat(pt(3, 3))) addmovereason(SIDEEXTENDWEAK, pt(3, 3), 250, NOSQUARE, 300);
        if (emptyat(pt(3, 4))) addmovereason(SIDEEXTENDWEAK, pt(3, 4), 175, NOSQUARE, 200);
      }
    }
  }
  // A mover's end with status 7 to 15 gets only a bonus and attacks at one point, two columns in
  // below I = 6, else three; status 16 or more gets nothing.
  if (gs > 6) {
    if (gs >= 16) return;
    const int target = pt(m < 6 ? 2 : 3, 3);
    if (!emptyat(target)) return;
    if (st.marked > 0) addmovereason(SIDEEXTENDBONUS, target, a / 3, NOSQUARE, a / 3);
    if (m < 8 && os >= 8 && os <= 15) addmovereason(SIDEATTACKUNSETTLED, target, d + a, oref, a);
    else if (m < 8 && os >= 16 && os <= 19) addmovereason(SIDEATTACK, target, d + a, oref, a);
    return;
  }
  // Two columns before the opponent's end, on line 3.
  const int p2 = pt(m - 2, 3);
  const int under = st.sd.at(opp.column, 3);
  const bool single = singlestonearmy(o);
  // For a high opponent end whose under point is empty and clear of the mover's stones, the check
  // extension lands two columns short of it. Below status 8 it is scaled down the more p2 is
  // already that colour's territory.
  if (opp.height == 4 && emptyat(under) && touching(under, st.colour) == 0) {
    if (os < 8) {
      const double f = influencefactor(p2, groupcolor[o]);
      sideextend(st, SIDECHECKEXTEND, p2, static_cast<int>(f * (d + a + 100 + (single ? 50 : 0))), a, NOSQUARE, opp.point);
      if (lone(o)) sideextend(st, SIDEEXTEND, pt(m - 2, 4), static_cast<int>(f * (d + a - 50)), 0, NOSQUARE, opp.point);
      if (m > 9) {
        sideextend(st, SIDEEXTEND, pt(m - 5, 3), d + a, 0, NOSQUARE, opp.point);
        sideextend(st, SIDEEXTEND, pt(m - 6, 3), d + a, 0, NOSQUARE, opp.point);
      }
    } else {
      sideextend(st, SIDECHECKEXTEND, p2, d + a + 100 + (single ? 50 : 0), 0, NOSQUARE, opp.point);
      if (single) sideextend(st, SIDEEXTEND, pt(m - 2, 4), a + 100, 0, NOSQUARE, opp.point);
    }
  } else if (os >= 8 && os <= 15) {
    int target = p2;
    const int beyondp2 = pt(m - 1, 3);
    // From I = 8 the attack falls back one column when the point beside the opponent's end carries
    // an edge mark above 2 other than MARKFREE.
    if (m > 7 && onpoint(beyondp2) && edgemark[beyondp2] > 2 && edgemark[beyondp2] != MARKFREE) target = pt(m - 3, 3);
    if (emptyat(target)) addmovereason(SIDEATTACKUNSETTLED, target, d + a, oref, a);
  } else if (os >= 16 && os <= 19) {
    if (emptyat(p2)) addmovereason(SIDEATTACK, p2, d + a, oref, a);
  } else if (os <= 7) {
    int big = gs > 3 || singlestonearmy(g) ? a + 100 : a;
    const bool linked = grouplinks[o] != ENDLIST;
    const bool onemarked = st.marked == 1;
    // A larger opponent end, one linked on a stretch over six columns, or one with pointfar below
    // 4 gets the middle extensions; otherwise the extensions land next to it.
    if (groupsize[o] > 1 || (linked && m > 6) || pointfar[opp.point] < 4) {
      // For example, j = 8 gives middle = 5, or 4 from I = 7 with the mover's status 2 or more.
      // The three-column point is skipped up to I = 6 and for a low end below status 3.
      int middle = j / 2 + 1;
      if (m > 6 && gs >= 2) middle -= 1;
      std::vector<int> points;
      if (!((own.height < 4 && gs < 3) || m <= 6)) points.push_back(pt(3, 3));
      points.push_back(pt(middle, 3));
      if (own.height == 4 && m > 6) points.push_back(pt(middle, 4));
      for (int p : points) {
        sideextend(st, SIDEEXTEND, p, big, big, NOSQUARE, opp.point);
        if (onemarked && emptyat(p)) addmovereason(SIDEEXTENDBONUS, p, a / 3, NOSQUARE, 0);
      }
    } else {
      if (single && pointfar[opp.point] > 5) big += 150;
      if (pointfar[opp.point] < 6 && m > 6) big /= 2;
      const double f = influencefactor(p2, groupcolor[o]);
      sideextend(st, SIDEEXTEND, p2, static_cast<int>(f * big), a, NOSQUARE, opp.point);
      if (m > 5) sideextend(st, SIDEEXTEND, pt(m - 3, 3), static_cast<int>(f * big), a, NOSQUARE, opp.point);
      if (m > 7) {
        sideextend(st, SIDEEXTEND, pt(j / 2 + 1, 3), 3 * a / 4, 0, NOSQUARE, opp.point);
        if (own.height == 4) sideextend(st, SIDEEXTEND, pt(m - (j / 2 + 1), 3), 3 * a / 4, 0, NOSQUARE, opp.point);
      }
      if (m > 10) sideextend(st, SIDEEXTEND, pt(m / 4, 3), 3 * a / 4, 0, NOSQUARE, opp.point);
    }
    // Marks at both ends add one more extension, two columns short of the opponent's end.
    if (st.marked == 2 && emptyat(p2)) addmovereason(SIDEEXTENDTWO, p2, a / 2 + 300, NOSQUARE, a / 2);
  }
  // A framework marked at the ends adds nothing more here.
}

// Both ends the opponent's: splits and invasions.
void invasions(stretch& st) {
  const int i = st.length, j = i - 1;
  const side& sd = st.sd;
  const endinfo& l = st.left;
  const endinfo& r = st.right;
  const int colour = st.colour, opponent = 1 - colour;
  auto linethree = [&](int column) { return sd.at(column, 3); };
  bool deep = false;
  if (i > 7)
    for (const endinfo* e : {&l, &r})
      if (e->height == 4 && pointfar[linethree(e->column)] == 3) deep = true;
  const int split = splitvalue(i);
  // Ends on columns 3 and 9 give j = 5 and mid = 6, the middle empty column. With ends on 3 and
  // 10, j = 6 and mid = 7 moves to 6 when the right end's status is lower.
  int mid = l.column + j / 2 + 1;
  if (j % 2 == 0 && statusat(r) < statusat(l)) mid -= 1;
  const int fight = fightstatusvalue(armyof(l.group), armyof(r.group));
  if (i > 7 && !deep) {
    const int s = linethree(mid);
    if (emptyat(s) && addnew(s, st.proposed)) {
      if (j % 2 == 0) addmovereason(SIDEMIDDLEEVEN, s, 0, NOSQUARE, 0);
      addmovereason(SIDESPLIT, s, split + 150, NOSQUARE, 0);
      if (st.marked > 0) addmovereason(SIDESPLITBONUS, s, 200, NOSQUARE, 0);
    }
  }
  if (i > 4) {
    for (int which = 0; which < 2; ++which) {
      const endinfo& e = which == 0 ? l : r;
      const int step = which == 0 ? 1 : -1;
      if (e.owner == colour || e.group == NOGROUP) continue;
      const int target = linethree(e.column + 2 * step);
      if (!emptyat(target)) continue;
      int v = split + 4 * fight / j + killvalue[e.group];
      if (influenceof(target, colour) > 0) v += 2 * influenceof(target, colour) + 50;
      const int es = statusat(e);
      const int a = armyof(e.group);
      // An end counts as weak above status 3, or at status 3 when its army has four liberties or
      // fewer.
      const bool weak = es > 3 || (es == 3 && a < NOARMY && evaluate::armylibcount[a] <= 4);
      const int ref = armyanchorof(e.group);
      if (weak && e.height <= 4) {
        addmovereason(SIDEINVADE, target, v, ref, 0);
        if (i >= 7) {
          const int further = e.column + 3 * step;
          if (e.height == 3) {
            for (int line : {3, 4})
              if (emptyat(sd.at(further, line))) addmovereason(SIDEINVADE, sd.at(further, line), v, ref, 0);
          } else if (e.height == 4) {
            for (int p : {sd.at(further, 4), sd.at(e.column + 2 * step, 4)})
              if (emptyat(p)) addmovereason(SIDEINVADE, p, v - 100, ref, 0);
          }
        }
      } else if (e.height == 4) {
        const int mark = edgemark[linethree(e.column)];
        if (mark >= 1 && mark <= 3 && !hasreason(target, CORNERAPPROACH) && !hasreason(target, PATTERNCLASS4) &&
            addnew(target, st.proposed)) {
          int value = v;
          if (which == 0 && r.height < 4 && statusat(l) <= 1 && statusat(r) <= 1 && i < 7) value = 0;
          addmovereason(SIDEINVADEDEEP, target, value, ref, 0);
        }
      }
    }
  }
  // A stretch of three or less gets only the probes below.
  if (!deep && i > 3) {
    // The kill value is the higher-status end's, or the left end's on a tie. An even j also tries
    // the line-4 point one column left when the right end's status is higher.
    const int weaker = statusat(l) >= statusat(r) ? l.group : r.group;
    const int top = sd.at(l.column + j / 2 + 1, 4);
    int value = split + fight / 2 + (weaker != NOGROUP ? killvalue[weaker] : 0);
    if (influenceof(top, colour) > 0) value += 100;
    int last = NOSQUARE;
    if (emptyat(top) && addnew(top, st.proposed)) {
      addmovereason(SIDEMIDDLEHIGH, top, value, NOSQUARE, 0);
      last = top;
    }
    if (j % 2 == 0 && statusat(r) > statusat(l)) {
      const int left = sd.at(l.column + j / 2, 4);
      if (emptyat(left) && addnew(left, st.proposed)) {
        addmovereason(SIDEMIDDLEHIGH, left, value, NOSQUARE, 0);
        last = left;
      }
    }
    // The middle-even marker goes on the last point stored, which is the left one when both were
    // stored.
    if (j % 2 == 0 && onpoint(last)) addmovereason(SIDEMIDDLEEVEN, last, 50, NOSQUARE, 0);
  }
  for (const endinfo* e : {&l, &r}) {
    const int g = e->group;
    if (i <= 3) break;
    // Only the first end with a single-stone army of status 8 or more and exactly four liberties
    // is tried; an occupied middle also ends the loop.
    if (!singlestonearmy(g) || statusof(g) < 8 || libcount[g] != 4) continue;
    const int p = linethree(mid);
    if (!emptyat(p)) break;
    int value = 0;
    // The invasion carries a value only where the mover has influence; elsewhere it is stored at
    // 0.
    if (influenceof(p, colour) > 0)
      value = fight + (l.group != NOGROUP ? killvalue[l.group] : 0) + (r.group != NOGROUP ? killvalue[r.group] : 0) + split;
    if (i == 6 || j % 2 == 0)
      for (int p2 : {p, linethree(mid - 1), linethree(mid + 1)})
        if (emptyat(p2)) addmovereason(SIDEMIDDLEEVEN, p2, 0, NOSQUARE, 0);
    if (addnew(p, st.proposed)) addmovereason(SIDEINVADEWEAK, p, value, armyanchorof(l.group), 0);
    break;
  }
  if (scorestanding < 2) {
    if (i > 3) {
      const int s = linethree(mid);
      const int value = influenceof(s, colour) > 0 ? split : 0;
      for (int p : {s, sd.at(mid, 4)})
        if (emptyat(p) && influenceof(p, opponent) < 200) addmovereason(SIDEPROBE, p, value, NOSQUARE, 0);
    } else if (i == 3 && (l.height == 4 || r.height == 4)) {
      int p = linethree(l.column + 1);
      if (touching(p, opponent) > 0) p = linethree(r.column - 1);
      if (emptyat(p) && influenceof(p, opponent) < 200 && touching(p, opponent) == 0)
        addmovereason(SIDEPROBE, p, 0, NOSQUARE, 0);
    }
  }
}

// Both ends the mover's, or an end with both colours.
void ownstretch(stretch& st) {
  const int i = st.length, j = i - 1;
  const side& sd = st.sd;
  const endinfo& l = st.left;
  const endinfo& r = st.right;
  if (i > 5) {
    for (int which = 0; which < 2; ++which) {
      const endinfo& e = which == 0 ? l : r;
      const endinfo& other = which == 0 ? r : l;
      const int step = which == 0 ? 1 : -1;
      if (e.height != 4 || !onpoint(e.point) || pointline[e.point] != 3 || !lone(e.group) || libcount[e.group] != 4)
        continue;
      if (emptycount(sd.at(e.column + 2 * step, 4)) != 4) continue;
      const int p = sd.at(e.column + 2 * step, 3);
      if (emptyat(p) && !hasreason(p, SIDEENCLOSE)) addmovereason(SIDEENCLOSE, p, 250, NOSQUARE, 0);
      const int q = sd.at(e.column + 2 * step, 4);
      if (onpoint(other.point) && pointline[other.point] == 3 && emptyat(q) && !hasreason(q, SIDEENCLOSE))
        addmovereason(SIDEENCLOSE, q, 250, NOSQUARE, 0);
    }
  }
  if (i < 4) return;
  const bool rightweaker = statusat(r) > statusat(l);
  const bool leftweaker = statusat(l) > statusat(r);
  int mid = l.column + j / 2 + 1;
  // An even j moves the middle one column toward the end with the higher status, except at I = 13:
  // ends on 3 and 10 give mid 7, or 8 when the right end's status is higher.
  if (j % 2 == 0 && i != 13 && (rightweaker || leftweaker)) mid += rightweaker ? 1 : -1;
  const int s = sd.at(mid, 3), v = sd.at(mid, 4);
  int u = stretchvalue(i);
  // The value halves past move 100 and again past 200: I = 8 gives 175, then 87, then 43.
  if (movecount > 100) u /= 2;
  if (movecount > 200) u /= 2;
  // Two third-line ends take only the line-4 middle and, from I = 6, the line-4 point one column
  // further, to the right when the right end's status is higher, else to the left.
  if (l.height == 3 && r.height == 3) {
    const int further = mid + (rightweaker ? 1 : -1);
    for (int p : {v, i >= 6 ? sd.at(further, 4) : NOSQUARE}) {
      if (!emptyat(p)) continue;
      addmovereason(SIDEMIDDLE, p, 0, NOSQUARE, 0);
      if (p == v && j % 2 == 0 && rightweaker && i != 13) addmovereason(SIDEMIDDLESHIFT, p, 0, NOSQUARE, 0);
      addmovereason(SIDEBIG, p, u, NOSQUARE, u);
    }
    return;
  }
  // Otherwise the line-4 middle always gets the big reason, and the line-3 middle gets it when
  // either end's status is above 7.
  if ((statusat(l) > 7 || statusat(r) > 7) && emptyat(s)) addmovereason(SIDEBIG, s, u, NOSQUARE, u);
  if (emptyat(v)) addmovereason(SIDEBIG, v, u, NOSQUARE, u);
  const bool fourth = onpoint(l.point) && onpoint(r.point) && pointline[l.point] == 4 && pointline[r.point] == 4;
  if (fourth && i == 12 && l.lowest == 4 && r.lowest == 4 && emptyat(v)) addmovereason(SIDEFOURTHLINE, v, 0, NOSQUARE, 0);
  if (l.lowest == 4 && r.lowest == 4 && i == 13) {
    const int column = l.column + j / 2 + 1 - (onpoint(l.point) && pointline[l.point] == 3 ? 1 : 0);
    for (int line : {4, 3})
      if (emptyat(sd.at(column, line))) addmovereason(SIDETHIRTEEN, sd.at(column, line), 0, NOSQUARE, 0);
  }
}

void sidestretch(stretch& st) {
  const int i = st.length;
  const endinfo& l = st.left;
  const endinfo& r = st.right;
  const int colour = st.colour, opponent = 1 - colour;
  // Extensions come from each end the mover owns, only from I = 4 and between different armies.
  // Ownership then picks approach, invasion or the own-stretch rules; the last also takes any end
  // holding both colours.
  if (i > 3 && armyof(l.group) != armyof(r.group)) {
    if (r.owner == colour) sideextendfrom(st, r, l, -1);
    if (l.owner == colour) sideextendfrom(st, l, r, 1);
  }
  if (l.owner == colour && r.owner == opponent) {
    sideapproach(st, l, r, 1);
    return;
  }
  if (l.owner == opponent && r.owner == colour) {
    sideapproach(st, r, l, -1);
    return;
  }
  if (l.owner == opponent && r.owner == opponent) {
    invasions(st);
    return;
  }
  ownstretch(st);
}

void sidescan(const side& sd, int colour) {
  // Empty columns before the first occupied one are skipped. A run of empty columns opens a
  // stretch only after an occupied column and is read when the next occupied column closes it.
  enum { BEFORE, INSTONES, INSTRETCH } state = BEFORE;
  int left = -1, marked = 0;
  // On 19x19, columns 2 to 16 are scanned.
  const int last = boardsize - 3;
  for (int c = 2; c <= last; ++c) {
    if (occupied(sd, c)) {
      if (state == INSTRETCH) {
        // The left end's mark, taken when the stretch opened, is added to the right end's mark,
        // checked stepping back toward the stretch.
        stretch st{sd, readend(sd, left), readend(sd, c), c - left, marked + sidecheck(sd, c, -1), colour};
        sidestretch(st);
        freelist(st.proposed);
      }
      state = INSTONES;
    } else if (state == INSTONES) {
      state = INSTRETCH;
      left = c - 1;
      marked = sidecheck(sd, left, 1);
    }
  }
}

}  // namespace

void sidemoves(int colour) {
  if (colour < 0 || colour > 1) return;
  for (int which : {0, 1, 2, 3}) sidescan(side{which}, colour);
}

}  // namespace movechoice
