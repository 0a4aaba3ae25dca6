// Calls from the engine's lower folders into higher ones.
//
// A folder never includes one above it (the order is in the README). Where
// a lower one must still reach a higher one, it calls through this table,
// which the higher folder fills in when it starts: the game move keeps the
// Monte Carlo search's move history (montecarlo fills those entries in
// mcinit and mcnewgame), and the learning databases replay a stored game
// on a fresh engine board (engine/entry fills those at start-up). An empty
// entry is skipped: nothing above is linked or started.
//
// Engine thread only; the entries are written while no search runs.
#pragma once

namespace board {

// Results of placestone.
inline constexpr int PLACEOCCUPIED = -1;  // point occupied or not a board point; nothing changed
inline constexpr int PLACENOROOM = -2;    // move list or group slots full; nothing changed
inline constexpr int PLACEREFUSED = 0;    // placed but refused: take it back with undomove
inline constexpr int PLACED = 1;

struct enginehooks {
  // A game move was played (false: the history is full).
  bool (*moveplayed)(int point, int colour, int size) = nullptr;
  // The last game move was taken back.
  void (*movetakenback)() = nullptr;
  // A new game on an empty board, every engine table reset.
  void (*newgame)(int size, int komi, int threads, long long playouts) = nullptr;
  // The full placement of a stone as a game move does it (PLACED or why not).
  int (*placestone)(int point, int colour, int refusesuicide) = nullptr;
};

extern enginehooks hooks;

}  // namespace board
