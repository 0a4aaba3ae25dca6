/*
 * Turns the server's who, games and stored-games reply lines into rows of text cells, and supplies
 * the sort keys and comparison for the list control's column types. Each parser reads its line
 * word by word with uptoblank and hands a row of cut copies to listrows::add, which either appends
 * the row or inserts it in case-insensitive order of the first column. sortlist orders the rows
 * stably by sortcolumn and ascending, which clickcolumn sets; the who list also sorts when its end
 * marker arrives. fitcell shortens a cell's text with "..." to a pixel width, using the caller's
 * measure.
 */
#include "remote/serverlists.h"

#include <algorithm>
#include <cctype>

namespace remote {

namespace {

bool holds(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Only the ASCII digits count, whatever the locale.
bool isdigit(char c) { return c >= '0' && c <= '9'; }

// Only spaces are dropped; tabs stay.
std::string_view dropblanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

// Copies at most maxcelltext bytes, so every cell stays bounded.
std::string cut(std::string_view text) { return std::string(text.substr(0, maxcelltext)); }

// The text up to the next blank; false when no blank follows.
bool uptoblank(std::string_view& text, std::string_view& word) {
  // On false, neither text nor word changes. For example, "12  bob" gives word "12" and leaves
  // text "bob".
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return false;
  word = text.substr(0, blank);
  text = dropblanks(text.substr(blank));
  return true;
}

// Case-insensitive byte order; a prefix sorts first, so "ab" comes before "AbC".
int comparetext(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i]));
    const int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

int sign(long long value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

}  // namespace

// "  -12ab" gives -12; "+" or "x" gives 0.
int leadinginteger(std::string_view text) {
  text = dropblanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  long long value = 0;
  for (char c : text) {
    if (!isdigit(c)) break;
    // Capping at 1000000000 at each step keeps value*10+9 far inside long long, so long digit runs
    // cannot overflow.
    value = std::min(value * 10 + (c - '0'), 1000000000LL);
  }
  return static_cast<int>(negative ? -value : value);
}

// The unit is chosen by an 'm' or 'h' anywhere in the text, 'm' first. n is at most 1000000000 in
// size, so n*3600 fits in long long before the clamp brings it into int.
int timevalue(std::string_view text) {
  const long long n = leadinginteger(text);
  if (holds(text, "m")) return static_cast<int>(std::clamp(n * 60, -2000000000LL, 2000000000LL));
  if (holds(text, "h")) return static_cast<int>(std::clamp(n * 3600, -2000000000LL, 2000000000LL));
  return static_cast<int>(n);
}

int rankvalue(std::string_view text) {
  // Empty text, "NR" and anything else without a leading digit sort after every numbered rank.
  if (text.empty() || !isdigit(text.front())) return 31;
  const int n = leadinginteger(text);
  if (holds(text, "d")) return -n;
  // 'd' is checked before 'p'. Pro ranks go below dan ranks, so "1p" (-11) sorts before "9d" (-9).
  if (holds(text, "p")) return -10 - n;
  return n;
}

int comparecells(columntype type, std::string_view a, std::string_view b) {
  switch (type) {
    case columntype::text: return comparetext(a, b);
    // The difference is taken in long long, so subtracting two ints cannot overflow.
    case columntype::number: return sign(static_cast<long long>(leadinginteger(a)) - leadinginteger(b));
    case columntype::time: return sign(static_cast<long long>(timevalue(a)) - timevalue(b));
    case columntype::rank: return sign(static_cast<long long>(rankvalue(a)) - rankvalue(b));
  }
  return 0;
}

const std::string& listrows::cell(std::size_t row, std::size_t column) const {
  static const std::string empty;
  // An out-of-range row or column gets a static empty string, which outlives any row.
  if (row >= rows_.size() || column >= rows_[row].size()) return empty;
  return rows_[row][column];
}

void listrows::add(std::vector<std::string> cells, bool keepsorted) {
  // Short rows are padded with empty cells and long ones are cut, so later indexing by any column
  // stays in range.
  cells.resize(columns_.size());
  if (!keepsorted) {
    rows_.push_back(std::move(cells));
    return;
  }
  // upper_bound assumes rows_ is already in first-column order. It places a new row after any
  // equal names, so equal names keep their arrival order.
  const auto at = std::upper_bound(rows_.begin(), rows_.end(), cells,
                                   [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
                                     return comparetext(a[0], b[0]) < 0;
                                   });
  rows_.insert(at, std::move(cells));
}

void listrows::clickcolumn(int column) {
  if (column < 0 || column >= static_cast<int>(columns_.size())) return;
  // For example, with column 2 ascending, a click on 2 makes it descending; a click on 4 then
  // sorts column 4 ascending.
  ascending = column == sortcolumn ? !ascending : true;
  sortcolumn = column;
  sortlist();
}

void listrows::sortlist() {
  if (sortcolumn < 0 || sortcolumn >= static_cast<int>(columns_.size())) return;
  const std::size_t column = static_cast<std::size_t>(sortcolumn);
  const columntype type = columns_[column].type;
  const bool up = ascending;
  // Stable, with a strict order in both directions: ties keep arrival order.
  std::stable_sort(rows_.begin(), rows_.end(),
                   [type, column, up](const std::vector<std::string>& a, const std::vector<std::string>& b) {
                     const int c = comparecells(type, a[column], b[column]);
                     // Using c > 0 instead of negating c < 0 keeps the order strict, so equal
                     // cells stay in place in both directions.
                     return up ? c < 0 : c > 0;
                   });
}

std::string fitcell(std::string_view text, int cellwidth,
                    const std::function<int(std::string_view)>& measure) {
  // Cutting to maxcelltext first bounds how many times measure is called.
  text = text.substr(0, maxcelltext);
  // For example, a 60-pixel cell leaves room 56, and the text must measure under 56, not at 56.
  const int room = cellwidth - 4;
  if (measure(text) < room) return std::string(text);
  std::string kept(text);
  while (!kept.empty()) {
    if (measure(kept + "...") < room) break;
    // The last whole character goes, however many bytes it takes; the first stays.
    std::size_t last = kept.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(kept[last]) & 0xC0) == 0x80) --last;
    // When only the first character is left, it is kept with "..." even if that is still too wide.
    if (last == 0) break;
    kept.resize(last);
  }
  return kept + "...";
}

