// Loading of the data files and the pieces shared by every table.
#include "chatresponder/knowledge.h"

#include <cstdio>
#include <fstream>

namespace chatresponder {

// The order of these names fixes the numbers they get: the class numbers the dictionary tests and
// the form numbers lookup hands out and formis reads back. index_ has 65536 slots, which every
// wordhash result must fall within, and nodes_ holds the whole overflow pool.
chatknowledge::chatknowledge() {
  for (const char* name : {".none", ".verb", ".verbd", ".verbi", ".adj", ".noun", ".verbms", ".pnoun"}) {
    classlist_.addword(name);
  }
  for (const char* name : {".?mod", ".infinitive", ".past", ".gerund", ".1ps", ".2ps", ".3ps",
                           ".1pp", ".2pp", ".3pp", ".unused", ".absolute", ".relative",
                           ".superlative", ".singular", ".plural", ".posses", ".lyadv",
                           ".vsingular", ".vplural"}) {
    formnames_.addword(name);
  }
  index_.assign(65536, indexslot{});
  nodes_.assign(overflownodes, overflownode{});
}

// Function-local static: one instance, built on the first call and shared by every caller.
chatknowledge& sharedknowledge() {
  static chatknowledge knowledge;
  return knowledge;
}

// A draw from 0 to 32767; getfact keeps the fact with the highest draw, so a tie goes to the
// earlier fact.
int chatknowledge::randomdraw() { return static_cast<int>(rng_() % 32768u); }

void chatknowledge::diagnostic(const std::string& text) const {
  if (host_) {
    host_->diagnostic(text);
  } else {
    std::fwrite(text.data(), 1, text.size(), stdout);
  }
}

// With no host, a message becomes a diagnostic line.
void chatknowledge::showmessage(const std::string& text) const {
  if (host_) {
    host_->showmessage(text);
  } else {
    diagnostic(text + "\n");
  }
}

// The grammar and dictionary come first because each fact line is analysed and matched against
// .factresp as it is read.
void chatknowledge::loadall() {
  readparse();
  readresps();
  readdict();
  // The grammar and dictionary were just tried: one message each is enough.
  if (!factsloaded_) readfactsfile();
}

// Reads a data file into numbered lines, keeping the file's own line numbers for messages. A
// trailing carriage return is dropped, over-long lines are reported and skipped, and empty lines
// or ones starting with a blank or tab are left out. Only a file that can't be opened gives false;
// lines is cleared first so callers can reuse it.
bool chatknowledge::readdatafile(const std::filesystem::path& path,
                                 std::vector<sourceline>& lines, const char* name) {
  lines.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (static_cast<int>(text.size()) > maxdataline) {
      diagnostic(std::string(name) + " line " + std::to_string(number) + " is longer than " +
                 std::to_string(maxdataline) + " characters; line ignored\n");
      continue;
    }
    if (text.empty() || text[0] == ' ' || text[0] == '\t') continue;
    lines.push_back(sourceline{number, text});
  }
  return true;
}

// Splits a line at blanks and tabs into its keyword and words: ".pos .noun cat cats" gives keyword
// .pos and words .noun, cat and cats. A line starting with "*" is kept whole as the keyword with
// no words. False means the line had no token.
bool chatknowledge::splitdataline(const std::string& text, std::string& keyword,
                                  std::vector<std::string>& words) {
  words.clear();
  keyword.clear();
  if (!text.empty() && text[0] == '*') {
    keyword = text;
    return true;
  }
  size_t i = 0;
  bool first = true;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) {
      if (first) {
        keyword = text.substr(start, i - start);
        first = false;
      } else {
        words.push_back(text.substr(start, i - start));
      }
    }
  }
  return !keyword.empty();
}

// Loads the phrase grammar once; after a failure nothing is marked loaded, so a later call tries
// again and shows the message again. Without a host nothing is read.
void chatknowledge::readparse() {
  if (parseloaded_) return;
  const std::filesystem::path path = host_ ? host_->programdatafolder() / "parse.txt" : "parse.txt";
  std::vector<sourceline> lines;
  if (!host_ || !readdatafile(path, lines, "parse.txt")) {
    showmessage("Can't find file " + path.string());
    return;
  }
  phraselines_.clear();
  bool fullreported = false;
  for (const sourceline& source : lines) {
    dataline line;
    splitdataline(source.text, line.keyword, line.words);
    const std::string where = "parse.txt line " + std::to_string(source.number);
    if (!line.comment()) {
      if (line.keyword != ".phrase" && line.keyword != ".sent") {
        diagnostic(where + ": unknown keyword " + line.keyword + "; line ignored\n");
        continue;
      }
      if (line.words.empty()) {
        diagnostic(where + ": " + line.keyword + " without a name; line ignored\n");
        continue;
      }
      if (static_cast<int>(line.words.size()) > maxphrasewords) {
        diagnostic(where + ": more than " + std::to_string(maxphrasewords) +
                   " words; line ignored\n");
        continue;
      }
    }
    // Once the table is full, every later line is dropped with a single report.
    if (static_cast<int>(phraselines_.size()) >= maxphraselines) {
      if (!fullreported) diagnostic("TOO MANY WORDS\n");
      fullreported = true;
      continue;
    }
    // phrasefirst_ to phraselast_ and sentfirst_ to sentlast_ bound the lines that elementmatch
    // and sentmatch scan; other lines inside a range keep their place.
    const int number = static_cast<int>(phraselines_.size());
    if (line.keyword == ".phrase") {
      std::string message;
      if (!phrasenames_.addword(line.words[0], &message)) diagnostic(message);
      if (phrasefirst_ < 0) phrasefirst_ = number;
      phraselast_ = number;
    } else if (line.keyword == ".sent") {
      if (sentfirst_ < 0) sentfirst_ = number;
      sentlast_ = number;
    }
    phraselines_.push_back(std::move(line));
  }
  parseloaded_ = true;
}

