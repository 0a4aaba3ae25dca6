// Definitions of the engine board's tables (see tables.h for their meaning).
#include "engine/board/tables.h"

#include <array>

namespace board {

// Geometry.
int16_t boardsize = 19;
int lastsize = -1;
// Starts at 19 * 19, the largest board, to match boardsize above; scanend starts at the same 361.
int16_t boardpoints = 361;
uint8_t pointx[POINTTABLE];
uint8_t pointy[POINTTABLE];
uint8_t pointline[POINTTABLE];
uint8_t pointfar[POINTTABLE];
uint8_t nbrclass[POINTTABLE];
// End of each class's neighbour run; only the entries at class starts are read.
const uint8_t nbrend[CLASSTABLE] = {2,  2,  4,  4,  6,  6,  8,  8,  11, 11, 11, 14, 14,
                                    14, 17, 17, 17, 20, 20, 20, 24, 24, 24, 24, 28, 28,
                                    28, 28, 32, 32, 32, 32, 36, 36, 36, 36, 40, 40, 40,
                                    40, 44, 44, 44, 44, 48, 48, 48, 48, 52, 52, 52, 52};
// Unlike the fixed run ends beside them, these offsets are filled for the current size when the
// geometry is built.
int nbroffset[CLASSTABLE];
// End of each class's diagonal run: 1 long in the corners, 2 on the edges, 4 inside.
const uint8_t diagend[CLASSTABLE] = {1,  1,  3,  3,  5,  5,  7,  7,  10, 10, 10, 13, 13,
                                     13, 16, 16, 16, 19, 19, 19, 24, 24, 24, 24, 28, 28,
                                     28, 28, 32, 32, 32, 32, 36, 36, 36, 36, 40, 40, 40,
                                     40, 44, 44, 44, 44, 48, 48, 48, 48, 52, 52, 52, 52};
int diagoffset[CLASSTABLE];
int16_t nbrsteps[4];
int gapclass[GAPTABLE];
int16_t scanfirst = 0;
int16_t scanend = 361;
int deadshapes4[DEADSHAPES4][3];
int deadshapes5[DEADSHAPES5][4];
int deadshapes6[DEADSHAPES6][5];

// Per-point board state.
uint16_t pointgroup[POINTTABLE];
uint8_t emptynbrs[POINTTABLE];
uint8_t colornbrs[POINTTABLE * 2];
uint16_t emptynbrlist[POINTTABLE];
uint16_t libgroups[POINTTABLE * 2];
uint16_t readpoints[POINTTABLE];

// Move list.
int16_t movesquare[MOVELIST];
uint8_t movecolor[MOVELIST];
// Holds kopoint as it stood before move n; quickplay saves it even for a pass or a refused move,
// and quickundo always restores it.
uint16_t savedko[MOVELIST];
// The groups a merge replaced, listed so that quickundo can cut the joined stone chain at each
// part's first stone.
uint16_t movemerged[MOVELIST];
uint16_t movecaptured[MOVELIST];
// The liberties and enemies a stone added to its single friend group, which quickundo takes away
// again.
uint16_t movelibs[MOVELIST];
uint16_t moveenemies[MOVELIST];
// Stones are move numbers: a group's chain links the moves that placed them, and -1 ends it.
int16_t nextstone[MOVELIST];
uint8_t moverefused[MOVELIST];
uint64_t movehash[HASHRECORDS][HASHSLOTS];
int movecount = 0;
uint16_t kopoint = NOSQUARE;

// Group rows.
uint16_t groupcount = 0;
uint8_t groupinuse[GROUPSLOTS];
uint8_t groupcolor[GROUPSLOTS];
uint16_t groupsize[GROUPSLOTS];
int16_t groupfirst[GROUPSLOTS];
uint16_t libcount[GROUPSLOTS];
uint16_t grouplibs[GROUPSLOTS];
uint16_t enemygroups[GROUPSLOTS];
uint8_t tactstatus[GROUPSLOTS];
uint16_t attackpoint[GROUPSLOTS];
uint16_t defendpoint[GROUPSLOTS];
uint8_t groupstatus[GROUPSLOTS];
int8_t groupvalue[GROUPSLOTS];
uint16_t grouparmy[GROUPSLOTS];
uint16_t deadowner[GROUPSLOTS];
uint16_t grouplinks[GROUPSLOTS];
uint8_t savedstatus[GROUPSLOTS];
uint16_t savedarmy[GROUPSLOTS];

// Reading bookkeeping.
uint32_t readhash[2];

namespace {
// Fixed random keys: splitmix64 from a constant seed, the same every run.
constexpr std::array<std::array<uint32_t, 2>, 362> makehashkeys() {
  std::array<std::array<uint32_t, 2>, 362> keys{};
  uint64_t state = 0x42524F56414E4B45ull;
  for (auto& row : keys) {
    for (auto& key : row) {
      state += 0x9E3779B97F4A7C15ull;
      uint64_t z = state;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      key = static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
    }
  }
  return keys;
}
}  // namespace

// There are 362 rows, for points 0..361; quickplay and quickundo stop at PASS before hashing, so
// row 362 is never needed there.
const std::array<std::array<uint32_t, 2>, 362> hashkeys = makehashkeys();
uint16_t readdeps[READITEMS];
int playcount = 0;

// Candidate list.
uint16_t candpoint[CANDIDATES];
int candscore[CANDIDATES];
int candcount = 0;

int addcandidate(int point, int score) {
  // A negative or full count refuses the candidate without writing anything.
  if (candcount < 0 || candcount >= CANDIDATES) return 0;
  candpoint[candcount] = static_cast<uint16_t>(point);
  candscore[candcount] = score;
  ++candcount;
  return 1;
}

// Game bookkeeping.
int16_t changedpoints[CHANGEDCAP];
int changedcount = 0;
int prisoners[2];
int passscore = 0;
int stonevaluetotal = 0;
// Colour 0 counts as -1 and colour 1 as +1.
const int coloursign[2] = {-1, 1};
uint16_t splitpoints = ENDLIST;
int limitdetail = 0;

void addchangedpoint(int point) {
  if (changedcount < CHANGEDCAP) changedpoints[changedcount++] = static_cast<int16_t>(point);
}

}  // namespace board
