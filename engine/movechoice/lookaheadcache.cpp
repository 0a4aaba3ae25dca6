// The lookahead's caches, its clock, its counters and the expected
// sequences of the candidates.
#include <algorithm>
#include <chrono>

#include "engine/board/listpool.h"
#include "engine/movechoice/lookahead.h"

namespace movechoice {

using namespace board;

// Two ways per slot. A key picks its slot by its low bits and is checked by its high 32 bits, so
// two keys that agree in both share one entry.
resultentry resultcache[CACHESLOTS][2];
leafentry leafcache[CACHESLOTS][2];
const int lookaheadwidth[7] = {1, 1, 1, 2, 10, 10, 10};
const int quiescencedepth[7] = {0, 0, 1, 1, 2, 2, 2};
// Per point, the head of a list in the list pool, or ENDLIST when the point has no sequence.
uint16_t expectedsequences[POINTTABLE];
long long lookaheadnodes = 0;
long long lookaheadleaves = 0;
bool lookaheadtimeout = false;

namespace {

// The mask works only while CACHESLOTS is a power of two.
int slotof(uint64_t key) { return static_cast<int>(key & (CACHESLOTS - 1)); }
uint32_t checkof(uint64_t key) { return static_cast<uint32_t>(key >> 32); }

// The sequences start empty before the first new game.
const bool sequencesempty = [] {
  // Runs during static initialisation, so every head reads ENDLIST rather than zero before any
  // game starts.
  for (uint16_t& list : expectedsequences) list = ENDLIST;
  return true;
}();

}  // namespace

long long tickcount() {
  using namespace std::chrono;
  // The steady clock cannot jump back, so differences between readings never go negative.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {

// The choice's hard limit (0: none), the last reading of the clock, the
// node count then, and the longest stretch between two readings at most
// two nodes apart (readings further apart span nodes that did not read it).
long long choicehard = 0, lastreading = 0, lastreadingnodes = 0, sloweststretch = 0;

}  // namespace

// Resets the slowest stretch, so the margin of the hard limit is learnt afresh for each choice.
void startchoiceclock(long long hardlimit) {
  choicehard = hardlimit;
  lastreading = tickcount();
  lastreadingnodes = lookaheadnodes;
  sloweststretch = 0;
}

void stopchoiceclock() { choicehard = 0; }

bool outoftime(long long deadline) {
  const long long now = tickcount();
  // Example: a reading at 100 ms with 50 nodes, then one at 130 ms with 51 nodes, gives a stretch
  // of 30. With a hard limit of 1000, a reading at 980 already answers true, because the next
  // reading could land past 1000.
  if (lookaheadnodes - lastreadingnodes <= 2) sloweststretch = std::max(sloweststretch, now - lastreading);
  lastreading = now;
  lastreadingnodes = lookaheadnodes;
  return now > deadline || (choicehard > 0 && now + sloweststretch > choicehard);
}

void clearresultcaches() {
  for (auto& slot : resultcache)
    for (resultentry& e : slot) e = resultentry{0, 0, 0.0f, static_cast<uint16_t>(PASS), CACHEEMPTY};
  for (auto& slot : leafcache)
    for (leafentry& e : slot) e = leafentry{0, 0, 0, 0};
}

// Returns each point's list to the pool but leaves the head values as they were.
void clearexpectedsequences() {
  for (uint16_t& list : expectedsequences) freelist(list);
}

void newlookaheadtables() {
  clearresultcaches();
  // Sets the heads to ENDLIST without freeing any nodes.
  for (uint16_t& list : expectedsequences) list = ENDLIST;
  lookaheadnodes = 0;
  lookaheadleaves = 0;
  lookaheadtimeout = false;
}

// A move count outside the hash records falls back to record 0. Adding colour gives the same
// position different keys for the two sides to move.
uint64_t positionkey(int colour) {
  const int n = movecount >= 0 && movecount < HASHRECORDS ? movecount : 0;
  return movehash[n][0] + static_cast<uint64_t>(colour);
}

// Way one keeps the deeper result. An equal key and depth there is overwritten. Otherwise a result
// no deeper than way one goes to way two. A deeper one takes way one and pushes the old entry into
// way two, unless both share a key; then the shallower result of that position is dropped.
void storeresult(uint64_t key, uint8_t type, int value, double depth, int move) {
  resultentry* slot = resultcache[slotof(key)];
  const resultentry fresh{checkof(key), value, static_cast<float>(depth), static_cast<uint16_t>(move), type};
  resultentry& one = slot[0];
  resultentry& two = slot[1];
  if (one.type != CACHEEMPTY && one.key == fresh.key && one.depth == fresh.depth) {
    one = fresh;
  } else if (one.type == CACHEEMPTY) {
    one = fresh;
  } else if (fresh.depth <= one.depth) {
    two = fresh;
  } else {
    if (one.key != fresh.key) two = one;
    one = fresh;
  }
}

// Way one is probed first, so when both ways hold the key the deeper result is returned.
const resultentry* proberesult(uint64_t key) {
  const resultentry* slot = resultcache[slotof(key)];
  for (int way = 0; way < 2; ++way)
    if (slot[way].type != CACHEEMPTY && slot[way].key == checkof(key)) return &slot[way];
  return nullptr;
}

// The match on store ignores rootpoint, but a probe also needs rootpoint to match. So a second
// rootpoint for the same key overwrites way zero.
void storeleaf(uint64_t key, int value, int rootpoint) {
  leafentry* slot = leafcache[slotof(key)];
  const leafentry fresh{checkof(key), value, static_cast<uint16_t>(rootpoint), 1};
  if (slot[0].valid && slot[0].key == fresh.key) slot[0] = fresh;
  else if (!slot[0].valid) slot[0] = fresh;
  else slot[1] = fresh;
}

const leafentry* probeleaf(uint64_t key, int rootpoint) {
  const leafentry* slot = leafcache[slotof(key)];
  for (int way = 0; way < 2; ++way)
    if (slot[way].valid && slot[way].key == checkof(key) && slot[way].rootpoint == rootpoint) return &slot[way];
  return nullptr;
}

}  // namespace movechoice
