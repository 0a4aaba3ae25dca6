// Problem sets: the graded level files, the random choice of a problem for
// the user's level, the level changes after an answer, and the changes
// to problem files (rewrite one problem, delete one, append a record).
//
// A problem file holds one game tree per problem in file order, numbered
// from 1. Level files are named "lvl" + N + ".prb" (N 0..499, any case,
// any text before "lvl"); each level keeps its file's real name, so a
// level found on disk can always be opened again.
//
// Every change to a problem file goes through platform::writefilesafely:
// the old file stays whole until the new text is complete. A problem file
// in Ishi form (first line "EVENT") is never rewritten as SGF: those
// changes are refused with a message and the file is left untouched.
//
// No Qt; any thread, one set per caller.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace gamewindow {

inline constexpr int problemlevels = 500;
inline constexpr int historysize = 100;

// The level of a file name ("lvl12.prb", "PUZZLELVL12.PRB"), -1 when the
// name names no level 0..499.
int levelfromname(std::string_view filename);

// The problems of a level file: its lines that hold "GM[1]".
int countproblemlines(std::string_view text);

struct LevelFiles {
  std::array<int, problemlevels> counts{};
  std::array<std::string, problemlevels> paths;
  bool scanned = false;
};

// Counts the level files of `folder` (the "Problems" folder). Files that
// cannot be read are skipped; levels not found keep their old counts.
// False with `message` ("No lvl*.prb files in: " and the pattern) when no
// level file was found.
bool scanlevelfiles(const std::filesystem::path& folder, LevelFiles& files, std::string* message = nullptr);

// The nearest level with problems to `target`: upward first at each
// distance; -1 when none has any.
int nearestlevel(const std::array<int, problemlevels>& counts, int target);

// The problems solved lately in random mode (level and number).
class ProblemHistory {
 public:
  void add(int level, int number);
  bool contains(int level, int number) const;

 private:
  std::array<std::pair<int, int>, historysize> entries_{};
  int next_ = 0;
  int size_ = 0;
};

// The level offsets drawn for each random problem.
inline constexpr std::array<int, 19> leveloffsets = {-20, -14, -10, -7, -5, -4, -3, -2, -1, 0,
                                                     20,  14,  10,  7,  5,  4,  3,  2,  1};

struct ProblemChoice {
  int level = -1;
  int number = 0;  // from 1
  std::string path;
};

// A random problem near `userlevel` (an offset added, then ten draws
// avoiding the history; the tenth is taken anyway). level -1 when there is
// none.
ProblemChoice pickrandomproblem(const LevelFiles& files, int userlevel, const ProblemHistory& history,
                                std::mt19937& random);
// The same with the offset already added.
ProblemChoice pickproblemat(const LevelFiles& files, int target, const ProblemHistory& history,
                            std::mt19937& random);

// Level changes. `difficulty` 0 easy, 1 medium, 2 hard; `d` the problem's
// level minus the user's level; the results stay in 0..499.
int levelaftercorrect(int difficulty, int level, int d, double seconds);
int levelafterwrong(int difficulty, int level, int d, bool answered);

// ---- Problem files -----------------------------------------------------------

// The game trees of an SGF problem text, each with its parentheses.
std::vector<std::string> problemgames(std::string_view text);
// Whether the text is a problem file in Ishi form (first line "EVENT").
bool isishiproblemtext(std::string_view text);

// The file with problem `number` replaced by `record` (one SGF game); past
// the last problem the record is appended. Files in Ishi form and paths
// without exactly one ".prb" are refused. False with `error` set.
bool rewriteproblemfile(const std::filesystem::path& path, int number, std::string_view record, std::string* error);
// Deletes problem `number`; the last problem of a file is kept.
bool deleteproblemfromfile(const std::filesystem::path& path, int number, std::string* error);
// Appends one SGF game to a problem file, making it when it does not exist.
bool appendtoproblemfile(const std::filesystem::path& path, std::string_view record, std::string* error);
// The number of problems of a file (0 when it cannot be read).
int problemsinfile(const std::filesystem::path& path);

// Copies the shipped level files into the user's folder when that folder
// holds no level file; never writes over a file. Returns the number copied.
int installlevelfiles(const std::filesystem::path& shipped, const std::filesystem::path& userfolder);

}  // namespace gamewindow
