// The fixed position keys shared by the game records' board model and the
// engine's learning database.
//
// A stone of colour c (0 black, 1 white) at column x, row y (0-based, row 0
// at the top) has the key boardkeys[2 * (y * 19 + x) + c]; a position's hash
// is the exclusive-or of the keys of its stones. The stored learning
// databases hold hashes made from these keys, so the table is constant data
// (generated once by tools/genboardkeys) and safe to read from any thread.
#pragma once

#include <cstdint>

namespace records {

inline constexpr int BOARDKEYCOUNT = 722;
extern const uint64_t boardkeys[BOARDKEYCOUNT];

inline uint64_t boardkey(int x, int y, int colour) {
  return boardkeys[2 * (y * 19 + x) + colour];
}

}  // namespace records
