// Learning games position by position and asking what was played.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/knowledge/learninternal.h"
#include "learntesting.h"
#include "scratchfolder.h"

using namespace learntesting;
namespace fs = std::filesystem;

namespace {

// The point (x, y) of a board of size under a whole-board transform.
std::array<int, 2> moved(std::array<int, 2> p, int t, int size) {
  // Bit 3 flips the row, bit 2 the column, and bit 1 swaps the axes, in that order; bit 0 is
  // ignored, so the even t from 0 to 14 give the eight symmetries. Example: (15, 3) with t = 6
  // becomes (3, 3) on 19x19.
  int x = p[0], y = p[1];
  if (t & 8) y = size - 1 - y;
  if (t & 4) x = size - 1 - x;
  if (t & 2) std::swap(x, y);
  return {x, y};
}

// Turns a move list into a set so that lists can be compared regardless of order.
std::set<std::pair<int, int>> asset(const std::vector<std::pair<int, int>>& v) { return {v.begin(), v.end()}; }

std::string logtext(const fs::path& folder) { return bytesof(folder / "learnlog.txt"); }

const std::vector<std::array<int, 2>> opening19 = {{15, 3}, {3, 15}, {16, 15}, {2, 3},  {13, 2},
                                                   {4, 16}, {9, 3},  {15, 9}, {14, 13}, {10, 16}};

class Learning : public ::testing::Test {
 protected:
  // Each test starts with the databases loaded from its own empty folder and with the engine text
  // already taken.
  void SetUp() override {
    ASSERT_TRUE(knowledge::loadlearn(withslash(folder)));
    board::takeenginetext();
  }
  void TearDown() override { knowledge::freelearn(); }
  scratchfolder folder{"learnpos"};
};

}  // namespace

TEST_F(Learning, NineByNineGameGoesToItsOwnDatabase) {
  auto r = game(9, {{4, 4}, {2, 6}, {6, 2}, {2, 2}, {6, 6}, {5, 3}, {3, 5}}, "nine.sgf");
  ASSERT_EQ(knowledge::addgame(r), 1);
  // 9x9 games go to database 1; 19x19 and 13x13 games go to database 0.
  EXPECT_EQ(knowledge::learngamecount(1), 1);
  EXPECT_EQ(knowledge::learngamecount(0), 0);
  EXPECT_EQ(knowledge::learnpositioncount(0), 1);
  board::initgame(9, 0, 1, 1000);
  // (4, 4) is point 4 * 9 + 4 = 40, seen once as black's first move. Point 41, or white at 40, is
  // no fuseki move.
  EXPECT_EQ(seen(0), (std::vector<std::pair<int, int>>{{40, 1}}));
  EXPECT_EQ(knowledge::isfusekimove(40, 0), 1);
  EXPECT_EQ(knowledge::isfusekimove(41, 0), 0);
  EXPECT_EQ(knowledge::isfusekimove(40, 1), 0);

  board::takeenginetext();
  // The same record again adds nothing and reports a duplicate by file name.
  EXPECT_EQ(knowledge::addgame(r), 0);
  EXPECT_NE(board::takeenginetext().find("Ignoring duplicate game nine.sgf\n"), std::string::npos);

  // Saved, loaded again: the same answers; the log tells what was added.
  ASSERT_TRUE(knowledge::savelearn());
  EXPECT_NE(logtext(folder).find("Added 6 positions from 5 moves in nine.sgf."), std::string::npos) << logtext(folder);
  knowledge::freelearn();
  ASSERT_TRUE(knowledge::loadlearn(withslash(folder)));
  board::initgame(9, 0, 1, 1000);
  EXPECT_EQ(seen(0), (std::vector<std::pair<int, int>>{{40, 1}}));
  knowledge::learnrecord stored;
  ASSERT_TRUE(knowledge::readstoredgame(0, stored));
  EXPECT_EQ(stored.gamesize, 9);
  // On 19x19 the queries read database 0, which holds no game here.
  board::initgame(19, 0, 1, 1000);
  EXPECT_TRUE(seen(0).empty());
  EXPECT_FALSE(knowledge::readstoredgame(0, stored));
}

