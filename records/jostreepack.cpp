// The joseki library's compact form: the point map and the byte stream.
#include <algorithm>
#include <utility>

#include "records/jostree.h"

namespace records {

namespace {

// The stream never grows past this; the offsets of jumps have 24 bits and
// the engine's library is a few tens of kilobytes.
constexpr size_t PACKLIMIT = 199900;

}  // namespace

bool jostree::buildcompact(josekicompact& out, std::string& error) {
  out = josekicompact();
  for (int i = 0; i < nextjos_; ++i) node(i).setpackoffset(0);
  // The point map: the 62 most used point bytes, ties to the lower byte.
  int counts[256] = {};
  for (int i = 1; i < nextjos_; ++i) ++counts[node(i).pointbyte()];
  for (int entry = 0; entry < JOSEKIMAPSIZE; ++entry) {
    int best = -1;
    for (int b = 0; b < 256; ++b)
      if (counts[b] > 0 && (best < 0 || counts[b] > counts[best])) best = b;
    if (best < 0) break;
    out.xymap[static_cast<size_t>(entry)] = static_cast<uint8_t>(best);
    counts[best] = 0;
  }
  std::vector<uint8_t>& s = out.stream;
  s.assign(1, 0);
  // Depth first with our own stack: a node's first child is encoded right
  // after it, its next sibling after the child's whole subtree.
  std::vector<std::pair<int, int>> tasks;  // node, the mover its parent leaves
  if (node(0).firstchild() != 0) tasks.push_back({node(0).firstchild(), 0});
  while (!tasks.empty()) {
    const auto [index, parentmover] = tasks.back();
    tasks.pop_back();
    if (s.size() >= PACKLIMIT) {
      error = "convert error - not enough bytes.";
      return false;
    }
    josekinode& n = node(index);
    n.setpackoffset(static_cast<uint32_t>(s.size()));
    const int colourbit = n.flags() & 0x10;
    if (colourbit == parentmover) s.push_back(JOSEKIMARKER);
    const int mover = n.moverflip() ? 0x10 - colourbit : colourbit;
    int code = JOSEKIRAWPOINT;
    for (int e = 0; e < JOSEKIMAPSIZE; ++e) {
      if (out.xymap[static_cast<size_t>(e)] == n.pointbyte()) {
        code = e;
        break;
      }
    }
    const size_t codeat = s.size();
    s.push_back(static_cast<uint8_t>(code));
    if (code == JOSEKIRAWPOINT) s.push_back(static_cast<uint8_t>(n.pointbyte()));
    const int sibling = n.nextsibling(), child = n.firstchild();
    const int attributes = n.flags() & 0x4F;
    const bool childdone = child != 0 && node(child).packoffset() != 0;
    // The jump's parity: whether the colour marking at the shared list is
    // to be read inverted for this parent.
    auto jump = [&](int attribute) {
      const josekinode& c = node(child);
      bool parity = (c.flags() & 0x10) == colourbit;
      if (n.moverflip()) parity = !parity;
      if (s[c.packoffset()] == JOSEKIMARKER) parity = !parity;
      s.push_back(static_cast<uint8_t>(attribute | 0x20 | (parity ? 0x10 : 0)));
      s.push_back(static_cast<uint8_t>(c.packoffset() >> 16));
      s.push_back(static_cast<uint8_t>(c.packoffset() >> 8));
      s.push_back(static_cast<uint8_t>(c.packoffset()));
    };
    bool inlinechild = false;
    if (attributes == 0 && sibling == 0 && child == 0) {
      s[codeat] |= 0x40;
    } else if (attributes == 0 && sibling == 0) {
      if (childdone) {
        s[codeat] |= 0xC0;
        jump(0);
      } else {
        inlinechild = true;
      }
    } else if (attributes == 0 && child != 0) {
      if (childdone) {
        s[codeat] |= 0xC0;
        jump(0x80);
      } else {
        s[codeat] |= 0x80;
        inlinechild = true;
      }
    } else {
      s[codeat] |= 0xC0;
      int attribute = attributes;
      if (sibling != 0) attribute |= 0x80;
      if (child == 0) {
        s.push_back(static_cast<uint8_t>(attribute | 0x10));
      } else if (childdone) {
        jump(attribute);
      } else {
        s.push_back(static_cast<uint8_t>(attribute));
        inlinechild = true;
      }
    }
    if (sibling != 0) tasks.push_back({sibling, parentmover});
    if (inlinechild) tasks.push_back({child, mover});
  }
  const std::string why = validatejosekistream(out);
  if (!why.empty()) {
    error = "compact form fails its check: " + why;
    return false;
  }
  return true;
}

}  // namespace records
