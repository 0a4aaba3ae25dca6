#include "records/packedmove.h"

#include <cctype>

namespace records {

namespace {

bool isletter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isdigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The decimal number at the start of text, read as strtol would (leading
// blanks and one sign allowed); 0 when there is none. Saturates far outside
// any row number instead of overflowing.
long readrow(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  long row = 0;
  for (; i < text.size() && isdigit(text[i]); ++i)
    if (row < 100000)
      row = row * 10 + (text[i] - '0');
  return negative ? -row : row;
}

}  // namespace

packedmove parsemove(int size, int colour, std::string_view text) {
  packedmove result = packedmove::point(0, 0, colour);
  size_t i = 0;
  for (; i < text.size() && !isletter(text[i]); ++i)
    if (text[i] == '\n')
      return packedmove::none(colour);
  if (i == text.size())
    return packedmove::pass(colour);
  std::string_view word = text.substr(i);
  if (word.size() >= 4 && lower(word[0]) == 'p' && lower(word[1]) == 'a' && lower(word[2]) == 's' &&
      lower(word[3]) == 's')
    return packedmove::pass(colour);

  if (word.size() >= 2 && isletter(word[1])) {
    // The SGF point form: exactly two letters.
    if (word.size() != 2)
      return packedmove::none(colour);
    int a = lower(word[0]) - 'a';
    int b = lower(word[1]) - 'a';
    if (a == 19 && b == 19)
      return packedmove::pass(colour);
    if (a < 0 || a >= size || b < 0 || b >= size)
      return packedmove::none(colour);
    result.setxy(a, b);
    return result;
  }

  // Board coordinates: a column letter (no I) and a row counted from the
  // bottom. A row outside 1..19 names no point at all.
  int column = lower(word[0]) - 'a';
  if (column > 8)
    --column;
  long row = readrow(word.substr(1));
  if (row < 1 || row > 19)
    return packedmove::none(colour);
  long y = size - row;
  if (column < 0 || column >= size || y < 0 || y >= size)
    return packedmove::none(colour);
  result.setxy(column, static_cast<int>(y));
  if (lower(word[0]) == 'i' || column > 18 || word.size() < 2 || !isdigit(word[1]))
    result.setkind(MOVENONE);
  return result;
}

std::string movetext(packedmove move, int size) {
  if (move.ispass())
    return "PASS";
  if (move.isnone())
    return "NONE";
  char letter = static_cast<char>('A' + move.x());
  if (letter >= 'I')
    ++letter;
  return letter + std::to_string(size - move.y());
}

std::string sgfpoint(packedmove move) {
  if (move.ispass())
    return "tt";
  return {static_cast<char>('a' + move.x()), static_cast<char>('a' + move.y())};
}

int movepoint(packedmove move, int size) {
  if (move.ispass())
    return PASSPOINT;
  if (move.isnone() || move.x() >= size || move.y() >= size)
    return NOSQUARE;
  return move.y() * size + move.x();
}

packedmove movefrompoint(int point, int size, int colour) {
  if (point == PASSPOINT)
    return packedmove::pass(colour);
  if (size <= 0 || point < 0 || point >= size * size)
    return packedmove::none(colour);
  return packedmove::point(point % size, point / size, colour);
}

}  // namespace records
