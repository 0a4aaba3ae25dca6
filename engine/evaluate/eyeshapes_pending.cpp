// Empty stand-ins for the shape evaluators the eye stage dispatches to,
// until their own code is in this tree: each leaves the record as no eye,
// so the stage gives it back. This file goes when that code arrives.
#include "engine/evaluate/eyeshapes.h"

namespace evaluate {

void capturedgroupeye(int, int, int, int, int, int) {}
void capturedstoneeye(int, int, int, int, int, int) {}
void kocapturedeye(int, int, int, int, int, int, int, int) {}
void deadshapeeyes(int, int, uint16_t, int, int) {}
int spaceshape(int, int, uint16_t, uint16_t, int& fours, int& threes, int& ends10, int& emptyends, int& branch, int, int,
               int) {
  fours = threes = ends10 = emptyends = 0;
  branch = board::NOSQUARE;
  return 0;
}
int surroundheld(int, int, uint16_t) { return 0; }
int linkpointcheck(int, int, int) { return 1; }
void twopointeye(int, int, int, int, int, int, int) {}
void threepointeye(int, int, int, int, int, int, int, int) {}
void openpointeye(int, int, int, int, int, int, int, int) {}
int libertythreat(int, int, int& out, int, int) {
  out = board::NOSQUARE;
  return 0;
}
void livestoneeye(int, int, int, int, int, int) {}

}  // namespace evaluate
