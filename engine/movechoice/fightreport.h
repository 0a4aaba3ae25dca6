// The fight move report: the engine's answer to a request to show the
// moves of a group's fight, written into the engine text with its
// success percentages, the moves numbered on the board through the point
// labels and, for a group that must live, its weak neighbours
// highlighted.
//
// Engine thread only, between moves (it runs the evaluation and the move
// lists, which read).
#pragma once

namespace movechoice {

// For the group on point first: its life moves (second point on its own
// army, its colour to move), its kill moves and the killsem list (its
// army, the other colour), or its fight moves against the group on point
// second. A first point without a stone gets "Not a group!\n" and
// nothing else happens.
void printfightmoves(int first, int second, int colour);

}  // namespace movechoice
