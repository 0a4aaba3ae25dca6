// The rows of the who list, the game list and the stored games: reading
// the server's lines, sorting by column type, and fitting cell texts.
#include <gtest/gtest.h>

#include "remote/serverlists.h"

#include <algorithm>

namespace {

using remote::columntype;

// Reads column c of every row in the list's current order.
std::vector<std::string> column(const remote::listrows& rows, std::size_t c) {
  std::vector<std::string> out;
  for (std::size_t r = 0; r < rows.size(); ++r) out.push_back(rows.cell(r, c));
  return out;
}

// A list of one column of the type, filled in the given order.
remote::listrows onecolumn(columntype type, const std::vector<std::string>& cells) {
  // The second column numbers each cell by arrival, so ties can be checked after sorting. Only the
  // first column is sorted on.
  remote::listrows rows({{"x", 60, type, false}, {"arrival", 60, columntype::number, false}});
  int n = 0;
  for (const std::string& cell : cells) rows.add({cell, std::to_string(n++)}, false);
  return rows;
}

TEST(ListSort, EachColumnTypeSortsBothWays) {
  struct Case {
    columntype type;
    std::vector<std::string> shuffled, ascending;
  };
  // Ranks run from professional through dan and kyu to NR, with 30k below 1k and 9p above 1p.
  // Times order seconds before minutes before hours, and text ignores case. In a number column "
  // -3" comes first, and "x" lands between it and 7.
  const Case cases[] = {
      {columntype::rank, {"1k ", "NR", "7d*", "30k ", "3p ", "1d "}, {"3p ", "7d*", "1d ", "1k ", "30k ", "NR"}},
      {columntype::rank, {"1p", "9p"}, {"9p", "1p"}},
      {columntype::time, {"2h", "59s", "1m", "5s"}, {"5s", "59s", "1m", "2h"}},
      {columntype::text, {"carol", "Bob", "alice"}, {"alice", "Bob", "carol"}},
      {columntype::number, {"12", " -3", "x", "7"}, {" -3", "x", "7", "12"}},
  };
  for (const Case& c : cases) {
    remote::listrows rows = onecolumn(c.type, c.shuffled);
    rows.sortlist();
    EXPECT_EQ(column(rows, 0), c.ascending);
    // Descending is the exact reverse here only because no two cells tie.
    rows.ascending = false;
    rows.sortlist();
    std::vector<std::string> descending = c.ascending;
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(column(rows, 0), descending);
  }
}

TEST(ListSort, TiesKeepArrivalOrderInBothDirections) {
  // "2k ", "2k*" and "2k  " rank equal, as do "1d " and "1d*". Ascending puts the dan cells
  // (arrivals 1, 3) first, and descending puts the kyu cells (0, 2, 4) first. Each group keeps
  // arrival order, so descending is not the reverse of ascending.
  remote::listrows rows = onecolumn(columntype::rank, {"2k ", "1d ", "2k*", "1d*", "2k  "});
  rows.sortlist();
  EXPECT_EQ(column(rows, 1), (std::vector<std::string>{"1", "3", "0", "2", "4"}));
  rows.ascending = false;
  rows.sortlist();
  EXPECT_EQ(column(rows, 1), (std::vector<std::string>{"0", "2", "4", "1", "3"}));
}

TEST(ListSort, AClickOnTheSortedColumnReverses) {
  remote::listrows rows = onecolumn(columntype::text, {"b", "a", "c"});
  rows.clickcolumn(0);  // the list starts sorted on column 0: this reverses
  EXPECT_EQ(column(rows, 0), (std::vector<std::string>{"c", "b", "a"}));
  rows.clickcolumn(0);
  EXPECT_EQ(column(rows, 0), (std::vector<std::string>{"a", "b", "c"}));
  // Clicking another column sorts on it ascending. An index past the last column is ignored.
  rows.clickcolumn(1);
  EXPECT_TRUE(rows.ascending);
  EXPECT_EQ(rows.sortcolumn, 1);
  rows.clickcolumn(7);  // no such column
  EXPECT_EQ(rows.sortcolumn, 1);
}

TEST(ListCells, TooWideTextsEndInDots) {
  // Each byte measures 6, so "alice" is 30 wide and fits in 60, and "bartho..." measures 54.
  auto measure = [](std::string_view text) { return static_cast<int>(text.size()) * 6; };
  struct Case {
    const char* text;
    int width;
    const char* shown;
  };
  for (const Case& c : {Case{"alice", 60, "alice"}, Case{"bartholomew", 60, "bartho..."},
                        Case{"bartholomew", 5, "b..."}, Case{"", 5, ""}}) {
    EXPECT_EQ(remote::fitcell(c.text, c.width, measure), c.shown) << c.text << " " << c.width;
  }
  // Characters are dropped whole.
  EXPECT_EQ(remote::fitcell("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 20, measure), "\xc3\xa9...");
}

TEST(WhoList, LinesGiveRowsAndTheFilterDropsBusyPlayers) {
  remote::wholistrows who;
  const auto none = [] { return 0; };
  // The column header is not a player row and returns false.
  EXPECT_FALSE(who.addwholine(" Info       Name       Idle   Rank |  Info       Name       Idle   Rank", false, none));
  who.addwholine("  Q  --   -- carol      1m  4k  |  X  --    5 dave   2m  NR", false, none);
  who.addwholine(" !   3    12 bob       5s  1d*", false, none);
  // A line without digits and one with no blank before the rating add no row. Rows come out sorted
  // by name.
  who.addwholine("no digits here", false, none);
  who.addwholine("  --   -- erin 1m", false, none);  // no blank before the rating
  EXPECT_EQ(column(who, 0), (std::vector<std::string>{"bob", "carol", "dave"}));
  EXPECT_EQ(column(who, 5), (std::vector<std::string>{"1d*", "4k ", "NR"}));
  EXPECT_EQ(who.cell(0, 1), " !   ");

  remote::wholistrows available;
  // With the filter on, a player with game numbers is dropped, and so is the one flagged X. The
  // one flagged Q stays.
  available.addwholine("  Q  --   -- carol      1m  4k  |  X  --    -- dave   2m  NR", true, none);
  available.addwholine(" !   3    12 bob       5s  1d*", true, none);
  EXPECT_EQ(column(available, 0), (std::vector<std::string>{"carol"}));
  // The totals line returns true.
  EXPECT_TRUE(available.addwholine("            ******** 3 Players 1 Total Games ********", true, none));
}

TEST(GameList, LinesGiveElevenColumnsAndBrokenLinesNothing) {
  remote::gamelistrows games;
  // The header returns false. A full line gives eleven cells: game number, rank and name of white
  // then black, moves, size, handicap, komi, BY and observers. The FR letter is left out.
  EXPECT_FALSE(games.addgameline("[##]  white name [ Rk ] black name [ Rk ] (Move size H Komi BY FR) (###)"));
  EXPECT_TRUE(games.addgameline("[12]     alice [ 1k*] vs.       bob [ 2k*] ( 45   19  0  5.5  10  I) (  3)"));
  EXPECT_EQ(games.rows()[0], (std::vector<std::string>{"12", "1k*", "alice", "2k*", "bob", "45", "19", "0", "5.5",
                                                       "10", "3"}));
  // Lines missing the observer count, cut short, or without a closing bracket add nothing, so one
  // row remains.
  for (const char* broken : {"[13]     alice [ 1k*] vs.       bob [ 2k*] ( 45   19  0  5.5  10  I)",
                             "[13]     alice [ 1k*] vs.", "[13", "", "[13] alice"}) {
    EXPECT_FALSE(games.addgameline(broken)) << broken;
  }
  EXPECT_EQ(games.size(), 1u);
}

TEST(StoredList, PairsOfNames) {
  remote::storedlistrows stored;
  // Each hyphenated pair is one row with two names. A line without such pairs adds none.
  stored.addstoredline("  ann-bob  carl-dave");
  stored.addstoredline("nothing here");
  EXPECT_EQ(column(stored, 0), (std::vector<std::string>{"ann", "carl"}));
  EXPECT_EQ(column(stored, 1), (std::vector<std::string>{"bob", "dave"}));
}

}  // namespace
