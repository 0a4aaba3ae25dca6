// Eye-space membership and gathering: whether an empty point (or a stone of
// a captured group) belongs to one colour's eye space, the edge probe that
// tells how closed an edge or corner shape is, and the flood that collects a
// whole space into a record before it is handed to its evaluator.
//
// Every walk works on (x, y) steps and stops at the edge of the board; the
// flood keeps its own stack of frames, so that a long space costs no
// machine stack on the Monte Carlo workers.
#include <vector>

#include "engine/board/edgemarks.h"
#include "engine/evaluate/edgestage.h"
#include "engine/board/listpool.h"
#include "engine/board/reading.h"
#include "engine/evaluate/eyes.h"
#include "engine/evaluate/eyeshapes.h"
#include "engine/evaluate/links.h"
#include "engine/evaluate/stages.h"
#include "engine/board/stampset.h"

namespace evaluate {

using namespace board;

int probeitem = NOGROUP;
uint64_t edgeprobecurrent = 0;

namespace {

constexpr int NONE = -1;

struct Step {
  int dx, dy;
};

Step stepto(int p, int q) { return {dxof(p, q), dyof(p, q)}; }

// The ray direction code of a unit step: 0 up, 1 left, 2 right, 3 down.
int dircode(Step s) {
  if (s.dy < 0) return 0;
  if (s.dx < 0) return 1;
  if (s.dx > 0) return 2;
  return 3;
}

bool bothcolours(int p) { return colourcount(p, 0) != 0 && colourcount(p, 1) != 0; }
bool anystone(int p) { return colourcount(p, 0) != 0 || colourcount(p, 1) != 0; }

// One walk of the edge probe: out from p by step s until a stone is near
// or the fourth line is reached, then back to the edge line, and the edge
// code of the end point seen along u. NONE when the walk finds no shape.
int probewalk(int p, Step s, Step u, int& kind, int& colour) {
  int t = p;
  const bool nearcorner = pointfar[p] < 4;
  // The code hangs on the first stone met: a stone next to any point of
  // the walk changes it, so each one is a reading dependency, and a point
  // of the reach of an army's life work when that is being keyed (a walk
  // along an empty edge runs to the first stone, however far).
  notereadpoint(t, probeitem);
  notedistanceread(t);
  while (pointline[t] < 4 && (!nearcorner || pointfar[t] < 4) && !anystone(t)) {
    const int next = stepby(t, s.dx, s.dy);
    if (next == NOSQUARE) break;
    t = next;
    notereadpoint(t, probeitem);
    notedistanceread(t);
  }
  const int end = t;
  if (colourcount(end, 0) != 0 && colourcount(end, 1) == 0) colour = 0;
  if (colourcount(end, 1) != 0 && colourcount(end, 0) == 0) colour = 1;
  int count = 1;
  bool found = false;
  for (int w = end;;) {
    if (pointline[w] == 0 || (pointline[w] == 1 && lineof(stepby(w, s.dx, s.dy)) != 1)) {
      found = true;
      break;
    }
    w = stepby(w, -s.dx, -s.dy);
    ++count;
    if (w == NOSQUARE || hasstone(w)) break;
  }
  if (!found || !anystone(end)) return NONE;
  const int along = dircode({u.dx, u.dy});
  int r = pointowner(end, {s.dx, s.dy}, {u.dx, u.dy}, along, 3 - along, count);
  if (end == p && (r & 0x1F) != 1 && (r & EDGEFLAG) != 0 && !bothcolours(p)) r |= 3;
  r &= 0x1F;
  if (bothcolours(p)) {
    const int owner = edgeowner[p];
    if (!(owner < NOGROUP && groupstatus[owner] == CODECAPTURED)) r |= 2;
  }
  if (emptycount(p) == static_cast<int>(nbrend[nbrclass[p]] - nbrclass[p])) kind = 9;
  else kind = pointline[p] == 0 ? 1 : pointline[p];
  return r;
}

// The opponent groups of a captured group's surroundings, and the owner
// groups sharing its liberties, checked against a running army: a NOARMY
// army takes the first real one met. False on a second, different army.
bool armymatches(int g, int& a) {
  const int army = grouparmy[g];
  if (army == NOARMY) return true;
  if (a == NOARMY) {
    a = army;
    return true;
  }
  return army == a;
}

// The kept answers of edgeprobe: a point's answer is good while its round
// is the current one and the reading position it was found on stands
// again (reading moves played since have been taken back). A round ends
// when a scope opens or closes or the reading points of the probe item
// are cleared; a new probe item starts one too.
struct ProbeMemo {
  int depth = 0;
  uint64_t round = 1;
  int item = NOGROUP;
  uint64_t stamp[POINTTABLE] = {};
  uint64_t position[POINTTABLE] = {};
  int16_t code[POINTTABLE] = {};
  uint8_t kind[POINTTABLE] = {};
  uint8_t colour[POINTTABLE] = {};
};
ProbeMemo probememo;

// Every change of the memo's depth or round is shown to edgeproberound.
void showround() { edgeprobecurrent = probememo.depth > 0 ? probememo.round : 0; }

int probeafresh(int p, int& kind, int& colour);

}  // namespace

// Only the outermost scope starts and ends a round: the work inside it
// changes nothing a probe reads but by reading moves, which the answers
// are checked against, so an answer found in one evaluation of a split or
// a flood stands for the next one.
ProbeMemoScope::ProbeMemoScope() {
  if (probememo.depth++ == 0) ++probememo.round;
  showround();
}

ProbeMemoScope::~ProbeMemoScope() {
  if (--probememo.depth == 0) ++probememo.round;
  showround();
}

void forgetedgeprobes(int item) {
  if (item == probememo.item) ++probememo.round;
  showround();
}

int edgeprobe(int p, int& kind, int& colour) {
  ProbeMemo& m = probememo;
  if (m.depth == 0 || !isboardpoint(p)) return probeafresh(p, kind, colour);
  if (m.item != probeitem) {
    ++m.round;
    m.item = probeitem;
    showround();
  }
  if (m.stamp[p] == m.round && m.position[p] == readposition) {
    kind = m.kind[p];
    colour = m.colour[p];
    return m.code[p];
  }
  const uint64_t round = m.round, changes = readchanges;
  const int code = probeafresh(p, kind, colour);
  // Kept only when the walk (which plays no moves) changed nothing.
  if (m.round == round && m.item == probeitem && readchanges == changes) {
    m.stamp[p] = round;
    m.position[p] = readposition;
    m.code[p] = static_cast<int16_t>(code);
    m.kind[p] = static_cast<uint8_t>(kind);
    m.colour[p] = static_cast<uint8_t>(colour);
  }
  return code;
}

namespace {

int probeafresh(int p, int& kind, int& colour) {
  kind = 0;
  colour = 2;
  if (!isboardpoint(p) || pointline[p] > 4 || hasstone(p)) return 0;
  int nb[4], count = 0;
  forneighbours(p, [&](int q) { nb[count++] = q; });
  Step s1, u1, s2, u2;
  if (pointline[p] == pointfar[p]) {
    s1 = stepto(p, nb[1]);
    u1 = stepto(p, nb[0]);
    s2 = stepto(p, nb[0]);
    u2 = stepto(p, nb[1]);
  } else {
    s1 = stepto(p, nb[2]);
    u1 = stepto(p, nb[1]);
    s2 = pointfar[nb[0]] > pointfar[p] ? stepto(p, nb[0]) : stepto(p, nb[1]);
    u2 = stepto(p, nb[2]);
  }
  int code = probewalk(p, s1, u1, kind, colour);
  if (pointfar[p] <= 4) {
    const int r2 = probewalk(p, s2, u2, kind, colour);
    if (code == NONE) code = r2;
    else if (r2 != NONE) code = (code > 1 || r2 > 1) ? (code | r2) : (code == 1 && r2 == 1 ? 1 : 0);
  }
  if (colour == 2 && pointline[p] == 0 && kind == 0) {
    int d = NOSQUARE;
    fordiagonals(p, [&](int q) { d = q; });
    code = edgeprobe(d, kind, colour);
  }
  if (code == NONE) {
    if (pointfar[p] <= 2) {
      const int x = pointx[p] < boardsize / 2 ? 2 : boardsize - 3;
      const int y = pointy[p] < boardsize / 2 ? 2 : boardsize - 3;
      const int t = pointat(x, y);
      if (isempty(t) && anystone(t) && !bothcolours(t)) return edgeprobe(t, kind, colour);
    }
    code = 0;
  }
  return code;
}

}  // namespace

int ineyespace(int p, int c, int a) {
  if (!isboardpoint(p)) return 0;
  const int o = 1 - c;
  const int pg = pointgroup[p];
  if (pg != NOGROUP) {
    if (groupcolor[pg] != o || groupstatus[pg] != CODECAPTURED) return 0;
    if (a == NOARMY) return 1;
    for (uint16_t n = enemygroups[pg]; n != ENDLIST; n = listnext[n]) {
      const int army = grouparmy[listvalue[n]];
      if (army != a && army != NOARMY) return 0;
    }
    return 1;
  }
  for (uint16_t n = libgroups[p * 2 + c]; n != ENDLIST; n = listnext[n]) {
    const int g = listvalue[n];
    if (groupstatus[g] == CODECAPTURED) return 0;
    if (a != NOARMY && grouparmy[g] != a && grouparmy[g] != NOARMY) return 0;
  }
  if (colourcount(p, o) != 0) {
    int captured = 0, live = 0;
    for (uint16_t n = libgroups[p * 2 + o]; n != ENDLIST; n = listnext[n]) {
      const int k = listvalue[n];
      if (groupstatus[k] != CODECAPTURED) {
        ++live;
        continue;
      }
      bool foreign = false;
      if (a != NOARMY)
        for (uint16_t m = enemygroups[k]; m != ENDLIST; m = listnext[m]) {
          const int army = grouparmy[listvalue[m]];
          if (army != a && army != NOARMY) foreign = true;
        }
      if (!foreign) ++captured;
    }
    if (live > 0 && captured == 1) return 0;
    return captured >= 1 ? 1 : 0;
  }
  const int s = enclosure(p);
  int kind = 0, who = 2, e = 0;
  const int empties = emptycount(p);
  // The probe plays no move; apart from the answer it only notes reading
  // points for probeitem. Without an item it runs only where its answer
  // is read: the first tests below need more than two empty neighbours.
  bool probed = false;
  const auto probe = [&]() {
    if (!probed) e = edgeprobe(p, kind, who);
    probed = true;
  };
  if (probeitem != NOGROUP || empties > 2) probe();
  if (kind != 0) {
    notedistanceread(p);
    if ((e & 3) == 3 && empties > 2 && distfield[p * 2 + o] <= 3) return 0;
    if (e == 1 && empties > 2 && distfield[p * 2 + o] < 10) return 0;
  }
  if (empties > 2)
    for (uint16_t n = liblinks[p]; n != ENDLIST; n = listnext[n]) {
      const int l = listvalue[n];
      const int g1 = linkfirst[l], g2 = linksecond[l];
      if (g1 < NOGROUP && g2 < NOGROUP && grouparmy[g1] != grouparmy[g2] && tactstatus[g1] == 0 && tactstatus[g2] == 0)
        return 0;
    }
  notedistanceread(p);
  const int source = distsource[p * 2 + c];
  if (!(colourcount(p, c) != 0 || source == NOSQUARE || a == NOARMY ||
        (isboardpoint(source) && pointgroup[source] != NOGROUP && grouparmy[pointgroup[source]] == a)))
    return 0;
  if (distfield[p * 2 + c] <= 2 && distfield[p * 2 + o] >= 6) return 1;
  probe();
  if (kind != 0 && who == c && e == 0) return 1;
  if (pointline[p] == 0 && kind != 0 && e == 1) return 1;
  if (s >= 5 && s <= 8) return 1;
  if (s == 4 && pointline[p] > 1) return 1;
  if (empties > 2 || s == 0) return 0;
  if (pointline[p] == 2) return 1;
  if (pointline[p] != 0) return 0;
  int d = NOSQUARE;
  fordiagonals(p, [&](int q) { d = q; });
  return stoneof(d, c) ? 1 : 0;
}

void floodeyespace(int r, int p, int c, int a) {
  if (r <= 0 || r >= EYERECORDS || !isboardpoint(p)) return;
  const ProbeMemoScope probes;
  const int o = 1 - c;
  // One frame per point whose neighbours are still being looked at: the
  // order in which points join is that of a depth-first walk.
  struct Frame {
    int p;
    int a;
    int phase;      // 0 empty neighbours, 1 captured groups next to p, 2 p's own stones, 3 done
    uint16_t node;  // the position in the list of the phase
    int stone;      // the position in a group's stone chain, -1 before it
    int group;
  };
  // Kept between calls so that its room is not asked for again; the flood
  // never starts a second flood.
  static thread_local std::vector<Frame> stack;
  stack.clear();
  // The points of the record so far, for the membership tests; the list
  // itself stays sorted for the evaluators.
  static thread_local StampSet<POINTTABLE> joined;
  joined.clear();
  for (uint16_t n = eyepoints[r]; n != ENDLIST; n = listnext[n])
    if (listvalue[n] < POINTTABLE) joined.add(listvalue[n]);
  const auto join = [&](int t) {
    if (joined.has(t)) return false;
    if (insertsorted(t, eyepoints[r]) != 1) return false;
    joined.add(t);
    return true;
  };
  stack.push_back({p, a, 0, emptynbrlist[p], -1, NOGROUP});
  while (!stack.empty()) {
    Frame& f = stack.back();
    int child = NOSQUARE;
    if (f.phase == 0) {
      while (f.node != ENDLIST && child == NOSQUARE) {
        const int q = listvalue[f.node];
        f.node = listnext[f.node];
        if (joined.has(q)) continue;
        int b = f.a;
        bool match = true;
        for (uint16_t n = libgroups[q * 2 + c]; n != ENDLIST && match; n = listnext[n]) match = armymatches(listvalue[n], b);
        if (!match || !ineyespace(q, c, f.a)) continue;
        if (insertsorted(q, eyepoints[r]) == 1) joined.add(q);
        child = q;
      }
      if (child == NOSQUARE) {
        if (pointgroup[f.p] == NOGROUP) {
          f.phase = 1;
          f.node = libgroups[f.p * 2 + o];
        } else {
          f.phase = 2;
          f.group = pointgroup[f.p];
          f.stone = groupfirst[f.group];
        }
        continue;
      }
    } else if (f.phase == 1) {
      while (child == NOSQUARE) {
        if (f.stone < 0) {
          // The next captured group next to p that joins the space.
          if (f.node == ENDLIST) break;
          const int k = listvalue[f.node];
          f.node = listnext[f.node];
          if (groupstatus[k] != CODECAPTURED || joined.has(anchorpoint(k))) continue;
          bool match = true;
          for (uint16_t l = grouplibs[k]; l != ENDLIST && match; l = listnext[l])
            for (uint16_t n = libgroups[listvalue[l] * 2 + c]; n != ENDLIST && match; n = listnext[n])
              match = armymatches(listvalue[n], f.a);
          for (uint16_t n = enemygroups[k]; n != ENDLIST && match; n = listnext[n]) match = armymatches(listvalue[n], f.a);
          if (!match) continue;
          f.group = k;
          f.stone = groupfirst[k];
          if (f.stone < 0) continue;
        }
        const int t = movesquare[f.stone];
        f.stone = nextstone[f.stone];
        if (join(t)) child = t;
      }
      if (child == NOSQUARE) {
        f.phase = 3;
        continue;
      }
    } else if (f.phase == 2) {
      while (child == NOSQUARE && f.stone >= 0) {
        const int t = movesquare[f.stone];
        f.stone = nextstone[f.stone];
        if (join(t)) child = t;
      }
      if (child == NOSQUARE) {
        f.phase = 3;
        continue;
      }
    } else {
      stack.pop_back();
      continue;
    }
    const int childarmy = f.a;
    stack.push_back({child, childarmy, 0, emptynbrlist[child], -1, NOGROUP});
  }
}

void gathereyespace(int r, int q, int a, int c, int item, int flag, int esc) {
  if (r <= 0 || r >= EYERECORDS || !isboardpoint(q)) return;
  const int k = pointgroup[q];
  if (k != NOGROUP && groupstatus[k] == CODECAPTURED) {
    int around = NOARMY;
    bool mixed = false;
    for (uint16_t n = enemygroups[k]; n != ENDLIST && !mixed; n = listnext[n]) mixed = !armymatches(listvalue[n], around);
    for (uint16_t l = grouplibs[k]; l != ENDLIST && !mixed; l = listnext[l])
      for (uint16_t n = libgroups[listvalue[l] * 2 + c]; n != ENDLIST && !mixed; n = listnext[n])
        mixed = !armymatches(listvalue[n], around);
    if (mixed) {
      capturedgroupeye(q, k, c, r, item, esc);
      return;
    }
    a = around;
  }
  insertsorted(q, eyepoints[r]);
  floodeyespace(r, q, c, a);
  int only = NOGROUP;
  bool onegroup = true;
  for (uint16_t n = eyepoints[r]; n != ENDLIST && onegroup; n = listnext[n]) {
    const int g = pointgroup[listvalue[n]];
    if (g == NOGROUP) continue;
    if (only == NOGROUP) only = g;
    else if (g != only) onegroup = false;
  }
  if (onegroup && only != NOGROUP) {
    for (uint16_t n = eyepoints[r]; n != ENDLIST && onegroup; n = listnext[n]) {
      const int x = listvalue[n];
      if (pointgroup[x] == NOGROUP && !insorted(x, grouplibs[only])) onegroup = false;
    }
    if (onegroup) {
      freelist(eyepoints[r]);
      capturedgroupeye(anchorpoint(only), only, c, r, item, esc);
      return;
    }
  }
  evaluateeyespace(r, c, item, flag, esc);
  eyetype[r] = 11;
}

}  // namespace evaluate
