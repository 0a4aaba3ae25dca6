#include "engine/movechoice/selectmove.h"

#include "engine/board/enginetext.h"
#include "engine/montecarlo/montecarlo.h"

namespace movechoice {

namespace {

// Levels 5 and 6: the tree search. A fallback move (no search could be
// had) never resigns.
int searchmove(int colour, int handicap, int rules, int komi, movechoice& out, int timems, int divisor, int level,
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
  if (!resign || !result.searched) return MOVECHOSEN;
  if (result.winrate < 0.05f) return MOVERESIGN;
  // Between 0.05 and 0.25 the classic resignation test decides; until it
  // exists the computer plays on.
  return MOVECHOSEN;
}

}  // namespace

int selectmove(int noise, int colour, int handicap, int rules, int komi, movechoice& out, int timems, int divisor,
               int level, int display, int resign) {
  return selectmove(noise, colour, handicap, rules, komi, out, timems, divisor, level, display, resign,
                    choiceextras{});
}

int selectmove(int /*noise*/, int colour, int handicap, int rules, int komi, movechoice& out, int timems, int divisor,
               int level, int display, int resign, const choiceextras& /*extras*/) {
  if (level >= 5) return searchmove(colour, handicap, rules, komi, out, timems, divisor, level, display, resign);
  out = movechoice{};
  board::addenginetext("The classic levels do not choose moves yet.\n");
  return MOVEUNAVAILABLE;
}

}  // namespace movechoice
