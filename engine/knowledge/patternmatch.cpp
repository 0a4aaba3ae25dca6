#include "engine/knowledge/patternmatch.h"

#include <cstring>

#include "engine/board/enginetext.h"
#include "engine/board/listpool.h"
#include "engine/board/reading.h"
#include "engine/board/verify.h"
#include "platform/safefile.h"

namespace knowledge {

using namespace board;

patterndata patterns;
uint16_t matchfree = ENDLIST;
int patternreadcount = 0;
uint16_t matchlists[POINTTABLE];
uint8_t matchorient[MATCHRECORDS];
uint8_t matchreversed[MATCHRECORDS];
uint16_t matchanchor[MATCHRECORDS];
uint16_t matchpattern[MATCHRECORDS];
uint16_t matchcursor[MATCHRECORDS];
uint16_t matchmade[MATCHRECORDS];
uint64_t cellmasks[3];

namespace {

// The installed patterns' cell masks as 64-bit words, read in memory order
// like the window masks: not-white, not-black, not-empty.
std::vector<uint64_t> masks;
int installedcount = 0;

// The chains split once more. The chain index tells only which of the
// window's eight cells around the anchor are empty; most patterns fix more
// of their surroundings, so each chain is sorted, keeping its order, into
// 256 lists by the emptiness of eight further cells (SUBCELLS, bit i for
// cell i) and one list of the patterns that leave one of those cells open
// (any content, or a stone or an empty point). A window then walks the
// list of its own sub-key merged with the open list: the same patterns in
// the same order as the whole chain, less the ones its cells rule out.
constexpr int SUBCELLS[8][2] = {{3, 3}, {3, 2}, {2, 3}, {4, 2}, {2, 4}, {4, 3}, {3, 4}, {4, 4}};
constexpr int SUBKEYS = 256;
constexpr int SUBSLOTS = SUBKEYS + 2;  // the sub-key lists, the open list, the end
// Entries: (position in the chain << 16) | pattern, so that comparing two
// entries compares their places in the chain.
std::vector<uint32_t> subentries;
// subslots[(table * CHAINS + k) * SUBSLOTS + s]: where list s of chain k of
// table (0 corner, 1 edge, 2 anywhere) starts; s = SUBKEYS is the open list.
std::vector<uint32_t> subslots;

// The sub-key pattern p requires, or -1 when a sub-cell is open.
int subkeyof(const newpattern& q) {
  int key = 0;
  for (int i = 0; i < 8; ++i) {
    const int c = SUBCELLS[i][0], r = SUBCELLS[i][1];
    const uint8_t bit = static_cast<uint8_t>(0x80 >> c);
    const bool mayempty = !(q.notempty[r] & bit);
    const bool mustempty = (q.notwhite[r] & bit) && (q.notblack[r] & bit);
    if (mayempty && !mustempty) return -1;
    if (mayempty) key |= 1 << i;
  }
  return key;
}

// The sub-key of the window last read: bit i set when sub-cell i is empty
// or off the board.
int windowsubkey() {
  uint8_t e[8];
  std::memcpy(e, &cellmasks[2], 8);
  int key = 0;
  for (int i = 0; i < 8; ++i)
    if (e[SUBCELLS[i][1]] & (0x80 >> SUBCELLS[i][0])) key |= 1 << i;
  return key;
}

void buildsublists() {
  const std::vector<phash>& hash = patterns.hash;
  std::vector<int> subkey(patterns.patterns.size());
  for (size_t p = 0; p < patterns.patterns.size(); ++p) subkey[p] = subkeyof(patterns.patterns[p]);
  const uint16_t* starts[3] = {patterns.hstartc, patterns.hstarte, patterns.hstarta};
  // The decoder refused chains that loop, so each ends within the table;
  // chains may still share entries, so the lists are sized by counting.
  subslots.assign(static_cast<size_t>(3) * CHAINS * SUBSLOTS, 0);
  uint32_t used = 0;
  for (int table = 0; table < 3; ++table)
    for (int k = 0; k < CHAINS; ++k) {
      uint32_t* slot = &subslots[(static_cast<size_t>(table) * CHAINS + k) * SUBSLOTS];
      for (uint16_t e = starts[table][k]; e != NOENTRY; e = hash[e].next) {
        const int key = subkey[hash[e].pattern];
        ++slot[key < 0 ? SUBKEYS : key];
      }
      for (int s = 0; s < SUBSLOTS - 1; ++s) {
        const uint32_t n = slot[s];
        slot[s] = used;
        used += n;
      }
      slot[SUBSLOTS - 1] = used;
    }
  subentries.assign(used, 0);
  std::vector<uint32_t> fill(SUBSLOTS);
  for (int table = 0; table < 3; ++table)
    for (int k = 0; k < CHAINS; ++k) {
      const uint32_t* slot = &subslots[(static_cast<size_t>(table) * CHAINS + k) * SUBSLOTS];
      std::copy(slot, slot + SUBSLOTS, fill.begin());
      uint32_t position = 0;
      for (uint16_t e = starts[table][k]; e != NOENTRY; e = hash[e].next, ++position) {
        const int p = hash[e].pattern, key = subkey[p];
        subentries[fill[key < 0 ? SUBKEYS : key]++] = (position << 16) | static_cast<uint32_t>(p);
      }
    }
}

bool recordsready = false;   // the lists below hold nodes of the current pool

// Cell planes: empty, white, black; four frames, eight phases, four column
// bytes and every row a window can read (an anchor on the last row reads
// 14 rows below it, one three rows above the board reads from row 4), the
// bytes no point reaches all ones.
constexpr int PLANEROWS = 40;
uint8_t planes[3][4][8][4][PLANEROWS];

constexpr int dx1[8] = {-7, 0, -7, -7, -7, 0, 0, 0};
constexpr int dx2[8] = {0, 7, 0, 0, 0, 7, 7, 7};
constexpr int dy1[8] = {-7, -7, -7, 0, 0, 0, -7, 0};
constexpr int dy2[8] = {0, 0, 0, 7, 7, 7, 0, 7};

// ---- the journal of record changes ----
enum : uint8_t { JADD, JREMOVE, JCURSOR };
struct journalentry {
  uint8_t op, orient, reversed, unused;
  uint16_t record, anchor, pattern, cursor, made, position;
};
constexpr int JOURNALSIZE = 1 << 19;
journalentry journal[JOURNALSIZE];
int journaltop = 0;
int journalmark[MOVELIST];
uint8_t journalkept[MOVELIST];   // the mark of this move number holds
bool journalbroken = false;      // the current move's changes did not all fit
// Only a game move's own changes can be undone; a whole-board match (a new
// game, new tables, a refused move with no journal) writes nothing.
bool journalopen = false;

void forgetjournal() {
  journaltop = 0;
  std::memset(journalkept, 0, sizeof journalkept);
}

void record(const journalentry& e) {
  if (!journalopen || journalbroken) return;
  if (journaltop >= JOURNALSIZE) {
    forgetjournal();
    journalbroken = true;
    return;
  }
  journal[journaltop++] = e;
}

void setbit(int plane, int frame, int k, int j, bool on) {
  for (int p = 0; p < 8; ++p) {
    const int shifted = k + 5 - p;
    if (shifted < 0) continue;
    uint8_t& byte = planes[plane][frame][p][shifted >> 3][j + 7];
    const uint8_t bit = static_cast<uint8_t>(0x80 >> (shifted & 7));
    if (on) byte |= bit;
    else byte &= static_cast<uint8_t>(~bit);
  }
}

// Writes one point's bit in all four frames of a plane.
void setpoint(int plane, int point, bool on) {
  const int S = boardsize, x = pointx[point], y = pointy[point];
  setbit(plane, 0, x, y, on);
  setbit(plane, 1, S - 1 - x, y, on);
  setbit(plane, 2, y, x, on);
  setbit(plane, 3, S - 1 - y, x, on);
}

uint64_t read8(const uint8_t* bytes) {
  uint64_t v;
  std::memcpy(&v, bytes, 8);
  return v;
}

bool isleaf(const pmove& m) { return m.flags & MOVELEAF; }

int nextat(int i) { return nextsibling(patterns.moves, i); }

// Takes record r off anchor a's list (it must be there) and frees it.
void removerecord(int r, int a) {
  uint16_t* link = &matchlists[a];
  int position = 0;
  while (*link != ENDLIST && listvalue[*link] != r) {
    link = &listnext[*link];
    ++position;
  }
  if (*link == ENDLIST) return;
  const uint16_t node = *link;
  *link = listnext[node];
  givenode(node);
  pushvalue(r, matchfree);
  record({JREMOVE, matchorient[r], matchreversed[r], 0, static_cast<uint16_t>(r), static_cast<uint16_t>(a),
          matchpattern[r], matchcursor[r], matchmade[r], static_cast<uint16_t>(position)});
}

void setcursor(int r, int cursor) {
  record({JCURSOR, 0, 0, 0, static_cast<uint16_t>(r), 0, 0, matchcursor[r], 0, 0});
  matchcursor[r] = static_cast<uint16_t>(cursor);
}

bool samerecordat(int a, int p, int t, int reversed) {
  const uint16_t first = patterns.patterns[p].firstmove;
  for (uint16_t n = matchlists[a]; n != ENDLIST; n = listnext[n]) {
    const int r = listvalue[n];
    if (matchpattern[r] == p && matchorient[r] == t && matchreversed[r] == reversed && matchcursor[r] == first)
      return true;
  }
  return false;
}

void makerecord(int a, int p, int t, int reversed) {
  if (matchfree == ENDLIST) return;
  // A record the same as one at this anchor would count its reasons twice.
  if (samerecordat(a, p, t, reversed)) return;
  const uint16_t node = matchfree;
  const int r = listvalue[node];
  if (pushvalue(r, matchlists[a]) == LISTFULL) return;
  matchfree = listnext[node];
  givenode(node);
  matchpattern[r] = static_cast<uint16_t>(p);
  matchmade[r] = static_cast<uint16_t>(movecount & 0xFFFF);
  matchorient[r] = static_cast<uint8_t>(t);
  matchreversed[r] = static_cast<uint8_t>(reversed);
  matchcursor[r] = patterns.patterns[p].firstmove;
  matchanchor[r] = static_cast<uint16_t>(a);
  record({JADD, 0, 0, 0, static_cast<uint16_t>(r), static_cast<uint16_t>(a), 0, 0, 0, 0});
}

void undoto(int mark) {
  while (journaltop > mark) {
    const journalentry& e = journal[--journaltop];
    const int r = e.record;
    switch (e.op) {
      case JADD: {
        uint16_t& head = matchlists[e.anchor];
        if (head != ENDLIST && listvalue[head] == r) {
          const uint16_t node = head;
          head = listnext[node];
          givenode(node);
          pushvalue(r, matchfree);
        }
        break;
      }
      case JREMOVE: {
        if (matchfree != ENDLIST && listvalue[matchfree] == r) {
          const uint16_t node = matchfree;
          matchfree = listnext[node];
          givenode(node);
        }
        uint16_t* link = &matchlists[e.anchor];
        for (int i = 0; i < e.position && *link != ENDLIST; ++i) link = &listnext[*link];
        pushvalue(r, *link);
        matchorient[r] = e.orient;
        matchreversed[r] = e.reversed;
        matchanchor[r] = e.anchor;
        matchpattern[r] = e.pattern;
        matchcursor[r] = e.cursor;
        matchmade[r] = e.made;
        break;
      }
      default:
        matchcursor[r] = e.cursor;
        break;
    }
  }
}

// Keeps record r after the stone at point changed was placed when that
// stone is one of its level's expected moves; its cursor then moves on.
bool advancematch(int r, int changed) {
  const int g = pointgroup[changed];
  if (g == NOGROUP || groupcolor[g] > 1) return false;
  const int side = groupcolor[g] ^ matchreversed[r];
  const int anchor = matchanchor[r], t = matchorient[r];
  for (int i = matchcursor[r]; i >= 0; i = nextat(i)) {
    const pmove& m = patterns.moves[i];
    if (m.side() == side && !isleaf(m) && patternpoint(anchor, t, m.cell) == changed) {
      setcursor(r, i + 1);
      return true;
    }
  }
  return false;
}

int previoussibling(int i) {
  if (i <= 0 || !(patterns.moves[i - 1].flags & MOVELEAF)) return -1;
  int count = 0;
  for (int j = i - 1; j >= 0; --j) {
    if (patterns.moves[j].flags & MOVESIBLING) --count;
    if (patterns.moves[j].flags & MOVELEAF) ++count;
    if (count < 1) return j;
  }
  return -1;
}

// Used only when a take-back finds no journal for its move: returns an
// advanced record to the level of the move taken back.
bool retreatmatch(int r, int changed) {
  const int first = patterns.patterns[matchpattern[r]].firstmove;
  if (matchcursor[r] == first) return false;
  int i = matchcursor[r] - 1;
  bool hit = false;
  while (true) {
    if (patternpoint(matchanchor[r], matchorient[r], patterns.moves[i].cell) == changed) hit = true;
    if (i == first) break;
    const int previous = previoussibling(i);
    if (previous < 0) break;
    i = previous;
  }
  if (hit) setcursor(r, i);
  return true;
}

// Calls found(p, reversed) for every pattern of chain k of a table (0
// corner, 1 edge, 2 anywhere) that matches the window last read (anchor a,
// orientation t), in chain order: the window's sub-key list merged with the
// open list.
template <class F>
void walkchain(int table, int k, int subkey, int a, int t, F&& found) {
  const uint32_t* slot = &subslots[(static_cast<size_t>(table) * CHAINS + k) * SUBSLOTS];
  const uint32_t* keyed = subentries.data() + slot[subkey];
  const uint32_t* keyedend = subentries.data() + slot[subkey + 1];
  const uint32_t* open = subentries.data() + slot[SUBKEYS];
  const uint32_t* openend = subentries.data() + slot[SUBKEYS + 1];
  while (keyed != keyedend || open != openend) {
    const uint32_t entry = open == openend || (keyed != keyedend && *keyed < *open) ? *keyed++ : *open++;
    const int p = static_cast<int>(entry & 0xFFFF);
    const bool drawn = cellsmatch(p, false), reversed = cellsmatch(p, true);
    if (!drawn && !reversed) continue;
    if (patternoffboard(p, t, a)) continue;
    if (drawn) found(p, 0);
    if (reversed) found(p, 1);
  }
}

// Reads the window of anchor point (x, y) in orientation t and walks the
// chains its place on the board calls for: corner patterns only at an
// oriented corner, edge patterns only on the oriented left edge.
template <class F>
void matchwindow(int x, int y, int t, F&& found) {
  const int a = y * boardsize + x;
  int o, row;
  orientedxy(x, y, t, o, row);
  const int k = neighbourmasks(o, row, t), subkey = windowsubkey();
  if (o == 0) {
    if (row == 0) walkchain(0, k, subkey, a, t, found);
    walkchain(1, k, subkey, a, t, found);
  }
  walkchain(2, k, subkey, a, t, found);
}

void freeallrecords() {
  for (int p = 0; p < POINTTABLE; ++p) {
    while (matchlists[p] != ENDLIST) {
      const uint16_t node = matchlists[p];
      matchlists[p] = listnext[node];
      givenode(node);
    }
  }
  while (matchfree != ENDLIST) {
    const uint16_t node = matchfree;
    matchfree = listnext[node];
    givenode(node);
  }
}

void snapshotrecords(TableSnapshot& s) {
  std::vector<int64_t> values;
  for (int p = 0; p < boardpoints; ++p) {
    values.push_back(-1 - p);
    for (uint16_t n = matchlists[p]; n != ENDLIST; n = listnext[n]) {
      const int r = listvalue[n];
      values.insert(values.end(), {r, matchorient[r], matchreversed[r], matchanchor[r], matchpattern[r],
                                   matchcursor[r], matchmade[r]});
    }
  }
  s.add("matchrecords", std::move(values));
  std::vector<int64_t> free;
  TableSnapshot::addlist(free, matchfree);
  s.add("matchfree", std::move(free));
}

}  // namespace

int patterncount() { return installedcount; }

void newmatchrecords() {
  addsnapshotpart(&snapshotrecords);
  recordsready = true;
  for (int p = 0; p < POINTTABLE; ++p) matchlists[p] = ENDLIST;
  matchfree = ENDLIST;
  for (int i = MATCHRECORDS - 1; i >= 1; --i) pushvalue(i, matchfree);
  forgetjournal();
  journalbroken = false;
}

void setpatterns(patterndata&& data) {
  patterns = std::move(data);
  installedcount = static_cast<int>(patterns.patterns.size());
  masks.assign(patterns.patterns.size() * 3, 0);
  for (size_t p = 0; p < patterns.patterns.size(); ++p) {
    masks[3 * p] = read8(patterns.patterns[p].notwhite);
    masks[3 * p + 1] = read8(patterns.patterns[p].notblack);
    masks[3 * p + 2] = read8(patterns.patterns[p].notempty);
  }
  buildsublists();
  if (boardpoints <= 0 || !recordsready) return;
  freeallrecords();
  newmatchrecords();
  rematchpatterns(0, boardpoints - 1, NOSQUARE, 1);
}

bool loadpatternfile(const std::string& path, std::string& message) {
  std::string bytes, error;
  if (!platform::readwholefile(path, bytes, &error)) {
    message = "Can't load patterns from " + path + ": " + error + "\n";
    return false;
  }
  patterndata data;
  std::string reason;
  if (!decodepatterns(bytes, data, reason)) {
    message = "Can't load patterns from " + path + ": " + reason + "\n";
    return false;
  }
  setpatterns(std::move(data));
  return true;
}

void initpatterntables(int points) {
  std::memset(planes, 0xFF, sizeof planes);
  for (int p = 0; p < points && p < boardpoints; ++p) {
    setpoint(1, p, false);
    setpoint(2, p, false);
  }
}

void maskplacestone(int p, int colour) {
  if (p < 0 || p >= boardpoints) return;
  setpoint(0, p, false);
  setpoint(colour == 1 ? 1 : 2, p, true);
}

void maskremovestone(int p, int colour) {
  if (p < 0 || p >= boardpoints) return;
  setpoint(0, p, true);
  if (colour != 0) setpoint(1, p, false);
  if (colour != 1) setpoint(2, p, false);
}

void orientedxy(int x, int y, int t, int S, int& o, int& r) {
  switch (t) {
    case 0: o = x; r = y; break;
    case 1: o = S - 1 - x; r = y; break;
    case 2: o = y; r = x; break;
    case 3: o = S - 1 - y; r = x; break;
    case 4: o = x; r = S - 1 - y; break;
    case 5: o = S - 1 - x; r = S - 1 - y; break;
    case 6: o = y; r = S - 1 - x; break;
    default: o = S - 1 - y; r = S - 1 - x; break;
  }
}

void boardxy(int o, int r, int t, int S, int& x, int& y) {
  switch (t) {
    case 0: x = o; y = r; break;
    case 1: x = S - 1 - o; y = r; break;
    case 2: x = r; y = o; break;
    case 3: x = r; y = S - 1 - o; break;
    case 4: x = o; y = S - 1 - r; break;
    case 5: x = S - 1 - o; y = S - 1 - r; break;
    case 6: x = S - 1 - r; y = o; break;
    default: x = S - 1 - r; y = S - 1 - o; break;
  }
}

int cellpoint(int ax, int ay, int t, int cell) {
  const int c = cell >> 4, r = cell & 15;
  int x, y;
  switch (t) {
    case 0: x = ax + c; y = ay + r; break;
    case 1: x = ax - c; y = ay + r; break;
    case 2: x = ax + r; y = ay + c; break;
    case 3: x = ax + r; y = ay - c; break;
    case 4: x = ax + c; y = ay - r; break;
    case 5: x = ax - c; y = ay - r; break;
    case 6: x = ax - r; y = ay + c; break;
    default: x = ax - r; y = ay - c; break;
  }
  const int S = boardsize;
  if (x < 0 || y < 0 || x >= S || y >= S) return NOSQUARE;
  return y * S + x;
}

int patternpoint(int anchor, int t, int cell) {
  if (anchor < 0 || anchor >= boardpoints) return NOSQUARE;
  return cellpoint(pointx[anchor], pointy[anchor], t, cell);
}

int patternoffboard(int pattern, int t, int anchor) {
  const newpattern& q = patterns.patterns[pattern];
  const int w = q.width() - 1, h = q.height() - 1, S1 = boardsize - 1;
  const int x = pointx[anchor], y = pointy[anchor];
  switch (t) {
    case 0: return x + w > S1 || y + h > S1;
    case 1: return x - w < 0 || y + h > S1;
    case 2: return x + h > S1 || y + w > S1;
    case 3: return x + h > S1 || y - w < 0;
    case 4: return x + w > S1 || y - h < 0;
    case 5: return x - w < 0 || y - h < 0;
    case 6: return x - h < 0 || y + w > S1;
    default: return x - h < 0 || y - w < 0;
  }
}

int neighbourmasks(int o, int r, int t) {
  const int S = boardsize;
  if (o < -3 || r < -3 || o >= S || r >= S || t < 0 || t > 7) {
    cellmasks[0] = cellmasks[1] = cellmasks[2] = ~0ULL;
    return 0xFF;
  }
  const int phase = (o + 5) & 7, column = (o + 5) >> 3, frame = t & 3;
  // planes are empty, white, black; cellmasks white, black, empty
  constexpr int order[3] = {1, 2, 0};
  for (int m = 0; m < 3; ++m) {
    const uint8_t* rows = planes[order[m]][frame][phase][column];
    if (t < 4) {
      cellmasks[m] = read8(rows + r + 7);
    } else {
      uint8_t bytes[8];
      for (int i = 0; i < 8; ++i) bytes[i] = rows[S + 6 - r - i];
      cellmasks[m] = read8(bytes);
    }
  }
  uint8_t e[8];
  std::memcpy(e, &cellmasks[2], 8);
  int index = 0;
  if (e[0] & 0x20) index |= 1;
  if (e[0] & 0x40) index |= 2;
  if (e[2] & 0x20) index |= 4;
  if (e[2] & 0x40) index |= 8;
  if (e[2] & 0x80) index |= 16;
  if (e[1] & 0x20) index |= 32;
  if (e[1] & 0x40) index |= 64;
  if (e[1] & 0x80) index |= 128;
  return index;
}

bool cellsmatch(int p, bool reversed) {
  const uint64_t* m = &masks[3 * static_cast<size_t>(p)];
  if (m[2] & cellmasks[2]) return false;
  if (!reversed) return !(m[0] & cellmasks[0]) && !(m[1] & cellmasks[1]);
  return !(m[0] & cellmasks[1]) && !(m[1] & cellmasks[0]);
}

int attributesat(int p, int t, int ax, int ay, int& army1, int& army2, int& point1, int& point2, int& point3,
                 int item) {
  army1 = army2 = NOARMY;
  point1 = point2 = point3 = NOSQUARE;
  int result = 1;
  const newpattern& q = patterns.patterns[p];
  for (int i = 0; i < 8 && q.attrcell[i] != 0xFF; ++i) {
    const int point = cellpoint(ax, ay, t, q.attrcell[i]);
    const int g = pointgroup[point];
    if (item != NOGROUP && g != NOGROUP) addreadpoint(anchorpoint(g), item);
    const int code = q.attrcode[i], n = code & 31, s = groupstatus[g] & 31;
    bool holds = true;
    switch (code & 0xE0) {
      case 0x00:
        switch (n) {
          case 1: holds = tactstatus[g] != 0; break;
          case 2: holds = tactstatus[g] != 2; break;
          case 3: army1 = grouparmy[g]; break;
          case 4: army2 = grouparmy[g]; break;
          case 5: point1 = point; break;
          case 6: point2 = point; break;
          case 7: point3 = point; break;
          case 8: holds = tactstatus[g] == 0; break;
          default: break;
        }
        break;
      case 0x20:
        holds = n <= 26 ? s > n : n == 27 ? s >= 2 : n == 28 ? s >= 8 : n == 29 ? s >= 16 : n == 30 ? s >= 20 : s >= 19;
        break;
      case 0x40:
        holds = n <= 26 ? s < n : n <= 28 ? s <= 1 : n == 29 ? s <= 7 : n == 30 ? s <= 15 : s <= 18;
        break;
      case 0x60:
        holds = n <= 26   ? s == n
                : n == 27 ? s <= 1
                : n == 28 ? s <= 7
                : n == 29 ? s >= 8 && s <= 15
                : n == 30 ? s >= 16 && s <= 19
                          : s >= 20;
        break;
      case 0x80: holds = libcount[g] > n; break;
      case 0xA0: holds = libcount[g] < n; break;
      case 0xC0: holds = libcount[g] == n; break;
      default: break;
    }
    if (!holds) result = 0;
  }
  return result;
}

int patternattributes(int p, int t, int anchor, int& army1, int& army2, int& point1, int& point2, int& point3,
                      int item) {
  return attributesat(p, t, pointx[anchor], pointy[anchor], army1, army2, point1, point2, point3, item);
}

void rematchpatterns(int first, int last, int changed, int placed) {
  if (installedcount == 0 || boardpoints <= 0) return;
  if (first < 0 || last >= boardpoints || first > last) return;
  const int S = boardsize;
  const int x1 = pointx[first], y1 = pointy[first], x2 = pointx[last], y2 = pointy[last];
  for (int t = 0; t < 8; ++t) {
    const int xa = std::max(0, x1 + dx1[t]), xb = std::min(S - 1, x2 + dx2[t]);
    const int ya = std::max(0, y1 + dy1[t]), yb = std::min(S - 1, y2 + dy2[t]);
    for (int x = xa; x <= xb; ++x)
      for (int y = ya; y <= yb; ++y) {
        const int a = y * S + x;
        for (uint16_t n = matchlists[a]; n != ENDLIST;) {
          const int r = listvalue[n];
          n = listnext[n];
          if (matchorient[r] != t) continue;
          const bool keep = placed ? advancematch(r, changed) : retreatmatch(r, changed);
          if (!keep) removerecord(r, a);
        }
        matchwindow(x, y, t, [a, t](int p, int reversed) { makerecord(a, p, t, reversed); });
      }
  }
}

bool windowmatches(int anchor, int t, int p, int reversed) {
  if (installedcount == 0 || anchor < 0 || anchor >= boardpoints || t < 0 || t > 7) return false;
  bool found = false;
  matchwindow(pointx[anchor], pointy[anchor], t, [&](int q, int rev) { found = found || (q == p && rev == reversed); });
  return found;
}

namespace {

// True when record r, at anchor a and still on its first level, expects
// move m of colour c and its attributes no longer hold.
bool stalebefore(int r, int a, int m, int c) {
  const newpattern& q = patterns.patterns[matchpattern[r]];
  if (matchcursor[r] != q.firstmove) return false;
  const int side = c ^ matchreversed[r];
  for (int i = q.firstmove; i >= 0; i = nextat(i)) {
    const pmove& mv = patterns.moves[i];
    if (mv.side() != side || isleaf(mv) || patternpoint(a, matchorient[r], mv.cell) != m) continue;
    int a1, a2, p1, p2, p3;
    return !patternattributes(matchpattern[r], matchorient[r], a, a1, a2, p1, p2, p3, NOGROUP);
  }
  return false;
}

}  // namespace

void dropstalematches(int m, int c) {
  if (movecount >= 0 && movecount < MOVELIST) {
    journalmark[movecount] = journaltop;
    journalkept[movecount] = 1;
    journalbroken = false;
    journalopen = true;
  }
  if (m == PASS || installedcount == 0 || m < 0 || m >= boardpoints) return;
  // Pattern cells lie at most 7 columns and rows from their anchor, so only
  // anchors that near the move can expect it.
  const int S = boardsize, mx = pointx[m], my = pointy[m];
  const int xa = std::max(0, mx - 7), xb = std::min(S - 1, mx + 7);
  const int ya = std::max(0, my - 7), yb = std::min(S - 1, my + 7);
  for (int y = ya; y <= yb; ++y)
    for (int x = xa; x <= xb; ++x) {
      const int a = y * S + x;
      for (uint16_t n = matchlists[a]; n != ENDLIST;) {
        const int r = listvalue[n];
        n = listnext[n];
        if (stalebefore(r, a, m, c)) removerecord(r, a);
      }
    }
}

void refusedmatches() {
  journalopen = false;
  const int n = movecount;
  if (n >= 0 && n < MOVELIST && journalkept[n] && !journalbroken && journalmark[n] <= journaltop) {
    undoto(journalmark[n]);
    journalkept[n] = 0;
    return;
  }
  // Nothing kept: match the whole board again.
  forgetjournal();
  rematchpatterns(0, boardpoints - 1, NOSQUARE, 1);
}

namespace {

// Matches again the rectangle move n changed: its point and its captures.
void rematchmove(int n, int placed) {
  const int m = movesquare[n];
  if (m == PASS || m < 0 || m >= boardpoints) return;
  int x1 = pointx[m], x2 = x1, y1 = pointy[m], y2 = y1;
  for (uint16_t k = movecaptured[n]; k != ENDLIST; k = listnext[k])
    forstones(listvalue[k], [&](int s) {
      x1 = std::min<int>(x1, pointx[s]);
      x2 = std::max<int>(x2, pointx[s]);
      y1 = std::min<int>(y1, pointy[s]);
      y2 = std::max<int>(y2, pointy[s]);
    });
  rematchpatterns(y1 * boardsize + x1, y2 * boardsize + x2, m, placed);
}

}  // namespace

void patternsaftermove(int n, int placed) {
  if (n < 0 || n >= MOVELIST) return;
  if (placed) {
    rematchmove(n, 1);
    journalopen = false;
    if (journalbroken) journalkept[n] = 0;
    return;
  }
  if (journalkept[n] && journalmark[n] <= journaltop) {
    undoto(journalmark[n]);
    journalkept[n] = 0;
    return;
  }
  journalkept[n] = 0;
  rematchmove(n, 0);
}

void usebuiltinpatterns() {}

namespace {
std::string& folderstore() {
  static std::string folder;
  return folder;
}
}  // namespace

void setprogramfolder(const std::string& folder) { folderstore() = folder; }
const std::string& programfolder() { return folderstore(); }

bool loadpatterns() {
  if (programfolder().empty()) return false;
  std::string message;
  if (!loadpatternfile(programfolder() + "patterns.dat", message)) {
    addenginetext(message);
    return false;
  }
  return true;
}

}  // namespace knowledge
