// Army records: the figures rebuilt on every pass, their reset, and the two
// list builders everybody uses (the army's liberties and its enemy
// neighbours). The member lists and stone counts are kept by the board's
// moves (armytables.cpp).
#include <algorithm>

#include "engine/board/board.h"
#include "engine/board/edgemarks.h"
#include "engine/evaluate/evaluate.h"

namespace evaluate {

using namespace board;

// One row per army number; row NOARMY stays zero.
int linkrun[NOARMY + 1];
int linkedvalue[NOARMY + 1];
int partnereyes[NOARMY + 1];
int bestmaketotal[NOARMY + 1];
int eyecount[NOARMY + 1];
int scratchfirst[NOARMY + 1];
int scratchsecond[NOARMY + 1];

int firstgroup(int a) {
  if (a < 0 || a >= NOARMY || armygroups[a] == ENDLIST) return NOGROUP;
  return listvalue[armygroups[a]];
}

int armylowest(int a) {
  int low = NOSQUARE;
  for (uint16_t n = armygroups[a]; n != ENDLIST; n = listnext[n]) low = std::min(low, lowestpoint(listvalue[n]));
  return low;
}

void cleararmy(int a) {
  if (a < 0 || a >= NOARMY) return;
  for (uint16_t& list : armyrunpoints[a]) freelist(list);
  freelist(armylibs[a]);
  freelist(armynbrs[a]);
  freelist(armyvitals[a]);
  freelist(armyeyes[a]);
  freelist(armypotentials[a]);
  fighteyes[a] = fighteyesfirst[a] = lifepotential[a] = eyespacenow[a] = eyeholdsum[a] = 0;
  eyespace[a] = eyecount[a] = runvalue[a] = linkrun[a] = weakcount[a] = 0;
  capturevalue[a] = restvalue[a] = kovalue[a] = aftervalue[a] = secondvalue[a] = 0;
  bestmaketotal[a] = makevalue[a] = linkedvalue[a] = partnereyes[a] = eyemovecount[a] = 0;
  secondkill[a] = killmove[a] = aftermove[a] = secondmove[a] = bestmakemove[a] = NOSQUARE;
}

void armyliberties(int a) {
  if (a < 0 || a >= NOARMY) return;
  freelist(armylibs[a]);
  int count = 0;
  uint16_t n = armygroups[a];
  if (n != ENDLIST) {
    copylist(grouplibs[listvalue[n]], armylibs[a]);
    count = listlength(armylibs[a]);
    for (n = listnext[n]; n != ENDLIST; n = listnext[n]) {
      const int added = mergelist(grouplibs[listvalue[n]], armylibs[a]);
      if (added > 0) count += added;
    }
  }
  armylibcount[a] = static_cast<int16_t>(count);
}

namespace {

// Inserts the army of every stone of colour c next to p.
void addstonearmies(int p, int c, uint16_t& list) {
  forneighbours(p, [&](int q) {
    const int g = pointgroup[q];
    if (g != NOGROUP && groupcolor[g] == c && grouparmy[g] < NOARMY) insertsorted(grouparmy[g], list);
  });
}

}  // namespace

void armyneighbours(int a) {
  const int first = firstgroup(a);
  if (first == NOGROUP) return;
  const int enemy = 1 - groupcolor[first];
  for (uint16_t n = armygroups[a]; n != ENDLIST; n = listnext[n]) {
    const int g = listvalue[n];
    for (uint16_t e = enemygroups[g]; e != ENDLIST; e = listnext[e])
      if (grouparmy[listvalue[e]] < NOARMY) insertsorted(grouparmy[listvalue[e]], armynbrs[a]);
    for (uint16_t l = grouplibs[g]; l != ENDLIST; l = listnext[l]) {
      const int p = listvalue[l];
      if (edgemark[p] == MARKDISPUTED) {
        addstonearmies(p, enemy, armynbrs[a]);
        continue;
      }
      for (uint16_t m = emptynbrlist[p]; m != ENDLIST; m = listnext[m]) {
        const int q = listvalue[m];
        if (colornbrs[q * 2 + enemy] > 0) addstonearmies(q, enemy, armynbrs[a]);
      }
    }
  }
}

}  // namespace evaluate
