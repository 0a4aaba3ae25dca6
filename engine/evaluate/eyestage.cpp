// The eye stage: its work queue, the test where records may start, the
// dispatch to the evaluators; the one-point eye, the corner records and the
// small predicates the evaluators share.
#include <array>
#include <limits>

#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/reader.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/eyes.h"
#include "engine/evaluate/eyeshapes.h"
#include "engine/evaluate/links.h"
#include "engine/evaluate/services.h"

namespace evaluate {

using namespace board;

const uint8_t eyesavedepth[7] = {1, 1, 2, 3, 3, 2, 2};
const uint8_t eyesavebudget[7] = {1, 2, 3, 3, 10, 5, 5};

namespace {

// The one-point eye values by eye code 0..11.
constexpr int8_t onesure[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8};
constexpr int8_t onemax[12] = {0, 0, 4, 8, 4, 8, 3, 3, 8, 8, 8, 8};
constexpr int8_t onemin[12] = {0, 0, 0, 0, 0, 0, 0, 0, 5, 5, 8, 8};
constexpr int8_t onehold[12] = {0, 0, 0, 0, 0, 0, 0, 0, 8, 8, 8, 8};
constexpr int8_t oneko[12] = {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 0, 0};

// A surrounding group that a tactical fight decides: the opponent's
// capturing moves spoil the eye, the owner's saving moves secure it.
void weakowner(int g, int p, int c, int r, int item, int esc) {
  eyemin[r] = tactstatus[g] == 2 ? 0 : 4;
  if (tactstatus[g] != 2) eyeko[r] = 4;
  eyesure[r] = 0;
  uint16_t captures = movechoice::capturemoves(g, item);
  for (uint16_t n = captures; n != ENDLIST; n = listnext[n])
    if (listvalue[n] != PASS) addeyevital(r, listvalue[n] | 0x4000);
  uint16_t saves = readlinedefend(g, item);
  const int o = 1 - c;
  for (uint16_t n = saves; n != ENDLIST; n = listnext[n]) {
    const int u = listvalue[n];
    if (u == PASS || u == p || !isboardpoint(u)) continue;
    if (tryread(u, c, anchorpoint(g), o, o, eyesavedepth[tablelevel()], eyesavebudget[tablelevel()], esc, item) == 0)
      addeyevital(r, u | 0x8000);
  }
  freelist(captures);
  freelist(saves);
}

}  // namespace

void onepointeye(int p, int c, int r, int item, int flag, int esc) {
  if (r <= 0 || r >= EYERECORDS || !isempty(p)) return;
  eyetype[r] = 1;
  insertsorted(p, eyepoints[r]);
  const int k = eyecode(p, c, r, 1, item, esc);
  eyesure[r] = onesure[k];
  eyemax[r] = onemax[k];
  eyemin[r] = onemin[k];
  eyehold[r] = onehold[k];
  eyeko[r] = oneko[k];
  if (eyemin[r] == 8) {
    // A sure-looking eye is only as safe as the groups around it.
    uint16_t groups = ENDLIST;
    copylist(libgroups[p * 2 + c], groups);
    for (uint16_t n = groups; n != ENDLIST; n = listnext[n]) {
      const int g = listvalue[n];
      const int d = defendpoint[g];
      if (flag && tactstatus[g] != 0 && isempty(d)) {
        weakowner(g, p, c, r, item, esc);
        break;
      }
      if (libcount[g] == 1) {
        eyemin[r] = 0;
        eyesure[r] = 0;
        addeyevital(r, listvalue[grouplibs[g]] | 0x4000);
      }
    }
    freelist(groups);
  } else if (eyemax[r] == 8) {
    // An owner move on a short diagonal passage can make a second half eye.
    fordiagonals(p, [&](int d) {
      if (isempty(d) && colourcount(d, 1 - c) == 0 && emptycount(d) == 2 && eyecode(d, c, r, 0, item, esc) >= 5)
        eyemax[r] += 4;
    });
  }
}

namespace {

// Adds the plain vital point x to the corner record r and indexes it. A
// neighbour of the corner that holds a stone is no place to play: like the
// stage's own records, corner records keep only empty vital points.
void cornervital(int r, int x) {
  if (!isempty(x)) return;
  if (insertsorted(x, eyevital[r]) == 1) pushvalue(r, vitaleyes[x]);
}

void cornerpoint(int r, int x) {
  insertsorted(x, eyepoints[r]);
  pointeye[x] = static_cast<uint16_t>(r);
}

// A side of a corner block is closed when the point two steps out along the
// edge cannot be used by the other colour and the point beside it is the
// owner's. Points off the board close nothing.
bool sideclosed(int e, int f, int s) {
  if (!isempty(e) || !isboardpoint(f)) return false;
  if (colourcount(e, 1 - s) != 0 && emptycount(e) != 1) return false;
  return stoneof(f, s) || (isempty(f) && colourcount(f, 1 - s) == 0);
}

}  // namespace

void cornereyes() {
  if (boardsize < 3) return;
  const int corners[4] = {0, boardsize - 1, boardpoints - boardsize, boardpoints - 1};
  for (int k = 0; k < 4; ++k) {
    const int c0 = corners[k];
    const int rs = k < 2 ? boardsize : -boardsize;
    const int cs = k % 2 == 0 ? 1 : -1;
    const int a = c0 + rs, b = c0 + cs, d = c0 + rs + cs;
    if (pointeye[c0] != 0 || pointeye[a] != 0 || pointeye[b] != 0 || !isempty(c0)) continue;
    if (isempty(d)) {
      const int enc = enclosure(d);
      if (!isempty(a) || !isempty(b) || enc < 4 || enc > 6 || pointeye[d] != 0) continue;
      const int r = takeeyerecord();
      if (r == 0) return;
      eyeside[r] = colourcount(d, 1) > 0 ? 1 : 0;
      eyetype[r] = 9;
      eyemax[r] = 8;
      eyemin[r] = eyehold[r] = eyesure[r] = eyeko[r] = 0;
      for (int x : {c0, a, b, d}) cornerpoint(r, x);
      cornervital(r, a);
      cornervital(r, b);
      continue;
    }
    const int s = groupcolor[pointgroup[d]];
    const int ea = enclosure(a), eb = enclosure(b);
    if (!((ea >= 4 && isempty(b)) || (eb >= 4 && isempty(a)))) continue;
    const int r = takeeyerecord();
    if (r == 0) return;
    cornerpoint(r, c0);
    eyeside[r] = static_cast<uint8_t>(s);
    bool aclosed = false, bclosed = false;
    if (ea >= 4) {
      cornerpoint(r, a);
      cornervital(r, b);
      aclosed = sideclosed(c0 + 2 * rs, c0 + 2 * rs + cs, s);
    }
    if (eb >= 4) {
      cornerpoint(r, b);
      cornervital(r, a);
      bclosed = sideclosed(c0 + 2 * cs, c0 + 2 * cs + rs, s);
    }
    eyetype[r] = 9;
    eyemax[r] = 8;
    eyemin[r] = eyehold[r] = eyeko[r] = 0;
    eyesure[r] = 0;
    if (aclosed && bclosed) {
      // Closed on both sides the block is an eye whoever moves first; the
      // value held after an answer is never below that.
      eyemin[r] = eyehold[r] = 8;
    } else {
      cornervital(r, a);
      cornervital(r, b);
    }
  }
}

int capturedlibgroup(int p, int c) {
  if (!isboardpoint(p)) return 0;
  for (uint16_t n = libgroups[p * 2 + c]; n != ENDLIST; n = listnext[n])
    if (groupstatus[listvalue[n]] == CODECAPTURED) return 1;
  return 0;
}

int enemyinatari(int g) {
  if (g < 0 || g >= NOGROUP) return 0;
  for (uint16_t n = enemygroups[g]; n != ENDLIST; n = listnext[n])
    if (libcount[listvalue[n]] == 1) return 1;
  return 0;
}

int libgroupinatari(int p, int c) {
  if (!isboardpoint(p)) return 0;
  for (uint16_t n = libgroups[p * 2 + c]; n != ENDLIST; n = listnext[n])
    if (libcount[listvalue[n]] == 1) return 1;
  return 0;
}

int eyecandidate(int p, int g) {
  if (!isboardpoint(p)) return 0;
  if (g != NOGROUP) return groupstatus[g] == CODECAPTURED || tactstatus[g] != 0 ? 1 : 0;
  int side = 2;
  for (int c = 0; c < 2; ++c)
    for (uint16_t n = libgroups[p * 2 + c]; n != ENDLIST; n = listnext[n]) {
      side = c;
      if (groupstatus[listvalue[n]] == CODECAPTURED) return 0;
    }
  const int black = colourcount(p, 0), white = colourcount(p, 1);
  if ((black != 0 && white != 0) || (black == 0 && white == 0)) return 0;
  if (side < 2 && colourcount(p, side) != 0 && ineyespace(p, side, NOARMY)) return 1;
  if (side == 2) return 0;
  for (uint16_t n = emptynbrlist[p]; n != ENDLIST; n = listnext[n]) {
    const int q = listvalue[n];
    if (emptycount(q) != 1 || colourcount(q, 1 - side) != 0) continue;
    if (!capturedlibgroup(q, side)) return 1;
  }
  return 0;
}

namespace {

// Sets the edge probe's reading item for one evaluation and puts the
// caller's back afterwards.
struct ProbeItem {
  int saved;
  explicit ProbeItem(int item) : saved(probeitem) { probeitem = item; }
  ~ProbeItem() { probeitem = saved; }
  ProbeItem(const ProbeItem&) = delete;
  ProbeItem& operator=(const ProbeItem&) = delete;
};

}  // namespace

void evaluateeye(int p, int r, int item, int flag, int esc) {
  if (r <= 0 || r >= EYERECORDS) return;
  const ProbeItem probe(item);
  const ProbeMemoScope probes;
  eyetype[r] = 12;
  if (!eyecandidate(p, pointgroup[p])) {
    eyemax[r] = eyemin[r] = eyesure[r] = eyehold[r] = eyeko[r] = 0;
    return;
  }
  eyehold[r] = 0;
  eyeko[r] = 0;
  const int g = pointgroup[p];
  const int c = g != NOGROUP ? 1 - groupcolor[g] : colourcount(p, 0) != 0 ? 0 : 1;
  eyeside[r] = static_cast<uint8_t>(c);
  const int o = 1 - c;
  if (g != NOGROUP) {
    if (groupstatus[g] == CODECAPTURED) gathereyespace(r, p, NOARMY, c, item, flag, esc);
    else livestoneeye(p, g, c, r, item, esc);
  } else if (emptycount(p) == 0) {
    onepointeye(p, c, r, item, flag, esc);
  } else if (emptycount(p) == 1) {
    const int q = listvalue[emptynbrlist[p]];
    if (emptycount(q) == 1 && colourcount(q, o) == 0) twopointeye(p, q, c, r, item, flag, esc);
    else if (emptycount(q) == 2 && colourcount(q, o) == 0) threepointeye(p, q, p, c, r, item, flag, esc);
    else openpointeye(p, q, p, c, r, item, flag, esc);
  } else if (emptycount(p) == 2) {
    corridoreye(p, c, r, item, flag, esc);
  } else {
    int dead = NOSQUARE;
    for (uint16_t n = emptynbrlist[p]; n != ENDLIST && dead == NOSQUARE; n = listnext[n]) {
      const int q = listvalue[n];
      if (emptycount(q) == 1 && colourcount(q, o) == 0) dead = q;
    }
    if (dead != NOSQUARE) {
      openpointeye(dead, p, p, c, r, item, flag, esc);
    } else {
      // The owner groups are an unordered list: the first one met stands
      // for the army of the space.
      int a = NOARMY;
      if (libgroups[p * 2 + c] != ENDLIST) a = grouparmy[listvalue[libgroups[p * 2 + c]]];
      if (ineyespace(p, c, a)) gathereyespace(r, p, a, c, item, flag, esc);
    }
  }
  if (eyehold[r] < eyemin[r]) eyehold[r] = eyemin[r];
}

namespace {

// The candidate test of collecteyework, once per point and call: the work
// list names a point many times (itself, as a neighbour of its
// neighbours), and nothing the collection does changes the answer.
int candidateserial = 0;
std::array<int, POINTTABLE> candidatestamp{};
std::array<uint8_t, POINTTABLE> candidateanswer{};

int candidate(int x) {
  if (!isboardpoint(x)) return 0;
  if (candidatestamp[x] != candidateserial) {
    candidatestamp[x] = candidateserial;
    candidateanswer[x] = static_cast<uint8_t>(eyecandidate(x, pointgroup[x]));
  }
  return candidateanswer[x];
}

// Inserts into the sorted list R the record of x, when it has one.
void addrecord(int x, uint16_t& R) {
  if (isboardpoint(x) && pointeye[x] != 0) insertsorted(pointeye[x], R);
}

// A changed point x: its record is judged again, or it is queued as a new
// start point together with the records of its empty neighbours.
void examine(int x, uint16_t& R) {
  if (!isboardpoint(x)) return;
  if (pointeye[x] != 0) {
    insertsorted(pointeye[x], R);
  } else if (candidate(x)) {
    insertsorted(x, eyeactive);
    if (pointgroup[x] == NOGROUP)
      for (uint16_t n = emptynbrlist[x]; n != ENDLIST; n = listnext[n]) addrecord(listvalue[n], R);
  }
}

}  // namespace

void collecteyework() {
  if (candidateserial == std::numeric_limits<int>::max()) {
    candidatestamp.fill(0);
    candidateserial = 0;
  }
  ++candidateserial;
  uint16_t R = ENDLIST, P = ENDLIST;
  for (uint16_t n = eyeactive; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    if (!isboardpoint(p)) continue;
    if (pointeye[p] != 0) insertsorted(pointeye[p], R);
    else if (candidate(p)) insertsorted(p, P);
    for (uint16_t m = emptynbrlist[p]; m != ENDLIST; m = listnext[m]) {
      const int q = listvalue[m];
      if (pointeye[q] == 0) {
        if (candidate(q)) insertsorted(q, P);
      } else if (pointeye[q] != pointeye[p]) {
        insertsorted(pointeye[q], R);
      }
    }
  }
  freelist(eyeactive);
  eyeactive = P;
  for (int i = 0; i < changedcount && i < CHANGEDCAP; ++i) {
    const int p = changedpoints[i];
    if (!isboardpoint(p)) continue;
    fordiagonals(p, [&](int d) { addrecord(d, R); });
    if (pointeye[p] != 0) {
      insertsorted(pointeye[p], R);
    } else if (candidate(p)) {
      insertsorted(p, eyeactive);
      if (pointgroup[p] == NOGROUP)
        for (uint16_t m = emptynbrlist[p]; m != ENDLIST; m = listnext[m]) addrecord(listvalue[m], R);
    }
    forneighbours(p, [&](int n) {
      examine(n, R);
      if (pointgroup[n] == NOGROUP)
        forneighbours(n, [&](int m) {
          if (m != p) examine(m, R);
        });
    });
  }
  for (uint16_t n = R; n != ENDLIST; n = listnext[n]) {
    const int r = listvalue[n];
    if (r <= 0 || r >= EYERECORDS) continue;
    for (uint16_t m = eyepoints[r]; m != ENDLIST; m = listnext[m]) pushvalue(listvalue[m], eyeactive);
  }
  freelist(R);
}

namespace {

// The flood of an eye space stops at points whose owner groups stand in
// another army than the space's, so a space is cut where the armies
// around it part. Armies join and split without a stone moving next to
// the space (a link that comes to hold, a cut elsewhere): the liberties of
// a group whose army is no longer the one the last stage saw (by the
// lowest stone of the army) are looked at again, and so are the records
// that read the group (whether a link of it joins two armies).
void queuearmychanges() {
  static int16_t seen[GROUPSLOTS];
  static int16_t armylow[NOARMY];
  for (int a = 0; a < NOARMY; ++a) armylow[a] = static_cast<int16_t>(NOSQUARE);
  for (int g = 0; g < groupcount && g < NOGROUP; ++g) {
    if (!groupinuse[g] || grouparmy[g] >= NOARMY) continue;
    armylow[grouparmy[g]] = static_cast<int16_t>(std::min<int>(armylow[grouparmy[g]], lowestpoint(g)));
  }
  for (int g = 0; g < groupcount && g < NOGROUP; ++g) {
    if (!groupinuse[g]) continue;
    const int16_t low = grouparmy[g] < NOARMY ? armylow[grouparmy[g]] : static_cast<int16_t>(-1);
    if (low == seen[g]) continue;
    seen[g] = low;
    for (uint16_t n = grouplibs[g]; n != ENDLIST; n = listnext[n]) pushvalue(listvalue[n], eyeactive);
    forstones(g, [](int t) {
      for (uint16_t n = readpoints[t]; n != ENDLIST; n = listnext[n]) {
        const int r = listvalue[n] - EYEITEM;
        if (r > 0 && r < EYERECORDS && eyepoints[r] != ENDLIST) pushvalue(listvalue[eyepoints[r]], eyeactive);
      }
    });
  }
}

}  // namespace

void eyestage() {
  queuearmychanges();
  collecteyework();
  for (uint16_t n = eyeactive; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    if (isboardpoint(p) && pointeye[p] != 0) freeeyerecord(pointeye[p]);
  }
  if (boardsize >= 3)
    for (int c0 : {0, boardsize - 1, boardpoints - boardsize, boardpoints - 1})
      if (pointeye[c0] != 0 && eyetype[pointeye[c0]] == 9) freeeyerecord(pointeye[c0]);
  const int esc = eyeescapelibs[tablelevel()];
  // The records start at the queued points in the order of the board, not
  // of the queue: the queue's order follows the numbers of the records it
  // was filled from, which follow the moves that led to the position, and
  // where a space's record starts decides how it is cut and judged.
  uint16_t ordered = ENDLIST;
  for (uint16_t n = eyeactive; n != ENDLIST; n = listnext[n]) insertsorted(listvalue[n], ordered);
  freelist(eyeactive);
  eyeactive = ordered;
  for (uint16_t n = eyeactive; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    if (!isboardpoint(p) || pointeye[p] != 0) continue;
    const int g = pointgroup[p];
    if (g != NOGROUP && pointeye[anchorpoint(g)] != 0) continue;
    if (!eyecandidate(p, g)) continue;
    const int r = takeeyerecord();
    if (r == 0) return;  // out of records: the queue waits for the next pass
    evaluateeye(p, r, EYEITEM + r, 1, esc);
    if (eyepoints[r] == ENDLIST || eyetype[r] == 12) {
      dropeyerecord(r);
      continue;
    }
    registereyerecord(r);
  }
  cornereyes();
  freelist(eyeactive);
}

}  // namespace evaluate
