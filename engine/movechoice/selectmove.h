// The computer's move for one colour. Levels 5 and 6 hand the choice to
// the Monte Carlo search; the classic levels 0 to 4 come with the classic
// move choice and answer 7 (no move) until then.
//
// Engine thread only.
#pragma once

namespace movechoice {

inline constexpr int MOVECHOSEN = 0;
inline constexpr int MOVEUNAVAILABLE = 7;
inline constexpr int MOVERESIGN = 9;

struct movechoice {
  int point = 362;        // engine point, 362 a pass
  float winrate = 0.5f;   // the search's win rate for the colour (levels 5, 6)
  bool searched = false;  // false: a fallback move
};

// noise, divisor (moves the time must last, 0 from the game phase),
// display flags (bit 0 progress text, bit 1 the line), resign flag.
// komi in fiftieths. Answers MOVECHOSEN, MOVERESIGN or MOVEUNAVAILABLE.
int selectmove(int noise, int colour, int handicap, int rules, int komi, movechoice& out, int timems, int divisor,
               int level, int display, int resign);

}  // namespace movechoice
