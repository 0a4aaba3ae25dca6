/*
 * Checks how respond picks and builds a reply from the resps.txt table for a sentence whose kind
 * sentmatch has already set. The checks cover the first-match rule, word lines that act alongside
 * replies, .neg and .busy conditions, bindings, overlong lines, a missing file and the learning
 * switch. respondto runs one line the whole way through and returns whether a reply came, its
 * words and the analysed sentence with its bindings.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace chatresponder::testing {
namespace {

using words = std::vector<std::string>;

const char* responsegrammar =
    ".phrase .uncovered .none\n"
    ".phrase .sentenceend .eos\n"
    ".phrase .greet hi there\n"
    ".sent .ask please\n"
    ".sent .greeting .greet\n"
    ".sent .order first\n";

// play is added so that "played" can match ".ask play" through its reading.
datafiles responsefiles(const std::string& resps) {
  datafiles files;
  files.dict = std::string(basedict) + ".pos .verb play * * * * * * * * *\n";
  files.parse = responsegrammar;
  files.resps = resps;
  return files;
}

struct answer {
  bool replied = false;
  words reply;
  sentence s;
};

// ctx carries the busy flag, the own name and whether learning is allowed; 0 and count make
// respond look at the whole sentence.
answer respondto(loadedknowledge& data, const std::string& text, bool busy = false,
                 bool learning = true) {
  answer a;
  a.s = data.knowledge.makesentence("ann", "brovan", text);
  data.knowledge.analyseline(a.s, true);
  data.knowledge.sentmatch(a.s, "*", false);
  sentence o;
  chatknowledge::respondcontext ctx;
  ctx.busy = busy;
  ctx.ownname = "Brovan";
  ctx.learning = learning;
  a.replied = data.knowledge.respond(a.s, o, ctx, 0, a.s.count);
  a.reply = wordsof(o);
  return a;
}

TEST(ResponseTable, FirstMatchingReplyWinsAndEveryWordLineActs) {
  // ".resp two" is never used once "one" has answered, yet the .addword line after it still runs,
  // so shicho is learned. ".neg first" can't match here.
  loadedknowledge data(responsefiles(
      ".order first .resp one\n"
      ".order first .resp two\n"
      ".order first .* .addword $1 .noun\n"
      ".order .neg first .resp never\n"));
  answer a = respondto(data, "first shicho");
  EXPECT_TRUE(a.replied);
  EXPECT_EQ(a.reply, (words{"one"}));
  EXPECT_EQ(readingsof(data.knowledge, "shichos"),
            (std::vector<readingtuple>{{"shicho", ".noun", 15}}));
}

TEST(ResponseTable, ItemsAndBindings) {
  loadedknowledge data(responsefiles(
      ".sresp .* .resp you said $0\n"
      ".greeting .neg .busy .resp hello\n"
      ".greeting .busy .resp busy now\n"
      ".ask play .resp found $0 at word\n"));
  struct itemcase {
    const char* text;
    bool busy;
    words reply;
  };
  // $0 writes the bound word in lower case, here just the first word.
  const std::vector<itemcase> cases = {
      {"Something odd", false, {"you", "said", "something"}},
      {"hi there", false, {"hello"}},
      {"hi there", true, {"busy", "now"}},
      // A later plain word wins over an earlier match through a reading.
      {"please played play", false, {"found", "play", "at", "word"}},
      {"please played", false, {"found", "played", "at", "word"}},
  };
  for (const itemcase& c : cases) {
    EXPECT_EQ(respondto(data, c.text, c.busy).reply, c.reply) << c.text;
  }
  answer bound = respondto(data, "please played play");
  // The one binding points at word 2, the plain play, not at word 1, "played".
  ASSERT_EQ(bound.s.nbindings, 1);
  EXPECT_EQ(bound.s.bindings[0], 2);
}

TEST(ResponseTable, OverlongLinesAreRefusedAndLoadingGoesOn) {
  std::string toolong = ".order first .resp";
  // ".order first .resp" plus 28 words is 31 words, refused as too long.
  for (int i = 0; i < 28; ++i) toolong += " w";
  loadedknowledge data(responsefiles(toolong + "\nnokeyword here\n.order first .resp short\n"));
  EXPECT_TRUE(data.knowledge.respsloaded());
  EXPECT_NE(data.host.diagnostics.find("Line 1 too long in resps.txt"), std::string::npos);
  EXPECT_NE(data.host.diagnostics.find("resps.txt line 2: unknown keyword nokeyword"),
            std::string::npos);
  EXPECT_EQ(respondto(data, "first").reply, (words{"short"}));
  // Only the short line is stored.
  EXPECT_EQ(data.knowledge.responsecount(), 1);
}

TEST(ResponseTable, MissingFileLeavesEverySentenceUnanswered) {
  datafiles files = responsefiles("");
  files.resps.reset();
  loadedknowledge data(files);
  EXPECT_EQ(data.host.messages, std::vector<std::string>{"Can't find file resps.txt"});
  // Without resps.txt, respond gives no reply for any sentence.
  EXPECT_FALSE(respondto(data, "first").replied);
}

TEST(ResponseTable, LearningActsOnlyWhenAllowed) {
  loadedknowledge data(responsefiles(".order first .* .addword $1 .noun\n"));
  // With learning off, kosumis stays unknown and no user dict is written; with it on, the word is
  // stored under root kosumi.
  respondto(data, "first kosumi", false, false);
  EXPECT_EQ(readingsof(data.knowledge, "kosumis"),
            (std::vector<readingtuple>{{"kosumis", ".none", 0}}));
  EXPECT_FALSE(std::filesystem::exists(data.host.userdatafolder() / "dict.txt"));
  respondto(data, "first kosumi", false, true);
  EXPECT_EQ(readingsof(data.knowledge, "kosumis"),
            (std::vector<readingtuple>{{"kosumi", ".noun", 15}}));
}

}  // namespace
}  // namespace chatresponder::testing
