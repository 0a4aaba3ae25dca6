// SGF text scanner: finds one game of an SGF text and cuts it into nodes,
// properties and values, without knowing what any property means.
//
// The scanner is the first half of the SGF reader (sgf.h). It works on a
// whole text held in memory and keeps the game as flat arrays: nodes in
// the order the text holds them, each with its parent, and properties and
// values in the order they were written. Values that the text holds
// verbatim are views into the text; values that needed unescaping (or the
// dropping of blanks inside points) live in the game's own arena. So a
// scanned game stays valid as long as the text it was scanned from and
// the sgfgame object itself.
//
// Backslash escapes are honoured everywhere, in the chosen game and in the
// games passed over before it, so "\]" inside a value never ends it.
// Zero bytes are passed over in every state. An identifier is made of
// letters; a property whose identifier holds any other byte is passed over
// with its values and counted in sgfgame::malformedproperties.
//
// Thread-safe: no shared state. Never throws except std::bad_alloc.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace records {

struct sgfproperty {
  std::string_view id;       // capital letters of the identifier ("AB" for AddBlack)
  std::string_view written;  // the identifier as written in the file
  uint32_t firstvalue = 0;   // index into sgfgame::values
  uint32_t valuecount = 0;
};

struct sgfnode {
  int parent = -1;       // index of the parent node; -1 for the game's first node
  int nesting = 1;       // parenthesis depth of the text that held the node
  uint32_t firstproperty = 0;
  uint32_t propertycount = 0;
};

enum class sgfscanresult {
  found,         // the game was read to its closing ")" (or to the end of the text at its top level)
  notfound,      // the text holds fewer games than asked for
  unexpectedend  // the text ended inside the game below its top level, or inside a game passed over
};

struct sgfgame {
  std::vector<sgfnode> nodes;
  std::vector<sgfproperty> properties;
  std::vector<std::string_view> values;
  std::deque<std::string> arena;  // storage for values and identifiers that are not verbatim in the text
  // True when the game's last node was an empty ";" closed at the top level
  // (a trailing empty node, which the reader drops).
  bool trailingemptynode = false;
  // Properties passed over because their identifier held a byte that is not
  // a letter (values and all).
  int malformedproperties = 0;

  void clear();
  std::string_view value(const sgfproperty& p, uint32_t i) const { return values[p.firstvalue + i]; }
};

// Scans the game with the 1-based position `index` in `text` (the first game
// for index 1 or below) into `game`.
sgfscanresult scansgfgame(std::string_view text, int index, sgfgame& game);

// Finds the next outermost "(" ... ")" group of `text` from `pos`, counting
// parentheses only outside "[" ... "]" values and honouring backslash
// escapes. Appends the group and a line feed to `output` when it is not
// null. Returns false (and leaves `pos` at the end) when no complete group
// follows; otherwise `pos` ends just after the group's ")".
bool copysgfgame(std::string_view text, size_t& pos, std::string* output);

// Counts the games of an SGF text as scansgfgame counts them.
int countsgfgames(std::string_view text);

}  // namespace records
