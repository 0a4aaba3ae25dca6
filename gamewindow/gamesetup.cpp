/*
 * Implements the set-up rules as functions of their arguments, with only checkgtpfolder touching
 * the file system. Two helpers read a leading number the way a lenient text field is read,
 * stopping at the first character that does not fit. parsetime builds on them. The rank, level and
 * handicap functions are lookups in small tables and arithmetic.
 */
#include "gamewindow/gamesetup.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace gamewindow {
namespace {

// Leading blanks, then an optional sign and digits; anything else stops.
std::int64_t leadinginteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  // from_chars accepts a '-' itself but not a '+', so a leading '+' is stepped over. Text with no
  // number gives 0.
  if (i < text.size() && text[i] == '+') ++i;
  std::int64_t value = 0;
  auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
  // Too many digits give a quarter of the int64 range with the text's sign rather than 0, so a
  // huge hour count still meets the caller's upper clamp.
  if (result.ec == std::errc::result_out_of_range) {
    return (i < text.size() && text[i] == '-') ? INT64_MIN / 4 : INT64_MAX / 4;
  }
  return result.ec == std::errc() ? value : 0;
}

double leadingnumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && text[i] == '+') ++i;
  double value = 0;
  auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
  // A value too large for a double reads as 0, like text with no number.
  if (result.ec == std::errc::result_out_of_range) return 0;
  return result.ec == std::errc() ? value : 0;
}

}  // namespace

std::int64_t parsetime(std::string_view text) {
  const auto colon = text.find(':');
  // Without a colon the text is minutes and may be fractional: "45" gives 2700, "2.5" gives 150.
  if (colon == std::string_view::npos) {
    double minutes = std::clamp(leadingnumber(text), 0.0, 30000.0);
    return static_cast<std::int64_t>(minutes * 60.0);
  }
  // With a colon, hours come first: "1:30" gives 3600 + 1800 = 5400.
  std::int64_t hours = std::clamp<std::int64_t>(leadinginteger(text.substr(0, colon)), 0, 500);
  std::int64_t seconds = std::min<std::int64_t>(hours * 3600, 1800000);
  std::string_view rest = text.substr(colon + 1);
  double minutes = std::clamp(leadingnumber(rest), 0.0, 59.0);
  seconds += static_cast<std::int64_t>(minutes * 60.0);
  // The minute read stops at a second colon, so "1:30:15" adds 15 more seconds to give 5415.
  const auto second = rest.find(':');
  if (second != std::string_view::npos) {
    seconds += std::clamp<std::int64_t>(leadinginteger(rest.substr(second + 1)), 0, 59);
  }
  return seconds;
}

std::string ranktext(int rating) {
  char buffer[32];
  // Kyu ranks start at -100 and truncate toward zero: -1000 gives "10 kyu", -150 gives "1 kyu".
  // Above that, -99 gives (101)/100 = "1 dan" and 0 gives "2 dan".
  if (rating <= -100) {
    std::snprintf(buffer, sizeof buffer, "%d kyu", rating / -100);
  } else {
    std::snprintf(buffer, sizeof buffer, "%d dan", (rating + 200) / 100);
  }
  return buffer;
}

std::string recordranktext(int rating) {
  char buffer[32];
  // Same split as ranktext, tested from the dan side; only the capitals differ.
  if (rating > -100) {
    std::snprintf(buffer, sizeof buffer, "%d Dan", (rating + 200) / 100);
  } else {
    std::snprintf(buffer, sizeof buffer, "%d Kyu", rating / -100);
  }
  return buffer;
}

std::string leveltext(int level, int boardsize) {
  static const char* const names[8] = {"18 Kyu", "15 Kyu", "12 Kyu", "9 Kyu",
                                       "6 Kyu",  "3 Kyu",  "1 Dan",  "GTP"};
  // Level 6 is tested before the range check because its name depends on the board: 9 gives "3
  // Dan", any other size up to 11 "2 Dan".
  if (level == 6) {
    if (boardsize == 9) return "3 Dan";
    if (boardsize <= 11) return "2 Dan";
    return "1 Dan";
  }
  // Levels outside 0..7 give an empty name; 7 is "GTP".
  if (level < 0 || level > 7) return "";
  return names[level];
}

