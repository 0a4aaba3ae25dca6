// Seeded random games of game moves and take backs under every rules code,
// checked against a plain board after each move, with the invariant checker
// and exact table snapshots after each take back: the evaluation after a
// take back is the one before the move, but for the edge codes and eye
// readings the owner order decides (counted).
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/asciiboard.h"
#include "engine/board/plainboard.h"
#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/board/verify.h"
#include "engine/settled.h"

using namespace board;

namespace {

struct Counts {
  int moves = 0, captures = 0, merges = 0, suicides = 0, kos = 0, repeats = 0, takebacks = 0;
  // Positions whose edge codes or eye records' readings differ only where
  // the owner order decides.
  int ownerordered = 0;
};

// How the evaluation of a position differs from the one it had when last
// reached: in nothing, but for the edge codes and the eye records'
// readings the owner order decides (such positions are counted).
std::string differences(const settled::Snapshot& before, const settled::Snapshot& now, Counts& counts) {
  if (!settled::ownerorderdecides(before, now)) return settled::compare(before, now);
  ++counts.ownerordered;
  return settled::compareleavingowners(before, now);
}

bool plainplay(std::vector<int>& colour, int size, int p, int c, bool allowsuicide) {
  PlainBoard plain(size);
  plain.colour = colour;
  const bool played = plain.play(p, c, allowsuicide);
  colour = plain.colour;
  return played;
}

void game(int size, int rules, unsigned seed, int steps, Counts& counts) {
  initgame(size, 0, 1, 1000);
  std::mt19937 random(seed);
  std::vector<settled::Snapshot> stack;
  const settled::Snapshot start = settled::take();
  int colour = 0;
  for (int step = 0; step < steps; ++step) {
    if (!stack.empty() && (stack.size() >= 150 || random() % 100 < 30)) {
      ASSERT_EQ(takebacklast(rules), 0);
      ++counts.takebacks;
      ASSERT_EQ(checkedgemarks(), "") << "seed " << seed << " step " << step << "\n" << asciiboard::diagram();
      ASSERT_EQ(differences(stack.back(), settled::take(), counts), "")
          << "seed " << seed << " step " << step << "\n" << asciiboard::diagram();
      stack.pop_back();
      colour = 1 - colour;
      continue;
    }
    std::vector<int> empty;
    for (int p = 0; p < boardpoints; ++p)
      if (pointgroup[p] == NOGROUP) empty.push_back(p);
    const int p = empty.empty() || random() % 40 == 0 ? PASS : empty[random() % empty.size()];
    std::vector<int> plain = boardcolours();
    settled::Snapshot before = settled::take();
    const int merges = p == PASS ? 0 : [&] {
      int friends = 0;
      forneighbours(p, [&](int q) { friends += pointgroup[q] != NOGROUP && groupcolor[pointgroup[q]] == colour; });
      return friends;
    }();
    const int result = gamemove(p, colour, rules, nullptr, 0);
    if (result == MOVEKO) {
      ++counts.kos;
      continue;
    }
    if (result != MOVEPLAYED) {
      ASSERT_TRUE(result == MOVEFAILED || result == MOVEREPEATED) << result;
      if (result == MOVEFAILED) ++counts.suicides;
      else ++counts.repeats;
      ASSERT_EQ(differences(before, settled::take(), counts), "") << "seed " << seed << " step " << step;
      ASSERT_FALSE(result == MOVEFAILED && plainplay(plain, size, p, colour, rules == RULESGOE));
      continue;
    }
    ++counts.moves;
    if (p != PASS) {
      ASSERT_TRUE(plainplay(plain, size, p, colour, rules == RULESGOE));
      ASSERT_EQ(compareboard(plain), "") << "seed " << seed << " step " << step << "\n" << asciiboard::diagram();
      if (movecaptured[movecount - 1] != ENDLIST) ++counts.captures;
      if (merges >= 2) ++counts.merges;
    }
    ASSERT_EQ(checkinvariants(), "") << "seed " << seed << " step " << step << "\n" << asciiboard::diagram();
    ASSERT_EQ(checkedgemarks(), "") << "seed " << seed << " step " << step << "\n" << asciiboard::diagram();
    stack.push_back(std::move(before));
    colour = 1 - colour;
  }
  while (!stack.empty()) {
    ASSERT_EQ(takebacklast(rules), 0);
    stack.pop_back();
  }
  // Everything taken back: every table as after initgame.
  ASSERT_EQ(settled::compare(start, settled::take()), "") << "seed " << seed;
}

}  // namespace

namespace {

void printcounts(const Counts& counts) {
  std::printf("moves %d, captures %d, merges %d, refused suicides %d, ko refusals %d, repetitions %d, take backs %d "
              "(%d positions where the owner order decides edge codes or eye readings)\n",
              counts.moves, counts.captures, counts.merges, counts.suicides, counts.kos, counts.repeats, counts.takebacks,
              counts.ownerordered);
}

// The rare cases did happen in each part.
void expectrarecases(const Counts& counts) {
  EXPECT_GT(counts.captures, 20);
  EXPECT_GT(counts.merges, 20);
  EXPECT_GT(counts.suicides, 5);
  EXPECT_GT(counts.takebacks, 100);
  printcounts(counts);
}

}  // namespace

// One game under each rule set on the small boards, then a long game on
// the full board: two tests, so neither runs long on a slow machine.
TEST(GameStress, RandomGamesPlayAndTakeBackExactly) {
  Counts counts;
  for (int rules = RULESJAPANESE; rules <= RULESCGOS; ++rules) {
    game(rules % 2 ? 7 : 9, rules, 10 + rules, 700, counts);
    if (HasFatalFailure()) return;
  }
  expectrarecases(counts);
}

TEST(GameStress, ARandom19x19GamePlaysAndTakesBackExactly) {
  Counts counts;
  game(19, RULESJAPANESE, 42, 600, counts);
  if (HasFatalFailure()) return;
  printcounts(counts);
}
