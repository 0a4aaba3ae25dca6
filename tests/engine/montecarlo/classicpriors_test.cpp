// The classic engine's judgement inside the tree search: the shared record
// a position gets, the priors it gives, the classic board left as found,
// the settings and reasons a search leaves, and when the strongest levels
// resign.
#include <gtest/gtest.h>

#include <memory>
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
#include "engine/board/verify.h"
#include "engine/evaluate/evaluate.h"
#include "engine/montecarlo/playoutfixture.h"
#include "engine/montecarlo/tree.h"
#include "engine/movechoice/reasons.h"
#include "engine/entry/computermove.h"
#include "engine/movechoice/selectmove.h"

using namespace mctest;

namespace {

constexpr int BLACK = 0, WHITE = 1;

// White's three stones in the middle of the left side have one liberty
// left, at (4, 4); black captures them there.
const std::vector<std::string> ATARI = {
    ". . . . . . . . .",  //
    ". . . . . . O . .",  //
    ". . X X X . . . .",  //
    ". X O O O X . O .",  //
    ". . X X . . . . .",  //
    ". . . . . . . O .",  //
    ". . X . . O . . .",  //
    ". . . . . . . . .",  //
    ". . . . . . . . .",  //
};
const int CAPTURE = padded(4, 4);

// What trial moves that were taken back may leave different (the reader's
// bookkeeping and the army numbering the next evaluation renews).
const std::vector<std::string> TRIALWORK = {"list pool", "pool",        "readpoints",  "readdeps",      "armies",
                                            "grouparmies", "freenumbers", "grouprows", "armyrunfigures"};

class ClassicPriors : public ::testing::Test {
 protected:
  void SetUp() override {
    geometry(9);
    mcinit();
    mcmemory = 40;
    board::enginebusy = 1;
    board::resultowner = 1;
    seedoverride = 1234567;
  }
  void TearDown() override {
    mcshutdown();
    classicgame = false;
    board::enginebusy = 0;
    board::resultowner = 0;
  }
  // A classic game with the diagram's stones played as game moves, so the
  // search's history follows them.
  // The classic engine at the level the searches use.
  static void playgame(const std::vector<std::string>& rows, int komi = 350) {
    board::initgame(static_cast<int>(rows.size()), komi, 1, 1000);
    for (const asciiboard::Stone& s : asciiboard::parse(rows))
      ASSERT_EQ(board::gamemove(board::pointat(s.x, s.y), s.colour, board::RULESCHINESE, nullptr, 1), board::MOVEPLAYED);
    board::playlevel = 6;
    board::buildlevels();
    evaluate::evaluateposition(evaluate::EVALFULL);
    ASSERT_TRUE(allocnodes());
  }
  // The game's position on a playout board with black to move.
  static std::unique_ptr<playoutboard> gameboard() {
    auto b = std::make_unique<playoutboard>();
    EXPECT_TRUE(mcrootboard(*b, 7, 1));
    b->tomove = BLACK;
    return b;
  }
  // The classic engine's point of a padded point.
  static int classic(int p) { return p == 0 ? board::PASS : (p / 20 - 1) * 9 + (p % 20 - 1); }
  // The candidate with the largest classic reason total.
  static int classicbest(const treenode& n) {
    int best = -1;
    for (int k = 0; k < n.candcount; ++k)
      if (n.candpoint[k] != 0 &&
          (best < 0 || movechoice::reasontotals[0][classic(n.candpoint[k])] >
                           movechoice::reasontotals[0][classic(n.candpoint[best])]))
        best = k;
    return best;
  }
  static int candidate(const treenode& n, int point) {
    for (int k = 0; k < n.candcount; ++k)
      if (n.candpoint[k] == point) return k;
    return -1;
  }
};

TEST_F(ClassicPriors, ARecordFromTheClassicEngineLeavesItsBoardAsFound) {
  playgame(ATARI);
  // The node lies two moves past the game: the classic engine plays them
  // as trial moves and takes them back.
  auto b = gameboard();
  ASSERT_TRUE(playoutplay(*b, at(7, 7), BLACK));
  ASSERT_TRUE(playoutplay(*b, at(1, 7), WHITE));
  treenode* n = newnode(*b, 0, MCCHINESE);
  ASSERT_NE(n, nullptr);
  const int movesbefore = board::movecount;
  board::RestoreCheck check;
  const uint64_t freebefore = sharedfree.load();
  {
    std::lock_guard guard(classicengine());
    enginepriors(*b, *n, 0, MCCHINESE);
  }
  EXPECT_EQ(board::movecount, movesbefore);
  // The evaluation brought up to date is the one before.
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  EXPECT_EQ(check.differences(TRIALWORK), "");
  ASSERT_NE(n->shared, nullptr);
  const sharedposition& r = *n->shared;
  EXPECT_EQ(sharedfree.load(), freebefore - 1);
  EXPECT_EQ(r.hash, boardhash(*b));
  EXPECT_EQ(r.tomove, BLACK);
  EXPECT_EQ(r.refcount.load(), 1);
  EXPECT_GT(r.positives, 0);
  EXPECT_EQ(r.bookflag, 0);
  // Every candidate's urgency is its classic reason total; the capture has
  // reasons, and the best point a bonus below 0.02.
  for (int k = 0; k < n->candcount; ++k)
    EXPECT_EQ(r.urgency[n->candpoint[k]], movechoice::reasontotals[0][classic(n->candpoint[k])]) << n->candpoint[k];
  ASSERT_GE(candidate(*n, CAPTURE), 0);
  EXPECT_GT(r.urgency[CAPTURE], 0);
  const int best = n->candpoint[classicbest(*n)];
  EXPECT_GT(r.bonus[best], 0.0f);
  EXPECT_LT(r.bonus[best], 0.02f);
  for (int k = 0; k < n->candcount; ++k)
    if (n->candpoint[k] != 0 && r.urgency[n->candpoint[k]] <= 0) EXPECT_FLOAT_EQ(r.bonus[n->candpoint[k]], -0.01f);
  // Another node of the position finds the record instead of asking again.
  treenode* again = newnode(*b, 0, MCCHINESE);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(findshared(*b, *again, MCCHINESE));
  EXPECT_EQ(again->shared, n->shared);
  EXPECT_EQ(r.refcount.load(), 2);
}

TEST_F(ClassicPriors, TheClassicMoveGetsAHigherPriorThanAQuietPoint) {
  playgame(ATARI);
  auto b = gameboard();
  treenode* n = newnode(*b, 0, MCCHINESE);
  ASSERT_NE(n, nullptr);
  {
    std::lock_guard guard(classicengine());
    enginepriors(*b, *n, 0, MCCHINESE);
  }
  ASSERT_NE(n->shared, nullptr);
  nodepriors(*b, *n, MCCHINESE, 1);
  const int best = classicbest(*n);
  ASSERT_GE(best, 0);
  const int point = n->candpoint[best];
  ASSERT_GT(n->shared->urgency[point], 0);
  auto rate = [&n](int k) { return static_cast<double>(n->ravewins[k]) / n->ravevisits[k]; };
  // Every candidate the classic engine has nothing for rates below it.
  int quiet = 0;
  for (int k = 0; k < n->candcount; ++k) {
    if (n->candpoint[k] == 0 || n->shared->urgency[n->candpoint[k]] >= 1) continue;
    ++quiet;
    EXPECT_LT(rate(k), rate(best)) << n->candpoint[k];
  }
  EXPECT_GT(quiet, 0);
  EXPECT_GE(n->ravevisits[best], 2000);
  // The node widens to it first.
  bool child = false;
  for (int i = 0; i < n->childcount; ++i) child = child || n->candpoint[i] == point;
  EXPECT_TRUE(child);
}

TEST_F(ClassicPriors, NoRecordWhenTheClassicEngineCannotJudgeTheNode) {
  struct Case {
    const char* name;
    bool classic;     // the classic engine holds a game
    bool othergame;   // ... but not this one
    int size;         // the classic game's size
  } cases[] = {{"no classic game", false, false, 9}, {"another game", true, true, 9}, {"another size", true, false, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> rows = ATARI;
    if (c.othergame) rows[0] = "X . . . . . . . .";
    if (c.size != 9) rows = std::vector<std::string>(13, ". . . . . . . . . . . . .");
    playgame(rows);
    // The search's own history is the diagram's, on a 9x9 board.
    mcnewgame(9, 1, 1000);
    for (const asciiboard::Stone& s : asciiboard::parse(ATARI)) mcappend(s.y * 9 + s.x, s.colour, 9);
    classicgame = c.classic;
    auto b = gameboard();
    treenode* n = newnode(*b, 0, MCCHINESE);
    ASSERT_NE(n, nullptr);
    const uint64_t skips = sharedskips.load();
    const uint64_t freebefore = sharedfree.load();
    const int movesbefore = board::movecount;
    {
      std::lock_guard guard(classicengine());
      enginepriors(*b, *n, 0, MCCHINESE);
    }
    EXPECT_EQ(n->shared, nullptr);
    EXPECT_EQ(sharedskips.load(), skips + 1);
    EXPECT_EQ(sharedfree.load(), freebefore);
    EXPECT_EQ(board::movecount, movesbefore);
    // Asked once: the descent does not ask again for this node.
    EXPECT_EQ(n->enginetried, 1);
  }
}

TEST_F(ClassicPriors, ASearchLeavesTheReasonsOfThePositionItPlaysIn) {
  playgame(ATARI);
  movechoice::clearreasons(0, 0);
  board::RestoreCheck check;
  mcrequest q;
  q.level = 6;
  q.colour = BLACK;
  q.rules = MCCHINESE;
  q.komi = 350;
  q.timems = 60000;
  q.movesleft = 1;
  q.playoutlimit = 1000;
  const mcresult r = mcgenmove(q);
  EXPECT_TRUE(r.searched);
  EXPECT_EQ(board::playlevel, 6);
  EXPECT_EQ(check.differences(TRIALWORK), "");
  // The reasons describe the game's position (not one of the tree's): the
  // capture carries them.
  EXPECT_GT(movechoice::reasoncount, 0);
  EXPECT_GT(movechoice::reasontotals[0][4 * 9 + 4], 0);
  // The root got its record from the classic engine, and so did nodes
  // below it once they had 60 visits.
  EXPECT_GT(sharedrecords - sharedfree.load(), 1u);
}

TEST_F(ClassicPriors, EightWorkersShareTheClassicRecords) {
  // One worker at a time is inside the classic engine; the others find its
  // records (or skip) while they search, on a small and a large board.
  for (int size : {9, 19}) {
    SCOPED_TRACE(size);
    std::vector<std::string> rows(static_cast<std::size_t>(size), std::string(static_cast<std::size_t>(2 * size - 1), ' '));
    for (auto& row : rows)
      for (int x = 0; x < size; ++x) row[static_cast<std::size_t>(2 * x)] = '.';
    const std::vector<std::string> corner = {"X X X . . .", "X O O X . .", "X O . O X .", ". X O O X .", ". . X X . ."};
    for (std::size_t y = 0; y < corner.size(); ++y) rows[y + 2].replace(4, corner[y].size(), corner[y]);
    playgame(rows);
    mcprocessors = std::max(mcprocessors, 8);
    mcthreads = 8;
    mcshutdown();
    ASSERT_TRUE(allocnodes());
    board::RestoreCheck check;
    mcrequest q;
    q.level = 6;
    q.colour = BLACK;
    q.rules = MCCHINESE;
    q.komi = 350;
    q.timems = 60000;
    q.movesleft = 1;
    q.playoutlimit = size == 9 ? 400 : 150;
    const mcresult r = mcgenmove(q);
    EXPECT_TRUE(r.searched);
    EXPECT_GE(r.playouts, 8 * q.playoutlimit);  // whole batches
    EXPECT_TRUE(r.point == board::PASS || (r.point >= 0 && r.point < size * size && board::pointgroup[r.point] == board::NOGROUP));
    // The workers' roots share one record; nodes below got their own.
    EXPECT_GT(sharedrecords - sharedfree.load(), 1u);
    EXPECT_EQ(check.differences(TRIALWORK), "");
    mcshutdown();
  }
}

TEST_F(ClassicPriors, ALostGameResignsOnlyAfterASearch) {
  // White has 38 stones more than black on a 9x9 board: every playout is
  // white's at once, whatever black plays in the open row.
  std::vector<std::string> rows(9, "O . O . O . O . O");
  rows[4] = ". X . . . . . X .";
  playgame(rows);
  movechoice::movechoice out;
  // No memory for a tree: the move is the best candidate, never a resignation.
  mcshutdown();
  mcmemory = 0;
  EXPECT_EQ(entry::selectmove(0, BLACK, 0, board::RULESCHINESE, 350, out, 10000, 1, 5, 0, 1),
            movechoice::MOVECHOSEN);
  EXPECT_FALSE(out.searched);
  EXPECT_NE(out.point, board::PASS);
  // With a search the win rate tells.
  mcmemory = 40;
  EXPECT_EQ(entry::selectmove(0, BLACK, 0, board::RULESCHINESE, 350, out, 10000, 1, 5, 0, 1),
            movechoice::MOVERESIGN);
  EXPECT_TRUE(out.searched);
  EXPECT_LT(out.winrate, 0.05f);
  // Without the resign flag the search plays on.
  EXPECT_EQ(entry::selectmove(0, BLACK, 0, board::RULESCHINESE, 350, out, 10000, 1, 5, 0, 0),
            movechoice::MOVECHOSEN);
  EXPECT_TRUE(out.searched);
}

TEST(SearchPriors, AnEmptyClassicListFavoursThePassOnlyPastTheMiddleOfTheGame) {
  // Black fills the left columns and white the right ones, row by row;
  // the classic engine proposed one move and found nothing to fill.
  struct Case {
    int moves;
    bool raised;
  } cases[] = {{30, false}, {44, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moves);
    geometry(9);
    mcinit();
    mcshutdown();
    mcmemory = 40;
    mcnewgame(9, 1, 1000);
    for (int i = 0; i < c.moves; ++i) {
      const int k = i / 2, column = k / 9, row = k % 9;
      mcappend(row * 9 + (i % 2 == 0 ? column : 8 - column), i % 2, 9);
    }
    ASSERT_TRUE(allocnodes());
    auto b = std::make_unique<playoutboard>();
    ASSERT_TRUE(mcrootboard(*b, 6, 1));
    b->tomove = static_cast<uint8_t>(c.moves % 2);
    treenode* n = newnode(*b, 0, MCJAPANESE);
    ASSERT_NE(n, nullptr);
    int pass = -1;
    for (int k = 0; k < n->candcount; ++k)
      if (n->candpoint[k] == 0) pass = k;
    ASSERT_GE(pass, 0) << "a pass is a candidate under Japanese rules this late";
    sharedposition* s = allocshared();
    ASSERT_NE(s, nullptr);
    std::fill(std::begin(s->urgency), std::end(s->urgency), int16_t{0});
    std::fill(std::begin(s->bonus), std::end(s->bonus), 0.0f);
    s->urgency[at(4, 4)] = 100;
    s->positives = 1;
    s->candresult = 0;
    s->score = 350;
    s->bookflag = 0;
    attachshared(*n, s);
    const double before = static_cast<double>(n->ravewins[pass]) / n->ravevisits[pass];
    nodepriors(*b, *n, MCJAPANESE, 0);
    // A raised pass becomes a child (and moves to a child's slot).
    for (int k = 0; k < n->candcount; ++k)
      if (n->candpoint[k] == 0) pass = k;
    const double after = static_cast<double>(n->ravewins[pass]) / n->ravevisits[pass];
    // Raised by 0.2, or lowered by as much.
    EXPECT_NEAR(after, c.raised ? before + 0.2 : before - 0.2, 0.01);
    EXPECT_EQ(pass < n->childcount, c.raised);
    mcshutdown();
  }
}

TEST(SearchMemory, EveryNodeOfABlockIsHandedOutBeforeACollection) {
  geometry(9);
  mcinit();
  mcshutdown();
  mcmemory = 1;
  mcnewgame(9, 1, 1000);
  mcprocessors = 1;
  ASSERT_TRUE(allocnodes());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // Nodes outside the tables cannot be collected: the block runs dry
    // after exactly its size, and a reset gives all of it back.
    uint64_t taken = 0;
    while (allocnode(0) != nullptr) ++taken;
    EXPECT_EQ(taken, poolnodes);
    EXPECT_EQ(nodeblocks[0].freecount, 0u);
    resetpools();
    EXPECT_EQ(nodeblocks[0].freecount, poolnodes);
  }
  // Shared records likewise.
  uint64_t records = 0;
  while (allocshared() != nullptr) ++records;
  EXPECT_EQ(records, sharedrecords);
  mcshutdown();
}

}  // namespace
