// Vital points of an army's eye potentials: for one eye-potential record
// of the army stage (potkind, potwhat of evaluate.h), the moves by which
// the army's owner makes that eye and the moves by which the opponent
// destroys it, and the two tactical lists that go with them (capturing an
// army's weak strings, saving them).
//
// Every list is a new pool list owned by the caller (ENDLIST when empty),
// without repeated points, holding only empty board points. The reads made
// here leave the board as they found it. Engine thread only, or a Monte
// Carlo worker holding the classic-engine lock; not inside a reading.
#pragma once

#include <cstdint>

namespace movechoice {

// Confirming reads allowed per weak string, by play level.
inline constexpr int attackreads[7] = {0, 0, 0, 0, 1, 1, 1};

// The moves by which army realises the eye of record `record`.
uint16_t makeeyepoints(int army, int record);
// The moves by which the opponent of army destroys that eye.
uint16_t killeyepoints(int army, int record);

// Adds to list the capturing moves against the tactically weak strings of
// army, largest string first; each string's attack point leads its moves
// and each string's moves are woven in after the moves of the strings
// before it. budget is the number of confirming reads allowed: with 0
// nothing is read and the list is left alone.
void armyattackmoves(int army, uint16_t& list, int budget);
// Adds to list the saving moves for the tactically weak strings of army:
// defence points in front, then the candidate moves that read as saving.
void armysavemoves(int army, uint16_t& list);

// Eye space along the edge at the point of record `record` (kind 0): the
// moves that make it (an extension of the army along the second or third
// line, the open points below the record's point, the point itself) and
// the moves that take it away from point.
uint16_t edgemakepoints(int army, int record);
uint16_t edgekillpoints(int army, int point);
// The vital points of an eye-space shape around point (kind 5) judged by
// the edge marks; kill 0 for making, 1 for killing.
uint16_t eyespacepoints(int army, int point, int kill);

}  // namespace movechoice
