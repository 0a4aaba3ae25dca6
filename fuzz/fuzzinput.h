// Helpers shared by the fuzz targets: one input cut into several pieces
// (the files or messages a reader takes together), a scratch folder of the
// process's own for readers that only read files, and the report of a
// broken invariant.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzinput {

// Pieces of the input are separated by this line; seeds are plain files
// with the separator written between their parts.
inline constexpr std::string_view separator = "\n%%%%\n";

inline std::vector<std::string_view> pieces(std::string_view text, size_t most) {
  std::vector<std::string_view> out;
  while (out.size() + 1 < most) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) break;
    out.push_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  out.push_back(text);
  return out;
}

inline std::string_view astext(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// A fresh folder for this process, made once, emptied on every call and
// removed when the process ends; in shared memory where the machine has
// it, since the safe file writer flushes every file to its disk.
class scratchfolder {
 public:
  explicit scratchfolder(const char* name)
      : path_((std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                           : std::filesystem::temp_directory_path()) /
              ("brovan-fuzz-" + std::string(name) + "-" + std::to_string(::getpid()))) {}
  ~scratchfolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& fresh() const {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    std::filesystem::create_directories(path_, ec);
    return path_;
  }

 private:
  std::filesystem::path path_;
};

inline const std::filesystem::path& scratch(const char* name) {
  static const scratchfolder folder(name);
  return folder.fresh();
}

inline void writebytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readbytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A broken invariant: say which, with what it was about, and stop so the
// fuzzer keeps the input.
[[noreturn]] inline void fail(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "%s\n%.*s\n", what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

inline void check(bool condition, const char* what, std::string_view detail = {}) {
  if (!condition) fail(what, detail);
}

}  // namespace fuzzinput
