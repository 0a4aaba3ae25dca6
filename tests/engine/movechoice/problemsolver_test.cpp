// The problem solver, Solve and its solution tree, and the reasons the
// move choice takes from cached searches. Verdicts and move lists are
// scripted (searchhooks) where a case needs a known search result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/board/enginelink.h"
#include "engine/board/enginetext.h"
#include "engine/board/listpool.h"
#include "engine/evaluate/evalfixture.h"
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/fightmoves.h"
#include "engine/movechoice/killlife.h"
#include "engine/movechoice/lifesearch.h"
#include "engine/movechoice/problemsolver.h"
#include "engine/movechoice/reasonkinds.h"
#include "engine/movechoice/reasons.h"
#include "engine/movechoice/searchcache.h"
#include "engine/movechoice/searchtree.h"
#include "engine/movechoice/strategy.h"

using namespace movechoice;
using evaltest::at;
using evaltest::groupat;

namespace {

// A white group on the lower left and a black wall; a ko on the upper
// right that white has just taken when the case plays it.
const evaltest::Rows PROBLEM = {". . . . . . X O .",  //
                                ". . . . . X . X O",  //
                                ". . . . . . X O .",  //
                                ". . . . . . . . .",  //
                                ". . . . . . . . .",  //
                                "X X X X . . . . .",  //
                                "O O O X . . . . .",  //
                                ". . O X . . . . .",  //
                                ". . O X . . . . ."};

// Small groups of both colours in the open: weak armies for the solver.
const evaltest::Rows OPEN = {". . . . . . . . .",  //
                             ". O O . . . X X .",  //
                             ". . . . . . . . .",  //
                             ". . . . . . . . .",  //
                             ". . . . . . . . .",  //
                             ". . . . . . . . .",  //
                             "O O O X . . . . .",  //
                             ". . O X . . . . .",  //
                             ". . O X . . . . ."};

// The verdict of the position for the side that just moved, by its view.
int lifev = VERDICTUNKNOWN, killv = VERDICTUNKNOWN;
int confidence = 90;
std::vector<int> killlist, lifelist;  // points, failures rising by 5

uint16_t listof(const std::vector<int>& points) {
  uint16_t list = board::ENDLIST;
  for (int i = static_cast<int>(points.size()) - 1; i >= 0; --i) board::pushvalue(makefightmove(points[i], 5 * i), list);
  return list;
}
int judge(int, bool lifeview, int& c) {
  c = confidence;
  return lifeview ? lifev : killv;
}
uint16_t life(uint16_t) { return listof(lifelist); }
uint16_t kill(int) { return listof(killlist); }

std::vector<board::enginepost> posts;

struct reasonseen {
  int kind, value;
};
std::vector<reasonseen> reasonsat(int point) {
  std::vector<reasonseen> out;
  for (uint16_t n = reasonheads[point]; n != board::ENDLIST; n = board::listnext[n]) {
    const reasonrecord& r = reasonrecords[board::listvalue[n]];
    out.push_back({r.kind, r.value});
  }
  return out;
}
bool hasreasonvalue(int point, int kind, int value) {
  for (const reasonseen& r : reasonsat(point))
    if (r.kind == kind && r.value == value) return true;
  return false;
}

class ProblemSolver : public evaltest::EvalTest {
 protected:
  void SetUp() override {
    EvalTest::SetUp();
    board::enginebusy = 1;
    board::resultowner = 1;
    lifev = killv = VERDICTUNKNOWN;
    confidence = 90;
    killlist.clear();
    lifelist.clear();
    posts.clear();
    board::setreporthook([](const board::enginepost& p) {
      posts.push_back(p);
      return true;
    });
    board::takeenginetext();
  }
  void TearDown() override {
    board::setreporthook({});
    defaultsearchhooks();
    board::enginebusy = 0;
    board::resultowner = 0;
    board::playlevel = 4;
  }
  void usescript() { searchhooks = searchcalls{judge, life, kill}; }
  int solutionposts() const {
    int n = 0;
    for (const board::enginepost& p : posts) n += p.kind == board::postkind::solutiontree ? 1 : 0;
    return n;
  }
  // The corner problem's group, with the save and kill values the search
  // reasons weigh (set after clearing the reasons, which sets its own).
  int valuedgroup() {
    setup(PROBLEM);
    const int g = groupat(0, 6);
    clearreasons(0, 0);
    savevalue[g] = 400;
    killvalue[g] = 300;
    return g;
  }
  // A child of the node, evaluated with the result code and confidence.
  static uint16_t evaluatedchild(uint16_t parent, int point, int code, int conf) {
    const uint16_t c = addsearchchild(parent, point, conf);
    setnoderesult(c, code, conf);
    searchnode[c].evaluated = 1;
    return c;
  }
};

TEST_F(ProblemSolver, WeakGroupTableLeavesOutSettledDeadAndRunningArmies) {
  setup(PROBLEM);
  const int white = groupat(0, 6), black = groupat(0, 5);
  const int wa = board::grouparmy[white], ba = board::grouparmy[black];
  struct row {
    int code, escape;
    bool listed;
  } rows[] = {{1, 0, false}, {19, 0, false}, {25, 0, false}, {12, 6, false}, {12, 5, true}, {0, 0, true}};
  for (const row& r : rows) {
    for (int g = 0; g < board::groupcount; ++g)
      if (board::groupinuse[g]) board::groupstatus[g] = 1;  // every other army settled
    board::groupstatus[white] = static_cast<uint8_t>(r.code);
    evaluate::runvalue[wa] = r.escape;
    evaluate::runvalue[ba] = 0;
    listweakgroups(evaltest::BLACK);
    bool found = false;
    for (const weakgroup& w : weakgroups) found = found || w.group == white;
    EXPECT_EQ(found, r.listed) << "code " << r.code << " escape " << r.escape;
  }
  // One entry per army at most, whatever the number of armies.
  for (const weakgroup& w : weakgroups) EXPECT_NE(board::grouparmy[w.group], board::NOARMY);
}

TEST_F(ProblemSolver, AWeakGroupIsWorthWhatItsFightDecides) {
  // A group's entry in the weak-army table grows with the gap between its
  // worth with its owner to move first and with the opponent to move
  // first: a group that lives or dies in one move is worth most to search,
  // one that the next move does not change least. The two values that
  // came with the status code are not that gap (here they say the
  // opposite in every row).
  setup(PROBLEM);
  const int white = groupat(0, 6);
  const int wa = board::grouparmy[white];
  struct row {
    int ownerfirst, opponentfirst, given1, given2;
  } rows[] = {{50, -50, 0, 0}, {10, -20, 50, 50}, {50, 50, 50, -50}, {-50, -50, 50, -50}};
  int values[4];
  for (int i = 0; i < 4; ++i) {
    evaluate::statuspair[white][0] = rows[i].ownerfirst;
    evaluate::statuspair[white][1] = rows[i].opponentfirst;
    evaluate::statusvalue1[white] = rows[i].given1;
    evaluate::statusvalue2[white] = rows[i].given2;
    values[i] = weakgroupvalue(wa, white, evaltest::BLACK);
  }
  EXPECT_GT(values[0], values[1]);
  EXPECT_GT(values[1], values[2]);
  EXPECT_GT(values[2], 0);
  EXPECT_EQ(values[2], values[3]);
}

TEST_F(ProblemSolver, NoWeakGroupAnswersPassWithoutSearching) {
  setup(evaltest::emptyrows(9));
  const int before = solverpositions;
  EXPECT_EQ(problemmove(evaltest::BLACK), board::PASS);
  EXPECT_EQ(solverpositions, before);
  EXPECT_EQ(board::playlevel, 4);
}

TEST_F(ProblemSolver, AnswersOnlyAMoveTheBoardAccepts) {
  // White has just taken the ko. Every black move kills, with the same
  // confidence, and the ko retake comes first in black's list: the search
  // may play it (the ko is the search's own business) but the board
  // refuses it now, so the answer is the next child.
  // Whichever army is searched, the owner's moves succeed and the
  // killer's fail, so the answer comes from one of black's life searches.
  setup(PROBLEM);
  play(6, 1, evaltest::WHITE);
  ASSERT_EQ(board::kopoint, at(7, 1));
  usescript();
  lifev = VERDICTSUCCESS;
  killv = VERDICTFAILURE;
  killlist = lifelist = {at(7, 1), at(1, 7)};
  EXPECT_EQ(problemmove(evaltest::BLACK), at(1, 7));
  EXPECT_EQ(board::kopoint, at(7, 1));
}

TEST_F(ProblemSolver, StopsAtTheFirstArmyWhoseSearchSucceeds) {
  // Every search succeeds for the asker: only the most valuable army is
  // searched, so the cache holds one tree.
  setup(OPEN);
  usescript();
  lifev = killv = VERDICTSUCCESS;
  killlist = {at(1, 7), at(0, 7)};
  lifelist = {at(4, 6)};
  clearsearchcache();
  initsearchpool();
  EXPECT_NE(problemmove(evaltest::BLACK), board::PASS);
  auto stored = [] {
    int n = 0;
    for (const SearchCacheEntry& e : searchcache) n += e.root != NOSEARCHNODE ? 1 : 0;
    return n;
  };
  auto searched = [] {
    int n = 0;
    for (const weakgroup& w : weakgroups) n += w.value == -1000 ? 1 : 0;
    return n;
  };
  EXPECT_EQ(stored(), 1);
  EXPECT_EQ(searched(), 1);
  // When no search reaches ko, every weak army of some value is searched
  // in turn.
  clearsearchcache();
  initsearchpool();
  lifev = killv = VERDICTUNKNOWN;
  killlist.clear();
  lifelist.clear();
  problemmove(evaltest::BLACK);
  EXPECT_GE(searched(), 2);
  EXPECT_EQ(stored(), searched());
  for (const weakgroup& w : weakgroups) EXPECT_LE(w.value, 0);
}

// Problems that mark their target, searched for real: the answer is one
// of the moves the problem marks correct, and never a pass. The capture
// problems are small nets that the game's own three-liberty readings do
// not see; the last problem has no weak army at all, which alone answers
// PASS.
TEST_F(ProblemSolver, MarkedStonesNameTheProblemsTarget) {
  const struct {
    const char* name;
    evaltest::Rows rows;
    int colour;
    std::vector<std::pair<int, int>> marked, answers;
  } problems[] = {
      {"net of a lone stone",
       {". . . . . . . . .",  //
        ". . . . . . . . .",  //
        ". . . . . . . . .",  //
        ". . . . . . . . .",  //
        "X . O O . . . . .",  //
        ". O X . X . . . .",  //
        "X X X X . . . . .",  //
        ". . . X O . . . .",  //
        ". . X X . . . . ."},
       evaltest::BLACK,
       {{4, 7}},
       {{5, 6}, {5, 7}, {6, 7}}},
      {"two stones in a ladder",
       {". . . . . . . . .",  //
        ". . . . . . . . .",  //
        ". . X X . . . . .",  //
        ". X O O . . . . .",  //
        ". . X . . . . . .",  //
        ". . . . . . . . .",  //
        ". . . . . . . . .",  //
        ". . . . . . . . .",  //
        ". . . . . . . . ."},
       evaltest::BLACK,
       {{2, 3}},
       {{4, 3}, {3, 4}}},
      {"a lone marked stone in the open",
       {". . . . . . . . .",  //
        ". . . . . . . . .",  //
        ". . . . . . . . .",  //
        ". . . . . . . . .",  //
        ". . . . O . . . .",  //
        ". . . . . . . . .",  //
        ". . . . . . . . .",  //
        ". . . . . . . . .",  //
        ". . . . . . . . ."},
       evaltest::BLACK,
       {{4, 4}},
       {{3, 4}, {5, 4}, {4, 3}, {4, 5}}},
  };
  for (const auto& problem : problems) {
    setup(problem.rows);
    clearsearchcache();
    initsearchpool();
    std::vector<int> marked;
    for (const auto& [x, y] : problem.marked) marked.push_back(at(x, y));
    const int move = problemmove(problem.colour, marked);
    bool right = false;
    for (const auto& [x, y] : problem.answers) right = right || move == at(x, y);
    EXPECT_TRUE(right) << problem.name << ": answered " << move;
    EXPECT_EQ(board::pointgroup[at(problem.marked[0].first, problem.marked[0].second)] != board::NOGROUP, true)
        << problem.name << ": the board is as it was";
  }
  // A mark on an empty point names nothing: the weak-army table decides.
  setup(evaltest::emptyrows(9));
  EXPECT_EQ(problemmove(evaltest::BLACK, {at(4, 4)}), board::PASS);
}

TEST_F(ProblemSolver, SolveOnAnEmptyPointSaysSoAndPostsNothing) {
  setup(PROBLEM);
  solvegroup(at(4, 4), evaltest::BLACK, 10);
  EXPECT_EQ(board::takeenginetext(), "No stone at point selected\n");
  EXPECT_TRUE(posts.empty());
}

TEST_F(ProblemSolver, SolveSearchesOwnGroupsForLifeAndEnemyGroupsForAKillAndPostsOneTree) {
  struct row {
    int x, y, colour, question;
  } rows[] = {{0, 6, evaltest::WHITE, LIVEQUESTION}, {0, 6, evaltest::BLACK, KILLQUESTION}};
  for (const row& r : rows) {
    setup(PROBLEM);
    usescript();
    killlist = {at(1, 7), at(0, 7)};
    lifelist = {at(0, 7), at(1, 7)};
    posts.clear();
    solvegroup(at(r.x, r.y), r.colour, 10);
    EXPECT_EQ(board::playlevel, 6);
    EXPECT_EQ(solutionposts(), 1);
    uint16_t root = NOSEARCHNODE;
    EXPECT_TRUE(lookupsearch(groupat(r.x, r.y), r.question, r.colour, root)) << r.question;
    const board::enginepost& tree = posts.back();
    EXPECT_EQ(tree.text, searchsummary(root));
    ASSERT_FALSE(tree.tree.empty());
    EXPECT_EQ(tree.tree.front().depth, 1);
    EXPECT_EQ(tree.tree.front().colour, r.colour);
    EXPECT_FALSE(progressflag);
  }
}

TEST_F(ProblemSolver, SummaryAdmitsNoSolutionExactlyForFailureAndUnknown) {
  setup(PROBLEM);
  for (int code = 0; code <= 5; ++code) {
    const uint16_t root = newsearchnode(board::NOSQUARE, 0, 0);
    setnoderesult(root, code, 70);
    std::string summary;
    solutiontree(root, evaltest::BLACK, summary);
    EXPECT_EQ(summary.rfind("Can't find a solution. ", 0) == 0, code <= RESULTUNKNOWN) << code << ": " << summary;
    freesearchtree(root);
  }
}

TEST_F(ProblemSolver, SolutionTreeComesInFallingConfidenceWithCorrectAnswersAtTheFirstMove) {
  setup(PROBLEM);
  const uint16_t root = newsearchnode(board::NOSQUARE, 0, 0);
  setnoderesult(root, RESULTSUCCESS, 80);
  searchnode[root].evaluated = 1;
  auto child = [](uint16_t parent, int point, int code, int conf, bool evaluated) {
    const uint16_t c = addsearchchild(parent, point, conf);
    setnoderesult(c, code, conf);
    searchnode[c].evaluated = evaluated ? 1 : 0;
    return c;
  };
  const uint16_t a = child(root, at(1, 7), RESULTSUCCESS, 70, true);
  child(root, at(0, 7), RESULTLIKELYFAILURE, 90, true);
  const uint16_t c = child(root, at(1, 8), RESULTLIKELYSUCCESS, 80, true);
  child(root, at(4, 4), RESULTUNKNOWN, 99, false);  // never looked at: left out
  child(a, at(0, 7), RESULTSUCCESS, 60, true);      // a reply that succeeds for its own mover
  child(c, board::PASS, RESULTFAILURE, 10, true);
  std::string summary;
  const std::vector<board::solutionmove> tree = solutiontree(root, evaltest::BLACK, summary);
  struct expected {
    int depth, point, colour;
    std::string comment;
  } want[] = {
      {1, at(0, 7), evaltest::BLACK, "Final position, Failure\n90% confidence.\n"},
      {1, at(1, 8), evaltest::BLACK, "Likely Success: 80% chance of success.\n1 moves in this tree.\nCorrect answer\n"},
      {2, board::PASS, evaltest::WHITE, "Final position, Failure\n10% confidence.\n"},
      {1, at(1, 7), evaltest::BLACK, "Success: 70% chance of success.\n1 moves in this tree.\nCorrect answer\n"},
      {2, at(0, 7), evaltest::WHITE, "Final position, Success\n60% confidence.\n"},
  };
  ASSERT_EQ(tree.size(), std::size(want));
  for (size_t i = 0; i < tree.size(); ++i) {
    EXPECT_EQ(tree[i].depth, want[i].depth) << i;
    EXPECT_EQ(tree[i].point, want[i].point) << i;
    EXPECT_EQ(tree[i].colour, want[i].colour) << i;
    EXPECT_EQ(tree[i].comment, want[i].comment) << i;
  }
  EXPECT_EQ(summary, "Success: 80% confidence.  Looked at 5 positions.\n");
  freesearchtree(root);
}

TEST_F(ProblemSolver, ReasonsOfACachedLifeSearch) {
  const int g = valuedgroup();
  const uint16_t root = newsearchnode(board::NOSQUARE, 0, 0);
  auto child = [&](int point, int code, int conf) { evaluatedchild(root, point, code, conf); };
  child(at(1, 7), RESULTLIKELYFAILURE, 30);
  child(at(0, 7), RESULTSUCCESS, 80);
  EXPECT_EQ(lifesearchreasons(g, root), 1);
  // The failing try: 2 (30 - 40) 400 / 100, and the 2/3 once a success
  // was found: -40 * 2/3 = -26, doubled.
  EXPECT_TRUE(hasreasonvalue(at(1, 7), SAVEARMYFAILS, 2 * ((30 - 40) * 400 / 100 * 2 / 3)));
  EXPECT_TRUE(hasreasonvalue(at(0, 7), SAVEARMY, 80 * 400 / 100));
  freesearchtree(root);
  // Alone, the failing try carries the plain 2 (30 - 40) s / 100.
  clearreasons(0, 0);
  savevalue[g] = 400;
  killvalue[g] = 300;
  const uint16_t alone = newsearchnode(board::NOSQUARE, 0, 0);
  evaluatedchild(alone, at(1, 7), RESULTLIKELYFAILURE, 30);
  EXPECT_EQ(lifesearchreasons(g, alone), 0);
  EXPECT_TRUE(hasreasonvalue(at(1, 7), SAVEARMYFAILS, 2 * (30 - 40) * 400 / 100));
  freesearchtree(alone);
}

TEST_F(ProblemSolver, ReasonsOfACachedKillSearch) {
  const int g = valuedgroup();
  const uint16_t root = newsearchnode(board::NOSQUARE, 0, 0);
  auto child = [&](int point, int code, int conf) { evaluatedchild(root, point, code, conf); };
  child(at(1, 7), RESULTSUCCESS, 80);  // h = 100 - 20 * 20 / 100 = 96
  child(at(0, 7), RESULTFAILURE, 40);
  EXPECT_EQ(killsearchreasons(g, root), 1);
  const int kill = (300 / 10) * 96 / 10;
  EXPECT_TRUE(hasreasonvalue(at(1, 7), KILLARMY, kill));
  // A failing try after a strong kill: minus half the best kill.
  EXPECT_TRUE(hasreasonvalue(at(0, 7), KILLARMYUNREAD, -kill / 2));
  freesearchtree(root);
}

TEST_F(ProblemSolver, AfterSolveTheMoveChoiceCarriesTheCachedTreesReasons) {
  // Solve finds a life for white's group; white's next move choice gives
  // the saving move the reasons of the cached tree.
  setup(OPEN);
  usescript();
  lifev = VERDICTSUCCESS;  // the owner lives after its move
  killv = VERDICTFAILURE;  // the killer's moves fail
  lifelist = {at(1, 7)};
  killlist = {at(0, 7)};
  solvegroup(at(0, 6), evaltest::WHITE, 4);
  uint16_t root = NOSEARCHNODE;
  ASSERT_TRUE(lookupsearch(groupat(0, 6), LIVEQUESTION, evaltest::WHITE, root));
  ASSERT_GT(nodecode(root), RESULTUNKNOWN);
  defaultsearchhooks();
  clearreasons(0, 0);
  defendarmies(0, evaltest::WHITE);
  EXPECT_EQ(hasreason(at(1, 7), SAVEARMY), 1);
}

}  // namespace
