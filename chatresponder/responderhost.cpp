/*
 * Gives the host defaults: diagnostics are written to standard output and flushed at once, and
 * time is read from the steady clock in seconds.
 */
#include "chatresponder/responderhost.h"

#include <chrono>
#include <cstdio>

namespace chatresponder {

void responderhost::diagnostic(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

double responderhost::nowseconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace chatresponder
