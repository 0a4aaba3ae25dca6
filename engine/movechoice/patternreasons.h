// What the engine does with pattern matches: move reasons for the move
// choice, the suggestions of one kind, the re-check of a reason inside the
// lookahead and the obvious answers around a point.
//
// Engine thread only, or a Monte Carlo worker holding the classic-engine
// lock. Nothing here allocates but list-pool nodes.
#pragma once

#include <cstdint>

#include "engine/evaluate/services.h"
#include "engine/movechoice/armyfights.h"

namespace knowledge {

inline constexpr int ANSWERS = 40;
struct answerpoint {
  int point;
  int key;             // 8 x pattern index - category
};
extern answerpoint answerpoints[ANSWERS];
extern int answercount;

// The reasons of every live match for colour.
void patternmoves(int colour, int margin);
// False when match record r is of a shape mined from games and its block
// touches other edges of the board than the shape was mined at: none for an
// open shape, its own edge for an edge shape, its two for a corner shape.
// Such a match gives no reasons: no game showed the shape there.
bool minedplaceholds(int record);
// The reasons of one match record (none where minedplaceholds fails).
void patternreasons(int record, int army1, int army2, int point1, int point2, int point3, int colour, int margin);
// The points that live matches of kind suggest for colour, moves of drawn
// side `side` (where minedplaceholds holds); a sorted pool list, ENDLIST
// when none.
uint16_t patternsuggestions(int kind, int colour, int side);
// 1 when the pattern reason still holds after move number n; sets its
// validity flag.
int recheckpatternreason(movechoice::reasonrecord& reason, int n, int colour);
// The obvious answers around point p for colour: a pool list, smallest key
// (best) first, ENDLIST when none. drawn: test colours as drawn.
uint16_t matchpatterns(int p, int drawn, int colour);

}  // namespace knowledge
