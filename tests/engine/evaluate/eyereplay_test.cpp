// Real games replayed with random take backs: after every incremental pass
// the eye records are mirrored by pointeye, vitaleyes and their reading
// dependencies, and by content (kind, owner, points, values, vital points;
// not by number) they equal those of a full pass at the same position and
// those of a fresh replay of the moves on the board.
#include <set>

#include "engine/board/verify.h"
#include "eyefixture.h"
#include "recordmoves.h"

using namespace evaltest;
using namespace board;

namespace {

std::string pointname(int p) { return "(" + std::to_string(pointx[p]) + "," + std::to_string(pointy[p]) + ")"; }

// The registered records as readable lines, sorted: comparable by content.
std::multiset<std::string> eyecontent() {
  using namespace evaluate;
  std::multiset<std::string> out;
  for (int r = 1; r < EYERECORDS; ++r) {
    if (eyepoints[r] == ENDLIST) continue;
    std::string line = "kind " + std::to_string(eyetype[r]) + " side " + std::to_string(eyeside[r]) + " points";
    for (int p : values(eyepoints[r])) line += " " + pointname(p);
    line += " values";
    for (int v : eyevalues(r)) line += " " + std::to_string(v);
    line += " vital";
    // A kind 4 record takes its flags from the tactical reader's attack and
    // defence lines, whose order among equal candidates follows the order
    // the groups were met in, so only its vital points themselves are
    // compared.
    std::set<std::string> points;
    for (int v : values(eyevital[r])) {
      if (eyetype[r] == 4) points.insert(pointname(v & 0x3FFF));
      else line += " " + pointname(v & 0x3FFF) + (v >> 14 ? "/" + std::to_string(v >> 14) : "");
    }
    for (const std::string& point : points) line += " " + point;
    out.insert(line);
  }
  return out;
}

std::string difference(const std::multiset<std::string>& a, const std::multiset<std::string>& b) {
  std::string out;
  for (const std::string& line : a)
    if (!b.count(line)) out += "  only incremental: " + line + "\n";
  for (const std::string& line : b)
    if (!a.count(line)) out += "  only other:       " + line + "\n";
  return out;
}

struct Counts {
  int compared = 0, fresh = 0, records = 0;
};

// The moves on the board now, played again on a new game with a pass
// after each.
std::multiset<std::string> freshreplay(const Record& r, size_t played) {
  initgame(r.size, 0, 1, 1000);
  evaluate::evaluateposition(evaluate::EVALFULL);
  for (size_t i = 0; i < played; ++i) {
    if (gamemove(r.moves[i].first, r.moves[i].second, RULESJAPANESE, nullptr, 0) != MOVEPLAYED) return {};
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  }
  return eyecontent();
}

void replay(const std::string& name, unsigned seed, Counts& counts) {
  const Record r = readrecord(name);
  ASSERT_FALSE(r.moves.empty()) << name;
  initgame(r.size, 0, 1, 1000);
  evaluate::evaluateposition(evaluate::EVALFULL);
  const TableSnapshot start = takesnapshot();
  RandomReplay walk(r, seed);
  auto check = [&](const char* when) {
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
    ASSERT_EQ(checkeyetables(), "") << name << " move " << walk.next << " " << when << "\n" << asciiboard::diagram();
  };
  while (walk.step([&] { check("after a take back"); })) {
    check("after a move");
    if (walk.random() % 3 != 0) continue;
    const std::multiset<std::string> incremental = eyecontent();
    evaluate::evaluateposition(evaluate::EVALFULL);
    ASSERT_EQ(difference(incremental, eyecontent()), "") << name << " move " << walk.next << " against a full pass\n"
                                                         << asciiboard::diagram();
    ++counts.compared;
    counts.records += static_cast<int>(incremental.size());
    if (walk.random() % 25 != 0) continue;
    // A fresh replay of the same moves, then back to the walk's game.
    const size_t played = walk.next;
    const std::multiset<std::string> fresh = freshreplay(r, played);
    EXPECT_EQ(difference(incremental, fresh), "") << name << " move " << played << " against a fresh replay\n"
                                                  << asciiboard::diagram();
    ++counts.fresh;
    // The walk goes on from the fresh game, which holds the same moves.
  }
  if (::testing::Test::HasFatalFailure()) return;
  while (movecount > 0) ASSERT_EQ(takebacklast(RULESJAPANESE), 0);
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  EXPECT_EQ(listlength(evaluate::eyefree), evaluate::EYERECORDS - 1) << name << ": every record is free again";
  EXPECT_EQ(comparesnapshots(start, takesnapshot()), "") << name;
}

TEST_F(EvalTest, EyeRecordsOfIncrementalPassesMatchFullPassesAndFreshReplays) {
  Counts counts;
  unsigned seed = 7;
  for (const char* name : {"9x9-1.sgf", "9x9-2.sgf", "9x9-3.sgf", "9x9-4.sgf", "9x9-5.sgf", "9x9-6.sgf", "9handicap.sgf",
                           "CrazyStone1.sgf", "TSa.sgf", "arion.sgf"}) {
    replay(name, seed++, counts);
    if (HasFatalFailure()) return;
  }
  std::printf("compared %d positions (%d records), %d fresh replays\n", counts.compared, counts.records, counts.fresh);
  EXPECT_GT(counts.compared, 200);
  EXPECT_GT(counts.records, 1000);
}

}  // namespace
