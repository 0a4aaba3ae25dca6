/*
 * Pending text lives in function-local statics under one mutex; taking the text swaps it out and
 * leaves it empty.
 */
#include "engine/board/enginetext.h"

#include <mutex>

namespace board {

int enginemode = 0;

namespace {

std::mutex& textlock() {
  static std::mutex lock;
  return lock;
}

std::string& pending() {
  static std::string text;
  return text;
}

}  // namespace

void addenginetext(std::string_view text) {
  std::lock_guard<std::mutex> guard(textlock());
  pending().append(text);
}

void addenginetext(const char* text) {
  // A null pointer adds nothing.
  if (text != nullptr) addenginetext(std::string_view(text));
}

std::string takeenginetext() {
  std::lock_guard<std::mutex> guard(textlock());
  std::string out;
  out.swap(pending());
  return out;
}

// Returns a copy and leaves the pending text in place.
std::string peekenginetext() {
  std::lock_guard<std::mutex> guard(textlock());
  return pending();
}

}  // namespace board
