// The classification of armies: the quick tests on the eye shape, the
// codes the life evaluation gives, the codes of the armies it leaves
// unsettled (by running, ko, fights and eye potential), the last steps for
// them (demotion beside strong neighbours, status inherited through
// links), and the base values of the unsettled codes by how well the army
// can run.
#include <algorithm>

#include "engine/board/board.h"
#include "engine/board/reader.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/life.h"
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

// ---- the classification with the life evaluation ----

namespace {

// The side lastlibertytest gives for p: the colour whose ko shape the
// point is, or 2 for none.
int shapeside(int p) {
  int side = 2;
  if (lastlibertytest(p, side) == 0) return 2;
  return side;
}

// The eye-potential records of a whose value at most reaches past one eye.
int bigpotentials(int a) {
  int count = 0;
  for (uint16_t n = armypotentials[a]; n != ENDLIST; n = listnext[n]) {
    const int r = listvalue[n];
    if (r > 0 && r < POTRECORDS && potsecond[r] > 8) ++count;
  }
  return count;
}

void givecode(int a, int code) { setarmystatus(a, code, statusvalue[code], -50); }

// The figures of one army that the classification reads.
struct Figures {
  int g, c, tact;
  int es, es2, run, lr, R, S2, A1, RP, K1, PE, LP, CV, LV, EH, WK;
  explicit Figures(int a)
      : g(firstgroup(a)),
        c(colourof(g)),
        tact(g < NOGROUP ? tactstatus[g] : 0),
        es(eyespace[a]),
        es2(eyespacenow[a]),
        run(runvalue[a]),
        lr(linkrun[a]),
        R(makevalue[a]),
        S2(secondvalue[a]),
        A1(aftervalue[a]),
        RP(restvalue[a]),
        K1(kovalue[a]),
        PE(partnereyes[a]),
        LP(lifepotential[a]),
        CV(capturevalue[a]),
        LV(linkedvalue[a]),
        EH(eyeholdsum[a]),
        WK(weakcount[a]) {}
};

}  // namespace

int lifeclassification(int a) {
  const int g = firstgroup(a);
  if (g == NOGROUP) return 0;
  const int c = groupcolor[g];
  const int tact = tactstatus[g];
  const int es2 = eyespacenow[a];
  const int R = makevalue[a], A1 = aftervalue[a], RP = restvalue[a], LV = linkedvalue[a], LP = lifepotential[a];
  if (LP + LV + es2 < 16 || tact != 0) {
    setarmystatus(a, CODEPENDING, 0, -50);
    return 0;
  }
  if (eyecount[a] >= 16) {
    givecode(a, 1);
    return 1;
  }
  const int t = es2 + LV;
  if (t >= 16) {
    givecode(a, LP <= 12 || A1 < 8 ? 2 : 1);
    return 1;
  }
  if (shapeside(aftermove[a]) == 1 - c) {
    // The best move after the kill only fills a ko shape of the opponent.
    setarmystatus(a, CODEPENDING, 0, -50);
    return 0;
  }
  const int u = t + A1;
  const int r = A1 == 0 ? 0 : RP;
  const int m = eyemovecount[a];
  if ((u >= 8 && r >= 28 && m >= 3) || (r >= 16 && u >= 16) || (r >= 24 && u >= 12 && m >= 2)) {
    givecode(a, 1);
    return 1;
  }
  if (u >= 20 || (u >= 16 && r >= 8) || (t == 8 && A1 >= 8) || (r >= 20 && m >= 2 && u >= 12 && R + t >= 16) ||
      (u >= 8 && m >= 2 && r >= 24 && R + t >= 12) || (A1 >= 12 && A1 + r >= 24 && m >= 2)) {
    givecode(a, 3);
    return 1;
  }
  setarmystatus(a, CODEPENDING, 0, -50);
  return 0;
}

