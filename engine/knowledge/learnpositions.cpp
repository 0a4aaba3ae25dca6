// Learned positions: storing the positions of a game under their canonical
// hash, the duplicate test, and the queries of the fuseki tutor, the move
// choice and the board markup.
//
// A position is named by the smallest (word 1, word 0) pair among the hash
// slots of its region index; that slot's transform is the record's frame.
// Region records may stand in exchanged colours (odd slots): their tenuki
// and result counts and their moves are all kept in that frame.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/board/enginehooks.h"
#include "engine/board/enginetext.h"
#include "engine/board/levels.h"
#include "engine/board/messages.h"
#include "engine/board/tables.h"
#include "engine/knowledge/learninternal.h"
#include "engine/board/pointnames.h"
#include "records/boardkeys.h"

namespace knowledge {

using learndata::database;
using learndata::databases;

namespace {

// Describes one region. The slots are indices into a move's hash slots, and only the first count
// of them are used. The name appears in report text, and regionclass is the class value stored in
// that region's records.
struct regioninfo {
  int slots[8];
  int count;
  const char* name;
  int regionclass;
};

// Index 0 is the whole board and uses only even slots 0 to 14. Because its slots are never odd, a
// full-board record is always in true colours, so there the mover's frame colour equals the real
// colour. Indices 1 to 4 are halves (slots 16 to 31) and 5 to 8 are corners (slots 32 to 47),
// matching the slot ranges that slotpoint cuts to.
const regioninfo regions[9] = {
    {{0, 2, 4, 6, 8, 10, 12, 14}, 8, "full board", 0},
    {{16, 17, 20, 21}, 4, "upper half board", 2},
    {{18, 19, 26, 27}, 4, "left half board", 2},
    {{22, 23, 30, 31}, 4, "right half board", 2},
    {{24, 25, 28, 29}, 4, "lower half board", 2},
    {{32, 33, 34, 35}, 4, "upper left corner", 1},
    {{36, 37, 38, 39}, 4, "upper right corner", 1},
    {{40, 41, 42, 43}, 4, "lower left corner", 1},
    {{44, 45, 46, 47}, 4, "lower right corner", 1},
};

// Reset at the start of each learnfromgame call and filled by storeposition and learnfromgame.
// lastlearnreport hands it out.
learnreport report;

// The low 32 bits of a hash slot are word 0 and the high 32 bits are word 1.
uint32_t word0(uint64_t slot) { return static_cast<uint32_t>(slot); }
uint32_t word1(uint64_t slot) { return static_cast<uint32_t>(slot >> 32); }

// The slot that won the canonical comparison, together with its two words.
struct canonical {
  int slot = 0;
  uint32_t w0 = 0, w1 = 0;
};

// Compares word 1 first and word 0 only on a tie. On a full tie the earlier slot in the region's
// list stays. Example: pairs (w1=5, w0=9) then (w1=5, w0=3) give the second slot.
canonical canonicalslot(const uint64_t* slots, int region) {
  const regioninfo& r = regions[region];
  canonical best{r.slots[0], word0(slots[r.slots[0]]), word1(slots[r.slots[0]])};
  for (int i = 1; i < r.count; ++i) {
    const int s = r.slots[i];
    const uint32_t a = word0(slots[s]), b = word1(slots[s]);
    if (b < best.w1 || (b == best.w1 && a < best.w0)) best = {s, a, b};
  }
  return best;
}

// The bucket of a canonical position, and whether a record of the bucket
// is that position in the region class.
uint32_t bucketof(const canonical& c) { return c.w0 & 0x3FFFF; }
// Besides the bucket bits, only the top byte of word 0 is compared, plus word 1 and the class. The
// same hash can therefore hold separate records for a corner and a half board.
bool samekey(const positionrecord& rec, const canonical& c, int regionclass) {
  return rec.check() == static_cast<uint8_t>(c.w0 >> 24) && rec.word1 == c.w1 && rec.regionclass == regionclass;
}

// True when slot s holds exactly the canonical pair, meaning transform s gives the same position.
// Move lookups try every such symmetric slot.
bool samepair(const uint64_t* slots, int s, const canonical& c) {
  return word0(slots[s]) == c.w0 && word1(slots[s]) == c.w1;
}

// The move's point under slot s, or PASS for a pass or a move outside the
// region's inner part.
int slotpoint(int point, int s, int size) {
  // Passes and any point off the board come back as PASS before any transform is applied.
  if (point < 0 || point >= size * size) return board::PASS;
  // Only the low four bits of the slot choose the transform, so slots 16, 32 and 0 all transform
  // alike.
  const int framed = transformpoint(point, s & 15, size);
  const int x = framed % size, y = framed / size;
  // Half-board slots keep rows 0 to 7 of the framed board, and a move outside them counts as a
  // pass.
  if (s >= 16 && s < 32 && y > 7) return board::PASS;
  // Corner slots keep an 11x11 block. Example: a framed point at x=12, y=3 in slot 33 becomes
  // PASS.
  if (s >= 32 && s < 48 && (x > 10 || y > 10)) return board::PASS;
  return framed;
}

// Saturates rather than wraps, so a count stops at RESULTCAP.
void capped(uint16_t& count) {
  if (count < RESULTCAP) ++count;
}

// Formats of two numbers and a text, and of one number and a text.
std::string formatted(const char* format, int a, int b, const std::string& text) {
  // Text longer than 399 characters is cut off by snprintf.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, format, a, b, text.c_str());
  return buffer;
}
std::string formatted(const char* format, int a, const std::string& text) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, format, a, text.c_str());
  return buffer;
}

