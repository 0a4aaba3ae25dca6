// Fuzz target of the joseki library's two files. The first byte picks the
// form:
//   even  the library text (".jlb"): read, written and read back to the
//         same text; its compact form, when it builds, passes its check and
//         reads back from its "joseki.c" text unchanged;
//   odd   the compact form's "joseki.c" text: read; a stream that passes
//         the check is taken by the engine and every node is walked.

#include <string>
#include <vector>

#include "engine/knowledge/joseki.h"
#include "fuzzinput.h"
#include "records/josekicompact.h"
#include "records/jostree.h"

namespace {

void roundtripcompact(const records::josekicompact& compact) {
  using fuzzinput::check;
  const std::string text = records::formatjosekic(compact);
  records::josekicompact back;
  std::string error;
  check(records::parsejosekic(text, back, error), "written joseki.c refused", error);
  check(back.stream == compact.stream && back.xymap == compact.xymap, "joseki.c round trip differs");
}

// Every node reachable by first child and next sibling; each node is
// visited at most as often as the stream has bytes, so a loop shows.
void walkstream() {
  const int length = knowledge::josekilength();
  std::vector<int> pending{knowledge::josekifirstchild(0)};
  std::vector<int> visits(static_cast<size_t>(length) + 1, 0);
  long long steps = 0;
  while (!pending.empty()) {
    const int offset = pending.back();
    pending.pop_back();
    if (offset == 0) continue;
    fuzzinput::check(offset > 0 && offset < length, "walk left the stream");
    if (++visits[static_cast<size_t>(offset)] > 1) continue;  // shared children are walked once
    fuzzinput::check(++steps <= length, "walk does not end");
    int column = 0, row = 0;
    knowledge::decodenodepoint(offset, column, row);
    knowledge::josekiattribute(offset);
    knowledge::josekinodetype(offset);
    pending.push_back(knowledge::josekinextsibling(offset));
    pending.push_back(knowledge::josekifirstchild(offset));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using fuzzinput::check;
  if (size == 0) return 0;
  const std::string_view text = fuzzinput::astext(data + 1, size - 1);
  std::string error;
  if ((data[0] & 1) == 0) {
    // The trees are large; each run reads into the same two.
    static records::jostree first, second;
    if (!first.readjosekitext(text, error)) return 0;
    const std::string written = first.josekitext();
    check(second.readjosekitext(written, error), "written library refused", error + "\n" + written);
    check(second.josekitext() == written, "library round trip differs", written);
    records::josekicompact compact;
    if (first.buildcompact(compact, error)) {
      check(records::validatejosekistream(compact).empty(), "built compact form fails its check");
      roundtripcompact(compact);
    }
    return 0;
  }
  records::josekicompact compact;
  if (!records::parsejosekic(text, compact, error)) return 0;
  roundtripcompact(compact);
  if (!knowledge::setjosekistream(compact.stream, compact.xymap.data(), &error)) return 0;
  walkstream();
  return 0;
}
