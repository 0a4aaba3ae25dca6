// ASCII diagrams for engine tests: set up a position from rows such as
//   ". X O ."
// (X black, O white, . or + empty; spaces are ignored) so tests read like Go
// diagrams. The number of rows is the board size (7..19); row 0 is the top.
//
// setupdiagram clears the engine board and puts the stones on it as reading
// moves 0..k-1 of the move list (board tables only); setupgame starts a new
// game with initgame and plays the stones as game moves with placestone,
// so every table a game move keeps (armies, edge marks, hashes) is set up.
// A legal diagram (every string with a liberty) needs no capture in any
// placing order. The ko point is left empty.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"

namespace asciiboard {

struct Stone {
  int x, y, colour;
};

inline std::vector<Stone> parse(const std::vector<std::string>& rows) {
  std::vector<Stone> stones;
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    int x = 0;
    for (char ch : rows[y]) {
      if (ch == ' ') continue;
      if (ch == 'X') stones.push_back({x, y, 0});
      else if (ch == 'O') stones.push_back({x, y, 1});
      else if (ch != '.' && ch != '+') throw std::invalid_argument("bad diagram character");
      ++x;
    }
    if (x != static_cast<int>(rows.size())) throw std::invalid_argument("diagram is not square");
  }
  return stones;
}

// Places one stone as the next move; answers false when the engine refused.
inline bool placesetupstone(int point, int colour) {
  const int n = board::movecount;
  board::movesquare[n] = static_cast<int16_t>(point);
  board::movecolor[n] = static_cast<uint8_t>(colour);
  const int played = board::quickplay(n);
  board::movecount = n + 1;
  return played != 0;
}

inline void setupdiagram(const std::vector<std::string>& rows) {
  const std::vector<Stone> stones = parse(rows);
  board::clearboard(static_cast<int>(rows.size()));
  for (const Stone& s : stones)
    if (!placesetupstone(board::pointat(s.x, s.y), s.colour)) throw std::invalid_argument("illegal diagram");
  board::kopoint = board::NOSQUARE;
}

inline void setupgame(const std::vector<std::string>& rows, int komi = 325) {
  const std::vector<Stone> stones = parse(rows);
  board::initgame(static_cast<int>(rows.size()), komi, 1, 1000);
  for (const Stone& s : stones)
    if (board::placestone(board::pointat(s.x, s.y), s.colour, 1) != board::PLACED) throw std::invalid_argument("illegal diagram");
  board::kopoint = board::NOSQUARE;
}

// The current engine board as rows of X, O and dots.
inline std::string diagram() {
  std::string out;
  for (int y = 0; y < board::boardsize; ++y) {
    for (int x = 0; x < board::boardsize; ++x) {
      const int g = board::pointgroup[board::pointat(x, y)];
      out += g == board::NOGROUP ? '.' : board::groupcolor[g] == 0 ? 'X' : 'O';
      if (x + 1 < board::boardsize) out += ' ';
    }
    out += '\n';
  }
  return out;
}

inline int at(int x, int y) { return board::pointat(x, y); }

}  // namespace asciiboard
