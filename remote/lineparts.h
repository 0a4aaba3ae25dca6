// Small readers of the server's text lines, shared by the client's files.
// Every reader stays inside its text: a short line gives an empty word or
// the fallback, never a read past its end.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace remote::lineparts {

inline bool beginswith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

inline bool holds(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

inline bool isdigit(char c) { return c >= '0' && c <= '9'; }

// The next word of `text` from `pos` with the given separators; empty when none.
inline std::string_view nextword(std::string_view text, std::size_t& pos, std::string_view separators) {
  while (pos < text.size() && separators.find(text[pos]) != std::string_view::npos) ++pos;
  const std::size_t start = pos;
  while (pos < text.size() && separators.find(text[pos]) == std::string_view::npos) ++pos;
  return text.substr(start, pos - start);
}

inline std::string_view dropleadingblanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

// The leading number of a text, or `fallback` when it does not begin with a digit.
inline int leadingnumber(std::string_view text, int fallback) {
  if (text.empty() || !isdigit(text.front())) return fallback;
  long value = 0;
  for (char c : text) {
    if (!isdigit(c)) break;
    value = std::min(value * 10 + (c - '0'), 1000000000L);
  }
  return static_cast<int>(value);
}

// The text from `offset` on, empty when the text is shorter.
inline std::string_view from(std::string_view text, std::size_t offset) {
  return offset < text.size() ? text.substr(offset) : std::string_view();
}

// The value of a statistics label: after the label and one more
// character, leading blanks removed; empty on a short line.
inline std::string labelvalue(std::string_view text, std::string_view label) {
  return std::string(dropleadingblanks(from(text, label.size() + 1)));
}

// A name from the server as it may appear in a document name: letters,
// digits and "_" only, at most 32 characters; "unknown" when nothing is left.
inline std::string plainname(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (out.size() >= 32) break;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isdigit(c) || c == '_') out.push_back(c);
  }
  return out.empty() ? std::string("unknown") : out;
}

}  // namespace remote::lineparts
