// Asks GNU Go, run as a GTP program, a list of commands: how the tests see
// what another reader makes of a record we saved.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/process.h"

namespace gamewindow {

inline constexpr const char* gnugo = "/usr/games/gnugo";

// One reply for each command answered, without its blank closing line;
// fewer (none when the program cannot start) when GNU Go stops answering.
inline std::vector<std::string> askgnugo(const std::vector<std::string>& commands) {
  platform::childprocess program;
  std::string error;
  std::vector<std::string> replies;
  if (!program.start({gnugo, "--mode", "gtp"}, std::filesystem::temp_directory_path(), &error)) return replies;
  const auto deadline = platform::childprocess::clock::now() + std::chrono::seconds(20);
  for (const std::string& command : commands) {
    if (!program.write(command + "\n", deadline)) break;
    std::string reply, line;
    char c;
    while (program.readbyte(c, deadline) == platform::childprocess::readstatus::byte) {
      if (c == '\n') {
        if (line.empty() && !reply.empty()) break;
        reply += line + "\n";
        line.clear();
      } else if (c != '\r') {
        line += c;
      }
    }
    replies.push_back(reply);
  }
  program.stop();
  return replies;
}

}  // namespace gamewindow
