// A plain board with the rules of Go, played by flood fill: the reference
// the stress tests hold the engine board against.
#pragma once

#include <vector>

struct PlainBoard {
  int size;
  std::vector<int> colour;

  explicit PlainBoard(int s) : size(s), colour(s * s, -1) {}

  std::vector<int> around(int p) const {
    const int x = p % size, y = p / size;
    std::vector<int> out;
    if (x + 1 < size) out.push_back(p + 1);
    if (x > 0) out.push_back(p - 1);
    if (y + 1 < size) out.push_back(p + size);
    if (y > 0) out.push_back(p - size);
    return out;
  }

  // The string through p and whether it has a liberty.
  std::vector<int> string(int p, bool& free) const {
    std::vector<int> stones{p}, seen(colour.size(), 0);
    seen[p] = 1;
    free = false;
    for (size_t i = 0; i < stones.size(); ++i)
      for (int q : around(stones[i])) {
        if (colour[q] < 0) free = true;
        else if (colour[q] == colour[p] && !seen[q]) {
          seen[q] = 1;
          stones.push_back(q);
        }
      }
    return stones;
  }

  // Plays; answers false for a suicide (the board then holds the stone).
  // With allowsuicide, a suicide of more than one stone removes the string.
  bool play(int p, int c, bool allowsuicide = false) {
    colour[p] = c;
    for (int q : around(p)) {
      if (colour[q] != 1 - c) continue;
      bool free;
      std::vector<int> stones = string(q, free);
      if (!free)
        for (int t : stones) colour[t] = -1;
    }
    bool free;
    std::vector<int> own = string(p, free);
    if (free) return true;
    if (!allowsuicide || own.size() == 1) return false;
    for (int t : own) colour[t] = -1;
    return true;
  }
};

