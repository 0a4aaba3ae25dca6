/*
 * Tests how a grain file becomes two wood images. The file has a 70-byte header whose first three
 * 16-bit little-endian fields are height, width and data size, followed by rows of two-bit pixels.
 * Each byte pair holds eight pixels, with the low bits in the first byte and the high bits in the
 * second. Only rows from 32 onward become image rows, and the second image has them in reverse
 * order. A broken header or short data must give no image and a reason.
 */
#include "platform/qt/woodgrain.h"

#include "platform/qt/qtesting.h"
#include "platform/safefile.h"

#include <string>

namespace {

// A grain file with the given header; every pixel byte is zero.
std::string grainfile(int height, int width, int size, std::size_t databytes) {
  // Only the header fields are filled in, so the size field and the real data length can be made
  // to disagree.
  std::string bytes(70 + databytes, '\0');
  // For example put(0, 34) stores 0x22 at byte 0 and 0x00 at byte 1.
  auto put = [&bytes](int at, int value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
  };
  put(0, height);
  put(2, width);
  put(4, size);
  return bytes;
}

unsigned pixel(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

TEST(Woodgrain, UsesRowsFromThirtyTwoOnAndFlipsTheSecondImage) {
  // W 16, H 34: rows of 4 bytes, two byte pairs each.
  std::string bytes = grainfile(34, 16, 34 * 4, 34 * 4);
  // Row 32 starts at 70 + 32 * 4 = 198 bytes into the file, and row 33 at 202.
  const std::size_t row32 = 70 + 32 * 4;
  const std::size_t row33 = 70 + 33 * 4;
  bytes[row32] = static_cast<char>(0x80);                                     // index 1 at pixel 0
  bytes[row33 + 1] = static_cast<char>(0x80);                                 // index 2 at pixel 0
  bytes[row33 + 2] = static_cast<char>(0x01);                                 // pixel 15: low bit
  bytes[row33 + 3] = static_cast<char>(0x01);                                 // pixel 15: high bit
  const auto grain = platform::makewoodgrain(bytes);
  ASSERT_TRUE(grain.has_value());
  EXPECT_EQ(grain->width, 16);
  // 34 rows minus the 32 skipped ones leave 2.
  EXPECT_EQ(grain->height, 2);
  EXPECT_EQ(grain->top.size(), QSize(16, 2));
  EXPECT_EQ(grain->flipped.size(), QSize(16, 2));

  EXPECT_EQ(pixel(grain->top, 0, 0), 0xFCB454u);
  // Pixels 1 to 7 hold index 0 and must all share one colour, which differs from index 1 at pixel
  // 0.
  for (int x = 1; x < 8; ++x) EXPECT_EQ(pixel(grain->top, x, 0), 0xFCBC68u) << x;
  EXPECT_EQ(pixel(grain->top, 0, 1), 0xFCB040u);
  // Both bits set give index 3 at pixel 15 of row 33.
  EXPECT_EQ(pixel(grain->top, 15, 1), 0xE8A840u);
  // The second image's top row is the file's last row.
  EXPECT_EQ(pixel(grain->flipped, 0, 0), 0xFCB040u);
  EXPECT_EQ(pixel(grain->flipped, 0, 1), 0xFCB454u);
}

TEST(Woodgrain, DamagedFilesGiveNoImages) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"shorter than the header", std::string(40, '\0')},
      {"no used rows", grainfile(32, 16, 32 * 4, 32 * 4)},
      {"height under 32", grainfile(10, 16, 40, 40)},
      {"width zero", grainfile(40, 0, 0, 0)},
      {"width not a multiple of 8", grainfile(40, 12, 40 * 3, 40 * 3)},
      {"size short of the rows", grainfile(40, 16, 100, 160)},
      {"data shorter than the size", grainfile(40, 16, 160, 100)},
  };
  for (const Case& c : cases) {
    QString why;
    // Every case must fail and also fill in a reason.
    EXPECT_FALSE(platform::makewoodgrain(c.bytes, &why).has_value()) << c.what;
    EXPECT_FALSE(why.isEmpty()) << c.what;
  }
}

TEST(Woodgrain, ShippedGrainFileIsUsable) {
  // The application is made before the real file is decoded.
  qtesting::application();
  std::string bytes;
  ASSERT_TRUE(platform::readwholefile(std::string(BROVAN_DATA_DIR) + "/grain.bmp", bytes));
  const auto grain = platform::makewoodgrain(bytes);
  ASSERT_TRUE(grain.has_value());
  // The shipped file must give at least 64 usable columns and 64 rows.
  EXPECT_GE(grain->width, 64);
  EXPECT_GE(grain->height, 64);
}

}  // namespace
