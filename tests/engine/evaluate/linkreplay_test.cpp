// Link upkeep over real games: records played move by move with random take
// backs; after every game move and every take back the link and ray records
// equal their definition rebuilt from the stones (board::checklinks), and
// taking everything back leaves the tables of a new game.
#include <random>

#include "engine/board/verify.h"
#include "evalfixture.h"
#include "recordmoves.h"

using namespace evaltest;
using namespace board;

namespace {

struct Counts {
  int checked = 0, takebacks = 0, captures = 0, merges = 0;
};

void replaylinks(const std::string& name, unsigned seed, Counts& counts, bool evaluatepasses) {
  const Record r = readrecord(name);
  ASSERT_FALSE(r.moves.empty()) << name;
  initgame(r.size, 0, 1, 1000);
  const TableSnapshot start = takesnapshot();
  std::mt19937 random(seed);
  size_t next = 0;
  while (next < r.moves.size()) {
    if (movecount > 0 && random() % 100 < 15) {
      const int back = 1 + static_cast<int>(random() % 3);
      for (int k = 0; k < back && movecount > 0; ++k) {
        ASSERT_EQ(takebacklast(RULESJAPANESE), 0);
        --next;
        ++counts.takebacks;
        ASSERT_EQ(checklinks(), "") << name << " after a take back to move " << next << "\n" << asciiboard::diagram();
      }
    } else {
      const auto [point, colour] = r.moves[next];
      const int result = gamemove(point, colour, RULESJAPANESE, nullptr, 0);
      if (result != MOVEPLAYED) break;
      ++next;
      if (movecaptured[movecount - 1] != ENDLIST) ++counts.captures;
      if (movemerged[movecount - 1] != ENDLIST) ++counts.merges;
      ASSERT_EQ(checklinks(), "") << name << " move " << next << "\n" << asciiboard::diagram();
    }
    ++counts.checked;
    if (evaluatepasses) evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  }
  while (movecount > 0) ASSERT_EQ(takebacklast(RULESJAPANESE), 0);
  ASSERT_EQ(checklinks(), "") << name;
  EXPECT_EQ(listlength(evaluate::linkfree), evaluate::LINKS) << "every link number is free again";
  EXPECT_EQ(comparesnapshots(start, takesnapshot(), {"armies", "grouparmies", "freenumbers", "readpoints", "readdeps", "grouprows", "pool"}), "")
      << name;
}

TEST(LinkReplay, UpkeepEqualsDefinitionAfterEveryMoveAndTakeBack) {
  Counts counts;
  unsigned seed = 11;
  for (const char* name : {"9x9-1.sgf", "9x9-3.sgf", "9x9-5.sgf", "9handicap.sgf", "CrazyStone1.sgf", "TSa.sgf", "arion.sgf",
                           "FSF-neurogo.sgf"}) {
    replaylinks(name, seed++, counts, false);
    if (HasFatalFailure()) return;
  }
  std::printf("checked %d positions, %d take backs, %d captures, %d merges\n", counts.checked, counts.takebacks,
              counts.captures, counts.merges);
  EXPECT_GT(counts.takebacks, 50);
  EXPECT_GT(counts.captures, 10);
  EXPECT_GT(counts.merges, 50);
}

}  // namespace
