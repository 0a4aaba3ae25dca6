// The strategy settings: game phase, score standing, handicap thresholds
// and the per-group saving and killing values.
#include "engine/movechoice/strategy.h"

#include <algorithm>

#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/joseki.h"
#include "engine/movechoice/score.h"
#include "engine/evaluate/services.h"
#include "engine/movechoice/armyfights.h"

namespace movechoice {

using namespace board;

// setstrategy holds this at -1 while it scores the position, then stores findgamephase's answer.
int gamephase = PHASEOPENING;
int scorestanding = 2;
int handicapthreshold[2] = {16, 16};
int savevalue[GROUPSLOTS];
int killvalue[GROUPSLOTS];

namespace {

// By handicap stones 0..9 (more count as 9): the escape value an army of
// black, and of white, needs to count as escaping. The handicap makes
// black's armies count as escaping later and white's sooner.
constexpr int blackthreshold[10] = {16, 16, 16, 17, 18, 19, 19, 19, 19, 19};
constexpr int whitethreshold[10] = {16, 15, 14, 13, 12, 11, 11, 11, 11, 11};

}  // namespace

void sethandicapthreshold(int handicap) {
  // Counts are clamped: 12 stones read as 9, giving black 19 and white 11; negatives read as 0.
  const int n = std::clamp(handicap, 0, 9);
  handicapthreshold[0] = blackthreshold[n];
  handicapthreshold[1] = whitethreshold[n];
}

int findgamephase() {
  const bool large = boardsize >= 13;
  for (const knowledge::cornerstate& corner : knowledge::corners) {
    // Any one corner still near the book, or with under 2 stones in its region (under 3 on boards
    // of 13 and up), keeps the opening.
    if (corner.offbook <= 3) return PHASEOPENING;
    if (corner.regionstones < 2 || (large && corner.regionstones == 2)) return PHASEOPENING;
  }
  // Past the opening, the middle game lasts while moves played are at most a third of the points.
  if (3 * movecount <= boardpoints) return PHASEMIDDLE;
  for (int g = 0; g < groupcount && g < NOGROUP; ++g) {
    if (!groupinuse[g]) continue;
    const int code = groupstatus[g] & STATUSMASK;
    // A group in use with status code 8..16 and liberties plus stones above 5 also keeps the
    // middle game.
    if (code >= 8 && code <= 16 && libcount[g] + groupsize[g] > 5) return PHASEMIDDLE;
  }
  return PHASEENDGAME;
}

int standingforscore(int s) {
  if (boardsize == 9) {
    if (s > 1000) return 4;
    if (s > 500) return 3;
    if (s < -500) return 0;
  } else {
    if (s > 2000) return 4;
    if (s > 1000) return 3;
    if (s < -1000) return 0;
    if (s < -500) return 1;
  }
  // Example on a board other than 9: s = -300 in the endgame with a bias of 200 gives 1, while
  // earlier in the game it gives 2.
  if (gamephase == PHASEENDGAME && s < -evaluate::scorebias) return 1;
  return 2;
}

void setarmyvalues(int score) {
  const int level = tablelevel();
  // Per-army results, so groups sharing an army reuse one computation.
  int saving[NOARMY + 1] = {};
  int killing[NOARMY + 1] = {};
  bool done[NOARMY + 1] = {};
  for (int g = 0; g < groupcount && g < NOGROUP; ++g) {
    if (!groupinuse[g]) {
      savevalue[g] = killvalue[g] = 0;
      continue;
    }
    const int a = grouparmy[g];
    if (a < 0 || a >= NOARMY) {
      savevalue[g] = killvalue[g] = 0;
      continue;
    }
    if (!done[a]) {
      done[a] = true;
      const int first = evaluate::firstgroup(a);
      int s = 0, k = 0;
      if (first != NOGROUP && level > 0) {
        // Both values are cut to a third, and to a thirtieth at levels 1 and 2: 900 becomes 300,
        // then 30; level 0 leaves both 0.
        s = armydefencevalue(a, evaluate::opponentfirstvalue(first)) / 3;
        k = armyattackvalue(a, evaluate::ownerfirstvalue(first), score) / 3;
        if (level <= 2) {
          s /= 10;
          k /= 10;
        }
      }
      saving[a] = s;
      killing[a] = k;
    }
    savevalue[g] = saving[a];
    killvalue[g] = killing[a];
  }
}

int setstrategy(int colour, int handicap, int rules, int komi) {
  gamephase = -1;
  const int s = scoreposition(colour, handicap, rules, komi);
  sethandicapthreshold(handicap);
  // Before standingforscore, which reads gamephase.
  gamephase = findgamephase();
  scorestanding = standingforscore(s);
  setarmyvalues(s);
  return s;
}

void newstrategytables() {
  gamephase = PHASEOPENING;
  scorestanding = 2;
  sethandicapthreshold(0);
  std::fill(std::begin(savevalue), std::end(savevalue), 0);
  std::fill(std::begin(killvalue), std::end(killvalue), 0);
}

}  // namespace movechoice
