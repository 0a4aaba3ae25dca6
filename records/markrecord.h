// Board marks of a record node, and the SGF properties a reader kept
// without understanding them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/packedmove.h"

namespace records {

// The mark kinds. Several share an SGF identifier; sgfgroup tells the SGF
// writer under which kind it writes them together.
enum markkind : int {
  MARKNONE = 0,
  MARKMOVENUMBER = 1,
  MARKPLAINLABEL = 2,
  MARKTEXTLABEL = 3,
  MARKTRIANGLE = 4,
  MARKSQUARE = 5,
  MARKCIRCLE = 6,
  MARKCHECK = 7,
  MARKDIAMOND = 8,
  MARKCROSS = 9,
  MARKSELECTED = 10,
  MARKWHITETERRITORY = 11,
  MARKBLACKTERRITORY = 12,
};
inline constexpr int MARKKINDCOUNT = 13;

struct markkindinfo {
  const char *sgfid;
  int sgfgroup;  // kinds written together under one identifier; 0 not written
};

// Indexed by mark kind. One table is the source of both the identifiers and
// the writer's groups.
inline constexpr markkindinfo markkinds[MARKKINDCOUNT] = {
    {"NO", 0},  {"LB", 3},  {"MM", 3},  {"LB", 3},  {"TR", 4},  {"SQ", 5},  {"CR", 6},
    {"LB", 3},  {"TR", 4},  {"MA", 9},  {"SL", 10}, {"TW", 11}, {"TB", 12},
};

// The info of a kind; kinds outside 0..12 read as MARKNONE.
inline const markkindinfo &markkindof(int kind) {
  return markkinds[(kind >= 0 && kind < MARKKINDCOUNT) ? kind : MARKNONE];
}

struct markrecord {
  packedmove point;  // kind point, colour field NOCOLOUR
  int kind = MARKNONE;
  std::string text;  // label text, possibly empty
};

// An SGF property the reader did not recognise, written back unchanged.
struct keptproperty {
  std::string name;        // as written in the file
  std::string identifier;  // its capital letters and digits
  std::vector<std::string> values;
};

}  // namespace records
