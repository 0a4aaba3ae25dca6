// What the chat responder needs from the program around it.
//
// The responder never opens a window or picks a folder itself: message
// boxes, the two data folders, diagnostics, the clock and the random
// numbers all come through this interface, so the desktop program answers
// them with its user-interface service and tests answer them directly.
//
// Called on the user-interface thread only, from inside the responder.
#pragma once

#include <filesystem>
#include <string>

namespace chatresponder {

class responderhost {
 public:
  virtual ~responderhost() = default;

  // A message the user must see (a missing data file). The program shows
  // it in a message box; it must not block the caller for long in tests.
  virtual void showmessage(const std::string& text) = 0;

  // The folder holding the shipped data files (dict.txt, parse.txt,
  // resps.txt, facts.txt).
  virtual std::filesystem::path programdatafolder() const = 0;

  // The per-user data folder: learned words and facts and the talk log
  // are written here and nowhere else. Empty means "nowhere to write".
  virtual std::filesystem::path userdatafolder() const = 0;

  // Diagnostics and data-file errors: one or more lines of text. The
  // default prints them to the standard output.
  virtual void diagnostic(const std::string& text);

  // Seconds on a clock that only moves forward; the default is the
  // steady clock. Used for the per-conversation reply limit.
  virtual double nowseconds() const;
};

}  // namespace chatresponder