// The same line goes to the learn log and to the engine's text output.
void logandtell(const std::string& text) {
  learnlog(text);
  board::addenginetext(text);
}

// Colour 0 is black and 1 is white.
int strengthof(const learnrecord& r, int colour) { return colour == 0 ? r.blackrank : r.whiterank; }

}  // namespace

const learnreport& lastlearnreport() { return report; }

// Bit 8 flips rows, bit 4 flips columns and bit 2 swaps x and y; bit 1 has no effect on the point.
// Example on 19x19: point 1 (x=1, y=0) with t=10 flips to y=18, then swaps to x=18, y=1, giving
// 37.
int transformpoint(int point, int t, int size) {
  if (point < 0 || point >= size * size) return point;
  int x = point % size, y = point / size;
  if (t & 8) y = size - 1 - y;
  if (t & 4) x = size - 1 - x;
  if (t & 2) std::swap(x, y);
  return y * size + x;
}

// Undoes transformpoint by applying the same steps in reverse order. Example: 37 with t=10 swaps
// to x=1, y=18, then flips to y=0, giving point 1 back.
int untransformpoint(int point, int t, int size) {
  if (point < 0 || point >= size * size) return point;
  int x = point % size, y = point / size;
  if (t & 2) std::swap(x, y);
  if (t & 4) x = size - 1 - x;
  if (t & 8) y = size - 1 - y;
  return y * size + x;
}

