/*
 * Tests the result helpers against exact expected outputs: converting engine text for the view, an
 * engine text appended to from two threads and then taken, and a per-point label set.
 */
#include "engineservice/results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace es = engineservice;

namespace {

TEST(ViewText, FirstHundredLineFeedsBecomeCarriageReturnLineFeed) {
  std::string text;
  for (int i = 0; i < 150; ++i) {
    text += "line " + std::to_string(i) + "\n";
  }
  std::string view = es::viewtext(text);
  std::string expected;
  for (int i = 0; i < 150; ++i) {
    expected += "line " + std::to_string(i) + (i < 100 ? "\r\n" : "\n");
  }
  EXPECT_EQ(view, expected);
}

TEST(ViewText, EdgeCases) {
  struct Case {
    std::string text;
    std::string view;
  } cases[] = {
      {"", ""},
      {"no line end", "no line end"},
      {"already\r\nends\n", "already\r\nends\r\n"},
      {std::string("cut\0here\n", 9), "cut"},
      {"\n\n", "\r\n\r\n"},
  };
  // An existing CR LF is kept and not doubled, and text after an embedded NUL is dropped.
  for (const Case& c : cases) {
    EXPECT_EQ(es::viewtext(c.text), c.view);
  }
}

TEST(EngineText, TakeEmptiesAndAppendsFromTwoThreadsKeepEveryText) {
  es::enginetext text;
  std::thread other([&] {
    for (int i = 0; i < 1000; ++i) {
      text.add("b");
    }
  });
  for (int i = 0; i < 1000; ++i) {
    text.add("a");
  }
  other.join();
  // The two threads each add 1000 single characters, so take returns all 2000 and leaves the text
  // empty.
  std::string all = text.take();
  EXPECT_EQ(all.size(), 2000u);
  EXPECT_EQ(std::count(all.begin(), all.end(), 'a'), 1000);
  EXPECT_TRUE(text.empty());
}

TEST(LabelSet, LaterLabelReplacesEarlierAndBadPointsAreIgnored) {
  es::labelset labels;
  labels.set(361, "X");
  labels.set(-1, "X");
  labels.set(65535, "X");
  // Points outside 0 to 360 are ignored, so nothing has changed yet.
  EXPECT_FALSE(labels.changed());
  labels.set(40, "H1");
  labels.set(40, "H2");
  labels.set(360, "A");
  EXPECT_TRUE(labels.changed());
  std::vector<std::string> taken = labels.take();
  // Take returns one slot per point, 361 in all, and clears the labels and the changed flag.
  ASSERT_EQ(taken.size(), 361u);
  EXPECT_EQ(taken[40], "H2");
  EXPECT_EQ(taken[360], "A");
  EXPECT_EQ(std::count(taken.begin(), taken.end(), std::string()), 359);
  EXPECT_FALSE(labels.changed());
  EXPECT_EQ(labels.at(40), "");
}

}  // namespace
