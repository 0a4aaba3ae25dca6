// The program's modem game: the game window that plays the far end over
// the serial line, its side of the modem link, the set-up a new game runs
// when "Use serial/modem connection" is chosen, and the closing of the
// port when that window goes. One modem game at a time.
//
// User-interface thread only.
#pragma once

#include <functional>
#include <memory>

#include "gamewindow/remotehooks.h"
#include "remote/modemlink.h"

class QWidget;

namespace app {

// The link's view of a game document.
class ModemGameDocument : public remote::ModemDocument {
 public:
  explicit ModemGameDocument(gamewindow::GameDocument& document) : document_(document) {}
  gamewindow::GameDocument& document() const { return document_; }
  void appendstatus(const std::string& text) override;
  bool busy() const override;
  int computercolour() const override;
  void detachengine() override;
  bool playmodemmove(records::packedmove move) override;
  bool newgamerecord() override;
  bool atroot() const override;

 private:
  gamewindow::GameDocument& document_;
};

class ModemGames : public gamewindow::ModemHooks {
 public:
  // `setup` runs the Modem Parameters dialog for the document and opens
  // the link (false on Cancel); `link` is where moves go. Tests give
  // their own; the program's are the dialog and its one link.
  using Setup = std::function<bool(remote::ModemDocument*)>;
  ModemGames(Setup setup, remote::ModemLink& link);
  ModemGames();
  ~ModemGames() override;

  bool ismodemgame(const gamewindow::GameDocument& document) const override;
  void sendmodemmove(int x, int y, int colour, bool pass) override;
  bool startmodemgame(gamewindow::GameDocument& document) override;
  void closemodemport(gamewindow::GameDocument& document) override;
  // The modem game's side of the link; null without one.
  ModemGameDocument* current() const { return current_.get(); }

 private:
  Setup setup_;
  remote::ModemLink& link_;
  std::unique_ptr<ModemGameDocument> current_;
};

}  // namespace app
