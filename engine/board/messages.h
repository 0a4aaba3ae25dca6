// The message file: the engine's and the program's texts, kept in
// "parlo.txt" as numbered pages of numbered lines and fetched by page and
// line.
//
// File format: lines before the first page header are ignored; a line
// starting with '.' starts the next page (pages 0, 1, ... in file order, at
// most 40); a line starting with ".end" ends the index. A page's line k is
// the k-th line after its header (numbering runs on past the next header);
// its text stands between the line's first two double quotes, and the two
// characters backslash and n stand for a line break. Lines are read in
// pieces of at most 199 characters.
//
// Contract: openmessages indexes the file; getstring may be called from any
// thread (the engine thread and the user-interface thread) and returns its
// own copy of the text; it never fails: a missing file, a bad page or line
// or a malformed line gives an error text in place of the text.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace board {

inline constexpr int MAXPAGES = 40;
inline constexpr int MESSAGECACHE = 300;

// folder ends with a path separator (or is empty for the current folder).
void openmessages(const std::string& folder);
void closemessages();
std::string getstring(int page, int line);

// The highest page number indexed; -1 when no page (or no file).
int messagemaxpage();

// Fills a message-file line used as a format: each "%d" takes the next
// argument when it is a number, each "%s" the next when it is a text; every
// other '%' (and a specifier without a fitting argument) is copied as it
// stands, so a stray '%' in a text can do no harm.
using MessageArg = std::variant<long long, std::string>;
std::string formatmessage(std::string_view format, std::initializer_list<MessageArg> args);

}  // namespace board
