// Komi, the playing level and the per-level tables.
//
// Contract: the level tables are constant and indexed by playlevel 0..6
// (18 kyu to 1 dan). buildlevels rebuilds the influence weights and ray
// directions for the current level and board size; setlevel (in
// engine/evaluate, since a new level needs a new evaluation pass) and
// setboardsize call it. Engine thread only, never while a Monte Carlo
// search uses the classic engine.
#pragma once

#include <cstdint>

namespace board {

inline constexpr int LEVELS = 7;
inline constexpr int WEIGHTROWS = 15;   // distances 1..14; row 0 stays 0
inline constexpr int STATUSCODES = 26;

extern int komi;          // fiftieths of a point
extern int komipoints;    // komi / 50, truncated towards zero
extern int playlevel;

// playlevel clamped to 0..LEVELS-1, the index of the level tables.
inline int tablelevel() { return playlevel < 0 ? 0 : playlevel >= LEVELS ? LEVELS - 1 : playlevel; }

extern const int levelpasses[LEVELS];
extern const int levelwidth[LEVELS];
extern const double levelnoise[LEVELS];
extern const int levelresign[LEVELS];
extern const uint8_t readwidth[LEVELS];
extern const uint8_t readwidth2[LEVELS];
extern const int8_t readwidth3[LEVELS];
extern const int readbudget[LEVELS];
extern const uint8_t radiatereach[LEVELS];

extern int radiateweights[WEIGHTROWS][STATUSCODES];
extern int ownweights[WEIGHTROWS][STATUSCODES];
extern int enemyweights[WEIGHTROWS][STATUSCODES];
extern int influencethreshold;
// The factor of a group's own influence by status code (1.0 when settled).
extern const double ownfactors[STATUSCODES];
extern int raydir[4], rayside[4], raydiag[4];

void setkomi(int k);
void buildlevels();

}  // namespace board
