// The fight move report of the Showmoves request.
#include "engine/movechoice/fightreport.h"

#include <string>

#include "engine/board/enginelink.h"
#include "engine/board/enginetext.h"
#include "engine/board/listpool.h"
#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"
#include "engine/movechoice/armyfights.h"
#include "engine/movechoice/fightmoves.h"
#include "engine/movechoice/killlife.h"
#include "engine/board/pointnames.h"
#include "engine/movechoice/racefights.h"
#include "engine/movechoice/searchcache.h"

namespace movechoice {

using namespace board;

namespace {

// Maps any point to its group and answers NOGROUP for off-board points, negatives included, so
// callers can pass the raw request points without a range check.
int groupon(int p) { return p >= 0 && p < boardpoints ? pointgroup[p] : NOGROUP; }

// One line of a list: the point's name and its success.
std::string moveline(int move) {
  // fightpoint takes the board point out of a packed list entry. A NOSQUARE entry gets a fixed
  // text with no percentage; PASS and board points get their fightchance.
  const int p = fightpoint(move);
  if (p == NOSQUARE) return "NOSQUARE generated";
  const std::string chance = std::to_string(fightchance(move)) + "%\n";
  if (p == PASS) return "PASS: " + chance;
  return pointname(p) + ": " + chance;
}

}  // namespace

// Which list is chosen depends on the second point. If its group is in the same army as g, the
// report shows life moves when colour is g's colour and kill moves otherwise. If the second point
// is empty or holds another army, it shows fight moves against that group, for example when the
// second point is an enemy stone touching g.
void printfightmoves(int first, int second, int colour) {
  if (groupon(first) == NOGROUP) {
    addenginetext("Not a group!\n");
    return;
  }
  // The evaluation runs before grouparmy, armygroups or groupstatus is read, so the chosen group
  // and its status come from the current position.
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  const int stone = groupon(first);
  const int army = grouparmy[stone];
  // The biggest group of the army stands for the whole army. A stone whose army index is NOARMY or
  // above uses its own group.
  const int g = army < NOARMY ? biggestgroup(evaluate::armygroups[army]) : stone;
  if (g == NOGROUP) {
    addenginetext("Not a group!\n");
    return;
  }
  const int other = groupon(second);
  std::string text;
  uint16_t list = ENDLIST;
  if (other != NOGROUP && grouparmy[other] == grouparmy[g]) {
    if (colour == groupcolor[g]) {
      text += "Making life.\n";
      list = lifemoves(g);
      const int s = groupstatus[g] & STATUSMASK;
      // Status codes 9 to 18 get their weak neighbours highlighted stone by stone; this is the
      // same range that lifemoves treats as a fight.
      if (s >= 9 && s <= 18) {
        uint16_t weak = weakneighbours(grouparmy[g]);
        for (uint16_t n = weak; n != ENDLIST; n = listnext[n])
          forstones(listvalue[n], [](int t) {
            enginepost post;
            post.kind = postkind::highlight;
            post.number = t;
            enginereport(post);
          });
        if (weak != ENDLIST) text += "Weak neighbors shown.\n";
        freelist(weak);
      }
    } else {
      text += "Killing group.\n";
      list = killmoves(g);
      uint16_t sem = killsem(g);
      text += "\nkillsem moves:\n";
      for (uint16_t n = sem; n != ENDLIST; n = listnext[n]) text += moveline(listvalue[n]);
      freelist(sem);
    }
  } else {
    text += "Saving group in fight.\n";
    // This is only a warning; the fight moves are still listed for the colour given.
    if (colour != groupcolor[g]) text += "warning, wrong color to move\n";
    list = fightmoves(g, other);
  }
  text += "\n";
  int number = 0;
  for (uint16_t n = list; n != ENDLIST; n = listnext[n]) {
    // Every entry takes a number; only board points show it.
    const int move = listvalue[n];
    const int p = fightpoint(move);
    const std::string label = std::to_string(++number);
    if (p == NOSQUARE || p == PASS) {
      text += moveline(move);
      continue;
    }
    // The board label and the text line share the same number, so a mark on the board can be
    // matched to its percentage.
    setpointlabel(p, label);
    text += label + ": " + std::to_string(fightchance(move)) + "%  " + pointname(p) + "\n";
  }
  // The move list belongs to this function and is returned to the pool once the text is built.
  freelist(list);
  addenginetext(text);
}

}  // namespace movechoice
