/*
 * Updates the current move record's position hashes when a stone is placed. The stone's key is
 * XORed into sixteen symmetric slots and, on 19x19, into further slots that cover part of the
 * board only. Placing the same stone twice cancels it out.
 */
#include "engine/board/tables.h"
#include "engine/knowledge/knowledge.h"
#include "records/boardkeys.h"

namespace knowledge {

namespace {

struct Placed {
  int x, y, colour;
};

// Bit 8 flips y, bit 4 flips x, bit 2 then swaps the axes and bit 1 swaps the colour: the eight
// board symmetries, each with and without colours swapped.
Placed transform(int x, int y, int colour, int t, int size) {
  if (t & 8) y = size - 1 - y;
  if (t & 4) x = size - 1 - x;
  if (t & 2) {
    const int s = x;
    x = y;
    y = s;
  }
  if (t & 1) colour = 1 - colour;
  return {x, y, colour};
}

}  // namespace

void hashnewstone(int point, int colour, int size) {
  if (point < 0 || point >= size * size || colour < 0 || colour > 1) return;
  const int record = board::movecount;
  if (record < 0 || record >= board::HASHRECORDS) return;
  uint64_t* slots = board::movehash[record];
  const int x = point % size, y = point / size;
  for (int t = 0; t < 16; ++t) {
    const Placed s = transform(x, y, colour, t, size);
    slots[t] ^= records::boardkeys[2 * (size * s.y + s.x) + s.colour];
  }
  if (size != 19) return;
  // These slots reuse the transform t & 15 and keep only some stones. From 16 on, rows must be
  // 0..11; from 32, columns too; from 48, rows 0..6. Example: (10, 5) in slot 40 flips to row 13,
  // so it is skipped.
  for (int t = 16; t < board::HASHSLOTS; ++t) {
    const Placed s = transform(x, y, colour, t & 15, 19);
    if (s.y > 11) continue;
    if (t >= 32 && s.x > 11) continue;
    if (t >= 48 && s.y > 6) continue;
    slots[t] ^= records::boardkeys[2 * (19 * s.y + s.x) + s.colour];
  }
}

}  // namespace knowledge
