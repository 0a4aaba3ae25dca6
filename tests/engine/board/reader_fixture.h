// Shared set-up of the reader tests: a diagram on the board, the level the
// selection cuts use, and the reading of one string named by a point.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/asciiboard.h"
#include "engine/board/board.h"
#include "engine/board/levels.h"
#include "engine/board/reader.h"
#include "engine/board/verify.h"

namespace readertest {

using asciiboard::at;
using Rows = std::vector<std::string>;

inline constexpr int BLACK = 0, WHITE = 1, NOKO = 2;

// ---- positions several tests read ----

// White's two stones have one liberty at (3,2).
inline const Rows atari = {
    ". . . . . . .",
    ". X X . . . .",
    "X O O . . . .",
    ". X X . . . .",
    ". . . . . . .",
    ". . . . . . .",
    ". . . . . . .",
};

// Black's stone on (1,6) can be taken at (2,6), but Black takes back all
// five white stones at once.
inline const Rows snapback = {
    ". . . . . . .",
    ". . . . . . .",
    ". . . . . . .",
    ". . . . . . .",
    "X X X X . . .",
    "O O O X . . .",
    "O X . O X . .",
};

// White's stone on (3,3) runs down a ladder towards the lower right
// after Black's atari at (3,4).
inline const Rows ladder = {
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . X X . . . .",
    ". . X O . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
};

// White has a two-point eye in the corner, (0,0) and (1,0).
inline const Rows straighttwo = {
    ". . O X . . .",
    "O O O X . . .",
    "X X X . . . .",
    ". . . . . . .",
    ". . . . . . .",
    ". . . . . . .",
    ". . . . . . .",
};

// White's corner group has two separate eyes, (0,0) and (2,0).
inline const Rows twoeyes = {
    ". O . O X . .",
    "O O O O X . .",
    "X X X X X . .",
    ". . . . . . .",
    ". . . . . . .",
    ". . . . . . .",
    ". . . . . . .",
};

// The ko corner: Black can take the white stone on (1,1) at (2,1).
inline const Rows kocorner = {
    ". X O . . . .",
    "X O . O . . .",
    ". X O . . . .",
    ". . . . . . .",
    ". . . . . . .",
    ". . . . . . .",
    ". . . . . . .",
};

inline const Rows empty7 = {
    ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
    ". . . . . . .", ". . . . . . .", ". . . . . . .",
};

// The answer of one reading and what it left behind.
struct Reading {
  int result;
  int firstmove;
  int nodes;
  std::string changed;  // empty when every table is as before
};

// Reads the string on (x, y) with the reading the tactics stage of the
// strongest levels asks for, unless told otherwise.
inline Reading readstring(int x, int y, int side, int kocolour = NOKO, int budget = 100,
                          int maxdepth = 80, int escapelibs = 3, int width = 3) {
  const board::TableSnapshot before = board::takesnapshot();
  uint16_t first = board::NOSQUARE;
  const int g = board::pointgroup[at(x, y)];
  const int r =
      board::readtactics(g, maxdepth, budget, escapelibs, width, side, board::NOGROUP, first, kocolour);
  return {r, first, board::readnodecount, board::comparesnapshots(before, board::takesnapshot())};
}

class ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { board::playlevel = 4; }
  void setup(const Rows& rows) { asciiboard::setupdiagram(rows); }
};

// The points of a pool list, freeing it.
inline std::vector<int> takelist(uint16_t head) {
  std::vector<int> out;
  for (uint16_t n = head; n != board::ENDLIST; n = board::listnext[n]) out.push_back(board::listvalue[n]);
  board::freelist(head);
  return out;
}

}  // namespace readertest
