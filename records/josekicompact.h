// The compact form of the joseki library: the byte stream the engine walks
// and its 62-entry point map, and the "joseki.c" text that carries both.
//
// Stream layout (written by jostree::packjoseki, walked by the engine):
// byte 0 is 0 and no node; every node is an optional marker byte 62 (the
// node is played by the side that its parent's move does not hand the move
// to), a code byte (bits 0-5 a point code: 0..61 an index into the map, 63
// a raw point byte follows; bits 6-7: 00 inline children and no sibling,
// 0x40 a leaf without sibling, 0x80 inline children then a sibling after
// the subtree, 0xC0 an attribute byte follows), the raw point byte, the
// attribute byte (bit 7 sibling follows, bit 6 mirror reset, bit 5 jump:
// three big-endian offset bytes of the first child follow, bit 4 with bit
// 5 colour parity of the jump target, bit 4 alone no children, bits 0-3 the
// node type) and the offset bytes.
//
// validatejosekistream is the one check of a stream: the tool runs it
// before it writes, the engine before it uses a stream. A stream it passes
// can be walked by first child and next sibling without leaving it.
//
// Pure functions, any thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace records {

inline constexpr int JOSEKIMAPSIZE = 62;
inline constexpr uint8_t JOSEKIMARKER = 62;
inline constexpr uint8_t JOSEKIRAWPOINT = 63;

struct josekicompact {
  std::vector<uint8_t> stream{0};
  std::array<uint8_t, JOSEKIMAPSIZE> xymap{};
};

// "" when the stream is sound, else the reason (with the offset).
std::string validatejosekistream(const uint8_t* stream, size_t length, const uint8_t* xymap);
inline std::string validatejosekistream(const josekicompact& compact) {
  return validatejosekistream(compact.stream.data(), compact.stream.size(), compact.xymap.data());
}

// The "joseki.c" text of a compact form.
std::string formatjosekic(const josekicompact& compact);
// Reads a "joseki.c" text; false with the reason when it is not one. The
// stream is not validated here.
bool parsejosekic(std::string_view text, josekicompact& compact, std::string& error);

}  // namespace records
