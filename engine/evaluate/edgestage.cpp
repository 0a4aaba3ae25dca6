// The edge stage: who holds the owned empty points near the edges, and how
// safely. Every walk goes by (x, y) steps; a point off the board holds no
// stone, no group and no mark.
#include "engine/evaluate/edgestage.h"

#include "engine/board/edgemarks.h"
#include "engine/board/geometry.h"
#include "engine/board/listpool.h"
#include "engine/board/reading.h"
#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/eyes.h"
#include "engine/evaluate/life.h"
#include "engine/evaluate/links.h"

namespace board {

namespace {

uint8_t edgeshapecopy[POINTTABLE];
// The count and colour of each point before the stage: an eye record that
// read a point's codes is judged again when any of them changed.
uint8_t edgecountcopy[POINTTABLE];
uint8_t edgecolourcopy[POINTTABLE];

int go(int p, EdgeStep s, int n = 1) { return steppoint(p, s.x * n, s.y * n); }
EdgeStep neg(EdgeStep s) { return {-s.x, -s.y}; }

bool onb(int p) { return p >= 0 && p < boardpoints; }
bool stone(int p) { return onb(p) && pointgroup[p] != NOGROUP; }
bool empty(int p) { return onb(p) && pointgroup[p] == NOGROUP; }
int groupat(int p) { return onb(p) ? pointgroup[p] : NOGROUP; }
bool touches(int p, int c) { return onb(p) && colornbrs[p * 2 + c] != 0; }
int empties(int p) { return onb(p) ? emptynbrs[p] : 0; }
int lineof(int p) { return onb(p) ? pointline[p] : 20; }

// A point an owner judgement starts from or its walks pass. When the edge
// probe judges for an eye record, the record depends on it; when an
// army's life work is being keyed, the key covers it (with its
// neighbours). The walks along a line can run far from where they started,
// so every point they pass is noted; the judgement's other reads lie a
// step or two beside these points.
// Nobody listens (the edge stage's own scans): nothing to note.
bool listening() { return evaluate::probeitem != NOGROUP || evaluate::lifememotracking; }
// While the edge probe keeps its answers (one round of them), a point
// noted once is noted: the owner judgements of neighbouring walk ends read
// many of the same points.
struct NotedPoints {
  uint64_t round = 0, tracked = 0, generation = 1;
  int item = NOGROUP;
  bool tracking = false;
  uint64_t at[POINTTABLE] = {};
};
NotedPoints noted;

// The generation of the noted points for a round: a new one whenever the
// round, the probe item or the life work's tracking changed since the
// last note.
[[gnu::noinline]] uint64_t renewgeneration(uint64_t round) {
  NotedPoints& n = noted;
  n.round = round;
  n.item = evaluate::probeitem;
  n.tracking = evaluate::lifememotracking;
  n.tracked = evaluate::lifememotrackedruns;
  return ++n.generation;
}

inline uint64_t notedgeneration(uint64_t round) {
  const NotedPoints& n = noted;
  if (round == n.round && evaluate::probeitem == n.item && evaluate::lifememotracking == n.tracking &&
      evaluate::lifememotrackedruns == n.tracked)
    return n.generation;
  return renewgeneration(round);
}

// The notes themselves, out of line: most calls find the point noted.
[[gnu::noinline]] void notereadnow(int p);

// The notes of one walk: whether anybody listens and the generation of the
// noted points are found once, as nothing a walk does between its notes
// changes them (notes add to reading and reach lists only).
struct WalkNotes {
  bool on = false;
  uint64_t generation = 0;  // 0: no round, every note is made
  WalkNotes() {
    on = listening();
    if (!on) return;
    const uint64_t round = evaluate::edgeproberound();
    if (round != 0) generation = notedgeneration(round);
  }
  // p a board point.
  void atboard(int p) const {
    if (!on) return;
    if (generation != 0) {
      if (noted.at[p] == generation) return;
      noted.at[p] = generation;
    }
    notereadnow(p);
  }
  void operator()(int p) const {
    if (onb(p)) atboard(p);
  }
};

// One note outside a walk.
inline void noteread(int p) {
  if (onb(p)) WalkNotes().atboard(p);
}

void notereadnow(int p) {
  notereadpoint(p, evaluate::probeitem);
  evaluate::notedistanceread(p);
  // The judgements read an empty point's neighbour groups and its owner
  // (capturable, captured) through the point: the reader depends on those
  // groups, whose changes of state reach the readers of their stones. No
  // probe item (the life work's tracking alone): no reader to note.
  if (pointgroup[p] != NOGROUP || evaluate::probeitem == NOGROUP) return;
  forneighbours(p, [](int q) {
    if (pointgroup[q] != NOGROUP) notereadpoint(anchorpoint(pointgroup[q]), evaluate::probeitem);
  });
  const int owner = edgeowner[p];
  if (owner < NOGROUP && groupinuse[owner]) notereadpoint(anchorpoint(owner), evaluate::probeitem);
}


int markof(int p) { return onb(p) ? edgemark[p] : MARKFREE; }
bool dead(int g) { return g < NOGROUP && groupstatus[g] == evaluate::CODECAPTURED; }
bool owned(int p) { return markof(p) >= 2 && markof(p) <= 8; }
// A live group of colour c on p.
bool livegroupof(int p, int c) {
  const int g = groupat(p);
  return g < NOGROUP && groupcolor[g] == c && !dead(g);
}
bool groupof(int p, int c) {
  const int g = groupat(p);
  return g < NOGROUP && groupcolor[g] == c;
}

// The colour an owned point counts for: its owner's, the other when the
// owner is captured.
int ownercolour(int p) {
  const int g = edgeowner[p];
  if (g >= NOGROUP) return NOCOLOUR;
  return dead(g) ? 1 - groupcolor[g] : groupcolor[g];
}

void pushactive(int p) { pushvalue(p, evaluate::eyeactive); }

// Queues the first point of eye record r (when r is one in use).
void queuerecord(int r) {
  if (r > 0 && r < evaluate::EYERECORDS && evaluate::eyepoints[r] != ENDLIST) pushactive(listvalue[evaluate::eyepoints[r]]);
}

void edgenotify(int p) {
  using evaluate::eyepoints;
  using evaluate::eyetype;
  using evaluate::pointeye;
  uint16_t records = ENDLIST;
  if (edgeshape[p] != edgeshapecopy[p]) {
    if (edgemark[p] != MARKFREE) pushactive(p);
    forneighbours(p, [&](int e) {
      if (pointgroup[e] != NOGROUP) return;
      if (pointeye[e] != 0) {
        insertsorted(pointeye[e], records);
        return;
      }
      for (uint16_t n = readpoints[e]; n != ENDLIST; n = listnext[n]) {
        const int r = listvalue[n] - evaluate::EYEITEM;
        if (r > 0 && r < evaluate::EYERECORDS && eyepoints[r] != ENDLIST) insertsorted(r, records);
      }
    });
  }
  const int eye = pointeye[p];
  const bool chain = eye != 0 && eye < evaluate::EYERECORDS && eyetype[eye] == 11;
  if (edgeshape[p] != 0 && chain) insertsorted(eye, records);
  if (edgeshape[p] == 0 && edgecount[p] != 0 && !chain) {
    pushactive(p);
    forneighbours(p, [&](int e) {
      if (pointgroup[e] != NOGROUP) return;
      if (pointeye[e] != 0) insertsorted(pointeye[e], records);
      for (int c = 0; c < 2; ++c)
        for (uint16_t n = libgroups[e * 2 + c]; n != ENDLIST; n = listnext[n])
          if (dead(listvalue[n])) pushactive(anchorpoint(listvalue[n]));
    });
  }
  for (uint16_t n = records; n != ENDLIST; n = listnext[n]) {
    const int r = listvalue[n];
    if (r > 0 && r < evaluate::EYERECORDS && eyepoints[r] != ENDLIST) pushactive(listvalue[eyepoints[r]]);
  }
  freelist(records);
}

// (stone, empty points passed) along step from the board point p, or
// NOSQUARE. Walks by (x, y).
int findstone(const WalkNotes& note, int p, EdgeStep step, int& k) {
  k = 0;
  int x = pointx[p], y = pointy[p], line = pointline[p];
  for (int passed = 0; passed < 4; ++passed) {
    x += step.x;
    y += step.y;
    const int n = pointat(x, y);
    if (n == NOSQUARE) return NOSQUARE;
    note.atboard(n);
    if (pointgroup[n] != NOGROUP) {
      k = passed;
      return n;
    }
    const int nline = pointline[n];
    if (nline == 0 || (nline == 1 && line > 1)) return NOSQUARE;
    line = nline;
  }
  return NOSQUARE;
}

// w beside s on t's side with one empty neighbour and one stone of colour
// c next to it.
bool narrow(int w, int c) { return onb(w) && emptynbrs[w] == 1 && colornbrs[w * 2 + c] == 1; }

int edgethreat(const WalkNotes& note, int s, EdgeStep step, EdgeStep along, int t, int k) {
  note(s);
  const int S = groupat(s);
  if (S >= NOGROUP || dead(S)) return 0;
  const int sc = groupcolor[S];
  const int w = go(s, neg(along)), u = go(s, neg(along), 2), v = go(s, neg(along), 3);
  const bool wn = narrow(w, sc);
  if (k < 1) return 1;
  if (groupsize[S] == 1 && libcount[S] == 2 && wn) return 0;
  if (k < 2) return 1;
  if (tactstatus[S] != 0) return 0;
  const int mark = markof(go(t, along));
  if (mark >= 4 && mark != MARKFREE) return 0;
  if (mark == 3) {
    const int h = groupat(go(go(t, along, 2), step));
    if (h < NOGROUP && groupcolor[h] != sc && libcount[h] >= 4) return 0;
  }
  if (!touches(u, sc)) {
    bool markedempty = false;
    if (onb(u))
      forneighbours(u, [&](int e) { markedempty = markedempty || (pointgroup[e] == NOGROUP && edgemark[e] >= 4 && edgemark[e] <= 8); });
    if (wn && (empties(u) == 2 || markedempty)) return 0;
    if (empties(u) == 2) return 0;
  }
  if (k < 3) return 1;
  if (touches(v, sc)) return 1;
  if (wn && empties(v) == 2) return 0;
  if (empties(v) == 2) return 0;
  if (!touches(v, 1 - sc)) return 1;
  if (touches(u, sc)) return 1;
  return 0;
}

// The points around a board point by (x, y): at(i, j) lies i steps along
// and j steps inward, NOSQUARE off the board. The judgements reach a point
// two or three steps away by repeated steps along and inward; each axis
// only ever moves one way in such a chain, so a step that left the board
// leaves it for good and the direct offset gives the same point.
struct EdgeFrame {
  int x, y;
  EdgeStep inward, along;
  EdgeFrame(int p, EdgeStep in, EdgeStep al) : x(pointx[p]), y(pointy[p]), inward(in), along(al) {}
  int at(int i, int j) const { return pointat(x + i * along.x + j * inward.x, y + i * along.y + j * inward.y); }
};

int edgeopening(int p, EdgeStep inward, EdgeStep along, int c) {
  using namespace evaluate;
  const EdgeFrame f(p, inward, along);
  const int a = f.at(1, 0), q = f.at(0, 1);
  if (!touches(p, 1 - c)) {
    auto splitlink = [](int l) {
      return l < LINKS && linkfirst[l] < NOGROUP && linksecond[l] < NOGROUP &&
             grouparmy[linkfirst[l]] != grouparmy[linksecond[l]];
    };
    for (uint16_t n = liblinks[p]; n != ENDLIST; n = listnext[n])
      if (linkstate[listvalue[n]] <= 3 && splitlink(listvalue[n])) return 1;
    if (liblinks[p] == ENDLIST)
      for (uint16_t n = apointlinks[p]; n != ENDLIST; n = listnext[n]) {
        const int l = listvalue[n];
        if (l < LINKS && linkpointcount[l][LINKLIBERTIES] == 0 && linktype[l] == 3 && linkstate[l] <= 3 && splitlink(l)) return 1;
      }
  }
  if (stone(a)) {
    const int A = pointgroup[a];
    if (dead(A) && groupcolor[A] == 1 - c) return 0;
    if (libcount[A] == 1) return 1;
    if (groupsize[A] == 1 && libcount[A] == 2 && pointline[a] > 1)
      for (uint16_t n = grouplibs[A]; n != ENDLIST; n = listnext[n])
        if (listvalue[n] != p && emptynbrs[listvalue[n]] > 1) return 1;
    if (libcount[A] <= 3 && emptynbrs[p] == 3 && empty(q) && livegroupof(f.at(1, 1), 1 - c)) return 1;
    if (pointline[p] <= 1) return 0;
    const int behind = groupat(f.at(1, -1));
    if (behind >= NOGROUP || groupcolor[behind] != 1 - c || dead(behind)) return 0;
    if (lineof(f.at(0, -1)) <= 2) return 1;
    return libcount[behind] <= 2 ? 0 : 1;
  }
  if (!empty(a)) return 0;
  const int qa = f.at(1, 1);
  if (stone(qa)) {
    const int H = pointgroup[qa];
    if (dead(H) || groupcolor[H] != 1 - c) return 0;
    if (touches(a, c)) return 0;
    return emptynbrs[p] > 1 ? 1 : 0;
  }
  if (!empty(qa)) return 0;
  const int r = f.at(2, 1);
  if (pointline[p] == 1) {
    if (lineof(qa) > 1 && livegroupof(r, 1 - c)) return 1;
    if (lineof(qa) > 1 && empty(q) && livegroupof(f.at(1, 2), 1 - c)) return 1;
  }
  if (!(lineof(qa) > 2 && empty(q) && empty(f.at(2, 0)) && empty(f.at(1, -1)))) return 0;
  if (touches(q, 1 - c) && !touches(q, c)) return 1;
  if (!groupof(r, c) && livegroupof(f.at(1, 2), 1 - c)) return 1;
  if (livegroupof(r, 1 - c)) return 1;
  if (!(lineof(r) > 1 && empty(f.at(3, 0)) && empty(r) && !touches(a, c))) return 0;
  return livegroupof(f.at(3, 1), 1 - c) ? 1 : 0;
}

int innerthreat(int p, EdgeStep inward, int c, int G) {
  const int q = go(p, inward);
  if (!touches(p, 1 - c) && empty(q) && touches(q, 1 - c) && edgemark[q] != MARKDISPUTED) {
    const int owner = edgeowner[q];
    if (owner < NOGROUP && groupcolor[owner] == 1 - c && !dead(owner) && !dead(G)) return 1;
  }
  return G < NOGROUP && tactstatus[G] == 2 ? 1 : 0;
}

void edgescan(int from, int to, EdgeStep inward, EdgeStep along, int dirplus, int dirminus) {
  for (int e = from; e != NOSQUARE; e = e == to ? NOSQUARE : go(e, along)) {
    int prevdepth = 0;  // depth of the last marked point of this column; 0: none
    int run = 0;
    int pending[4];
    int pendingcount = 0;
    for (int d = 1; d <= 4; ++d) {
      const int p = go(e, inward, d - 1);
      if (p == NOSQUARE || pointgroup[p] != NOGROUP) break;
      if (edgemark[p] != MARKFREE) {
        const int colour = ownercolour(p);
        int r = pointowner(p, inward, along, dirplus, dirminus, d);
        if (edgecount[p] == 0) {
          ++run;
          for (int i = 0; i < pendingcount; ++i) edgecount[pending[i]] = 9;
        }
        for (int j = prevdepth + 1; j < d; ++j) {
          const int t = go(e, inward, j - 1);
          if (edgemark[t] != MARKFREE) continue;
          edgeshape[t] = static_cast<uint8_t>(edgeshape[t] | (r & 0x1F));
          edgecolour[t] = static_cast<uint8_t>((edgeshape[t] & 0x0E) == 0 ? colour : NOCOLOUR);
          edgenotify(t);
        }
        if (edgemark[p] != MARKDISPUTED && (r & 0x1F) != 1 && (r & EDGEFLAG)) {
          r |= 3;
          edgecolour[p] = static_cast<uint8_t>(colour);
        }
        r &= 0x1F;
        if (edgemark[p] == MARKDISPUTED && !dead(edgeowner[p])) r |= 2;
        if (edgecount[p] == 0) {
          edgeshape[p] = static_cast<uint8_t>(r);
          if (r == 3) edgecolour[p] = static_cast<uint8_t>(colour);
        } else {
          const int old = edgeshape[p];
          if ((old == 1 && r == 0) || (old == 0 && r == 1)) {
            edgeshape[p] = 0;
          } else {
            edgeshape[p] = static_cast<uint8_t>(old | r);
            edgecolour[p] = NOCOLOUR;
          }
        }
        edgecount[p] = static_cast<uint8_t>(edgecount[p] + run);
        if (edgeshape[p] == 0) edgecolour[p] = static_cast<uint8_t>(colour);
        edgenotify(p);
        run = 0;
        pendingcount = 0;
        prevdepth = d;
      }
      if (edgecount[p] == 0 && pointfar[p] > d) {
        ++run;
        pending[pendingcount++] = p;
      }
    }
  }
}

void cornerfill(int k, EdgeStep dx, EdgeStep dy) {
  const int s = go(go(k, dx, 2), dy, 2);
  if (s == NOSQUARE) return;
  if (edgecount[s] > 3 && owned(s)) {
    const int col = groupcolor[edgeowner[s]];
    if (edgeshape[s] == 4 && edgeshape[go(s, neg(dx))] == 4 && edgeshape[go(s, neg(dy))] == 4) edgeshape[s] = 8;
    const int kxy = go(go(k, dx), dy), ky = go(k, dy), kx = go(k, dx);
    const int towards[4][3] = {{kxy, go(kxy, dy), go(kxy, dx)},
                               {ky, go(k, dy, 2), kxy},
                               {kx, go(k, dx, 2), kxy},
                               {k, ky, kx}};
    int filled = 0;
    for (const auto& t : towards) {
      const int p = t[0];
      if (!empty(p) || edgecount[p] != 0) continue;
      edgecount[p] = 9;
      edgeshape[p] = static_cast<uint8_t>(edgeshape[t[1]] | edgeshape[t[2]] | edgeshape[s]);
      if (edgeshape[p] == 0) edgecolour[p] = static_cast<uint8_t>(col);
      ++filled;
    }
    edgecount[s] = static_cast<uint8_t>(edgecount[s] + filled);
    return;
  }
  const int kx = go(k, dx), ky = go(k, dy);
  if (!empty(k) || edgecount[k] != 0 || edgecount[kx] == 0 || edgecount[ky] == 0) return;
  for (const int o : {go(go(k, dx), dy, 2), go(go(k, dx, 2), dy)}) {
    if (!owned(o)) continue;
    edgecount[k] = 9;
    edgeshape[k] = static_cast<uint8_t>(edgeshape[ky] | edgeshape[kx]);
    if (edgeshape[k] == 0) edgecolour[k] = static_cast<uint8_t>(groupcolor[edgeowner[o]]);
    edgecount[o] = static_cast<uint8_t>(edgecount[o] + 1);
    return;
  }
}

void runstage() {
  const int s = boardsize;
  int left = changedleft - 3, right = changedright + 3, top = changedtop - 3, bottom = changedbottom + 3;
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (right > s - 1) right = s - 1;
  if (bottom > s - 1) bottom = s - 1;
  if (top < 5) top = 0;
  if (left < 5) left = 0;
  if (bottom > s - 6) bottom = s - 1;
  if (right > s - 6) right = s - 1;
  if (right < 4) right = 4;
  if (left > s - 5) left = s - 5;
  if (bottom < 4) bottom = 4;
  if (top > s - 5) top = s - 5;
  // The codes as they stood, where the stage may rewrite them: only the
  // rectangle is compared with them below.
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      const int p = y * s + x;
      edgeshapecopy[p] = edgeshape[p];
      edgecountcopy[p] = edgecount[p];
      edgecolourcopy[p] = edgecolour[p];
    }
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      const int p = y * s + x;
      if (pointline[p] > 4) continue;
      edgecount[p] = 0;
      edgeshape[p] = 0;
      edgecolour[p] = NOCOLOUR;
    }
  const EdgeStep east{1, 0}, south{0, 1}, west{-1, 0}, north{0, -1};
  if (top == 0) edgescan(pointat(left, 0), pointat(right, 0), south, east, 2, 1);
  if (bottom == s - 1) edgescan(pointat(left, s - 1), pointat(right, s - 1), north, east, 2, 1);
  if (left == 0) edgescan(pointat(0, top), pointat(0, bottom), east, south, 3, 0);
  if (right == s - 1) edgescan(pointat(s - 1, top), pointat(s - 1, bottom), west, south, 3, 0);
  if (top == 0 && left == 0) cornerfill(pointat(0, 0), east, south);
  if (top == 0 && right == s - 1) cornerfill(pointat(s - 1, 0), west, south);
  if (bottom == s - 1 && left == 0) cornerfill(pointat(0, s - 1), east, north);
  if (bottom == s - 1 && right == s - 1) cornerfill(pointat(s - 1, s - 1), west, north);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if (edgeshape[y * s + x] != edgeshapecopy[y * s + x]) edgenotify(y * s + x);
  // The eye records that read a point's codes (and the record holding it)
  // are judged again when the codes changed, however far the change that
  // moved them: a stone on the edge line rewrites codes along the line.
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      const int p = y * s + x;
      if (edgeshape[p] == edgeshapecopy[p] && edgecount[p] == edgecountcopy[p] && edgecolour[p] == edgecolourcopy[p])
        continue;
      if (evaluate::pointeye[p] != 0) queuerecord(evaluate::pointeye[p]);
      for (uint16_t n = readpoints[p]; n != ENDLIST; n = listnext[n]) queuerecord(listvalue[n] - evaluate::EYEITEM);
    }
  clearchangedrect();
}

}  // namespace