// Each case uses a fresh folder so the counts are those of one game. An unknown winner still
// stores the game (result 1) but reports it; the other cases store nothing.
TEST_F(Learning, RefusedAndReportedGames) {
  const std::vector<std::array<int, 2>> moves = {{4, 4}, {2, 6}, {6, 2}, {2, 2}, {6, 6}, {5, 3}};
  struct Case {
    const char* what;
    std::function<void(knowledge::learnrecord&)> change;
    int result;
    const char* text;
  } cases[] = {
      {"black strength 0", [](auto& r) { r.blackrank = 0; r.whiterank = 3; }, 0, "Bad strength 0 3 in game g.sgf\n"},
      {"strength above 19", [](auto& r) { r.whiterank = 20; }, 0, "Bad strength 15 20 in game g.sgf\n"},
      {"unknown result", [](auto& r) { r.winner = 3; }, 1, "Unknown result: g.sgf\n"},
      {"an empty entry", [](auto& r) { r.entrypoints[2] = 361; }, 0, "Empty move 2 in game g.sgf\n"},
      {"an occupied point", [](auto& r) { r.entrypoints[2] = 40; }, 0, "illegal move 2 in game g.sgf\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    knowledge::freelearn();
    scratchfolder each("learnref");
    ASSERT_TRUE(knowledge::loadlearn(withslash(each)));
    auto r = game(9, moves, "g.sgf");
    c.change(r);
    board::takeenginetext();
    EXPECT_EQ(knowledge::addgame(r), c.result);
    EXPECT_NE(board::takeenginetext().find(c.text), std::string::npos);
    EXPECT_EQ(knowledge::learngamecount(1), c.result);
    ASSERT_TRUE(knowledge::savelearn());
    EXPECT_NE(logtext(each).find(c.text), std::string::npos);
  }
}

// Each broken field is caught before replay: addgame reports the record, sets replayed to false,
// and leaves the engine's 19x19 game with its one move.
TEST_F(Learning, BadRecordsLeaveTheEnginesGameAlone) {
  struct Case {
    const char* what;
    std::function<void(knowledge::learnrecord&)> change;
  } cases[] = {
      {"board size", [](auto& r) { r.gamesize = 25; }},
      {"entry count", [](auto& r) { r.entrycount = 2001; }},
      {"setup count", [](auto& r) { r.setupcount = 7; }},
      {"colour", [](auto& r) { r.entrycolours[1] = 5; }},
      {"point", [](auto& r) { r.entrypoints[3] = 200; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    board::initgame(19, 0, 1, 1000);
    ASSERT_EQ(board::gamemove(board::pointat(3, 3), 0, 0, nullptr, 1), board::MOVEPLAYED);
    auto r = game(9, {{4, 4}, {2, 6}, {6, 2}, {2, 2}}, "bad.sgf");
    c.change(r);
    bool replayed = true;
    board::takeenginetext();
    EXPECT_EQ(knowledge::addgame(r, &replayed), 0);
    EXPECT_FALSE(replayed);
    EXPECT_NE(board::takeenginetext().find("in game record bad.sgf"), std::string::npos);
    EXPECT_EQ(board::boardsize, 19);
    EXPECT_EQ(board::movecount, 1);
  }
}

// b.sgf repeats a.sgf's first four moves under transform 6 and then leaves them, so the first four
// moves are counted twice and later ones once.
TEST_F(Learning, SymmetricPositionsGiveTransformedMovesWithTheirCounts) {
  ASSERT_EQ(knowledge::addgame(game(19, opening19, "a.sgf")), 1);
  // A second game sharing the first four moves, in another orientation.
  std::vector<std::array<int, 2>> other(opening19.begin(), opening19.begin() + 4);
  for (auto& m : other) m = moved(m, 6, 19);
  other.push_back({9, 9});
  other.push_back({9, 15});
  ASSERT_EQ(knowledge::addgame(game(19, other, "b.sgf")), 1);

  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    replay(game(19, opening19, "a.sgf"), i);
    const auto base = seen(i % 2);
    ASSERT_FALSE(base.empty());
    const auto next = std::make_pair(opening19[i][1] * 19 + opening19[i][0], i < 4 ? 2 : 1);
    EXPECT_TRUE(asset(base).count(next)) << "move " << i;
    // The even t from 2 to 14 are the seven other symmetries. Under each, the listed moves must be
    // base's moves moved the same way, with the same counts.
    for (int t = 2; t < 16; t += 2) {
      std::vector<std::array<int, 2>> turned = opening19;
      for (auto& m : turned) m = moved(m, t, 19);
      replay(game(19, turned, "t.sgf"), i);
      std::set<std::pair<int, int>> expected;
      for (const auto& [point, count] : base) {
        const auto q = moved({point % 19, point / 19}, t, 19);
        expected.insert({q[1] * 19 + q[0], count});
      }
      EXPECT_EQ(asset(seen(i % 2)), expected) << "transform " << t;
    }
  }
}

TEST_F(Learning, FirstMovesShowAtAllTheirSymmetricPoints) {
  // (15, 2) is an image of (2, 3), so both first moves are one learned move, with a count of 2 at
  // each of its eight points.
  ASSERT_EQ(knowledge::addgame(game(19, {{2, 3}, {15, 15}, {16, 3}, {3, 16}, {9, 9}, {9, 3}}, "a.sgf")), 1);
  ASSERT_EQ(knowledge::addgame(game(19, {{15, 2}, {3, 3}, {15, 16}, {2, 15}, {9, 10}, {3, 9}}, "b.sgf")), 1);
  board::initgame(19, 0, 1, 1000);
  std::set<std::pair<int, int>> expected;
  for (int t = 0; t < 16; t += 2) {
    const auto q = moved({2, 3}, t, 19);
    expected.insert({q[1] * 19 + q[0], 2});
  }
  EXPECT_EQ(asset(seen(0)), expected);
  // Neither game starts with white, so white to move on an empty board has nothing.
  EXPECT_TRUE(seen(1).empty());
}

TEST_F(Learning, LearnedCornerMovesAreMarkedInEveryCornerAndColour) {
  // Black builds a shape in the upper left corner, then plays elsewhere.
  const std::vector<std::array<int, 2>> corner = {{3, 3}, {2, 5}, {5, 2}, {2, 2}, {3, 2},
                                                  {2, 3}, {15, 15}, {9, 9}, {15, 3}, {3, 15}};
  ASSERT_EQ(knowledge::addgame(game(19, corner, "corner.sgf")), 1);
  for (int t = 0; t < 16; ++t) {
    SCOPED_TRACE(t);
    std::vector<std::array<int, 2>> turned = corner;
    // t & 14 sets the board orientation, and bit 0 exchanges the colours below, so t covers eight
    // orientations times both colour assignments.
    for (auto& m : turned) m = moved(m, t & 14, 19);
    auto r = game(19, turned, "t.sgf");
    // Odd t: the same shape with its colours exchanged, white first.
    if (t & 1)
      for (int i = 0; i < r.entrycount; ++i) r.entrycolours[i] = static_cast<uint16_t>(1 - r.entrycolours[i]);
    replay(r, 3);
    char labels[363];
    // Marking is asked for the colour of the fourth move, and that move's point must carry a
    // non-zero label.
    knowledge::marklearnedmoves(r.entrycolours[3], labels);
    EXPECT_NE(labels[r.entrypoints[3]], 0) << "the fourth move is marked";
  }
}

TEST_F(Learning, ThirteenByThirteenIsStoredWithTheBigBoards) {
  ASSERT_EQ(knowledge::addgame(game(13, {{3, 3}, {9, 9}, {9, 3}, {3, 9}, {6, 6}, {6, 2}}, "thirteen.sgf")), 1);
  EXPECT_EQ(knowledge::learngamecount(0), 1);
  board::initgame(13, 0, 1, 1000);
  knowledge::learnrecord stored;
  ASSERT_TRUE(knowledge::readstoredgame(0, stored));
  EXPECT_EQ(knowledge::learntext(stored.gamefile), "thirteen.sgf");
  EXPECT_EQ(stored.gamesize, 13);
}

TEST_F(Learning, FullDuplicateTableIsReportedNotCalledADuplicate) {
  // Filling every slot of database 1's duplicate table makes addgame report a full table instead
  // of calling the game a duplicate.
  for (uint32_t& slot : knowledge::learndata::databases[1].duplicates) slot = 12345;
  EXPECT_EQ(knowledge::addgame(game(9, {{4, 4}, {2, 6}, {6, 2}, {2, 2}}, "full.sgf")), 0);
  const std::string text = board::takeenginetext();
  EXPECT_NE(text.find("Duplicate table full"), std::string::npos) << text;
  EXPECT_EQ(text.find("Ignoring duplicate"), std::string::npos) << text;
}

TEST_F(Learning, ExchangedColourRegionsCountTheirResultsInTheirFrame) {
  // White wins a game whose upper left corner shape appears again in a
  // second game with the colours exchanged, won by black: in the corner's
  // own frame both are wins of the same side.
  const std::vector<std::array<int, 2>> a = {{3, 3}, {15, 15}, {2, 5}, {15, 3}, {5, 2}, {3, 15}, {9, 9}, {9, 3}};
  // The arguments after the name are the two ranks and the winner: white (1) wins a, black (0)
  // wins b.
  ASSERT_EQ(knowledge::addgame(game(19, a, "a.sgf", 15, 15, 1)), 1);
  auto b = game(19, {{15, 15}, {3, 3}, {15, 3}, {2, 5}, {3, 15}, {5, 2}, {10, 9}, {9, 15}}, "b.sgf", 15, 15, 0);
  ASSERT_EQ(knowledge::addgame(b), 1);
  // The upper left corner holding black's first two stones (white's in b);
  // no other corner ever holds that shape.
  replay(game(19, a, "a.sgf"), 3);
  const uint64_t* slots = board::movehash[3];
  uint64_t best = slots[32];
  // Word 1 is the high half, so the smallest pair is the smallest value.
  for (int s = 33; s < 36; ++s) best = std::min(best, slots[s]);
  const auto& db = knowledge::learndata::databases[0];
  int found = 0;
  // The low 18 bits pick one of 262144 buckets. Records chain through next() until index 0, and a
  // match needs region class 1 and the same high word.
  for (uint32_t r = db.buckets[best & 0x3FFFF]; r != 0; r = db.positions[r].next()) {
    const auto& rec = db.positions[r];
    if (rec.regionclass != 1 || rec.word1 != static_cast<uint32_t>(best >> 32)) continue;
    ++found;
    // Met twice in each game (the second move is far away): four wins of one side.
    EXPECT_EQ(std::max(rec.results[0], rec.results[1]), 4);
    EXPECT_EQ(std::min(rec.results[0], rec.results[1]), 0);
  }
  EXPECT_EQ(found, 1);
}

TEST_F(Learning, ReferenceMoveNumberStaysWithinItsField) {
  board::initgame(19, 0, 1, 1000);
  // One stone and then 521 passes push the move number well past the 9-bit field read back below.
  ASSERT_EQ(board::placestone(board::pointat(3, 3), 0, 0), board::PLACED);
  for (int i = 1; i <= 521; ++i) ASSERT_EQ(board::placestone(board::PASS, i % 2, 0), board::PLACED);
  const auto& db = knowledge::learndata::databases[0];
  const std::size_t before = db.positions.size();
  EXPECT_EQ(knowledge::storeposition(0, 7, 520, 0, 15, 15, 0, 0), 0);  // a pass: a tenuki
  ASSERT_EQ(db.positions.size(), before + 1);
  const uint32_t reference = db.positions.back().reference;
  // Stored at move 520, the field holds 360 instead of wrapping to 520 & 511 = 8; the value 7 sits
  // from bit 12 up.
  EXPECT_EQ((reference >> 3) & 511, 360u);
  EXPECT_EQ(reference >> 12, 7u);
}
