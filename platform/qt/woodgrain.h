// The wood texture of the board, built once at start-up from "grain.bmp"
// in the program folder.
//
// The file is our own compact 2-bit layout (little-endian): H rows at
// offset 0, W pixels per row at 2, S bytes of pixel data at 4, pixel data
// from offset 70. Row r starts at byte r * (W / 4); pixel i of a row takes
// bit 7 - i % 8 of the byte pair at (i / 8) * 2: the first byte's bit is
// the low bit of a colour index, the second byte's the high bit. The
// first 32 rows are not used. Two images come from it: `top` has file rows
// 32.. H - 1 in order, `flipped` the same rows upside down.
//
// A file that is missing or damaged (H of 32 or less, W zero or not a
// multiple of 8, pixel data shorter than H rows) gives no images; the
// program then draws a plain board colour (plainwoodgrain).
#pragma once

#include <QImage>
#include <QString>

#include <optional>
#include <string_view>

namespace platform {

struct Woodgrain {
  QImage top;
  QImage flipped;
  int width = 0;
  int height = 0;
};

// The 32-bit pixel (0x00RRGGBB) of each colour index.
inline constexpr unsigned int graincolours[4] = {0xFCBC68, 0xFCB454, 0xFCB040, 0xE8A840};

// Builds both images from the bytes of a grain file; nothing when the
// bytes are not a usable grain file (`why` then says what is wrong).
std::optional<Woodgrain> makewoodgrain(std::string_view bytes, QString* why = nullptr);

// A plain board of colour index 0, used when the grain file is unusable.
Woodgrain plainwoodgrain();

// The program's wood grain, set by the start-up; a plain board until then.
const Woodgrain& woodgrain();
void setwoodgrain(Woodgrain grain);

}  // namespace platform
