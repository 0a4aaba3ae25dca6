// The worker threads of a search: batches of descents, the stop rules, and
// the deltas through which workers share what their trees learned.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>

#include "engine/board/enginelink.h"
#include "engine/board/tables.h"
#include "engine/montecarlo/tree.h"

namespace montecarlo {

workerstate workers[MAXWORKERS];
std::atomic<long long> moveplayouts{0};
uint64_t seedoverride = 0;

namespace {

std::mutex deltalock;
nodedelta* deltafree = nullptr;
std::atomic<uint64_t> deltafreecount{0};
std::atomic<uint64_t> deltashortage{0};
// Per publisher: its list (head under the lock, tail its own).
std::atomic<nodedelta*> listhead[MAXWORKERS];
nodedelta* listtail[MAXWORKERS];
// readpos[t][u]: the last record of u's list thread t took in.
nodedelta* readpos[MAXWORKERS][MAXWORKERS];
int searchworkers = 1;

uint64_t allmask() { return searchworkers >= 64 ? ~0ull : (1ull << searchworkers) - 1; }

int enginepoint(int p, int size) {
  if (p == 0) return board::PASS;
  return (p / 20 - 1) * size + (p % 20 - 1);
}

void recycledeltas(int t) {
  const uint64_t all = allmask();
  std::lock_guard guard(deltalock);
  nodedelta* head = listhead[t].load(std::memory_order_relaxed);
  nodedelta* r = head;
  nodedelta* cut = nullptr;
  while (r != nullptr) {
    nodedelta* s = r->next.load(std::memory_order_acquire);
    if (s == nullptr || (s->consumed.load(std::memory_order_acquire) & all) != all) break;
    nodedelta* ss = s->next.load(std::memory_order_acquire);
    cut = r;
    if (ss == nullptr || (ss->consumed.load(std::memory_order_acquire) & all) != all) break;
    r = s;
  }
  if (cut == nullptr) return;
  nodedelta* newhead = cut->next.load(std::memory_order_relaxed);
  for (nodedelta* x = head; x != newhead;) {
    nodedelta* next = x->next.load(std::memory_order_relaxed);
    x->next.store(deltafree, std::memory_order_relaxed);
    deltafree = x;
    deltafreecount.fetch_add(1, std::memory_order_relaxed);
    x = next;
  }
  listhead[t].store(newhead, std::memory_order_release);
}

// Each worker takes free records a handful at a time, so that publishing a
// batch's nodes takes the pool's lock a few times rather than once a node.
// The handful is kept small beside the pool (an eighth of its share), so
// records waiting in the workers' hands never starve a publisher.
constexpr int STASHSIZE = 8;
struct alignas(64) deltastash {
  nodedelta* records[STASHSIZE];
  int count = 0;
};
deltastash stashes[MAXWORKERS];

nodedelta* takedelta(int t) {
  deltastash& stash = stashes[t];
  if (stash.count == 0) {
    const int most = static_cast<int>(
        std::clamp<uint64_t>(deltarecords / (8 * static_cast<uint64_t>(searchworkers)), 1, STASHSIZE));
    std::lock_guard guard(deltalock);
    while (stash.count < most && deltafree != nullptr) {
      nodedelta* r = deltafree;
      deltafree = r->next.load(std::memory_order_relaxed);
      deltafreecount.fetch_sub(1, std::memory_order_relaxed);
      stash.records[stash.count++] = r;
    }
    if (stash.count == 0) return nullptr;
  }
  return stash.records[--stash.count];
}

void exportdelta(int t, treenode& n, nodedelta& r) {
  r.hash = n.hash;
  r.tomove = n.tomove;
  r.ko = n.ko;
  r.komi = n.komi;
  r.movenum = n.movenum;
  r.childcount = n.childcount;
  r.candcount = n.candcount;
  r.next.store(nullptr, std::memory_order_relaxed);
  for (int k = 0; k < n.candcount; ++k) {
    r.candpoint[k] = n.candpoint[k];
    r.ravevisits[k] = static_cast<int16_t>(n.ravevisits[k] - n.exportedravevisits[k]);
    r.ravewins[k] = static_cast<int16_t>(n.ravewins[k] - n.exportedravewins[k]);
    n.exportedravevisits[k] = n.ravevisits[k];
    n.exportedravewins[k] = n.ravewins[k];
    r.prior[k] = n.prior[k];
  }
  for (int i = 0; i < n.childcount; ++i) {
    childstats& c = n.children[i];
    r.childproof[i] = c.proof;
    if (isproven(c)) {
      r.childvisits[i] = PROVENVISITS;
      r.childwins[i] = c.wins;
    } else {
      r.childvisits[i] = c.visits - c.exportedvisits;
      r.childwins[i] = c.wins - c.exportedwins;
      c.exportedvisits = c.visits;
      c.exportedwins = c.wins;
    }
  }
  n.exportedat = n.visits;
  r.consumed.store(1ull << t, std::memory_order_relaxed);
}

void setmeans(childstats& c) {
  if (c.visits == 0) {
    c.mean = 1.1f;
    c.invroot = 0;
  } else {
    c.mean = static_cast<float>(static_cast<double>(c.wins) / c.visits);
    c.invroot = std::sqrt(1.0f / static_cast<float>(c.visits));
  }
}

void takeproof(childstats& c, const nodedelta& r, int i) {
  const float mean = static_cast<float>(static_cast<double>(r.childwins[i]) / PROVENVISITS);
  setproven(c, mean, static_cast<prooftype>(r.childproof[i]));
}

treenode* nodefromdelta(const nodedelta& r, int t) {
  treenode* n = allocnode(t);
  if (n == nullptr) return nullptr;
  n->hash = r.hash;
  n->tomove = static_cast<uint8_t>(r.tomove);
  n->ko = static_cast<int16_t>(r.ko);
  n->komi = r.komi;
  n->movenum = r.movenum;
  n->candcount = static_cast<uint16_t>(r.candcount);
  n->childcount = static_cast<uint16_t>(r.childcount);
  n->exportnext = nullptr;
  for (int k = 0; k < r.candcount; ++k) {
    n->candpoint[k] = r.candpoint[k];
    n->ravevisits[k] = n->exportedravevisits[k] = static_cast<uint16_t>(std::clamp(r.ravevisits[k] + 100, 1, 65535));
    n->ravewins[k] = n->exportedravewins[k] =
        static_cast<uint16_t>(std::clamp(r.ravewins[k] + r.prior[k], 0, static_cast<int>(n->ravevisits[k])));
    n->prior[k] = r.prior[k];
  }
  uint32_t visits = 0;
  for (int i = 0; i < r.childcount; ++i) {
    childstats& c = n->children[i];
    c = childstats{};
    if (r.childproof[i] != NOTPROVEN) {
      takeproof(c, r, i);
    } else {
      c.visits = c.exportedvisits = r.childvisits[i];
      c.wins = c.exportedwins = r.childwins[i];
      visits += c.visits;
      setmeans(c);
    }
    c.rave = static_cast<float>(n->ravewins[i]) / static_cast<float>(n->ravevisits[i]);
  }
  n->visits = n->exportedat = visits;
  n->explore = nodeexplore(visits);
  n->shared = nullptr;
  treenode*& head = nodeblocks[t].table[static_cast<uint32_t>(r.hash) % TABLEBUCKETS];
  n->next = head;
  head = n;
  return n;
}

bool deltamatches(const treenode& n, const nodedelta& r) {
  return n.hash == r.hash && n.tomove == r.tomove && n.ko == r.ko && n.komi == r.komi;
}

void takein(int t, const nodedelta& r) {
  treenode* n = nullptr;
  for (treenode* x = nodeblocks[t].table[static_cast<uint32_t>(r.hash) % TABLEBUCKETS]; x != nullptr; x = x->next)
    if (deltamatches(*x, r)) {
      n = x;
      break;
    }
  if (n == nullptr) {
    if (nodefromdelta(r, t) == nullptr) workers[t].deltafailures.fetch_add(1, std::memory_order_relaxed);
    else workers[t].fromdeltas.fetch_add(1, std::memory_order_relaxed);
    return;
  }
  workers[t].matched.fetch_add(1, std::memory_order_relaxed);
  for (int k = 0; k < r.childcount && n->childcount < MAXCHILDREN; ++k) {
    for (int j = n->childcount; j < n->candcount; ++j)
      if (n->candpoint[j] == r.candpoint[k]) {
        addtreechild(*n, j);
        break;
      }
  }
  for (int i = 0; i < r.childcount; ++i) {
    int slot = -1;
    for (int j = 0; j < n->childcount; ++j)
      if (n->candpoint[j] == r.candpoint[i]) {
        slot = j;
        break;
      }
    if (slot < 0) continue;
    childstats& c = n->children[slot];
    if (isproven(c)) continue;
    if (r.childproof[i] != NOTPROVEN) {
      takeproof(c, r, i);
      continue;
    }
    n->visits += r.childvisits[i];
    c.visits += r.childvisits[i];
    c.exportedvisits += r.childvisits[i];
    c.wins += r.childwins[i];
    c.exportedwins += r.childwins[i];
    setmeans(c);
    c.rave = n->ravevisits[slot] > 0 ? static_cast<float>(n->ravewins[slot]) / n->ravevisits[slot] : 0.0f;
  }
  n->explore = nodeexplore(n->visits);
}

}  // namespace

void resetdeltas() {
  std::lock_guard guard(deltalock);
  deltafree = nullptr;
  for (uint64_t i = deltarecords; i-- > 0;) {
    deltapool[i].next.store(deltafree, std::memory_order_relaxed);
    deltafree = &deltapool[i];
  }
  deltafreecount = deltarecords;
  for (int t = 0; t < MAXWORKERS; ++t) {
    listhead[t].store(nullptr, std::memory_order_relaxed);
    listtail[t] = nullptr;
    for (int u = 0; u < MAXWORKERS; ++u) readpos[t][u] = nullptr;
    workers[t].published = 0;
    workers[t].matched = 0;
    workers[t].fromdeltas = 0;
    workers[t].deltafailures = 0;
    stashes[t].count = 0;
  }
}

void setsearchworkers(int count) { searchworkers = std::clamp(count, 1, MAXWORKERS); }

// No lock: readpos[t][*] belongs to thread t alone, and a publisher gives a
// record back only once the two records after it are taken in by every
// thread, so the record a reader stands on (and the one it reads next) stay
// in the list until the reader has moved past them. The read position is
// written before the consumed bit, whose release publishes it.
void importdeltas(int t) {
  for (int u = 0; u < searchworkers; ++u) {
    if (u == t) continue;
    nodedelta* r = readpos[t][u] != nullptr ? readpos[t][u]->next.load(std::memory_order_acquire)
                                             : listhead[u].load(std::memory_order_acquire);
    while (r != nullptr) {
      if ((r->consumed.load(std::memory_order_acquire) & (1ull << t)) == 0) takein(t, *r);
      readpos[t][u] = r;
      r->consumed.fetch_or(1ull << t, std::memory_order_acq_rel);
      r = r->next.load(std::memory_order_acquire);
    }
  }
}

void sharedeltas(int t) {
  recycledeltas(t);
  nodeblock& b = nodeblocks[t];
  for (treenode* n = b.exporthead; n != nullptr; n = n->exportnext) {
    if (n->inuse == 0 || n->visits < n->exportedat + EXPORTSTEP) continue;
    nodedelta* r = takedelta(t);
    if (r == nullptr) {
      deltashortage.fetch_add(1, std::memory_order_relaxed);
      break;
    }
    exportdelta(t, *n, *r);
    // The record is complete: the release store publishes it.
    if (listtail[t] == nullptr) {
      std::lock_guard guard(deltalock);
      listhead[t].store(r, std::memory_order_release);
    } else {
      listtail[t]->next.store(r, std::memory_order_release);
    }
    listtail[t] = r;
    workers[t].published.fetch_add(1, std::memory_order_relaxed);
  }
  importdeltas(t);
}

bool overtime(std::chrono::steady_clock::time_point start, long long budget) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count() >
         budget;
}

