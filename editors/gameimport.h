// The game database import without its window: turning a game record file
// into the record the learning databases take, with the import's filters
// and the status texts a user sees, and the walk over a folder's games.
//
// learngamefile opens one file and answers either a record to hand to the
// engine (engine service Learngame) or why the file gave none; the status
// texts are the lines for the window's status pane, "\r\n"-ended. The
// folder walk hands out game files one at a time, depth first, in name
// order, so the window reads the next file only after the engine has
// answered the last game.
//
// Any one thread (the window's); nothing here touches the engine.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/knowledge/learnrecord.h"
#include "records/gametree.h"

namespace editors {

enum class importoutcome {
  learnrecord,   // a record to learn
  badfile,       // "Bad file format: "
  noranks,       // a rank below 2 dan (or none): dropped without a word
  shortgame,     // "Short game ignored: "
  moveinroot,    // "Game with move in root node ignored: "
  passfirst,     // "Empty or Pass first move ignored: "
  setupstones,   // "Too many setup stones, game ignored: "
};
inline constexpr int IMPORTOUTCOMES = 7;
const char* outcomename(importoutcome outcome);

struct importresult {
  importoutcome outcome = importoutcome::badfile;
  std::string status;                               // lines for the status pane
  std::unique_ptr<knowledge::learnrecord> record;   // with outcome learnrecord
};

// Steps on a record already read from `path`: ranks, length, first move,
// then the learning record (setup stones and moves together at most 2000
// entries). A game with more setup stones than the record holds (255, the
// width of its count) is passed over with a status line rather than cut.
// The record's `gamefile` keeps the file's name (its last 35 characters),
// which names the game in the learning log.
importresult makelearnrecord(records::gametree& tree, const std::string& path);

// Reads the file (as the window's record of `boardsize` would) and
// converts it.
importresult learngamefile(const std::string& path, int boardsize);

// True for a name that holds ".sgf", ".go" or ".mgt" (all small or all
// capital letters) anywhere.
bool isgamefilename(std::string_view name);

// The winner of a result text: 0 black, 1 white, 2 a draw, 3 unknown.
int resultwinner(std::string_view result);
// Year, month and day of a date text ("2004-05-12", "5/12/2004",
// "5/12/04"); false, and all three 0, when it does not read as a date.
bool parsedate(std::string_view text, int& year, int& month, int& day);

// A depth-first walk over the game files below a folder. Level 0 is the
// folder itself; folders at level 19 are not entered (20 levels in all).
// Folders whose names start with "." are passed over.
class folderwalk {
 public:
  static constexpr int LEVELS = 20;
  // False when the folder cannot be listed.
  bool start(const std::filesystem::path& folder);
  // The next game file, or an empty path when the walk has ended. Each
  // subfolder entered adds "New subdirectory:<path>\r\n" to status.
  std::filesystem::path next(std::string& status);
  bool walking() const { return !levels_.empty(); }

 private:
  struct level {
    std::filesystem::path folder;
    std::vector<std::filesystem::directory_entry> entries;
    std::size_t at = 0;
  };
  bool open(const std::filesystem::path& folder);
  std::vector<level> levels_;
};

}  // namespace editors