int classifyarmy(int a) {
  const int g = firstgroup(a);
  if (g == NOGROUP) return 0;
  const int tact = tactstatus[g];
  eyespacenow[a] = eyespace[a];
  const int es = eyespace[a];
  if (es >= 20 && armystones[a] > 3 && tact == 0) {
    givecode(a, 1);
    return 1;
  }
  int eyesum = 0;
  const int n = eyeshapecount(a, eyesum);
  if (tact == 0 && ((es >= 16 && armylibcount[a] >= 15 && n >= 1) || (es >= 16 && n > 1))) {
    givecode(a, 1);
    return 1;
  }
  if (tact == 0 && ((eyesum >= 8 && n >= 4) || es + 4 * n >= 24)) {
    givecode(a, 1);
    return 1;
  }

  // The costly part: every way one move could still make eyes, and the
  // life evaluation over them.
  liferesults life;
  storeliferesults(a, potentialsandlife(a, life), life);
  lifepotential[a] = bestmaketotal[a] + restvalue[a] + aftervalue[a];
  eyecount[a] += eyespace[a] == eyecount[a] ? restvalue[a] : aftervalue[a];

  return lifeclassification(a);
}

void reclassify(int a, uint16_t& list) {
  const int g = firstgroup(a);
  if (g == NOGROUP) return;
  liferesults life;
  storeliferesults(a, evaluatelife(a, life), life);
  const Figures f(a);
  if (codeof(g) <= 3 || f.tact != 0 || shapeside(aftermove[a]) == 1 - f.c) return;
  const int u = f.es + f.A1;
  if (u >= 20 || (u >= 16 && (f.RP >= 8 || f.run >= 3 || f.lr >= 3)) || (f.es == 8 && f.A1 >= 8) ||
      (f.RP >= 16 && u >= 12 && f.es + f.R >= 16) || (u >= 8 && f.RP >= 24 && f.es + f.R >= 12) ||
      (f.A1 >= 12 && f.A1 + f.RP >= 24)) {
    setarmystatus(a, 3, 50, -50);
    deletevalue(a, list);
  }
}

void settleunsettled(int a) { settleunsettledwith(a, armyfightstatus); }

