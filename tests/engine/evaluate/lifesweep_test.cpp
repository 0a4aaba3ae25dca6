// The life evaluation, the look-ahead and the fight tests over real game
// positions: every result in its range, every move an empty point or none,
// and the engine tables and the list pool (the table snapshot counts the
// nodes of the reading board's stale move lists as free) as found once the
// records the pass makes are given back.
#include <algorithm>
#include <string>

#include "engine/board/verify.h"
#include "engine/evaluate/life.h"
#include "lifefixture.h"
#include "recordmoves.h"

using namespace lifetest;
using namespace board;

namespace {

bool moveornone(int p) { return p == NOSQUARE || (p >= 0 && p < boardpoints && pointgroup[p] == NOGROUP); }

TEST_F(LifeTest, RealPositionsKeepRangesAndTables) {
  int judged = 0, withmove = 0, fights = 0;
  for (const char* name : {"CrazyStone1.sgf", "9x9-1.sgf"}) {
    SCOPED_TRACE(name);
    const Record record = readrecord(name);
    ASSERT_FALSE(record.moves.empty());
    initgame(record.size, 0, 1, 1000);
    for (size_t m = 0; m < record.moves.size() && m < 160; ++m) {
      if (gamemove(record.moves[m].first, record.moves[m].second, RULESJAPANESE, nullptr, 0) != MOVEPLAYED) break;
      evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
      if (m % 20 != 19) continue;
      std::vector<int> armies;
      for (int a = 0; a < NOARMY; ++a) {
        const int g = evaluate::firstgroup(a);
        if (g == NOGROUP || !groupinuse[g]) continue;
        evaluate::cleararmy(a);
        evaluate::armyliberties(a);
        evaluate::armyneighbours(a);
        gathereyes(a);
        armies.push_back(a);
      }
      evaluate::potcount = 1;
      RestoreCheck check;
      for (int a : armies) {
        evaluate::vitalpotentials(a);
        evaluate::liferesults r;
        const int value = evaluate::evaluatelife(a, r);
        EXPECT_TRUE(value >= 0 && value <= 96) << value;
        for (int v : {r.aftervalue, r.secondvalue, r.linkedvalue, r.restvalue, r.capturevalue, r.kovalue})
          EXPECT_TRUE(v >= 0 && v <= 96) << v;
        for (int p : {r.bestmakemove, r.secondmove, r.secondkill, r.aftermove}) EXPECT_TRUE(moveornone(p)) << p;
        EXPECT_TRUE(moveornone(r.killmove) || r.killmove == attackpoint[evaluate::firstgroup(a)]);
        if (r.bestmakemove != NOSQUARE) ++withmove;
        ++judged;
      }
      for (int a : armies) {
        int value = 0, best = 0, eyes = 0, eyesfirst = 0, group = 0;
        const int code = evaluate::armyfightstatus(a, value, best, eyes, eyesfirst);
        EXPECT_TRUE(code == 0 || code == 9 || code == 13 || code == 17) << code;
        EXPECT_TRUE(value >= -50 && value <= 50 && best >= value) << value << " " << best;
        if (code != 0) ++fights;
        EXPECT_LE(evaluate::sekitest(a), 1);
        if (evaluate::winnablefight(a, group) == 1) EXPECT_LT(group, NOGROUP);
        for (int b : values(evaluate::armynbrs[a])) {
          int first = 0;
          evaluate::armyeyecount(b, a, first);
        }
      }
      for (int a : armies) freelist(evaluate::armypotentials[a]);
      evaluate::potcount = 1;
      EXPECT_EQ(check.differences(), "") << "after move " << m;
    }
  }
  EXPECT_GT(judged, 20);
  EXPECT_GT(withmove, 0);
  (void)fights;
}

}  // namespace