std::vector<BoardPoint> handicappoints(int n, int count) {
  std::vector<BoardPoint> points;
  if (count <= 0 || n < 7 || n > 19) return points;
  // e is the star points' distance from the edge (3 on 13x13 and larger, 2 below); m is the centre
  // index.
  const int e = n >= 13 ? 3 : 2;
  const int m = n / 2;
  // Corners come first. The centre follows for counts 5, 7 and 9 up, then two side points from 6,
  // and two more from 8. On 19x19, count 6 is the four corners plus (3,9) and (15,9), with no
  // centre.
  if (count >= 1) points.push_back({e, n - 1 - e});
  if (count >= 2) points.push_back({n - 1 - e, e});
  if (count >= 3) points.push_back({e, e});
  if (count >= 4) points.push_back({n - 1 - e, n - 1 - e});
  if (count == 5 || count == 7 || count >= 9) points.push_back({m, m});
  if (count >= 6) {
    points.push_back({e, m});
    points.push_back({n - 1 - e, m});
  }
  if (count >= 8) {
    points.push_back({m, e});
    points.push_back({m, n - 1 - e});
  }
  // Counts past 9 come from fixed lists: twelve more points on 19x19 (up to 21), four on 13x13 to
  // 18x18 (up to 13). Smaller boards stop at 9.
  if (n == 19) {
    static const BoardPoint extra[12] = {{6, 6},  {12, 12}, {12, 6}, {6, 12},
                                         {2, 2},  {16, 16}, {16, 2}, {2, 16},
                                         {9, 2},  {9, 16},  {2, 9},  {16, 9}};
    for (int k = 10; k <= std::min(count, 21); ++k) points.push_back(extra[k - 10]);
  } else if (n >= 13) {
    const BoardPoint extra[4] = {{2, 2}, {n - 3, n - 3}, {n - 3, 2}, {2, n - 3}};
    for (int k = 10; k <= std::min(count, 13); ++k) points.push_back(extra[k - 10]);
  }
  return points;
}

int gamehandicapfor(int boardsize, int dialoghandicap, bool* reduced) {
  if (reduced) *reduced = false;
  // One stone means an even game, so it becomes 0. Boards under 19 keep at most 9: on 13x13 a
  // request for 12 gives 9 and sets *reduced.
  int handicap = std::clamp(dialoghandicap, 0, 21);
  if (handicap == 1) handicap = 0;
  if (boardsize < 19 && handicap > 9) {
    handicap = 9;
    if (reduced) *reduced = true;
  }
  return handicap;
}

bool checkgtpfolder(std::string_view folder) {
  // Empty and relative paths fail without touching the disk. The error_code overload turns a
  // failed lookup into false instead of an exception.
  if (folder.empty()) return false;
  std::filesystem::path path{std::string(folder)};
  if (!path.is_absolute()) return false;
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

std::string programname(std::string_view commandline) {
  std::size_t first = commandline.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  std::size_t last = commandline.find_last_not_of(" \t");
  std::string_view name = commandline.substr(first, last - first + 1);
  const std::size_t blank = name.find(' ');
  if (blank != std::string_view::npos && blank > 0) name = name.substr(0, blank);
  const std::size_t slash = name.find_last_of("\\/");
  if (slash != std::string_view::npos) name = name.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::string(name);
}

std::int64_t thinkingtime(std::int64_t clock, int otstones, int otperiods, std::int64_t ottime,
                          int otperiodstones, int boardsize) {
  std::int64_t t = std::max<std::int64_t>(clock, 0);
  // The share is added only while otstones is 0 and both counts are positive; the last test also
  // keeps the division defined. It is ottime times the board's point count over six times the
  // period's stones: 300000 on 19x19 with 25 stones adds 300000*361/150 = 722000. A negative clock
  // or ottime counts as 0.
  if (otstones == 0 && otperiods > 0 && otperiodstones > 0) {
    const std::int64_t n = boardsize;
    t += (std::max<std::int64_t>(ottime, 0) * n * n) / (6 * static_cast<std::int64_t>(otperiodstones));
  }
  return t;
}

}  // namespace gamewindow
