/*
 * Matches the one-point link patterns around a point in all eight orientations and maps a
 * pattern's kind to a class value. A candidate must match its cells and attributes and then pass
 * verification. Verification plays the pattern's move tree with quickplay and quickundo,
 * alternating the colour at each level, and scores a leaf as holding when no common enemy of the
 * two linked groups, nor the stone just played, can be captured. The lowest-numbered pattern over
 * all orientations wins. A KINDP match also sets the link's linkgroup, and every verification play
 * is added to patternreadcount.
 */
#include "engine/evaluate/linkpatterns.h"

#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/reader.h"
#include "engine/board/reading.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/patternmatch.h"

namespace knowledge {

using namespace board;

namespace {

// Reading of the link verification by playing level.
constexpr int linkreaddepth[LEVELS] = {1, 2, 3, 5, 11, 11, 11};
constexpr int linkreadbudget[LEVELS] = {2, 4, 8, 20, 50, 50, 50};
constexpr int linkescapelibs[LEVELS] = {1, 1, 2, 2, 3, 3, 3};
// Indexed by pattern kind. Kinds 9 and above, and invalid patterns, give 2.
constexpr int classvalue[9] = {0, 2, 4, 5, 6, 7, 2, 4, 6};

// Clamps playlevel into [0, LEVELS - 1].
int level() { return playlevel < 0 ? 0 : playlevel >= LEVELS ? LEVELS - 1 : playlevel; }

// 1 when the group g can be captured with colour `first` to move.
bool capturable(int g, int first, int kocolour, int item) {
  uint16_t move = NOSQUARE;
  const int l = level();
  return readtactics(g, linkreaddepth[l], linkreadbudget[l], linkescapelibs[l], readwidth3[l], first, item, move,
                     kocolour) != 0;
}

bool leafholds(int point1, int point2, int played, int colour, int item) {
  const int g1 = pointgroup[point1], g2 = pointgroup[point2];
  if (g1 == NOGROUP || g2 == NOGROUP) return true;
  // The common enemies of the two groups and the stone just played.
  int targets[64];
  int count = 0;
  // The scan stops at 63 entries so that the played stone's group still fits into the 64 slots.
  for (uint16_t n = enemygroups[g1]; n != ENDLIST && count < 63; n = listnext[n]) {
    const int e = listvalue[n];
    for (uint16_t k = enemygroups[g2]; k != ENDLIST; k = listnext[k])
      if (listvalue[k] == e) {
        targets[count++] = e;
        break;
      }
  }
  if (pointgroup[played] != NOGROUP) targets[count++] = pointgroup[played];
  for (int i = 0; i < count; ++i)
    if (groupinuse[targets[i]] && capturable(targets[i], 1 - colour, colour, item)) return false;
  return true;
}

bool verifylinkpattern(int pattern, int t, int colour, int ax, int ay, int p, int point1, int point2, int item) {
  const newpattern& q = patterns.patterns[pattern];
  // Kinds up to KINDE need no reading.
  if (q.kind() <= KINDE) return true;
  if (point1 == NOSQUARE || point2 == NOSQUARE || q.firstmove == NOENTRY) return false;
  const int r = verifypatternmove(q.firstmove, t, colour, 0, ax, ay, p, point1, point2, item, pattern);
  // A KINDA pattern holds when verification fails, and every other kind when it succeeds.
  return q.kind() == KINDA ? r == 0 : r != 0;
}

}  // namespace

int verifypatternmove(int i, int t, int colour, int side, int ax, int ay, int p, int point1, int point2, int item,
                      int pattern) {
  // Two points already on the same group give 0.
  if (pointgroup[point1] == pointgroup[point2]) return 0;
  const int before = playcount;
  int result = 0;
  // Sibling moves for this side are tried until one gives 1. Each child's answer is inverted
  // because the other colour replies. For example, a reply tree returning 0 makes this move
  // succeed.
  for (int j = i; j >= 0 && result == 0; j = nextsibling(patterns.moves, j)) {
    const pmove& m = patterns.moves[j];
    if (m.side() != side) continue;
    const int q = cellpoint(ax, ay, t, m.cell);
    if (q == NOSQUARE || pointgroup[q] != NOGROUP) continue;
    const int n = movecount;
    if (n >= MOVELIST - 1) break;
    movesquare[n] = static_cast<int16_t>(q);
    movecolor[n] = static_cast<uint8_t>(colour);
    if (item != NOGROUP) addreadpoint(q, item);
    if (!quickplay(n)) {
      quickundo(n);
      continue;
    }
    movecount = n + 1;
    if (m.flags & MOVELEAF) {
      result = leafholds(point1, point2, q, colour, item) ? 1 : 0;
    } else {
      result = 1 - verifypatternmove(j + 1, t, 1 - colour, 1 - side, ax, ay, p, point1, point2, item, pattern);
    }
    movecount = n;
    quickundo(n);
  }
  // patternreadcount grows by the number of plays made at this level and below.
  patternreadcount += playcount - before;
  return result;
}

int matchlinkpatterns(int p, int drawn, int item, int* orientation, int link) {
  const pfile& file = patterns.files[ONEPOINTFILE];
  if (patterncount() == 0 || file.first >= file.end) return -1;
  // An off-board point returns the file's last pattern, as when nothing matches.
  if (p < 0 || p >= boardpoints) return file.end - 1;
  // best bounds the inner loop, so each later orientation only searches lower-numbered patterns.
  int best = 0x7FFF;
  for (int t = 0; t < 8; ++t) {
    int o, r, ax, ay, ex, ey;
    orientedxy(pointx[p], pointy[p], t, o, r);
    boardxy(o - 3, r - 3, t, ax, ay);
    boardxy(o - 1, r, t, ex, ey);
    const int edgeward = ex >= 0 && ey >= 0 && ex < boardsize && ey < boardsize ? ey * boardsize + ex : NOSQUARE;
    neighbourmasks(o - 3, r - 3, t);
    for (int pat = file.first; pat < file.end && pat < best; ++pat) {
      const newpattern& q = patterns.patterns[pat];
      if (!cellsmatch(pat, !drawn)) continue;
      if (q.place() == CLASSCORNER) continue;
      if (q.place() == CLASSEDGE) {
        if (pointline[p] + q.width() != 5) continue;
        if (pointline[p] > 1 && (edgeward == NOSQUARE || pointline[edgeward] + q.width() != 4)) continue;
      }
      int a1, a2, p1, p2, p3;
      if (!attributesat(pat, t, ax, ay, a1, a2, p1, p2, p3, item)) continue;
      if (!verifylinkpattern(pat, t, 1 - drawn, ax, ay, p, p1, p2, item)) continue;
      best = pat;
      if (orientation != nullptr) *orientation = t;
      if (q.kind() == KINDP && link >= 0 && link < evaluate::LINKS) {
        const int g = evaluate::linkfirst[link];
        // If linkfirst sits on p1 or p2, linkgroup becomes linksecond, otherwise linkfirst.
        evaluate::linkgroup[link] =
            g == pointgroup[p1 < POINTTABLE ? p1 : NOSQUARE] || g == pointgroup[p2 < POINTTABLE ? p2 : NOSQUARE]
                ? evaluate::linksecond[link]
                : evaluate::linkfirst[link];
      }
      break;
    }
  }
  return best != 0x7FFF ? best : file.end - 1;
}

int patternclassvalue(int pattern) {
  if (pattern < 0 || pattern >= patterncount()) return 2;
  const int kind = patterns.patterns[pattern].kind();
  return kind < 9 ? classvalue[kind] : 2;
}

}  // namespace knowledge
