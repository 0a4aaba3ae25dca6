// Radiation of stones: every stone sends its strength along the four board
// lines and into the four diagonal quadrants, weakening with distance;
// stones of the other colour stop or halve it. The string influence is the
// radiation of every group by its status code, which the run classes read.
//
// The real factors are plain double multiplications truncated toward zero,
// so the figures are the same on every build.
#include "engine/board/board.h"
#include "engine/board/edgemarks.h"
#include "engine/board/levels.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/links.h"

namespace evaluate {

using namespace board;

int stringinfluence[POINTTABLE * 2];

namespace {

// Direction vectors of the rays (+x, +y, -x, -y), the side of each, and
// their sums, the diagonal quadrants.
constexpr int RAYX[4] = {1, 0, -1, 0};
constexpr int RAYY[4] = {0, 1, 0, -1};
constexpr int SIDEX[4] = {0, -1, 0, 1};
constexpr int SIDEY[4] = {1, 0, -1, 0};

// A front of the diagonal spread grows by at most one point a level, and
// there are at most 14 levels.
constexpr int FRONTCAP = 64;

int edgeownercolour(int p) { return colourof(isboardpoint(p) ? edgeowner[p] : NOGROUP); }

bool edgeownercaptured(int p) {
  const int g = isboardpoint(p) ? edgeowner[p] : NOGROUP;
  return g < NOGROUP && (groupstatus[g] & STATUSMASK) == CODECAPTURED;
}

// A link of liblinks[p] whose first group has colour c and whose state is
// above 5.
bool holdinglinkat(int p, int c) {
  for (uint16_t n = liblinks[p]; n != ENDLIST; n = listnext[n]) {
    const int l = listvalue[n];
    if (l < LINKS && colourof(linkfirst[l]) == c && linkstate[l] > 5) return true;
  }
  return false;
}

bool edgeheldby(int p, int c) { return edgecount[p] != 0 && edgecolour[p] == c; }

}  // namespace

void radiatestone(int* t, int pos, int code, int colour, const int (*w)[STATUSCODES], double factor) {
  if (!isboardpoint(pos) || code < 0 || code >= STATUSCODES || colour < 0 || colour > 1) return;
  const int other = 1 - colour;
  auto weight = [&](int d) { return d >= 1 && d < WEIGHTROWS ? static_cast<int>(w[d][code] * factor) : 0; };

  // Straight rays.
  forneighbours(pos, [&](int first) {
    const int sx = dxof(pos, first), sy = dyof(pos, first);
    int prev = pos, q = first, d = 1;
    while (isempty(q)) {
      const int v = weight(d);
      if (v < 1) return;
      t[q * 2 + colour] += v;
      if (pointline[q] < 2 && pointline[q] < pointline[prev]) return;
      bool blocked = colornbrs[q * 2 + other] > 0;
      if (blocked && edgeownercolour(q) == other && edgeownercaptured(q)) blocked = false;
      if (!blocked && edgeheldby(q, other)) blocked = true;
      if (blocked) {
        if (d >= 3 || (d == 2 && edgemark[q] > 3)) {
          t[q * 2 + colour] -= v / 2;
          return;
        }
        if (d == 2) {
          ++d;
        } else {
          if (colornbrs[q * 2 + other] == 2 && colornbrs[q * 2 + colour] == 1 && holdinglinkat(q, other)) return;
          if (edgemark[q] == MARKDISPUTED) ++d;
        }
      }
      prev = q;
      q = stepby(q, sx, sy);
      ++d;
    }
  });

  // Diagonal quadrants.
  fordiagonals(pos, [&](int p) {
    const int px = dxof(pos, p), py = dyof(pos, p);
    int i = 0;
    while (i < 4 && (RAYX[i] + SIDEX[i] != px || RAYY[i] + SIDEY[i] != py)) ++i;
    if (i == 4) return;
    const int ax = RAYX[i], ay = RAYY[i], bx = SIDEX[i], by = SIDEY[i];
    if (!isempty(stepby(pos, ax, ay)) && !isempty(stepby(pos, bx, by))) return;
    if (!isempty(p)) return;
    t[p * 2 + colour] += weight(2);
    if (pointline[p] == 0) return;
    if (pointline[p] == 1 && colornbrs[p * 2 + other] > 0 && !edgeownercaptured(p) && colornbrs[p * 2 + colour] == 0)
      return;
    if (colornbrs[p * 2 + other] >= 2 && colornbrs[p * 2 + colour] == 0 && liblinks[p] != ENDLIST) {
      const int l = listvalue[liblinks[p]];
      if (l < LINKS && linkstate[l] != 0 && linktype[l] == 1) return;
    }
    int level = colornbrs[p * 2 + other] > 0 || edgeheldby(p, other) ? 5 : 2;
    int front[FRONTCAP], next[FRONTCAP];
    int count = 1;
    front[0] = p;
    for (;;) {
      ++level;
      const int v = weight(level);
      if (v < 1) return;
      int made = 0;
      auto reach = [&](int r) {
        if (!isempty(r)) return;
        t[r * 2 + colour] += v;
        if (pointline[r] == 0) return;
        const bool open = edgemark[r] == MARKFREE || (edgemark[r] < 4 && colornbrs[r * 2 + other] == 0);
        const bool unheld = edgecount[r] == 0 || (edgeshape[r] & 4) != 0 || edgecolour[r] != other;
        if (open && unheld && made < FRONTCAP) next[made++] = r;
      };
      const int f = front[0];
      if (pointline[f] > 1 || lineof(stepby(f, -ax, -ay)) == 1) reach(stepby(f, ax, ay));
      for (int k = 1; k < count; ++k) {
        const int byside = stepby(front[k - 1], bx, by);
        const int ahead = stepby(front[k], ax, ay);
        reach(byside);
        if (ahead != byside) reach(ahead);
      }
      const int last = front[count - 1];
      if (pointline[last] > 1 || lineof(stepby(last, -bx, -by)) == 1) reach(stepby(last, bx, by));
      if (made == 0) return;
      for (int k = 0; k < made; ++k) front[k] = next[k];
      count = made;
    }
  });
}

void radiatestrings(uint16_t toggled) {
  for (int p = 0; p < POINTTABLE; ++p) stringinfluence[p * 2] = stringinfluence[p * 2 + 1] = 0;
  for (int g = 0; g < groupcount && g < NOGROUP; ++g) {
    if (!groupinuse[g]) continue;
    int code = groupstatus[g];
    // A changed group (status byte 32 or more) is left out; a code beyond
    // the weight table's columns never indexes it.
    if (code >= 32 || code >= STATUSCODES || radiateweights[1][code] == 0) continue;
    if (insorted(g, toggled)) code = code <= 15 ? CODECAPTURED : 1;
    const double factor = tactstatus[g] == 2 ? 0.25 : tactstatus[g] == 1 ? 0.5 : 1.0;
    const int colour = groupcolor[g];
    forstones(g, [&](int s) {
      if (emptynbrs[s] > 0) radiatestone(stringinfluence, s, code, colour, radiateweights, factor);
    });
  }
}

}  // namespace evaluate
