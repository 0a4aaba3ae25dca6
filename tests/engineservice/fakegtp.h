// A scripted GTP program for the engine service's tests: a small shell
// script that logs every command line it receives and answers from a
// table of rules "prefix|answer" (first match wins, "= " otherwise).
// Special answers: @hang (never answers), @exit (ends at once), @flood
// (writes 300 kB to standard error, then "= "), @slow (waits a second,
// then "= D4").
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engineservice/enginehost.h"

namespace fakegtp {

inline const char* script = R"(#!/bin/sh
log="$1"; rules="$2"
while IFS= read -r line; do
  printf '%s\n' "$line" >> "$log"
  reply="= "
  while IFS='|' read -r prefix answer; do
    case "$line" in "$prefix"*) reply="$answer"; break;; esac
  done < "$rules"
  case "$reply" in
    @hang) sleep 600;;
    @exit) exit 0;;
    @flood) head -c 300000 /dev/zero | tr '\0' e >&2; printf '= \n\n';;
    @slow) sleep 1; printf '= D4\n\n';;
    *) printf '%s\n\n' "$reply";;
  esac
  [ "$line" = quit ] && exit 0
done
)";

class program {
 public:
  // A fake in its own folder under `base`, named `name`.
  program(const std::filesystem::path& base, const std::string& name,
          const std::vector<std::pair<std::string, std::string>>& rules) {
    folder_ = base / name;
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "fakegtp.sh") << script;
    std::ofstream out(folder_ / "rules");
    for (const auto& [prefix, answer] : rules) {
      out << prefix << '|' << answer << '\n';
    }
  }

  engineservice::gtpprogram configuration() const {
    return {"sh fakegtp.sh " + (folder_ / "log").string() + " rules", folder_.string()};
  }

  // The command lines received so far.
  std::vector<std::string> log() const {
    std::vector<std::string> lines;
    std::ifstream in(folder_ / "log");
    std::string line;
    while (std::getline(in, line)) {
      lines.push_back(line);
    }
    return lines;
  }

  // Waits up to `limit` until the log holds at least `count` lines.
  std::vector<std::string> waitlog(std::size_t count,
                                   std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) const {
    auto deadline = std::chrono::steady_clock::now() + limit;
    std::vector<std::string> lines = log();
    while (lines.size() < count && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      lines = log();
    }
    return lines;
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace fakegtp
