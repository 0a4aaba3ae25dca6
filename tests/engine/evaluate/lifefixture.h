// Set-up shared by the life, look-ahead and fight tests: an army's
// eye-potential records written directly, the moves that realise and
// destroy each record taken from a table the test fills, and the army's
// eye records gathered from the registered records of its colour.
#pragma once

#include <map>
#include <vector>

#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/links.h"
#include "evalfixture.h"

namespace lifetest {

using namespace evaltest;

// The move lists per record number that the stand-in list functions hand
// out (copies, as the real ones do).
inline std::map<int, std::vector<int>> makemoves, killmoves;

inline uint16_t tolist(const std::vector<int>& points) {
  uint16_t out = board::ENDLIST;
  for (int p : points) board::appendvalue(p, out);
  return out;
}
inline uint16_t tablemake(int, int record) {
  auto it = makemoves.find(record);
  return it == makemoves.end() ? board::ENDLIST : tolist(it->second);
}
inline uint16_t tablekill(int, int record) {
  auto it = killmoves.find(record);
  return it == killmoves.end() ? board::ENDLIST : tolist(it->second);
}

inline int armyat(int x, int y) { return board::grouparmy[groupat(x, y)]; }

// Drops every eye-potential record and starts numbering at 1 again.
inline void clearpotentials() {
  for (int a = 0; a < board::NOARMY; ++a) board::freelist(evaluate::armypotentials[a]);
  evaluate::potcount = 1;
  makemoves.clear();
  killmoves.clear();
}

// A record for army a with its making and killing moves.
inline int addrecord(int a, int kind, int what, int first, int second, std::vector<int> make, std::vector<int> kill) {
  const int r = evaluate::makepotential(a, what, first, second, kind);
  makemoves[r] = std::move(make);
  killmoves[r] = std::move(kill);
  return r;
}

// Gives army a every registered eye record of its colour whose points
// touch one of its stones.
inline void gathereyes(int a) {
  using namespace board;
  const int c = evaluate::colourof(evaluate::firstgroup(a));
  freelist(evaluate::armyeyes[a]);
  for (int r = 1; r < evaluate::EYERECORDS; ++r) {
    if (evaluate::eyepoints[r] == ENDLIST || evaluate::eyeside[r] != c) continue;
    bool touches = false;
    for (int p : values(evaluate::eyepoints[r]))
      forneighbours(p, [&](int q) {
        if (pointgroup[q] != NOGROUP && grouparmy[pointgroup[q]] == a) touches = true;
      });
    if (touches) insertsorted(r, evaluate::armyeyes[a]);
  }
}

class LifeTest : public EvalTest {
 protected:
  void setup(const Rows& rows) {
    EvalTest::setup(rows);
    clearpotentials();
  }
  void TearDown() override { clearpotentials(); }
};

}  // namespace lifetest
