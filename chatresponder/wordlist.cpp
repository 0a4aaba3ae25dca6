/*
 * Fixed word lists and small string helpers. Words fill the slots in the order added, with "***"
 * in the slot after the last. findword and addword therefore scan only up to that marker. addword
 * writes the new word over the marker and moves the marker one slot on, which is why 50 slots hold
 * 49 words.
 */
#include "chatresponder/wordlist.h"

namespace chatresponder {

wordlist::wordlist() { slot_[0] = endmarker; }

bool wordlist::findword(std::string_view word, int& position) const {
  for (int i = 0; i < slots; ++i) {
    if (slot_[i] == word) {
      position = i;
      return true;
    }
    // The scan stops at the marker and never reads the stale slots beyond it.
    if (slot_[i] == endmarker) break;
  }
  // Position 0 is also a real position, so callers must test the result.
  position = 0;
  return false;
}

bool wordlist::addword(std::string_view word, std::string* message) {
  // The marker is met first, so adding "***" changes nothing.
  for (int i = 0; i < slots; ++i) {
    if (slot_[i] == word) return true;
    if (slot_[i] == endmarker) {
      if (i < maxwords) {
        slot_[i] = std::string(word);
        slot_[i + 1] = endmarker;
        count_ = i + 1;
        return true;
      }
      if (message) *message = "addword out of space for " + std::string(word) + "\n";
      return false;
    }
  }
  return false;
}

std::string wordlist::getword(int position) const {
  if (position < 0 || position >= count_) return {};
  return slot_[position];
}

unsigned wordhash(std::string_view word) {
  static constexpr unsigned shifts[3] = {0, 5, 10};
  unsigned value = 0;
  for (size_t i = 0; i < word.size(); ++i) {
    // Example: "ab" gives 97 xor (98 shifted by 5, 3136) = 3233.
    value ^= static_cast<unsigned>(static_cast<unsigned char>(word[i])) << shifts[i % 3];
  }
  return value & 0xffffu;
}

bool stripsuffix(std::string_view word, std::string_view ending, std::string& stem) {
  // The word must be strictly longer, so a word equal to the ending is not stripped. On failure
  // the stem is the whole word.
  if (word.size() > ending.size() && word.substr(word.size() - ending.size()) == ending) {
    stem = std::string(word.substr(0, word.size() - ending.size()));
    return true;
  }
  stem = std::string(word);
  return false;
}

std::string joinword(std::string_view word, std::string_view ending) {
  std::string joined = std::string(word) + std::string(ending);
  if (joined.size() > 199) joined.resize(199);
  return joined;
}

}  // namespace chatresponder
