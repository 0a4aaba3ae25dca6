/*
 * Converts between the Game Information dialog's separate parts and the single texts a game record
 * keeps: a result against winner, manner and margin, a date against year, month and day, and a
 * rank text to a playing level. The split functions return whether the text had a form they know.
 * The join functions fall back to the raw text when the parts say too little.
 */
#include "gamewindow/gameinfotexts.h"

#include <cctype>

#include "gamewindow/lowercase.h"

namespace gamewindow {

namespace {

// Empty text is rejected. The cast to unsigned char keeps isdigit defined for bytes above 127.
bool alldigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

bool resultwinner(std::string_view result, std::string& margin, int& winner, int& manner) {
  // Matching runs on a lowercased copy, but the margin is cut from the original text, so its case
  // survives.
  const std::string text = lowercase(result);
  if (text.empty()) return false;
  // A leading 0, or jigo or draw anywhere in the text, makes a draw before the '+' form is looked
  // at, so "Draw" from resulttext reads back as a draw.
  if (text[0] == '0' || text.find("jigo") != std::string::npos || text.find("draw") != std::string::npos) {
    winner = winnerdraw;
    return true;
  }
  if (text.size() < 2 || text[1] != '+') return false;
  // Resignation is the default manner, so "B+" alone comes back as Black by resignation.
  manner = mannerresign;
  if (text[0] == 'b') {
    winner = winnerblack;
  } else if (text[0] == 'w') {
    winner = winnerwhite;
  } else {
    winner = winnerunknown;
    return true;
  }
  if (text.size() == 2) return true;
  const char third = text[2];
  // A digit or dot after the '+' means a score: "W+12.5" gives White, by points, with margin
  // "12.5".
  if (std::isdigit(static_cast<unsigned char>(third)) || third == '.') {
    manner = mannerscore;
    margin = std::string(result.substr(2));
    return true;
  }
  if (third == 'i' || third == 'r') {
    manner = mannerresign;
    return true;
  }
  if (third == 't') {
    manner = mannertime;
    return true;
  }
  return false;
}

// The inverse of resultwinner for what the buttons hold: Black, by points, margin "6.5" gives
// "B+6.5". With no known winner, or with the manner none, the raw text stays.
std::string resulttext(const std::string& raw, int manner, const std::string& margin, int winner) {
  if (winner == winnerdraw) return "Draw";
  if (winner != winnerblack && winner != winnerwhite) return raw;
  std::string text = winner == winnerblack ? "B+" : "W+";
  switch (manner) {
    case mannerscore: return text + margin;
    case mannerresign: return text + "R";
    case mannertime: return text + "T";
    default: return raw;
  }
}

bool parsedate(std::string_view date, std::string& year, std::string& month, std::string& day) {
  // This form is recognised by its length and its two dashes alone: "2009-03-07" gives year 2009,
  // month 03, day 07.
  if (date.size() == 10 && date[4] == '-' && date[7] == '-') {
    year = std::string(date.substr(0, 4));
    month = std::string(date.substr(5, 2));
    day = std::string(date.substr(8, 2));
    return true;
  }
  // No month/day/year form fits in under six characters, and this check keeps the reads of date[1]
  // and date[2] inside the text.
  if (date.size() < 6) return false;
  std::size_t slash;
  if (date[1] == '/') {
    slash = 1;
  } else if (date[2] == '/') {
    slash = 2;
  } else {
    return false;
  }
  // The day has one or two characters: in "3/7/09" the slashes are at 1 and 3, in "12/25/1999" at
  // 2 and 5.
  std::size_t second;
  if (slash + 2 < date.size() && date[slash + 2] == '/') {
    second = slash + 2;
  } else if (slash + 3 < date.size() && date[slash + 3] == '/') {
    second = slash + 3;
  } else {
    return false;
  }
  const std::string_view rest = date.substr(second + 1);
  std::string fullyear;
  if (rest.size() == 4) {
    fullyear = std::string(rest);
  } else if (rest.size() == 2 && alldigits(rest)) {
    // As the C library reads a two-digit year: 69-99 the 1900s, 00-68 the 2000s.
    fullyear = (rest[0] >= '7' || (rest[0] == '6' && rest[1] == '9') ? "19" : "20") + std::string(rest);
  } else {
    return false;
  }
  month = std::string(date.substr(0, slash));
  day = std::string(date.substr(slash + 1, second - slash - 1));
  year = fullyear;
  return true;
}

std::string datetext(const std::string& raw, const std::string& year, const std::string& month,
                     const std::string& day) {
  if (year.empty()) return raw;
  // Pads one-character parts: year 2009, month 3, day 7 gives "2009-03-07".
  auto twodigits = [](const std::string& part) { return part.size() == 1 ? "0" + part : part; };
  return year + "-" + twodigits(month) + "-" + twodigits(day);
}

int levelfromrank(std::string_view rank, int otherwise) {
  static constexpr const char* names[] = {"18 Kyu", "15 Kyu", "12 Kyu", "9 Kyu", "6 Kyu", "3 Kyu", "1 Dan"};
  // The first name found in the text wins, tried from the weakest: "Player (1 Dan)" gives 6.
  for (int level = 0; level < 7; ++level) {
    if (rank.find(names[level]) != std::string_view::npos) return level;
  }
  return otherwise;
}

}  // namespace gamewindow
