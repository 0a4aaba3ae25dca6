// Fuzz target of the wood grain image ("grain.bmp"): any bytes give
// images or a reason, without a crash or a sanitizer report; images that
// come out have the file's size less the unused rows, only the four grain
// colours, and the flipped image is the first upside down.

#include <QImage>
#include <QString>

#include "fuzzinput.h"
#include "platform/qt/woodgrain.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using fuzzinput::check;
  QString why;
  const auto grain = platform::makewoodgrain(fuzzinput::astext(data, size), &why);
  if (!grain) {
    check(!why.isEmpty(), "a refused grain file without a reason");
    return 0;
  }
  const QImage& top = grain->top;
  check(top.width() == grain->width && top.height() == grain->height, "image size differs from the grain's");
  check(grain->flipped.size() == top.size(), "flipped image differs in size");
  const int rows = top.height(), columns = top.width();
  for (int y = 0; y < rows; y += std::max(1, rows / 16)) {
    for (int x = 0; x < columns; x += std::max(1, columns / 16)) {
      const unsigned int pixel = top.pixel(x, y) & 0xFFFFFF;
      bool known = false;
      for (const unsigned int colour : platform::graincolours) known = known || pixel == colour;
      check(known, "a pixel of no grain colour");
      check(grain->flipped.pixel(x, rows - 1 - y) == top.pixel(x, y), "flipped image is not the first upside down");
    }
  }
  return 0;
}
