// Node memory: the per-thread node blocks and tables, the shared records of
// classic-engine evaluations, collection during a search and the clean-up
// between moves.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include "engine/montecarlo/tree.h"

namespace montecarlo {

nodeblock nodeblocks[MAXWORKERS];
uint64_t poolnodes = 0;
uint64_t sharedrecords = 0;
uint64_t deltarecords = 0;
nodedelta* deltapool = nullptr;
sharedposition* sharedpool = nullptr;
std::atomic<uint64_t> sharedfree{0};
std::atomic<uint64_t> sharedskips{0};

namespace {

constexpr uint64_t MAXALLOCATION = 3221225472ull;  // one pool at most 3 GB
bool pools = false;
int poolslots = 0;
std::atomic<sharedposition*> sharedtable[TABLEBUCKETS];
sharedposition* sharedfreelist = nullptr;
uint64_t sharedfresh = 0;  // records from here on were never handed out
std::mutex sharedreflock;

uint64_t physicalmemory() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long page = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || page <= 0) return 1ull << 32;
  return static_cast<uint64_t>(pages) * static_cast<uint64_t>(page);
}

// A pool of zero bytes (pages the kernel maps on first use); the records
// are plain words and lock-free atomics, for which zero bytes are zero.
template <typename T>
T* zeroed(uint64_t count) {
  return static_cast<T*>(std::calloc(static_cast<std::size_t>(count), sizeof(T)));
}

int bucketof(uint64_t hash) { return static_cast<int>(static_cast<uint32_t>(hash) % TABLEBUCKETS); }

}  // namespace

prooftype proofof(float mean) {
  if (mean <= 0.0f) return PROVENILLEGAL;
  return mean > 0.5f ? PROVENWIN : PROVENLOSS;
}

void setproven(childstats& c, float mean, prooftype kind) {
  c.visits = PROVENVISITS;
  c.mean = mean;
  c.wins = kind == PROVENILLEGAL ? 0 : provenwins(mean);
  c.proof = kind;
  if (kind == PROVENILLEGAL) {
    c.exportedwins = 0;
    c.rave = 0;
  }
}

std::size_t nodebytes() { return sizeof(treenode); }

bool poolsexist() { return pools; }

void freepools() {
  for (auto& b : nodeblocks) {
    std::free(b.nodes);
    std::free(b.table);
    b = nodeblock{};
  }
  std::free(deltapool);
  deltapool = nullptr;
  std::free(sharedpool);
  sharedpool = nullptr;
  pools = false;
  poolslots = 0;
  poolnodes = sharedrecords = deltarecords = 0;
}

bool allocnodes() {
  if (pools) return true;
  const int slots = std::clamp(mcprocessors, 1, MAXWORKERS);
  // Linux may grant more than it can back and kill the process later:
  // never more than half the machine.
  uint64_t budget = static_cast<uint64_t>(std::max(mcmemory, 0)) * 1048576ull;
  budget = std::min(budget, physicalmemory() / 2);
  uint64_t n = budget / (static_cast<uint64_t>(slots) * sizeof(treenode));
  if (n < 16) return false;
  if (slots > 1) {
    deltarecords = n / 10;
    if (deltarecords * sizeof(nodedelta) > MAXALLOCATION) deltarecords = MAXALLOCATION / sizeof(nodedelta);
    deltapool = zeroed<nodedelta>(deltarecords);
    if (deltapool == nullptr) {
      freepools();
      return false;
    }
    budget -= std::min(budget, deltarecords * sizeof(nodedelta));
  }
  sharedrecords = std::max<uint64_t>(n / 4, 1);
  if (sharedrecords * sizeof(sharedposition) > MAXALLOCATION) sharedrecords = MAXALLOCATION / sizeof(sharedposition);
  sharedpool = zeroed<sharedposition>(sharedrecords);
  if (sharedpool == nullptr) {
    freepools();
    return false;
  }
  budget -= std::min(budget, sharedrecords * sizeof(sharedposition));
  n = budget / (static_cast<uint64_t>(slots) * sizeof(treenode));
  if (n * sizeof(treenode) > MAXALLOCATION) n = MAXALLOCATION / sizeof(treenode);
  if (n < 16) {
    freepools();
    return false;
  }
  poolnodes = n;
  for (int t = 0; t < slots; ++t) {
    nodeblocks[t].nodes = zeroed<treenode>(n);
    nodeblocks[t].table = zeroed<treenode*>(TABLEBUCKETS);
    if (nodeblocks[t].nodes == nullptr || nodeblocks[t].table == nullptr) {
      freepools();
      return false;
    }
    nodeblocks[t].size = n;
  }
  poolslots = slots;
  pools = true;
  resetpools();
  return true;
}

