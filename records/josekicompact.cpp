/*
 * Checks, prints and reads back a compact joseki library, which is a byte stream holding a tree
 * depth-first plus a 62-entry point map. decode reads one node: an optional marker byte, then a
 * code byte whose low six bits pick a point through the map or through a raw point byte that
 * follows. When the top bits are 0xC0, an attribute byte follows, and its 0x20 bit adds a
 * three-byte jump. validatejosekistream walks the whole stream with decode, then checks every
 * jump. formatjosekic writes the map and stream as C array source, and parsejosekic reads that
 * text back.
 */
#include "records/josekicompact.h"

#include <cstdio>
#include <cstdlib>

namespace records {

namespace {

// Both nibbles must lie in 1 to 15, so 0x35 passes while 0x30 and 0x05 fail.
bool goodpointbyte(int b) { return (b >> 4) >= 1 && (b >> 4) <= 15 && (b & 15) >= 1 && (b & 15) <= 15; }

// Builds the fault text with the offset appended, for example "bad raw point byte at offset 17";
// longer text is cut to fit the buffer.
std::string fault(const char* what, size_t offset) {
  char text[120];
  std::snprintf(text, sizeof text, "%s at offset %zu", what, offset);
  return text;
}

// One decoded node: where it starts (its marker, if any), its code byte,
// attribute and jump, and the offset after its own bytes.
struct shape {
  size_t start = 0, code = 0, end = 0;
  int top = 0;          // bits 6-7 of the code byte
  int attribute = 0;    // 0 when none
  size_t jump = 0;      // first child by jump, 0 when none
};

// Decodes the node at offset; "" or the fault.
std::string decode(const uint8_t* s, size_t length, const uint8_t* map, size_t offset, shape& out) {
  out = shape();
  out.start = offset;
  size_t at = offset;
  if (at >= length) return fault("node beyond the stream", at);
  // The marker byte, when present, is skipped, so start and code differ by one; jumps are later
  // checked against start.
  if (s[at] == JOSEKIMARKER) ++at;
  if (at >= length) return fault("marker at the end of the stream", at);
  out.code = at;
  const int code = s[at] & 0x3F;
  out.top = s[at] & 0xC0;
  ++at;
  if (code == JOSEKIMARKER) return fault("point code 62 in a node", out.code);
  if (code == JOSEKIRAWPOINT) {
    if (at >= length) return fault("raw point byte missing", at);
    if (!goodpointbyte(s[at])) return fault("bad raw point byte", at);
    ++at;
  } else if (!goodpointbyte(map[code])) {
    return fault("point code without a map entry", out.code);
  }
  if (out.top == 0xC0) {
    if (at >= length) return fault("attribute byte missing", at);
    out.attribute = s[at++];
    if (out.attribute & 0x20) {
      if (at + 3 > length) return fault("jump offset cut short", at);
      // The jump is big-endian, so bytes 01 02 03 give 0x010203, which is 66051.
      out.jump = (static_cast<size_t>(s[at]) << 16) | (static_cast<size_t>(s[at + 1]) << 8) | s[at + 2];
      at += 3;
    }
  }
  out.end = at;
  return {};
}

}  // namespace

std::string validatejosekistream(const uint8_t* s, size_t length, const uint8_t* map) {
  if (length == 0 || s == nullptr) return "empty stream";
  if (s[0] != 0) return "byte 0 is not 0";
  // Jumps hold only 24 bits, so a longer stream could not be addressed.
  if (length >= (1u << 24)) return "stream too long";
  // A lone byte 0 is a root with no children and is accepted.
  if (length == 1) return {};
  // The stream is the depth-first encoding of the root's children: every
  // node lies inline exactly once, so one pass in stream order meets each
  // node start; the stack holds, per open level, whether a sibling is still
  // owed after the subtree being read.
  std::vector<uint8_t> nodestart(length, 0);
  std::vector<size_t> jumps;
  std::vector<char> owed;  // one entry per open sibling list: a sibling follows
  size_t at = 1;
  bool expectnode = true;
  while (expectnode) {
    shape n;
    std::string why = decode(s, length, map, at, n);
    if (!why.empty()) return why;
    nodestart[n.start] = 1;
    at = n.end;
    bool inlinechildren = false, sibling = false;
    // Top bits 0x00 mean children follow with no sibling after; 0x40 means a leaf ending its list;
    // 0x80 means children and then a sibling. For 0xC0, attribute bit 0x80 gives a sibling, 0x20
    // reaches the children by jump, and 0x10 means no children.
    switch (n.top) {
      case 0x00: inlinechildren = true; break;
      case 0x40: break;
      case 0x80: inlinechildren = true; sibling = true; break;
      default:
        sibling = (n.attribute & 0x80) != 0;
        if (n.attribute & 0x20) {
          jumps.push_back(n.jump);
        } else if (!(n.attribute & 0x10)) {
          inlinechildren = true;
        }
        break;
    }
    // For example, a 0x80 node pushes 1, so once its subtree closes, its sibling is read next.
    if (inlinechildren) {
      owed.push_back(sibling ? 1 : 0);
      continue;  // the first child follows
    }
    if (sibling) continue;  // the sibling follows at once
    // The list ends: close levels until one owes a sibling.
    expectnode = false;
    // Example: byte 0, then a 0x00 node (pushes 0), then a 0x40 leaf. The pop finds 0, so the walk
    // ends, and the stream length must then be exactly 3 plus any point bytes.
    while (!owed.empty()) {
      const char more = owed.back();
      owed.pop_back();
      if (more) {
        expectnode = true;
        break;
      }
    }
    if (!expectnode && at != length) return fault("bytes after the last node", at);
    if (expectnode && at >= length) return fault("sibling list runs off the stream", at);
  }
  // Jumps are checked only after the pass because they may point forward. Offset 0 is the header
  // byte, not a node.
  for (size_t j : jumps) {
    if (j == 0 || j >= length || !nodestart[j]) return fault("jump to no node start", j);
  }
  return {};
}

std::string formatjosekic(const josekicompact& compact) {
  std::string out = "/* Computer generated source code for initializing joseki library */\n";
  char line[96];
  // The count is written here so that parsejosekic can compare it with the number of bytes it
  // reads.
  std::snprintf(line, sizeof line, "unsigned int numjosbytestmp = %zu;\n", compact.stream.size());
  out += line;
  out += "unsigned char xymaptmp[62] = {\n";
  for (uint8_t b : compact.xymap) {
    std::snprintf(line, sizeof line, "%d,\n", b);
    out += line;
  }
  std::snprintf(line, sizeof line, "};\n\nunsigned char jlib2tmp[%zu] = {\n", compact.stream.size());
  out += line;
  for (uint8_t b : compact.stream) {
    std::snprintf(line, sizeof line, "%d,\n", b);
    out += line;
  }
  out += "};\n";
  return out;
}

namespace {

// Reads the numbers between the "{" after `from` and the next "}".
bool readarray(std::string_view text, size_t& from, std::vector<long>& values, std::string& error) {
  const size_t open = text.find('{', from);
  if (open == std::string_view::npos) {
    error = "array opening brace missing";
    return false;
  }
  const size_t close = text.find('}', open);
  if (close == std::string_view::npos) {
    error = "array closing brace missing";
    return false;
  }
  size_t at = open + 1;
  while (at < close) {
    const char c = text[at];
    if (c == ',' || c == ' ' || c == '\n' || c == '\r' || c == '\t') {
      ++at;
      continue;
    }
    if (c < '0' || c > '9') {
      error = "bad character in an array";
      return false;
    }
    long v = 0;
    while (at < close && text[at] >= '0' && text[at] <= '9') {
      v = v * 10 + (text[at] - '0');
      if (v > 255) {
        error = "array value above 255";
        return false;
      }
      ++at;
    }
    values.push_back(v);
  }
  from = close + 1;
  return true;
}

}  // namespace

// The count, map and stream must appear in that order, since each search starts where the last one
// ended. compact is written only after every check passes; the stream's node structure is not
// checked here.
bool parsejosekic(std::string_view text, josekicompact& compact, std::string& error) {
  const std::string_view countkey = "numjosbytestmp =";
  size_t at = text.find(countkey);
  if (at == std::string_view::npos) {
    error = "byte count missing";
    return false;
  }
  at += countkey.size();
  while (at < text.size() && text[at] == ' ') ++at;
  long count = 0;
  size_t digits = 0;
  // At most nine digits are read, so the count cannot overflow a long.
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 9) {
    count = count * 10 + (text[at++] - '0');
    ++digits;
  }
  if (digits == 0 || count < 1) {
    error = "bad byte count";
    return false;
  }
  const size_t mapat = text.find("xymaptmp[62]", at);
  if (mapat == std::string_view::npos) {
    error = "point map missing";
    return false;
  }
  std::vector<long> map;
  size_t from = mapat;
  if (!readarray(text, from, map, error)) return false;
  if (map.size() != JOSEKIMAPSIZE) {
    error = "point map does not hold 62 bytes";
    return false;
  }
  const size_t streamat = text.find("jlib2tmp[", from);
  if (streamat == std::string_view::npos) {
    error = "stream missing";
    return false;
  }
  std::vector<long> bytes;
  from = streamat;
  if (!readarray(text, from, bytes, error)) return false;
  if (static_cast<long>(bytes.size()) != count) {
    error = "stream length differs from its count";
    return false;
  }
  for (int i = 0; i < JOSEKIMAPSIZE; ++i) compact.xymap[static_cast<size_t>(i)] = static_cast<uint8_t>(map[static_cast<size_t>(i)]);
  compact.stream.assign(bytes.begin(), bytes.end());
  return true;
}

}  // namespace records
