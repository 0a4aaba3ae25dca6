// The search's own playout board and the playout policy built on it.
//
// A playoutboard is one block without pointers: stones, groups with their
// stone chains and liberty counts, the groups next to every empty point, the
// empty-point list, the 3x3 neighbourhood codes, the move history with its
// position hashes and the board's own random generator. A worker copies the
// root board before each playout (copyplayoutboard) and plays it to a scored
// end (playout) without touching the classic engine, without a lock and
// without allocating.
//
// Points are padded cells: (y + 1) * 20 + (x + 1), 0 meaning a pass; cells
// 0..421 exist and every cell outside the current board is off board
// (colour 3). Colours: 0 black, 1 white, 2 empty, 3 off board. Direction
// bits: 1 up (-20), 2 left (-1), 4 right (+1), 8 down (+20).
//
// Invariants after every complete move (checkplayoutboard rebuilds them
// from the stones):
// - group[p] is the first stone of p's group (0 on empty points); the chain
//   from the group id through nextstone visits each stone once and ends at
//   laststone[id]; stones[id] counts it.
// - each liberty of a group is counted once in libs[id] and set in the
//   libmask of exactly one of its stones (the direction towards it).
// - stonemask of a cell: the directions of its black neighbours in the low
//   four bits and of its white ones in the high four (stones of colour c:
//   stonemask >> 4 * c & 15), beside emptymask for the empty ones.
// - nbrgroups[p][c][0..nbrcount[p][c]) on an empty point lists each group
//   of colour c touching p once, in order of arrival.
// - emptylist[0..emptytotal) holds every empty point once;
//   emptylist[emptyindex[p]] == p.
// - code3x3 of a cell is the base-3 code of its eight neighbours (lower
//   right 2187 ... right 1), plus 1 when the cell holds a stone.
//
// Capacity: the history holds MAXHISTORY - 1 moves (hash entries
// 0..MAXHISTORY-1): the game, at most 60 tree moves and a playout of up to
// 2 * 361 moves fit unless the game itself is extremely long; a move that
// would not fit is refused (playoutplay answers false) and a playout whose
// board fills up is scored as at its move limit.
//
// Threads: a board belongs to one thread; the geometry and pattern tables
// are built once at start-up (initplayoutgeometry) and by mcnewgame
// (initedgetable) while no search runs, and only read afterwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace montecarlo {

inline constexpr int CELLS = 422;
inline constexpr int MAXHISTORY = 1444;
inline constexpr int MAXMOVES = MAXHISTORY - 1;  // moves a board can hold
inline constexpr int EMPTY = 2;
inline constexpr int OFFBOARD = 3;
inline constexpr int MAXCANDIDATES = 128;  // rule proposals of one move; see rulecandidates

// Rules codes (as the records and the engine number them).
inline constexpr int MCJAPANESE = 0, MCCHINESE = 2, MCGOE = 3;

// Playout rule codes: which rule chose a move of the history.
enum playoutrule : uint8_t {
  RULEGAME = 0, RULEUCT = 1, RULECAPTURELAST = 2, RULERANDOM = 3, RULESAVEADJACENT = 4, RULEPASS = 5,
  RULEPATTERN = 6, RULELASTMOVEPATTERN = 7, RULECAPTUREANY = 8, RULENAKADESELFATARI = 9,
  RULEATTACKLAST = 10, RULENAKADEKEY = 11, RULEPEEP = 12, RULELADDER = 13, RULESAVE2 = 14,
  RULEATTACK2 = 15, RULECONNECTTWOLIBS = 16, RULEIMPROVEEYE = 17, RULESELFATARIMOVE = 18,
  RULEFALSIFYEYE = 19, RULECAPTURENEIGHBOUR = 20, RULEKILLEYE = 21, RULELASTGOODREPLY = 22,
  RULELASTTWOGOODREPLY = 23, RULESNAPBACK = 24, RULESAVENEIGHBOUR2 = 25, RULEKILL2LAST = 26,
  RULECOUNT = 27
};
// The name of a rule code ("PO random", ...); "" for an unknown code.
const char* playoutrulename(int code);

