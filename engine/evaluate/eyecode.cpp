// The one-point eye code: whether a point, seen by itself, is a real eye of
// a colour, a false eye, or an eye that hangs on a ko or a fight, from its
// diagonal points; and the tests the eye evaluators share with it
// (diagonalheld, loneatari, enclosure, ataridefect). Every trial move is
// taken back; movecount is as before.
#include "engine/board/levels.h"
#include "engine/board/reader.h"
#include "engine/board/reading.h"
#include "engine/evaluate/eyes.h"
#include "engine/evaluate/life.h"
#include "engine/evaluate/links.h"

namespace evaluate {

using namespace board;

const uint8_t eyereaddepth[7] = {1, 1, 2, 3, 5, 4, 4};
const uint8_t eyereadbudget[7] = {2, 4, 7, 15, 30, 20, 20};
const uint8_t eyereadwidth[7] = {1, 1, 1, 2, 2, 2, 2};
const uint8_t eyeescapelibs[7] = {1, 1, 1, 1, 3, 3, 3};

namespace {

bool validitem(int item) { return item != NOGROUP && item >= 0 && item < READITEMS; }

// Dead for the eye code: captured, or capturable with the capture already
// on the reading board.
bool deadhere(int g) {
  if (g >= NOGROUP) return false;
  if (groupstatus[g] == CODECAPTURED) return true;
  const int a = attackpoint[g];
  return tactstatus[g] != 0 && a != NOSQUARE && (groupstatus[g] & STATUSMASK) != 1 && stoneof(a, 1 - groupcolor[g]);
}

// A point with four empty neighbours, or three and an open surrounding.
bool wideopen(int q) {
  return emptycount(q) == 4 || (emptycount(q) == 3 && enclosure(q) <= 4 && lineof(q) > 2);
}

int wideneighbours(int d) {
  int count = 0;
  forneighbours(d, [&](int q) { count += pointgroup[q] == NOGROUP && wideopen(q); });
  return count;
}

constexpr int SCRATCH = 48;
constexpr int VITAL14 = 0x4000, VITAL15 = 0x8000;

struct Scratch {
  int points[SCRATCH];
  int count = 0;
  void push(int value) {
    if (count < SCRATCH) points[count++] = value;
  }
};

}  // namespace

int enclosure(int p) {
  if (!isboardpoint(p) || pointgroup[p] != NOGROUP) return 99;
  const int black = colornbrs[p * 2], white = colornbrs[p * 2 + 1];
  if (black == 0 && white == 0) return 99;
  if (black != 0 && white != 0) return 1;
  const int s = black != 0 ? 0 : 1;
  int score = 2 * colornbrs[p * 2 + s];
  if (pointline[p] == 1) score += 2;
  if (pointline[p] == 0) score += 4;
  forneighbours(p, [&](int q) {
    if (pointgroup[q] == NOGROUP && colornbrs[q * 2 + s] != 0 && colornbrs[q * 2 + 1 - s] == 0) ++score;
  });
  return score;
}

int ataridefect(int p, int c) {
  if (!isboardpoint(p)) return 0;
  for (uint16_t n = libgroups[p * 2 + c]; n != ENDLIST; n = listnext[n]) {
    const int g = listvalue[n];
    if (libcount[g] == 1 && (groupsize[g] == 1 || emptynbrs[p] >= 1)) return 1;
  }
  return 0;
}

int loneatari(int p) {
  if (!isboardpoint(p)) return 0;
  int count = 0;
  forneighbours(p, [&](int q) { count += pointgroup[q] != NOGROUP && libcount[pointgroup[q]] == 1; });
  return count == 1 ? 1 : 0;
}

namespace {

// Readings of the stone on a diagonal point for nobody's dependencies (the
// vital point look-ahead judges the same eye spaces around the same stones
// again and again), kept for the pass that made them. A reading follows
// the stones, the ko point, the move count, the level and, among equal
// candidates, the order in which the stones were played (group numbers and
// move numbers): the key holds the stones by both words of readhash and
// the last moves in their order. The reading moves it played are kept too
// and passed to readtrace again when the answer is served, so a listener
// learns the same reach either way. With the memo switched off
// (lifememoon) every reading is made afresh.
constexpr int HELDSLOTS = 1024;
constexpr uint64_t HELDTRACE = 1 << 15;

struct heldreading {
  uint32_t hash[2] = {0, 0};
  int pass = -1, ko = 0, moves = 0, point = 0, colour = 0, esc = 0, level = 0, result = 0;
  uint64_t order = 0, tracestart = 0, tracecount = 0;
};
heldreading held[HELDSLOTS];
uint16_t heldtrace[HELDTRACE];
uint64_t heldtraced = 0;  // reading moves written into heldtrace so far
void (*heldlistener)(int) = nullptr;

void traceheld(int point) {
  heldtrace[heldtraced++ % HELDTRACE] = static_cast<uint16_t>(point);
  if (heldlistener != nullptr) heldlistener(point);
}

// Whether the owner of g (the stone on d) is captured with c moving first.
// The last moves (point and colour) in their order.
uint64_t lastmoves() {
  uint64_t h = 0;
  for (int k = std::max(0, movecount - 6); k < movecount; ++k)
    h = h * 0x100000001B3ULL ^ static_cast<uint64_t>(movesquare[k] * 2 + movecolor[k] + 1);
  return h;
}

int readdiagonal(int g, int d, int c, int esc, int lvl) {
  const uint64_t order = lastmoves();
  uint32_t mix = readhash[0] * 0x9E3779B1u ^ readhash[1] ^ static_cast<uint32_t>(d) * 0x85EBCA77u ^
                 static_cast<uint32_t>(c + 2 * esc);
  mix ^= mix >> 15;
  heldreading& h = held[mix % HELDSLOTS];
  if (lifememoon && h.pass == evalpasses && h.hash[0] == readhash[0] && h.hash[1] == readhash[1] && h.ko == kopoint &&
      h.moves == movecount && h.point == d && h.colour == c && h.esc == esc && h.level == lvl && h.order == order &&
      heldtraced - h.tracestart <= HELDTRACE) {
    if (readtrace != nullptr)
      for (uint64_t i = 0; i < h.tracecount; ++i) readtrace(heldtrace[(h.tracestart + i) % HELDTRACE]);
    return h.result;
  }
  const uint64_t start = heldtraced;
  heldlistener = readtrace;
  readtrace = traceheld;
  uint16_t first = NOSQUARE;
  const int result =
      readtactics(g, eyereaddepth[lvl], eyereadbudget[lvl], esc, eyereadwidth[lvl], c, NOGROUP, first, 1 - c) == 1 ? 1 : 0;
  readtrace = heldlistener;
  heldlistener = nullptr;
  if (heldtraced - start <= HELDTRACE) {
    h.hash[0] = readhash[0];
    h.hash[1] = readhash[1];
    h.pass = evalpasses;
    h.ko = kopoint;
    h.moves = movecount;
    h.point = d;
    h.colour = c;
    h.esc = esc;
    h.level = lvl;
    h.order = order;
    h.result = result;
    h.tracestart = start;
    h.tracecount = heldtraced - start;
  }
  return result;
}

// The answers of diagonalheld without a reading item while a
// DiagonalMemoScope stands: per point and colour, good while the reading
// position they were found on stands again with the same escape limit and
// the same listener of reading moves, which heard the moves when the
// answer was found (the life memo's listener keeps a set of points, so
// hearing them again within the scope teaches it nothing). A scope's work
// changes no stone, status or mark but by reading moves.
struct DiagonalMemo {
  int depth = 0;
  uint32_t round = 0;
  uint32_t stamp[POINTTABLE][2] = {};
  uint64_t position[POINTTABLE][2] = {};
  int16_t moves[POINTTABLE][2] = {};
  int8_t esc[POINTTABLE][2] = {};
  int8_t answer[POINTTABLE][2] = {};
  void (*listener[POINTTABLE][2])(int) = {};
};
DiagonalMemo diagonalmemo;

int diagonalafresh(int d, int c, int item, int esc);

}  // namespace

DiagonalMemoScope::DiagonalMemoScope() {
  if (diagonalmemo.depth++ == 0) ++diagonalmemo.round;
}

DiagonalMemoScope::~DiagonalMemoScope() {
  if (--diagonalmemo.depth == 0) ++diagonalmemo.round;
}

int diagonalheld(int d, int c, int item, int esc) {
  DiagonalMemo& m = diagonalmemo;
  if (m.depth == 0 || validitem(item) || !lifememoon || !isboardpoint(d) || c < 0 || c > 1)
    return diagonalafresh(d, c, item, esc);
  if (m.stamp[d][c] == m.round && m.position[d][c] == readposition && m.moves[d][c] == movecount &&
      m.esc[d][c] == esc && m.listener[d][c] == readtrace)
    return m.answer[d][c];
  const uint32_t round = m.round;
  const uint64_t position = readposition;
  const int answer = diagonalafresh(d, c, item, esc);
  if (m.round == round && readposition == position) {
    m.stamp[d][c] = round;
    m.position[d][c] = position;
    m.moves[d][c] = static_cast<int16_t>(movecount);
    m.esc[d][c] = static_cast<int8_t>(esc);
    m.answer[d][c] = static_cast<int8_t>(answer);
    m.listener[d][c] = readtrace;
  }
  return answer;
}

namespace {

int diagonalafresh(int d, int c, int item, int esc) {
  if (!isboardpoint(d) || pointgroup[d] != NOGROUP) return 1;
  // A captured opponent group beside d holds it for the owner. The point's
  // recorded owner is not asked: beside stones of both colours it is
  // whichever group last took the point, which follows the order of
  // earlier work, not the position.
  bool capturedbeside = false;
  for (uint16_t n = libgroups[d * 2 + 1 - c]; n != ENDLIST; n = listnext[n]) {
    const int h = listvalue[n];
    notereadpoint(anchorpoint(h), item);
    if (groupstatus[h] == CODECAPTURED) capturedbeside = true;
  }
  if (capturedbeside) return 1;
  if (emptynbrs[d] == 4) return 0;
  if (emptynbrs[d] == 3 && wideneighbours(d) > 1) return 0;
  if (d == kopoint) return 2;
  // The edge codes of d can change with a stone far along its line: the
  // reader is told through d.
  notereadpoint(d, item);
  const int enc = enclosure(d);
  if (enc >= 4 && enc <= 8 && edgecount[d] > 0 && edgeshape[d] == 0) return 1;
  const int n = movecount;
  if (n >= READMOVELIMIT) return 1;
  movesquare[n] = static_cast<int16_t>(d);
  movecolor[n] = static_cast<uint8_t>(1 - c);
  addreadpoint(d, item);
  if (!quickplay(n)) {
    quickundo(n);
    return 1;
  }
  movecount = n + 1;
  int result;
  const int g = pointgroup[d];
  if (groupfirst[g] >= 0 && nextstone[groupfirst[g]] >= 0) notereadpoint(movesquare[nextstone[groupfirst[g]]], item);
  if (libcount[g] == 1) {
    result = listvalue[grouplibs[g]] == kopoint ? 2 : cancaptureback(g) ? 0 : 1;
  } else if (libcount[g] > esc) {
    result = 0;
  } else {
    int open = 0;
    for (uint16_t l = grouplibs[g]; l != ENDLIST; l = listnext[l]) open += emptynbrs[listvalue[l]] > 2;
    if (esc < 3 && open > 1) {
      result = 0;
    } else {
      const int lvl = tablelevel();
      uint16_t first = NOSQUARE;
      if (validitem(item))
        result = readtactics(g, eyereaddepth[lvl], eyereadbudget[lvl], esc, eyereadwidth[lvl], c, item, first, 1 - c) == 1
                     ? 1
                     : 0;
      else
        result = readdiagonal(g, d, c, esc, lvl);
    }
  }
  movecount = n;
  quickundo(n);
  return result;
}

}  // namespace

int eyecode(int p, int c, int record, int flag, int item, int esc) {
  if (!isboardpoint(p) || c < 0 || c > 1) return 0;
  const int o = 1 - c;
  int held = 0, lost = 0;
  if (pointline[p] == 0) {
    held = 2;
    lost = 1;
  } else if (pointline[p] == 1) {
    held = 1;
    lost = 1;
  }
  int unsettled = 0, kos = 0, kind = 1;
  bool outlet = false;
  Scratch scratch;
  uint16_t pending = ENDLIST, capture = ENDLIST;

  if (pointgroup[p] == NOGROUP)
    for (uint16_t n = libgroups[p * 2 + c]; n != ENDLIST; n = listnext[n]) {
      const int g = listvalue[n];
      notereadpoint(anchorpoint(g), item);
      if (libcount[g] != 2) continue;
      bool enemyatari = false;
      for (uint16_t e = enemygroups[g]; e != ENDLIST; e = listnext[e]) enemyatari = enemyatari || libcount[listvalue[e]] == 1;
      if (enemyatari) continue;
      for (uint16_t l = grouplibs[g]; l != ENDLIST; l = listnext[l])
        if (listvalue[l] != p) insertsorted(listvalue[l], capture);
    }

  fordiagonals(p, [&](int d) {
    const int g = pointgroup[d];
    if (g != NOGROUP) {
      notereadpoint(d, item);
      if (groupcolor[g] == c) {
        if (deadhere(g)) ++lost;
        else ++held;
        return;
      }
      if (deadhere(g)) {
        ++held;
        return;
      }
      if (tactstatus[g] == 0 && libcount[g] != 1) {
        ++lost;
        return;
      }
      if (tactstatus[g] == 0 && libcount[g] == 1 && cancaptureback(g)) {
        ++lost;
        return;
      }
      const int L = grouplibs[g] != ENDLIST ? listvalue[grouplibs[g]] : NOSQUARE;
      if (L != NOSQUARE && L == kopoint) {
        ++kos;
        kind = 1;
        scratch.push(L);
      } else if (L != NOSQUARE && libcount[g] == 1 && groupsize[g] == 1 && emptynbrs[L] == 0 && colornbrs[L * 2 + c] == 0 &&
                 loneatari(L)) {
        ++kos;
        kind = 2;
        scratch.push(L);
      } else {
        ++unsettled;
        ++lost;
        const int A = attackpoint[g], D = defendpoint[g];
        if (tactstatus[g] != 0 && isempty(A)) {
          if (isempty(D) && D != A) {
            scratch.push(A | VITAL15);
            scratch.push(D | VITAL14);
          } else {
            scratch.push(A);
          }
        } else {
          for (uint16_t l = grouplibs[g]; l != ENDLIST && scratch.count <= 18; l = listnext[l]) scratch.push(listvalue[l]);
        }
      }
      return;
    }
    if (d == kopoint) {
      ++kos;
      kind = 4;
      scratch.push(d);
      return;
    }
    if (emptynbrs[d] > 2) {
      if (wideneighbours(d) > 1) scratch.push(d);
      else insertsorted(d, pending);
      return;
    }
    if (emptynbrs[d] == 2 || colornbrs[d * 2 + o] != 0 || colornbrs[d * 2 + c] == 0) {
      notereadpoint(d, item);
      pushvalue(d, pending);
      return;
    }
    // At most one empty neighbour, only owner stones next to d.
    notereadpoint(d, item);
    if (emptynbrs[d] == 1) {
      const int q = listvalue[emptynbrlist[d]];
      notereadpoint(q, item);  // its neighbours decide whether it is an outlet
      if (colornbrs[q * 2 + o] != 0 || emptynbrs[q] == 4) {
        outlet = true;
        if (flag) addeyevital(record, q | VITAL14);
      }
    }
    bool settled = false, ended = false;
    forneighbours(d, [&](int n) {
      if (settled || ended) return;
      const int h = pointgroup[n];
      // What follows reads n's neighbours and the liberties and size of
      // the groups there (a string that grows or shrinks elsewhere changes
      // the verdict without touching d).
      if (h == NOGROUP) addreadpoint(n, item);
      else notereadpoint(anchorpoint(h), item);
      if (h == NOGROUP) {
        if (emptynbrs[n] != 1 || colornbrs[n * 2 + c] != 0) return;
        bool shortopponent = false;
        for (uint16_t k = libgroups[n * 2 + o]; k != ENDLIST; k = listnext[k]) shortopponent = shortopponent || libcount[listvalue[k]] == 1;
        if (shortopponent) return;
        ++kos;
        kind = 4;
        scratch.push(d);
        settled = true;
        return;
      }
      if (libcount[h] == 1) {
        if (groupsize[h] == 1 && emptynbrs[d] == 0 && loneatari(d)) {
          ++kos;
          kind = 3;
          scratch.push(d);
          for (uint16_t e = enemygroups[h]; e != ENDLIST; e = listnext[e])
            if (libcount[listvalue[e]] == 1) scratch.push(listvalue[grouplibs[listvalue[e]]]);
          settled = true;
        }
        ended = true;
        return;
      }
      if (libcount[h] == 2 && groupsize[h] == 1) {
        int L = NOSQUARE;
        for (uint16_t l = grouplibs[h]; l != ENDLIST; l = listnext[l])
          if (listvalue[l] != d) L = listvalue[l];
        // L's neighbours and the liberties of the groups beside it decide.
        if (L != NOSQUARE) addreadpoint(L, item);
        if (L != NOSQUARE && (colornbrs[L * 2 + o] != 0 || emptynbrs[L] >= 2 || ataridefect(L, c))) {
          scratch.push(d);
          if (flag) addeyevital(record, L | VITAL14);
        }
      }
    });
    if (!settled) pushvalue(d, pending);
  });

  if (lost < unsettled + 2 && held < 3)
    for (uint16_t n = pending; n != ENDLIST && held < 3; n = listnext[n]) {
      const int d = listvalue[n];
      if (diagonalheld(d, c, item, esc) == 1) ++held;
      else scratch.push(d);
    }
  freelist(pending);
  if (unsettled > 1) --lost;

  int code;
  if (held >= 4) code = 11;
  else if (held == 3) code = outlet && lost > 0 ? 10 : 11;
  else if (held == 2 && lost == 2) code = unsettled == 0 ? 0 : kos == 1 ? 5 + kind : 3;
  else if (held == 2 && lost == 1 && unsettled == 0) code = kos == 1 ? 5 + kind : 3;
  else if (held == 2 && lost <= 1) code = kos > 1 || (kos == 1 && (kind == 1 || kind == 2)) ? 9 : 10;
  else if (held == 2) code = 0;
  else if (held <= 1 && lost >= 2) code = 0;
  else if (held == 1 && lost == 1) code = 2;
  else if (held == 0 && lost == 1) code = 1;
  else if (held == 0) code = 4;
  else code = kos == 2 ? 10 : kos == 1 ? 5 + kind : 5;

  if (flag && code <= 10 && (code >= 2 || unsettled > 0))
    for (int i = 0; i < scratch.count; ++i) {
      const int s = scratch.points[i];
      addeyevital(record, s);
      const int x = s & ~(VITAL14 | VITAL15);
      if (!isboardpoint(x)) continue;
      // Which further points are vital follows x's neighbours, their
      // groups' liberties and the neighbours of its empty neighbours.
      addreadpoint(x, item);
      for (uint16_t e = emptynbrlist[x]; e != ENDLIST; e = listnext[e]) notereadpoint(listvalue[e], item);
      if (pointgroup[x] == NOGROUP && emptynbrs[x] == 0 && colornbrs[x * 2 + o] == 1 && libgroups[x * 2 + o] != ENDLIST &&
          libcount[listvalue[libgroups[x * 2 + o]]] == 3) {
        for (uint16_t l = grouplibs[listvalue[libgroups[x * 2 + o]]]; l != ENDLIST; l = listnext[l]) addeyevital(record, listvalue[l]);
      }
      if ((colornbrs[x * 2] == 0 || colornbrs[x * 2 + 1] == 0) && emptynbrs[x] == 2)
        for (uint16_t e = emptynbrlist[x]; e != ENDLIST; e = listnext[e]) {
          const int y = listvalue[e];
          if ((colornbrs[y * 2] != 0 && colornbrs[y * 2 + 1] != 0) || emptynbrs[y] > 2) addeyevital(record, y);
        }
    }

  if (held < 3 && code > 5)
    for (uint16_t n = capture; n != ENDLIST; n = listnext[n]) {
      const int L = listvalue[n];
      if (insorted(L, emptynbrlist[p]) || !isempty(L) || movecount >= READMOVELIMIT) continue;
      const int m = movecount;
      movesquare[m] = static_cast<int16_t>(L);
      movecolor[m] = static_cast<uint8_t>(o);
      addreadpoint(L, item);
      if (quickplay(m)) {
        const int g = pointgroup[L];
        forstones(g, [&](int t) { notereadpoint(t, item); });
        bool hit = false;
        if (libcount[g] > 1)
          for (uint16_t e = enemygroups[g]; e != ENDLIST; e = listnext[e]) {
            const int h = listvalue[e];
            hit = hit || (libcount[h] == 1 && listvalue[grouplibs[h]] == p);
          }
        if (hit) {
          if (flag) addeyevital(record, L | VITAL14);
          code = 5;
          if (flag && libcount[g] == 2)
            for (uint16_t l = grouplibs[g]; l != ENDLIST; l = listnext[l]) {
              const int M = listvalue[l];
              if (emptynbrs[M] > 1 || colornbrs[M * 2 + c] != 0) addeyevital(record, M | VITAL15);
            }
        }
      }
      quickundo(m);
    }
  freelist(capture);
  return code;
}

}  // namespace evaluate
