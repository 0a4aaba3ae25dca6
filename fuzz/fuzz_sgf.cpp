// Fuzz target of the SGF reader: any bytes read without a crash, a hang or
// a sanitizer report; a record that reads is written and read back, and the
// two trees must be the same.

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <string_view>

#include "records/filedispatch.h"
#include "records/gametree.h"
#include "records/sgf.h"
#include "records/sgfcompare.h"
#include "records/sgfparse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  records::sgfgame game;
  records::scansgfgame(text, 2, game);
  records::countsgfgames(text);

  records::gametree first(19, records::RULESJAPANESE, true, 0);
  if (!records::readrecordtext(first, text, "fuzz.sgf", 1, records::PROBLEMNONE)) return 0;
  std::string written;
  records::writesgf(first, written);
  records::gametree second(19, records::RULESJAPANESE, true, 0);
  const bool again = records::readrecordtext(second, written, "fuzz.sgf", 1, records::PROBLEMNONE);
  const std::string difference = again ? records::comparerecords(first, second) : "refused";
  if (!difference.empty()) {
    std::fprintf(stderr, "round trip differs: %s\nwritten:\n%s\n", difference.c_str(), written.c_str());
    std::abort();
  }
  return 0;
}
