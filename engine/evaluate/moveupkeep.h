// The steps of a game move and take back that keep the evaluation's own
// tables: an army's stone count and the links around a changed ko point.
// Internal to the game move code (gamemove.cpp, takeback.cpp).
#pragma once

#include "engine/board/edgemarks.h"
#include "engine/board/listpool.h"
#include "engine/board/tables.h"
#include "engine/board/upkeep.h"
#include "engine/evaluate/evaluate.h"

namespace board {

// Adds stones to an army's count; nothing for NOARMY.
inline void addarmystones(int army, int stones) {
  if (army >= 0 && army < NOARMY) evaluate::armystones[army] = static_cast<int16_t>(evaluate::armystones[army] + stones);
}

// The link hooks of a changed ko point: its surroundings change meaning.
inline void kopointchanged(int ko) {
  addchangedpoint(ko);
  mergelist(evaluate::liblinks[ko], evaluate::linkchanged);
  const int owner = edgeowner[ko];
  if (owner != NOGROUP) groupstatus[owner] |= STATUSCHANGED;
}

}  // namespace board
