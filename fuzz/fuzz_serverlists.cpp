// Fuzz target of the server's list replies: lines of the who list, the
// game list and the stored-games list, as the server client hands them to
// the list controls. Whatever the lines hold, every row has one cell per
// column, no cell is longer than the limit, and sorting by any column in
// either direction keeps the rows and orders them by the column's rule.

#include <string>

#include "fuzzinput.h"
#include "remote/serverlists.h"

namespace {

using fuzzinput::check;

void checkrows(remote::listrows& rows, const char* which) {
  const size_t columns = rows.columns().size();
  for (const auto& row : rows.rows()) {
    check(row.size() == columns, which);
    for (const std::string& cell : row) check(cell.size() <= remote::maxcelltext, "a cell past the limit", cell);
  }
  const auto before = rows.size();
  for (size_t c = 0; c < columns; ++c) {
    for (int direction = 0; direction < 2; ++direction) {
      rows.clickcolumn(static_cast<int>(c));
      check(rows.size() == before, "sorting changed the number of rows");
      const remote::columntype type = rows.columns()[c].type;
      int order = 0;
      for (size_t r = 1; r < rows.size(); ++r) {
        const int compare = remote::comparecells(type, rows.cell(r - 1, c), rows.cell(r, c));
        if (compare == 0) continue;
        if (order == 0) order = compare;
        check(compare == order, "rows out of order after a sort");
      }
    }
  }
  remote::fitcell(rows.size() ? rows.cell(0, 0) : "", 40, [](std::string_view t) { return static_cast<int>(t.size()) * 7; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzzinput::astext(data, size);
  remote::wholistrows who;
  remote::gamelistrows games;
  remote::storedlistrows stored;
  int draws = 0;
  const auto draw = [&draws] { return draws++ * 7919 % 32768; };
  size_t start = 0;
  int n = 0;
  while (start < text.size() && n < 200) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    who.pickopponent = n % 3 == 0;
    who.addwholine(line, n % 2 == 0, draw);
    games.addgameline(line);
    stored.addstoredline(line);
    start = end + 1;
    ++n;
  }
  remote::leadinginteger(text);
  remote::timevalue(text);
  remote::rankvalue(text);
  checkrows(who, "who row with a wrong number of cells");
  checkrows(games, "game row with a wrong number of cells");
  checkrows(stored, "stored-game row with a wrong number of cells");
  return 0;
}
