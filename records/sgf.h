// SGF game records: reading one game of an SGF text into a gametree and
// writing a gametree as SGF (FF[4], UTF-8).
//
// Files:
//   sgfparse.*   the scanner: one game of a text cut into nodes and values
//   sgfcharset.* CA decoding (iconv) and UTF-8 checks
//   sgfread.cpp  the reader: what each property does to the tree
//   sgfwrite.cpp the writer
//   sgfcompare.* node-by-node comparison of two records
//
// Reading: the text is decoded from its CA character set (Latin-1 when CA
// is absent and the bytes are not valid UTF-8), so every text in the tree
// is UTF-8. Board sizes outside 2..19 and non-square sizes are refused with
// a message. Unknown properties are kept on their node and written back.
// Failures and warnings go through the tree's showmessage.
//
// Writing: every text value is escaped; the file says CA[UTF-8] once. The
// program's own mark kinds that SGF has no property for (move numbers,
// plain labels, check marks, diamonds) are written as their nearest FF[4]
// mark and named again in the private property BVMK[point:kind], which the
// reader uses to give them their kind back.
//
// User-interface thread (the tree's thread). Never throws except
// std::bad_alloc.
#pragma once

#include <string>
#include <string_view>

#include "records/gametree.h"

namespace records {

// The private property that keeps the program's own mark kinds.
inline constexpr std::string_view SGFMARKKINDS = "BVMK";

// Reads the game with the 1-based position `index` of `text` into `tree`,
// whose root must be fresh. `path` is used only in messages. True when the
// game was read to its end (or to the end of the text at its top level).
bool readsgf(gametree& tree, std::string_view text, int index, std::string_view path);

// A point ("pd") or a rectangle ("aa:cc") as a list of points of the colour;
// entries that name no point of the board are left out.
stonelist parsepointlist(int size, int colour, std::string_view value);

// Appends the whole tree as one SGF game. The cursor is not moved.
void writesgf(const gametree& tree, std::string& out);

// The current board position as a one-node game of setup stones.
std::string writesgfproblem(movetree& tree);

// The number of games in an SGF text.
int sgfgamecount(std::string_view text);

}  // namespace records
