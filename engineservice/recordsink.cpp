/*
 * Turns a game record's board changes into queued engine commands. Moves and take-backs pass
 * straight to the service, and setup stones go as moves of their colour.
 */
#include "engineservice/recordsink.h"

namespace engineservice {

void recordsink::queuemove(records::packedmove move, int rules) { engine_.queuemove(move.value, rules); }

void recordsink::queuesetup(records::packedmove entry, int rules) {
  if (entry.colour() == records::BLACK || entry.colour() == records::WHITE) {
    engine_.queuemove(entry.value, rules);
  } else {
    engine_.addenginetext("A setup entry that empties a point cannot be sent to the engine.\n");
  }
}

void recordsink::queuetakeback(int rules) { engine_.queuetakeback(rules); }

}  // namespace engineservice
