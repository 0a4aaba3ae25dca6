// Capturing race measures: the liberty counts of a race, its chance and
// its verdict.
#include "engine/evaluate/racemeasures.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <tuple>

#include "engine/board/edgemarks.h"
#include "engine/board/geometry.h"
#include "engine/board/listpool.h"
#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"

namespace movechoice {

using namespace board;

namespace {

// Second weights of the run-point classes 0 to 8, read alongside racelibweight; raceeyeweight is
// only indexed within 0 to 6.
constexpr int racelibweight2[14] = {6, 6, 5, 4, 3, 2, 1, 1, 1, 1, 0, 0, 0, 0};
constexpr int raceeyeweight[7] = {0, 0, 0, 0, 1, 3, 6};

bool isarmy(int a) { return a >= 0 && a < NOARMY && evaluate::armygroups[a] != ENDLIST; }
bool ispoint(int p) { return p >= 0 && p < boardpoints; }
// Bits outside STATUSMASK are stripped, and a group out of range answers 0.
int statuscode(int g) { return g >= 0 && g < NOGROUP ? (groupstatus[g] & STATUSMASK) : 0; }
bool captured(int g) { return statuscode(g) == evaluate::CODECAPTURED; }
// The colour of the army's first group, or 0 for an army without one.
int armycolour(int a) {
  const int g = evaluate::firstgroup(a);
  return g == NOGROUP ? 0 : groupcolor[g];
}
bool touches(int p, int colour) { return ispoint(p) && colornbrs[p * 2 + colour] > 0; }
bool islib(int a, int p) { return insorted(p, evaluate::armylibs[a]) != 0; }
bool firstline(int p) { return pointline[p] <= 1; }

// The evaluation's army measures under the names the race code uses.
int escape(int a) { return evaluate::runvalue[a]; }
int linkescape(int a) { return evaluate::linkrun[a]; }
int eyetotal(int a) { return evaluate::eyespacenow[a]; }
int secondeyes(int a) { return evaluate::eyespace[a]; }
int firstlife(int a) { return evaluate::makevalue[a]; }
int thirdlife(int a) { return evaluate::aftervalue[a]; }
int baseeyes(int a) { return evaluate::eyecount[a]; }
int libs(int a) { return evaluate::armylibcount[a]; }
// The value an eye record keeps when the opponent moves first in it.
int secondeyevalue(int p) {
  const int r = evaluate::pointeye[p];
  return r > 0 && r < evaluate::EYERECORDS ? evaluate::eyemin[r] : 0;
}

// The list is built only while it is empty, so an army that has no neighbours gets armyneighbours
// again on every call.
void neighboursof(int a) {
  if (evaluate::armynbrs[a] == ENDLIST) evaluate::armyneighbours(a);
}

// A small set of points with a generation stamp, for counting distinct
// points without clearing loops.
struct pointset {
  std::array<uint32_t, POINTTABLE> stamp{};
  uint32_t now = 1;
  int count = 0;
  // Clearing bumps now so that older stamps stop matching, and no array is walked; count holds the
  // distinct points added since the last clear.
  void clear() {
    ++now;
    count = 0;
  }
  bool add(int p) {
    if (p < 0 || p >= POINTTABLE || stamp[p] == now) return false;
    stamp[p] = now;
    ++count;
    return true;
  }
  bool has(int p) const { return p >= 0 && p < POINTTABLE && stamp[p] == now; }
  // p a board point.
  bool hasboard(int p) const { return stamp[p] == now; }
};

// The points a cut of a link must occupy: its common liberties and its
// straight gap points (kinds A and B), which is what a comparison of two
// links needs.
// The links of an army's groups, group by group, each group's links in the
// order of the groups at their other ends: an order of the position, where
// link numbers follow the history of the links' making.
struct orderedlink {
  int group, partner, link;
};
// Shared by every call of armylinksinorder, which overwrites it; only the count it returns is
// valid. A link between two of the army's groups appears twice, once from each end.
thread_local orderedlink ordered[2 * evaluate::LINKS];

// Gathers a (group, partner, link) entry for each link of each of a's groups, stopping at the
// buffer size, and sorts by group, then partner, then link number.
int armylinksinorder(int a) {
  int count = 0;
  for (uint16_t n = evaluate::armygroups[a]; n != ENDLIST; n = listnext[n]) {
    const int g = listvalue[n];
    for (uint16_t l = grouplinks[g]; l != ENDLIST && count < 2 * evaluate::LINKS; l = listnext[l]) {
      const int link = listvalue[l];
      if (link >= evaluate::LINKS) continue;
      const int partner = evaluate::linkfirst[link] == g ? evaluate::linksecond[link] : evaluate::linkfirst[link];
      ordered[count++] = {g, partner, link};
    }
  }
  std::sort(ordered, ordered + count, [](const orderedlink& x, const orderedlink& y) {
    return std::tie(x.group, x.partner, x.link) < std::tie(y.group, y.partner, y.link);
  });
  return count;
}

// Resets set to the distinct points of kinds 0 to 2 of link, so set.count is their number.
void cutpoints(int link, pointset& set) {
  set.clear();
  for (int kind = 0; kind <= 2; ++kind)
    for (uint16_t n = evaluate::linkpoints[link][kind]; n != ENDLIST; n = listnext[n]) set.add(listvalue[n]);
}

bool sharecutpoints(int link, const pointset& best) {
  for (int kind = 0; kind <= 2; ++kind)
    for (uint16_t n = evaluate::linkpoints[link][kind]; n != ENDLIST; n = listnext[n])
      if (best.has(listvalue[n])) return true;
  return false;
}

// The liberty counts of the groups on the board that have liberty p for a
// colour, walked by f(group).
template <typename F>
void forlibgroups(int p, int colour, F&& f) {
  for (uint16_t n = libgroups[p * 2 + colour]; n != ENDLIST; n = listnext[n]) f(static_cast<int>(listvalue[n]));
}

int libgroupcount(int p, int colour) {
  int count = 0;
  forlibgroups(p, colour, [&](int) { ++count; });
  return count;
}

// Sum of the liberty counts of the neighbour armies of n other than a.
int otherneighbourlibs(int n, int a) {
  // Builds n's neighbour list first if needed; entries at or above NOARMY are skipped.
  neighboursof(n);
  int sum = 0;
  for (uint16_t m = evaluate::armynbrs[n]; m != ENDLIST; m = listnext[m])
    if (listvalue[m] != a && listvalue[m] < NOARMY) sum += libs(listvalue[m]);
  return sum;
}

bool headsafe(int g) { return g != NOGROUP && !captured(g) && tactstatus[g] == 0; }

bool alltwoliberties(int a) {
  for (uint16_t n = evaluate::armygroups[a]; n != ENDLIST; n = listnext[n])
    if (libcount[listvalue[n]] != 2) return false;
  return true;
}

// One step of the chain walk of approachcount; answers the count, or -1
// to go on from next with the two groups found.
int approachstep(int a, int p, int k, int skip1, int skip2, int& next, int& found1, int& found2) {
  // Some answers come at once. It is 0 when an other-colour group of more than one stone is in
  // atari at p, and 1 when p has a single empty neighbour. It is also 0 when a colour-k group at p
  // has more than two liberties or is captured.
  bool single = false;
  forlibgroups(p, 1 - k, [&](int g) { single = single || (libcount[g] == 1 && groupsize[g] > 1); });
  if (single) return 0;
  if (emptynbrs[p] == 1) return 1;
  bool open = false;
  forlibgroups(p, k, [&](int g) { open = open || libcount[g] > 2 || captured(g); });
  if (open) return 0;
  int twos = 0, other = NOSQUARE, answer = -1;
  bool onelib = false;
  found1 = found2 = NOGROUP;
  // For each two-liberty colour-k group at p (skip1 and skip2 left out), o is its other liberty.
  // Two groups with different o answer 0, and a third such group answers 1. An o with more than
  // one empty neighbour answers 1.
  forlibgroups(p, k, [&](int g) {
    if (answer >= 0 || g == skip1 || g == skip2) return;
    if (libcount[g] == 1) {
      onelib = true;
      return;
    }
    if (libcount[g] != 2) return;
    const int o = listvalue[grouplibs[g]] == p ? listvalue[listnext[grouplibs[g]]] : listvalue[grouplibs[g]];
    ++twos;
    if (twos == 1) {
      other = o;
      found1 = g;
    } else if (twos == 2) {
      found2 = g;
      if (o != other) answer = 0;
    } else {
      answer = 1;
    }
    if (answer < 0 && emptynbrs[o] > 1) answer = 1;
  });
  if (answer >= 0) return answer;
  // With no two-liberty group, a group in atari at p answers 1; otherwise the answer is UNLIMITED.
  if (twos == 0) return onelib ? 1 : UNLIMITED;
  // An atari enemy of a found group outside army a answers 1 when it has more than two stones or
  // touches another group with more than one liberty.
  for (int g : {found1, found2}) {
    if (g == NOGROUP) continue;
    for (uint16_t e = enemygroups[g]; e != ENDLIST; e = listnext[e]) {
      const int enemy = listvalue[e];
      if (grouparmy[enemy] == a || libcount[enemy] != 1) continue;
      if (groupsize[enemy] > 2) return 1;
      for (uint16_t f = enemygroups[enemy]; f != ENDLIST; f = listnext[f]) {
        const int h = listvalue[f];
        if (h != found1 && h != found2 && libcount[h] > 1) return 1;
      }
    }
  }
  // One group on each point, and a first found group under three stones, end the walk with 0.
  // Otherwise the walk goes on at the other liberty with the found groups skipped.
  if (libgroupcount(other, k) == 1 && libgroupcount(p, k) == 1 && groupsize[found1] < 3) return 0;
  next = other;
  return -1;
}

// True when both liberties of enemy group h are liberties of army a and
// every group of a touches h.
bool bigeyeinside(int a, int h) {
  for (uint16_t n = grouplibs[h]; n != ENDLIST; n = listnext[n])
    if (!islib(a, listvalue[n])) return false;
  for (uint16_t n = evaluate::armygroups[a]; n != ENDLIST; n = listnext[n])
    if (insorted(h, enemygroups[listvalue[n]]) == 0) return false;
  return true;
}

}  // namespace

// Adds one move for each step that passes on to a next point, plus the final step's answer: two
// steps going on and a third answering 1 give 3. Bad input, an off-board next point or reaching
// UNLIMITED answers UNLIMITED.
int approachcount(int a, int p, int k, int skip1, int skip2) {
  if (!ispoint(p) || k < 0 || k > 1) return UNLIMITED;
  // The walk follows a chain of two-liberty groups from point to point. A
  // ring of such groups leads back to a point already passed: then the
  // chain never lets colour k fill, and the answer is UNLIMITED.
  static thread_local pointset visited;
  // Kept per thread and reset by a stamp bump, so no table is zeroed per call.
  visited.clear();
  int moves = 0;
  while (true) {
    if (!visited.add(p)) return UNLIMITED;
    int next = NOSQUARE, found1 = NOGROUP, found2 = NOGROUP;
    const int step = approachstep(a, p, k, skip1, skip2, next, found1, found2);
    if (step >= 0) return std::min(moves + step, UNLIMITED);
    if (!ispoint(next)) return UNLIMITED;
    if (++moves >= UNLIMITED) return UNLIMITED;
    p = next;
    skip1 = found1;
    skip2 = found2;
  }
}

namespace {

// The liberties of one army as a stamp set: the race counts ask of many
// points around each liberty whether they are liberties too, which a walk
// of the sorted list would answer again and again.
void fillarmylibs(int a, pointset& libs) {
  libs.clear();
  for (uint16_t n = evaluate::armylibs[a]; n != ENDLIST; n = listnext[n]) libs.add(listvalue[n]);
}

// extralibs with the army's liberties in libs (a an army, p a point).
int extralibsin(int a, int p, const pointset& libs) {
  const int c = armycolour(a);
  const int m = edgemark[p], e = emptynbrs[p];
  int n = 0;
  // n starts as the empty neighbours of p that are not liberties of a, less one: three empty
  // neighbours with one of them a liberty give 3 - 1 - 1 = 1.
  if (e >= 2) {
    int ownlibs = 0;
    for (uint16_t q = emptynbrlist[p]; q != ENDLIST; q = listnext[q]) ownlibs += libs.hasboard(listvalue[q]) ? 1 : 0;
    n = std::max(e - ownlibs - 1, 0);
  }
  // One more when edgemark is above 2, p has three empty neighbours, and none of them touches the
  // other colour or lies on the first line.
  if (m != 1 && e == 3 && m > 2) {
    bool exposed = false;
    for (uint16_t q = emptynbrlist[p]; q != ENDLIST; q = listnext[q])
      exposed = exposed || touches(listvalue[q], 1 - c) || firstline(listvalue[q]);
    if (!exposed) ++n;
  }
  // A wide neighbour is a non-liberty with more than two empty neighbours, more than one of them
  // outside a's liberties; each wide one past the first adds one.
  int wide = 0;
  for (uint16_t q = emptynbrlist[p]; q != ENDLIST; q = listnext[q]) {
    const int r = listvalue[q];
    if (libs.hasboard(r) || emptynbrs[r] <= 2) continue;
    int outside = 0;
    for (uint16_t s = emptynbrlist[r]; s != ENDLIST; s = listnext[s]) outside += libs.hasboard(listvalue[s]) ? 0 : 1;
    if (outside > 1) ++wide;
  }
  if (wide > 1) n += wide - 1;
  // A nonzero n gains one more when some empty neighbour of p has four empty neighbours.
  if (n == 0) return 0;
  for (uint16_t q = emptynbrlist[p]; q != ENDLIST; q = listnext[q])
    if (emptynbrs[listvalue[q]] == 4) return n + 1;
  return n;
}

}  // namespace

// Fills the set for one point; raceliberties fills it once and calls extralibsin for each liberty
// instead.
int extralibs(int a, int p) {
  if (!isarmy(a) || !ispoint(p)) return 0;
  static thread_local pointset libs;
  fillarmylibs(a, libs);
  return extralibsin(a, p, libs);
}

// Only links in state 2 to 5 between two different armies count; otherwise the answer is 0 and
// other is NOARMY. other is the far end's army, or the first group's army when a is at neither
// end.
int linkracevalue(int a, int link, int& other) {
  other = NOARMY;
  if (link < 0 || link >= evaluate::LINKS) return 0;
  const int state = evaluate::linkstate[link];
  const int g1 = evaluate::linkfirst[link], g2 = evaluate::linksecond[link];
  if (state < 2 || state > 5 || g1 >= NOGROUP || g2 >= NOGROUP) return 0;
  const int a1 = grouparmy[g1], a2 = grouparmy[g2];
  if (a1 == a2 || a1 >= NOARMY || a2 >= NOARMY) return 0;
  const int z = a1 == a ? a2 : a1;
  other = z;
  // Liberties plus escape less one, with escape 10 or more adding 9: four liberties and escape 3
  // give 4 + 2 = 6.
  int v = libs(z) + (escape(z) < 10 ? escape(z) - 1 : 9);
  if (baseeyes(z) > 15) v += 50;
  else if (baseeyes(z) > 7) v += libs(z) - 1;
  if (isarmy(a) && escape(a) < linkescape(z)) v += linkescape(z) - escape(a);
  // Values of 50 or more skip the neighbour and liberty additions below.
  if (v >= 50) return v;
  neighboursof(z);
  for (uint16_t n = evaluate::armynbrs[z]; n != ENDLIST; n = listnext[n]) {
    const int h = evaluate::firstgroup(listvalue[n]);
    // A neighbour army whose first group has nonzero tactstatus adds its liberties and its stones.
    if (h != NOGROUP && tactstatus[h] != 0) v += libs(listvalue[n]) + evaluate::armystones[listvalue[n]];
  }
  const int zc = armycolour(z);
  for (uint16_t n = evaluate::armylibs[z]; n != ENDLIST; n = listnext[n]) {
    const int q = listvalue[n];
    // One more for each liberty with a single empty neighbour and no other-colour stone beside it,
    // whose empty neighbour touches none of z's colour.
    if (emptynbrs[q] != 1 || touches(q, 1 - zc)) continue;
    if (!touches(listvalue[emptynbrlist[q]], zc)) ++v;
  }
  return v;
}

// Computes p, q, r, t and f for army a from passes over its liberties, links, neighbours and
// run-point classes, and then its eye records. b only keeps one neighbour out of the
// enclosed-enemy term. A value that is not an army returns the default racelibs.
racelibs raceliberties(int a, int b) {
  racelibs out;
  if (!isarmy(a)) return out;
  using evaluate::linkpoints;
  using evaluate::linkpointcount;
  const int c = armycolour(a);
  const int L = libs(a);
  const int E = eyetotal(a);

  // Liberty pass.
  static thread_local pointset libset;
  fillarmylibs(a, libset);
  int D = 0, Dmax = 0, F = 0, Xs = 0, x1 = 0, x2 = 0, x3 = 0;
  for (uint16_t n = evaluate::armylibs[a]; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    int d = 0;
    // d is 1 for a liberty that touches no opponent and whose only empty neighbour touches none of
    // a's colour. A liberty with no empty neighbour that touches an opponent takes the opponent
    // colour's approach count. D is capped at 4 * UNLIMITED.
    if (emptynbrs[p] == 1 && !touches(p, 1 - c) && !touches(listvalue[emptynbrlist[p]], c)) d = 1;
    if (emptynbrs[p] == 0 && touches(p, 1 - c)) d += approachcount(a, p, 1 - c, NOGROUP, NOGROUP);
    D = std::min(D + d, 4 * UNLIMITED);
    Dmax = std::max(Dmax, d);
    // F counts liberties with no empty neighbour, no opponent beside them and no second eye value,
    // that a group of a's colour under three stones holds; it only counts while a has more than
    // one liberty.
    if (emptynbrs[p] == 0 && !touches(p, 1 - c) && secondeyevalue(p) == 0 && L > 1) {
      bool small = false;
      forlibgroups(p, c, [&](int g) { small = small || groupsize[g] < 3; });
      if (small) ++F;
    }
    const int x = extralibsin(a, p, libset);
    Xs += x;
    // x1, x2 and x3 keep the three largest values in order: 2, 0, 3, 1 end as 3, 2, 1.
    if (x > x1) {
      x3 = x2;
      x2 = x1;
      x1 = x;
    } else if (x > x2) {
      x3 = x2;
      x2 = x;
    } else if (x > x3) {
      x3 = x;
    }
  }

  // Link pass.
  static thread_local pointset K, K1, K2, best;
  // K, K1 and K2 gather distinct cut points of a's links, and their counts come off P; best holds
  // the chosen link's cut points.
  K.clear();
  K1.clear();
  K2.clear();
  best.clear();
  int G2 = 0, V1 = 0, V2 = 0, bestlink = -1;
  for (uint16_t n = evaluate::armygroups[a]; n != ENDLIST; n = listnext[n])
    if (libcount[listvalue[n]] == 2) ++G2;
  const int linkcount = armylinksinorder(a);
  // Each link's race value as the pass found it: nothing the pass does
  // changes what it reads, so the second look at the links reads them here.
  static thread_local int linkvalues[2 * evaluate::LINKS];
  for (int i = 0; i < linkcount; ++i) {
    const int link = ordered[i].link;
    const int state = evaluate::linkstate[link];
    const int common = linkpointcount[link][0];
    const int g1 = evaluate::linkfirst[link], g2 = evaluate::linksecond[link];
    if (state > 5) {
      // Strong links with no common liberty give their kind 1 points, or their kind 2 points when
      // kind 1 is empty.
      if (common == 0) {
        const int kind = linkpoints[link][1] != ENDLIST ? 1 : 2;
        for (uint16_t m = linkpoints[link][kind]; m != ENDLIST; m = listnext[m]) K.add(listvalue[m]);
      } else if (common == 1) {
        // A single common liberty counts unless it lies in an eye record of eyemax 4 or less and
        // is a dead end or has only liberties of a as empty neighbours. It goes to K1 when an
        // empty neighbour touching a's colour has three empty neighbours or a live opponent stone
        // beside it, and to K2 otherwise.
        const int f = listvalue[linkpoints[link][0]];
        const int r = evaluate::pointeye[f];
        bool alllibs = true;
        for (uint16_t m = emptynbrlist[f]; m != ENDLIST; m = listnext[m]) alllibs = alllibs && libset.has(listvalue[m]);
        if (r == 0 || evaluate::eyemax[r] > 4 || (emptynbrs[f] != 1 && !alllibs)) {
          bool cutting = false;
          for (uint16_t m = emptynbrlist[f]; m != ENDLIST; m = listnext[m]) {
            const int q = listvalue[m];
            if (!touches(q, c)) continue;
            bool livestone = false;
            forneighbours(q, [&](int s) {
              const int h = pointgroup[s];
              livestone = livestone || (h != NOGROUP && groupcolor[h] == 1 - c && !captured(h));
            });
            cutting = cutting || emptynbrs[q] == 3 || livestone;
          }
          (cutting ? K1 : K2).add(f);
        }
      } else if (common == 2) {
        // Two common liberties each count, except those beside a captured opponent group.
        for (uint16_t m = linkpoints[link][0]; m != ENDLIST; m = listnext[m]) {
          const int f = listvalue[m];
          bool bycaptured = false;
          forneighbours(f, [&](int s) {
            const int h = pointgroup[s];
            bycaptured = bycaptured || (h != NOGROUP && groupcolor[h] == 1 - c && captured(h));
          });
          if (!bycaptured) K.add(f);
        }
      }
    } else if (state >= 2 && g1 < NOGROUP && g2 < NOGROUP && grouparmy[g1] == grouparmy[g2]) {
      // A weaker link, state 2 to 5, inside one army gives its common liberties.
      for (uint16_t m = linkpoints[link][0]; m != ENDLIST; m = listnext[m]) K.add(listvalue[m]);
    }
    int z;
    const int v = linkracevalue(a, link, z);
    linkvalues[i] = v;
    if (z == NOARMY) continue;
    // Equal values: the link with fewer cutting points is the better
    // one, then the one met first (the links are in an order of the
    // position, not of their numbers, which depend on history).
    bool better = v > V1 || bestlink < 0;
    if (!better && v == V1 && link != bestlink) {
      static thread_local pointset mine;
      cutpoints(link, mine);
      better = mine.count < best.count;
    }
    if (better) {
      V1 = v;
      bestlink = link;
      cutpoints(link, best);
      if (state == 4) V2 = std::max(V2, v);
    }
  }
  // V2 rises to any link of state 5 or less whose value is higher and which shares no cut point
  // with the best link.
  if (bestlink >= 0) {
    for (int i = 0; i < linkcount; ++i) {
      const int link = ordered[i].link;
      if (evaluate::linkstate[link] > 5) continue;
      const int v = linkvalues[i];
      if (v > V2 && !sharecutpoints(link, best)) V2 = v;
    }
  }
  const int head = evaluate::firstgroup(a);
  // Nonzero tactstatus on a's first group zeroes V2.
  if (head != NOGROUP && tactstatus[head] != 0) V2 = 0;

  // Neighbour pass. Of the captured neighbours the last one decides C, in
  // the order of their lowest stones: army numbers, and so the order of
  // the neighbour list, follow the history of splits and merges. C is
  // counted once the deciding neighbour is known: counting it builds that
  // army's neighbour list, which would otherwise be built or not for the
  // others as their numbers fell.
  int C = 0, W = 0, Y = 0, Cpoint = -1, Carmy = NOARMY;
  neighboursof(a);
  for (uint16_t n = evaluate::armynbrs[a]; n != ENDLIST; n = listnext[n]) {
    const int nb = listvalue[n];
    const int h = evaluate::firstgroup(nb);
    if (h == NOGROUP) continue;
    if (captured(h)) {
      const int low = evaluate::armylowest(nb);
      // Ties keep the earlier army; the highest lowest point wins.
      if (low > Cpoint) {
        Cpoint = low;
        Carmy = nb;
      }
    } else if (tactstatus[h] != 0) {
      // A neighbour whose first group has nonzero tactstatus adds that group's size, the empty
      // neighbours of its liberty when it is in atari, and the liberties of its own other
      // neighbour armies.
      W += groupsize[h];
      if (libcount[h] == 1) W += emptynbrs[listvalue[grouplibs[h]]];
      W += otherneighbourlibs(nb, a);
    } else if (nb != b && libcount[h] == 2 && groupsize[h] < 5 && bigeyeinside(a, h) && evaluate::armyhaseye(nb)) {
      // A small two-liberty enemy wholly inside the army: capturing it
      // leaves a big eye.
      Y += raceeyeweight[std::min(groupsize[h] + 2, 6)];
    }
  }
  if (Carmy != NOARMY) C = otherneighbourlibs(Carmy, a);

  // Class weights.
  int L1 = 0, L2 = 0, S2 = 0, Ws = 0, seen = 0;
  // Run points are read class by class: the first sets L1, the second sets L2 and starts S2, later
  // ones add to S2, and every one adds to Ws. Two class-0 points and then one class-3 point give
  // S2 = 6 + 4 = 10.
  for (int cls = 0; cls <= 8; ++cls)
    for (uint16_t n = evaluate::armyrunpoints[a][cls]; n != ENDLIST; n = listnext[n]) {
      ++seen;
      if (seen == 1) L1 = racelibweight[cls];
      else if (seen == 2) {
        L2 = racelibweight[cls];
        S2 = racelibweight2[cls];
      } else {
        S2 += racelibweight2[cls];
      }
      Ws += racelibweight[cls];
    }

  // F loses one while the second eye space of a is under 8.
  if (F > 0 && secondeyes(a) < 8) --F;

  // Eyes.
  if (E > 7) {
    // Each eye record with eyemin above 7 adds raceeyeweight of its size, clamped to 0 to 6. Type
    // 3 adds its groups' distinct liberties, types 8 and 6 subtract 4 and 2, and other types lose
    // one per point beside another record: five points with one shared give weight 1.
    for (uint16_t n = evaluate::armyeyes[a]; n != ENDLIST; n = listnext[n]) {
      const int r = listvalue[n];
      if (r <= 0 || r >= evaluate::EYERECORDS || evaluate::eyemin[r] <= 7) continue;
      int count = listlength(evaluate::eyepoints[r]);
      const int type = evaluate::eyetype[r];
      if (type == 3) {
        uint16_t groupsat = ENDLIST;
        for (uint16_t m = evaluate::eyepoints[r]; m != ENDLIST; m = listnext[m]) {
          const int g = pointgroup[listvalue[m]];
          if (g != NOGROUP) mergelist(grouplibs[g], groupsat);
        }
        count += listlength(groupsat);
        freelist(groupsat);
      }
      if (type == 8) count -= 4;
      else if (type == 6) count -= 2;
      else
        for (uint16_t m = evaluate::eyepoints[r]; m != ENDLIST; m = listnext[m]) {
          bool shared = false;
          for (uint16_t q = emptynbrlist[listvalue[m]]; q != ENDLIST; q = listnext[q]) {
            const int other = evaluate::pointeye[listvalue[q]];
            shared = shared || (other != 0 && other != r);
          }
          if (shared) --count;
        }
      Y += raceeyeweight[std::clamp(count, 0, 6)];
    }
  }

  // With eyes under 8, the single largest d is left out.
  const int T2 = std::clamp(E < 8 ? D - Dmax : D, 0, UNLIMITED);
  const int T3 = std::clamp(secondeyes(a) < 8 ? D - Dmax : D, 0, UNLIMITED);
  // P is at least 1 before T2: C 0, L 3, Y 0, S2 0, x3 0, K counts 2 and G2 1 give max(1, 0) = 1.
  int P = std::max(1, C + L + Y + S2 + x3 - K.count - K1.count - K2.count - G2 - (x3 > 0 || S2 > 0 ? 1 : 0)) + T2;
  int Q = L - L2 + T3 + W + Y + Ws + F + Xs + C + V1;
  int R = L2 + L + Y + x2 + T2 + V2 + C;
  std::array<int, 8> extras{x1 + x3, x2, V1, V2, W, L1, L2, S2};
  // T takes the two largest of the eight extras.
  std::partial_sort(extras.begin(), extras.begin() + 2, extras.end(), std::greater<int>());
  int T = F + L + Y + T2 + C + extras[0] + extras[1];
  // R gains one when W is nonzero and L is above 1. When W and V1 are both under L1, R adds L2;
  // otherwise R adds L1 and P adds S2.
  if (W != 0 && L > 1) ++R;
  if (W < L1 && V1 < L1) {
    R += L2;
  } else {
    R += L1;
    P += S2;
  }
  // An eye total above 15 adds 20 to P, Q and R, but not to T.
  if (E > 15) {
    P += 20;
    Q += 20;
    R += 20;
  }
  out.p = P;
  out.q = Q;
  out.r = R;
  out.t = T;
  out.f = F;
  (void)b;
  return out;
}

// out must hold seven entries, filled as p, q, r, p, r, t, q; the answer is f.
int semeailiberties(int a, int b, int out[7]) {
  const racelibs r = raceliberties(a, b);
  out[0] = r.p;
  out[1] = r.q;
  out[2] = r.r;
  out[3] = r.p;
  out[4] = r.r;
  out[5] = r.t;
  out[6] = r.q;
  return r.f;
}

int semeaichance(int a, int b, int gainb, int gaina) {
  if (!isarmy(a) || !isarmy(b)) return 0;
  if (escape(b) >= 9 || eyetotal(b) >= 16) return 0;
  // M scales the chance to b's escape: escape 0 gives 100, escape 3 gives 66.
  const int M = (9 - escape(b)) * 100 / 9;
  racelibs A = raceliberties(a, b), B = raceliberties(b, a);
  const int s = countcommon(evaluate::armylibs[a], evaluate::armylibs[b]);
  const int EA = eyetotal(a), EB = eyetotal(b), RA1 = firstlife(a), RB1 = firstlife(b);
  auto growall = [s](racelibs& x) {
    x.p += s;
    x.r += s;
    x.t += s;
    x.q += s;
  };
  // A side with an eye total of 8 or more facing one under 8 gets s on all four measures, and so
  // does B when both reach 8. When neither does, B gets s only for s above 1, and otherwise one on
  // q if firstlife plus eyes reach 8. The side under 8, or A when both are under 8, adds s to q
  // and s - 1 to t when its firstlife plus eye total reaches 8.
  if (s > 0) {
    if (EA < 8 && EB < 8) {
      if (s > 1) growall(B);
      else if (RB1 + EB >= 8) B.q += 1;
      if (RA1 + EA >= 8) {
        A.t += s - 1;
        A.q += s;
      }
    } else if (EA < 8) {
      growall(B);
      if (RA1 + EA >= 8) {
        A.t += s - 1;
        A.q += s;
      }
    } else if (EB < 8) {
      growall(A);
      if (RB1 + EB >= 8) {
        B.t += s - 1;
        B.q += s;
      }
    } else {
      growall(B);
    }
  }
  // A firstlife plus eye total of 16 or more adds 20 to t and q.
  if (RB1 + EB >= 16) {
    B.t += 20;
    B.q += 20;
  }
  if (RA1 + EA >= 16) {
    A.t += 20;
    A.q += 20;
  }
  // Measures are scaled by 8. q less the other side's gain, at least 1, caps t and r, and r caps
  // p.
  const int CA = std::max(8 * A.q - gaina, 1), CB = std::max(8 * B.q - gainb, 1);
  const int TA = std::min(8 * A.t, CA), RA = std::min(8 * A.r, CA), PA = std::min(8 * A.p, RA);
  const int TB = std::min(8 * B.t, CB), RB = std::min(8 * B.r, CB), PB = std::min(8 * B.p, RB);
  int G;
  // G is M when TA beats RB and 0 when CA is under PB; otherwise it is a share of M, or M / 2 for
  // k of 0 or less. For M 100, CA 40, PB 32, RB 48 and TA 24: k = 32, so G = 16 * 100 / 48 = 33.
  if (TA > RB) G = M;
  else if (CA < PB) G = 0;
  else {
    const int k = RB - PB - TA + CA;
    G = k <= 0 ? M / 2 : (CA - PB + 8) * M / (k + 16);
  }
  int H;
  // H mirrors G from B's side.
  if (PA > CB) H = M;
  else if (RA < TB) H = 0;
  else {
    const int k = CB - TB - PA + RA;
    H = k <= 0 ? M / 2 : (RA - TB + 8) * M / (k + 16);
  }
  // A gain for a picks G, a gain for b picks H, and with neither the two are averaged.
  const int chance = gaina != 0 ? G : gainb != 0 ? H : (G + H) / 2;
  return std::clamp(chance, 0, M);
}

int semeairesult(int a, int b) {
  if (!isarmy(a) || !isarmy(b)) return RACENONE;
  const racelibs A = raceliberties(a, b), B = raceliberties(b, a);
  const int pA = A.p, qA = A.q, rA = A.r, fA = A.f;
  const int pB = B.p, qB = B.q, rB = B.r, fB = B.f;
  const int XA = escape(a), XB = escape(b);
  const int eA = XA + linkescape(a), eB = XB + linkescape(b);
  // Eye totals gain 8 when thirdlife is above 7.
  const int EA = eyetotal(a) + (thirdlife(a) > 7 ? 8 : 0), EB = eyetotal(b) + (thirdlife(b) > 7 ? 8 : 0);
  const int RA1 = firstlife(a), RB1 = firstlife(b);
  const int LA = libs(a), LB = libs(b);
  int s = 0, extra = 0;
  // s counts a's liberties that b shares, or that have an empty neighbour which is b's liberty and
  // not a's. extra sums b-colour approach counts over shared liberties with no empty neighbour,
  // capped at 4 * UNLIMITED.
  for (uint16_t n = evaluate::armylibs[a]; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    bool shared = islib(b, p);
    for (uint16_t q = emptynbrlist[p]; !shared && q != ENDLIST; q = listnext[q])
      shared = islib(b, listvalue[q]) && !islib(a, listvalue[q]);
    if (shared) ++s;
    if (islib(b, p) && emptynbrs[p] == 0) extra = std::min(extra + approachcount(a, p, armycolour(b), NOGROUP, NOGROUP), 4 * UNLIMITED);
  }
  // A side is safe with combined escape above 7, p above 19, r above 24 or an eye total above 15.
  const bool safeA = eA > 7 || pA > 19 || rA > 24 || EA > 15;
  const bool safeB = eB > 7 || pB > 19 || rB > 24 || EB > 15;
  const bool alltwo = alltwoliberties(a);
  const int headB = evaluate::firstgroup(b);
  const bool headok = headsafe(headB);

  // 1-2: one side cannot run out of liberties.
  if (pA > 127 && s > 0) return RACECAPTURES;
  // An unsafe B with eB at most 1 and p above 127 is checked first by qB less extra against A's
  // counts, then by pB less extra.
  if (pB > 127 && eB <= 1 && !safeB) {
    if ((EA < 8 && EB < 8 && s > 1) || (EA >= 8 && EB >= 8 && s > 0)) {
      const int x = qB - extra;
      if (EA < 8 && x <= pA + s - 2 && s > 1 && RB1 < 8) return RACECAPTURES;
      if (EA >= 8 && x <= pA + s - 1) return RACECAPTURES;
      if (alltwo && s == 2 && x < qA + 2 && headok) return RACECAPTURES;
    }
    const bool weakhead = headB != NOGROUP && tactstatus[headB] != 0 && evaluate::lifetotal(a) > 7;
    if ((EA < 8 && EB < 8 && s > 1) || ((EA >= 8 || weakhead) && EB >= 8 && s > 0)) {
      const int x = pB - extra;
      if (EA < 8 && x <= pA + s - 1 && s > 1 && RB1 < 8) return RACECLOSE;
      if ((EA >= 8 || weakhead) && x <= pA + s && s > 0) return RACECLOSE;
      if (LA == 2 && s == 2 && x == qA + 2 && headok) return RACECLOSE;
    }
  }
  // 3-5: safe armies.
  if (!safeA && safeB && rA < rB && rB > 19) return RACELOSS;
  if (safeA && safeB) return RACENONE;
  // When B escapes, A loses outright only with qA at 9 or less and below pB.
  if (eB > 7) return qA > 9 ? RACELIKELYLOSS : qA < pB ? RACELOSS : RACELIKELYLOSS;
  if (safeB && qA < 10) return RACELOSS;
  if (safeA && qB < 10) return RACEWIN;
  if (safeB) return RACELIKELYLOSS;
  if (safeA) return RACELIKELYWIN;

  // 6: only B has an eye.
  if (EA < 8 && EB >= 8) {
    // u and rA2 are A's p and r less the shared liberties.
    const int u = pA - s, rA2 = rA - s;
    if (fB == 0 && qB < u && qB < (u - qB) / 2 + 10 && pB + 1 < u && eB <= 1) return RACEWIN;
    if (pB < u && rB < rA2 && qB < qA - s) return RACELIKELYWIN;
    if (rB + 5 < rA2 && qB < 11) return RACELIKELYWIN;
    if (XA > 3 && XB == 0 && qB < 11 && rB < rA2) return RACELIKELYWIN;
    if (rB + 5 < rA2 && qB + 5 < qA - s) return RACELIKELYWIN;
    if (eB <= 1 && s > 0 && RA1 > 7 && pB <= pA + s) return RACESEKI;
    // Outright losses need fA to be 0.
    if (fA == 0) {
      if (qA - s < pB && qA < (s - qA + pB) / 2 + 10 && u + 1 < pB && eA <= 1 && RA1 < 8) return RACELOSS;
      if (qA < pB && qA < (s - qA + pB) / 2 + 10 && pA + 1 < pB && eA <= 1 && RA1 > 7 && RA1 < 16) return RACELOSS;
    }
    if (u < pB && rA2 < rB && qA - s < qB) return RACELIKELYLOSS;
    if (rA2 + 5 < rB && qA < 11) return RACELIKELYLOSS;
    if (XB > 3 && XA == 0 && qA < 11 && rA2 < rB) return RACELIKELYLOSS;
    if (rB <= rA2 + 5) return RACECLOSE;
    return qB <= qA - s + 5 ? RACECLOSE : RACELIKELYLOSS;
  }
  // 7: only A has an eye.
  if (EA >= 8 && EB < 8) {
    // pB2 and rB2 are B's p and r less the shared liberties.
    const int pB2 = pB - s, rB2 = rB - s;
    if (fB == 0 && qB - s < pA && qB < (s - qB + pA) / 2 + 10 && pB2 + 1 < pA) {
      if (eB <= 1) {
        if (RB1 < 8) return RACEWIN;
        return pA <= s + qB ? RACECAPTURES : RACEWIN;
      }
    } else if (eB <= 1 && qB < s + pA && s > 0) {
      return RACECAPTURES;
    }
    if (pB2 < pA && rB2 < rA && qB - s < qA) return RACELIKELYWIN;
    if (fA == 0 && qA < pB2 && qA < (pB2 - qA) / 2 + 10 && pA + 1 < pB2 && eA <= 1) return RACELOSS;
    if (pA < pB2 && rA < rB2 && qA < qB - s) return RACELIKELYLOSS;
    if (rB2 + 5 < rA && qB < 11) return RACELIKELYWIN;
    if (rA + 5 < rB2 && qA < 11) return RACELIKELYLOSS;
    if (XA > 3 && XB == 0 && qB < 11 && rB2 < rA) return RACELIKELYWIN;
    if (XB > 3 && XA == 0 && qA < 11 && rA - s < rB) return RACELIKELYLOSS;
    if (rB2 + 5 < rA && qB - s + 5 < qA) return RACELIKELYWIN;
    if (rB2 <= rA + 5) return RACECLOSE;
    return qB - s <= qA + 5 ? RACECLOSE : RACELIKELYLOSS;
  }
  // 8: both or neither have an eye, with shared liberties.
  if (s > 1 || (s == 1 && EA >= 8)) {
    // Outright wins and losses need the other side's f at 0, q under 10, eB or eA at most 1 and
    // firstlife at most 7.
    if (fB == 0 && s + qB < pA && qB < 10 && pB + 1 + s < pA && eB <= 1 && RB1 <= 7) return RACEWIN;
    if (fA == 0 && s + qA < pB && qA < 10 && pA + 1 + s < pB && eA <= 1 && RA1 <= 7) return RACELOSS;
    if (eB <= 1) {
      const int w = pA + s;
      if (EA < 8 && qB <= w - 2 && s > 1 && RB1 < 8) return RACECAPTURES;
      if (EA >= 8 && qB <= w - 1) return RACECAPTURES;
      if (LA == 2 && s == 2 && qB < qA + 2 && headok) return RACECAPTURES;
      if (EA < 8 && pB - 1 == w - 2 && s > 1) return RACESEKI;
      if (EA >= 8 && pB - 1 == w - 1) return RACESEKI;
    }
    if (pB < pA && rB < rA && s + qB <= qA && eB <= 1) return RACELIKELYWIN;
    if (pA < pB && rA < rB && s + qA <= qB && eA <= 1) return RACELIKELYLOSS;
    if (rB + 5 < rA && qB < 11) return RACELIKELYWIN;
    if (rA + 5 < rB && qA < 11) return RACELIKELYLOSS;
    if (XA > 3 && XB == 0 && qB < 11 && rB < rA) return RACELIKELYWIN;
    if (XB > 3 && XA == 0 && qA < 11 && rA < rB) return RACELIKELYLOSS;
    if (rB + 5 < rA && qB + 5 < qA) return RACELIKELYWIN;
    if (rA + 5 < rB && qA + 5 < qB) return RACELIKELYLOSS;
    if (eB > 1) return RACECLOSE;
    if (LB == 2 && qB == s + qA) return RACESEKI;
    if (LA == 2 && s == 2 && qB == qA + 2 && headok) return RACESEKI;
    return RACECLOSE;
  }
  // 9: no shared liberties to speak of.
  bool tryoneagain = true;
  if (fB == 0 && qB < pA && qB < (pA - qB) / 2 + 10) {
    if (pB < pA) {
      if (eB <= 1 && RB1 <= 7) return RACEWIN;
    } else {
      tryoneagain = false;
    }
  }
  if (tryoneagain && pB < pA && qB < qA && eB <= 1) return RACELIKELYWIN;
  if (fA == 0 && qA < pB && qA < (pB - qA) / 2 + 10 && pA + 1 < pB && eA <= 1 && RA1 <= 7) return RACELOSS;
  if (pA < pB && qA < qB && eA <= 1) return RACELIKELYLOSS;
  // Gaps of more than 5 in r, with the smaller r under 11, or with q also more than 5 apart,
  // decide likely results.
  if (rB + 5 < rA && rB < 11) return RACELIKELYWIN;
  if (rA + 5 < rB && rA < 11) return RACELIKELYLOSS;
  if (rB + 5 < rA && qB + 5 < qA) return RACELIKELYWIN;
  if (rA + 5 < rB && qA + 5 < qB) return RACELIKELYLOSS;
  if (XA > 3 && eB == 0 && rB < rA) return RACELIKELYWIN;
  // This is the last fallback: the race is close unless B's escape is 4 or more and eA is 0, and
  // then a likely loss only when rB is above rA.
  if (XB < 4 || eA != 0) return RACECLOSE;
  return rB <= rA ? RACECLOSE : RACELIKELYLOSS;
}

}  // namespace movechoice
