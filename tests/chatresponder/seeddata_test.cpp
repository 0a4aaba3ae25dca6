// The shipped data files: they load cleanly and hold a sensible
// conversation.
#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <set>
#include <sstream>

#include "chatresponder/responder.h"
#include "fixture.h"

namespace chatresponder::testing {
namespace {

// Every test here reads from this data folder, whose path comes from a build-time macro.
const std::filesystem::path shipped = BROVAN_DATA_DIR;

// Returns each data line of a shipped file as its whitespace-separated words. Empty lines and
// lines that begin with '*' or a space are skipped, so callers only see lines that start with a
// word.
std::vector<std::vector<std::string>> datalines(const std::string& file) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(readtext(shipped / file));
  std::string line;
  while (std::getline(in, line)) {
    // Skipping these lines makes the fact count in LoadsWithoutComplaint compare against data
    // lines only.
    if (line.empty() || line[0] == '*' || line[0] == ' ') continue;
    std::istringstream words(line);
    std::vector<std::string> split;
    for (std::string w; words >> w;) split.push_back(w);
    lines.push_back(split);
  }
  return lines;
}

// Building the responder loads the shipped files. The test passes only if no message is shown and
// none of the listed complaint words appear anywhere in the collected diagnostics.
TEST(SeedData, LoadsWithoutComplaint) {
  testhost host(shipped);
  chatknowledge knowledge;
  responder chat(host, knowledge);
  EXPECT_TRUE(host.messages.empty());
  for (const char* complaint : {"ignored", "error", "Error", "duplicate", "unrecognized", "TOO MANY",
                                "too long", "out of space"}) {
    EXPECT_EQ(host.diagnostics.find(complaint), std::string::npos) << complaint << "\n"
                                                                   << host.diagnostics;
  }
  EXPECT_GT(knowledge.dictwords(), 300);
  // One fact per data line of facts.txt: a fact that is dropped or split would change the count.
  EXPECT_EQ(knowledge.factcount(), static_cast<int>(datalines("facts.txt").size()));
  // Each speech class name must map to a class and back to the same name.
  for (const char* cls : {".eos", ".punct", ".vnoun", ".adverb", ".pnoun"}) {
    EXPECT_EQ(knowledge.speechname(knowledge.speechof(cls)), cls);
  }
}

// Response kinds are the three fixed ones plus the second word of every ".sent" line in parse.txt.
// Outsub names are the second word of every ".outsub" line in resps.txt.
TEST(SeedData, EveryResponseKindAndNameHasItsSource) {
  std::set<std::string> kinds = {".sresp", ".lresp", ".factresp"};
  for (const auto& line : datalines("parse.txt")) {
    if (line[0] == ".sent") kinds.insert(line[1]);
  }
  std::set<std::string> outsubs;
  for (const auto& line : datalines("resps.txt")) {
    if (line[0] == ".outsub") outsubs.insert(line[1]);
  }
  // These names are expanded by the reply builder itself, so they need no ".outsub" line of their
  // own.
  const std::set<std::string> fixed = {".null", ".lastfact", ".rank", ".from", ".opponent", ".color",
                                       ".me", ".myname", ".time", ".fact", ".ef"};
  for (const auto& line : datalines("resps.txt")) {
    // An ".outsub" line starts with its own tag; every other resps.txt line must start with a
    // known response kind.
    if (line[0] != ".outsub") {
      EXPECT_TRUE(kinds.count(line[0])) << line[0];
    }
    // Reply words: after ".resp", or after the name of an ".outsub" line.
    bool inreply = line[0] == ".outsub";
    // For ".sresp hi .resp Hello .greet", scanning starts at "hi", switches to reply words at
    // ".resp", and then checks ".greet" against the outsub names. The "hi" before ".resp" is never
    // checked.
    for (size_t i = inreply ? 2 : 1; i < line.size(); ++i) {
      const std::string& w = line[i];
      if (w == ".resp") {
        inreply = true;
      } else if (inreply && w.size() > 1 && w[0] == '.' && !fixed.count(w)) {
        EXPECT_TRUE(outsubs.count(w)) << w;
      }
    }
  }
  EXPECT_TRUE(outsubs.count(".wantmatch"));
  EXPECT_TRUE(outsubs.count(".howmatch"));
}

// A reply a person could send: a capital first, a full stop or question
// mark last, no internal names, no space before punctuation.
void expectgrammatical(const std::string& line, const std::string& reply) {
  // Labels every failure below with the input line and the reply it produced.
  SCOPED_TRACE(line + " -> " + reply);
  ASSERT_FALSE(reply.empty());
  // The cast to unsigned char keeps std::isupper defined for bytes above 127.
  EXPECT_TRUE(std::isupper(static_cast<unsigned char>(reply[0])));
  EXPECT_NE(std::string(".?!").find(reply.back()), std::string::npos);
  std::istringstream words(reply);
  for (std::string w; words >> w;) {
    // A word starting with '.', '*', '$' or '{' would be an unexpanded name, a "*name" left by a
    // failed expansion, a binding or a server notice.
    EXPECT_EQ(std::string(".*${").find(w[0]), std::string::npos) << w;
  }
  // Rejects doubled spaces, spaces before punctuation and the marker text that a failed fact
  // lookup leaves in a reply.
  for (const char* bad : {"  ", " ,", " .", " ?", "FACT LOOKUP"}) {
    EXPECT_EQ(reply.find(bad), std::string::npos) << bad;
  }
}

// Plays a whole conversation through one responder, with the shipped data and the opponent named
// "ann".
TEST(SeedData, TranscriptOfAServerConversation) {
  const std::vector<std::string> fallback = {"Would you like to play a game?", "Shall we play a game instead?",
                                             "How about a game of Go?", "Do you want to play?"};
  const std::vector<std::string> greeting = {"Hello", "Hi there"};
  const std::vector<std::string> praised = {"Thank you. I am still learning.", "Thanks, that is kind of you."};
  struct exchange {
    std::string line;
    std::vector<std::string> anyof;  // the reply holds one of these
  };
  const std::vector<exchange> transcript = {
      {"hi", greeting},
      {"Hello Brovan!", greeting},
      {"hi, how are you?", {"I am fine, thanks. How are you?"}},
      {"fine thanks", {"Glad to hear it."}},
      {"what is your rank?", {"15 kyu"}},
      {"how strong are you?", {"15 kyu"}},
      {"are you a computer?", {"Yes, I am a computer program"}},
      {"r u a bot?", {"Yes, I am a computer program"}},
      {"are you human?", {"No, I am a computer program"}},
      {"who are you?", {"I am Brovan, a computer program that plays Go."}},
      {"want to play?", {"match request"}},
      {"shall we play a game?", {"match request"}},
      {"how many stones?", {"one handicap stone for each rank"}},
      {"what komi?", {"six and a half points of komi"}},
      {"which rules?", {"Japanese rules"}},
      {"nice move", praised},
      {"you play well", praised},
      {"oops, misclick", {"No problem.", "Don't worry about it."}},
      {"can I undo?", {"take it back"}},
      {"what is ko?", {"Ko is a shape where both players could take one stone back and forth."}},
      {"hi, what's a ladder?", {"A ladder is a chase that keeps a string in atari"}},
      {"what does sente mean?", {"Sente is a move that the opponent must answer."}},
      {"lol", {"glad you are having fun", "nice to laugh"}},
      {"asdf qwerty", fallback},
      {"the weather is nice today", fallback},
      {"do you like pizza?", {"I am not sure. I mostly think about Go."}},
      {"why is the sky blue?", {"I know more about Go than about that."}},
      {"gg", {"Good game, thank you", "Thanks for the game", "that was a good game"}},
      {"thanks", {"You are welcome.", "My pleasure.", "Any time."}},
      {"bye", {"Goodbye, thanks for the chat.", "See you later.", "Bye, come back"}},
  };
  // Guards against an entry being dropped from the list by mistake.
  ASSERT_EQ(transcript.size(), 30u);
  testhost host(shipped);
  chatknowledge knowledge;
  responder chat(host, knowledge);
  chat.setnames("ann");
  for (const exchange& e : transcript) {
    // Moves the test clock 10 seconds before each line.
    host.now += 10;  // a person's pace, within the reply limit
    std::string reply;
    ASSERT_TRUE(chat.chatreply(e.line, reply)) << e.line;
    expectgrammatical(e.line, reply);
    bool found = false;
    // Replies are chosen at random among alternatives, so a reply passes if any listed part
    // appears in it as a substring.
    for (const std::string& part : e.anyof) found = found || reply.find(part) != std::string::npos;
    EXPECT_TRUE(found) << e.line << " -> " << reply;
  }
  // A server notice is not chat.
  std::string reply;
  // A line in braces is a server notice: chatreply returns false and gives no reply.
  EXPECT_FALSE(chat.chatreply("{Game 17: ann vs bob : Black resigns}", reply));
  // The conversation is learned from only where allowed: not here.
  EXPECT_FALSE(std::filesystem::exists(host.userdatafolder() / "facts.txt"));
}

// One run of the program talking locally with the user.
struct localrun {
  // Members are initialised in the order they are declared: host, then knowledge, then chat.
  // chat's constructor uses both, so that order must stay. State written to the given user folder
  // is read again by the next localrun that gets the same folder.
  explicit localrun(const std::filesystem::path& user) : host(shipped, user), chat(host, knowledge) {
    chat.setlocal(true);
  }
  // Returns "(none)" when chatreply gives no reply.
  std::string ask(const std::string& line) {
    std::string reply;
    return chat.chatreply(line, reply) ? reply : "(none)";
  }
  testhost host;
  chatknowledge knowledge;
  responder chat;
};

TEST(SeedData, WhatIsTaughtLocallyIsAnsweredInTheNextRun) {
  const auto user = freshfolder("taught");
  {
    // The inner block destroys the first run before the second one is built, just as a program
    // would exit and start again.
    localrun first(user);
    EXPECT_EQ(first.ask("My name is Ann."), "Nice to meet you, ann. I am Brovan.");
    EXPECT_EQ(first.ask("Tengen is the centre point of the board."), "Thanks, I will keep that in mind.");
    EXPECT_EQ(first.ask("what is tengen?"), "Tengen is the centre point of the board.");
  }
  // The taught fact must not reach the shipped facts.txt; it can only come from the user folder.
  EXPECT_EQ(readtext(shipped / "facts.txt").find("tengen"), std::string::npos);
  localrun next(user);
  EXPECT_EQ(next.ask("What is tengen?"), "Tengen is the centre point of the board.");
  EXPECT_EQ(next.ask("what is my name?"), "Your name is ann, if I remember right.");
  // The remembered name must load back as a proper noun, ".pnoun", in its first reading.
  EXPECT_EQ(readingsof(next.knowledge, "ann").at(0), (readingtuple{"ann", ".pnoun", 0}));
  // The host does not own a folder it was given, so the test removes the folder itself.
  std::filesystem::remove_all(user);
}

}  // namespace
}  // namespace chatresponder::testing

