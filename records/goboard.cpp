/*
 * Implements the board model that a move tree keeps for its current position. Each change of a
 * stone goes through boardplace or boardremove, which XOR the point's key into the top of the hash
 * stack, so the hash tracks the stones step by step. boardplay and boardsetup each push one stack
 * entry, and boardundo and boardunsetup must pop them in reverse order. Capture and suicide come
 * from flood-filled groups and their empty neighbours. islegal plays the move, looks for an
 * earlier equal hash, and takes the move back.
 */
#include "records/goboard.h"

#include <algorithm>
#include <cstring>

#include "records/boardkeys.h"

namespace records {

namespace {

bool contains(const stonelist &list, packedmove m) {
  return std::any_of(list.begin(), list.end(), [m](packedmove e) { return samemove(e, m); });
}

bool containspoint(const stonelist &list, int x, int y) {
  return std::any_of(list.begin(), list.end(), [x, y](packedmove e) { return e.x() == x && e.y() == y; });
}

void pushhead(stonelist &list, packedmove m) { list.insert(list.begin(), m); }

}  // namespace

void reverselist(stonelist &list) { std::reverse(list.begin(), list.end()); }

goboard::goboard(int boardsize) {
  // clearboard zeroes only the first byte of each label cell, so the whole label array is zeroed
  // once here before setsize calls it.
  std::memset(labels, 0, sizeof labels);
  setsize(boardsize);
}

void goboard::setsize(int boardsize) {
  // Any size outside 2..19 becomes 19; for example, 25 or 1 gives a 19 by 19 board.
  size = (boardsize >= 2 && boardsize <= MAXBOARDSIZE) ? boardsize : MAXBOARDSIZE;
  clearboard();
}

void goboard::clearboard() {
  std::memset(stones, NOCOLOUR, sizeof stones);
  for (pointlabel &cell : labels)
    cell[0] = 0;
  captures[0] = captures[1] = 0;
  depth = 0;
  hashstack[0] = 0;
}

uint64_t goboard::boardkeyat(int x, int y, int colour) { return boardkey(x, y, colour); }

// Off-board neighbours are skipped, so a corner point yields 2 neighbours, an edge point 3 and an
// inner point 4.
int goboard::neighbours(int x, int y, int (&nx)[4], int (&ny)[4]) const {
  static constexpr int dx[4] = {-1, 1, 0, 0};
  static constexpr int dy[4] = {0, 0, -1, 1};
  int count = 0;
  for (int i = 0; i < 4; ++i) {
    if (onboard(x + dx[i], y + dy[i])) {
      nx[count] = x + dx[i];
      ny[count] = y + dy[i];
      ++count;
    }
  }
  return count;
}

bool goboard::boardplace(packedmove move) {
  if (!onboard(move) || stoneat(move.x(), move.y()) != NOCOLOUR || move.colour() > WHITE)
    return false;
  setstone(move.x(), move.y(), move.colour());
  fold(move.x(), move.y(), move.colour());
  return true;
}

bool goboard::boardremove(packedmove move) {
  if (!onboard(move) || stoneat(move.x(), move.y()) == NOCOLOUR)
    return false;
  // The caller passes the stone's own value; fold out what really lies
  // there so the hash can never drift from the stones.
  int colour = stoneat(move.x(), move.y());
  setstone(move.x(), move.y(), NOCOLOUR);
  fold(move.x(), move.y(), colour);
  return true;
}

// A recursive flood fill: each call puts its point at the head, and the contains test keeps a
// point from being visited twice. Because content may be NOCOLOUR, an empty region is gathered the
// same way. Recursion can go as deep as the region's size, at most 361.
void goboard::boardgroup(int x, int y, stonelist &list) const {
  if (!onboard(x, y))
    return;
  int content = stoneat(x, y);
  pushhead(list, packedmove::point(x, y, content));
  int nx[4], ny[4];
  int count = neighbours(x, y, nx, ny);
  for (int i = 0; i < count; ++i)
    if (stoneat(nx[i], ny[i]) == content && !contains(list, packedmove::point(nx[i], ny[i], content)))
      boardgroup(nx[i], ny[i], list);
}

stonelist goboard::boardgroup(int x, int y) const {
  stonelist list;
  boardgroup(x, y, list);
  return list;
}

// Each neighbour is added once even when several list points touch it, so the count of the result
// is the number of distinct points.
stonelist goboard::boardneighbours(const stonelist &list, int content) const {
  stonelist result;
  int nx[4], ny[4];
  for (packedmove p : list) {
    int count = neighbours(p.x(), p.y(), nx, ny);
    for (int i = 0; i < count; ++i) {
      packedmove n = packedmove::point(nx[i], ny[i], content);
      if (stoneat(nx[i], ny[i]) == content && !contains(result, n))
        pushhead(result, n);
    }
  }
  return result;
}

int goboard::boardliberties(int x, int y) const {
  if (stoneat(x, y) == NOCOLOUR)
    return 0;
  return static_cast<int>(boardneighbours(boardgroup(x, y), NOCOLOUR).size());
}

stonelist goboard::capturelist(packedmove move) const {
  stonelist result;
  if (!onboard(move) || move.colour() > WHITE)
    return result;
  int colour = move.colour();
  int x = move.x(), y = move.y();
  int nx[4], ny[4];
  int count = neighbours(x, y, nx, ny);
  // The enemy group touches the empty move point, so it has at least one liberty. A count of one
  // means the move fills its last liberty. Two neighbours can belong to the same group, so its
  // stones are added only once.
  for (int i = 0; i < count; ++i) {
    if (stoneat(nx[i], ny[i]) != 1 - colour)
      continue;
    stonelist group = boardgroup(nx[i], ny[i]);
    if (boardneighbours(group, NOCOLOUR).size() <= 1)
      for (packedmove stone : group)
        if (!contains(result, stone))
          pushhead(result, stone);
  }
  if (!result.empty())
    return result;
  // If any neighbour is empty, the move keeps a liberty and cannot be suicide.
  for (int i = 0; i < count; ++i)
    if (stoneat(nx[i], ny[i]) == NOCOLOUR)
      return result;
  // All friendly neighbour groups are merged into one list, because the move joins them into a
  // single group.
  stonelist friends;
  for (int i = 0; i < count; ++i)
    if (stoneat(nx[i], ny[i]) == colour && !containspoint(friends, nx[i], ny[i]))
      boardgroup(nx[i], ny[i], friends);
  // The move's own point is still empty and counts as one liberty here.
  if (boardneighbours(friends, NOCOLOUR).size() >= 2)
    return result;
  // The suicide list puts the move first; callers tell suicide from capture by comparing entry 0's
  // colour with the move's.
  result.push_back(packedmove::point(x, y, colour));
  result.insert(result.end(), friends.begin(), friends.end());
  return result;
}

bool goboard::capturesany(packedmove move) const {
  if (!onboard(move))
    return false;
  int nx[4], ny[4];
  int count = neighbours(move.x(), move.y(), nx, ny);
  for (int i = 0; i < count; ++i)
    if (stoneat(nx[i], ny[i]) == 1 - move.colour() && boardliberties(nx[i], ny[i]) == 1)
      return true;
  return false;
}

bool goboard::boardplay(packedmove move, int rules, packedmove &ko, stonelist &taken) {
  (void)rules;  // every rules code captures the same way
  taken.clear();
  // depth + 1 must remain a valid index into hashstack.
  if (depth >= HASHSTACKSIZE - 1)
    return false;
  if (!move.ispass() && (!onboard(move) || stoneat(move.x(), move.y()) != NOCOLOUR || move.colour() > WHITE))
    return false;
  // The new entry starts as a copy of the previous hash, and the folds below change only this
  // copy. A pass also takes an entry, so that boardundo can always lower depth by one.
  hashstack[depth + 1] = hashstack[depth];
  ++depth;
  ko = packedmove();
  if (move.ispass())
    return true;
  // The capture list is computed before the stone is placed, because capturelist needs the move's
  // point to be empty.
  taken = capturelist(move);
  boardplace(move);
  for (packedmove stone : taken) {
    boardremove(stone);
    ++captures[stone.colour()];
  }
  // Ko applies only when one enemy stone is taken and that stone's point now touches no empty
  // point and no stone of its own colour. The new stone must also have no friend and one liberty,
  // namely the captured point. Retaking there at once would then capture just the new stone.
  if (taken.size() == 1 && taken[0].colour() != move.colour()) {
    packedmove stone = taken[0];
    int nx[4], ny[4];
    bool enclosed = true;
    int count = neighbours(stone.x(), stone.y(), nx, ny);
    for (int i = 0; i < count; ++i) {
      int content = stoneat(nx[i], ny[i]);
      if (content == NOCOLOUR || content == stone.colour())
        enclosed = false;
    }
    bool lonestone = true;
    count = neighbours(move.x(), move.y(), nx, ny);
    for (int i = 0; i < count; ++i)
      if (stoneat(nx[i], ny[i]) == move.colour())
        lonestone = false;
    if (enclosed && lonestone && boardliberties(move.x(), move.y()) == 1)
      ko = stone;
  }
  return true;
}

void goboard::boardundo(packedmove move, const stonelist &taken) {
  if (depth <= 0)
    return;
  if (move.ispoint()) {
    // A suicide's list holds the move itself: its stone comes back with the
    // others and is then taken off like any played stone.
    for (packedmove stone : taken) {
      boardplace(stone);
      --captures[stone.colour()];
    }
    boardremove(move);
  }
  --depth;
}

bool goboard::islegal(packedmove move, int rules, packedmove ko) {
  if (move.ispass())
    return true;
  if (!onboard(move) || move.colour() > WHITE || stoneat(move.x(), move.y()) != NOCOLOUR)
    return false;
  if (ko.ispoint() && ko.samepoint(move))
    return false;
  stonelist list = capturelist(move);
  // A suicide of one stone is always refused. A suicide of several stones is allowed only under
  // GOE and CGOS rules.
  if (!list.empty() && list[0].colour() == move.colour()) {
    if (list.size() == 1 || rules == RULESJAPANESE || rules == RULESAMERICAN || rules == RULESCHINESE)
      return false;
  }
  packedmove scratchko;
  stonelist taken;
  if (!boardplay(move, rules, scratchko, taken))
    return false;
  bool repeats = false;
  // hashstack + depth leaves out the new entry, so this finds any earlier position equal to the
  // one after the move (positional superko).
  if (rules != RULESJAPANESE)
    repeats = std::find(hashstack, hashstack + depth, hashstack[depth]) != hashstack + depth;
  // The move is always undone, so the board and depth are as before whatever the answer.
  boardundo(move, taken);
  return !repeats;
}

bool goboard::boardsetup(packedmove entry, stonelist &before) {
  before.clear();
  if (depth >= HASHSTACKSIZE - 1)
    return false;
  hashstack[depth + 1] = hashstack[depth];
  ++depth;
  // An entry off the board still uses a stack entry with an empty before list, so boardunsetup
  // lowers depth all the same.
  if (!onboard(entry))
    return true;
  int x = entry.x(), y = entry.y();
  int held = stoneat(x, y);
  // A colour above WHITE empties the point. The old content is folded out of the hash before the
  // new content is folded in.
  int content = entry.colour() <= WHITE ? entry.colour() : NOCOLOUR;
  before.push_back(packedmove::point(x, y, held));
  if (held != NOCOLOUR)
    fold(x, y, held);
  setstone(x, y, content);
  if (content != NOCOLOUR)
    fold(x, y, content);
  return true;
}

void goboard::boardunsetup(const stonelist &before) {
  if (depth <= 0)
    return;
  // setstone is used with no hash folding: the top stack entry that held the change is dropped
  // when depth is lowered.
  for (packedmove held : before)
    if (onboard(held))
      setstone(held.x(), held.y(), held.colour() <= WHITE ? held.colour() : NOCOLOUR);
  --depth;
}

void goboard::markgroup(packedmove point) {
  if (!onboard(point) || stoneat(point.x(), point.y()) == NOCOLOUR)
    return;
  for (packedmove stone : boardgroup(point.x(), point.y()))
    label(stone.x(), stone.y())[0] = static_cast<char>(label(stone.x(), stone.y())[0] | HIGHLIGHTBIT);
}

// flags is indexed row by row as y * size + x, unlike stones. A flagged point clears the flags of
// the rest of its group. For example, on a 9 by 9 board, a flag at index 2 for a group at
// (2,0),(3,0) clears index 3.
void goboard::onepergroup(int *flags) const {
  for (int index = 0; index < size * size; ++index) {
    if (!flags[index])
      continue;
    for (packedmove p : boardgroup(index % size, index / size)) {
      int other = p.y() * size + p.x();
      if (other != index)
        flags[other] = 0;
    }
  }
}

void goboard::setlabel(int x, int y, std::string_view text) {
  if (!onboard(x, y))
    return;
  pointlabel &cell = label(x, y);
  // At most three characters are kept, and cell[3] is always zero. For example, "abcd" becomes
  // "abc" and "a\0b" becomes "a". Overwriting the first byte also drops the highlight bit.
  for (size_t i = 0; i < 3; ++i)
    cell[i] = i < text.size() ? text[i] : 0;
  // A short text ends at its first zero byte; what follows stays zero.
  for (size_t i = 0; i < 3; ++i)
    if (cell[i] == 0)
      for (size_t j = i; j < 3; ++j)
        cell[j] = 0;
  cell[3] = 0;
}

// Zeroing the first byte empties each label and clears its highlight bit; the other bytes are left
// as they are.
void goboard::clearlabels() {
  for (pointlabel &cell : labels)
    cell[0] = 0;
}

}  // namespace records
