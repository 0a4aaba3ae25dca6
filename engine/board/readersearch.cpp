// The reader's search loop, its result cache and the small wrappers around
// it (tryread and the two candidate-list queries).
#include "engine/board/levels.h"
#include "engine/board/reader.h"
#include "engine/board/readerwork.h"
#include "engine/board/reading.h"

namespace board {

using namespace rd;

int candfirst[READDEPTHS];
int candend[READDEPTHS];
int depthbudget[READBUDGETS];
int readnodecount = 0;
int readnodes = 0;
int readresult[READRESULTS];
readcacheentry readcache[READCACHESLOTS];
int readingitem = NOGROUP;

int cacheslot() {
  const uint32_t h = readhash[0] ^ readhash[1];
  return static_cast<int>((h ^ (h >> 8) ^ (h >> 16) ^ (h >> 24)) & 0xFF);
}

namespace {

// The slots written since the cache was last cleared, so that clearing it
// empties only those (a reading stores a few dozen results at most). Until
// the first clearing every slot counts as written.
uint8_t cachewritten[READCACHESLOTS];
int cachewrittencount = 0;
bool cachewhole = true;

}  // namespace

void cachestore(int result, int side) {
  const int slot = cacheslot();
  readcacheentry& c = readcache[slot];
  const auto stored = static_cast<int8_t>(result);
  if (c.result == CACHEEMPTY && stored != CACHEEMPTY && !cachewhole)
    cachewritten[cachewrittencount++] = static_cast<uint8_t>(slot);
  c.result = stored;
  c.hash[0] = readhash[0];
  c.hash[1] = readhash[1];
  c.ko = kopoint;
  c.side = side;
}

namespace {

void clearcache() {
  if (cachewhole) {
    for (readcacheentry& c : readcache) c.result = CACHEEMPTY;
    cachewhole = false;
  } else {
    for (int i = 0; i < cachewrittencount; ++i) readcache[cachewritten[i]].result = CACHEEMPTY;
  }
  cachewrittencount = 0;
}

// The cached result of the current position with side to move, or 0.
int cachelookup(int side) {
  const readcacheentry& c = readcache[cacheslot()];
  if (c.result == CACHEEMPTY || c.hash[0] != readhash[0] || c.hash[1] != readhash[1] ||
      c.ko != kopoint || c.side != side)
    return 0;
  return c.result;
}

// Plays the next playable candidate of depth n+1; 1 when one was played.
int playnext(int n, int anchor, int side, int item, int kocolour) {
  while (candfirst[n + 1] < candend[n + 1]) {
    const int k = candfirst[n + 1];
    const int p = movesquare[k];
    // A candidate that is no empty board point is never played.
    if (p == PASS || isempty(p)) {
      if (p != PASS && item != NOGROUP) addreadpoint(p, item);
      int ok = quickplay(k);
      if (kopoint != NOSQUARE && kocolour == 1 - side) ok = 0;
      if (p != PASS) {
        const int h = pointgroup[p];
        if (h == pointgroup[anchor] && libcount[h] == 1)
          ok = 0;  // the owner never puts the target into atari
        else if (libcount[h] == 1 && groupsize[h] > 4)
          ok = 0;  // nobody puts five or more stones into atari
      }
      if (ok) {
        ++readnodecount;
        ++readnodes;
        return 1;
      }
      quickundo(k);
    }
    ++candfirst[n + 1];
  }
  return 0;
}

}  // namespace

int readtactics(int group, int maxdepth, int budget, int escapelibs, int width, int side,
                int item, uint16_t& firstmove, int kocolour) {
  firstmove = NOSQUARE;
  if (group < 0 || group >= NOGROUP || groupsize[group] == 0 || groupfirst[group] < 0) return 0;
  const int owner = groupcolor[group];
  const readingfor noting(item);

  // First-move guesses that stand when the start is decided at once.
  if (libcount[group] == 1) {
    firstmove = static_cast<uint16_t>(firstlib(group));
    if (side != owner) {
      if (groupsize[group] == 1 && cancaptureback(group)) return 0;
    } else {
      for (int en : values(enemiesof(group)))
        if (libcount[en] == 1 && groupsize[en] > 1) firstmove = static_cast<uint16_t>(firstlib(en));
    }
  }
  for (int lib : values(grouplibs[group]))
    if (e(lib) == 3) firstmove = static_cast<uint16_t>(lib);

  maxdepth = std::min(maxdepth, READMAXDEPTH);
  readnodecount = 0;
  const int anchor = anchorpoint(group);
  looked(enemygroups[group]);

  // The cache keys are relative to the start position; the caller's hash
  // words come back when the reading ends (other searches key on them).
  const uint32_t savedhash[2] = {readhash[0], readhash[1]};
  readhash[0] = readhash[1] = 0;
  clearcache();

  candfirst[1] = movecount - 1;
  candend[1] = movecount;
  candfirst[2] = movecount;
  readresult[0] = readresult[1] = -1;
  depthbudget[1] = budget;
  int n = 1;
  int s = side;
  bool fresh = true;

  for (;;) {
    bool unwind = false;
    if (fresh) {
      const int cached = cachelookup(s);
      if (cached != 0) {
        readresult[n] = cached;
        unwind = true;
      } else {
        int libest = 0, libest2 = 0;
        if (nodeeval(anchor, escapelibs, s, owner, n, item, libest, libest2, maxdepth,
                     readresult[n], kocolour, depthbudget[n])) {
          unwind = true;
        } else {
          depthbudget[n + 1] = depthbudget[n];
          if (s == owner)
            defendnode(n, anchor, group, s, item, escapelibs, kocolour, width, libest, libest2);
          else
            attacknode(n, anchor, s, item, escapelibs, kocolour, width);
          if (candend[n + 1] - candfirst[n + 1] == 1) --readnodecount;  // forced moves are free
        }
      }
    }
    if (!unwind) {
      if (readresult[n] == 1 || (!fresh && readnodecount >= depthbudget[n]) ||
          !playnext(n, anchor, s, item, kocolour)) {
        unwind = true;
      } else {
        if (n == 1) firstmove = static_cast<uint16_t>(movesquare[candfirst[2]]);
        ++n;
        s = 1 - s;
        readresult[n] = -1;
        fresh = true;
        continue;
      }
    }
    // Unwind one depth.
    if (n == 1) break;
    cachestore(readresult[n], s);
    --n;
    quickundo(candfirst[n + 1]);
    ++candfirst[n + 1];
    s = 1 - s;
    readresult[n] = -readresult[n + 1];
    if (candfirst[n + 1] < candend[n + 1]) {
      if (n <= 2 && depthbudget[n] - readnodecount < budget / 5)
        depthbudget[n] = readnodecount + budget / 5;
      const int rem = depthbudget[n] - readnodecount;
      depthbudget[n + 1] = rem >= 25 ? readnodecount + (4 * rem) / 5 : depthbudget[n];
    } else {
      depthbudget[n + 1] = depthbudget[n];
    }
    fresh = false;
  }

  readhash[0] = savedhash[0];
  readhash[1] = savedhash[1];
  const bool ownerwon = side == owner ? readresult[1] == 1 : readresult[1] == -1;
  return ownerwon ? 0 : 1;
}

int tryread(int point, int colour, int target, int side, int kocolour, int maxdepth, int budget,
            int escapelibs, int item) {
  const int k = movecount;
  if (k < 0 || k >= READMOVELIMIT || !isempty(point)) return 0;
  movesquare[k] = static_cast<int16_t>(point);
  movecolor[k] = static_cast<uint8_t>(colour);
  if (!quickplay(k)) {
    quickundo(k);
    return 0;
  }
  movecount = k + 1;
  if (pointgroup[target] == NOGROUP) {
    movecount = k;
    quickundo(k);
    return 1;
  }
  uint16_t discarded = NOSQUARE;
  const int r = readtactics(pointgroup[target], maxdepth, budget, escapelibs,
                            readwidth3[playlevel], side, item, discarded, kocolour);
  movecount = k;
  quickundo(k);
  return r;
}

namespace {

uint16_t readline(int group, bool defend, int item) {
  if (group < 0 || group >= NOGROUP || groupsize[group] == 0) return ENDLIST;
  // Without an item of its own the line notes for the reading in progress.
  const readingfor noting(item == NOGROUP ? readingitem : item);
  depend(item, group);
  candfirst[1] = movecount - 1;
  candend[1] = movecount;
  candfirst[2] = movecount;
  candend[2] = movecount;
  readnodecount = 0;
  depthbudget[0] = depthbudget[1] = depthbudget[2] = 30;
  const int owner = groupcolor[group];
  const int anchor = anchorpoint(group);
  if (defend) {
    int libest2 = 0;
    const int libest = quickcapture(group, 4, item, libest2);
    defendnode(1, anchor, group, owner, item, 4, 1 - owner, 2, libest, libest2);
  } else {
    attacknode(1, anchor, 1 - owner, item, 4, owner, 2);
  }
  uint16_t list = ENDLIST;
  for (int k = candend[2] - 1; k >= candfirst[2]; --k) pushvalue(movesquare[k], list);
  return list;
}

}  // namespace

uint16_t readlinedefend(int group, int item) { return readline(group, true, item); }
uint16_t readlineattack(int group, int item) { return readline(group, false, item); }

}  // namespace board
