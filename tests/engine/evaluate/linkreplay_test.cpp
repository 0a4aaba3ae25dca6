// Link upkeep over real games: records played move by move with random take
// backs; after every game move and every take back the link and ray records
// equal their definition rebuilt from the stones (board::checklinks), and
// taking everything back leaves the tables of a new game.
#include <map>
#include <set>

#include "engine/board/edgemarks.h"
#include "engine/evaluate/edgestage.h"
#include "engine/board/verify.h"
#include "engine/evaluate/links.h"
#include "evalfixture.h"
#include "recordmoves.h"

using namespace evaltest;
using namespace board;

namespace {

// Totals kept across every record replayed, so the test's thresholds can demand that the replays
// really took moves back, captured stones and merged groups.
struct Counts {
  int checked = 0, takebacks = 0, captures = 0, merges = 0;
};

// Cuts the record to its first limit moves and snapshots the tables of a new game before
// replaying. Each played move and each take back must pass checklinks; at the end every move is
// taken back and the tables are compared with that snapshot.
void replaylinks(const std::string& name, unsigned seed, Counts& counts, bool evaluatepasses, size_t limit) {
  Record r = readrecord(name);
  if (r.moves.size() > limit) r.moves.resize(limit);
  ASSERT_FALSE(r.moves.empty()) << name;
  initgame(r.size, 0, 1, 1000);
  const TableSnapshot start = takesnapshot();
  RandomReplay walk(r, seed);
  // Handed to walk.step; the count goes up before the check, so a failing take back is still
  // counted.
  const auto aftertakeback = [&] {
    ++counts.takebacks;
    ASSERT_EQ(checklinks(), "") << name << " after a take back to move " << walk.next << "\n" << asciiboard::diagram();
  };
  while (walk.step(aftertakeback)) {
    if (walk.played) {
      // The lists of the last move are ENDLIST when it captured nothing or merged no groups.
      if (movecaptured[movecount - 1] != ENDLIST) ++counts.captures;
      if (movemerged[movecount - 1] != ENDLIST) ++counts.merges;
      ASSERT_EQ(checklinks(), "") << name << " move " << walk.next << "\n" << asciiboard::diagram();
    }
    ++counts.checked;
    // The test passes false, so here links are checked with no evaluation passes between moves.
    if (evaluatepasses) evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  }
  // An ASSERT in the lambda or the loop returns only from that body, so this stops the unwinding
  // after a fatal failure.
  if (::testing::Test::HasFatalFailure()) return;
  while (movecount > 0) ASSERT_EQ(takebacklast(RULESJAPANESE), 0);
  ASSERT_EQ(checklinks(), "") << name;
  // Once all moves are gone, all LINKS numbers must be back on the free list.
  EXPECT_EQ(listlength(evaluate::linkfree), evaluate::LINKS) << "every link number is free again";
  // The tables named in the list are left out of the comparison; every other table must equal its
  // state at the new game.
  EXPECT_EQ(comparesnapshots(start, takesnapshot(), {"armies", "grouparmies", "freenumbers", "readpoints", "readdeps", "grouprows", "pool", "edgecodes", "eyerecords", "pointeyes"}), "")
      << name;
}

TEST(LinkReplay, UpkeepEqualsDefinitionAfterEveryMoveAndTakeBack) {
  Counts counts;
  unsigned seed = 11;
  // The 19x19 records only up to move 120: the check rebuilds everything.
  for (const char* name : {"9x9-1.sgf", "9x9-3.sgf", "9x9-5.sgf", "9handicap.sgf", "TSa.sgf"}) {
    replaylinks(name, seed++, counts, false, 120);
    // replaylinks returns on a fatal failure without stopping the test, so the remaining records
    // are skipped here.
    if (HasFatalFailure()) return;
  }
  std::printf("checked %d positions, %d take backs, %d captures, %d merges\n", counts.checked, counts.takebacks,
              counts.captures, counts.merges);
  EXPECT_GT(counts.takebacks, 50);
  EXPECT_GT(counts.captures, 5);
  EXPECT_GT(counts.merges, 50);
}

// The judgement of every link by the pair of groups it joins.
std::map<std::pair<int, int>, std::vector<int>> judgements() {
  // The pair is stored as (smaller, larger), so a link matches whichever group it names first; if
  // two links join the same pair, the later one overwrites the earlier.
  std::map<std::pair<int, int>, std::vector<int>> out;
  for (int l = 0; l < evaluate::LINKS; ++l) {
    if (evaluate::linkempty(l)) continue;
    const int a = evaluate::linkfirst[l], b = evaluate::linksecond[l];
    out[{std::min(a, b), std::max(a, b)}] = {evaluate::linkstate[l], evaluate::linktype[l], evaluate::linkgroup[l]};
  }
  return out;
}

// Three entries per point in point order, so two results are equal only when every point's edge
// shape, count and colour match.
std::vector<int> edgetables() {
  std::vector<int> out;
  for (int p = 0; p < boardpoints; ++p) out.insert(out.end(), {edgeshape[p], edgecount[p], edgecolour[p]});
  return out;
}

// The armies as sets of groups (and their dead groups), whatever their numbers.
std::set<std::vector<int>> partition() {
  // The -1 splits live groups from dead ones, and the set ignores army numbers: an army with
  // groups 3 and 7 and dead group 5 becomes {3, 7, -1, 5}.
  std::set<std::vector<int>> out;
  for (int a = 0; a < NOARMY; ++a) {
    std::vector<int> groups = values(evaluate::armygroups[a]);
    if (groups.empty()) continue;
    groups.push_back(-1);
    for (int d : values(evaluate::armydeadgroups[a])) groups.push_back(d);
    out.insert(groups);
  }
  return out;
}

// Walks only a, so a link present only in b shows up through the size check: four matching links
// in a against five in b gives "the full pass has more links".
std::string firstpair(const std::map<std::pair<int, int>, std::vector<int>>& a, const std::map<std::pair<int, int>, std::vector<int>>& b) {
  for (const auto& [key, value] : a) {
    const auto found = b.find(key);
    if (found == b.end()) return "link missing in the full pass";
    if (found->second != value) {
      const int p = anchorpoint(key.first), q = anchorpoint(key.second);
      return "groups at (" + std::to_string(pointx[p]) + "," + std::to_string(pointy[p]) + ") and (" + std::to_string(pointx[q]) +
             "," + std::to_string(pointy[q]) + "): incremental " + std::to_string(value[0]) + "/" + std::to_string(value[1]) +
             "/" + std::to_string(value[2]) + ", full " + std::to_string(found->second[0]) + "/" + std::to_string(found->second[1]) +
             "/" + std::to_string(found->second[2]);
    }
  }
  return a.size() == b.size() ? "" : "the full pass has more links";
}

struct PassCounts {
  int compared = 0, holding = 0, edgecodes = 0;
};

// Starts from a full pass and evaluates incrementally after every step; on about one step in three
// it checks the edge stage, the army split and the links against their full rebuilds.
void replaypasses(const std::string& name, unsigned seed, PassCounts& counts) {
  const Record r = readrecord(name);
  ASSERT_FALSE(r.moves.empty()) << name;
  initgame(r.size, 0, 1, 1000);
  evaluate::evaluateposition(evaluate::EVALFULL);
  RandomReplay walk(r, seed);
  while (walk.step()) {
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
    if (walk.random() % 3 != 0) continue;
    const std::vector<int> edges = edgetables();
    remarkalledges();
    ASSERT_EQ(edges, edgetables()) << name << " move " << walk.next << ": edge tables differ from a whole-board edge stage\n"
                                   << asciiboard::diagram();
    const std::set<std::vector<int>> armies = partition();
    std::vector<int> inuse;
    for (int a = 0; a < NOARMY; ++a)
      if (evaluate::armygroups[a] != ENDLIST) inuse.push_back(a);
    for (int a : inuse) evaluate::splitarmy(a);
    ASSERT_EQ(armies, partition()) << name << " move " << walk.next << ": splitting the armies again changed them";
    const auto incremental = judgements();
    // The full pass stays in place, so later steps continue incrementally from its tables.
    evaluate::evaluateposition(evaluate::EVALFULL);
    ASSERT_EQ(firstpair(incremental, judgements()), "") << name << " move " << walk.next << "\n" << asciiboard::diagram();
    ++counts.compared;
    for (const auto& [key, value] : incremental) counts.holding += value[0] > 5;
    // Counts edge entries that are neither 0 nor NOCOLOUR; it is only printed.
    for (int e : edges) counts.edgecodes += e != 0 && e != NOCOLOUR;
  }
}

TEST(LinkReplay, IncrementalLinkStageEdgeStageAndArmiesMatchFullOnes) {
  PassCounts counts;
  unsigned seed = 21;
  for (const char* name : {"9x9-2.sgf", "9x9-4.sgf", "9x9-6.sgf", "CrazyStone2.sgf", "arion.sgf"}) {
    replaypasses(name, seed++, counts);
    if (HasFatalFailure()) return;
  }
  std::printf("compared %d positions, %d holding links, %d edge entries set\n", counts.compared, counts.holding, counts.edgecodes);
  EXPECT_GT(counts.compared, 100);
  EXPECT_GT(counts.holding, 100);
}

}  // namespace
