// The running game database import: the selected names and the folder
// walk, one game with the engine at a time. start() and every gameadded()
// read files until one record has been handed to `learn`; the import ends
// (the databases are saved through `save`) when the names run out, after
// five failures among the selected names, or on stop().
//
// Failures among the selected names: a file that gives no record, a
// folder that cannot be read, a name that is not a folder. Files found in
// a folder never count. A selected name that is a folder, or holds ".dir"
// (the folder is the part before it), is walked.
//
// User-interface thread only; nothing here waits for the engine.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/gameimport.h"
#include "engine/knowledge/learnrecord.h"

namespace editors {

class importrun {
 public:
  static constexpr int MAXFAILURES = 5;
  static constexpr int PROGRESSSTEPS = 20;  // the bar's range; it wraps to 0

  struct hooks {
    // Hands a record to the engine; false when no engine takes it.
    std::function<bool(std::unique_ptr<knowledge::learnrecord>)> learn;
    std::function<void()> save;
    std::function<void(const std::string&)> status;   // "\r\n"-ended lines
    std::function<void(const std::string&)> message;  // a message box
    std::function<void(int)> progress;                // the bar's new value
    std::function<void()> finished;
  };

  importrun(hooks h, int boardsize) : hooks_(std::move(h)), boardsize_(boardsize) {}

  // Starts over the names; false (with "No files specified\r\n") when
  // there are none. The import may also end at once.
  bool start(const std::vector<std::string>& names);
  // The engine has learned (or refused) the last record.
  void gameadded();
  // Ends the import now; the databases are still saved.
  void stop();

  bool running() const { return running_; }
  bool waiting() const { return waiting_; }
  long long sent() const { return sent_; }
  int progress() const { return progress_; }
  long long count(importoutcome outcome) const { return counts_[static_cast<int>(outcome)]; }
  int failures() const { return failures_; }

 private:
  void step();
  bool learnfile(const std::string& path);
  bool nextfolderfile();
  void finish();
  void say(const std::string& text) { if (hooks_.status && !text.empty()) hooks_.status(text); }

  hooks hooks_;
  int boardsize_;
  std::deque<std::string> names_;
  folderwalk walk_;
  bool walking_ = false;
  bool running_ = false;
  bool waiting_ = false;  // a record is with the engine
  int failures_ = 0;
  long long sent_ = 0;
  int progress_ = 0;
  std::array<long long, IMPORTOUTCOMES> counts_{};
};

}  // namespace editors
