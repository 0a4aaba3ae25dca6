// The search tree: nodes and their memory, candidates and priors, the
// descent, the workers and their sharing, the search entry.
//
// The tree is a transposition table, one per worker thread: a node is a
// position (hash, side to move, ko point, komi) with up to MAXCHILDREN
// children kept as statistics; a child's node is found again by playing its
// move and looking the new position up. Threads learn from each other
// through deltas (the gains of a well-visited node since its last
// publication) that every other worker adds to its own node.
//
// Which file holds what:
//   treenodes.cpp      node pools, allocation, collection, tables, shared
//                      records, the clean-up between moves
//   nodecandidates.cpp nodecandidates, enginepriors, nodepriors
//   descent.cpp        descend, uctselect, nextcandidate, addtreechild,
//                      bestchild, secondchild, the widening table
//   workers.cpp        mcworker, shouldstop, the deltas, principalline
//   searchentry.cpp    the time budget, mcgenmove, the report, mcshutdown
//
// Proofs: a proven child keeps its kind (illegal, loss, unclear, win) so
// no decision hangs on float rounding of its mean. A proven child's visits
// are PROVENVISITS and its wins its mean x 10^9 (64-bit).
//
// Threads: a node table and node block belong to one worker during a
// search; the engine thread reads them after the workers ended. Shared
// records are written under the classic-engine lock and published by a
// release store; readers follow chains with acquire loads. Deltas: a
// record is fully written before the release store that links it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>

#include "engine/montecarlo/montecarlo.h"
#include "engine/montecarlo/playout.h"

