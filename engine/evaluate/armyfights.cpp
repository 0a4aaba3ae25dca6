// Army fights: the eyes an army gains by capturing a weak neighbour, the
// fight code of an army among weak enemy armies, and the seki and
// winnable-fight tests. The race verdicts come from the move choice's race
// measures; nothing here plays a move.
#include <algorithm>

#include "engine/board/board.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/eyeshapes.h"
#include "engine/evaluate/life.h"
#include "engine/evaluate/links.h"
#include "engine/evaluate/racemeasures.h"

namespace evaluate {

using namespace board;

const raceservices realraces = {movechoice::semeairesult, movechoice::semeaichance};

namespace {

// Race outcomes the fight code passes over (a lost race, no race) and the
// ones the seki test asks for: the army takes the weak neighbour, or
// neither can approach the other.
constexpr int OUTCOMELOST = movechoice::RACELOSS, OUTCOMENONE = movechoice::RACENONE;
constexpr int OUTCOMECAPTURES = movechoice::RACECAPTURES, OUTCOMESEKI = movechoice::RACESEKI;

bool isarmy(int a) { return a >= 0 && a < NOARMY; }
bool ispoint(int p) { return p >= 0 && p < boardpoints; }
int codeof(int g) { return g < NOGROUP ? groupstatus[g] & STATUSMASK : 0; }
int armycode(int a) { return isarmy(a) ? codeof(firstgroup(a)) : 0; }

// The eye record holding the first stone of group g, or 0.
int stoneeye(int g) {
  const int p = g < NOGROUP ? anchorpoint(g) : NOSQUARE;
  if (!ispoint(p)) return 0;
  const int r = pointeye[p];
  return r > 0 && r < EYERECORDS ? r : 0;
}

// What taking the captured group g adds to army a's eyes: the eye the
// capture leaves, less the part a's own eyes already count. The record's
// sure eyes count whole; above them the capture makes one eye at most: a
// record whose most is two eyes because of the room around the stones
// needs a further move of the owner there, and that is no second eye yet.
int captureeyegain(int a, int g) {
  const int r = stoneeye(g);
  if (r == 0) return 0;
  const int made = std::max<int>(eyemin[r], std::min<int>(eyemax[r], 8));
  return std::max(0, made - (insorted(r, armyeyes[a]) ? eyemin[r] : 0));
}

// Calls f(b) for each neighbour army of a.
template <typename F>
void forneighbourarmies(int a, F&& f) {
  if (!isarmy(a)) return;
  for (uint16_t n = armynbrs[a]; n != ENDLIST; n = listnext[n])
    if (isarmy(listvalue[n])) f(static_cast<int>(listvalue[n]));
}

// The eyes of the captured stones of the single group g (3..6 stones) by
// the shape they leave; first the open part. 0 when no record is free.
bool capturedshape(int g, uint16_t libs, int& v, int& first) {
  const int e = takeeyerecord();
  if (e == 0) return false;
  forstones(g, [&](int s) { insertsorted(s, eyepoints[e]); });
  eyetype[e] = 3;
  uint16_t copy = ENDLIST;
  copylist(libs, copy);
  deadshapeeyes(g, e, copy, EYEITEM + e, eyeescapelibs[std::clamp<int>(playlevel, 0, 6)]);
  freelist(copy);
  first = eyemax[e] - eyemin[e];
  v = eyemin[e];
  dropeyerecord(e);
  return true;
}

}  // namespace

int falseeyegain(int o, int x) {
  if (!isarmy(o)) return 0;
  int gain = 0;
  for (uint16_t n = armyeyes[o]; n != ENDLIST; n = listnext[n]) {
    const int r = listvalue[n];
    if (r <= 0 || r >= EYERECORDS || eyemax[r] != 0 || eyetype[r] != 1 || eyepoints[r] == ENDLIST) continue;
    const int p = listvalue[eyepoints[r]];
    if (!ispoint(p)) continue;
    int count = pointline[p] == 1 ? 1 : 0;
    fordiagonals(p, [&](int d) {
      const int g = pointgroup[d];
      if (g == NOGROUP) return;
      const int army = grouparmy[g];
      if (army == o || (army == x && isarmy(x))) ++count;
    });
    if (count > 2) gain += 8;
  }
  return gain;
}

int armyeyecount(int x, int o, int& first) {
  first = 0;
  if (!isarmy(x)) return 0;
  const int g = firstgroup(x);
  if (g == NOGROUP) return 0;
  int n = armylibcount[x] + armystones[x];
  uint16_t room = ENDLIST;
  copylist(armylibs[x], room);
  const int r = stoneeye(g);
  int v = 0;
  if (tactstatus[g] != 0) {
    if (isarmy(o))
      for (uint16_t k = armypotentials[o]; k != ENDLIST; k = listnext[k]) {
        const int p = listvalue[k];
        if (p <= 0 || p >= POTRECORDS) continue;
        if ((potkind[p] == POTCAPTURE || potkind[p] == POTATTACK) && potwhat[p] == x) {
          v = potfirst[p];
          first = potsecond[p] - potfirst[p];
          break;
        }
      }
    v += eyemax[r];
  } else if (codeof(g) == CODECAPTURED) {
    first = eyemax[r] - eyemin[r];
  } else {
    v = n > 7 ? 16 : n >= 3 ? 8 : 0;
    if (armystones[x] >= 3 && armystones[x] <= 6 && listlength(armygroups[x]) == 1) {
      // With no eye record free the shape is not judged.
      capturedshape(g, room, v, first);
    } else if (n <= 7) {
      for (uint16_t k = armylibs[x]; k != ENDLIST; k = listnext[k]) {
        const int p = listvalue[k];
        if (!ispoint(p)) continue;
        if (edgemark[p] == 1) {
          const int added = mergelist(emptynbrlist[p], room);
          if (added > 0) n += added;
        } else {
          n += edgecount[p] != 0 ? edgecount[p] : 1;
        }
      }
      if (n > 6) first += 8;
    }
  }
  freelist(room);
  if (isarmy(o) && tactstatus[g] == 0)
    forneighbourarmies(x, [&](int y) {
      if (y != o) v += paireyes(o, y) + runvalue[y] - eyespacenow[o];
    });
  v += falseeyegain(o, x);
  first += v;
  return v;
}

int noweakerneighbourwith(int b, int a, const raceservices& race) {
  int answer = 1;
  forneighbourarmies(b, [&](int c) {
    if (c == a || answer == 0) return;
    const int code = armycode(c);
    if (code == CODECAPTURED || code <= 4) return;
    if (race.result(b, c) < 2) answer = 0;
  });
  return answer;
}

int noweakerneighbour(int b, int a) { return noweakerneighbourwith(b, a, realraces); }

int norescuerwith(int x, int except, int limit, const raceservices& race) {
  int answer = 1;
  forneighbourarmies(x, [&](int c) {
    if (c == except || answer == 0) return;
    const int code = armycode(c);
    if (code == CODECAPTURED || code <= 2) return;
    if (race.result(c, x) > limit) answer = 0;
  });
  return answer;
}

int norescuer(int x, int except, int limit) { return norescuerwith(x, except, limit, realraces); }

int armyfightstatuswith(int a, int& value, int& best, int& eyes, int& eyesfirst, const raceservices& race) {
  value = best = -50;
  if (!isarmy(a)) return 0;
  int sum = eyespacenow[a];
  int code = 0, flag = 0, top = 0;
  forneighbourarmies(a, [&](int n) {
    const int g = firstgroup(n);
    const int ncode = codeof(g);
    if (g == NOGROUP || !(ncode == 3 || ncode == 4 || (ncode >= 6 && ncode <= 23)) || runvalue[n] >= 8) return;
    const int r = race.result(a, n);
    if (r == OUTCOMELOST || r == OUTCOMENONE) return;
    if (tactstatus[g] != 2) flag = 1;
    int f = 0;
    const int e = armyeyecount(n, a, f);
    sum += f;
    if (r == 0 && tactstatus[g] == 0) {
      eyes += e;
      eyesfirst += f;
    }
    if (tactstatus[g] == 2) {
      const int er = stoneeye(g);
      sum -= eyemax[er];
    } else if (eyespacenow[a] + f >= 16 && r <= 1 && ncode != 3 && ncode != 4 &&
               eyespacenow[n] + makevalue[n] < 16 && norescuerwith(n, a, 1, race)) {
      const int c = race.chance(a, n, 0, 0);
      const int w = (c - 50) * statusvalue[5] / 50;
      if (w > value) value = best = w;
      code = 9;
      return;
    }
    if (code == 9) return;
    int c = race.chance(a, n, 0, 0);
    if (eyespacenow[a] + f >= 16 && c - 50 > best) best = c - 50;
    if (ncode == 4) c = std::min(c, 10);
    top = std::max(top, c);
    if (r == 7) {
      const int e2 = armyeyecount(n, a, f);
      if (e2 + eyespace[a] >= 16) {
        code = 13;
        return;
      }
    }
    if (f >= 16 && ncode != 4 && (r <= 2 || r == 5)) code = 13;
  });
  if (code == 9) return 9;
  int libs[7] = {};
  movechoice::semeailiberties(a, NOARMY, libs);
  const int l2 = libs[1], l3 = libs[2];
  const int lp = lifepotential[a], cv = capturevalue[a], run = runvalue[a];
  if (code == 13) {
    value = std::clamp(lp + cv / 2 + l3 + 2 * run - 60 + top, -45, 45);
    if (value > best) best = value;
    return 13;
  }
  if (flag == 1 && sum + lp >= 12) {
    value = std::clamp(top + 2 * run - 50 + cv / 2 + std::min(lp, 16) + l3 - 10, -45, 45);
    if (best < value) best = value;
    if (sum >= 16 && run > 2 && top > 40) return 13;
    if (run <= 3 || l2 <= 15) return 17;
    return 0;
  }
  return 0;
}

int armyfightstatus(int a, int& value, int& best, int& eyes, int& eyesfirst) {
  return armyfightstatuswith(a, value, best, eyes, eyesfirst, realraces);
}

int sekitestwith(int a, const raceservices& race) {
  if (!isarmy(a)) return 0;
  // An army whose first group reading can take (outright or by ko) is no
  // seki, whatever the race against its neighbours says: its liberty count
  // may be borrowed from a link to a living friend that the capture cuts.
  const int own = firstgroup(a);
  if (own != NOGROUP && tactstatus[own] != 0) return 0;
  int answer = 0;
  forneighbourarmies(a, [&](int b) {
    if (answer) return;
    const int g = firstgroup(b);
    const int code = codeof(g);
    if (g == NOGROUP || !((code >= 4 && code <= 23) || code == CODECAPTURED)) return;
    if (lifepotential[b] + eyespacenow[b] >= 16 || runvalue[b] != 0) return;
    const int outcome = code == CODECAPTURED ? OUTCOMECAPTURES : race.result(a, b);
    if (outcome != OUTCOMECAPTURES && outcome != OUTCOMESEKI) return;
    bool allenemies = true;
    for (uint16_t n = armygroups[a]; n != ENDLIST; n = listnext[n])
      if (!insorted(listvalue[n], enemygroups[g])) allenemies = false;
    if (allenemies && armyhaseye(b) == 1 && (code == CODECAPTURED || eyespacenow[b] < 8)) return;
    // The eyes that taking b gives count only when a can take it: in a race
    // that neither side can approach, b is never taken.
    int first = 0;
    if (outcome == OUTCOMECAPTURES && eyespacenow[a] + armyeyecount(b, a, first) >= 16 &&
        noweakerneighbourwith(b, a, race)) {
      answer = 1;
      return;
    }
    // Without the eyes above, being the weak army's only neighbour is a
    // seki only when neither side can approach the other, or when the
    // neighbour is as good as taken and its eye makes the army's second
    // (below): an army that merely can take a stone in atari next to it has
    // gained no eye by that.
    if (outcome != OUTCOMESEKI && code != CODECAPTURED) return;
    bool onlya = true;
    forneighbourarmies(b, [&](int c) {
      if (c != a) onlya = false;
    });
    if (!onlya) return;
    // A captured neighbour shares no seki: taking it gives a its eye, and a
    // lives when that eye and a's own make two. A one-eyed army around a
    // stone it has as good as taken (its eye already among a's) was called
    // alive, and left to die.
    if (code == CODECAPTURED && eyespacenow[a] + captureeyegain(a, g) < 16) return;
    answer = 1;
  });
  return answer;
}

int sekitest(int a) { return sekitestwith(a, realraces); }

int winnablefightwith(int a, int& group, const raceservices& race) {
  group = NOGROUP;
  if (!isarmy(a)) return 0;
  int answer = 0;
  forneighbourarmies(a, [&](int b) {
    if (answer) return;
    const int code = armycode(b);
    if (code < 5 || code > 23 || lifepotential[b] + eyespacenow[b] >= 16 || runvalue[b] != 0) return;
    if (race.result(a, b) != 0) return;
    int first = 0;
    if (eyespacenow[a] + armyeyecount(b, a, first) >= 16 && norescuerwith(b, a, 0, race)) {
      group = firstgroup(b);
      answer = 1;
    }
  });
  return answer;
}

int winnablefight(int a, int& group) { return winnablefightwith(a, group, realraces); }

}  // namespace evaluate
