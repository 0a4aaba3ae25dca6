// The army figures in table snapshots.
//
// The snapshot part names armies by the lowest point of their stones, eye
// records by their first point and links by the lowest stone points of
// their two groups, so that it compares positions reached in different
// ways, where the numbers differ.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/life.h"
#include "engine/evaluate/links.h"

namespace evaluate {

using namespace board;

namespace {

// The lowest point of a stone of group g, -1 for no group.
int64_t groupkey(int g) {
  if (g < 0 || g >= NOGROUP || !groupinuse[g]) return -1;
  int64_t key = -1;
  forstones(g, [&](int p) {
    if (key < 0 || p < key) key = p;
  });
  return key;
}

// The lowest point of a stone of army a, -1 for no army.
int64_t armykey(int a) {
  if (a < 0 || a >= NOARMY) return -1;
  int64_t key = -1;
  for (uint16_t n = armygroups[a]; n != ENDLIST; n = listnext[n]) {
    const int64_t p = groupkey(listvalue[n]);
    if (p >= 0 && (key < 0 || p < key)) key = p;
  }
  return key;
}

int64_t recordkey(int r) { return r > 0 && r < EYERECORDS && eyepoints[r] != ENDLIST ? listvalue[eyepoints[r]] : -1; }

int64_t linkkey(int l) {
  if (l < 0 || l >= LINKS || linkfirst[l] >= NOGROUP || linksecond[l] >= NOGROUP) return -1;
  const int64_t p = groupkey(linkfirst[l]), q = groupkey(linksecond[l]);
  return std::min(p, q) * 1000 + std::max(p, q);
}

}  // namespace

void snapshotarmyfigures(TableSnapshot& s) {
  std::vector<std::vector<int64_t>> eyes, lives, runs;
  for (int a = 0; a < NOARMY; ++a) {
    if (armygroups[a] == ENDLIST) continue;
    const int64_t key = armykey(a);
    std::vector<int64_t> e{key, eyespace[a], eyespacenow[a], eyeholdsum[a]};
    std::vector<int64_t> records;
    for (uint16_t n = armyeyes[a]; n != ENDLIST; n = listnext[n]) records.push_back(recordkey(listvalue[n]));
    std::sort(records.begin(), records.end());
    e.insert(e.end(), records.begin(), records.end());
    e.push_back(-1);
    TableSnapshot::addlist(e, armyvitals[a]);
    e.push_back(-1);
    // The life figures rest on the readings of the vital-point look-ahead:
    // the sure value it adds to, the values of the kind 1 records, the
    // life evaluation's results.
    std::vector<int64_t> life{key,           eyecount[a],      makevalue[a],    secondvalue[a], aftervalue[a],
                              restvalue[a],  capturevalue[a],  kovalue[a],      linkedvalue[a], partnereyes[a],
                              eyemovecount[a], bestmaketotal[a], lifepotential[a], bestmakemove[a], secondmove[a],
                              killmove[a],   secondkill[a],    aftermove[a]};
    std::vector<std::vector<int64_t>> potentials, vital;
    for (uint16_t n = armypotentials[a]; n != ENDLIST; n = listnext[n]) {
      const int r = listvalue[n];
      if (r <= 0 || r >= POTRECORDS) {
        potentials.push_back({-9});
        continue;
      }
      const int kind = potkind[r];
      const int64_t subject = kind == POTLINK                                                  ? linkkey(potwhat[r])
                              : kind == POTCAPTURE || kind == POTATTACK || kind == POTCAPTURED ? armykey(potwhat[r])
                                                                                               : potwhat[r];
      if (kind == POTVITAL) {
        potentials.push_back({kind, subject & 0x3FFF});
        vital.push_back({subject, potfirst[r], potsecond[r]});
      } else {
        potentials.push_back({kind, subject, potfirst[r], potsecond[r]});
      }
    }
    std::sort(potentials.begin(), potentials.end());
    for (const auto& p : potentials) e.insert(e.end(), p.begin(), p.end());
    eyes.push_back(std::move(e));
    std::sort(vital.begin(), vital.end());
    for (const auto& v : vital) life.insert(life.end(), v.begin(), v.end());
    lives.push_back(std::move(life));
    std::vector<int64_t> r{key, runvalue[a], linkrun[a], weakcount[a]};
    for (const uint16_t list : armyrunpoints[a]) {
      TableSnapshot::addlist(r, list);
      r.push_back(-1);
    }
    runs.push_back(std::move(r));
  }
  for (auto [name, rows] : {std::pair{"armyeyefigures", &eyes}, std::pair{"armylifefigures", &lives},
                            std::pair{"armyrunfigures", &runs}}) {
    std::sort(rows->begin(), rows->end());
    std::vector<int64_t> flat;
    for (const auto& row : *rows) {
      flat.insert(flat.end(), row.begin(), row.end());
      flat.push_back(-2);
    }
    s.add(name, std::move(flat));
  }
}

}  // namespace evaluate