namespace montecarlo {

inline constexpr int MAXCHILDREN = 30;
inline constexpr int NOCHILD = 30;
inline constexpr int MAXCANDS = 362;
inline constexpr int NOCAND = 362;
inline constexpr uint32_t PROVENVISITS = 1000000000u;
inline constexpr int TABLEBUCKETS = 32768;
inline constexpr int MAXWORKERS = 32;
inline constexpr int PLAYOUTBATCH = 500;
inline constexpr uint32_t EXPORTVISITS = 20;
inline constexpr uint32_t EXPORTSTEP = 1;
inline constexpr float UCTCOEFFICIENT = 0.45f;
inline constexpr int MAXDEPTH = 60;

enum prooftype : uint8_t { NOTPROVEN = 0, PROVENILLEGAL = 1, PROVENLOSS = 2, PROVENUNCLEAR = 3, PROVENWIN = 4 };

struct childstats {
  uint32_t visits;
  uint32_t exportedvisits;
  uint64_t wins;
  uint64_t exportedwins;
  float mean;      // 1.1 while unvisited
  float invroot;   // sqrt(1 / visits), 0 while unvisited
  float rave;
  uint8_t proof;   // prooftype
};

struct sharedposition {
  uint64_t hash;
  std::atomic<sharedposition*> next;
  int16_t urgency[CELLS];
  float bonus[CELLS];
  int16_t candresult;
  int16_t score;
  std::atomic<int> refcount;
  int16_t positives;
  int16_t bookflag;
  int16_t ko;
  uint8_t tomove;
};

struct treenode {
  uint64_t hash;
  treenode* next;
  treenode* exportnext;
  sharedposition* shared;
  childstats children[MAXCHILDREN];
  int komi;
  int movenum;
  uint32_t visits;
  uint32_t exportedat;
  float explore;
  uint16_t candpoint[MAXCANDS];
  uint16_t ravevisits[MAXCANDS];
  uint16_t ravewins[MAXCANDS];
  uint16_t exportedravevisits[MAXCANDS];
  uint16_t exportedravewins[MAXCANDS];
  uint8_t prior[MAXCANDS];
  uint16_t candcount;
  uint16_t childcount;
  int16_t ko;
  uint8_t tomove;
  uint8_t inuse;
  uint8_t exported;
  uint8_t enginetried;  // the classic engine was asked about this node and gave no record
};

// Candidate `from`'s point, RAVE counts and prior written over slot `to`.
inline void copycandidate(treenode& n, int to, int from) {
  n.candpoint[to] = n.candpoint[from];
  n.ravevisits[to] = n.ravevisits[from];
  n.ravewins[to] = n.ravewins[from];
  n.exportedravevisits[to] = n.exportedravevisits[from];
  n.exportedravewins[to] = n.exportedravewins[from];
  n.prior[to] = n.prior[from];
}

inline void swapcandidates(treenode& n, int a, int b) {
  std::swap(n.candpoint[a], n.candpoint[b]);
  std::swap(n.ravevisits[a], n.ravevisits[b]);
  std::swap(n.ravewins[a], n.ravewins[b]);
  std::swap(n.exportedravevisits[a], n.exportedravevisits[b]);
  std::swap(n.exportedravewins[a], n.exportedravewins[b]);
  std::swap(n.prior[a], n.prior[b]);
}

inline bool isproven(const childstats& c) { return c.proof != NOTPROVEN; }
inline uint64_t provenwins(float mean) { return static_cast<uint64_t>(static_cast<double>(mean) * PROVENVISITS); }
// Makes a child proven with a mean and the kind it stands for.
void setproven(childstats& c, float mean, prooftype kind);
// A proof for the player of the child from a mean: 0 illegal, up to 0.5 a
// loss, above 0.5 a win.
prooftype proofof(float mean);

struct nodedelta {
  uint64_t hash;
  std::atomic<nodedelta*> next;
  std::atomic<uint64_t> consumed;  // bit t once thread t took it in
  int childcount, candcount, tomove, ko, komi, movenum;
  uint32_t childvisits[MAXCHILDREN];
  uint64_t childwins[MAXCHILDREN];
  uint8_t childproof[MAXCHILDREN];
  int16_t ravevisits[MAXCANDS];
  int16_t ravewins[MAXCANDS];
  uint8_t prior[MAXCANDS];
  uint16_t candpoint[MAXCANDS];
};

// ---- memory (treenodes.cpp) ----
// One cache line or more each: a worker writes its own block's counters on
// every allocation, which must not slow the worker beside it.
struct alignas(64) nodeblock {
  treenode* nodes = nullptr;
  uint64_t size = 0;
  uint64_t fresh = 0;  // nodes from here on were never handed out
  treenode* freelist = nullptr;
  uint64_t freecount = 0;
  uint64_t attempts = 0, collections = 0, failures = 0;
  int cursor = 0;
  treenode** table = nullptr;  // TABLEBUCKETS heads
  treenode* exporthead = nullptr;
};
extern nodeblock nodeblocks[MAXWORKERS];
extern uint64_t poolnodes;            // N per processor slot
extern uint64_t sharedrecords;        // N / 4
extern uint64_t deltarecords;         // N / 10, 0 with one processor
extern nodedelta* deltapool;
extern sharedposition* sharedpool;
extern std::atomic<uint64_t> sharedfree;
extern std::atomic<uint64_t> sharedskips;  // evaluations skipped (no classic choice or no record)
// Bytes of one node and one shared record (for the budget arithmetic).
std::size_t nodebytes();
// Allocates the pools at the first call; false when memory runs out, with
// nothing left allocated. The budget is clamped to half the physical memory.
bool allocnodes();
bool poolsexist();
void freepools();
void resetpools();
treenode* allocnode(int t);
void collectgarbage(int t);
void freenode(int t, treenode* n);
treenode* newnode(playoutboard& b, int t, int rules);
treenode* findnode(const playoutboard& b, int t);
bool nodematches(const treenode& n, const playoutboard& b);
bool findshared(const playoutboard& b, treenode& n, int rules);
sharedposition* allocshared();
void attachshared(treenode& n, sharedposition* s);
void entershared(sharedposition* s);
void cleanupnodes(int gamemoves);
int countnodes(int t);
inline uint64_t boardhash(const playoutboard& b) { return b.hash[b.movecount]; }

// ---- candidates and priors (nodecandidates.cpp) ----
void nodecandidates(playoutboard& b, treenode& n, int rules);
void enginepriors(const playoutboard& b, treenode& n, int handicap, int rules);
void nodepriors(const playoutboard& b, treenode& n, int rules, int initial);

// ---- descent (descent.cpp) ----
extern uint32_t widening[MAXCHILDREN + 1];
void buildwidening();
float ravebeta(uint32_t visits);
void descend(playoutboard& b, int handicap, int rules, int t, uint32_t threshold);
int uctselect(const treenode& n);
int nextcandidate(const treenode& n);
int addtreechild(treenode& n, int j);
int bestchild(const treenode& n);
int secondchild(const treenode& n, int best, uint32_t bestvisits);
float nodeexplore(uint32_t visits);
uint32_t expansionthreshold(int t, int size);

// The move of a search: a proven win first, else the searched child with
// the most wins, a proven non-win only when nothing else is left.
int choosemove(const treenode& root);
// True when the board's last move is the other side's pass.
bool opponentpassed(const playoutboard& b);
// The child to play instead of the chosen one when the opponent has just
// passed: the pass, unless the chosen move shows a clear gain over it in
// the search. A move that only fills (its own area under territory
// counting, its own eyes, a point the count gives either way) is no gain,
// and a won or lost game ends at once instead of being filled in.
int passafterpass(const treenode& root, const playoutboard& rootboard, int chosen);
// Makes the pass candidate a child of the root after the opponent's pass,
// so that the search weighs it against every move.
void addpasschild(treenode& root);
// True when more than budget milliseconds have passed since start.
bool overtime(std::chrono::steady_clock::time_point start, long long budget);

// ---- workers (workers.cpp) ----
struct workerargs {
  int rules = MCCHINESE;
  int handicap = 0;
  long long budget = 0;
  int thread = 0;
  const playoutboard* root = nullptr;
  int reportflags = 0;
  int level = 6;
  long long playoutlimit = 0;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();  // the move's start
};
struct alignas(64) workerstate {
  std::atomic<int> running{0};
  std::atomic<long long> playouts{0};
  std::atomic<uint64_t> published{0}, matched{0}, fromdeltas{0}, deltafailures{0};
};
extern workerstate workers[MAXWORKERS];
extern std::atomic<long long> moveplayouts;
extern uint64_t seedoverride;  // tests: a fixed root seed when not 0
void mcworker(workerargs args);
bool shouldstop(int t, std::chrono::steady_clock::time_point start, long long budget, const treenode* root);
void sharedeltas(int t);
void importdeltas(int t);
void resetdeltas();
void setsearchworkers(int count);
// The line of best moves in thread 0's tree (engine points, board::PASS
// for a pass); the first ply's win rate and the root's visits.
int principalline(const playoutboard& root, int* points, int capacity, float& winrate, long long& games);

}  // namespace montecarlo
