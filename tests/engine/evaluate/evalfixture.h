// Shared set-up of the evaluation tests: a diagram played as game moves,
// a full evaluation pass, and checks of the army bookkeeping that every
// stage must keep.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/asciiboard.h"
#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/evaluate/gamemove.h"
#include "engine/board/levels.h"
#include "engine/evaluate/takeback.h"
#include "engine/evaluate/evaluate.h"

namespace evaltest {

using asciiboard::at;
using Rows = std::vector<std::string>;

inline constexpr int BLACK = 0, WHITE = 1;

// One black stone in the middle of an empty 9x9 board.
inline const Rows LONESTONE = {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                               ". . . . . . . . .", ". . . . X . . . .", ". . . . . . . . .",
                               ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."};

// An empty board of the size as diagram rows.
inline Rows emptyrows(int size) {
  std::string row;
  for (int x = 0; x < size; ++x) row += x ? " ." : ".";
  return Rows(size, row);
}

inline int groupat(int x, int y) { return board::pointgroup[at(x, y)]; }

// The values of a pool list.
inline std::vector<int> values(uint16_t head) {
  std::vector<int> out;
  for (uint16_t n = head; n != board::ENDLIST; n = board::listnext[n]) out.push_back(board::listvalue[n]);
  return out;
}

// Every captured-coded group sits in the dead list of its deadowner and in
// no other army's list; every army in use names its groups; the sentinel
// rows are untouched. Empty when all holds.
inline std::string checkarmies() {
  using namespace board;
  std::string faults;
  std::set<int> seen;
  for (int a = 0; a < NOARMY; ++a) {
    for (int d : values(evaluate::armydeadgroups[a])) {
      if (!seen.insert(d).second) faults += "group " + std::to_string(d) + " dead in two armies\n";
      if (deadowner[d] != a) faults += "group " + std::to_string(d) + " listed by army " + std::to_string(a) + " but owned by " + std::to_string(deadowner[d]) + "\n";
    }
    for (int g : values(evaluate::armygroups[a]))
      if (grouparmy[g] != a) faults += "group " + std::to_string(g) + " listed by army " + std::to_string(a) + "\n";
  }
  for (int g = 0; g < groupcount; ++g)
    if (deadowner[g] < NOARMY && !seen.count(g)) faults += "group " + std::to_string(g) + " owned but not listed\n";
  if (evaluate::armygroups[NOARMY] != ENDLIST || evaluate::armydeadgroups[NOARMY] != ENDLIST || evaluate::armystones[NOARMY] != 0)
    faults += "army NOARMY written\n";
  if (groupstatus[NOGROUP] != 0 || groupvalue[NOGROUP] != 0 || tactstatus[NOGROUP] != 0 || evaluate::statusvalue1[NOGROUP] != 0)
    faults += "group NOGROUP written\n";
  if (evaluate::eyepoints[0] != ENDLIST || evaluate::eyeside[0] != 0) faults += "eye record 0 written\n";
  return faults;
}

class EvalTest : public ::testing::Test {
 protected:
  void SetUp() override { board::playlevel = 4; }
  // The diagram as game moves, then a full pass.
  void setup(const Rows& rows) {
    asciiboard::setupgame(rows);
    evaluate::evaluateposition(evaluate::EVALFULL);
  }
  // A game move for colour at (x, y) followed by an incremental pass.
  void play(int x, int y, int colour) {
    ASSERT_EQ(board::gamemove(at(x, y), colour, board::RULESJAPANESE, nullptr, 0), board::MOVEPLAYED);
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  }
};

}  // namespace evaltest
