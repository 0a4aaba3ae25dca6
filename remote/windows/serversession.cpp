/*
 * Connects the server client to the Qt desktop: it moves the account between the settings record
 * and the dialog, runs the filter and match dialogs, and keeps the consoles, lists, statistics and
 * chat windows in QPointers so that a deleted window reads as null. qtclientui takes the client's
 * calls and sends console input back through its command handler. serversession wires that handler
 * to the client's command filter. It builds the transport (TCP unless one is passed), the
 * interface and the client in that order, and takes them down in reverse.
 */
#include "remote/windows/serversession.h"

#include "platform/qt/gosettings.h"
#include "platform/qt/uiservice.h"
#include "platform/qt/sounds.h"
#include "remote/windows/serverdialogs.h"
#include "remote/windows/statswindows.h"

#include <algorithm>

namespace remote {

namespace {

// The four setting names for one server row; rows 0, 1 and 2 are IGS, NNGS and Other.
struct rownames {
  platform::TextName address;
  platform::IntName port;
  platform::TextName login;
  platform::TextName password;
};

// Precondition: row is 0..2, the only three entries in the table; every caller here loops over
// exactly those.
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
  // The clamp keeps a stored choice on a real row: a stored 7 becomes 2, and -1 becomes 0.
  account.row = std::clamp(s[platform::IntName("IGS Choice")], 0, 2);
  for (int row = 0; row < 3; ++row) {
    const rownames& names = rowsetting(row);
    account.address[row] = s.text(names.address);
    // The third row's stored port starts at 0, which the dialog refuses;
    // it is offered as the usual server port instead.
    const int port = s[names.port];
    // Any stored port outside 1..65535 is replaced, so 0 or 70000 both become 6969 while 23 is
    // kept.
    account.port[row] = port >= cnserver::lowestport && port <= cnserver::highestport ? port : 6969;
    account.login[row] = s.text(names.login);
    account.password[row] = s.text(names.password);
  }
  // Computer play comes from the caller, not the record, and challenges always start off.
  account.computerplays = computerplays;
  account.reconnect = s[platform::IntName("Reconnect")] != 0;
  account.challenges = false;
  return account;
}

void accounttosettings(const serveraccount& account) {
  platform::Settings& s = platform::gosettings();
  // The row is clamped again so an out-of-range choice from the dialog is never stored; ports are
  // stored as given.
  s[platform::IntName("IGS Choice")] = std::clamp(account.row, 0, 2);
  for (int row = 0; row < 3; ++row) {
    const rownames& names = rowsetting(row);
    s.settext(names.address, account.address[row]);
    s[names.port] = account.port[row];
    s.settext(names.login, account.login[row]);
    s.settext(names.password, account.password[row]);
  }
  // Challenges have no setting and are not stored.
  s[platform::IntName("IGS Computer Play")] = account.computerplays ? 1 : 0;
  s[platform::IntName("Reconnect")] = account.reconnect ? 1 : 0;
}

// The consoles go first. Each chat window's destroyed connection is cut before deleting it, so the
// lambda from makechat never calls the client's forgetchat during teardown.
qtclientui::~qtclientui() {
  destroyconsoles();
  for (QPointer<chat>& window : chats_) {
    if (!window) continue;
    QObject::disconnect(window.data(), &QObject::destroyed, nullptr, nullptr);
    delete window.data();
  }
  // Windows that call the client go before it does.
  for (QPointer<QWidget>& window : statistics_) delete window.data();
  delete who_.data();
  delete games_.data();
  delete stored_.data();
}

bool qtclientui::chooseaccount(bool interactive, serveraccount& account) {
  // A non-interactive connect keeps the saved computer-play choice; an interactive one starts
  // unchecked and takes whatever the dialog returns.
  const bool savedplay = platform::gosettings()[platform::IntName("IGS Computer Play")] != 0;
  account = accountfromsettings(interactive ? false : savedplay);
  if (interactive) {
    cnserver dialog(frame_);
    dialog.setvalues(account);
    if (platform::ui().rundialog(dialog) != QDialog::Accepted) return false;
    account = dialog.values();
    // A negative row means no row button was chosen; row 0 is used then.
    if (account.row < 0) account.row = 0;
  }
  // Both paths write the settings, so even a silent reconnect rewrites them with the clamped row
  // and corrected ports.
  accounttosettings(account);
  platform::writesettings();
  return true;
}

bool qtclientui::makeconsoles() {
  // The handler reads oncommand_ on every line, so a handler set after the consoles exist is still
  // the one used.
  auto handler = [this](const std::string& line) {
    if (oncommand_) oncommand_(line);
  };
  if (!console_) {
    // The console is owned by the frame and shown at once; the debug console has no parent and
    // stays hidden until toggled.
    console_ = new server(frame_, handler);
    console_->setObjectName(QStringLiteral("serverconsole"));
    console_->show();
  }
  if (!debug_) {
    debug_ = new server(nullptr, handler);
    debug_->setObjectName(QStringLiteral("debugconsole"));
  }
  // Either console missing tears down both, so consoleexists never reports half a pair.
  if (!console_ || !debug_) {
    destroyconsoles();
    return false;
  }
  return true;
}

// Precondition: both consoles exist, as after a successful makeconsoles; neither pointer is
// checked here.
void qtclientui::prepareconsoles() {
  debug_->setWindowTitle(QStringLiteral("Debug console with all traffic"));
  debug_->hide();
  // `visible` is this code's own record of whether the console is shown, apart from Qt's state;
  // toggle and showconsole decide by it.
  debug_->visible = false;
  if (console_->isMinimized()) console_->showNormal();
}

void qtclientui::showconsole() {
  // The flag decides: a console hidden some other way but still flagged visible is not reshown.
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
  // Every kind other than the console goes to the debug console.
  server* window = which == consolekind::console ? console_.data() : debug_.data();
  if (window) window->print(text);
}

void qtclientui::destroyconsoles() {
  // `closing` keeps a window already being torn down from being deleted a second time; both
  // pointers are cleared either way.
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

// With the strength range chosen and strengths 5k and 3d this gives "who 5k-3d"; with everyone it
// gives "who".
std::string qtclientui::whocommand() {
  const platform::Settings& s = platform::gosettings();
  if (s[platform::IntName("Who cmd")] == 0) return "who";
  return "who " + s.text("Who Strength 1") + "-" + s.text("Who Strength 2");
}

// ---------------------------------------------------------------- lists and dialogs

namespace {

// Makes the list window once and reuses it afterwards; with no client nothing is shown, yet the
// call still reports success.
template <class Window>
bool showlist(QPointer<Window>& window, srvclient* client) {
  if (!client) return true;
  if (!window) {
    // Not owned by the frame, so minimising the list leaves the frame alone.
    window = new Window(*client, nullptr);
    if (!window) {
      platform::ui().message(QStringLiteral("Can't allocate list."));
      return false;
    }
  }
  window->reopen();
  return true;
}

}  // namespace

bool qtclientui::showwholist() { return showlist(who_, client_); }

bool qtclientui::showgamelist() { return showlist(games_, client_); }

bool qtclientui::showstoredlist() { return showlist(stored_, client_); }

// Each record opens a new window with no parent. Only a record marked mine replaces ownstats_, and
// closed windows are pruned from the vector before the new one is added.
void qtclientui::showstatistics(const statsrecord& record) {
  if (!client_) return;
  auto* window = new statswindow(record, *client_, nullptr);
  if (record.mine) ownstats_ = window;
  statistics_.erase(std::remove_if(statistics_.begin(), statistics_.end(),
                                   [](const QPointer<QWidget>& held) { return held.isNull(); }),
                    statistics_.end());
  statistics_.emplace_back(window);
  window->show();
  window->raise();
}

bool qtclientui::whoavailable() { return platform::gosettings()[platform::IntName("Who available")] != 0; }

// Only an open list is refilled; a closed one is ignored.
void qtclientui::listchanged(listkind which) {
  switch (which) {
    case listkind::who:
      if (who_) who_->list()->refill();
      break;
    case listkind::games:
      if (games_) games_->list()->refill();
      break;
    case listkind::stored:
      if (stored_) stored_->list()->refill();
      break;
  }
}

// Cancelling leaves the settings untouched; a mode of 1 stores 1, and any other mode stores 0.
bool qtclientui::whofilter() {
  platform::Settings& s = platform::gosettings();
  clientwh dialog(frame_);
  whofilterrecord values;
  values.mode = s[platform::IntName("Who cmd")] != 0 ? 1 : 0;
  values.from = QString::fromStdString(s.text("Who Strength 1"));
  values.to = QString::fromStdString(s.text("Who Strength 2"));
  values.available = s[platform::IntName("Who available")] != 0;
  dialog.setvalues(values);
  if (platform::ui().rundialog(dialog) != QDialog::Accepted) return false;
  values = dialog.values();
  s[platform::IntName("Who cmd")] = values.mode == 1 ? 1 : 0;
  // The strengths go into a command: one word each.
  auto word = [](const QString& text) { return text.simplified().section(QLatin1Char(' '), 0, 0).left(8).toStdString(); };
  s.settext("Who Strength 1", word(values.from));
  s.settext("Who Strength 2", word(values.to));
  s[platform::IntName("Who available")] = values.available ? 1 : 0;
  platform::writesettings();
  return true;
}

bool qtclientui::askmatch(matchchoice& choice) {
  reqmatch dialog(frame_);
  matchrecord values = reqmatch::defaults(QString::fromStdString(choice.opponent));
  dialog.setvalues(values);
  if (platform::ui().rundialog(dialog) != QDialog::Accepted) return false;
  values = dialog.values();
  // Maps the dialog's size index 0, 1 or 2 to 19, 13 or 9 lines.
  static constexpr int sizes[] = {19, 13, 9};
  choice.opponent = values.opponent.trimmed().toStdString();
  choice.kind = std::clamp(values.kind, 0, 4);
  choice.colour = values.colour == 1 ? 'w' : 'b';
  choice.size = sizes[std::clamp(values.size, 0, 2)];
  choice.minutes = values.gametime;
  choice.byominutes = values.overtime;
  // Any colour other than White (1) counts as Black; White always sends handicap 0.
  choice.handicap = values.colour == 1 ? 0 : values.handicap;
  return true;
}

// Modeless and deleted on close. The talk action captures the client pointer and a copy of the
// name, so it does not depend on the offer after this returns.
void qtclientui::matchrequested(const matchoffer& offer, std::function<void(bool, int)> answer) {
  srvclient* client = client_;
  std::string name = offer.name;
  auto* dialog = new matchreq(
      [client, name] {
        if (client) client->openchat(name);
      },
      std::move(answer), frame_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  matchrequestrecord values;
  values.colour = QString::fromStdString(offer.colour);
  values.overtime = QString::number(offer.byominutes);
  values.boardsize = QString::number(offer.size);
  values.basictime = QString::number(offer.minutes);
  values.name = QString::fromStdString(offer.name);
  values.type = QString::fromStdString(offer.type);
  values.info = QString::fromStdString(offer.info);
  values.email = QString::fromStdString(offer.address);
  values.losses = QString::fromStdString(offer.losses);
  values.rank = QString::fromStdString(offer.rating);
  values.wins = QString::fromStdString(offer.wins);
  values.handicap = offer.handicap;
  dialog->setvalues(values);
  dialog->show();
  dialog->raise();
}

// Modeless and deleted on close; the client hears the answer only through `answer` when the user
// decides.
void qtclientui::adjournasked(const std::string& text, std::function<void(bool)> answer) {
  auto* dialog = new adjbox(QString::fromStdString(text), std::move(answer), frame_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
  dialog->raise();
}

void qtclientui::playsound(int sound) { platform::playsoundeffect(sound); }

// Only these six windows are considered: other statistics windows and the chats keep their state.
void qtclientui::minimisewindows() {
  for (QWidget* window : {static_cast<QWidget*>(console_.data()), static_cast<QWidget*>(debug_.data()),
                          static_cast<QWidget*>(who_.data()), static_cast<QWidget*>(games_.data()),
                          static_cast<QWidget*>(stored_.data()), ownstats_.data()}) {
    // A window owned by the frame is left alone: several window managers
    // minimise a window's owner together with it.
    if (window && window->isVisible() && !window->parentWidget()) window->showMinimized();
  }
}

// The chat is owned by the frame; closing it never counts toward quitting the application. Its
// send and playing hooks capture the client pointer as it is now, and playing means the first game
// slot is active.
chatview* qtclientui::makechat() {
  auto* window = new chat(false, nullptr, frame_);
  window->setAttribute(Qt::WA_QuitOnClose, false);
  srvclient* client = client_;
  window->model().send = [client, window](const std::string& text) {
    if (client) client->sendchat(text, window);
  };
  window->model().playing = [client] { return client && client->gameslots[0].active != 0; };
  // Dead windows are pruned before the new one is added.
  chats_.erase(std::remove_if(chats_.begin(), chats_.end(), [](const QPointer<chat>& held) { return held.isNull(); }),
               chats_.end());
  chats_.emplace_back(window);
  // A window that goes another way (with its owner) leaves the client's tables.
  QObject::connect(window, &QObject::destroyed, [this, view = static_cast<chatview*>(window)] {
    if (client_) client_->forgetchat(view);
  });
  return window;
}

// The destroyed connection is cut first, so forgetchat is not called back for a chat the client
// itself asked to drop; only the first match is deleted.
void qtclientui::destroychat(chatview* view) {
  for (QPointer<chat>& held : chats_) {
    if (held && static_cast<chatview*>(held.data()) == view) {
      QObject::disconnect(held.data(), &QObject::destroyed, nullptr, nullptr);
      delete held.data();
      held = nullptr;
      return;
    }
  }
}

// ui_ is built in the initialiser list and the client in the body after the transport. With a link
// given, tcp_ stays null; without game callbacks the do-nothing nogames_ is used.
serversession::serversession(QWidget* frame, transport* link, slotcallbacks* games)
    : ui_(frame) {
  if (!link) {
    tcp_ = std::make_unique<tcptransport>();
    link = tcp_.get();
  }
  client_ = std::make_unique<srvclient>(*link, ui_, games ? *games : nogames_);
  // The handler dereferences client_, so it is set only after the client exists.
  ui_.setcommandhandler([this](const std::string& line) { client_->filtercommand(line); });
  ui_.setclient(client_.get());
}

// The interface drops its client pointer first, so nothing reaches a client being destroyed. The
// consoles go after the client, and the transport after both.
serversession::~serversession() {
  ui_.setclient(nullptr);
  client_.reset();
  ui_.destroyconsoles();
}

}  // namespace remote
