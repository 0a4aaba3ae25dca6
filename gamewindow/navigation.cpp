// Stepping through the record: one or ten moves, to the start or the end,
// to another variation. Every step keeps the engine in line with the
// board when this window owns the engine and is attached to it; a window
// that does not own it never takes it by stepping.
#include "gamewindow/gamedocument.h"

#include "gamewindow/boardrepaint.h"
#include "gamewindow/messages.h"
#include "records/packedmove.h"

namespace gamewindow {

bool GameDocument::prepnavigate() {
  if (busy_) {
    showmessage("Please wait for computer to move.");
    return false;
  }
  if (kind_ != 3) clearstatus();
  savecomment();
  forgetsequence();
  tutortimer_.stop();
  return true;
}

bool GameDocument::forwardonemove() {
  if (!record_) return false;
  // The fuseki tutor always, the joseki tutor while its library has a
  // move here, step by the knowledge base instead of the record.
  if (kind_ == 1) return tutorforward();
  if (kind_ == 3 && josekiforward() != 0 && tutorforward()) return true;
  if (record_->atend()) return false;
  if (scorespending_ != 0) scoresskipped_ = scorespending_;
  if (engine_ && engine_->owner() != id_) attached_ = false;
  const bool tell = ensureengine();
  // Only a game tests the recorded moves; problems and tutors replay them.
  const records::packedmove next = record_->nextmove();
  if (!record_->stepforward(tell, kind_ != 0)) {
    showmessage("Illegal move in game record at " + records::movetext(next, record_->boardsize()));
    return false;
  }
  return true;
}

bool GameDocument::backonemove() {
  if (!record_ || record_->atroot()) return false;
  if (scorespending_ != 0) scoresskipped_ = scorespending_;
  if (engine_ && engine_->owner() != id_) attached_ = false;
  record_->stepback(ensureengine(), true);
  return true;
}

bool GameDocument::backstep() { return kind_ == 1 ? backanddelete() : backonemove(); }

void GameDocument::backtostart() {
  while (backonemove()) {
  }
}

void GameDocument::refreshterritory() {
  if (!record_ || kind_ == 3 || computercolour_ != 2 || !territorymode_ || scoringmode_) return;
  if (!attachengine()) return;
  engine_->territory(id_, record_->handicap, record_->boardsize(), record_->rules);
}

void GameDocument::refreshaftermove() {
  setupmode_ = addmovemode_ = scoringmode_ = groupstatusshown_ = false;
  markmode_ = 0;
  showtomove();
  const GameSettings& s = gamesettings();
  if (record_ && kind_ == 0 && computercolour_ == 2 && s.enablesugs && s.suggestions != 0 && attachengine()) {
    record_->board.clearlabels();
    record_->lettervariations();
    engine_->getsuggestions(id_, s.suggestions, record_->colourtomove());
  }
  if (record_ && kind_ == 1 && attachengine()) {
    record_->board.clearlabels();
    if (record_->showchildren()) engine_->getsuggestions(id_, 8192, record_->colourtomove());
  } else if (kind_ == 3) {
    if (record_ && showjoseki_ && attachengine()) {
      record_->board.clearlabels();
      engine_->getsuggestions(id_, 1, record_->colourtomove());
    }
  } else {
    refreshterritory();
  }
  shownode();
  updateviews(hintnow);
}

bool GameDocument::canback() const {
  if (!record_ || record_->atroot()) return false;
  return !(kind_ == 5 && computercolour_ != 2 && !gameover_);
}

bool GameDocument::canforward() const {
  if (!record_) return false;
  if (kind_ == 1) return true;
  // Enabled unless the library is known to have no move here.
  if (kind_ == 3 && josekiforward() != 0) return true;
  if (record_->atend()) return false;
  return !(kind_ == 2 && levelproblems_ && !answered_ && !editing_);
}

bool GameDocument::canvariation() const {
  return record_ && !record_->atroot() && !(record_->isfirstchild() && record_->islastchild());
}

bool GameDocument::cannextvariation() const {
  return record_ && record_->variationlevel() > 1 && !(kind_ == 5 && computercolour_ != 2 && !gameover_);
}

void GameDocument::onforward1() {
  if (!record_ || (kind_ != 1 && record_->atend() && !(kind_ == 3 && josekiforward() != 0))) return;
  if (!prepnavigate()) return;
  if (!forwardonemove()) return;
  const records::packedmove m = record_->currentmove();
  stonesound(m);
  capturesound(m);
  refreshaftermove();
}

void GameDocument::onforward10() {
  if (!record_ || (kind_ != 1 && record_->atend() && !(kind_ == 3 && josekiforward() != 0))) return;
  if (!prepnavigate()) return;
  {
    WaitCursor wait;
    bool stepped = true;
    for (int i = 0; i < 9 && stepped; ++i) {
      stepped = forwardonemove();
      if (stepped) updateviews(hintnow);
    }
    if (stepped) forwardonemove();
  }
  refreshaftermove();
}

void GameDocument::ongotoend() {
  if (!record_ || (kind_ != 1 && record_->atend() && !(kind_ == 3 && josekiforward() != 0))) return;
  if (!prepnavigate()) return;
  {
    WaitCursor wait;
    while (forwardonemove()) updateviews(hintnow);
  }
  refreshaftermove();
}

void GameDocument::onback1() {
  if (!record_ || record_->atroot()) return;
  if (!prepnavigate()) return;
  // The fuseki tutor keeps no lines: its Back deletes the move.
  if (kind_ == 1) {
    ondeletelastmove();
  } else if (backonemove()) {
    refreshaftermove();
  }
}

void GameDocument::onback10() {
  if (!record_ || record_->atroot()) return;
  if (!prepnavigate()) return;
  {
    WaitCursor wait;
    for (int i = 0; i < 10 && backstep(); ++i) updateviews(hintnow);
  }
  refreshaftermove();
}

void GameDocument::ongotostart() {
  if (!record_ || record_->atroot()) return;
  if (!prepnavigate()) return;
  {
    WaitCursor wait;
    while (backstep()) updateviews(hintnow);
  }
  refreshaftermove();
}

void GameDocument::onvariation() {
  if (!record_ || record_->atroot()) return;
  if (!prepnavigate()) return;
  if (engine_ && engine_->owner() != id_) attached_ = false;
  record_->replaynode(kind_ != 0, ensureengine());
  refreshaftermove();
}

void GameDocument::onnextvariation() {
  if (!record_ || record_->atroot()) return;
  if (!prepnavigate()) return;
  // Climbs out of the variations this node closes, then takes the next one.
  while (record_->islastchild() && record_->variationlevel() > 1 && backonemove()) updateviews(hintnow);
  if (!record_->atroot()) {
    if (engine_ && engine_->owner() != id_) attached_ = false;
    record_->replaynode(kind_ != 0, ensureengine());
  }
  refreshaftermove();
}

void GameDocument::forward(int steps) {
  if (steps == 10) {
    onforward10();
  } else {
    for (int i = 0; i < steps && (i == 0 || (record_ && !record_->atend() && !busy_)); ++i) onforward1();
  }
}

void GameDocument::back(int steps) {
  if (steps == 10) {
    onback10();
  } else {
    for (int i = 0; i < steps && (i == 0 || (record_ && !record_->atroot() && !busy_)); ++i) onback1();
  }
}

}  // namespace gamewindow
