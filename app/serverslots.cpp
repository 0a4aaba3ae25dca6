/*
 * Maps server game slots to game windows. Each slot keeps a QPointer to its document, so a window
 * destroyed elsewhere reads as an empty slot, plus the server's game number. The client's
 * callbacks route to the slot's document and, for an empty slot, do nothing or show a message.
 * Releasing a slot sends resign for slot 0 and unobserve for the others, but only while the
 * activity callback reports the slot as active; afterwards it marks the slot inactive.
 */
#include "app/serverslots.h"

#include "gamewindow/messages.h"

namespace app {

using gamewindow::GameDocument;

ServerSlots::ServerSlots(ClientWindows& windows, Sender send, Asker ask)
    : windows_(windows), send_(std::move(send)), ask_(std::move(ask)) {}

void ServerSlots::setactivity(Active active, Deactivate deactivate) {
  active_ = std::move(active);
  deactivate_ = std::move(deactivate);
}

// An out-of-range slot reads as empty with game number 0.
GameDocument* ServerSlots::slot(int slot) const { return valid(slot) ? slots_[static_cast<std::size_t>(slot)].data() : nullptr; }

int ServerSlots::gamenumber(int slot) const { return valid(slot) ? numbers_[static_cast<std::size_t>(slot)] : 0; }

int ServerSlots::slotof(const GameDocument& document) const {
  for (int i = 0; i < remote::slotcount; ++i)
    if (slots_[static_cast<std::size_t>(i)] == &document) return i;
  // Gives -1 when the document holds no slot.
  return -1;
}

bool ServerSlots::newclientgame(int slot, const std::string& name, int whiteseconds, int blackseconds,
                                int byoseconds, float komi) {
  if (!valid(slot)) return false;
  const auto parsed = gamewindow::parseclientname(name);
  // A name that cannot be parsed fails before the old window is touched.
  if (!parsed) return false;
  // A slot holds one window: the old game's window goes first, silently.
  closeclientgame(slot);
  GameDocument* document = windows_.open(gamewindow::clientgametitle(*parsed));
  if (!document) return false;
  // If setup fails, the new window closes and the slot stays empty, because the old game was
  // already cleared.
  if (!gamewindow::setupclientgame(*document, *parsed, slot, komi, whiteseconds, blackseconds, byoseconds)) {
    windows_.close(*document);
    return false;
  }
  // The slot is filled only after setup succeeds.
  slots_[static_cast<std::size_t>(slot)] = document;
  numbers_[static_cast<std::size_t>(slot)] = parsed->number;
  return true;
}

void ServerSlots::closeclientgame(int slot) {
  if (!valid(slot)) return;
  QPointer<GameDocument>& held = slots_[static_cast<std::size_t>(slot)];
  GameDocument* document = held.data();
  // The slot is cleared before the window closes, so a releaseclientgame call made during the
  // close finds no slot and sends nothing to the server.
  held.clear();
  numbers_[static_cast<std::size_t>(slot)] = 0;
  if (document) windows_.close(*document);
}

void ServerSlots::clientcomment(int slot, const std::string& text) {
  if (GameDocument* document = this->slot(slot)) document->appendcomment(text);
}

void ServerSlots::clientstatus(int slot, const std::string& text) {
  // Slot -1 sends the status to every occupied slot.
  if (slot == -1) {
    for (const QPointer<GameDocument>& held : slots_)
      if (held) held->appendstatus(text);
    return;
  }
  if (GameDocument* document = this->slot(slot)) document->appendstatus(text);
}

void ServerSlots::clientcomputermove() {
  // Computer moves, scoring, scores and dead-stone marks reach only slot 0.
  if (GameDocument* document = slot(0)) {
    document->computerturn();
  } else {
    gamewindow::showmessage("App got move for nonexistent client game");
  }
}

void ServerSlots::clienthandicap(int slot, int stones, int whiteseconds, int blackseconds, int whitestones,
                                 int blackstones, bool live) {
  if (GameDocument* document = this->slot(slot)) {
    document->setserverhandicap(stones, whiteseconds, blackseconds, whitestones, blackstones, live);
  } else {
    gamewindow::showmessage("App got handicap for nonexistent client game");
  }
}

void ServerSlots::clientranks(int slot, const std::string& white, const std::string& black) {
  GameDocument* document = this->slot(slot);
  // Ranks go into the record's WR and BR properties; without a record nothing changes.
  if (!document || !document->record()) return;
  document->record()->setproperty("WR", white);
  document->record()->setproperty("BR", black);
}

void ServerSlots::clientscoring(bool on) {
  if (GameDocument* document = slot(0)) {
    document->setscoringmode(on);
    document->refreshviews();
  }
}

void ServerSlots::clientscore() {
  if (GameDocument* document = slot(0)) document->requestscore();
}

void ServerSlots::clientundo(int slot) {
  if (GameDocument* document = this->slot(slot)) document->undolastmove();
}

void ServerSlots::clientmove(int slot, records::packedmove move, int whiteseconds, int blackseconds,
                             int whitestones, int blackstones, bool live) {
  if (GameDocument* document = this->slot(slot)) {
    document->playservermove(move, whiteseconds, blackseconds, whitestones, blackstones, live);
  }
}

void ServerSlots::clientcolour(int slot, int colour, bool computerplays) {
  GameDocument* document = this->slot(slot);
  if (!document) return;
  document->setservercolour(colour);
  // The computer takes the server colour only when asked to play.
  if (computerplays) document->setcomputercolour(colour);
  document->refreshviews();
}

void ServerSlots::clientgameover(int slot) {
  GameDocument* document = this->slot(slot);
  if (!document) return;
  document->setgameover(true);
  // The window keeps the finished game; closing it later tells the server nothing.
  slots_[static_cast<std::size_t>(slot)].clear();
  numbers_[static_cast<std::size_t>(slot)] = 0;
  document->refreshviews();
}

void ServerSlots::clientmarkdead(records::packedmove point) {
  GameDocument* document = slot(0);
  if (!document || !document->record()) return;
  document->record()->board.markgroup(point);
  document->refreshviews();
}

void ServerSlots::releaseclientgame(const GameDocument& document) {
  for (int i = 0; i < remote::slotcount; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (slots_[k] != &document) continue;
    // The number is read before clearing because unobserve needs it. For example, slot 2 holding
    // game 57 sends "unobserve 57".
    const int number = numbers_[k];
    slots_[k].clear();
    numbers_[k] = 0;
    // With no activity callback every release is sent. An inactive slot is cleared, but nothing is
    // sent for it.
    if (active_ && !active_(i)) continue;
    if (i == 0) {
      send_("resign", remote::waitprompt);
    } else {
      send_("unobserve " + std::to_string(number), remote::waitunobserve);
    }
    if (deactivate_) deactivate_(i);
  }
}

bool ServerSlots::userclose(int slot) {
  GameDocument* document = this->slot(slot);
  // An empty slot may close at once.
  if (!document) return true;
  // Closing your own unfinished match asks first, and a No keeps the window open. Other slots and
  // finished games close without asking.
  if (slot == 0 && !document->gameisover() && !ask_("Are you sure you want to resign now?")) return false;
  releaseclientgame(*document);
  return true;
}

}  // namespace app