// Returns 1 when the move was counted against an existing record or added to one, and 0 for a
// pass, a point outside the region or a failed growth. A brand-new record returns 1 only for
// regions other than the whole board, so a new full-board position reports 0.
int storeposition(int d, int game, int m, int result, int laststrength, int moverstrength, int region,
                  int regionclass) {
  if (!learndata::loaded || d < 0 || d >= LEARNDATABASES || region < 0 || region > 8) return 0;
  if (m < 0 || m >= board::movecount || m >= board::HASHRECORDS) return 0;
  database& db = databases[d];
  const uint64_t* slots = board::movehash[m];
  const int size = board::boardsize;
  const canonical c = canonicalslot(slots, region);
  const int colour = board::movecolor[m] & 1;
  // The mover's colour in the record's frame: odd slots exchange colours, so the colour flips
  // there.
  const int v = colour ^ (c.slot & 1);
  const int point = slotpoint(board::movesquare[m], c.slot, size);
  // Results in the record's frame.
  const int framed = result < 2 ? result ^ (c.slot & 1) : result;
  // Packs the frame bits of the slot in bits 0 to 2, the capped move number from bit 3 and the
  // game number from bit 12. Readers take reference >> 12 as the game and reference & 1 as the
  // colour exchange.
  const uint32_t reference = static_cast<uint32_t>(c.slot & 7) |
                             static_cast<uint32_t>(std::min(m, STOREDMOVES)) << 3 |
                             static_cast<uint32_t>(game) << 12;
  const uint32_t bucket = bucketof(c);
  const uint8_t check = static_cast<uint8_t>(c.w0 >> 24);
  const regioninfo& info = regions[region];

  // Walks the bucket chain; index 0 ends it because record 0 is never used.
  for (uint32_t r = db.buckets[bucket]; r != 0; r = db.positions[r].next()) {
    positionrecord& rec = db.positions[r];
    if (!samekey(rec, c, regionclass)) continue;
    // The record remembers the strongest player who made the last move. An equal strength replaces
    // it only when the mover's strength is 19, and the game reference follows the strength.
    if (rec.strength < laststrength || (rec.strength == laststrength && moverstrength == 19)) {
      rec.strength = static_cast<int8_t>(laststrength);
      rec.reference = reference;
    }
    // An unknown result (3 or more) is not counted for a known position.
    if (result < 3) capped(rec.results[framed]);
    if (point == board::PASS) {
      capped(rec.tenuki[v]);
      return 0;
    }
    // The same move may be stored under any symmetric slot, so each slot matching the canonical
    // pair is tried before a new move record is made.
    for (uint32_t k = rec.firstmove; k != 0; k = db.moves[k].next) {
      moverecord& move = db.moves[k];
      if (move.colour() != v) continue;
      for (int i = 0; i < info.count; ++i) {
        const int s = info.slots[i];
        if (!samepair(slots, s, c)) continue;
        if (slotpoint(board::movesquare[m], s, size) == move.point()) {
          // The count sits in the low bits of the word, so incrementing the word raises the count.
          // The colour is at bit 22 and the point from bit 23.
          if (move.count() < MOVECOUNTCAP) ++move.word;
          return 1;
        }
      }
    }
    // New moves are put at the head of the position's list.
    const uint32_t k = learndata::newmove(db);
    if (k == 0) return 0;
    moverecord& move = db.moves[k];
    move.word = 1u | static_cast<uint32_t>(v) << 22 | static_cast<uint32_t>(point) << 23;
    positionrecord& again = db.positions[r];  // the arrays may have moved
    move.next = again.firstmove;
    again.firstmove = k;
    ++report.newmoves;
    return 1;
  }

  // New positions are put at the head of the bucket. link carries the old head in its low bits and
  // the check byte in bits 24 to 31.
  const uint32_t r = learndata::newposition(db);
  if (r == 0) return 0;
  positionrecord& rec = db.positions[r];
  rec.link = db.buckets[bucket] | static_cast<uint32_t>(check) << 24;
  rec.word1 = c.w1;
  rec.reference = reference;
  rec.strength = static_cast<int8_t>(laststrength);
  rec.regionclass = static_cast<uint8_t>(regionclass);
  // Here an unknown result is counted in results[2], unlike the existing-record path.
  rec.results[std::min(framed, 2)] = 1;
  db.buckets[bucket] = r;
  ++report.newpositions;
  if (point == board::PASS) {
    rec.tenuki[v] = 1;
    return 0;
  }
  const uint32_t k = learndata::newmove(db);
  if (k == 0) return 0;
  db.moves[k].word = 1u | static_cast<uint32_t>(v) << 22 | static_cast<uint32_t>(point) << 23;
  db.positions[r].firstmove = k;
  ++report.newmoves;
  return region != 0 ? 1 : 0;
}

