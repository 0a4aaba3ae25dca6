// The search's answer to the opponent's pass: it passes, or plays a move
// that changes the count; it never fills its own area or eyes for nothing,
// and still plays the point that decides a close game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/asciiboard.h"
#include "engine/board/board.h"
#include "engine/board/enginelink.h"
#include "engine/board/enginesetup.h"
#include "engine/board/gamemove.h"
#include "engine/board/takeback.h"
#include "engine/evaluate/evaluate.h"
#include "engine/montecarlo/playoutfixture.h"
#include "engine/montecarlo/tree.h"
#include "engine/movechoice/score.h"
#include "tools/common/mainline.h"

using namespace mctest;

namespace {

constexpr int BLACK = 0, WHITE = 1;

class PassAfterPass : public ::testing::Test {
 protected:
  void SetUp() override {
    mcinit();
    mcmemory = 60;
    board::enginebusy = 1;
    board::resultowner = 1;
    seedoverride = 7654321;
  }
  void TearDown() override {
    mcshutdown();
    classicgame = false;
    seedoverride = 0;
    board::enginebusy = 0;
    board::resultowner = 0;
  }
  static mcresult search(int rules, int komi, long long playouts) {
    mcrequest q;
    q.level = 6;
    q.colour = BLACK;
    q.rules = rules;
    q.komi = komi;
    q.timems = 600000;
    q.movesleft = 1;
    q.playoutlimit = playouts;
    return mcgenmove(q);
  }
  // White's lead by the classic count after the two moves (then taken back).
  static int countafter(int blackmove, int rules) {
    EXPECT_EQ(board::gamemove(blackmove, BLACK, rules, nullptr, 0), board::MOVEPLAYED);
    EXPECT_EQ(board::gamemove(board::PASS, WHITE, rules, nullptr, 0), board::MOVEPLAYED);
    std::vector<int32_t> owners(movechoice::COUNTPOINTS), dead(movechoice::COUNTPOINTS);
    const int lead = movechoice::countscore(rules, 0, movechoice::COUNTRESET, owners.data(), dead.data());
    board::takebacklast(rules);
    board::takebacklast(rules);
    return lead;
  }
};

// A lost 19x19 game in which white (GNU Go) began passing at move 346 and
// black went on filling its own areas: black, to move after that pass,
// passes or plays a move that changes the count in its favour.
TEST_F(PassAfterPass, AFinishedGameIsNotFilledIn) {
  tools::mainline game;
  const auto file = std::filesystem::path(BROVAN_SHARED_DATA_DIR) / "matches" / "L6_vs_gnugo10_19x19_g1.sgf";
  ASSERT_TRUE(tools::readmainline(file, game));
  constexpr std::size_t FIRSTPASS = 346;
  ASSERT_GT(game.moves.size(), FIRSTPASS);
  ASSERT_EQ(game.moves[FIRSTPASS - 1], (std::pair<int, int>{board::PASS, WHITE}));
  const struct {
    int rules;
    const char* name;
  } cases[] = {{board::RULESJAPANESE, "territory"}, {board::RULESCHINESE, "area"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    geometry(19);
    board::initgame(19, 325, 1, 100000000);
    for (std::size_t i = 0; i < FIRSTPASS; ++i)
      ASSERT_EQ(board::gamemove(game.moves[i].first, game.moves[i].second, c.rules, nullptr, 1), board::MOVEPLAYED)
          << "move " << i + 1;
    board::playlevel = 6;
    board::buildlevels();
    evaluate::evaluateposition(evaluate::EVALFULL);
    const mcresult r = search(c.rules, 325, 1500);
    ASSERT_TRUE(r.searched);
    if (r.point == board::PASS) continue;
    const int passed = countafter(board::PASS, c.rules);
    EXPECT_LT(countafter(r.point, c.rules), passed) << "move " << r.point << " gains nothing";
    mcshutdown();
  }
}

// The wall between the two areas has one open point; with komi 8 the game
// goes to whoever takes it, so after white's pass black takes it.
TEST_F(PassAfterPass, ThePointThatDecidesTheGameIsPlayed) {
  const std::vector<std::string> rows = {
      ". . . . X O . . .",  //
      ". . . . X O . . .",  //
      ". . . . X O . . .",  //
      ". . . . X O . . .",  //
      ". . . . . O . . .",  //
      ". . . . X O . . .",  //
      ". . . . X O . . .",  //
      ". . . . X O . . .",  //
      ". . . . X O . . .",  //
  };
  geometry(9);
  board::initgame(9, 400, 1, 100000000);
  for (const asciiboard::Stone& s : asciiboard::parse(rows))
    ASSERT_EQ(board::gamemove(board::pointat(s.x, s.y), s.colour, board::RULESCHINESE, nullptr, 1), board::MOVEPLAYED);
  ASSERT_EQ(board::gamemove(board::PASS, WHITE, board::RULESCHINESE, nullptr, 1), board::MOVEPLAYED);
  board::playlevel = 6;
  board::buildlevels();
  evaluate::evaluateposition(evaluate::EVALFULL);
  const mcresult r = search(board::RULESCHINESE, 400, 3000);
  ASSERT_TRUE(r.searched);
  EXPECT_EQ(r.point, board::pointat(4, 4));
}

}  // namespace
