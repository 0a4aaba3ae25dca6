// The link stage: judges the links on linkchanged (every link in a full
// pass), joins armies whose link now holds and queues splits. Waiting for
// the link judges; until then it only empties its queue.
#include "engine/board/listpool.h"
#include "engine/evaluate/evaluate.h"

namespace evaluate {

void linkstage(int /*mode*/) { board::freelist(linkchanged); }

}  // namespace evaluate
