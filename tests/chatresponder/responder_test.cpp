/*
 * Checks the responder from end to end: how reply words become text, which sentence is answered,
 * the game fallback, the debug trace, names, the talk log, rate limits, learning limits and
 * damaged or missing files. driver builds a fixture folder, a testhost, a chatknowledge and a
 * responder over them. It exposes chatreply as a string, with "(none)" when no reply is given.
 * driverfiles keeps the grammar and response table small so each expected reply can be traced by
 * hand.
 */
#include <gtest/gtest.h>

#include "chatresponder/responder.h"
#include "fixture.h"

namespace chatresponder::testing {
namespace {

// Each word is appended at count, so the sentence keeps the given order.
sentence replywords(const std::vector<std::string>& words) {
  sentence o;
  for (const std::string& w : words) o.insertword(o.count, w);
  return o;
}

TEST(ReplyText, CapitalsSpacesAndArticles) {
  struct textcase {
    std::vector<std::string> words;
    const char* text;
  };
  // The first word and the word after an end mark are capitalized, and "a" becomes "an" before a
  // word starting with a vowel. There is no space before punctuation, and "." is followed by a
  // space even at the end. "15 kyu" is one word and is written as is.
  const std::vector<textcase> cases = {
      {{"i", "am", "a", "engine", "."}, "I am an engine. "},
      {{"hi", ",", "how", "are", "you", "?", "ok"}, "Hi, how are you? Ok"},
      {{"A", "eye", "and", "a", "ko", "."}, "An eye and a ko. "},
      {{"take", "a"}, "Take a"},
      {{"it", "is", "15 kyu", "."}, "It is 15 kyu. "},
  };
  for (const textcase& c : cases) {
    std::string text = "untouched";
    responder::replytext(replywords(c.words), text);
    EXPECT_EQ(text, c.text);
  }
  std::string text = "untouched";
  // An empty sentence leaves text untouched rather than clearing it.
  responder::replytext(sentence{}, text);
  EXPECT_EQ(text, "untouched");
  // 199 words of six letters plus spaces would give 1393 characters; the text stops at 999.
  std::vector<std::string> many(199, "longer");
  responder::replytext(replywords(many), text);
  EXPECT_EQ(text.size(), 999u);
}

// A grammar and response table small enough to read at a glance.
datafiles driverfiles() {
  datafiles files;
  files.dict = std::string(basedict) + ".pos .interj hi\n";
  files.parse =
      ".phrase .uncovered .none\n"
      ".phrase .sentenceend .eos\n"
      ".sent .greeting .next hi\n"
      ".sent .teach .next remember .none\n";
  files.resps =
      ".greeting .resp hello , .me .\n"
      ".teach remember .* .addword $1 .noun\n"
      ".teach .resp noted .\n"
      ".outsub .wantmatch want a game ?\n"
      ".outsub .howmatch how about a game ?\n";
  return files;
}

struct driver {
  // The responder loads the files when it is built and uses host and knowledge, so they are
  // declared, and built, before it.
  driver() : folder(driverfiles()), host(folder.path), chat(host, knowledge) {}
  std::string reply(const std::string& line, bool busy = false) {
    std::string text;
    return chat.chatreply(line, text, busy) ? text : "(none)";
  }
  fixturefolder folder;
  testhost host;
  chatknowledge knowledge;
  responder chat;
};

TEST(Responder, AnswersTheLastSentenceAndFallsBackToAGame) {
  driver d;
  // setlocal marks the partner as local, which also lifts the reply limit tested below.
  d.chat.setlocal(true);
  // Lines no pattern knows get one of the two game offers, and the order of those offers is pinned
  // here.
  const std::vector<std::pair<std::string, std::string>> exchange = {
      {"hi", "Hello, brovan."},
      {"hello there", "Want a game?"},
      {"what now", "Want a game?"},
      {"something else", "How about a game?"},
      {"still lost", "Want a game?"},
      {"what? hi!", "Hello, brovan."},  // two sentences: the second answer
  };
  for (const auto& [line, expected] : exchange) EXPECT_EQ(d.reply(line), expected) << line;
  // A busy responder gives no fallback.
  EXPECT_EQ(d.reply("nothing known", true), "(none)");
}

TEST(Responder, DebugTracesTheMatching) {
  driver d;
  std::string text;
  // The fifth argument turns on the matching trace written to diagnostics.
  ASSERT_TRUE(d.chat.chatreply("hi", text, false, "", true));
  const std::string& trace = d.host.diagnostics;
  for (const char* part : {"Sentence match: .sent .greeting .next hi ", ".greeting from \nhi ",
                           "\nPossibles:\n", "speech:\n", "\nPhrases:\n",
                           "found keyword match: .greeting: .resp hello , .me ."}) {
    EXPECT_NE(trace.find(part), std::string::npos) << part << "\n" << trace;
  }
}

TEST(Responder, OwnNameIsTheProgramsNameWhateverTheCaseTyped) {
  driver d;
  EXPECT_EQ(d.chat.ownname(), "Brovan");
  // An empty second name changes nothing. After "Tengen" is given, the reply shows it in lower
  // case while ownname stays Brovan.
  d.chat.setnames("ann", "");
  EXPECT_EQ(d.chat.ownname(), "Brovan");
  d.chat.setnames("ann", "Tengen");
  EXPECT_EQ(d.reply("HI"), "Hello, tengen.");
}

TEST(Responder, TalkLogGoesToTheUserFolder) {
  driver d;
  d.chat.setnames("ann");
  // The input's \r\n is not logged twice: each log line is the speaker's name, a colon and the
  // text, ending in \r\n.
  d.reply("hi\r\n");
  EXPECT_EQ(readtext(d.host.userdatafolder() / "talklog.txt"), "ann: hi\r\nBrovan: Hello, brovan.\r\n");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "talklog.txt"));
}

