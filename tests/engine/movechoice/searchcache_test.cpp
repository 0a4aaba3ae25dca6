#include <gtest/gtest.h>

#include <vector>

#include "engine/board/listpool.h"
#include "engine/evaluate/evalfixture.h"
#include "engine/movechoice/searchcache.h"
#include "engine/movechoice/searchtree.h"

using namespace movechoice;
using evaltest::groupat;
using evaltest::values;

namespace {

int freecount() {
  int count = 0;
  for (uint16_t n = searchfree; n != NOSEARCHNODE && count <= SEARCHNODES; n = searchnode[n].sibling) ++count;
  return count;
}

// A black army of two diagonal stones, a lone black stone far away and a
// white stone that will come next to the army.
const evaltest::Rows army = {
    ". . . . . . . . .",  //
    ". . . . . . . . .",  //
    ". . X . . . . . .",  //
    ". . . X . . . . .",  //
    ". . . . . . . . .",  //
    ". . . . . . . . .",  //
    ". . . . . . . X .",  //
    ". . . . . . . . .",  //
    ". . . . . . . . .",  //
};

class CachedSearches : public evaltest::EvalTest {
 protected:
  void SetUp() override {
    EvalTest::SetUp();
    setup(army);
    a = groupat(2, 2);
    b = groupat(3, 3);
    ASSERT_EQ(board::grouparmy[a], board::grouparmy[b]) << "the two diagonal stones make one army";
  }
  // Leaves no cached tree behind for tests that reset the pool.
  void TearDown() override {
    clearsearchcache();
    initsearchpool();
  }
  // A root with a child at each point, stored for the army of g.
  uint16_t store(int g, int question, int colour, std::vector<int> points) {
    const uint16_t root = newsearchnode(board::NOSQUARE, 0, 0);
    for (int p : points) addsearchchild(root, p, 50);
    storesearch(representativegroup(g), question, colour, root);
    return root;
  }
  int a = board::NOGROUP, b = board::NOGROUP;
};

}  // namespace

TEST_F(CachedSearches, RepresentativeIsTheBiggestGroupStanding) {
  uint16_t list = board::ENDLIST;
  board::insertsorted(a, list);
  board::insertsorted(b, list);
  // Equal sizes and liberties: the earlier listed group.
  EXPECT_EQ(biggestgroup(list), std::min(a, b));
  board::freelist(list);
  EXPECT_EQ(biggestgroup(board::ENDLIST), board::NOGROUP);
}

TEST_F(CachedSearches, StoredTreeIsFoundByAnyGroupOfTheArmy) {
  const uint16_t root = store(a, LIVEQUESTION, 0, {evaltest::at(4, 4)});
  uint16_t found;
  EXPECT_TRUE(lookupsearch(a, LIVEQUESTION, 0, found));
  EXPECT_EQ(found, root);
  EXPECT_TRUE(lookupsearch(b, LIVEQUESTION, 0, found));
  EXPECT_EQ(found, root);
  // Another question or another first mover is not this tree.
  EXPECT_FALSE(lookupsearch(a, KILLQUESTION, 0, found));
  EXPECT_FALSE(lookupsearch(a, LIVEQUESTION, 1, found));
  EXPECT_EQ(found, NOSEARCHNODE);
  // Nor is another army.
  EXPECT_FALSE(lookupsearch(groupat(7, 6), LIVEQUESTION, 0, found));
}

TEST_F(CachedSearches, RefusedOnceTheArmyChanges) {
  store(a, KILLQUESTION, 1, {});
  play(2, 1, evaltest::WHITE);  // takes a liberty of the army
  uint16_t found;
  EXPECT_FALSE(lookupsearch(a, KILLQUESTION, 1, found));
}

TEST_F(CachedSearches, RefusedOnceARootMoveIsOccupied) {
  store(a, KILLQUESTION, 1, {evaltest::at(7, 1), evaltest::at(0, 8)});
  uint16_t found;
  ASSERT_TRUE(lookupsearch(a, KILLQUESTION, 1, found));
  play(0, 8, evaltest::WHITE);  // far from every army
  EXPECT_FALSE(lookupsearch(a, KILLQUESTION, 1, found));
}

TEST_F(CachedSearches, FullCacheReplacesTheEarliestEntry) {
  std::vector<uint16_t> roots;
  for (int i = 0; i < SEARCHCACHE; ++i) {
    roots.push_back(store(a, LIVEQUESTION, 0, {}));
    // Every store for the same group and question reuses its slot: give
    // each one its own group so that the cache fills.
    searchcache[i].group = static_cast<uint16_t>(1000 + i);
    searchcache[i].storedmove = 100 - (i == 17 ? 90 : 0) + i;
  }
  const int free = freecount();
  const uint16_t root = newsearchnode(board::NOSQUARE, 0, 0);
  addsearchchild(root, 5, 50);
  storesearch(a, KILLQUESTION, 1, root);
  EXPECT_EQ(searchcache[17].root, root);
  EXPECT_EQ(searchcache[17].question, KILLQUESTION);
  // The replaced tree went back to the pool: two nodes taken, one given.
  EXPECT_EQ(freecount(), free - 2 + 1);
  clearsearchcache();
  EXPECT_EQ(freecount(), SEARCHNODES - 1);
}

