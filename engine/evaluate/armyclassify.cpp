// The classification of armies: the eye-shape count, the last steps for
// armies left unsettled (demotion beside strong neighbours, the winner
// beside them, status inherited through links), and the base values of the
// unsettled codes by how well the army can run.
#include <algorithm>

#include "engine/board/board.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/links.h"

namespace evaluate {

using namespace board;

// Base values of the unsettled codes by the run measure 0..15 (the run
// value plus part of the link run, capped at 15). Each rises with the
// measure; the code's own bonuses are added to it and the sum is capped
// at 45.
//
// Code 11 (a running fight), whose status value is 15: an army only gets
// it with a run value of 6 or more, where the table stands at 12 to 28,
// around that value; the lower entries continue the slope for armies whose
// run value was lowered by a linked run.
const int runbase11[RUNMEASURES] = {0, 2, 4, 6, 8, 10, 12, 14, 15, 16, 18, 20, 22, 24, 26, 28};
// Codes 14 (must run to live) and 16 (weak, almost surrounded), whose
// status value is 0: a weak run leaves the army below even (-20 with no
// run at all), a run of 7 is even, and a good run lifts it to at most 16,
// short of what a running fight earns.
const int runbase14[RUNMEASURES] = {-20, -17, -14, -11, -8, -5, -2, 0, 2, 4, 6, 8, 10, 12, 14, 16};
// Codes 8 (unsettled, lives in one move or runs) and 7 (runs easily), whose
// status values are 20 and 50: the step adds five per point of run value,
// so the base itself rises gently, from 4 to 20 around code 8's value; an
// army of code 7 always reads the last entry and its run value alone takes
// it to the cap.
const int unsettledbase[RUNMEASURES] = {4, 6, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 20, 20};

namespace {

int codeof(int g) { return g >= 0 && g < NOGROUP ? groupstatus[g] & STATUSMASK : CODECAPTURED; }

// The code of army a's first group (captured for no army).
int armycode(int a) { return codeof(firstgroup(a)); }

// A candidate (code, value) for inheritance: a settled code counts as one
// that lives or dies in one move, with an even value.
struct Standing {
  int code = CODECAPTURED;
  int value = -50;
  void offer(int k, int v) {
    if (k <= LASTALIVE) {
      k = 12;
      v = 0;
    }
    if (k < code || (k == code && v > value)) {
      code = k;
      value = v;
    }
  }
};

}  // namespace

int eyeshapecount(int a, int& eyesum) {
  eyesum = 0;
  if (a < 0 || a >= NOARMY) return 0;
  int big = 0;
  for (uint16_t n = armyeyes[a]; n != ENDLIST; n = listnext[n]) {
    const int r = listvalue[n];
    if (r <= 0 || r >= EYERECORDS) continue;
    eyesum += eyesure[r];
    if (eyemax[r] >= eyemin[r] + 8 && eyetype[r] != 4) ++big;
  }
  if (big >= 2 || armylibcount[a] < 10) return big;
  // Plenty of liberties: open liberties away from the edge count as eye
  // shape too, eight of them as one.
  int open = 0;
  for (uint16_t n = armylibs[a]; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    if (isboardpoint(p) && emptynbrs[p] > 2 && pointeye[p] == 0 && edgecount[p] == 0) ++open;
  }
  return big + open / 8;
}

int besidewinner(int a) {
  if (a < 0 || a >= NOARMY) return 0;
  for (uint16_t n = armynbrs[a]; n != ENDLIST; n = listnext[n])
    if (armycode(listvalue[n]) == 5) return 1;
  return 0;
}

void surrounddemote(int a) {
  const int g = firstgroup(a);
  if (g == NOGROUP) return;
  for (uint16_t n = armynbrs[a]; n != ENDLIST; n = listnext[n]) {
    const int b = listvalue[n];
    if (b >= NOARMY) continue;
    const int code = armycode(b);
    if ((code == 2 || code == 3) && runvalue[b] <= 2 && eyespace[b] + restvalue[b] < 13) {
      setarmystatus(a, 18, statusvalue1[g], statusvalue2[g]);
      return;
    }
  }
}

int inheritstatus(int a, int& code, int& value) {
  const int first = firstgroup(a);
  const int own = codeof(first);
  if (first == NOGROUP || own < 19 || own == CODECAPTURED) return 0;
  Standing best;
  // Friendly groups linked to the army.
  for (uint16_t n = armygroups[a]; n != ENDLIST; n = listnext[n]) {
    const int g = listvalue[n];
    for (uint16_t l = grouplinks[g]; l != ENDLIST; l = listnext[l]) {
      const int link = listvalue[l];
      if (link >= LINKS) continue;
      const int g2 = linkfirst[link] == g ? linksecond[link] : linkfirst[link];
      if (g2 >= NOGROUP || grouparmy[g2] == a || codeof(g2) >= 19) continue;
      const int state = linkstate[link];
      if (state >= 4) {
        best.offer(codeof(g2), std::max(groupvalue[g2] - 10, -50));
      } else if (state >= 2 && (best.code > 18 || (best.code == 18 && best.value < -48))) {
        best.code = 18;
        best.value = -48;
      }
    }
  }
  // Friendly armies beside a captured enemy army next to this one.
  for (uint16_t n = armynbrs[a]; n != ENDLIST; n = listnext[n]) {
    const int b = listvalue[n];
    if (b >= NOARMY || armycode(b) != CODECAPTURED) continue;
    if (armynbrs[b] == ENDLIST) armyneighbours(b);
    for (uint16_t m = armynbrs[b]; m != ENDLIST; m = listnext[m]) {
      const int c = listvalue[m];
      const int g = firstgroup(c);
      if (c == a || g == NOGROUP) continue;
      best.offer(codeof(g), std::max(groupvalue[g] - 10, -50));
    }
  }
  if (best.code >= CODECAPTURED) return 0;
  code = best.code;
  value = best.value;
  return 1;
}

}  // namespace evaluate
