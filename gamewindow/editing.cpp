// Editing a record: the Edit and Marks menus, the editing steps of a board
// click (an inserted move, a mark, a setup stone), a move typed by its
// coordinates, and a stone dragged to another point.
//
// Every command that changes the current node first takes the comment
// pane's text into the record, so nothing typed there is lost.
#include <algorithm>
#include <string>
#include <vector>

#include "gamewindow/editdialogs.h"
#include "gamewindow/gamedocument.h"
#include "gamewindow/messages.h"
#include "records/markrecord.h"
#include "records/packedmove.h"

namespace gamewindow {

using records::packedmove;

namespace {

bool inlist(const records::stonelist& list, int x, int y) {
  return std::any_of(list.begin(), list.end(), [x, y](packedmove e) { return e.x() == x && e.y() == y; });
}

}  // namespace

void GameDocument::releaseownedengine() {
  if (engine_ && engine_->owner() == id_) engine_->releaseengine();
}

// ---- Modes ------------------------------------------------------------------------

void GameDocument::onallowediting() {
  // The pane's text is kept before the pane becomes read-only again.
  savecomment();
  editing_ = !editing_;
  if (!editing_) {
    markmode_ = 0;
    setupmode_ = false;
    addmovemode_ = false;
  }
  if (window_) window_->setcommentwritable(editing_);
  updateviews(hintnow);
}

void GameDocument::onsetupposition() {
  if (!record_ || !record_->atroot()) return;
  setupmode_ = !setupmode_;
  if (setupmode_) {
    markmode_ = 0;
    addmovemode_ = false;
  }
  updateviews(hintnow);
}

void GameDocument::onmarkmode(int kind) {
  if (markmode_ == kind) {
    markmode_ = 0;
  } else {
    markmode_ = kind;
    setupmode_ = addmovemode_ = false;
  }
}

void GameDocument::onaddmove() {
  addmovemode_ = !addmovemode_;
  if (addmovemode_) {
    markmode_ = 0;
    setupmode_ = false;
  }
}

// ---- Marks --------------------------------------------------------------------------

void GameDocument::marknumbersfrom(int first) {
  if (!record_) return;
  savecomment();
  record_->marknumbers(first);
  if (kind_ == 0 || kind_ == 2) modified_ = true;
  updateviews(hintnow);
}

void GameDocument::onmarkallnumbers() { marknumbersfrom(1); }

void GameDocument::onmarknumbersfrom() {
  if (!record_) return;
  MoveNumberDialog dialog(1);
  if (rundialog(dialog) != QDialog::Accepted) return;
  marknumbersfrom(dialog.number());
}

void GameDocument::ondeleteallmarks() {
  if (!record_) return;
  savecomment();
  const auto* marks = record_->currentmarks();
  // Deleting marks changes what a save writes, so the record counts as
  // changed when there were any.
  if (marks && !marks->empty() && (kind_ == 0 || kind_ == 2)) modified_ = true;
  record_->clearmarks();
  updateviews(hintnow);
}

// ---- Changing the moves -------------------------------------------------------------

void GameDocument::ondeletelastmove() {
  if (ranked_) {
    showmessage("You can't take back a move in a ranked game.");
    return;
  }
  if (!record_ || record_->atroot()) return;
  if (!prepnavigate()) return;
  const packedmove m = record_->currentmove();
  if (!backonemove()) return;
  record_->removechild(m);
  record_->board.clearlabels();
  record_->lettervariations();
  modified_ = true;
  refreshaftermove();
}

void GameDocument::ondeletetoend() {
  if (!record_ || record_->atroot()) return;
  if (busy_) {
    showmessage("Please wait for computer to move.");
    return;
  }
  savecomment();
  clearstatus();
  record_->deletechildren();
  const packedmove m = record_->currentmove();
  backonemove();
  record_->removechild(m);
  record_->board.clearlabels();
  record_->lettervariations();
  modified_ = true;
  shownode();
  refreshterritory();
  showtomove();
  updateviews(hintnow);
}

void GameDocument::onpromote() {
  if (!record_ || record_->atroot()) return;
  savecomment();
  if (!record_->isfirstchild()) {
    record_->promote();
    modified_ = true;
  }
  record_->board.clearlabels();
  record_->lettervariations();
  updateviews(hintnow);
}

void GameDocument::onchangecolour() {
  if (!record_) return;
  savecomment();
  record_->setplayer(1 - record_->colourtomove());
  modified_ = true;
  showtomove();
  updateviews(hintnow);
}

void GameDocument::onmakemove() {
  if (!record_) return;
  MakeMoveDialog dialog;
  if (rundialog(dialog) != QDialog::Accepted) return;
  playtypedmove(dialog.text());
}

void GameDocument::playtypedmove(const std::string& text) {
  if (!record_) return;
  const int size = record_->boardsize();
  const packedmove m = records::parsemove(size, record_->colourtomove(), text);
  // Only a point of this board is a click; a pass goes through Pass.
  if (!m.ispoint() || m.x() >= size || m.y() >= size) {
    showmessage("Bad move format");
    return;
  }
  boardclick(m.x(), m.y());
}

// ---- The editing steps of a click ------------------------------------------------------

bool GameDocument::editingclick(int x, int y) {
  const packedmove m = packedmove::point(x, y, record_->colourtomove());
  if (addmovemode_ && !record_->atroot()) {
    // The move goes in right after the current node; one that could not
    // be played here would leave a line that cannot be replayed.
    if (!record_->board.islegal(m, record_->rules, record_->kopoint)) {
      if (gamesettings().illegalsound) playsound(5);
      return true;
    }
    releaseownedengine();
    record_->insertnode(m);
    addmovemode_ = false;
    record_->board.clearlabels();
    modified_ = true;
    forwardonemove();
    closingsteps(false);
    return true;
  }
  if (markmode_ != 0) {
    const packedmove point = packedmove::point(x, y, records::NOCOLOUR);
    if (record_->markkindat(point) == markmode_) {
      record_->removemark(point);
    } else if (markmode_ == records::MARKTEXTLABEL) {
      MarkTextDialog dialog(record_->nextlabelletter());
      if (rundialog(dialog) != QDialog::Accepted || dialog.text().empty()) {
        closingsteps(false);
        return true;
      }
      record_->addmark(point, markmode_, dialog.text());
    } else if (markmode_ == records::MARKMOVENUMBER) {
      if (record_->board.stoneat(x, y) == records::NOCOLOUR) {
        closingsteps(false);
        return true;
      }
      record_->addmark(point, markmode_, "");
    } else {
      record_->addmark(point, markmode_, "");
    }
    if (kind_ == 0 || kind_ == 2) modified_ = true;
    closingsteps(false);
    return true;
  }
  if (setupmode_) {
    releaseownedengine();
    // A setup stone of this node comes off again; an empty point takes the
    // colour to move; any other stone stays, so no point is listed twice.
    const bool black = inlist(record_->blacksetup(), x, y);
    const bool white = inlist(record_->whitesetup(), x, y);
    if (black) {
      record_->togglesetup(x, y);  // black to white
      record_->togglesetup(x, y);  // white to empty
    } else if (white) {
      record_->togglesetup(x, y);
    } else if (record_->board.stoneat(x, y) != records::NOCOLOUR) {
      if (gamesettings().illegalsound) playsound(5);
      return true;
    } else {
      const int colour = record_->colourtomove();
      record_->togglesetup(x, y);  // empty to black
      if (colour == records::WHITE) record_->togglesetup(x, y);
    }
    modified_ = true;
    closingsteps(false);
    return true;
  }
  return false;
}

// ---- A dragged stone --------------------------------------------------------------------

void GameDocument::movestone(int x1, int y1, int x2, int y2) {
  // The joseki library's moves are not rewritten by dragging.
  if (!record_ || kind_ == 4) return;
  if (record_->board.stoneat(x1, y1) == records::NOCOLOUR) return;
  if (!editing_) {
    showmessage("You must enable editing to move a stone");
    return;
  }
  if (x1 == x2 && y1 == y2) return;
  savecomment();
  releaseownedengine();
  attached_ = false;
  forgetsequence();

  // Back to the node that played the stone, remembering the moves passed.
  std::vector<packedmove> passed;  // newest first
  auto playedhere = [&](packedmove mv) { return mv.ispoint() && mv.x() == x1 && mv.y() == y1; };
  auto forced = [&](packedmove mv) { record_->addmove(mv, true, false, false); };
  auto replaypassed = [&] {
    for (auto it = passed.rbegin(); it != passed.rend(); ++it) forced(*it);
  };
  while (!record_->atroot() && !playedhere(record_->currentmove()) &&
         passed.size() < static_cast<std::size_t>(records::PLAYSLOTS)) {
    passed.push_back(record_->currentmove());
    record_->stepback(false, false);
  }
  if (record_->atroot() || !playedhere(record_->currentmove())) {
    replaypassed();
    record_->board.clearlabels();
    record_->lettervariations();
    updateviews(hintnow);
    showmessage("Can't find stone to move (can't move setup stones).");
    return;
  }
  const packedmove original = record_->currentmove();
  record_->stepback(false, false);
  const records::nodehandle parent = record_->currentnode();
  const packedmove moved = packedmove::point(x2, y2, original.colour());

  // Puts the record back as it was: the old move and every move after it.
  auto restore = [&] {
    while (record_->currentnode() != parent && !record_->atroot()) record_->stepback(false, false);
    record_->movechild(x2, y2, x1, y1);
    forced(original);
    replaypassed();
    record_->board.clearlabels();
    record_->lettervariations();
  };

  const bool taken = record_->haschild(moved);
  if (taken || !record_->board.islegal(moved, record_->rules, record_->kopoint)) {
    forced(original);
    replaypassed();
    record_->board.clearlabels();
    record_->lettervariations();
    updateviews(hintnow);
    showmessage("Moved stone is illegal move");
    return;
  }
  record_->movechild(x1, y1, x2, y2);
  record_->addmove(moved, false, false, false);
  auto replay = [&](packedmove mv) {
    if (mv.ispoint() && !record_->board.islegal(mv, record_->rules, record_->kopoint)) return false;
    return record_->addmove(mv, false, false, false);
  };
  for (auto it = passed.rbegin(); it != passed.rend(); ++it) {
    if (!replay(*it)) {
      restore();
      updateviews(hintnow);
      showmessage("Moved stone creates illegal move in game record");
      return;
    }
  }
  // The rest of the line must still replay; the user's node is kept.
  const records::nodehandle user = record_->currentnode();
  int ahead = 0;
  while (!record_->atend()) {
    const packedmove next = record_->nextmove();
    if (!replay(next)) {
      while (record_->currentnode() != user) record_->stepback(false, false);
      restore();
      updateviews(hintnow);
      showmessage("Moved stone creates illegal move in game record");
      return;
    }
    ++ahead;
  }
  for (; ahead > 0; --ahead) record_->stepback(false, false);
  record_->board.clearlabels();
  record_->lettervariations();
  modified_ = true;
  if (kind_ != 3 && computercolour_ == 2 && territorymode_ && !scoringmode_) refreshterritory();
  showtomove();
  shownode();
  updateviews(hintnow);
}

}  // namespace gamewindow
