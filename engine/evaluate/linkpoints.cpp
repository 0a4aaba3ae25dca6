// Vital points of links: keeping and cutting moves by link type.
//
// The shape rules speak of a point's line from the edge (1 on the edge
// line, larger inwards); that is pointline, with the corner points counted
// on the first line.
#include "engine/evaluate/linkpoints.h"

#include <algorithm>

#include "engine/board/geometry.h"
#include "engine/board/listpool.h"
#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/links.h"
#include "engine/evaluate/services.h"

namespace movechoice {

using namespace board;
using evaluate::isempty;
using evaluate::linkpointcount;
using evaluate::linkpoints;
using evaluate::stoneof;

namespace {

constexpr int KINDLIB = evaluate::KINDLIB, KINDA = evaluate::KINDA, KINDB = evaluate::KINDB, KINDC = evaluate::KINDC,
              KINDD = evaluate::KINDD;

bool ispoint(int p) { return p >= 0 && p < boardpoints; }
int line(int p) { return ispoint(p) ? std::max<int>(pointline[p], 1) : 20; }
bool touches(int p, int colour) { return ispoint(p) && colornbrs[p * 2 + colour] > 0; }
// A group is weak when its tactstatus is nonzero. NOGROUP and out-of-range numbers are never weak.
bool weak(int g) { return g >= 0 && g < NOGROUP && tactstatus[g] != 0; }

// Appends an empty point not yet listed.
void add(uint16_t& list, int p) {
  // isempty is false for NOSQUARE and for occupied points, so callers can pass a judge's NOSQUARE
  // result straight in and nothing is added.
  if (isempty(p) && !inlist(p, list)) appendvalue(p, list);
}
// Puts an empty point not yet listed in front.
void addfront(uint16_t& list, int p) {
  // A point already in the list keeps its place; it is not moved to the front.
  if (isempty(p) && !inlist(p, list)) pushvalue(p, list);
}
void addall(uint16_t& list, uint16_t points) {
  for (uint16_t n = points; n != ENDLIST; n = listnext[n]) add(list, listvalue[n]);
}
// Walks i entries into the list. It gives NOSQUARE when the list is shorter, so secondof on a
// one-point set is NOSQUARE.
int nth(uint16_t points, int i) {
  for (uint16_t n = points; n != ENDLIST; n = listnext[n], --i)
    if (i == 0) return listvalue[n];
  return NOSQUARE;
}
int firstof(int link, int kind) { return nth(linkpoints[link][kind], 0); }
int secondof(int link, int kind) { return nth(linkpoints[link][kind], 1); }
int step(int p, int dx, int dy, int times = 1) { return steppoint(p, dx * times, dy * times); }

// The link's two groups in the order sides picks, and the colour of g1 (0 when g1 is NOGROUP).
struct linkside {
  int g1 = NOGROUP, g2 = NOGROUP, colour = 0;
};

// The link's group in the army first; the army's colour. When neither
// group is in the army (the army keeps records of the links beyond a link
// it would cut) or both are, the group with the lower lowest stone comes
// first: which group a link names first follows the order in which its
// points were added, and so the way the position was reached.
linkside sides(int army, int link) {
  linkside s;
  const int f = evaluate::linkfirst[link], t = evaluate::linksecond[link];
  const bool firstin = f < NOGROUP && grouparmy[f] == army;
  const bool secondin = t < NOGROUP && grouparmy[t] == army;
  if (firstin != secondin) s.g1 = firstin ? f : t;
  else s.g1 = f < NOGROUP && t < NOGROUP && lowestpoint(t) < lowestpoint(f) ? t : f;
  s.g2 = s.g1 == f ? t : f;
  s.colour = s.g1 < NOGROUP ? groupcolor[s.g1] : 0;
  return s;
}

// A link is handled here only when both groups are real; a free or half-filled slot yields an
// empty list from both entry points.
bool validlink(int link) {
  return link >= 0 && link < evaluate::LINKS && evaluate::linkfirst[link] < NOGROUP &&
         evaluate::linksecond[link] < NOGROUP;
}

void defencepoints(const linkside& s, uint16_t& list) {
  if (weak(s.g1)) add(list, defendpoint[s.g1]);
  // g2's defence point is skipped whenever g1's tactstatus is 2, whether or not g1 itself was
  // weak.
  if (weak(s.g2) && tactstatus[s.g1] != 2) add(list, defendpoint[s.g2]);
}

// Enemy groups of colour 1 - c that both link groups touch.
template <typename F>
void sharedenemies(const linkside& s, F&& f) {
  // Walks g1's enemy list and calls f for each entry that the sorted lookup also finds in g2's
  // enemy list.
  for (uint16_t n = enemygroups[s.g1]; n != ENDLIST; n = listnext[n])
    if (insorted(listvalue[n], enemygroups[s.g2])) f(static_cast<int>(listvalue[n]));
}

// The points between two B points (a two-point jump): one step in from
// each end.
// The points the kind D judge names for a type 14 link, or its kind D
// points when it names none.
void kinddpoints(const linkside& s, int link, uint16_t& list) {
  uint16_t points = ENDLIST;
  // The judge fills a new temporary list. Its points are copied into list and then it is freed.
  evaluate::testlinkd(s.g1, s.g2, s.colour, link, NOGROUP, &points);
  addall(list, points != ENDLIST ? points : linkpoints[link][KINDD]);
  freelist(points);
}

// Example: b1 at (3,5) and b2 at (3,8) are three rows apart, so (3,6) and (3,7) are added.
// Otherwise the jump is taken as along a row: with b1 at x = 7 and b2 at x = 4 it adds x = 6 and x
// = 5 on that row.
void jumpgap(int b1, int b2, uint16_t& list) {
  if (!ispoint(b1) || !ispoint(b2)) return;
  if (std::abs(pointy[b2] - pointy[b1]) == 3) {
    const int dy = pointy[b2] > pointy[b1] ? 1 : -1;
    add(list, step(b1, 0, dy));
    add(list, step(b2, 0, -dy));
  } else if (pointx[b1] > pointx[b2]) {
    add(list, step(b1, -1, 0));
    add(list, step(b2, 1, 0));
  } else {
    add(list, step(b1, 1, 0));
    add(list, step(b2, -1, 0));
  }
}

// The step f between the two C points of a large knight's move: along the
// row when they are four columns apart, else down the column.
void cstep(int c1, int c2, int& fx, int& fy) {
  fx = 0;
  fy = 1;
  if (!ispoint(c1) || !ispoint(c2)) return;
  const int dx = pointx[c2] - pointx[c1], dy = pointy[c2] - pointy[c1];
  // Only dy == 1 selects a row step. Every other pair, and any off-board C point, keeps the
  // default column step (0, 1).
  if (dy == 1 && dx == 4) fx = 1, fy = 0;
  else if (dy == 1 && dx == -4) fx = -1, fy = 0;
}

// Example: c1 (2,2) and c2 (6,3) give f = (1,0), adding (4,2) and (4,3). The far points (3,3) and
// (5,2) decide whether (5,3) and (3,2) are added too: each is added only when its far point is
// above the third line.
void knightpoints(int c1, int c2, uint16_t& list) {
  int fx, fy;
  cstep(c1, c2, fx, fy);
  add(list, step(c1, fx, fy, 2));
  add(list, step(c2, -fx, -fy, 2));
  const int far2 = step(c2, -fx, -fy, 3), far1 = step(c1, fx, fy, 3);
  if (ispoint(far2) && line(far2) > 3) add(list, step(c2, -fx, -fy));
  if (ispoint(far1) && line(far1) > 3) add(list, step(c1, fx, fy));
}

// The points of a point set that touch the other colour; all of them when
// none does.
void contactpoints(uint16_t points, int colour, uint16_t& list) {
  bool any = false;
  for (uint16_t n = points; n != ENDLIST; n = listnext[n])
    if (touches(listvalue[n], 1 - colour)) {
      add(list, listvalue[n]);
      any = true;
    }
  if (!any) addall(list, points);
}

}  // namespace

// A colour other than 0 or 1 also gives 0. Only empty neighbours of point are counted, each
// checked for at least two stones of colour and none of the other.
int diagonalsafe(int point, int colour) {
  if (!ispoint(point) || colour < 0 || colour > 1) return 0;
  int open = 0;
  for (uint16_t n = emptynbrlist[point]; n != ENDLIST; n = listnext[n]) {
    const int q = listvalue[n];
    if (colornbrs[q * 2 + colour] >= 2 && colornbrs[q * 2 + 1 - colour] == 0) ++open;
  }
  return open < 2 ? 1 : 0;
}

int ataricapture(int point, int army) {
  if (!ispoint(point) || army < 0 || army >= NOARMY) return NOSQUARE;
  // The army's colour is taken from its first group, so an army with no groups gives NOSQUARE.
  const int first = evaluate::firstgroup(army);
  if (first == NOGROUP) return NOSQUARE;
  const int c = groupcolor[first];
  int found = NOSQUARE;
  // The first hit wins: neighbours are visited in forneighbours order, and each one-liberty
  // string's enemies in list order. The answer is the head of that enemy's liberty list, which is
  // its single liberty.
  forneighbours(point, [&](int q) {
    const int g = pointgroup[q];
    if (found != NOSQUARE || g == NOGROUP || groupcolor[g] != c || libcount[g] != 1) return;
    for (uint16_t n = enemygroups[g]; n != ENDLIST && found == NOSQUARE; n = listnext[n])
      if (libcount[listvalue[n]] == 1) found = listvalue[grouplibs[listvalue[n]]];
  });
  return found;
}

void cutprotectpoints(int point, int link, uint16_t& list) {
  // The colour is linkfirst's, whatever army asks. A point on the edge line, or a corner, gives
  // nothing.
  if (!ispoint(point) || !validlink(link) || line(point) == 1) return;
  const int c = groupcolor[evaluate::linkfirst[link]];
  for (uint16_t n = emptynbrlist[point]; n != ENDLIST; n = listnext[n]) {
    const int q = listvalue[n];
    // A neighbour is kept when it has two or more empty neighbours or touches a stone of c. For
    // each kept neighbour not on the edge line, the point beyond it (away from point) is added
    // too.
    if (emptynbrs[q] <= 1 && !touches(q, c)) continue;
    add(list, q);
    if (line(q) > 1) add(list, evaluate::beyond(q, point));
  }
}

// Example for a type 2 link with a1 (4,4), a2 (5,4): step (0,1) and offset (1,0) give near1 (4,5)
// and near2 (5,5), both added first.
void pairpoints(int first, int second, int stepx, int stepy, int offx, int offy, int colour, uint16_t& list) {
  if (!ispoint(first) || !ispoint(second)) return;
  const int near1 = step(first, stepx, stepy);
  const int near2 = step(near1, offx, offy);
  add(list, near1);
  add(list, near2);
  const int enemy = 1 - colour;
  // p joins the list only when beside touches no enemy stone and the string standing on groupat
  // has more than three liberties. An empty or off-board groupat adds nothing. If p touches no
  // enemy stone, its empty neighbours that have four empty neighbours of their own are added as
  // well.
  auto holds = [&](int p, int beside, int groupat) {
    if (!ispoint(beside) || touches(beside, enemy)) return;
    const int g = ispoint(groupat) ? pointgroup[groupat] : NOGROUP;
    if (g == NOGROUP || libcount[g] <= 3) return;
    add(list, p);
    if (!touches(p, enemy))
      for (uint16_t n = emptynbrlist[p]; n != ENDLIST; n = listnext[n])
        if (emptynbrs[listvalue[n]] == 4) add(list, listvalue[n]);
  };
  // Continuing the example, a1 is checked through near1 (4,5) and the string on (4,6).
  holds(first, near1, step(near1, stepx, stepy));
  holds(second, near2, step(first, offx, offy));
}

uint16_t linkbreakpoints(int army, int link) {
  uint16_t list = ENDLIST;
  if (!validlink(link)) return list;
  const linkside s = sides(army, link);
  const int c = s.colour;
  const int type = evaluate::linktype[link];
  const uint16_t common = linkpoints[link][KINDLIB];
  const int f1 = firstof(link, KINDLIB);
  // Types without a case of their own fall to default, which picks a point set by its counts.
  switch (type) {
    case 0:
      // A type 0 link with common liberties lists just those. Only without them are the A to C
      // points walked.
      if (linkpointcount[link][KINDLIB] > 0) {
        addall(list, common);
        break;
      }
      for (int kind = KINDA; kind <= KINDC; ++kind)
        for (uint16_t n = linkpoints[link][kind]; n != ENDLIST; n = listnext[n]) {
          const int p = listvalue[n];
          for (int d = 0; d < 4; ++d) {
            // Only a direction whose ray record from p shows kind - 1 steps and ends on a stone of
            // colour c is used. For a C point that is two steps, adding p + 2d and then p + d
            // before p itself.
            if (evaluate::raystep[p][d] != kind - 1 || !stoneof(evaluate::raystone[p][d], c)) continue;
            // The empty points between p and the stone, nearest last.
            for (int k = kind - 1; k >= 1; --k) add(list, step(p, evaluate::DIRX[d], evaluate::DIRY[d], k));
          }
          add(list, p);
        }
      break;
    case 6: addall(list, common); break;
    case 1:
    case 4:
      addall(list, common);
      // In link state 4, every empty neighbour of the first common liberty is a cutting try too.
      if (evaluate::linkstate[link] == 4 && ispoint(f1))
        for (uint16_t n = emptynbrlist[f1]; n != ENDLIST; n = listnext[n]) add(list, listvalue[n]);
      break;
    case 2: {
      uint16_t gaps = ENDLIST;
      // gappoints fills a fresh list that is copied and then freed, so the caller's list never
      // shares nodes with it.
      gappoints(link, gaps);
      addall(list, gaps);
      freelist(gaps);
      break;
    }
    case 3: {
      const int a1 = firstof(link, KINDA), a2 = secondof(link, KINDA);
      const bool reverse = line(a1) != 1 && ispoint(a2) && (line(a2) == 1 || line(a2) < line(a1));
      add(list, reverse ? a2 : a1);
      add(list, reverse ? a1 : a2);
      // With a1 on the edge and a2 open on three sides, a2's empty neighbours that are fully open
      // or touch the enemy are added too.
      if (ispoint(a1) && ispoint(a2) && line(a1) == 1 && emptynbrs[a2] == 3)
        for (uint16_t n = emptynbrlist[a2]; n != ENDLIST; n = listnext[n])
          if (emptynbrs[listvalue[n]] == 4 || touches(listvalue[n], 1 - c)) add(list, listvalue[n]);
      break;
    }
    case 9:
      sharedenemies(s, [&](int e) {
        // Only weak shared enemies count. The cut is saving that enemy string: at its defence
        // point when f1 is not among its liberties. Otherwise the answer is every liberty of it,
        // plus the liberties of each of its neighbouring strings that has one liberty.
        if (!weak(e)) return;
        const int d = defendpoint[e];
        if (ispoint(d) && !insorted(f1, grouplibs[e])) {
          add(list, d);
          return;
        }
        addall(list, grouplibs[e]);
        for (uint16_t n = enemygroups[e]; n != ENDLIST; n = listnext[n])
          if (libcount[listvalue[n]] == 1) addall(list, grouplibs[listvalue[n]]);
      });
      break;
    case 10: {
      const int a = firstof(link, KINDA);
      // All kind A points are listed first only when the first one has more than one empty
      // neighbour.
      if (ispoint(a) && emptynbrs[a] > 1) addall(list, linkpoints[link][KINDA]);
      int keep = NOSQUARE, cut = NOSQUARE;
      if (ispoint(a)) evaluate::testlinka(link, a, keep, cut, NOGROUP);
      add(list, cut);
      // The keeping move of testlinka is also a cutting try unless testcutpoint, played for colour
      // c, reports CUTWORKS there.
      if (ispoint(keep) && isempty(keep) && evaluate::testcutpoint(keep, c, NOGROUP) != evaluate::CUTWORKS) add(list, keep);
      break;
    }
    case 11: {
      const int b1 = firstof(link, KINDB), b2 = secondof(link, KINDB);
      addall(list, linkpoints[link][KINDB]);
      // The midpoint exists only when both coordinate sums are even. Example: b1 (3,3), b2 (5,3)
      // give mid (4,3). When mid touches an enemy stone, its empty neighbours outside the B set
      // are added.
      if (ispoint(b1) && ispoint(b2) && (pointx[b1] + pointx[b2]) % 2 == 0 && (pointy[b1] + pointy[b2]) % 2 == 0) {
        const int mid = pointat((pointx[b1] + pointx[b2]) / 2, (pointy[b1] + pointy[b2]) / 2);
        add(list, mid);
        if (touches(mid, 1 - c))
          for (uint16_t n = emptynbrlist[mid]; n != ENDLIST; n = listnext[n])
            if (!insorted(listvalue[n], linkpoints[link][KINDB])) add(list, listvalue[n]);
      }
      break;
    }
    case 12: jumpgap(firstof(link, KINDB), secondof(link, KINDB), list); break;
    case 13: {
      addall(list, linkpoints[link][KINDB]);
      int keep = NOSQUARE, cut = NOSQUARE;
      // Only the cutting answer of testlinkb is used here; keep is discarded.
      if (linkpointcount[link][KINDB] > 0) evaluate::testlinkb(link, keep, cut, NOGROUP);
      add(list, cut);
      break;
    }
    case 14: kinddpoints(s, link, list); break;
    case 17:
    case 18:
    case 19: {
      const int c1 = firstof(link, KINDC), c2 = secondof(link, KINDC);
      knightpoints(c1, c2, list);
      addall(list, linkpoints[link][KINDC]);
      break;
    }
    default: {
      int kind = KINDA;
      // Example: counts A 0, B 3, C 1 choose B. C wins when the chosen set is empty or C holds
      // more than two points, and the common liberties are used when even that set is empty.
      if (linkpointcount[link][KINDA] == 0 || linkpointcount[link][KINDB] > 2) kind = KINDB;
      if (linkpointcount[link][kind] == 0 || linkpointcount[link][KINDC] > 2) kind = KINDC;
      if (linkpointcount[link][kind] == 0) kind = KINDLIB;
      contactpoints(linkpoints[link][kind], c, list);
      // Two kind A points of no known shape: the common liberties join the
      // points a cut must take (a link that can be cut always lists a cut).
      if (type == 16) addall(list, common);
      break;
    }
  }
  // A weak group of the link is cut most surely by capturing it.
  for (int g : {s.g2, s.g1})
    if (weak(g) && ispoint(attackpoint[g])) addfront(list, attackpoint[g]);
  return list;
}

uint16_t linkmakepoints(int army, int link) {
  uint16_t list = ENDLIST;
  if (!validlink(link)) return list;
  const linkside s = sides(army, link);
  const int c = s.colour;
  const int type = evaluate::linktype[link];
  const uint16_t common = linkpoints[link][KINDLIB];
  const int f1 = firstof(link, KINDLIB);
  switch (type) {
    case 1: {
      // Order of the type 1 list: the common liberty, the defence points, the connecting point
      // from findconnectpoint, then the atari capture. NOSQUARE answers are dropped by add.
      if (!ispoint(f1)) break;
      add(list, f1);
      defencepoints(s, list);
      add(list, evaluate::findconnectpoint(s.g1, s.g2, f1));
      add(list, ataricapture(f1, army));
      // Off the edge, with both groups above one liberty and one above two, the protecting points
      // are moved in front of everything else.
      if (line(f1) != 1 && libcount[s.g1] > 1 && libcount[s.g2] > 1 && (libcount[s.g1] > 2 || libcount[s.g2] > 2)) {
        uint16_t protect = ENDLIST;
        cutprotectpoints(f1, link, protect);
        // In front of the rest, in their own order.
        for (uint16_t n = list; n != ENDLIST; n = listnext[n]) add(protect, listvalue[n]);
        freelist(list);
        list = protect;
      }
      // Returns before the shared tail; defencepoints already ran, so the tail is not needed here.
      return list;
    }
    case 2: {
      const int a1 = firstof(link, KINDA), a2 = secondof(link, KINDA);
      if (!ispoint(a1) || !ispoint(a2)) break;
      // Only A points one or two columns apart are handled. For any other distance, including A
      // points in the same column, the case adds nothing.
      const int d = pointx[a2] - pointx[a1];
      if (d == 1 || d == -1) pairpoints(a1, a2, 0, 1, d, 0, c, list);
      else if (d == 2 || d == -2) pairpoints(a1, a2, d / 2, 0, 0, 1, c, list);
      break;
    }
    case 3: {
      const int a1 = firstof(link, KINDA), a2 = secondof(link, KINDA);
      if (line(a1) == 1) {
        add(list, a1);
        add(list, a2);
      } else if (ispoint(a2) && line(a2) == 1) {
        add(list, a2);
        add(list, a1);
      } else if (line(a1) < 3) {
        add(list, a2);
        add(list, a1);
      } else {
        add(list, a1);
        add(list, a2);
      }
      // Only when neither A point is on the edge: each group with fewer than four liberties offers
      // its liberties that have more than two empty neighbours.
      if (line(a1) != 1 && line(a2) != 1)
        for (int g : {s.g1, s.g2})
          if (libcount[g] < 4)
            for (uint16_t n = grouplibs[g]; n != ENDLIST; n = listnext[n])
              if (emptynbrs[listvalue[n]] > 2) add(list, listvalue[n]);
      // Returns without the shared tail, so weak groups' defence points are not added for type 3.
      return list;
    }
    case 4:
      addall(list, common);
      defencepoints(s, list);
      // The first liberty's empty neighbours join only when neither group is weak and that liberty
      // touches exactly two stones of c and no enemy stone.
      if (ispoint(f1) && !weak(s.g1) && !weak(s.g2) && colornbrs[f1 * 2 + c] == 2 && !touches(f1, 1 - c))
        for (uint16_t n = emptynbrlist[f1]; n != ENDLIST; n = listnext[n]) add(list, listvalue[n]);
      // An atari capture next to the first liberty goes in front of everything already listed.
      addfront(list, ataricapture(f1, army));
      break;
    // Type 5 gets only the defence points added by the tail.
    case 5: break;
    case 6:
      for (uint16_t n = common; n != ENDLIST; n = listnext[n]) {
        const int f = listvalue[n];
        add(list, f);
        // A liberty with a single empty neighbour, no enemy contact and a working cut there also
        // lists that neighbour, which is the head of its empty-neighbour list.
        if (emptynbrs[f] == 1 && !touches(f, 1 - c) && evaluate::testcutpoint(f, c, NOGROUP) == evaluate::CUTWORKS)
          add(list, listvalue[emptynbrlist[f]]);
      }
      break;
    case 9:
      add(list, f1);
      sharedenemies(s, [&](int e) {
        // Capturing a weak shared enemy keeps the link, unless f1 is one of that enemy's
        // liberties; then only f1 is offered for it.
        if (weak(e) && !insorted(f1, grouplibs[e])) add(list, attackpoint[e]);
      });
      break;
    case 10: {
      const int a = firstof(link, KINDA);
      int keep = NOSQUARE, second = NOSQUARE;
      if (ispoint(a)) evaluate::testlinka(link, a, keep, second, NOGROUP);
      // Both answers of testlinka are connecting moves here, unlike in linkbreakpoints, which uses
      // the second as the cut.
      add(list, keep);
      add(list, second);
      break;
    }
    case 11: {
      // B points on the edge line come first, then the midpoint that testtwopointlink reports
      // (NOSQUARE adds nothing).
      for (uint16_t n = linkpoints[link][KINDB]; n != ENDLIST; n = listnext[n])
        if (line(listvalue[n]) == 1) add(list, listvalue[n]);
      const int b1 = firstof(link, KINDB), b2 = secondof(link, KINDB);
      int mid = NOSQUARE;
      if (ispoint(b1) && ispoint(b2)) evaluate::testtwopointlink(s.g1, s.g2, c, NOGROUP, b1, b2, mid, NOGROUP);
      add(list, mid);
      break;
    }
    case 12: jumpgap(firstof(link, KINDB), secondof(link, KINDB), list); break;
    case 13:
      if (linkpointcount[link][KINDB] > 0) {
        int keep = NOSQUARE, cut = NOSQUARE;
        evaluate::testlinkb(link, keep, cut, NOGROUP);
        add(list, keep);
      }
      break;
    case 14: kinddpoints(s, link, list); break;
    case 17: knightpoints(firstof(link, KINDC), secondof(link, KINDC), list); break;
    // This also brings in the attack points that linkbreakpoints puts at the front for weak
    // groups.
    default: {
      // The cutting points double as the connecting points.
      uint16_t cuts = linkbreakpoints(army, link);
      addall(list, cuts);
      freelist(cuts);
      break;
    }
  }
  // Appends each weak group's defence point unless it is already listed; types 1 and 3 returned
  // earlier and skip this.
  if (weak(s.g1)) add(list, defendpoint[s.g1]);
  if (weak(s.g2)) add(list, defendpoint[s.g2]);
  return list;
}

}  // namespace movechoice
