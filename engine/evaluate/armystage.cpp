// The army stage: classifies every army and gives its groups their status
// codes and values. Waiting for the classification; until then it does the
// one part the earlier stages rely on: every group's changed bit is
// cleared, so the next pass starts from a clean set of marks.
#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"

namespace evaluate {

using namespace board;

void armystage() {
  for (int g = 0; g < groupcount && g < NOGROUP; ++g) {
    if (groupinuse[g]) groupstatus[g] &= static_cast<uint8_t>(~STATUSCHANGED);
    else groupstatus[g] &= STATUSMASK;
  }
}

}  // namespace evaluate