// ---------------------------------------------------------------- who list

wholistrows::wholistrows()
    : listrows({{"Name", 120, columntype::text, false},
                {"Flags", 60, columntype::text, false},
                {"Watching", 60, columntype::number, true},
                {"Playing", 60, columntype::number, true},
                {"Idle", 60, columntype::time, true},
                {"Rating", 60, columntype::rank, true}}) {}

bool wholistrows::addwholine(std::string_view text, bool available, const std::function<int()>& draw) {
  // The header line resets the opponent pick, so each reply draws afresh.
  if (holds(text, "Info")) {
    pickdraw = -1;
    pickedname.clear();
    return false;
  }
  if (holds(text, "******")) {
    // The end marker sorts the collected rows by the current column and reports the reply
    // complete.
    sortlist();
    return true;
  }
  addentry(text, available, draw);
  return false;
}

void wholistrows::addentry(std::string_view text, bool available, const std::function<int()>& draw) {
  if (text.empty()) return;
  if (const std::size_t bar = text.find('|'); bar != std::string_view::npos) {
    // Two entries a line: the second first, each read up to the next bar.
    std::string_view second = bar + 2 < text.size() ? text.substr(bar + 2) : std::string_view();
    second = second.substr(0, second.find('|'));
    if (!second.empty()) addone(second, available, draw);
    text = text.substr(0, bar);
  }
  addone(text, available, draw);
}

void wholistrows::addone(std::string_view text, bool available, const std::function<int()>& draw) {
  const bool onlyavailable = pickopponent || available;
  std::size_t start = 0;
  while (start < text.size() && !isdigit(text[start]) && text[start] != '-') ++start;
  if (start >= text.size()) return;
  const std::string_view flags = text.substr(0, start);
  if (onlyavailable && holds(flags, "X")) return;
  std::string_view rest = text.substr(start);
  std::string_view watching, playing, name, idle;
  // An entry needs four blank-ended words after the flags; otherwise it is dropped.
  if (!uptoblank(rest, watching) || !uptoblank(rest, playing) || !uptoblank(rest, name) ||
      !uptoblank(rest, idle)) {
    return;
  }
  const std::size_t blank = rest.find(' ');
  std::string rating(rest.substr(0, blank));
  // When only available players are wanted, an entry is kept only if its playing field starts with
  // '-'.
  if (onlyavailable && (playing.empty() || playing.front() != '-')) return;
  if (rating.empty()) {
    rating = " ";
  } else if (!holds(rating, "*") && !holds(rating, "NR")) {
    rating += ' ';
  }
  if (pickopponent && draw) {
    const int number = draw();
    // The highest draw wins, and a tie keeps the earlier entry; any draw above -1 beats the reset
    // value.
    if (number > pickdraw) {
      pickedname = cut(name);
      pickdraw = number;
    }
  }
  add({cut(name), cut(flags), cut(watching), cut(playing), cut(idle), cut(rating)}, true);
}

