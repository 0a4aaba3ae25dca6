// The learning databases: stored games and the positions met in them.
//
// Three databases: 0 for 19x19 games (and other sizes but 9x9), 1 for 9x9
// games, 2 for the games the user has the engine learn from the game window.
// Each is a game file and a pattern file in the per-user data folder:
//
//   database  game file          pattern file
//   0         "gamedb.dat"       "learn.dat"
//   1         "gamedb9.dat"      "learn9.dat"
//   2         "gamedblocal.dat"  "learnlocal.dat"
//
// plus the shared log "learnlog.txt". All integers in the files are
// little-endian.
//
// Game file: the duplicates table (262,144 32-bit game signatures,
// 0x7FFFFFFF an empty slot), then the stored game records of 636 bytes
// each, scrambled. Its length is 1,048,576 + 636 n; the number of games n
// stands in the pattern file's header.
//
// Pattern file: a header of five words (a word carried unchanged, the hash
// size 262,144, games, position records, move records, both counts with
// the unused record 0), the 262,144 bucket heads, the position records (32
// bytes) and the move records (8 bytes): 20 + 1,048,576 + 32 P + 8 M bytes.
//
// Contract:
// - loadlearn reads all three databases whole and checks them (exact
//   sizes, every link and count, every bucket and move list walked within
//   its bound); one bad file refuses them all and the engine works without
//   them: learning does nothing and every query answers as for an empty
//   database. Missing files are an empty database and no failure; the
//   missing game files are created at once.
// - Nothing is written between loadlearn and savelearn: learned positions,
//   the duplicates table and appended games are kept in memory. savelearn
//   writes each database's two files whole through the safe-save helper,
//   each database on its own, and reports every failure. readstoredgame
//   finds games appended since the last save in memory.
// - The log is kept in memory too and appended to "learnlog.txt" by
//   savelearn and freelearn.
//
// Engine thread only (learning, queries, load, save, free); the lookahead's
// lookuplearned runs inside the classic-engine lock.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/knowledge/learnrecord.h"

