// Where a move tree sends its plays when it is asked to keep the engine's
// board in step (the "tell" flag of the play and navigation operations).
//
// The engine service implements this and queues each call as an engine
// command; a tree without a sink tells nobody. Calls come from the
// user-interface thread, in the order the record's board changes, and the
// implementation must keep that order.
//
// The engine's board follows the record's board as a stack of plays:
// - queuemove: a game move (a point or a pass) of the move's colour, played
//   with captures.
// - queuesetup: a setup entry, one play of its own: the point takes the
//   entry's colour without captures and without any ko or repetition test;
//   colour NOCOLOUR empties the point. Entries always name a board point.
// - queuetakeback: takes back the last play of either kind, restoring what
//   it changed.
#pragma once

#include "records/packedmove.h"

namespace records {

class enginesink {
 public:
  virtual ~enginesink() = default;
  virtual void queuemove(packedmove move, int rules) = 0;
  virtual void queuesetup(packedmove entry, int rules) = 0;
  virtual void queuetakeback(int rules) = 0;
};

}  // namespace records
