// The vital point look-ahead: every vital point of an army's eye records is
// tried once by playing the army's stone there on the reading board; the
// enemy stones that move puts in atari or makes capturable count as
// captured, the eye spaces around the point are judged again, and the move
// is taken back. The eyes gained become an eye-potential record of kind 1.
#include <algorithm>
#include <optional>

#include "engine/board/board.h"
#include "engine/board/edgemarks.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/eyes.h"
#include "engine/evaluate/life.h"
#include "engine/evaluate/links.h"
#include "engine/board/stampset.h"

namespace evaluate {

using namespace board;

const uint8_t vitalreaddepth[7] = {1, 1, 2, 3, 3, 2, 2};
const uint8_t vitalreadbudget[7] = {1, 2, 3, 3, 10, 5, 5};

namespace {

// Status changes the look-ahead makes while its stone stands: enough for
// the move's own group, five groups in atari and the groups of the eye
// records at one point.
constexpr int SAVEDSTATUS = 49;
constexpr int ATARIMARKS = 5;
constexpr uint16_t SPOILFLAG = 0x4000;

bool isarmy(int a) { return a >= 0 && a < NOARMY; }
bool ispoint(int p) { return p >= 0 && p < boardpoints; }
bool isrecord(int e) { return e > 0 && e < EYERECORDS; }
int codeof(int g) { return g < NOGROUP ? groupstatus[g] & STATUSMASK : 0; }
int level() { return std::clamp<int>(playlevel, 0, 6); }
// An eye minimum of 7 counts as a whole eye.
int wholemin(int r) { return eyemin[r] == 7 ? 8 : eyemin[r]; }

// The first point of a record: registered records never share a point, so
// it names a record whatever number it was given.
int firstpoint(int e) { return isrecord(e) && eyepoints[e] != ENDLIST ? listvalue[eyepoints[e]] : NOSQUARE; }

// A point is vital to a few records at most: those around it and the
// capturable groups beside it.
constexpr int RECORDSATPOINT = 64;

// The entries of vitaleyes[p] (record and flags) ordered by the records'
// first points. The look-ahead's splits claim points in turn, so what one
// record's split finds depends on the records split before it; the index
// lists records in the order they were registered, which differs between
// ways of reaching a position, while this order follows the position.
struct recordsat {
  uint16_t entry[RECORDSATPOINT];
  int count = 0;
  explicit recordsat(int p) {
    for (uint16_t n = vitaleyes[p]; n != ENDLIST && count < RECORDSATPOINT; n = listnext[n]) entry[count++] = listvalue[n];
    std::sort(entry, entry + count, [](uint16_t x, uint16_t y) {
      const int fx = firstpoint(x & LOW14), fy = firstpoint(y & LOW14);
      return fx != fy ? fx < fy : x < y;
    });
  }
  const uint16_t* begin() const { return entry; }
  const uint16_t* end() const { return entry + count; }
};

struct savedstatus {
  uint16_t group[SAVEDSTATUS];
  uint8_t status[SAVEDSTATUS];
  uint8_t tact[SAVEDSTATUS];
  uint16_t attack[SAVEDSTATUS];
  int count = 0;
  // The owners of empty points handed to a group counted as captured: a
  // point changes hands at most once (a captured owner keeps it).
  uint16_t ownedpoint[POINTTABLE];
  uint16_t oldowner[POINTTABLE];
  int owners = 0;
  bool save(int g) {
    if (count >= SAVEDSTATUS || g >= NOGROUP) return false;
    group[count] = static_cast<uint16_t>(g);
    status[count] = groupstatus[g];
    tact[count] = tactstatus[g];
    attack[count] = attackpoint[g];
    ++count;
    return true;
  }
  // A group the look-ahead counts as captured owns its liberties, as one
  // the tactical stage finds captured does: the edge judgements read the
  // owner of an empty point, and a point beside two strings of one colour
  // would otherwise belong to whichever of them last took it in the game,
  // so the look-ahead's value would follow the way the position was
  // reached.
  void handliberties(int g) {
    for (uint16_t n = grouplibs[g]; n != ENDLIST && owners < POINTTABLE; n = listnext[n]) {
      const int l = listvalue[n];
      const int holder = edgeowner[l];
      if (holder == g || codeof(holder) == CODECAPTURED) continue;
      ownedpoint[owners] = static_cast<uint16_t>(l);
      oldowner[owners] = static_cast<uint16_t>(holder);
      ++owners;
      edgeowner[l] = static_cast<uint16_t>(g);
    }
  }
  void restore() {
    while (owners > 0) {
      --owners;
      edgeowner[ownedpoint[owners]] = oldowner[owners];
    }
    while (count > 0) {
      --count;
      groupstatus[group[count]] = status[count];
      tactstatus[group[count]] = tact[count];
      attackpoint[group[count]] = attack[count];
    }
  }
};

// A group the stone puts in atari counts as capturable at its last
// liberty. Its attack point is set with it: the eye code reads the attack
// point of every capturable group, and a safe group's old one is left over
// from whichever reading last named it.
void markatari(int g) {
  tactstatus[g] = 2;
  attackpoint[g] = static_cast<uint16_t>(listvalue[grouplibs[g]]);
}

void setcode(int g, int code) {
  groupstatus[g] = static_cast<uint8_t>((groupstatus[g] & ~STATUSMASK) | code);
}

// Marks the groups the stone on p puts in danger (the stone's own group in
// atari, enemy groups in atari) and the groups of eye records at p that the
// stone captures or saves.
void markgroups(int p, int c, savedstatus& saved) {
  const int own = pointgroup[p];
  if (libcount[own] == 1 && codeof(own) != CODECAPTURED && tactstatus[own] == 0 && saved.save(own)) markatari(own);
  forneighbours(p, [&](int q) {
    const int g = pointgroup[q];
    if (g == NOGROUP || groupcolor[g] != 1 - c || saved.count >= ATARIMARKS) return;
    if (libcount[g] == 1 && codeof(g) != CODECAPTURED && tactstatus[g] == 0 && saved.save(g)) markatari(g);
  });
  const int lv = level();
  const recordsat atp(p);
  for (const uint16_t entry : atp) {
    if (saved.count >= SAVEDSTATUS) break;
    const int e = entry & LOW14;
    if (!isrecord(e) || eyeside[e] != c || eyetype[e] != 4 || eyepoints[e] == ENDLIST) continue;
    const int g = pointgroup[listvalue[eyepoints[e]]];
    if (g == NOGROUP || groupcolor[g] != 1 - c) continue;
    bool captured = attackpoint[g] == p && tactstatus[g] > 1;
    if (!captured && libcount[g] <= 2) {
      uint16_t move = NOSQUARE;
      captured = readtactics(g, vitalreaddepth[lv], vitalreadbudget[lv], 2, eyereadwidth[lv], 1 - c, NOGROUP, move,
                             1 - c) == 1;
    }
    if (captured && saved.save(g)) {
      setcode(g, CODECAPTURED);
      tactstatus[g] = 0;
      saved.handliberties(g);
    }
  }
  for (const uint16_t entry : atp) {
    if (saved.count >= SAVEDSTATUS) break;
    const int e = entry & LOW14;
    if (!isrecord(e) || eyeside[e] != 1 - c || eyetype[e] != 4 || eyepoints[e] == ENDLIST) continue;
    const int g = pointgroup[listvalue[eyepoints[e]]];
    if (g == NOGROUP || groupcolor[g] != c || defendpoint[g] != p) continue;
    if (saved.save(g)) {
      setcode(g, 13);
      tactstatus[g] = 0;
    }
  }
}

// Whether p is a vital point of its own eye record.
bool ownvital(int q) {
  const int r = pointeye[q];
  return isrecord(r) && inlistmasked(q, eyevital[r], LOW14);
}

}  // namespace

int spliteyespace(int m, int r, int o, uint16_t& pieces, int& bonus, int& hold) {
  bonus = hold = 0;
  if (!isrecord(r) || o < 0 || o > 1) return 0;
  int sum = 0, a1 = 0, a2 = 0, b1 = 0, b2 = 0;
  for (uint16_t k = eyepoints[r]; k != ENDLIST; k = listnext[k]) {
    const int q = listvalue[k];
    if (q == m || !ispoint(q) || insorted(q, pieces)) continue;
    if (pointgroup[q] == NOGROUP && colornbrs[q * 2 + 1 - o] == 0) continue;
    const int n = takeeyerecord();
    if (n == 0) return sum;
    evaluateeye(q, n, NOGROUP, 0, 2);
    const int mn = wholemin(n);
    if (eyemin[n] == eyesure[n]) {
      const int a = eyemax[n] - mn, b = eyemax[n] - eyehold[n];
      if (a > a1) {
        a2 = a1;
        a1 = a;
      } else if (a > a2) {
        a2 = a;
      }
      if (b > b1) {
        b2 = b1;
        b1 = b;
      } else if (b > b2) {
        b2 = b;
      }
    }
    hold += eyehold[n];
    if (eyemax[n] >= eyehold[n] + 7) bonus += 4;
    mergelist(eyepoints[n], pieces);
    dropeyerecord(n);
    sum += mn;
  }
  hold += b2 - eyemin[r];
  if (a2 > 6) bonus -= 4;
  return sum + a2 - eyemin[r];
}

int vitalpointgain(int p, int a, int c, uint16_t sure, int& h) {
  h = 0;
  if (!ispoint(p) || !isempty(p) || !isarmy(a) || c < 0 || c > 1) return 0;
  const int n = movecount;
  if (n >= READMOVELIMIT) return 0;
  // The slot a new group would take is no army's while the stone stands.
  const int slot = groupcount;
  const uint16_t slotarmy = slot < NOGROUP ? grouparmy[slot] : NOARMY;
  if (slot < NOGROUP) grouparmy[slot] = NOARMY;
  movesquare[n] = static_cast<int16_t>(p);
  movecolor[n] = static_cast<uint8_t>(c);
  if (!quickplay(n) || libcount[pointgroup[p]] == 0) {
    quickundo(n);
    if (slot < NOGROUP) grouparmy[slot] = slotarmy;
    return 0;
  }
  movecount = n + 1;
  int g = 0, best = 0;
  savedstatus saved;
  const bool deep = level() >= 2;
  if (deep) markgroups(p, c, saved);
  // From here to the take back the work only reads stones and codes: the
  // splits share their edge probes and their diagonal readings.
  std::optional<ProbeMemoScope> probes(std::in_place);
  std::optional<DiagonalMemoScope> diagonals(std::in_place);

  static StampSet<EYERECORDS> tried;
  tried.clear();
  uint16_t pieces = ENDLIST;
  const recordsat atp(p);
  for (const uint16_t entry : atp) {
    const int e = entry & LOW14;
    if (!isrecord(e) || eyeside[e] != c || !insorted(e, armyeyes[a])) continue;
    tried.add(e);
    int bonus = 0, hold = 0;
    g += spliteyespace(p, e, 1 - c, pieces, bonus, hold);
    h += bonus + hold;
    if (entry & SPOILFLAG) best = std::max(best, eyemax[e] - eyemin[e]);
  }
  if (h - g < best) h = g + best;
  if (deep)
    for (const uint16_t entry : atp) {
      const int e = entry & LOW14;
      if (!isrecord(e) || eyeside[e] != c || insorted(e, armyeyes[a])) continue;
      tried.add(e);
      int bonus = 0, hold = 0;
      const int d = spliteyespace(p, e, 1 - c, pieces, bonus, hold);
      if (d > 0) h += d;
    }
  // Records the pieces cut into that the point does not name were whole
  // before: their eyes are counted anew, not on top.
  static StampSet<EYERECORDS> cut;
  cut.clear();
  for (uint16_t k = pieces; k != ENDLIST; k = listnext[k]) {
    const int e = pointeye[listvalue[k]];
    if (!isrecord(e) || inlistmasked(e, vitaleyes[p], LOW14) || !cut.add(e)) continue;
    g -= eyemin[e];
    h -= eyemin[e];
  }
  if (deep) {
    forneighbours(p, [&](int q) {
      if (!isempty(q) || colornbrs[q * 2 + 1 - c] != 0 || insorted(q, pieces) || ownvital(q) || enclosure(q) <= 4)
        return;
      bool liberty = false;
      for (uint16_t k = libgroups[q * 2 + c]; k != ENDLIST; k = listnext[k])
        if (listvalue[k] < NOGROUP && grouparmy[listvalue[k]] == a) liberty = true;
      if (!liberty) return;
      const int e = takeeyerecord();
      if (e == 0) return;
      evaluateeye(q, e, NOGROUP, 0, 2);
      const int mn = wholemin(e);
      const int old = isrecord(pointeye[q]) ? pointeye[q] : 0;
      if (listsshare(eyepoints[e], sure)) {
        if (eyemin[old] < mn) {
          g += mn - eyemin[old];
          h += eyehold[e] - eyemin[old];
        }
      } else {
        g += mn;
        h += eyehold[e];
        if (eyemax[e] >= eyehold[e] + 8) h += 4;
      }
      mergelist(eyepoints[e], pieces);
      dropeyerecord(e);
    });
    forneighbours(p, [&](int q) {
      if (!isempty(q)) return;
      for (const uint16_t entry : recordsat(q)) {
        const int e = entry & LOW14;
        if (!isrecord(e) || eyeside[e] != c || !tried.add(e)) continue;
        if (!insorted(e, armyeyes[a])) continue;
        int bonus = 0, hold = 0;
        g += spliteyespace(q, e, 1 - c, pieces, bonus, hold);
        h += hold;
      }
    });
  }
  notelookaheadreach(pieces);
  freelist(pieces);
  diagonals.reset();
  probes.reset();
  movecount = n;
  quickundo(n);
  if (slot < NOGROUP) grouparmy[slot] = slotarmy;
  saved.restore();
  g = std::max(g, 0);
  h = std::max(h, g);
  return g;
}

void vitalpotentials(int a) {
  if (!isarmy(a)) return;
  const int g0 = firstgroup(a);
  if (g0 == NOGROUP) return;
  const int c = colourof(g0);
  const int first = potcount;
  uint16_t sure = ENDLIST, tried = ENDLIST;
  for (uint16_t n = armyeyes[a]; n != ENDLIST; n = listnext[n]) {
    const int r = listvalue[n];
    if (isrecord(r) && eyetype[r] != 3 && eyetype[r] != 4 && eyemin[r] > 7) mergelist(eyepoints[r], sure);
  }
  // The army's only liberty, when it has one.
  const int onlylib = armylibcount[a] == 1 && armylibs[a] != ENDLIST ? listvalue[armylibs[a]] : NOSQUARE;
  // The records in the order of their first points, so that the records
  // of the vital points come out in the same order however the position
  // was reached.
  static uint16_t order[EYERECORDS];
  int records = 0;
  for (uint16_t n = armyeyes[a]; n != ENDLIST && records < EYERECORDS; n = listnext[n])
    if (isrecord(listvalue[n])) order[records++] = listvalue[n];
  std::sort(order, order + records, [](uint16_t x, uint16_t y) { return firstpoint(x) < firstpoint(y); });
  bool full = false;
  for (int i = 0; i < records && !full; ++i) {
    const int r = order[i];
    for (uint16_t k = eyevital[r]; k != ENDLIST; k = listnext[k]) {
      const int v = listvalue[k];
      const int p = v & LOW14;
      if (inlistmasked(p, tried, LOW14)) {
        if (inlist(v, tried)) continue;
        // Reached again with other flags: the point keeps none.
        for (int i = std::max(first, 1); i < potcount && i < POTRECORDS; ++i)
          if (potkind[i] == POTVITAL && (potwhat[i] & LOW14) == p && potwhat[i] != v) potwhat[i] = static_cast<uint16_t>(p);
        continue;
      }
      int h = 0, g = 0;
      if (armylibcount[a] != 1 || p == onlylib) {
        g = vitalpointgain(p, a, c, sure, h);
      } else {
        bool lastlib = false;
        for (uint16_t e = enemygroups[g0]; e != ENDLIST; e = listnext[e]) {
          const int eg = listvalue[e];
          if (eg < NOGROUP && libcount[eg] == 1 && grouplibs[eg] != ENDLIST && listvalue[grouplibs[eg]] == p) lastlib = true;
        }
        if (lastlib) g = vitalpointgain(p, a, c, sure, h);
      }
      pushvalue(v, tried);
      if (potcount > POTRECORDS - 1) {
        full = true;
        break;
      }
      makepotential(a, v, g, std::max(h, g), POTVITAL);
    }
  }
  freelist(sure);
  freelist(tried);
}

}  // namespace evaluate
