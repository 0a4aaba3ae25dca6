// Record texts: komi, results, ranks and rules read from free text.

#include <gtest/gtest.h>

#include "records/recordtexts.h"
#include "sgf_testing.h"

namespace records {
namespace {

// Komi is counted in fiftieths of a point: "6.5" gives 325 (6.5 × 50), "5 1/2" gives 275, and an
// empty or unreadable text gives 0.
TEST(RecordTexts, Komi) {
  const std::pair<const char*, int> cases[] = {
      {"6.5", 325}, {"5 1/2", 275}, {"-5.5", -275}, {"0.5", 25}, {"7", 350}, {"", 0}, {"  -0.5", -25},
      {"6.50", 325}, {"abc", 0},
  };
  for (const auto& [text, komi] : cases) EXPECT_EQ(komifromtext(text), komi) << text;
  gametree t(19, RULESJAPANESE, true, 0);
  // parsekomi sets the number and also stores the komi property as decimal text, so "5 1/2" is
  // kept as "5.5".
  parsekomi(t, "5 1/2");
  EXPECT_EQ(t.komi, 275);
  EXPECT_EQ(t.getproperty("komi"), "5.5");
}

// Free texts map to the result form: a loss gives the other colour the win ("Black loses by 10" is
// W+10, "white resigns" is B+R), a win with no margin counts as by resignation, and the "3" of
// "Game 3." is not taken for the margin.
TEST(RecordTexts, Results) {
  const std::pair<const char*, const char*> cases[] = {
      {"W+Resign", "W+Resign"},
      {"White wins by 3 1/2 points", "W+3.5"},
      {"White wins by 3 1/2", "W+3.5"},
      {"Black loses by 10", "W+10"},
      {"black wins by 0.5", "B+0.5"},
      {"Jigo", "Draw"},
      {"Result: white resigns", "B+R"},
      {"B+T", "B+T"},
      {"White wins", "W+R"},
      {"Game 3. Black wins by 2", "B+2"},
  };
  for (const auto& [text, result] : cases) {
    const auto r = resultfromtext(text);
    ASSERT_TRUE(r.has_value()) << text;
    EXPECT_EQ(*r, result) << text;
  }
  EXPECT_FALSE(resultfromtext("?").has_value());
  EXPECT_FALSE(resultfromtext("").has_value());
  gametree t(19, RULESJAPANESE, true, 0);
  // parseresult keeps the first result it is given; the later "B+R" leaves "Draw" in place.
  parseresult(t, "Jigo");
  parseresult(t, "B+R");
  EXPECT_EQ(t.getproperty("result"), "Draw") << "a second result text changes nothing";
}

// Ranks count kyu as negative, amateur dan as positive and professional dan as 10 plus the dan; a
// plain "3 dan" here is professional (13), and "10 dan pro" stops at 19, the same as "9p" and
// Honinbo.
TEST(RecordTexts, Ranks) {
  struct {
    const char* text;
    int size;
    int colour;
    int rank;
  } cases[] = {
      {"black 5d", 19, 0, 5},         {"white 3 dan", 19, 1, 13},     {"black 12k", 19, 0, -12},
      {"white 2150", 19, 1, -4},      {"black player is Honinbo", 19, 0, 19},
      {"white 3 dan amateur", 19, 1, 3}, {"black 9p", 19, 0, 19},      {"white 1450", 9, 1, -10},
      {"black 10 dan pro", 19, 0, 20 - 1},
  };
  for (const auto& c : cases) {
    const auto r = rankfromtext(c.text, c.size);
    ASSERT_TRUE(r.has_value()) << c.text;
    EXPECT_EQ(r->colour, c.colour) << c.text;
    EXPECT_EQ(r->rank, c.rank) << c.text;
  }
  // A number of the wrong kind, or a text naming no colour, gives no rank.
  EXPECT_FALSE(rankfromtext("white 45", 19).has_value());
  EXPECT_FALSE(rankfromtext("player 5d", 19).has_value());
  gametree t(19, RULESJAPANESE, true, 0);
  parserank(t, "white 3 dan", true);
  EXPECT_EQ(t.whiterank, 13);
  EXPECT_EQ(t.getproperty("WR"), "3 dan pro");
  // The rank property is written in the program's own names: "3 dan pro", "4 kyu".
  parserank(t, "black 4k", true);
  EXPECT_EQ(t.getproperty("BR"), "4 kyu");
}

// The empty text and unknown texts such as "NZ" give code 0, the same code as "Japanese".
TEST(RecordTexts, Rules) {
  const std::pair<const char*, int> cases[] = {
      {"Chinese (area)", 2}, {"AGA", 1}, {"", 0}, {"Japanese", 0}, {"GOE", 3}, {"cgos", 4}, {"NZ", 0},
  };
  for (const auto& [text, code] : cases) EXPECT_EQ(rulesfromtext(text), code) << text;
}

// A missing rank is derived from the given one and the handicap, stepping past zero between kyu
// and dan: 3k with three stones gives 1 dan, not 0. With no rank given both stay NORANK.
TEST(RecordTexts, MissingRankFromTheOtherAndTheHandicap) {
  struct {
    const char* sgf;
    int black;
    int white;
  } cases[] = {
      {"(;WR[2d]HA[3])", -2, 2},
      {"(;BR[3k]HA[3])", -3, 1},
      {"(;BR[20k]HA[9])", -20, -11},
      {"(;BR[5d]HA[4])", 5, 7},
      {"(;HA[2])", NORANK, NORANK},
  };
  for (const auto& c : cases) {
    auto r = testing::readtext(c.sgf);
    EXPECT_EQ(r.tree->blackrank, c.black) << c.sgf;
    EXPECT_EQ(r.tree->whiterank, c.white) << c.sgf;
  }
}

}  // namespace
}  // namespace records
