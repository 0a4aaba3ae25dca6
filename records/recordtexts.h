// Free texts of game records turned into values, and the text writer the
// record writers share.
//
// Komi is kept in fiftieths of a point, margins in half points, ranks as
// the game records keep them: kyu negative (1 kyu = -1), amateur dan 1..10,
// professional dan 11..19, -100 for none. Results are normalised to the
// SGF forms ("W+3.5", "B+R", "Draw").
//
// The plain text functions are thread-safe; the forms that set a record's
// values (parsekomi, parseresult, parserank, setrules) belong to the
// record's thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/movetree.h"

namespace records {

// True when the keyword (lower-case) is empty or the text, lower-cased,
// begins with it.
bool isprefix(std::string_view text, std::string_view keyword);

// The whole number at the start of the text (after blanks and line ends,
// with an optional sign), as atoi reads it but without overflow: digits
// beyond the ninth stop counting. 0 when there is none.
int wholenumber(std::string_view text);

// Komi in fiftieths of a point: "6.5" 325, "5 1/2" 275, "-5.5" -275, "" 0.
int komifromtext(std::string_view text);

// Twice the number at the start of the text, one more when the text holds
// " 1/2"; at most 125.
int resultmargin(std::string_view text);

// The normalised result of a result text, or nothing when the text names
// no result ("White wins by 3 1/2" gives "W+3.5", "Jigo" gives "Draw").
std::optional<std::string> resultfromtext(std::string_view text);

struct rankreading {
  int colour = 0;  // 0 black, 1 white
  int rank = 0;
};

// Reads a rank text that begins with "black" or "white" ("black 5d",
// "white 3 dan", "white 2150"); nothing when the text gives no rank.
std::optional<rankreading> rankfromtext(std::string_view text, int boardsize);

// The text written back for a rank: "5 kyu", "3 dan", "3 dan pro".
std::string rankname(int rank);
// The rank of a rankname text ("3 kyu", "2 dan", "4 dan pro"), nothing for
// any other text: what rankname writes reads back exactly.
std::optional<int> rankfromname(std::string_view text);
// The rank a BR or WR text names: the program's own rank names (what
// rankname writes) as they say, any other text read as a rank text after
// the player's colour; nothing when the text names no rank.
std::optional<int> rankofvalue(bool black, std::string_view value, int boardsize);

// The rules code named by a rules text: 0 Japanese, 1 American, 2 Chinese,
// 3 GOE, 4 CGOS; Japanese when none is named.
int rulesfromtext(std::string_view text);

// Appends `text` cut into lines of about 60 characters (a line runs to the
// first blank at least 60 characters after its start, or to a line end).
// Carriage returns are dropped. Plain form (the .go comments): each
// non-empty line is indented by `indent` times two blanks, a line ending in
// "-" gets a blank after it, and every line ends with a line feed. SGF
// form (plain false): backslashes and "]" are escaped and a cut is a soft
// line break (the blanks, then a backslash and a line feed), so reading the
// value back gives the text exactly, less its carriage returns.
// `claimed`, in the plain form, tells a line the .go reader would take for
// something other than comment text (a header fact, a result); such a line
// is written cut after its first letter with a hyphen, which the reader
// joins back without a blank. A line is cut only between UTF-8 characters.
using claimedline = bool (*)(std::string_view line);
void writetext(std::string& out, std::string_view text, int indent, bool plain, claimedline claimed = nullptr);

// Appends an SGF value with every backslash and "]" escaped.
void appendescaped(std::string& out, std::string_view text);

// ---- The same texts set on a record ----------------------------------------

// Sets the record's komi (and its "komi" property) from a komi text.
void parsekomi(movetree& tree, std::string_view text);

// Sets the "result" property from a result text, once per record: after a
// recognised result, later result texts are passed over.
void parseresult(movetree& tree, std::string_view text);

// Sets a player's rank from a text beginning "black" or "white"; with
// rewrite, the BR or WR property becomes the rank's name.
void parserank(movetree& tree, std::string_view text, bool rewrite);

// The rank a record without the black (or white) rank is given from the
// other player's rank and the handicap; there is no rank 0 between 1 kyu
// (-1) and 1 dan (1).
int derivedrank(bool black, int otherrank, int handicap);

// Sets the record's rules code from a rules text.
void setrules(movetree& tree, std::string_view text);

}  // namespace records
