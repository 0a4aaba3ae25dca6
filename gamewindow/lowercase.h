// ASCII lower case for file names and record texts: extensions and the
// words of results and overtime compare without regard to case.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace gamewindow {

inline std::string lowercase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace gamewindow
