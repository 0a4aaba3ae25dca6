// The compiled pattern database: its record layouts, the file that holds
// them ("patterns.dat") and the tables the engine matches with.
//
// The layouts are defined here and nowhere else; the pattern compiler in
// editors/patterndb writes them with encodepatterns and the engine reads
// them back with decodepatterns, which refuses a damaged file whole.
//
// File layout, little-endian, no padding: three 16-bit counts (patterns,
// moves, hash entries), the corner, edge and anywhere chain starts (256
// 16-bit entries each), the 44-byte patterns, the 2-byte moves, the 4-byte
// hash entries and the eleven 12-byte file records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace knowledge {

inline constexpr int PATTERNFILES = 11;
inline constexpr int CHAINS = 256;
inline constexpr uint16_t NOENTRY = 0xFFFF;
// Counts are 16-bit with 0xFFFF meaning none, so every table stays below it.
inline constexpr int MAXCOUNT = 0xFFFE;

// The files, in their fixed order; a pattern's file is the range that holds it.
inline constexpr int OBVIOUSFILE = 9;
inline constexpr int ONEPOINTFILE = 10;
extern const char* const patternfilenames[PATTERNFILES];
extern const char* const patternfilecaptions[PATTERNFILES];

// Kinds N C S K I E R P A are 0..8.
inline constexpr int KINDN = 0, KINDC = 1, KINDS = 2, KINDK = 3, KINDI = 4, KINDE = 5, KINDR = 6,
                     KINDP = 7, KINDA = 8;
inline constexpr uint8_t CLASSANYWHERE = 0x00, CLASSEDGE = 0x40, CLASSCORNER = 0x80;

// One pattern, 44 bytes on file. Mask byte r is row r, bit 0x80 >> c column c.
struct newpattern {
  uint8_t notwhite[8];    // the cell may not hold a white stone (nor be off the board)
  uint8_t notblack[8];    // ... a black stone
  uint8_t notempty[8];    // ... be empty
  uint8_t attrcell[8];    // (column << 4) | row; 0xFF ends the list
  uint8_t attrcode[8];    // operator in the top three bits, value in the low five
  uint16_t firstmove;     // NOENTRY: no moves
  uint8_t classbyte;      // bits 6-7 where it stands, bits 0-5 the kind
  uint8_t size;           // W in the high nibble, H in the low: the anchor cell + 1

  int kind() const { return classbyte & 0x3F; }
  int place() const { return classbyte & 0xC0; }
  int width() const { return size >> 4; }
  int height() const { return size & 15; }
};

// One move of a pattern's move tree, 2 bytes on file.
inline constexpr uint8_t MOVESIDE = 0x80;     // played by side 1 (drawn white)
inline constexpr uint8_t MOVESIBLING = 0x40;  // another move of this level follows its line
inline constexpr uint8_t MOVELEAF = 0x20;     // the line ends here
struct pmove {
  uint8_t cell;
  uint8_t flags;          // side, sibling, leaf, category in bits 0-3
  int category() const { return flags & 15; }
  int side() const { return flags >> 7; }
};

struct phash {
  uint16_t pattern;
  uint16_t next;          // NOENTRY ends the chain
};

struct pfile {
  uint16_t count;         // patterns the file held
  uint16_t separators;    // move separators scanned
  uint16_t estimate;      // patterns x 117 + separators x 5
  uint16_t first;         // its first pattern
  uint16_t end;           // one past its last pattern
  uint16_t moves;         // moves read from it
};

struct patterndata {
  std::vector<newpattern> patterns;
  std::vector<pmove> moves;
  std::vector<phash> hash;
  uint16_t hstartc[CHAINS];
  uint16_t hstarte[CHAINS];
  uint16_t hstarta[CHAINS];
  pfile files[PATTERNFILES];

  patterndata();
  // The file whose range holds pattern p; -1 when none does.
  int fileof(int p) const;
};

// The value in points of each move category.
extern const int patternmovevalue[16];

// Number of entries of the move tree starting at first (the count of its
// closing rule reaches 0), or -1 when the tree does not close within the
// table.
int movetreelength(const std::vector<pmove>& moves, int first);
// The next sibling of entry i in the same level; -1 when there is none.
int nextsibling(const std::vector<pmove>& moves, int i);

// The bytes of "patterns.dat".
std::string encodepatterns(const patterndata& data);
// Reads and checks a whole "patterns.dat". On any fault it answers false,
// leaves out untouched and says why in reason.
bool decodepatterns(std::string_view bytes, patterndata& out, std::string& reason);

// The file's expected size for the three counts.
inline long long patternfilesize(long long npatterns, long long nmoves, long long nhash) {
  return 1542 + 44 * npatterns + 2 * nmoves + 4 * nhash + 132;
}

}  // namespace knowledge