void settleunsettledwith(int a, fightstatusfn fightstatus) {
  const Figures f(a);
  if (f.g == NOGROUP || codeof(f.g) <= 5) return;
  const int c = f.c, thr = runthreshold[c];
  const int m = std::clamp(f.lr / 2 + f.run, 0, RUNMEASURES - 1);
  const bool low = f.run < 3 && f.lr < 3;
  const int s1 = shapeside(bestmakemove[a]), s2 = shapeside(secondmove[a]), s3 = shapeside(aftermove[a]);
  const bool ko = isboardpoint(kopoint);
  const int sk = ko ? shapeside(kopoint) : 2;
  const bool canrun = f.run >= thr && (armystones[a] > 1 || armylibcount[a] > 3);
  const int runbase = unsettledbase[std::clamp((f.lr + 1) / 2 + f.run, 0, RUNMEASURES - 1)];

  int fv = -50, fv2 = -50;
  const int fs = fightstatus(a, fv, fv2, fighteyes[a], fighteyesfirst[a]);
  int v = fv;
  int code = 0;
  // The value of an army that can make eyes or run, from a base by its code.
  auto strongvalue = [&](int base) {
    int w = base + 5 * f.run + 2 * (f.A1 - 4);
    if (f.es2 >= 8 && f.es2 + f.R > 20) w += 2 * (f.es2 + f.R) - 40;
    if (f.EH + f.A1 >= 16) w += 30;
    w += 2 * bigpotentials(a);
    return std::min(w, 45);
  };
  // The first of the ko and shape tests that holds, for an army that lives
  // or dies by one move.
  auto onemove = [&](bool koattack) {
    if (f.tact != 0) {
      if (s1 == c && f.es2 + f.R >= 16) return 10;
      if (koattack && ko && kopoint == attackpoint[f.g]) return colornbrs[kopoint * 2 + c] > 0 ? 10 : 15;
      if (s2 == c && f.es2 + f.S2 >= 16) return 10;
      if (s1 == 1 - c) return 15;
      if (f.es2 + f.K1 >= 16 && sk == c) return 10;
      if (f.K1 != 0 && sk == 1 - c) return 15;
      return 12;
    }
    if (s1 == c && f.es2 + f.R >= 16) return 10;
    if (s2 == c && f.es2 + f.S2 >= 16) return 10;
    if (s1 == 1 - c) return 15;
    if (f.K1 != 0 && sk == c) return 10;
    if (f.K1 != 0 && sk == 1 - c) return 15;
    return 12;
  };

  if (armylibcount[a] > 3 && f.tact == 0 && s3 != 1 - c && f.run >= 9 &&
      (f.es + f.A1 >= 12 || (f.A1 >= 4 && f.run + f.es + f.RP / 2 + f.A1 >= 20))) {
    // Valued as the strong branch values code 6: an army that can live or
    // run is not given the fight value (-50 without a fight).
    code = 6;
    v = strongvalue(50);
  } else if (lifetotal(a) + f.CV >= 16 || (f.run >= 2 * thr && f.es2 + f.R >= 8)) {
    if (f.tact != 0) {
      code = onemove(true);
    } else {
      if (armylibcount[a] > 3 && f.run >= 9 && (f.R + f.es >= 16 || f.es + f.A1 >= 8)) {
        code = 6;
        v = strongvalue(50);
      } else if (low) {
        code = onemove(false);
        v = strongvalue(statusvalue[code]);
      } else {
        code = canrun ? 7 : 8;
        v = strongvalue(runbase);
      }
      if (code == 10) v = std::min(v + 2 * f.RP, 45);
    }
  } else if (canrun) {
    code = f.tact != 0 ? 12 : 7;
    // Valued as the strong branch values the same code; the fight value
    // (-50 without a fight) would call an army that runs easily dead.
    if (code == 7) v = strongvalue(runbase);
  } else if (fs != 0 && f.lr + f.run < 9) {
    code = fs;
    v = fv + 5 * f.run + 2 * f.A1 - 8;
    if (f.es2 >= 8 && f.es2 + f.R > 20) v += 2 * (f.es2 + f.R) - 40;
    if (f.EH + f.A1 >= 16) v += 30;
    v = std::min(v, 45);
  } else if (low) {
    if (f.es2 + f.K1 + f.R >= 16) {
      code = 15;
    } else if (f.run <= 1 && f.lr <= 1 && f.EH + f.LP + f.CV + f.K1 < 10 && f.EH + f.R < 10 && f.A1 < 8 && f.S2 < 8 &&
               f.PE < 16 && f.R + f.K1 <= 8) {
      if ((f.WK != 0 && f.EH + f.LP >= 4) || f.LP >= 8 || f.run != 0) {
        code = 19;
        v = f.A1 / 4 + 2 * (f.lr + f.LV + f.run - 25) + f.EH / 4 + f.R / 4 + f.WK;
      } else {
        code = f.WK != 0 || besidewinner(a) ? 20 : f.EH < 8 ? 22 : 21;
      }
    } else {
      code = 18;
      v = f.WK - 50 + 2 * (f.LV + f.run + f.lr) + f.A1 / 4 + f.EH / 4 + f.R / 4;
    }
    if (code == 18 || code == 19) {
      if (f.EH + f.R > 8) v += 2 * (f.es2 + f.R) - 16;
      v += 2 * bigpotentials(a);
      v = std::min(v, 35);
    }
  } else {
    const int e = f.LP + f.es2 + f.CV;
    code = f.run >= 6 && (e >= 4 || f.WK != 0) ? 11 : f.run >= 6 ? 14 : f.lr + f.run < 9 ? 16 : 14;
    v = (code == 11 ? runbase11[m] : runbase14[m]) + 2 * (f.LP + f.es2 - 8) + 2 * bigpotentials(a);
    v = std::min(v, 45);
  }

  // A lone ko-or-die army beside a weak enemy may rather be in a fight it
  // is likely to win. The fight's eyes were added by the first call; this
  // one adds into scratch cells so they are not counted twice.
  if (code == 12 && f.tact == 0 && f.WK != 0 && f.run < 9) {
    int again = 0, againfirst = 0, value = -50, best = -50;
    if (fightstatus(a, value, best, again, againfirst) == 9) {
      code = 9;
      v = value;
      fv2 = best;
    }
  }
  setarmystatus(a, code, std::min(v, 50), fv2);
}

}  // namespace evaluate
