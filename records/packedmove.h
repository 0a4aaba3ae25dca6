// The 16-bit move of the game records.
//
// Every tree node, setup stone, board mark and board-model list entry holds
// one packedmove; it is also how a move travels between the game window, the
// engine service and the engine. Layout of the word:
//   bits 0-4   x       column, 0 = leftmost
//   bits 5-9   y       row, 0 = top row
//   bits 10-11 kind    MOVEPOINT, MOVEPASS or MOVENONE (3 is never produced)
//   bits 12-13 colour  0 black, 1 white, 2 no colour (or, in board lists,
//                      the content of the point: 2 empty)
//   bits 14-15 always 0
// x and y mean something only for kind point. The board size is not part of
// the value: every conversion that needs it takes it as an argument.
//
// A plain value type: copy freely, use from any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace records {

inline constexpr int MOVEPOINT = 0;
inline constexpr int MOVEPASS = 1;
inline constexpr int MOVENONE = 2;

inline constexpr int BLACK = 0;
inline constexpr int WHITE = 1;
inline constexpr int NOCOLOUR = 2;  // also "empty" as the content of a point

// The engine's point numbers for "no point" and "pass" (y * size + x otherwise).
inline constexpr int NOSQUARE = 361;
inline constexpr int PASSPOINT = 362;

// The move every record, command and buffer starts with: kind none, no colour.
inline constexpr uint16_t EMPTYMOVE = 0x2800;

struct packedmove {
  uint16_t value = EMPTYMOVE;

  constexpr packedmove() = default;
  constexpr explicit packedmove(uint16_t v) : value(v) {}

  constexpr int x() const { return value & 0x1f; }
  constexpr int y() const { return (value >> 5) & 0x1f; }
  constexpr int kind() const { return (value >> 10) & 3; }
  constexpr int colour() const { return (value >> 12) & 3; }

  constexpr void setx(int x) { value = uint16_t((value & ~0x001f) | (x & 0x1f)); }
  constexpr void sety(int y) { value = uint16_t((value & ~0x03e0) | ((y & 0x1f) << 5)); }
  constexpr void setkind(int kind) { value = uint16_t((value & ~0x0c00) | ((kind & 3) << 10)); }
  constexpr void setcolour(int colour) { value = uint16_t((value & ~0x3000) | ((colour & 3) << 12)); }
  constexpr void setxy(int x, int y) {
    setx(x);
    sety(y);
  }
  constexpr void reset() { value = EMPTYMOVE; }
  constexpr void clearhighbits() { value &= 0x3fff; }

  constexpr bool ispoint() const { return kind() == MOVEPOINT; }
  constexpr bool ispass() const { return kind() == MOVEPASS; }
  constexpr bool isnone() const { return kind() == MOVENONE || kind() == 3; }
  // Same x and y (what board marks and stone lists compare).
  constexpr bool samepoint(packedmove other) const { return x() == other.x() && y() == other.y(); }

  static constexpr packedmove make(int x, int y, int colour, int kind) {
    packedmove m(0);
    m.setxy(x, y);
    m.setcolour(colour);
    m.setkind(kind);
    return m;
  }
  static constexpr packedmove point(int x, int y, int colour) { return make(x, y, colour, MOVEPOINT); }
  static constexpr packedmove pass(int colour) { return make(0, 0, colour, MOVEPASS); }
  static constexpr packedmove none(int colour) { return make(0, 0, colour, MOVENONE); }

  // Whole-value equality; bits 14-15 are always 0, so this is samemove.
  constexpr bool operator==(const packedmove &) const = default;
};

// True when x, y, colour and kind all agree.
constexpr bool samemove(packedmove a, packedmove b) { return (a.value & 0x3fff) == (b.value & 0x3fff); }

// The move a text names, with colour c: board coordinates ("D4", "q16"), the
// two SGF letters ("pd"), "pass" in any case, or the SGF pass "tt". An empty
// text is a pass. Never fails: what it cannot read is kind none.
packedmove parsemove(int size, int colour, std::string_view text);

// "D4" style board coordinates (rows counted from 1 at the bottom, no I
// column), "PASS" or "NONE"; at most four characters.
std::string movetext(packedmove move, int size);

// The two SGF letters of the move; "tt" for a pass.
std::string sgfpoint(packedmove move);

// The engine point: NOSQUARE for kind none or a point off the board,
// PASSPOINT for a pass, otherwise y * size + x.
int movepoint(packedmove move, int size);

// The way back from an engine point: PASSPOINT is a pass, a point of the
// board a point, anything else kind none.
packedmove movefrompoint(int point, int size, int colour);

}  // namespace records