namespace chatresponder::testing {
namespace {

// Random chat, odd characters and overlong lines: every line gets an
// answer or none, and the sanitizers see no fault.
TEST(SeedData, SurvivesRandomLines) {
  // Spaces repeat so that random lines contain words. The alphabet also holds tag characters, a
  // tab and the two UTF-8 bytes of 'é'.
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyz      .,?!'*${}-:;0123456789\t\xc3\xa9";
  const std::vector<std::string> seeds = {"what is", "my name is", "hi", "gg", "are you", "$1", ".fact",
                                          "*p", "{", "is a", "remember"};
  // A fixed seed makes every run use the same lines.
  std::mt19937 gen(2026);
  localrun run(freshfolder("random"));
  int answered = 0;
  for (int i = 0; i < 300; ++i) {
    std::string line = seeds[gen() % seeds.size()];
    // Every 50th line gets up to 399 random characters; the rest get up to 39.
    const int length = static_cast<int>(gen() % (i % 50 == 0 ? 400 : 40));
    for (int c = 0; c < length; ++c) line += alphabet[gen() % alphabet.size()];
    run.host.now += 100;
    if (run.ask(line) != "(none)") ++answered;
  }
  // More than 200 of the 300 lines must get an answer.
  EXPECT_GT(answered, 200);
  // localrun was given its folder, so the host leaves it behind and the test removes it.
  std::filesystem::remove_all(run.host.userdatafolder());
}

}  // namespace
}  // namespace chatresponder::testing
