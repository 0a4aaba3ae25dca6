// Placing a stone on the playout board: the incremental updates of every
// table playout.h describes (groups, liberties, neighbour lists, masks, the
// empty list, 3x3 codes, captures, the ko point). playoutplace is the entry
// point for the tree's moves and the root board; the playout's own loop
// uses placestone, which is inlined there, so the move the loop plays most
// often is placed without a call and with the AMAF flag known.
//
// For the playout folder's own files only (playoutboard.cpp, policy.cpp).
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/montecarlo/playout.h"

namespace montecarlo::placing {

// Internal linkage for all of it, as inside one file: the compiler then
// inlines the helpers with one caller (removegroup, absorb) as it does
// there.
namespace {

// The eight neighbours with the weight of their digit in the 3x3 code; a
// stone on p + ringoffset[i] sees p in direction (i + 4) % 8.
inline constexpr int ringoffset[8] = {21, 20, 19, -1, -21, -20, -19, 1};
inline constexpr int ringweight[8] = {2187, 729, 243, 81, 27, 9, 3, 1};
inline constexpr int stepbit[4] = {1, 2, 4, 8};

inline int lowbit(int mask) { return mask & -mask; }

void addneighbourgroup(playoutboard& b, int q, int c, int g) {
  b.nbrgroups[q][c][b.nbrcount[q][c]++] = static_cast<int16_t>(g);
}

// The four slots are read as one 64-bit word and compared at once: a
// 16-bit lane of (slots ^ g in every lane) is zero where the slot holds g,
// and (x - 1 per lane) & ~x keeps the top bit of each zero lane (a borrow
// out of a zero lane can only mark lanes above it, which answers the same).
// Lanes past the count are masked off. A loop that stops at the count is
// a branch the processor often guesses wrong.
bool listed(const playoutboard& b, int q, int c, int g) {
  static constexpr uint64_t lanes[5] = {0, 0x8000ull, 0x80008000ull, 0x800080008000ull, 0x8000800080008000ull};
  uint64_t slots;
  std::memcpy(&slots, b.nbrgroups[q][c], sizeof slots);
  const uint64_t x = slots ^ static_cast<uint64_t>(static_cast<uint16_t>(g)) * 0x0001000100010001ull;
  return ((x - 0x0001000100010001ull) & ~x & lanes[b.nbrcount[q][c]]) != 0;
}

// Removes g from the list at q (the last entry takes its slot).
void unlist(playoutboard& b, int q, int c, int g) {
  const int n = b.nbrcount[q][c];
  for (int i = 0; i < n; ++i)
    if (b.nbrgroups[q][c][i] == g) {
      b.nbrgroups[q][c][i] = b.nbrgroups[q][c][n - 1];
      b.nbrcount[q][c] = static_cast<uint8_t>(n - 1);
      return;
    }
}

// Absorbs group a into group s (both colour c): ids, liberties, chains.
void absorb(playoutboard& b, int s, int a, int c) {
  for (int t = a; t != 0; t = b.nextstone[t]) {
    b.group[t] = static_cast<int16_t>(s);
    b.libmask[t] = 0;
    for (int m = b.emptymask[t]; m != 0; m &= m - 1) {
      const int bit = lowbit(m);
      const int q = t + diroffset[bit];
      if (listed(b, q, c, s)) {
        unlist(b, q, c, a);
      } else {
        for (int i = 0; i < b.nbrcount[q][c]; ++i)
          if (b.nbrgroups[q][c][i] == a) b.nbrgroups[q][c][i] = static_cast<int16_t>(s);
        ++b.libs[s];
        b.libmask[t] = static_cast<uint8_t>(b.libmask[t] | bit);
      }
    }
  }
  b.nextstone[b.laststone[s]] = static_cast<int16_t>(a);
  b.laststone[s] = b.laststone[a];
  b.stones[s] = static_cast<int16_t>(b.stones[s] + b.stones[a]);
}

void removegroup(playoutboard& b, int g, int o) {
  const int c = 1 - o;
  b.colourstones[o] = static_cast<int16_t>(b.colourstones[o] - b.stones[g]);
  for (int t = g; t != 0;) {
    const int next = b.nextstone[t];
    b.group[t] = 0;
    b.colour[t] = EMPTY;
    b.nextstone[t] = 0;
    b.libmask[t] = 0;
    b.emptyindex[t] = b.emptytotal;
    b.emptylist[b.emptytotal++] = static_cast<int16_t>(t);
    b.captured[b.capturecount++] = static_cast<int16_t>(t);
    for (int i = 0; i < 4; ++i) {
      const int q = t + diroffset[stepbit[i]];
      const int back = opposite(stepbit[i]);
      b.emptymask[q] = static_cast<uint8_t>(b.emptymask[q] | back);
      b.stonemask[q] = static_cast<uint8_t>(b.stonemask[q] & ~(back << (4 * o)));
      ++b.emptycount[q];
    }
    const int digit = o + 1;
    for (int i = 0; i < 8; ++i) b.code3x3[t + ringoffset[i]] = static_cast<int16_t>(b.code3x3[t + ringoffset[i]] - digit * ringweight[(i + 4) % 8]);
    --b.code3x3[t];
    // The groups of c beside the new empty point, up, down, left, right
    // (the order its list is rebuilt in), gathered here and written once:
    // reading the list back while it is being written would wait on the
    // stores just made.
    const int beside = stonesof(b, t, c);
    int list[4], n = 0;
    for (int bit : {1, 8, 2, 4}) {
      if ((beside & bit) == 0) continue;
      const int q = t + diroffset[bit];
      const int h = b.group[q];
      bool known = false;
      for (int i = 0; i < n; ++i) known |= list[i] == h;
      if (known) continue;
      list[n++] = h;
      ++b.libs[h];
      b.libmask[q] = static_cast<uint8_t>(b.libmask[q] | opposite(bit));
    }
    for (int i = 0; i < n; ++i) b.nbrgroups[t][c][i] = static_cast<int16_t>(list[i]);
    b.nbrcount[t][c] = static_cast<uint8_t>(n);
    b.nbrcount[t][o] = 0;
    t = next;
  }
}

// Places a stone of c at the empty point p without legality test or
// hashing (see playoutplace).
[[gnu::always_inline]] inline bool placestone(playoutboard& b, int p, int c, bool amaf) {
  const int n = b.movecount;
  if (n >= MAXMOVES) return false;
  const int o = 1 - c;
  b.colour[p] = static_cast<uint8_t>(c);
  ++b.colourstones[c];
  const int last = b.emptylist[--b.emptytotal];
  const int slot = b.emptyindex[p];
  b.emptylist[slot] = static_cast<int16_t>(last);
  b.emptyindex[last] = static_cast<int16_t>(slot);
  b.capturecount = 0;
  b.moves[n] = static_cast<int16_t>(p * 2 + c);
  const bool first = amaf & (b.firstcolour[p] == EMPTY) & (n < b.amafend);
  b.firstcolour[p] = static_cast<uint8_t>(first ? c : b.firstcolour[p]);

  const int digit = c + 1;
  for (int i = 0; i < 8; ++i) b.code3x3[p + ringoffset[i]] = static_cast<int16_t>(b.code3x3[p + ringoffset[i]] + digit * ringweight[(i + 4) % 8]);
  ++b.code3x3[p];

  for (int bit : stepbit) {
    const int q = p + diroffset[bit];
    const int back = opposite(bit);
    b.emptymask[q] = static_cast<uint8_t>(b.emptymask[q] & ~back);
    b.stonemask[q] = static_cast<uint8_t>(b.stonemask[q] | back << (4 * c));
    --b.emptycount[q];
    b.libmask[q] = static_cast<uint8_t>(b.libmask[q] & ~back);
  }

  const int own = b.nbrcount[p][c];
  if (own == 0) {
    b.group[p] = static_cast<int16_t>(p);
    b.nextstone[p] = 0;
    b.laststone[p] = static_cast<int16_t>(p);
    b.stones[p] = 1;
    b.libs[p] = b.emptycount[p];
    b.libmask[p] = b.emptymask[p];
    for (int m = b.emptymask[p]; m != 0; m &= m - 1) addneighbourgroup(b, p + diroffset[lowbit(m)], c, p);
  } else {
    int joined[4];
    for (int i = 0; i < own; ++i) joined[i] = b.nbrgroups[p][c][i];
    int g = joined[0];
    b.group[p] = static_cast<int16_t>(g);
    b.nextstone[b.laststone[g]] = static_cast<int16_t>(p);
    b.laststone[g] = static_cast<int16_t>(p);
    b.nextstone[p] = 0;
    --b.libs[g];
    b.libmask[p] = 0;
    for (int m = b.emptymask[p]; m != 0; m &= m - 1) {
      const int bit = lowbit(m);
      const int q = p + diroffset[bit];
      if (listed(b, q, c, g)) continue;
      addneighbourgroup(b, q, c, g);
      ++b.libs[g];
      b.libmask[p] = static_cast<uint8_t>(b.libmask[p] | bit);
    }
    ++b.stones[g];
    for (int i = 1; i < own; ++i) {
      const int h = joined[i];
      if (b.stones[h] > b.stones[g]) {
        --b.libs[h];
        absorb(b, h, g, c);
        g = h;
      } else {
        absorb(b, g, h, c);
      }
    }
  }

  const int enemies = b.nbrcount[p][o];
  if (enemies > 0) {
    int touching[4];
    for (int i = 0; i < enemies; ++i) touching[i] = b.nbrgroups[p][o][i];
    for (int i = 0; i < enemies; ++i) {
      const int e = touching[i];
      if (--b.libs[e] == 0) removegroup(b, e, o);
    }
  }
  b.nbrcount[p][0] = b.nbrcount[p][1] = 0;

  const int g = b.group[p];
  b.kopoint = b.capturecount == 1 && b.stones[g] == 1 && b.libs[g] == 1 ? p + firstliboffset[b.emptymask[p]] : 0;
  b.movecount = static_cast<uint16_t>(n + 1);
  b.tomove = static_cast<uint8_t>(o);
  return true;
}

}  // namespace

}  // namespace montecarlo::placing
