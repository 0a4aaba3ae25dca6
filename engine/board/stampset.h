// A set of small numbers (points, groups, eye records) for one computation,
// without pool lists or clearing loops: a value is in the set when its stamp
// equals the set's current round, and clear() starts a new round. A new set
// is empty.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/board/listpool.h"

namespace board {

template <int N>
struct StampSet {
  uint32_t stamp[N] = {};
  uint32_t round = 1;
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
  // Adds the values of a pool list: how many were not in the set yet.
  int addlist(uint16_t list) {
    int added = 0;
    for (uint16_t n = list; n != ENDLIST; n = listnext[n]) added += add(listvalue[n]) ? 1 : 0;
    return added;
  }
  // How many values of a pool list are in the set, and how many are not.
  int countin(uint16_t list) const {
    int in = 0;
    for (uint16_t n = list; n != ENDLIST; n = listnext[n]) in += has(listvalue[n]) ? 1 : 0;
    return in;
  }
  int countout(uint16_t list) const {
    int out = 0;
    for (uint16_t n = list; n != ENDLIST; n = listnext[n]) out += has(listvalue[n]) ? 0 : 1;
    return out;
  }
};

}  // namespace board
