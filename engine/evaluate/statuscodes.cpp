// Status codes, their values, and the two values a group's army earns for
// its code.
#include <algorithm>

#include "engine/board/board.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/services.h"

namespace evaluate {

using namespace board;

// Indexed by status code; every entry lies within -50 to 50, the range clampvalue keeps, and
// tactics.cpp reads it for the pending and captured codes.
const int statusvalue[STATUSCODECOUNT] = {0,   50,  50,  50,  50,  50,  50,  50,  20,
                                          50,  18,  15,  0,   0,   0,   -15, 0,   -40,
                                          -40, -48, -50, -50, -50, 0,   -50, -50};

const char* const statustext[STATUSCODECOUNT] = {
    "New group",
    "Unconditionally alive - has two eyes, or enough territory to make two eyes, or several ways "
    "to make second eye",
    "Alive with barely 2 eyes in territory",
    "Exactly two ways to make two eyes",
    "Alive.  At least a seki",
    "Alive since can win fight against adjacent group",
    "Can live or run away",
    "Can run easily, no eyes",
    "Unsettled.  Can live in one move or maybe run away",
    "Unsettled, but likely will win fight against adjacent group",
    "Need to fill ko to live",
    "Running fight between this group and adjacent group",
    "Lives or dies in one move, surrounded",
    "Unsettled, in fight with enemy group, one will likely die",
    "Need to run away to live",
    "Need to take ko and connect to live",
    "Weak, almost surrounded",
    "Unsettled, likely will lose fight against adjacent group",
    "Surrounded, probably dead, but might get two eyes",
    "Surrounded, probably dead, but has some eye potential",
    "Dead, loses fight to adjacent group",
    "Dead, surrounded, slight eye potential",
    "Dead, surrounded, no eyes",
    "bad value",
    "Unused",
    "Tactically captured, even if move first",
};

const uint8_t fightcodes[STATUSCODECOUNT] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                                             1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};

// Indexed by an eye measure that eyerunvalue clamps to the table; the three run tables below are
// chosen by the unclamped measure: 16 and up, 8 to 15, below 8.
const int eyevaluebase[MEASURES] = {0, 0, 0, 0, 0, 0, 0, 0, -25, -25, -20, -20, 20, 25, 30, 40, 50, 50, 55, 55, 75};
const int runvalue2eyes[MEASURES] = {0, 0, 0, 0, 10, 20, 25, 30, 35, 37, 39, 41, 42, 43, 44, 45, 50, 50, 50, 50, 50};
const int runvalue1eye[MEASURES] = {-25, -20, -15, -5, 10, 15, 25, 35, 40, 45, 50,
                                    55,  60,  64,  68, 70, 72, 75, 75, 75, 75};
const int runvalue0eyes[MEASURES] = {-50, -49, -45, -35, -30, -20, -10, -5, 0, 0, 5,
                                     15,  25,  30,  35,  40,  45,  45,  48, 49, 50};

