// The numbers of the commands that the frame's menus, toolbar and keys
// show. A game window binds its handlers to the same numbers, so one
// toolbar button or key works on whichever window is active.
#pragma once

namespace platform::command {

// File
inline constexpr int newgame = 57600;
inline constexpr int open = 57601;
inline constexpr int save = 57603;
inline constexpr int saveas = 57604;
inline constexpr int printsetup = 57606;
inline constexpr int print = 57607;
inline constexpr int recentfile = 57616;  // first of the eight recent files
inline constexpr int restoregame = 32913;
inline constexpr int viewprogame = 231;
inline constexpr int changeuser = 33008;
inline constexpr int solveproblems = 32911;
inline constexpr int editproblems = 32970;
inline constexpr int newproblemfile = 32945;
inline constexpr int studyjoseki = 32914;
inline constexpr int studyfuseki = 33001;
inline constexpr int exitwithoutsaving = 32981;
inline constexpr int exit = 57665;

// View
inline constexpr int toolbar = 59392;
inline constexpr int statusbar = 59393;
inline constexpr int splashscreen = 32879;
inline constexpr int console = 32962;
inline constexpr int debugconsole = 32991;

// Sound
inline constexpr int stoneclick = 32957;
inline constexpr int stonecaptures = 32967;
inline constexpr int passsound = 32964;
inline constexpr int illegalmove = 32965;
inline constexpr int badguess = 32966;
inline constexpr int matchrequest = 32988;

// Internet
inline constexpr int connect = 32929;
inline constexpr int disconnect = 32930;
inline constexpr int helpregister = 32985;
inline constexpr int who = 32949;
inline constexpr int showgames = 32950;
inline constexpr int mystats = 32958;
inline constexpr int savedgames = 32960;
inline constexpr int match = 32954;
inline constexpr int computerplays = 32955;

// Updates
inline constexpr int updateproblems = 32984;
inline constexpr int checkupdate = 33006;
inline constexpr int autoupdate = 33013;
inline constexpr int installdata = 33015;
// Names the server the three update commands use.
inline constexpr int updateaddress = 33036;

// Help
inline constexpr int helptopics = 57667;
inline constexpr int tutorial = 32878;
inline constexpr int about = 57664;
inline constexpr int help = 57670;
inline constexpr int contexthelp = 57669;

// Game window commands on the toolbar and the frame's keys
inline constexpr int gotostart = 32771;
inline constexpr int back10 = 32772;
inline constexpr int back1 = 32773;
inline constexpr int nextvariation = 32909;
inline constexpr int variation = 32775;
inline constexpr int ahead1 = 32774;
inline constexpr int ahead10 = 32776;
inline constexpr int gotoend = 32777;
inline constexpr int deletelastmove = 32827;
inline constexpr int pass = 32804;
inline constexpr int gameinformation = 32768;
inline constexpr int allowchanges = 32806;
inline constexpr int marknumbers = 32892;
inline constexpr int marktext = 32893;
inline constexpr int marktriangle = 32894;
inline constexpr int marksquare = 32895;
inline constexpr int nextproblem = 32866;
inline constexpr int gotomove = 32829;
inline constexpr int whylastmove = 32814;
inline constexpr int hint = 32813;
inline constexpr int moveideas = 32816;
inline constexpr int score = 32807;
inline constexpr int copy = 57634;
inline constexpr int cut = 57635;
inline constexpr int paste = 57637;
inline constexpr int undo = 57643;
inline constexpr int previouspane = 57681;

// Game window: the computer's colour, and the frame's left column
inline constexpr int computerneither = 32782;
inline constexpr int computerblack = 32783;
inline constexpr int computerwhite = 32784;
inline constexpr int computerboth = 32785;
inline constexpr int gamestatuswindows = 32963;

}  // namespace platform::command