// ---------------------------------------------------------------- game list

gamelistrows::gamelistrows()
    : listrows({{"#", 40, columntype::number, true},
                {"Rank", 40, columntype::rank, true},
                {"White", 100, columntype::text, false},
                {"Rank", 40, columntype::rank, true},
                {"Black", 100, columntype::text, false},
                {"Move", 40, columntype::number, true},
                {"Size", 40, columntype::number, true},
                {"Hcap", 40, columntype::number, true},
                {"Komi", 40, columntype::number, true},
                {"Time", 40, columntype::number, true},
                {"Observers", 40, columntype::number, true}}) {}

bool gamelistrows::addgameline(std::string_view text) {
  if (holds(text, "[##]")) return false;
  const std::size_t open = text.find('[');
  if (open == std::string_view::npos) return false;
  std::size_t close = text.find(']', open);
  if (close == std::string_view::npos) return false;
  // "[ 12]" gives "12".
  const std::string_view number = dropblanks(text.substr(open + 1, close - open - 1));
  std::string_view rest = dropblanks(text.substr(close + 1));

  auto player = [&rest](std::string_view& name, std::string_view& rank) {
    if (!uptoblank(rest, name)) return false;
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '[')) rest.remove_prefix(1);
    const std::size_t end = rest.find(']');
    if (end == std::string_view::npos) return false;
    rank = rest.substr(0, end);
    rest = rest.substr(end);
    return true;
  };
  std::string_view white, whiterank, black, blackrank;
  if (!player(white, whiterank)) return false;
  // The bracket, a blank and "vs.".
  if (rest.size() < 5) return false;
  rest = dropblanks(rest.substr(5));
  if (!player(black, blackrank)) return false;

  const std::size_t paren = rest.find('(');
  if (paren == std::string_view::npos) return false;
  rest = dropblanks(rest.substr(paren + 1));
  std::string_view values[5];
  for (std::string_view& value : values) {
    // Each of the five values needs a blank after it; whatever follows the fifth value up to the
    // next '(' is skipped.
    if (!uptoblank(rest, value)) return false;
  }
  const std::size_t second = rest.find('(');
  if (second == std::string_view::npos) return false;
  rest = dropblanks(rest.substr(second + 1));
  const std::size_t end = rest.find(')');
  if (end == std::string_view::npos) return false;
  const std::string_view observers = rest.substr(0, end);
  // Game rows keep arrival order until sortlist runs.
  add({cut(number), cut(whiterank), cut(white), cut(blackrank), cut(black), cut(values[0]), cut(values[1]),
       cut(values[2]), cut(values[3]), cut(values[4]), cut(observers)},
      false);
  return true;
}

// ---------------------------------------------------------------- stored games

storedlistrows::storedlistrows()
    : listrows({{"White", 100, columntype::text, false}, {"Black", 100, columntype::text, false}}) {}

void storedlistrows::addstoredline(std::string_view text) {
  text = dropblanks(text);
  while (!text.empty()) {
    // The split is at the first '-', so a black name may hold '-' and a white name may not. For
    // example, "ann-bob  cy-dee" gives (ann, bob) and (cy, dee).
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) return;
    const std::string_view white = text.substr(0, dash);
    const std::string_view after = text.substr(dash + 1);
    const std::size_t blank = after.find(' ');
    if (blank == std::string_view::npos) {
      // With no blank left, the black name runs to the end of the line.
      add({cut(white), cut(after)}, true);
      return;
    }
    add({cut(white), cut(after.substr(0, blank))}, true);
    text = dropblanks(after.substr(blank));
  }
}

}  // namespace remote
