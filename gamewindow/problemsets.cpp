/*
 * Finds and reads the files behind random-level problems, and edits SGF problem files. A level
 * file ends in ".prb" and has "lvl" followed by a number in its name. scanlevelfiles records each
 * level's path and problem count. nearestlevel and pickproblemat choose a level with problems near
 * a target, then a problem number not recently solved, and levelaftercorrect and levelafterwrong
 * move the user's level. The problem-file functions split a file into one text per game, change
 * that list and write the whole file back; files in Ishi form are only read.
 */
#include "gamewindow/problemsets.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "gamewindow/lowercase.h"
#include "platform/safefile.h"
#include "records/filedispatch.h"
#include "records/sgfparse.h"

namespace gamewindow {

namespace fs = std::filesystem;

// Needs a ".prb" ending and digits right after the first "lvl", ignoring case, so "Lvl07.PRB"
// gives 7. A number reaching problemlevels, missing digits or another ending give -1.
int levelfromname(std::string_view filename) {
  const std::string lower = lowercase(filename);
  if (lower.size() < 4 || lower.substr(lower.size() - 4) != ".prb") return -1;
  const size_t at = lower.find("lvl");
  if (at == std::string::npos) return -1;
  size_t i = at + 3;
  if (i >= lower.size() || !std::isdigit(static_cast<unsigned char>(lower[i]))) return -1;
  long n = 0;
  while (i < lower.size() && std::isdigit(static_cast<unsigned char>(lower[i]))) {
    n = n * 10 + (lower[i] - '0');
    if (n >= problemlevels) return -1;
    ++i;
  }
  return static_cast<int>(n);
}

// Each line holding "GM[1]" counts as one problem, including a last line without a newline; two
// game lines give 2.
int countproblemlines(std::string_view text) {
  int count = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    if (text.substr(start, end - start).find("GM[1]") != std::string_view::npos) ++count;
    start = end + 1;
  }
  return count;
}

bool scanlevelfiles(const fs::path& folder, LevelFiles& files, std::string* message) {
  std::error_code error;
  bool found = false;
  std::vector<fs::path> names;
  // Iteration stops at the first error, and entries that are not regular files are skipped.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error)) names.push_back(it->path());
  }
  // A fixed order, so that two names of one level always resolve the same.
  std::sort(names.begin(), names.end());
  for (const fs::path& path : names) {
    // Names not in level form, and files that can't be read, leave that level's entry as it was.
    const int level = levelfromname(path.filename().string());
    if (level < 0) continue;
    std::string text;
    if (!platform::readwholefile(path, text)) continue;
    files.counts[level] = countproblemlines(text);
    files.paths[level] = path.string();
    files.scanned = found = true;
  }
  // files.scanned persists across calls on the same LevelFiles, so the message is set only when no
  // scan has ever found a level file.
  if (!files.scanned && message) *message = "No lvl*.prb files in: " + (folder / "*.prb").string();
  return found || files.scanned;
}

// Searches outward from the clamped target, trying the higher level before the lower at each
// distance. Example: target 10 with no problems at 10 or 11 but some at 9 gives 9. The result is
// -1 when every count is 0.
int nearestlevel(const std::array<int, problemlevels>& counts, int target) {
  target = std::clamp(target, 0, problemlevels - 1);
  for (int d = 0; d < problemlevels; ++d) {
    const int up = std::min(target + d, problemlevels - 1);
    if (counts[up] > 0) return up;
    const int down = std::max(target - d, 0);
    if (counts[down] > 0) return down;
  }
  return -1;
}

void ProblemHistory::add(int level, int number) {
  // A ring of historysize entries in which the oldest is overwritten once it is full. Filling
  // starts at slot 0, so the first size_ slots are exactly the used ones, which contains relies
  // on.
  entries_[next_] = {level, number};
  next_ = (next_ + 1) % historysize;
  size_ = std::min(size_ + 1, historysize);
}

bool ProblemHistory::contains(int level, int number) const {
  for (int i = 0; i < size_; ++i) {
    if (entries_[i] == std::pair(level, number)) return true;
  }
  return false;
}

