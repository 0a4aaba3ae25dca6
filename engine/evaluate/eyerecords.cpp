// Eye records: handing them back, registering a filled one (its points,
// cleaned vital points and their index), and the eye-record part of every
// table snapshot.
#include <algorithm>
#include <map>
#include <vector>

#include "engine/board/listpool.h"
#include "engine/board/verify.h"
#include "engine/evaluate/eyes.h"

namespace evaluate {

using namespace board;

namespace {

inline constexpr int VITALFLAGS = 0xC000;
inline constexpr int VITALPOINT = 0x3FFF;

// A released record carries no values at all, so that nothing of an old
// judgement (a ko kind, a hold value) can reach the army code through a
// record that is handed out again.
void clearvalues(int r) {
  eyetype[r] = 0;
  eyemax[r] = eyemin[r] = eyesure[r] = eyehold[r] = eyeko[r] = 0;
}

bool validrecord(int r) { return r > 0 && r < EYERECORDS; }

// Removes from a point's vitaleyes every value of record r, whatever its
// flags.
void unindexvital(int x, int r) {
  for (uint16_t* link = &vitaleyes[x]; *link != ENDLIST;) {
    if ((listvalue[*link] & VITALPOINT) == r) {
      const uint16_t node = *link;
      *link = listnext[node];
      givenode(node);
    } else {
      link = &listnext[*link];
    }
  }
}

}  // namespace

void addeyevital(int r, int value) {
  if (r > 0 && r < EYERECORDS && (value & 0x3FFF) < boardpoints) insertsorted(value, eyevital[r]);
}

int libarmy(int p, int c) {
  int army = -1;
  for (uint16_t n = libgroups[p * 2 + c]; n != ENDLIST; n = listnext[n]) {
    const int a = grouparmy[listvalue[n]];
    if (army < 0) army = a;
    else if (a != army) return ARMIES;
  }
  return army < 0 ? NOARMY : army;
}

void dropeyerecord(int r) {
  if (!validrecord(r)) return;
  if (readdeps[EYEITEM + r] != ENDLIST) cleardependencies(EYEITEM + r);
  freelist(eyepoints[r]);
  freelist(eyevital[r]);
  clearvalues(r);
  pushvalue(r, eyefree);
}

void freeeyerecord(int r) {
  if (!validrecord(r)) return;
  if (readdeps[EYEITEM + r] != ENDLIST) cleardependencies(EYEITEM + r);
  for (uint16_t n = eyepoints[r]; n != ENDLIST; n = listnext[n])
    if (pointeye[listvalue[n]] == r) pointeye[listvalue[n]] = 0;
  freelist(eyepoints[r]);
  for (uint16_t n = eyevital[r]; n != ENDLIST; n = listnext[n]) {
    const int x = listvalue[n] & VITALPOINT;
    if (x < POINTTABLE) unindexvital(x, r);
  }
  freelist(eyevital[r]);
  clearvalues(r);
  pushvalue(r, eyefree);
}

int takeeyerecord() {
  if (eyefree == ENDLIST) return 0;
  return poplist(eyefree);
}

void registereyerecord(int r) {
  if (!validrecord(r)) return;
  // Claim the points; an older record that loses all of them goes.
  for (uint16_t n = eyepoints[r]; n != ENDLIST; n = listnext[n]) {
    const int q = listvalue[n];
    const int s = pointeye[q];
    if (s != 0 && s != r) {
      deletesorted(q, eyepoints[s]);
      if (eyepoints[s] == ENDLIST) freeeyerecord(s);
    }
    pointeye[q] = static_cast<uint16_t>(r);
  }
  // Each vital point once, and only empty ones: a point that matters to
  // one side with each flag matters to both, so it is kept plain.
  uint16_t cleaned = ENDLIST;
  for (uint16_t n = eyevital[r]; n != ENDLIST; n = listnext[n]) {
    const int v = listvalue[n];
    const int x = v & VITALPOINT;
    if (x >= boardpoints || pointgroup[x] != NOGROUP) continue;
    if ((v & VITALFLAGS) != 0 && insorted(x, eyevital[r])) continue;
    bool flagged = false;
    for (uint16_t m = cleaned; m != ENDLIST; m = listnext[m])
      if ((listvalue[m] & VITALPOINT) == x) flagged = true;
    if (flagged) {
      for (int f : {x, x | 0x4000, x | 0x8000, x | 0xC000}) deletesorted(f, cleaned);
      insertsorted(x, cleaned);
    } else {
      insertsorted(v, cleaned);
    }
  }
  freelist(eyevital[r]);
  eyevital[r] = cleaned;
  for (uint16_t n = eyevital[r]; n != ENDLIST; n = listnext[n]) {
    const int v = listvalue[n];
    const int x = v & VITALPOINT;
    pushvalue(r | (v & VITALFLAGS), vitaleyes[x]);
    if (insertsorted(EYEITEM + r, readpoints[x]) == 1) pushvalue(x, readdeps[EYEITEM + r]);
  }
}

// The records by content (kind, owner, points, the five values, vital
// points), and per point the content of its record and of the records it
// is vital for: record numbers carry no meaning, so a take back that hands
// out other numbers still compares equal.
void snapshoteyes(TableSnapshot& s) {
  std::map<int, std::vector<int64_t>> content;
  for (int r = 1; r < EYERECORDS; ++r) {
    if (eyetype[r] == 0 && eyepoints[r] == ENDLIST && eyevital[r] == ENDLIST) continue;
    std::vector<int64_t> c{eyetype[r], eyeside[r], eyemax[r], eyemin[r], eyesure[r], eyehold[r], eyeko[r]};
    TableSnapshot::addlist(c, eyepoints[r]);
    c.push_back(-1);
    TableSnapshot::addset(c, eyevital[r]);
    content[r] = std::move(c);
  }
  std::vector<std::vector<int64_t>> records;
  for (const auto& [r, c] : content) records.push_back(c);
  std::sort(records.begin(), records.end());
  auto indexof = [&](int r) -> int64_t {
    const auto found = content.find(r);
    if (found == content.end()) return -3;
    return std::lower_bound(records.begin(), records.end(), found->second) - records.begin();
  };
  std::vector<int64_t> flat;
  for (const auto& c : records) {
    flat.insert(flat.end(), c.begin(), c.end());
    flat.push_back(-2);
  }
  s.add("eyerecords", std::move(flat));
  std::vector<int64_t> points;
  for (int p = 0; p < boardpoints; ++p) {
    points.push_back(pointeye[p] == 0 ? -1 : indexof(pointeye[p]));
    std::vector<int64_t> vital;
    for (uint16_t n = vitaleyes[p]; n != ENDLIST; n = listnext[n])
      vital.push_back(indexof(listvalue[n] & VITALPOINT) * 4 + (listvalue[n] >> 14));
    std::sort(vital.begin(), vital.end());
    points.insert(points.end(), vital.begin(), vital.end());
    points.push_back(-2);
  }
  s.add("pointeyes", std::move(points));
}

}  // namespace evaluate
