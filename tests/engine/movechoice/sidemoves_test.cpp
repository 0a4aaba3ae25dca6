// Side moves along the upper side of a 19x19 board: the stretch between
// two own corner stones, the split between two opponent's stones, the short
// stretches and a side open to a corner.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "engine/movechoice/candidatefixture.h"
#include "engine/movechoice/strategy.h"

using namespace board;
using namespace candidatetest;
namespace mc = movechoice;

namespace {

// The side kinds (every proposer of side moves adds only these).
const int SIDEKINDS[] = {mc::SIDEENCLOSEFACING, mc::SIDEENCLOSE,        mc::EXTENDFROMSTRONG, mc::SIDEEXTEND,
                         mc::SIDECHECKEXTEND,   mc::SIDESPLIT,          mc::SIDEMIDDLE,       mc::SIDEBIG,
                         mc::SIDEFRAMEWORKSTOP, mc::SIDEMIDDLEEVEN,     mc::SIDEMIDDLESHIFT,  mc::SIDEATTACK,
                         mc::EXTENDFROMUNSETTLED, mc::EXTENDFROMWEAK,   mc::SIDEATTACKUNSETTLED, mc::SIDEINVADE,
                         mc::SIDESPLITBONUS,    mc::SIDEINVADEDEEP,     mc::SIDEFOURTHLINE,   mc::SIDEEXTENDWEAK,
                         mc::SIDEEXTENDBONUS,   mc::SIDEEXTENDTWO,      mc::SIDEPROBE,        mc::SIDEINVADEWEAK,
                         mc::SIDEMIDDLEHIGH,    mc::SIDETHIRTEEN};

// The side kinds found on the points of the upper side's lines 1..5.
std::set<int> upperkinds() {
  std::set<int> kinds;
  for (int kind : SIDEKINDS)
    for (const auto& [p, v] : valuesof(kind))
      if (pointy[p] <= 4) kinds.insert(kind);
  return kinds;
}

class Sides : public ::testing::Test {
 protected:
  void SetUp() override { playlevel = 4; }
  void TearDown() override { playlevel = 2; }
  void run(const std::vector<std::pair<int, int>>& black, const std::vector<std::pair<int, int>>& white, int standing = 2) {
    Rows rows = emptyrows(19);
    for (auto [x, y] : black) put(rows, x, y, 'X');
    for (auto [x, y] : white) put(rows, x, y, 'O');
    playdiagram(rows);
    armytables();
    setallstatus(3);
    mc::scorestanding = standing;
    mc::clearreasons(0, 0);
    mc::sidemoves(BLACK);
  }
};

TEST_F(Sides, OwnThreeFourStonesInBothCornersGiveTheBigPointInTheMiddle) {
  // Columns 2 and 15: a stretch of 13; the middle column is 9.
  run({{2, 3}, {15, 2}}, {});
  EXPECT_EQ(valuesof(mc::SIDEBIG).count(at(9, 3)), 1u);
  EXPECT_EQ(countof(mc::SIDESPLIT), 0);
}

TEST_F(Sides, TwoOpponentEndsNineApartAreSplitOnTheFifthColumn) {
  run({}, {{5, 2}, {14, 2}});
  EXPECT_EQ(valuesof(mc::SIDESPLIT), (std::map<int, int>{{at(10, 2), 200 + 150}}));
  EXPECT_EQ(valuesof(mc::SIDEMIDDLEEVEN).count(at(10, 2)), 1u);
}

TEST_F(Sides, ShortStretchesGiveOnlyProbes) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> black, white;
    int standing;
    std::set<int> kinds;
  } cases[] = {
      {"own ends three apart", {{5, 2}, {8, 2}}, {}, 2, {}},
      {"opponent's ends three apart", {}, {{5, 3}, {8, 3}}, 2, {}},
      {"opponent's ends three apart, behind", {}, {{5, 3}, {8, 3}}, 1, {mc::SIDEPROBE}},
      {"one stone: open to both corners", {{9, 2}}, {}, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run(c.black, c.white, c.standing);
    EXPECT_EQ(upperkinds(), c.kinds);
  }
}

TEST_F(Sides, AnApproachFromAMarkedEndAddsOnlySideKinds) {
  // Black's wall at column 2 marks its end of the stretch (its line-5 point
  // is black's); white's stone at column 10 is the other end.
  run({{2, 2}, {2, 3}}, {{10, 2}});
  int side = 0, others = 0;
  for (int i = 0; i < mc::reasoncount; ++i) {
    const int kind = mc::reasonrecords[i].kind;
    if (std::find(std::begin(SIDEKINDS), std::end(SIDEKINDS), kind) != std::end(SIDEKINDS)) ++side;
    else ++others;
  }
  EXPECT_GT(side, 0);
  EXPECT_EQ(others, 0);
}

}  // namespace
