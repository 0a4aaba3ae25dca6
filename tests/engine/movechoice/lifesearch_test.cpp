// The life-and-death search on small boards. Most cases put their own
// verdicts and move lists into the search (searchhooks) so that each shows
// one rule of the search; the board-restoring cases use the real ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/board/enginelink.h"
#include "engine/board/listpool.h"
#include "engine/evaluate/evalfixture.h"
#include "engine/movechoice/fightmoves.h"
#include "engine/movechoice/killlife.h"
#include "engine/movechoice/lifesearch.h"
#include "engine/movechoice/searchcache.h"
#include "engine/movechoice/searchtree.h"

using namespace movechoice;
using evaltest::at;
using evaltest::groupat;

namespace {

// A white corner group and black stones around it, with room to play.
const evaltest::Rows CORNER = {". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               "X X X X . . . . .",  //
                               "O O O X . . . . .",  //
                               ". . O X . . . . .",  //
                               ". . O X . . . . ."};

// A ko: white's stone at (1, 1) can be taken back at (2, 1).
const evaltest::Rows KO = {". X O . . . . . .",  //
                           "X . X O . . . . .",  //
                           ". X O . . . . . .",  //
                           ". . . . . . . . .",  //
                           ". . . . . . . . .",  //
                           ". . . . . . . . .",  //
                           ". . . . . . . . .",  //
                           ". . . . . . . . .",  //
                           ". . . . . . . . ."};

// What the scripted hooks answer.
struct script {
  int verdict = VERDICTUNKNOWN;
  int confidence = 50;
  std::vector<std::pair<int, int>> killmoves;  // point, failure
  std::vector<std::pair<int, int>> lifemoves;
  bool everyempty = false;  // every empty point, failures rising, for both sides
};
script scripted;

uint16_t listof(const std::vector<std::pair<int, int>>& moves) {
  uint16_t list = board::ENDLIST;
  for (auto it = moves.rbegin(); it != moves.rend(); ++it) board::pushvalue(makefightmove(it->first, it->second), list);
  return list;
}
uint16_t emptypoints() {
  std::vector<std::pair<int, int>> moves;
  for (int p = 0; p < board::boardpoints; ++p)
    if (board::pointgroup[p] == board::NOGROUP) moves.push_back({p, std::min(49, static_cast<int>(moves.size()))});
  return listof(moves);
}
int scriptjudge(int, bool, int& confidence) {
  confidence = scripted.confidence;
  return scripted.verdict;
}
uint16_t scriptlife(uint16_t) { return scripted.everyempty ? emptypoints() : listof(scripted.lifemoves); }
uint16_t scriptkill(int) { return scripted.everyempty ? emptypoints() : listof(scripted.killmoves); }

struct boardstate {
  std::string diagram;
  int moves, ko;
  bool operator==(const boardstate& o) const { return diagram == o.diagram && moves == o.moves && ko == o.ko; }
};
boardstate snapshot() { return {asciiboard::diagram(), board::movecount, board::kopoint}; }

std::vector<uint16_t> children(uint16_t node) {
  std::vector<uint16_t> out;
  for (uint16_t c = searchnode[node].child; c != NOSEARCHNODE; c = searchnode[c].sibling) out.push_back(c);
  return out;
}

class LifeSearch : public evaltest::EvalTest {
 protected:
  void SetUp() override {
    EvalTest::SetUp();
    board::enginebusy = 1;
    board::resultowner = 1;
    scripted = script{};
  }
  void TearDown() override {
    defaultsearchhooks();
    board::enginebusy = 0;
    board::resultowner = 0;
    board::playlevel = 4;
  }
  void usescript() { searchhooks = searchcalls{scriptjudge, scriptlife, scriptkill}; }
  // A fresh root searched for the group at (x, y).
  uint16_t search(int x, int y, int live, int depth, int budget) {
    const uint16_t root = newsearchnode(board::NOSQUARE, 0, 0);
    const int g = groupat(x, y);
    const int anchor = board::anchorpoint(g);
    runsearch(g, &anchor, 1, live, depth, budget, root);
    return root;
  }
};

TEST_F(LifeSearch, FirstEvaluationOfTheRootIsNeverCertain) {
  // A position the verdicts call decided still gets a Likely answer: the
  // root's own evaluation is never final. The root is judged for the side
  // that does not move first and the answer turned to the asker.
  struct row {
    int verdict, askercode;
  } rows[] = {{VERDICTSUCCESS, RESULTLIKELYFAILURE}, {VERDICTFAILURE, RESULTLIKELYSUCCESS}};
  for (const row& r : rows) {
    setup(CORNER);
    usescript();
    scripted.verdict = r.verdict;
    const uint16_t root = search(0, 6, 0, 15, 50);
    EXPECT_EQ(nodecode(root), r.askercode) << "verdict " << r.verdict;
    EXPECT_TRUE(children(root).empty());
  }
}

TEST_F(LifeSearch, GeneratedButUnevaluatedChildrenBackUpToSuccessFromTheTwoBestEstimates) {
  // Depth limit 0: the root generates its children and stops; nothing
  // below it is evaluated. No refutation found: success for the root's
  // mover (the owner here) with (100 - 60)(100 - 40)/100 = 24.
  setup(CORNER);
  usescript();
  scripted.verdict = VERDICTSUCCESS;  // taken as Likely at the root, which then grows
  scripted.killmoves = {{at(0, 7), 20}, {at(1, 8), 30}};
  const uint16_t root = search(0, 6, 0, 0, 1);
  ASSERT_EQ(children(root).size(), 2u);
  for (uint16_t c : children(root)) EXPECT_EQ(searchnode[c].evaluated, 0);
  // Turned to the killer's view at the end.
  EXPECT_EQ(flipresult[nodecode(root)], RESULTSUCCESS);
  EXPECT_EQ(100 - nodeconfidence(root), 24);
}

TEST_F(LifeSearch, BudgetStopsAfterHalfOnceTheAnswerHoldsAndAtTheBudgetAtTheLatest) {
  // Every empty point is a move for both sides and every position is
  // unclear: the answer stays the same, so the search stops at the first
  // pass after half the budget; never far past the budget itself.
  for (int budget : {20, 100, 500}) {
    setup(CORNER);
    usescript();
    scripted.everyempty = true;
    search(0, 6, 1, 15, budget);
    EXPECT_GE(searchpositions, budget / 2) << budget;
    EXPECT_LE(searchpositions, budget + 16) << budget;  // one line of at most the depth limit
    if (budget >= 100) EXPECT_LT(searchpositions, budget) << budget;  // the steady answer stopped it early
  }
}

TEST_F(LifeSearch, StopsWhenTheUserInterrupts) {
  setup(CORNER);
  usescript();
  scripted.everyempty = true;
  board::enginebusy = 0;
  search(0, 6, 1, 15, 500);
  EXPECT_LE(searchpositions, 16);
}

TEST_F(LifeSearch, ForbiddenKoRetakeBecomesAPassInExpansion) {
  // White takes the ko at (1, 1); black retakes at (2, 1) first, so the
  // ko is black's on that line, and white's retake at (1, 1) becomes a
  // pass.
  setup(KO);
  play(1, 1, evaltest::WHITE);
  ASSERT_EQ(board::kopoint, at(2, 1));
  usescript();
  scripted.killmoves = {{at(2, 1), 0}};
  scripted.lifemoves = {{at(1, 1), 0}};
  const boardstate before = snapshot();
  const uint16_t root = search(2, 0, 0, 15, 3);
  EXPECT_EQ(snapshot(), before);
  ASSERT_EQ(children(root).size(), 1u);
  const uint16_t retake = children(root)[0];
  EXPECT_EQ(searchnode[retake].move, at(2, 1));
  EXPECT_EQ(searchnode[retake].kocolour, evaltest::BLACK);
  ASSERT_FALSE(children(retake).empty());
  EXPECT_EQ(searchnode[children(retake)[0]].move, board::PASS);
}

TEST_F(LifeSearch, ForbiddenKoRetakeMetInReplayIsRemoved) {
  // A cached tree holds black's retake and, below it, white's retake of
  // the same ko: replaying the line removes white's node.
  setup(KO);
  play(1, 1, evaltest::WHITE);
  usescript();
  const uint16_t root = newsearchnode(board::NOSQUARE, 0, 0);
  searchnode[root].evaluated = 1;
  setnoderesult(root, RESULTUNKNOWN, 50);
  const uint16_t retake = addsearchchild(root, at(2, 1), 80);
  searchnode[retake].evaluated = 1;
  setnoderesult(retake, RESULTUNKNOWN, 50);
  const uint16_t back = addsearchchild(retake, at(1, 1), 90);
  ASSERT_NE(back, NOSEARCHNODE);
  const boardstate before = snapshot();
  const int g = groupat(2, 0), anchor = board::anchorpoint(g);
  runsearch(g, &anchor, 1, 0, 15, 10, root);
  EXPECT_EQ(snapshot(), before);
  EXPECT_TRUE(children(retake).empty());
}

TEST_F(LifeSearch, EverySearchLeavesTheBoardAsItFoundIt) {
  // The real verdicts and move lists, both questions, with a ko point
  // standing.
  struct row {
    const char* name;
    const evaltest::Rows* rows;
    bool ko;
    int x, y;
  } rows[] = {{"corner", &CORNER, false, 0, 6}, {"corner black", &CORNER, false, 3, 6}, {"ko", &KO, true, 2, 0}};
  for (const row& r : rows)
    for (int live : {0, 1}) {
      setup(*r.rows);
      if (r.ko) play(1, 1, evaltest::WHITE);
      const boardstate before = snapshot();
      const uint16_t root = search(r.x, r.y, live, 15, 60);
      EXPECT_EQ(snapshot(), before) << r.name << " live " << live;
      EXPECT_EQ(searchnode[root].evaluated, 1) << r.name;
      EXPECT_LE(nodecode(root), RESULTSUCCESS);
      EXPECT_TRUE(evaltest::checkarmies().empty()) << r.name;
      freesearchtree(root);
    }
}

TEST_F(LifeSearch, AVanishedArmyHasFailedToLiveAndBeenKilled) {
  setup(CORNER);
  struct row {
    int live, code, confidence;
  } rows[] = {{1, RESULTFAILURE, 0}, {0, RESULTSUCCESS, 100}};
  for (const row& r : rows) {
    const uint16_t root = newsearchnode(board::NOSQUARE, 0, 0);
    runsearch(board::NOGROUP, nullptr, 0, r.live, 15, 500, root);
    EXPECT_EQ(nodecode(root), r.code) << "live " << r.live;
    EXPECT_EQ(nodeconfidence(root), r.confidence);
    EXPECT_EQ(searchnode[root].evaluated, 1);
    freesearchtree(root);
  }
  // Through the question itself, asked of an empty point.
  const uint16_t root = livesearch(board::NOGROUP, 500, 15);
  ASSERT_NE(root, NOSEARCHNODE);
  EXPECT_EQ(nodecode(root), RESULTFAILURE);
  freesearchtree(root);
}

TEST_F(LifeSearch, PositionsAreJudgedByTheGroupsWorthWithEitherSideToMoveFirst) {
  // The living side is as sure as the group's worth with the opponent to
  // move first, the killing side as sure as the worth with the owner to
  // move first says it is not. The two values that came with the status
  // code may say otherwise (a group that lives or dies in one move was
  // given 22 and -50 with its code) and must not be read.
  setup(CORNER);
  const int g = groupat(0, 6);
  struct row {
    int ownerfirst, opponentfirst, given1, given2, lifeconfidence, killconfidence;
  } rows[] = {
      {50, -50, 22, -50, 0, 0},     // lives or dies in one move
      {50, 50, -10, -40, 100, 0},   // settled
      {-50, -50, 30, 20, 0, 100},   // dead whoever moves
      {20, -30, 50, 50, 20, 30},
  };
  for (const row& r : rows) {
    evaluate::statuspair[g][0] = r.ownerfirst;
    evaluate::statuspair[g][1] = r.opponentfirst;
    evaluate::statusvalue1[g] = r.given1;
    evaluate::statusvalue2[g] = r.given2;
    int life = -1, kill = -1;
    searchhooks.judge(g, true, life);
    searchhooks.judge(g, false, kill);
    EXPECT_EQ(life, r.lifeconfidence) << "pair " << r.ownerfirst << "/" << r.opponentfirst;
    EXPECT_EQ(kill, r.killconfidence) << "pair " << r.ownerfirst << "/" << r.opponentfirst;
  }
}

TEST_F(LifeSearch, QuestionsKeepTheirTreesInTheCacheAndContinueThem) {
  setup(CORNER);
  usescript();
  scripted.everyempty = true;
  const int g = groupat(0, 6);
  const uint16_t first = killsearch(g, 40, 15);
  const int grown = countsearchnodes(first);
  uint16_t cached = NOSEARCHNODE;
  ASSERT_TRUE(lookupsearch(g, KILLQUESTION, evaltest::BLACK, cached));
  EXPECT_EQ(cached, first);
  EXPECT_FALSE(lookupsearch(g, LIVEQUESTION, evaltest::WHITE, cached));
  EXPECT_EQ(killsearch(g, 40, 15), first);
  EXPECT_GT(countsearchnodes(first), grown);
  const uint16_t life = livesearch(g, 40, 15);
  EXPECT_NE(life, first);
  EXPECT_TRUE(lookupsearch(g, LIVEQUESTION, evaltest::WHITE, cached));
}

}  // namespace
