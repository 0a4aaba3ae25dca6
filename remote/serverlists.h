// The rows of the server's list windows without their widgets: the who
// list (players on line), the game list (games being played) and the
// user's stored games, each filled line by line from the server's reply,
// and the sort and cell-fitting rules their list control uses.
//
// The server client owns one of each and feeds it (remote/serverclient.h);
// the windows (remote/windows/listwindows.h) show the rows and call back
// for their buttons. Every text here comes from the server: rows hold
// bounded copies and nothing is used as a path or a command word.
//
// User-interface thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace remote {

// How a column sorts.
enum class columntype { text = 0, rank = 1, time = 2, number = 3 };

// A cell keeps at most this many characters (longer server texts are cut).
inline constexpr std::size_t maxcelltext = 255;

struct listcolumn {
  const char* heading;
  int width;  // pixels
  columntype type;
  bool rightalign;
};

// The sort values of the list control's column types.
int leadinginteger(std::string_view text);  // blanks, a sign, digits; 0 when none
int timevalue(std::string_view text);       // seconds: "5s" 5, "1m" 60, "2h" 7200
int rankvalue(std::string_view text);       // "3p" -13, "7d*" -7, "1k" 1, "NR" 31

// -1, 0 or 1 as a's cell sorts before, with or after b's ascending.
int comparecells(columntype type, std::string_view a, std::string_view b);

// The rows of one list control: cells by column, a sort column and
// direction. Sorting is stable, so equal cells keep their order, and
// reversing the direction reverses every strict comparison.
class listrows {
 public:
  explicit listrows(std::vector<listcolumn> columns) : columns_(std::move(columns)) {}
  const std::vector<listcolumn>& columns() const { return columns_; }
  const std::vector<std::vector<std::string>>& rows() const { return rows_; }
  std::size_t size() const { return rows_.size(); }
  const std::string& cell(std::size_t row, std::size_t column) const;
  void clear() { rows_.clear(); }
  // Adds a row at the end, or in ascending order of the first column's
  // text (after equal ones) when `keepsorted`.
  void add(std::vector<std::string> cells, bool keepsorted);

  int sortcolumn = 0;
  bool ascending = true;
  // A click on a heading: the last sorted column reverses, another sorts ascending.
  void clickcolumn(int column);
  // Sorts by sortcolumn and ascending.
  void sortlist();

 private:
  std::vector<listcolumn> columns_;
  std::vector<std::vector<std::string>> rows_;
};

// The cell text as drawn in a cell `cellwidth` pixels wide: the text
// when it is narrower than the cell less 4, otherwise its first
// characters (at least one) and "..." narrower than the cell less 4.
std::string fitcell(std::string_view text, int cellwidth,
                    const std::function<int(std::string_view)>& measure);

// Who list: Name, Flags, Watching, Playing, Idle, Rating.
class wholistrows : public listrows {
 public:
  wholistrows();
  // One line of the who reply (the text after its code). `available`:
  // "Only show people available for matches". `draw` gives a random
  // number when an opponent is being picked. True at the reply's end.
  bool addwholine(std::string_view text, bool available, const std::function<int()>& draw);

  bool pickopponent = false;
  std::string pickedname;
  int pickdraw = -1;

 private:
  void addentry(std::string_view text, bool available, const std::function<int()>& draw);
  void addone(std::string_view text, bool available, const std::function<int()>& draw);
};

// Game list: #, white's Rank, White, black's Rank, Black, Move, Size,
// Hcap, Komi, Time, Observers.
class gamelistrows : public listrows {
 public:
  gamelistrows();
  // One line of the games reply; false when it adds nothing.
  bool addgameline(std::string_view text);
};

// Stored games: White, Black.
class storedlistrows : public listrows {
 public:
  storedlistrows();
  // One line of the stored reply: pairs "white-black" separated by blanks.
  void addstoredline(std::string_view text);
};

}  // namespace remote