namespace {

// What the codes read of a link through a point (an opening where a link
// that no longer holds joins two armies): kept per link as the stage last
// saw it. A link's state and its groups' armies change in the link and
// split stages without a stone near the edge, so a link whose view moved
// has its points looked at again.
uint8_t linkview[evaluate::LINKS];

uint8_t edgelinkview(int l) {
  using namespace evaluate;
  const int f = linkfirst[l], s = linksecond[l];
  if (f >= NOGROUP || s >= NOGROUP) return 0;
  return static_cast<uint8_t>(1 | (linkstate[l] <= 3 ? 2 : 0) | (grouparmy[f] != grouparmy[s] ? 4 : 0) |
                              (linktype[l] == 3 ? 8 : 0) | (linkpointcount[l][KINDLIB] == 0 ? 16 : 0));
}

void widenmovedlinks() {
  for (int l = 0; l < evaluate::LINKS; ++l) {
    const uint8_t v = edgelinkview(l);
    if (v == linkview[l]) continue;
    linkview[l] = v;
    for (const int kind : {evaluate::KINDLIB, evaluate::KINDA})
      for (uint16_t n = evaluate::linkpoints[l][kind]; n != ENDLIST; n = listnext[n]) {
        const int p = listvalue[n];
        if (onb(p) && pointline[p] <= 4) widenchanged(p, 0);
      }
  }
}

}  // namespace

