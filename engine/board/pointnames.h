// Point names: how the engine writes a point in its texts and in the
// moves it sends to GTP programs.
//
// A point is named by a lower-case column letter from "a", skipping "i",
// and the row counted from the bottom, followed by one blank ("c4 ",
// "k10 "). The pass is "pass ", no point "NO  ", a point beyond the
// board "BAD ". The trailing blanks are part of the names: the engine's
// texts rely on them to keep columns, and a GTP reader takes them as
// the separator they are.
//
// Any thread; the one-argument form reads the board size of the engine's
// current game, so it belongs to the engine thread's moments between
// games.
#pragma once

#include <string>

namespace movechoice {

// The name of engine point `point` (y * size + x, 361 none, 362 pass)
// on a board of `size` lines.
std::string pointname(int point, int size);

// The same on the engine's current board.
std::string pointname(int point);

}  // namespace movechoice