// The whole board is stored first. Half boards are stored only when the whole-board call returned
// 1, and corners always on 19x19. outcorner receives the highest corner whose call returned 1. The
// answer becomes 1 if that corner matches previouscorner. Example: previouscorner 6, whole 0 and
// corner 6 returning 1 give 1.
int learnposition(int d, int game, int m, int result, int laststrength, int moverstrength, int previouscorner,
                  int* outcorner) {
  int out = 0;
  const int whole = storeposition(d, game, m, result, laststrength, moverstrength, 0, 0);
  int answer = whole;
  if (board::boardsize == 19 && learndata::loaded) {
    if (whole == 1) {
      for (int k = 1; k <= 4; ++k) storeposition(d, game, m, result, laststrength, moverstrength, k, 2);
    }
    for (int k = 5; k <= 8; ++k) {
      if (storeposition(d, game, m, result, laststrength, moverstrength, k, 1) == 1) {
        out = k;
        if (k == previouscorner) answer = 1;
      }
    }
  }
  if (outcorner) *outcorner = out;
  return answer;
}

// Returns 0 for a new game (recording its signature), 1 for a duplicate or an unusable size, and 2
// when no free slot was probed. The hash covers the engine's current moves, not the record's, and
// only the first half-board count of moves.
int isduplicate(const learnrecord& record, int d) {
  if (!learndata::loaded || d < 0 || d >= LEARNDATABASES) return 0;
  const int size = record.gamesize;
  if (size < board::MINSIZE || size > board::MAXSIZE) return 1;
  uint64_t hashes[16] = {};
  const int last = std::min(board::movecount, size * size / 2);
  for (int j = 0; j < last; ++j) {
    // A pass (or a point off this board) hashes as the first point.
    const int p = board::movesquare[j];
    // Moves XOR into the hash, so the order of moves does not change it.
    const int point = p >= 0 && p < size * size ? p : 0;
    const int c = board::movecolor[j] & 1;
    for (int t = 0; t < 16; ++t) hashes[t] ^= records::boardkeys[2 * transformpoint(point, t, size) + c];
  }
  int64_t h = static_cast<int64_t>(hashes[0]);
  // Taking the smallest of the 16 transformed hashes, as signed values, makes mirrored or rotated
  // copies of a game hash alike.
  for (int t = 1; t < 16; ++t) h = std::min(h, static_cast<int64_t>(hashes[t]));
  const uint32_t signature = static_cast<uint32_t>(static_cast<uint64_t>(h) >> 31);
  std::vector<uint32_t>& table = databases[d].duplicates;
  int empty = -1;
  // Tries 13 shifts of the hash, and at each shift the slot and its neighbour slot ^ 1: 26 probes
  // in all. The first empty slot seen is kept so that all 26 probes are checked for a match before
  // inserting.
  for (int shift = 0; shift <= 12; ++shift) {
    const int slot = static_cast<int>((h >> shift) & 0x3FFFF);
    for (int probe : {slot, slot ^ 1}) {
      if (table[probe] == signature) return 1;
      if (empty < 0 && table[probe] == EMPTYSLOT) empty = probe;
    }
  }
  if (empty < 0) return 2;
  table[empty] = signature;
  return 0;
}

