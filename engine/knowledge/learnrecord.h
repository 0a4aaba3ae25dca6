// The record in which one game travels to the learning databases: built by
// the game database import and by the game window at the end of a game,
// handed to the engine thread inside an engine command and read there.
//
// Plain data, no invariants of its own: the engine checks every field
// before it uses one (learn.h, addgame). The texts are zero-terminated
// within their 36 bytes (at most 35 characters).
#pragma once

#include <cstdint>
#include <string_view>

namespace knowledge {

inline constexpr int LEARNTEXT = 36;       // 35 characters and the terminating zero
inline constexpr int LEARNENTRIES = 2000;  // setup stones and moves; longer games are cut

struct learnrecord {
  char blackname[LEARNTEXT] = {};
  char whitename[LEARNTEXT] = {};
  char gamefile[LEARNTEXT] = {};
  char eventname[LEARNTEXT] = {};
  int8_t gamesize = 19;
  uint8_t setupcount = 0;      // setup stones at the head of the entries
  uint8_t winner = 3;          // 0 black won, 1 white won, 2 a draw, 3 unknown
  int8_t blackrank = -100;     // 11..19 professional dan + 10, 1..10 dan, kyu negative, -100 none
  int8_t whiterank = -100;
  uint16_t gameyear = 0;       // 0 when the date could not be read
  uint8_t gamemonth = 0;
  uint8_t gameday = 0;
  int32_t entrycount = 0;
  uint16_t entrypoints[LEARNENTRIES] = {};   // y * size + x; 361 none, 362 a pass
  uint16_t entrycolours[LEARNENTRIES] = {};  // 0 black, 1 white (2 for a move without colour)
};

// Copies at most 35 bytes of text into a 36-byte field, ending it with a zero.
void setlearntext(char (&field)[LEARNTEXT], std::string_view text);

// The text of a field, read up to its zero or its 35th byte.
std::string_view learntext(const char (&field)[LEARNTEXT]);

}  // namespace knowledge
