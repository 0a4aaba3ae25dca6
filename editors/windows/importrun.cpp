/*
 * Runs the import as a series of steps. start() resets the counters and calls step(), which takes
 * names from the front of the queue, learns a plain file or starts a folder walk, and returns as
 * soon as one record is with the engine. gameadded() calls step() again, which resumes the walk or
 * the queue. finish() ends the run, saves through the hook and reports.
 */
#include "editors/windows/importrun.h"

#include <filesystem>
#include <system_error>

namespace editors {

namespace fs = std::filesystem;

bool importrun::start(const std::vector<std::string>& names) {
  names_.assign(names.begin(), names.end());
  counts_.fill(0);
  sent_ = 0;
  failures_ = 0;
  walking_ = false;
  waiting_ = false;
  if (names_.empty()) {
    say("No files specified\r\n");
    return false;
  }
  running_ = true;
  step();
  return true;
}

void importrun::gameadded() {
  if (!running_) return;
  waiting_ = false;
  step();
}

void importrun::stop() {
  if (!running_) return;
  names_.clear();
  walking_ = false;
  finish();
}

bool importrun::learnfile(const std::string& path) {
  importresult r = learngamefile(path, boardsize_);
  say(r.status);
  ++counts_[static_cast<int>(r.outcome)];
  if (!r.record) return false;
  // The bar moves when sent_ is 0, 8, 16 and so on, so it steps once per 8 records. After 20 it
  // wraps to 0, so the 21st step shows an empty bar.
  if (sent_ % 8 == 0) {
    progress_ = (progress_ + 1) % (PROGRESSSTEPS + 1);
    if (hooks_.progress) hooks_.progress(progress_);
  }
  ++sent_;
  // A record no engine takes still counts as sent, but gives false. For a selected name this is a
  // failure; inside a folder walk the next file is tried instead.
  if (!hooks_.learn || !hooks_.learn(std::move(r.record))) return false;
  waiting_ = true;
  return true;
}

bool importrun::nextfolderfile() {
  std::string status;
  for (fs::path p = walk_.next(status); !p.empty(); p = walk_.next(status)) {
    say(status);
    status.clear();
    if (learnfile(p.string())) return true;
  }
  say(status);
  walking_ = false;
  return false;
}

void importrun::step() {
  // An unfinished folder walk goes first. nextfolderfile() clears walking_ when the folder runs
  // dry, and only then is the queue read again.
  if (walking_ && failures_ < MAXFAILURES && nextfolderfile()) return;
  while (!names_.empty() && failures_ < MAXFAILURES) {
    const std::string name = names_.front();
    names_.pop_front();
    std::string folder;
    std::error_code ec;
    // ".dir" names a folder, but a game file whose path happens to hold
    // ".dir" (say under "old.dirs/") is still a file.
    const std::size_t dir = name.find(".dir");
    if (dir != std::string::npos && !fs::is_regular_file(name, ec)) {
      folder = name.substr(0, dir);
    } else if (fs::is_directory(name, ec)) {
      folder = name;
    }
    if (folder.empty()) {
      if (learnfile(name)) return;
      ++failures_;
      continue;
    }
    const fs::file_status st = fs::status(folder, ec);
    if (ec || !fs::exists(st)) {
      if (hooks_.message) hooks_.message("Can't open directory: " + folder);
      ++failures_;
      continue;
    }
    if (!fs::is_directory(st)) {
      if (hooks_.message) hooks_.message("Not a directory: " + folder);
      ++failures_;
      continue;
    }
    // A walk that cannot start is passed over without counting as a failure.
    if (!walk_.start(folder)) continue;
    walking_ = true;
    if (nextfolderfile()) return;
  }
  // Reached when the names run out or the fifth failure is counted.
  finish();
}

void importrun::finish() {
  running_ = false;
  waiting_ = false;
  progress_ = 0;
  if (hooks_.progress) hooks_.progress(0);
  if (hooks_.save) hooks_.save();
  say("Done adding games to database\r\n");
  if (hooks_.finished) hooks_.finished();
}

}  // namespace editors
