// Fuzz target of the message file ("parlo.txt"): any bytes are indexed,
// and every page and line asked of them gives a text (the line's or an
// error text) without a crash or a sanitizer report; a message used as a
// format takes its arguments safely.

#include <string>

#include "engine/board/messages.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using fuzzinput::check;
  const std::filesystem::path& folder = fuzzinput::scratch("messages");
  fuzzinput::writebytes(folder / "parlo.txt", fuzzinput::astext(data, size));
  board::openmessages(folder.string() + "/");
  const int pages = board::messagemaxpage();
  check(pages >= -1 && pages < board::MAXPAGES, "page count outside the index");
  for (int page = -1; page <= pages + 1; ++page) {
    for (int line = -1; line < 12; ++line) {
      const std::string text = board::getstring(page, line);
      board::formatmessage(text, {42LL, std::string("name"), 7LL});
      board::formatmessage(text, {});
    }
  }
  board::getstring(board::MAXPAGES, 0);
  board::getstring(0, 1 << 20);
  board::closemessages();
  return 0;
}
