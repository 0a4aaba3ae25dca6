#include "engine/evaluate/takeback.h"

#include "engine/board/edgemarks.h"
#include "engine/board/enginehooks.h"
#include "engine/evaluate/gamemove.h"
#include "engine/board/geometry.h"
#include "engine/board/listpool.h"
#include "engine/board/upkeep.h"
#include "engine/evaluate/moveupkeep.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/knowledge.h"

namespace board {

using evaluate::armydeadgroups;
using evaluate::armyfree;
using evaluate::armygroups;
using evaluate::armystones;

namespace {

// Puts back the status a capture or merge saved. The dead-group record of a
// captured dead group is not kept, so such a group is marked for the next
// evaluation pass to judge again.
void restorestatus(int g) {
  groupstatus[g] = savedstatus[g];
  if (statuscode(g) == STATUSDEAD && deadowner[g] >= NOARMY) groupstatus[g] |= STATUSCHANGED;
}

int takeback(int rules, int* point, bool history) {
  if (movecount <= 0) {
    if (point != nullptr) *point = NOSQUARE;
    return 1;
  }
  const int n = movecount - 1;
  const int c = movecolor[n];
  const int p = movesquare[n];
  if (p == PASS && rules == RULESJAPANESE) passscore += c == 0 ? 50 : -50;
  if (p != PASS) addchangedpoint(p);
  undomove();
  if (p == PASS && rules == RULESAMERICAN) prisoners[1 - c] -= 1;
  knowledge::patternsaftermove(movecount, 0);
  knowledge::restorecorners();
  if (history && hooks.movetakenback) hooks.movetakenback();
  if (point != nullptr) *point = p;
  return 0;
}

}  // namespace

int takebacklast(int rules, int* point) { return takeback(rules, point, true); }

int takebacktrial(int rules, int* point) { return takeback(rules, point, false); }

void undomove() {
  if (movecount <= 0) return;
  const int n = movecount - 1;
  movecount = n;
  const int c = movecolor[n];
  const int p = movesquare[n];
  kopoint = savedko[n];
  if (kopoint != NOSQUARE) kopointchanged(kopoint);
  if (p == PASS) return;
  knowledge::maskremovestone(p, c);
  if (pointline[p] <= 4) widenchanged(p, 3);
  int G = pointgroup[p];
  if (G == NOGROUP) {
    // The move removed its own group (suicide under GOE rules).
    G = listvalue[movecaptured[n]];
    restorecaptured(G, 1 - c);
  } else {
    for (uint16_t k = movecaptured[n]; k != ENDLIST; k = listnext[k]) restorecaptured(listvalue[k], c);
  }
  for (uint16_t m = movemerged[n]; m != ENDLIST; m = listnext[m]) {
    const int merged = listvalue[m];
    restoremerged(merged, G);
    if (libcount[merged] == 2) widenatliberty(otherliberty(merged, p));
  }
  if (libcount[G] == 1) widenatliberty(listvalue[grouplibs[G]]);
  markremoved(p);
  evaluate::emptypointlinks(p, G);
  evaluate::removestonelinks(p, NOCOLOUR);
  pointgroup[p] = NOGROUP;
  stonevaluetotal -= groupvalue[G] * coloursign[groupcolor[G]];
  --groupsize[G];
  addarmystones(grouparmy[G], -1);
  addchangedpoint(p);
  if (groupsize[G] == 0) {
    if (deadowner[G] < NOARMY) deletesorted(G, armydeadgroups[deadowner[G]]);
    deadowner[G] = NOARMY;
    const int army = grouparmy[G];
    if (army < NOARMY) {
      deletesorted(G, armygroups[army]);
      if (armygroups[army] == ENDLIST) releasearmy(army);
    }
    grouparmy[G] = NOARMY;
    for (uint16_t l = grouplibs[G]; l != ENDLIST; l = listnext[l]) deletevalue(G, libgroups[listvalue[l] * 2 + c]);
    freelist(grouplibs[G]);
    libcount[G] = 0;
    groupinuse[G] = 0;
    if (statuscode(G) == STATUSDEAD && enemygroups[G] != ENDLIST)
      insertsorted(anchorpoint(listvalue[enemygroups[G]]), splitpoints);
    groupstatus[G] = 0;
    for (uint16_t e = enemygroups[G]; e != ENDLIST; e = listnext[e]) deletesorted(G, enemygroups[listvalue[e]]);
    freelist(enemygroups[G]);
    evaluate::cleardependencies(G);
    groupfirst[G] = -1;
    --groupcount;
  } else {
    int previous = groupfirst[G];
    while (nextstone[previous] >= 0 && nextstone[previous] != n) previous = nextstone[previous];
    nextstone[previous] = -1;
    removestonefromgroup(p, G);
  }
  emptiedpoint(p, NOGROUP, c);
  evaluate::freedpointlinks(p, NOGROUP);
}

void restorecaptured(int k, int c) {
  groupinuse[k] = 1;
  const int a = 1 - c;
  forstones(k, [&](int t) {
    prisoners[c] -= 1;
    pointgroup[t] = static_cast<uint16_t>(k);
    knowledge::maskplacestone(t, a);
    evaluate::addstonelinks(t);
    addchangedpoint(t);
    markplaced(t);
    filledpoint(t, k);
    evaluate::filledpointlinks(t);
    evaluate::adddiagonallinks(t);
  });
  stonevaluetotal += groupsize[k] * coloursign[groupcolor[k]] * groupvalue[k];
  assignarmy(k);
  restorestatus(k);
}

void assignarmy(int k) {
  int army = NOARMY;
  for (uint16_t e = enemygroups[k]; e != ENDLIST; e = listnext[e]) {
    const int enemy = listvalue[e];
    if (statuscode(enemy) == STATUSDEAD && deadowner[enemy] < NOARMY) army = deadowner[enemy];
  }
  if (army < NOARMY) {
    addarmystones(army, groupsize[k]);
  } else if (savedarmy[k] < NOARMY && deletevalue(savedarmy[k], armyfree)) {
    // The army the group had before its capture, when it is still free, so
    // that several captured groups get their own numbers back.
    army = savedarmy[k];
    armystones[army] = static_cast<int16_t>(groupsize[k]);
  } else if (armyfree != ENDLIST) {
    army = poplist(armyfree);
    armystones[army] = static_cast<int16_t>(groupsize[k]);
  } else {
    army = 0;
    addarmystones(0, groupsize[k]);
  }
  grouparmy[k] = static_cast<uint16_t>(army);
  insertsorted(k, armygroups[army]);
}

void restoremerged(int m, int g) {
  libcount[g] = 0;
  groupinuse[m] = 1;
  const int colour = groupcolor[g];
  for (uint16_t l = grouplibs[g]; l != ENDLIST; l = listnext[l]) deletevalue(g, libgroups[listvalue[l] * 2 + colour]);
  freelist(grouplibs[g]);
  if (statuscode(g) == STATUSDEAD)
    for (uint16_t e = enemygroups[g]; e != ENDLIST; e = listnext[e]) insertsorted(anchorpoint(listvalue[e]), splitpoints);
  for (uint16_t e = enemygroups[g]; e != ENDLIST; e = listnext[e]) deletesorted(g, enemygroups[listvalue[e]]);
  freelist(enemygroups[g]);
  groupsize[g] = static_cast<uint16_t>(groupsize[g] - groupsize[m]);
  if (savedarmy[m] < NOARMY && deletevalue(savedarmy[m], armyfree)) {
    // The army m had before the merge is free again: m takes it back, so
    // the armies are as before the move.
    addarmystones(grouparmy[g], -groupsize[m]);
    grouparmy[m] = savedarmy[m];
    armystones[grouparmy[m]] = static_cast<int16_t>(groupsize[m]);
  } else {
    grouparmy[m] = grouparmy[g];
  }
  if (grouparmy[m] < NOARMY) insertsorted(m, armygroups[grouparmy[m]]);
  forstones(m, [&](int t) {
    addstonetogroup(t, m);
    pointgroup[t] = static_cast<uint16_t>(m);
    markrestored(t, g);
    evaluate::emptypointlinks(t, g);
    evaluate::neighbourlinks(t, m);
    evaluate::raylinks(m, g, t);
  });
  // Cut g's chain just before m's first stone.
  for (int s = groupfirst[g]; s >= 0; s = nextstone[s]) {
    if (nextstone[s] == groupfirst[m]) {
      nextstone[s] = -1;
      break;
    }
  }
  forstones(g, [&](int t) { addstonetogroup(t, g); });
  // m keeps its own value and status; the stone value total follows.
  stonevaluetotal -= (groupvalue[g] - groupvalue[m]) * coloursign[colour] * groupsize[m];
  restorestatus(m);
  // m comes back with the tactical state it had before the merge. Where
  // the merge took that state away, the links it decided were judged
  // again without it (mergeinto); the tactical stage finds no change in m
  // now, so those links are queued here, as a new state would queue them.
  if (tactstatus[m] != 0 && tactstatus[g] == 0) evaluate::queueenemylinks(m);
}

void removestonefromgroup(int t, int g) {
  const int colour = groupcolor[g];
  forneighbours(t, [&](int q) {
    const int h = pointgroup[q];
    if (h == NOGROUP) {
      bool touches = false;
      forneighbours(q, [&](int r) { touches = touches || pointgroup[r] == g; });
      if (!touches && deletesorted(q, grouplibs[g])) {
        --libcount[g];
        deletevalue(g, libgroups[q * 2 + colour]);
      }
    } else if (groupcolor[h] != colour) {
      const int small = groupsize[h] > groupsize[g] ? g : h;
      const int other = small == g ? h : g;
      bool touches = false;
      forstones(small, [&](int s) {
        forneighbours(s, [&](int r) { touches = touches || pointgroup[r] == other; });
      });
      if (!touches) {
        deletesorted(h, enemygroups[g]);
        deletesorted(g, enemygroups[h]);
      }
    }
  });
}

void releasearmy(int a) {
  if (a < 0 || a >= NOARMY) return;
  for (uint16_t& list : evaluate::armyrunpoints[a]) freelist(list);
  freelist(armygroups[a]);
  for (uint16_t d = armydeadgroups[a]; d != ENDLIST; d = listnext[d])
    if (deadowner[listvalue[d]] == a) deadowner[listvalue[d]] = NOARMY;
  freelist(armydeadgroups[a]);
  freelist(evaluate::armylibs[a]);
  freelist(evaluate::armynbrs[a]);
  freelist(evaluate::armyvitals[a]);
  freelist(evaluate::armyeyes[a]);
  evaluate::armylibcount[a] = 0;
  pushvalue(a, armyfree);
  freelist(evaluate::armypotentials[a]);
}

}  // namespace board
