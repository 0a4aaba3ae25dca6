// The tactical reader: can a string be captured (and by which first move),
// or can it be saved.
//
// Contract: readtactics reads one target group by a non-recursive
// depth-first search on the engine board, playing and taking back reading
// moves (reading.h). Every move it plays is taken back before it returns:
// the board, movecount, kopoint and every group table are as before; only
// readhash is zeroed at the start of a reading (the cache keys are relative
// to the start position), the dependency records of the item grow, and the
// move-list entries above movecount hold scratch candidates.
//
// The reader is not re-entrant: its per-depth tables, the scratch candidate
// list (tables.h), readhash and the result cache exist once. Engine thread
// only, or a Monte Carlo worker holding the classic-engine lock. No
// generator or evaluation step calls readtactics.
//
// Which file holds what:
//   readersearch.cpp   the search loop, the cache, tryread, readline*
//   readereval.cpp     node evaluation, candidate selection, ko tests
//   readerattack.cpp   the attacker's generator and its two-liberty attack
//   readergeneral.cpp  the attacker's general candidates
//   readerdefend.cpp   the owner's generator, its direct lists, quickcapture
//   readerliberty.cpp  the owner's liberty moves
//   readerneighbour.cpp the owner's attacks on a neighbouring enemy group
#pragma once

#include <cstdint>

#include "engine/board/tables.h"

namespace board {

// ---- capacities ----
// maxdepth is capped at READMAXDEPTH; a generator at depth n writes the
// range of depth n+1, so 71 entries cover depth 66 with room to spare.
inline constexpr int READMAXDEPTH = 65;
inline constexpr int READDEPTHS = 71;     // candfirst, candend
inline constexpr int READBUDGETS = 69;    // depthbudget
inline constexpr int READRESULTS = 72;    // per-depth results
inline constexpr int READCACHESLOTS = 256;
// Generators never fill more entries than this; appends beyond it are
// dropped (the candidate tables have two spare entries).
inline constexpr int CANDLIMIT = 498;
// Candidate ranges are written into the move list; writes stop short of
// its end (the node evaluation already judges ranges past 1900 as won).
inline constexpr int CANDMOVEROOM = MOVELIST - 1;
inline constexpr int8_t CACHEEMPTY = 5;

static_assert(CANDLIMIT <= CANDIDATES);
static_assert(READMAXDEPTH + 3 <= READBUDGETS && READMAXDEPTH + 3 <= READDEPTHS);

struct readcacheentry {
  int8_t result;       // 1 or -1; CACHEEMPTY for an empty slot
  uint32_t hash[2];    // readhash when stored
  int ko;              // kopoint when stored
  int side;            // side to move when stored
};

// ---- reader state (one reading at a time) ----
extern int candfirst[READDEPTHS];
extern int candend[READDEPTHS];
extern int depthbudget[READBUDGETS];
extern int readnodecount;   // moves played by the current reading
extern int readnodes;       // moves played since the move choice reset it
extern int readresult[READRESULTS];
extern readcacheentry readcache[READCACHESLOTS];
// The item whose reading is in progress (NOGROUP when none): the groups
// the generators and the capture tests look at are noted as its
// dependencies.
extern int readingitem;

// While it lives, what the reader's helpers read is noted for item (NOGROUP:
// for nobody). A reading sets it; a stage that asks a capture test directly
// (cancaptureback, lastlibertytest, quickcapture) outside a reading sets it
// for the group it judges.
struct readingfor {
  int saved;
  explicit readingfor(int item) : saved(readingitem) { readingitem = item; }
  ~readingfor() { readingitem = saved; }
  readingfor(const readingfor&) = delete;
  readingfor& operator=(const readingfor&) = delete;
};

// Level tables of the candidate selection, indexed by playlevel.
extern const int readfloor[7];
extern const int readdepthcut[7];
extern const int readmargin[7];

// ---- the search (readersearch.cpp) ----

// 1 when the owner of group does not win (the target is captured), 0 when
// it lives. side moves first; kocolour may make ko captures (2: neither).
int readtactics(int group, int maxdepth, int budget, int escapelibs, int width, int side,
                int item, uint16_t& firstmove, int kocolour);

// Plays colour at point, reads the group on target, takes the move back:
// 1 captured, 0 not captured or the trial move illegal.
int tryread(int point, int colour, int target, int side, int kocolour, int maxdepth,
            int budget, int escapelibs, int item);

// The owner's and the attacker's candidates at the start position as a new
// pool list (the caller frees it); ENDLIST when there is none. The groups
// the generators look at are noted for item (without one, for the reading
// in progress, if any): a judgement built on the list is renewed when one
// of them changes.
uint16_t readlinedefend(int group, int item = NOGROUP);
uint16_t readlineattack(int group, int item = NOGROUP);

int cacheslot();
void cachestore(int result, int side);

// ---- node evaluation and selection (readereval.cpp) ----
int nodeeval(int anchor, int escapelibs, int side, int owner, int n, int item, int& libest,
             int& libest2, int maxdepth, int& result, int kocolour, int nodebudget);
void selectcandidates(int count, int kocolour, int n, int width, int side, int g,
                      int escapelibs);
int kocapture(int point, int colour);
int cancaptureback(int group, int kocolour = 2);
int lastlibertytest(int p, int& side);

// ---- the attacker (readerattack.cpp, readergeneral.cpp) ----
void attacknode(int n, int anchor, int side, int item, int escapelibs, int kocolour, int width);
int twolibattack(int n, int g, int item, int kocolour);
int throwin(int a, int b, int owner);
void attackgeneral(int n, int side, int g, int item, int escapelibs, int kocolour);

// ---- the owner (readerdefend.cpp, readerliberty.cpp, readerneighbour.cpp) ----
void defendnode(int n, int anchor, int group, int side, int item, int escapelibs, int kocolour,
                int width, int libest, int libest2);
int savefromlast(int n, int g, int last, int side);
void atarilist(int n, int kocolour, int side, int g, int item);
int libertygain(int e, uint16_t libs, int p);
int quickcapture(int g, int limit, int item, int& estimate2);
int weakneighbour(int g, int e, int slack, int& estimate, int item);
int twolibneighbour(int g, int e, int& count, int side);
int defencevalue(int p, int colour, int kocolour);
int shapemoves(int g, int count);
int libertymoves(int g, int count, int libest, int escapelibs, int item, int kocolour);
int attackneighbour(int g, int w, int e, int count, int libest, int libest2, int est, int side,
                    int item, int kocolour);

}  // namespace board
