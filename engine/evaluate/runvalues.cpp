// Run values and link potentials: how well an army can run out into open
// space through its liberties (summed by run class), the run it could
// borrow from friendly armies over its links, and the eye-potential records
// of kind 4 for the links that do not hold yet, whose values are the eyes
// the connection would bring. Also the count of weak enemy armies around an
// army.
#include <algorithm>
#include <vector>

#include "engine/board/board.h"
#include "engine/board/edgemarks.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/links.h"
#include "engine/board/stampset.h"

namespace evaluate {

using namespace board;

// Measures how far an army can run into open space and what joining its neighbours would give it,
// and stores the link results as eye-potential records. computerun sums an army's liberties by run
// class into runvalue and files them in armyrunpoints. runafter, addlinkrun and runnerpotential
// read those values and lists for linked friendly armies. paireyes and tripleeyes add the sure eye
// values of the armies' records, each record once, through the shared seenrecords set;
// linkpotential, cutpotential and runnerpotential turn such sums into per-link records via
// makepotential and addlinkpotential. Links are walked in an order fixed by stone positions
// through one shared stack, and weakneighbours counts weak enemy armies around an army into
// weakcount.
int potcount = 1;
// Record fields are indexed by record number. Record 0 is never handed out, because potcount
// starts at 1 and makepotential returns 0 to mean no record.
uint16_t potwhat[POTRECORDS];
uint8_t potfirst[POTRECORDS];
uint8_t potsecond[POTRECORDS];
// Only element 0 is set to POTSENTINEL; the others start at 0.
uint8_t potkind[POTRECORDS] = {POTSENTINEL};

// Indexed 1 for an army of colour 1 and 0 otherwise; a linked army with at least this much run
// counts as strong in runnerpotential.
const int runthreshold[2] = {16, 16};
// The weight of a liberty whose empty neighbours reach other liberties of
// the same class: the two share their room.
const int runweightshared[RUNCLASSCOUNT] = {5, 4, 4, 3, 2, 2, 1, 3, 1, 1, 3, 1, 1, 1};

namespace {

// The eye records already counted in the current paireyes or tripleeyes sum. Each of them clears
// it first, so neither may run while the other is still summing.
StampSet<EYERECORDS> seenrecords;

bool isarmy(int a) { return a >= 0 && a < NOARMY; }
// The status code without its flag bits; 0 also for NOGROUP and beyond.
int codeof(int g) { return g < NOGROUP ? groupstatus[g] & STATUSMASK : 0; }
int armyof(int g) { return g < NOGROUP ? grouparmy[g] : NOARMY; }
int armycolour(int a) { return colourof(firstgroup(a)); }
int armycode(int a) { return codeof(firstgroup(a)); }
int clampbyte(int v) { return std::clamp(v, 0, 255); }
// When g is neither end of l, this returns the first end.
int otherend(int l, int g) { return linkfirst[l] == g ? linksecond[l] : linkfirst[l]; }

// The orders below go onto one stack that grows and never gives memory
// back: a call appends its order, walks it by index (a nested call appends
// above it and cuts back to where it started) and cuts the stack back.
std::vector<int> orderstack;

// The sort key for one link, with the link number last so that equal keys still sort the same way
// every time.
struct linkentry {
  int other, type, lib, apoint, link;
  bool operator<(const linkentry& e) const {
    if (other != e.other) return other < e.other;
    if (type != e.type) return type < e.type;
    if (lib != e.lib) return lib < e.lib;
    if (apoint != e.apoint) return apoint < e.apoint;
    return link < e.link;
  }
};
// Both scratch vectors are copied onto orderstack before any callback runs, so nested walks may
// clear and reuse them.
std::vector<linkentry> linkscratch;
std::vector<std::pair<int, int>> groupscratch;

// Appends the links of group g to orderstack in an order of the position:
// by the lowest stone of the other group, then by the link's kind, its
// first common liberty and its first point of kind A. Link numbers follow
// the way the position was reached, and the potentials made for the links
// are weighed in the order made.
void pushlinksbyposition(int g) {
  linkscratch.clear();
  for (uint16_t k = grouplinks[g]; k != ENDLIST; k = listnext[k]) {
    const int l = listvalue[k];
    if (l >= LINKS) continue;
    const uint16_t lib = linkpoints[l][KINDLIB], ap = linkpoints[l][KINDA];
    linkscratch.push_back({lowestpoint(otherend(l, g)), linktype[l], lib == ENDLIST ? NOSQUARE : listvalue[lib],
                           ap == ENDLIST ? NOSQUARE : listvalue[ap], l});
  }
  std::sort(linkscratch.begin(), linkscratch.end());
  for (const linkentry& e : linkscratch) orderstack.push_back(e.link);
}

// Calls f(link) for every link of group g in the order above.
template <typename F>
void forlinksbyposition(int g, F&& f) {
  const size_t start = orderstack.size();
  pushlinksbyposition(g);
  const size_t end = orderstack.size();
  // Positions are kept rather than iterators, because a nested call may grow orderstack and move
  // its storage.
  for (size_t i = start; i < end; ++i) f(orderstack[i]);
  orderstack.resize(start);
}

// Calls f(link, group) for every link of every group of army a, the
// groups by their lowest stones (group numbers follow the way the
// position was reached too), each group's links by position.
template <typename F>
void forarmylinks(int a, F&& f) {
  const size_t start = orderstack.size();
  groupscratch.clear();
  for (uint16_t n = armygroups[a]; n != ENDLIST; n = listnext[n])
    if (grouplinks[listvalue[n]] != ENDLIST) groupscratch.push_back({lowestpoint(listvalue[n]), listvalue[n]});
  std::sort(groupscratch.begin(), groupscratch.end());
  // Groups are copied onto the stack because a callback's own forarmylinks clears groupscratch.
  for (const auto& [low, g] : groupscratch) orderstack.push_back(g);
  const size_t groups = orderstack.size();
  for (size_t i = start; i < groups; ++i) {
    const int g = orderstack[i];
    forlinksbyposition(g, [&](int l) { f(l, g); });
  }
  orderstack.resize(start);
}

// Adds the eye records of army a to seenrecords; calls f(r) for each new one.
template <typename F>
void addrecords(int a, F&& f) {
  if (!isarmy(a)) return;
  for (uint16_t n = armyeyes[a]; n != ENDLIST; n = listnext[n]) {
    const int r = listvalue[n];
    // Record 0 and numbers past the table are skipped. A record held by two armies is counted
    // once, because add only succeeds the first time.
    if (r > 0 && r < EYERECORDS && seenrecords.add(r)) f(r);
  }
}

// Whether army d has a liberty filed in any run class.
bool anyrunpoint(int d) {
  for (const uint16_t list : armyrunpoints[d])
    if (list != ENDLIST) return true;
  return false;
}

}  // namespace

// ---- eye-potential records ----

int makepotential(int a, int what, int first, int second, int kind) {
  // Returns 0 when nothing is made: a bad army, a full table, or pushvalue not reporting 1.
  // potcount advances only on success.
  if (!isarmy(a) || potcount < 1 || potcount >= POTRECORDS) return 0;
  const int r = potcount;
  if (pushvalue(r, armypotentials[a]) != 1) return 0;
  potwhat[r] = static_cast<uint16_t>(what);
  // Out-of-range values are clamped, so -3 is stored as 0 and 300 as 255.
  potfirst[r] = static_cast<uint8_t>(clampbyte(first));
  potsecond[r] = static_cast<uint8_t>(clampbyte(second));
  potkind[r] = static_cast<uint8_t>(kind);
  ++potcount;
  return r;
}

// Returns the first matching record on the army's list, or 0 when there is none; callers treat 0
// as not found.
int findpotential(int a, int what, int kind) {
  if (!isarmy(a)) return 0;
  for (uint16_t n = armypotentials[a]; n != ENDLIST; n = listnext[n]) {
    const int r = listvalue[n];
    if (r > 0 && r < POTRECORDS && potkind[r] == kind && potwhat[r] == what) return r;
  }
  return 0;
}

// ---- run values ----

int computerun(int a) {
  // Adds to runvalue[a] and inserts into armyrunpoints[a] without clearing either, so both must be
  // emptied first to get a fresh value.
  if (!isarmy(a)) return 0;
  int single = 0;
  for (uint16_t n = armylibs[a]; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    if (edgemark[p] >= 6 && edgemark[p] <= 8) continue;
    const int d = runclass(a, p);
    if (d < 0) continue;
    insertsorted(p, armyrunpoints[a][d]);
    // Liberties of weight 1 are filed but not summed below; they only decide the return value and
    // the small bonus.
    if (runweight[d] == 1) ++single;
  }
  // reached is a pool list that mergelist fills from every summed point across all classes; it is
  // freed at the end.
  uint16_t reached = ENDLIST;
  for (int i = 0; i < RUNCLASSCOUNT; ++i) {
    if (runweight[i] == 1) continue;
    for (uint16_t n = armyrunpoints[a][i]; n != ENDLIST; n = listnext[n]) {
      const int c = listvalue[n];
      // f is mergelist's result clamped at 0. A point gets its full weight when f equals its count
      // of empty neighbours or it has none. Otherwise it gets the share f*w/n, so weight 4 with
      // three empty neighbours and f 2 gives 8/3 = 2.
      const int f = std::max(mergelist(emptynbrlist[c], reached), 0);
      // A point whose empty neighbours include another run point of the same class counts only
      // runweightshared.
      if (listsshare(emptynbrlist[c], armyrunpoints[a][i])) runvalue[a] += runweightshared[i];
      else if (f == emptynbrs[c] || emptynbrs[c] == 0) runvalue[a] += runweight[i];
      else runvalue[a] += f * runweight[i] / emptynbrs[c];
    }
  }
  freelist(reached);
  // Returns 1 when any weight-1 liberty exists. In that case a run below 3 gains 1, so 2 becomes 3
  // while 3 stays 3.
  const int r = single > 0 ? 1 : 0;
  if (runvalue[a] < 3) runvalue[a] += r;
  return r;
}

// The run d keeps once the points it shares with a are taken away. Each of d's run points that is
// also a liberty of a removes its class weight, and the result is floored at 0: a run of 7 with
// one shared point of weight 4 gives 3. With an invalid a, nothing is removed.
int runafter(int a, int d) {
  if (!isarmy(d)) return 0;
  int v = runvalue[d];
  for (int i = 0; i < RUNCLASSCOUNT; ++i)
    for (uint16_t n = armyrunpoints[d][i]; n != ENDLIST; n = listnext[n])
      if (isarmy(a) && insorted(listvalue[n], armylibs[a])) v -= runweight[i];
  return std::max(v, 0);
}

// Adds to linkrun[a] without clearing it. A friendly army reached through several qualifying links
// adds its runafter once per link. Only linked armies with eyespacenow of 8 or less lend run.
void addlinkrun(int a) {
  if (!isarmy(a)) return;
  const int c = armycolour(a);
  forarmylinks(a, [&](int l, int) {
    if (linkstate[l] < 2 || linkstate[l] > 5 || colourof(linkfirst[l]) != c) return;
    int b = armyof(linkfirst[l]);
    if (b == a) b = armyof(linksecond[l]);
    if (b == a || !isarmy(b)) return;
    if (eyespacenow[b] <= 8) linkrun[a] += runafter(a, b);
  });
}

int libertyeyepotential(int a) {
  if (!isarmy(a) || armylibs[a] == ENDLIST) return 0;
  int sum = 0, mx = 0, count = 0;
  for (uint16_t n = armylibs[a]; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    if (edgemark[p] >= 6 && edgemark[p] <= 8) continue;
    const int d = runclass(a, p);
    if (d < 0) continue;
    const int w = runweight[d];
    mx = std::max(mx, w);
    if (w == 1) {
      ++count;
      continue;
    }
    const int m = edgemark[p];
    // Here a point counts as shared by its own empty-neighbour count and edge mark rather than by
    // lists: three empty neighbours with mark 3 or more, or two with mark 5 or more.
    const bool shared = (emptynbrs[p] == 3 && m >= 3) || (emptynbrs[p] == 2 && m >= 5);
    sum += shared ? runweightshared[d] : w;
  }
  const int b = std::min(count, 2);
  if (sum < 3) sum += b;
  // Example: one unshared liberty of weight 4 plus three of weight 1 gives sum 4 and b 2; 4 is not
  // below 3, so the result is max(4, 4 + 2) = 6.
  return std::max(sum, mx + b);
}

// ---- eye sums of armies taken together ----

int paireyes(int a, int b) {
  // Sums eyemin over a's records, then over b's records not already counted. Only b's own records
  // with a spread above 7 count as big. When the armies share a record, the record sum is used;
  // otherwise eyespace[a] + eyespace[b] replaces it. Every two big records add 8, so three add 8.
  if (!isarmy(a) || !isarmy(b)) return 0;
  seenrecords.clear();
  int sum = 0;
  addrecords(a, [&](int r) { sum += eyemin[r]; });
  bool shared = false;
  int big = 0;
  for (uint16_t n = armyeyes[b]; n != ENDLIST; n = listnext[n]) {
    const int r = listvalue[n];
    if (r <= 0 || r >= EYERECORDS) continue;
    if (seenrecords.has(r)) {
      shared = true;
      continue;
    }
    seenrecords.add(r);
    sum += eyemin[r];
    if (eyemax[r] - eyemin[r] > 7) ++big;
  }
  const int e = shared ? sum : eyespace[a] + eyespace[b];
  return e + big / 2 * 8;
}

// Each distinct record of the three armies counts once: s is their eyemin sum and k the number
// with a spread above 7. Two such records add 8 and four add another 8. Example: s 12 and k 3 give
// 20, and b and c holding 10 and 6 liberties add 4, for 24.
int tripleeyes(int a, int b, int c) {
  seenrecords.clear();
  int s = 0, k = 0, records = 0;
  for (const int army : {a, b, c})
    addrecords(army, [&](int r) {
      ++records;
      s += eyemin[r];
      if (eyemax[r] - eyemin[r] > 7) ++k;
    });
  int d = records == 0 ? 0 : s + (k >= 2 ? 8 : 0) + (k >= 4 ? 8 : 0);
  if (isarmy(b) && isarmy(c) && armylibcount[b] + armylibcount[c] >= 16) d += 4;
  return d;
}

// Returns 1 when another link joining g1 and g2, in either order, is listed at one of link's
// common liberties.
int linksharelib(int link, int g1, int g2) {
  if (link < 0 || link >= LINKS) return 0;
  for (uint16_t n = linkpoints[link][KINDLIB]; n != ENDLIST; n = listnext[n])
    for (uint16_t k = liblinks[listvalue[n]]; k != ENDLIST; k = listnext[k]) {
      const int m = listvalue[k];
      if (m == link || m >= LINKS) continue;
      if ((linkfirst[m] == g1 && linksecond[m] == g2) || (linkfirst[m] == g2 && linksecond[m] == g1)) return 1;
    }
  return 0;
}

// The best eye gain for b from a third friendly army x linked to b, computed as paireyes(b, x) -
// eyespacenow[b]. The best may be negative, and 0 also means no candidate. THIRDSTATE2 selects
// state-2 links; any other member selects state-4 links whose linkgroup is b's end. Links whose
// common liberties meet link's common liberties or kind A points are left out.
int thirdarmygain(int a, int b, int colour, int link, int member) {
  if (!isarmy(b) || link < 0 || link >= LINKS) return 0;
  bool any = false;
  int best = 0;
  forarmylinks(b, [&](int l, int g) {
    const bool wanted = member == THIRDSTATE2 ? linkstate[l] == 2 : linkstate[l] == 4 && linkgroup[l] == g;
    if (!wanted || colourof(linkfirst[l]) != colour) return;
    const int e = otherend(l, g);
    const int x = armyof(e);
    if (!isarmy(x) || x == a || x == b || codeof(e) == CODECAPTURED) return;
    if (listsshare(linkpoints[l][KINDLIB], linkpoints[link][KINDLIB])) return;
    if (listsshare(linkpoints[l][KINDLIB], linkpoints[link][KINDA])) return;
    const int v = paireyes(b, x) - eyespacenow[b];
    if (!any || v > best) best = v;
    any = true;
  });
  return any ? best : 0;
}

// Looks only at the links of b's first group. It adds the eyespacenow of each other army linked
// there, capped at 8 on state-1 links, when the link's first common liberty has no stone of the
// colour opposing b beside it and is an empty neighbour of o.
int linkedeyesum(int a, int b, int o) {
  const int g = firstgroup(b);
  if (g == NOGROUP || !isboardpoint(o)) return 0;
  const int other = 1 - groupcolor[g];
  int sum = 0;
  for (uint16_t k = grouplinks[g]; k != ENDLIST; k = listnext[k]) {
    const int l = listvalue[k];
    if (l >= LINKS || linkstate[l] == 0 || linkpoints[l][KINDLIB] == ENDLIST) continue;
    const int x = armyof(otherend(l, g));
    if (!isarmy(x) || x == a || x == b) continue;
    const int c = listvalue[linkpoints[l][KINDLIB]];
    if (colornbrs[c * 2 + other] != 0 || !insorted(c, emptynbrlist[o])) continue;
    sum += linkstate[l] == 1 ? std::min(eyespacenow[x], 8) : eyespacenow[x];
  }
  return sum;
}

// ---- link potentials ----

void addlinkpotential(int a, int first, int second, int link) {
  const int r = findpotential(a, link, POTLINK);
  if (r == 0) {
    makepotential(a, link, std::min(first, 17), second, POTLINK);
    return;
  }
  potfirst[r] = static_cast<uint8_t>(clampbyte(potfirst[r] + std::min(first, 17)));
  potsecond[r] = static_cast<uint8_t>(clampbyte(potsecond[r] + second));
}

// For a link from a's group g to e, each link of e to a group d of a fourth army gets a new
// record, never merged, whose second value is what tripleeyes(a, army of e, army of d) gains over
// paireyes(a, army of e).
void cutpotential(int a, int g, int e) {
  if (g >= NOGROUP || e >= NOGROUP) return;
  const int ea = armyof(e), ga = armyof(g);
  forlinksbyposition(e, [&](int l) {
    if (linkstate[l] == 0) return;
    const int d = otherend(l, e);
    if (d >= NOGROUP || armyof(d) == ea || armyof(d) == ga || codeof(d) == CODECAPTURED) return;
    if (linksharelib(l, d, g)) return;
    const int v = tripleeyes(a, ea, armyof(d)) - paireyes(a, ea);
    const int h = std::min(v, 16);
    // A v of 12 on a state-1 link gives 8, 20 on any other link gives 16, and a negative v gives
    // 0.
    const int second = linkstate[l] == 1 && h > 8 ? 8 : v < 0 ? 0 : h;
    makepotential(a, l, 0, second, POTLINK);
  });
}

int linkpotential(int a) {
  if (!isarmy(a)) return 0;
  const int colour = armycolour(a);
  int made = 0;
  forarmylinks(a, [&](int l, int g) {
    if (linkstate[l] == 0 && linktype[l] == 14) return;
    if (colourof(linkfirst[l]) != colour) return;
    const int e = otherend(l, g);
    if (e >= NOGROUP || armyof(e) == a || codeof(e) == CODECAPTURED) return;
    const int b = armyof(e);
    int h = paireyes(a, b) + thirdarmygain(a, b, colour, l, THIRDSTATE4) - eyespacenow[a];
    if (linkstate[l] == 4 && linkgroup[l] == g) h += thirdarmygain(a, b, colour, l, THIRDSTATE2);
    // The cutpotential records for a state-3 link are made before this link's own record.
    if (linkstate[l] == 3) cutpotential(a, g, e);
    // For a lone stone b on a type-4 link, each empty neighbour o of the link's first common
    // liberty that reaches b's liberties adds the eyes of the armies linked around o.
    if (isarmy(b) && armystones[b] == 1 && linktype[l] == 4 && linkpoints[l][KINDLIB] != ENDLIST) {
      const int c = listvalue[linkpoints[l][KINDLIB]];
      if (colornbrs[c * 2 + 1 - colour] == 0 && emptynbrs[c] == 2)
        for (uint16_t n = emptynbrlist[c]; n != ENDLIST; n = listnext[n]) {
          const int o = listvalue[n];
          if (listsshare(emptynbrlist[o], armylibs[b])) h += linkedeyesum(a, b, o);
        }
    }
    int s = std::min(h, 40);
    // Example: h 25 on a state-1 link gives s 25 and f 8, stored as 8/25; on a state-0 link the
    // caps give 1/4. A negative h is stored as 0 by makepotential's clamp.
    int f = linkstate[l] == 1 && s > 8 ? 8 : s;
    if (linkstate[l] == 0) {
      s = std::min(s, 4);
      f = std::min(f, 1);
    }
    if (makepotential(a, l, f, std::min(std::max(s, f), 40), POTLINK) != 0) made = 1;
  });
  return made;
}

int runnerpotential(int a) {
  if (!isarmy(a)) return 0;
  const int colour = armycolour(a);
  int result = 0;
  forarmylinks(a, [&](int l, int g) {
    if (linkstate[l] < 2 || linkstate[l] > 5 || colourof(linkfirst[l]) != colour) return;
    const int d = armyof(otherend(l, g));
    if (d == a || !isarmy(d)) return;
    // e is d's run and t the strong threshold for d's colour.
    const int e = runvalue[d], t = runthreshold[armycolour(d) == 1 ? 1 : 0];
    const int run = runvalue[a];
    const bool strong = e >= t || (run > 3 && e >= run && runafter(a, d) + run >= t) ||
                        (armycode(d) <= 5 && eyespace[d] < 16);
    if (strong) {
      addlinkpotential(a, 17, 17, l);
      result = 1;
      return;
    }
    // A d that is weak or runs little gives at most a small potential, and only while e stays at 9
    // or below.
    if (makevalue[d] + eyespace[d] < 16 || e < 10) {
      if ((run < 4 || e < 4 || e + run <= 9) && e <= 9) {
        if (e > 3) {
          addlinkpotential(a, 4, 8, l);
          result = 1;
        } else if (e >= 1 && anyrunpoint(d)) {
          if (runvalue[d] > 1) addlinkpotential(a, 4, 4, l);
          else addlinkpotential(a, 2, 4, l);
          result = 1;
        }
      }
      return;
    }
    // Otherwise the record depends on a's own make value and eye space. When m + s is above 16 the
    // record is 4/4; else both values are m - s + 17, so m 2 and s 5 give 14. Below -17 nothing is
    // added, but result is still 1.
    const int m = makevalue[a], s = eyespacenow[a];
    if (m + s > 16) addlinkpotential(a, 4, 4, l);
    else if (m - s >= -17) addlinkpotential(a, m - s + 17, m - s + 17, l);
    result = 1;
  });
  return result;
}

// ---- weak neighbours ----

void weakneighbours(int a) {
  // Counts the neighbour armies whose first group has code 4, or code 14 to 23 with more than one
  // stone or at least 3 liberties, or, when a is a single stone, any code above 7 with fewer than
  // 4 liberties.
  if (!isarmy(a)) return;
  const int own = firstgroup(a);
  if (own == NOGROUP) return;
  const int other = 1 - groupcolor[own];
  const bool single = armystones[a] == 1;
  int count = 0;
  for (uint16_t n = armynbrs[a]; n != ENDLIST; n = listnext[n]) {
    const int b = listvalue[n];
    const int g = firstgroup(b);
    if (g == NOGROUP) continue;
    const int code = codeof(g);
    if ((code >= 14 && code <= 23 && (armystones[b] > 1 || armylibcount[b] >= 3)) || code == 4 ||
        (single && code > 7 && libcount[g] < 4))
      ++count;
  }
  // Only when no such neighbour is found are a's disputed liberties counted instead. Each must sit
  // beside an enemy group of code 14 to 23, or a group of code 4 of either colour.
  if (count == 0)
    for (uint16_t n = armylibs[a]; n != ENDLIST; n = listnext[n]) {
      const int p = listvalue[n];
      if (edgemark[p] != MARKDISPUTED) continue;
      bool weak = false;
      forneighbours(p, [&](int q) {
        const int g = pointgroup[q];
        if (g == NOGROUP) return;
        const int code = codeof(g);
        if ((groupcolor[g] == other && code >= 14 && code <= 23) || code == 4) weak = true;
      });
      if (weak) ++count;
    }
  weakcount[a] = count;
}

}  // namespace evaluate
