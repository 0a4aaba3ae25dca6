// The proposers' calls into the fight code between armies, the kill and
// life move lists and the reasons of cached searches, in one place.
//
// Until that code is in the engine each call gives the least answer: no
// reasons, empty lists, no weak neighbours. The proposers are written
// against the full answers.
#include "engine/board/listpool.h"
#include "engine/movechoice/candidatework.h"

namespace movechoice {

using namespace board;

int addnew(int p, uint16_t& list) {
  if (!onpoint(p)) return 0;
  return insertsorted(p, list) == 1 ? 1 : 0;
}

void armyfightreasons(int, int, int) {}
int weakneighbourworth(int) { return 0; }
void savebyattack(int, uint16_t, int) {}
uint16_t groupkillmoves(int) { return ENDLIST; }
uint16_t groupslifemoves(uint16_t) { return ENDLIST; }
uint16_t groupkillpoints(int, int) { return ENDLIST; }
int cachedlifereasons(int, uint16_t) { return 0; }
int cachedkillreasons(int, uint16_t) { return 0; }

}  // namespace movechoice