ProblemChoice pickproblemat(const LevelFiles& files, int target, const ProblemHistory& history,
                            std::mt19937& random) {
  ProblemChoice choice;
  const int level = nearestlevel(files.counts, std::max(target, 0));
  if (level < 0) return choice;
  // Problem numbers are 1-based, matching loadproblem.
  std::uniform_int_distribution<int> draw(1, files.counts[level]);
  int number = 0;
  // Draws up to 10 times to avoid a recent problem; if all 10 draws hit the history, the last one
  // is used anyway.
  for (int attempt = 0; attempt < 10; ++attempt) {
    number = draw(random);
    if (!history.contains(level, number)) break;
  }
  choice.level = level;
  choice.number = number;
  choice.path = files.paths[level];
  return choice;
}

ProblemChoice pickrandomproblem(const LevelFiles& files, int userlevel, const ProblemHistory& history,
                                std::mt19937& random) {
  std::uniform_int_distribution<int> offset(0, static_cast<int>(leveloffsets.size()) - 1);
  // A random entry of leveloffsets shifts the user's level, floored at 0, before the nearest level
  // with problems is found.
  return pickproblemat(files, std::max(userlevel + leveloffsets[offset(random)], 0), history, random);
}

int levelaftercorrect(int difficulty, int level, int d, double seconds) {
  int change = 0;
  if (difficulty <= 0) {
    // d is the problem's level minus the user's. Easy gains 1, plus 1 when d is 15 or more, minus
    // 1 after 30 seconds, plus 1 within 4 seconds. Example: d of 2 in 40 seconds gives no change.
    change = 1 + (d >= 15 ? 1 : 0);
    if (seconds > 30) {
      change -= 1;
    } else if (seconds <= 4) {
      change += 1;
    }
  } else {
    // Medium gains 2 (3 when d is 15 or more) and hard gains 3 (5 when d is 15 or more). Over 60
    // seconds costs 2, over 30 seconds costs 1, and 4 seconds or less adds 1. Example: hard with d
    // of 16 in 3 seconds gives 6.
    change = difficulty == 1 ? 2 + (d >= 15 ? 1 : 0) : 3 + (d >= 15 ? 2 : 0);
    if (seconds > 60) {
      change -= 2;
    } else if (seconds > 30) {
      change -= 1;
    } else if (seconds <= 4) {
      change += 1;
    }
  }
  return std::clamp(level + change, 0, problemlevels - 1);
}

int levelafterwrong(int difficulty, int level, int d, bool answered) {
  int change = 0;
  if (!answered) {
    change = -2;
  } else if (difficulty <= 0) {
    // On easy, d below 0 gives -6, d of 5 gives -(15)/3 = -5, and d of 20 or more gives 0. Medium
    // drops 5 and hard drops 3; an unanswered problem drops 2 at any difficulty.
    change = d < 0 ? -6 : d < 20 ? -(20 - d) / 3 : 0;
  } else {
    change = difficulty == 1 ? -5 : -3;
  }
  return std::clamp(level + change, 0, problemlevels - 1);
}

// ---- Problem files -------------------------------------------------------------

std::vector<std::string> problemgames(std::string_view text) {
  std::vector<std::string> games;
  size_t pos = 0;
  std::string game;
  while (true) {
    game.clear();
    if (!records::copysgfgame(text, pos, &game)) break;
    while (!game.empty() && (game.back() == '\n' || game.back() == '\r')) game.pop_back();
    games.push_back(game);
  }
  return games;
}

bool isishiproblemtext(std::string_view text) { return records::problemflagof(text) == records::PROBLEMISHI; }

