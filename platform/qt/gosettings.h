// The program's settings and user profiles: one record, `gosettings`,
// built with its defaults before start-up, read from the settings store
// once, changed by dialogs and commands, and written back whole after
// every change and at exit.
//
// Values are named by their stored names; a misspelt name does not
// compile (IntName and TextName look the name up at compile time in the
// one table of names and defaults).
//
// "Rank" and "Setup" are not values of their own: they are profile 0's
// rank and setup, whichever user is current. "Name count" and
// "Current USer" are the profile count and the current user; both are
// clamped on reading so that no stored value indexes outside the 30
// profiles.
//
// The server passwords are kept in the password store, never in the
// settings file (platform/qt/passwords.h).
//
// User-interface thread only; the engine thread gets a copy of what it
// needs (the engine host's settings snapshot).
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class SettingsStore;
class PasswordStore;
class UiService;

struct userprofile {
  std::string name = "Opponent";
  int rank = -3000;  // hundredths of a rank; -3000 is 30 kyu
  int ranked = 1;
  int setup = 0;
  int difficulty = 1;  // 0 easy, 1 medium, 2 hard
  int easy = 20;
  int medium = 40;
  int hard = 70;
  bool operator==(const userprofile&) const = default;
};

// 30 profiles: the user dialog's list; a 31st user is refused.
inline constexpr int maxprofiles = 30;

struct intsettinginfo {
  const char* name;
  int fallback;
};

struct textsettinginfo {
  const char* name;
  const char* fallback;
};

// Integer settings in stored order (the order of reading and writing).
inline constexpr auto intsettings = std::to_array<intsettinginfo>({
    {"Graphics type", 0},      {"Board size", 9},        {"Handicap", 0},
    {"Computer plays", 1},     {"Playing level black", 0}, {"Playing level white", 0},
    {"Beep for", 0},           {"Highlight last move", 1}, {"Randomize moves", 1},
    {"Rules", 0},              {"Archive games", 0},     {"Skip intro screens", 0},
    {"Show Lookahead", 0},     {"Two Player by Modem", 0}, {"Modem Port/IRQ", 0},
    {"Baud rate", 0},          {"Time Limit", 0},        {"Random Fuseki", 0},
    {"Suggestions", 0},        {"Enable sugs", 0},       {"View splash", 1},
    {"View coords", 0},        {"Modem Action", 2},      {"Random Problem Orientation/Color", 1},
    {"IGS port", 6969},        {"NNGS port", 6969},      {"other port", 0},
    {"Black OT stones", 25},   {"White OT stones", 25},  {"Black OT periods", 1},
    {"White OT periods", 1},   {"Who cmd", 0},           {"Who available", 0},
    {"IGS Choice", 0},         {"IGS Computer Play", 0}, {"Stone Click", 1},
    {"Stone Capture", 1},      {"Illegal sound", 1},     {"Pass sound", 1},
    {"Bad Guess Sound", 1},    {"Chat Width", 150},      {"Chat Height", 75},
    {"Chat x", 10},            {"Chat y", 200},          {"Shadow", 12},
    {"Black color", 16},       {"White color", 20},      {"Flatness", 5},
    {"Clamshell", 1},          {"Reconnect", 0},         {"Console Width", 800},
    {"Console Height", 400},   {"Console x", 50},        {"Console y", 75},
    {"Show CMD", 3},           {"Print moves", 50},      {"Print style", 0},
    {"Print diagram", 0},      {"print diagram move", 1}, {"View all move numbers", 0},
    {"IGS match sound", 1},    {"View joseki move numbers", 1}, {"Window top", 50},
    {"Window bottom", 400},    {"Window left", 100},     {"Window right", 600},
    {"Wide lines", 0},         {"Rank", -3000},          {"Setup", 0},
    {"Komi", 325},             {"Name count", 0},        {"Current USer", 0},
    {"GTP white", 0},          {"GTP black", 0},         {"Free handicap", 0},
    {"Allow resign", 1},       {"Show search stats", 0}, {"Threads", 64},
    {"Max Memory", 300},       {"Never Update", 0},      {"View status", 1},
    {"Status bar", 1},         {"Never Update Data", 0}, {"Enable ponder", 1},
});

// The public server both server rows start with.
inline constexpr const char* defaultserver = "igs.joyjoy.net";

