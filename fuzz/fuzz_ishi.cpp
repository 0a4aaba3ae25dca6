// Fuzz target of the Ishi .go reader: any bytes read without a crash, a
// hang or a sanitizer report, as a game file and as a problem set; a record
// that reads is written and read back, and the moves and shape of the two
// trees must be the same.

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

const records::movenode* nextinorder(const records::movenode* node) {
  if (node->haschildren()) return node->firstchild;
  while (!node->isroot()) {
    if (node->nextsibling != node->parent->firstchild) return node->nextsibling;
    node = node->parent;
  }
  return nullptr;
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
  std::string written;
  records::writeishiheader(first, written);
  records::gametree second(19, records::RULESJAPANESE, true, 0);
  if (!records::readrecordtext(second, written, "fuzz.go", 1, records::PROBLEMNONE)) {
    std::fprintf(stderr, "written record refused:\n%s\n", written.c_str());
    std::abort();
  }
  const records::movenode* a = first.root();
  const records::movenode* b = second.root();
  for (; a && b; a = nextinorder(a), b = nextinorder(b)) {
    if (a->move.value != b->move.value || a->haschildren() != b->haschildren()) break;
  }
  if (a || b) {
    std::fprintf(stderr, "round trip differs in moves or shape; written:\n%s\n", written.c_str());
    std::abort();
  }
  return 0;
}
