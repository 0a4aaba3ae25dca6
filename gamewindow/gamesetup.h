// Texts and rules a game is set up with: time texts, rank and level names,
// handicap stone points, the external program's folder and name.
//
// Pure functions over their arguments (checkgtpfolder reads the file
// system); no Qt, callable from any thread. Times are 64-bit so hours of
// main time and long overtime periods never wrap.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gamewindow/boardgeometry.h"

namespace gamewindow {

// A time text in seconds: "h:mm[:ss]" or a number of minutes ("45").
// Hours are capped so the total stays within 1,800,000 s plus the
// minutes; minutes and seconds after a colon are clamped to 0..59; a
// plain number of minutes is capped at 30,000. Never negative.
std::int64_t parsetime(std::string_view text);

// The user's rank from a rating in hundredths of a rank: "3 kyu", "2 dan".
std::string ranktext(int rating);
// The same with capitals as new game records write it: "3 Kyu", "2 Dan".
std::string recordranktext(int rating);

// Name of a playing level 0..7 on a board ("1 Dan" is stronger on small
// boards: "3 Dan" on 9x9, "2 Dan" up to 11x11).
std::string leveltext(int level, int boardsize);

// The handicap stones of `count` on a board, in placing order. Counts
// above what the board allows place the board's maximum (21 on 19x19,
// 13 on 13x13 to 18x18, 9 below).
std::vector<BoardPoint> handicappoints(int boardsize, int count);

// Handicap a new game on this board may have (the New Game dialog's number,
// with 1 meaning an even game and more than 9 only on 19x19). Sets
// `reduced` when it had to lower the number.
int gamehandicapfor(int boardsize, int dialoghandicap, bool* reduced);

// An external program's folder is usable when it is an absolute path of
// an existing folder.
bool checkgtpfolder(std::string_view folder);

// The short name of an external program from its command line:
// "/usr/games/gnugo --mode gtp" gives "gnugo".
std::string programname(std::string_view commandline);

// Thinking time in ms the computer is given: its clock plus, while it
// still has overtime ahead, a share of one period scaled by the board.
std::int64_t thinkingtime(std::int64_t clock, int otstones, int otperiods, std::int64_t ottime,
                          int otperiodstones, int boardsize);

}  // namespace gamewindow
