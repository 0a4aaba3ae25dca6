/*
 * Checks how the chat responder's knowledge turns a chat line into words: tokenising, then
 * analysis that lowers case, applies the dictionary's abbreviations and substitutions and ends
 * with a sentence end, then cutting the line into sentences. Each test loads its own knowledge
 * from analysisfiles() through the fixture. The order of calls is makesentence, then analyseline,
 * then nextsentence or dumpsentence, because the later steps read the analysed words.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace chatresponder::testing {
namespace {

using words = std::vector<std::string>;

// Adds to the base dictionary one abbreviation, so "Mr." stays one token, and three substitutions:
// u becomes you, um is removed through .null, and gtg becomes three words.
datafiles analysisfiles() {
  datafiles files;
  files.dict = std::string(basedict) + ".abbr Mr.\n.insub u you\n.insub um .null\n.insub gtg have to go\n";
  return files;
}

TEST(LineAnalysis, TokenizerSplitsWordsAndPunctuation) {
  loadedknowledge data(analysisfiles());
  struct tokencase {
    const char* text;
    words expected;
  };
  const std::vector<tokencase> cases = {
      {"hello there", {"hello", "there"}},
      {"hi !", {"hi", "!"}},
      {"??", {"?", "?"}},
      {"Mr. Smith", {"Mr.", "Smith"}},
      {"a b c *x", {"a", "b", "c", "*x"}},
      {"*x", {"*", "x"}},
      {"don't stop,now", {"don't", "stop", ",", "now"}},
      {"  spaced   out  ", {"spaced", "out"}},
      {"first line\r\nsecond", {"first", "line"}},
      {"", {}},
  };
  for (const tokencase& c : cases) {
    sentence s = data.knowledge.makesentence("bob", "brovan", c.text);
    EXPECT_EQ(wordsof(s), c.expected) << c.text;
  }
  // 181 question marks would give 181 tokens, but the sentence keeps at most 180.
  EXPECT_EQ(data.knowledge.makesentence("", "", std::string(181, '?')).count, 180);
}

TEST(LineAnalysis, AnalysisLowersSubstitutesAndEndsWithAFullStop) {
  loadedknowledge data(analysisfiles());
  struct analysiscase {
    const char* text;
    words expected;
  };
  const std::vector<analysiscase> cases = {
      {"Mr. Smith", {"mr.", "smith", "."}},
      {"U GTG um", {"you", "have", "to", "go", "."}},
      {"um um x", {"um", "x", "."}},  // the word moving into a removed place is not examined
      {"done?", {"done", "?"}},
      {"", {"."}},
  };
  for (const analysiscase& c : cases) {
    sentence s = data.knowledge.makesentence("bob", "brovan", c.text);
    data.knowledge.analyseline(s, true);
    EXPECT_EQ(wordsof(s), c.expected) << c.text;
  }
  // With substitution off, the words are still lowered and closed with a full stop, but u and gtg
  // stay as typed.
  sentence plain = data.knowledge.makesentence("bob", "brovan", "U gtg");
  data.knowledge.analyseline(plain, false);
  EXPECT_EQ(wordsof(plain), (words{"u", "gtg", "."}));
  sentence notice = data.knowledge.makesentence("", "", "{Game 3 starts}");
  data.knowledge.analyseline(notice, true);
  EXPECT_EQ(notice.kind, ".lresp");
}

TEST(LineAnalysis, SentencesAreCutAtSentenceEnds) {
  loadedknowledge data(analysisfiles());
  sentence line = data.knowledge.makesentence("bob", "brovan", "a b. c d");
  data.knowledge.analyseline(line, true);
  ASSERT_EQ(wordsof(line), (words{"a", "b", ".", "c", "d", "."}));
  // position carries over between calls, so each call starts after the sentence end the last call
  // consumed; false comes once no words remain.
  int position = 0;
  sentence s;
  ASSERT_TRUE(data.knowledge.nextsentence(line, position, s));
  EXPECT_EQ(wordsof(s), (words{"a", "b", "."}));
  EXPECT_EQ(s.from, "bob");
  ASSERT_TRUE(data.knowledge.nextsentence(line, position, s));
  EXPECT_EQ(wordsof(s), (words{"c", "d", "."}));
  EXPECT_FALSE(data.knowledge.nextsentence(line, position, s));
}

TEST(LineAnalysis, InsertionsStopBelowTheLastWord) {
  sentence s;
  s.insertword(0, "a");
  s.insertword(0, "b");
  EXPECT_EQ(wordsof(s), (words{"b", "a"}));
  // With 199 words, an insertion at 199 or beyond is dropped and the count stays 199.
  s.count = 199;
  s.insertword(199, "late");
  s.insertword(250, "later");
  EXPECT_EQ(s.count, 199);
  s.count = 3;
  s.words[2] = "c";
  // The range is inclusive: b and a at 0 and 1 both go, which leaves c.
  s.removewords(0, 1);
  EXPECT_EQ(wordsof(s), (words{"c"}));
}

TEST(LineAnalysis, DumpShowsWordsReadingsAndPhrases) {
  loadedknowledge data(analysisfiles());
  sentence s = data.knowledge.makesentence("bob", "brovan", "very nice");
  data.knowledge.analyseline(s, true);
  const std::string dump = data.knowledge.dumpsentence(s);
  // The first line names the sentence kind and the speaker, and each word is padded to nine
  // columns.
  EXPECT_EQ(dump.rfind(".unknown from bob\nvery     nice     .        \n", 0), 0u) << dump;
  EXPECT_NE(dump.find("\nPossibles:\n"), std::string::npos);
  EXPECT_NE(dump.find(".adverb"), std::string::npos);
  EXPECT_NE(dump.find("\nPhrases:\n"), std::string::npos);
}

}  // namespace
}  // namespace chatresponder::testing
