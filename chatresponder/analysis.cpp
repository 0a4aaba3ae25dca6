// Tokenizing a line of chat, preparing it for matching, cutting it into
// sentences, and the diagnostic dump of a sentence.
#include <cctype>
#include <cstdio>

#include "chatresponder/knowledge.h"

namespace chatresponder {

namespace {

// splitwords reads at most 299 characters of a line and collects at most 180 words; the sentence
// then keeps at most sentence::maxwords of them.
constexpr int maxlinechars = 299;
constexpr int maxlinewords = 180;

bool isalnumbyte(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

// Spaces and tabs separate words, and a line end or NUL ends the text. A word is built from
// letters, digits, apostrophes and bytes of 0x80 and above, and from '*' only once three words are
// out. For "Hi, bob" the result is "Hi", ",", "bob", unless "Hi," is an abbreviation.
void chatknowledge::splitwords(sentence& s, const std::string& text) const {
  std::vector<std::string> out;
  std::string word;
  bool building = false;
  auto finish = [&](std::string w) {
    if (static_cast<int>(out.size()) < maxlinewords) out.push_back(std::move(w));
  };
  const size_t length = text.size() < static_cast<size_t>(maxlinechars) ? text.size() : maxlinechars;
  for (size_t i = 0; i < length && static_cast<int>(out.size()) < maxlinewords; ++i) {
    const char c = text[i];
    if (c == '\n' || c == '\r' || c == '\0') break;
    if (c == ' ' || c == '\t') {
      if (building) finish(word);
      word.clear();
      building = false;
      continue;
    }
    const bool wordchar =
        isalnumbyte(c) || c == '\'' || (c == '*' && out.size() >= 3) ||
        static_cast<unsigned char>(c) >= 0x80;  // letters of other languages in UTF-8
    if (wordchar) {
      // Characters past 299 are dropped, but the word goes on until a separator.
      if (word.size() < static_cast<size_t>(maxlinechars)) word += c;
      building = true;
      continue;
    }
    // Punctuation: an abbreviation keeps it, anything else ends the word
    // and the character becomes a word of its own.
    if (building) {
      std::string withc = word + c;
      if (isabbrev(withc)) {
        finish(withc);
      } else {
        finish(word);
        finish(std::string(1, c));
      }
    } else {
      finish(std::string(1, c));
    }
    word.clear();
    building = false;
  }
  if (building) finish(word);
  s.count = 0;
  for (const std::string& w : out) {
    if (s.count >= sentence::maxwords) break;
    s.words[s.count++] = w;
  }
}

sentence chatknowledge::makesentence(const std::string& from, const std::string& to,
                                     const std::string& text) const {
  sentence s;
  s.from = from;
  s.to = to;
  splitwords(s, text);
  return s;
}

// Each word's readings are stored in order, with the first reading serving as the main one in the
// checks that follow.
void chatknowledge::lookupall(sentence& s) {
  std::array<reading, 10> found;
  for (int i = 0; i < s.count; ++i) {
    int n = lookupword(s.words[i], sentence::maxreadings, found);
    s.nreadings[i] = n;
    for (int r = 0; r < n; ++r) s.readings[i][r] = found[r];
  }
}

void chatknowledge::analyseline(sentence& s, bool insubs) {
  for (int i = 0; i < s.count; ++i) {
    for (char& c : s.words[i]) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (insubs) {
    for (int i = 0; i < s.count; ++i) {
      wordlist subs;
      if (!insubst(s.words[i], subs) || subs.size() == 0) continue;
      if (subs.getword(0) == ".null") {
        s.removewords(i, i);
        continue;  // the word moving into place i is not examined
      }
      s.words[i] = subs.getword(0);
      for (int k = 1; k < subs.size(); ++k) s.insertword(i + k, subs.getword(k));
    }
  }
  // The '{' test comes after substitution, so it sees the word that replaced the original first
  // word.
  if (s.count > 0 && !s.words[0].empty() && s.words[0][0] == '{') s.kind = ".lresp";
  // Every slot is cleared, not only those in use, so nothing is left over from an earlier, longer
  // line.
  for (int i = 0; i < sentence::maxwords; ++i) {
    s.chosen[i] = reading{};
    s.marks[i] = {};
  }
  lookupall(s);
  const int last = s.count - 1;
  const bool endsineos = last >= 0 && s.nreadings[last] > 0 &&
                         speechis(s.readings[last][0].speech, ".eos");
  // When the last word's first reading is not ".eos", a "." is added and looked up, so "hello
  // there" becomes "hello there ."; a full sentence gets no such ending.
  if (!endsineos && s.count < sentence::maxwords) {
    const int at = s.count;
    s.words[at].assign(1, '.');
    s.count = at + 1;
    std::array<reading, 10> found;
    int n = lookupword(".", sentence::maxreadings, found);
    s.nreadings[at] = n;
    for (int r = 0; r < n; ++r) s.readings[at][r] = found[r];
    s.chosen[at] = reading{};
    s.marks[at] = {};
  }
}

// position is the first word of the next sentence. A sentence ends at the first word whose first
// reading is ".eos", or at the last word when there is none. With "hi . how are you ." the calls
// give "hi ." and then "how are you .", and the third call returns false.
bool chatknowledge::nextsentence(const sentence& line, int& position, sentence& out) const {
  if (position >= line.count - 1) return false;
  out.reset();
  out.from = line.from;
  out.to = line.to;
  out.shout = line.shout;
  int last = line.count - 1;
  for (int i = position; i < line.count; ++i) {
    if (line.nreadings[i] > 0 && speechis(line.readings[i][0].speech, ".eos")) {
      last = i;
      break;
    }
  }
  copywords(line, position, last, out, 0);
  position = last + 1;
  return true;
}

// Only the first eight words are shown, each cut or padded to eight characters. A block of
// readings is printed for each reading index held by at least one of those words.
std::string chatknowledge::dumpsentence(const sentence& s) const {
  std::string out;
  const int n = s.count < 8 ? s.count : 8;
  auto cell = [&](const std::string& text) {
    if (text.empty()) {
      out += "         ";
    } else {
      char buffer[16];
      std::snprintf(buffer, sizeof buffer, "%-8.8s ", text.c_str());
      out += buffer;
    }
  };
  out += s.kind + " from " + s.from + "\n";
  for (int i = 0; i < n; ++i) cell(s.words[i]);
  out += "\n\nPossibles:\n";
  for (int r = 0; r < sentence::maxreadings; ++r) {
    bool any = false;
    for (int i = 0; i < n; ++i) any = any || s.nreadings[i] > r;
    if (!any) break;
    for (int i = 0; i < n; ++i) cell(s.nreadings[i] > r ? s.readings[i][r].root : "");
    out += "\n";
    for (int i = 0; i < n; ++i) cell(s.nreadings[i] > r ? speechname(s.readings[i][r].speech) : "");
    out += "\n";
    for (int i = 0; i < n; ++i) cell(s.nreadings[i] > r ? formname(s.readings[i][r].form) : "");
    out += "\n";
  }
  out += "speech:\n";
  for (int i = 0; i < n; ++i) cell(s.chosen[i].root);
  out += "\n";
  for (int i = 0; i < n; ++i) cell(speechname(s.chosen[i].speech));
  out += "\n";
  for (int i = 0; i < n; ++i) cell(s.chosen[i].form == 0 ? "" : formname(s.chosen[i].form));
  out += "\n\nPhrases:\n";
  for (int level = 0; level < sentence::levels; ++level) {
    for (int i = 0; i < n; ++i) {
      // A mark of 0, or one beyond the phrase names, is shown blank.
      const int mark = s.marks[i][level];
      cell(mark == 0 || mark >= phrasenames_.size() ? "" : phrasenames_.getword(mark));
    }
    out += "\n";
  }
  return out;
}

}  // namespace chatresponder
