// The board model kept inside every move tree.
//
// A goboard holds the position at its tree's current node: stones, the
// stones each side has lost, the label cells the board view draws, and a
// stack of position hashes (one per play) for the repetition test. It knows
// nothing of the engine's board and decides legality for the record by
// itself.
//
// Invariants:
// - stones[x * 19 + y] is BLACK, WHITE or NOCOLOUR (empty) whatever the
//   board size; points with x or y at size or above are never used.
// - hashstack[depth] is the exclusive-or of boardkey(x, y, colour) over the
//   stones on the board; entry 0 of a cleared board is 0.
// - depth counts the plays (boardplay, boardsetup) since clearboard; every
//   play is taken back by boardundo / boardunsetup in reverse order.
// - HASHSTACKSIZE entries are enough: the move trees stop below depth 1000,
//   and a play that would not fit is refused, never written past the end.
//
// Lists of points are stonelists: entry 0 is the head. Their entries carry
// kind point and, in the colour field, the content of the point. A list an
// operation returns belongs to the caller.
//
// User-interface thread only (it belongs to its tree).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "records/packedmove.h"

namespace records {

using stonelist = std::vector<packedmove>;

// The rules codes of the records.
inline constexpr int RULESJAPANESE = 0;
inline constexpr int RULESAMERICAN = 1;
inline constexpr int RULESCHINESE = 2;
inline constexpr int RULESGOE = 3;
inline constexpr int RULESCGOS = 4;

inline constexpr int MAXBOARDSIZE = 19;
inline constexpr int BOARDCELLS = MAXBOARDSIZE * MAXBOARDSIZE;
inline constexpr int HASHSTACKSIZE = 2000;

// One point's label: up to three characters and a zero byte. The top bit of
// the first byte marks a highlighted stone.
using pointlabel = std::array<char, 4>;
inline constexpr unsigned char HIGHLIGHTBIT = 0x80;

class goboard {
 public:
  uint8_t stones[BOARDCELLS];
  pointlabel labels[BOARDCELLS];
  int size = MAXBOARDSIZE;
  int captures[2] = {0, 0};  // captures[c]: stones of colour c taken off
  int depth = 0;
  uint64_t hashstack[HASHSTACKSIZE];

  explicit goboard(int boardsize = MAXBOARDSIZE);

  // Every point empty, every label empty, no captures, depth 0, hash 0.
  // A size outside 2..19 is taken as 19.
  void clearboard();
  void setsize(int boardsize);

  bool onboard(int x, int y) const { return x >= 0 && y >= 0 && x < size && y < size; }
  bool onboard(packedmove m) const { return m.ispoint() && onboard(m.x(), m.y()); }
  // BLACK, WHITE or NOCOLOUR; NOCOLOUR off the board.
  int stoneat(int x, int y) const { return onboard(x, y) ? stones[x * MAXBOARDSIZE + y] : NOCOLOUR; }
  uint64_t hash() const { return hashstack[depth]; }

  pointlabel &label(int x, int y) { return labels[x * MAXBOARDSIZE + y]; }
  const pointlabel &label(int x, int y) const { return labels[x * MAXBOARDSIZE + y]; }

  // Puts a stone of the move's colour on an empty point of the board, no
  // captures; false (nothing changed) for anything else.
  bool boardplace(packedmove move);
  // Takes the stone of the move's colour off the point; false when the
  // point is empty or off the board.
  bool boardremove(packedmove move);

  // Adds the group (or empty region) at (x, y) to the head of list.
  void boardgroup(int x, int y, stonelist &list) const;
  stonelist boardgroup(int x, int y) const;
  // The neighbours of the list's points that hold content (2: liberties).
  stonelist boardneighbours(const stonelist &list, int content) const;
  // The stones the move would capture; else the stones it would lose by
  // suicide, the move first; else an empty list.
  stonelist capturelist(packedmove move) const;
  // Liberties of the group at the point; 0 for an empty point.
  int boardliberties(int x, int y) const;
  // True when the move would capture (checked without placing it).
  bool capturesany(packedmove move) const;

  // Plays a move (a pass only raises the depth): captures come off and are
  // counted, ko is set to the ko point or kind none, taken to the captured
  // stones. False, with nothing changed, when the hash stack is full or the
  // move is neither a pass nor a point of the board on an empty point.
  bool boardplay(packedmove move, int rules, packedmove &ko, stonelist &taken);
  // Takes back a play of boardplay with the stones it took.
  void boardundo(packedmove move, const stonelist &taken);
  // True when the move is legal: not on an occupied point or the ko point,
  // no suicide of a lone stone (any suicide but under GOE and CGOS), and,
  // under every rules code but Japanese, no repeated whole-board position.
  // The board is unchanged afterwards.
  bool islegal(packedmove move, int rules, packedmove ko);

  // A setup entry as one play: the point takes the entry's colour (NOCOLOUR
  // empties it) without captures. before receives what the point held (an
  // empty list for an entry that names no point of the board, which changes
  // nothing). False, nothing changed, when the hash stack is full.
  bool boardsetup(packedmove entry, stonelist &before);
  // Takes a setup play back, restoring what the point held.
  void boardunsetup(const stonelist &before);

  // Highlights every stone of the group at the point.
  void markgroup(packedmove point);
  // flags[y * size + x]: keeps one flag per group (or empty region), at its
  // lowest index.
  void onepergroup(int *flags) const;
  void setlabel(int x, int y, std::string_view text);
  void clearlabels();

 private:
  void fold(int x, int y, int colour) { hashstack[depth] ^= boardkeyat(x, y, colour); }
  static uint64_t boardkeyat(int x, int y, int colour);
  void setstone(int x, int y, int content) { stones[x * MAXBOARDSIZE + y] = static_cast<uint8_t>(content); }
  // The neighbours of (x, y) on the board, in the fixed order left, right,
  // up, down; answers how many were written.
  int neighbours(int x, int y, int (&nx)[4], int (&ny)[4]) const;
};

// The same nodes in reverse order.
void reverselist(stonelist &list);

}  // namespace records
