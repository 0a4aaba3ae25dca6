// Services of the move choice that the position evaluation calls.
//
// Each one here gives only the least answer its callers rely on and is
// waiting for the fight and capturing-race code that will replace it.
// Engine thread only, or a Monte Carlo worker holding the classic-engine
// lock.
#pragma once

namespace movechoice {

// Liberty counts of army a for a capturing race against army b (NOARMY:
// against no particular opponent), in out[0..6]. out[3] equals out[0],
// out[4] out[2] and out[6] out[1]; out[0] is at least 1 before the bonus;
// every count but out[5] gains 20 when the army has two eyes of eye space
// (eyespacenow above 15). For now the counts are the army's own liberties.
void semeailiberties(int a, int b, int out[7]);

}  // namespace movechoice
