// Compiling the database into "patterns.dat" and reading it back.
#include "editors/patterndb/patterndb.h"

namespace patterndb {

using namespace knowledge;

namespace {

// Key cells as (column, row), key bit 7 first.
constexpr int keycells[8][2] = {{0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}, {1, 0}, {2, 0}};

// A key bit is set when its cell may be empty, and a free bit when it may also hold a stone.
// Example: an unrestricted cell sets both, a cell that must be empty sets only the key bit, and a
// cell that must hold a stone sets neither.
void keyof(const newpattern& q, int& key, int& free) {
  key = free = 0;
  for (int b = 0; b < 8; ++b) {
    const int c = keycells[b][0], r = keycells[b][1];
    const uint8_t bit = static_cast<uint8_t>(0x80 >> c);
    const int value = 1 << (7 - b);
    const bool mayempty = !(q.notempty[r] & bit);
    const bool mustempty = (q.notwhite[r] & bit) && (q.notblack[r] & bit);
    if (mayempty) key |= value;
    if (mayempty && !mustempty) free |= value;
  }
}

int popcount(int v) {
  int n = 0;
  // Each step clears the lowest set bit, so the loop runs once per set bit.
  for (; v; v &= v - 1) ++n;
  return n;
}

}  // namespace

bool makehashchains(database& db, std::string& error) {
  patterndata& d = db.data;
  d.hash.clear();
  for (int k = 0; k < CHAINS; ++k) d.hstartc[k] = d.hstarte[k] = d.hstarta[k] = NOENTRY;
  // Only the patterns before the first pattern of OBVIOUSFILE are chained.
  const int end = d.files[OBVIOUSFILE].first;
  // Size the table to the need, not to a guess.
  long long need = 0;
  for (int p = 0; p < end; ++p) {
    int key, free;
    keyof(d.patterns[p], key, free);
    // A pattern takes one entry per combination of its free bits: three free bits take 8 entries.
    need += 1LL << popcount(free);
  }
  if (need > MAXCOUNT) {
    error = "out of hash entries: the patterns need " + std::to_string(need) + ", a 16-bit count holds " +
            std::to_string(MAXCOUNT);
    return false;
  }
  d.hash.reserve(static_cast<size_t>(need));
  db.maxhash = static_cast<int>(need);
  for (int p = 0; p < end; ++p) {
    int key, free;
    keyof(d.patterns[p], key, free);
    // Each board place (corner, edge or other) has its own table of chain heads.
    uint16_t* table = d.patterns[p].place() == CLASSCORNER ? d.hstartc
                      : d.patterns[p].place() == CLASSEDGE ? d.hstarte
                                                           : d.hstarta;
    // Every combination of the free bits, the highest bit first set then clear.
    const int n = popcount(free);
    int bits[8], count = 0;
    for (int b = 7; b >= 0; --b)
      if (free & (1 << b)) bits[count++] = b;
    for (int combo = 0; combo < (1 << n); ++combo) {
      int k = key & ~free;
      for (int i = 0; i < n; ++i)
        if (!(combo & (1 << (n - 1 - i)))) k |= 1 << bits[i];
      d.hash.push_back({static_cast<uint16_t>(p), table[k]});
      // The new entry links to the old head and becomes the head, so a chain runs from the newest
      // entry back to NOENTRY.
      table[k] = static_cast<uint16_t>(d.hash.size() - 1);
    }
  }
  return true;
}

bool compilepatterns(database& db, std::string& bytes, std::string& error) {
  const std::vector<std::string> unfit = unfitpatterns(db);
  if (!unfit.empty()) {
    error = unfit.front();
    return false;
  }
  // Pattern and move indexes are stored in 16-bit fields, so larger counts are refused before
  // anything is encoded.
  if (db.npatterns() > MAXCOUNT || db.nmoves() > MAXCOUNT) {
    error = "too many patterns or moves for 16-bit counts";
    return false;
  }
  if (!makehashchains(db, error)) return false;
  bytes = encodepatterns(db.data);
  return true;
}

bool decompilepatterns(const std::string& bytes, database& db, std::string& error) {
  patterndata data;
  if (!decodepatterns(bytes, data, error)) return false;
  // Starting from a fresh database drops any old comments, limits and modified flag.
  db = database{};
  db.data = std::move(data);
  // This leaves room to add 300 patterns and 5000 moves while editing, never past the 16-bit
  // count.
  db.maxpatterns = std::min(db.npatterns() + 300, MAXCOUNT);
  db.maxmoves = std::min(db.nmoves() + 5000, MAXCOUNT);
  db.maxhash = static_cast<int>(db.data.hash.size());
  // The compiled bytes hold no comments, so each pattern place gets an empty one.
  db.comments.assign(static_cast<size_t>(db.maxpatterns), std::string());
  return true;
}

}  // namespace patterndb
