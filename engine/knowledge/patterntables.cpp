/*
 * Writes and reads the compiled pattern database byte for byte, and walks the move trees its
 * patterns point into. encodepatterns writes the three counts, the corner, edge and anywhere chain
 * starts, the patterns, moves, hash entries and file records in that order, every 16-bit value low
 * byte first. decodepatterns reads the same order into a local patterndata and checks file ranges,
 * move trees, cells, classes, attributes, hash links and chains. It hands the result to out only
 * when all of them pass. movetreelength bounds each pattern's tree for those checks.
 */
#include "engine/knowledge/patterntables.h"

#include <cstdio>
#include <cstring>

namespace knowledge {

// Indexed by file number in the fixed file order, so OBVIOUSFILE (9) names "obvious.pat" and
// ONEPOINTFILE (10) names "onepoint.pat"; the captions follow the same order.
const char* const patternfilenames[PATTERNFILES] = {
    "local.pat", "cut.pat",    "surround.pat", "shape.pat",   "invade.pat",  "kill.pat",
    "tesuji.pat", "endgame.pat", "pro.pat",    "obvious.pat", "onepoint.pat"};
const char* const patternfilecaptions[PATTERNFILES] = {
    "Locally learned", "Cut/Connect", "Surround/Escape", "Shape",  "Invade/Defend",       "Kill/Save",
    "Tesuji",          "Endgame",     "From games",      "Obvious local answer", "One Point Jump"};

// Indexed by a move's category, the low four bits of its flags, so all sixteen values 0..15 have
// an entry.
const int patternmovevalue[16] = {0, 1, 2, 3, 4, 5, 6, 8, 10, 15, 5, 8, 10, 12, 15, 20};

// Every chain start is NOENTRY, so a fresh table's chains are all empty; files is zeroed, so every
// file range is the empty [0, 0).
patterndata::patterndata() : hstartc{}, hstarte{}, hstarta{}, files{} {
  for (int k = 0; k < CHAINS; ++k) hstartc[k] = hstarte[k] = hstarta[k] = NOENTRY;
}

// The first range with first <= p < end wins; decodepatterns refuses overlapping ranges, so at
// most one matches, and an empty range matches nothing.
int patterndata::fileof(int p) const {
  for (int f = 0; f < PATTERNFILES; ++f)
    if (p >= files[f].first && p < files[f].end) return f;
  return -1;
}

// The count starts at 1 for the line being read. A sibling flag without the leaf flag opens one
// more line, a leaf flag without the sibling flag closes one, and both or neither leave it alone.
// Example: flags sibling, leaf, leaf give 2, 1, 0, so the length is 3.
int movetreelength(const std::vector<pmove>& moves, int first) {
  if (first < 0) return -1;
  int count = 1;
  for (int i = first; i < static_cast<int>(moves.size()); ++i) {
    const uint8_t f = moves[i].flags;
    const bool sibling = f & MOVESIBLING, leaf = f & MOVELEAF;
    if (sibling && !leaf) ++count;
    if (leaf && !sibling) --count;
    if (count == 0) return i - first + 1;
  }
  return -1;
}

// The sum starts at entry i and rises on each sibling flag and falls on each leaf flag; once it
// drops below 1, i's line has closed and the entry after it is the next sibling. Example: i has
// the sibling flag only and i+1 the leaf flag, so the sum goes 1, 0 and the answer is i+2.
int nextsibling(const std::vector<pmove>& moves, int i) {
  const int n = static_cast<int>(moves.size());
  if (i < 0 || i >= n || !(moves[i].flags & MOVESIBLING)) return -1;
  int sum = 0;
  for (int j = i; j < n; ++j) {
    if (moves[j].flags & MOVESIBLING) ++sum;
    if (moves[j].flags & MOVELEAF) --sum;
    if (sum < 1) return j + 1 < n ? j + 1 : -1;
  }
  return -1;
}

namespace {

// Low byte first, as decodepatterns' get16 reads it back.
void put16(std::string& out, unsigned v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

unsigned get16(std::string_view in, size_t at) {
  return static_cast<uint8_t>(in[at]) | (static_cast<unsigned>(static_cast<uint8_t>(in[at + 1])) << 8);
}

// Both parameters are long long, so int arguments convert to match the %lld in every format; text
// longer than 160 bytes is cut short by snprintf.
std::string say(const char* format, long long a, long long b = 0) {
  char text[160];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

// Column (high nibble) and row (low nibble) must both lie inside the 8x8 window: 0x37 passes, 0x38
// does not.
bool goodcell(uint8_t cell) { return (cell >> 4) < 8 && (cell & 15) < 8; }

}  // namespace

// The reserve is the exact size patternfilesize gives, and the write order must stay that of
// decodepatterns.
std::string encodepatterns(const patterndata& data) {
  std::string out;
  out.reserve(static_cast<size_t>(
      patternfilesize(data.patterns.size(), data.moves.size(), data.hash.size())));
  put16(out, static_cast<unsigned>(data.patterns.size()));
  put16(out, static_cast<unsigned>(data.moves.size()));
  put16(out, static_cast<unsigned>(data.hash.size()));
  // The three chain-start tables give 3 x 256 x 2 = 1536 bytes; with the 6 count bytes that makes
  // the 1542 in patternfilesize.
  for (uint16_t v : data.hstartc) put16(out, v);
  for (uint16_t v : data.hstarte) put16(out, v);
  for (uint16_t v : data.hstarta) put16(out, v);
  // 5 masks x 8 bytes + 2 + 1 + 1 = 44 bytes per pattern.
  for (const newpattern& p : data.patterns) {
    out.append(reinterpret_cast<const char*>(p.notwhite), 8);
    out.append(reinterpret_cast<const char*>(p.notblack), 8);
    out.append(reinterpret_cast<const char*>(p.notempty), 8);
    out.append(reinterpret_cast<const char*>(p.attrcell), 8);
    out.append(reinterpret_cast<const char*>(p.attrcode), 8);
    put16(out, p.firstmove);
    out.push_back(static_cast<char>(p.classbyte));
    out.push_back(static_cast<char>(p.size));
  }
  for (const pmove& m : data.moves) {
    out.push_back(static_cast<char>(m.cell));
    out.push_back(static_cast<char>(m.flags));
  }
  for (const phash& h : data.hash) {
    put16(out, h.pattern);
    put16(out, h.next);
  }
  // Eleven records of six 16-bit fields each, 11 x 12 = 132 bytes, the final term of
  // patternfilesize.
  for (const pfile& f : data.files) {
    put16(out, f.count);
    put16(out, f.separators);
    put16(out, f.estimate);
    put16(out, f.first);
    put16(out, f.end);
    put16(out, f.moves);
  }
  return out;
}

bool decodepatterns(std::string_view in, patterndata& out, std::string& reason) {
  // The three counts must be readable before anything else is.
  if (in.size() < 6) {
    reason = say("file too short (%lld bytes)", static_cast<long long>(in.size()));
    return false;
  }
  const long long np = get16(in, 0), nm = get16(in, 2), nh = get16(in, 4);
  if (np > MAXCOUNT || nm > MAXCOUNT || nh > MAXCOUNT) {
    reason = "a count is 0xFFFF";
    return false;
  }
  // An exact size match makes every later get16 and memcpy fall inside in. Example: counts 1, 2, 1
  // need 1542 + 44 + 4 + 4 + 132 = 1726 bytes.
  const long long want = patternfilesize(np, nm, nh);
  if (static_cast<long long>(in.size()) != want) {
    reason = say("wrong size: %lld bytes where the counts need %lld", static_cast<long long>(in.size()), want);
    return false;
  }
  // Everything is built in d, so out is left as it was on every early return.
  patterndata d;
  size_t at = 6;
  for (uint16_t* table : {d.hstartc, d.hstarte, d.hstarta})
    for (int k = 0; k < CHAINS; ++k, at += 2) table[k] = static_cast<uint16_t>(get16(in, at));
  d.patterns.resize(static_cast<size_t>(np));
  for (newpattern& p : d.patterns) {
    std::memcpy(p.notwhite, in.data() + at, 8);
    std::memcpy(p.notblack, in.data() + at + 8, 8);
    std::memcpy(p.notempty, in.data() + at + 16, 8);
    std::memcpy(p.attrcell, in.data() + at + 24, 8);
    std::memcpy(p.attrcode, in.data() + at + 32, 8);
    p.firstmove = static_cast<uint16_t>(get16(in, at + 40));
    p.classbyte = static_cast<uint8_t>(in[at + 42]);
    p.size = static_cast<uint8_t>(in[at + 43]);
    at += 44;
  }
  d.moves.resize(static_cast<size_t>(nm));
  for (pmove& m : d.moves) {
    m.cell = static_cast<uint8_t>(in[at]);
    m.flags = static_cast<uint8_t>(in[at + 1]);
    at += 2;
  }
  d.hash.resize(static_cast<size_t>(nh));
  for (phash& h : d.hash) {
    h.pattern = static_cast<uint16_t>(get16(in, at));
    h.next = static_cast<uint16_t>(get16(in, at + 2));
    at += 4;
  }
  // The six 16-bit fields are read in declaration order, count through moves, matching the write
  // order of encodepatterns.
  for (pfile& f : d.files) {
    uint16_t* w = &f.count;
    for (int i = 0; i < 6; ++i, at += 2) w[i] = static_cast<uint16_t>(get16(in, at));
  }

  // File ranges: in order, inside the table, not overlapping.
  int previousend = 0;
  // Each range needs first <= end <= np and must start at or after the previous range's end. Gaps
  // and empty ranges pass. Example: file 0 is [0,5); file 1 as [5,5) is accepted, while file 1
  // starting at 4 is refused.
  for (int f = 0; f < PATTERNFILES; ++f) {
    const pfile& r = d.files[f];
    if (r.first > r.end || r.end > np) {
      reason = say("file %lld's range runs past the %lld patterns", f, np);
      return false;
    }
    if (r.first < previousend) {
      reason = say("file %lld's range overlaps file %lld", f, f - 1);
      return false;
    }
    previousend = r.end;
  }
  for (long long p = 0; p < np; ++p) {
    const newpattern& q = d.patterns[static_cast<size_t>(p)];
    if (q.firstmove == NOENTRY) {
      reason = say("pattern %lld has no moves", p);
      return false;
    }
    if (q.firstmove >= nm) {
      reason = say("pattern %lld's first move %lld is past the move count", p, q.firstmove);
      return false;
    }
    // The tree must close inside the move table, and each of its cells must then lie on the 8x8
    // grid.
    const int length = movetreelength(d.moves, q.firstmove);
    if (length < 0) {
      reason = say("pattern %lld's move tree is not closed", p);
      return false;
    }
    for (int i = q.firstmove; i < q.firstmove + length; ++i)
      if (!goodcell(d.moves[i].cell)) {
        reason = say("pattern %lld has a move off its grid", p);
        return false;
      }
    // Class bits 0xC0 name none of the corner, edge or anywhere classes; the width and height
    // nibbles must each be 1..8.
    if (q.place() == 0xC0 || q.width() < 1 || q.width() > 8 || q.height() < 1 || q.height() > 8) {
      reason = say("pattern %lld has a bad class or size", p);
      return false;
    }
    // Only entries before the first 0xFF are checked. Operator 7 (top bits 0xE0) is refused, and
    // operator 0 needs a value of 1..8. Example: 0x05 and 0x3F pass, while 0x00 and 0x09 are
    // refused.
    for (int a = 0; a < 8 && q.attrcell[a] != 0xFF; ++a) {
      if (!goodcell(q.attrcell[a])) {
        reason = say("pattern %lld has an attribute off its grid", p);
        return false;
      }
      const int code = q.attrcode[a];
      if ((code & 0xE0) == 0xE0 || ((code & 0xE0) == 0 && ((code & 31) < 1 || (code & 31) > 8))) {
        reason = say("pattern %lld has an attribute of no known kind", p);
        return false;
      }
    }
    // What follows the list's end means nothing: kept as the compiler
    // writes it, so a pattern decodes to one form whatever those bytes were.
    newpattern& tidy = d.patterns[static_cast<size_t>(p)];
    for (int a = 0, ended = 0; a < 8; ++a) {
      if (tidy.attrcell[a] == 0xFF) ended = 1;
      if (ended) tidy.attrcell[a] = 0xFF, tidy.attrcode[a] = 0;
    }
  }
  // Patterns from the obvious file onward must not sit in any hash chain.
  const int chainfiles = d.files[OBVIOUSFILE].first;
  for (long long h = 0; h < nh; ++h) {
    const phash& e = d.hash[static_cast<size_t>(h)];
    if (e.pattern >= np || (e.next != NOENTRY && e.next >= nh)) {
      reason = say("hash entry %lld points past its table", h);
      return false;
    }
    if (e.pattern >= chainfiles) {
      reason = say("hash entry %lld names pattern %lld, which is matched only on demand", h, e.pattern);
      return false;
    }
  }
  // The tables and places are paired in the same order, so each chain may hold only patterns of
  // its own class.
  const uint16_t* tables[3] = {d.hstartc, d.hstarte, d.hstarta};
  const uint8_t places[3] = {CLASSCORNER, CLASSEDGE, CLASSANYWHERE};
  for (int t = 0; t < 3; ++t)
    for (int k = 0; k < CHAINS; ++k) {
      uint16_t e = tables[t][k];
      if (e != NOENTRY && e >= nh) {
        reason = say("chain %lld starts past the hash table", k);
        return false;
      }
      // More steps than there are entries means an entry came round again; a chain through all nh
      // entries is still accepted.
      long long steps = 0;
      for (; e != NOENTRY; e = d.hash[e].next) {
        if (++steps > nh) {
          reason = say("chain %lld of table %lld loops", k, t);
          return false;
        }
        if (d.patterns[d.hash[e].pattern].place() != places[t]) {
          reason = say("chain %lld holds pattern %lld of another class", k, d.hash[e].pattern);
          return false;
        }
      }
    }
  // Reached only once every check has passed.
  out = std::move(d);
  return true;
}

}  // namespace knowledge
