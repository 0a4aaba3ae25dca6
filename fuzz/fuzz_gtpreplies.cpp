// Fuzz target of the replies of an outside GTP program: the bytes it
// writes are read response by response as the engine service reads them,
// and each accepted response is taken as the answer to genmove on both
// board sizes. Whatever arrives, a response is at most one line, and a
// move taken from it is a point of the board, a pass, a resignation or no
// move at all.

#include <string>

#include "engineservice/gocommand.h"
#include "engineservice/gtpengine.h"
#include "fuzzinput.h"
#include "records/packedmove.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using fuzzinput::check;
  using reader = engineservice::gtpresponsereader;
  const std::string_view bytes = fuzzinput::astext(data, size);
  size_t at = 0;
  while (at < bytes.size()) {
    reader response;
    reader::state state = reader::state::reading;
    while (at < bytes.size() && state == reader::state::reading) state = response.take(bytes[at++]);
    const std::string& text = response.response();
    const size_t lineend = text.find('\n');
    check(lineend == std::string::npos || lineend + 1 == text.size(), "a response of more than one line", text);
    check(text.find('\r') == std::string::npos && text.find('\t') == std::string::npos,
          "a response keeps a carriage return or a tab", text);
    if (state != reader::state::accepted) continue;
    check(text[0] == '=', "an accepted response without '='", text);
    for (const int size : {9, 19}) {
      for (const int colour : {0, 1}) {
        const std::uint16_t value = engineservice::gtpgenmovereply(text, size, colour);
        if (value == engineservice::emptymove) continue;
        const records::packedmove move(value);
        if (move.ispoint()) {
          check(move.x() < size && move.y() < size, "a genmove reply off the board", text);
          check(move.colour() == colour, "a genmove reply of the other colour", text);
        }
      }
    }
  }
  return 0;
}