void resetpools() {
  if (!pools) return;
  for (int t = 0; t < poolslots; ++t) {
    // Nodes are handed out from the front of the block the first time and
    // from the free list after that: a reset touches none of them, so the
    // first move of a game does not wait for the whole block to be paged in.
    nodeblock& b = nodeblocks[t];
    b.freelist = nullptr;
    b.fresh = 0;
    b.freecount = b.size;
    b.exporthead = nullptr;
    b.cursor = 0;
    std::fill(b.table, b.table + TABLEBUCKETS, nullptr);
  }
  // Shared records too come from the front of the pool the first time.
  sharedfreelist = nullptr;
  sharedfresh = 0;
  sharedfree = sharedrecords;
  sharedskips = 0;
  for (auto& h : sharedtable) h.store(nullptr, std::memory_order_relaxed);
}

treenode* allocnode(int t) {
  nodeblock& b = nodeblocks[t];
  ++b.attempts;
  if (b.freelist == nullptr && b.fresh < b.size) {
    b.nodes[b.fresh].next = nullptr;
    b.freelist = &b.nodes[b.fresh++];
  }
  if (b.freelist == nullptr) {
    collectgarbage(t);
    ++b.collections;
    if (b.freelist == nullptr) {
      ++b.failures;
      return nullptr;
    }
  }
  treenode* n = b.freelist;
  b.freelist = n->next;
  --b.freecount;
  n->inuse = 1;
  n->exported = 0;
  n->enginetried = 0;
  n->shared = nullptr;
  n->next = nullptr;
  return n;
}

void freenode(int t, treenode* n) {
  nodeblock& b = nodeblocks[t];
  if (n->shared != nullptr) {
    sharedposition* s = n->shared;
    n->shared = nullptr;
    std::lock_guard guard(sharedreflock);
    if (s->refcount.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      // Unlink the record from its bucket and give it back.
      std::atomic<sharedposition*>* link = &sharedtable[bucketof(s->hash)];
      for (sharedposition* r = link->load(std::memory_order_acquire); r != nullptr;
           r = link->load(std::memory_order_acquire)) {
        if (r == s) {
          link->store(r->next.load(std::memory_order_relaxed), std::memory_order_release);
          break;
        }
        link = &r->next;
      }
      s->next.store(sharedfreelist, std::memory_order_relaxed);
      sharedfreelist = s;
      sharedfree.fetch_add(1, std::memory_order_relaxed);
    }
  }
  n->inuse = 0;
  n->next = b.freelist;
  b.freelist = n;
  ++b.freecount;
}

namespace {

// Removes from the bucket every node the test picks.
template <typename Test>
void sweepbucket(int t, int bucket, Test remove) {
  treenode** link = &nodeblocks[t].table[bucket];
  while (*link != nullptr) {
    treenode* n = *link;
    if (remove(*n)) {
      *link = n->next;
      freenode(t, n);
    } else {
      link = &n->next;
    }
  }
}

}  // namespace

void collectgarbage(int t) {
  nodeblock& b = nodeblocks[t];
  for (int k = 0; k < 200; ++k) {
    sweepbucket(t, b.cursor, [](const treenode& n) { return n.visits <= 2; });
    b.cursor = (b.cursor + 1) % TABLEBUCKETS;
  }
}

bool nodematches(const treenode& n, const playoutboard& b) {
  return n.hash == boardhash(b) && n.tomove == b.tomove && n.ko == b.kopoint && n.komi == b.komi;
}

