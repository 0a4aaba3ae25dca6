// The shipped 19x19 learning database answers the opening questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>

#include "learntesting.h"
#include "scratchfolder.h"

namespace fs = std::filesystem;

TEST(LearnShipped, MostPlayedFirstMovesAreTheCornerPoints) {
  // A copy: loading creates the missing files of the other databases.
  scratchfolder folder("shipped");
  for (const char* name : {"gamedb.dat", "learn.dat"})
    fs::copy_file(fs::path(BROVAN_DATA_DIR) / name, folder.path() / name);
  board::takeenginetext();
  ASSERT_TRUE(knowledge::loadlearn(learntesting::withslash(folder))) << board::takeenginetext();
  EXPECT_GE(knowledge::learngamecount(0), 1496);
  board::initgame(19, 0, 1, 1000);
  // Count per point (a point can be listed twice on the symmetric board).
  std::map<int, int> counts;
  for (const auto& [point, count] : learntesting::seen(0)) counts[point] = count;
  std::vector<std::pair<int, int>> byCount;
  for (const auto& [point, count] : counts) byCount.emplace_back(count, point);
  std::sort(byCount.rbegin(), byCount.rend());
  // The distance of a point from its nearest edges, smaller first: (3, 4) is a 3-4 point.
  auto lines = [](int point) {
    int x = point % 19, y = point / 19;
    x = std::min(x, 18 - x) + 1;
    y = std::min(y, 18 - y) + 1;
    return std::make_pair(std::min(x, y), std::max(x, y));
  };
  std::map<std::pair<int, int>, int> classes;
  for (const auto& [count, point] : byCount) classes[lines(point)] = count;
  std::vector<std::pair<int, std::pair<int, int>>> ranked;
  for (const auto& [shape, count] : classes) ranked.push_back({count, shape});
  std::sort(ranked.rbegin(), ranked.rend());
  std::cout << "first moves:";
  for (const auto& [count, shape] : ranked) std::cout << " " << shape.first << "-" << shape.second << " " << count;
  std::cout << "\n";
  ASSERT_GE(ranked.size(), 2u);
  const std::set<std::pair<int, int>> top = {ranked[0].second, ranked[1].second};
  EXPECT_TRUE(top.count({4, 4})) << "the 4-4 point";
  EXPECT_TRUE(top.count({3, 4})) << "the 3-4 point";
  knowledge::freelearn();
}
