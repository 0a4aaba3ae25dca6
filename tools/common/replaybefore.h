// Replaying a record's main line on the engine's board up to one move, for
// the tools that study a single position (choicereport, searchreport).
//
// Call on the engine thread after initgame for the record's size and komi.
#pragma once

#include <string>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "tools/common/mainline.h"

namespace tools {

// The rules code of a name ("japanese", "american", "chinese", "goe",
// "cgos") or of its digit; -1 for neither.
inline int rulesfrom(const std::string& name) {
  const char* names[] = {"japanese", "american", "chinese", "goe", "cgos"};
  for (int code = 0; code < 5; ++code)
    if (name == names[code] || name == std::to_string(code)) return code;
  return -1;
}

struct replayedposition {
  int played = 0;                      // moves on the board
  int colour = 0;                      // side to move
  int recordmove = board::NOSQUARE;    // the record's move here, NOSQUARE past its end
  int refused = 0;                     // the number of a move the engine refused, 0 none
  int refusedpoint = board::NOSQUARE;
};

// Plays the main line's moves before move `move` (counted from 1) as game
// moves. The side to move is the record's player of that move, or the side
// after the last move when `move` is past the end. A refused move stops the
// replay and is named in the result.
inline replayedposition replaybefore(const mainline& record, int move, int rules) {
  replayedposition r;
  for (const auto& [point, c] : record.moves) {
    if (r.played + 1 == move) {
      r.colour = c;
      r.recordmove = point;
      break;
    }
    if (board::gamemove(point, c, rules, nullptr, 1) != board::MOVEPLAYED) {
      r.refused = r.played + 1;
      r.refusedpoint = point;
      return r;
    }
    ++r.played;
    r.colour = 1 - c;
  }
  return r;
}

}  // namespace tools
