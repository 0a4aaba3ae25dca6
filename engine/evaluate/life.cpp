// The life evaluation: from an army's eye-potential records and the moves
// that realise or destroy each of them, the single move that makes the
// most eyes, the enemy's move that destroys the most, what the army can
// still make after that kill, and the potential left over. Nothing is read
// here: the tactics went into the records and their move lists.
#include <algorithm>
#include <bitset>

#include "engine/board/board.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/life.h"
#include "engine/evaluate/links.h"
#include "engine/board/stampset.h"
#include "engine/evaluate/eyepotentialpoints.h"

namespace evaluate {

using namespace board;

const int potentialeyevalue[41] = {0,  2,  4,  8,  10, 12, 16, 17, 18, 19, 20, 20, 20, 20,
                                   20, 20, 24, 24, 24, 26, 26, 26, 26, 26, 26, 26, 26, 26,
                                   26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26};
const int potentialbonus[41] = {0, 0, 0, 0, 0, 4, 4, 0, 0, 0, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0,
                                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

namespace {

// Only the first records of an army are weighed: bounds the work per army.
constexpr int LIFERECORDS = 100;
constexpr int CAP = 96;

using recordset = std::bitset<LIFERECORDS>;

bool isarmy(int a) { return a >= 0 && a < NOARMY; }
bool ispoint(int p) { return p >= 0 && p < boardpoints; }
int armyof(int g) { return g < NOGROUP ? grouparmy[g] : NOARMY; }
int tableat(const int (&t)[41], int k) { return t[std::clamp(k, 0, 40)]; }
bool nextto(int p, int colour) { return ispoint(p) && colour >= 0 && colour <= 1 && colornbrs[p * 2 + colour] > 0; }

// The armies met while one move is weighed, with their scratch values.
struct visitedarmies {
  StampSet<ARMIES> set;
  int list[ARMIES];
  int count = 0;
  void clear() {
    set.clear();
    count = 0;
  }
  // 1 when a was new (and is now in).
  bool add(int a) {
    if (!isarmy(a) || !set.add(a)) return false;
    list[count++] = a;
    return true;
  }
  int sumfirst() const {
    int s = 0;
    for (int i = 0; i < count; ++i) s += scratchfirst[list[i]];
    return s;
  }
  int sumsecond() const {
    int s = 0;
    for (int i = 0; i < count; ++i) s += scratchsecond[list[i]];
    return s;
  }
};

// One candidate move with the figures it is ranked by.
struct candidate {
  int value = 0;
  int d = 0;
  int move = NOSQUARE;
  bool shared = false;
  recordset records;
};

// The working state of one evaluation.
struct lifework {
  int a = NOARMY;
  int c = 0;
  int count = 0;
  int rec[LIFERECORDS];
  uint16_t make[LIFERECORDS];
  uint16_t kill[LIFERECORDS];
  visitedarmies visited;
  StampSet<ARMIES> others;
};

// Whether a group of army a has a link to a group of army x.
bool linkedto(int a, int x) {
  for (uint16_t n = armygroups[a]; n != ENDLIST; n = listnext[n])
    for (uint16_t k = grouplinks[listvalue[n]]; k != ENDLIST; k = listnext[k]) {
      const int l = listvalue[k];
      if (l < LINKS && (armyof(linkfirst[l]) == x || armyof(linksecond[l]) == x)) return true;
    }
  return false;
}

// The army at the end of link l other than a: NOARMY when both ends are a.
// A partner's link to a third army (a cut potential) has two ends other
// than a: the partner, the end linked to a, is taken (the lower stone
// decides when both or neither are), not whichever group the link names
// first, which depends only on how the link was made.
int linkendarmy(int l, int a) {
  if (l < 0 || l >= LINKS) return NOARMY;
  const int x = armyof(linkfirst[l]), y = armyof(linksecond[l]);
  if (x != a && y != a && x != y) {
    const bool tox = linkedto(a, x), toy = linkedto(a, y);
    if (tox != toy) return tox ? x : y;
    return lowestpoint(linkfirst[l]) < lowestpoint(linksecond[l]) ? x : y;
  }
  if (x != a) return x;
  return y != a ? y : NOARMY;
}

// The largest eyemin - eyesure over the eye records of colour c whose
// vital points include p.
int vitaldefect(int p, int c) {
  if (!ispoint(p)) return 0;
  int d = 0;
  for (uint16_t n = vitaleyes[p]; n != ENDLIST; n = listnext[n]) {
    const int e = listvalue[n] & LOW14;
    if (e > 0 && e < EYERECORDS && eyeside[e] == c) d = std::max(d, eyemin[e] - eyesure[e]);
  }
  return d;
}

// A kind 2 record (an enemy army x captured whoever moves first): every
// neighbour army of x other than a that is new among the visited takes its
// eye space now and its eye hold as scratch values; answers the summed eye
// space of those armies.
int capturepartners(lifework& w, int x) {
  if (!isarmy(x)) return 0;
  int s = 0;
  for (uint16_t n = armynbrs[x]; n != ENDLIST; n = listnext[n]) {
    const int y = listvalue[n];
    if (y == w.a || !w.visited.add(y)) continue;
    scratchfirst[y] = eyespacenow[y];
    scratchsecond[y] = eyeholdsum[y];
    s += eyespacenow[y];
  }
  return s;
}

// Keeps for the link partner x the larger of its scratch values and
// first, second (setting them when x is new).
void keeplarger(lifework& w, int x, int first, int second) {
  if (!isarmy(x)) return;
  if (w.visited.add(x)) {
    scratchfirst[x] = first;
    scratchsecond[x] = second;
  } else {
    scratchfirst[x] = std::max(scratchfirst[x], first);
    scratchsecond[x] = std::max(scratchsecond[x], second);
  }
}

// Whether (v, d, m) ranks above the candidate b: a larger value, then a
// larger d, then a lower point.
bool ranksabove(int v, int d, int m, const candidate& b) {
  if (v != b.value) return v > b.value;
  if (d != b.d) return d > b.d;
  return m < b.move;
}

// Step 1: the records, their move lists and the figures read straight off
// them (the links that hang on the army, the partners' open eyes, kos).
void gatherrecords(lifework& w, liferesults& out, eyepointlist make, eyepointlist kill, uint16_t& lmake,
                   uint16_t& lkill) {
  const int a = w.a;
  static StampSet<EYERECORDS> komet;
  komet.clear();
  w.visited.clear();
  w.visited.add(a);
  for (uint16_t n = armypotentials[a]; n != ENDLIST && w.count < LIFERECORDS; n = listnext[n]) {
    const int r = listvalue[n];
    if (r <= 0 || r >= POTRECORDS) continue;
    const int i = w.count++;
    w.rec[i] = r;
    w.make[i] = w.kill[i] = ENDLIST;
    const int kind = potkind[r];
    if (kind == POTLINK && potwhat[r] < LINKS) {
      const int l = potwhat[r];
      if (linkstate[l] == 4 && armyof(linkgroup[l]) == a) {
        const int first = armyof(linkfirst[l]);
        const int p = first == a ? armyof(linksecond[l]) : first;
        if (isarmy(p) && w.others.add(p)) out.linkedvalue += potfirst[r];
      }
      for (const int end : {armyof(linkfirst[l]), armyof(linksecond[l])}) {
        if (!isarmy(end) || !w.visited.add(end)) continue;
        for (uint16_t k = armyeyes[end]; k != ENDLIST; k = listnext[k]) {
          const int e = listvalue[k];
          if (e > 0 && e < EYERECORDS && !insorted(e, armyeyes[a])) out.partnereyes += eyemax[e] - eyemin[e];
        }
      }
    }
    if (kind == POTVITAL) {
      const int p = potwhat[r] & LOW14;
      if (ispoint(p))
        for (uint16_t k = vitaleyes[p]; k != ENDLIST; k = listnext[k]) {
          const int e = listvalue[k] & LOW14;
          if (e <= 0 || e >= EYERECORDS || !komet.add(e)) continue;
          if (eyeside[e] == w.c && eyeko[e] != 0) out.kovalue += eyemax[e] - eyemin[e];
        }
    }
    if (potsecond[r] == 0) continue;
    w.make[i] = make(a, r);
    w.kill[i] = kill(a, r);
    for (uint16_t k = w.make[i]; k != ENDLIST; k = listnext[k]) insertsorted(listvalue[k], lmake);
    for (uint16_t k = w.kill[i]; k != ENDLIST; k = listnext[k]) insertsorted(listvalue[k], lkill);
  }
}

// Step 2: weighs the owner's move m over every record it makes; answers
// f1 (the eyes sure when the owner plays it) and sets f2 (the eyes at
// most), d and the records counted.
int weighmaking(lifework& w, int m, int& f2, int& d, recordset& counted) {
  w.visited.clear();
  int f1 = 0, k = 0;
  f2 = d = 0;
  bool vitalseen = false;
  for (int i = 0; i < w.count; ++i) {
    const int r = w.rec[i];
    const int first = potfirst[r], second = potsecond[r];
    if (second == 0 || !inlist(m, w.make[i])) continue;
    switch (potkind[r]) {
      case POTATTACK:
        continue;
      case POTLINK: {
        const int x = linkendarmy(potwhat[r], w.a);
        if (!isarmy(x) || w.others.has(x)) continue;
        keeplarger(w, x, first, second);
        break;
      }
      case POTCAPTURE: {
        const int s = capturepartners(w, potwhat[r]);
        f1 += std::max(first - s, 0);
        f2 += std::max(first - s, 0);
        break;
      }
      case POTLIBERTY:
        if (!vitalseen) {
          k += second;
        } else if (first > 0) {
          ++f1;
          ++f2;
        }
        break;
      case POTEDGE:
        if (vitalseen) continue;
        k += second;
        break;
      case POTVITAL:
      case POTCAPTURED:
        f1 += (first + second) / 2;
        f2 += second;
        if (potkind[r] == POTVITAL) {
          vitalseen = true;
          d = std::max(d, vitaldefect(potwhat[r] & LOW14, w.c));
        }
        break;
      default:
        continue;
    }
    counted.set(i);
  }
  f1 += w.visited.sumfirst();
  f2 += w.visited.sumsecond();
  if (k != 0) {
    f1 += tableat(potentialeyevalue, k) + 1;
    f2 += tableat(potentialeyevalue, k) + 1;
  }
  return f1;
}

// Step 4: weighs the enemy's move k over every record it destroys.
int weighkilling(lifework& w, int move, int& d, recordset& counted) {
  w.visited.clear();
  int v = 0, k = 0;
  d = 0;
  bool vitalseen = false;
  for (int i = 0; i < w.count; ++i) {
    const int r = w.rec[i];
    const int first = potfirst[r], second = potsecond[r];
    if (first == 0 || !inlist(move, w.kill[i])) continue;
    switch (potkind[r]) {
      case POTATTACK:
        continue;
      case POTLINK: {
        const int x = linkendarmy(potwhat[r], w.a);
        if (!isarmy(x)) continue;
        if (w.visited.add(x)) scratchfirst[x] = first;
        else scratchfirst[x] += first;
        break;
      }
      case POTCAPTURE:
        v += std::max(first - capturepartners(w, potwhat[r]), 0);
        break;
      case POTLIBERTY:
        if (vitalseen) continue;
        k += second;
        break;
      case POTEDGE:
        k += second;
        break;
      case POTVITAL:
      case POTCAPTURED:
        v += second;
        if (potkind[r] == POTVITAL) {
          vitalseen = true;
          d = std::max(d, vitaldefect(potwhat[r] & LOW14, w.c));
        }
        break;
      default:
        continue;
    }
    counted.set(i);
  }
  v += w.visited.sumfirst();
  if (k != 0) v += tableat(potentialeyevalue, k) + 1;
  return v;
}

// Whether an eye record named at p shares a vital point with a record of
// the set (the eyes the kill already spoiled).
bool spoiledbykill(int p, const StampSet<EYERECORDS>& spoiled, const uint16_t* spoiledlist, int spoiledcount) {
  if (!ispoint(p)) return false;
  for (uint16_t n = vitaleyes[p]; n != ENDLIST; n = listnext[n]) {
    const int e = listvalue[n] & LOW14;
    if (e <= 0 || e >= EYERECORDS) continue;
    if (spoiled.has(e)) return true;
    for (int j = 0; j < spoiledcount; ++j)
      if (countcommonmasked(eyevital[e], eyevital[spoiledlist[j]]) > 0) return true;
  }
  return false;
}

// The look-ahead of a vital point p also judges again, with the owner's
// stone on p, the army's eye records named at p's empty neighbours, and
// its gain includes what they gained. A kill that spoils one of those
// records therefore spoils p's gain as well, though no record named at p
// shares a vital point with it.
bool neighbourspoiled(int p, int a, int c, const StampSet<EYERECORDS>& spoiled) {
  if (!ispoint(p)) return false;
  for (uint16_t q = emptynbrlist[p]; q != ENDLIST; q = listnext[q])
    for (uint16_t n = vitaleyes[listvalue[q]]; n != ENDLIST; n = listnext[n]) {
      const int e = listvalue[n] & LOW14;
      if (e > 0 && e < EYERECORDS && spoiled.has(e) && eyeside[e] == c && insorted(e, armyeyes[a])) return true;
    }
  return false;
}

}  // namespace

int evaluatelife(int a, liferesults& out) {
  return evaluatelifewith(a, out, movechoice::makeeyepoints, movechoice::killeyepoints);
}

int evaluatelifewith(int a, liferesults& out, eyepointlist make, eyepointlist kill) {
  out = liferesults{};
  if (!isarmy(a)) return 0;
  const int g0 = firstgroup(a);
  if (g0 == NOGROUP) return 0;
  static lifework w;
  w.a = a;
  w.c = colourof(g0);
  w.count = 0;
  w.others.clear();
  const int c = w.c;
  uint16_t lmake = ENDLIST, lkill = ENDLIST;
  gatherrecords(w, out, make, kill, lmake, lkill);

  // Step 2: the eye-making moves.
  candidate best, second;
  for (uint16_t n = lmake; n != ENDLIST; n = listnext[n]) {
    const int m = listvalue[n];
    if (!isempty(m)) continue;
    int f2 = 0, d = 0;
    recordset counted;
    const int f1 = weighmaking(w, m, f2, d, counted);
    out.bestmaketotal = std::max(out.bestmaketotal, f2);
    if (m == kopoint && nextto(m, 1 - c)) {
      out.kovalue += f1;
      continue;
    }
    if (ranksabove(f1, d, m, best)) {
      second = best;
      best = candidate{f1, d, m, false, counted};
    } else if (ranksabove(f1, d, m, second)) {
      second = candidate{f1, d, m, false, counted};
    }
  }
  // Step 3: of two equal moves, the one whose last liberty is a ko shape
  // of our colour (or the other's of the enemy's colour) goes first.
  if (best.value == second.value && ispoint(best.move) && ispoint(second.move)) {
    int side = 2;
    bool swap = lastlibertytest(best.move, side) == 1 && side == c;
    if (!swap) swap = lastlibertytest(second.move, side) == 1 && side == 1 - c;
    if (swap) std::swap(best, second);
  }

  // Step 4: the killing moves; one that also spoils the best making move's
  // records goes before any that does not.
  candidate bestkill, secondkillc;
  for (uint16_t n = lkill; n != ENDLIST; n = listnext[n]) {
    const int k = listvalue[n];
    if (k == kopoint && nextto(k, 1 - c)) continue;
    int d = 0;
    recordset counted;
    const int v = weighkilling(w, k, d, counted);
    const bool shared = (counted & best.records).any();
    bool isbest;
    if (shared != bestkill.shared) isbest = shared;
    else isbest = ranksabove(v, d, k, bestkill);
    if (isbest) {
      secondkillc = bestkill;
      bestkill = candidate{v, d, k, shared, counted};
    } else if (ranksabove(v, d, k, secondkillc)) {
      secondkillc = candidate{v, d, k, shared, counted};
    }
  }
  // Step 5: a single group the reader captures dies at its attack point.
  if (listlength(armygroups[a]) == 1 && tactstatus[g0] == 2 && ispoint(attackpoint[g0])) {
    const int k = attackpoint[g0];
    int d = 0;
    recordset counted;
    const int v = weighkilling(w, k, d, counted);
    secondkillc = bestkill;
    bestkill = candidate{v, d, k, (counted & best.records).any(), counted};
  }

  // Step 6: the best making move left after the kill.
  static StampSet<EYERECORDS> spoiled;
  spoiled.clear();
  uint16_t spoiledlist[EYERECORDS];
  int spoiledcount = 0;
  if (ispoint(bestkill.move))
    for (uint16_t n = vitaleyes[bestkill.move]; n != ENDLIST; n = listnext[n]) {
      const int e = listvalue[n] & LOW14;
      if (e > 0 && e < EYERECORDS && spoiled.add(e)) spoiledlist[spoiledcount++] = static_cast<uint16_t>(e);
    }
  for (uint16_t n = lmake; n != ENDLIST; n = listnext[n]) {
    const int m = listvalue[n];
    // The kill itself stands on its point afterwards: the owner cannot
    // make an eye there any more.
    if (!isempty(m) || m == best.move || m == bestkill.move || m == kopoint) continue;
    w.visited.clear();
    int v = 0, k = 0;
    bool vitalseen = false;
    for (int i = 0; i < w.count; ++i) {
      const int r = w.rec[i];
      const int first = potfirst[r];
      if (first == 0 || bestkill.records.test(i) || potkind[r] == POTATTACK || !inlist(m, w.make[i])) continue;
      switch (potkind[r]) {
        case POTVITAL:
          if (!spoiledbykill(potwhat[r] & LOW14, spoiled, spoiledlist, spoiledcount) &&
              !neighbourspoiled(potwhat[r] & LOW14, a, c, spoiled))
            v += first;
          vitalseen = true;
          break;
        case POTLINK: {
          const int l = potwhat[r];
          if (l < LINKS && linkstate[l] == 4) {
            v += first;
          } else {
            const int x = linkendarmy(l, a);
            if (isarmy(x) && !w.others.has(x)) keeplarger(w, x, first, first);
          }
          break;
        }
        case POTLIBERTY:
          if (vitalseen) v += first;
          else k += first;
          break;
        case POTEDGE:
          k += first;
          break;
        default:
          v += first;
          break;
      }
    }
    v += w.visited.sumfirst();
    if (k != 0) v += tableat(libertyeyevalue, k);
    v -= bestkill.d;
    if (v > out.aftervalue || (v == out.aftervalue && m > out.aftermove)) {
      out.aftervalue = v;
      out.aftermove = m;
    }
  }
  out.aftervalue = std::min(out.aftervalue, CAP);

  // Step 7: what is left over after both best moves.
  w.visited.clear();
  int k = 0, s = 0;
  for (int i = 0; i < w.count; ++i) {
    const int r = w.rec[i];
    const int first = potfirst[r];
    if (first == 0 || bestkill.records.test(i)) continue;
    if (potkind[r] == POTATTACK) {
      out.capturevalue += first;
      continue;
    }
    if ((ispoint(best.move) && inlist(best.move, w.make[i])) ||
        (ispoint(out.aftermove) && inlist(out.aftermove, w.make[i])))
      continue;
    int worth = 0;
    switch (potkind[r]) {
      case POTLINK: {
        const int x = linkendarmy(potwhat[r], a);
        if (isarmy(x) && !w.others.has(x)) keeplarger(w, x, first, first);
        worth = first;
        break;
      }
      case POTEDGE:
      case POTLIBERTY:
        k += first;
        worth = tableat(libertyeyevalue, first);
        break;
      case POTCAPTURE:
      case POTCAPTURED:
        s += first;
        worth = first;
        break;
      default:
        break;
    }
    if (worth >= 8) ++out.eyemovecount;
  }
  out.restvalue = out.aftervalue == 0
                      ? 0
                      : tableat(potentialbonus, k) + tableat(libertyeyevalue, k) + s + w.visited.sumfirst();

  for (int i = 0; i < w.count; ++i) {
    freelist(w.make[i]);
    freelist(w.kill[i]);
  }
  freelist(lmake);
  freelist(lkill);

  out.bestmakemove = best.move;
  out.secondmove = second.move;
  out.killmove = bestkill.move;
  out.secondkill = secondkillc.move;
  out.secondvalue = std::min(second.value, CAP);
  out.linkedvalue = std::min(out.linkedvalue, CAP);
  out.restvalue = std::min(out.restvalue, CAP);
  out.capturevalue = std::min(out.capturevalue, CAP);
  out.kovalue = std::min(out.kovalue, CAP);
  return std::min(best.value, CAP);
}

void storeliferesults(int a, int value, const liferesults& r) {
  if (!isarmy(a)) return;
  makevalue[a] = value;
  aftervalue[a] = r.aftervalue;
  secondvalue[a] = r.secondvalue;
  linkedvalue[a] = r.linkedvalue;
  bestmakemove[a] = static_cast<uint16_t>(r.bestmakemove);
  secondmove[a] = static_cast<uint16_t>(r.secondmove);
  killmove[a] = static_cast<uint16_t>(r.killmove);
  secondkill[a] = static_cast<uint16_t>(r.secondkill);
  aftermove[a] = static_cast<uint16_t>(r.aftermove);
  restvalue[a] = r.restvalue;
  capturevalue[a] = r.capturevalue;
  kovalue[a] = r.kovalue;
  partnereyes[a] = r.partnereyes;
  eyemovecount[a] = r.eyemovecount;
  bestmaketotal[a] = r.bestmaketotal;
}

int lifetotal(int a) {
  if (!isarmy(a)) return 0;
  const int r = makevalue[a], a1 = aftervalue[a], rp = restvalue[a], k1 = kovalue[a];
  int d = linkedvalue[a] + eyespacenow[a] + fighteyesfirst[a] + r;
  if (r >= 12 && a1 > 4) d += a1 - 4;
  else if (r >= 14) d += 2;
  if (rp >= 8) d += rp;
  if (k1 > r) d += k1 - r;
  return d;
}

}  // namespace evaluate
