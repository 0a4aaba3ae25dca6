// Eye space and eye potentials of an army: which eye records count for it,
// how much eye space they make together (and how much of it is sure), and
// the eye-potential records for the ways one move could still gain it eyes:
// capturing a weak enemy army next to it, extending along the edge, and
// filling out the territory behind a liberty near the edge.
//
// Points derived from others go through the (x, y) step helpers: a point
// off the board is NOSQUARE, holds no stone, is not empty, has no owner and
// no edge mark, and has nothing next to it.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/board/board.h"
#include "engine/board/edgemarks.h"
#include "engine/evaluate/edgestage.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/links.h"
#include "engine/board/stampset.h"

namespace evaluate {

using namespace board;

// The eye value of the room left when an enemy army is captured, by the
// number of points it frees (index capped at 40).
const int libertyeyevalue[LIBERTYEYEVALUES] = {0,  2,  2,  4,  8,  8,  12, 16, 16, 16, 20, 20, 20, 20,
                                               20, 20, 24, 24, 24, 26, 26, 26, 26, 26, 26, 26, 26, 26,
                                               26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26};

namespace {

constexpr int LOW14 = 0x3FFF;
constexpr int GENERALSPACE = 11;   // eye record kind of a general eye space
constexpr int CAPTURABLESTONES = 4;  // eye record kind of a capturable group's stones
constexpr int CAPTUREDSTONES = 3;    // eye record kind of a captured group's stones

StampSet<EYERECORDS> seenrecords;
StampSet<ARMIES> seenarmies;
StampSet<POINTTABLE> seenpoints;

bool isarmy(int a) { return a >= 0 && a < NOARMY; }
int codeof(int g) { return g < NOGROUP ? groupstatus[g] & STATUSMASK : 0; }
int tactof(int g) { return g < NOGROUP ? tactstatus[g] : 0; }
int armyof(int g) { return g < NOGROUP ? grouparmy[g] : NOARMY; }
bool isrecord(int r) { return r > 0 && r < EYERECORDS; }
bool singlegroup(int a) { return armygroups[a] != ENDLIST && listnext[armygroups[a]] == ENDLIST; }

// Board readings that take NOSQUARE as a point off the board.
int farof(int p) { return isboardpoint(p) ? pointfar[p] : 20; }
int markat(int p) { return isboardpoint(p) ? edgemark[p] : 0; }
int shapeat(int p) { return isboardpoint(p) ? edgeshape[p] : 0; }
// The colour that owns the empty point p: that of its edge owner; a point
// touching both colours, a stone and a point off the board have none.
int ownerof(int p) {
  if (!isempty(p) || edgemark[p] == MARKDISPUTED || edgemark[p] == MARKFREE) return NOCOLOUR;
  return colourof(edgeowner[p]);
}

// A step as an (x, y) vector; go(p, s, k) is p + k s, NOSQUARE off the board.
struct Vec {
  int x, y;
};
int go(int p, Vec s, int k = 1) { return steppoint(p, s.x * k, s.y * k); }
// p + i s + j o in one step, so that a point on the board is found even when
// a point on the way is not.
int go2(int p, Vec s, int i, Vec o, int j) { return steppoint(p, s.x * i + o.x * j, s.y * i + o.y * j); }

// armynbrs[a], built when it is still empty.
uint16_t neighbourarmies(int a) {
  if (!isarmy(a)) return ENDLIST;
  if (armynbrs[a] == ENDLIST) armyneighbours(a);
  return armynbrs[a];
}

int colourofarmy(int a) { return colourof(firstgroup(a)); }

}  // namespace

// ---- eye space ----

int eyeelsewhere(int a, int r, int p) {
  if (!isarmy(a) || !isrecord(r)) return 0;
  for (uint16_t n = armylibs[a]; n != ENDLIST; n = listnext[n]) {
    const int q = listvalue[n];
    if (q != p && pointeye[q] == r && !(isboardpoint(p) && insorted(q, emptynbrlist[p]))) return 1;
  }
  return 0;
}

void seedarmyeyes(int a) {
  const int g0 = firstgroup(a);
  if (g0 == NOGROUP) return;
  const int c = groupcolor[g0], other = 1 - c;
  uint16_t dead = ENDLIST;
  auto consider = [&](int e) {
    if (e >= NOGROUP) return;
    const bool captured = codeof(e) == CODECAPTURED;
    if (captured) insertsorted(e, dead);
    if (!captured && tactstatus[e] == 0) return;
    const int s = anchorpoint(e);
    if (isboardpoint(s) && isrecord(pointeye[s])) insertsorted(pointeye[s], armyeyes[a]);
  };
  for (uint16_t n = armygroups[a]; n != ENDLIST; n = listnext[n])
    for (uint16_t m = enemygroups[listvalue[n]]; m != ENDLIST; m = listnext[m]) consider(listvalue[m]);
  for (uint16_t n = armylibs[a]; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    if (edgemark[p] != MARKDISPUTED) continue;
    for (uint16_t m = libgroups[p * 2 + other]; m != ENDLIST; m = listnext[m]) consider(listvalue[m]);
  }
  for (uint16_t n = dead; n != ENDLIST; n = listnext[n])
    for (uint16_t m = enemygroups[listvalue[n]]; m != ENDLIST; m = listnext[m]) {
      const int f = listvalue[m];
      if (armyof(f) == a || codeof(f) == CODECAPTURED) continue;
      for (uint16_t l = grouplibs[f]; l != ENDLIST; l = listnext[l]) {
        const int r = pointeye[listvalue[l]];
        if (isrecord(r) && eyeside[r] == c) insertsorted(r, armyeyes[a]);
      }
    }
  freelist(dead);
}

int armyeyespace(int a, int& hold) {
  const int g0 = firstgroup(a);
  if (!isarmy(a) || g0 == NOGROUP) return 0;
  const int c = groupcolor[g0], other = 1 - c;
  auto take = [&](int r) {
    if (isrecord(r) && eyetype[r] != CAPTURABLESTONES) insertsorted(r, armyeyes[a]);
  };
  // 1. The records at the liberties, at enemy stones beside disputed
  // liberties, and along the edge beside edge liberties.
  for (uint16_t n = armylibs[a]; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    const int own = pointeye[p];
    if (isrecord(own) && eyeside[own] == c) take(own);
    if (pointline[p] != 1) {
      if (edgemark[p] == MARKDISPUTED)
        for (uint16_t m = libgroups[p * 2 + other]; m != ENDLIST; m = listnext[m]) {
          const int s = anchorpoint(listvalue[m]);
          if (isboardpoint(s)) take(pointeye[s]);
        }
      continue;
    }
    // The two neighbours along the edge line.
    const bool upright = pointx[p] == 0 || pointx[p] == boardsize - 1;
    const Vec along = upright ? Vec{0, 1} : Vec{1, 0};
    for (const int k : {-1, 1}) {
      const int q = go(p, along, k);
      if (!isboardpoint(q)) continue;
      if (edgemark[p] == MARKDISPUTED && stoneof(q, other)) take(pointeye[q]);
      if (pointline[q] == 0) continue;
      const int q2 = go(q, along, k);
      if (stoneof(q2, other) && edgemark[q2] == MARKSTONE && enemygroups[pointgroup[q2]] == ENDLIST) take(pointeye[q2]);
    }
  }
  // 2. A general eye space at the only common liberty of a link to an army
  // at least as large goes to that army, unless it reaches another liberty.
  const int big = armylibcount[a] + armystones[a];
  if (tactstatus[g0] == 0 && codeof(g0) != CODECAPTURED)
    for (uint16_t n = armylibs[a]; n != ENDLIST; n = listnext[n]) {
      const int p = listvalue[n];
      const int r = pointeye[p];
      if (!isrecord(r) || eyeside[r] != c || eyetype[r] != GENERALSPACE) continue;
      for (uint16_t k = liblinks[p]; k != ENDLIST; k = listnext[k]) {
        const int l = listvalue[k];
        if (l >= LINKS || colourof(linkfirst[l]) != c || linkpointcount[l][KINDLIB] != 1) continue;
        const int fa = armyof(linkfirst[l]), sa = armyof(linksecond[l]);
        const int b = fa == a ? sa : sa == a ? fa : NOARMY;
        if (!isarmy(b) || b == a) continue;
        if (big <= armylibcount[b] + armystones[b] && eyeelsewhere(a, r, p) == 0) {
          deletesorted(r, armyeyes[a]);
          break;
        }
      }
    }
  // 3. Sums, and the vital points that two records with an uncertain part
  // have in common.
  int sum = 0, d = 0, shared = NOSQUARE;
  seenpoints.clear();
  for (uint16_t n = armyeyes[a]; n != ENDLIST; n = listnext[n]) {
    const int r = listvalue[n];
    if (!isrecord(r)) continue;
    sum += eyemin[r];
    hold += eyehold[r];
    if (eyemin[r] == eyesure[r]) continue;
    d = std::max(d, eyemin[r] - eyesure[r]);
    for (uint16_t v = eyevital[r]; v != ENDLIST; v = listnext[v]) {
      const int p = listvalue[v] & LOW14;
      if (p < POINTTABLE && seenpoints.has(p)) shared = std::min(shared, p);
    }
    for (uint16_t v = eyevital[r]; v != ENDLIST; v = listnext[v])
      if ((listvalue[v] & LOW14) < POINTTABLE) seenpoints.add(listvalue[v] & LOW14);
  }
  // 4. One move there spoils both: only the larger uncertain part is lost.
  int value = sum;
  if (shared != NOSQUARE) {
    value = sum - d;
    makepotential(a, shared, d, d, POTVITAL);
  }
  return std::min(value, 40);
}

int countsureeyes(int a, int& sure) {
  sure = 0;
  if (!isarmy(a) || firstgroup(a) == NOGROUP) return 0;
  seedarmyeyes(a);
  const int es = armyeyespace(a, eyeholdsum[a]);
  eyespace[a] = eyespacenow[a] = es;
  if (es >= 24) return 3;
  int count = 0;
  bool captured = false;
  for (uint16_t n = armyeyes[a]; n != ENDLIST; n = listnext[n]) {
    const int r = listvalue[n];
    if (!isrecord(r)) continue;
    if (eyemax[r] != 0) mergelist(eyevital[r], armyvitals[a]);
    sure += eyesure[r];
    if (eyemin[r] < 8) continue;
    // The captured groups' stones together make one eye.
    if (eyetype[r] == CAPTUREDSTONES) {
      if (captured) continue;
      captured = true;
    }
    ++count;
  }
  sure = std::min(sure, es);
  return count;
}

// ---- weak enemy armies ----

int libertyspread(int x) {
  if (!isarmy(x)) return 0;
  int s = 0, mx = 0;
  for (uint16_t n = armylibs[x]; n != ENDLIST; n = listnext[n]) {
    s += emptynbrs[listvalue[n]];
    mx = std::max<int>(mx, emptynbrs[listvalue[n]]);
  }
  return s - mx > 4 ? 4 : s - mx > 2 ? 2 : 0;
}

int captureroom(int x) {
  if (!isarmy(x)) return 0;
  int s = 0;
  for (uint16_t n = armylibs[x]; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    if (edgeshape[p] != 0 && edgecount[p] > 1) s += edgecount[p] - 1;
  }
  s -= armylibcount[x] + std::min(armylibcount[x] - 1, 5 - armystones[x]);
  return libertyeyevalue[std::clamp(s, 0, LIBERTYEYEVALUES - 1)];
}

int capturejoinseyes(int a, int x) {
  const int c = colourofarmy(a);
  const int xg = firstgroup(x);
  if (!isarmy(a) || xg == NOGROUP || c == NOCOLOUR) return 0;
  const int xc = groupcolor[xg];
  uint16_t joined = ENDLIST;
  seenarmies.clear();
  auto join = [&](int y) {
    if (isarmy(y) && y != a && seenarmies.add(y)) pushvalue(y, joined);
  };
  // 1. The friendly armies beside x, and those that a friendly stone in
  // atari beside x would join when its last liberty is walled in.
  for (uint16_t n = neighbourarmies(x); n != ENDLIST; n = listnext[n]) {
    const int y = listvalue[n];
    const int yg = firstgroup(y);
    if (y == a || yg == NOGROUP || codeof(yg) == CODECAPTURED) continue;
    join(y);
    if (tactstatus[yg] != 1 || armystones[y] != 1 || armylibcount[y] != 1 || armylibs[y] == ENDLIST) continue;
    const int d = listvalue[armylibs[y]];
    if (emptynbrs[d] != 0 || colornbrs[d * 2 + xc] != 0) continue;
    for (uint16_t m = libgroups[d * 2 + c]; m != ENDLIST; m = listnext[m]) join(armyof(listvalue[m]));
  }
  // 2. Around x's liberties: the armies beside x's strings in atari, and
  // the friendly armies that touch them.
  for (uint16_t n = armylibs[x]; n != ENDLIST; n = listnext[n])
    forneighbours(listvalue[n], [&](int q) {
      const int g = pointgroup[q];
      if (g == NOGROUP) return;
      if (groupcolor[g] == xc && libcount[g] == 1) {
        for (uint16_t m = neighbourarmies(armyof(g)); m != ENDLIST; m = listnext[m]) join(listvalue[m]);
      } else if (groupcolor[g] == c) {
        join(armyof(g));
      }
    });
  int sum = libertyeyevalue[0];
  seenrecords.clear();
  for (uint16_t n = joined; n != ENDLIST; n = listnext[n])
    for (uint16_t m = armyeyes[listvalue[n]]; m != ENDLIST; m = listnext[m]) {
      const int r = listvalue[m];
      if (!isrecord(r) || !seenrecords.add(r) || insorted(r, armyeyes[a])) continue;
      sum += eyemin[r] + (eyemax[r] >= eyemin[r] + 8 ? (eyemax[r] - eyemin[r]) / 2 : 0);
    }
  freelist(joined);
  return sum;
}

void weakneighbourpotential(int a) {
  const int g0 = firstgroup(a);
  if (!isarmy(a) || g0 == NOGROUP) return;
  const int other = 1 - groupcolor[g0];
  uint16_t weak = ENDLIST;
  for (uint16_t n = neighbourarmies(a); n != ENDLIST; n = listnext[n]) {
    const int x = listvalue[n];
    const int xg = firstgroup(x);
    if (xg == NOGROUP) continue;
    if (tactstatus[xg] != 0) {
      insertsorted(x, weak);
    } else if (codeof(xg) == CODECAPTURED) {
      // A captured army counts when an army around it is in danger.
      const uint16_t around = neighbourarmies(x);
      if (around == ENDLIST || listnext[around] == ENDLIST) continue;
      for (uint16_t m = around; m != ENDLIST; m = listnext[m])
        if (tactof(firstgroup(listvalue[m])) != 0) {
          insertsorted(x, weak);
          break;
        }
    }
  }
  for (uint16_t n = armylibs[a]; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    if (edgemark[p] != MARKDISPUTED) continue;
    forneighbours(p, [&](int q) {
      const int g = pointgroup[q];
      if (g != NOGROUP && groupcolor[g] == other && tactstatus[g] != 0 && isarmy(grouparmy[g]))
        insertsorted(grouparmy[g], weak);
    });
  }
  // The records in the order of the armies' lowest stones: army numbers
  // follow the way the position was reached, and the records are weighed
  // in the order made.
  std::vector<std::pair<int, int>> order;
  for (uint16_t n = weak; n != ENDLIST; n = listnext[n]) order.push_back({armylowest(listvalue[n]), listvalue[n]});
  std::sort(order.begin(), order.end());
  for (const auto& [low, x] : order) {
    int v = capturejoinseyes(a, x) + captureroom(x) + libertyspread(x);
    if (v >= 8) ++v;
    v = std::min(v, 64);
    const int xg = firstgroup(x);
    const int kind = codeof(xg) == CODECAPTURED ? POTCAPTURED : tactof(xg) == 2 ? POTCAPTURE : POTATTACK;
    makepotential(a, x, v, v, kind);
  }
  freelist(weak);
}

int raiseweakpotential(int a) {
  if (!isarmy(a)) return 0;
  const int c = colourofarmy(a);
  if (c == NOCOLOUR) return 0;
  int changed = 0;
  for (uint16_t n = armypotentials[a]; n != ENDLIST; n = listnext[n]) {
    const int r = listvalue[n];
    if (r <= 0 || r >= POTRECORDS || (potkind[r] != POTCAPTURE && potkind[r] != POTATTACK)) continue;
    const int x = potwhat[r];
    if (!isarmy(x)) continue;
    int first = potfirst[r], second = potsecond[r];
    bool raised = false;
    int sum = 0, best = 0;
    for (uint16_t m = neighbourarmies(x); m != ENDLIST; m = listnext[m]) {
      const int y = listvalue[m];
      const int yg = firstgroup(y);
      if (y == a || yg == NOGROUP) continue;
      if (runvalue[y] > 3 || runvalue[a] <= 3) sum += runvalue[y];
      if (runvalue[y] > runthreshold[groupcolor[yg]] || codeof(yg) <= 5) {
        // A strong friend beside x: capturing x connects to it.
        first = std::max(first, 16);
        second = std::max(second, 16);
        raised = true;
        continue;
      }
      int count = 0;
      for (uint16_t k = armypotentials[y]; k != ENDLIST; k = listnext[k]) {
        const int q = listvalue[k];
        if (q <= 0 || q >= POTRECORDS) continue;
        const int kind = potkind[q];
        if (kind == POTCAPTURE || kind == POTATTACK) continue;
        if (kind == POTVITAL && inlistmasked(potwhat[q] & LOW14, armyvitals[a], LOW14)) continue;
        if (kind == POTLINK && potwhat[q] < LINKS &&
            (armyof(linkfirst[potwhat[q]]) == a || armyof(linksecond[potwhat[q]]) == a))
          continue;
        const int worth = kind == POTEDGE || kind == POTLIBERTY
                              ? libertyeyevalue[std::min<int>(potfirst[q], LIBERTYEYEVALUES - 1)]
                              : potfirst[q];
        if (worth >= 8) ++count;
      }
      best = std::max(best, count);
    }
    if (best > 1) {
      first += 8;
      second += 8;
    }
    const int thr = runthreshold[c];
    if (sum >= thr && first < 16) {
      first = std::max(first, 16);
      second = std::max(second, 16);
    } else if (sum >= 9) {
      if (best == 1) {
        first += 12;
        second += 16;
      } else {
        first += 8;
        second = std::max(second + 8, 12);
      }
    } else if (sum > first) {
      first = sum;
      second = std::max(second, sum);
    }
    first = std::clamp(first, 0, 255);
    second = std::clamp(second, 0, 255);
    if (raised || first != potfirst[r] || second != potsecond[r]) changed = 1;
    potfirst[r] = static_cast<uint8_t>(first);
    potsecond[r] = static_cast<uint8_t>(second);
  }
  return changed;
}

// ---- room along the edge ----

int edgegap(int p, int code, int stepx, int stepy, int colour) {
  if (code < 0 || code > 3 || colour < 0 || colour > 1) return 5;
  int m = 4;
  for (int t = p; isboardpoint(t); t = steppoint(t, stepx, stepy)) {
    if (stoneof(raystone[t][code], 1 - colour)) m = std::min<int>(m, raystep[t][code]);
    if (pointline[t] <= 1) break;
  }
  return m + 1;
}

namespace {

// Per line 0..4.
constexpr int T1[5] = {0, 0, 1, 2, 3};
constexpr int T2[5] = {0, 0, 1, 3, 5};
constexpr int T3[5] = {0, 1, 6, 7, 8};
constexpr int T4[5] = {0, 0, 3, 7, 7};
// By line 0..4 and gap 0..5.
constexpr int W[5][6] = {{0, 0, 0, 0, 0, 0},
                         {0, 0, 0, 0, 0, 0},
                         {0, 1, 2, 2, 2, 3},
                         {0, 1, 2, 3, 4, 7},
                         {0, 2, 5, 6, 7, 7}};

int gapof(int e, int code, Vec s, int colour) { return edgegap(e, code, -s.x, -s.y, colour); }

}  // namespace

void edgeextension(int p, int sx, int sy, int ox, int oy, int a, int c1, int c2) {
  const int g0 = firstgroup(a);
  if (!isarmy(a) || g0 == NOGROUP || !isboardpoint(p)) return;
  const Vec s{sx, sy}, o{ox, oy};
  const int c = groupcolor[g0], other = 1 - c;
  // 1.
  if (pointline[p] <= 3 && edgecount[p] == 0) return;
  if (armylibcount[a] <= 3 && singlegroup(a)) return;
  // 2. Along the army's liberties while the point beside them is open.
  int e = p, n = go(p, s);
  while (lineof(n) <= 3 && isempty(n) && insorted(n, armylibs[a]) && isempty(go(n, o))) {
    e = n;
    n = go(n, s);
  }
  // 3.
  const int F = std::clamp<int>(pointline[e], 0, 4);
  const int b = F >= 2 ? go(e, s, -1) : e;
  const int q = go(e, o);
  const int G = lineof(q);
  if (stoneof(b, c) || stoneof(q, c) || (G < 3 && G < F) || (F == 1 && pointfar[e] < 5 && farof(q) < pointfar[e]) ||
      edgecount[e] == 0)
    return;
  const bool single = armystones[a] == 1;
  int v = 0;
  if (stoneof(n, c)) {
    // 4. An own stone ends the run of liberties.
    if (F < 3 || edgemark[e] == MARKDISPUTED || edgeshape[e] > 7 || hasstone(q) || colourcount(q, other) > 1 ||
        colourcount(b, other) > 0 || colourcount(go(e, o, -1), other) > 0 || (single && armylibcount[a] <= 2))
      return;
    const int r = go2(e, s, 1, o, 1);
    if (isempty(r)) {
      if (armyof(pointgroup[n]) == a) {
        if (F != 4 || colourcount(q, other) != 0) return;
        v = edgeshape[e] < 4 ? 6 : 3;
      } else {
        v = F - 1;
      }
    } else if (hasstone(r)) {
      const int g = pointgroup[r];
      const bool weakstone = groupsize[g] == 1 && (libcount[g] <= 2 || (libcount[g] == 3 && pointline[r] >= 2 &&
                                                                        emptycount(go(r, s)) == 3));
      v = weakstone ? 2 * F - 1 : F - 1;
    } else {
      return;
    }
  } else if (edgemark[e] == MARKDISPUTED) {
    // 5. The run ends at a point both colours touch.
    if (F < 2 || (single && armylibcount[a] <= 3) || stoneof(b, other) || hasstone(go(b, o)) ||
        hasstone(go(b, o, 2)) || hasstone(q))
      return;
    v = T1[F];
    if (inlistmasked(e, armyvitals[a], LOW14)) v = v + 1 - F;
    if (F > 2 && farof(q) < pointfar[e] && pointfar[e] < 5) ++v;
    if (G == 2 && emptycount(go(q, o)) == 4) ++v;
    const int qs = go(q, s, -1);
    if (G == 3 && isempty(qs) && emptycount(qs) == 4 && !stoneof(go(q, o), other)) ++v;
  } else {
    // 6. The run ends in the open or at enemy territory.
    const int K = edgeshape[e];
    const int qo = go(q, o), qs = go(q, s, -1), qso = go2(q, s, -1, o, 1);
    const bool E1 = (ownerof(q) == other && markat(q) != MARKDISPUTED && (G < 2 || isempty(qs))) ||
                    (G >= 2 && colourcount(q, 0) == 0 && colourcount(q, 1) == 0 && ownerof(qo) == other &&
                     markat(qo) != MARKDISPUTED && (lineof(qo) < 2 || isempty(qso)));
    const bool E2 = (markat(q) == MARKFREE && F < 4 &&
                     ((ownerof(n) == c && shapeat(n) == 1) || (ownerof(b) == c && shapeat(b) == 1))) ||
                    (markat(q) == MARKFREE && markat(n) == MARKFREE && markat(go(n, o, -1)) > 4);
    const int t = qo;
    const bool E3 = G >= 2 && farof(q) > 3 &&
                    (stoneof(go(t, o), c) ||
                     (lineof(t) < 4 && (stoneof(go(t, s), c) || stoneof(go2(t, s, 1, o, 1), c))) ||
                     (G == 4 && (stoneof(go(t, s, -1), c) || stoneof(go2(t, s, -1, o, 1), c))));
    if (K == 0 || K == 1) {
      if (E1) v = T2[F];
      else if (E2) v = T3[F] + (E3 ? 3 : 0);
      else if (markat(q) == MARKFREE) v = T4[F] + (E3 ? 3 : 0);
      else v = 0;
      if (K == 0 && (pointeye[e] == 0 || eyemax[pointeye[e]] != 0)) v = std::max(v - edgecount[e], 1);
    } else if (K == 2 || K == 3) {
      const int fq = farof(q);
      if (fq < pointfar[e] && (fq < 4 || (fq == 4 && colourcount(qo, other) == 0))) v = std::max(T2[F], 0);
      else if (hasstone(q) || emptycount(q) < 4) v = 0;
      else if (G < 2 || hasstone(qo) || emptycount(qo) < 4) v = std::max(W[F][3] - F, 0);
      else v = std::max(T4[F] - F, 0);
    } else {
      if (colourcount(b, other) > 0 || F < 2) return;
      int g1 = gapof(e, c1, s, c);
      const int g2 = gapof(e, c2, s, c);
      if (g2 == 5) {
        if (g1 == 5) g1 = 2;
        if (walkline(go(e, s, -1), EdgeStep{-s.x, -s.y}, EdgeStep{o.x, o.y}, c, c1, c2) != 0) g1 -= 1;
      }
      g1 = std::clamp(g1, 0, 5);
      v = W[F][g1];
      if (E1) --v;
      if (g2 < 5) --v;
      if (farof(q) < pointfar[e] && pointfar[e] < 5) ++v;
      if (g1 == 5 && gapof(e, c1, s, other) < 5) v += 3;
      if (K > 7) v /= 2;
      v = std::max(v, 0);
    }
  }
  // 7.
  makepotential(a, e, v, v, POTEDGE);
}

void edgeextensions(int a) {
  const int g0 = firstgroup(a);
  if (!isarmy(a) || g0 == NOGROUP) return;
  if ((armystones[a] == 1 && armylibcount[a] <= 3) || tactstatus[g0] != 0 || armylibs[a] == ENDLIST) return;
  const int S = boardsize;
  // The extreme liberties on each side: largest and smallest y on the left
  // and right sides, largest and smallest x on the top and bottom sides.
  enum { LEFTMAX, LEFTMIN, RIGHTMAX, RIGHTMIN, TOPMAX, TOPMIN, BOTTOMMAX, BOTTOMMIN, SIDES };
  int kept[SIDES];
  std::fill(std::begin(kept), std::end(kept), static_cast<int>(NOSQUARE));
  auto keep = [](int& slot, int p, bool byy, bool larger) {
    if (slot == NOSQUARE) {
      slot = p;
      return;
    }
    const int mine = byy ? pointy[p] : pointx[p];
    const int theirs = byy ? pointy[slot] : pointx[slot];
    if (larger ? mine > theirs : mine < theirs) slot = p;
    else if (mine == theirs && pointline[p] >= 2 && (pointline[p] < pointline[slot] || pointline[slot] == 1)) slot = p;
  };
  for (uint16_t n = armylibs[a]; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    if (pointline[p] < 1 || pointline[p] > 4) continue;
    const int x = pointx[p], y = pointy[p];
    if (x < 4) {
      keep(kept[LEFTMAX], p, true, true);
      keep(kept[LEFTMIN], p, true, false);
    } else if (x > S - 5) {
      keep(kept[RIGHTMAX], p, true, true);
      keep(kept[RIGHTMIN], p, true, false);
    }
    if (y < 4) {
      keep(kept[TOPMAX], p, false, true);
      keep(kept[TOPMIN], p, false, false);
    } else if (y > S - 5) {
      keep(kept[BOTTOMMAX], p, false, true);
      if (x > 1) keep(kept[BOTTOMMIN], p, false, false);
    }
  }
  struct Call {
    int side;
    bool byy, larger;
    int sx, sy, ox, oy, c1, c2;
  };
  // Step s away from the side's edge, outward o along it away from the army.
  static constexpr Call calls[SIDES] = {
      {LEFTMAX, true, true, 1, 0, 0, 1, 3, 0},       {LEFTMIN, true, false, 1, 0, 0, -1, 0, 3},
      {RIGHTMAX, true, true, -1, 0, 0, 1, 3, 0},     {RIGHTMIN, true, false, -1, 0, 0, -1, 0, 3},
      {TOPMAX, false, true, 0, 1, 1, 0, 2, 1},       {TOPMIN, false, false, 0, 1, -1, 0, 1, 2},
      {BOTTOMMAX, false, true, 0, -1, 1, 0, 2, 1},   {BOTTOMMIN, false, false, 0, -1, -1, 0, 1, 2},
  };
  for (const Call& k : calls) {
    const int p = kept[k.side];
    if (p == NOSQUARE) continue;
    const int coord = k.byy ? pointy[p] : pointx[p];
    if (k.larger ? coord >= S - 3 : coord <= 2) continue;
    edgeextension(p, k.sx, k.sy, k.ox, k.oy, a, k.c1, k.c2);
  }
}

// ---- territory behind the liberties ----

void libertypotential(int a) {
  const int g0 = firstgroup(a);
  if (!isarmy(a) || g0 == NOGROUP) return;
  const int colour = groupcolor[g0], other = 1 - colour;
  const bool lonestone = armystones[a] == 1 && grouplinks[g0] == ENDLIST;
  for (uint16_t k = armylibs[a]; k != ENDLIST; k = listnext[k]) {
    const int b = listvalue[k];
    const int c = edgecount[b];
    const int d = edgeshape[b];
    if (c == 0 || d == 0 || d == 1 || pointeye[b] != 0 || emptynbrs[b] == 0) continue;
    const int l = pointline[b];
    int n = 0, g = 0;
    if (d == 4 || (d == 6 && edgemark[b] != MARKDISPUTED)) {
      if (l == 0) continue;
      int m = std::min(l, c);
      forneighbours(b, [&](int o) {
        if (pointline[o] < l && colornbrs[o * 2 + colour] == 0 && colornbrs[o * 2 + other] > 0)
          m += std::max(edgecount[o] - pointline[o], 0);
      });
      n = m - 1;
      g = l < c ? c - l : 0;
      if (vitaleyes[b] != ENDLIST) {
        if (l >= 2) ++g;
      } else if (d == 4) {
        n = m;
      }
      if (lonestone) n = g = 0;
    } else if (d == 3) {
      n = std::min(l, c) - (l == 0 ? 1 : 0);
      g = l < c ? c - l - (l == 1 ? 1 : 0) : 0;
      bool touched = false;
      for (uint16_t m = emptynbrlist[b]; m != ENDLIST; m = listnext[m])
        if (colornbrs[listvalue[m] * 2 + other] > 0) touched = true;
      if (touched && n > 1) {
        --n;
        g = std::min(g, 1);
      }
    } else if (d == 2) {
      if (colornbrs[b * 2 + other] >= 2) continue;
      n = l - 1;
      int m = c;
      if (pointline[b] == 2 && pointfar[b] == 2 && edgemark[b] == MARKDISPUTED && emptynbrs[b] == 2) m = 4;
      g = n < m && emptynbrs[b] >= 2 ? std::min(m - l, 1) : 0;
      bool low = false, near = false;
      forneighbours(b, [&](int o) {
        const bool touched = pointgroup[o] != NOGROUP || colornbrs[o * 2 + other] > 0;
        if (pointline[o] <= l && touched) low = true;
        if (pointfar[o] <= pointfar[b] && (stoneof(o, other) || colornbrs[o * 2 + other] > 0)) near = true;
      });
      if (low) n = n + 1 - l;
      if (l < m && near) n = n + l - c;
    } else if (d == 7) {
      n = std::min(l, c) - (l == 0 ? 1 : 0);
      g = l < c ? std::min(l, c - l) : 0;
      bool onlyother = false, higher = false;
      for (uint16_t m = emptynbrlist[b]; m != ENDLIST; m = listnext[m]) {
        const int o = listvalue[m];
        if (colornbrs[o * 2 + other] > 0 && colornbrs[o * 2 + colour] == 0) onlyother = true;
        if (pointline[o] > l) higher = true;
      }
      if (onlyother || higher) {
        --n;
        g = std::min(g, 1);
        if (!onlyother) ++g;
      }
    } else {
      // The other shapes have no rule: no record.
      continue;
    }
    int h = std::max(n, 0);
    int f = n < 0 && g > 1 ? 1 : g;
    if (h > 1 && findpotential(a, b, POTEDGE) != 0) {
      h = 1;
      f = 0;
    }
    makepotential(a, b, h, h + f, POTLIBERTY);
  }
}

}  // namespace evaluate
