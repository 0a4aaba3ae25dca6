// Taking back game moves: undomove mirrors every step of placestone, and the
// two entry points restore the pass bookkeeping, the pattern matches, the
// joseki corners and (takebacklast only) the Monte Carlo move history.
//
// Contract: take backs run in strict reverse order of the moves. After a
// take back the board, move list, group rows, neighbour tables, prisoners,
// pass score, stone value total and movehash are as before the move; the
// captured and merged groups get their own status back. Work marks for the
// next evaluation (changed points, the changed rectangle, link changes, split
// points, the changed status bit) are added, not undone. A merged group
// rejoins the army of the group it was merged into; the split stage of the
// evaluation separates armies again. Engine thread only (takebacktrial also
// on a Monte Carlo worker holding the classic-engine lock).
#pragma once

namespace board {

// 0 taken back; 1 when there is no move (point receives NOSQUARE).
int takebacklast(int rules, int* point = nullptr);
int takebacktrial(int rules, int* point);
void undomove();

void restorecaptured(int k, int c);
void assignarmy(int k);
void restoremerged(int m, int g);
void removestonefromgroup(int t, int g);
void releasearmy(int a);

}  // namespace board
