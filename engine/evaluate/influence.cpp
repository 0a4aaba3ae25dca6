// The owner and influence stages: who owns each empty point, the influence
// of the live stones and the territory estimate. Waiting for the influence
// code; both stages do nothing yet.
#include "engine/evaluate/evaluate.h"

namespace evaluate {

void ownerstage() {}

void influencestage(uint16_t /*toggles*/) {}

}  // namespace evaluate
