// The tree search: time budgets, widening, node memory, proofs and the move
// choice, the searches' own stop rules and the fallback without a search.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "engine/board/enginelink.h"
#include "engine/board/enginetext.h"
#include "engine/montecarlo/playoutfixture.h"
#include "engine/montecarlo/tree.h"

using namespace mctest;

namespace {

// A fresh search state for a game of the size with the moves given
// (engine points, black first).
void newsearch(int size, int threads, std::initializer_list<int> moves = {}, int memory = 40) {
  geometry(size);
  mcshutdown();
  mcinit();
  mcmemory = memory;
  mcnewgame(size, threads, 100000000);
  int colour = 0;
  for (int p : moves) {
    mcappend(p, colour, size);
    colour ^= 1;
  }
  board::enginebusy = 1;
  board::resultowner = 1;
  seedoverride = 1234567;
}

mcrequest request(int level, int colour, long long playouts, long long timems = 60000) {
  mcrequest q;
  q.level = level;
  q.colour = colour;
  q.rules = MCCHINESE;
  q.komi = 350;
  q.timems = timems;
  q.movesleft = 1;
  q.playoutlimit = playouts;
  return q;
}

int enginepoint(int x, int y, int size) { return y * size + x; }

}  // namespace

TEST(SearchBudget, FiguresOfTheTimeRule) {
  struct Case {
    long long time;
    int movesleft, gamemoves, size;
    long long budget;
  } cases[] = {
      {10000, 0, 0, 9, 112},       // first 9x9 move: a quarter
      {60000, 0, 0, 19, 66},       // early 19x19 moves get a share
      {500, 1, 0, 19, 393},        // the evaluation's search
      {3000 * 8 / 7 + 1, 1, 0, 19, 3000},
      {3200 * 8 / 7 + 1, 1, 0, 19, 2610},
      {3300 * 8 / 7 + 1, 1, 0, 19, 3000},
      {3301 * 8 / 7 + 1, 1, 0, 19, 3001},
      {2999 * 8 / 7 + 1, 1, 0, 19, 2699},
      // The divisor of late moves stays at its floor (no wrap past 0).
      {10000, 0, 42, 9, 1499},
      {60000, 0, 200, 19, 1542},
      {60000, 0, 1900, 19, 1542},
      // An overdrawn clock gives no time, not weeks.
      {0, 0, 10, 19, 0},
      {-5000, 0, 10, 19, 0},
      {-5000, 3, 10, 19, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    SCOPED_TRACE(c.gamemoves);
    EXPECT_EQ(searchbudget(c.time, c.movesleft, c.gamemoves, c.size), c.budget);
  }
}

TEST(SearchBudget, KomiRoundsDownAndEvaluationScale) {
  EXPECT_EQ(mckomipoints(325), 6);
  EXPECT_EQ(mckomipoints(-325), -7);
  EXPECT_EQ(mckomipoints(350), 7);
  EXPECT_EQ(mckomipoints(-350), -7);
  EXPECT_EQ(mckomipoints(0), 0);
  EXPECT_EQ(mcevalvalue(0.5f), 0);
  EXPECT_EQ(mcevalvalue(1.0f), 2500);
  EXPECT_EQ(mcevalvalue(0.0f), -2500);
  EXPECT_EQ(mcevalvalue(1.7f), 2500);  // never past the ends
}

TEST(SearchBudget, TheMovesSetUpCountsInTheWorkersTime) {
  // The move began six seconds ago (pools, the clean-up, the root's
  // evaluation): a worker with a five-second budget stops at its first look
  // at the clock, 64 playouts into its first batch.
  newsearch(9, 1, {enginepoint(4, 4, 9), enginepoint(2, 6, 9)});
  ASSERT_TRUE(allocnodes());
  auto b = std::make_unique<playoutboard>();
  ASSERT_TRUE(mcrootboard(*b, 7, 1));
  b->tomove = 0;
  resetdeltas();
  setsearchworkers(1);
  workers[0].playouts = 0;
  workerargs a;
  a.budget = 5000;
  a.root = b.get();
  a.playoutlimit = 100000000;
  a.start = std::chrono::steady_clock::now() - std::chrono::seconds(6);
  workers[0].running = 1;
  mcworker(a);
  EXPECT_EQ(workers[0].playouts.load(), 64);
  mcshutdown();
}

TEST(SearchTree, WideningAndRaveWeight) {
  buildwidening();
  EXPECT_EQ(widening[0], 0u);
  EXPECT_EQ(widening[1], 2u);
  EXPECT_EQ(widening[2], 5u);
  EXPECT_EQ(widening[3], 9u);
  EXPECT_EQ(widening[4], 15u);
  EXPECT_EQ(widening[30], PROVENVISITS);
  EXPECT_FLOAT_EQ(ravebeta(0), 1.0f);
  EXPECT_NEAR(ravebeta(500000), 0.018, 0.0005);
  EXPECT_FLOAT_EQ(nodeexplore(0), 1.0f);  // never the root of ln 0
  EXPECT_FALSE(std::isnan(nodeexplore(1)));
}

TEST(SearchMemory, PoolsFromTheBudget) {
  newsearch(9, 1);
  mcprocessors = 4;
  mcmemory = 200;
  ASSERT_TRUE(allocnodes());
  const uint64_t n = 209715200ull / (4 * sizeof(treenode));
  EXPECT_EQ(sharedrecords, n / 4);
  EXPECT_EQ(deltarecords, n / 10);
  EXPECT_EQ(poolnodes, (209715200ull - deltarecords * sizeof(nodedelta) - sharedrecords * sizeof(sharedposition)) /
                           (4 * sizeof(treenode)));
  freepools();
  mcprocessors = 1;
  ASSERT_TRUE(allocnodes());
  EXPECT_EQ(deltarecords, 0u);
  EXPECT_EQ(deltapool, nullptr);
  const uint64_t one = 209715200ull / sizeof(treenode);
  EXPECT_EQ(poolnodes, (209715200ull - (one / 4) * sizeof(sharedposition)) / sizeof(treenode));
  freepools();
  mcmemory = 0;
  EXPECT_FALSE(allocnodes());
  EXPECT_FALSE(poolsexist());
}

TEST(SearchMemory, CollectionAndCleanUp) {
  newsearch(9, 2, {40});
  mcprocessors = 2;
  mcthreads = 2;
  ASSERT_TRUE(allocnodes());
  auto b = std::make_unique<playoutboard>();
  ASSERT_TRUE(mcrootboard(*b, 7, 1));
  treenode* two = newnode(*b, 0, MCCHINESE);
  ASSERT_NE(two, nullptr);
  two->visits = 2;
  playoutplay(*b, at(2, 2), b->tomove);
  treenode* three = newnode(*b, 0, MCCHINESE);
  ASSERT_NE(three, nullptr);
  three->visits = 3;
  for (int k = 0; k < TABLEBUCKETS / 200 + 1; ++k) collectgarbage(0);
  EXPECT_EQ(two->inuse, 0);
  EXPECT_EQ(three->inuse, 1);

  // The clean-up: 15 visits stay while the position can still come.
  three->visits = 15;
  three->movenum = 2;
  cleanupnodes(1);
  EXPECT_EQ(three->inuse, 1);
  cleanupnodes(2);
  EXPECT_EQ(three->inuse, 0);

  // A shared record of two threads' nodes survives one removal.
  treenode* a = newnode(*b, 0, MCCHINESE);
  treenode* c = newnode(*b, 1, MCCHINESE);
  ASSERT_TRUE(a != nullptr && c != nullptr);
  sharedposition* s = allocshared();
  ASSERT_NE(s, nullptr);
  s->hash = boardhash(*b);
  s->tomove = b->tomove;
  s->ko = static_cast<int16_t>(b->kopoint);
  entershared(s);
  attachshared(*a, s);
  attachshared(*c, s);
  const uint64_t free = sharedfree.load();
  a->visits = 1;
  c->visits = 100;
  c->movenum = 1000;
  cleanupnodes(1);
  EXPECT_EQ(a->inuse, 0);
  EXPECT_EQ(c->inuse, 1);
  EXPECT_EQ(s->refcount.load(), 1);
  EXPECT_EQ(sharedfree.load(), free);
  c->visits = 1;
  cleanupnodes(1);
  EXPECT_EQ(sharedfree.load(), free + 1);
  mcshutdown();
}

TEST(SearchChoice, ProvenChildrenByKind) {
  auto n = std::make_unique<treenode>();
  n->childcount = 4;
  n->candcount = 4;
  for (int i = 0; i < 4; ++i) {
    n->children[i] = childstats{};
    n->candpoint[i] = static_cast<uint16_t>(at(i, 0));
  }
  // A proven loss or an unclear proof has a huge win count; it never
  // beats a searched move.
  setproven(n->children[0], 0.1f, PROVENLOSS);
  setproven(n->children[1], 0.9f * 0.999f, PROVENUNCLEAR);
  n->children[2].visits = 100;
  n->children[2].wins = 60;
  n->children[3].visits = 50;
  n->children[3].wins = 40;
  EXPECT_EQ(choosemove(*n), 2);
  setproven(n->children[3], 0.95f, PROVENWIN);
  EXPECT_EQ(choosemove(*n), 3);
  // Only proofs left that do not win: the best of them.
  auto m = std::make_unique<treenode>();
  m->childcount = 2;
  m->children[0] = childstats{};
  m->children[1] = childstats{};
  setproven(m->children[0], 0.0f, PROVENILLEGAL);
  setproven(m->children[1], 0.05f, PROVENLOSS);
  EXPECT_EQ(choosemove(*m), 1);
}

TEST(SearchPlay, NineByNineOpeningWithoutPlayouts) {
  newsearch(9, 1);
  mcresult r = mcgenmove(request(6, 0, 100000));
  EXPECT_TRUE(r.searched);
  EXPECT_EQ(r.point, enginepoint(4, 4, 9));
  EXPECT_EQ(r.playouts, 0);
  mcappend(enginepoint(4, 4, 9), 0, 9);
  r = mcgenmove(request(6, 1, 1000));
  EXPECT_TRUE(r.point == enginepoint(4, 2, 9) || r.point == enginepoint(3, 2, 9)) << r.point;
  EXPECT_GE(r.winrate, 0.0f);
  EXPECT_LE(r.winrate, 1.0f);
  mcshutdown();
}

TEST(SearchPlay, FixedSeedSearchesAgree) {
  mcresult first, second;
  for (mcresult* r : {&first, &second}) {
    newsearch(9, 1, {enginepoint(4, 4, 9), enginepoint(2, 6, 9)});
    *r = mcgenmove(request(6, 0, 2000));
  }
  EXPECT_TRUE(first.searched);
  EXPECT_EQ(first.playouts, 2000);
  EXPECT_EQ(first.point, second.point);
  EXPECT_EQ(first.rootvisits, second.rootvisits);
  EXPECT_EQ(first.winrate, second.winrate);
  mcshutdown();
}

TEST(SearchPlay, SeesAWinningPosition) {
  // White's four stones on the left edge have one liberty left (A5) and
  // cannot live: black is far ahead, and the capture is among its moves.
  newsearch(9, 1);
  int colour = 0;
  for (int y = 0; y < 4; ++y) {
    mcappend(enginepoint(1, y, 9), 0, 9);
    mcappend(enginepoint(0, y, 9), 1, 9);
  }
  const mcresult r = mcgenmove(request(5, colour, 3000));
  EXPECT_TRUE(r.searched);
  EXPECT_NE(r.point, 362);
  EXPECT_GT(r.winrate, 0.6f);
  mcshutdown();
}

TEST(SearchThreads, LevelFiveUsesOneWorkerAndItsPlayouts) {
  newsearch(9, 4, {enginepoint(4, 4, 9), enginepoint(2, 6, 9)});
  mcthreads = 4;
  mcresult r = mcgenmove(request(5, 0, 0));
  EXPECT_EQ(r.playouts, 3000);
  EXPECT_EQ(workers[1].playouts.load(), 0);
  mcshutdown();
}

TEST(SearchThreads, ClearedBusyFlagStopsEveryWorkerAfterItsBatch) {
  newsearch(9, 4, {enginepoint(4, 4, 9), enginepoint(2, 6, 9)});
  mcprocessors = std::max(mcprocessors, 4);
  mcthreads = 4;
  board::enginebusy = 0;
  mcresult r = mcgenmove(request(6, 0, 1000000));
  // Each worker checks the flag within its batch too.
  EXPECT_GT(r.playouts, 0);
  EXPECT_LE(r.playouts, 4 * PLAYOUTBATCH);
  for (int t = 0; t < 4; ++t) EXPECT_EQ(workers[t].playouts.load(), 64);
  board::enginebusy = 1;
  mcshutdown();
}

TEST(SearchThreads, WorkersShareTheirResults) {
  newsearch(9, 4, {enginepoint(4, 4, 9), enginepoint(2, 6, 9)});
  mcprocessors = std::max(mcprocessors, 4);
  mcthreads = 4;
  mcresult r = mcgenmove(request(6, 0, 3000));
  EXPECT_TRUE(r.searched);
  EXPECT_GT(workers[0].published.load(), 0u);
  EXPECT_GT(workers[1].matched.load() + workers[1].fromdeltas.load(), 0u);
  // Thread 0's root holds everyone's playouts once it took the deltas in.
  EXPECT_GT(r.rootvisits, 3000);
  mcshutdown();
  // One thread publishes nothing.
  newsearch(9, 1, {enginepoint(4, 4, 9), enginepoint(2, 6, 9)});
  r = mcgenmove(request(6, 0, 3000));
  EXPECT_EQ(workers[0].published.load(), 0u);
  mcshutdown();
}

TEST(SearchFallback, NoMemoryStillGivesAMove) {
  newsearch(9, 1, {enginepoint(4, 4, 9), enginepoint(2, 6, 9)}, 0);
  board::takeenginetext();
  mcresult r = mcgenmove(request(6, 0, 1000));
  EXPECT_FALSE(r.searched);
  EXPECT_TRUE(r.fallback);
  EXPECT_NE(r.point, 362);
  EXPECT_NE(board::peekenginetext().find("best candidate"), std::string::npos);
  mcshutdown();
}

TEST(SearchReport, ReportTextsAndLabels) {
  newsearch(9, 1, {enginepoint(4, 4, 9), enginepoint(2, 6, 9)});
  board::takeenginetext();
  board::takepointlabels();
  mcrequest q = request(6, 0, 2000);
  q.reportflags = 1;
  mcresult r = mcgenmove(q);
  const std::string text = board::takeenginetext();
  EXPECT_NE(text.find("Board shows winning percentages for popular moves.\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Analyzed "), std::string::npos);
  EXPECT_NE(text.find("Principal variation:\n"), std::string::npos);
  EXPECT_TRUE(text.find("ply PV.\n\n") != std::string::npos || text.find("Two passes, game over.\n") != std::string::npos);
  EXPECT_TRUE(board::pointlabelschanged());
  EXPECT_FALSE(board::takepointlabels()[static_cast<std::size_t>(r.point)].empty());
  mcshutdown();
}

TEST(SearchThreads, EightWorkersOnBothSizes) {
  // Eight workers sharing on a small and a large board: every worker runs
  // its playouts and the move is a point of the board.
  for (int size : {9, 19}) {
    SCOPED_TRACE(size);
    const int c = size / 2;
    newsearch(size, 8, {c * size + c, (c + 2) * size + c - 2});
    mcprocessors = std::max(mcprocessors, 8);
    mcthreads = 8;
    const mcresult r = mcgenmove(request(6, 0, size == 9 ? 1000 : 500));
    EXPECT_TRUE(r.searched);
    EXPECT_EQ(r.playouts, 8 * (size == 9 ? 1000 : 500));
    EXPECT_NE(r.point, 362);
    for (int t = 0; t < 8; ++t) EXPECT_GT(workers[t].playouts.load(), 0);
    mcshutdown();
  }
}
