// How the board is shown: rotation, diagonal flip, exchanged colours,
// coordinates, move numbers and how variations are lettered. None of
// these changes the game or marks it modified, and the engine is never
// told: it always works in the record's own coordinates.
#include "gamewindow/gamedocument.h"

#include "gamewindow/messages.h"

namespace gamewindow {

void GameDocument::onrotate(int value) {
  rotation_ = rotation_ == value ? 0 : (value & 3);
  updateviews(hintall);
}

void GameDocument::onflip() {
  flip_ = !flip_;
  updateviews(hintall);
}

void GameDocument::oncolourreverse() {
  colourreverse_ = !colourreverse_;
  showtomove();
  updateviews(hintall);
}

void GameDocument::oncoordinates() {
  if (!window_ || !window_->hasview()) return;
  GameSettings& s = gamesettings();
  s.viewcoords = !s.viewcoords;
  writegamesettings();
  window_->rebuildboard();
  updateviews(hintall);
}

void GameDocument::onallmovenumbers() {
  GameSettings& s = gamesettings();
  s.viewallmovenumbers = !s.viewallmovenumbers;
  updateviews(hintall);
}

void GameDocument::onjosekimovenumbers() {
  GameSettings& s = gamesettings();
  s.viewjosekimovenumbers = !s.viewjosekimovenumbers;
  updateviews(hintall);
}

void GameDocument::onmarknextmoves() {
  savecomment();
  if (!record_) return;
  const bool on = !record_->showchildren();
  record_->setshowchildren(on);
  if (on) record_->setshowsiblings(false);
  shownode();
  record_->board.clearlabels();
  record_->lettervariations();
  updateviews(hintall);
  if (on && attachengine()) {
    record_->board.clearlabels();
    engine_->getsuggestions(id_, 8192, record_->colourtomove());
  }
}

void GameDocument::onmarkalternatemoves() {
  savecomment();
  if (!record_) return;
  const bool on = !record_->showsiblings();
  record_->setshowsiblings(on);
  if (on) record_->setshowchildren(false);
  shownode();
  record_->board.clearlabels();
  record_->lettervariations();
  updateviews(hintall);
}

}  // namespace gamewindow
