// A trial move on the reading board for the eye evaluators: one colour at
// one empty point as the next free move number, taken back by takeback()
// or when the object goes. Moves stand in the order they were made and
// must go in the reverse order (nested objects do).
//
// A move at a point that holds a stone or is off the board is refused
// without touching the board, as is one the reading board refuses (a
// suicide, no room); a refused move is already taken back. With advance
// set, movecount counts the move while it stands, so that readings and
// further trial moves come after it. The item (NOGROUP for none) records a
// reading dependency on the point; with movedeps the whole move is recorded
// instead (the point and the groups it touched).
#pragma once

#include "engine/board/reading.h"
#include "engine/board/tables.h"
#include "engine/evaluate/links.h"

namespace evaluate {

class TrialMove {
 public:
  TrialMove(int p, int colour, int item, bool advance, bool movedeps = false) : advance_(advance) {
    using namespace board;
    if (!isempty(p) || movecount >= READMOVELIMIT || colour < 0 || colour > 1) return;
    const int n = movecount;
    movesquare[n] = static_cast<int16_t>(p);
    movecolor[n] = static_cast<uint8_t>(colour);
    if (!movedeps) addreadpoint(p, item);
    if (!quickplay(n)) {
      quickundo(n);
      return;
    }
    if (movedeps) addreadmove(n, item);
    number_ = n;
    if (advance_) movecount = n + 1;
  }
  TrialMove(const TrialMove&) = delete;
  TrialMove& operator=(const TrialMove&) = delete;
  ~TrialMove() { takeback(); }

  bool legal() const { return number_ >= 0; }

  void takeback() {
    if (number_ < 0) return;
    if (advance_) board::movecount = number_;
    board::quickundo(number_);
    number_ = -1;
  }

 private:
  int number_ = -1;
  bool advance_;
};

}  // namespace evaluate