// Indexed by run class in statusvaluepair: runweight is summed over classes that have points,
// runweight minus runweightloss gives the best single class, and runweightreach feeds the largest
// and second reach.
const int runweight[RUNCLASSCOUNT] = {9, 8, 7, 5, 4, 3, 2, 4, 1, 1, 5, 2, 3, 1};
const int runweightloss[RUNCLASSCOUNT] = {4, 3, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const int runweightreach[RUNCLASSCOUNT] = {12, 11, 9, 7, 5, 4, 4, 2, 2, 2, 2, 2, 1, 0};

// Per-group copies filled by setarmystatus: the two values passed in and the pair statusvaluepair
// computed.
int statusvalue1[GROUPSLOTS];
int statusvalue2[GROUPSLOTS];
int statuspair[GROUPSLOTS][2];

namespace {

int clampvalue(int v) { return std::clamp(v, -50, 50); }

}  // namespace

// Example: e=10, r=5 reads eyevaluebase[10]=-20 plus runvalue1eye[5]=15, giving -5; e=-3, r=2
// reads eyevaluebase[0]=0 plus runvalue0eyes[2]=-45.
int eyerunvalue(int e, int r) {
  // Both measures are clamped both ways: later stages can hand in a
  // negative eye count. A run measure above the table is read at 16.
  const int ei = std::clamp(e, 0, MEASURES - 1);
  // An oversized run measure falls back to entry 16, not to the last entry; a negative one reads
  // entry 0.
  const int ri = r > MEASURES - 1 ? 16 : std::max(r, 0);
  const int* runs = e >= 16 ? runvalue2eyes : e >= 8 ? runvalue1eye : runvalue0eyes;
  return clampvalue(eyevaluebase[ei] + runs[ri]);
}

void statusvaluepair(int a, int code, int value1, int value2, int pair[2]) {
  // An army index out of range leaves both halves at value1.
  pair[0] = pair[1] = value1;
  if (a < 0 || a >= NOARMY) return;
  const int first = firstgroup(a);
  const int ts = first == NOGROUP ? 0 : tactstatus[first];
  const int x = lifetotal(a);
  const int run = runvalue[a];
  const int lr = linkrun[a];
  // linkrun joins the run measure only when above 1 or when run is zero: run=3, lr=1 gives 3, but
  // run=0, lr=1 gives 1.
  const int runw = (lr > 1 || run == 0) ? run + lr : run;

  int e2 = eyespacenow[a];
  int r = 0;
  // A group the opponent can capture keeps only its present eye space, and r stays 0.
  if (ts == 0) {
    e2 = linkedvalue[a] + aftervalue[a] + fighteyes[a] + eyespacenow[a];
    if (e2 >= 12) e2 += restvalue[a];
    r = lr + run;
  }

  int sum14 = 0, best = lr, largest = 0, second = 0;
  for (int i = 0; i < RUNCLASSCOUNT; ++i) {
    const uint16_t list = armyrunpoints[a][i];
    if (list == ENDLIST) continue;
    sum14 += runweight[i];
    best = std::max(best, runweight[i] - runweightloss[i]);
    const int m = runweightreach[i];
    if (m > largest) {
      // A class whose point list holds two or more points fills second as well, so one such class
      // of reach 12 yields largest=12, second=12.
      second = listnext[list] != ENDLIST ? m : largest;
      largest = m;
    } else if (m > second) {
      second = m;
    }
  }
  if (ts == 0) {
    // Example: lr=1, run=3, classes of weight 9 and 5 with losses 4 and 2: sum14=14, best=5, so
    // r=4+11-5=10.
    if (best > lr) r = r + (sum14 > run ? sum14 - run : 0) - best;
    else r -= lr;
  }

  int hi = std::max(eyerunvalue(x, run), eyerunvalue(e2, runw + largest));
  if (hi < 15 && capturevalue[a] + x > 15) hi = 15;
  // lo is the weaker of the chances, so it never exceeds the first estimate.
  int lo = std::min(eyerunvalue(e2, largest + run),
                    std::max(eyerunvalue(x, r), eyerunvalue(eyespacenow[a], r + second)));

  int libs[7] = {0, 0, 0, 0, 0, 0, 0};
  movechoice::semeailiberties(a, NOARMY, libs);
  const int s0 = std::min(libs[0], 30);
  const int s2 = std::min(libs[2], 30);
  // A very low value2 skips the liberty bonus; fewer than 10 liberties in libs[0] lower lo.
  if (value2 > -40) {
    if (s2 > 5) hi += s2 - 5;
    lo += s0 - 10;
  }
  if (eyeholdsum[a] >= 16) {
    hi = std::max(hi, 45);
    lo = std::max(lo, -30);
  }
  hi = std::min(hi, 50);
  // value2 moves hi through its share of the gap to 50: hi=10, value2=0 adds 40*50/100=20, giving
  // 30.
  hi += (50 - hi) * (value2 + 50) / 100;
  if (value2 > -50) lo += (50 - lo) * (value2 + 50) / 100;
  if (ts == 2) lo = -50;
  else if (ts == 1) lo = std::min(lo, -17);
  hi = clampvalue(hi);
  lo = clampvalue(lo);

  int one = hi, two = lo;
  // The status code overrides: codes 1, 4 and 5 force both to 50, other alive codes keep value1
  // above lo, dead codes keep hi with -50.
  if (code == 1 || code == 4 || code == 5) {
    one = two = 50;
  } else if (code <= LASTALIVE) {
    one = value1;
    two = lo;
  } else if (code >= FIRSTDEAD) {
    two = -50;
  } else if (code == 17) {
    one = std::min(std::max(2 * value2 + 50, hi), 0);
    two = -50;
  } else if (code == 13) {
    one = std::min(std::max(value2 + 40, hi), 50);
    two = std::max({value2 - 40, lo, -50});
  } else if (code == 9) {
    two = std::max(value2, lo);
  } else if (code == 10) {
    two = std::max(lo, -17);
  } else if (code == 15) {
    one = std::min(hi, 17);
  }
  // Keeps the first at or above the second: one=10, two=30 both become 20.
  if (one < two) one = two = (one + two) / 2;
  pair[0] = one;
  pair[1] = two;
}

void setarmystatus(int a, int code, int value1, int value2) {
  if (a < 0 || a >= NOARMY || armygroups[a] == ENDLIST) return;
  // Every group gets the code before the pair is computed; an army without groups is left
  // untouched.
  for (uint16_t n = armygroups[a]; n != ENDLIST; n = listnext[n]) groupstatus[listvalue[n]] = static_cast<uint8_t>(code);
  int pair[2];
  statusvaluepair(a, code, value1, value2, pair);
  const int mean = (pair[0] + pair[1]) / 2;
  for (uint16_t n = armygroups[a]; n != ENDLIST; n = listnext[n]) {
    const int g = listvalue[n];
    // Moves the total by the size-weighted change: a 3-stone group going from 10 to 30 adds 60
    // times its colour sign.
    stonevaluetotal += groupsize[g] * coloursign[groupcolor[g]] * (mean - groupvalue[g]);
    statusvalue1[g] = value1;
    statusvalue2[g] = value2;
    statuspair[g][0] = pair[0];
    statuspair[g][1] = pair[1];
    groupvalue[g] = static_cast<int8_t>(mean);
  }
}

}  // namespace evaluate
