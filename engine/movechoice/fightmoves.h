// Fight moves: the 16-bit move of the fight code with its chance of
// success, the order of fight move lists, the three ways of folding
// repeated points, and the failure formulas the kill and life move lists
// grade their moves with.
//
// A fightmove holds the point in bits 0-8 (NOSQUARE: no point; PASS: no
// move needed) and a failure amount f (0..50) in bits 9-14; bit 15 is 0.
// The move succeeds with 100 - 2f percent. A fight move list is a pool
// list in ascending order of the whole value: the surest move first, equal
// failures in point order. Lists belong to whoever receives them.
//
// No state of its own; engine thread only (or a Monte Carlo worker holding
// the classic-engine lock).
#pragma once

#include <cstdint>

namespace movechoice {

using fightmove = uint16_t;

inline constexpr int FIGHTPOINTMASK = 0x1FF;
inline constexpr int MAXFAILURE = 50;

inline fightmove makefightmove(int point, int failure) {
  const int f = failure < 0 ? 0 : failure > MAXFAILURE ? MAXFAILURE : failure;
  return static_cast<fightmove>((point & FIGHTPOINTMASK) | (f << 9));
}
inline int fightpoint(int move) { return move & FIGHTPOINTMASK; }
inline int fightfailure(int move) { return (move >> 9) & 0x3F; }
inline int fightchance(int move) { return 100 - 2 * fightfailure(move); }

// Fixed tables, in eighths of an eye or fiftieths of a chance.
inline constexpr int LIFECHANCES = 41;
extern const int lifechancetable[LIFECHANCES];  // chance in fiftieths by strength 0..40
extern const int escapeeyes[25];                // eye worth of an escape value 0..24
extern const int classescape[14];               // escape worth of a liberty class
extern const int potentialeyes[41];             // eye worth of an eye-potential count

// Fold every point that occurs more than once into one entry: the highest
// failure (a kill move that must work against every opponent), the lowest
// (a life move where any one way will do), or the chance that both of the
// first two independent ways fail, ceil(f1 f2 / 50) (later occurrences are
// dropped; a pair whose later failure is 50 stays as it is). The list stays
// sorted; the new head is answered and also left in the argument.
uint16_t mergeworst(uint16_t& list);
uint16_t mergebest(uint16_t& list);
uint16_t mergechance(uint16_t& list);

// Adds a move to a fight move list in its sorted place, after any equal
// entry (repeated points stay until a fold); a full pool drops it.
void addfightmove(uint16_t& list, int point, int failure);
// Moves every entry of from into list in sorted place, repeats kept;
// from is left empty.
void movefightmoves(uint16_t& from, uint16_t& list);

// Failure of a spoiling move against an army of kill total `total` that
// spoils eye value v; k grows for later moves of one source.
int killfailure(int total, int v, int k);
// A move's failure when the eye potential it came from is a ko shape: the
// success shrinks to a third at the ko point, to half elsewhere.
int kosoftened(int failure, bool atkopoint);
// Failure of an eye-making move of army a: eye values v and w, penalty c.
int lifefailure(int army, int v, int w, int c);
// Failure of a kill move at a liberty of class i of the army (k grows for
// the later moves of one liberty); the influence at point for the
// attacker shifts it while the army is weak.
int classkillfailure(int army, int total, int i, int k, int point);
// Failure of a life move at a liberty of class i of the army.
int classlifefailure(int army, int i, int k);

}  // namespace movechoice
