// Shared set-up of the candidate proposer tests: diagrams played as game
// moves (so the corner state, edge marks and armies are what a game gives),
// and readers of the reason store.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/asciiboard.h"
#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/entry/enginesetup.h"
#include "engine/board/enginetext.h"
#include "engine/evaluate/gamemove.h"
#include "engine/board/levels.h"
#include "engine/evaluate/evaluate.h"
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/movechoice.h"

namespace candidatetest {

inline constexpr int BLACK = 0, WHITE = 1;
using Rows = std::vector<std::string>;
using asciiboard::at;

inline Rows emptyrows(int size) {
  std::string row;
  for (int x = 0; x < size; ++x) row += x ? " ." : ".";
  return Rows(size, row);
}

// Puts a stone into diagram rows written with single spaces.
inline void put(Rows& rows, int x, int y, char c) { rows[y][2 * x] = c; }

// A new game with the diagram's stones played as game moves, row by row.
inline void playdiagram(const Rows& rows) {
  const std::vector<asciiboard::Stone> stones = asciiboard::parse(rows);
  board::initgame(static_cast<int>(rows.size()), 325, 1, 1000);
  for (const asciiboard::Stone& s : stones)
    if (board::gamemove(board::pointat(s.x, s.y), s.colour, board::RULESJAPANESE, nullptr, 1) != board::MOVEPLAYED)
      throw std::invalid_argument("illegal diagram");
  evaluate::evaluateposition(evaluate::EVALFULL);
}

// The army liberties and neighbours that the proposers read, for every
// army in use (the army stage leaves them to be built on demand).
inline void armytables() {
  for (int a = 0; a < board::NOARMY; ++a)
    if (evaluate::armygroups[a] != board::ENDLIST) {
      evaluate::armyliberties(a);
      evaluate::armyneighbours(a);
    }
}

inline int armyat(int x, int y) { return board::grouparmy[board::pointgroup[at(x, y)]]; }

// Gives the group on (x, y) a status code, keeping its other bits.
inline void setstatus(int x, int y, int code) {
  const int g = board::pointgroup[at(x, y)];
  if (g == board::NOGROUP) throw std::invalid_argument("no group there");
  board::groupstatus[g] = static_cast<uint8_t>((board::groupstatus[g] & ~board::STATUSMASK) | code);
}

// Every group in use gets the status code.
inline void setallstatus(int code) {
  for (int g = 0; g < board::groupcount; ++g)
    if (board::groupinuse[g]) board::groupstatus[g] = static_cast<uint8_t>((board::groupstatus[g] & ~board::STATUSMASK) | code);
}

// The records at a point as (kind, value), newest first.
inline std::vector<std::pair<int, int>> recordsat(int point) {
  std::vector<std::pair<int, int>> out;
  for (uint16_t n = movechoice::reasonheads[point]; n != board::ENDLIST; n = board::listnext[n]) {
    const movechoice::reasonrecord& r = movechoice::reasonrecords[board::listvalue[n]];
    out.push_back({r.kind, r.value});
  }
  return out;
}

// Per point, the summed record values of one kind.
inline std::map<int, int> valuesof(int kind) {
  std::map<int, int> out;
  for (int p = 0; p < board::boardpoints; ++p)
    for (uint16_t n = movechoice::reasonheads[p]; n != board::ENDLIST; n = board::listnext[n]) {
      const movechoice::reasonrecord& r = movechoice::reasonrecords[board::listvalue[n]];
      if (r.kind == kind) out[p] += r.value;
    }
  return out;
}

// The number of records of a kind on the whole board.
inline int countof(int kind) {
  int count = 0;
  for (int i = 0; i < movechoice::reasoncount; ++i) count += movechoice::reasonrecords[i].kind == kind;
  return count;
}

// Every point with a record, with its layer-0 total.
inline std::map<int, int> pointtotals() {
  std::map<int, int> out;
  for (int p = 0; p < board::boardpoints; ++p)
    if (movechoice::reasonheads[p] != board::ENDLIST) out[p] = movechoice::reasontotals[0][p];
  return out;
}

}  // namespace candidatetest
