// The program's one top-level window: a QMainWindow around a QMdiArea
// that holds the game windows, with the frame's menus (or the active game
// window's), the toolbar (small or large buttons by screen height) and the
// status bar.
//
// Closing it (the window's close button, "E&xit" or "Exit Without
// Sa&ving") saves its placement unless it is minimized, then asks each
// game window to save; it stays open when one refuses.
//
// User-interface thread only.
#pragma once

#include "platform/qt/commands.h"
#include "platform/qt/documents.h"
#include "platform/qt/gosettings.h"

#include <QMainWindow>
#include <QMenu>
#include <QPointer>

#include <map>

class QMdiArea;
class QMdiSubWindow;
class QToolBar;
class QLabel;

namespace app {

// One entry of a menu: a command, a separator (id 0) or the recent files.
struct menuentry {
  int id;
  const char* text;
  bool checkable = false;
};

struct menupopup {
  const char* title;
  std::vector<menuentry> entries;
};

// The frame's menu, as shown while no game window is open.
const std::vector<menupopup>& framemenu();

// The frame's keys, each owned by exactly one command.
struct accelerator {
  int id;
  std::vector<QKeySequence> keys;
};
const std::vector<accelerator>& frameaccelerators();

// The toolbar's commands in order; 0 is a separator.
const std::vector<int>& toolbarentries();

// Screens this high or higher get the large toolbar buttons.
inline constexpr int largetoolbarheight = 1200;

class CMainFrame : public QMainWindow {
  Q_OBJECT
 public:
  CMainFrame(platform::CommandRouter& router, platform::DocumentManager& documents,
             platform::Settings& settings, int screenheight);
  ~CMainFrame() override;

  platform::CommandTarget& commands() { return commands_; }
  const platform::CommandTarget& commands() const { return commands_; }
  QToolBar* toolbar() const { return toolbar_; }
  QMdiArea* mdiarea() const { return mdi_; }
  platform::DocumentManager& documents() { return documents_; }
  // The document of the active game window, or null.
  platform::Document* activedocument() const;

  // Shows the window as "Show CMD" and the saved rectangle ask: 1 normal
  // at the saved rectangle, 3 maximized; any other stored value counts as 3.
  void showplaced();
  // Stores "Show CMD" and the normal rectangle unless minimized.
  void saveplacement();

  // Rebuilds the menu bar for the active window.
  void rebuildmenus();
  // "The Brovan", or "The Brovan - [title]" of the active game window.
  QString wantedtitle() const;
  // Brings a game window to the top, maximized when the one on top was.
  void activatewindow(QMdiSubWindow* window);
  // The size of a game window that is not maximized.
  QSize restoredsize() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void buildframemenus();
  void addframemenus();
  void buildtoolbar(int screenheight);
  void buildaccelerators();
  void bindcommands();
  void adddocumentwindow(platform::Document* document);
  void removedocumentwindow(platform::Document* document);
  void updatetitle();
  // The "&Window" menu of the game windows: arrange them, or pick one.
  void addwindowmenu();
  void fillrecentfiles(QMenu* menu);

  platform::CommandRouter& router_;
  platform::DocumentManager& documents_;
  platform::Settings& settings_;
  platform::CommandTarget commands_;
  QMdiArea* mdi_;
  QToolBar* toolbar_ = nullptr;
  std::map<int, QMdiSubWindow*> windows_;
  QPointer<QMenu> windowmenu_;
};

}  // namespace app
