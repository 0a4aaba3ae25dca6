// Ishi .go game records: a line-oriented text format. A file holds one or
// more games, each starting with an EVENT line; each line begins with a
// keyword (in any letter case, after optional line numbers), and sections
// open with COM, VAR and USER and close with ENDCOM, ENDVAR and ENDUSER.
// Problem files (".prb") in this format are read in problem mode. Text is
// read as the SGF reader reads a file without a character set: zero bytes
// are dropped and a file that is not valid UTF-8 is taken as Latin-1.
//
// What the format cannot hold is listed beside writeishi in ishi.cpp.
// Failures are reported through the tree's showmessage.
// User-interface thread (the tree's thread).
#pragma once

#include <string>
#include <string_view>

#include "records/gametree.h"

namespace records {

// Reads the game with the 1-based position `index` of `text` into `tree`
// (the tree is emptied first). `problem` is the problem mode (0 none).
// True when the wanted game was found and read without bad input.
bool readishi(gametree& tree, std::string_view text, int index, int problem);

// Appends the whole tree in Ishi form. The cursor is not moved.
void writeishiheader(const gametree& tree, std::string& out);

// The next word of text (blanks and tabs passed over; the word runs to a
// blank, tab, line end or the end; at most 19 characters, counting the tabs
// passed over, a UTF-8 character of several bytes as one and never cut),
// lower-cased when asked. Returns the rest of the text.
std::string_view nextword(std::string_view text, std::string& word, bool lower);

}  // namespace records
