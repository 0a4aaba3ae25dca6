// The engine board following a record: each move or setup entry the record
// sends is played on the engine board and remembered, so that a take back
// undoes exactly what was done (a game move, a placed setup stone, or
// nothing for a move the engine refused). A setup entry that empties a
// point has no engine move: it stops the following.
//
// Engine thread of a tool only; header-only so each tool keeps its own
// library list.
#pragma once

#include <string>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "records/goboard.h"
#include "records/packedmove.h"

namespace tools {

class engineplays {
 public:
  enum Play { NOTHING, GAMEMOVE, SETUP };
  std::vector<Play> plays;
  bool stopped = false;  // a setup entry that empties a point: no game move for it

  void clear() {
    plays.clear();
    stopped = false;
  }
  // The game move's result code (board::MOVEPLAYED when it was played).
  int playmove(records::packedmove move, int rules) {
    const int point = move.ispass() ? board::PASS : board::pointat(move.x(), move.y());
    const int result = board::gamemove(point, move.colour(), rules, nullptr, 1);
    plays.push_back(result == board::MOVEPLAYED ? GAMEMOVE : NOTHING);
    return result;
  }
  void placesetup(records::packedmove entry) {
    const int point = board::pointat(entry.x(), entry.y());
    if (entry.colour() > 1 || point == board::NOSQUARE) {
      stopped = true;
      plays.push_back(NOTHING);
      return;
    }
    const int placed = board::placestone(point, entry.colour(), 1);
    if (placed == board::PLACED) {
      plays.push_back(SETUP);
      return;
    }
    if (placed >= 0) board::undomove();
    stopped = true;
    plays.push_back(NOTHING);
  }
  // False when there was nothing to take back.
  bool takeback(int rules) {
    if (plays.empty()) return false;
    if (plays.back() == GAMEMOVE) board::takebacklast(rules);
    else if (plays.back() == SETUP) board::undomove();
    plays.pop_back();
    return true;
  }
};

// The first difference between the engine's stones and the record's board;
// empty when they agree.
inline std::string compareboards(const records::goboard& record) {
  for (int y = 0; y < record.size; ++y)
    for (int x = 0; x < record.size; ++x) {
      const int g = board::pointgroup[board::pointat(x, y)];
      const int engine = g == board::NOGROUP ? records::NOCOLOUR : board::groupcolor[g];
      if (engine != record.stoneat(x, y))
        return "point (" + std::to_string(x) + "," + std::to_string(y) + ") engine " + std::to_string(engine) +
               ", record " + std::to_string(record.stoneat(x, y));
    }
  return "";
}

}  // namespace tools
