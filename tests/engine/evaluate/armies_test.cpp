// Army records: the liberty union, the neighbouring enemy armies, and the
// reset of the rebuilt fields.
#include "evalfixture.h"

using namespace evaltest;
using namespace board;

namespace {

TEST_F(EvalTest, ArmyLibertiesCountSharedLibertiesOnce) {
  // Two black stones on one diagonal share two liberties.
  setup({". . . . . . .",
         ". . . . . . .",
         ". . X . . . .",
         ". . . X . . .",
         ". . . . . . .",
         ". . . . . . .",
         ". . . . . . ."});
  // The stones start as two armies; after the join, a holds both groups.
  const int a = grouparmy[groupat(2, 2)];
  evaluate::joinarmies(grouparmy[groupat(3, 3)], a);
  evaluate::armyliberties(a);
  // Four liberties each, less the two shared at (2,3) and (3,2), gives 6, listed row by row.
  EXPECT_EQ(evaluate::armylibcount[a], 6);
  EXPECT_EQ(values(evaluate::armylibs[a]),
            (std::vector<int>{at(2, 1), at(1, 2), at(3, 2), at(2, 3), at(4, 3), at(3, 4)}));
}

TEST_F(EvalTest, ArmiesFacingAcrossOneEmptyPointAreNeighbours) {
  setup({". . . . . . .",
         ". . . . . . .",
         ". X . O . . .",
         ". . . . . . .",
         ". . . . . . .",
         ". . . . . O .",
         ". . . . . . ."});
  // Black and the first white stone face each other across the empty (2,2); the stone at (5,5) is
  // far from both.
  const int black = grouparmy[groupat(1, 2)];
  const int white = grouparmy[groupat(3, 2)];
  const int far = grouparmy[groupat(5, 5)];
  evaluate::armyneighbours(black);
  EXPECT_EQ(values(evaluate::armynbrs[black]), std::vector<int>{white});
  evaluate::armyneighbours(white);
  EXPECT_EQ(values(evaluate::armynbrs[white]), std::vector<int>{black});
  evaluate::armyneighbours(far);
  // An army with no neighbours keeps an empty list.
  EXPECT_EQ(evaluate::armynbrs[far], ENDLIST);
}

TEST_F(EvalTest, ClearArmyEmptiesListsAndPoints) {
  setup({". . . . . . .",
         ". . . . . . .",
         ". X . O . . .",
         ". . . . . . .",
         ". . . . . . .",
         ". . . . . . .",
         ". . . . . . ."});
  const int a = grouparmy[groupat(1, 2)];
  evaluate::cleararmy(a);  // the figures the pass gathered, out of the way
  evaluate::armyliberties(a);
  evaluate::armyneighbours(a);
  // Nonzero values, so the reset is visible.
  evaluate::runvalue[a] = 7;
  evaluate::killmove[a] = static_cast<uint16_t>(at(0, 0));
  // Counted after the rebuild, so the rise shows only what this clear gives back.
  const int free = listfreecount;
  evaluate::cleararmy(a);
  EXPECT_EQ(evaluate::armylibs[a], ENDLIST);
  EXPECT_EQ(evaluate::armynbrs[a], ENDLIST);
  EXPECT_EQ(evaluate::runvalue[a], 0);
  EXPECT_EQ(evaluate::killmove[a], NOSQUARE);
  EXPECT_EQ(listfreecount, free + 4 + 1) << "four liberties and one neighbour given back";
  // The army record stays usable: its member list is not part of what is cleared.
  EXPECT_EQ(values(evaluate::armygroups[a]), std::vector<int>{groupat(1, 2)}) << "members stay";
}

}  // namespace
