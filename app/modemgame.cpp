/*
 * Adapts a game document to the modem link and keeps at most one modem game. ModemGameDocument
 * forwards each link request to the game document it wraps. ModemGames owns the current adapter:
 * it creates the adapter in startmodemgame, hands it to the setup function, and releases it from
 * the link when it is replaced, closed or destroyed.
 */
#include "app/modemgame.h"

#include "gamewindow/gamedocument.h"
#include "remote/modemserial.h"
#include "remote/windows/modemdialog.h"

namespace app {

void ModemGameDocument::appendstatus(const std::string& text) { document_.appendstatus(text); }
bool ModemGameDocument::busy() const { return document_.busy(); }
int ModemGameDocument::computercolour() const { return document_.computercolour(); }
void ModemGameDocument::detachengine() { document_.detachengine(); }
bool ModemGameDocument::playmodemmove(records::packedmove move) { return document_.playmodemmove(move); }
bool ModemGameDocument::newgamerecord() { return document_.newgamerecord(); }
// A document without a game record counts as being at the root.
bool ModemGameDocument::atroot() const { return !document_.record() || document_.record()->atroot(); }

ModemGames::ModemGames(Setup setup, remote::ModemLink& link) : setup_(std::move(setup)), link_(link) {}

ModemGames::ModemGames()
    : ModemGames([](remote::ModemDocument* document) { return remote::runmodemsetup(document); },
                 remote::modemlink()) {}

ModemGames::~ModemGames() {
  // Unregisters only while it is still the installed hooks, so a set installed later is left in
  // place.
  if (gamewindow::modemhooks() == this) gamewindow::setmodemhooks(nullptr);
  if (current_) link_.release(current_.get());
}

bool ModemGames::ismodemgame(const gamewindow::GameDocument& document) const {
  return current_ && &current_->document() == &document;
}

void ModemGames::sendmodemmove(int x, int y, int colour, bool pass) {
  // A move is dropped unless the link's document is the current adapter.
  if (current_ && link_.document() == current_.get()) link_.sendmodemmove(x, y, colour, pass);
}

bool ModemGames::startmodemgame(gamewindow::GameDocument& document) {
  // A new modem game replaces the old one's link.
  if (current_) link_.release(current_.get());
  current_ = std::make_unique<ModemGameDocument>(document);
  if (setup_(current_.get())) return true;
  // On Cancel the new adapter is dropped. The old game's link was already released, so a failed
  // setup leaves no modem game at all.
  current_.reset();
  return false;
}

void ModemGames::closemodemport(gamewindow::GameDocument& document) {
  if (!ismodemgame(document)) return;
  link_.release(current_.get());
  current_.reset();
}

}  // namespace app