TEST(Responder, ServerConversationsAreRateLimited) {
  driver d;
  // A named partner not set local counts as a server conversation and is rate limited.
  d.chat.setnames("otherbot");
  for (int i = 0; i < responder::maxreplies; ++i) EXPECT_EQ(d.reply("hi"), "Hello, brovan.");
  EXPECT_EQ(d.reply("hi"), "(none)");
  // Moving the host clock on by one window lets replies through again.
  d.host.now += responder::replywindowseconds;
  EXPECT_EQ(d.reply("hi"), "Hello, brovan.");
  // A local conversation has no limit.
  driver local;
  local.chat.setlocal(true);
  for (int i = 0; i < 3 * responder::maxreplies; ++i) EXPECT_EQ(local.reply("hi"), "Hello, brovan.");
}

TEST(Responder, LearnsOnlyWhereAllowedAndOnlySoOften) {
  driver server;
  server.chat.setnames("stranger");
  // Without allowlearning the reply still comes, but the .addword line writes nothing.
  EXPECT_EQ(server.reply("remember kosumi"), "Noted.");
  EXPECT_FALSE(std::filesystem::exists(server.host.userdatafolder() / "dict.txt"));
  server.chat.allowlearning(true);
  server.reply("remember kosumi");
  EXPECT_TRUE(std::filesystem::exists(server.host.userdatafolder() / "dict.txt"));

  driver local;
  local.chat.setlocal(true);
  for (int i = 0; i < responder::maxlearnedperconversation + 5; ++i) {
    local.reply("remember word" + std::to_string(i));
  }
  const std::string learned = readtext(local.host.userdatafolder() / "dict.txt");
  // Each learned word is one line, so the line count shows learning stops at the limit despite
  // five extra tries.
  EXPECT_EQ(std::count(learned.begin(), learned.end(), '\n'), responder::maxlearnedperconversation);
}

TEST(Responder, ABrokenLineInAnyFileIsReportedAndTheRestStillAnswers) {
  // 299 x's is one character past the 298 limit.
  const std::string toolong = std::string(299, 'x') + "\n";
  struct brokencase {
    const char* file;
    std::optional<std::string> datafiles::*member;
  };
  for (const brokencase& c : {brokencase{"dict.txt", &datafiles::dict},
                              brokencase{"parse.txt", &datafiles::parse},
                              brokencase{"resps.txt", &datafiles::resps},
                              brokencase{"facts.txt", &datafiles::facts}}) {
    datafiles files = driverfiles();
    files.*c.member = toolong + *(files.*c.member);
    fixturefolder folder(files);
    testhost host(folder.path);
    chatknowledge knowledge;
    responder chat(host, knowledge);
    EXPECT_NE(host.diagnostics.find(std::string(c.file) + " line 1 is longer than 298"),
              std::string::npos)
        << c.file;
    // A broken line is reported only in diagnostics, not in messages.
    EXPECT_TRUE(host.messages.empty());
    std::string text;
    ASSERT_TRUE(chat.chatreply("hi", text));
    EXPECT_EQ(text, "Hello, brovan.") << c.file;
  }
}

TEST(Responder, KeepsWorkingWithoutItsFiles) {
  datafiles none;
  none.dict.reset();
  none.parse.reset();
  none.resps.reset();
  none.facts.reset();
  fixturefolder folder(none);
  testhost host(folder.path);
  chatknowledge knowledge;
  responder chat(host, knowledge);
  // One message for each missing file.
  EXPECT_EQ(host.messages.size(), 4u);
  // No response table: the fallback has no words to offer, so nothing is
  // said rather than the fallback's bare name.
  std::string text = "untouched";
  EXPECT_FALSE(chat.chatreply("hello", text));
  EXPECT_EQ(text, "untouched");
  responder again(host, knowledge);
  // A second responder loads again and reports all four files again.
  EXPECT_EQ(host.messages.size(), 8u);
}

}  // namespace
}  // namespace chatresponder::testing