void addpasschild(treenode& root) {
  for (int k = 0; k < root.candcount; ++k)
    if (root.candpoint[k] == 0) {
      if (k >= root.childcount) addtreechild(root, k);
      return;
    }
}

bool shouldstop(int t, std::chrono::steady_clock::time_point start, long long budget, const treenode* root) {
  if (board::resultowner.load(std::memory_order_acquire) == 0) return true;
  if (board::enginebusy.load(std::memory_order_acquire) == 0) return true;
  if (workers[t].running.load(std::memory_order_acquire) == 0) return true;
  if (root == nullptr || root->candcount <= 1) return true;
  if (root->childcount > 0) {
    int open = 0;
    for (int i = 0; i < root->childcount; ++i) open += isproven(root->children[i]) ? 0 : 1;
    if (open == 1 && root->childcount >= root->candcount) return true;
  }
  const long long e =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  if (e > budget) return true;
  const int b = bestchild(*root);
  const childstats& best = root->children[b];
  const uint32_t visits = root->visits;
  if (visits >= 5000 && e > budget / 6 && !isproven(best) && (best.mean >= 0.9f || best.mean <= 0.1f)) return true;
  if (best.proof == PROVENWIN && best.mean >= 0.905f) return true;
  if (visits < 5000 || e <= budget / 4) return false;
  if (e > budget / 2 && nodeblocks[t].failures > 10) return true;
  const int s = secondchild(*root, b, best.visits);
  if (s == NOCHILD) return false;
  const double left = static_cast<double>(budget - e) / static_cast<double>(std::max<long long>(e, 1));
  return !(best.visits < left * visits * (1.0 / 3.0) + root->children[s].visits);
}

