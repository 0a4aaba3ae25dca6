// Finding the SGF records a command-line tool is given: a folder stands for
// every record under it, a file for itself.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace tools {

// True for a name ending in ".sgf" in any letter case.
inline bool issgfname(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".sgf";
}

// Every SGF record under folder, at any depth, sorted by path. A folder that
// cannot be read, or stops being readable part way, gives what was found.
inline std::vector<std::filesystem::path> sgffilesunder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind;
    if (it->is_regular_file(kind) && issgfname(it->path())) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Adds what a command-line argument names: the records under a folder, or
// the file itself whatever its name.
inline void addrecordpath(const std::filesystem::path& path, std::vector<std::filesystem::path>& files) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    const auto found = sgffilesunder(path);
    files.insert(files.end(), found.begin(), found.end());
  } else {
    files.push_back(path);
  }
}

}  // namespace tools
