/*
 * Implements the lock-guarded engine text, the line-ending conversion for the status pane, and the
 * label set's bounded store and its hand-over.
 */
#include "engineservice/results.h"

#include <cstdint>

#include "engineservice/enginehost.h"

namespace engineservice {

void enginetext::add(std::string_view text) {
  std::lock_guard guard(lock_);
  text_.append(text);
}

std::string enginetext::take() {
  std::lock_guard guard(lock_);
  std::string text;
  // Swapping hands the buffer out and leaves text_ empty in one step under the lock.
  text.swap(text_);
  return text;
}

bool enginetext::empty() {
  std::lock_guard guard(lock_);
  return text_.empty();
}

void enginetext::clear() {
  std::lock_guard guard(lock_);
  text_.clear();
}

std::string viewtext(std::string_view text) {
  std::string out;
  // Reserves room for the text plus up to 100 inserted carriage returns.
  out.reserve(text.size() + 101);
  int converted = 0;
  for (char c : text) {
    if (c == '\0') {
      break;
    }
    if (c == '\n' && converted < 100) {
      // A line that already ends in CR LF keeps its one carriage return.
      if (out.empty() || out.back() != '\r') {
        out += '\r';
      }
      ++converted;
    }
    out += c;
  }
  return out;
}

void labelset::set(int point, std::string_view text) {
  // The unsigned cast folds negative points into this range test: -1 becomes 65535 and is ignored.
  if (static_cast<std::uint16_t>(point) > 360) {
    return;
  }
  labels_[static_cast<std::uint16_t>(point)] = std::string(text);
  changed_ = true;
}

std::vector<std::string> labelset::take() {
  std::vector<std::string> labels(labelcount);
  labels.swap(labels_);
  changed_ = false;
  return labels;
}

}  // namespace engineservice
