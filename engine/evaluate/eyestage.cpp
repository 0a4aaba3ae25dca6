// The eye stage: re-examines the points on eyeactive and rebuilds their eye
// records. Waiting for the eye evaluators; until then it only empties its
// queue.
#include "engine/board/listpool.h"
#include "engine/evaluate/evaluate.h"

namespace evaluate {

void eyestage() { board::freelist(eyeactive); }

}  // namespace evaluate
