/*
 * Checks the fact store: reading facts.txt, matching wildcard patterns against facts, refusing
 * sentences that can't be stored, and saving learned facts. factgrammar supplies the single
 * .factresp pattern that decides what counts as a fact. pattern builds query sentences word by
 * word, and the learn helper runs a line through makesentence, analyseline, sentmatch, addfact and
 * savefacts in that order. Saved files are checked in the user folder, with the program folder's
 * copy left as shipped.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace chatresponder::testing {
namespace {

using words = std::vector<std::string>;

// "<name> likes <things>" is a fact; the things form one phrase.
const char* factgrammar =
    ".phrase .uncovered .none\n"
    ".phrase .sentenceend .eos\n"
    ".phrase .who .none\n"
    ".phrase .who .pnoun\n"
    ".phrase .things .thing .things\n"
    ".phrase .things .thing\n"
    ".phrase .thing .none\n"
    ".phrase .thing .pnoun\n"
    ".sent .factresp .next .who .next likes .things\n";

// Only grammar and facts are replaced; facts.txt lines are a key, a count, then the fact's words.
datafiles factfiles(const std::string& facts) {
  datafiles files;
  files.parse = factgrammar;
  files.facts = facts;
  return files;
}

// A pattern as the responder builds it: words as written, split at spaces.
sentence pattern(const std::string& text) {
  sentence p;
  size_t start = 0;
  while (start < text.size()) {
    // Two spaces in a row would pass an empty word to insertword.
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    p.insertword(p.count, text.substr(start, end - start));
    start = end + 1;
  }
  return p;
}

TEST(Facts, ReadingCountsAndDropsWhatIsNoFact) {
  // The first two lines hold the same words, so they merge into one fact under the first key, bob,
  // with 3 + 3 = 6. ann's line has no final stop and comes back with count 1 and a "." added.
  // carl's line matches no .factresp pattern and is dropped with a message.
  loadedknowledge data(factfiles(
      "bob 3 bob likes go .\n"
      "ann 3 bob likes go .\n"
      "ann ann likes big fights\n"
      "carl carl hates ko .\n"));
  chatknowledge& k = data.knowledge;
  ASSERT_EQ(k.factcount(), 2);
  EXPECT_EQ(k.factat(0).key, "bob");
  EXPECT_EQ(k.factat(0).count, 6);
  EXPECT_EQ(k.factat(1).count, 1);
  EXPECT_EQ(k.factat(1).words, (words{"ann", "likes", "big", "fights", "."}));
  EXPECT_NE(data.host.diagnostics.find("unrecognized fact in facts.txt deleted."), std::string::npos);
  // Only the keys of kept facts are fact names.
  EXPECT_TRUE(k.isfactname("bob"));
  EXPECT_FALSE(k.isfactname("carl"));
}

TEST(Facts, PatternsMatchWildcardsButNotTheFinalStop) {
  loadedknowledge data(factfiles("bob 1 bob likes go .\nann 1 ann likes big fights .\n"));
  chatknowledge& k = data.knowledge;
  struct matchcase {
    const char* pattern;
    int fact;  // -1: none
  };
  // "bob * ." fails because the lone "*" would have to cover both likes and go. "*p" did match the
  // two-word things phrase.
  const std::vector<matchcase> cases = {
      {"bob likes * .", 0},
      {"bob * .", -1},
      {"ann likes * .", -1},  // one word where the fact has two
      {"ann likes *p .", 1},
      {"* likes go .", 0},
      {"bob likes go .", 0},
  };
  for (const matchcase& c : cases) EXPECT_EQ(k.samefact(pattern(c.pattern)), c.fact) << c.pattern;
  sentence target;
  const int before = k.lastfact();
  // A failed getfact leaves lastfact where it was; a hit sets it to the fact's index, 1 for ann,
  // and copies the whole fact into target.
  EXPECT_FALSE(k.getfact(pattern("carl likes * ."), target));
  EXPECT_EQ(k.lastfact(), before);
  ASSERT_TRUE(k.getfact(pattern("ann likes *p ."), target));
  EXPECT_EQ(k.lastfact(), 1);
  EXPECT_EQ(wordsof(target), (words{"ann", "likes", "big", "fights", "."}));
}

TEST(Facts, StoringRefusesWhatDoesNotFit) {
  loadedknowledge data(factfiles(""));
  chatknowledge& k = data.knowledge;
  // addfact judges by the kind sentmatch gave under key .factresp, so both steps must run first.
  sentence notfact = k.makesentence("bob", "", "hello");
  k.analyseline(notfact, true);
  k.sentmatch(notfact, ".factresp", false);
  EXPECT_FALSE(k.addfact(notfact, 1));
  EXPECT_NE(data.host.diagnostics.find("Error - addfact, not a fact!"), std::string::npos);
  // Sixteen one-letter things follow "bob likes", 18 words in all; the sentence matches .factresp,
  // but addfact refuses it as too long.
  sentence longfact = k.makesentence("bob", "", "bob likes a b c d e f g h i j k l m n o p");
  k.analyseline(longfact, true);
  k.sentmatch(longfact, ".factresp", false);
  ASSERT_EQ(longfact.kind, ".factresp");
  EXPECT_FALSE(k.addfact(longfact, 1));
  EXPECT_NE(data.host.diagnostics.find("Fact too long"), std::string::npos);
  // Neither refused sentence was stored.
  EXPECT_EQ(k.factcount(), 0);
}

TEST(Facts, AFactThatWouldReadBackOtherwiseIsNotTaken) {
  loadedknowledge data(factfiles(""));
  chatknowledge& k = data.knowledge;
  // After "sam." a chat line's "*" belongs to the word it opens, but at the
  // start of a fact's own line it stands alone.
  sentence line = k.makesentence("ann", "", "my name is sam. *ann likes ko");
  k.analyseline(line, true);
  int position = 0;
  sentence first, second;
  ASSERT_TRUE(k.nextsentence(line, position, first));
  ASSERT_TRUE(k.nextsentence(line, position, second));
  ASSERT_EQ(second.words[0], "*ann");
  k.sentmatch(second, ".factresp", false);
  ASSERT_EQ(second.kind, ".factresp");
  EXPECT_FALSE(k.addfact(second, 1));
  EXPECT_NE(data.host.diagnostics.find("Fact would not read back as it stands"), std::string::npos);
  // Here the "*" comes after the name, so the fact reads back unchanged and is taken.
  sentence plain = k.makesentence("ann", "", "ann likes ko *x");
  k.analyseline(plain, true);
  k.sentmatch(plain, ".factresp", false);
  EXPECT_TRUE(k.addfact(plain, 1));
  EXPECT_EQ(k.factcount(), 1);
}

TEST(Facts, LearnedFactsAreSavedToTheUserFolderWithTheOldCopyKept) {
  fixturefolder program(factfiles("bob 2 bob likes go .\n"));
  const auto user = freshfolder("facts");
  auto learn = [&](chatknowledge& k, const std::string& from, const std::string& text) {
    sentence f = k.makesentence(from, "", text);
    k.analyseline(f, true);
    k.sentmatch(f, ".factresp", false);
    ASSERT_TRUE(k.addfact(f, 1));
    ASSERT_TRUE(k.savefacts());
  };
  {
    testhost host(program.path, user);
    chatknowledge k;
    k.sethost(&host);
    k.loadall();
    learn(k, "ann", "ann likes ko fights");
    // The first save finds no earlier user facts.txt, so there is nothing to keep as an old copy.
    EXPECT_FALSE(std::filesystem::exists(user / "factsold.txt"));
    learn(k, "", "bob likes go");  // a local partner has no name
    // The user file keeps bob in its shipped place but with only the learned count, 1, and ann
    // after it. factsold holds the file as it was before this save, and the temporary copy is
    // removed.
    EXPECT_EQ(readtext(user / "facts.txt"), "bob 1 bob likes go .\nann 1 ann likes ko fights .\n");
    EXPECT_EQ(readtext(user / "factsold.txt"), "ann 1 ann likes ko fights .\n");
    EXPECT_FALSE(std::filesystem::exists(user / "factstmp.txt"));
  }
  // The program folder's facts.txt is not written.
  EXPECT_EQ(readtext(program.path / "facts.txt"), "bob 2 bob likes go .\n");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "factstmp.txt"));

  testhost host(program.path, user);
  chatknowledge k;
  k.sethost(&host);
  k.loadall();
  ASSERT_EQ(k.factcount(), 2);
  // On reload the shipped count 2 and the saved count 1 add up to 3.
  EXPECT_EQ(k.factat(0).count, 3);
  EXPECT_EQ(k.factat(1).words, (words{"ann", "likes", "ko", "fights", "."}));
  // Saving again writes the learned part only, not the shipped one twice.
  learn(k, "ann", "ann likes ko fights");
  // ann's learned count rises to 2 while bob stays at 1, since its shipped 2 is not written back.
  EXPECT_EQ(readtext(user / "facts.txt"), "bob 1 bob likes go .\nann 2 ann likes ko fights .\n");
  std::filesystem::remove_all(user);
}

TEST(Facts, MissingFileIsReportedAndNothingIsSaved) {
  datafiles files = factfiles("");
  files.facts.reset();
  loadedknowledge data(files);
  EXPECT_EQ(data.host.messages, std::vector<std::string>{"Can't find file facts.txt"});
  // With facts.txt missing, savefacts returns false and writes no user copy.
  EXPECT_FALSE(data.knowledge.savefacts());
  EXPECT_FALSE(std::filesystem::exists(data.host.userdatafolder() / "facts.txt"));
}

}  // namespace
}  // namespace chatresponder::testing
