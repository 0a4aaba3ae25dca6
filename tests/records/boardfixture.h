// ASCII boards for the records tests: rows from the top, '.' empty,
// 'X' black, 'O' white.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>

#include "records/boardkeys.h"
#include "records/goboard.h"

namespace recordstest {

// Moves on a 19x19 record by their board coordinates ("D4").
inline records::packedmove mv(const char *text, int colour) { return records::parsemove(19, colour, text); }
inline records::packedmove b(const char *text) { return mv(text, records::BLACK); }
inline records::packedmove w(const char *text) { return mv(text, records::WHITE); }

inline records::goboard makeboard(std::initializer_list<const char *> rows) {
  records::goboard board(static_cast<int>(std::strlen(*rows.begin())));
  int y = 0;
  for (const char *row : rows) {
    for (int x = 0; row[x]; ++x) {
      if (row[x] == 'X')
        board.boardplace(records::packedmove::point(x, y, records::BLACK));
      else if (row[x] == 'O')
        board.boardplace(records::packedmove::point(x, y, records::WHITE));
    }
    ++y;
  }
  return board;
}

inline std::string boardtext(const records::goboard &board) {
  std::string text;
  for (int y = 0; y < board.size; ++y) {
    for (int x = 0; x < board.size; ++x)
      text += ".XO?"[board.stoneat(x, y) == records::NOCOLOUR ? 0 : board.stoneat(x, y) + 1];
    text += '\n';
  }
  return text;
}

// The hash the stones on the board should have, worked out from scratch.
inline uint64_t stonehash(const records::goboard &board) {
  uint64_t hash = 0;
  for (int y = 0; y < board.size; ++y)
    for (int x = 0; x < board.size; ++x)
      if (board.stoneat(x, y) != records::NOCOLOUR)
        hash ^= records::boardkey(x, y, board.stoneat(x, y));
  return hash;
}

// Everything a play can change, for before/after comparisons.
struct boardstate {
  std::string stones;
  int captures[2];
  int depth;
  uint64_t hash;
  bool operator==(const boardstate &o) const {
    return stones == o.stones && captures[0] == o.captures[0] && captures[1] == o.captures[1] && depth == o.depth &&
           hash == o.hash;
  }
};

inline boardstate stateof(const records::goboard &board) {
  return {boardtext(board), {board.captures[0], board.captures[1]}, board.depth, board.hash()};
}

}  // namespace recordstest
