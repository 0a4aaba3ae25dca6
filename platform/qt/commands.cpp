/*
 * Routes numbered commands from menus, toolbar and shortcuts to handlers registered on
 * CommandTarget objects. The router owns one QAction per number and asks the targets supplied by
 * settargets in order; the first whose update knows a number decides its enabled and checked
 * state. States are refreshed on a 250 ms timer, when a watched menu opens, before each shortcut
 * is matched and after each run. A number marked pending stays disabled whatever the targets say.
 */
#include "platform/qt/commands.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>

namespace platform {

namespace {

// Often enough that the toolbar never looks stale to a person.
constexpr int refreshms = 250;

}  // namespace

void CommandTarget::oncommand(int id, Handler run, Updater update) {
  // Registering a number again replaces its earlier handler and updater.
  entries_[id] = Entry{std::move(run), std::move(update)};
}

bool CommandTarget::update(int id, CommandUpdate& state) const {
  const auto found = entries_.find(id);
  if (found == entries_.end()) return false;
  // The state is reset to a default CommandUpdate first, so a target without an updater reports
  // those defaults; false sends the router on to the next target.
  state = CommandUpdate{};
  if (found->second.update) found->second.update(state);
  return true;
}

void CommandTarget::run(int id) const {
  const auto found = entries_.find(id);
  if (found != entries_.end() && found->second.run) found->second.run();
}

// Drops a shortcut hint after a tab: "Save\tCtrl+S" becomes "Save".
QString menutext(const QString& text) {
  const qsizetype tab = text.indexOf(QLatin1Char('\t'));
  return tab < 0 ? text : text.left(tab);
}

CommandRouter::CommandRouter(QObject* parent) : QObject(parent) {
  refresh_.setInterval(refreshms);
  connect(&refresh_, &QTimer::timeout, this, &CommandRouter::updateall);
  refresh_.start();
  // An application-wide filter lets eventFilter see every ShortcutOverride; the destructor removes
  // it.
  if (qApp) qApp->installEventFilter(this);
}

CommandRouter::~CommandRouter() {
  if (qApp) qApp->removeEventFilter(this);
}

void CommandRouter::settargets(std::function<std::vector<const CommandTarget*>()> targets) {
  targets_ = std::move(targets);
}

QAction* CommandRouter::addaction(int id, const QString& text, const QKeySequence& key,
                                  bool checkable) {
  // The reference into the map lets a first call create the action in place; later calls for the
  // same number only update its text, key and checkability.
  QAction*& action = actions_[id];
  if (!action) {
    action = new QAction(this);
    connect(action, &QAction::triggered, this, [this, id] { run(id); });
    // A number marked pending before its action existed gets its reason as status tip here.
    if (const auto why = pending_.find(id); why != pending_.end()) action->setStatusTip(why->second);
  }
  if (!text.isEmpty()) action->setText(menutext(text));
  if (!key.isEmpty()) action->setShortcut(key);
  if (checkable) action->setCheckable(true);
  updateaction(id);
  return action;
}

QAction* CommandRouter::action(int id) const {
  const auto found = actions_.find(id);
  return found == actions_.end() ? nullptr : found->second;
}

// A linear search over all actions; -1 for an action the router did not make.
int CommandRouter::idof(const QAction* action) const {
  for (const auto& [id, owned] : actions_) {
    if (owned == action) return id;
  }
  return -1;
}

void CommandRouter::setpending(int id, const QString& why) {
  pending_[id] = why;
  if (QAction* owned = action(id)) {
    owned->setStatusTip(why);
  }
  updateaction(id);
}

CommandUpdate CommandRouter::state(int id) const {
  // A pending number, no target list, or no target that knows the number all give the same
  // all-false state.
  if (pending_.count(id) || !targets_) return CommandUpdate{false, false};
  for (const CommandTarget* target : targets_()) {
    CommandUpdate state;
    if (target && target->update(id, state)) return state;
  }
  return CommandUpdate{false, false};
}

void CommandRouter::updateaction(int id) {
  QAction* owned = action(id);
  if (!owned) return;
  const CommandUpdate now = state(id);
  owned->setEnabled(now.enabled);
  if (owned->isCheckable()) owned->setChecked(now.checked);
}

void CommandRouter::updateall() {
  for (const auto& entry : actions_) updateaction(entry.first);
}

void CommandRouter::watchmenu(QMenu* menu) {
  connect(menu, &QMenu::aboutToShow, this, [this, menu] {
    for (QAction* shown : menu->actions()) {
      const int id = idof(shown);
      if (id >= 0) updateaction(id);
    }
  });
}

bool CommandRouter::run(int id) {
  updateaction(id);
  // The state is checked again before running, so a shortcut or a button whose state is out of
  // date cannot run a disabled command.
  const CommandUpdate now = state(id);
  if (!now.enabled || !targets_) return false;
  for (const CommandTarget* target : targets_()) {
    if (target && target->handles(id)) {
      // A handler may delete the router; the QPointer then turns null and the refresh is skipped.
      const QPointer<CommandRouter> self(this);
      target->run(id);
      if (self) updateall();
      return true;
    }
  }
  return false;
}

bool CommandRouter::eventFilter(QObject* watched, QEvent* event) {
  // A shortcut is matched against the actions' enabled state right after
  // this event, so the states are brought up to date first.
  if (event->type() == QEvent::ShortcutOverride) updateall();
  // The event is never consumed; the filter only refreshes the states.
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
