// A responder host for tests: a program folder (the shipped data or a
// fixture), a fresh per-user folder, recorded messages and diagnostics,
// and a clock the test moves.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "chatresponder/responderhost.h"

namespace chatresponder::testing {

// The process id and a counter keep folders apart across processes running at once and across
// calls in one process. Anything left from an earlier run is removed first.
inline std::filesystem::path freshfolder(const std::string& name) {
  static std::atomic<int> counter{0};
  auto folder = std::filesystem::temp_directory_path() /
                ("brovan_chat_" + name + "_" + std::to_string(::getpid()) + "_" +
                 std::to_string(counter++));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// Binary mode writes the text byte for byte, with no newline translation.
inline void writetext(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// A missing file gives an empty string, because the stream fails and both iterators compare equal.
inline std::string readtext(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class testhost : public responderhost {
 public:
  // With no user folder given, the host makes one and owns it. ownsuser_ is declared before user_,
  // so it is set before user_'s initialiser reads it.
  explicit testhost(std::filesystem::path program, std::filesystem::path user = {})
      : program_(std::move(program)),
        ownsuser_(user.empty()),
        user_(ownsuser_ ? freshfolder("user") : std::move(user)) {}
  // The error_code overload keeps the destructor from throwing when removal fails.
  ~testhost() override {
    std::error_code ec;
    if (ownsuser_) std::filesystem::remove_all(user_, ec);
  }

  void showmessage(const std::string& text) override { messages.push_back(text); }
  std::filesystem::path programdatafolder() const override { return program_; }
  std::filesystem::path userdatafolder() const override { return user_; }
  // Diagnostics are appended with no separator, so tests search them for substrings.
  void diagnostic(const std::string& text) override { diagnostics += text; }
  double nowseconds() const override { return now; }

  std::vector<std::string> messages;
  std::string diagnostics;
  // Tests move the clock forward themselves; it starts at 1000 seconds.
  double now = 1000.0;

 private:
  std::filesystem::path program_;
  bool ownsuser_;
  std::filesystem::path user_;
};

}  // namespace chatresponder::testing
