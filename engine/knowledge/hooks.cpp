// The pattern, joseki and learning hooks of a game move and a new game.
// Each keeps its empty body until the part that owns it is built; the board
// calls them in their fixed order already.
#include "engine/board/listpool.h"
#include "engine/knowledge/knowledge.h"

namespace knowledge {

uint16_t matchfree = board::ENDLIST;

void newmatchrecords() {
  matchfree = board::ENDLIST;
  for (int i = MATCHRECORDS - 1; i >= 1; --i) board::pushvalue(i, matchfree);
}

void initpatterntables(int) {}
void maskplacestone(int, int) {}
void maskremovestone(int, int) {}
void dropstalematches(int, int) {}
void patternsaftermove(int, int) {}
void rematchpatterns(int, int, int, int) {}
void usebuiltinpatterns() {}

void usebuiltinjoseki() {}
void resetcorners() {}
void savecorners(int, int) {}
void restorecorners() {}

}  // namespace knowledge
