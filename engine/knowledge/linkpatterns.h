// Link patterns: whether a one-point jump is cut or connected by a pattern
// of the one-point-jump file, verified by reading.
//
// Engine thread only, or a Monte Carlo worker holding the classic-engine
// lock; the verification plays and takes back its own reading moves.
#pragma once

namespace knowledge {

// The index of the first link pattern that matches at point and verifies
// (orientation written out, and linkgroup of link set for a pattern of kind
// P), else the last pattern of the one-point-jump file; -1 while no link
// patterns are loaded. asdrawn: the colour the patterns are read as drawn.
int matchlinkpatterns(int point, int asdrawn, int item, int& orientation, int link);

// The link strength a pattern's kind stands for; 2 for a negative index
// (no pattern).
int patternclassvalue(int pattern);

}  // namespace knowledge
