// Opening a file in a game window by its kind, told by the extension:
// ".sgf", ".mgt" and ".go" are game records (any case), ".jlb" the joseki
// library in its editor; problem sets and server games are opened by their
// own windows; anything else is refused.
//
// User-interface thread only.
#pragma once

#include <string>

namespace gamewindow {

// How a path is opened.
enum class OpenKind { noextension, gamerecord, josekilibrary, unknown };

// The kind of a path by the text from its last dot, in any case.
OpenKind openkindof(const std::string& path);

// The main time a record's "timelimit" text gives, in seconds: its leading
// number, kept between 0 and the longest time the clocks show.
long long timelimitseconds(const std::string& text);
inline constexpr long long longesttimelimit = 1800000;

}  // namespace gamewindow