struct playoutboard {
  // ---- position and incremental tables ----
  int16_t group[CELLS];
  int16_t nextstone[CELLS];
  int16_t nbrgroups[CELLS][2][4];
  uint8_t nbrcount[CELLS][2];
  uint8_t colour[CELLS];
  uint8_t emptymask[CELLS];
  uint8_t stonemask[CELLS];
  uint8_t emptycount[CELLS];
  uint8_t libmask[CELLS];
  uint8_t firstcolour[CELLS];
  int16_t emptyindex[CELLS];
  int16_t code3x3[CELLS];
  int16_t libs[CELLS];
  int16_t stones[CELLS];
  int16_t laststone[CELLS];
  int16_t emptylist[CELLS];
  int16_t captured[CELLS];
  int16_t size;
  int16_t komi;
  int16_t passes[2];
  int16_t colourstones[2];
  int16_t capturecount;
  int16_t amafend;
  int16_t territory[3];
  int16_t emptytotal;
  int kopoint;
  uint8_t tomove;
  uint16_t movecount;
  uint64_t rng;
  // ---- history (entries past movecount are never read) ----
  uint64_t hash[MAXHISTORY];
  int16_t moves[MAXHISTORY];  // point * 2 + colour; a pass is just the colour
  uint8_t rule[MAXHISTORY];
};

// ---- geometry (playoutboard.cpp) ----
extern int8_t cellcolumn[CELLS];
extern int8_t cellrow[CELLS];
extern int8_t distancetable[37][37];
extern int edgeline[CELLS];
// The random move's weight factor by edgeline (initedgetable).
extern float celllineweight[CELLS];
// The shift that takes an empty point's weight class out of its
// patternclass byte (initedgetable): 0 inside, 4 on the first line, 8 in a
// corner or off the board, where it leaves class 0, the unmatched 0.5.
extern uint8_t cellpatternshift[CELLS];
extern const int diroffset[16];
extern int firstliboffset[16];
extern int secondliboffset[16];
extern int8_t maskoffsets[16][4];
extern uint8_t maskbits[16];
extern const uint64_t positionkeys[CELLS][2];  // positionkeys.cpp (generated)
extern const uint64_t positionkeyseed;
extern float innerpatterns[6561][2];  // patterns.cpp
extern float edgepatterns[6561][2];
// The same weights packed for the playout's lookups: per code and side a
// byte, its low four bits the inner table's weight and its high four the
// edge table's, each an index into patternvalue (a 13 KB table stays in the
// first-level cache where the two float tables, 105 KB, do not).
// buildpatterntables fills it from the float tables.
extern uint8_t patternclass[6561][2];
extern float patternvalue[16];

// The eight neighbours in clockwise order from the upper left (the order
// the shape rule of rulecandidates looks at them), and for each 3x3 code
// the mask of the neighbours it leaves empty or off board, bit i for
// ringorder[i]. With ringinner (rebuilt by initedgetable: the neighbours
// that are board points other than corners) a stone's empty neighbours
// come from one lookup.
inline constexpr int ringorder[8] = {-21, -20, -19, 1, 21, 20, 19, -1};
extern uint8_t ringempty[6561];
extern uint8_t ringinner[CELLS];
// The neighbours in ringorder that are board points, corners included
// (rebuilt by initedgetable), and the bits of the four diagonals.
extern uint8_t ringboard[CELLS];
inline constexpr int RINGDIAGONALS = 0x55;
inline int distance(int p, int q) {
  return distancetable[cellrow[p] - cellrow[q] + 18][cellcolumn[p] - cellcolumn[q] + 18];
}
// A point's empty neighbour of lowest direction bit, and the next one
// (the point itself when there is none).
inline int firstempty(const playoutboard& b, int p) { return p + firstliboffset[b.emptymask[p]]; }
// The directions of p's neighbours that hold stones of colour c.
inline int stonesof(const playoutboard& b, int p, int c) { return b.stonemask[p] >> (4 * c) & 15; }
inline int secondempty(const playoutboard& b, int p) { return p + secondliboffset[b.emptymask[p]]; }
inline int padded(int x, int y) { return (y + 1) * 20 + x + 1; }
inline int opposite(int bit) { return bit == 1 ? 8 : bit == 2 ? 4 : bit == 4 ? 2 : 1; }

void initedgetable(int size);
// The column, row, distance and mask tables (initplayoutgeometry calls it).
void initplayoutgeometrytables();

