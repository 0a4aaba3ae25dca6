/*
 * Binds the frame's Internet commands to the server session's client. The constructor builds the
 * slot table over the frame's documents, the session (which uses the table as its game callbacks
 * unless others are passed) and the game-window hooks. It then installs the hooks globally and
 * keeps the previous ones, which the destructor restores. Connect starts a reconnect timer;
 * Disconnect, frame closing and closeserverwindows all stop it.
 */
#include "app/servercommands.h"

#include "app/mainframe.h"
#include "gamewindow/messages.h"
#include "platform/qt/commandids.h"
#include "platform/qt/gosettings.h"

namespace app {

namespace cmd = platform::command;

// Members are built in declaration order, which this list follows: the table needs windows_, the
// session needs the table, and the hooks need the session's client. The table's sender reaches the
// client through session_, so it must not run before the session is built.
servercommands::servercommands(CMainFrame& frame, remote::transport* link,
                               remote::slotcallbacks* games)
    : QObject(&frame),
      windows_(frame.documents()),
      table_(windows_,
             [this](const std::string& command, int wait) { client().sendenqueue(command, false, wait); },
             [](const std::string& question) { return gamewindow::askquestion(question); }),
      session_(&frame, link, games ? games : &table_),
      hooks_(session_.client(), table_) {
  setObjectName(QStringLiteral("servercommands"));
  // Slot activity is kept in the client's gameslots array, so the table reads and clears it there.
  table_.setactivity([this](int slot) { return client().gameslots[static_cast<std::size_t>(slot)].active != 0; },
                     [this](int slot) { client().gameslots[static_cast<std::size_t>(slot)].active = 0; });
  hooks_.setowner(&frame);
  previoushooks_ = gamewindow::setserverhooks(&hooks_);
  timer_.setInterval(reconnectmilliseconds);
  connect(&timer_, &QTimer::timeout, this, &servercommands::reconnecttick);
  bind(frame);
}

servercommands::~servercommands() {
  // The previous hooks go back before the windows close, so game windows no longer reach these
  // hooks while they are being torn down.
  gamewindow::setserverhooks(previoushooks_);
  closeserverwindows();
}

servercommands* servercommands::of(QObject* frame) {
  // Only direct children are searched. A null frame gives null.
  return frame ? frame->findChild<servercommands*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void servercommands::connectcommand() {
  // The timer starts only when connectserver(true) returns true, so a failed or cancelled connect
  // leaves no reconnecting running.
  if (client().connectserver(true)) timer_.start();
}

void servercommands::reconnecttick() {
  // Each tick rereads the setting, so turning Reconnect off takes effect on the next tick without
  // stopping the timer.
  if (!client().connected && platform::gosettings()[platform::IntName("Reconnect")] != 0) {
    client().connectserver(false);
  }
}

void servercommands::disconnectcommand() {
  // The timer stops first, so no tick can reconnect after the user chose to disconnect.
  timer_.stop();
  client().disconnectserver();
}

void servercommands::frameclosing() { disconnectcommand(); }

void servercommands::closeserverwindows() {
  timer_.stop();
  client().closeserverwindows();
}

void servercommands::bind(CMainFrame& frame) {
  platform::CommandTarget& commands = frame.commands();
  remote::srvclient* c = &client();
  remote::qtclientui* ui = &session_.ui();
  // The shared enable rule for commands that need a live connection.
  auto whileconnected = [c](platform::CommandUpdate& u) { u.enabled = c->connected != 0; };
  commands.oncommand(cmd::connect, [this] { connectcommand(); },
                     [c](platform::CommandUpdate& u) { u.enabled = c->connected == 0; });
  commands.oncommand(cmd::disconnect, [this] { disconnectcommand(); }, whileconnected);
  commands.oncommand(cmd::helpregister, [c] { c->helpregister(); }, whileconnected);
  commands.oncommand(
      cmd::console, [ui] { remote::qtclientui::toggle(ui->console()); },
      [c, ui](platform::CommandUpdate& u) {
        u.enabled = c->connected != 0;
        // A missing console shows as unchecked.
        u.checked = ui->console() && ui->console()->visible;
      });
  commands.oncommand(
      cmd::debugconsole, [ui] { remote::qtclientui::toggle(ui->debugconsole()); },
      [c, ui](platform::CommandUpdate& u) {
        u.enabled = c->connected != 0;
        u.checked = ui->debugconsole() && ui->debugconsole()->visible;
      });
  // Who is connected: the filter, then the list, then the request.
  commands.oncommand(
      cmd::who,
      [c, ui] {
        // The request goes out only when both the filter step and the list step return true.
        // Pending messages are flushed either way.
        if (ui->whofilter() && ui->showwholist()) c->requestwho();
        c->flushmessages();
      },
      whileconnected);
  commands.oncommand(cmd::showgames, [c] { c->showgames(); }, whileconnected);
  commands.oncommand(cmd::mystats, [c] { c->requestmystats(); }, whileconnected);
  commands.oncommand(cmd::savedgames, [c] { c->requeststored(""); }, whileconnected);
  commands.oncommand(cmd::match, [c] { c->requestmatch(""); }, whileconnected);
  commands.oncommand(
      cmd::computerplays, [c] { c->autoplay = c->autoplay ? 0 : 1; },
      [c](platform::CommandUpdate& u) {
        u.enabled = c->connected != 0;
        u.checked = c->autoplay != 0;
      });
}

}  // namespace app
