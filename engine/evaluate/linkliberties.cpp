// Link strength: the order in which a link's point sets decide its shape
// (classifylink), the judges of links held by common liberties, the cut
// test at a point, and the reading helpers the link judges share.
#include "engine/board/levels.h"
#include "engine/board/reader.h"
#include "engine/board/reading.h"
#include "engine/evaluate/links.h"
#include "engine/evaluate/linkpatterns.h"

namespace evaluate {

using namespace board;

// Indexed by tablelevel(), these give readtactics its depth, budget and escape liberties. For
// example, level 3 reads to depth 5 with budget 20 and 2 escape liberties.
const int linkreaddepth[7] = {1, 2, 3, 5, 11, 11, 11};
const int linkreadbudget[7] = {2, 4, 8, 20, 50, 50, 50};
const int linkescapelibs[7] = {1, 1, 2, 2, 3, 3, 3};

namespace {

// Only items in [0, READITEMS) other than NOGROUP are passed on to reading. The callers below
// replace any other item with NOGROUP.
bool validitem(int item) { return item != NOGROUP && item >= 0 && item < READITEMS; }

}  // namespace

int readlinkwith(int g, int side, int c, int item, int kocolour, uint16_t& first) {
  (void)c;
  // first is set before the group check, so a missing group still leaves it at NOSQUARE.
  first = NOSQUARE;
  if (g >= NOGROUP) return 0;
  const int lvl = tablelevel();
  return readtactics(g, linkreaddepth[lvl], linkreadbudget[lvl], linkescapelibs[lvl], readwidth3[lvl], side,
                     validitem(item) ? item : NOGROUP, first, kocolour);
}

// Like readlinkwith, but the caller gives the escape liberties, the ko colour is always 1 - c, and
// the reported first move is discarded.
int readlink(int g, int side, int c, int item, int escape) {
  if (g >= NOGROUP) return 0;
  const int lvl = tablelevel();
  uint16_t first = NOSQUARE;
  return readtactics(g, linkreaddepth[lvl], linkreadbudget[lvl], escape, readwidth3[lvl], side,
                     validitem(item) ? item : NOGROUP, first, 1 - c);
}

namespace {

// The opponent plays at p, then the group on g's anchor is read with c to
// move: 1 when it is still captured.
int tryreadat(int p, int g, int c, int item) {
  // Gives 0 without reading when there is no group or p is occupied.
  if (g >= NOGROUP || !isempty(p)) return 0;
  const int lvl = tablelevel();
  return tryread(p, 1 - c, anchorpoint(g), c, 1 - c, linkreaddepth[lvl], linkreadbudget[lvl], linkescapelibs[lvl],
                 validitem(item) ? item : NOGROUP);
}

// g1 on one side of p and g2 on the opposite side.
bool straightacross(int p, int g1, int g2) {
  // A point with lineof 0 gives false without looking at its neighbours.
  if (lineof(p) == 0) return false;
  bool straight = false;
  forneighbours(p, [&](int q) {
    if (pointgroup[q] == g1 && groupon(beyond(p, q)) == g2) straight = true;
  });
  return straight;
}

bool listed(int g, uint16_t list) { return insorted(g, list) != 0; }

}  // namespace

// Sets linkstate and linktype for link l. The order of the tests sets the priority: captured
// groups first, then two or more common liberties, one liberty, kind A, kind B, kind D and kind C.
// Only the first kind present decides. linkgroup defaults to the first group, and the judges may
// overwrite it.
void classifylink(int l) {
  // An out-of-range l leaves every table untouched.
  if (l < 0 || l >= LINKS) return;
  const int f = linkfirst[l], s = linksecond[l];
  linkgroup[l] = static_cast<uint16_t>(f);
  // With a missing group, linkstate becomes 0 and linktype keeps its old value.
  if (f >= NOGROUP || s >= NOGROUP) {
    linkstate[l] = 0;
    return;
  }
  const int c = groupcolor[s];
  const int item = LINKITEM + l;
  // weakone is true when exactly one group has a nonzero tactstatus. Any state above 5 is then
  // capped at 2, so a judgelink 6 becomes 2.
  const bool weakone = (tactstatus[s] != 0) != (tactstatus[f] != 0);
  int state = 0, type = 0;
  if (capturedcode(s) || capturedcode(f)) {
    type = 8;
  } else if (const int t = linkpointcount[l][KINDLIB]; t >= 2) {
    type = 7;
    // The default with two or more common liberties is state 7. Two adjacent liberties give type
    // 5, and the diagonal shape gives type 6.
    state = 7;
    if (t == 2) {
      const int p = listvalue[linkpoints[l][KINDLIB]];
      const int q = listvalue[listnext[linkpoints[l][KINDLIB]]];
      const int dx = dxof(p, q), dy = dyof(p, q);
      if ((dx == 1 && dy == 0) || (dx == 0 && dy == 1)) {
        type = 5;
      } else if ((dx == -1 && dy == 1 && stoneof(stepby(p, -1, 0), c) && stoneof(stepby(q, 1, 0), c)) ||
                 (dx == 1 && dy == 1 && stoneof(stepby(p, 1, 0), c) && stoneof(stepby(q, -1, 0), c))) {
        type = 6;
        state = diagonallibs(l, p, q, c);
      }
    }
  } else if (t == 1) {
    state = judgelink(s, f, c, l, item, type);
  } else if (const int a = linkpointcount[l][KINDA]; a > 0) {
    const uint16_t first = linkpoints[l][KINDA];
    if (a >= 3) {
      type = 7;
      state = threeapoints(l, c, s, f, item);
    } else if (a == 2) {
      state = twoapoints(s, f, c, l, listvalue[first], listvalue[listnext[first]], item, type);
    } else {
      // The m and cut outputs of testlinka are not used here.
      int m = NOSQUARE, cut = NOSQUARE;
      type = 10;
      state = testlinka(l, listvalue[first], m, cut, item);
    }
  } else if (const int b = linkpointcount[l][KINDB]; b > 0) {
    if (b >= 3) {
      type = 7;
      state = threebpoints(c, l, item);
    } else if (b == 2) {
      state = twobpoints(s, f, c, l, item, type);
    } else {
      int outa = NOSQUARE, outb = NOSQUARE;
      type = 13;
      state = testlinkb(l, outa, outb, item);
    }
  } else if (linkpointcount[l][KINDD] > 0) {
    type = 14;
    state = testlinkd(s, f, c, l, item, nullptr);
  } else if (linkpointcount[l][KINDC] > 0) {
    state = cpoints(s, f, c, l, item, type);
  }
  if (weakone && state > 5) state = 2;
  linkstate[l] = static_cast<uint8_t>(state);
  linktype[l] = static_cast<uint8_t>(type);
}

// Judges a link held by one common liberty p. type is 1 when the groups face each other straight
// across p, 4 otherwise, and 9 when capturing a shared enemy keeps the link. The result runs from
// 0 to 6, and some cases move linkgroup.
int judgelink(int g1, int g2, int c, int l, int item, int& type) {
  const int p = listvalue[linkpoints[l][KINDLIB]];
  type = 4;
  // An occupied liberty gives 0 with type 4.
  if (!isempty(p)) return 0;
  const int enemy = 1 - c;
  int ataricount = 0, third = 0, thirdgroup = NOGROUP, tdx = 0, tdy = 0;
  forneighbours(p, [&](int q) {
    const int g = pointgroup[q];
    if (g == NOGROUP) return;
    // ataricount counts single c stones in atari around p. tdx and tdy sum the offsets to g1 and
    // g2 stones. third counts other c groups whose tactstatus is 2.
    if (groupcolor[g] == c && groupsize[g] == 1 && libcount[g] == 1) ++ataricount;
    if (g == g1 || g == g2) {
      tdx += dxof(p, q);
      tdy += dyof(p, q);
    } else if (groupcolor[g] == c && tactstatus[g] == 2) {
      ++third;
      thirdgroup = g;
    }
  });
  const bool straight = straightacross(p, g1, g2);
  type = straight ? 1 : 4;
  const bool differ = tactstatus[g1] != tactstatus[g2];
  const int enemies = colornbrs[p * 2 + enemy];
  // The ko point gives 5 before any other test.
  if (p == kopoint) return 5;
  if (ataricount == 1 && emptynbrs[p] == 0 && enemies == 0) return 5;
  // If p's only empty neighbour r has three enemy neighbours and no enemy group with a liberty at
  // r is in atari, the result is 5.
  if (ataricount == 0 && enemies == 0 && emptynbrs[p] == 1) {
    const int r = listvalue[emptynbrlist[p]];
    if (colornbrs[r * 2 + enemy] == 3) {
      bool shortone = false;
      for (uint16_t n = libgroups[r * 2 + enemy]; n != ENDLIST; n = listnext[n]) shortone = shortone || libcount[listvalue[n]] == 1;
      if (!shortone) return 5;
    }
  }
  if (tactstatus[g1] != 0 && tactstatus[g2] != 0 && libcount[g1] > 1 && libcount[g2] > 1 && enemies == 0 && emptynbrs[p] <= 1)
    return 6;
  const int owner = edgeowner[p];
  if (owner < NOGROUP && groupcolor[owner] == enemy && capturedcode(owner) && !differ) return 6;
  if (third == 2) return 2;
  if (third == 1 && libcount[g1] > 1 && libcount[g2] > 1) {
    if (emptynbrs[p] > 0 || (groupsize[thirdgroup] == 1 && libcount[thirdgroup] <= 1) || edgemark[p] == MARKDISPUTED) return 2;
    return differ ? 3 : 6;
  }
  // The straight case takes the pattern class value. When the groups differ, values above 3 are
  // capped at 3.
  if (straight) {
    int orientation = 0;
    const int v = knowledge::patternclassvalue(knowledge::matchlinkpatterns(p, c, item, &orientation, l));
    return v <= 3 || !differ ? v : 3;
  }
  // A cut that does not work gives 6, or 3 when the groups differ.
  if (testcutpoint(p, c, item) != CUTWORKS) return differ ? 3 : 6;
  if (differ) return 3;

  // An enemy group touching both, short of liberties elsewhere: capturing
  // it keeps the connection.
  int count = 0, x = NOGROUP;
  // Shared enemy groups are counted when their tactstatus is at least 2 and p is not one of their
  // liberties.
  for (uint16_t n = enemygroups[g1]; n != ENDLIST; n = listnext[n]) {
    const int e = listvalue[n];
    if (!listed(e, enemygroups[g2]) || tactstatus[e] < 2 || listed(p, grouplibs[e])) continue;
    ++count;
    x = e;
  }
  if (count >= 2) {
    type = 9;
    return 6;
  }
  // One such group that stays captured after the opponent plays p keeps the link. If other cut
  // links exist, linkgroup moves to the exposed group and the result is 4.
  if (count == 1 && tryreadat(p, x, c, item) == 1) {
    type = 9;
    const int k1 = othercutlink(l, g1, x, c), k2 = othercutlink(l, g2, x, c);
    if (k1 && k2) {
      linkgroup[l] = static_cast<uint16_t>(g1 < g2 ? g1 : g2);
      return 4;
    }
    if (k1 || k2) {
      linkgroup[l] = static_cast<uint16_t>(k1 ? g1 : g2);
      return 4;
    }
    return 6;
  }
  // A sum of offsets with both parts ±1 means the two groups touch p on perpendicular sides. For
  // example, (1,1) picks stepby(p, 1, 1), the diagonal point between them.
  const int behind = (tdx >= -1 && tdx <= 1 && tdy >= -1 && tdy <= 1 && tdx != 0 && tdy != 0) ? stepby(p, tdx, tdy) : NOSQUARE;
  const int w = groupon(behind);
  if (w < NOGROUP && groupcolor[w] == enemy && w != x && emptynbrs[p] == 2 && libcount[g1] > 2 && libcount[g2] > 2 &&
      groupsize[w] == 1 && libcount[w] == 2 && playlevel >= 3 && readlink(w, c, c, item, readwidth[tablelevel()]) == 1 &&
      tryreadat(p, w, c, item) == 1)
    return 6;
  // Example: both groups in atari on p, with no other empty neighbour, give 1 + 1 + 0 - 2 = 0, so
  // the result is 0.
  if (count == 0 && colornbrs[p * 2 + c] == 2 && libcount[g1] + libcount[g2] + emptynbrs[p] - 2 <= 1) return 0;
  return 2;
}

// Two diagonal common liberties. The result is 7 unless a disputed liberty q, touched by one enemy
// stone, lets a cut work. That case gives 4 and sets linkgroup to the group across q from the
// enemy.
int diagonallibs(int l, int p1, int p2, int c) {
  const int enemy = 1 - c;
  const int item = LINKITEM + l;
  // With neither liberty disputed, the result is 7 without any reading.
  if (edgemark[p1] != MARKDISPUTED && edgemark[p2] != MARKDISPUTED) return 7;
  const int f = linkfirst[l], s = linksecond[l];
  for (uint16_t n = linkpoints[l][KINDLIB]; n != ENDLIST; n = listnext[n]) {
    const int q = listvalue[n];
    if (edgemark[q] != MARKDISPUTED || colornbrs[q * 2 + c] != 3 || colornbrs[q * 2 + enemy] != 1 || listlength(liblinks[q]) < 2)
      continue;
    int e = NOSQUARE;
    forneighbours(q, [&](int r) {
      if (stoneof(r, enemy)) e = r;
    });
    notereadpoint(e, item);
    const int eg = groupon(e);
    // Enemy groups that are weak, captured or have exactly two liberties are skipped.
    if (eg >= NOGROUP || tactstatus[eg] != 0 || groupstatus[eg] == CODECAPTURED || libcount[eg] == 2) continue;
    const int o = q == p1 ? p2 : p1;
    // The other liberty o must touch an enemy, or have two empty neighbours with an edge mark
    // under 6.
    if (!(colornbrs[o * 2 + enemy] > 0 || (emptynbrs[o] >= 2 && edgemark[o] < 6))) continue;
    const int back = beyond(q, e);  // q - d: across q from the enemy stone
    bool third = false;
    forneighbours(q, [&](int r) {
      const int h = pointgroup[r];
      if (third || h == NOGROUP || groupcolor[h] != c || h == f || h == s) return;
      notereadpoint(r, item);
      // A third c group of two liberties that is not weak and is next to q makes the link
      // cuttable.
      if (libcount[h] == 2 && tactstatus[h] == 0 && (groupsize[h] > 2 || groupsize[f] == 1 || groupsize[s] == 1)) third = true;
    });
    if (third) {
      linkgroup[l] = static_cast<uint16_t>(groupon(back));
      return 4;
    }
    const int sp = beyond(back, o);
    notereadpoint(sp, item);
    if (!isboardpoint(sp) || edgemark[sp] >= 6 || stoneof(sp, enemy)) continue;
    const int spowner = edgeowner[sp];
    if (spowner < NOGROUP && groupcolor[spowner] == enemy) {
      notereadpoint(anchorpoint(spowner), item);
      if (capturedcode(spowner)) continue;
    }
    if (colornbrs[sp * 2 + enemy] == 0) {
      const int far = groupon(beyond(sp, q));
      if (pointline[sp] <= 1 || (far < NOGROUP && groupcolor[far] == enemy && capturedcode(far))) continue;
    }
    // The cut must work with both orders of o and sp.
    if (cutworks(q, o, sp, l, c) != 0 && cutworks(q, sp, o, l, c) != 0) {
      linkgroup[l] = static_cast<uint16_t>(groupon(back));
      return 4;
    }
  }
  return 7;
}

// Tests whether the opponent can cut at p, returning CUTFAILS, CUTWORKS or CUTKO. Cheap counts
// decide first. Otherwise an enemy stone is tried at p and read.
int testcutpoint(int p, int c, int item) {
  if (!isempty(p)) return CUTFAILS;
  addreadpoint(p, item);
  const int enemy = 1 - c;
  const int e = emptynbrs[p];
  const int w = readwidth[tablelevel()];
  // More empty neighbours than the read width means the cut works without any reading.
  if (e > w) return CUTWORKS;
  int escapes = 0, ataris = 0, atarisize = 0, enemies = 0;
  int result = -1;
  forneighbours(p, [&](int r) {
    // The scan stops at the first enemy neighbour that decides: captured means the cut fails,
    // ample liberties mean it works.
    if (result >= 0) return;
    const int o = pointgroup[r];
    if (o == NOGROUP) {
      if (emptynbrs[r] > w + 1) ++escapes;
      return;
    }
    if (groupcolor[o] == c) {
      if (libcount[o] == 1) {
        ++ataris;
        atarisize = groupsize[o];
      }
      return;
    }
    ++enemies;
    if (capturedcode(o)) {
      result = CUTFAILS;
    } else if (libcount[o] + e > w + 1) {
      notereadpoint(anchorpoint(o), item);
      result = CUTWORKS;
    }
  });
  if (result >= 0) return result;
  // With p surrounded and one c neighbour in atari, a stone can be captured. A multi-stone group
  // gives CUTFAILS and a single stone gives CUTKO.
  if (enemies == 0 && e == 0 && ataris == 1) return atarisize > 1 ? CUTFAILS : CUTKO;
  if (enemies == 0 && e < 2 && ataris == 0) return CUTFAILS;
  if (escapes > 1) return CUTWORKS;
  if (p == kopoint) return CUTKO;
  if (ataris > 0) return CUTWORKS;
  const int n = movecount;
  // A full move stack counts as a failed cut.
  if (n >= READMOVELIMIT) return CUTFAILS;
  movesquare[n] = static_cast<int16_t>(p);
  movecolor[n] = static_cast<uint8_t>(enemy);
  if (!quickplay(n)) {
    quickundo(n);
    return CUTFAILS;
  }
  // movecount is raised while the stone stands so that nested reading sees it. It is lowered again
  // before the undo.
  movecount = n + 1;
  const int g = pointgroup[p];
  int answer;
  const uint16_t captured = movecaptured[n];
  // kocapture: a single stone that has just captured a single stone.
  const bool kocapture = groupsize[g] == 1 && captured != ENDLIST && groupsize[listvalue[captured]] == 1;
  // A cutting stone left in atari, outside ko, fails, and its last liberty is recorded for
  // reading.
  if (libcount[g] == 1 && !kocapture) {
    notereadpoint(listvalue[grouplibs[g]], item);
    answer = CUTFAILS;
  } else if (libcount[g] > 3) {
    answer = CUTWORKS;
  } else {
    answer = readlink(g, c, c, item, w) == 1 ? CUTFAILS : CUTWORKS;
  }
  movecount = n;
  quickundo(n);
  return answer;
}

// Gives 1 when g has another one-liberty link, not straight across, to a group that also touches
// enemy x, and that link's point touches an enemy or has more than one empty neighbour.
int othercutlink(int l, int g, int x, int c) {
  for (uint16_t n = grouplinks[g]; n != ENDLIST; n = listnext[n]) {
    const int m = listvalue[n];
    if (m == l || m >= LINKS || linkpointcount[m][KINDLIB] != 1) continue;
    const int q = listvalue[linkpoints[m][KINDLIB]];
    const int h = linkfirst[m] == g ? linksecond[m] : linkfirst[m];
    if (straightacross(q, g, h)) continue;
    if (listed(h, enemygroups[x]) && (colornbrs[q * 2 + 1 - c] > 0 || emptynbrs[q] > 1)) return 1;
  }
  return 0;
}

int findconnectpoint(int g1, int g2, int p) {
  if (!isboardpoint(p) || pointline[p] <= 2) return NOSQUARE;
  for (uint16_t n = emptynbrlist[p]; n != ENDLIST; n = listnext[n]) {
    const int r = listvalue[n];
    int answer = NOSQUARE;
    forneighbours(r, [&](int s) {
      if (answer != NOSQUARE || (pointgroup[s] != g1 && pointgroup[s] != g2)) return;
      const int t = beyond(r, s);
      if (isempty(t) && t != p) answer = t;
    });
    if (answer != NOSQUARE) return answer;
  }
  return NOSQUARE;
}

}  // namespace evaluate
