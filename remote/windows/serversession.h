// The server client as the program runs it: a TCP transport, the two
// consoles and the account dialog through the user-interface service,
// the settings record, and the game-window callbacks (none until game
// windows take server games).
//
// The account's password lives in the settings record only while the
// program runs; it is stored through the password store, never in the
// settings file, and the consoles show "******" for it.
//
// User-interface thread only.
#pragma once

#include "remote/serverclient.h"
#include "remote/tcptransport.h"
#include "remote/windows/chatwindow.h"
#include "remote/windows/listwindows.h"
#include "remote/windows/serverconsole.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

namespace remote {

// The client's view of the desktop: settings, consoles and boxes.
class qtclientui : public clientui {
 public:
  explicit qtclientui(QWidget* frame) : frame_(frame) {}
  ~qtclientui() override;
  void setcommandhandler(server::CommandHandler handler) { oncommand_ = std::move(handler); }

  bool chooseaccount(bool interactive, serveraccount& account) override;
  bool makeconsoles() override;
  void prepareconsoles() override;
  bool consoleexists() const override { return console_ != nullptr; }
  void showconsole() override;
  void consoleprint(consolekind which, std::string_view text) override;
  void destroyconsoles() override;
  void message(const std::string& text) override;
  std::string whocommand() override;

  // The lists, statistics, match dialogs and conversations.
  void setclient(srvclient* client) { client_ = client; }
  bool showwholist() override;
  bool showgamelist() override;
  bool showstoredlist() override;
  void showstatistics(const statsrecord& record) override;
  bool whoavailable() override;
  void listchanged(listkind which) override;
  bool whofilter() override;
  bool askmatch(matchchoice& choice) override;
  void matchrequested(const matchoffer& offer, std::function<void(bool, int)> answer) override;
  void adjournasked(const std::string& text, std::function<void(bool)> answer) override;
  void playsound(int sound) override;
  void minimisewindows() override;
  chatview* makechat() override;
  void destroychat(chatview* window) override;

  wholist* wholistwindow() const { return who_; }
  gamelist* gamelistwindow() const { return games_; }
  storedgames* storedwindow() const { return stored_; }
  QWidget* statisticswindow() const { return ownstats_; }

  server* console() const { return console_; }
  server* debugconsole() const { return debug_; }
  // Shows a hidden console or hides a shown one (the frame's commands).
  static void toggle(server* window);

 private:
  QWidget* frame_;
  server::CommandHandler oncommand_;
  QPointer<server> console_;
  QPointer<server> debug_;
  srvclient* client_ = nullptr;
  QPointer<wholist> who_;
  QPointer<gamelist> games_;
  QPointer<storedgames> stored_;
  QPointer<QWidget> ownstats_;
  std::vector<QPointer<QWidget>> statistics_;
  std::vector<QPointer<chat>> chats_;
};

// Fills the account from the settings (computer plays as `computerplays`).
serveraccount accountfromsettings(bool computerplays);
// Stores the account back into the settings record.
void accounttosettings(const serveraccount& account);

class serversession {
 public:
  // `frame` is the console's parent; `link` replaces the TCP transport
  // (tests); `games` replaces the do-nothing game callbacks.
  explicit serversession(QWidget* frame, transport* link = nullptr,
                         slotcallbacks* games = nullptr);
  ~serversession();

  srvclient& client() { return *client_; }
  qtclientui& ui() { return ui_; }

 private:
  std::unique_ptr<tcptransport> tcp_;
  noslotcallbacks nogames_;
  qtclientui ui_;
  std::unique_ptr<srvclient> client_;
};

}  // namespace remote
