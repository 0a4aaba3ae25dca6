// Shared set-up of the shape eye tests: a diagram with a full evaluation
// pass, one evaluator called on a fresh record, and the guard that the
// evaluator left the board, movecount and the group tables alone (before
// the record is given back) and every table as it was (after).
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/board/listpool.h"
#include "engine/board/verify.h"
#include "engine/evaluate/eyeshapes.h"
#include "evalfixture.h"

namespace evaltest {

// What an evaluator left in its record.
struct EyeResult {
  int type = 0;
  std::vector<int> values;  // eyemax, eyemin, eyesure, eyehold, eyeko
  std::vector<int> points;
  std::vector<int> vital;   // with flag bits
  std::string touched;      // board or group tables changed by the call
  std::string leaked;       // tables not restored once the record is back
  int moves = 0;            // movecount change
};

// The points at (x, y) as a sorted list.
inline std::vector<int> pointsat(std::vector<std::pair<int, int>> xy) {
  std::vector<int> out;
  for (const auto& [x, y] : xy) out.push_back(at(x, y));
  std::sort(out.begin(), out.end());
  return out;
}

// Calls judge(r) on a fresh record r (its item EYEITEM + r) and reads the
// record back, then gives the record back.
template <typename F>
EyeResult judgeeye(F&& judge, const std::vector<int>& preset = {}) {
  using namespace board;
  using namespace evaluate;
  const TableSnapshot before = takesnapshot();
  const int moves = movecount;
  const int r = takeeyerecord();
  EyeResult out;
  if (r == 0) return out;
  for (int p : preset) insertsorted(p, eyepoints[r]);
  judge(r);
  out.moves = movecount - moves;
  out.touched = comparesnapshots(before, takesnapshot(), {"eyerecords", "pointeyes", "readpoints", "readdeps", "pool", "freenumbers"});
  out.type = eyetype[r];
  out.values = {eyemax[r], eyemin[r], eyesure[r], eyehold[r], eyeko[r]};
  out.points = values(eyepoints[r]);
  out.vital = values(eyevital[r]);
  dropeyerecord(r);
  out.leaked = comparesnapshots(before, takesnapshot(), {});
  return out;
}

// The guard every evaluator call keeps.
#define EXPECT_UNTOUCHED(result, name)                                          \
  do {                                                                          \
    EXPECT_EQ((result).moves, 0) << (name) << ": movecount";                    \
    EXPECT_EQ((result).touched, "") << (name) << ": board or group tables";     \
    EXPECT_EQ((result).leaked, "") << (name) << ": tables after the release";   \
  } while (0)

}  // namespace evaltest
