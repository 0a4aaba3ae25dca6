// The owner, influence and territory stages: who owns each marked point
// next to stones, the influence every live stone radiates, and from the two
// influences of a point (or from its owning group near the edge) the
// point's territory value in fiftieths of a point, positive for white.
//
// territorytotal follows every rewrite of pointterritory by the difference,
// so it always equals their sum. The real factors are plain double
// multiplications truncated toward zero, the same on every build.
#include "engine/board/board.h"
#include "engine/board/edgemarks.h"
#include "engine/board/enginetext.h"
#include "engine/board/levels.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/links.h"

namespace evaluate {

using namespace board;

namespace {

// The status code of a group; 0 for no group.
int codeof(int g) { return g >= 0 && g < NOGROUP ? groupstatus[g] & STATUSMASK : 0; }

// The code of the group whose stones a distance of colour c at p was
// measured from. A point the colour does not reach has no source: it counts
// as a dead one, so nothing near it is held back for that colour's sake.
int sourcecode(int p, int c) {
  const int s = distsource[p * 2 + c];
  const int g = isboardpoint(s) ? pointgroup[s] : NOGROUP;
  return g < NOGROUP ? codeof(g) : CODECAPTURED;
}

// The first group of colour c next to p in neighbour order, or NOGROUP.
int firstgroupat(int p, int c) {
  int found = NOGROUP;
  forneighbours(p, [&](int q) {
    if (found == NOGROUP && stoneof(q, c)) found = pointgroup[q];
  });
  return found;
}

int clampvalue(int v) { return v < -50 ? -50 : v > 50 ? 50 : v; }

// Rewrites one point's territory value, keeping the total in step.
void setterritory(int p, int value) {
  territorytotal += value - pointterritory[p];
  pointterritory[p] = value;
}

// Influence near the edge is worth more: a point there has fewer ways in.
int scaledinfluence(int v, int line, int far) {
  switch (line) {
    case 0:
      return 4 * v;
    case 1:
      return far == 2 ? 2 * v + 8 * v / 9 : far == 3 ? 2 * v + 2 * v / 5 : 2 * v;
    case 2:
      return far == 2 ? v + 8 * v / 9 : far == 3 ? v + 52 * v / 81 : v + 4 * v / 9;
    case 3:
      return far == 3 ? v + 2 * v / 5 : v + v / 5;
    default:
      return v;
  }
}

// The value of an open point from its two influences b (black) and w
// (white), before scaling to fiftieths.
int influencevalue(int p, int b, int w) {
  const int t = influencethreshold;
  if (enginemode == 1 && b < 100 && w < 100) return 0;
  int val = 0;
  const int bdist = distfield[p * 2], wdist = distfield[p * 2 + 1];
  if (w >= t && b >= t && bdist <= 6 && wdist <= 6) {
    // Both sides are near: only a clear majority with the weaker side's
    // stones kept at a distance counts.
    if (w > 2 * b && bdist > 3) val = (w - 2 * b) / 3;
    else if (b > 2 * w && wdist > 3) val = (2 * w - b) / 3;
  } else if (w > 0 && w < t && b > 0 && b < t) {
    val = 0;
  } else if (w > 200) {
    val = 200 - b;
  } else if (b > 200) {
    val = w - 200;
  } else if (w > 2 * b) {
    val = w - 2 * b;
  } else if (b > 2 * w) {
    val = 2 * w - b;
  }
  return val < -200 ? -200 : val > 200 ? 200 : val;
}

// How much of its owner's value an edge-marked point keeps, by mark.
constexpr int MARKSHARE[11] = {1, 1, 2, 4, 8, 8, 8, 8, 8, 0, 0};

}  // namespace

uint16_t territoryowner[POINTTABLE];

void ownerstage() {
  for (int a = 0; a < POINTTABLE; ++a) territoryowner[a] = a < boardpoints ? edgeowner[a] : NOGROUP;
  for (int a = 0; a < boardpoints; ++a) {
    const int mark = edgemark[a];
    if (mark != MARKDISPUTED && (mark <= 3 || mark == MARKFREE)) continue;
    forneighbours(a, [&](int e) {
      if (edgemark[e] != MARKSTONE) return;
      const int f = pointgroup[e];
      const int cur = territoryowner[a];
      if (f >= NOGROUP || f == cur) return;
      const bool fthreat = tactstatus[f] != 0, curthreat = cur < NOGROUP && tactstatus[cur] != 0;
      // The owner becomes the most endangered group beside the point.
      if ((fthreat && codeof(cur) != CODECAPTURED && !curthreat) || (fthreat == curthreat && codeof(cur) < codeof(f)))
        territoryowner[a] = static_cast<uint16_t>(f);
    });
  }
}

void influencestage(uint16_t toggles) {
  for (int p = 0; p < POINTTABLE; ++p) influence[p * 2] = influence[p * 2 + 1] = 0;
  for (int g = 0; g < groupcount && g < NOGROUP; ++g) {
    if (!groupinuse[g]) continue;
    int v = groupvalue[g];
    int code = codeof(g);
    if (insorted(g, toggles)) {
      // A group the user toggled counts with its status reversed.
      if (code <= 15) {
        code = 23;
        v = -50;
      } else {
        code = 7;
        v = 50;
      }
    } else if (code == CODECAPTURED && enemygroups[g] != ENDLIST && codeof(listvalue[enemygroups[g]]) > 15) {
      // A captured group lends its influence to its captors, unless they
      // are dead themselves.
      continue;
    }
    const double own = ownfactors[code] >= 0.99 ? 1.0 : (v + 50) * 0.01;
    const double enemy = v <= 0 ? -v * 0.02 : 0.0;
    const int colour = groupcolor[g];
    const bool radiatesown = ownweights[1][code] != 0;
    const bool radiatesenemy = v < 0 && enemyweights[1][code] != 0;
    if (!radiatesown && !radiatesenemy) continue;
    forstones(g, [&](int s) {
      if (emptynbrs[s] == 0) return;
      if (radiatesown) radiatestone(influence, s, code, colour, ownweights, own);
      if (radiatesenemy) radiatestone(influence, s, code, 1 - colour, enemyweights, enemy);
    });
  }
  influenceterritory();
  territorystage(toggles);
}

void influenceterritory() {
  const int t = influencethreshold;
  for (int i = 0; i < boardpoints; ++i) {
    const int line = pointline[i], far = pointfar[i];
    influence[i * 2] = scaledinfluence(influence[i * 2], line, far);
    influence[i * 2 + 1] = scaledinfluence(influence[i * 2 + 1], line, far);
    const int b = influence[i * 2], w = influence[i * 2 + 1];
    const bool contested = edgecount[i] != 0 && edgeshape[i] > 1 && b > t && w > t;
    if (edgemark[i] != MARKFREE || contested) {
      setterritory(i, 0);
      continue;
    }
    setterritory(i, influencevalue(i, b, w) * 50 / 200);
  }
}

void territorystage(uint16_t toggles) {
  for (int i = 0; i < boardpoints; ++i)
    if (edgemark[i] != MARKFREE) setterritory(i, pointterritoryvalue(i, toggles));
}

int pointterritoryvalue(int i, uint16_t toggles) {
  if (!isboardpoint(i)) return 0;
  const int g = territoryowner[i], m = edgemark[i];
  if (g >= NOGROUP || m == MARKSTONE) {
    edgecount[i] = 0;
    edgeshape[i] = 0;
    return 0;
  }
  int code = codeof(g);
  const int v = groupvalue[g];
  int sv = v;
  if (insorted(g, toggles)) {
    sv = -v;
    code = code < 16 ? 23 : 7;
  }
  const int col = groupcolor[g], other = 1 - col;
  const int sign = coloursign[col];
  const int e = emptynbrs[i];

  // Neighbours that show the point is really someone else's (flagA: white's,
  // flagB: black's) or that an enemy group of the same standing is beside it.
  bool flaga = false, flagb = false, mixed = false;
  if (m > 3 || m == MARKDISPUTED) {
    forneighbours(i, [&](int q) {
      if (edgemark[q] == MARKFREE) {
        if (pointterritory[q] >= 25) flaga = true;
        if (pointterritory[q] <= -25) flagb = true;
        return;
      }
      const int h = pointgroup[q];
      if (h == NOGROUP) {
        const int t = territoryowner[q];
        if (t < NOGROUP && codeof(t) > 17) (groupcolor[t] == 0 ? flaga : flagb) = true;
        return;
      }
      if (libcount[h] == 2) {
        int o = NOSQUARE;
        for (uint16_t n = grouplibs[h]; n != ENDLIST; n = listnext[n])
          if (listvalue[n] != i) o = listvalue[n];
        if (isboardpoint(o) && (edgemark[o] != MARKDISPUTED || codeof(firstgroupat(o, 1 - groupcolor[h])) > 18))
          (groupcolor[h] == 0 ? flagb : flaga) = true;
      }
      if (codeof(h) == code && groupcolor[h] != col) mixed = true;
    });
  }
  if (m == MARKDISPUTED) {
    if (v <= 0) return mixed ? 0 : v * sign;
    return flaga && !flagb ? -v : flagb && !flaga ? v : 0;
  }

  const int dist = distfield[i * 2 + other];
  const int srccode = sourcecode(i, other);
  const int inf = influence[i * 2 + other];
  if (sv > 0 && e == 3 && dist <= 3 && (edgecount[i] == 0 || edgeshape[i] != 0) && srccode < 16 && m <= 3 &&
      inf >= influencethreshold)
    return 0;

  int k = m;
  if (m > 1 && ((dist > 2 && inf < 50) || srccode > 15 || (edgecount[i] != 0 && edgeshape[i] == 0))) k = 8;
  if (sv < 0) k = 8;
  int u = sign * (k >= 0 && k < 11 ? MARKSHARE[k] : 0) * sv / 8;
  if (sv < 0) return clampvalue(u);

  const int owninf = influence[i * 2 + col];
  if (e == 3 && owninf < 200) u = u * owninf / 200;

  int n = 0;
  if (code < 16) {
    forneighbours(i, [&](int r) {
      if (!isempty(r) || colornbrs[r * 2 + other] == 0) return;
      const int t = territoryowner[r];
      if (t < NOGROUP && codeof(t) < 16) ++n;
    });
  }
  if (n == 1) return clampvalue(u / 2);
  if (n == 0 && dist == 3 && srccode < 16) return clampvalue(u * 3 / 4);
  if (sv > 0 && e == 3 && dist == 3 && srccode < 16 && m <= 3) u /= 2;
  else if (n > 1) return 0;
  return clampvalue(u);
}

}  // namespace evaluate
