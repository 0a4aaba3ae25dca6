// The program's server game windows and what game windows ask of the
// server client: the slot table over game windows of the frame's document
// list, and the game window's hooks (moves, dead stones, match commands,
// conversations, the release of a closed window's slot) over the frame's
// one server client. Installed while the frame's server commands live.
//
// User-interface thread only.
#pragma once

#include "app/serverslots.h"
#include "gamewindow/remotehooks.h"

class QWidget;

namespace platform {
class DocumentManager;
}

namespace app {

// Game windows in the frame, made by the ".go" template without a dialog.
class FrameClientWindows : public ClientWindows {
 public:
  explicit FrameClientWindows(platform::DocumentManager& documents) : documents_(documents) {}
  gamewindow::GameDocument* open(const std::string& title) override;
  void close(gamewindow::GameDocument& document) override;

 private:
  platform::DocumentManager& documents_;
};

class ServerGameHooks : public gamewindow::ServerHooks {
 public:
  ServerGameHooks(remote::srvclient& client, ServerSlots& table) : client_(client), table_(table) {}
  bool connected() const override;
  bool matchinprogress() const override;
  void sendservermove(records::packedmove move) override;
  void senddeadstones(const std::vector<int>& marks, int size) override;
  void sendmatchcommand(const std::string& text) override;
  void sendcommand(const std::string& text) override;
  void openchat() override;
  void openkibitz(int slot) override;
  void openlocalchat() override;
  // The owner of local conversation windows (the frame).
  void setowner(QWidget* owner) { owner_ = owner; }
  void releaseclientgame(gamewindow::GameDocument& document) override;

 private:
  remote::srvclient& client_;
  ServerSlots& table_;
  QWidget* owner_ = nullptr;
};

}  // namespace app
