/*
 * Reads a server game's file name and sets a game document up to play it. parseclientname splits a
 * name such as "19-G-12-alpha-beta.client" into size 19, type G, game number 12, white "alpha" and
 * black "beta". setupclientgame then gives the document an empty record with the type's rules and
 * the komi, marks it kind 5 in the given slot, takes the levels from the settings for new games
 * and loads the server clocks. The komi is kept both as text rounded to half points and as
 * fiftieths.
 */
#include "gamewindow/clientgame.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "gamewindow/gamedocument.h"
#include "gamewindow/gamesettings.h"
#include "records/gametree.h"

namespace gamewindow {

namespace {

// The whole text must be read; "12a" fails because parsing stops at the 'a'. The 9-character limit
// keeps any value inside int.
bool readnumber(std::string_view text, int& value) {
  if (text.empty() || text.size() > 9) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<ClientGameName> parseclientname(std::string_view name) {
  constexpr std::string_view extension = ".client";
  // At least one character must come before the extension.
  if (name.size() <= extension.size() || name.substr(name.size() - extension.size()) != extension)
    return std::nullopt;
  name.remove_suffix(extension.size());
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Splitting at every dash keeps empty pieces, so "19--3-a-b" fails at the type check, and a
  // player name containing a dash gives more than five parts.
  for (;;) {
    const std::size_t dash = name.find('-', start);
    parts.push_back(name.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
    if (dash == std::string_view::npos) break;
    start = dash + 1;
  }
  if (parts.size() != 5) return std::nullopt;
  ClientGameName result;
  if (!readnumber(parts[0], result.size) || result.size < 2 || result.size > records::MAXBOARDSIZE)
    return std::nullopt;
  if (parts[1].size() != 1) return std::nullopt;
  result.type = parts[1][0];
  if (!readnumber(parts[2], result.number) || result.number < 0) return std::nullopt;
  if (parts[3].empty() || parts[4].empty()) return std::nullopt;
  // Player names may not contain control characters or either slash.
  for (std::string_view player : {parts[3], parts[4]})
    for (const char c : player)
      if (static_cast<unsigned char>(c) < 0x20 || c == '/' || c == '\\') return std::nullopt;
  result.white = std::string(parts[3]);
  result.black = std::string(parts[4]);
  return result;
}

// Types P and G get the RULESGOE rules; every other type gets Japanese rules.
int clientrules(char type) { return type == 'P' || type == 'G' ? records::RULESGOE : records::RULESJAPANESE; }

std::string clientgametitle(const ClientGameName& name) {
  return "Internet Game " + std::to_string(name.number) + ": " + name.white + "-" + name.black;
}

// Rounds to the nearest fiftieth, so 6.5 gives 325.
int komififtieths(double komi) { return static_cast<int>(std::lround(komi * 50.0)); }

std::string komitext(double komi) {
  char text[32];
  // Rounds to the nearest half point, so 6.4 is written "6.5" and 7.0 is written "7".
  std::snprintf(text, sizeof text, "%g", std::round(komi * 2.0) / 2.0);
  return text;
}

bool setupclientgame(GameDocument& document, const ClientGameName& name, int slot, double komi,
                     int whiteseconds, int blackseconds, int byoseconds) {
  // Slots run from 0 to 49, and only slot 0 is marked as a match.
  if (slot < 0 || slot > 49) return false;
  auto record = std::make_unique<records::gametree>(name.size, clientrules(name.type), true, 0);
  record->properties.set("white", name.white);
  record->properties.set("black", name.black);
  record->properties.set("komi", komitext(komi));
  record->setrecordkomi(komififtieths(komi));
  document.setrecord(std::move(record));
  document.setkind(5);
  document.setclientslot(slot);
  document.setistmatch(slot == 0);
  document.setcomputercolour(2);
  // When the computer plays the user's server game it plays at the levels
  // chosen for new games, not at the document's first level (the
  // strongest, whose search spends the server clock's long main time).
  const GameSettings& s = gamesettings();
  document.setlevel(records::BLACK, std::clamp(s.levelblack, 0, 7));
  document.setlevel(records::WHITE, std::clamp(s.levelwhite, 0, 7));
  GameClocks& clocks = document.clocks();
  // Black comes first, so index 0 gets blackseconds.
  const int seconds[2] = {blackseconds, whiteseconds};
  for (int c = 0; c < 2; ++c) {
    // Negative times count as zero; widening before multiplying keeps large second counts from
    // overflowing, so 600 seconds becomes 600000 ms.
    clocks.clock[c] = clocks.maintime[c] = static_cast<std::int64_t>(std::max(seconds[c], 0)) * 1000;
    clocks.ottime[c] = static_cast<std::int64_t>(std::max(byoseconds, 0)) * 1000;
    // Overtime is one period of 25 stones, each period lasting byoseconds, with no stones played
    // yet.
    clocks.otperiods[c] = 1;
    clocks.otperiodstones[c] = 25;
    clocks.otstones[c] = 0;
  }
  if (document.window()) document.window()->settitle(clientgametitle(name));
  return true;
}

std::string modemcommand(int action, const std::string& call, const std::string& number,
                         const std::string& answer) {
  switch (action) {
    // Action 0 dials by putting the number after the call prefix, action 1 answers, and any other
    // action gives an empty command.
    case 0: return call + number;
    case 1: return answer;
    default: return {};
  }
}

}  // namespace gamewindow
