/*
 * Decodes a 2-bit-per-pixel grain file into two opaque RGB32 images and keeps the program's
 * current grain in a function-local static. makewoodgrain checks the header fields against the
 * buffer and then fills both images row by row through fillrow. programgrain starts as
 * plainwoodgrain, setwoodgrain replaces it, and woodgrain hands out a reference to it.
 */
#include "platform/qt/woodgrain.h"

#include <cstdint>

namespace platform {

namespace {

constexpr std::size_t headersize = 70;
constexpr int unusedrows = 32;

// Little-endian 16-bit read: the byte at `at` is the low half. For example, bytes 0x20, 0x01 give
// 0x120 = 288. Callers read only offsets 0 to 5, after checking that the buffer holds the 70-byte
// header.
int word(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]) | (static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

// Every 8 pixels share one byte pair, and both bytes give the same bit. For example, pixel 9 reads
// bit 6 of bytes 2 and 3. The alpha byte is forced to opaque.
void fillrow(QImage& image, int row, const std::uint8_t* data, int width) {
  auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(row));
  for (int i = 0; i < width; ++i) {
    const std::uint8_t* pair = data + (i / 8) * 2;
    const int bit = 7 - i % 8;
    const int index = ((pair[0] >> bit) & 1) | (((pair[1] >> bit) & 1) << 1);
    line[i] = 0xFF000000u | graincolours[index];
  }
}

// Built on first use, so woodgrain() works even before start-up calls setwoodgrain.
Woodgrain& programgrain() {
  static Woodgrain grain = plainwoodgrain();
  return grain;
}

}  // namespace

std::optional<Woodgrain> makewoodgrain(std::string_view bytes, QString* why) {
  auto fail = [why](const char* reason) -> std::optional<Woodgrain> {
    if (why) *why = QString::fromLatin1(reason);
    return std::nullopt;
  };
  if (bytes.size() < headersize) return fail("the file is shorter than its header");
  const int height = word(bytes, 0);
  const int width = word(bytes, 2);
  const std::size_t size = static_cast<std::size_t>(word(bytes, 4));
  // More than 32 rows are needed, so at least one row is left after the unused ones are dropped.
  if (height <= unusedrows) return fail("it has too few rows");
  if (width == 0 || width % 8 != 0) return fail("its width is not a multiple of 8");
  // At 2 bits per pixel a row takes W / 4 bytes; for example, W = 64 gives 16 bytes.
  const std::size_t rowbytes = static_cast<std::size_t>(width / 4);
  if (size < rowbytes * static_cast<std::size_t>(height)) return fail("its pixel data is too short");
  // Together with the check above, this keeps every row read inside `bytes`.
  if (bytes.size() < headersize + size) return fail("the file ends inside its pixel data");

  const auto* pixels = reinterpret_cast<const std::uint8_t*>(bytes.data() + headersize);
  Woodgrain grain;
  grain.width = width;
  grain.height = height - unusedrows;
  grain.top = QImage(width, grain.height, QImage::Format_RGB32);
  grain.flipped = QImage(width, grain.height, QImage::Format_RGB32);
  // With H = 40 the images get 8 rows: top reads file rows 32 to 39, and flipped reads rows 39
  // down to 32.
  for (int k = 0; k < grain.height; ++k) {
    fillrow(grain.top, k, pixels + (unusedrows + k) * rowbytes, width);
    fillrow(grain.flipped, k, pixels + (height - 1 - k) * rowbytes, width);
  }
  return grain;
}

Woodgrain plainwoodgrain() {
  Woodgrain grain;
  grain.width = 8;
  grain.height = 8;
  grain.top = QImage(8, 8, QImage::Format_RGB32);
  grain.top.fill(0xFF000000u | graincolours[0]);
  grain.flipped = grain.top;
  return grain;
}

const Woodgrain& woodgrain() { return programgrain(); }

void setwoodgrain(Woodgrain grain) { programgrain() = std::move(grain); }

}  // namespace platform