namespace {

std::string jointext(const std::vector<std::string>& games) {
  std::string out;
  for (const std::string& game : games) {
    out += game;
    out += '\n';
  }
  return out;
}

std::string trimmed(std::string_view record) {
  while (!record.empty() && (record.back() == '\n' || record.back() == '\r')) record.remove_suffix(1);
  return std::string(record);
}

// Reads a problem file for a change; refuses the Ishi form.
bool readforchange(const fs::path& path, std::vector<std::string>& games, std::string* error) {
  const std::string name = path.string();
  size_t first = name.find(".prb");
  // The path must hold ".prb" exactly once: "a.prb" passes, while "a.txt" and "a.prb.prb" are
  // refused.
  if (first == std::string::npos || name.find(".prb", first + 1) != std::string::npos) {
    if (error) *error = "File doesn't end with .prb";
    return false;
  }
  std::string text;
  if (!platform::readwholefile(path, text)) {
    if (error) *error = "Can't open file for reading";
    return false;
  }
  if (isishiproblemtext(text)) {
    if (error) *error = "This problem file is in Ishi form; it can't be changed here. Save the problem to an SGF problem file.";
    return false;
  }
  games = problemgames(text);
  return true;
}

bool writegames(const fs::path& path, const std::vector<std::string>& games, std::string* error) {
  std::string why;
  if (!platform::writefilesafely(path, jointext(games), &why)) {
    if (error) *error = "Can't write the problem file: " + why;
    return false;
  }
  return true;
}

}  // namespace

bool rewriteproblemfile(const fs::path& path, int number, std::string_view record, std::string* error) {
  std::vector<std::string> games;
  if (!readforchange(path, games, error)) return false;
  // A number outside 1..count appends the record; this is how a newly added problem is first
  // saved.
  if (number >= 1 && number <= static_cast<int>(games.size())) {
    games[number - 1] = trimmed(record);
  } else {
    games.push_back(trimmed(record));
  }
  return writegames(path, games, error);
}

bool deleteproblemfromfile(const fs::path& path, int number, std::string* error) {
  std::vector<std::string> games;
  if (!readforchange(path, games, error)) return false;
  // A delete never leaves a file empty.
  if (games.size() <= 1) {
    if (error) *error = "Can't delete the last problem in the file";
    return false;
  }
  if (number < 1 || number > static_cast<int>(games.size())) {
    if (error) *error = "Problem number too high";
    return false;
  }
  games.erase(games.begin() + (number - 1));
  return writegames(path, games, error);
}

bool appendtoproblemfile(const fs::path& path, std::string_view record, std::string* error) {
  if (!path.has_extension()) {
    if (error) *error = "File name must have an extension";
    return false;
  }
  std::string text;
  std::error_code ec;
  // A missing file is created holding just this record; an existing file keeps its text, and the
  // record is added after it with one newline.
  if (fs::exists(path, ec)) {
    if (!platform::readwholefile(path, text)) {
      if (error) *error = "Can't open file for writing";
      return false;
    }
    if (isishiproblemtext(text)) {
      if (error) *error = "This problem file is in Ishi form; SGF problems can't be added to it.";
      return false;
    }
  }
  text += trimmed(record);
  text += '\n';
  std::string why;
  if (!platform::writefilesafely(path, text, &why)) {
    if (error) *error = "Problem save error";
    return false;
  }
  return true;
}

int problemsinfile(const fs::path& path) {
  std::string text;
  // Gives 0 when the file can't be read or is in Ishi form.
  if (!platform::readwholefile(path, text)) return 0;
  if (isishiproblemtext(text)) return 0;
  return static_cast<int>(problemgames(text).size());
}

int installlevelfiles(const fs::path& shipped, const fs::path& userfolder) {
  std::error_code ec;
  fs::create_directories(userfolder, ec);
  // Any level file already in the user's folder means the copy was done before, so nothing is
  // copied and 0 is returned.
  for (fs::directory_iterator it(userfolder, ec), end; !ec && it != end; it.increment(ec)) {
    if (levelfromname(it->path().filename().string()) >= 0) return 0;
  }
  int copied = 0;
  for (fs::directory_iterator it(shipped, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path from = it->path();
    if (levelfromname(from.filename().string()) < 0) continue;
    const fs::path to = userfolder / from.filename();
    // Existing files are never overwritten, and the result counts only the files copied.
    if (fs::exists(to, ec)) continue;
    std::string bytes;
    if (platform::readwholefile(from, bytes) && platform::writefilesafely(to, bytes)) ++copied;
  }
  return copied;
}

}  // namespace gamewindow
