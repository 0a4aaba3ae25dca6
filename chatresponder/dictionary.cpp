// The dictionary: word classes, forms and the hash index over every form.
#include <algorithm>
#include <string>

#include "chatresponder/knowledge.h"
#include "platform/safefile.h"

namespace chatresponder {

namespace {

// Number of word fields (base and forms) of a ".pos" line by class number.
int fieldsofclass(int classnum) {
  // Classes 1, 2, 3 and 6 carry the base and nine forms, class 4 the base and three, class 5 the
  // base and one, and every other class only the base; adddictline indexes no more fields than
  // this.
  switch (classnum) {
    case 1: case 2: case 3: case 6: return 10;
    case 4: return 4;
    case 5: return 2;
    default: return 1;
  }
}

bool isverbclass(int classnum) {
  return classnum == 1 || classnum == 2 || classnum == 3 || classnum == 6;
}

bool isvowel(char c, bool withi) {
  return c == 'a' || c == 'e' || c == 'o' || c == 'u' || (withi && c == 'i');
}

}  // namespace

// Builds the regular form that a "*" field stands for, counting the base as position 0; a position
// without an ending gives back the base, which callers take as no form of its own.
std::string chatknowledge::makeform(const std::string& base, int classnum, int position) {
  std::string ending;
  if (isverbclass(classnum)) {
    if (position == 1) ending = "ed";
    else if (position == 2) ending = "ing";
    else if (position == 5) ending = "s";
    else if (position == 9) ending = "er";
  } else if (classnum == 4) {
    if (position == 1) ending = "er";
    else if (position == 2) ending = "est";
    else if (position == 3) ending = "ly";
  } else if (classnum == 5) {
    if (position == 1) ending = "s";
  }
  if (ending.empty() || base.empty()) return base;
  std::string word = base;
  const char last = word.back();
  const char prev = word.size() > 1 ? word[word.size() - 2] : '\0';
  // A final y after a consonant turns to i and a final e drops: carry gives carried, bake gives
  // baked, play gives played.
  if (ending == "ed" || ending == "er" || ending == "est") {
    if (last == 'y' && !isvowel(prev, false)) word.back() = 'i';
    else if (last == 'e') word.pop_back();
  } else if (ending == "ing") {
    if (last == 'e') word.pop_back();
  } else if (ending == "s") {
    // kiss gives kisses and fly gives flies, but a y after a vowel, i included, just takes s.
    if (last == 's') word += 'e';
    else if (last == 'y' && !isvowel(prev, true)) {
      word.back() = 'i';
      word += 'e';
    }
  } else if (ending == "ly") {
    // full gives fully; any final y turns to i, so happy gives happily.
    if (last == 'l' && prev == 'l') word.pop_back();
    else if (last == 'y') word.back() = 'i';
  }
  word += ending;
  if (word.size() > 199) word.resize(199);
  return word;
}

// A slot holds one line directly (chain 0) until a second line shares its hash; then it holds a
// chain of overflow nodes and line -1. Each new node becomes the head and points at an older,
// lower-numbered one, node 0 ends a chain, and takenode returns 0 once the pool is spent, which
// leaves the form unindexed.
void chatknowledge::enterform(const std::string& form, int line) {
  indexslot& slot = index_[wordhash(form)];
  auto takenode = [&]() -> int {
    if (nextnode_ >= overflownodes) return 0;
    int k = nextnode_++;
    if (k == overflownodes - 1 && !overflowreported_) {
      diagnostic("TOO MANY HASH OVERFLOWS!\n");
      overflowreported_ = true;
    }
    return k;
  };
  if (slot.chain == 0 && slot.line < 0) {
    slot.line = line;
    return;
  }
  if (slot.chain == 0) {
    // A single line becomes a chain of two; both nodes must be free, or
    // the form is dropped and the slot keeps its line.
    if (nextnode_ + 1 >= overflownodes) {
      if (!overflowreported_) diagnostic("TOO MANY HASH OVERFLOWS!\n");
      overflowreported_ = true;
      return;
    }
    int k = takenode();
    int k1 = takenode();
    nodes_[k] = overflownode{slot.line, 0};
    nodes_[k1] = overflownode{line, k};
    slot.chain = k1;
    slot.line = -1;
    return;
  }
  int k = takenode();
  if (k == 0) {
    if (!overflowreported_) diagnostic("TOO MANY HASH OVERFLOWS!\n");
    overflowreported_ = true;
    return;
  }
  nodes_[k] = overflownode{line, slot.chain};
  slot.chain = k;
}

// Checks one text line, stores it under the next position in dictlines_ and, for .pos, indexes
// each distinct form; lines for which comment() holds skip the checks but are still stored.
void chatknowledge::adddictline(const std::string& text, const std::string& where) {
  if (text.empty() || text[0] == ' ' || text[0] == '\n') return;
  dataline line;
  splitdataline(text, line.keyword, line.words);
  if (!line.comment()) {
    if (line.keyword != ".pos" && line.keyword != ".abbr" && line.keyword != ".insub") {
      diagnostic(where + ": unknown keyword " + line.keyword + "; line ignored\n");
      return;
    }
    if (static_cast<int>(line.words.size()) > maxdictfields) {
      diagnostic(where + ": more than " + std::to_string(maxdictfields) +
                 " words after the keyword; line ignored\n");
      return;
    }
    if (line.words.empty() || (line.keyword == ".pos" && line.words.size() < 2)) {
      diagnostic(where + ": " + line.keyword + " line without its words; line ignored\n");
      return;
    }
  }
  if (static_cast<int>(dictlines_.size()) >= maxdictlines) {
    // Full: refuse further lines instead of overwriting the last record
    // that the index still points at.
    if (!dictfullreported_) diagnostic("TOO MANY WORDS\n");
    dictfullreported_ = true;
    return;
  }
  const int number = static_cast<int>(dictlines_.size());
  if (line.keyword == ".pos") {
    const std::string& classname = line.words[0];
    const std::string& base = line.words[1];
    int classnum = 0;
    // A new class name is added to classlist_; if the list refuses it the class number is 0, for
    // which only the base is indexed.
    if (!classlist_.findword(classname, classnum)) {
      if (classlist_.addword(classname)) classlist_.findword(classname, classnum);
      else classnum = 0;
    }
    line.classnum = classnum;
    std::vector<found> readings;
    // If lookup already reads the base from a .pos line of the same class name, the new line is a
    // duplicate and is dropped.
    lookup(base, 10, readings);
    for (const found& f : readings) {
      if (f.line >= 0 && dictlines_[f.line].keyword == ".pos" &&
          dictlines_[f.line].words[0] == classname) {
        diagnostic("line " + std::to_string(number) + ": Ignoring duplicate entry " + classname +
                   " " + base + "\n");
        return;
      }
    }
    std::string message;
    // The class name also becomes a speech name for speechof and speechis; a refusal is reported
    // but the line is kept.
    if (!speechlist_.addword(classname, &message)) diagnostic(message);
    dictlines_.push_back(std::move(line));
    const dataline& stored = dictlines_.back();
    // Each distinct form enters the index once: a line whose forms repeat
    // a word (put, put, ...) is still one line of that word's chain.
    const int fields = fieldsofclass(classnum);
    std::vector<std::string> entered;
    // Field p is words[p + 1], so p 0 is the base itself. For a verb class, "walk * * * * * * * *
    // *" indexes walk, walked, walking, walks and walker; rule fields without an ending give the
    // base and are skipped.
    for (int p = 0; p < fields && p + 1 < static_cast<int>(stored.words.size()); ++p) {
      const std::string& field = stored.words[p + 1];
      std::string form = field;
      if (field == "*") {
        form = makeform(base, classnum, p);
        if (form == base) continue;
      }
      if (std::find(entered.begin(), entered.end(), form) != entered.end()) continue;
      entered.push_back(form);
      enterform(form, number);
    }
    ++dictwords_;
    return;
  }
  if (line.keyword == ".abbr") {
    if (abbrfirst_ < 0) abbrfirst_ = number;
    abbrlast_ = number;
  } else if (line.keyword == ".insub") {
    if (insubfirst_ < 0) insubfirst_ = number;
    insublast_ = number;
  }
  dictlines_.push_back(std::move(line));
}

// Collects up to max readings of word. The slot's lines may belong to other words sharing the
// hash, so each .pos line is tested field by field. Form numbers index formnames_ as formis reads
// them: a verb base is 1, its fields 1 to 8 give 2 to 9, field 9 gives 18 and its plural 19; class
// 4 gives 11 to 13 and 17, class 5 gives 14 to 16.
int chatknowledge::lookup(const std::string& word, int max, std::vector<found>& out) {
  out.clear();
  if (!dictloaded_ && dictlines_.empty()) return 0;
  auto add = [&](std::string root, int speech, int form, int line) {
    if (static_cast<int>(out.size()) < max) out.push_back(found{reading{speech, form, std::move(root)}, line});
  };
  const indexslot& slot = index_[wordhash(word)];
  std::vector<int> chainlines;
  if (slot.chain > 0) {
    // The walk goes from the newest node down; a rising next pointer is reported and ends it, so a
    // bad chain cannot loop.
    for (int node = slot.chain; node > 0; node = nodes_[node].next) {
      chainlines.push_back(nodes_[node].line);
      if (nodes_[node].next > node) {
        diagnostic("Index " + std::to_string(node) + " has greater olink " +
                   std::to_string(nodes_[node].next) + "\n");
        break;
      }
    }
  } else if (slot.line >= 0) {
    chainlines.push_back(slot.line);
  }
  for (int l : chainlines) {
    if (static_cast<int>(out.size()) >= max) break;
    const dataline& line = dictlines_[l];
    if (line.comment() || line.keyword != ".pos" || line.words.size() < 2) continue;
    const int cls = line.classnum;
    const int speech = speechof(line.words[0]);
    const std::string& base = line.words[1];
    auto field = [&](int p) -> const std::string* {
      return p + 1 < static_cast<int>(line.words.size()) ? &line.words[p + 1] : nullptr;
    };
    // A field matches when it is the word, or when it is "*" and the rule
    // of its position makes the word.
    auto matches = [&](int p, bool byrule) {
      const std::string* f = field(p);
      if (!f) return false;
      // A "*" counts only where byrule allows it; for verbs that is positions 1, 2 and 5, the ones
      // makeform has an ending for.
      if (*f == "*") return byrule && makeform(base, cls, p) == word;
      return *f == word;
    };
    if (isverbclass(cls)) {
      if (base == word) add(base, speech, 1, l);
      for (int p = 1; p <= 8; ++p) {
        if (matches(p, p == 1 || p == 2 || p == 5)) add(base, speech, p + 1, l);
      }
      const std::string* f9 = field(9);
      if (f9) {
        // The field 9 word reads under .vnoun with itself as root, and its plural reads with base
        // plus er as root.
        if ((*f9 == "*" && joinword(base, "er") == word) || (*f9 != "*" && *f9 == word)) {
          add(word, speechof(".vnoun"), 18, l);
        }
        if ((*f9 == "*" && joinword(base, "ers") == word) ||
            (*f9 != "*" && joinword(*f9, "s") == word)) {
          add(joinword(base, "er"), speechof(".vnoun"), 19, l);
        }
      }
    } else if (cls == 4) {
      // Only the first matching adjective form is read; the ly form reads as .adverb with the word
      // itself as root.
      if (base == word) add(word, speech, 11, l);
      if (matches(1, true)) add(base, speech, 12, l);
      else if (matches(2, true)) add(base, speech, 13, l);
      else if (matches(3, true)) add(word, speechof(".adverb"), 17, l);
    } else if (cls == 5) {
      if (base == word) add(word, speech, 14, l);
      if (matches(1, true)) add(base, speech, 15, l);
      if (joinword(base, "'s") == word) add(base, speech, 16, l);
    } else if (cls == 7) {
      if (joinword(base, "'s") == word) add(base, speech, 16, l);
      else if (base == word) add(word, speech, 0, l);
    } else {
      if (base == word) add(word, speech, 0, l);
    }
  }
  // Unless the first reading is already a proper noun, a word that begins a stored fact reads as
  // one: with a trailing 's its stem is checked and gets form 16, otherwise the word gets form 14;
  // neither has a dictionary line.
  std::string stem = word;
  if (static_cast<int>(out.size()) < max &&
      (out.empty() || !speechis(out[0].r.speech, ".pnoun"))) {
    if (word.size() > 2 && stripsuffix(word, "'s", stem)) {
      if (isfactname(stem)) add(stem, speechof(".pnoun"), 16, -1);
    } else if (isfactname(word)) {
      add(word, speechof(".pnoun"), 14, -1);
    }
  }
  // An unknown word still gets one reading with speech 0 and form 0, so once data exists and max
  // is above 0 the count is never 0.
  if (out.empty()) add(stem, 0, 0, -1);
  return static_cast<int>(out.size());
}

// max is capped to fit the array, nothing is read before the dictionary has loaded, and entries
// past the returned count are left unchanged.
int chatknowledge::lookupword(const std::string& word, int max, std::array<reading, 10>& out) {
  if (!dictloaded_) return 0;
  if (max > 10) max = 10;
  std::vector<found> readings;
  lookup(word, max, readings);
  for (size_t i = 0; i < readings.size(); ++i) out[i] = readings[i].r;
  return static_cast<int>(readings.size());
}

int chatknowledge::speechof(const std::string& classname) {
  int position = 0;
  if (speechlist_.findword(classname, position)) return position;
  diagnostic("error, speech not found " + classname + "\n");
  return 0;
}

bool chatknowledge::speechis(int speech, std::string_view name) const {
  return speech >= 0 && speech < speechlist_.size() && speechlist_.getword(speech) == name;
}

bool chatknowledge::formis(int form, std::string_view name) const {
  return form >= 0 && form < formnames_.size() && formnames_.getword(form) == name;
}

bool chatknowledge::isabbrev(std::string_view token) const {
  if (abbrfirst_ < 0) return false;
  for (int l = abbrfirst_; l <= abbrlast_; ++l) {
    const dataline& line = dictlines_[l];
    if (!line.words.empty() && line.words[0] == token) return true;
  }
  return false;
}

// The first matching line's remaining words are appended to out; true means a line matched, even
// one with no further words.
bool chatknowledge::insubst(const std::string& word, wordlist& out) const {
  if (insubfirst_ < 0) return false;
  for (int l = insubfirst_; l <= insublast_; ++l) {
    const dataline& line = dictlines_[l];
    if (line.comment() || line.words.empty() || line.words[0] != word) continue;
    for (size_t i = 1; i < line.words.size(); ++i) out.addword(line.words[i]);
    return true;
  }
  return false;
}

// Teaches a word: builds a .pos line, skips a word its class already has, rewrites dict.txt in the
// user's data folder with the line appended and only then adds it to the live dictionary, so
// readdict loads the same word next run.
bool chatknowledge::appendword(const std::string& word, const std::string& classname) {
  if (word.empty() || classname.empty()) return false;
  // The word comes from a conversation: it must be one plain word.
  for (char c : word) {
    // A blank would split the word into extra fields, and a "*" would read as a rule form.
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '*') return false;
  }
  std::string text;
  std::string stem;
  if (classname == ".noun") {
    // A noun ending in s is taken as a plural: cats gives ".pos .noun cat cats", while dog gives
    // "dog *", whose rule form is dogs.
    if (word.size() > 1 && stripsuffix(word, "s", stem)) text = ".pos .noun " + stem + " " + word;
    else text = ".pos .noun " + word + " *";
  } else if (classname == ".verb" || classname == ".verbi" || classname == ".verbd") {
    text = ".pos " + classname + " " + word + " * * * * * * * * *";
  } else if (classname == ".adj") {
    text = ".pos .adj " + word + " * * *";
  } else {
    text = ".pos " + classname + " " + word;
  }
  // A word already known in this class is not written again.
  std::vector<found> known;
  lookup(word, 10, known);
  for (const found& f : known) {
    if (f.line >= 0 && dictlines_[f.line].keyword == ".pos" &&
        dictlines_[f.line].words[0] == classname) {
      return false;
    }
  }
  const std::filesystem::path user = host_ ? host_->userdatafolder() : std::filesystem::path();
  if (user.empty()) {
    diagnostic("Can't open dictionary: no per-user data folder\n");
    return false;
  }
  const std::filesystem::path path = user / "dict.txt";
  std::string bytes;
  std::error_code ec;
  // A missing file starts empty; one that exists but can't be read stops the write, so its
  // contents are not overwritten.
  if (std::filesystem::exists(path, ec) && !platform::readwholefile(path, bytes)) {
    diagnostic("Can't open dictionary " + path.string() + "\n");
    return false;
  }
  if (!bytes.empty() && bytes.back() != '\n') bytes += '\n';
  bytes += text + "\n";
  std::filesystem::create_directories(user, ec);
  std::string error;
  if (!platform::writefilesafely(path, bytes, &error)) {
    diagnostic("Can't open dictionary " + path.string() + ": " + error + "\n");
    return false;
  }
  adddictline(text, "learned word");
  return true;
}

}  // namespace chatresponder