void remarkedges() {
  widenmovedlinks();
  // An empty rectangle: nothing changed near an edge since the last pass.
  if (changedrectempty()) return;
  runstage();
}

void remarkalledges() {
  changedleft = changedtop = 0;
  changedright = changedbottom = static_cast<int16_t>(boardsize - 1);
  runstage();
}

namespace {

int pointownerafresh(int p, EdgeStep inward, EdgeStep along, int dirplus, int dirminus, int d) {
  if (!onb(p)) return 0;
  noteread(p);
  int G = NOGROUP, c = 0;
  if (libgroups[p * 2] != ENDLIST) {
    G = listvalue[libgroups[p * 2]];
  } else if (libgroups[p * 2 + 1] != ENDLIST) {
    G = listvalue[libgroups[p * 2 + 1]];
  }
  if (G >= NOGROUP) return 0;
  c = groupcolor[G];
  bool isdead = false;
  for (uint16_t n = libgroups[p * 2 + c]; n != ENDLIST; n = listnext[n]) {
    const int g = listvalue[n];
    if (dead(g)) {
      c = 1 - c;
      G = g;
      isdead = true;
      break;
    }
    if (tactstatus[g] == 2) G = g;
  }
  if (!isdead)
    for (uint16_t n = libgroups[p * 2 + 1 - c]; n != ENDLIST; n = listnext[n])
      if (dead(listvalue[n])) {
        G = listvalue[n];
        isdead = true;
        break;
      }
  const EdgeFrame f(p, inward, along);
  const int q = f.at(0, 1);
  const bool inner = stone(q) || (empty(q) && !touches(p, 1 - c) && colornbrs[p * 2 + c] >= 2 && touches(q, c));
  bool closed = false;
  const int a = f.at(-1, 0), b = f.at(1, 0);
  if (pointline[p] != 0) {
    if (d > 1 && pointline[p] == 1) closed = true;
    if (pointline[p] == 1) {
      for (const int x : {a, b})
        if (empty(x) && touches(x, c) && !touches(x, 1 - c)) closed = true;
    } else if (stone(a) && stone(b)) {
      closed = true;
    } else if (stone(a) || stone(b)) {
      const int side = stone(a) ? 1 : -1;
      const int x = side == 1 ? b : a;
      if (onb(x)) {
        const int xi = f.at(side, 1);
        const int y = f.at(2 * side, 0);
        const int yg = groupat(y);
        if (touches(x, c) && !touches(x, 1 - c) &&
            (stone(xi) || !touches(xi, 1 - c) ||
             (pointfar[x] > 1 && yg < NOGROUP && groupcolor[yg] == c && libcount[yg] >= 4)))
          closed = true;
        if (pointfar[p] <= 4 && (pointfar[x] < pointfar[p] || pointline[x] < pointline[p])) closed = true;
        if (pointline[x] > 1 && !touches(x, 1 - c) && !touches(xi, 1 - c) &&
            (touches(xi, c) || (touches(y, c) && !touches(y, 1 - c))))
          closed = true;
      }
    }
  }
  int r;
  if (touches(p, 1 - c)) {
    r = 2;
    if (isdead) {
      r = 0;
    } else if (emptynbrs[p] == 1 && colornbrs[p * 2 + c] >= 2) {
      const uint16_t own = libgroups[p * 2 + c];
      const bool onearmy = own != ENDLIST && (listnext[own] == ENDLIST || grouparmy[listvalue[own]] == grouparmy[listvalue[listnext[own]]]);
      const int e = listvalue[emptynbrlist[p]];
      const int across = go(p, {pointx[p] - pointx[e], pointy[p] - pointy[e]});
      if (onearmy && pointline[e] < pointline[p] && groupof(across, 1 - c)) r = 0;
    }
  } else {
    r = -1;
    if (pointline[p] > 1 || (pointline[p] == 1 && d == 1 && inner))
      if (edgeopening(p, inward, along, c) || edgeopening(p, inward, neg(along), c)) r = 3;
    if (r < 0) r = !inner && !closed ? 1 : 0;
    r += walkline(p, neg(inward), along, c, dirplus, dirminus);
  }
  if (innerthreat(p, inward, c, G)) r |= EDGEFLAG;
  return r;
}

// The kept answers of pointowner and walkline while the edge probe keeps
// its answers: the probes of neighbouring points end on the same edge
// points and walk the same lines. An answer stands for the generation of
// noted points it was found in (one round, item and tracking of the
// probe's memo, inside which nothing a judgement reads changes but by
// reading moves) and its reading position; every point the judgement
// noted is noted already in that generation, so serving the answer leaves
// the notes as a new judgement would.
constexpr int KEPTSLOTS = 2048;
enum KeptKind : uint8_t { KEPTOWNER = 1, KEPTWALK = 2 };
struct KeptAnswer {
  uint64_t generation = 0, position = 0;
  // The arguments packed into one word (see keptanswer); all bits set is
  // no packing of arguments.
  uint64_t arguments = ~uint64_t{0};
  int16_t result = 0;
};
KeptAnswer keptanswers[KEPTSLOTS];

bool unitstep(EdgeStep s) { return s.x >= -1 && s.x <= 1 && s.y >= -1 && s.y <= 1; }

// The answer of afresh() for the arguments, kept or found and kept. extra
// is the colour of a walk or the depth of an owner judgement (0..15).
template <typename F>
int keptanswer(KeptKind kind, int p, EdgeStep step, EdgeStep along, int extra, int dirplus, int dirminus, F&& afresh) {
  const uint64_t round = evaluate::edgeproberound();
  if (round == 0 || !onb(p) || !unitstep(step) || !unitstep(along) || extra < 0 || extra > 15 || dirplus < 0 ||
      dirplus > 3 || dirminus < 0 || dirminus > 3)
    return afresh();
  const uint64_t generation = notedgeneration(round);
  const unsigned stepcode = static_cast<unsigned>((step.x + 1) * 3 + step.y + 1);
  const unsigned alongcode = static_cast<unsigned>((along.x + 1) * 3 + along.y + 1);
  // Each field in bits of its own: the point 0..360, the kind, the step
  // codes 0..8, extra 0..15 and the ray directions 0..3.
  const uint64_t arguments = static_cast<uint64_t>(p) | static_cast<uint64_t>(kind) << 16 |
                             static_cast<uint64_t>(stepcode) << 24 | static_cast<uint64_t>(alongcode) << 28 |
                             static_cast<uint64_t>(extra) << 32 | static_cast<uint64_t>(dirplus) << 40 |
                             static_cast<uint64_t>(dirminus) << 44;
  const unsigned slot = (static_cast<unsigned>(p) * 64u + stepcode * 4u + alongcode * 29u + static_cast<unsigned>(extra) * 7u +
                         static_cast<unsigned>(dirplus * 4 + dirminus) * 13u + kind * 1031u) %
                        KEPTSLOTS;
  KeptAnswer& w = keptanswers[slot];
  if (w.arguments == arguments && w.generation == generation && w.position == readposition) return w.result;
  const uint64_t changes = readchanges;
  const int result = afresh();
  if (readchanges == changes && evaluate::edgeproberound() == round && notedgeneration(round) == generation) {
    w.generation = generation;
    w.position = readposition;
    w.arguments = arguments;
    w.result = static_cast<int16_t>(result);
  }
  return result;
}

int walklineafresh(int p, EdgeStep step, EdgeStep along, int c, int dirplus, int dirminus);
int pointownerafresh(int p, EdgeStep inward, EdgeStep along, int dirplus, int dirminus, int d);

}  // namespace

