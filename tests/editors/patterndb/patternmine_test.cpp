// Mining shapes: a shape repeated over several records comes back as a
// pattern with the reply that was played, and the text compiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "editors/patterndb/patterndb.h"
#include "editors/patterndb/patternmine.h"
#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/entry/enginesetup.h"
#include "engine/evaluate/gamemove.h"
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

  std::vector<std::string> texts(knowledge::PATTERNFILES);
  texts[8] = text;
  database db;
  std::vector<std::string> errors;
  ASSERT_TRUE(readpatterntexts(texts, db, errors)) << (errors.empty() ? "" : errors.front());
  std::string bytes, error;
  ASSERT_TRUE(compilepatterns(db, bytes, error)) << error;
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
