// The 22 named texts of a game record (players, date, result, ...), each
// found by its key or by its SGF identifier.
//
// Keys and identifiers are compared exactly, letter case included. Key 14
// (the game comment) is the empty text, so the empty name reaches it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace records {

inline constexpr int GAMEPROPERTYCOUNT = 22;

struct gamepropertyname {
  const char *key;
  const char *sgfid;
};

inline constexpr gamepropertyname gamepropertynames[GAMEPROPERTYCOUNT] = {
    {"black", "PB"},        {"white", "PW"},        {"date", "DT"},          {"place", "PC"},
    {"komi", "KM"},         {"timelimit", "TM"},    {"rules", "RU"},         {"result", "RE"},
    {"source", "SO"},       {"analysis", "AN"},     {"recorder", "US"},      {"event", "EV"},
    {"Game name: ", "GN"},  {"Copyright: ", "CP"},  {"", "GC"},              {"Black rank: ", "BR"},
    {"White rank: ", "WR"}, {"Round: ", "RO"},      {"White team: ", "WT"},  {"Black team: ", "BT"},
    {"Opening: ", "ON"},    {"Overtime: ", "OT"},
};

// Names of the rules codes.
inline constexpr const char *rulesnames[5] = {"Japanese", "American", "Chinese", "GOE", "CGOS"};

class gameproperties {
 public:
  // The index of the first property whose key or identifier is the name;
  // -1 when none is.
  static int find(std::string_view name);

  // False, nothing stored, when no property has the name.
  bool set(std::string_view name, std::string_view text);
  // A copy of the property's text; empty when no property has the name.
  std::string get(std::string_view name) const;
  // A property of that name holds a non-empty text.
  bool isset(std::string_view name) const;
  void clear();

  const std::string &at(int index) const { return texts_[index]; }
  void setat(int index, std::string text) { texts_[index] = std::move(text); }

 private:
  std::array<std::string, GAMEPROPERTYCOUNT> texts_;
};

}  // namespace records
