// Connects a game record's board to the engine: the record's play and
// take-back operations, asked to tell the engine, call this sink, which
// queues the matching engine commands (no ownership test, as for the
// record's own moves).
//
// User-interface thread (the record's thread).
#pragma once

#include "engineservice/service.h"
#include "records/enginesink.h"

namespace engineservice {

class recordsink : public records::enginesink {
 public:
  explicit recordsink(service& engine) : engine_(engine) {}

  void queuemove(records::packedmove move, int rules) override;
  // A setup stone reaches the engine as a move of its colour; an entry
  // that empties a point cannot be played and is reported in the engine
  // text.
  void queuesetup(records::packedmove entry, int rules) override;
  void queuetakeback(int rules) override;

 private:
  service& engine_;
};

}  // namespace engineservice