int principalline(const playoutboard& root, int* points, int capacity, float& winrate, long long& games) {
  auto b = std::make_unique<playoutboard>();
  copyplayoutboard(*b, root);
  winrate = 0.5f;
  games = 0;
  int count = 0;
  for (int ply = 0; ply < MAXDEPTH && count < capacity; ++ply) {
    const treenode* n = findnode(*b, 0);
    if (n == nullptr || n->candcount == 0 || n->childcount == 0) break;
    const int i = bestchild(*n);
    const childstats& c = n->children[i];
    if (ply == 0) {
      winrate = c.visits == 0 ? 0.5f
                : isproven(c) ? c.mean
                              : static_cast<float>(static_cast<double>(c.wins) / c.visits);
      winrate = std::clamp(winrate, 0.0f, 1.0f);
      games = n->visits;
    }
    const int p = n->candpoint[i];
    // Engine point 0 is a real point (the top left corner): the line goes on.
    points[count++] = enginepoint(p, b->size);
    if (!playoutplay(*b, p, n->tomove)) break;
  }
  return count;
}

void mcworker(workerargs a) {
  const auto start = a.start;
  const int t = a.thread;
  treenode* root = findnode(*a.root, t);
  auto work = std::make_unique<playoutboard>();
  copyplayoutboard(*work, *a.root);
  // Each worker its own stream, kept across board copies.
  uint64_t rng = a.root->rng + static_cast<uint64_t>(t) * 3141596ull;
  if (root == nullptr) root = newnode(*work, t, a.rules);
  // A root with one candidate (or none) is not searched: no judgement is
  // needed for it.
  if (root != nullptr && root->candcount > 1 && root->shared == nullptr && !findshared(*a.root, *root, a.rules)) {
    // Worker 0 waits for the classic engine's judgement of the root; the
    // others do not queue behind it (on 19x19 it takes a while): they start
    // searching and take the root's record as their descents pass the root.
    std::unique_lock guard(classicengine(), std::defer_lock);
    if (t == 0) guard.lock();
    else guard.try_lock();
    // Another worker may have made the record while this one waited.
    if (guard.owns_lock() && !findshared(*a.root, *root, a.rules)) {
      enginepriors(*a.root, *root, a.handicap, a.rules);
      if (root->shared != nullptr) nodepriors(*a.root, *root, a.rules, 1);
    }
  }
  if (root != nullptr && opponentpassed(*a.root)) addpasschild(*root);
  long long run = 0;
  for (;;) {
    const uint32_t x = expansionthreshold(t, a.root->size);
    if (root != nullptr && root->candcount > 1) {
      for (int k = 0; k < PLAYOUTBATCH; ++k) {
        copyplayoutboard(*work, *a.root, a.root->movecount);
        work->rng = rng;
        descend(*work, a.handicap, a.rules, t, x);
        rng = work->rng;
        ++run;
        // An interruption (or a quit) need not wait for a whole batch on a
        // large board, nor may the batch run past the move's time: on a
        // busy machine 500 playouts of 19x19 can take a second.
        if ((k & 63) == 63 && (board::enginebusy.load(std::memory_order_relaxed) == 0 || overtime(start, a.budget)))
          break;
      }
    }
    if (t == 0 && a.reportflags != 0) {
      int line[MAXDEPTH];
      float rate = 0.5f;
      long long games = 0;
      const int count = principalline(*a.root, line, MAXDEPTH, rate, games);
      if (a.reportflags & 2) {
        board::enginepost post;
        post.kind = board::postkind::sequence;
        post.points.assign(line, line + count);
        board::enginereport(post);
      }
      if (a.reportflags & 1) {
        char text[80];
        std::snprintf(text, sizeof text, "%d trial games: Win: %2.1f%%\n", static_cast<int>(games), rate * 100.0);
        board::enginepost clear;
        clear.kind = board::postkind::cleartext;
        board::enginereport(clear);
        board::enginepost progress;
        progress.kind = board::postkind::progress;
        progress.text = text;
        board::enginereport(progress);
      }
    }
    if (searchworkers > 1) sharedeltas(t);
    if (run >= a.playoutlimit || shouldstop(t, start, a.budget, root)) break;
  }
  if (t == 0 && (a.reportflags & 2)) {
    board::enginepost post;
    post.kind = board::postkind::sequence;
    board::enginereport(post);
  }
  workers[t].playouts.fetch_add(run, std::memory_order_relaxed);
  moveplayouts.fetch_add(run, std::memory_order_relaxed);
}

}  // namespace montecarlo