// ---- board (playoutboard.cpp) ----
void initplayoutboard(playoutboard& b, int komi, int size, uint64_t seed);
// A copy that equals a full block copy: everything but the history entries
// below keepfrom, which dst already holds when it is an earlier copy of
// src's game (0: all). A dst whose size or position hash after keepfrom
// moves differs from src's is copied whole. With keepfrom kept, the cells
// past the board's last reachable cell (the right edge beyond its bottom
// row, never read or written for this size) are left as they are, which
// halves a 9x9 copy.
void copyplayoutboard(playoutboard& dst, const playoutboard& src, int keepfrom = 0);
// The cells a board of the given size reads and writes: 0..n-1.
inline int cellsinuse(int size) {
  const int n = (size + 1) * 20 + size + 2;
  return n < CELLS ? n : CELLS;
}
// The board's generator: a 64-bit linear congruential step; v = bits
// 16..47 of the new state, and the value is v scaled into 0..n-1 by a
// multiply and shift (v * n / 2^32): as even as v modulo n, without a
// division on the playout's hottest path.
inline uint32_t playoutrandom(playoutboard& b, uint32_t n) {
  b.rng = b.rng * 2862933555777941757ULL + 3037000493ULL;
  const uint32_t v = static_cast<uint32_t>(b.rng >> 16);
  return static_cast<uint32_t>((static_cast<uint64_t>(v) * n) >> 32);
}
// Plays a move with hashing (0 = pass); false, nothing changed, when the
// history is full.
bool playoutplay(playoutboard& b, int point, int colour);
// Places a stone without legality test or hashing; false, nothing changed,
// when the history is full.
bool playoutplace(playoutboard& b, int point, int colour, bool amaf);
int issuperko(const playoutboard& b);
// What a stone of c on the surrounded empty point p would be: 0 a legal
// move that fills no eye of c (a capture, or a join that keeps a liberty),
// 1 a suicide or the ko retake, 2 an eye of one group of c, 3 an eye of c
// that its diagonals make real. Inline for the random move's scans; the diagonal rule is
// pointclassrest.
int pointclassrest(const playoutboard& b, int p, int c);
inline int pointclass(const playoutboard& b, int p, int c) {
  const int o = 1 - c;
  if (b.nbrcount[p][o] > 0) {
    // A retake of the ko is refused however it would capture.
    if (p == b.kopoint) return 1;
    for (int i = 0; i < b.nbrcount[p][o]; ++i)
      if (b.libs[b.nbrgroups[p][o][i]] == 1) return 0;
    for (int i = 0; i < b.nbrcount[p][c]; ++i)
      if (b.libs[b.nbrgroups[p][c][i]] > 1) return 0;
    return 1;
  }
  if (b.nbrcount[p][c] == 1) return 2;
  return pointclassrest(b, p, c);
}
int isrealeye(const playoutboard& b, int p);
// True when a group of c with three liberties or more touches p: a stone
// of c there keeps two liberties at least.
inline bool joinsfreegroup(const playoutboard& b, int p, int c) {
  bool free = false;
  for (int i = 0; i < b.nbrcount[p][c]; ++i) free |= b.libs[b.nbrgroups[p][c][i]] >= 3;
  return free;
}
// Whether a stone of c at p would stand in atari (1) or not (0). The
// common case, a join to a group of three liberties or more, is answered
// inline; selfatarirest reads the rest.
int selfatarirest(const playoutboard& b, int p, int c);
inline int isselfatari(const playoutboard& b, int p, int c) { return joinsfreegroup(b, p, c) ? 0 : selfatarirest(b, p, c); }
int libgain(const playoutboard& b, int g, int p, int k);
int groupliberties(const playoutboard& b, int g, int* out);
// The distinct opponent groups touching g in the order the chain meets
// them; with maxlibs, only those with at most that many liberties.
int adjacentenemies(const playoutboard& b, int g, int* out, int capacity, int maxlibs = CELLS);
int firstliberty(const playoutboard& b, int g);
// True when c may play p: an empty point of the board that is neither the
// ko point nor a suicide (one empty neighbour, or pointclass 0).
bool playable(const playoutboard& b, int p, int c);
inline bool historyfull(const playoutboard& b) { return b.movecount >= MAXMOVES; }
inline int movepoint(int16_t move) { return move >> 1; }

// The root board of a search: an empty board of the game's size with the
// game's moves (mcmoves) played on it. False when the game does not fit
// the history or holds a move the board cannot play; the board then holds
// the moves that fit.
bool mcrootboard(playoutboard& b, int komi, uint64_t seed);

// ---- checks (playoutverify.cpp; they allocate, tests and tools only) ----
// Rebuilds every incremental table from the stones and compares; "" when
// all agree, else the first differences.
std::string checkplayoutboard(const playoutboard& b);
// The exclusive-or of the keys of the stones on the board.
uint64_t positionhash(const playoutboard& b);
// Plays count playouts, each from a copy of root with the generator state
// carried from one to the next (the first starts at seed), and digests each
// playout's moves, the rule that chose each and its result. A change that
// only makes playouts faster keeps the digest. moves and white, when
// given, receive the playouts' moves and white wins.
uint64_t playoutsdigest(const playoutboard& root, long long count, uint64_t seed, int rules, long long* moves = nullptr,
                        long long* white = nullptr);

