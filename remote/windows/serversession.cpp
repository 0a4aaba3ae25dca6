#include "remote/windows/serversession.h"

#include "platform/qt/gosettings.h"
#include "platform/qt/uiservice.h"
#include "remote/windows/serverdialogs.h"

#include <algorithm>

namespace remote {

namespace {

struct rownames {
  platform::TextName address;
  platform::IntName port;
  platform::TextName login;
  platform::TextName password;
};

const rownames& rowsetting(int row) {
  static const rownames rows[] = {
      {"IGS address", "IGS port", "IGS login", "IGS password"},
      {"NNGS address", "NNGS port", "NNGS login", "NNGS password"},
      {"Other address", "other port", "Other login", "Other password"},
  };
  return rows[row];
}

}  // namespace

serveraccount accountfromsettings(bool computerplays) {
  const platform::Settings& s = platform::gosettings();
  serveraccount account;
  account.row = std::clamp(s[platform::IntName("IGS Choice")], 0, 2);
  for (int row = 0; row < 3; ++row) {
    const rownames& names = rowsetting(row);
    account.address[row] = s.text(names.address);
    // The third row's stored port starts at 0, which the dialog refuses;
    // it is offered as the usual server port instead.
    const int port = s[names.port];
    account.port[row] = port >= cnserver::lowestport && port <= cnserver::highestport ? port : 6969;
    account.login[row] = s.text(names.login);
    account.password[row] = s.text(names.password);
  }
  account.computerplays = computerplays;
  account.reconnect = s[platform::IntName("Reconnect")] != 0;
  account.challenges = false;
  return account;
}

void accounttosettings(const serveraccount& account) {
  platform::Settings& s = platform::gosettings();
  s[platform::IntName("IGS Choice")] = std::clamp(account.row, 0, 2);
  for (int row = 0; row < 3; ++row) {
    const rownames& names = rowsetting(row);
    s.settext(names.address, account.address[row]);
    s[names.port] = account.port[row];
    s.settext(names.login, account.login[row]);
    s.settext(names.password, account.password[row]);
  }
  s[platform::IntName("IGS Computer Play")] = account.computerplays ? 1 : 0;
  s[platform::IntName("Reconnect")] = account.reconnect ? 1 : 0;
}

qtclientui::~qtclientui() { destroyconsoles(); }

bool qtclientui::chooseaccount(bool interactive, serveraccount& account) {
  const bool savedplay = platform::gosettings()[platform::IntName("IGS Computer Play")] != 0;
  account = accountfromsettings(interactive ? false : savedplay);
  if (interactive) {
    cnserver dialog(frame_);
    dialog.setvalues(account);
    if (platform::ui().rundialog(dialog) != QDialog::Accepted) return false;
    account = dialog.values();
    if (account.row < 0) account.row = 0;
  }
  accounttosettings(account);
  platform::writesettings();
  return true;
}

bool qtclientui::makeconsoles() {
  auto handler = [this](const std::string& line) {
    if (oncommand_) oncommand_(line);
  };
  if (!console_) {
    console_ = new server(frame_, handler);
    console_->setObjectName(QStringLiteral("serverconsole"));
    console_->show();
  }
  if (!debug_) {
    debug_ = new server(nullptr, handler);
    debug_->setObjectName(QStringLiteral("debugconsole"));
  }
  if (!console_ || !debug_) {
    destroyconsoles();
    return false;
  }
  return true;
}

void qtclientui::prepareconsoles() {
  debug_->setWindowTitle(QStringLiteral("Debug console with all traffic"));
  debug_->hide();
  debug_->visible = false;
  if (console_->isMinimized()) console_->showNormal();
}

void qtclientui::showconsole() {
  if (!console_ || console_->visible) return;
  console_->show();
  console_->raise();
  console_->visible = true;
}

void qtclientui::toggle(server* window) {
  if (!window) return;
  if (window->visible) {
    window->hide();
    window->visible = false;
  } else {
    window->show();
    window->raise();
    window->visible = true;
  }
}

void qtclientui::consoleprint(consolekind which, std::string_view text) {
  server* window = which == consolekind::console ? console_.data() : debug_.data();
  if (window) window->print(text);
}

void qtclientui::destroyconsoles() {
  for (QPointer<server>* window : {&console_, &debug_}) {
    if (*window && !(*window)->closing) {
      (*window)->closing = true;
      delete window->data();
    }
    *window = nullptr;
  }
}

void qtclientui::message(const std::string& text) {
  platform::ui().message(QString::fromStdString(text));
}

std::string qtclientui::whocommand() {
  const platform::Settings& s = platform::gosettings();
  if (s[platform::IntName("Who cmd")] == 0) return "who";
  return "who " + s.text("Who Strength 1") + "-" + s.text("Who Strength 2");
}

serversession::serversession(QWidget* frame, transport* link, slotcallbacks* games)
    : ui_(frame) {
  if (!link) {
    tcp_ = std::make_unique<tcptransport>();
    link = tcp_.get();
  }
  client_ = std::make_unique<srvclient>(*link, ui_, games ? *games : nogames_);
  ui_.setcommandhandler([this](const std::string& line) { client_->filtercommand(line); });
}

serversession::~serversession() {
  client_.reset();
  ui_.destroyconsoles();
}

}  // namespace remote
