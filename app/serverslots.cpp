#include "app/serverslots.h"

namespace app {

using gamewindow::GameDocument;

ServerSlots::ServerSlots(ClientWindows& windows, Sender send, Asker ask)
    : windows_(windows), send_(std::move(send)), ask_(std::move(ask)) {}

GameDocument* ServerSlots::slot(int slot) const { return valid(slot) ? slots_[static_cast<std::size_t>(slot)].data() : nullptr; }

int ServerSlots::gamenumber(int slot) const { return valid(slot) ? numbers_[static_cast<std::size_t>(slot)] : 0; }

int ServerSlots::slotof(const GameDocument& document) const {
  for (int i = 0; i < remote::slotcount; ++i)
    if (slots_[static_cast<std::size_t>(i)] == &document) return i;
  return -1;
}

bool ServerSlots::newclientgame(int slot, const std::string& name, int whiteseconds, int blackseconds,
                                int byoseconds, float komi) {
  if (!valid(slot)) return false;
  const auto parsed = gamewindow::parseclientname(name);
  if (!parsed) return false;
  // A slot holds one window: the old game's window goes first, silently.
  closeclientgame(slot);
  GameDocument* document = windows_.open(gamewindow::clientgametitle(*parsed));
  if (!document) return false;
  if (!gamewindow::setupclientgame(*document, *parsed, slot, komi, whiteseconds, blackseconds, byoseconds)) {
    windows_.close(*document);
    return false;
  }
  slots_[static_cast<std::size_t>(slot)] = document;
  numbers_[static_cast<std::size_t>(slot)] = parsed->number;
  return true;
}

void ServerSlots::closeclientgame(int slot) {
  if (!valid(slot)) return;
  QPointer<GameDocument>& held = slots_[static_cast<std::size_t>(slot)];
  GameDocument* document = held.data();
  held.clear();
  numbers_[static_cast<std::size_t>(slot)] = 0;
  if (document) windows_.close(*document);
}

void ServerSlots::clientcomment(int slot, const std::string& text) {
  if (GameDocument* document = this->slot(slot); document && document->window())
    document->window()->appendstatus(text);
}

void ServerSlots::clientstatus(int slot, const std::string& text) {
  if (slot == -1) {
    for (const QPointer<GameDocument>& held : slots_)
      if (held && held->window()) held->window()->appendstatus(text);
    return;
  }
  clientcomment(slot, text);
}

bool ServerSlots::userclose(int slot) {
  GameDocument* document = this->slot(slot);
  if (!document) return true;
  if (slot != 0) {
    send_("unobserve " + std::to_string(numbers_[static_cast<std::size_t>(slot)]));
  } else if (!document->gameover()) {
    if (!ask_("Are you sure you want to resign now?")) return false;
    send_("resign");
  }
  slots_[static_cast<std::size_t>(slot)].clear();
  numbers_[static_cast<std::size_t>(slot)] = 0;
  return true;
}

}  // namespace app
