// The texts of the Game Information dialog: a result split into winner,
// manner and margin and joined again, a date split into year, month and
// day and joined again, and the playing level a rank text names.
//
// Pure functions; no Qt, any thread.
#pragma once

#include <string>
#include <string_view>

namespace gamewindow {

// Winners: 0 Black, 1 White, 2 a draw, 3 unknown. Manners: 0 by points
// (with a margin), 1 resignation, 2 time, 3 none chosen.
enum ResultWinner { winnerblack = 0, winnerwhite = 1, winnerdraw = 2, winnerunknown = 3 };
enum ResultManner { mannerscore = 0, mannerresign = 1, mannertime = 2, mannernone = 3 };

// Splits a result text ("W+12.5", "B+R", "Jigo", "0"); false when the
// text is not one the dialog's buttons can hold. `winner` and `manner`
// are set only as far as the text tells (a draw leaves the manner alone).
bool resultwinner(std::string_view result, std::string& margin, int& winner, int& manner);

// The result text of the dialog's parts: "Draw", "B+" or "W+" followed by
// the margin, "R" or "T"; the raw text when the parts say nothing.
std::string resulttext(const std::string& raw, int manner, const std::string& margin, int winner);

// Splits "2009-03-07" or "3/7/2009" ("3/7/09": a two-digit year of 69 to
// 99 is 19xx, of 00 to 68 20xx); false for any other text.
bool parsedate(std::string_view date, std::string& year, std::string& month, std::string& day);

// "2009-03-07" from its parts (a one-character month or day gets a
// leading 0); the raw text when the year is empty.
std::string datetext(const std::string& raw, const std::string& year, const std::string& month,
                     const std::string& day);

// The level (0 "18 Kyu" .. 6 "1 Dan") of the first level name found in the
// rank text, tested from the weakest; `otherwise` when none is there.
int levelfromrank(std::string_view rank, int otherwise);

}  // namespace gamewindow
