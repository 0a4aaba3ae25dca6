// The playout board's verifier: every incremental table rebuilt from the
// stones alone and compared. Tests and tools only (it allocates).
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/montecarlo/playout.h"

namespace montecarlo {

namespace {

// The eight cells around a point with a row stride of 20. Each is paired with the ringweight of
// the same index, which are the powers of three from 3^7 down to 1, so each ring cell is one
// base-3 digit of the 3x3 code checked below.
constexpr int ringoffset[8] = {21, 20, 19, -1, -21, -20, -19, 1};
constexpr int ringweight[8] = {2187, 729, 243, 81, 27, 9, 3, 1};
// The four orthogonal steps. Bit k of emptymask, stonemask and libmask stands for steps[k].
constexpr int steps[4] = {-20, -1, 1, 20};

// Cells whose row or column lies outside 0..size-1 count as off the board.
bool onboard(const playoutboard& b, int i) {
  return cellcolumn[i] >= 0 && cellrow[i] >= 0 && cellcolumn[i] < b.size && cellrow[i] < b.size;
}

}  // namespace

// XORs one key per stone, chosen by its cell and colour. Cells with a colour above 1 add nothing,
// so the result depends only on where the stones are.
uint64_t positionhash(const playoutboard& b) {
  uint64_t h = 0;
  for (int i = 0; i < CELLS; ++i)
    if (b.colour[i] <= 1) h ^= positionkeys[i][b.colour[i]];
  return h;
}

// Runs count playouts from root. Each one starts from the random state the last one left, so a
// seed fixes the whole run. The digest folds in every move played beyond the root with its rule
// code, and each result and final length, so two runs agree only if they played the same games.
// The optional outputs receive the total moves played beyond the root and the number of results
// equal to 1.
uint64_t playoutsdigest(const playoutboard& root, long long count, uint64_t seed, int rules, long long* moves,
                        long long* white) {
  const auto b = std::make_unique<playoutboard>();
  uint64_t rng = seed;
  uint64_t digest = 1469598103934665603ULL;  // 64-bit FNV-1a over whole values
  auto mix = [&digest](uint64_t v) { digest = (digest ^ v) * 1099511628211ULL; };
  long long played = 0, whitewins = 0;
  // One whole copy, then the copies a worker makes: the history below the
  // root stays in place.
  copyplayoutboard(*b, root);
  for (long long i = 0; i < count; ++i) {
    copyplayoutboard(*b, root, root.movecount);
    b->rng = rng;
    const int result = playout(*b, rules, 0);
    rng = b->rng;
    for (int n = root.movecount; n < b->movecount; ++n)
      mix(static_cast<uint64_t>(static_cast<uint16_t>(b->moves[n])) << 8 | b->rule[n]);
    mix(static_cast<uint64_t>(result) << 32 | b->movecount);
    whitewins += result;
    played += b->movecount - root.movecount;
  }
  if (moves != nullptr) *moves = played;
  if (white != nullptr) *white = whitewins;
  return digest;
}

// Returns an empty string when every incremental table matches the stones. Otherwise it returns
// one line per mismatch.
std::string checkplayoutboard(const playoutboard& b) {
  std::string out;
  auto fault = [&](const std::string& what, int p) {
    // Lines stop being added once 600 characters are reached, so one board with many faults gives
    // a short report.
    if (out.size() < 600) out += what + " at cell " + std::to_string(p) + "\n";
  };
  int count[2] = {0, 0};
  for (int i = 0; i < CELLS; ++i) {
    const bool on = onboard(b, i);
    if (!on && b.colour[i] != OFFBOARD) fault("off-board cell not marked", i);
    if (on && b.colour[i] > EMPTY) fault("board point marked off board", i);
    if (b.colour[i] <= 1) ++count[b.colour[i]];
    int mask = 0, stonemask = 0;
    for (int k = 0; k < 4; ++k) {
      const int q = i + steps[k];
      if (q >= 0 && q < CELLS && b.colour[q] == EMPTY) mask |= 1 << k;
      // Colour-0 neighbours set bits 0-3 and colour-1 neighbours set bits 4-7. For example, a
      // colour-1 stone at i+20 (k=3) sets bit 7.
      if (q >= 0 && q < CELLS && b.colour[q] <= 1) stonemask |= 1 << (k + 4 * b.colour[q]);
    }
    if (b.emptymask[i] != mask) fault("emptymask", i);
    if (b.stonemask[i] != stonemask) fault("stonemask", i);
    if (b.emptycount[i] != __builtin_popcount(static_cast<unsigned>(mask))) fault("emptycount", i);
  }
  if (count[0] != b.colourstones[0] || count[1] != b.colourstones[1]) fault("stones per colour", 0);

  // Groups by flood fill.
  std::vector<int> id(CELLS, 0);
  // Flood fill: each unvisited stone starts a group, and id marks its members with that first
  // cell.
  for (int i = 0; i < CELLS; ++i) {
    if (b.colour[i] > 1 || id[i] != 0) continue;
    std::vector<int> members{i};
    id[i] = i;
    for (size_t k = 0; k < members.size(); ++k)
      for (int d : steps) {
        const int q = members[k] + d;
        if (b.colour[q] == b.colour[i] && id[q] == 0) {
          id[q] = i;
          members.push_back(q);
        }
      }
    // The group id is read from the first stone found. Every member must carry it, and it must be
    // one of the group's own stones.
    const int g = b.group[i];
    std::set<int> stones(members.begin(), members.end());
    for (int t : members)
      if (b.group[t] != g) fault("stones of one group carry different ids", t);
    if (!stones.count(g)) {
      fault("group id is not a stone of the group", i);
      continue;
    }
    std::set<int> chain;
    int last = 0;
    // The walk follows nextstone until 0. It stops once it has one stone more than the group
    // holds, so a cycle ends it.
    for (int t = g; t != 0 && chain.size() <= stones.size(); t = b.nextstone[t]) {
      chain.insert(t);
      last = t;
    }
    if (chain != stones) fault("stone chain", g);
    if (b.laststone[g] != last) fault("laststone", g);
    if (b.stones[g] != static_cast<int>(members.size())) fault("stones", g);
    // libs collects each distinct empty neighbour once. counted collects one entry per libmask
    // bit, so the sorted lists match only if a liberty shared by several stones is marked on
    // exactly one of them.
    std::set<int> libs;
    std::vector<int> counted;
    for (int t : members) {
      for (int k = 0; k < 4; ++k) {
        const int q = t + steps[k];
        if (b.colour[q] == EMPTY) libs.insert(q);
        if (b.libmask[t] & (1 << k)) {
          if (b.colour[q] != EMPTY) fault("libmask bit towards a non-empty point", t);
          counted.push_back(q);
        }
      }
    }
    if (b.libs[g] != static_cast<int>(libs.size())) fault("libs", g);
    std::sort(counted.begin(), counted.end());
    if (std::vector<int>(libs.begin(), libs.end()) != counted) fault("libmask does not count each liberty once", g);
  }

  // Empty points: group 0, neighbour groups, the empty list, 3x3 codes.
  int empties = 0;
  // The code is 1 for a stone at the centre. Each ring cell adds its weight times 0 (empty or off
  // board), 1 (colour 0) or 2 (colour 1). For example, a lone colour-1 stone at i+20 gives 2*729 =
  // 1458.
  for (int i = 0; i < CELLS; ++i) {
    if (!onboard(b, i)) continue;
    int code = b.colour[i] <= 1 ? 1 : 0;
    for (int k = 0; k < 8; ++k) {
      const int c = b.colour[i + ringoffset[k]];
      code += (c <= 1 ? c + 1 : 0) * ringweight[k];
    }
    if (b.code3x3[i] != code) fault("code3x3", i);
    if (b.colour[i] != EMPTY) continue;
    ++empties;
    if (b.group[i] != 0) fault("group id on an empty point", i);
    // emptyindex and emptylist must be inverses within the first emptytotal entries.
    if (b.emptyindex[i] < 0 || b.emptyindex[i] >= b.emptytotal || b.emptylist[b.emptyindex[i]] != i)
      fault("emptyindex", i);
    for (int c = 0; c < 2; ++c) {
      std::set<int> want, have;
      for (int d : steps)
        if (b.colour[i + d] == c) want.insert(b.group[i + d]);
      for (int k = 0; k < b.nbrcount[i][c]; ++k) have.insert(b.nbrgroups[i][c][k]);
      // Each colour's list must hold every distinct adjacent group, with no repeats and no extras.
      if (want != have || static_cast<int>(want.size()) != b.nbrcount[i][c]) fault("nbrgroups", i);
    }
  }
  // Here the cell number reported is the count of empty points found.
  if (empties != b.emptytotal) fault("emptytotal", empties);
  return out;
}

}  // namespace montecarlo
