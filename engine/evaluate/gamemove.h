// Game moves: moves of the game record, of the engine's look-ahead and of
// the Monte Carlo priors, played on the full board with every incremental
// evaluation structure kept current.
//
// Contract: gamemove checks the limits, the point, the colour and the ko,
// brings the evaluation up to date, places the stone with placestone and
// tests the rules' suicide and repetition rules; nothing stays on the board
// when it refuses. placestone is the full placement that undomove
// (takeback.h) mirrors step by step. Engine thread only, or a Monte Carlo
// worker holding the classic-engine lock (playtrial). No reading may be in
// progress.
#pragma once

#include "engine/board/enginehooks.h"
#include "engine/board/tables.h"

namespace board {

// Rules codes.
inline constexpr int RULESJAPANESE = 0, RULESAMERICAN = 1, RULESCHINESE = 2, RULESGOE = 3, RULESCGOS = 4;

// Results of gamemove.
inline constexpr int MOVEPLAYED = 0;
inline constexpr int MOVEBAD = 4;        // bad point (off the board, occupied), colour or rules code
inline constexpr int MOVEFAILED = 5;     // placement failed: suicide or resources low after the move
inline constexpr int MOVEKO = 6;         // a ko retake
inline constexpr int MOVELIMIT = 7;      // engine resources nearly exhausted (limitdetail says which)
inline constexpr int MOVEREPEATED = 8;   // repeated position (taken back)

// placestone answers one of the PLACE results (board/enginehooks.h).

int gamemove(int point, int colour, int rules, int* atari, int noko);
int checklimits();
int placestone(int point, int colour, int refusesuicide);
int isko(int point);
int playtrial(int point, int colour, int rules);

// Steps of placestone, shared with the take back.
void newgroup(int p, int c, int n);
void capturegroup(int k, int c);
void mergeinto(int keep, int gone, int n);
void addstonetogroup(int t, int g);

// True when the list holds at least count values (walks at most count nodes).
bool listatleast(uint16_t list, int count);

}  // namespace board
