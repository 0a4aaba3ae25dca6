// The two points that fill the gap between a link's first two kind A
// points, by their column difference, with points off the board left out.
#include "engine/board/listpool.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/services.h"
#include "evalfixture.h"

using namespace evaltest;
using namespace board;

namespace {

class GapPoints : public EvalTest {};

TEST_F(GapPoints, FillTheGapByColumnDifference) {
  struct Case {
    const char* name;
    std::pair<int, int> p1, p2;
    std::vector<std::pair<int, int>> pushed;  // in the order they were pushed
  };
  const std::vector<Case> cases = {
      {"one column right", {2, 2}, {3, 3}, {{2, 3}, {3, 3}}},
      {"one column left", {3, 2}, {2, 3}, {{3, 3}, {2, 3}}},
      {"two columns right", {2, 2}, {4, 3}, {{3, 2}, {3, 3}}},
      {"two columns left", {4, 2}, {2, 3}, {{3, 2}, {3, 3}}},
      {"no gap shape", {2, 2}, {5, 3}, {}},
      {"below the last row is off the board", {3, 8}, {4, 8}, {}},
      {"one column left on the last row but one", {3, 7}, {2, 8}, {{3, 8}, {2, 8}}},
  };
  setup(emptyrows(9));
  const int l = evaluate::LINKS - 1;
  for (const Case& c : cases) {
    uint16_t saved = evaluate::linkpoints[l][1];
    evaluate::linkpoints[l][1] = ENDLIST;
    insertsorted(at(c.p1.first, c.p1.second), evaluate::linkpoints[l][1]);
    insertsorted(at(c.p2.first, c.p2.second), evaluate::linkpoints[l][1]);
    uint16_t list = ENDLIST;
    pushvalue(NOSQUARE, list);  // a value already there stays behind the new ones
    movechoice::gappoints(l, list);
    std::vector<int> expected;
    for (auto it = c.pushed.rbegin(); it != c.pushed.rend(); ++it) expected.push_back(at(it->first, it->second));
    expected.push_back(NOSQUARE);
    EXPECT_EQ(values(list), expected) << c.name;
    freelist(list);
    freelist(evaluate::linkpoints[l][1]);
    evaluate::linkpoints[l][1] = saved;
  }
}

}  // namespace
