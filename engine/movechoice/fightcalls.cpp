// The proposers' calls into the fight code between armies, the kill and
// life move lists and the reasons of cached searches, in one place.
#include "engine/board/listpool.h"
#include "engine/movechoice/armyfights.h"
#include "engine/movechoice/candidatework.h"
#include "engine/movechoice/killlife.h"
#include "engine/movechoice/problemsolver.h"

namespace movechoice {

using namespace board;

int addnew(int p, uint16_t& list) {
  if (!onpoint(p)) return 0;
  return insertsorted(p, list) == 1 ? 1 : 0;
}

void armyfightreasons(int colour, int handicap, int score) { armyfights(colour, handicap, score); }
int weakneighbourworth(int army) { return weakneighbourvalue(army); }
void savebyattack(int army, uint16_t& seen, int value) { savebyattackreasons(army, seen, value); }
uint16_t groupkillmoves(int g) { return killmoves(g); }
uint16_t groupslifemoves(uint16_t groups) { return armylifemoves(groups); }
uint16_t groupkillpoints(int g, int percent) { return killpoints(g, percent); }
int cachedlifereasons(int g, uint16_t root) { return lifesearchreasons(g, root); }
int cachedkillreasons(int g, uint16_t root) { return killsearchreasons(g, root); }

}  // namespace movechoice
