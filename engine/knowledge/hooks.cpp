// The pattern, joseki and learning hooks of a game move and a new game.
// Each keeps its empty body until the part that owns it is built; the board
// calls them in their fixed order already.
#include "engine/board/listpool.h"
#include "engine/knowledge/knowledge.h"

namespace knowledge {


bool loadlearn(const std::string&) { return false; }
long long learnstats() { return 0; }

}  // namespace knowledge
