// The playing level and the reading width of trial readings, as the
// reader reads them.
//
// Stand-in until the engine set-up and levels land in this folder: the
// reader only needs these two names.
#pragma once

#include <cstdint>

namespace board {

extern int playlevel;               // 0..6, the index of every level table
extern const int8_t readwidth3[7];  // candidate width of tryread's reading

}  // namespace board
