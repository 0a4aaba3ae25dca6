// The fight move report: its headings and lines as the status pane shows
// them, the numbers it puts on the board, and a first point without a
// stone, which changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/board/enginelink.h"
#include "engine/board/enginetext.h"
#include "engine/board/listpool.h"
#include "engine/board/verify.h"
#include "engine/evaluate/evalfixture.h"
#include "engine/movechoice/fightmoves.h"
#include "engine/movechoice/fightreport.h"
#include "engine/movechoice/killlife.h"
#include "engine/board/pointnames.h"

using namespace movechoice;
using evaltest::at;
using evaltest::groupat;
using evaltest::values;

namespace {

const evaltest::Rows SHUTIN = {". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . X X X X . . .",  //
                               ". X O O O O X . .",  //
                               ". . X . X . X . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . ."};

class FightReport : public evaltest::EvalTest {
 protected:
  void SetUp() override {
    evaltest::EvalTest::SetUp();
    board::takeenginetext();
    board::takepointlabels();
  }
  // The report's text and labels.
  std::string report(int first, int second, int colour) {
    printfightmoves(first, second, colour);
    return board::takeenginetext();
  }
  // The numbered lines of a fight move list as the report writes them.
  static std::string numbered(uint16_t list) {
    std::string out;
    int n = 0;
    for (int v : values(list)) {
      ++n;
      const int p = fightpoint(v);
      const std::string chance = std::to_string(fightchance(v)) + "%";
      if (p == board::PASS) out += "PASS: " + chance + "\n";
      else out += std::to_string(n) + ": " + chance + "  " + pointname(p) + "\n";
    }
    return out;
  }
};

}  // namespace

TEST_F(FightReport, AFirstPointWithoutAStoneIsNotAGroup) {
  setup(SHUTIN);
  board::RestoreCheck check;
  const int free = board::listfreecount;
  EXPECT_EQ(report(at(8, 8), at(2, 3), 0), "Not a group!\n");
  EXPECT_EQ(report(board::NOSQUARE, at(2, 3), 0), "Not a group!\n");
  EXPECT_FALSE(board::pointlabelschanged());
  EXPECT_EQ(board::listfreecount, free);
  EXPECT_EQ(check.differences(), "");
}

TEST_F(FightReport, TheOwnerMakesLifeTheOtherColourKills) {
  setup(SHUTIN);
  const int stone = at(3, 3);
  const int g = groupat(3, 3);
  uint16_t life = lifemoves(g);
  const std::string lifelines = numbered(life);
  board::freelist(life);
  const std::string making = report(stone, at(5, 3), evaltest::WHITE);
  ASSERT_EQ(making.rfind("Making life.\n", 0), 0u) << making;
  EXPECT_NE(making.find("\n\n" + lifelines), std::string::npos) << making;

  // Unsettled with some eye space: the kill list has moves.
  const int w = board::grouparmy[g];
  for (int h : values(evaluate::armygroups[w])) board::groupstatus[h] = 12;
  evaluate::eyespace[w] = 9;
  uint16_t kill = killmoves(g);
  const std::string killlines = numbered(kill);
  const int count = board::listlength(kill);
  board::freelist(kill);
  board::takepointlabels();
  const std::string killing = report(stone, stone, evaltest::BLACK);
  ASSERT_EQ(killing.rfind("Killing group.\n\nkillsem moves:\n", 0), 0u) << killing;
  EXPECT_EQ(killing.substr(killing.size() - killlines.size() - 1), "\n" + killlines) << killing;
  // The kill moves are numbered on the board, the killsem list is not.
  const std::vector<std::string> labels = board::takepointlabels();
  int labelled = 0;
  for (const std::string& l : labels) labelled += l.empty() ? 0 : 1;
  EXPECT_LE(labelled, count);
  EXPECT_GT(count, 0);
}

TEST_F(FightReport, AnEmptyFightListPrintsOnlyTheHeadings) {
  setup(SHUTIN);
  // The second point is empty: no enemy to fight, so no moves.
  EXPECT_EQ(report(at(3, 3), at(8, 8), evaltest::BLACK), "Saving group in fight.\nwarning, wrong color to move\n\n");
  EXPECT_EQ(report(at(3, 3), at(8, 8), evaltest::WHITE), "Saving group in fight.\n\n");
}

TEST_F(FightReport, AFightAgainstAnotherArmyIsNumberedFromOne) {
  setup(SHUTIN);
  const std::string text = report(at(3, 3), at(3, 2), evaltest::WHITE);
  ASSERT_EQ(text.rfind("Saving group in fight.\n\n", 0), 0u) << text;
  const std::string lines = text.substr(std::string("Saving group in fight.\n\n").size());
  if (!lines.empty()) EXPECT_TRUE(lines.rfind("1: ", 0) == 0 || lines.rfind("PASS: ", 0) == 0) << lines;
}
