// Real games replayed move by move with random take backs: after every
// incremental pass the tactical statuses and the distance field equal those
// of a full pass, and taking every move back leaves the tables of a new
// game.
#include "engine/board/verify.h"
#include "evalfixture.h"
#include "recordmoves.h"

using namespace evaltest;
using namespace board;

namespace {

// Rows hold four ints per group in use, so they are compared and reported in blocks of four; the
// field holds a distance and a source for each entry.
struct Tactics {
  std::vector<int> rows;   // per group in use: number, tactstatus, attack point, captured
  std::vector<int> field;  // distances and sources
};

Tactics current() {
  Tactics t;
  for (int g = 0; g < groupcount; ++g) {
    if (!groupinuse[g]) continue;
    t.rows.push_back(g);
    t.rows.push_back(tactstatus[g]);
    // Gives -1 when the group is not threatened, so a leftover attack point never counts as a
    // difference.
    t.rows.push_back(tactstatus[g] != 0 ? attackpoint[g] : -1);
    t.rows.push_back((groupstatus[g] & STATUSMASK) == evaluate::CODECAPTURED);
  }
  // Every entry up to boardpoints * 2 is recorded, each as a distance followed by its source.
  for (int p = 0; p < boardpoints * 2; ++p) {
    t.field.push_back(evaluate::distfield[p]);
    t.field.push_back(evaluate::distsource[p]);
  }
  return t;
}

// Returns "" when both vectors match. Otherwise it prints the whole row around the first
// difference as incremental/full pairs: at i = 9 with width 4 it shows entries 8..11. If one
// vector only ends early, it returns "lengths differ".
std::string firstdifference(const std::vector<int>& a, const std::vector<int>& b, int width) {
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) {
      std::string row;
      for (size_t k = i - i % width; k < i - i % width + width && k < a.size(); ++k)
        row += std::to_string(a[k]) + "/" + std::to_string(b[k]) + " ";
      return "entry " + std::to_string(i) + ": incremental/full " + row;
    }
  return a.size() == b.size() ? "" : "lengths differ";
}

// Where each group that differs stands.
std::string differinggroups(const std::vector<int>& a, const std::vector<int>& b) {
  std::string out;
  // The bound i + 3 keeps every block of four whole in both vectors.
  for (size_t i = 0; i + 3 < std::min(a.size(), b.size()); i += 4)
    if (!std::equal(a.begin() + i, a.begin() + i + 4, b.begin() + i)) {
      // The first slot of a block is the group number.
      const int p = anchorpoint(a[i]);
      out += "group " + std::to_string(a[i]) + " at (" + std::to_string(pointx[p]) + "," + std::to_string(pointy[p]) +
             ") libs " + std::to_string(libcount[a[i]]) + "\n";
    }
  return out;
}

struct Counts {
  int compared = 0, takebacks = 0, captured = 0, ataris = 0;
};

void replay(const std::string& name, unsigned seed, Counts& counts) {
  const Record r = readrecord(name);
  ASSERT_FALSE(r.moves.empty()) << name;
  initgame(r.size, 0, 1, 1000);
  evaluate::evaluateposition(evaluate::EVALFULL);
  const TableSnapshot start = takesnapshot();
  RandomReplay walk(r, seed);
  // The lambda runs once per single take back, so a step that takes back three moves adds three.
  while (walk.step([&] { ++counts.takebacks; })) {
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
    // Armies are checked after every incremental pass, including the positions that are not
    // compared below.
    ASSERT_EQ(checkarmies(), "") << name << " move " << walk.next;
    // A full pass also mends what the incremental one missed, so only some
    // positions are compared: misses can build up over several moves.
    if (walk.random() % 3 != 0) continue;
    const Tactics incremental = current();
    // The full pass overwrites the incremental result, so both snapshots must be taken around it
    // in this order.
    evaluate::evaluateposition(evaluate::EVALFULL);
    const Tactics full = current();
    ASSERT_EQ(firstdifference(incremental.rows, full.rows, 4), "") << name << " move " << walk.next << "\n"
        << differinggroups(incremental.rows, full.rows) << asciiboard::diagram();
    ASSERT_EQ(firstdifference(incremental.field, full.field, 2), "") << name << " move " << walk.next;
    ++counts.compared;
    for (size_t i = 0; i < full.rows.size(); i += 4) {
      // A tactical status of 2 is counted as atari, and the fourth slot adds the captured flag.
      counts.ataris += full.rows[i + 1] == 2;
      counts.captured += full.rows[i + 3];
    }
  }
  // Stops here if the walk ended on a fatal failure rather than at the end of the record.
  if (::testing::Test::HasFatalFailure()) return;
  while (movecount > 0) ASSERT_EQ(takebacklast(RULESJAPANESE), 0);
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  EXPECT_EQ(listlength(evaluate::armyfree), NOARMY) << "every army number is free again";
  // After every move is taken back, each distance entry must be back at 40.
  for (int p = 0; p < boardpoints * 2; ++p) ASSERT_EQ(evaluate::distfield[p], 40);
  EXPECT_EQ(stonevaluetotal, 0);
  // The start snapshot was taken after the first full pass, so the tables must return to that
  // state.
  EXPECT_EQ(comparesnapshots(start, takesnapshot()), "") << name;
  EXPECT_EQ(checkarmies(), "");
}

TEST_F(EvalTest, IncrementalPassesMatchFullPassesOverRealGames) {
  Counts counts;
  unsigned seed = 1;
  for (const char* name : {"9x9-1.sgf", "9x9-2.sgf", "9x9-3.sgf", "9x9-4.sgf", "9x9-5.sgf", "9x9-6.sgf",
                           "9handicap.sgf", "CrazyStone1.sgf", "CrazyStone2.sgf", "TSa.sgf", "FSF-neurogo.sgf", "arion.sgf"}) {
    replay(name, seed++, counts);
    if (HasFatalFailure()) return;
  }
  std::printf("compared %d positions, %d take backs, %d groups in atari, %d captured groups\n", counts.compared,
              counts.takebacks, counts.ataris, counts.captured);
  // These lower bounds show the walk really went through take backs, ataris and captures.
  EXPECT_GT(counts.compared, 300);
  EXPECT_GT(counts.takebacks, 50);
  EXPECT_GT(counts.ataris, 20);
  EXPECT_GT(counts.captured, 5);
}

}  // namespace
