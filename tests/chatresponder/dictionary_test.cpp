/*
 * Checks how the dictionary is read, stored and looked up, from suffix rules and written forms to
 * refused lines, full tables and learned words. Each test writes a program folder with withdict or
 * datafiles and loads it, either through loadedknowledge or through a bare chatknowledge with a
 * testhost. It then compares the (root, class name, form) triples from readingsof with what it
 * expects. Loading problems are checked through the host's diagnostics and messages strings.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace chatresponder::testing {
namespace {

using rt = readingtuple;

datafiles withdict(const std::string& lines) {
  datafiles files;
  files.dict = std::string(basedict) + lines;
  return files;
}

TEST(Dictionary, FormsFromSuffixRulesAndWrittenForms) {
  loadedknowledge data(withdict(
      ".pos .verb try * * * * * * * * *\n"
      ".pos .verb walk * * * * * * * * *\n"
      ".pos .noun bus *\n"
      ".pos .noun day *\n"
      ".pos .adj happy * * *\n"
      ".pos .adj full * * *\n"
      ".pos .adj large * * *\n"
      ".pos .verbi go went going go go goes go go go\n"));
  chatknowledge& k = data.knowledge;
  struct formcase {
    const char* word;
    std::vector<rt> readings;
  };
  // Each case lists every reading lookup returns for the word. For verbs the form is the field's
  // position in the .pos line: in the go line "went" is field 2 and "goes" field 6. "tried" from a
  // line of "*" fields gets the same form 2. An unknown word comes back as itself with class .none
  // and form 0.
  const std::vector<formcase> cases = {
      {"tried", {rt{"try", ".verb", 2}}},
      {"trying", {rt{"try", ".verb", 3}}},
      {"tries", {rt{"try", ".verb", 6}}},
      {"walker", {rt{"walker", ".vnoun", 18}}},
      {"buses", {rt{"bus", ".noun", 15}}},
      {"days", {rt{"day", ".noun", 15}}},
      {"happily", {rt{"happily", ".adverb", 17}}},
      {"happier", {rt{"happy", ".adj", 12}}},
      {"happy", {rt{"happy", ".adj", 11}}},
      {"fully", {rt{"fully", ".adverb", 17}}},
      {"largest", {rt{"large", ".adj", 13}}},
      {"went", {rt{"go", ".verbi", 2}}},
      {"goes", {rt{"go", ".verbi", 6}}},
      {"xyzzy", {rt{"xyzzy", ".none", 0}}},
  };
  for (const formcase& c : cases) EXPECT_EQ(readingsof(k, c.word), c.readings) << c.word;
  // These pin spelling rules for building forms from a root: a final e is dropped before -ing and
  // not doubled before -ed, and y after a consonant becomes ies while y after a vowel stays.
  EXPECT_EQ(chatknowledge::makeform("make", 1, 2), "making");
  EXPECT_EQ(chatknowledge::makeform("fly", 5, 1), "flies");
  EXPECT_EQ(chatknowledge::makeform("play", 1, 1), "played");
  EXPECT_EQ(chatknowledge::makeform("like", 1, 1), "liked");
}

TEST(Dictionary, OneWordManyReadingsAndTheLimit) {
  loadedknowledge data(withdict(
      ".pos .verbi put put putting put put puts put put put\n"
      ".pos .noun move *\n"
      ".pos .verb move * * * * * * * * *\n"));
  chatknowledge& k = data.knowledge;
  // Every matching field adds a reading; a limit of one keeps one.
  EXPECT_EQ(readingsof(k, "put").size(), 7u);
  EXPECT_EQ(readingsof(k, "put", 1), (std::vector<rt>{rt{"put", ".verbi", 1}}));
  // The same base word under two classes: both are found, the later first.
  auto move = readingsof(k, "move");
  ASSERT_EQ(move.size(), 2u);
  EXPECT_EQ(move[0], (rt{"move", ".verb", 1}));
  EXPECT_EQ(move[1], (rt{"move", ".noun", 14}));
}

TEST(Dictionary, DuplicateEntryIsReportedAndNotStored) {
  loadedknowledge data(withdict(".pos .noun stone *\n.pos .noun stone *\n"));
  EXPECT_NE(data.host.diagnostics.find("Ignoring duplicate entry .noun stone"), std::string::npos);
  EXPECT_EQ(readingsof(data.knowledge, "stones").size(), 1u);
}

TEST(Dictionary, FactNamesAndPossessives) {
  datafiles files = withdict(".pos .noun stone *\n");
  files.parse = ".phrase .a .none\n.phrase .b .eos\n.sent .factresp .next .none .next is\n";
  files.facts = "brovan 1 bob is here .\n";
  loadedknowledge data(files);
  chatknowledge& k = data.knowledge;
  EXPECT_EQ(readingsof(k, "bob"), (std::vector<rt>{rt{"bob", ".pnoun", 14}}));
  EXPECT_EQ(readingsof(k, "bob's"), (std::vector<rt>{rt{"bob", ".pnoun", 16}}));
  EXPECT_EQ(readingsof(k, "ann's"), (std::vector<rt>{rt{"ann", ".none", 0}}));
}

TEST(Dictionary, BrokenLinesAreRefusedAndTheRestIsRead) {
  // ".pos .noun " plus 300 x's is 311 characters, past the 298 limit.
  const std::string toolong = ".pos .noun " + std::string(300, 'x') + "\n";
  std::string toomany = ".pos .noun";
  // The keyword, the class and 20 words make 22 words, past the 19 allowed.
  for (int i = 0; i < 20; ++i) toomany += " w" + std::to_string(i);
  loadedknowledge data(withdict(".pos .noun first *\n" + toolong + ".frobnicate this\n" + toomany +
                                "\n.pos .noun last *\n"));
  chatknowledge& k = data.knowledge;
  EXPECT_TRUE(k.dictloaded());
  EXPECT_NE(data.host.diagnostics.find("line 10 is longer than 298"), std::string::npos);
  EXPECT_NE(data.host.diagnostics.find("line 11: unknown keyword .frobnicate"), std::string::npos);
  EXPECT_NE(data.host.diagnostics.find("line 12: more than 19 words"), std::string::npos);
  EXPECT_EQ(readingsof(k, "firsts"), (std::vector<rt>{rt{"first", ".noun", 15}}));
  EXPECT_EQ(readingsof(k, "lasts"), (std::vector<rt>{rt{"last", ".noun", 15}}));
  // w0 gets no reading: the whole overlong line is dropped, not only its extra words.
  EXPECT_EQ(readingsof(k, "w0"), (std::vector<rt>{rt{"w0", ".none", 0}}));
}

TEST(Dictionary, MissingFileIsReportedUntilItAppears) {
  datafiles files;
  // A nullopt file is skipped by writefixture, so the folder starts without dict.txt.
  files.dict.reset();
  fixturefolder folder(files);
  testhost host(folder.path);
  chatknowledge k;
  k.sethost(&host);
  k.readdict();
  ASSERT_EQ(host.messages, std::vector<std::string>{"Can't open dict.txt"});
  EXPECT_TRUE(readingsof(k, "anything").empty());
  // Each failed readdict reports again, giving a second message.
  k.readdict();
  EXPECT_EQ(host.messages.size(), 2u);
  writetext(folder.path / "dict.txt", basedict);
  k.readdict();
  EXPECT_TRUE(k.dictloaded());
  EXPECT_EQ(readingsof(k, "anything").size(), 1u);
}

TEST(Dictionary, FullDictionaryStopsAddingWithItsMessage) {
  std::string lines = basedict;
  // Five lines more than the dictionary can hold, so storing must stop.
  for (int i = 0; i < chatknowledge::maxdictlines + 5; ++i) lines += ".pos .noun n" + std::to_string(i) + "\n";
  datafiles files;
  files.dict = lines;
  loadedknowledge data(files);
  chatknowledge& k = data.knowledge;
  EXPECT_EQ(k.dictlines(), chatknowledge::maxdictlines);
  const std::string& d = data.host.diagnostics;
  EXPECT_NE(d.find("TOO MANY WORDS"), std::string::npos);
  // find and rfind agreeing shows the message is given once, not once per refused line.
  EXPECT_EQ(d.find("TOO MANY WORDS"), d.rfind("TOO MANY WORDS"));
  // The last stored line is still what the index says it is.
  const int laststored = chatknowledge::maxdictlines - 8 - 1;
  const std::string lastword = "n" + std::to_string(laststored);
  EXPECT_EQ(readingsof(k, lastword), (std::vector<rt>{rt{lastword, ".noun", 14}}));
  const std::string refused = "n" + std::to_string(laststored + 1);
  EXPECT_EQ(readingsof(k, refused), (std::vector<rt>{rt{refused, ".none", 0}}));
}

TEST(Dictionary, ExhaustedOverflowAreaKeepsItsChainsIntact) {
  // Ten written forms a line, 9000 lines: more forms than index slots.
  std::string lines = basedict;
  for (int i = 0; i < 9000; ++i) {
    lines += ".pos .verbi v" + std::to_string(i);
    for (int k = 1; k < 10; ++k) lines += " v" + std::to_string(i) + "f" + std::to_string(k);
    lines += "\n";
  }
  datafiles files;
  files.dict = lines;
  loadedknowledge data(files);
  const std::string& d = data.host.diagnostics;
  // The area must run out for the later checks to mean anything. The message appears once, and
  // "greater olink" must never appear.
  ASSERT_NE(d.find("TOO MANY HASH OVERFLOWS!"), std::string::npos);
  EXPECT_EQ(d.find("TOO MANY HASH OVERFLOWS!"), d.rfind("TOO MANY HASH OVERFLOWS!"));
  EXPECT_EQ(d.find("greater olink"), std::string::npos);
  // Entries made before the area ran out are found as they were.
  for (const char* word : {"v0f1", "v10f5", "v100f8"}) {
    auto found = readingsof(data.knowledge, word);
    ASSERT_FALSE(found.empty()) << word;
    EXPECT_EQ(std::get<1>(found[0]), ".verbi") << word;
  }
}

TEST(Dictionary, LearnedWordsGoToTheUserFolderAndAreReadBack) {
  fixturefolder program(withdict(""));
  const auto user = freshfolder("learned");
  const auto here = std::filesystem::current_path();
  {
    testhost host(program.path, user);
    chatknowledge k;
    k.sethost(&host);
    k.loadall();
    EXPECT_TRUE(k.appendword("shicho", ".noun"));
    EXPECT_TRUE(k.appendword("stones", ".noun"));
    EXPECT_TRUE(k.appendword("hurry", ".verb"));
    EXPECT_FALSE(k.appendword("shicho", ".noun"));  // known already
    // A word containing a space is refused.
    EXPECT_FALSE(k.appendword("two words", ".noun"));
    EXPECT_EQ(readingsof(k, "shichos"), (std::vector<rt>{rt{"shicho", ".noun", 15}}));
  }
  // "stones" is stored under its root stone, with the plural as the written second field. All
  // three lines go to the user folder's dict.txt, while the working directory and the program
  // folder's copy are left alone.
  EXPECT_EQ(readtext(user / "dict.txt"),
            ".pos .noun shicho *\n.pos .noun stone stones\n.pos .verb hurry * * * * * * * * *\n");
  EXPECT_FALSE(std::filesystem::exists(here / "dict.txt"));
  EXPECT_EQ(readtext(program.path / "dict.txt"), basedict);

  // A fresh knowledge object reads the user dict after the program one, so learned words and their
  // forms are found again.
  testhost host(program.path, user);
  chatknowledge k;
  k.sethost(&host);
  k.loadall();
  EXPECT_EQ(readingsof(k, "hurried"), (std::vector<rt>{rt{"hurry", ".verb", 2}}));
  EXPECT_EQ(readingsof(k, "stones"), (std::vector<rt>{rt{"stone", ".noun", 15}}));
  std::filesystem::remove_all(user);
}

TEST(Dictionary, AbbreviationsAndInputSubstitutions) {
  loadedknowledge data(withdict(".abbr Mr.\n.insub u you\n.insub um .null\n.insub gtg have to go\n"));
  chatknowledge& k = data.knowledge;
  // Abbreviations match case-sensitively.
  EXPECT_TRUE(k.isabbrev("Mr."));
  EXPECT_FALSE(k.isabbrev("mr."));
  wordlist out;
  // insubst replaces one input word with the words of its .insub line: gtg becomes have, to, go,
  // so index 2 holds go.
  ASSERT_TRUE(k.insubst("gtg", out));
  EXPECT_EQ(out.size(), 3);
  EXPECT_EQ(out.getword(2), "go");
  wordlist none;
  // A word that appears only as a replacement, not as a key, is not substituted.
  EXPECT_FALSE(k.insubst("you", none));
}

}  // namespace
}  // namespace chatresponder::testing
