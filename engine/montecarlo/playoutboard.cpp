// The playout board: geometry, set-up, the entry points for placing stones
// (the work is in placestone.h) and the local tests every playout rule
// builds on. See playout.h for the invariants.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/montecarlo/playout.h"
#include "engine/montecarlo/placestone.h"

namespace montecarlo {

using namespace placing;

int8_t cellcolumn[CELLS];
int8_t cellrow[CELLS];
int8_t distancetable[37][37];
int edgeline[CELLS];
// Indexed by one direction bit (1 up, 2 left, 4 right, 8 down); the entries at the other indices
// are 0.
const int diroffset[16] = {0, -20, -1, 0, 1, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0};
int firstliboffset[16];
int secondliboffset[16];
int8_t maskoffsets[16][4];
uint8_t maskbits[16];
uint8_t ringempty[6561];
uint8_t ringinner[CELLS];
uint8_t ringboard[CELLS];
float celllineweight[CELLS];
uint8_t cellpatternshift[CELLS];


// Rebuilds the size-dependent tables from cellcolumn and cellrow, so initplayoutgeometrytables
// must have run first.
void initedgetable(int size) {
  for (int i = 0; i < CELLS; ++i) {
    const int x = cellcolumn[i], y = cellrow[i];
    if (x < 0 || y < 0 || x >= size || y >= size) {
      edgeline[i] = 0;
      continue;
    }
    // The line counted from the nearest edge, 1 on the first line. On 9x9, x = 2, y = 3 gives
    // min(3, 4, 7, 6) = 3. Corners and every point off the board get 0.
    const int line = std::min(std::min(x + 1, y + 1), std::min(size - x, size - y));
    const bool corner = (x == 0 || x == size - 1) && (y == 0 || y == size - 1);
    edgeline[i] = corner ? 0 : line;
  }
  // The random move's factor by line: corners (edgeline 0), lines one to
  // four, 1 further in.
  constexpr float linefactor[5] = {0.5f, 0.9f, 1.5f, 1.75f, 1.3f};
  // Off-board cells also have edgeline 0 and so get 0.5. Points past the fourth line get 1.
  for (int i = 0; i < CELLS; ++i) celllineweight[i] = edgeline[i] <= 4 ? linefactor[edgeline[i]] : 1.0f;
  for (int i = 0; i < CELLS; ++i) cellpatternshift[i] = static_cast<uint8_t>(edgeline[i] == 0 ? 8 : edgeline[i] == 1 ? 4 : 0);
  auto onboard = [size](int q) {
    return q >= 0 && q < CELLS && cellcolumn[q] >= 0 && cellrow[q] >= 0 && cellcolumn[q] < size && cellrow[q] < size;
  };
  for (int i = 0; i < CELLS; ++i) {
    int inner = 0, all = 0;
    for (int k = 0; k < 8; ++k) {
      const int q = i + ringorder[k];
      // The bounds test is needed because the ring of a cell in the first or last padding row
      // reaches below 0 or past CELLS. edgeline != 0 leaves out corners as well as points off the
      // board.
      if (q >= 0 && q < CELLS && edgeline[q] != 0) inner |= 1 << k;
      if (onboard(q)) all |= 1 << k;
    }
    ringinner[i] = static_cast<uint8_t>(inner);
    ringboard[i] = static_cast<uint8_t>(all);
  }
}

void initplayoutgeometrytables() {
  for (int i = 0; i < CELLS; ++i) {
    // Cell 21 is column 0, row 0. Cells whose index ends in 0 fall in the left padding, column -1.
    cellcolumn[i] = static_cast<int8_t>(i % 20 - 1);
    cellrow[i] = static_cast<int8_t>(i / 20 - 1);
  }
  for (int dy = -18; dy <= 18; ++dy)
    for (int dx = -18; dx <= 18; ++dx) {
      const int ax = std::abs(dx), ay = std::abs(dy);
      // ax + ay + max(ax, ay). For dx = 2, dy = 1 this is 2 + 1 + 2 = 5. Row and column
      // differences of board points lie within -18..18.
      distancetable[dy + 18][dx + 18] = static_cast<int8_t>(ax + ay + std::max(ax, ay));
    }
  // For each 4-bit direction mask, the offsets of its set bits in the order up, left, right, down,
  // padded with 0, and their count. For mask 6 (left and right) this gives {-1, 1, 0, 0}, count 2,
  // first -1, second 1.
  for (int m = 0; m < 16; ++m) {
    int k = 0;
    for (int bit : stepbit)
      if (m & bit) maskoffsets[m][k++] = static_cast<int8_t>(diroffset[bit]);
    maskbits[m] = static_cast<uint8_t>(k);
    for (int j = k; j < 4; ++j) maskoffsets[m][j] = 0;
    // 0 when the mask has no such bit, so p + offset is p itself.
    firstliboffset[m] = k > 0 ? maskoffsets[m][0] : 0;
    secondliboffset[m] = k > 1 ? maskoffsets[m][1] : 0;
  }
  // The weight of the digit of the neighbour at ringorder[k] in a 3x3 code.
  int weightof[8];
  // Maps each ringorder position to its weight in the 3x3 code. ringorder[0] = -21 matches
  // ringoffset[4], weight 27.
  for (int k = 0; k < 8; ++k)
    for (int i = 0; i < 8; ++i)
      if (ringoffset[i] == ringorder[k]) weightof[k] = ringweight[i];
  for (int code = 0; code < 6561; ++code) {
    int mask = 0;
    for (int k = 0; k < 8; ++k)
      if (code / weightof[k] % 3 == 0) mask |= 1 << k;
    ringempty[code] = static_cast<uint8_t>(mask);
  }
  // The 19x19 edge tables until initedgetable is called with the game's size.
  initedgetable(19);
}

const char* playoutrulename(int code) {
  static const char* const names[RULECOUNT] = {
      "Game", "UCT", "PO capture last", "PO random", "PO save adjacent", "PO pass", "PO pattern",
      "PO last move pattern", "PO capture any group", "PO random self atari is nakade", "PO attack last group",
      "PO nakade key point", "PO peep", "PO ladder", "PO save2 adjacent", "PO attack2 adjacent",
      "PO connect two libs", "PO improve eye", "PO move self atari", "PO falsify eye", "PO capture neighbor",
      "PO kill eye", "PO last good reply", "PO last two good reply", "PO capture neighbor with snapback",
      "PO save neigbor or neighbor of 2 lib group", "PO kill2 last"};
  // Codes outside 0..RULECOUNT-1 get "".
  return code >= 0 && code < RULECOUNT ? names[code] : "";
}

void initplayoutboard(playoutboard& b, int komi, int size, uint64_t seed) {
  size = std::clamp(size, 7, 19);
  // Zeroes every table and counter before the history. This leaves no groups, no neighbour lists,
  // kopoint 0, movecount 0, black to move, and code3x3 0, which reads as eight empty neighbours
  // and no stone.
  std::memset(&b, 0, offsetof(playoutboard, hash));
  b.size = static_cast<int16_t>(size);
  b.komi = static_cast<int16_t>(komi);
  // The AMAF horizon in moves, three quarters of the points. On 9x9 it is 81 * 3 / 4 = 60.
  b.amafend = static_cast<int16_t>(size * size * 3 / 4);
  b.rng = seed;
  b.hash[0] = 0;
  for (int i = 0; i < CELLS; ++i) {
    const bool on = cellcolumn[i] >= 0 && cellrow[i] >= 0 && cellcolumn[i] < size && cellrow[i] < size;
    b.colour[i] = on ? EMPTY : OFFBOARD;
    // EMPTY here marks a point whose first AMAF colour is not yet recorded.
    b.firstcolour[i] = EMPTY;
  }
  for (int i = 0; i < CELLS; ++i) {
    int mask = 0;
    for (int bit : stepbit) {
      const int q = i + diroffset[bit];
      // Off-board neighbours and indices outside 0..CELLS-1 add no bit.
      if (q >= 0 && q < CELLS && b.colour[q] == EMPTY) mask |= bit;
    }
    b.emptymask[i] = static_cast<uint8_t>(mask);
    b.emptycount[i] = maskbits[mask];
  }
  int n = 0;
  for (int i = 0; i < CELLS; ++i) {
    if (b.colour[i] != EMPTY) continue;
    if (n == 0) {
      b.emptylist[n++] = static_cast<int16_t>(i);
      continue;
    }
    // Each new empty point takes a slot k in 0..n-1 drawn from the board's generator, and the
    // slot's former point moves to the end. The starting order of the empty list therefore depends
    // only on the seed.
    const int k = static_cast<int>(playoutrandom(b, static_cast<uint32_t>(n)));
    b.emptylist[n] = b.emptylist[k];
    b.emptylist[k] = static_cast<int16_t>(i);
    ++n;
  }
  b.emptytotal = static_cast<int16_t>(n);
  // Rebuilt after the shuffle so that emptylist[emptyindex[p]] == p.
  for (int k = 0; k < n; ++k) b.emptyindex[b.emptylist[k]] = static_cast<int16_t>(k);
}

void copyplayoutboard(playoutboard& dst, const playoutboard& src, int keepfrom) {
  // A destination that does not hold src's game up to keepfrom (a fresh
  // board, another game) takes the whole history: its first playout moves
  // look back at the game's last moves.
  if (keepfrom > 0 && (keepfrom > src.movecount || dst.size != src.size || dst.hash[keepfrom] != src.hash[keepfrom]))
    keepfrom = 0;
  const int used = cellsinuse(src.size);
  // The partial copy only applies when dst already holds src's game and this size leaves cells
  // unused. For 9x9, used = 10 * 20 + 9 + 2 = 211 of 422.
  if (keepfrom > 0 && dst.size == src.size && used < CELLS) {
    // Each cell table up to the last reachable cell, then the counters.
    auto prefix = [used](auto& to, const auto& from) { std::memcpy(&to, &from, sizeof to[0] * used); };
    prefix(dst.group, src.group);
    prefix(dst.nextstone, src.nextstone);
    prefix(dst.nbrgroups, src.nbrgroups);
    prefix(dst.nbrcount, src.nbrcount);
    prefix(dst.colour, src.colour);
    prefix(dst.emptymask, src.emptymask);
    prefix(dst.stonemask, src.stonemask);
    prefix(dst.emptycount, src.emptycount);
    prefix(dst.libmask, src.libmask);
    prefix(dst.firstcolour, src.firstcolour);
    prefix(dst.emptyindex, src.emptyindex);
    prefix(dst.code3x3, src.code3x3);
    prefix(dst.libs, src.libs);
    prefix(dst.stones, src.stones);
    prefix(dst.laststone, src.laststone);
    prefix(dst.emptylist, src.emptylist);
    prefix(dst.captured, src.captured);
    using pb = playoutboard;
    // Fails to compile if a cell table is added before size without being copied above.
    static_assert(sizeof pb::group + sizeof pb::nextstone + sizeof pb::nbrgroups + sizeof pb::nbrcount +
                          sizeof pb::colour + sizeof pb::emptymask + sizeof pb::stonemask + sizeof pb::emptycount + sizeof pb::libmask +
                          sizeof pb::firstcolour + sizeof pb::emptyindex + sizeof pb::code3x3 + sizeof pb::libs +
                          sizeof pb::stones + sizeof pb::laststone + sizeof pb::emptylist + sizeof pb::captured ==
                      offsetof(pb, size),
                  "every cell table before the counters is copied here");
    // The counters from size up to the history, in one block.
    std::memcpy(&dst.size, &src.size, offsetof(playoutboard, hash) - offsetof(playoutboard, size));
  } else {
    std::memcpy(&dst, &src, offsetof(playoutboard, hash));
  }
  // hash holds movecount + 1 entries, with hash[n] being the current position; moves and rule hold
  // n. With keepfrom 40 and 50 moves, hash 40..50 and moves 40..49 are copied.
  const int from = std::clamp(keepfrom, 0, static_cast<int>(src.movecount));
  const int n = src.movecount;
  std::memcpy(&dst.hash[from], &src.hash[from], sizeof(uint64_t) * static_cast<size_t>(n + 1 - from));
  std::memcpy(&dst.moves[from], &src.moves[from], sizeof(int16_t) * static_cast<size_t>(n - from));
  std::memcpy(&dst.rule[from], &src.rule[from], static_cast<size_t>(n - from));
}

// An out-of-line entry to the inlined placestone.
bool playoutplace(playoutboard& b, int p, int c, bool amaf) { return placestone(b, p, c, amaf); }

bool playoutplay(playoutboard& b, int point, int c) {
  const int n = b.movecount;
  if (n >= MAXMOVES) return false;
  if (point == 0) {
    b.moves[n] = static_cast<int16_t>(c);
    b.hash[n + 1] = b.hash[n];
    // Counted for b.tomove, not for c. The position is unchanged, so the hash repeats and any ko
    // point lapses.
    ++b.passes[b.tomove];
    b.kopoint = 0;
    b.tomove = static_cast<uint8_t>(1 - c);
    b.rule[n] = RULEUCT;
    b.movecount = static_cast<uint16_t>(n + 1);
    return true;
  }
  const int o = 1 - c;
  uint64_t h = b.hash[n] ^ positionkeys[point][c];
  // The hash is finished before placing, while the chains still exist. Each opponent group with
  // one liberty touching point loses it to this stone, so every key of its stones is toggled. Each
  // group appears once in the list, so no key is toggled twice.
  for (int i = 0; i < b.nbrcount[point][o]; ++i) {
    const int e = b.nbrgroups[point][o][i];
    if (b.libs[e] != 1) continue;
    for (int t = e; t != 0; t = b.nextstone[t]) h ^= positionkeys[t][o];
  }
  b.hash[n + 1] = h;
  b.rule[n] = RULEUCT;
  // The history-full case was refused above, so this placement cannot fail.
  return playoutplace(b, point, c, false);
}

int issuperko(const playoutboard& b) {
  const int n = b.movecount;
  if (n < 2) return 0;
  // hash[n - 1] is skipped: after a pass it equals hash[n].
  for (int k = n - 2; k >= 0; --k)
    if (b.hash[k] == b.hash[n]) return 1;
  return 0;
}

namespace {

// The eye rule of pointclass for a point that no opponent group touches:
// true when the diagonals leave it an eye of colour c.
bool diagonaleye(const playoutboard& b, int p, int c) {
  const int o = 1 - c;
  int e = 0, a = 0, lone = 0;
  for (int d : {-21, -19, 19, 21}) {
    const int y = p + d;
    if (b.colour[y] != o) continue;
    ++e;
    const int g = b.group[y];
    lone = g;
    // A diagonal stone counts as capturable when it is in atari and is either not part of a ko or
    // one of several stones.
    if (b.libs[g] == 1 && (b.kopoint == 0 || b.stones[g] > 1)) ++a;
  }
  // One capturable diagonal is forgiven. An inner point with two opponent diagonals, one in atari,
  // has e2 = 1 and is still an eye.
  const int e2 = a > 0 ? e - 1 : e;
  if (e2 == 0) return true;
  if (e2 == 1 && edgeline[p] >= 2) return true;
  // Off-board diagonals are never colour o. On the first line no opposing diagonal is allowed,
  // except this case: a single one with two liberties and exactly two groups of the side to move
  // touching p.
  return edgeline[p] == 1 && a == 0 && e == 1 && b.libs[lone] == 2 && b.nbrcount[p][b.tomove] == 2;
}

}  // namespace

int pointclassrest(const playoutboard& b, int p, int c) {
  // Only reached from pointclass, with no opponent group touching p and c touching it zero or
  // several times. 3 is an eye; otherwise 0 if a group of c keeps another liberty, else 1.
  if (diagonaleye(b, p, c)) return 3;
  for (int i = 0; i < b.nbrcount[p][c]; ++i)
    if (b.libs[b.nbrgroups[p][c][i]] > 1) return 0;
  return 1;
}

int isrealeye(const playoutboard& b, int p) {
  const int s = b.tomove;
  // The same eye test as pointclass, for the side to move: 1 for an eye, 0 otherwise.
  if (b.nbrcount[p][1 - s] > 0) return 0;
  if (b.nbrcount[p][s] == 1) return 1;
  return diagonaleye(b, p, s) ? 1 : 0;
}

bool playable(const playoutboard& b, int p, int c) {
  if (p <= 0 || p >= CELLS || b.colour[p] != EMPTY) return false;
  // Any empty neighbour gives the stone a liberty, so pointclass is skipped. Otherwise ko retakes,
  // suicides and eyes of c are refused.
  if (b.emptycount[p] > 0) return true;
  return pointclass(b, p, c) == 0;
}

int selfatarirest(const playoutboard& b, int p, int c) {
  const int o = 1 - c;
  const int e = b.emptycount[p];
  int single = 0;
  // A stone that captures gains liberties. An opponent group in atari here answers 0 when p has an
  // empty neighbour, when the group has several stones, or when it is the second such group.
  for (int i = 0; i < b.nbrcount[p][o]; ++i) {
    const int g = b.nbrgroups[p][o][i];
    if (b.libs[g] != 1) continue;
    if (e == 1) return 0;
    if (b.stones[g] > 1) return 0;
    if (single != 0) return 0;
    single = g;
  }
  // A lone stone with no empty neighbour that takes one stone, away from the ko point, is answered
  // 0.
  if (e == 0 && single != 0 && b.nbrcount[p][c] == 0 && p != b.kopoint) return 0;
  int collected[4], n = 0;
  for (int i = 0; i < b.nbrcount[p][c]; ++i) {
    const int g = b.nbrgroups[p][c][i];
    if (b.libs[g] >= 3) return 0;
    if (b.libs[g] == 2) collected[n++] = g;
  }
  if (n == 0) return 1;
  if (single != 0) return 0;
  // With no empty neighbour, joining a single two-liberty group leaves it one liberty.
  if (e == 0 && n == 1) return 1;
  int seen[3], k = 0;
  // Keeps up to two distinct points. A third distinct point answers false, which ends the test
  // with 0.
  auto note = [&](int q) {
    for (int i = 0; i < k; ++i)
      if (seen[i] == q) return true;
    if (k == 2) return false;  // a third liberty: not an atari
    seen[k++] = q;
    return true;
  };
  if (e == 1 && !note(p + firstliboffset[b.emptymask[p]])) return 0;
  for (int i = 0; i < n; ++i)
    for (int t = collected[i]; t != 0; t = b.nextstone[t]) {
      const int m = b.emptymask[t];
      if (m == 0) continue;
      if (!note(t + firstliboffset[m])) return 0;
      if (secondliboffset[m] != 0 && !note(t + secondliboffset[m])) return 0;
    }
  return 1;
}

int libgain(const playoutboard& b, int g, int p, int k) {
  const int c = b.colour[g], o = 1 - c;
  // Starts at -1 because playing p fills one liberty. Every exit answers as soon as v reaches k,
  // so a result of k or more is only known to be at least k.
  int v = -1;
  // Empty neighbours of p that g does not already touch are new liberties.
  for (int m = b.emptymask[p]; m != 0; m &= m - 1)
    if (!listed(b, p + diroffset[lowbit(m)], c, g)) ++v;
  if (v >= k) return v;
  for (int i = 0; i < b.nbrcount[p][o]; ++i) {
    const int e = b.nbrgroups[p][o][i];
    // A captured group adds its stone count.
    if (b.libs[e] <= 1) {
      v += b.stones[e];
      if (v >= k) return v;
    }
  }
  for (int i = 0; i < b.nbrcount[p][c]; ++i) {
    const int h = b.nbrgroups[p][c][i];
    if (h == g) continue;
    // A merging group with eight liberties or more adds 8 without a walk.
    if (b.libs[h] >= 8) return v + 8;
    // (The walk stops once it has met all of h's liberties.)
    int left = b.libs[h];
    for (int t = h; t != 0 && left > 0; t = b.nextstone[t])
      for (int m = b.libmask[t]; m != 0; m &= m - 1) {
        ++v;
        --left;
        if (listed(b, t + diroffset[lowbit(m)], c, g)) --v;
      }
  }
  return v;
}

int groupliberties(const playoutboard& b, int g, int* out) {
  // Each liberty sits in the libmask of one stone: the walk stops once it
  // has found them all.
  const int all = b.libs[g];
  int n = 0;
  // out must hold libs[g] entries. The set libmask bits across the chain total libs[g], so n never
  // passes it.
  for (int t = g; t != 0 && n < all; t = b.nextstone[t])
    for (int m = b.libmask[t]; m != 0; m &= m - 1) out[n++] = t + diroffset[lowbit(m)];
  return n;
}

int adjacentenemies(const playoutboard& b, int g, int* out, int capacity, int maxlibs) {
  const int o = 1 - b.colour[g];
  int n = 0;
  for (int t = g; t != 0; t = b.nextstone[t])
    for (int m = stonesof(b, t, o); m != 0; m &= m - 1) {
      const int e = b.group[t + diroffset[lowbit(m)]];
      if (b.libs[e] > maxlibs) continue;
      bool known = false;
      for (int i = 0; i < n && !known; ++i) known = out[i] == e;
      // Duplicates are caught by a linear search of out. Groups met once capacity is reached are
      // dropped.
      if (!known && n < capacity) out[n++] = e;
    }
  return n;
}

int firstliberty(const playoutboard& b, int g) {
  for (int t = g; t != 0; t = b.nextstone[t])
    if (b.emptymask[t] != 0) {
      const int q = t + firstliboffset[b.emptymask[t]];
      // The liberty of the first stone in chain order that has one. When that liberty is the ko
      // point, 0 is returned without trying the others.
      return q == b.kopoint ? 0 : q;
    }
  return 0;
}

}  // namespace montecarlo
