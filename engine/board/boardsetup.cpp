/*
 * Puts every board table into its new-game state. The order matters: the loops below read
 * boardsize and boardpoints, which setboardsize sets first, and insertsorted takes its nodes from
 * the pool, so initlistpool must come before the neighbour lists are built.
 */
#include "engine/board/boardsetup.h"

#include "engine/board/edgemarks.h"
#include "engine/board/geometry.h"
#include "engine/board/listpool.h"
#include "engine/board/reading.h"
#include "engine/board/tables.h"

namespace board {

uint64_t movehashseed(int size) {
  // The product is computed unsigned so that it wraps instead of overflowing. For size 19, 19 x
  // 123456789 = 2345678991, which as a 32-bit signed value is -1949288305; sign extension then
  // fills the upper 32 bits with ones.
  const uint32_t product = static_cast<uint32_t>(size) * 123456789u;
  return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(product)));
}

void clearboard(int size) {
  setboardsize(size);
  initlistpool();

  const uint64_t seed = movehashseed(boardsize);
  for (int slot = 0; slot < HASHSLOTS; ++slot) movehash[0][slot] = seed;
  scanfirst = 0;
  scanend = boardpoints;
  stonevaluetotal = 0;
  passscore = 0;
  movecount = 0;
  playcount = 0;
  splitpoints = ENDLIST;
  changedcount = 0;
  kopoint = NOSQUARE;
  readhash[0] = readhash[1] = 0;
  candcount = 0;
  limitdetail = 0;
  prisoners[0] = prisoners[1] = 0;

  for (int n = 0; n < MOVELIST; ++n) {
    movesquare[n] = 0;
    movecolor[n] = 0;
    movemerged[n] = movecaptured[n] = movelibs[n] = moveenemies[n] = ENDLIST;
    nextstone[n] = -1;
    savedko[n] = NOSQUARE;
    moverefused[n] = 0;
  }

  // This runs over the whole point table, not only the board points, so entries beyond the board
  // also read as empty, with no group and no lists.
  for (int p = 0; p < POINTTABLE; ++p) {
    pointgroup[p] = NOGROUP;
    emptynbrs[p] = 0;
    colornbrs[p * 2] = colornbrs[p * 2 + 1] = 0;
    emptynbrlist[p] = ENDLIST;
    libgroups[p * 2] = libgroups[p * 2 + 1] = ENDLIST;
    readpoints[p] = ENDLIST;
  }
  // Only board points get neighbour lists, and emptynbrs counts exactly the nodes inserted, so
  // each count matches its list.
  for (int p = 0; p < boardpoints; ++p) {
    // Sorted insertion keeps the list ascending whatever the class order.
    forneighbours(p, [&](int q) {
      insertsorted(q, emptynbrlist[p]);
      ++emptynbrs[p];
    });
  }
  for (int item = 0; item < READITEMS; ++item) readdeps[item] = ENDLIST;
  newnoteround();

  for (int g = 0; g < GROUPSLOTS; ++g) {
    groupcolor[g] = NOCOLOUR;
    grouplibs[g] = enemygroups[g] = grouplinks[g] = ENDLIST;
    libcount[g] = 0;
    groupstatus[g] = 0;
    savedstatus[g] = 0;
    savedarmy[g] = NOARMY;
    groupvalue[g] = 0;
    tactstatus[g] = 0;
    groupinuse[g] = 0;
    groupsize[g] = 0;
    groupfirst[g] = -1;
    grouparmy[g] = deadowner[g] = NOARMY;
    attackpoint[g] = defendpoint[g] = NOSQUARE;
  }
  groupcount = 0;
  resetedgemarks();
}

}  // namespace board