int walkline(int p, EdgeStep step, EdgeStep along, int c, int dirplus, int dirminus) {
  return keptanswer(KEPTWALK, p, step, along, c, dirplus, dirminus,
                    [&] { return walklineafresh(p, step, along, c, dirplus, dirminus); });
}

int pointowner(int p, EdgeStep inward, EdgeStep along, int dirplus, int dirminus, int d) {
  return keptanswer(KEPTOWNER, p, inward, along, d, dirplus, dirminus,
                    [&] { return pointownerafresh(p, inward, along, dirplus, dirminus, d); });
}

namespace {

int walklineafresh(int p, EdgeStep step, EdgeStep along, int c, int dirplus, int dirminus) {
  if (!onb(p)) return 0;
  if (touches(p, c) && !touches(p, 1 - c)) {
    const int owner = edgeowner[p];
    if (owner < NOGROUP && tactstatus[owner] == 2) return 0;
  }
  const WalkNotes note;
  const EdgeStep back = neg(along);
  int plus = 0, minus = 0, friendly = 0;
  for (int t = p; onb(t);) {
    note.atboard(t);
    if (pointgroup[t] != NOGROUP) break;
    if (colornbrs[t * 2 + c] != 0 && colornbrs[t * 2 + 1 - c] == 0) ++friendly;
    for (int side = 0; side < 2; ++side) {
      const EdgeStep dir = side == 0 ? along : back;
      const int raydir = side == 0 ? dirplus : dirminus;
      int k = 0;
      const int s = findstone(note, t, dir, k);
      const int g = groupat(s);
      if (g >= NOGROUP) continue;
      int& threats = side == 0 ? plus : minus;
      if (!dead(g) && tactstatus[g] != 2 && groupcolor[g] == 1 - c &&
          edgethreat(note, evaluate::raystone[t][raydir], step, dir, t, k))
        ++threats;
      if ((dead(g) || tactstatus[g] == 2) && groupcolor[g] == c && k < 1) ++threats;
    }
    if (plus == 0 && minus == 0 && friendly >= 2) break;
    if (pointline[t] == 0) break;
    if (pointline[t] == 1 && lineof(go(t, neg(step))) == 2) break;
    t = go(t, step);
  }
  return (minus > 0 ? 4 : 0) + (plus > 0 ? 4 : 0);
}

}  // namespace

}  // namespace board
