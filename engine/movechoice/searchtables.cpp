#include "engine/board/listpool.h"
#include "engine/movechoice/movechoice.h"

namespace movechoice {

SearchNode searchnode[SEARCHNODES];
uint16_t searchfree = NOSEARCHNODE;
SearchCacheEntry searchcache[SEARCHCACHE];
bool cacheinuse = false;

int searchedvalues[POINTTABLE];
int reasontotals[REASONLAYERS][POINTTABLE];
uint16_t pointreasons[POINTTABLE];
int reasoncount = 0;
int armykillvalue[GROUPSLOTS];
int armyfightvalue[GROUPSLOTS];
int strategysetting = 2;

void newgametables() {
  for (int p = 0; p < POINTTABLE; ++p) {
    searchedvalues[p] = 0x7FFF;
    pointreasons[p] = board::ENDLIST;
    for (auto& layer : reasontotals) layer[p] = 0;
  }
  reasoncount = 0;
  for (int g = 0; g < GROUPSLOTS; ++g) armykillvalue[g] = armyfightvalue[g] = 0;
}

}  // namespace movechoice
