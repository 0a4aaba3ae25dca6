// The memo of the armies' eye potentials and life results: an army that a
// move does not reach keeps what it found, served from the memo with the
// same records and results a fresh evaluation gives; a move in its
// surroundings, a change of its tactical state or a full pass evaluates it
// afresh.
#include <string>

#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/life.h"
#include "evalfixture.h"

using namespace evaltest;
using namespace board;

namespace {

// A black army in the lower left of a 19x19 board with one eye and room
// for a second one, inside a white wall; the upper right is empty.
const Rows CORNERARMY = {". . . . . . . . . . . . . . . . . . .",
                         ". . . . . . . . . . . . . . . . . . .",
                         ". . . . . . . . . . . . . . . . . . .",
                         ". . . . . . . . . . . . . . . . . . .",
                         ". . . . . . . . . . . . . . . . . . .",
                         ". . . . . . . . . . . . . . . . . . .",
                         ". . . . . . . . . . . . . . . . . . .",
                         ". . . . . . . . . . . . . . . . . . .",
                         ". . . . . . . . . . . . . . . . . . .",
                         ". . . . . . . . . . . . . . . . . . .",
                         ". . . . . . . . . . . . . . . . . . .",
                         ". . . . . . . . . . . . . . . . . . .",
                         ". . . . . . . . . . . . . . . . . . .",
                         "O O O O . . . . . . . . . . . . . . .",
                         "X X X O . . . . . . . . . . . . . . .",
                         ". . X O . . . . . . . . . . . . . . .",
                         "X . X O O . . . . . . . . . . . . . .",
                         ". . . X O . . . . . . . . . . . . . .",
                         ". . . X O . . . . . . . . . . . . . ."};

// The army's potentials and life results as a line.
std::string lifeline(int a) {
  using namespace evaluate;
  std::string out = "space " + std::to_string(eyespace[a]) + " sure " + std::to_string(eyecount[a]) + " life";
  for (int v : {makevalue[a], secondvalue[a], aftervalue[a], restvalue[a], capturevalue[a], kovalue[a],
                linkedvalue[a], partnereyes[a], eyemovecount[a], bestmaketotal[a], lifepotential[a]})
    out += " " + std::to_string(v);
  for (int m : {bestmakemove[a], secondmove[a], killmove[a], secondkill[a], aftermove[a]}) out += " " + std::to_string(m);
  out += " potentials";
  for (int r : values(armypotentials[a]))
    out += " [" + std::to_string(potkind[r]) + " " + std::to_string(potwhat[r]) + " " + std::to_string(potfirst[r]) +
           " " + std::to_string(potsecond[r]) + "]";
  return out + " code " + std::to_string(groupstatus[firstgroup(a)] & STATUSMASK);
}

class LifeMemoTest : public EvalTest {
 protected:
  void TearDown() override { evaluate::lifememoon = true; }
  int blackarmy() { return grouparmy[groupat(0, 14)]; }
  // The army's line after a full pass of the same position.
  std::string fullline() {
    evaluate::evaluateposition(evaluate::EVALFULL);
    return lifeline(blackarmy());
  }
};

TEST_F(LifeMemoTest, AnArmyAFarMoveDoesNotReachKeepsItsResults) {
  setup(CORNERARMY);
  const std::string before = lifeline(blackarmy());
  ASSERT_NE(evaluate::armypotentials[blackarmy()], ENDLIST) << "the army is judged by its potentials";
  evaluate::lifememohits = evaluate::lifememomisses = 0;
  play(18, 0, WHITE);
  EXPECT_GT(evaluate::lifememohits, 0) << "the black army was served from the memo";
  const std::string kept = lifeline(blackarmy());
  EXPECT_EQ(kept, before);
  EXPECT_EQ(kept, fullline());
}

TEST_F(LifeMemoTest, MovesInAnArmysSurroundingsJudgeItAfresh) {
  // A move in the eye space, one on the wall, a liberty filled from
  // outside: each reaches the army, whose results then equal a full pass.
  const struct {
    int x, y, colour;
  } moves[] = {{1, 17, WHITE}, {4, 14, WHITE}, {2, 18, WHITE}};
  for (const auto& m : moves) {
    SCOPED_TRACE("move at (" + std::to_string(m.x) + "," + std::to_string(m.y) + ")");
    setup(CORNERARMY);
    const std::string before = lifeline(blackarmy());
    evaluate::lifememohits = evaluate::lifememomisses = 0;
    play(m.x, m.y, m.colour);
    EXPECT_GT(evaluate::lifememomisses, 0);
    const std::string after = lifeline(blackarmy());
    EXPECT_EQ(after, fullline());
  }
}

TEST_F(LifeMemoTest, TheMemoGivesWhatAFreshEvaluationGives) {
  // The same moves with the memo off: every result equal.
  const int far[][2] = {{18, 0}, {17, 1}, {16, 0}, {1, 17}};
  std::string on[4], off[4];
  for (int pass = 0; pass < 2; ++pass) {
    evaluate::lifememoon = pass == 0;
    setup(CORNERARMY);
    for (int i = 0; i < 4; ++i) {
      play(far[i][0], far[i][1], i % 2 == 0 ? WHITE : BLACK);
      (pass == 0 ? on : off)[i] = lifeline(blackarmy());
    }
  }
  for (int i = 0; i < 4; ++i) EXPECT_EQ(on[i], off[i]) << "after move " << i;
}

// A lone white stone on the third line of the upper right, black stones
// around it at a distance, the rest of the upper edge empty. The look-ahead
// splits the stone's eye space along the edge, and the edge probe of a
// split point walks along the empty first line to the first stone it
// meets: a stone played on the second line at the far end of the edge
// changes the split, though it is nowhere near the army.
const Rows EDGEWALK = {". . . . . . . . . . . . . . . . . . .",
                       ". . . . . . . . . . . . . . . . . . .",
                       ". . X O . . . . . . . . . . O . . . .",
                       ". . . . . O . . . . . X . . . . X . .",
                       ". . . X . . . . . . . . . . . . . . .",
                       ". . . . . . . . . . . . . . . . . . .",
                       ". . . . . . . . . . . . . . . . . . .",
                       ". . . . . . . . . . . . . . . X . . .",
                       ". . . . . . . . . . . . . . . . . . .",
                       ". . . . . . . . . . . . . . . . . . .",
                       ". . . . . . . . . . . . . . . . . . .",
                       ". . . . . . . . . . . . . . . . . . .",
                       ". . . . . . . . . . . . . . . . . . .",
                       ". . . . . . . . . . . . . . . . . . .",
                       ". . . . . . . . . . . . . . . . . . .",
                       ". . O . . . . . . O . . . . . X . . .",
                       ". . . . . . . . . . . . . . . . . . .",
                       ". . . . . . . . . . . . . . . . . . .",
                       ". . . . . . . . . . . . . . . . . . ."};

// A lone white stone on the third line of the left side, the rest of the
// side empty down to a black stone far below. A split of the stone's eye
// space asks the edge probe about the first line point beside it, whose
// walk along the empty first line finds no stone at all: a black stone
// played on the second line at the far end gives the walk an end.
const Rows EMPTYSIDE = {". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . . X . . . . . . . . . . . X . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . O . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . X . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . O . . . . . . . . O . . .",
                        ". . . O . . . . X . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . ."};

// A capturing race in the upper left: the white corner group and the black
// stones below it, beside a long white wall down the left side. What
// capturing the black stones is worth to the corner group counts the eyes
// of the white wall it would join; a black stone on the first line far
// down the side changes those eyes.
const Rows SIDEWALL = {". O X . X . . . . . . . . . X . X O X",
                       ". O X X X . . . . . . . . X . X X O .",
                       "O O X . X . . . . . . . . X X X O O O",
                       "X X O X X . . . . . . . . . . O X . O",
                       ". X O . . . . . . . . . . . . O X X X",
                       ". X O . . . . . . . . . . . . O O X .",
                       "X X O . . . . . . . . . . . . . O X O",
                       "O O O . . . . . . . . . . . . . O X X",
                       ". O . O . . . . . . . . . . . . O O O",
                       ". O . O . . . . . . . . . . . O . O .",
                       "O O O O . . . . . . . . . . . O O O O",
                       "X X O . . . . . . . . . . . . . O X X",
                       ". X O . . . . . . . . . . . . . O X .",
                       ". X O O . . . . . . . . . . . O O X .",
                       ". . . O . . . . . . . . . . . O . . .",
                       ". . . O . . . . . . . . . . . O . O .",
                       "O O O . . . . . . . . . . . . . O O O",
                       ". O . . . . . . . . . . . . . . . O .",
                       ". O . . . . . . . . . . . . . . . O ."};

TEST_F(LifeMemoTest, AFarStoneThatChangesWhatTheArmysWorkReadsJudgesItAfresh) {
  // Each far move changes an input of the army's work that lies outside
  // its surroundings; the kept results must not be served.
  const struct {
    const char* what;
    const Rows* rows;
    int armyx, armyy, x, y, colour;
  } cases[] = {
      {"the edge probe's walk along the first line meets the new stone", &EDGEWALK, 14, 2, 2, 1, WHITE},
      {"the edge probe's walk that found no stone meets the new stone", &EMPTYSIDE, 2, 5, 1, 16, BLACK},
      {"the eyes of the wall a capture would join change", &SIDEWALL, 1, 0, 0, 14, BLACK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    setup(*c.rows);
    play(c.x, c.y, c.colour);
    const int a = grouparmy[groupat(c.armyx, c.armyy)];
    ASSERT_LT(a, NOARMY);
    const std::string incremental = lifeline(a);
    evaluate::evaluateposition(evaluate::EVALFULL);
    EXPECT_EQ(incremental, lifeline(grouparmy[groupat(c.armyx, c.armyy)]));
  }
}

}  // namespace
