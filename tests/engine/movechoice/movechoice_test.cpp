// The classic move choice and its lookahead on real positions: what a
// choice leaves behind, how hints exclude earlier moves, when a pass may
// be chosen, an interruption during a later pass, the resignation test
// leaving the choice's results alone, and the lookahead node's stand pat
// and its use of the node cache.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>
#include <utility>
#include <string>
#include <vector>

#include "engine/asciiboard.h"
#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/board/enginelink.h"
#include "engine/entry/enginesetup.h"
#include "engine/evaluate/gamemove.h"
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/random.h"
#include "engine/board/verify.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/recordmoves.h"
#include "engine/knowledge/joseki.h"
#include "engine/knowledge/knowledge.h"
#include "engine/knowledge/patternmatch.h"
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/lookahead.h"
#include "engine/movechoice/lookaheadlists.h"
#include "engine/movechoice/movechoice.h"
#include "engine/movechoice/reasonkinds.h"
#include "engine/movechoice/reasons.h"
#include "engine/movechoice/selectmove.h"
#include "engine/settled.h"

using namespace board;
namespace mc = movechoice;

namespace {

constexpr int BLACK = 0, WHITE = 1;
constexpr int LONGTIME = 3600000;  // with divisor 0 and move ~20: no level lowered

// The shipped patterns and joseki, loaded once: the proposers and the
// quiescence lists use them.
void loadknowledge() {
  static const bool loaded = [] {
    knowledge::setprogramfolder(std::string(BROVAN_DATA_DIR) + "/");
    const bool patterns = knowledge::loadpatterns();
    const bool joseki = knowledge::loadjoseki(std::string(BROVAN_DATA_DIR) + "/joseki.c");
    return patterns && joseki;
  }();
  ASSERT_TRUE(loaded);
}

// A record's first moves played as game moves on a fresh engine.
void playrecord(const std::string& name, int moves) {
  loadknowledge();
  const evaltest::Record r = evaltest::readrecord(name);
  ASSERT_FALSE(r.moves.empty()) << name;
  initgame(r.size, 325, 1, 1000);
  seedrandom(7);
  int played = 0;
  for (const auto& [point, colour] : r.moves) {
    if (played >= moves) break;
    ASSERT_EQ(gamemove(point, colour, RULESJAPANESE, nullptr, 0), MOVEPLAYED) << name << " move " << played;
    ++played;
  }
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
}

int tomove() { return movecount > 0 ? 1 - movecolor[movecount - 1] : BLACK; }

class Choice : public ::testing::Test {
 protected:
  void SetUp() override {
    enginebusy = 1;
    resultowner = 1;
  }
  void TearDown() override {
    setreporthook({});
    enginebusy = 0;
    resultowner = 0;
  }
  int choose(int level, mc::movechoice& out, const mc::choiceextras& extras = {}, int display = 0, int resign = 0,
             int rules = RULESJAPANESE) {
    return mc::selectmove(0, tomove(), 0, rules, komi, out, LONGTIME, 0, level, display, resign, extras);
  }
};

// Pool nodes held by what a choice keeps: the reason lists and the
// expected sequences.
int keptnodes() {
  int n = 0;
  for (int p = 0; p < POINTTABLE; ++p) n += listlength(mc::reasonheads[p]) + listlength(mc::expectedsequences[p]);
  return n;
}

// Free nodes plus those of the reader's own bookkeeping (the points it read
// and the dependencies it noted, and the move records above the game's
// moves that the next reading reuses), which readings keep by design.
int freeandnoted() {
  int count = listfreecount;
  for (int n = movecount; n < MOVELIST; ++n)
    count += listlength(movemerged[n]) + listlength(movecaptured[n]) + listlength(movelibs[n]) + listlength(moveenemies[n]);
  for (int p = 0; p < POINTTABLE; ++p) count += listlength(readpoints[p]);
  for (int i = 0; i < READITEMS; ++i) count += listlength(readdeps[i]);
  // Army neighbour lists are built when first asked for and kept.
  for (int a = 0; a < NOARMY; ++a) count += listlength(evaluate::armynbrs[a]);
  return count;
}

// The evaluation of every group in use, by its first stone: colour, size,
// liberties, tactical status, status code and value. A group still marked
// pending for the army stage counts as status 0, as a full pass leaves it.
std::vector<int> groupjudgements() {
  std::vector<int> out;
  for (int p = 0; p < boardpoints; ++p) {
    const int g = pointgroup[p];
    if (g == NOGROUP || anchorpoint(g) != p) continue;
    const int code = groupstatus[g] & STATUSMASK;
    out.insert(out.end(), {p, groupcolor[g], groupsize[g], libcount[g], tactstatus[g],
                           code == evaluate::CODEPENDING ? 0 : code, groupvalue[g]});
  }
  return out;
}

// What a choice may change besides the tables it keeps: the reader's
// bookkeeping and the pool's free count (checked by freeandnoted).
const std::vector<std::string> READERWORK = {"list pool", "pool", "readpoints", "readdeps"};
// ... and after trial moves that were taken back: the numbers of the armies,
// which are handed out anew when trial moves join and split them. Every
// other table, the armies' run figures and unused group rows included,
// is as the choice found it.
const std::vector<std::string> ARMYNUMBERS = {"list pool", "pool", "readpoints", "readdeps", "armies", "grouparmies",
                                              "freenumbers"};

TEST_F(Choice, LeavesTheBoardAndTheEvaluationAsItFoundThem) {
  struct Case {
    const char* record;
    int moves, level;
  } cases[] = {{"9x9-1.sgf", 14, 0}, {"9x9-2.sgf", 20, 3}, {"CrazyStone1.sgf", 7, 4}};
  for (const Case& c : cases) {
    playrecord(c.record, c.moves);
    // The level the choice runs at and the strategy settings it keeps (the
    // handicap thresholds change how armies escape), evaluated in full, so
    // the choice has nothing to rebuild.
    playlevel = c.level;
    buildlevels();
    evaluate::evaluateposition(evaluate::EVALFULL);
    evaluate::setscorebias();
    mc::setstrategy(tomove(), 0, RULESJAPANESE, komi);
    evaluate::evaluateposition(evaluate::EVALFULL);
    mc::clearexpectedsequences();
    for (int p = 0; p < POINTTABLE; ++p) freelist(mc::reasonheads[p]);
    const int before = freeandnoted();
    const std::vector<int> judged = groupjudgements();
    RestoreCheck check;
    mc::movechoice out;
    ASSERT_EQ(choose(c.level, out), mc::MOVECHOSEN) << c.record;
    EXPECT_EQ(groupjudgements(), judged) << c.record;
    EXPECT_EQ(out.level, c.level);
    EXPECT_TRUE(out.point == PASS || (out.point >= 0 && out.point < boardpoints && pointgroup[out.point] == NOGROUP))
        << c.record;
    EXPECT_EQ(check.differences(ARMYNUMBERS), "") << c.record;
    EXPECT_GT(keptnodes(), 0) << c.record << ": the choice kept no reasons";
    EXPECT_EQ(before - freeandnoted(), keptnodes()) << c.record;
  }
}

TEST_F(Choice, ACandidateWhoseReasonsNoLongerHoldGetsNoValue) {
  playrecord("CrazyStone2.sgf", 9);
  mc::movechoice out;
  ASSERT_EQ(choose(4, out), mc::MOVECHOSEN);
  int checked = 0;
  for (int p = 0; p < boardpoints; ++p) {
    if (mc::searchedvalues[p] == 32767 || mc::reasonheads[p] == ENDLIST) continue;
    bool held = false;
    for (uint16_t n = mc::reasonheads[p]; n != ENDLIST; n = listnext[n]) held |= mc::reasonrecords[listvalue[n]].held != 0;
    if (held) continue;
    ++checked;
    EXPECT_EQ(mc::searchedvalues[p], -32767) << p;
  }
  EXPECT_NE(out.point, NOSQUARE);
  EXPECT_GT(checked, 0) << "no candidate lost all its reasons: the position tests nothing";
}

TEST_F(Choice, TheSecondHintIsNeverTheFirst) {
  const char* records[] = {"9x9-1.sgf", "9x9-5.sgf", "9x9-6.sgf"};
  for (const char* record : records) {
    playrecord(record, 12);
    mc::movechoice first, second;
    ASSERT_EQ(choose(3, first), mc::MOVECHOSEN);
    mc::choiceextras hint;
    hint.hintindex = 1;
    hint.excluded = {first.point};
    ASSERT_EQ(choose(3, second, hint), mc::MOVECHOSEN);
    if (first.point != PASS) EXPECT_NE(second.point, first.point) << record;
    // Only the first hintindex entries are excluded.
    mc::choiceextras none;
    none.hintindex = 0;
    none.excluded = {first.point};
    mc::candidatelist(false, none);
    bool listed = false;
    for (int i = 0; i < mc::choicecount; ++i) listed |= mc::choicecandidates[i] == first.point;
    if (first.point != PASS) EXPECT_TRUE(listed) << record;
  }
}

TEST_F(Choice, APassIsACandidateOnlyWhenTheRulesAllowIt) {
  loadknowledge();
  // 26 stones on 49 points: past the middle of the game.
  asciiboard::setupgame({"O . . . . . O", ". X X X X X .", ". X . . . X .", ". X . O . X .", ". X . . . X .",
                         ". X X X X X .", "O O O O O O O"});
  evaluate::evaluateposition(evaluate::EVALFULL);
  const int dead = pointgroup[asciiboard::at(3, 3)];
  ASSERT_GE(groupstatus[dead] & STATUSMASK, 19) << "the lone white stone in the black ring is judged dead";
  struct Case {
    const char* what;
    bool afterpass;
    int rules, libertycount;
    bool allowed;
  } cases[] = {
      {"after a pass", true, RULESJAPANESE, 1, true},
      {"no pass before", false, RULESJAPANESE, 1, false},
      {"late, no liberty moves", false, RULESJAPANESE, 0, true},
      {"CGOS with a dead stone, after a pass", true, RULESCGOS, 1, false},
      {"CGOS with a dead stone, late without liberty moves", false, RULESCGOS, 0, false},
  };
  for (const Case& c : cases) {
    if (c.afterpass) ASSERT_EQ(gamemove(PASS, WHITE, c.rules, nullptr, 0), MOVEPLAYED);
    EXPECT_EQ(mc::passallowed(BLACK, c.rules, c.libertycount), c.allowed) << c.what;
    if (c.afterpass) takebacklast(c.rules);
  }
  for (int g = 0; g < groupcount; ++g)
    if (groupinuse[g]) groupstatus[g] = 1;
  ASSERT_EQ(gamemove(PASS, WHITE, RULESCGOS, nullptr, 0), MOVEPLAYED);
  EXPECT_TRUE(mc::passallowed(BLACK, RULESCGOS, 1)) << "CGOS when nothing on the board is dead";
  takebacklast(RULESCGOS);
  // 28 stones, two walls that touch, each side alive behind its own.
  asciiboard::setupgame(std::vector<std::string>(7, ". . X X O O ."));
  evaluate::evaluateposition(evaluate::EVALFULL);
  EXPECT_TRUE(mc::passallowed(BLACK, RULESJAPANESE, 0)) << "late, no liberty moves, every boundary closed";
  EXPECT_FALSE(mc::passallowed(BLACK, RULESJAPANESE, 1)) << "late, liberty moves left";
}

// The opponent has passed in a settled position the computer leads: it
// passes too at every classic level, rather than fill its own area (which
// costs a point a stone under territory rules, and which its shape
// patterns still propose). Black's lone stone in white's area is dead;
// white owns everything else.
// Past the middle of the game with nothing left for the liberty moves, the
// first pass still waits while the count sees the game unfinished: here a
// column of boundary points between the two walls belongs to neither
// side. No level passes first there; after the opponent's pass it may.
TEST_F(Choice, NoLevelPassesFirstWhileABoundaryIsOpen) {
  loadknowledge();
  // 28 stones on 49 points: past the middle of the game. Both sides live
  // behind their walls.
  const std::vector<std::string> open(7, ". X X . O O ."), closed(7, ". . X X O O .");
  for (int rules : {RULESJAPANESE, RULESCHINESE}) {
    asciiboard::setupgame(closed);
    evaluate::evaluateposition(evaluate::EVALFULL);
    EXPECT_FALSE(mc::gameunfinished(BLACK, rules)) << "rules " << rules;
    EXPECT_TRUE(mc::passallowed(BLACK, rules, 0)) << "rules " << rules;
    asciiboard::setupgame(open);
    evaluate::evaluateposition(evaluate::EVALFULL);
    EXPECT_TRUE(mc::gameunfinished(BLACK, rules)) << "rules " << rules;
    EXPECT_FALSE(mc::passallowed(BLACK, rules, 0)) << "rules " << rules;
  }
  for (int level = 0; level <= 4; ++level) {
    asciiboard::setupgame(open);
    evaluate::evaluateposition(evaluate::EVALFULL);
    mc::movechoice out;
    // The match's time (level 4 kept, T 5.3 s) rather than an hour a move.
    ASSERT_EQ(mc::selectmove(0, BLACK, 0, RULESCHINESE, komi, out, 20000, 3, level, 0, 0), mc::MOVECHOSEN)
        << "level " << level;
    EXPECT_NE(out.point, PASS) << "level " << level;
    if (out.point != PASS) EXPECT_EQ(gamemove(out.point, BLACK, RULESCHINESE, nullptr, 0), MOVEPLAYED);
  }
  asciiboard::setupgame(open);
  ASSERT_EQ(gamemove(PASS, WHITE, RULESCHINESE, nullptr, 0), MOVEPLAYED);
  EXPECT_TRUE(mc::passallowed(BLACK, RULESCHINESE, 0)) << "after the opponent's pass";
}

// Late in a 9x9 game (Chinese rules, komi 7) Black has nothing left whose
// reasons hold after the move, and a pass is not allowed: the liberty moves
// still count a shared liberty, or a boundary is open. The move it plays
// instead must spoil nothing it has. In the first board d7 is the last
// liberty Black's big chain shares with the white wall above; filled, the
// chain's eye space at the bottom no longer makes two eyes against f2
// (e2-g2 and e3-g3 then fall short of liberties). In the second, Black's
// 33 stones and White's five below them share their last two liberties f1
// and j1: either one is a self-atari that loses the chain, and nothing else
// is worth a stone, so Black passes.
TEST_F(Choice, WithNothingToPlayLateNoLevelFillsALibertyItsChainNeeds) {
  loadknowledge();
  struct Case {
    const char* what;
    std::vector<std::string> board;
    std::vector<std::pair<int, int>> spoiling;  // (x, y) of the points that lose the chain at e5
    bool passes;
  } cases[] = {
      {"a shared liberty the chain's eye space needs",
       {"O O O X X X X O .", "O X O O X X O O X", "O X X . X X O . O", "O O X X X O O X O", ". O O O X X O O O",
        ". . . O X X X O X", ". . O X . . . X X", "O . O X . . . X X", ". O X X . . . . ."},
       {{3, 2}},
       false},
      {"two shared liberties of chains in seki",
       {"O O O X X X X O .", "O X O O X X O O X", "O X X X X X O . O", "O O X X X O O X O", ". O O O X X O O O",
        ". . . O X X X O X", ". . O X X X X X X", "O . O X O O O X X", ". O X X X . O O ."},
       {{5, 8}, {8, 8}},
       true},
  };
  for (const Case& c : cases) {
    for (int level = 0; level <= 4; ++level) {
      asciiboard::setupgame(c.board, 350);
      ASSERT_GT(movecount, boardpoints / 2) << c.what;
      playlevel = 4;
      buildlevels();
      evaluate::evaluateposition(evaluate::EVALFULL);
      const int chain = pointgroup[asciiboard::at(4, 4)];
      ASSERT_LE(groupstatus[chain] & STATUSMASK, 7) << c.what << ": Black's chain lives";
      mc::movechoice out;
      ASSERT_EQ(mc::selectmove(0, BLACK, 0, RULESCHINESE, komi, out, 20000, 3, level, 0, 0), mc::MOVECHOSEN)
          << c.what << ", level " << level;
      for (const auto& [x, y] : c.spoiling) EXPECT_NE(out.point, asciiboard::at(x, y)) << c.what << ", level " << level;
      if (c.passes) EXPECT_EQ(out.point, PASS) << c.what << ", level " << level;
      // Level 4's own judgement after its move (the lower levels judge
      // the chain coarsely and may play another point of its eye space).
      if (out.point == PASS || level < 4) continue;
      ASSERT_EQ(gamemove(out.point, BLACK, RULESCHINESE, nullptr, 0), MOVEPLAYED);
      evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
      EXPECT_LE(groupstatus[pointgroup[asciiboard::at(4, 4)]] & STATUSMASK, 7)
          << c.what << ", level " << level << ": Black's chain still lives after " << out.point;
    }
  }
}

TEST_F(Choice, AfterTheOpponentsPassALeadingSideEndsTheGame) {
  loadknowledge();
  const std::vector<std::string> board = {". . O . . . . . .", ". . O . . O O . .", "O . X . . O . O .",
                                          ". O O O . . O . O", "O . . . O O . O .", ". O O . . . O . O",
                                          ". O . O O O . O .", ". . O . . . O . .", ". . . . . . . . ."};
  for (int level = 0; level <= 4; ++level) {
    asciiboard::setupgame(board);
    ASSERT_EQ(gamemove(PASS, BLACK, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
    evaluate::evaluateposition(evaluate::EVALFULL);
    mc::movechoice out;
    ASSERT_EQ(choose(level, out), mc::MOVECHOSEN);
    EXPECT_EQ(out.point, PASS) << "level " << level;
  }
}

TEST_F(Choice, AnInterruptionInTheThirdPassKeepsTheSecondPassesMove) {
  playrecord("CrazyStone1.sgf", 6);
  int secondbest = NOSQUARE;
  bool reachedthird = false;
  setreporthook([&](const enginepost& post) {
    if (post.kind != postkind::sequence || post.points.empty()) return true;
    if (mc::choicepass == 2) secondbest = post.points.front();
    if (mc::choicepass == 3) {
      reachedthird = true;
      enginebusy = 0;
    }
    return true;
  });
  mc::movechoice out;
  ASSERT_EQ(choose(4, out, {}, 2), mc::MOVECHOSEN);
  ASSERT_TRUE(reachedthird) << "the choice ended before its third pass";
  EXPECT_EQ(out.point, secondbest);
  EXPECT_EQ(out.passes, 3);
}

// The hard limit ends the first pass too. The first new best finds the
// clock already past the limit (the report hook sleeps that long, as a
// loaded machine would); the choice then searches at most one more
// candidate instead of running through all the rest, each of which would
// play its move and search some nodes only to come back without a value.
TEST_F(Choice, NoPassRunsOnPastTheHardLimit) {
  playrecord("9x9-6.sgf", 25);
  const int timems = 3750;  // divisor 1: T 3000, H 3750, level 3 kept
  long long nodesatlimit = -1;
  int first = NOSQUARE;
  setreporthook([&](const enginepost& post) {
    if (post.kind != postkind::sequence || post.points.empty() || nodesatlimit >= 0) return true;
    first = post.points.front();
    std::this_thread::sleep_for(std::chrono::milliseconds(timems + 50));
    nodesatlimit = mc::lookaheadnodes;
    return true;
  });
  mc::movechoice out;
  ASSERT_EQ(mc::selectmove(0, tomove(), 0, RULESJAPANESE, komi, out, timems, 1, 3, 2, 0), mc::MOVECHOSEN);
  ASSERT_GE(nodesatlimit, 0) << "no candidate got a value";
  EXPECT_EQ(mc::lastchoice.level, 3);
  EXPECT_GE(mc::choicecount, 6) << "a position with candidates left to search";
  EXPECT_LE(mc::lookaheadnodes - nodesatlimit, 12) << "nodes searched past the hard limit";
  EXPECT_EQ(out.point, first);
  EXPECT_STREQ(mc::lastchoice.stop, "time: the pass ran out of time");
}

// A level-4 choice on a busy 19x19 position at the shortest time that
// keeps level 4 runs out of time in its passes, and still ends within its
// hard limit: the lookahead stops short of it, leaving room to unwind.
TEST_F(Choice, ATimedOutChoiceEndsWithinItsHardLimit) {
  playrecord("arion.sgf", 100);
  ASSERT_EQ(boardsize, 19);
  const int timems = 6250;  // divisor 1: T 5000, H 6250
  const mc::choicetime time = mc::timetarget(timems, 1, boardpoints, movecount, boardsize, 4);
  ASSERT_EQ(time.level, 4);
  EXPECT_GT(time.search, time.target);
  EXPECT_LT(time.search, time.hard);
  mc::movechoice out;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(mc::selectmove(0, tomove(), 0, RULESJAPANESE, komi, out, timems, 1, 4, 0, 0), mc::MOVECHOSEN);
  const long long took =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(std::string(mc::lastchoice.stop).rfind("time", 0), 0u)
      << "the choice must have run out of time, it stopped on: " << mc::lastchoice.stop;
  EXPECT_LE(took, time.hard) << "the choice took " << took << " ms, its lookahead stopped at " << mc::lastchoice.spent;
  EXPECT_NE(out.point, PASS);
}

// The choice's clock: a node is not begun when the longest stretch of work
// between two readings of the clock, counted from now, would end past the
// hard limit; readings more than two nodes apart span nodes that did not
// read the clock and are no stretch; outside a choice only the deadline
// counts.
TEST(ChoiceClock, NoNodeBeginsWhenItsStretchWouldEndPastTheHardLimit) {
  const long long start = mc::tickcount(), far = start + 60000;
  mc::startchoiceclock(start + 1000);
  EXPECT_FALSE(mc::outoftime(far));
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  mc::lookaheadnodes += 11;
  EXPECT_FALSE(mc::outoftime(far)) << "eleven nodes apart: no stretch";
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  ++mc::lookaheadnodes;
  EXPECT_TRUE(mc::outoftime(far)) << "a stretch of 600 ms from 1,200 ms ends past the hard limit of 1,000 ms";
  mc::stopchoiceclock();
  EXPECT_FALSE(mc::outoftime(far));
  EXPECT_TRUE(mc::outoftime(start));
}

TEST_F(Choice, AnInterruptionStillGivesAMove) {
  playrecord("CrazyStone2.sgf", 5);
  setreporthook([&](const enginepost& post) {
    if (post.kind == postkind::sequence && !post.points.empty()) enginebusy = 0;
    return true;
  });
  mc::movechoice out;
  ASSERT_EQ(choose(4, out, {}, 2), mc::MOVECHOSEN);
  EXPECT_TRUE(out.point == PASS || pointgroup[out.point] == NOGROUP);
  EXPECT_NE(out.point, PASS) << "the first pass had a valued move";
  EXPECT_EQ(out.passes, 1);
}

TEST_F(Choice, TheResignationTestLeavesTheChoicesReasonsAlone) {
  loadknowledge();
  // White owns the whole board past the middle of the game.
  asciiboard::setupgame(std::vector<std::string>(9, "O . O . O . O . O"), 325);
  evaluate::evaluateposition(evaluate::EVALFULL);
  mc::movechoice out;
  choose(2, out, {}, 0, 0);
  std::vector<int> values(mc::searchedvalues, mc::searchedvalues + POINTTABLE);
  std::vector<int> totals(mc::reasontotals[0], mc::reasontotals[0] + POINTTABLE);
  std::vector<int> held;
  for (int r = 0; r < mc::reasoncount; ++r) held.push_back(mc::reasonrecords[r].held);
  const int count = mc::reasoncount;
  // A komi of 400 points leaves no doubt, so the test goes on to weigh
  // Black's best move.
  EXPECT_EQ(mc::resigntest(BLACK, RULESJAPANESE, 20000), 1);
  EXPECT_EQ(std::vector<int>(mc::searchedvalues, mc::searchedvalues + POINTTABLE), values);
  EXPECT_EQ(std::vector<int>(mc::reasontotals[0], mc::reasontotals[0] + POINTTABLE), totals);
  EXPECT_EQ(mc::reasoncount, count);
  for (int r = 0; r < count; ++r) EXPECT_EQ(mc::reasonrecords[r].held, held[static_cast<size_t>(r)]) << r;
}

// A 9x9 game under Chinese rules: white's C1 (move 42) has just taken
// black's A1 and B1. Black's B1 would take C1 back and bring back the
// position after move 40, which the game refuses; no level chooses it.
TEST_F(Choice, NoLevelChoosesAMoveThatRepeatsAnEarlierPosition) {
  loadknowledge();
  const std::string game = "eeecfcfbfddbgbgafaeagchbhchaceccdfcgdgbfbedhehbdchbhdiaebiagddahcfbgibiaicfacacbaici";
  const int b1 = pointat(1, 8);
  for (int level = 0; level <= 4; ++level) {
    initgame(9, 350, 1, 1000);
    seedrandom(7);
    for (std::size_t i = 0; i + 1 < game.size(); i += 2) {
      const int point = pointat(game[i] - 'a', game[i + 1] - 'a');
      ASSERT_EQ(gamemove(point, static_cast<int>(i / 2) % 2, RULESCHINESE, nullptr, 0), MOVEPLAYED) << i / 2 + 1;
    }
    ASSERT_EQ(movecount, 42);
    ASSERT_EQ(pointgroup[pointat(0, 8)], NOGROUP) << "C1 took A1 and B1";
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
    mc::movechoice out;
    ASSERT_EQ(choose(level, out, {}, 0, 0, RULESCHINESE), mc::MOVECHOSEN) << "level " << level;
    EXPECT_NE(out.point, b1) << "level " << level;
    if (out.point != PASS) EXPECT_EQ(gamemove(out.point, BLACK, RULESCHINESE, nullptr, 0), MOVEPLAYED) << "level " << level;
  }
}

TEST_F(Choice, EveryLevelPlaysALegalMoveOnRealPositions) {
  struct Case {
    const char* record;
    int moves;
  } cases[] = {{"9x9-6.sgf", 25}, {"CrazyStone1.sgf", 60}};
  for (const Case& c : cases) {
    for (int level = 0; level <= 4; ++level) {
      playrecord(c.record, c.moves);
      const int colour = tomove();
      mc::movechoice out;
      ASSERT_EQ(mc::selectmove(0, colour, 0, RULESJAPANESE, komi, out, 20000, 3, level, 0, 1), mc::MOVECHOSEN)
          << c.record << " level " << level;
      ASSERT_TRUE(out.point == PASS || (out.point >= 0 && out.point < boardpoints)) << out.point;
      if (out.point != PASS) EXPECT_EQ(gamemove(out.point, colour, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
    }
  }
}

// ---- the lookahead node ----

class Node : public ::testing::Test {
 protected:
  void SetUp() override {
    loadknowledge();
    asciiboard::setupgame({". . . . . . . . .", ". . . . . . . . .", ". . X . . . O . .", ". . . . . . . . .",
                           ". . . . . . . . .", ". . . . . . . . .", ". . O . . . X . .", ". . . . . . . . .",
                           ". . . . . . . . ."});
    playlevel = 4;
    buildlevels();
    evaluate::evaluateposition(evaluate::EVALFULL);
    mc::clearresultcaches();
    mc::lookaheadtimeout = false;
    mc::emptydepthlist(0);
  }
  int search(int ply, double x, int alpha = -32767, int beta = 32767) {
    mc::searchline line;
    const int v = mc::lookahead(BLACK, 0, RULESJAPANESE, ply, x, alpha, beta, 2, line, -1, 0, mc::tickcount() + 600000);
    length = line.length;
    return v;
  }
  int length = 0;
};

TEST_F(Node, AQuietQuiescencePositionStandsPatWithTheLeafValue) {
  // Two walls, each side alive with a wide area behind it: no army to save
  // or kill, nothing in atari, so the node lists no forcing move. (The four
  // lone stones of the other tests can each still be attacked.)
  std::vector<std::string> rows(9, ". . . X O . . . .");
  asciiboard::setupgame(rows);
  evaluate::evaluateposition(evaluate::EVALFULL);
  const int leaf = mc::evaluateleaf(BLACK, 0, RULESJAPANESE, -1, 0, 2);
  RestoreCheck check;
  EXPECT_EQ(search(1, 0.0), leaf);
  EXPECT_EQ(mc::depthend[1], mc::depthstart[1]) << "a forcing move was listed";
  EXPECT_EQ(length, 0);
  EXPECT_EQ(check.differences(READERWORK), "");
}

// Quiescence nodes read the clock too: past the deadline a quiescence
// search comes back without a result at once instead of running its line
// out past the choice's hard limit.
// (A node whose children ran out of time keeps what it found before, its
// stand pat among it; the nodes after the time-out have no result.)
TEST_F(Node, AQuiescenceNodePastTheDeadlineHasNoResult) {
  mc::searchline line;
  for (int i = 0; i < 20 && !mc::lookaheadtimeout; ++i)
    mc::lookahead(BLACK, 0, RULESJAPANESE, 2, -1.0, -32767, 32767, 2, line, -1, 0, mc::tickcount() - 1);
  EXPECT_TRUE(mc::lookaheadtimeout);
  const long long nodes = mc::lookaheadnodes;
  EXPECT_EQ(mc::lookahead(BLACK, 0, RULESJAPANESE, 2, -1.0, -32767, 32767, 2, line, -1, 0, mc::tickcount() - 1), -32767);
  EXPECT_EQ(mc::lookaheadnodes - nodes, 1) << "the node searched on after the time-out";
  mc::lookaheadtimeout = false;
}

// Once the time has run out no node plays another move: the eleventh node
// of a search past its deadline times out and every node above it ends
// its walk (each further move was played, evaluated and taken back for a
// child without a result, a second and more past the hard limit).
TEST_F(Node, AfterATimeOutNoNodePlaysAnotherMove) {
  mc::searchline line;
  for (int i = 0; i < 20 && !mc::lookaheadtimeout; ++i)
    mc::lookahead(BLACK, 0, RULESJAPANESE, 2, -1.0, -32767, 32767, 2, line, -1, 0, mc::tickcount() - 1);
  ASSERT_TRUE(mc::lookaheadtimeout);
  mc::lookaheadtimeout = false;
  mc::clearresultcaches();
  const long long nodes = mc::lookaheadnodes;
  const int before = movecount;
  mc::lookahead(BLACK, 0, RULESJAPANESE, 1, 3.0, -32767, 32767, 2, line, -1, 0, mc::tickcount() - 1);
  EXPECT_TRUE(mc::lookaheadtimeout);
  EXPECT_LE(mc::lookaheadnodes - nodes, 11) << "nodes were searched after the time-out";
  EXPECT_EQ(movecount, before);
  mc::lookaheadtimeout = false;
}

TEST_F(Node, FromPlyTwentyNineOnTheNodeStandsPat) {
  const int leaf = mc::evaluateleaf(BLACK, 0, RULESJAPANESE, -1, 0, 2);
  EXPECT_EQ(search(mc::DEPTHGENERATED, 0.0), leaf);
  EXPECT_EQ(search(mc::DEPTHGENERATED + 5, -2.0), leaf);
  EXPECT_EQ(length, 0);
}

TEST_F(Node, AStoredLowerBoundNeverCutsOffByItself) {
  const int plain = search(1, 0.0, -32767, 100);
  mc::clearresultcaches();
  mc::storeresult(mc::positionkey(BLACK), mc::CACHELOWER, 30000, 9.0, PASS);
  EXPECT_EQ(search(1, 0.0, -32767, 100), plain);
  mc::clearresultcaches();
  mc::storeresult(mc::positionkey(BLACK), mc::CACHEEXACT, -30000, 9.0, asciiboard::at(4, 4));
  EXPECT_EQ(search(1, 0.0, -32767, 100), plain);
}

TEST_F(Node, TheBudgetGrowsForForcedAndKoPlies) {
  struct Case {
    double x;
    int listed;
    bool standpat, ko;
    double extended;
  } cases[] = {
      {2.0, 1, true, false, 3.0},  {2.0, 1, false, true, 3.0},  {2.0, 2, true, false, 2.5}, {2.0, 5, false, false, 2.5},
      {2.0, 5, true, true, 2.5},   {2.0, 5, true, false, 2.0},  {0.5, 1, true, false, 1.5}, {0.0, 1, true, false, 0.0},
      {0.0, 1, true, true, 0.5},   {-1.0, 2, false, false, -1.0}, {-1.0, 3, true, true, -0.5},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(mc::extendedbudget(c.x, c.listed, c.standpat, c.ko), c.extended)
        << c.x << " " << c.listed << " " << c.standpat << " " << c.ko;
}

TEST_F(Node, ARootCandidateThatCannotBePlayedIsMarkedIllegal) {
  const int occupied = asciiboard::at(2, 2);
  EXPECT_EQ(mc::lookaheadroot(occupied, -32767, 32767, BLACK, 0, RULESJAPANESE, 0.0, mc::tickcount() + 60000, false),
            -32767);
  EXPECT_EQ(mc::hasreason(occupied, mc::ILLEGALMOVE), 1);
  kopoint = static_cast<uint16_t>(asciiboard::at(4, 4));
  const int ko = asciiboard::at(4, 4);
  EXPECT_EQ(mc::lookaheadroot(ko, -32767, 32767, BLACK, 0, RULESJAPANESE, 0.0, mc::tickcount() + 60000, false), -32767);
  EXPECT_EQ(mc::hasreason(ko, mc::ILLEGALMOVE), 0) << "the store refuses reasons at the ko point";
  kopoint = NOSQUARE;
}

TEST_F(Node, TheRootLeavesTheBoardAndKeepsTheExpectedSequence) {
  const int p = asciiboard::at(4, 4);
  RestoreCheck check;
  const std::vector<int> partition = settled::armypartition();
  const int v = mc::lookaheadroot(p, -32767, 32767, BLACK, 0, RULESJAPANESE, 1.0, mc::tickcount() + 600000, false);
  EXPECT_GT(v, -32767);
  EXPECT_LT(v, 32767);
  ASSERT_NE(mc::expectedsequences[p], ENDLIST);
  EXPECT_EQ(listvalue[mc::expectedsequences[p]], p);
  // The trial moves join and split armies, which hands out new army
  // numbers; the groups each army holds are the same.
  EXPECT_EQ(check.differences(ARMYNUMBERS), "");
  EXPECT_EQ(settled::armypartition(), partition);
}

// A pattern move is worth to every leaf of its search what its pattern
// gives it, as the other reasons of the root are re-scored: not its
// ranking total, which adds the kind's candidate value and the proposer's
// bonus (and let a shape outweigh the outcome of the search).
TEST_F(Node, APatternMoveCountsItsPatternsValueNotItsRankingTotal) {
  playrecord("9x9-6.sgf", 25);
  playlevel = 4;
  buildlevels();
  evaluate::evaluateposition(evaluate::EVALFULL);
  const int colour = tomove();
  mc::candidatemoves(0, colour, 0, RULESJAPANESE, 0);
  int ranked = 0;
  for (int p = 0; p < boardpoints; ++p) {
    int largest = 0;
    bool above = false;
    for (uint16_t n = mc::reasonheads[p]; n != ENDLIST; n = listnext[n]) {
      const mc::reasonrecord& r = mc::reasonrecords[listvalue[n]];
      if ((mc::reasonkinds[r.kind].flags & mc::REASONPATTERN) == 0) continue;
      const int value = r.value + mc::reasonkinds[r.kind].base;
      largest = std::max(largest, value);
      above = above || r.total > value;
    }
    if (largest <= 0) continue;
    ASSERT_EQ(gamemove(p, colour, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
    const int f = mc::rootpatternvalue(p, colour);
    takebacklast(RULESJAPANESE);
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
    EXPECT_LE(f, largest) << "at point " << p;
    ranked += f > 0 && above;
  }
  EXPECT_GT(ranked, 0) << "no pattern move whose total is above its value was scored";
}

// ---- shapes ----

// The largest value the shape patterns propose for colour at (x, y), after
// the diagram's stones are played as game moves (so the matcher sees them).
int shapevalueat(const std::vector<std::string>& rows, int x, int y, int colour) {
  constexpr int SHAPEFILE = 3;  // local, cut/connect, surround, shape, ...
  loadknowledge();
  initgame(static_cast<int>(rows.size()), 325, 1, 1000);
  for (const asciiboard::Stone& s : asciiboard::parse(rows))
    EXPECT_EQ(gamemove(pointat(s.x, s.y), s.colour, RULESJAPANESE, nullptr, 1), MOVEPLAYED);
  playlevel = 4;
  buildlevels();
  evaluate::evaluateposition(evaluate::EVALFULL);
  mc::candidatemoves(0, colour, 0, RULESJAPANESE, 0);
  int best = 0;
  for (uint16_t n = mc::reasonheads[pointat(x, y)]; n != ENDLIST; n = listnext[n]) {
    const mc::reasonrecord& r = mc::reasonrecords[listvalue[n]];
    if ((mc::reasonkinds[r.kind].flags & mc::REASONPATTERN) && knowledge::patterns.fileof(r.pattern) == SHAPEFILE)
      best = std::max(best, static_cast<int>(r.value));
  }
  return best;
}

// The hane at the head of two stones is a big point for both sides where
// there is room beyond the head; with the stones along the first line, or
// with the head itself on the first line, it is a small endgame move, not
// a ten-point shape (a string of first-line moves came from it).
TEST(Shapes, TheHaneAtTheHeadOfTwoStonesIsBigOnlyWithRoomBeyondIt) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int x, y;
    bool big;
  } cases[] = {
      {"in the open",
       {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . O O . . . . .", ". . X X . . . . .",
        ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
       4, 3, true},
      {"two stones along the first line",
       {". . O O . . . . .", ". . X X . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
        ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
       4, 0, false},
      {"the head on the first line",
       {". . . . . . . . .", ". . O X . . . . .", ". . O X . . . . .", ". . . . . . . . .", ". . . . . . . . .",
        ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
       2, 0, false},
  };
  for (const Case& c : cases)
    for (int colour : {BLACK, WHITE}) {
      const int v = shapevalueat(c.rows, c.x, c.y, colour);
      if (c.big) EXPECT_GE(v, 500) << c.what << ", colour " << colour;
      else EXPECT_LT(v, 500) << c.what << ", colour " << colour;
    }
}

}  // namespace
