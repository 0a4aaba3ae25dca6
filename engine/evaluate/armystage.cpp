// The army stage: classifies every army and gives its groups their status
// codes and values. Waiting for the classification; until then it clears
// every group's changed bit, so the next pass starts from a clean set of
// marks, and gathers every army's figures (armyfigurepass.cpp), leaving
// the status codes as the tactical stage left them.
#include "engine/board/tables.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/evaluate.h"

namespace evaluate {

using namespace board;

void armystage() {
  for (int g = 0; g < groupcount && g < NOGROUP; ++g) {
    if (groupinuse[g]) groupstatus[g] &= static_cast<uint8_t>(~STATUSCHANGED);
    else groupstatus[g] &= STATUSMASK;
  }
  gatherarmyfigures();
}

}  // namespace evaluate