// Text settings in stored order.
inline constexpr auto textsettings = std::to_array<textsettinginfo>({
    {"Phone Number", ""},
    {"Modem Call", "AT&FE1V1X4Q0&D2S0=0DT"},
    {"Modem Answer", "AT&FE1V1X4Q0&D2S0=1"},
    {"Modem Hang Up", "AT&FE1V1X4Q0&D2S0=1"},
    {"IGS address", defaultserver},
    {"NNGS address", defaultserver},
    {"Other address", ""},
    {"IGS login", ""},
    {"NNGS login", ""},
    {"Other login", ""},
    {"IGS password", ""},
    {"NNGS password", ""},
    {"Other password", ""},
    {"White base time", "0:15"},
    {"Black base time", "0:15"},
    {"White OT time", "0:05"},
    {"Black OT time", "0:05"},
    {"Who Strength 1", ""},
    {"Who Strength 2", ""},
    {"Open directory", "."},
    {"Save directory", "."},
    {"GTP folder 0", "Set the location of a go program"},
    {"GTP folder 1", "Set the location of a go program"},
    {"GTP folder 2", "Set the location of a go program"},
    {"GTP command 0", "Set the commmand to run this go program"},
    {"GTP command 1", "Set the commmand to run this go program"},
    {"GTP command 2", "Set the commmand to run this go program"},
    // The serial device of the modem link (a path such as /dev/ttyUSB0);
    // while empty, "Modem Port/IRQ" 0 and 1 stand for /dev/ttyS0 and /dev/ttyS1.
    {"Modem Device", ""},
    // The server of the online updates (http or https); empty: none, and
    // nothing goes to the network.
    {"Update address", ""},
});


static_assert(intsettings.size() == 84 && textsettings.size() == 29);

consteval int intindex(std::string_view name) {
  for (std::size_t i = 0; i < intsettings.size(); ++i) {
    if (name == intsettings[i].name) return static_cast<int>(i);
  }
  throw "no integer setting of this name";
}

consteval int textindex(std::string_view name) {
  for (std::size_t i = 0; i < textsettings.size(); ++i) {
    if (name == textsettings[i].name) return static_cast<int>(i);
  }
  throw "no text setting of this name";
}

// The name of an integer setting, checked when the program is compiled.
struct IntName {
  consteval IntName(const char* name) : index(intindex(name)) {}
  int index;
};

// The name of a text setting, checked when the program is compiled.
struct TextName {
  consteval TextName(const char* name) : index(textindex(name)) {}
  int index;
};

// True for the three server passwords, which never go to the settings file.
bool ispassword(int textindex);

class Settings {
 public:
  Settings() { setdefaults(); }

  // Every default of the tables, no profile, current user 0.
  void setdefaults();

  int operator[](IntName name) const;
  int& operator[](IntName name);
  const std::string& text(TextName name) const { return texts_[name.index]; }
  void settext(TextName name, std::string value) { texts_[name.index] = std::move(value); }

  int intvalue(int index) const;
  int& intvalue(int index);
  const std::string& textvalue(int index) const { return texts_[index]; }

  std::array<userprofile, maxprofiles> profiles;
  // The modem dialog's "Send Queries" choice; lives only while the program runs.
  int sendqueries = 1;

  // "Name count" and "Current USer", always within the profile table.
  int profilecount() const;
  int currentuser() const;
  userprofile& currentprofile() { return profiles[currentuser()]; }
  const userprofile& currentprofile() const { return profiles[currentuser()]; }

  // Reads the whole record from the store (passwords from `passwords`,
  // which may be null). Never reports anything: a missing value keeps the
  // present one.
  void readsettings(const SettingsStore& store, PasswordStore* passwords);
  // Writes the whole record. When the store refuses an integer, shows
  // "Failed to write registry" once and writes nothing more; false then.
  bool writesettings(SettingsStore& store, PasswordStore* passwords, UiService& ui);

  void readprofile(const SettingsStore& store, int index);
  bool writeprofile(SettingsStore& store, int index) const;

 private:
  void clampprofiles();

  std::array<int, intsettings.size()> ints_{};
  std::array<std::string, textsettings.size()> texts_;
  // What the password store holds, so unchanged passwords are not stored again.
  std::array<std::string, textsettings.size()> savedpasswords_;
};

// The program's one settings record.
Settings& gosettings();

// The store the program's record is written to; the user's own store
// unless another was installed (tests install one in a temporary folder).
SettingsStore& settingsstore();
void setsettingsstore(SettingsStore* store);
// The password store used with it; null keeps passwords in memory only.
PasswordStore* passwordstore();
void setpasswordstore(PasswordStore* store);

// Writes `gosettings` to the installed store, reporting through the
// installed user-interface service, then tells the listener (the engine
// host refreshes its copy of the settings the engine reads).
bool writesettings();
void setsettingslistener(std::function<void()> listener);
bool readsettings();

// A rating in hundredths of a rank as a rank: below -99 it is
// -rating / 100 kyu, else (rating + 200) / 100 dan, fractions dropped.
struct rankvalue {
  int number;
  bool dan;
};
rankvalue ranknumber(int rating);
// "%d kyu" or "%d dan".
std::string userranktext(int rating);

}  // namespace platform
