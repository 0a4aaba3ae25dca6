// The game windows of the Internet server's games, by slot: 0 the user's
// own match, 1 to 49 observed games. The server client reaches them
// through these callbacks; a window the user closes tells the server
// (unobserve, or resign after asking), a window the server closes asks
// nothing and sends nothing.
//
// Windows are made and closed through `ClientWindows`, so tests can count
// them without a frame. User-interface thread only.
#pragma once

#include <QPointer>

#include <array>
#include <functional>
#include <string>

#include "gamewindow/clientgame.h"
#include "gamewindow/gamedocument.h"
#include "remote/serverclient.h"

namespace app {

class ClientWindows {
 public:
  virtual ~ClientWindows() = default;
  // A new game window titled so; null when none could be made.
  virtual gamewindow::GameDocument* open(const std::string& title) = 0;
  // Closes the window without asking.
  virtual void close(gamewindow::GameDocument& document) = 0;
};

class ServerSlots : public remote::slotcallbacks {
 public:
  // Queues a command for the server awaiting the reply of `wait`.
  using Sender = std::function<void(const std::string& command, int wait)>;
  using Asker = std::function<bool(const std::string& question)>;
  // Whether the server client counts the slot's game as running (the
  // user's match, an observed game), and clearing that mark.
  using Active = std::function<bool(int slot)>;
  using Deactivate = std::function<void(int slot)>;
  ServerSlots(ClientWindows& windows, Sender send, Asker ask);
  // Without these every occupied slot counts as running.
  void setactivity(Active active, Deactivate deactivate);

  gamewindow::GameDocument* slot(int slot) const;
  int gamenumber(int slot) const;

  // The user closes the window of a slot: true when it may close. An
  // observed game is unobserved; the user's running match is resigned
  // after "Are you sure you want to resign now?" (No keeps the window and
  // sends nothing).
  bool userclose(int slot);
  // The slot of a document, -1 when it holds no server game.
  int slotof(const gamewindow::GameDocument& document) const;
  // A server game's document closes: every slot holding it is emptied;
  // a running match is resigned, a running observed game unobserved.
  void releaseclientgame(const gamewindow::GameDocument& document);

  bool newclientgame(int slot, const std::string& name, int whiteseconds, int blackseconds,
                     int byoseconds, float komi) override;
  void closeclientgame(int slot) override;
  void clientcomment(int slot, const std::string& text) override;
  void clientstatus(int slot, const std::string& text) override;
  void clientcomputermove() override;
  void clienthandicap(int slot, int stones, int whiteseconds, int blackseconds, int whitestones,
                      int blackstones, bool live) override;
  void clientranks(int slot, const std::string& white, const std::string& black) override;
  void clientscoring(bool on) override;
  void clientscore() override;
  void clientundo(int slot) override;
  void clientmove(int slot, records::packedmove move, int whiteseconds, int blackseconds, int whitestones,
                  int blackstones, bool live) override;
  void clientcolour(int slot, int colour, bool computerplays) override;
  bool hasclientgame(int slot) const override { return this->slot(slot) != nullptr; }
  void clientgameover(int slot) override;
  void clientmarkdead(records::packedmove point) override;

 private:
  static bool valid(int slot) { return slot >= 0 && slot < remote::slotcount; }
  ClientWindows& windows_;
  Sender send_;
  Asker ask_;
  Active active_;
  Deactivate deactivate_;
  std::array<QPointer<gamewindow::GameDocument>, remote::slotcount> slots_{};
  std::array<int, remote::slotcount> numbers_{};
};

}  // namespace app
