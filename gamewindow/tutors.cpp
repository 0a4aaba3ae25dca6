// The joseki and fuseki tutors (kinds 3 and 1): an empty 19x19 board on
// which the user plays the moves the joseki library or the learning
// database knows, the computer answers from them, and Forward plays their
// move. The fuseki tutor keeps no lines: going back deletes the moves.
//
// The tutor's answer waits a short pause on a single-shot timer; a click,
// a navigation step or a new record cancels it. The library is asked only
// while this window owns the engine; the forward rule asks it once per
// position and keeps the answer.
#include <algorithm>
#include <cstdint>
#include <random>

#include "gamewindow/boardrepaint.h"
#include "gamewindow/gamedocument.h"
#include "gamewindow/messages.h"
#include "records/packedmove.h"

namespace gamewindow {

using records::packedmove;

namespace {

constexpr int tutorsize = 19;
constexpr int tutorpause = 300;

bool tutorpoint(int point) { return point >= 0 && point < tutorsize * tutorsize; }

}  // namespace

int josekicornerof(int x, int y) { return (x < 10 ? 0 : 1) + (y < 10 ? 0 : 2); }

int pickjosekipoint(const std::vector<std::uint8_t>& labels, std::mt19937& random) {
  const auto weight = [](std::uint8_t letter) { return letter == 'J' ? 5 : letter == 'F' || letter == 'T' ? 1 : 0; };
  const int points = std::min<int>(static_cast<int>(labels.size()), tutorsize * tutorsize);
  int total = 0;
  for (int p = 0; p < points; ++p) total += weight(labels[p]);
  if (total == 0) return -1;
  int r = std::uniform_int_distribution<int>(0, total - 1)(random);
  for (int p = 0; p < points; ++p) {
    r -= weight(labels[p]);
    if (r < 0) return p;
  }
  return -1;
}

int pickseenpoint(const std::vector<std::pair<int, int>>& seen, std::mt19937& random) {
  std::int64_t total = 0;
  for (const auto& [point, count] : seen) total += std::max(count, 0);
  if (total == 0) return -1;
  // The first move whose running sum passes the draw: each move is taken
  // in proportion to how often it was seen.
  const std::int64_t r = std::uniform_int_distribution<std::int64_t>(0, total - 1)(random);
  std::int64_t sum = 0;
  for (const auto& [point, count] : seen) {
    sum += std::max(count, 0);
    if (sum > r) return point;
  }
  return -1;
}

bool GameDocument::newtutor(int kind) {
  kind_ = kind == 3 ? 3 : 1;
  computercolour_ = 2;
  josekicorner_ = 0;
  gamehandicap_ = 0;
  josekianswer_ = {};
  if (window_) window_->settitle(kind_ == 3 ? "Joseki Tutor" : "Fuseki Tutor");
  if (kind_ == 3) {
    for (const char* line : josekilegend) appendstatus(line);
  }
  return newgamerecord();
}

bool GameDocument::playtutorpoint(int point) {
  if (!record_ || !tutorpoint(point)) return false;
  const packedmove m = packedmove::point(point % tutorsize, point / tutorsize, record_->colourtomove());
  if (!record_->board.islegal(m, record_->rules, record_->kopoint)) return false;
  return record_->addmove(m, false, ensureengine(), true);
}

int GameDocument::josekiforward() const {
  if (!record_ || !engine_ || engine_->owner() != id_ || busy_ || !engine_->idle()) return -1;
  const JosekiAnswer key{true,
                         static_cast<std::uint64_t>(record_->currentnode()),
                         record_->nodenumber() * 65536 + record_->currentmove().value,
                         josekicorner_,
                         record_->colourtomove(),
                         false};
  JosekiAnswer& a = josekianswer_;
  if (!(a.known && a.node == key.node && a.number == key.number && a.corner == key.corner &&
        a.colour == key.colour)) {
    std::vector<std::uint8_t> labels;
    a = key;
    a.hasmove = engine_->josekilabels(id_, josekicorner_, key.colour, labels) > 0;
  }
  return a.hasmove ? 1 : 0;
}

bool GameDocument::tutorforward() {
  if (kind_ == 3) {
    if (!attachengine()) return false;
    const int point = engine_->onejoseki(id_, josekicorner_, record_->colourtomove());
    if (!tutorpoint(point)) return false;
    if (!playtutorpoint(point)) return false;
    record_->board.clearlabels();
    record_->lettervariations();
    return true;
  }
  if (!attachengine()) return false;
  const std::vector<std::pair<int, int>> seen = engine_->seenmoves(id_, record_->colourtomove());
  if (seen.empty()) return false;
  // The most often seen move; the first of equal counts.
  const auto best = std::max_element(seen.begin(), seen.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  return playtutorpoint(best->first);
}

namespace {

bool nearcorner(int x, int y, int corner, int size, int reach) {
  reach = std::min(size, reach);
  const bool left = x < reach, right = x >= size - reach, top = y < reach, bottom = y >= size - reach;
  switch (corner) {
    case 0: return left && top;
    case 1: return right && top;
    case 2: return left && bottom;
    default: return right && bottom;
  }
}

}  // namespace

// The library keeps a corner's moves in the 15 x 15 points next to it.
bool injosekicorner(int x, int y, int corner, int size) { return nearcorner(x, y, corner, size, 15); }

bool injosekiquadrant(int x, int y, int corner, int size) { return nearcorner(x, y, corner, size, 10); }

bool GameDocument::tutorallows(packedmove m) {
  if (kind_ == 3) {
    // The first move chooses the corner; the tutor keeps to it until the
    // window closes, so a move elsewhere is no continuation of its line.
    if (!record_->atroot() && m.ispoint() && !injosekicorner(m.x(), m.y(), josekicorner_, record_->boardsize())) {
      return false;
    }
    return attachengine() && engine_->isjoseki(id_, m, record_->colourtomove()) != 0;
  }
  if (kind_ == 1) return attachengine() && engine_->isfuseki(id_, m, record_->colourtomove()) != 0;
  return false;
}

void GameDocument::tutorturn() {
  if (!record_ || (kind_ != 1 && kind_ != 3)) return;
  const int c = record_->colourtomove();
  if (!(computercolour_ == 3 || computercolour_ == c)) return;
  updateviews(hintnow);
  tutortimer_.start(static_cast<int>(tutorpause * pausescale_));
}

void GameDocument::playtutormove() {
  if (!record_ || (kind_ != 1 && kind_ != 3)) return;
  const int c = record_->colourtomove();
  if (!(computercolour_ == 3 || computercolour_ == c)) return;
  if (!attachengine()) return;
  int point = -1;
  if (kind_ == 3) {
    // The corner being studied (every accepted move lies in it).
    std::vector<std::uint8_t> labels;
    engine_->josekilabels(id_, josekicorner_, c, labels);
    point = pickjosekipoint(labels, tutorrandom_);
  } else {
    point = pickseenpoint(engine_->seenmoves(id_, c), tutorrandom_);
  }
  // No library or learned move: the move is the user's.
  if (point < 0 || !playtutorpoint(point)) return;
  aftertutormove(record_->currentmove());
}

void GameDocument::aftertutormove(packedmove m) {
  stonesound(m);
  capturesound(m);
  if (kind_ == 1) clearstatus();
  updateviews(kind_ == 1 ? hintlater : hintnow);
  refreshaftermove();
}

bool GameDocument::backanddelete() {
  if (!record_ || record_->atroot()) return false;
  const packedmove m = record_->currentmove();
  if (!backonemove()) return false;
  record_->removechild(m);
  record_->board.clearlabels();
  record_->lettervariations();
  josekianswer_ = {};
  return true;
}

void GameDocument::onjosekimoves() {
  showjoseki_ = !showjoseki_;
  if (record_) record_->board.clearlabels();
  if (record_) record_->lettervariations();
  clearstatus();
  if (showjoseki_) {
    for (const char* line : josekilegend) appendstatus(line);
  }
  updateviews(hintnow);
  if (showjoseki_ && record_ && attachengine()) engine_->getsuggestions(id_, 1, record_->colourtomove());
}

}  // namespace gamewindow