// Database 2 is for local games, 1 for 9x9 and 0 otherwise. Positions come from the engine's
// current game; the record supplies the size, ranks, winner and setup count. The duplicate
// signature is recorded even when appendgame later fails.
int learnfromgame(const learnrecord& L, int local) {
  report = learnreport{};
  const int d = local ? 2 : (L.gamesize == 9 ? 1 : 0);
  report.database = d;
  if (!learndata::loaded) return 0;
  const std::string file(learntext(L.gamefile));
  if (L.gamesize != board::boardsize) {
    logandtell(formatted("Board size %d of game %s is not the engine's\n", L.gamesize, file));
    return 0;
  }
  if (L.blackrank == 0 || L.blackrank > 19 || L.whiterank == 0 || L.whiterank > 19) {
    logandtell(formatted("Bad strength %d %d in game %s\n", L.blackrank, L.whiterank, file));
    return 0;
  }
  const int duplicate = isduplicate(L, d);
  if (duplicate == 1) {
    logandtell("Ignoring duplicate game " + file + "\n");
    return 0;
  }
  if (duplicate == 2) {
    logandtell("Duplicate table full, not learning game " + file + "\n");
    return 0;
  }
  if (L.winner == 3) logandtell("Unknown result: " + file + "\n");
  if (!appendgame(L, d)) {
    logandtell("Game database full, not learning game " + file + "\n");
    return 0;
  }
  const database& db = databases[d];
  // appendgame has just raised the game count, so the new game is the last index.
  const int game = static_cast<int>(db.games) - 1;
  const int setup = std::min<int>(L.setupcount, board::movecount);
  report.firstposition = setup;
  int previous = 0;
  int i = setup;
  // Stops before the final move, so the last position of the game is never stored.
  for (; i < board::movecount - 1; ++i) {
    // The first move treats the previous mover as white, taking white's rank as laststrength.
    const int last = i == 0 ? 1 : board::movecolor[i - 1] & 1;
    const int mover = board::movecolor[i] & 1;
    int out = 0;
    const int go = learnposition(d, game, i, L.winner, strengthof(L, last), strengthof(L, mover), previous, &out);
    // A failed growth inside storeposition unloads the databases, so learning stops at once.
    if (!learndata::loaded) return 0;
    ++report.tried;
    previous = out;
    // Learning ends once a move is not kept, but never within the first five positions after the
    // setup.
    if (go == 0 && i > setup + 4) {
      report.endedearly = true;
      break;
    }
  }
  report.stopped = i;
  char line[600];
  std::snprintf(line, sizeof line,
                "Added %d positions from %d moves in %s.  %d new patterns, %d new moves.  Total games %d, "
                "positions %d, moves %d\n",
                report.tried, i, file.c_str(), report.newpositions, report.newmoves, static_cast<int>(db.games),
                static_cast<int>(db.positions.size()), static_cast<int>(db.moves.size()));
  learnlog(line);
  return 1;
}

// Checks the whole record first, then replays it through the engine hooks and learns from the
// replayed game. replayed becomes true once newgame has run, telling the caller the engine's game
// was replaced even if the replay then fails.
int addgame(const learnrecord& L, bool* replayed) {
  if (replayed) *replayed = false;
  if (!learndata::loaded) return 0;
  const std::string file(learntext(L.gamefile));
  const int size = L.gamesize;
  // The record is checked whole before the engine's game is touched.
  const char* fault = nullptr;
  int bad = -1;
  if (size < board::MINSIZE || size > board::MAXSIZE) {
    fault = "board size";
  } else if (L.entrycount < 0 || L.entrycount > LEARNENTRIES) {
    fault = "entry count";
  } else if (L.setupcount > L.entrycount) {
    fault = "setup count";
  } else {
    for (int i = 0; i < L.entrycount && !fault; ++i) {
      const int p = L.entrypoints[i];
      // Empty entries pass this check but stop the replay below.
      if (p == board::NOSQUARE) continue;
      if ((p >= size * size && p != board::PASS) || L.entrycolours[i] > 1) {
        fault = "entry";
        bad = i;
      }
    }
  }
  if (fault) {
    char line[300];
    if (bad >= 0)
      std::snprintf(line, sizeof line, "Bad %s %d in game record %s\n", fault, bad, file.c_str());
    else
      std::snprintf(line, sizeof line, "Bad %s in game record %s\n", fault, file.c_str());
    logandtell(line);
    return 0;
  }
  // The replay needs the game move, which sits above this folder.
  if (!board::hooks.newgame || !board::hooks.placestone) return 0;
  // Both hooks are required; without them nothing is replayed and 0 is returned.
  board::hooks.newgame(size, board::komi, 64, 5000);
  if (replayed) *replayed = true;
  for (int i = 0; i < L.entrycount; ++i) {
    const int p = L.entrypoints[i];
    if (p == board::NOSQUARE) {
      logandtell(formatted("Empty move %d in game %s\n", i, file));
      return 0;
    }
    if (board::hooks.placestone(p, L.entrycolours[i], 0) != board::PLACED) {
      logandtell(formatted("illegal move %d in game %s\n", i, file));
      return 0;
    }
  }
  return learnfromgame(L, 0);
}

