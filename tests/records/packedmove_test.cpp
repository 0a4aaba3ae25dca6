/*
 * These tests cover packedmove, a move packed into one word, and the conversions around it.
 * parsemove reads board coordinates (column letters with no I, row 1 at the bottom) and two-letter
 * SGF points; movetext and sgfpoint write them back; movepoint and movefrompoint map to and from
 * engine square indices. The cases below show x as the column index and y as counted from the top
 * row: D4 on 19x19 is x 3, y 15 (19 − 4), and "pd" is x 15, y 3. The bit-layout test pins each
 * field to its own bit range.
 */
#include "records/packedmove.h"

#include <gtest/gtest.h>

namespace {

using records::packedmove;
using records::parsemove;

// This is one parse expectation: the board size, the input text, and the kind, x and y that should
// result.
struct parsecase {
  int size;
  const char *text;
  int kind;
  int x;
  int y;
};

// What a text names. Kind none results keep the x and y noted here.
TEST(PackedMove, ParsesTheMoveATextNames) {
  // Passes can be written as empty or blank text, "tt" on any board size, or text that begins with
  // "pass" in any case. Text with a leading newline, trailing text, or a row outside the board
  // gives kind none.
  const parsecase cases[] = {
      {19, "D4", records::MOVEPOINT, 3, 15},
      {19, "J10", records::MOVEPOINT, 8, 9},
      {19, "T19", records::MOVEPOINT, 18, 0},
      {19, "q16", records::MOVEPOINT, 15, 3},
      {19, "  D4", records::MOVEPOINT, 3, 15},
      {19, "A1", records::MOVEPOINT, 0, 18},
      {9, "J9", records::MOVEPOINT, 8, 0},
      {19, "I5", records::MOVENONE, 8, 14},  // there is no I column
      {19, "pd", records::MOVEPOINT, 15, 3},
      {19, "aa", records::MOVEPOINT, 0, 0},
      {19, "AS", records::MOVEPOINT, 0, 18},
      {9, "ii", records::MOVEPOINT, 8, 8},
      {9, "jj", records::MOVENONE, 0, 0},  // SGF letters off a small board
      {19, "aa ", records::MOVENONE, 0, 0},
      {19, "", records::MOVEPASS, 0, 0},
      {19, "  ", records::MOVEPASS, 0, 0},
      {19, "tt", records::MOVEPASS, 0, 0},
      {19, "TT", records::MOVEPASS, 0, 0},
      {9, "tt", records::MOVEPASS, 0, 0},
      {19, "pass", records::MOVEPASS, 0, 0},
      {19, "PASS", records::MOVEPASS, 0, 0},
      {19, "Passing", records::MOVEPASS, 0, 0},
      {19, "\nD4", records::MOVENONE, 0, 0},
      {19, "D", records::MOVENONE, 0, 0},
      {19, "D x", records::MOVENONE, 0, 0},
      {19, "Handicap", records::MOVENONE, 0, 0},
      {9, "A10", records::MOVENONE, 0, 0},
      // Rows outside 1..19 name no point (they are not read as row 19).
      {19, "A0", records::MOVENONE, 0, 0},
      {19, "A25", records::MOVENONE, 0, 0},
      {19, "A-3", records::MOVENONE, 0, 0},
      {9, "A25", records::MOVENONE, 0, 0},
      {19, "A99999999999999999999", records::MOVENONE, 0, 0},
  };
  for (const parsecase &c : cases) {
    SCOPED_TRACE(std::string(c.text) + " on " + std::to_string(c.size));
    // The colour is always given as white, so every result, including pass and none, must carry
    // that colour.
    packedmove m = parsemove(c.size, records::WHITE, c.text);
    EXPECT_EQ(m.kind(), c.kind);
    EXPECT_EQ(m.colour(), records::WHITE);
    EXPECT_EQ(m.x(), c.x);
    EXPECT_EQ(m.y(), c.y);
  }
}

TEST(PackedMove, WritesBoardCoordinatesAndSgfLetters) {
  // The column letters skip I, so x 8 is J. Row 10 comes from y 9 on a board of 19 rows (19 − 9).
  EXPECT_EQ(records::movetext(packedmove::point(8, 9, 0), 19), "J10");
  EXPECT_EQ(records::movetext(packedmove::point(7, 0, 0), 19), "H19");
  EXPECT_EQ(records::movetext(packedmove::point(18, 18, 1), 19), "T1");
  EXPECT_EQ(records::movetext(packedmove::point(0, 0, 1), 9), "A9");
  EXPECT_EQ(records::movetext(packedmove::pass(0), 19), "PASS");
  EXPECT_EQ(records::movetext(packedmove(), 19), "NONE");
  EXPECT_EQ(records::sgfpoint(packedmove::point(15, 3, 0)), "pd");
  EXPECT_EQ(records::sgfpoint(packedmove::pass(1)), "tt");

  // Every point of every board size survives text and SGF letters both ways.
  for (int size = 2; size <= 19; ++size)
    for (int x = 0; x < size; ++x)
      for (int y = 0; y < size; ++y) {
        // Together these two asserts check that movetext and parsemove are inverse on every point,
        // and that sgfpoint and parsemove are as well.
        packedmove m = packedmove::point(x, y, 1);
        ASSERT_EQ(parsemove(size, 1, records::movetext(m, size)), m) << size << " " << x << " " << y;
        ASSERT_EQ(parsemove(size, 1, records::sgfpoint(m)), m) << size << " " << x << " " << y;
      }
}

TEST(PackedMove, ConvertsToEnginePointsAndBack) {
  // The engine index is y × size + x, so D4 on 19x19 maps to 15 × 19 + 3. A none move, or a point
  // off the board, maps to NOSQUARE.
  EXPECT_EQ(records::movepoint(packedmove(0x2800), 19), records::NOSQUARE);
  EXPECT_EQ(records::movepoint(packedmove::pass(0), 19), records::PASSPOINT);
  EXPECT_EQ(records::movepoint(packedmove::point(3, 15, 0), 19), 15 * 19 + 3);
  EXPECT_EQ(records::movepoint(packedmove::point(3, 5, 0), 9), 5 * 9 + 3);
  EXPECT_EQ(records::movepoint(packedmove::point(9, 0, 0), 9), records::NOSQUARE);  // off a 9x9 board
  EXPECT_EQ(records::movefrompoint(5 * 9 + 3, 9, 1), packedmove::point(3, 5, 1));
  EXPECT_EQ(records::movefrompoint(records::PASSPOINT, 9, 1), packedmove::pass(1));
  EXPECT_TRUE(records::movefrompoint(records::NOSQUARE, 19, 0).isnone());
  // 81 is one past the last square of a 9x9 board (0..80), so it converts back to none.
  EXPECT_TRUE(records::movefrompoint(81, 9, 0).isnone());
}

TEST(PackedMove, FieldsAreIndependentBitsOfOneWord) {
  // Reading this value gives the layout: x is in bits 0–4, y in bits 5–9, kind in bits 10–11
  // (MOVENONE is 2, giving 0x800), and colour in bits 12–13 (2, giving 0x2000).
  packedmove m = packedmove::make(31, 31, 2, records::MOVENONE);
  EXPECT_EQ(m.value, 0x2bff);
  m.setx(4);
  m.setcolour(1);
  EXPECT_EQ(m.x(), 4);
  EXPECT_EQ(m.y(), 31);
  EXPECT_EQ(m.colour(), 1);
  EXPECT_EQ(m.kind(), records::MOVENONE);
  m.setkind(records::MOVEPOINT);
  m.sety(2);
  // MOVEPOINT adds no kind bits, so the word is just colour 1 at bit 12, y 2 at bit 5, and x 4.
  EXPECT_EQ(m.value, (1 << 12) | (2 << 5) | 4);
  EXPECT_EQ(packedmove(), packedmove(0x2800));
  // Bits 14–15 lie outside every field. samemove ignores them, and clearhighbits removes them so
  // plain equality holds.
  packedmove high(0xc000 | m.value);
  EXPECT_TRUE(records::samemove(high, m));
  high.clearhighbits();
  EXPECT_EQ(high, m);
  EXPECT_FALSE(records::samemove(packedmove::point(1, 2, 0), packedmove::point(1, 2, 1)));
  EXPECT_FALSE(records::samemove(packedmove::pass(0), packedmove::none(0)));
}

}  // namespace
