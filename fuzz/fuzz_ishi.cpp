// Fuzz target of the Ishi .go reader: any bytes read without a crash, a
// hang or a sanitizer report, as a game file and as a problem set; a record
// that reads is written and read back, and the two trees must be the same
// (blanks at the end of a comment paragraph aside: the reader adds a joining
// blank to a short line and none to a long one, and the writer rewraps, so
// those may come and go, as the writer's notes say). The game comment (GC),
// which the format holds only as part of the root comment, is left out.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "records/filedispatch.h"
#include "records/gametree.h"
#include "records/ishi.h"
#include "records/sgfcompare.h"

namespace {

records::movenode* nextinorder(records::movenode* node) {
  if (node->haschildren()) return node->firstchild;
  while (!node->isroot()) {
    if (node->nextsibling != node->parent->firstchild) return node->nextsibling;
    node = node->parent;
  }
  return nullptr;
}

void trimparagraphends(records::gametree& tree) {
  for (records::movenode* node = tree.root(); node; node = nextinorder(node)) {
    std::string& c = node->comment;
    std::string out;
    for (size_t i = 0; i < c.size(); ++i) {
      if (c[i] == '\r' && i + 1 < c.size() && c[i + 1] == '\n') {
        while (!out.empty() && out.back() == ' ') out.pop_back();
      }
      out += c[i];
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    c = out;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  {
    records::gametree problem(19, records::RULESJAPANESE, true, 0);
    records::readrecordtext(problem, text, "fuzz.prb", 2, records::PROBLEMISHI);
  }
  records::gametree first(19, records::RULESJAPANESE, true, 0);
  if (!records::readrecordtext(first, text, "fuzz.go", 1, records::PROBLEMNONE)) return 0;
  first.setproperty("GC", "");
  std::string written;
  records::writeishiheader(first, written);
  records::gametree second(19, records::RULESJAPANESE, true, 0);
  if (!records::readrecordtext(second, written, "fuzz.go", 1, records::PROBLEMNONE)) {
    std::fprintf(stderr, "written record refused:\n%s\n", written.c_str());
    std::abort();
  }
  trimparagraphends(first);
  trimparagraphends(second);
  const std::string difference = records::comparerecords(first, second);
  if (!difference.empty()) {
    std::fprintf(stderr, "round trip differs: %s\nwritten:\n%s\n", difference.c_str(), written.c_str());
    std::abort();
  }
  return 0;
}