// Lists the moves learned for colour in the current full-board position, translated back to board
// points for every symmetric slot. Only neighbouring duplicates are dropped, and the list stops at
// MAXSEEN. When several records match, the last one sets strength, results and game. strength
// stays -30 when nothing matches.
int movesseen(int colour, seenmove* entries, int* strength, int* results, int* gamenumber) {
  if (strength) *strength = -30;
  if (!learndata::loaded || colour < 0 || colour > 1) return 0;
  const int m = board::movecount;
  if (m < 0 || m >= board::HASHRECORDS) return 0;
  const database& db = databases[board::boardsize == 9 ? 1 : 0];
  const uint64_t* slots = board::movehash[m];
  const int size = board::boardsize;
  const canonical c = canonicalslot(slots, 0);
  const regioninfo& info = regions[0];
  int count = 0;
  for (uint32_t r = db.buckets[bucketof(c)]; r != 0; r = db.positions[r].next()) {
    const positionrecord& rec = db.positions[r];
    if (!samekey(rec, c, 0)) continue;
    if (strength) *strength = rec.strength;
    if (results) std::copy(rec.results, rec.results + 3, results);
    if (gamenumber) *gamenumber = static_cast<int>(rec.reference >> 12);
    for (uint32_t k = rec.firstmove; k != 0; k = db.moves[k].next) {
      const moverecord& move = db.moves[k];
      if (move.colour() != colour) continue;
      for (int i = 0; i < info.count; ++i) {
        const int s = info.slots[i];
        if (!samepair(slots, s, c)) continue;
        const int point = untransformpoint(move.point(), s, size);
        if (count > 0 && entries[count - 1].point == point) continue;
        if (count >= MAXSEEN) return count;
        entries[count].point = static_cast<int16_t>(point);
        entries[count].count = static_cast<int32_t>(move.count());
        ++count;
      }
    }
  }
  return count;
}

// Passes null outputs to movesseen because only the points are needed here.
int isfusekimove(int point, int colour) {
  seenmove entries[MAXSEEN];
  const int n = movesseen(colour, entries, nullptr, nullptr, nullptr);
  for (int i = 0; i < n; ++i)
    if (entries[i].point == point) return 1;
  return 0;
}

// The game is the one referenced by the last matching record, read back from the stored games.
int gameofposition(int colour, learnrecord& record) {
  seenmove entries[MAXSEEN];
  int game = 0;
  if (movesseen(colour, entries, nullptr, nullptr, &game) < 1) return 0;
  return readstoredgame(game, record) ? 1 : 0;
}

// Every database is searched. A match in a later database replaces one from an earlier database,
// while within one database the first match wins.
const positionrecord* lookuplearned(const uint64_t* slots) {
  if (!learndata::loaded || !slots) return nullptr;
  const canonical c = canonicalslot(slots, 0);
  const positionrecord* found = nullptr;
  for (const database& db : databases) {
    for (uint32_t r = db.buckets[bucketof(c)]; r != 0; r = db.positions[r].next()) {
      const positionrecord& rec = db.positions[r];
      if (samekey(rec, c, 0)) {
        found = &rec;
        break;
      }
    }
  }
  return found;
}

