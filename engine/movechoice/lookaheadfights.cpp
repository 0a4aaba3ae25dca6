// The fight entries of the lookahead's quiescence lists: attacks on and
// defences of the armies the last moves touched, and the moves of the few
// armies the whole board fights over.
#include "engine/board/listpool.h"
#include "engine/evaluate/evaluate.h"
#include "engine/movechoice/fightmoves.h"
#include "engine/movechoice/killlife.h"
#include "engine/movechoice/lookaheadlists.h"
#include "engine/movechoice/searchcache.h"
#include "engine/evaluate/services.h"
#include "engine/movechoice/armyfights.h"

namespace movechoice {

using namespace board;

namespace {

int codeof(int g) { return g >= 0 && g < NOGROUP ? (groupstatus[g] & 0x1F) : 0; }

// The army's first group when it may be attacked (status 3 or 8..18) or
// defended (8..18); NOGROUP otherwise.
int fightgroup(int army, bool attack) {
  if (army < 0 || army >= NOARMY) return NOGROUP;
  const int g = evaluate::firstgroup(army);
  if (g == NOGROUP) return NOGROUP;
  const int s = codeof(g);
  if ((s >= 8 && s <= 18) || (attack && s == 3)) return g;
  return NOGROUP;
}

// The first usable entries of a fight move list (neither PASS nor the ko
// point): value chance * k / 100, k becoming k * numerator / denominator
// after each. chances: false for a plain point list (every chance 100).
void addfightlist(uint16_t list, bool chances, int take, int kind, int g, int ply, int k, int numerator,
                  int denominator) {
  const int target = anchorpoint(g);
  const int status = codeof(g);
  int taken = 0;
  for (uint16_t n = list; n != ENDLIST && taken < take; n = listnext[n]) {
    const int move = listvalue[n];
    const int point = chances ? fightpoint(move) : move;
    if (point == PASS || point == kopoint || point < 0 || point >= boardpoints) continue;
    const int chance = chances ? fightchance(move) : 100;
    adddepthmove(point, ply, kind, target, status, chance * k / 100);
    k = k * numerator / denominator;
    ++taken;
  }
}

}  // namespace

void attackcandidates(int army, int ply) {
  const int g = fightgroup(army, true);
  if (g == NOGROUP) return;
  const int k = armyattackvalue(army, evaluate::ownerfirstvalue(g), 0);
  uint16_t list = killmoves(g);
  addfightlist(list, true, 5, DEPTHATTACK, g, ply, k, 2, 3);
  freelist(list);
}

void defencecandidates(int army, int ply) {
  const int g = fightgroup(army, false);
  if (g == NOGROUP) return;
  const int k = armydefencevalue(army, evaluate::opponentfirstvalue(g));
  uint16_t list = lifemoves(g);
  addfightlist(list, true, 5, DEPTHDEFENCE, g, ply, k, 2, 3);
  freelist(list);
}

void fightcandidates(int colour, int ply, int rootmove) {
  int targets[3];
  const int count = lookaheadtargets(rootmove, targets);
  for (int i = 0; i < count; ++i) {
    const int army = targets[i];
    if (army < 0 || army >= NOARMY) continue;
    const int g = evaluate::firstgroup(army);
    if (g == NOGROUP) continue;
    const bool own = groupcolor[g] == colour;
    const int k = own ? armydefencevalue(army, evaluate::opponentfirstvalue(g))
                      : armyattackvalue(army, evaluate::ownerfirstvalue(g), 0);
    uint16_t cached = cachedsearchmoves(army, colour);
    if (cached != ENDLIST) {
      const int point = listvalue[cached];
      if (point != PASS && point != kopoint && point < boardpoints)
        adddepthmove(point, ply, own ? DEPTHSEARCHDEFENCE : DEPTHSEARCHATTACK, anchorpoint(g), codeof(g), k);
      freelist(cached);
      continue;
    }
    if (own) {
      uint16_t list = lifemoves(g);
      addfightlist(list, true, 3, DEPTHDEFENCE, g, ply, k, 3, 4);
      freelist(list);
    } else {
      uint16_t list = removedups(killpoints(g, 0));
      addfightlist(list, false, 3, DEPTHATTACK, g, ply, k, 3, 4);
      freelist(list);
    }
  }
}

}  // namespace movechoice
