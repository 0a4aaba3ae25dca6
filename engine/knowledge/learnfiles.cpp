// The learning databases' files: loading and checking them whole, saving
// them through the safe-save helper, the stored game records and the log.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <new>

#include "engine/board/enginetext.h"
#include "engine/board/tables.h"
#include "engine/knowledge/learninternal.h"
#include "platform/safefile.h"

namespace knowledge {

// loadlearn polls this flag between databases, and readrecords polls it between pieces of each
// array.
std::atomic<bool> learnstop{false};

namespace learndata {
// These are indexed 0 to 2, the database numbers used throughout.
database databases[LEARNDATABASES];
// This is true only after a successful loadlearn. releaseall clears it, including when droplearn
// runs out of memory.
bool loaded = false;
// This is log text not yet written. writelog clears it only after a successful write, so failed
// text waits for the next save.
std::string pendinglog;
std::filesystem::path logpath;
}  // namespace learndata

using learndata::database;
using learndata::databases;

namespace {

// The index of each name is its database number. loadone and installshippedlearn both pair the two
// tables by that index.
const char* const gamefilenames[LEARNDATABASES] = {"gamedb.dat", "gamedb9.dat", "gamedblocal.dat"};
const char* const patternfilenames[LEARNDATABASES] = {"learn.dat", "learn9.dat", "learnlocal.dat"};

// ---- little-endian fields ----
uint32_t getword(const uint8_t* p) {
  // Bytes are assembled low byte first whatever the host order. For example, bytes 01 02 03 04
  // give 0x04030201.
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
uint16_t gethalf(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
void putword(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}
void puthalf(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
void appendword(std::string& out, uint32_t v) {
  uint8_t b[4];
  putword(b, v);
  out.append(reinterpret_cast<const char*>(b), 4);
}

// On a little-endian host the in-memory record arrays already match the file layout, so they are
// copied whole. Otherwise each field is encoded one at a time.
constexpr bool littleendian = std::endian::native == std::endian::little;

void appendwords(std::string& out, const uint32_t* words, std::size_t count) {
  if constexpr (littleendian) {
    out.append(reinterpret_cast<const char*>(words), count * 4);
  } else {
    for (std::size_t i = 0; i < count; ++i) appendword(out, words[i]);
  }
}

// The field offsets agree with the static_asserts on positionrecord. The unused bytes are kept so
// that a save writes them back unchanged.
void decodeposition(const uint8_t* p, positionrecord& r) {
  r.link = getword(p);
  r.word1 = getword(p + 4);
  r.firstmove = getword(p + 8);
  r.reference = getword(p + 12);
  r.tenuki[0] = gethalf(p + 16);
  r.tenuki[1] = gethalf(p + 18);
  r.results[0] = gethalf(p + 20);
  r.results[1] = gethalf(p + 22);
  r.results[2] = gethalf(p + 24);
  r.strength = static_cast<int8_t>(p[26]);
  r.unused27 = p[27];
  r.regionclass = p[28];
  std::memcpy(r.unused29, p + 29, 3);
}

// This mirrors decodeposition byte for byte, for hosts that are not little-endian.
void encodeposition(const positionrecord& r, uint8_t* p) {
  std::memset(p, 0, POSITIONBYTES);
  putword(p, r.link);
  putword(p + 4, r.word1);
  putword(p + 8, r.firstmove);
  putword(p + 12, r.reference);
  puthalf(p + 16, r.tenuki[0]);
  puthalf(p + 18, r.tenuki[1]);
  puthalf(p + 20, r.results[0]);
  puthalf(p + 22, r.results[1]);
  puthalf(p + 24, r.results[2]);
  p[26] = static_cast<uint8_t>(r.strength);
  p[27] = r.unused27;
  p[28] = r.regionclass;
  std::memcpy(p + 29, r.unused29, 3);
}

void refuse(const std::filesystem::path& file, const std::string& reason) {
  board::addenginetext("Learning database " + file.string() + " refused: " + reason + "\n");
}

// An empty database: no games, record 0 of each array only.
void makeempty(database& db) {
  // Record 0 of each array is a placeholder, so a link or first move of 0 can mean "none"
  // everywhere.
  db.duplicates.assign(LEARNHASHSIZE, EMPTYSLOT);
  db.buckets.assign(LEARNHASHSIZE, 0);
  db.positions.assign(1, positionrecord{});
  db.moves.assign(1, moverecord{});
  db.carried = 0;
  db.games = db.savedgames = 0;
  db.pending.clear();
}

// Reads `count` records of `size` bytes from the file straight into an
// array (whole on a little-endian machine); false on a short read.
template <typename T, typename Decode>
bool readrecords(std::ifstream& in, std::vector<T>& out, std::size_t count, std::size_t size, Decode decode) {
  // The vector is sized first, so even a failed read leaves `count` records, partly filled. The
  // caller must treat it as unusable.
  out.resize(count);
  if constexpr (littleendian) {
    // In pieces, so an engine that is asked to end need not read on.
    constexpr std::size_t piece = 1 << 20;
    char* to = reinterpret_cast<char*>(out.data());
    // The read goes in pieces of one mebibyte. For example, the 262,144 bucket words (1,048,576
    // bytes) are one piece, and 100,000 positions (3,200,000 bytes) take four.
    for (std::size_t done = 0, total = count * size; done < total; done += piece) {
      if (learnstop) return false;
      const std::size_t n = std::min(piece, total - done);
      in.read(to + done, static_cast<std::streamsize>(n));
      if (static_cast<std::size_t>(in.gcount()) != n) return false;
    }
    return true;
  } else {
    std::string bytes(count * size, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<std::size_t>(in.gcount()) != bytes.size()) return false;
    for (std::size_t i = 0; i < count; ++i) decode(reinterpret_cast<const uint8_t*>(bytes.data()) + i * size, out[i]);
    return true;
  }
}

// Reads and checks a pattern file into db; the reason when it is refused.
bool readpatternfile(const std::filesystem::path& path, database& db, std::string& reason) {
  // The length is taken from the file system and compared later with the length the header
  // implies. Any trailing or missing bytes refuse the file.
  std::error_code ec;
  const std::uintmax_t length = std::filesystem::file_size(path, ec);
  std::ifstream in(path, std::ios::binary);
  if (ec || !in) {
    reason = "it cannot be read";
    return false;
  }
  uint8_t p[PATTERNHEAD];
  in.read(reinterpret_cast<char*>(p), PATTERNHEAD);
  if (length < PATTERNHEAD || in.gcount() != PATTERNHEAD) {
    reason = "shorter than its header";
    return false;
  }
  const uint32_t hashsize = getword(p + 4);
  if (hashsize != LEARNHASHSIZE) {
    reason = "hash size " + std::to_string(hashsize) + ", not 262144";
    return false;
  }
  const uint32_t games = getword(p + 8), positions = getword(p + 12), moves = getword(p + 16);
  // Both counts must include record 0. The caps follow from the 24-bit next link and the 20-bit
  // game number.
  if (positions < 1 || moves < 1 || positions > MAXPOSITIONS || games > MAXGAMES) {
    reason = "bad counts in its header";
    return false;
  }
  // For example, a file with only record 0 in each array must be exactly 20 + 1,048,576 + 32 + 8 =
  // 1,048,636 bytes.
  const unsigned long long expected = PATTERNHEAD + GAMEFILEHEAD + POSITIONBYTES * static_cast<unsigned long long>(positions) +
                                      MOVEBYTES * static_cast<unsigned long long>(moves);
  if (length != expected) {
    reason = "length " + std::to_string(length) + ", expected " + std::to_string(expected);
    return false;
  }
  // The first header word is not interpreted here. saveone writes it back as it was read.
  db.carried = getword(p);
  db.games = db.savedgames = games;
  // Room to learn without growing at once.
  db.positions.clear();
  db.moves.clear();
  // The extra room lets the first learning after a load append without reallocating these large
  // arrays.
  db.positions.reserve(positions + 2000);
  db.moves.reserve(moves + 2000);
  const bool whole =
      readrecords(in, db.buckets, LEARNHASHSIZE, 4, [](const uint8_t* q, uint32_t& v) { v = getword(q); }) &&
      readrecords(in, db.positions, positions, POSITIONBYTES, decodeposition) &&
      readrecords(in, db.moves, moves, MOVEBYTES, [](const uint8_t* q, moverecord& m) {
        m.next = getword(q);
        m.word = getword(q + 4);
      });
  if (!whole) {
    reason = learnstop ? "the engine is ending" : "a short read";
    return false;
  }
  // Each bucket head must name an existing position record, with 0 meaning an empty bucket.
  for (int i = 0; i < LEARNHASHSIZE; ++i) {
    if (db.buckets[i] >= positions) {
      reason = "bucket " + std::to_string(i) + " links past the position count";
      return false;
    }
  }
  for (uint32_t i = 0; i < positions; ++i) {
    const positionrecord& r = db.positions[i];
    // reference >> 12 is the game number. When there are no games, max(games, 1) still lets
    // records that name game 0 pass.
    if (r.next() >= positions || r.firstmove >= moves || (r.reference >> 12) >= std::max<uint32_t>(games, 1) ||
        r.regionclass > 2) {
      reason = "position record " + std::to_string(i) + " links past its counts";
      return false;
    }
  }
  for (uint32_t i = 0; i < moves; ++i) {
    const moverecord& m = db.moves[i];
    // Move record 0 is the placeholder, so its point is not checked. Every other move must name a
    // point below NOSQUARE.
    if (m.next >= moves || (i > 0 && m.point() >= board::NOSQUARE)) {
      reason = "move record " + std::to_string(i) + " links past its count";
      return false;
    }
  }
  // Every record belongs to at most one list: a second visit is a loop.
  std::vector<uint8_t> seen(positions, 0);
  for (int b = 0; b < LEARNHASHSIZE; ++b) {
    for (uint32_t r = db.buckets[b]; r != 0; r = db.positions[r].next()) {
      if (seen[r]) {
        reason = "bucket " + std::to_string(b) + " loops";
        return false;
      }
      seen[r] = 1;
    }
  }
  std::vector<uint8_t> moveseen(moves, 0);
  // Position 0's move list is not walked, which matches its role as a placeholder.
  for (uint32_t i = 1; i < positions; ++i) {
    for (uint32_t m = db.positions[i].firstmove; m != 0; m = db.moves[m].next) {
      if (moveseen[m]) {
        reason = "the moves of position record " + std::to_string(i) + " loop";
        return false;
      }
      moveseen[m] = 1;
    }
  }
  return true;
}

// Loads one database into db; false (with the engine text) when refused.
// `creategame` is set when its game file is missing.
bool loadone(int i, const std::filesystem::path& folder, database& db, bool& creategame) {
  // The database starts empty, so a missing pattern file leaves a usable empty database and not
  // stale data.
  makeempty(db);
  db.gamefile = folder / gamefilenames[i];
  db.patternfile = folder / patternfilenames[i];
  std::error_code ec;
  std::uintmax_t gamelength = 0;
  const bool havegame = std::filesystem::is_regular_file(db.gamefile, ec);
  if (havegame) {
    gamelength = std::filesystem::file_size(db.gamefile, ec);
    std::ifstream in(db.gamefile, std::ios::binary);
    // Only the duplicates table is read now. The stored games stay on disk and are checked below
    // only by the file length.
    if (ec || !in || gamelength < static_cast<std::uintmax_t>(GAMEFILEHEAD) ||
        !readrecords(in, db.duplicates, LEARNHASHSIZE, 4, [](const uint8_t* q, uint32_t& v) { v = getword(q); })) {
      refuse(db.gamefile, "shorter than its duplicates table");
      return false;
    }
  }
  creategame = !havegame;
  if (std::filesystem::exists(db.patternfile, ec)) {
    std::string reason;
    if (!readpatternfile(db.patternfile, db, reason)) {
      refuse(db.patternfile, reason);
      return false;
    }
  }
  // For example, 10 games need at least 1,048,576 + 6,360 = 1,054,936 bytes. A longer game file is
  // accepted.
  const unsigned long long needed = GAMEFILEHEAD + STOREDGAMEBYTES * static_cast<unsigned long long>(db.games);
  if (db.games > 0 && (!havegame || gamelength < needed)) {
    refuse(db.gamefile, "shorter than its " + std::to_string(db.games) + " games");
    return false;
  }
  return true;
}

// This is the duplicates table alone, in file order. It is also the whole content of a newly
// created game file.
std::string duplicatebytes(const database& db) {
  std::string out;
  out.reserve(GAMEFILEHEAD);
  appendwords(out, db.duplicates.data(), db.duplicates.size());
  return out;
}

// The existing log is read and rewritten together with the pending text, so appending goes through
// the same whole-file safe write. An existing log that cannot be read stops the write and keeps
// the pending text.
void writelog() {
  if (learndata::pendinglog.empty() || learndata::logpath.empty()) return;
  std::string old;
  std::error_code ec;
  if (std::filesystem::exists(learndata::logpath, ec) && !platform::readwholefile(learndata::logpath, old)) return;
  if (platform::writefilesafely(learndata::logpath, old + learndata::pendinglog)) learndata::pendinglog.clear();
}

// Writes one database's game file and pattern file; false on a failure
// (reported in the engine text).
bool saveone(database& db) {
  // The whole game file is rebuilt: the duplicates table, then the already saved games read back
  // from the current file, then the pending games. The old games are read before the write because
  // the write replaces the file.
  std::string bytes = duplicatebytes(db);
  if (db.savedgames > 0) {
    std::ifstream in(db.gamefile, std::ios::binary);
    std::string games(static_cast<std::size_t>(db.savedgames) * STOREDGAMEBYTES, '\0');
    if (in) {
      in.seekg(GAMEFILEHEAD);
      in.read(games.data(), static_cast<std::streamsize>(games.size()));
    }
    if (!in || static_cast<std::size_t>(in.gcount()) != games.size()) {
      board::addenginetext("Can't open game move database file " + db.gamefile.string() + "\n");
      return false;
    }
    bytes += games;
  }
  for (const storedgame& g : db.pending) bytes.append(reinterpret_cast<const char*>(g.data()), g.size());
  if (!platform::writefilesafely(db.gamefile, bytes)) {
    board::addenginetext("Can't open game move database file " + db.gamefile.string() + "\n");
    return false;
  }
  // From now on readstoredgamefrom finds every game in the file and none in pending.
  db.savedgames = db.games;
  db.pending.clear();

  // The header order is carried word, hash size, games, positions, moves, the same order
  // readpatternfile checks.
  bytes.clear();
  bytes.reserve(PATTERNHEAD + GAMEFILEHEAD + POSITIONBYTES * db.positions.size() + MOVEBYTES * db.moves.size());
  appendword(bytes, db.carried);
  appendword(bytes, LEARNHASHSIZE);
  appendword(bytes, db.games);
  appendword(bytes, static_cast<uint32_t>(db.positions.size()));
  appendword(bytes, static_cast<uint32_t>(db.moves.size()));
  appendwords(bytes, db.buckets.data(), db.buckets.size());
  if constexpr (littleendian) {
    bytes.append(reinterpret_cast<const char*>(db.positions.data()), db.positions.size() * POSITIONBYTES);
    bytes.append(reinterpret_cast<const char*>(db.moves.data()), db.moves.size() * MOVEBYTES);
  } else {
    uint8_t record[POSITIONBYTES];
    for (const positionrecord& r : db.positions) {
      encodeposition(r, record);
      bytes.append(reinterpret_cast<const char*>(record), POSITIONBYTES);
    }
    for (const moverecord& m : db.moves) {
      appendword(bytes, m.next);
      appendword(bytes, m.word);
    }
  }
  if (!platform::writefilesafely(db.patternfile, bytes)) {
    board::addenginetext("Can't open game pattern database file " + db.patternfile.string() + "\n");
    return false;
  }
  return true;
}

// Assigning a fresh database frees every array. logpath and pendinglog are not touched, so a later
// writelog still works.
void releaseall() {
  for (database& db : databases) {
    db = database{};
  }
  learndata::loaded = false;
}

}  // namespace

namespace learndata {

// 0 is the failure answer, since record 0 is never handed out. Hitting the 24-bit cap or running
// out of memory drops all the databases, not just this one.
uint32_t newposition(database& db) {
  if (db.positions.size() >= MAXPOSITIONS) {
    droplearn();
    return 0;
  }
  try {
    db.positions.emplace_back();
  } catch (const std::bad_alloc&) {
    droplearn();
    return 0;
  }
  return static_cast<uint32_t>(db.positions.size() - 1);
}

uint32_t newmove(database& db) {
  // Move numbers are 32-bit, so the array stops short of 2^32 records.
  if (db.moves.size() >= 0xFFFFFFFFu) {
    droplearn();
    return 0;
  }
  try {
    db.moves.emplace_back();
  } catch (const std::bad_alloc&) {
    droplearn();
    return 0;
  }
  return static_cast<uint32_t>(db.moves.size() - 1);
}

// After this, loaded is false, so learning, saving and the queries behave as without databases.
void droplearn() {
  board::addenginetext("Out of memory for the learning database; learning stopped\n");
  releaseall();
}

}  // namespace learndata

// Whatever was loaded before is released first, so a failed load never leaves a mix of old and new
// databases.
bool loadlearn(const std::string& folder) {
  releaseall();
  if (folder.empty()) {
    // No data folder: the databases live in memory only and nothing is
    // read or written (a save reports that it could not write).
    for (database& db : databases) makeempty(db);
    learndata::logpath.clear();
    learndata::loaded = true;
    return true;
  }
  const std::filesystem::path base(folder);
  learndata::logpath = base / "learnlog.txt";
  bool create[LEARNDATABASES] = {};
  // Loading is all or nothing. One refused database, a stop request or an allocation failure
  // releases all three, including those already read.
  try {
    for (int i = 0; i < LEARNDATABASES; ++i) {
      if (learnstop || !loadone(i, base, databases[i], create[i])) {
        releaseall();
        return false;
      }
    }
  } catch (const std::bad_alloc&) {
    releaseall();
    board::addenginetext("Can't malloc duplicates\n");
    return false;
  }
  // Only when all three are good are the missing game files created, so a
  // refused database leaves the folder as it was.
  for (int i = 0; i < LEARNDATABASES; ++i) {
    // A missing game file that cannot be created is only reported. The databases stay loaded and
    // savelearn tries to write that file again.
    if (!create[i] || learnstop) continue;
    std::string error;
    if (!platform::writefilesafely(databases[i].gamefile, duplicatebytes(databases[i]), &error))
      board::addenginetext("Can't create " + databases[i].gamefile.string() + ": " + error + "\n");
  }
  learndata::loaded = true;
  return true;
}

// Each database is saved on its own. A failure or allocation error in one does not stop the
// others, and the log is written in every case.
bool savelearn() {
  if (!learndata::loaded) return false;
  bool all = true;
  for (database& db : databases) {
    try {
      if (!saveone(db)) all = false;
    } catch (const std::bad_alloc&) {
      board::addenginetext("Can't open game move database file " + db.gamefile.string() + "\n");
      all = false;
    }
  }
  writelog();
  return all;
}

// The log is written before the release. releaseall keeps logpath, but writing first is still the
// order that preserves the text.
void freelearn() {
  writelog();
  releaseall();
}

bool learnloaded() { return learndata::loaded; }

// Without a log path (no data folder, or before any load) the text is dropped and not kept.
void learnlog(std::string_view text) {
  if (learndata::logpath.empty()) return;
  learndata::pendinglog.append(text);
}

// These answer 0 for an out-of-range database or when nothing is loaded, and likewise for the two
// counts below.
int learngamecount(int d) { return learndata::loaded && d >= 0 && d < LEARNDATABASES ? static_cast<int>(databases[d].games) : 0; }
int learnpositioncount(int d) {
  return learndata::loaded && d >= 0 && d < LEARNDATABASES ? static_cast<int>(databases[d].positions.size()) : 0;
}
int learnmovecount(int d) {
  return learndata::loaded && d >= 0 && d < LEARNDATABASES ? static_cast<int>(databases[d].moves.size()) : 0;
}

learnstatistics learnstatsrecord() {
  learnstatistics s;
  // The capacity is reported even when nothing is loaded. It is three tables of 262,144 slots
  // each.
  s.duplicatecapacity = 3LL * LEARNHASHSIZE;
  if (!learndata::loaded) return s;
  for (int d = 0; d < LEARNDATABASES; ++d) {
    const database& db = databases[d];
    for (uint32_t v : db.duplicates) s.duplicatesused += v != EMPTYSLOT;
    s.games += db.games;
    s.positions += static_cast<long long>(db.positions.size());
    s.moves += static_cast<long long>(db.moves.size());
    for (std::size_t i = 1; i < db.positions.size(); ++i)
      s.decided += db.positions[i].results[0] + db.positions[i].results[1] > 1;
    // The estimate is the duplicates table plus 8 bytes per move and 32 per position (8 × 4). A
    // fixed amount per database is added below, larger for database 2.
    s.memory += GAMEFILEHEAD + 8LL * (static_cast<long long>(db.moves.size()) + 4LL * static_cast<long long>(db.positions.size()));
    s.memory += d < 2 ? 80004 : 80000 + 1075204;
  }
  return s;
}

long long learnstats() { return learnstatsrecord().memory; }

// ---- stored game records ----

void setlearntext(char (&field)[LEARNTEXT], std::string_view text) {
  const std::size_t n = std::min<std::size_t>(text.size(), LEARNTEXT - 1);
  std::memcpy(field, text.data(), n);
  std::memset(field + n, 0, LEARNTEXT - n);
}

// The scan stops at LEARNTEXT - 1 even when no terminator is present, so the view never runs past
// the field.
std::string_view learntext(const char (&field)[LEARNTEXT]) {
  std::size_t n = 0;
  while (n < LEARNTEXT - 1 && field[n] != '\0') ++n;
  return std::string_view(field, n);
}

// The layout is four 36-byte texts at bytes 0, 36, 72 and 108, the game fields at bytes 144 to
// 153, and from byte 156 three 10-bit moves per word. 360 moves fill 120 words and end exactly at
// byte 636.
void packgame(const learnrecord& r, storedgame& s) {
  s.fill(0);
  const std::string_view texts[4] = {learntext(r.blackname), learntext(r.whitename), learntext(r.gamefile),
                                     learntext(r.eventname)};
  for (int i = 0; i < 4; ++i) std::memcpy(s.data() + 36 * i, texts[i].data(), texts[i].size());
  s[144] = r.winner;
  s[145] = static_cast<uint8_t>(r.gamesize);
  s[146] = static_cast<uint8_t>(r.blackrank);
  s[147] = static_cast<uint8_t>(r.whiterank);
  puthalf(s.data() + 148, r.gameyear);
  s[150] = r.gamemonth;
  s[151] = r.gameday;
  // The count is stored unclamped, while only the first 360 moves are packed. unpackgame relies on
  // this when it truncates.
  puthalf(s.data() + 152, static_cast<uint16_t>(r.entrycount));
  const int moves = std::clamp(r.entrycount, 0, STOREDMOVES);
  for (int i = 0; i < moves; ++i) {
    // The low 9 bits hold the point and bit 9 is set for colour 1. For example, move 4 goes into
    // the word at byte 160 at shift 10, and point 60 with colour 1 packs as 572.
    const uint32_t value = (r.entrypoints[i] & 511u) + (r.entrycolours[i] == 1 ? 512u : 0u);
    uint8_t* w = s.data() + 156 + 4 * (i / 3);
    putword(w, getword(w) | value << (10 * (i % 3)));
  }
}

bool unpackgame(const storedgame& s, learnrecord& r) {
  r = learnrecord{};
  std::memcpy(r.blackname, s.data(), 36);
  std::memcpy(r.whitename, s.data() + 36, 36);
  std::memcpy(r.gamefile, s.data() + 72, 36);
  std::memcpy(r.eventname, s.data() + 108, 36);
  r.blackname[35] = r.whitename[35] = r.gamefile[35] = r.eventname[35] = '\0';
  r.winner = s[144];
  r.gamesize = static_cast<int8_t>(s[145]);
  r.blackrank = static_cast<int8_t>(s[146]);
  r.whiterank = static_cast<int8_t>(s[147]);
  r.gameyear = gethalf(s.data() + 148);
  r.gamemonth = s[150];
  r.gameday = s[151];
  // The count is read as signed 16 bits, so a corrupt high value shows up as negative and is
  // refused.
  const int count = static_cast<int16_t>(gethalf(s.data() + 152));
  // A count above LEARNENTRIES refuses the record. A count between 361 and LEARNENTRIES is
  // accepted, but only 360 moves are unpacked.
  if (r.gamesize < board::MINSIZE || r.gamesize > board::MAXSIZE || count < 0 || count > LEARNENTRIES) return false;
  // Only the first moves are stored; the record holds what is there.
  r.entrycount = std::min(count, STOREDMOVES);
  const int points = r.gamesize * r.gamesize;
  for (int i = 0; i < r.entrycount; ++i) {
    const uint32_t value = getword(s.data() + 156 + 4 * (i / 3)) >> (10 * (i % 3)) & 1023u;
    const int point = static_cast<int>(value & 511u);
    // A point must lie on the record's own board, or be NOSQUARE or PASS. For example, on 9x9 a
    // point of 81 or more is refused unless it is one of those two values.
    if (point >= points && point != board::NOSQUARE && point != board::PASS) return false;
    r.entrypoints[i] = static_cast<uint16_t>(point);
    r.entrycolours[i] = static_cast<uint16_t>(value >> 9);
  }
  return true;
}

// Each of the 159 words is XORed with its own hash key. Applying this twice gives back the
// original, so the same call unscrambles in readstoredgamefrom.
void scramblegame(storedgame& s) {
  for (int i = 0; i < STOREDGAMEWORDS; ++i) {
    uint8_t* w = s.data() + 4 * i;
    putword(w, getword(w) ^ board::hashkeys[static_cast<std::size_t>(i)][0]);
  }
}

// The cap keeps every game number below the 20 bits a position reference has. The game is counted
// at once but stays in pending until savelearn.
bool appendgame(const learnrecord& record, int d) {
  if (!learndata::loaded || d < 0 || d >= LEARNDATABASES) return false;
  database& db = databases[d];
  if (db.games >= MAXGAMES - 1) return false;
  storedgame s;
  packgame(record, s);
  scramblegame(s);
  try {
    db.pending.push_back(s);
  } catch (const std::bad_alloc&) {
    return false;
  }
  ++db.games;
  return true;
}

bool readstoredgamefrom(int d, int n, learnrecord& record) {
  if (!learndata::loaded || d < 0 || d >= LEARNDATABASES) return false;
  const database& db = databases[d];
  if (n < 0 || static_cast<uint32_t>(n) >= db.games) return false;
  storedgame s;
  // Games numbered from savedgames upward exist only in memory. For example, with 5 saved games,
  // game 6 is pending entry 1.
  if (static_cast<uint32_t>(n) >= db.savedgames) {
    s = db.pending[static_cast<std::size_t>(n) - db.savedgames];
  } else {
    std::ifstream in(db.gamefile, std::ios::binary);
    if (!in) return false;
    // For example, game 2 starts at byte 1,048,576 + 2 × 636 = 1,049,848.
    in.seekg(static_cast<std::streamoff>(GAMEFILEHEAD) + static_cast<std::streamoff>(STOREDGAMEBYTES) * n);
    in.read(reinterpret_cast<char*>(s.data()), STOREDGAMEBYTES);
    if (!in || in.gcount() != STOREDGAMEBYTES) return false;
  }
  scramblegame(s);
  return unpackgame(s, record);
}

// Only 9x9 uses database 1. Every other size reads database 0, and the local database 2 needs
// readstoredgamefrom.
bool readstoredgame(int n, learnrecord& record) { return readstoredgamefrom(board::boardsize == 9 ? 1 : 0, n, record); }

// -100 means unknown. Values above 10 are professional dan (13 gives "3 Dan Pro"), 1 to 10 are
// amateur dan, and 0 or below is kyu (-5 gives "5 Kyu", and 0 gives "0 Kyu").
std::string strengthtext(int strength) {
  char text[40];
  if (strength == -100) return "Unknown strength";
  if (strength > 10) {
    std::snprintf(text, sizeof text, "%d Dan Pro", strength - 10);
  } else if (strength > 0) {
    std::snprintf(text, sizeof text, "%d Dan Amateur", strength);
  } else {
    std::snprintf(text, sizeof text, "%d Kyu", -strength);
  }
  return text;
}

int installshippedlearn(const std::filesystem::path& programfolder, const std::filesystem::path& datafolder,
                        std::string* error) {
  int copied = 0;
  std::error_code ec;
  // With either folder unset, nothing is copied and 0 is answered.
  if (programfolder.empty() || datafolder.empty()) return 0;
  for (int i = 0; i < LEARNDATABASES; ++i) {
    const std::filesystem::path from[2] = {programfolder / gamefilenames[i], programfolder / patternfilenames[i]};
    const std::filesystem::path to[2] = {datafolder / gamefilenames[i], datafolder / patternfilenames[i]};
    // A database's two files belong together: copy them only when the
    // user has neither, so a user's own games are never mixed in.
    if (!std::filesystem::is_regular_file(from[0], ec) || !std::filesystem::is_regular_file(from[1], ec)) continue;
    // If the user has either file of a database, that database is left alone. The game file and
    // the pattern file are never overwritten separately.
    if (std::filesystem::exists(to[0], ec) || std::filesystem::exists(to[1], ec)) continue;
    for (int f = 0; f < 2; ++f) {
      std::string bytes, why;
      if (!platform::readwholefile(from[f], bytes, &why) || !platform::writefilesafely(to[f], bytes, &why)) {
        if (error) *error += why + "\n";
        // A half-copied database would be refused at load: take it back.
        if (f == 1) std::filesystem::remove(to[0], ec);
        break;
      }
      // The count is of files written, so a database copied whole adds two.
      ++copied;
    }
  }
  return copied;
}

}  // namespace knowledge
