/*
 * Checks how sentmatch gives a sentence its kind from the .phrase and .sent lines of parse.txt. It
 * covers .neg, .next anchoring, matching through readings, keys, notices, phrase marks and the
 * chosen readings. It also covers broken or missing grammar files. grammarfixture loads one shared
 * grammar, and kindof runs a line through makesentence, analyseline and sentmatch, keeping the
 * result for inspection.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace chatresponder::testing {
namespace {

// Phrase indices 0 and 1 are held by the first two phrase names.
const char* grammar =
    ".phrase .uncovered .none\n"
    ".phrase .sentenceend .eos\n"
    ".phrase .greet hi\n"
    ".phrase .greet good morning\n"
    ".sent .neverbob .neg bob hi\n"
    ".sent .anchored .next play .next go\n"
    ".sent .loose want go\n"
    ".sent .greeting .greet\n";

// last keeps the analysed sentence from the most recent kindof call so tests can look at its marks
// and chosen readings.
struct grammarfixture {
  grammarfixture() : data(makefiles()) {}
  static datafiles makefiles() {
    datafiles files;
    files.dict = std::string(basedict) + ".pos .verb play * * * * * * * * *\n";
    files.parse = grammar;
    return files;
  }
  std::string kindof(const std::string& text, const std::string& key = "*") {
    sentence s = data.knowledge.makesentence("ann", "brovan", text);
    data.knowledge.analyseline(s, true);
    data.knowledge.sentmatch(s, key, false);
    last = s;
    return s.kind;
  }
  loadedknowledge data;
  sentence last;
};

TEST(Grammar, SentencesGetTheKindOfTheFirstMatchingPattern) {
  grammarfixture g;
  struct kindcase {
    const char* text;
    const char* kind;
  };
  // A line no pattern matches gets .sresp. "hi" is .neverbob because .neg bob only needs bob to be
  // absent.
  const std::vector<kindcase> cases = {
      {"hi", ".neverbob"},
      {"bob says hi", ".greeting"},  // ".neg bob" fails the first pattern
      {"play go", ".anchored"},
      {"played go", ".anchored"},      // the root word matches a form
      {"i play go", ".sresp"},         // ".next" anchors at the start
      {"i want to go", ".loose"},      // without ".next" words are skipped
      {"good morning all", ".greeting"},  // the second definition of .greet
      {"nothing here", ".sresp"},
  };
  for (const kindcase& c : cases) EXPECT_EQ(g.kindof(c.text), c.kind) << c.text;
}

TEST(Grammar, PhraseMarksAndChosenReadings) {
  grammarfixture g;
  // The count of 4 is the three words plus a sentence end. bob fits only .uncovered, index 0; good
  // and morning share one .greet mark; and the end gets .sentenceend, index 1.
  ASSERT_EQ(g.kindof("bob good morning"), ".greeting");
  int greet = 0;
  ASSERT_TRUE(g.last.count == 4);
  EXPECT_EQ(g.last.marks[0][0], 0);
  EXPECT_EQ(g.data.knowledge.getphrase(g.last.marks[1][0]), ".greet");
  EXPECT_EQ(g.last.marks[1][0], g.last.marks[2][0]);
  EXPECT_EQ(g.last.marks[3][0], 1);  // the sentence end
  EXPECT_EQ(g.data.knowledge.speechname(g.last.chosen[3].speech), ".eos");
  (void)greet;
  ASSERT_EQ(g.kindof("played go"), ".anchored");
  // chosen keeps the reading that matched: "played" is root play, form 2.
  EXPECT_EQ(g.last.chosen[0].root, "play");
  EXPECT_EQ(g.last.chosen[0].form, 2);
}

TEST(Grammar, KeysAndNoticesAndEmptyWindows) {
  grammarfixture g;
  // With a key, only patterns of that kind are tried, so "play go", which matches only .anchored,
  // falls back to .sresp.
  EXPECT_EQ(g.kindof("hi", ".greeting"), ".greeting");
  EXPECT_EQ(g.kindof("play go", ".greeting"), ".sresp");
  // A line written in braces comes out as .lresp.
  sentence notice = g.data.knowledge.makesentence("", "", "{hi}");
  g.data.knowledge.analyseline(notice, true);
  g.data.knowledge.sentmatch(notice, "*", false);
  EXPECT_EQ(notice.kind, ".lresp");
  sentence s = g.data.knowledge.makesentence("", "", "hi hi");
  g.data.knowledge.analyseline(s, true);
  EXPECT_EQ(g.data.knowledge.findelement(s, "hi", 1, 1), 0);
  EXPECT_EQ(g.data.knowledge.findelement(s, "hi", 1, 2), 2);
}

TEST(Grammar, BrokenAndMissingFiles) {
  std::string toomany = ".sent .long";
  for (int i = 0; i < 30; ++i) toomany += " w";
  datafiles files = grammarfixture::makefiles();
  // grammar has 8 lines, so the overlong line is 9 and .bogus is 10. ".sent .long" plus 30 words
  // is 32, over 29. The .late pattern after both is still read.
  files.parse = std::string(grammar) + toomany + "\n.bogus line\n.sent .late late\n";
  loadedknowledge data(files);
  EXPECT_NE(data.host.diagnostics.find("parse.txt line 9: more than 29 words"), std::string::npos);
  EXPECT_NE(data.host.diagnostics.find("parse.txt line 10: unknown keyword .bogus"), std::string::npos);
  sentence s = data.knowledge.makesentence("", "", "too late");
  data.knowledge.analyseline(s, true);
  data.knowledge.sentmatch(s, "*", false);
  EXPECT_EQ(s.kind, ".late");

  datafiles none;
  none.parse.reset();
  loadedknowledge missing(none);
  ASSERT_EQ(missing.host.messages.size(), 1u);
  // Unlike dict.txt's message, this one names parse.txt by its full path.
  EXPECT_EQ(missing.host.messages[0], "Can't find file " + (missing.folder.path / "parse.txt").string());
  sentence line = missing.knowledge.makesentence("", "", "hi");
  missing.knowledge.analyseline(line, true);
  int position = 0;
  sentence cut;
  // With no patterns at all, a sentence cut from the line gets .unknown rather than .sresp.
  ASSERT_TRUE(missing.knowledge.nextsentence(line, position, cut));
  missing.knowledge.sentmatch(cut, "*", false);
  EXPECT_EQ(cut.kind, ".unknown");
}

}  // namespace
}  // namespace chatresponder::testing
