// Writes the board's wood texture, "grain.bmp", in the program's own
// 2-bit layout: H rows (the first 32 unused), W pixels a row, S bytes of
// pixel data from offset 70; each group of 8 pixels is a byte pair whose
// first byte holds the low bits of the colour indexes and the second the
// high bits. Index 0 is the lightest wood, 3 the darkest.
//
// The picture repeats seamlessly both ways, so the board view can tile it.
//
//   makegrain <output file>
#include "platform/safefile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int width = 256;          // a multiple of 8
constexpr int usedrows = 256;
constexpr int unusedrows = 32;
constexpr int height = usedrows + unusedrows;
constexpr double pi = 3.14159265358979323846;

// A repeatable hash noise in 0..1, periodic with the picture.
double noise(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>((x % width) * 73856093u) ^
                    static_cast<std::uint32_t>((y % usedrows) * 19349663u) ^ 0x9E3779B9u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return (h & 0xFFFF) / 65535.0;
}

// Smooth periodic noise: the hash noise blended between grid points.
double smoothnoise(double x, double y, int cell) {
  const int x0 = static_cast<int>(std::floor(x / cell)) * cell;
  const int y0 = static_cast<int>(std::floor(y / cell)) * cell;
  const double fx = (x - x0) / cell;
  const double fy = (y - y0) / cell;
  auto at = [](int px, int py) {
    return noise(((px % width) + width) % width, ((py % usedrows) + usedrows) % usedrows);
  };
  const double sx = fx * fx * (3 - 2 * fx);
  const double sy = fy * fy * (3 - 2 * fy);
  const double top = at(x0, y0) * (1 - sx) + at(x0 + cell, y0) * sx;
  const double bottom = at(x0, y0 + cell) * (1 - sx) + at(x0 + cell, y0 + cell) * sx;
  return top * (1 - sy) + bottom * sy;
}

int colourindex(int x, int y) {
  const double u = 2 * pi * x / width;
  // The grain runs along the rows and wanders a little across them.
  const double wander = 6.0 * std::sin(u) + 3.0 * std::sin(2 * u + 1.3) +
                        10.0 * (smoothnoise(x, y, 32) - 0.5);
  const double rings = 9.0;  // whole rings in the picture's height keep it seamless
  const double phase = (y + wander) * rings / usedrows;
  const double ring = 0.5 + 0.5 * std::cos(2 * pi * phase);
  const double value = 0.75 * std::pow(ring, 6.0) + 0.35 * smoothnoise(x, y, 4) +
                       0.15 * noise(x, y);
  if (value > 0.78) return 3;
  if (value > 0.55) return 2;
  if (value > 0.36) return 1;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: makegrain <output file>\n");
    return 2;
  }
  constexpr int rowbytes = width / 4;
  constexpr int size = rowbytes * height;
  static_assert(size < 65536, "the size must fit the header's 16 bits");
  std::string bytes(70 + size, '\0');
  auto put16 = [&bytes](int at, int value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
  };
  put16(0, height);
  put16(2, width);
  put16(4, size);
  for (int row = unusedrows; row < height; ++row) {
    const int y = row - unusedrows;
    for (int x = 0; x < width; ++x) {
      const int index = colourindex(x, y);
      const int at = 70 + row * rowbytes + (x / 8) * 2;
      const int bit = 7 - x % 8;
      if (index & 1) bytes[at] = static_cast<char>(bytes[at] | (1 << bit));
      if (index & 2) bytes[at + 1] = static_cast<char>(bytes[at + 1] | (1 << bit));
    }
  }
  std::string error;
  if (!platform::writefilesafely(argv[1], bytes, &error)) {
    std::fprintf(stderr, "makegrain: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
