// ASCII lower case for file names and record texts: extensions and the
// words of results and overtime compare without regard to case.
#pragma once

#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>

namespace gamewindow {

inline std::string lowercase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The extension of a path without its dot, in lower case ("" when none).
inline std::string lowercaseextension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  if (!extension.empty() && extension[0] == '.') extension.erase(0, 1);
  return lowercase(extension);
}

}  // namespace gamewindow
