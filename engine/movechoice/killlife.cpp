// Kill and life move lists and the verdicts of the life-and-death search.
#include "engine/movechoice/killlife.h"

#include <algorithm>

#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/reader.h"
#include "engine/board/tables.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/life.h"
#include "engine/movechoice/armyfights.h"
#include "engine/evaluate/eyepotentialpoints.h"
#include "engine/movechoice/fightmoves.h"
#include "engine/movechoice/racefights.h"

namespace movechoice {

using namespace board;

namespace {

bool isgroup(int g) { return g >= 0 && g < NOGROUP && groupinuse[g]; }
bool isarmy(int a) { return a >= 0 && a < NOARMY && evaluate::armygroups[a] != ENDLIST; }
bool ispoint(int p) { return p >= 0 && p < boardpoints; }
// Answers status code 0 for out-of-range groups, so callers need no separate check.
int code(int g) { return g >= 0 && g < NOGROUP ? (groupstatus[g] & STATUSMASK) : 0; }
// Codes 9, 13 and 17 are the statuses that killmoves answers with the killsem list alone.
bool fightcode(int s) { return s == 9 || s == 13 || s == 17; }
int armyof(int g) { return isgroup(g) ? grouparmy[g] : NOARMY; }

// The army measures under the names of the move lists.
int escape(int a) { return evaluate::runvalue[a]; }
int eyetotal(int a) { return evaluate::eyespace[a]; }
int baseeyes(int a) { return evaluate::eyecount[a]; }
int lifevalue(int a) { return evaluate::makevalue[a]; }
// Both table lookups clamp their index. For example, eyesof(55) reads entry 40 and chanceat(-3)
// reads entry 0.
int chanceat(int strength) { return lifechancetable[std::clamp(strength, 0, LIFECHANCES - 1)]; }
int eyesof(int count) { return potentialeyes[std::clamp(count, 0, 40)]; }

// The first liberty class with a liberty, 13 when none has.
int firstclass(int a) {
  for (int i = 0; i < evaluate::RUNCLASSES; ++i)
    if (evaluate::armyrunpoints[a][i] != ENDLIST) return i;
  // When no class holds a liberty the answer is the last class index, so later loops over classes
  // from here still run once.
  return evaluate::RUNCLASSES - 1;
}

// The lowest failure listed for point p, or -1.
int listedfailure(uint16_t list, int p) {
  // Answers the failure of the first entry for p found in the list.
  for (uint16_t n = list; n != ENDLIST; n = listnext[n])
    if (fightpoint(listvalue[n]) == p) return fightfailure(listvalue[n]);
  return -1;
}
void removepoint(uint16_t& list, int p) {
  // The walk goes through a pointer to the link, so removing the head and removing a middle node
  // are the same step. Removed nodes go back to the pool through givenode.
  for (uint16_t* link = &list; *link != ENDLIST;) {
    if (fightpoint(listvalue[*link]) == p) {
      const uint16_t node = *link;
      *link = listnext[node];
      givenode(node);
    } else {
      link = &listnext[*link];
    }
  }
}
// Sets p's failure to f: every earlier entry of p goes.
void setpoint(uint16_t& list, int p, int f) {
  removepoint(list, p);
  addfightmove(list, p, f);
}

// The kill-side value of an eye-potential record, and whether it counts
// at all (edge and shape records with a first count of 0 are left out of
// the largest value; an edge one is left out of the walk too).
int killrecordvalue(int rec, bool walking, bool& counts) {
  const int kind = evaluate::potkind[rec], firstcount = evaluate::potfirst[rec];
  counts = true;
  // Kinds other than edge and liberty average their two counts; 8 and 4 give 6. Edge and liberty
  // records with a nonzero first count give eyesof(first + 2).
  if (kind != evaluate::POTEDGE && kind != evaluate::POTLIBERTY) return (firstcount + evaluate::potsecond[rec]) / 2;
  if (firstcount != 0) return eyesof(firstcount + 2);
  counts = walking && kind == evaluate::POTLIBERTY;
  return 0;
}

bool isrecord(int rec) { return rec > 0 && rec < evaluate::POTRECORDS; }

// The last fold of a list: the chance that two independent ways both
// fail. The fold keeps a second entry whose failure is 50 beside the
// first; a move that never works adds nothing to one that may, so that
// entry goes and every point is listed once.
uint16_t foldchance(uint16_t& list) {
  // After mergechance, only the first entry for each point is kept and later entries for that
  // point are given back to the pool. The list head itself never changes.
  mergechance(list);
  for (uint16_t n = list; n != ENDLIST; n = listnext[n]) {
    const int p = fightpoint(listvalue[n]);
    for (uint16_t* link = &listnext[n]; *link != ENDLIST;) {
      if (fightpoint(listvalue[*link]) == p) {
        const uint16_t node = *link;
        *link = listnext[node];
        givenode(node);
      } else {
        link = &listnext[*link];
      }
    }
  }
  return list;
}

}  // namespace

uint16_t killmoves(int g) {
  const int a = armyof(g);
  if (!isarmy(a)) return ENDLIST;
  // The killsem list is built first. For fight codes, and for weak armies (status 8 or more,
  // escape 2 or less, life value 4 or less, eye space 8 or less), that list itself is returned and
  // the caller owns it. Otherwise it is freed at the end.
  uint16_t sem = killsem(g);
  const int s = code(g);
  const int x = escape(a), r = lifevalue(a), e = eyetotal(a);
  if (fightcode(s) || (s >= 8 && x <= 2 && r <= 4 && e <= 8)) return sem;
  const int l = firstclass(a);
  // The escape table index is clamped to 0..24. For example, linkrun 2 plus class escape 3 plus
  // runvalue 4 reads entry 9, and the life, eye, after, half rest and half ko values are added to
  // that.
  const int total = escapeeyes[std::clamp(evaluate::linkrun[a] + classescape[l] + x, 0, 24)] + r + e +
                    evaluate::aftervalue[a] + evaluate::restvalue[a] / 2 + evaluate::kovalue[a] / 2;
  int most = -1;
  // The first pass only finds the largest counting value; the second pass uses it to pick which
  // records give points.
  for (uint16_t n = evaluate::armypotentials[a]; n != ENDLIST; n = listnext[n]) {
    if (!isrecord(listvalue[n])) continue;
    bool counts = false;
    const int v = killrecordvalue(listvalue[n], false, counts);
    if (counts) most = std::max(most, v);
  }
  uint16_t out = ENDLIST;
  if (most != -1) {
    for (uint16_t n = evaluate::armypotentials[a]; n != ENDLIST; n = listnext[n]) {
      const int rec = listvalue[n];
      if (!isrecord(rec)) continue;
      bool counts = false;
      const int v = killrecordvalue(rec, true, counts);
      if (!counts) continue;
      // A record gives points when it equals the largest value, when it is within 12 of a largest
      // value of 20 or less, when it brings the eye space to 16, or when its value is 8 or more.
      // With a largest value of 20, a record worth 9 passes.
      if (!(v == most || (v >= most - 12 && most <= 20) || e + v >= 16 || v >= 8)) continue;
      uint16_t points = killeyepoints(a, rec);
      int k = 0;
      for (uint16_t m = points; m != ENDLIST; m = listnext[m]) {
        const int p = listvalue[m];
        if (!ispoint(p)) continue;
        int f = killfailure(total, v, k);
        if (evaluate::potkind[rec] == evaluate::POTATTACK) f = kosoftened(f, p == kopoint);
        const int listed = listedfailure(out, p);
        // An existing entry with an equal or lower failure is kept and k does not advance.
        // Otherwise setpoint replaces every earlier entry for the point.
        if (listed >= 0 && listed <= f) continue;
        setpoint(out, p, f);
        k += 3;
      }
      freelist(points);
    }
  }
  const int second = evaluate::secondkill[a];
  if (ispoint(second)) {
    const int f = killfailure(total, evaluate::secondvalue[a], 1);
    const int listed = listedfailure(out, second);
    if (listed < 0 || listed > f) setpoint(out, second, f);
  }
  const int spoil = evaluate::killmove[a];
  // The army's kill move always replaces whatever was listed for that point.
  if (ispoint(spoil)) setpoint(out, spoil, killfailure(total, r, 0));
  // Pass is offered only with escape below 9 and total below 24, and its failure is capped at 49;
  // a chance of 30 gives 40.
  if (x < 9 && total < 24) addfightmove(out, PASS, std::min(chanceat(total) + 10, 49));
  for (int i = l; i < evaluate::RUNCLASSES; ++i) {
    for (uint16_t n = evaluate::armyrunpoints[a][i]; n != ENDLIST; n = listnext[n]) {
      uint16_t moves = evaluate::armypointmoves(a, listvalue[n]);
      int k = 0;
      for (uint16_t m = moves; m != ENDLIST; m = listnext[m], k += 2)
        if (ispoint(listvalue[m])) addfightmove(out, listvalue[m], classkillfailure(a, total, i, k, listvalue[m]));
      freelist(moves);
    }
    // Once some record is worth 8 or more, only the first liberty class and the one after it are
    // walked.
    if (most >= 8 && i > l) break;
  }
  if (tactstatus[g] != 0) {
    uint16_t tactical = tacticalkillmoves(g);
    movefightmoves(tactical, out);
  }
  // An army with no escape and one sure-sized eye gets that eye's vital points at failure 47;
  // LOW14 keeps only the point bits of each entry.
  if (x == 0 && baseeyes(a) >= 16) {
    int count = 0, eye = 0;
    for (uint16_t n = evaluate::armyeyes[a]; n != ENDLIST; n = listnext[n]) {
      const int rec = listvalue[n];
      if (rec > 0 && rec < evaluate::EYERECORDS && evaluate::eyemax[rec] >= 8) {
        ++count;
        eye = rec;
      }
    }
    if (count == 1)
      for (uint16_t n = evaluate::eyevital[eye]; n != ENDLIST; n = listnext[n]) {
        const int p = listvalue[n] & LOW14;
        if (ispoint(p)) addfightmove(out, p, 47);
      }
  }
  foldchance(out);
  // From status 12 up, killsem points not yet listed are added after the fold, so they are not
  // merged with the others.
  if (s >= 12)
    for (uint16_t n = sem; n != ENDLIST; n = listnext[n])
      if (listedfailure(out, fightpoint(listvalue[n])) < 0) addfightmove(out, fightpoint(listvalue[n]), fightfailure(listvalue[n]));
  freelist(sem);
  return out;
}

uint16_t eyelifemoves(int g) {
  const int a = armyof(g);
  uint16_t out = ENDLIST;
  if (!isarmy(a)) return out;
  const int l = firstclass(a);
  const int base = baseeyes(a);
  // For edge and liberty records all three values are eyesof of the first count. For other records
  // v is the mean, w the second count and u the first count.
  auto values = [](int rec, int& v, int& w, int& u) {
    const int kind = evaluate::potkind[rec], f = evaluate::potfirst[rec], s = evaluate::potsecond[rec];
    if (kind == evaluate::POTEDGE || kind == evaluate::POTLIBERTY) {
      v = w = u = eyesof(f);
    } else {
      v = (f + s) / 2;
      w = s;
      u = f;
    }
  };
  int most = -1, mostfirst = -1;
  for (uint16_t n = evaluate::armypotentials[a]; n != ENDLIST; n = listnext[n]) {
    if (!isrecord(listvalue[n])) continue;
    int v, w, u;
    values(listvalue[n], v, w, u);
    most = std::max(most, v);
    mostfirst = std::max(mostfirst, u);
  }
  if (most != -1) {
    for (uint16_t n = evaluate::armypotentials[a]; n != ENDLIST; n = listnext[n]) {
      const int rec = listvalue[n];
      if (!isrecord(rec)) continue;
      int v, w, u;
      values(rec, v, w, u);
      // A record is skipped only when every test holds: it is below both maxima by the margins, it
      // cannot lift the base to 8, it is under 8, and either the best record already reaches 24 or
      // v is under 4.
      if (v < most && v < mostfirst - 8 && base + v < 8 && v < 8 && (base + most >= 24 || v < 4)) continue;
      const int kind = evaluate::potkind[rec];
      uint16_t moves = ENDLIST;
      // Above table level 2, capture and attack records use the attack moves against the enemy
      // army named by potwhat, with twice the level's read budget. Other records use their
      // eye-making points.
      if (tablelevel() > 2 && (kind == evaluate::POTCAPTURE || kind == evaluate::POTATTACK)) {
        const int enemy = evaluate::potwhat[rec];
        if (enemy < NOARMY) armyattackmoves(enemy, moves, 2 * attackreads[tablelevel()]);
      } else {
        moves = makeeyepoints(a, rec);
      }
      int c = 0;
      for (uint16_t m = moves; m != ENDLIST; m = listnext[m], c += 3) {
        const int p = listvalue[m];
        if (!ispoint(p)) continue;
        int f = lifefailure(a, v, w, c);
        if (kind == evaluate::POTATTACK) f = kosoftened(f, p == kopoint);
        addfightmove(out, p, f);
      }
      freelist(moves);
    }
  }
  // With no record worth 8, every open point is added at failure 30.
  if (most < 8) {
    uint16_t open = openpoints(a);
    for (uint16_t n = open; n != ENDLIST; n = listnext[n]) addfightmove(out, listvalue[n], 30);
    freelist(open);
  }
  const int makers[3][3] = {{evaluate::aftermove[a], evaluate::aftervalue[a], 1},
                            {evaluate::secondmove[a], evaluate::secondvalue[a], 0},
                            {evaluate::bestmakemove[a], evaluate::makevalue[a], -1}};
  // The after, second and best make moves are set in that order, so the best make move wins when
  // two of them share a point.
  for (const auto& [p, v, c] : makers)
    if (ispoint(p)) setpoint(out, p, lifefailure(a, v, v, c));
  for (int i = l; i < evaluate::RUNCLASSES; ++i)
    for (uint16_t n = evaluate::armyrunpoints[a][i]; n != ENDLIST; n = listnext[n]) {
      uint16_t moves = evaluate::eyepotentialmoves(a, listvalue[n], i);
      int k = 0;
      for (uint16_t m = moves; m != ENDLIST; m = listnext[m], k += 2)
        if (ispoint(listvalue[m])) addfightmove(out, listvalue[m], classlifefailure(a, i, k));
      freelist(moves);
    }
  const int head = evaluate::armygroups[a] != ENDLIST ? listvalue[evaluate::armygroups[a]] : NOGROUP;
  // Only the army's first group is checked; its defend point gets 40 when tactstatus is 2 and 45
  // otherwise.
  if (head < NOGROUP && tactstatus[head] != 0 && ispoint(defendpoint[head]))
    addfightmove(out, defendpoint[head], tactstatus[head] == 2 ? 40 : 45);
  return foldchance(out);
}

uint16_t lifemoves(int g) {
  const int a = armyof(g);
  uint16_t out = ENDLIST;
  if (!isarmy(a)) return out;
  const int s = code(g);
  // For statuses 9 to 18, fight moves against each weak neighbour are scaled by d. With f 20 and d
  // 25, the failure becomes 50 - 30 * 25 / 50 = 35. d starts at 50 and carries over from one
  // neighbour to the next. It changes only when the neighbour's second eye count is under 16, and
  // the loop ends once d reaches 0 or a deletion fails.
  if (s >= 9 && s <= 18) {
    uint16_t weak = weakneighbours(a);
    int d = 50;
    while (weak != ENDLIST && d > 0) {
      const int n = pickweakneighbour(weak, a);
      if (deletesorted(n, weak) == 0) break;
      uint16_t moves = fightmoves(g, n);
      int second = 0;
      const int e = evaluate::armyeyecount(grouparmy[n], a, second);
      if (second < 16) d = 50 - lifefailure(a, e, second, 0);
      for (uint16_t m = moves; m != ENDLIST; m = listnext[m]) {
        const int f = fightfailure(listvalue[m]);
        addfightmove(out, fightpoint(listvalue[m]), 50 - (50 - f) * d / 50);
      }
      freelist(moves);
    }
    freelist(weak);
    // The neighbour moves are merged before the army's own eye moves join them, and mergebest then
    // combines the two sources.
    mergechance(out);
    uint16_t own = eyelifemoves(g);
    movefightmoves(own, out);
    mergebest(out);
  } else {
    out = eyelifemoves(g);
  }
  // A tactically threatened group adds its reading defence points that are not yet listed, all at
  // one failure derived from its base eyes capped at 40.
  if (tactstatus[g] != 0) {
    uint16_t line = readlinedefend(g);
    const int f = 50 - chanceat(std::min(baseeyes(a), 40));
    for (uint16_t n = line; n != ENDLIST; n = listnext[n]) {
      const int p = listvalue[n];
      if (ispoint(p) && listedfailure(out, p) < 0) addfightmove(out, p, f);
    }
    freelist(line);
  }
  return foldchance(out);
}

uint16_t killpoints(int g, int minimum) {
  uint16_t kills = killmoves(g);
  uint16_t out = ENDLIST;
  for (uint16_t n = kills; n != ENDLIST; n = listnext[n]) {
    // Stops at the first entry whose chance is below minimum; later entries are not examined.
    if (fightchance(listvalue[n]) < minimum) break;
    appendvalue(fightpoint(listvalue[n]), out);
  }
  freelist(kills);
  return out;
}

uint16_t armylifemoves(uint16_t groups) {
  uint16_t armies = ENDLIST;
  for (uint16_t n = groups; n != ENDLIST; n = listnext[n]) {
    int g = listvalue[n];
    // Groups with a negative groupfirst are skipped. A group no longer in use is replaced by the
    // group now standing on its anchor point, but only when that group's colour matches the colour
    // of the move at the merged group's first stone.
    if (g < 0 || g >= NOGROUP || groupfirst[g] < 0) continue;
    if (!groupinuse[g]) {
      // A group that has merged stands for the group now on its first stone.
      const int p = anchorpoint(g);
      const int h = ispoint(p) ? pointgroup[p] : NOGROUP;
      if (!isgroup(h) || groupcolor[h] != movecolor[groupfirst[g]]) continue;
      g = h;
    }
    if (isarmy(grouparmy[g])) insertsorted(grouparmy[g], armies);
  }
  uint16_t out = ENDLIST;
  for (uint16_t n = armies; n != ENDLIST; n = listnext[n]) {
    uint16_t moves = lifemoves(evaluate::firstgroup(listvalue[n]));
    movefightmoves(moves, out);
  }
  freelist(armies);
  // Each army's life moves come from its first group, and the moves of all armies are combined by
  // mergebest.
  return mergebest(out);
}

uint16_t openpoints(int a) {
  uint16_t out = ENDLIST;
  const int head = isarmy(a) ? evaluate::firstgroup(a) : NOGROUP;
  if (head == NOGROUP) return out;
  const int c = groupcolor[head];
  for (uint16_t n = evaluate::armylibs[a]; n != ENDLIST; n = listnext[n]) {
    const int l = listvalue[n];
    // A liberty qualifies when exactly two of its neighbours are the army's colour and none are
    // the other colour; colornbrs holds two counts per point, indexed by point times two plus
    // colour. Its empty neighbours that have four empty neighbours are collected.
    if (!ispoint(l) || colornbrs[l * 2 + c] != 2 || colornbrs[l * 2 + (1 - c)] != 0) continue;
    for (uint16_t m = emptynbrlist[l]; m != ENDLIST; m = listnext[m])
      if (emptynbrs[listvalue[m]] == 4) insertsorted(listvalue[m], out);
  }
  return out;
}

int lifeverdict(int g) {
  if (!isgroup(g)) return VERDICTFAILURE;
  const int a = armyof(g);
  const int s = code(g);
  const int x = isarmy(a) ? escape(a) : 0, e = isarmy(a) ? eyetotal(a) : 0;
  // The tests are ordered and the first match wins. Status 2 or 3 with escape under 8 above play
  // level 2 gives likely success rather than the plain success of the next test.
  if ((s == 2 || s == 3) && x < 8 && playlevel > 2) return VERDICTLIKELYSUCCESS;
  if (s <= 7) return VERDICTSUCCESS;
  if (s == 9 || x >= 10) return VERDICTLIKELYSUCCESS;
  if (tactstatus[g] == 0 && e + x >= 16) return VERDICTSUCCESS;
  if (s == 10) return VERDICTKO;
  if (s >= 19) return VERDICTFAILURE;
  if (s == 18 && isarmy(a)) {
    const int r = lifevalue(a);
    // Status 18 fails outright when eye space plus after value is 8 or less, or when eye space,
    // life value and group value are all low.
    if (e + evaluate::aftervalue[a] <= 8 || (e <= 8 && r <= 4 && groupvalue[g] <= -45)) return VERDICTFAILURE;
  }
  if ((s >= 15 && s <= 18) || (s == 12 && isarmy(a) && evaluate::eyespacenow[a] < 16) || tactstatus[g] != 0)
    return VERDICTLIKELYFAILURE;
  return VERDICTUNKNOWN;
}

int killverdict(int g) {
  // An index that is not a live group counts as a successful kill.
  if (!isgroup(g)) return VERDICTSUCCESS;
  const int s = code(g);
  if (s >= 19) return VERDICTSUCCESS;
  const int a = armyof(g);
  const int x = isarmy(a) ? escape(a) : 0;
  // Statuses 8 to 10 or an escape of 7 or more give likely failure before the test for statuses 7
  // and below.
  if (s == 8 || s == 9 || s == 10 || x >= 7) return VERDICTLIKELYFAILURE;
  if (s <= 7) return VERDICTFAILURE;
  if (s == 15) return VERDICTKO;
  if ((s == 17 || s == 18) && x <= 3) return VERDICTLIKELYSUCCESS;
  return VERDICTUNKNOWN;
}

}  // namespace movechoice