treenode* findnode(const playoutboard& b, int t) {
  if (nodeblocks[t].table == nullptr) return nullptr;
  for (treenode* n = nodeblocks[t].table[bucketof(boardhash(b))]; n != nullptr; n = n->next)
    if (nodematches(*n, b)) return n;
  return nullptr;
}

treenode* newnode(playoutboard& b, int t, int rules) {
  treenode* n = allocnode(t);
  if (n == nullptr) return nullptr;
  n->hash = boardhash(b);
  n->movenum = b.movecount;
  n->tomove = b.tomove;
  n->ko = static_cast<int16_t>(b.kopoint);
  n->komi = b.komi;
  n->candcount = 0;
  n->childcount = 0;
  n->visits = 0;
  n->exportedat = 0;
  n->explore = 0;
  n->exportnext = nullptr;
  nodecandidates(b, *n, rules);
  treenode*& head = nodeblocks[t].table[bucketof(n->hash)];
  n->next = head;
  head = n;
  return n;
}

// The free list and the buckets change under the shared-record reference
// lock: a collection in one worker gives records back while the worker
// holding the classic-engine lock takes and enters new ones.
sharedposition* allocshared() {
  std::lock_guard guard(sharedreflock);
  sharedposition* s = sharedfreelist;
  if (s == nullptr && sharedfresh < sharedrecords) {
    s = &sharedpool[sharedfresh++];
    s->next.store(nullptr, std::memory_order_relaxed);
  }
  if (s == nullptr) return nullptr;
  sharedfreelist = s->next.load(std::memory_order_relaxed);
  sharedfree.fetch_sub(1, std::memory_order_relaxed);
  s->next.store(nullptr, std::memory_order_relaxed);
  s->refcount.store(0, std::memory_order_relaxed);
  return s;
}

void attachshared(treenode& n, sharedposition* s) {
  std::lock_guard guard(sharedreflock);
  s->refcount.fetch_add(1, std::memory_order_relaxed);
  n.shared = s;
}

void entershared(sharedposition* s) {
  // The record is complete before the release store makes it reachable.
  std::lock_guard guard(sharedreflock);
  std::atomic<sharedposition*>& head = sharedtable[bucketof(s->hash)];
  s->next.store(head.load(std::memory_order_relaxed), std::memory_order_relaxed);
  head.store(s, std::memory_order_release);
}

bool findshared(const playoutboard& b, treenode& n, int rules) {
  const uint64_t h = boardhash(b);
  {
    // Under the lock a record found in its bucket cannot be given back
    // before this node holds a reference to it.
    std::lock_guard guard(sharedreflock);
    sharedposition* found = nullptr;
    for (sharedposition* s = sharedtable[bucketof(h)].load(std::memory_order_acquire); s != nullptr;
         s = s->next.load(std::memory_order_acquire))
      if (s->hash == h && s->tomove == b.tomove && s->ko == b.kopoint) {
        found = s;
        break;
      }
    if (found == nullptr) return false;
    found->refcount.fetch_add(1, std::memory_order_relaxed);
    n.shared = found;
  }
  nodepriors(b, n, rules, 0);
  return true;
}

void cleanupnodes(int gamemoves) {
  const int threads = std::min(mcthreads, poolslots);
  for (int t = 0; t < threads; ++t) {
    for (int k = 0; k < TABLEBUCKETS; ++k)
      sweepbucket(t, k, [gamemoves](const treenode& n) { return n.visits < 15 || n.movenum <= gamemoves; });
    treenode** link = &nodeblocks[t].exporthead;
    while (*link != nullptr) {
      treenode* n = *link;
      if (n->inuse == 0) {
        n->exported = 0;
        *link = n->exportnext;
      } else {
        link = &n->exportnext;
      }
    }
  }
}

int countnodes(int t) {
  int count = 0;
  if (nodeblocks[t].table == nullptr) return 0;
  for (int k = 0; k < TABLEBUCKETS; ++k)
    for (treenode* n = nodeblocks[t].table[k]; n != nullptr; n = n->next) ++count;
  return count;
}

}  // namespace montecarlo