// ---- pattern tables (patterns.cpp) ----
void buildpatterntables();
// Enters one ring of eight cells ('+', '@', 'O', 'x') with its weight.
void expandpattern(const char* ring, float (*table)[2], float weight, bool bothcolours);
// The pattern weight of p for the side to move: the edge table on the first
// line, the inner table elsewhere, 0.5 in a corner.
inline float patternweight(const playoutboard& b, int p, int side) {
  const int line = edgeline[p];
  if (line == 0) return 0.5f;
  const int code = b.code3x3[p];
  if (code < 0 || code >= 6561) return 0.5f;
  const int both = patternclass[code][side];
  return patternvalue[both >> ((line == 1) << 2) & 15];
}

// patternweight for an empty point, without a branch.
inline float emptypatternweight(const playoutboard& b, int p, int side) {
  return patternvalue[patternclass[b.code3x3[p]][side] >> cellpatternshift[p] & 15];
}

// The class of p's pattern weight for the side to move (an index into
// patternvalue) for a point that is no corner: 0 is the unmatched 0.5, and
// every other class weighs more than 1, so a test for a matching shape
// needs no weight.
inline int patternshapeclass(const playoutboard& b, int p, int side) {
  return patternclass[b.code3x3[p]][side] >> cellpatternshift[p] & 15;
}

// ---- eye and nakade tests (eyetests.cpp) ----
// The point that spoils (c not to move) or mends (c to move) the eye of c
// at the surrounded empty point p, drawn among the candidates; 0 for none.
int eyefix(playoutboard& b, int p, int c);
// The eye tests look for a point only on the diagonals: an empty one that
// a stone of the other side of the eye touches or that has an empty
// neighbour, or (mending) a stone of the other side in atari. An eye
// without such a diagonal, the common case when a playout's last scans
// walk through both sides' eyes, has no point: answered here without a
// call.
inline int falsifyeye(playoutboard& b, int p) {
  const int s = b.tomove;
  bool open = false;
  for (int m = ringempty[b.code3x3[p]] & ringboard[p] & RINGDIAGONALS; m != 0; m &= m - 1) {
    const int y = p + ringorder[__builtin_ctz(static_cast<unsigned>(m))];
    open |= (b.nbrcount[y][s] | b.emptycount[y]) != 0;
  }
  return open ? eyefix(b, p, 1 - s) : 0;
}
inline int improveeye(playoutboard& b, int p) {
  const int s = b.tomove, o = 1 - s;
  bool open = false;
  for (int m = ringboard[p] & RINGDIAGONALS; m != 0; m &= m - 1) {
    const int y = p + ringorder[__builtin_ctz(static_cast<unsigned>(m))];
    const int colour = b.colour[y];
    open |= (colour == EMPTY) & ((b.nbrcount[y][o] | b.emptycount[y]) != 0);
    open |= (colour == o) & (b.libs[b.group[y]] == 1);
  }
  return open ? eyefix(b, p, s) : 0;
}
int nakadeshape(const playoutboard& b, int p, int c);
int nakadepoint(playoutboard& b, int p, int c);
int selfatarimove(playoutboard& b, int p);

// ---- rule candidates (rulecandidates.cpp) ----
struct candidatelist {
  int count = 0;
  int points[MAXCANDIDATES];
  float weights[MAXCANDIDATES];
  uint8_t codes[MAXCANDIDATES];
  void add(int p, float w, int code) {
    if (p <= 0 || count >= MAXCANDIDATES) return;
    points[count] = p;
    weights[count] = w;
    codes[count] = static_cast<uint8_t>(code);
    ++count;
  }
};
// The proposals of the local rules for the side to move (tactical 1 leaves
// out the ladder escape). At most MAXCANDIDATES are kept: every rule adds
// a few points around the last two moves, far below that.
int rulecandidates(const playoutboard& b, candidatelist& out, int tactical);
void savegroup(const playoutboard& b, int g, candidatelist& out, int tactical);
void save2group(const playoutboard& b, int g, candidatelist& out);
void attack2group(const playoutboard& b, int e, candidatelist& out);

// ---- policy (policy.cpp) ----
// Plays the board to its end with the side to move first; 1 when white
// wins. The playout ends after 2 * size * size moves of its own, when the
// history is full, when one side leads by a third of the board or when
// neither side has a move left.
int playout(playoutboard& b, int rules, int handicap);
int playoutmove(playoutboard& b);
int randommove(playoutboard& b);
float moveweight(const playoutboard& b, int p);
// The same for a board of two moves or more, its pattern weight for the
// side to move given (a caller that has looked it up already).
float moveweightfrom(const playoutboard& b, int p, float pattern);
// The territory count at the move limit: each empty point touching only
// one colour's groups is that colour's, the rest neutral.
void countterritory(playoutboard& b);
// The final score d of a scored board, white's view (d >= 0: white wins).
int playoutscore(const playoutboard& b, int rules, int handicap);

}  // namespace montecarlo
