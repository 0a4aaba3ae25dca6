// The two drivers that run the move proposers in order, and the proposer
// of moves seen in the learning database.
#include "engine/movechoice/candidates.h"

#include "engine/board/enginetext.h"
#include "engine/board/levels.h"
#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/joseki.h"
#include "engine/knowledge/learn.h"
#include "engine/movechoice/patternreasons.h"
#include "engine/movechoice/candidatework.h"
#include "engine/movechoice/reasons.h"
#include "engine/movechoice/score.h"
#include "engine/movechoice/strategy.h"

namespace movechoice {

using namespace board;

namespace {

// The army fights of the fight code between armies, run when ahead.
void fightsahead(int colour, int handicap, int score) {
  // Fights run only when scorestanding is above 2, and not after a pass once movecount reaches
  // boardpoints; the movecount > 0 test keeps the index of the last move valid.
  if (scorestanding <= 2) return;
  if (movecount >= boardpoints && movecount > 0 && movesquare[movecount - 1] == PASS) return;
  armyfightreasons(colour, handicap, score);
}

}  // namespace

int candidatemoves(int score, int colour, int handicap, int rules, int randomcorner) {
  // A colour outside 0..1 proposes nothing and answers 0.
  if (colour < 0 || colour > 1) return 0;
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  clearreasons(0, score);
  const bool problem = enginemode == 1;
  // openingmoves runs before the board size test, so on boards below 13 its proposals stay and the
  // other proposers follow; at 13 and above, any proposal ends the choice with 1.
  if (!problem && openingmoves(colour, randomcorner) && boardsize >= 13) return 1;
  attackarmies(colour);
  defendarmies(score, colour);
  connectarmies(colour);
  knowledge::patternmoves(colour, score);
  // In problem mode (enginemode 1), only the army, pattern, contact, ko and liberty proposers and
  // the answers run.
  if (!problem) {
    if (playlevel >= 2) learnedmoves(colour);
    if (playlevel >= 2) cornerrules(colour);
    if (playlevel >= 4) knowledge::josekimoves(colour);
    sidemoves(colour);
    boundarymoves(colour);
    if (playlevel >= 3) {
      fightsahead(colour, handicap, score);
      if (scorestanding < 2 && gamephase != PHASEOPENING) behindmoves(colour);
    }
  }
  contactmoves(colour);
  if (playlevel >= 2 && kopoint != NOSQUARE) kothreats(colour);
  int result = 1;
  // result stays 1 when the liberty proposer is skipped, which happens in the opening at playlevel
  // 4 and above outside enginemodes 1 and 2.
  if (gamephase != PHASEOPENING || enginemode == 1 || enginemode == 2 || playlevel < 4) result = libertymoves(colour);
  if (rules == 4 && gamephase == PHASEENDGAME) result += deadliberties(colour);
  answermoves(0);
  return result;
}

void lookaheadcandidates(int colour, int handicap, int rules, int depth) {
  (void)rules;
  (void)handicap;
  if (colour < 0 || colour > 1 || depth < 1 || depth >= REASONLAYERS) return;
  // rules and handicap matter only to this score; unlike in the move choice, no proposer here is
  // gated by playlevel except kothreats.
  const int score = scoreposition(colour, handicap, rules, komi);
  clearreasons(depth, score);
  // The opening rule ends the node's proposals, but the store always goes
  // back to layer 0: the root's later reasons (the lookahead's own) must
  // land in the move choice's layer.
  if (!openingmoves(colour, 0)) {
    attackarmies(colour);
    defendarmies(score, colour);
    connectarmies(colour);
    knowledge::patternmoves(colour, score);
    learnedmoves(colour);
    cornerrules(colour);
    knowledge::josekimoves(colour);
    sidemoves(colour);
    boundarymoves(colour);
    answermoves(depth);
    if (playlevel >= 2 && kopoint != NOSQUARE) kothreats(colour);
    libertymoves(colour);
  }
  reasonlayer = 0;
}

void learnedmoves(int colour) {
  if (movecount == 0 || colour < 0 || colour > 1) return;
  knowledge::seenmove entries[knowledge::MAXSEEN];
  int strength = -30, results[3] = {0, 0, 0}, game = 0;
  const int n = knowledge::movesseen(colour, entries, &strength, results, &game);
  if (n <= 0) return;
  // top starts at 1, so the divisions below never divide by zero.
  int top = 1;
  for (int i = 0; i < n; ++i)
    if (entries[i].count > top) top = entries[i].count;
  const bool strong = playlevel >= 4;
  int base = 50;
  // Strong levels set the base by the top count: a top of 50 gives 200, a top of 2 gives 1 and a
  // top of 1 gives 0; weaker levels always use 50.
  if (strong) base = top > 100 ? 300 : top > 10 ? 200 : top > 2 ? 100 : top == 2 ? 1 : 0;
  const int weight = !strong ? 2 : strength > 10 ? 5 : strength > 0 ? 3 : 1;
  const bool neverwon = results[colour] == 0;
  for (int i = 0; i < n; ++i) {
    const int c = entries[i].count;
    const int p = entries[i].point;
    // Moves below a twentieth of top are dropped, as are moves seen at most 3 times when colour
    // never won.
    if (c < top / 20) continue;
    if (c <= 3 && neverwon) continue;
    // At a strong level with top 40 and strength 5, the base is 200 and the weight 3, so a count
    // of 20 scores 200 + 20*3*50/40 = 275, halved to 137 at an open corner point.
    long long value = base + static_cast<long long>(c) * weight * 50 / top;
    if (hasreason(p, OPENCORNER)) value /= 2;
    addmovereason(LEARNEDMOVE, p, static_cast<int>(value), 0, 0);
  }
}

}  // namespace movechoice
