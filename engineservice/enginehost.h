// The engine service's one door to the program around it.
//
// The engine thread never touches a window, a document or the settings
// store. Everything it needs of the program goes through an `enginehost`:
//   - results addressed to a document id (the document's first board view
//     handles them on the user-interface thread),
//   - message boxes shown without waiting for the user,
//   - a copy of the settings it reads, taken when it asks,
//   - the program and per-user data folders.
// The desktop program implements it over Qt (queued events addressed by
// document id); the tests implement it with a recording host.
//
// Threads: every member may be called from the engine thread and from a
// Monte Carlo reporting worker while the engine thread waits; an
// implementation must be safe for that and must never block on the
// user interface. Nothing here uses Qt.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engineservice {

// A document (game window) as the engine service knows it. Ids are
// handed out by the program, never reused while it runs; 0 is "none".
using documentid = std::uint64_t;
inline constexpr documentid nodocument = 0;

// The result messages to a board view, numbered as the program's user
// messages (first user message + number). Numbers 4, 7, 10 and 11 are
// not used.
enum class resultkind : int {
  text = 2,           // WM_GOTEXT: number = comment flag, text (CR LF line ends)
  move = 3,           // WM_GOMOVE: number = packed move (0x2800 none or resign),
                      //   block = the move's work (movework* below)
  labels = 5,         // WM_GOLABELS: labels (361 entries, "" = no label)
  point = 6,          // WM_GOPOINT: number = engine point to highlight
  score = 8,          // WM_GOSCORE: number = white's lead, block = score block
  addmove = 9,        // WM_GOADDMOVE: number = packed move with its colour
  whitepoints = 12,   // WM_GOWHITEPOINTS: number = count, block = territory block
  blackpoints = 13,   // WM_GOBLACKPOINTS: number = count, block = territory block
  cleartext = 14,     // WM_GOCLEARTEXT: no payload
  backcomment = 15,   // WM_GOBACKCOMMENT: number = packed point, colour none
  comment = 16,       // WM_GOCOMMENT: text
  hintsdone = 17,     // WM_GOHINTSDONE: no payload
  analysisdone = 18,  // WM_GOANALYSISDONE: no payload
  eval = 19,          // WM_GOEVAL: number = value (positive: white ahead), flag = redraw
  gameadded = 20,     // WM_GOGAMEADDED: no payload
  sequence = 21,      // WM_GOSEQUENCE: points (engine points, 362 a pass); empty removes
  solutiontree = 22,  // text = comment of the position asked, tree = the moves in tree order
};

// One move of a solution tree in tree order: depth 1 is a move from the
// position the tree was asked in, depth d + 1 a reply to the last move of
// depth d before it; the comment is the move's own.
struct solutionentry {
  int depth = 1;
  std::uint16_t move = 0;  // packed move with its colour
  std::string comment;
};

// The block of a move result: what the engine spent on the move, read by
// the problem-test log. Evaluation passes; tactical reading nodes; and
// the problem solver's positions up to its last change of mind (its
// "nodes to stable", 0 outside problem mode).
inline constexpr int moveworkevals = 0;
inline constexpr int moveworktactical = 1;
inline constexpr int moveworkstable = 2;
inline constexpr int moveworkwords = 3;

// Sizes of the payloads that carry whole-board data.
inline constexpr int labelcount = 361;          // one label per engine point
inline constexpr int scoreblockwords = 725;     // owner[362], dead[362], final flag
inline constexpr int territoryblockwords = 724; // owner[362], dead[362]

// One result message. The payload travels by value inside the message,
// so a message that cannot be delivered frees its payload by itself.
struct resultmessage {
  resultkind kind = resultkind::text;
  std::int64_t number = 0;             // the message's first word (wParam)
  std::int64_t flag = 0;               // eval: redraw flag
  std::string text;                    // text, comment
  std::vector<std::int32_t> block;     // score or territory block
  std::vector<std::string> labels;     // labels: labelcount entries
  std::vector<std::uint16_t> points;   // sequence
  std::vector<solutionentry> tree;     // solution tree
};

// One of the three configured outside GTP programs: its command line
// (split into arguments at blanks, no shell, no quoting) and working
// folder.
struct gtpprogram {
  std::string command;
  std::string folder;
};

// The settings the engine service reads, copied at the moment it asks.
struct settingssnapshot {
  int maxmemory = 1024;    // "Max Memory", megabytes
  int threads = 1;         // "Threads"
  int gtpblack = 0;        // "GTP black": configuration 0..2 for black
  int gtpwhite = 0;        // "GTP white": configuration 0..2 for white
  std::array<gtpprogram, 3> gtp;  // "GTP command n" and "GTP folder n"
};

class enginehost {
 public:
  virtual ~enginehost() = default;

  // Hands a result to the first board view of the document. Returns
  // false when it was not delivered (the document has closed, has no
  // view, or its queue stayed full); the message is then dropped. May
  // be called from any thread; never waits for the view to handle it.
  virtual bool postresult(documentid document, resultmessage message) = 0;

  // Shows a message box with the text, without waiting for the user.
  virtual void showmessage(std::string text) = 0;

  // A copy of the settings the service reads.
  virtual settingssnapshot settings() = 0;

  // The folder the program was started from (the message file lies
  // there) and the per-user data folder (learning databases, problems).
  virtual std::filesystem::path programfolder() = 0;
  virtual std::filesystem::path datafolder() = 0;
};

}  // namespace engineservice
