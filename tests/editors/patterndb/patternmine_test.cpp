// Mining shapes: a shape repeated over several records comes back as a
// pattern with the reply that was played, and the text compiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "editors/patterndb/patterndb.h"
#include "editors/patterndb/patternmine.h"
#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/board/levels.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/patternmatch.h"
#include "engine/movechoice/patternreasons.h"
#include "engine/evaluate/services.h"

namespace {

using namespace patterndb;

// Black 4-4 style stone, white attaches below it, black hanes: played in
// the four corners' neighbourhoods of the open board by turning the record.
std::string record(int turn) {
  const auto point = [&](int x, int y) {
    if (turn & 1) x = 18 - x;
    if (turn & 2) y = 18 - y;
    if (turn & 4) std::swap(x, y);
    return std::string(1, static_cast<char>('a' + x)) + static_cast<char>('a' + y);
  };
  return "(;GM[1]SZ[19];B[" + point(7, 7) + "];W[" + point(7, 8) + "];B[" + point(8, 8) + "];W[" + point(15, 15) +
         "])";
}

// The mined text read as the professional shapes' file and compiled.
void compilemined(const std::string& text, std::string& bytes) {
  std::vector<std::string> texts(knowledge::PATTERNFILES);
  texts[8] = text;
  database db;
  std::vector<std::string> errors;
  ASSERT_TRUE(readpatterntexts(texts, db, errors)) << (errors.empty() ? "" : errors.front());
  std::string error;
  ASSERT_TRUE(compilepatterns(db, bytes, error)) << error;
}

TEST(Mining, TheMainLineIsReadWithSetupRectanglesAndPasses) {
  // A compressed setup rectangle is four stones; the variation is not read.
  const minedgame game = readminedgame("(;SZ[19]AB[aa:bb]AW[dd];B[cc];W[](;B[ee])(;B[ff]))");
  EXPECT_EQ(game.size, 19);
  const std::vector<std::pair<int, int>> expected = {{0, 2}, {1, 2}, {19, 2}, {20, 2}, {3 * 19 + 3, 3},
                                                     {2 * 19 + 2, 0}, {-1, 1}, {4 * 19 + 4, 0}};
  std::vector<std::pair<int, int>> moves = game.moves;
  std::sort(moves.begin(), moves.begin() + 4);
  EXPECT_EQ(moves, expected);
}

TEST(Mining, AnUnreadableTextIsNoGame) {
  shapeminer miner;
  const minedgame game = readminedgame("this is no record");
  EXPECT_NE(game.size, 19);
  EXPECT_TRUE(game.moves.empty());
  miner.addgame(game);
  EXPECT_EQ(miner.games, 0);
}

TEST(Mining, ARepeatedShapeComesBackWithItsReply) {
  shapeminer miner;
  for (int i = 0; i < 24; ++i) miner.addgame(readminedgame(record(i % 8)));
  EXPECT_EQ(miner.games, 24);
  minesettings settings;
  settings.minimumshape = 20;
  settings.minimumreply = 20;
  const std::string text = miner.text(settings);
  ASSERT_GE(miner.written, 1);
  EXPECT_NE(text.find("pro open shape seen 24 times"), std::string::npos) << text;
  // A reply played every time is valued as the miner's most common kind.
  EXPECT_NE(text.find("B9."), std::string::npos) << text;
  // Categories set lower (or above 9, written as one hex digit) value it so.
  for (const auto& [category, written] : std::vector<std::pair<int, std::string>>{{5, "B5."}, {13, "Bd."}}) {
    minesettings other = settings;
    other.categories[0] = category;
    const std::string lower = miner.text(other);
    EXPECT_NE(lower.find(written), std::string::npos) << lower;
    EXPECT_EQ(lower.find("B9."), std::string::npos) << lower;
  }

  std::string bytes;
  compilemined(text, bytes);
  if (HasFatalFailure()) return;
  std::string error;
  knowledge::patterndata data;
  ASSERT_TRUE(knowledge::decodepatterns(bytes, data, error)) << error;

  // The same two stones elsewhere, white to answer as black did: the
  // pattern proposes the hane (the colours exchanged match too).
  using namespace board;
  playlevel = 2;
  initgame(19, 325, 1, 1000);
  knowledge::setpatterns(std::move(data));
  ASSERT_EQ(gamemove(10 * 19 + 10, 1, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  ASSERT_EQ(gamemove(11 * 19 + 10, 0, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  evaluate::evaluateposition(2);
  movechoice::clearreasons(0, 0);
  knowledge::patternmoves(1, 0);
  bool hane = false;
  for (uint16_t n = movechoice::reasonheads[11 * 19 + 11]; n != ENDLIST; n = listnext[n])
    if (movechoice::reasonrecords[listvalue[n]].kind == 177) hane = true;
  EXPECT_TRUE(hane);
  knowledge::setpatterns(knowledge::patterndata{});
}

// Black plays (x, y - 1), white far away, black (x, y) and white answers
// beside it at (x + 1, y); turned into all eight orientations by turn.
std::string stonesandreply(int x, int y, int turn) {
  const auto point = [&](int px, int py) {
    if (turn & 1) px = 18 - px;
    if (turn & 2) py = 18 - py;
    if (turn & 4) std::swap(px, py);
    return std::string(1, static_cast<char>('a' + px)) + static_cast<char>('a' + py);
  };
  return "(;GM[1]SZ[19];B[" + point(x, y - 1) + "];W[" + point(15, 15) + "];B[" + point(x, y) + "];W[" +
         point(x + 1, y) + "])";
}

TEST(Mining, AShapeIsOpenOnlyWhereItsBlockTouchesNoEdge) {
  // The stone's line decides whether its centred block reaches the edge: a
  // 5x5 block around a third-line stone holds the first line, so its shape
  // is an edge shape, drawn with the edge in its first column; around a
  // fourth-line stone it is open. A 7x7 block reaches one line further.
  struct Case {
    int block, x, y;
    const char* place;
    int column;  // where the shape draws the stones, -1 not checked
  };
  for (const Case& c : std::vector<Case>{{5, 9, 9, "open", 2},
                                         {5, 3, 9, "open", 2},
                                         {5, 2, 9, "edge", 2},
                                         {5, 0, 9, "edge", 0},
                                         {5, 3, 3, "open", 2},
                                         {5, 2, 3, "edge", 2},
                                         {5, 2, 2, "corner", -1},
                                         {5, 1, 2, "corner", -1},
                                         {7, 4, 9, "open", 3},
                                         {7, 3, 9, "edge", 3},
                                         {7, 1, 9, "edge", 1}}) {
    shapeminer miner(c.block);
    for (int i = 0; i < 8; ++i) miner.addgame(readminedgame(stonesandreply(c.x, c.y, i)));
    minesettings settings;
    settings.minimumshape = 8;
    settings.minimumreply = 8;
    const std::string text = miner.text(settings);
    const std::string where = std::to_string(c.block) + "x" + std::to_string(c.block) + " block around " +
                              std::to_string(c.x) + "," + std::to_string(c.y) + ": ";
    ASSERT_EQ(miner.written, 1) << where << text;
    EXPECT_NE(text.find(std::string("pro ") + c.place + " shape seen 8 times"), std::string::npos) << where << text;
    // The mover's stones are drawn white (the replier's black).
    const size_t stone = text.find('W');
    ASSERT_NE(stone, std::string::npos) << where << text;
    if (c.column >= 0) {
      EXPECT_EQ(static_cast<int>(stone - text.rfind('\n', stone) - 1), c.column) << where << text;
    }
  }
}

TEST(Mining, ARepliedStoneWithOneLibertyAndNoCaptureTheBlockShowsIsNotWritten) {
  // 3x3 keys: the place letter, then the rows ('.' empty, 'B' the replier's
  // stones, 'W' the mover's). The reply at (column, row).
  struct Case {
    const char* name;
    const char* key;
    int column, row;
    bool unsure;
  };
  for (const Case& c : std::vector<Case>{
           {"into three stones, one liberty left", "A.W.W.W...", 1, 1, true},
           {"two liberties", "A.W.W....", 1, 1, false},
           {"joining a string of its own", "A.W.W.W.B.", 1, 1, false},
           {"captures a stone the corner encloses", "CBWBW.W...", 1, 1, false},
           {"the same stone in the open may have liberties unseen", "ABWBW.W...", 1, 1, true},
           {"on the block's side, the unseen point its only room", "AW...W.W..", 0, 1, true},
           {"on the first line with one liberty", "EW...W....", 0, 1, true},
           {"on the first line with two", "EW........", 0, 1, false}}) {
    const std::string key = std::string(c.key) + std::string(10 - std::string(c.key).size(), '.');
    EXPECT_EQ(unsurestone(key, 3, (c.column << 4) | c.row), c.unsure) << c.name;
  }
  // Mined: the shape of the first case with that reply, played often, is
  // not written; with a stone of the replier below the point it is.
  for (const bool own : {false, true}) {
    shapeminer miner(5);
    for (int turn = 0; turn < 8; ++turn) {
      const auto point = [&](int px, int py) {
        if (turn & 1) px = 18 - px;
        if (turn & 2) py = 18 - py;
        if (turn & 4) std::swap(px, py);
        return std::string(1, static_cast<char>('a' + px)) + static_cast<char>('a' + py);
      };
      // White's reply at (9,9) between black (9,8), (8,9) and the last move (10,9).
      // White's first stone, alone in its block, makes no shape of its own.
      std::string moves = (own ? ";W[" + point(9, 10) + "]" : std::string()) + ";B[" + point(9, 8) + "];W[" +
                          point(15, 15) + "];B[" + point(8, 9) + "];W[" + point(15, 3) + "];B[" + point(10, 9) +
                          "];W[" + point(9, 9) + "]";
      miner.addgame(readminedgame("(;GM[1]SZ[19]" + moves + ")"));
    }
    minesettings settings;
    settings.minimumshape = 8;
    settings.minimumreply = 8;
    const std::string text = miner.text(settings);
    EXPECT_EQ(miner.written, own ? 1 : 0) << text;
  }
}

TEST(Mining, ARunningReplyAsksItsStonesInDangerNotToBeCaptured) {
  // 3x3 keys as above: the reply at (column, row), and one cell of each
  // string of the replier it extends or joins that shows at most two
  // liberties in the block.
  struct Case {
    const char* name;
    const char* key;
    int column, row;
    std::vector<int> strings;
  };
  for (const Case& c : std::vector<Case>{
           {"extends a stone in atari", "AWBW......", 1, 1, {0x10}},
           {"extends a stone with two liberties", "AWB.......", 1, 1, {0x10}},
           {"a stone with three liberties is not in danger", "A.B.......", 1, 1, {}},
           {"joins two stones in atari", "AWBWB.WW..", 1, 1, {0x01, 0x10}},
           {"one string reached from three sides is asked once", "ABBBB.BW.W", 1, 1, {0x00}},
           {"the corner's stones in atari, the attacker keeps a liberty", "CBB.W.....", 1, 1, {0x00}},
           {"the reply takes the attacker: a capture, not a run", "CBB.W..B..", 1, 1, {}},
           {"touches only the mover's stones", "AWWW......", 1, 1, {}}}) {
    const std::string key = std::string(c.key) + std::string(10 - std::string(c.key).size(), '.');
    EXPECT_EQ(endangeredstrings(key, 3, (c.column << 4) | c.row), c.strings) << c.name;
  }
}

// White ataris the black stone at (x, y) from (x + 1, y) with stones at
// (x - 1, y) and (x, y - 1) beside it, and black runs out at (x, y + 1) (or
// plays the far point (x + 2, y + 2) instead); white elsewhere between.
std::string atariandrun(int turn, bool run) {
  const auto point = [&](int px, int py) {
    if (turn & 1) px = 18 - px;
    if (turn & 2) py = 18 - py;
    if (turn & 4) std::swap(px, py);
    return std::string(1, static_cast<char>('a' + px)) + static_cast<char>('a' + py);
  };
  const int x = 9, y = 9;
  return "(;GM[1]SZ[19];B[" + point(x, y) + "];W[" + point(x - 1, y) + "];B[" + point(15, 15) + "];W[" +
         point(x, y - 1) + "];B[" + point(3, 15) + "];W[" + point(x + 1, y) + "];B[" +
         (run ? point(x, y + 1) : point(x + 2, y + 2)) + "])";
}

TEST(Mining, ARunningReplyIsWrittenUnderAStatusConditionThatCompiles) {
  // The same shape answered by running out in eight games and by a far
  // point in eight more: the run comes under "<A25" on the stone in atari,
  // the other reply in a pattern of its own without it.
  shapeminer miner(5);
  for (int turn = 0; turn < 8; ++turn) {
    miner.addgame(readminedgame(atariandrun(turn, true)));
    miner.addgame(readminedgame(atariandrun(turn, false)));
  }
  minesettings settings;
  settings.minimumshape = 16;
  settings.minimumreply = 8;
  const std::string text = miner.text(settings);
  EXPECT_EQ(miner.written, 1) << text;
  EXPECT_EQ(miner.patterns, 2) << text;
  // Each header line with the reply line under it.
  std::vector<std::pair<std::string, std::string>> headers;
  size_t at = 0;
  while ((at = text.find("\nAN", at)) != std::string::npos) {
    const size_t end = text.find('\n', at + 1), next = text.find('\n', end + 1);
    headers.push_back({text.substr(at + 1, end - at - 1), text.substr(end + 1, next - end - 1)});
    at = end;
  }
  ASSERT_EQ(headers.size(), 2u) << text;
  EXPECT_EQ(headers[0].first, "AN") << text;
  const std::string& asked = headers[1].first;
  ASSERT_EQ(asked.size(), 9u) << text;
  EXPECT_EQ(asked.substr(4), "<A25,") << text;
  // The condition's stone stands beside the run's point, one reply each.
  const std::string& run = headers[1].second;
  EXPECT_EQ(std::abs(asked[2] - run[0]) + std::abs(asked[3] - run[1]), 1) << text;
  EXPECT_EQ(run.size(), 5u) << text;
  EXPECT_EQ(headers[0].second.size(), 5u) << text;

  std::string bytes;
  compilemined(text, bytes);
}

TEST(Mining, TheBlockSizeSetsTheShapeAndItsPlace) {
  // The same records mined as 5x5 and as 7x7 blocks: the open shape comes
  // back with rows of the block's width, and the 7x7 text compiles.
  for (const int block : {5, 7}) {
    shapeminer miner(block);
    for (int i = 0; i < 24; ++i) miner.addgame(readminedgame(record(i % 8)));
    minesettings settings;
    settings.minimumshape = 20;
    settings.minimumreply = 20;
    const std::string text = miner.text(settings);
    ASSERT_GE(miner.written, 1) << block;
    const size_t at = text.find(" pro open shape seen 24 times");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_EQ(at, static_cast<size_t>(block)) << text;  // the first row holds block cells
    // block - 1 more rows of block cells, then the place and kind line
    EXPECT_EQ(text.find("\nAN\n"), text.find('\n') + static_cast<size_t>((block - 1) * (block + 1))) << text;
    std::vector<std::string> texts(knowledge::PATTERNFILES);
    texts[8] = text;
    database db;
    std::vector<std::string> errors;
    EXPECT_TRUE(readpatterntexts(texts, db, errors)) << (errors.empty() ? "" : errors.front());
  }
}

}  // namespace
