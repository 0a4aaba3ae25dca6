// Jumps: to a move number along the current line, to the move played on a
// Ctrl-clicked point, and on to the next (or back to the previous) node
// that has a comment or variations. Each is a run of single steps, so the
// engine follows whenever this window owns it.
#include "gamewindow/gamedocument.h"

#include <algorithm>
#include <vector>

#include "gamewindow/gotomovedialog.h"
#include "gamewindow/messages.h"

namespace gamewindow {

bool GameDocument::gotomove(unsigned n) {
  if (!record_) return false;
  if (!prepnavigate()) return false;
  while (!record_->atend() && static_cast<unsigned>(record_->nodenumber()) < n) {
    if (!forwardonemove()) break;
  }
  // The joseki tutor deletes the moves it goes back over.
  while (!record_->atroot() && static_cast<unsigned>(record_->nodenumber()) > n) {
    if (!(kind_ == 3 ? backanddelete() : backonemove())) break;
  }
  showtomove();
  if (kind_ == 3) {
    if (showjoseki_ && attachengine()) {
      record_->board.clearlabels();
      engine_->getsuggestions(id_, 1, record_->colourtomove());
    }
  } else {
    refreshterritory();
  }
  updateviews(hintnow);
  shownode();
  return true;
}

void GameDocument::onmovenumber() {
  if (!record_) return;
  GoToMoveDialog dialog(static_cast<unsigned>(std::max(record_->nodenumber(), 0)));
  if (rundialog(dialog) != QDialog::Accepted) return;
  gotomove(dialog.number());
}

void GameDocument::jumptopoint(int x, int y) {
  if (!record_) return;
  // The search moves only the cursor; the board stays where it is until
  // the jump itself.
  record_->pushposition();
  const records::packedmove here = record_->currentmove();
  const bool fromhere = here.ispoint() && here.x() == x && here.y() == y;
  if (!fromhere) record_->toroot();
  std::vector<records::nodehandle> line{record_->currentnode()};
  records::nodehandle found = 0;
  while (!record_->atend()) {
    record_->tofirstchild();
    line.push_back(record_->currentnode());
    const records::packedmove m = record_->currentmove();
    if (m.ispoint() && m.x() == x && m.y() == y) {
      found = record_->currentnode();
      break;
    }
  }
  record_->popposition();
  if (found == 0) {
    if (gamesettings().badguesssound) playsound(6);
    return;
  }
  if (!prepnavigate()) return;
  // Back until the node lies on the searched line, then along it to the
  // node found: inside a variation the number alone would lead elsewhere.
  while (std::find(line.begin(), line.end(), record_->currentnode()) == line.end() && backonemove()) {
  }
  while (record_->currentnode() != found && forwardonemove()) {
  }
  showtomove();
  refreshterritory();
  updateviews(hintnow);
  shownode();
}

void GameDocument::tocomment(bool forward) {
  if (!record_) return;
  if (busy_) {
    showmessage("Please wait for computer to move.");
    return;
  }
  savecomment();
  forgetsequence();
  // Going back, the root stops the walk too: a back step fails there.
  const auto step = [this, forward] { return forward ? forwardonemove() : backonemove(); };
  if (!step()) return;
  while (!record_->hasnote() && step()) {
  }
  showtomove();
  updateviews(hintnow);
  refreshterritory();
  shownode();
}

void GameDocument::onnextcomment() { tocomment(true); }

void GameDocument::onpreviouscomment() { tocomment(false); }

}  // namespace gamewindow
