// Runs a command line for the tool tests and answers what it wrote on its
// standard output.
#pragma once

#include <cstdio>
#include <string>

inline std::string commandoutput(const std::string& command) {
  std::string output;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) output.append(buffer, n);
    ::pclose(p);
  }
  return output;
}