// The response table follows the same scheme; .outsub lines also record their range in
// outsubfirst_ and outsublast_.
void chatknowledge::readresps() {
  if (respsloaded_) return;
  const std::filesystem::path path = host_ ? host_->programdatafolder() / "resps.txt" : "resps.txt";
  std::vector<sourceline> lines;
  if (!host_ || !readdatafile(path, lines, "resps.txt")) {
    showmessage("Can't find file resps.txt");
    return;
  }
  resplines_.clear();
  bool fullreported = false;
  for (const sourceline& source : lines) {
    dataline line;
    splitdataline(source.text, line.keyword, line.words);
    const std::string where = "resps.txt line " + std::to_string(source.number);
    if (!line.comment()) {
      // Every keyword is a sentence kind or .outsub, and all of them are
      // dotted names.
      if (line.keyword.size() < 2 || line.keyword[0] != '.') {
        diagnostic(where + ": unknown keyword " + line.keyword + "; line ignored\n");
        continue;
      }
      if (static_cast<int>(line.words.size()) > maxresponsewords) {
        diagnostic("Line " + std::to_string(source.number) + " too long in resps.txt (more than " +
                   std::to_string(maxresponsewords) + " words); line ignored\n");
        continue;
      }
      if (line.keyword == ".outsub" && line.words.empty()) {
        diagnostic(where + ": .outsub without a name; line ignored\n");
        continue;
      }
    }
    if (static_cast<int>(resplines_.size()) >= maxresponselines) {
      if (!fullreported) diagnostic("TOO MANY RESPONSES\n");
      fullreported = true;
      continue;
    }
    if (line.keyword == ".outsub") {
      const int number = static_cast<int>(resplines_.size());
      if (outsubfirst_ < 0) outsubfirst_ = number;
      outsublast_ = number;
    }
    resplines_.push_back(std::move(line));
  }
  respsloaded_ = true;
}

// Reads the shipped dictionary, then the user's learned words, both through adddictline, so a
// learned line repeating a shipped entry is dropped as a duplicate. A missing learned file still
// counts as loaded.
void chatknowledge::readdict() {
  if (dictloaded_) return;
  const std::filesystem::path path = host_ ? host_->programdatafolder() / "dict.txt" : "dict.txt";
  std::vector<sourceline> lines;
  if (!host_ || !readdatafile(path, lines, "dict.txt")) {
    showmessage("Can't open dict.txt");
    return;
  }
  diagnostic("Reading dictionary from " + path.string() + "\n");
  for (const sourceline& source : lines) {
    adddictline(source.text, "dict.txt line " + std::to_string(source.number));
  }
  // The words this user taught in earlier runs; a missing file is normal.
  const std::filesystem::path user = host_->userdatafolder();
  if (!user.empty()) {
    const std::filesystem::path learned = user / "dict.txt";
    if (readdatafile(learned, lines, "learned dict.txt")) {
      for (const sourceline& source : lines) {
        adddictline(source.text, "learned dict.txt line " + std::to_string(source.number));
      }
    }
  }
  dictloaded_ = true;
  diagnostic("Dictionary loaded " + std::to_string(dictwords_) + " words\n");
}

// The grammar and dictionary are loaded first, since factline analyses each line with them.
void chatknowledge::readfacts() {
  if (factsloaded_) return;
  readparse();
  readdict();
  readfactsfile();
}

// Does not check factsloaded_ itself: a second run would add every count again through addfact's
// merging, so callers check first. Shipped facts count toward shippedcount and learned ones don't,
// which lets savefacts write back only the learned part.
void chatknowledge::readfactsfile() {
  const std::filesystem::path path = host_ ? host_->programdatafolder() / "facts.txt" : "facts.txt";
  std::vector<sourceline> lines;
  if (!host_ || !readdatafile(path, lines, "facts.txt")) {
    showmessage("Can't find file facts.txt");
    return;
  }
  diagnostic("Reading knowledge from " + path.string() + "\n");
  for (const sourceline& source : lines) factline(source.text, true);
  const std::filesystem::path user = host_->userdatafolder();
  if (!user.empty() && readdatafile(user / "facts.txt", lines, "learned facts.txt")) {
    for (const sourceline& source : lines) factline(source.text, false);
  }
  diagnostic("\nRead " + std::to_string(facts_.size()) + " facts\n");
  factsloaded_ = true;
}

}  // namespace chatresponder
