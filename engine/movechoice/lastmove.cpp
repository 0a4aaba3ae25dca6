// The analysis of the last move: the move is taken back, the move choice
// judges the position for its player at level 4 with the move searched
// first, the report compares the move with the favourite and gives the
// scores, and the move is put back.
#include <string>

#include "engine/board/enginelink.h"
#include "engine/board/enginetext.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/movechoice/reasons.h"
#include "engine/movechoice/reports.h"
#include "engine/movechoice/score.h"
#include "engine/movechoice/selectmove.h"

namespace movechoice {

using namespace board;

namespace {

bool boardpoint(int p) { return p >= 0 && p < boardpoints; }

// The score for `scorer` after colour plays p; no line when the board
// refuses the move.
void scoreafter(int p, int colour, int handicap, int rules, int komi, std::string_view caption) {
  if (gamemove(p, colour, rules, nullptr, 1) != MOVEPLAYED) return;
  scoretext(1 - colour, caption, scoreposition(1 - colour, handicap, rules, komi));
  takebacklast(rules);
}

void analysisreport(int p, int f, int colour, int handicap, int rules, int komi, int best) {
  addenginetext("Analysis for last move played:\n");
  const bool reasons = boardpoint(p) && reasonheads[p] != ENDLIST;
  if (reasons) {
    explainmove(p, false, true);
    numbersequence(p);
    addenginetext("\n");
  }
  if (p == f) {
    addenginetext("I like this move best.\n");
  } else {
    if (!reasons) addenginetext("I would never consider this move.\n");
    if (f == PASS) {
      addenginetext("My favorite move here is to pass.\n");
    } else {
      addenginetext("My favorite move in this position is at A.\n");
      if (boardpoint(f)) setpointlabel(f, "A");
    }
  }
  scoretext(colour, "Score before move: ", scoreposition(colour, handicap, rules, komi));
  scoretext(colour, "Opponent could have reduced score to: ", best);
  scoreafter(p, colour, handicap, rules, komi, "After this move, the score is ");
  if (p != f) scoreafter(f, colour, handicap, rules, komi, "After my favorite, the score is ");
}

}  // namespace

void scoretext(int colour, std::string_view caption, int value) {
  const int v = colour == 0 ? -value : value;
  std::string text(caption);
  if (v > 0) text += "White wins by " + std::to_string((v + 25) / 50) + "\n";
  else text += "Black wins by " + std::to_string((v - 25) / -50) + "\n";
  addenginetext(text);
}

int analyzelastmove(int rules, int handicap, int komi) {
  if (movecount <= 0) {
    addenginetext("No move on the board to analyze.\n");
    return ANALYSISDONE;
  }
  const int colour = movecolor[movecount - 1] & 1;
  int p = NOSQUARE;
  if (takebacklast(rules, &p) != 0) {
    addenginetext("No move on the board to analyze.\n");
    return ANALYSISDONE;
  }
  choiceextras extras;
  extras.given = p;
  movechoice choice;
  const int code = selectmove(0, colour, handicap, rules, komi, choice, 10000, 1, 4, 0, 0, extras);
  if (code == MOVERESIGN) addenginetext("Computer recommends resignation.\n");
  else if (code != MOVECHOSEN) addenginetext("Error in computer move, can't analyze.\n");
  else analysisreport(p, choice.point, colour, handicap, rules, komi, choice.value);
  // The move goes back whatever the choice gave; the record judged it
  // legal, so no ko test.
  return gamemove(p, colour, rules, nullptr, 1) == MOVEPLAYED ? ANALYSISDONE : ANALYSISBOARDLOST;
}

}  // namespace movechoice
