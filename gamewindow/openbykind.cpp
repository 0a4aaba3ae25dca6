// Opening a game record into a document: the dispatch by extension, the
// reading, and the summary of the game in the status pane (players,
// handicap, result, and the clocks from the record's time limit and
// overtime).
#include "gamewindow/openbykind.h"


#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "gamewindow/gamedocument.h"
#include "gamewindow/lowercase.h"
#include "gamewindow/messages.h"
#include "records/filedispatch.h"

namespace gamewindow {

namespace {

// True only when text begins with prefix, since rfind starting at position 0 can match nowhere
// else.
bool startswith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The leading whole number of a text (spaces skipped), 0 when none; held
// below what the clocks can count.
long long leadingnumber(const std::string& text, std::size_t from = 0) {
  // Starts at from, so a caller can read the number that follows a separator, as readtimes does
  // after the 'x'.
  std::size_t i = from;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  // A single leading sign is consumed; only '-' makes the result negative, so "+30" gives 30.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    // Each step is capped at 10^12, so a long run of digits stays finite instead of overflowing;
    // "45 min" gives 45 and stops at the space.
    value = std::min(value * 10 + (text[i] - '0'), 1000000000000LL);
  }
  return negative ? -value : value;
}


}  // namespace

// The extension is the text from the last dot, dot included, lowercased so ".SGF" matches.
OpenKind openkindof(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos) return OpenKind::noextension;
  const std::string extension = lowercase(path.substr(dot));
  // These are prefix tests, so ".sgf" matches and so does any extension that merely begins with
  // ".go" or ".sgf".
  if (startswith(extension, ".sgf") || startswith(extension, ".mgt") || startswith(extension, ".go")) {
    return OpenKind::gamerecord;
  }
  if (startswith(extension, ".jlb")) return OpenKind::josekilibrary;
  return OpenKind::unknown;
}

// Negative or oversized texts are pulled into range: "-5" gives 0, and "9999999" gives
// longesttimelimit.
long long timelimitseconds(const std::string& text) {
  return std::clamp(leadingnumber(text), 0LL, longesttimelimit);
}

// The stored settings are clamped (board size 2..19, rules 0..3), so an out-of-range setting still
// yields a usable record.
std::unique_ptr<records::gametree> GameDocument::emptyrecord(bool showchildren) const {
  const GameSettings& s = gamesettings();
  auto record = std::make_unique<records::gametree>(std::clamp(s.boardsize, 2, 19), std::clamp(s.rules, 0, 3),
                                                    showchildren, 0);
  return record;
}

// Without a "timelimit" property the clocks are left as they were; otherwise both sides get the
// limit in milliseconds, e.g. "3600" gives 3600000.
void GameDocument::readtimes() {
  const std::string limit = record_->getproperty("timelimit");
  if (limit.empty()) return;
  const long long ms = timelimitseconds(limit) * 1000;
  for (int c = 0; c < 2; ++c) clocks_.maintime[c] = clocks_.clock[c] = ms;
  const std::string overtime = lowercase(record_->getproperty("OT"));
  if (overtime.empty()) {
    clocks_.ottime[0] = clocks_.ottime[1] = 0;
  } else if (const std::size_t at = overtime.find("byo-yomi"); at != std::string::npos && at > 0) {
    const int periods = static_cast<int>(std::clamp(leadingnumber(overtime), 0LL, 1000LL));
    for (int c = 0; c < 2; ++c) {
      clocks_.otperiods[c] = periods;
      clocks_.otstones[c] = clocks_.otperiodstones[c] = 1;
    }
    // The period length is the number after the first 'x', e.g. "5x30 byo-yomi" gives 5 periods of
    // 30000 ms. With no main time, both clocks start at one period.
    if (const std::size_t x = overtime.find('x'); x != std::string::npos) {
      const long long period = std::clamp(leadingnumber(overtime, x + 1), 0LL, longesttimelimit) * 1000;
      clocks_.ottime[0] = clocks_.ottime[1] = period;
      if (clocks_.clock[0] == 0) clocks_.clock[0] = clocks_.clock[1] = period;
    }
  }
  if (window_) window_->showtomove(records::BLACK);
}

bool GameDocument::opengamefile(const std::string& path) {
  const OpenKind kind = openkindof(path);
  // A path without a dot still replaces the record with an empty one, without variation letters,
  // while an unrecognized type leaves the current record in place.
  if (kind == OpenKind::noextension) {
    showmessage("File name must have extension");
    showmessage(path);
    setrecord(emptyrecord(false));
    return false;
  }
  if (kind == OpenKind::josekilibrary) return openjosekilibrary(path);
  if (kind != OpenKind::gamerecord) {
    showmessage("Not a recognized file type");
    modified_ = false;
    return false;
  }
  gamehandicap_ = 0;
  deletecontents();
  if (window_) window_->setcommentwritable(false);
  kind_ = 0;
  auto record = emptyrecord(true);
  record->setmessagehandler([](const std::string& text) { showmessage(text); });
  bool read = false;
  {
    WaitCursor cursor;
    // The wait cursor lives only for the scope of the read.
    read = records::openrecord(*record, path, 1, records::PROBLEMNONE);
  }
  // The record is kept even after a failed read so the summary below can show whatever properties
  // were read.
  record_ = std::move(record);
  record_->toroot();
  // The summary is shown whether or not the file could be read.
  const auto property = [this](const char* name) { return record_->getproperty(name); };
  char line[64];
  appendstatus("Black: " + property("black") + " " + property("BR") + "\r\n");
  appendstatus("White: " + property("white") + " " + property("WR") + "\r\n");
  gamehandicap_ = record_->handicap;
  std::snprintf(line, sizeof line, "Handicap: %d\r\n", gamehandicap_);
  appendstatus(line);
  appendstatus("Result: " + property("result") + "\r\n");
  if (!read) {
    showmessage("Could not read file");
    // After a failed read, the partial record is dropped for an empty one with the message
    // handler, so later messages still reach the user.
    deletecontents();
    record_ = emptyrecord(false);
    record_->setmessagehandler([](const std::string& text) { showmessage(text); });
    modified_ = false;
    updateviews(hintall);
    return false;
  }
  readtimes();
  // An illegal setup stone is reported by placesetup; the window stays.
  record_->placesetup();
  record_->board.clearlabels();
  record_->lettervariations();
  modified_ = false;
  shownode();
  updateviews(hintall);
  // A computer colour other than 2 means the computer plays a side, so it may move at once.
  if (computercolour_ != 2) computerturn();
  return true;
}

}  // namespace gamewindow
