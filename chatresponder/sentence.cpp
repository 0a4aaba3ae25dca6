/*
 * Fixed-capacity word sequences. The constructor sizes every per-word vector to maxwords once. The
 * editing methods move only the words array: they clear the chosen reading of each slot they write
 * and leave readings and marks where they were. copywords follows each insertword with explicit
 * copies of the per-word data, so a copied word arrives with its readings and marks.
 */
#include "chatresponder/sentence.h"

namespace chatresponder {

sentence::sentence()
    : words(maxwords),
      nreadings(maxwords, 0),
      readings(maxwords),
      chosen(maxwords),
      marks(maxwords, std::array<int, levels>{}),
      bindings(maxwords, 0) {}

void sentence::reset() {
  shout = false;
  count = 0;
  kind = ".unknown";
  nbindings = 0;
  for (int i = 0; i < maxwords; ++i) {
    nreadings[i] = 0;
    marks[i] = {};
  }
}

void sentence::insertword(int position, const std::string& word) {
  // A position at maxwords-1 or beyond, or one past count, would open a gap or leave no room, so
  // it is ignored.
  if (position < 0 || position >= maxwords - 1 || position > count) return;
  // Example: count 3, insert at 1 moves words 2 and 1 up to 3 and 2, and count becomes 4. When
  // full, the last word is dropped and count stays.
  int last = count < maxwords ? count : maxwords - 1;
  for (int i = last; i > position; --i) words[i] = words[i - 1];
  words[position] = word;
  chosen[position] = reading{};
  if (count < maxwords) ++count;
}

void sentence::setword(int position, const std::string& word) {
  if (position < 0 || position >= maxwords - 1) return;
  words[position] = word;
  chosen[position] = reading{};
}

void sentence::removewords(int first, int last) {
  if (first < 0) first = 0;
  if (last >= count) last = count - 1;
  if (first > last) return;
  int gone = last - first + 1;
  for (int i = first; i + gone < count; ++i) words[i] = words[i + gone];
  count -= gone;
}

void sentence::addbinding(int position) {
  if (nbindings < maxwords) bindings[nbindings++] = position;
}

void copywords(const sentence& source, int first, int last, sentence& target, int position) {
  for (int i = first; i <= last && i < source.count; ++i) {
    if (position >= sentence::maxwords - 1 || position > target.count) break;
    target.insertword(position, source.words[i]);
    // Overwrites the data that insertword left in place at this position.
    target.chosen[position] = source.chosen[i];
    target.nreadings[position] = source.nreadings[i];
    target.readings[position] = source.readings[i];
    target.marks[position] = source.marks[i];
    ++position;
  }
}

}  // namespace chatresponder