namespace knowledge {

inline constexpr int LEARNDATABASES = 3;
inline constexpr int LEARNHASHSIZE = 262144;              // buckets and duplicate slots
inline constexpr int GAMEFILEHEAD = LEARNHASHSIZE * 4;    // the duplicates table in bytes
inline constexpr int STOREDGAMEBYTES = 636;               // 159 words
inline constexpr int STOREDGAMEWORDS = 159;
inline constexpr int STOREDMOVES = 360;                   // moves kept in a stored game
inline constexpr int PATTERNHEAD = 20;
inline constexpr int POSITIONBYTES = 32;
inline constexpr int MOVEBYTES = 8;
inline constexpr uint32_t EMPTYSLOT = 0x7FFFFFFF;
// A position's next link has 24 bits and a reference game 20 bits.
inline constexpr uint32_t MAXPOSITIONS = 1u << 24;
inline constexpr uint32_t MAXGAMES = 1u << 20;
inline constexpr uint16_t RESULTCAP = 65500;              // result and tenuki counts stop here
inline constexpr uint32_t MOVECOUNTCAP = (1u << 22) - 1;  // a move's count stops here
inline constexpr int MAXLEARNPATH = 1024;

// One position record, laid out as on file (32 bytes, little-endian), so a
// little-endian machine reads and writes the arrays whole.
struct positionrecord {
  uint32_t link = 0;        // bits 0-23 next record of the bucket, 24-31 check byte
  uint32_t word1 = 0;       // the position's second hash word
  uint32_t firstmove = 0;   // first move record, 0 none
  uint32_t reference = 0;   // bits 0-2 transform, 3-11 move number, 12-31 game number
  uint16_t tenuki[2] = {};  // per colour of the record's frame
  uint16_t results[3] = {}; // black won, white won, draw (in the record's frame)
  int8_t strength = 0;      // strongest player who made the last move into it
  uint8_t unused27 = 0;
  uint8_t regionclass = 0;  // 0 whole board, 1 corner, 2 half board
  uint8_t unused29[3] = {};
  uint32_t next() const { return link & 0xFFFFFF; }
  uint8_t check() const { return static_cast<uint8_t>(link >> 24); }
};

// One move record (8 bytes on file).
struct moverecord {
  uint32_t next = 0;   // next move of the position, 0 ends
  uint32_t word = 0;   // bits 0-21 count, 22 colour, 23-31 point
  uint32_t count() const { return word & 0x3FFFFF; }
  int colour() const { return static_cast<int>((word >> 22) & 1); }
  int point() const { return static_cast<int>(word >> 23); }
};

static_assert(sizeof(positionrecord) == POSITIONBYTES && offsetof(positionrecord, strength) == 26 &&
              offsetof(positionrecord, regionclass) == 28);
static_assert(sizeof(moverecord) == MOVEBYTES);

using storedgame = std::array<uint8_t, STOREDGAMEBYTES>;

struct learnstatistics {
  long long duplicatecapacity = 0;
  long long duplicatesused = 0;
  long long games = 0;
  long long positions = 0;   // records, record 0 included, over the three databases
  long long moves = 0;
  long long decided = 0;     // positions seen in more than one decided game
  long long memory = 0;      // bytes
};

// ---- files (learnfiles.cpp) ----
// Set from any thread to make a running loadlearn give up at its next step
// (answering false): an engine that is asked to end while it starts need
// not read its databases first. Cleared by whoever starts the engine.
extern std::atomic<bool> learnstop;
// Loads the databases from the data folder; false when one was refused or
// memory ran out (the engine then works without them; the engine text
// names the file and the reason). Frees what was loaded before.
bool loadlearn(const std::string& folder);
// Writes every database; false when any file could not be written (each
// failure is in the engine text) or the databases are not loaded.
bool savelearn();
void freelearn();
bool learnloaded();
learnstatistics learnstatsrecord();
// Memory the loaded databases use, in bytes (the Monte Carlo budget).
long long learnstats();
// Adds a line to the learning log (written out by savelearn and freelearn).
void learnlog(std::string_view text);
// Games in a database (0 when not loaded).
int learngamecount(int database);
int learnpositioncount(int database);
int learnmovecount(int database);

// Stored game records.
void packgame(const learnrecord& record, storedgame& stored);
// False for a damaged record (a move that is no point of its board, a bad
// size or count); the record is then unusable.
bool unpackgame(const storedgame& stored, learnrecord& record);
void scramblegame(storedgame& stored);
// Appends the record as a stored game of the database (in memory until
// savelearn); false when the database cannot take more games.
bool appendgame(const learnrecord& record, int database);
// Reads stored game n of the current board size's database (9x9: 1, else
// 0); false when there is no such game or it is damaged.
bool readstoredgame(int n, learnrecord& record);
bool readstoredgamefrom(int database, int n, learnrecord& record);

// The text of a strength: "%d Dan Pro", "%d Dan Amateur", "%d Kyu",
// "Unknown strength".
std::string strengthtext(int strength);

// ---- positions and queries (learnpositions.cpp) ----
inline constexpr int MAXSEEN = 361;   // entries movesseen can give

struct seenmove {
  int16_t point = 0;
  int32_t count = 0;
};

// What the last learnfromgame did, for the tools and tests.
struct learnreport {
  int database = -1;
  int firstposition = 0;  // the setup count
  int stopped = 0;        // the value of i where the loop ended
  bool endedearly = false;// the loop ended at a new position (position `stopped` learned)
  int tried = 0;
  int newpositions = 0;
  int newmoves = 0;
};
const learnreport& lastlearnreport();

int storeposition(int database, int game, int move, int result, int laststrength, int moverstrength, int region,
                  int regionclass);
int learnposition(int database, int game, int move, int result, int laststrength, int moverstrength,
                  int previouscorner, int* outcorner);
// Learns the game on the engine board; 1 learned, 0 refused.
int learnfromgame(const learnrecord& record, int local);
// Replays the record on the engine board and learns it; 1 learned, 0 not.
// `replayed` (when given) tells whether the engine's game was replaced.
int addgame(const learnrecord& record, bool* replayed = nullptr);
// 1 a duplicate, 2 the duplicates table has no room, 0 new (and recorded).
int isduplicate(const learnrecord& record, int database);
// The moves seen in the current position for the colour (at most MAXSEEN).
int movesseen(int colour, seenmove* entries, int* strength, int* results, int* gamenumber);
int isfusekimove(int point, int colour);
int gameofposition(int colour, learnrecord& record);
// The whole-board record of a move's 64 hash slots in any database (the
// last database that has it), or null.
const positionrecord* lookuplearned(const uint64_t* slots);
int positionreport(int colour, int region, char* labels, char label, int regionclass);
// Clears the 363 labels and marks the learned moves of the corners and the
// half boards (19x19 boards only).
void marklearnedmoves(int colour, char* labels);

// Transforms a point of a board of the size by transform t (bit 3 mirrors
// y, bit 2 mirrors x, then bit 1 exchanges x and y) and back.
int transformpoint(int point, int t, int size);
int untransformpoint(int point, int t, int size);

// ---- shipped databases ----
// Copies the shipped database files found in the program folder into the
// data folder where they are missing (never overwriting). Answers the
// number of files copied; failures go to `error`.
int installshippedlearn(const std::filesystem::path& programfolder, const std::filesystem::path& datafolder,
                        std::string* error = nullptr);

}  // namespace knowledge