// Queries database 0 only and reports through engine text; the return value is always 0. A
// position seen once shows its game's details. Otherwise it shows counts and the moves for colour,
// leaving out moves at or below a tenth of the most frequent. Example: most 25 hides counts of 2
// or less.
int positionreport(int colour, int region, char* labels, char label, int regionclass) {
  if (!learndata::loaded || region < 0 || region > 8 || colour < 0 || colour > 1) return 0;
  const int m = board::movecount;
  if (m < 0 || m >= board::HASHRECORDS) return 0;
  const database& db = databases[0];
  const uint64_t* slots = board::movehash[m];
  const int size = board::boardsize;
  const canonical c = canonicalslot(slots, region);
  const int frame = colour ^ (c.slot & 1);
  const regioninfo& info = regions[region];
  char line[600];
  for (uint32_t r = db.buckets[bucketof(c)]; r != 0; r = db.positions[r].next()) {
    const positionrecord& rec = db.positions[r];
    if (!samekey(rec, c, regionclass)) continue;
    const int seen = rec.results[0] + rec.results[1] + rec.results[2];
    if (seen == 1) {
      learnrecord game;
      if (readstoredgamefrom(0, static_cast<int>(rec.reference >> 12), game)) {
        std::string text = info.name;
        text += ":\r\nBlack: " + std::string(learntext(game.blackname)) + ", " + strengthtext(game.blackrank) + "\r\n";
        text += "White: " + std::string(learntext(game.whitename)) + ", " + strengthtext(game.whiterank) + "\r\n";
        std::snprintf(line, sizeof line, "Event: %s: %d/%d/%d\r\n", std::string(learntext(game.eventname)).c_str(),
                      game.gamemonth, game.gameday, game.gameyear);
        text += line;
        text += "File: " + std::string(learntext(game.gamefile)) + "\r\n";
        // The reference's frame bit says how the game's colours stand here.
        const int black = static_cast<int>(rec.reference & 1);
        // Results are kept in the record's frame, so the frame bit of the reference picks black's
        // count: for an exchanged slot, black's win is in results[1].
        text += rec.results[black] != 0 ? "Black wins\r\n" : "White wins\r\n";
        board::addenginetext(text);
      }
    } else if (seen > 0) {
      std::snprintf(line, sizeof line,
                    "This %s position seen %d times.  Tenuki %d times, Player to move wins %3.0f%%. Strongest "
                    "player making last move is %s\r\n",
                    info.name, seen, rec.tenuki[frame], 100.0 * rec.results[frame] / seen,
                    strengthtext(rec.strength).c_str());
      board::addenginetext(line);
    }
    long long total = 0;
    uint32_t most = 0;
    for (uint32_t k = rec.firstmove; k != 0; k = db.moves[k].next) {
      if (db.moves[k].colour() != frame) continue;
      total += db.moves[k].count();
      most = std::max(most, db.moves[k].count());
    }
    for (uint32_t k = rec.firstmove; k != 0; k = db.moves[k].next) {
      const moverecord& move = db.moves[k];
      if (move.colour() != frame || move.count() <= most / 10) continue;
      for (int i = 0; i < info.count; ++i) {
        const int s = info.slots[i];
        if (!samepair(slots, s, c)) continue;
        const int point = untransformpoint(move.point(), s, size);
        if (point < 0 || point >= size * size) continue;
        if (labels) labels[point] = label;
        std::snprintf(line, sizeof line, "%s: %d of %d.  Urgency %d%%\r\n",
                      movechoice::pointname(point, size).c_str(), static_cast<int>(move.count()),
                      static_cast<int>(total),
                      static_cast<int>(100 * static_cast<long long>(move.count()) / (total + rec.tenuki[frame])));
        board::addenginetext(line);
      }
    }
  }
  return 0;
}

// labels must hold at least 363 bytes. Corners are marked first and halves after, so a point in
// both ends up marked 'h'. The corner mark is character 11 of the engine string, or '*' when that
// string is shorter.
void marklearnedmoves(int colour, char* labels) {
  if (labels) std::memset(labels, 0, 363);
  // Regions are hashed on 19x19 boards only.
  if (board::movecount == 0 || board::boardsize != 19) return;
  const std::string marks = board::getstring(25, 54);
  const char corner = marks.size() > 11 ? marks[11] : '*';
  for (int k = 5; k <= 8; ++k) positionreport(colour, k, labels, corner, 1);
  for (int k = 1; k <= 4; ++k) positionreport(colour, k, labels, 'h', 2);
}

}  // namespace knowledge
