// Stand-ins for the parts of the eye stage and the eye-space gathering that
// the shape evaluators call, until the stage's own code is in this tree.
// The predicates are complete; the membership test accepts no point, the
// gathering leaves the record alone and evaluateeye only marks the record
// as no eye. This file goes when the stage's code arrives.
#include "engine/evaluate/eyeshapes.h"
#include "engine/evaluate/links.h"

namespace evaluate {

using namespace board;

int ineyespace(int, int, int) { return 0; }

void gathereyespace(int, int, int, int, int, int, int) {}

int eyecandidate(int p, int g) {
  if (!isboardpoint(p)) return 0;
  if (g != NOGROUP) return groupstatus[g] == CODECAPTURED || tactstatus[g] != 0 ? 1 : 0;
  int side = 2;
  for (int c = 0; c < 2; ++c)
    for (uint16_t n = libgroups[p * 2 + c]; n != ENDLIST; n = listnext[n]) {
      side = c;
      if (groupstatus[listvalue[n]] == CODECAPTURED) return 0;
    }
  if (colourcount(p, 0) != 0 && colourcount(p, 1) != 0) return 0;
  if (colourcount(p, 0) == 0 && colourcount(p, 1) == 0) return 0;
  if (side == 2) return 0;
  for (uint16_t e = emptynbrlist[p]; e != ENDLIST; e = listnext[e]) {
    const int q = listvalue[e];
    if (emptynbrs[q] != 1 || colourcount(q, 1 - side) != 0) continue;
    bool captured = false;
    for (uint16_t n = libgroups[q * 2 + side]; n != ENDLIST; n = listnext[n])
      captured = captured || groupstatus[listvalue[n]] == CODECAPTURED;
    if (!captured) return 1;
  }
  return 0;
}

void evaluateeye(int, int r, int, int, int) {
  if (r <= 0 || r >= EYERECORDS) return;
  eyetype[r] = 12;
  eyemax[r] = eyemin[r] = eyesure[r] = eyehold[r] = eyeko[r] = 0;
}

int libgroupinatari(int p, int c) {
  if (!isboardpoint(p)) return 0;
  for (uint16_t n = libgroups[p * 2 + c]; n != ENDLIST; n = listnext[n])
    if (libcount[listvalue[n]] == 1) return 1;
  return 0;
}

int enemyinatari(int g) {
  if (g < 0 || g >= NOGROUP) return 0;
  for (uint16_t n = enemygroups[g]; n != ENDLIST; n = listnext[n])
    if (libcount[listvalue[n]] == 1) return 1;
  return 0;
}

}  // namespace evaluate
