// The fight entries of the lookahead's quiescence lists: attacks on and
// defences of the armies the last moves touched, and the moves of the few
// armies the whole board fights over.
//
// The entries come from the armies' kill and life move lists; until those
// lists are built, only the first moves of cached life-and-death searches
// are listed.
#include "engine/board/listpool.h"
#include "engine/evaluate/evaluate.h"
#include "engine/movechoice/fightmoves.h"
#include "engine/movechoice/lookaheadlists.h"
#include "engine/movechoice/searchcache.h"
#include "engine/movechoice/services.h"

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

}  // namespace

void attackcandidates(int army, int ply) {
  const int g = fightgroup(army, true);
  if (g == NOGROUP) return;
  (void)ply;
}

void defencecandidates(int army, int ply) {
  const int g = fightgroup(army, false);
  if (g == NOGROUP) return;
  (void)ply;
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
    const int k = own ? armydefencevalue(army, evaluate::statusvalue2[g])
                      : armyattackvalue(army, evaluate::statusvalue1[g], 0);
    uint16_t cached = cachedsearchmoves(army, colour);
    if (cached != ENDLIST) {
      const int point = listvalue[cached];
      if (point != PASS && point != kopoint && point < boardpoints)
        adddepthmove(point, ply, own ? DEPTHSEARCHDEFENCE : DEPTHSEARCHATTACK, anchorpoint(g), codeof(g), k);
    }
    freelist(cached);
  }
}

}  // namespace movechoice
