/*
 * Checks how the reply builder turns reply words into output words: fixed names, sentence
 * bindings, random ".outsub" alternatives, fact lookups and expansion that never ends. The
 * expander loads a small fixture of parse rules, replies and one fact, and matches "ann likes big
 * fights" to the ".factresp" sentence. It then binds word 0 and the phrase at word 2 of that
 * sentence. Each expand call builds a reply from that same sentence, with "carl" as the opponent,
 * and returns its words. Tests that share one expander also share its random state and its last
 * fact found.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "fixture.h"

namespace chatresponder::testing {
namespace {

using words = std::vector<std::string>;

datafiles substitutionfiles() {
  datafiles files;
  // ".things" calls itself, so "big fights" parses as one phrase that a single binding covers.
  files.parse =
      ".phrase .uncovered .none\n"
      ".phrase .sentenceend .eos\n"
      ".phrase .things .none .things\n"
      ".phrase .things .none\n"
      ".sent .factresp .next .none .next likes .things\n";
  // ".three" has three alternatives, ".nested" adds a word before one of them, ".loop" refers to
  // itself and ".silent" expands to nothing.
  files.resps =
      ".outsub .three first\n"
      ".outsub .three second choice\n"
      ".outsub .three third\n"
      ".outsub .nested a .three\n"
      ".outsub .loop again .loop\n"
      ".outsub .silent\n";
  files.facts = "bob 1 bob likes go .\n";
  return files;
}

struct expander {
  expander() : data(substitutionfiles()) {
    source = data.knowledge.makesentence("ann", "brovan", "ann likes big fights");
    data.knowledge.analyseline(source, true);
    data.knowledge.sentmatch(source, ".factresp", false);
    source.addbinding(0);  // ann
    source.addbinding(2);  // big (and fights, in the same phrase)
  }
  // Each call fills a new sentence, so earlier replies leave no words behind.
  words expand(const words& reply, const std::string& own = "Brovan") {
    sentence o;
    data.knowledge.buildreply(source, o, reply, "carl", own, false);
    return wordsof(o);
  }
  loadedknowledge data;
  sentence source;
};

TEST(ReplySubstitutions, FixedNamesAndBindings) {
  expander e;
  struct namecase {
    words reply;
    words expected;
  };
  // ".rank" expands to the single word "15 kyu". "$1p" gives the whole bound phrase while "$1"
  // gives only its first word. "$2" and "$x" are dropped. An unknown name comes out as
  // "*nosuchname".
  const std::vector<namecase> cases = {
      {{"you", "are", ".rank"}, {"you", "are", "15 kyu"}},
      {{".me", "and", ".myname"}, {"brovan", "and", "Brovan"}},
      {{"hi", ".from", ",", ".opponent"}, {"hi", "ann", ",", "carl"}},
      {{"colour", ".color"}, {"colour", "unknown"}},
      {{"a", ".null", "b", ".null"}, {"a", "b"}},
      {{"$0", "likes", "$1p"}, {"ann", "likes", "big", "fights"}},
      {{"just", "$1"}, {"just", "big"}},
      {{"no", "$2", "$x", "binding"}, {"no", "binding"}},  // not bindings of the sentence
      {{".nosuchname", "stays"}, {"*nosuchname", "stays"}},
      {{"say", ".silent", "nothing"}, {"say", "nothing"}},
  };
  for (const namecase& c : cases) EXPECT_EQ(e.expand(c.reply), c.expected);
  // The time changes from run to run, so only its h:mm or hh:mm form is checked.
  words time = e.expand({"it", "is", ".time"});
  ASSERT_EQ(time.size(), 3u);
  EXPECT_TRUE(std::regex_match(time[2], std::regex("[0-9]{1,2}:[0-9]{2}"))) << time[2];
}

TEST(ReplySubstitutions, OutsubAlternativesAreAllChosen) {
  expander e;
  // With seed 7, 60 draws must reach all three alternatives and nothing else.
  e.data.knowledge.seedrandom(7);
  std::set<words> seen;
  for (int i = 0; i < 60; ++i) seen.insert(e.expand({".nested"}));
  EXPECT_EQ(seen, (std::set<words>{{"a", "first"}, {"a", "second", "choice"}, {"a", "third"}}));
}

TEST(ReplySubstitutions, FactsInReplies) {
  expander e;
  // The "*" in the pattern takes the word the fact holds there, so "bob likes *" gives "go".
  EXPECT_EQ(e.expand({".fact", "bob", "likes", "*", ".ef"}), (words{"go"}));
  EXPECT_EQ(e.expand({"so", ".fact", "bob", "likes", "*", ".ef", "!"}), (words{"so", "go", "!"}));
  // ".lastfact" gives the whole fact found by the lookups above, ending with its full stop.
  EXPECT_EQ(e.expand({"it", "is", ".lastfact"}), (words{"it", "is", "bob", "likes", "go", "."}));
  EXPECT_EQ(e.expand({"oh", ".fact", "nobody", "likes", "*", ".ef"}),
            (words{"oh", "*FACT LOOKUP ERROR*"}));
}

TEST(ReplySubstitutions, ExpansionThatNeverEndsIsStoppedAndReportedOnce) {
  expander e;
  // The loop is cut at the expansion limit and ends in "*loop". Expanding it again gives the same
  // words, and the diagnostic appears only once.
  words first = e.expand({"loop", ".loop"});
  words second = e.expand({"loop", ".loop"});
  EXPECT_EQ(first, second);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.back(), "*loop");
  // The bound allows for the word "loop" and the closing "*loop" on top of the expansions.
  EXPECT_LE(first.size(), static_cast<size_t>(chatknowledge::maxexpansions) + 2);
  const std::string& d = e.data.host.diagnostics;
  const auto at = d.find("Reply substitution does not end");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(d.find("Reply substitution does not end", at + 1), std::string::npos);
}

}  // namespace
}  // namespace chatresponder::testing
