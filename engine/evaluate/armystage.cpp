// The army stage: every army is rebuilt and given its status code on every
// pass, from cheap judgements to costly ones. The eye space alone settles
// the roomy armies; the life evaluation classifies the others; the armies
// it leaves unsettled are judged on running, seki and fights, settled by
// their figures, and finally may inherit a standing from friendly groups.
//
// The list orders matter: the armies are classified in decreasing number,
// the unsettled ones taken in the reverse of the order classification left
// them, and the fight and seki tests of later armies read the codes
// already given to earlier ones in the same pass.
#include <algorithm>
#include <random>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/life.h"
#include "engine/evaluate/links.h"
#include "engine/evaluate/racemeasures.h"

namespace evaluate {

using namespace board;

int armywork = 0;
int lookaheadwork = 0;
uint32_t armyorderseed = 0;

namespace {

// With armyorderseed set, the values of list head in a shuffled order.
void shuffleorder(uint16_t head) {
  if (armyorderseed == 0) return;
  std::vector<uint16_t> v;
  for (uint16_t n = head; n != ENDLIST; n = listnext[n]) v.push_back(listvalue[n]);
  std::mt19937 random(armyorderseed + static_cast<uint32_t>(v.size()));
  std::shuffle(v.begin(), v.end(), random);
  size_t i = 0;
  for (uint16_t n = head; n != ENDLIST; n = listnext[n]) listvalue[n] = v[i++];
}

// At most this many armies inherit a standing in one walk: more unsettled
// armies than that do not fit on a board's worth of army numbers anyway.
constexpr int INHERITCAP = 200;

int codeof(int g) { return g >= 0 && g < NOGROUP ? groupstatus[g] & STATUSMASK : CODECAPTURED; }

}  // namespace

int eyespacecode(int a) {
  const int g = firstgroup(a);
  if (g == NOGROUP) return 0;
  const bool threatened = tactstatus[g] != 0;
  if (eyespace[a] >= 24 || eyecount[a] >= 16) {
    if (threatened) setarmystatus(a, 12, 0, 50);
    else setarmystatus(a, 1, 50, -50);
    return 1;
  }
  if (eyespace[a] >= 20) {
    if (threatened) setarmystatus(a, 12, 0, -50);
    else setarmystatus(a, 1, 50, -50);
    return 1;
  }
  return 0;
}

void judgearmies() {
  potcount = 1;
  uint16_t rebuild = ENDLIST, toclassify = ENDLIST, classified = ENDLIST, unsettled = ENDLIST, grown = ENDLIST;

  // The armies to rebuild; a captured group's army keeps only its
  // liberties, which the capturing side's potentials read.
  for (int g = 0; g < groupcount && g < NOGROUP; ++g) {
    if (!groupinuse[g]) {
      groupstatus[g] &= STATUSMASK;
      continue;
    }
    groupstatus[g] &= static_cast<uint8_t>(~STATUSCHANGED);
    const int a = grouparmy[g];
    if (a >= NOARMY) continue;
    if (groupstatus[g] == CODECAPTURED) {
      cleararmy(a);
      armylibcount[a] = static_cast<int16_t>(libcount[g]);
      copylist(grouplibs[g], armylibs[a]);
    } else {
      // Every army is judged anew: until its code is given this pass, its
      // groups read as pending to the tests of other armies, whatever the
      // last pass gave them.
      groupstatus[g] = CODEPENDING;
      if (insertsorted(a, rebuild) == 1) cleararmy(a);
    }
  }
  for (uint16_t n = rebuild; n != ENDLIST; n = listnext[n]) armyliberties(listvalue[n]);
  for (uint16_t n = rebuild; n != ENDLIST; n = listnext[n]) armyneighbours(listvalue[n]);

  // The eye space settles the roomy armies at once.
  for (uint16_t n = rebuild; n != ENDLIST; n = listnext[n]) {
    const int a = listvalue[n];
    const int g = firstgroup(a);
    if (g == NOGROUP || armystones[a] <= 0 || !groupinuse[g]) continue;
    int sure = 0;
    countsureeyes(a, sure);
    eyecount[a] = sure;
    if (eyespacecode(a) == 0) pushvalue(a, toclassify);
  }
  freelist(rebuild);
  shuffleorder(toclassify);

  const int before = playcount;
  for (uint16_t n = toclassify; n != ENDLIST; n = listnext[n]) {
    const int a = listvalue[n];
    if (classifyarmy(a) == 1) {
      if (codeof(firstgroup(a)) > 1) insertsorted(a, classified);
    } else {
      pushvalue(a, unsettled);
    }
  }
  freelist(toclassify);
  armywork += playcount - before;

  radiatestrings(ENDLIST);
  shuffleorder(classified);
  for (uint16_t n = classified; n != ENDLIST; n = listnext[n]) computerun(listvalue[n]);
  for (uint16_t n = unsettled; n != ENDLIST; n = listnext[n]) {
    computerun(listvalue[n]);
    weakneighbours(listvalue[n]);
  }
  for (uint16_t n = classified; n != ENDLIST; n = listnext[n]) {
    const int a = listvalue[n];
    if (runvalue[a] < runthreshold[colourof(firstgroup(a))] && raiseweakpotential(a) == 1) insertsorted(a, grown);
  }
  for (uint16_t n = unsettled; n != ENDLIST; n = listnext[n]) addlinkrun(listvalue[n]);
  for (uint16_t n = classified; n != ENDLIST; n = listnext[n]) addlinkrun(listvalue[n]);

  // Armies alive with a few ways to two eyes: a good run settles them.
  for (uint16_t n = classified; n != ENDLIST; n = listnext[n]) {
    const int a = listvalue[n];
    const int code = codeof(firstgroup(a));
    const int thr = runthreshold[colourof(firstgroup(a))];
    if (runvalue[a] > thr && restvalue[a] > 0) setarmystatus(a, 1, 50, -50);
    else setarmystatus(a, code, std::min(runvalue[a] / 2 + statusvalue[code], 50), -50);
  }
  freelist(classified);

  for (uint16_t n = unsettled; n != ENDLIST; n = listnext[n])
    if (sekitest(listvalue[n]) == 1) setarmystatus(listvalue[n], 4, 50, -50);
  for (uint16_t n = unsettled; n != ENDLIST; n = listnext[n]) {
    const int a = listvalue[n];
    const int g = firstgroup(a);
    if (weakcount[a] == 0 || g == NOGROUP || tactstatus[g] != 0 || codeof(g) <= 4) continue;
    int enemy = NOGROUP;
    if (winnablefight(a, enemy) == 1 && enemy < NOGROUP) {
      // A fight it can win is worth at least 35.
      const int x = std::max(movechoice::semeaichance(a, grouparmy[enemy], 0, 0), 85) - 50;
      setarmystatus(a, 5, x, x);
    }
  }
  for (uint16_t n = unsettled; n != ENDLIST; n = listnext[n])
    if (raiseweakpotential(listvalue[n]) == 1) insertsorted(listvalue[n], grown);
  for (uint16_t n = unsettled; n != ENDLIST; n = listnext[n])
    if (runnerpotential(listvalue[n]) == 1) insertsorted(listvalue[n], grown);
  for (uint16_t n = unsettled; n != ENDLIST; n = listnext[n]) weakneighbours(listvalue[n]);

  // Armies whose eye potential grew get a second look.
  shuffleorder(grown);
  for (uint16_t n = grown; n != ENDLIST; n = listnext[n]) reclassify(listvalue[n], unsettled);
  freelist(grown);

  for (uint16_t n = unsettled; n != ENDLIST; n = listnext[n]) settleunsettled(listvalue[n]);
  for (uint16_t n = unsettled; n != ENDLIST; n = listnext[n])
    if (codeof(firstgroup(listvalue[n])) == 19) surrounddemote(listvalue[n]);

  // Twice, so that a standing can pass through two links in one pass.
  for (int walk = 0; walk < 2; ++walk) {
    int armies[INHERITCAP], codes[INHERITCAP], inherited[INHERITCAP];
    int count = 0;
    for (uint16_t n = unsettled; n != ENDLIST && count < INHERITCAP; n = listnext[n]) {
      int code = 0, value = 0;
      if (inheritstatus(listvalue[n], code, value) == 1) {
        armies[count] = listvalue[n];
        codes[count] = code;
        inherited[count] = value;
        ++count;
      }
    }
    for (int i = 0; i < count; ++i) setarmystatus(armies[i], codes[i], inherited[i], -50);
  }
  freelist(unsettled);

  // Every group in use leaves the stage without the changed bit, whether
  // its army got a code or not, so the next pass starts from clean marks.
  for (int g = 0; g < groupcount && g < NOGROUP; ++g)
    if (groupinuse[g]) groupstatus[g] &= static_cast<uint8_t>(~STATUSCHANGED);
}

void armystage() { judgearmies(); }

}  // namespace evaluate
