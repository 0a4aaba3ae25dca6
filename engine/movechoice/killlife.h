// Kill and life move lists: for one group, the moves by which its
// opponent kills it and the moves by which its owner makes it live, each
// with its chance of success, built from what the evaluation left in the
// group's army (eye-potential records, liberty classes, escape, eye total,
// the life values with their making and spoiling points), the fights
// against weak neighbours and tactical reading; and the verdicts the
// life-and-death search takes at a leaf.
//
// Every list is a new pool list owned by the caller: fight move lists
// (fightmoves.h) in ascending order, one entry per point after their fold.
// Each call reads the evaluation's tables as they stand. Engine thread
// only, or a Monte Carlo worker holding the classic-engine lock; not
// inside a reading.
#pragma once

#include <cstdint>

namespace movechoice {

uint16_t killmoves(int g);
uint16_t lifemoves(int g);
// The part of lifemoves that comes from the army's own eye space.
uint16_t eyelifemoves(int g);
// The points of killmoves in order, up to the first whose chance of
// success is below minimum percent; a plain point list.
uint16_t killpoints(int g, int minimum);
// The life moves of every army the listed groups belong to, merged.
uint16_t armylifemoves(uint16_t groups);
// Empty points with four empty neighbours next to a liberty of the army
// that touches exactly two of its stones and no enemy stone; sorted.
uint16_t openpoints(int a);

// Verdict classes of the two questions (the search turns them into its
// result codes).
inline constexpr int VERDICTSUCCESS = 0, VERDICTFAILURE = 2, VERDICTUNKNOWN = 3, VERDICTLIKELYSUCCESS = 5,
                     VERDICTLIKELYFAILURE = 7, VERDICTKO = 8;
int lifeverdict(int g);
int killverdict(int g);

}  // namespace movechoice
