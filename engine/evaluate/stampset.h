// A set of small numbers (points, eye records) for one computation, without
// pool lists or clearing loops: a value is in the set when its stamp equals
// the set's current round, and clear() starts a new round.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace evaluate {

template <int N>
struct StampSet {
  uint32_t stamp[N] = {};
  uint32_t round = 0;
  void clear() {
    if (++round == 0) {
      std::fill(std::begin(stamp), std::end(stamp), 0u);
      round = 1;
    }
  }
  bool has(int v) const { return stamp[v] == round; }
  // True when v was not in the set yet.
  bool add(int v) {
    if (stamp[v] == round) return false;
    stamp[v] = round;
    return true;
  }
};

}  // namespace evaluate
