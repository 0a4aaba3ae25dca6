// The joseki stream: loading, the one validity check, the node walks.
#include <cstring>

#include "engine/board/enginetext.h"
#include "engine/knowledge/joseki.h"
#include "engine/knowledge/knowledge.h"
#include "platform/safefile.h"
#include "records/josekicompact.h"

namespace knowledge {

std::string josekiloaderror;

namespace {

// Byte 0 alone: a library without moves.
std::vector<uint8_t> stream{0};
uint8_t pointmap[records::JOSEKIMAPSIZE] = {};

int streamlength() { return static_cast<int>(stream.size()); }

}  // namespace

// Validation happens before anything is installed. On refusal, the stream falls back to the
// one-byte empty library and the point map is zeroed, so the stream and the map are only ever
// replaced together.
bool setjosekistream(const std::vector<uint8_t>& bytes, const uint8_t* xymap, std::string* error) {
  const std::string why = records::validatejosekistream(bytes.data(), bytes.size(), xymap);
  if (!why.empty()) {
    stream.assign(1, 0);
    std::memset(pointmap, 0, sizeof pointmap);
    if (error != nullptr) *error = why;
    return false;
  }
  stream = bytes;
  std::memcpy(pointmap, xymap, sizeof pointmap);
  return true;
}

// The three steps short-circuit, so `why` holds the reason from the first step that failed. The
// stream is reset here as well, because a failure in reading or parsing never reaches
// setjosekistream.
bool loadjoseki(const std::string& path) {
  std::string text, why;
  records::josekicompact compact;
  bool good = platform::readwholefile(path, text, &why) && records::parsejosekic(text, compact, why) &&
              setjosekistream(compact.stream, compact.xymap.data(), &why);
  if (!good) {
    stream.assign(1, 0);
    josekiloaderror = why;
    board::addenginetext("Joseki library " + path + " not loaded: " + why + "\n");
    return false;
  }
  josekiloaderror.clear();
  return true;
}

// A program folder is required, so an unset folder never leads to a relative path that would
// resolve against the working directory.
void usebuiltinjoseki() {
  if (programfolder().empty()) {
    // Never a file of whatever folder the process happens to run in.
    stream.assign(1, 0);
    josekiloaderror = "no program folder";
    board::addenginetext("Joseki library joseki.c not loaded: no program folder\n");
    return;
  }
  loadjoseki(programfolder() + "joseki.c");
}

// The length is never below 1, because byte 0 (the root) always exists.
int josekilength() { return streamlength(); }
const uint8_t* josekibytes() { return stream.data(); }

// Offset 0 is the root and never counts as marked. Offsets outside the stream answer false instead
// of being read.
bool josekimarked(int offset) {
  return offset > 0 && offset < streamlength() && stream[static_cast<size_t>(offset)] == records::JOSEKIMARKER;
}

// A marker byte stands just before a node's code byte. For example, offset 5 holding the marker
// gives code byte 6, and an unmarked offset comes back unchanged.
int josekicodebyte(int offset) { return josekimarked(offset) ? offset + 1 : offset; }

namespace {

// The offset after the code byte and its point byte.
int afterpoint(int code) { return (stream[static_cast<size_t>(code)] & 0x3F) == records::JOSEKIRAWPOINT ? code + 2 : code + 1; }

}  // namespace

// Only a code byte whose top two bits are both set (0xC0) is followed by an attribute byte, which
// comes after the point byte or bytes. Every other code, the root and any out-of-range offset
// answer 0.
int josekiattribute(int offset) {
  const int code = josekicodebyte(offset);
  if (code < 0 || code >= streamlength() || code == 0) return 0;
  if ((stream[static_cast<size_t>(code)] & 0xC0) != 0xC0) return 0;
  return stream[static_cast<size_t>(afterpoint(code))];
}

// The node type is the low four bits of the attribute, so a node without an attribute has type 0.
int josekinodetype(int offset) { return josekiattribute(offset) & 15; }

// The child is chosen by the top two bits of the code byte. 0x40 has no child. 0x00 and 0x80 have
// the child directly after the point. 0xC0 reads the attribute: bit 0x20 gives an absolute offset,
// bit 0x10 means no child, and otherwise the child follows the attribute. Any result outside
// 1..length-1 becomes 0.
int josekifirstchild(int offset) {
  const int code = josekicodebyte(offset);
  if (code < 0 || code >= streamlength()) return 0;
  const int top = stream[static_cast<size_t>(code)] & 0xC0;
  int child = 0;
  if (code == 0) {
    child = 1;  // the root's children start after byte 0
  } else if (top == 0x40) {
    return 0;
  } else if (top != 0xC0) {
    child = afterpoint(code);
  } else {
    const int at = afterpoint(code);
    const int attribute = stream[static_cast<size_t>(at)];
    if (attribute & 0x20) {
      // The three bytes after the attribute form a big-endian offset. For example, 0x00 0x01 0x2C
      // gives child offset 300.
      child = (stream[static_cast<size_t>(at) + 1] << 16) | (stream[static_cast<size_t>(at) + 2] << 8) | stream[static_cast<size_t>(at) + 3];
    } else if (attribute & 0x10) {
      return 0;
    } else {
      child = at + 1;
    }
  }
  return child > 0 && child < streamlength() ? child : 0;
}

// Only a 0x80 code, or a 0xC0 code whose attribute has bit 0x80, can have a following sibling.
// Every other node answers 0 at once. The walk then keeps a balance: 0x80 codes and attribute bit
// 0x80 add one, while 0x40 codes and attribute bits 0x30 subtract one. The offset reached when the
// balance falls to zero or below is the sibling.
int josekinextsibling(int offset) {
  int at = josekicodebyte(offset);
  if (at <= 0 || at >= streamlength()) return 0;
  const int first = stream[static_cast<size_t>(at)];
  if ((first & 0xC0) == 0x00 || (first & 0xC0) == 0x40) return 0;
  if ((first & 0xC0) == 0xC0 && !(stream[static_cast<size_t>(afterpoint(at))] & 0x80)) return 0;
  int sum = 0;
  while (at < streamlength()) {
    // A marker byte is not a node, so it is stepped over before the code byte is read.
    if (stream[static_cast<size_t>(at)] == records::JOSEKIMARKER) ++at;
    if (at >= streamlength()) return 0;
    const int byte = stream[static_cast<size_t>(at)];
    int next = afterpoint(at);
    switch (byte & 0xC0) {
      case 0x80: ++sum; break;
      case 0x40: --sum; break;
      case 0xC0: {
        const int attribute = stream[static_cast<size_t>(next)];
        ++next;
        if (attribute & 0x80) ++sum;
        if (attribute & 0x30) --sum;
        // A node with bit 0x20 carries a three-byte child offset after its attribute, which must
        // be skipped to reach the next node.
        if (attribute & 0x20) next += 3;
        break;
      }
      default: break;
    }
    at = next;
    if (sum <= 0) return at < streamlength() ? at : 0;
  }
  return 0;
}

// The offset must be the code byte itself, not a marker. A full marker byte, the root and
// out-of-range offsets give column 0 and row 0.
void decodenodepoint(int offset, int& column, int& row) {
  column = row = 0;
  if (offset <= 0 || offset >= streamlength()) return;
  const int code = stream[static_cast<size_t>(offset)] & 0x3F;
  if (code == records::JOSEKIMARKER && stream[static_cast<size_t>(offset)] == records::JOSEKIMARKER) return;
  // The high nibble of the point is the column and the low nibble is the row. For example, 0x35
  // gives column 3 and row 5.
  const int point = code == records::JOSEKIRAWPOINT ? stream[static_cast<size_t>(offset) + 1] : pointmap[code];
  column = point >> 4;
  row = point & 15;
}

}  // namespace knowledge
