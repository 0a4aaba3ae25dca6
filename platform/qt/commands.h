// Numbered commands, as the menus, toolbars and shortcuts use them.
//
// A CommandTarget (the application, the frame, a document) binds command
// ids to a handler and an optional update handler that says whether the
// command is enabled and checked. The CommandRouter owns one QAction per
// id, shared by every menu, toolbar and shortcut that shows the command,
// and asks its targets in order (the active document first) for each id;
// an id that no target handles is disabled.
//
// The update handlers run before every use: when a watched menu is about
// to show, before a shortcut key is matched, again when an action is
// triggered (a stale action does nothing), and on a short timer for the
// toolbar's look. A command that a later version completes is "pending":
// present, disabled, and its status tip says why.
//
// User-interface thread only.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>
#include <vector>

class QMenu;

namespace platform {

struct CommandUpdate {
  bool enabled = true;
  bool checked = false;
};

class CommandTarget {
 public:
  using Handler = std::function<void()>;
  using Updater = std::function<void(CommandUpdate&)>;

  void oncommand(int id, Handler run, Updater update = {});
  bool handles(int id) const { return entries_.count(id) != 0; }
  // Fills `state` and returns true when this target handles `id`.
  bool update(int id, CommandUpdate& state) const;
  void run(int id) const;

 private:
  struct Entry {
    Handler run;
    Updater update;
  };
  std::map<int, Entry> entries_;
};

class CommandRouter : public QObject {
  Q_OBJECT
 public:
  explicit CommandRouter(QObject* parent = nullptr);
  ~CommandRouter() override;

  // The targets to ask, in order; called for every update and run.
  void settargets(std::function<std::vector<const CommandTarget*>()> targets);

  // The action of `id`, made on first use. `text` may carry a key after a
  // tab ("&New Game\tCtrl+N"); that part is dropped: the key shown is the
  // one the action really owns (`key`). A checkable action shows a tick.
  QAction* addaction(int id, const QString& text, const QKeySequence& key = {},
                     bool checkable = false);
  QAction* action(int id) const;
  int idof(const QAction* action) const;
  const std::map<int, QAction*>& actions() const { return actions_; }

  // Marks a command as completed by a later version: disabled, with `why`
  // as its status tip.
  void setpending(int id, const QString& why);
  bool ispending(int id) const { return pending_.count(id) != 0; }

  CommandUpdate state(int id) const;
  void updateaction(int id);
  void updateall();
  // Updates the menu's actions each time it is about to show.
  void watchmenu(QMenu* menu);
  // Runs the command when its update handler allows it; false otherwise.
  bool run(int id);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<std::vector<const CommandTarget*>()> targets_;
  std::map<int, QAction*> actions_;
  std::map<int, QString> pending_;
  QTimer refresh_;
};

// The menu text without the key hint after a tab.
QString menutext(const QString& text);

}  // namespace platform
