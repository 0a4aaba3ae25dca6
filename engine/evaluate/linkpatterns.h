// Link patterns: how the link judge asks whether a one-point jump is cut
// or connected, by the patterns of "onepoint.pat", those of the reading
// kinds verified by a short reading.
#pragma once

namespace knowledge {

// The first one-point-jump pattern that matches around point p (as drawn
// when drawn is set), passes its attributes and verifies; else the file's
// last pattern (its deliberate default); -1 when the file is empty. The
// orientation of a passing pattern is written to *orientation. For kind P
// it sets linkgroup[link]. item is the reading dependency (NOGROUP: none).
int matchlinkpatterns(int p, int drawn, int item, int* orientation, int link);

// The link measure of a pattern's kind: N0 C2 S4 K5 I6 E7 R2 P4 A6, and 2
// for a negative index or a kind without a value.
int patternclassvalue(int pattern);

// Plays the move tree from entry i for side `side` of colour `colour` as
// reading moves and answers 1 when the sequence succeeds (see the .cpp).
// The board is left as found.
int verifypatternmove(int i, int t, int colour, int side, int ax, int ay, int p, int point1, int point2, int item,
                      int pattern);

}  // namespace knowledge
