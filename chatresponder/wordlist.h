// Small fixed word lists and the word helpers of the dictionary.
//
// A wordlist keeps at most 49 distinct words in the order they were added;
// a word's position is used elsewhere as its number (class number, speech
// index, form code, phrase index), so positions never change once given.
// Comparisons are exact and case-sensitive. 49 is enough: the lists hold
// word-class names, the twenty form names, phrase names and the few words
// of one input substitution.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace chatresponder {

inline constexpr const char* endmarker = "***";

class wordlist {
 public:
  static constexpr int slots = 50;
  static constexpr int maxwords = slots - 1;

  wordlist();

  // True with the word's position when it is in the list; false with
  // position 0 otherwise.
  bool findword(std::string_view word, int& position) const;

  // Adds the word unless it is there already. Returns false (and sets
  // `message`, when given, to the printed line) when the list is full.
  bool addword(std::string_view word, std::string* message = nullptr);

  // The word at a position; empty for a position outside the list.
  std::string getword(int position) const;

  int size() const { return count_; }

 private:
  std::array<std::string, slots> slot_;
  int count_ = 0;
};

// 16-bit hash: each byte is xor-ed in after a shift of 0, 5 or 10 bits by
// its position modulo 3; only the low 16 bits are kept.
unsigned wordhash(std::string_view word);

// The stem and whether `word` ends with `ending` (and is longer than it).
bool stripsuffix(std::string_view word, std::string_view ending, std::string& stem);

// `word` followed by `ending`, cut to 199 characters.
std::string joinword(std::string_view word, std::string_view ending);

}  // namespace chatresponder
