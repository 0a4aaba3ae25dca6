// Shared checks of the eye tests: a record's content, and that pointeye,
// vitaleyes and the reading dependencies mirror the registered records.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/board/listpool.h"
#include "engine/evaluate/eyes.h"
#include "evalfixture.h"

namespace evaltest {

// eyemax, eyemin, eyesure, eyehold, eyeko of record r.
inline std::vector<int> eyevalues(int r) {
  using namespace evaluate;
  return {eyemax[r], eyemin[r], eyesure[r], eyehold[r], eyeko[r]};
}

// Every registered record's points carry its number, its vital points
// index it with the same flags and depend on it; every record number is
// either free or in use. Empty when all holds.
inline std::string checkeyetables() {
  using namespace board;
  using namespace evaluate;
  std::string faults;
  std::vector<int> freed = values(eyefree);
  std::sort(freed.begin(), freed.end());
  for (int r = 1; r < EYERECORDS; ++r) {
    const bool isfree = std::binary_search(freed.begin(), freed.end(), r);
    const std::string name = "record " + std::to_string(r);
    if (isfree) {
      if (eyetype[r] != 0 || eyepoints[r] != ENDLIST || eyevital[r] != ENDLIST || eyemax[r] || eyemin[r] || eyesure[r] ||
          eyehold[r] || eyeko[r])
        faults += name + " free but not blank\n";
      continue;
    }
    if (eyetype[r] == 0 || eyetype[r] == 12) faults += name + " in use with kind " + std::to_string(eyetype[r]) + "\n";
    if (eyepoints[r] == ENDLIST) faults += name + " in use without points\n";
    if (eyehold[r] < eyemin[r] && eyetype[r] != 9) faults += name + " holds less than its minimum\n";
    for (int p : values(eyepoints[r]))
      if (pointeye[p] != r) faults += name + " point " + std::to_string(p) + " names " + std::to_string(pointeye[p]) + "\n";
    for (int v : values(eyevital[r])) {
      const int x = v & 0x3FFF;
      if (x >= boardpoints || pointgroup[x] != NOGROUP) faults += name + " (kind " + std::to_string(eyetype[r]) + ") vital point " + std::to_string(x) + " not empty\n";
      const std::vector<int> index = values(vitaleyes[x]);
      const int indexed = static_cast<int>(std::count(index.begin(), index.end(), r | (v & 0xC000)));
      if (indexed != 1) faults += name + " vital point " + std::to_string(x) + " indexed " + std::to_string(indexed) + " times\n";
      if (eyetype[r] != 9 && !insorted(EYEITEM + r, readpoints[x])) faults += name + " vital point not a dependency\n";
    }
  }
  for (int p = 0; p < boardpoints; ++p) {
    const int r = pointeye[p];
    if (r != 0 && !insorted(p, eyepoints[r])) faults += "point " + std::to_string(p) + " names a record without it\n";
    for (int v : values(vitaleyes[p])) {
      const int r2 = v & 0x3FFF;
      if (r2 <= 0 || r2 >= EYERECORDS || !insorted(p | (v & 0xC000), eyevital[r2]))
        faults += "point " + std::to_string(p) + " indexes record " + std::to_string(r2) + " without its vital point\n";
    }
  }
  for (int r = 1; r < EYERECORDS; ++r)
    for (int x : values(readdeps[EYEITEM + r]))
      if (!insorted(EYEITEM + r, readpoints[x])) faults += "record " + std::to_string(r) + " dependency not mirrored\n";
  return faults;
}

}  // namespace evaltest
