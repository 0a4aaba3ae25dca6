// The frame's Internet commands: Connect (and its reconnect timer),
// Disconnect, Help Register, the two console commands and Computer
// Plays, over the program's one server client. It lives as a child of
// the frame window, so it goes with the frame.
//
// User-interface thread only.
#pragma once

#include "app/servergames.h"
#include "remote/windows/serversession.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace app {

class CMainFrame;

class servercommands : public QObject {
  Q_OBJECT
 public:
  // Every 30 seconds while "Reconnect" is on, a lost connection is made again.
  static constexpr int reconnectmilliseconds = 30000;

  // `link` and `games` replace the TCP transport and the game-window
  // callbacks (tests).
  explicit servercommands(CMainFrame& frame, remote::transport* link = nullptr,
                          remote::slotcallbacks* games = nullptr);
  ~servercommands() override;

  remote::srvclient& client() { return session_.client(); }
  remote::serversession& session() { return session_; }
  // The server games' windows by slot.
  ServerSlots& slottable() { return table_; }
  const QTimer& reconnecttimer() const { return timer_; }

  // The Connect command (with the account dialog) and the timer's tick.
  void connectcommand();
  void reconnecttick();
  void disconnectcommand();
  // The frame closing: the connection ends.
  void frameclosing();
  // The program's exit: the connection ends and the consoles go.
  void closeserverwindows();

  // The frame's server client, when it has one.
  static servercommands* of(QObject* frame);

 private:
  void bind(CMainFrame& frame);

  FrameClientWindows windows_;
  ServerSlots table_;
  remote::serversession session_;
  ServerGameHooks hooks_;
  gamewindow::ServerHooks* previoushooks_ = nullptr;
  QTimer timer_;
};

}  // namespace app
