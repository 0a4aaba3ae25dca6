/*
 * Picks the computer's move: levels below 5 go to movechoice::selectmove, while levels 5 and up
 * clear the choice and run the tree search. The search result's win rate then decides whether to
 * resign, asking resigntest only in a middle band.
 */
#include "engine/entry/computermove.h"

#include "engine/montecarlo/montecarlo.h"

namespace entry {

using movechoice::MOVECHOSEN;
using movechoice::MOVERESIGN;
using choice = movechoice::movechoice;
using movechoice::resigntest;

namespace {

// Levels 5 and 6: the tree search. A fallback move (no search could be
// had) never resigns.
int searchmove(int colour, int handicap, int rules, int komi, choice& out, int timems, int divisor, int level,
               int display, int resign) {
  montecarlo::mcrequest request;
  request.level = level;
  request.colour = colour & 1;
  request.handicap = handicap;
  request.rules = rules;
  request.komi = komi;
  request.timems = timems;
  request.movesleft = divisor;
  request.reportflags = display;
  const montecarlo::mcresult result = montecarlo::mcgenmove(request);
  out.point = result.point;
  out.winrate = result.winrate;
  out.searched = result.searched;
  out.level = level;
  // With resigning off, or when no search was run, the move stands.
  if (!resign || !result.searched) return MOVECHOSEN;
  // Example: a win rate of 0.03 resigns, 0.30 plays, and 0.10 leaves the call to resigntest.
  if (result.winrate < 0.05f) return MOVERESIGN;
  if (result.winrate >= 0.25f) return MOVECHOSEN;
  return resigntest(colour, rules, komi) ? MOVERESIGN : MOVECHOSEN;
}

}  // namespace

int selectmove(int noise, int colour, int handicap, int rules, int komi, choice& out, int timems, int divisor,
               int level, int display, int resign) {
  // The same as the full overload, with default extras.
  return entry::selectmove(noise, colour, handicap, rules, komi, out, timems, divisor, level, display, resign,
                           movechoice::choiceextras{});
}

int selectmove(int noise, int colour, int handicap, int rules, int komi, choice& out, int timems, int divisor,
               int level, int display, int resign, const movechoice::choiceextras& extras) {
  // extras reach only the lower levels; the search path does not take them.
  if (level < 5)
    return movechoice::selectmove(noise, colour, handicap, rules, komi, out, timems, divisor, level, display, resign,
                                  extras);
  // The asked level is recorded in movechoice before the search runs.
  movechoice::askedlevel = level;
  out = choice{};
  colour &= 1;
  return searchmove(colour, handicap, rules, komi, out, timems, divisor, level, display, resign);
}

}  // namespace entry
