// The word-sequence record every step of the responder works on: a whole
// line of chat, one sentence cut from it, a reply being built, a fact or a
// fact pattern.
//
// Per word it keeps the dictionary's readings (at most 5), the reading the
// grammar chose, and five phrase marks (one per nesting level). Only the
// words move when words are inserted or removed; the per-word data of the
// other positions stays where it is, and callers rely on that.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace chatresponder {

// One interpretation of a word: a class (speech index), a form code and
// the root word.
struct reading {
  int speech = 0;
  int form = 0;
  std::string root;
};

struct sentence {
  // 200 words is far more than one line of chat (180 words at most from
  // the tokenizer) or one reply needs.
  static constexpr int maxwords = 200;
  static constexpr int maxreadings = 5;
  static constexpr int levels = 5;

  sentence();

  bool shout = false;
  int count = 0;
  std::string kind = ".unknown";
  std::string from;
  std::string to;
  std::vector<std::string> words;
  std::vector<int> nreadings;
  std::vector<std::array<reading, maxreadings>> readings;
  std::vector<reading> chosen;
  std::vector<std::array<int, levels>> marks;
  int nbindings = 0;
  std::vector<int> bindings;

  void reset();
  void insertword(int position, const std::string& word);
  void setword(int position, const std::string& word);
  void removewords(int first, int last);
  void addbinding(int position);
};

// Copies source words first..last into the target from `position` on,
// with their readings, chosen readings and marks.
void copywords(const sentence& source, int first, int last, sentence& target, int position);

}  // namespace chatresponder
