// The edge stage of the evaluation pass: re-examines the owned empty points
// of lines 1 to 4 inside the changed rectangle and rewrites edgeshape,
// edgecount and edgecolour. Engine thread only.
#pragma once

namespace board {

void remarkedges();

}  // namespace board