TEST_F(CachedSearches, SameGroupAndQuestionReuseTheirSlot) {
  store(a, LIVEQUESTION, 0, {1, 2});
  const uint16_t second = store(a, LIVEQUESTION, 0, {3});
  int entries = 0;
  for (const SearchCacheEntry& e : searchcache) entries += e.root != NOSEARCHNODE ? 1 : 0;
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(freecount(), SEARCHNODES - 1 - countsearchnodes(second));
  forgetsearches(representativegroup(a));
  EXPECT_EQ(freecount(), SEARCHNODES - 1);
}

TEST_F(CachedSearches, SignatureKeysStayInTheTable) {
  // Measures far beyond the key table read its last key, not past it.
  const int army = board::grouparmy[a];
  const int saved = evaluate::runvalue[army];
  evaluate::runvalue[army] = 5000;
  const uint32_t big = armysignature(a);
  evaluate::runvalue[army] = 6000;
  EXPECT_EQ(armysignature(a), big);
  evaluate::runvalue[army] = -400;
  const uint32_t small = armysignature(a);
  evaluate::runvalue[army] = -900;
  EXPECT_EQ(armysignature(a), small);
  evaluate::runvalue[army] = saved;
}

TEST_F(CachedSearches, CachedMovesBestFirstThenPointOrder) {
  const uint16_t root = store(a, KILLQUESTION, 1, {});
  auto add = [&](int x, int y, int code, int confidence) {
    const uint16_t c = addsearchchild(root, evaltest::at(x, y), confidence);
    setnoderesult(c, code, confidence);
  };
  add(6, 0, RESULTLIKELYSUCCESS, 99);
  add(5, 1, RESULTSUCCESS, 60);
  add(1, 1, RESULTSUCCESS, 80);
  add(0, 0, RESULTSUCCESS, 70);
  add(7, 7, RESULTSUCCESS, 80);  // equal to the best: the earlier child wins
  const int army = board::grouparmy[a];
  uint16_t list = cachedsearchmoves(army, 1);
  EXPECT_EQ(values(list), (std::vector<int>{evaltest::at(1, 1), evaltest::at(0, 0), evaltest::at(5, 1), evaltest::at(7, 7)}));
  board::freelist(list);
  // Nothing cached for the owner moving first.
  list = cachedsearchmoves(army, 0);
  EXPECT_EQ(list, board::ENDLIST);
}

TEST_F(CachedSearches, CachedMovesFallBackToLikelySuccess) {
  const uint16_t root = store(a, KILLQUESTION, 1, {});
  const uint16_t c1 = addsearchchild(root, evaltest::at(6, 0), 40);
  setnoderesult(c1, RESULTLIKELYSUCCESS, 40);
  const uint16_t c2 = addsearchchild(root, board::PASS, 90);
  setnoderesult(c2, RESULTSUCCESS, 90);  // a pass is never listed
  uint16_t list = cachedsearchmoves(board::grouparmy[a], 1);
  EXPECT_EQ(values(list), std::vector<int>{evaltest::at(6, 0)});
  board::freelist(list);
}

TEST_F(CachedSearches, FollowedResultAfterOneMoveComesFromALifeSearch) {
  const int reply = evaltest::at(4, 4);
  for (int question : {LIVEQUESTION, KILLQUESTION}) {
    const int colour = question == LIVEQUESTION ? 0 : 1;
    const uint16_t root = store(a, question, colour, {});
    const uint16_t c = addsearchchild(root, reply, 80);
    setnoderesult(c, RESULTLIKELYSUCCESS, 80);
  }
  EXPECT_EQ(followedsearchresult(a, 1), RESULTUNKNOWN);  // no game move since
  play(4, 4, evaltest::BLACK);
  EXPECT_EQ(followedsearchresult(a, 1), RESULTLIKELYSUCCESS);
  EXPECT_EQ(followedsearchresult(a, 0), RESULTUNKNOWN);
}

TEST_F(CachedSearches, FollowedResultSkipsAGroupNoLongerInUse) {
  const uint16_t root = store(a, LIVEQUESTION, 0, {});
  setnoderesult(addsearchchild(root, evaltest::at(5, 5), 80), RESULTSUCCESS, 80);
  play(5, 5, evaltest::BLACK);
  ASSERT_EQ(followedsearchresult(a, 1), RESULTSUCCESS);
  // The stored group's slot is given back while its first-stone field
  // still names a stone of the army: the entry no longer answers.
  const int stored = searchcache[0].group;
  const int other = stored == a ? b : a;
  board::groupinuse[stored] = 0;
  EXPECT_EQ(followedsearchresult(other, 1), RESULTUNKNOWN);
  board::groupinuse[stored] = 1;
}
