// The settings a game window reads, by the names the settings store keeps
// them under. The program fills one record from its store and hands it to
// every game window; a window writes back only through `store`.
//
// Plain data; user-interface thread.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace gamewindow {

struct GameSettings {
  int boardsize = 9;            // "Board size"
  int handicap = 0;             // "Handicap"
  int komi = 325;               // "Komi", fiftieths of a point
  int rules = 0;                // "Rules": 0 Japanese, 1 American, 2 Chinese, 3 GOE
  int computerplays = 1;        // "Computer plays": 0 black, 1 white, 2 neither, 3 both
  int levelblack = 0;           // "Playing level black": 0..6, 7 a GTP program
  int levelwhite = 0;           // "Playing level white"
  bool freehandicap = false;    // "Free handicap"
  bool randomize = true;        // "Randomize moves"
  bool beepfor = false;         // "Beep for": warn of atari
  bool showlookahead = false;   // "Show Lookahead"
  bool showsearchstats = false; // "Show search stats"
  bool allowresign = true;      // "Allow resign"
  int threads = 64;             // "Threads"
  int maxmemory = 300;          // "Max Memory", megabytes
  bool enablesugs = false;      // "Enable sugs"
  int suggestions = 0;          // "Suggestions"
  bool viewcoords = false;      // "View coords"
  bool viewallmovenumbers = false;    // "View all move numbers"
  bool viewjosekimovenumbers = true;  // "View joseki move numbers"
  bool widelines = false;       // "Wide lines"
  int flatness = 5, blackcolor = 16, whitecolor = 20, shadow = 12;  // stone graphics
  bool clamshell = true;
  bool passsound = true, stoneclick = true, stonecapture = true, illegalsound = true,
       badguesssound = true;
  int gtpwhite = 0;             // "GTP white": program slot 0..2
  int gtpblack = 0;             // "GTP black"
  std::array<std::string, 3> gtpfolder{"Set the location of a go program",
                                       "Set the location of a go program",
                                       "Set the location of a go program"};
  std::array<std::string, 3> gtpcommand{"Set the commmand to run this go program",
                                        "Set the commmand to run this go program",
                                        "Set the commmand to run this go program"};
  std::string whitebasetime = "0:15", blackbasetime = "0:15";  // "White base time", ...
  std::string whiteottime = "0:05", blackottime = "0:05";      // "White OT time", ...
  int blackotstones = 25, whiteotstones = 25;                  // "Black OT stones", ...
  int blackotperiods = 1, whiteotperiods = 1;                  // "Black OT periods", ...
  std::string savedirectory = ".";  // "Save directory"
  // The current user profile.
  std::string username = "Player";
  int rating = -1000;  // hundredths of a rank
  bool profileranked = false;
  bool profilesetup = false;
};

// The program's settings for the game windows, and how changed settings
// are written back (the program installs a writer; without one changes
// stay in memory).
GameSettings& gamesettings();
void setsettingswriter(std::function<void(const GameSettings&)> writer);
void writegamesettings();

}  // namespace gamewindow
