/*
 * Builds the frame window: its menus, shortcuts and toolbar come from the static tables below and
 * are turned into actions by the command router, and each open document gets a sub-window of the
 * central multiple-document area. `windows_` maps document ids to those sub-windows; the document
 * manager's added, closing and reopened signals create, remove and activate them. Each change of
 * the active window rebuilds the menu bar from the active document's template, merges in the
 * frame's own menus and adds a Window menu. The frame's placement is read from and written to the
 * settings, and closing the frame closes every document first.
 */
#include "app/mainframe.h"

#include "app/application.h"
#include "app/servercommands.h"
#include "editors/windows/patterneditor.h"
#include "gamewindow/commandtable.h"
#include "platform/qt/commandids.h"
#include "platform/qt/folders.h"
#include "platform/qt/uiservice.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPainter>
#include <QPainterPath>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

namespace app {

namespace cmd = platform::command;

namespace {

// A document window's close box closes its document, with the document's
// own questions (save changes, resign a running server game); the window
// goes when the document does. The close runs after the close event, so
// the window is never deleted inside its own event.
class documentcloser : public QObject {
 public:
  // Parented to the sub-window it filters, so the filter goes away with the window.
  documentcloser(platform::DocumentManager& documents, int id, QObject* parent)
      : QObject(parent), documents_(documents), id_(id) {}

 protected:
  // Only close events are taken; returning true after ignoring the event keeps the sub-window from
  // closing itself, so whether it goes is left to the document manager.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    event->ignore();
    // Queued, so it runs after the close event has returned; if the document refuses to close (the
    // user cancels a question), the window simply stays, and if it closes, the manager's
    // documentclosing signal reaches removedocumentwindow.
    QMetaObject::invokeMethod(this, [this] { documents_.closedocument(id_); }, Qt::QueuedConnection);
    return true;
  }

 private:
  platform::DocumentManager& documents_;
  int id_;
};

}  // namespace

namespace {

// Values kept under "Show CMD": saveplacement writes one of these two, and showplaced treats only
// `shownormal` as normal, so any other value, zero included, shows the frame maximized.
constexpr int shownormal = 1;
constexpr int showmaximized = 3;
// Smallest restored window that is still usable.
constexpr int minimumedge = 100;
// A restored game window is never smaller than this: the status panel's
// texts and a readable board fit.
constexpr int minimumgamewidth = 640;
constexpr int minimumgameheight = 480;

// Shown in the status bar from construction on.
const QString idletext = QStringLiteral("For Help, press F1");

// Paints an icon for a command that has no style icon. The box is inset by 1.5 pixels, and the pen
// is a twelfth of its width but at least 1: at 16x15 the box is 13x12, the pen about 1.08 and the
// font 9 pixels (12 * 0.8 truncated); at 32x30 the box is 29x27 and the pen about 2.4.
QIcon drawnicon(int id, QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1.5, 1.5, -1.5, -1.5);
  const double w = box.width();
  const double h = box.height();
  painter.setPen(QPen(Qt::black, std::max(1.0, w / 12)));
  QFont font = painter.font();
  font.setPixelSize(static_cast<int>(h * 0.8));
  font.setBold(true);
  painter.setFont(font);
  switch (id) {
    case cmd::print:
      painter.setBrush(Qt::white);
      // Three stacked rectangles: paper above, the printer's body, paper coming out below.
      painter.drawRect(QRectF(box.left() + w * 0.2, box.top(), w * 0.6, h * 0.4));
      painter.setBrush(Qt::lightGray);
      painter.drawRect(QRectF(box.left(), box.top() + h * 0.35, w, h * 0.45));
      painter.setBrush(Qt::white);
      painter.drawRect(QRectF(box.left() + w * 0.2, box.top() + h * 0.65, w * 0.6, h * 0.35));
      break;
    case cmd::pass:
      painter.drawText(box, Qt::AlignCenter, QStringLiteral("P"));
      break;
    case cmd::marknumbers:
      painter.drawText(box, Qt::AlignCenter, QStringLiteral("1"));
      break;
    case cmd::marktext:
      painter.drawText(box, Qt::AlignCenter, QStringLiteral("A"));
      break;
    case cmd::marktriangle: {
      QPainterPath path;
      path.moveTo(box.center().x(), box.top());
      path.lineTo(box.right(), box.bottom());
      path.lineTo(box.left(), box.bottom());
      path.closeSubpath();
      painter.drawPath(path);
      break;
    }
    case cmd::marksquare:
      painter.drawRect(box.adjusted(w * 0.1, h * 0.1, -w * 0.1, -h * 0.1));
      break;
    case cmd::allowchanges:
      painter.setBrush(Qt::black);
      painter.drawEllipse(box.adjusted(w * 0.1, h * 0.1, -w * 0.1, -h * 0.1));
      break;
    // Any id without a drawing of its own shows a question mark.
    default:
      painter.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
      break;
  }
  return QIcon(pixmap);
}

// Standard style icons for the listed commands; every other id falls through to drawnicon at the
// toolbar's size.
QIcon toolbaricon(int id, QSize size, const QStyle& style) {
  switch (id) {
    case cmd::newgame: return style.standardIcon(QStyle::SP_FileIcon);
    case cmd::open: return style.standardIcon(QStyle::SP_DialogOpenButton);
    case cmd::save: return style.standardIcon(QStyle::SP_DialogSaveButton);
    case cmd::gotostart: return style.standardIcon(QStyle::SP_MediaSkipBackward);
    case cmd::back10: return style.standardIcon(QStyle::SP_MediaSeekBackward);
    case cmd::back1: return style.standardIcon(QStyle::SP_ArrowBack);
    // The arrows of their keys: Next Variation is Up, Variation is Down.
    case cmd::nextvariation: return style.standardIcon(QStyle::SP_ArrowUp);
    case cmd::variation: return style.standardIcon(QStyle::SP_ArrowDown);
    case cmd::ahead1: return style.standardIcon(QStyle::SP_ArrowForward);
    case cmd::ahead10: return style.standardIcon(QStyle::SP_MediaSeekForward);
    case cmd::gotoend: return style.standardIcon(QStyle::SP_MediaSkipForward);
    case cmd::deletelastmove: return style.standardIcon(QStyle::SP_TrashIcon);
    case cmd::gameinformation: return style.standardIcon(QStyle::SP_FileDialogInfoView);
    case cmd::nextproblem: return style.standardIcon(QStyle::SP_ArrowRight);
    case cmd::helptopics: return style.standardIcon(QStyle::SP_DialogHelpButton);
    default: return drawnicon(id, size);
  }
}

// Tooltips of the toolbar's commands.
QString tooltip(int id) {
  // Built once, on first use; an id missing from the map gets an empty tooltip.
  static const std::map<int, const char*> tips{
      {cmd::newgame, "Create New Game"},       {cmd::open, "Open"},
      {cmd::save, "Save"},                     {cmd::print, "Print"},
      {cmd::gotostart, "Go to the start"},     {cmd::back10, "Back 10 moves"},
      {cmd::back1, "Back one move"},           {cmd::nextvariation, "Next variation"},
      {cmd::variation, "Variation"},           {cmd::ahead1, "Ahead one move"},
      {cmd::ahead10, "Ahead 10 moves"},        {cmd::gotoend, "Go to the end"},
      {cmd::deletelastmove, "Delete last move"}, {cmd::pass, "Pass"},
      {cmd::gameinformation, "Game information"}, {cmd::allowchanges, "Allow changes"},
      {cmd::marknumbers, "Mark move numbers"}, {cmd::marktext, "Mark text"},
      {cmd::marktriangle, "Mark triangle"},    {cmd::marksquare, "Mark square"},
      {cmd::nextproblem, "Next problem"},      {cmd::helptopics, "Help Topics"},
  };
  const auto found = tips.find(id);
  return found == tips.end() ? QString() : QString::fromLatin1(found->second);
}

}  // namespace

// The pattern editor has no document template; this command opens it.
constexpr int patterneditorcommand = 33030;

// Each popup is a title with entries of id, text and optional checkable flag. Id 0 marks a
// separator and `recentfile` is a placeholder that addframemenus expands into the recent-file
// list. Text after a tab is the shortcut text shown in the menu.
const std::vector<menupopup>& framemenu() {
  static const std::vector<menupopup> menu{
      {"&File",
       {{cmd::newgame, "&New Game\tCtrl+N"},
        {cmd::restoregame, "&Open saved Game...\tCtrl+O"},
        {cmd::viewprogame, "&View Pro/Commented Game...\tCtrl+V"},
        {cmd::changeuser, "Change &User ..."},
        {cmd::solveproblems, "Solve &Go Problems..."},
        {cmd::editproblems, "&Edit File of Go Problems..."},
        {cmd::newproblemfile, "Create New Problem &File ..."},
        {cmd::studyjoseki, "Study &Joseki"},
        {cmd::studyfuseki, "Study F&useki"},
        {patterneditorcommand, "Pattern Database Editor..."},
        {0, nullptr},
        {cmd::printsetup, "P&rint Setup..."},
        {0, nullptr},
        {cmd::recentfile, "Recent File"},
        {0, nullptr},
        {cmd::exitwithoutsaving, "Exit Without Sa&ving"},
        {cmd::exit, "E&xit"}}},
      {"&View",
       {{cmd::toolbar, "&Toolbar", true},
        {cmd::statusbar, "&Status Bar", true},
        {cmd::splashscreen, "S&plash Screen", true},
        {cmd::console, "Internet C&onsole", true},
        {cmd::debugconsole, "Internet Debug Console", true}}},
      {"&Sound",
       {{cmd::stoneclick, "&Stone Click", true},
        {cmd::stonecaptures, "Stone &Captures", true},
        {cmd::passsound, "&Pass Sound", true},
        {cmd::illegalmove, "&Illegal Move", true},
        {cmd::badguess, "&Bad Guess", true},
        {cmd::matchrequest, "Internet Match &Request", true}}},
      {"&Internet",
       {{cmd::connect, "&Connect..."},
        {cmd::disconnect, "&Disconnect"},
        {cmd::helpregister, "Help Register"},
        {cmd::who, "&Who is Connected? ..."},
        {cmd::showgames, "Show &games"},
        {cmd::mystats, "Show M&y Stats ..."},
        {cmd::savedgames, "Sa&ved Games ..."},
        {cmd::match, "&Match ..."},
        {cmd::computerplays, "Computer &Plays", true}}},
      {"Updates",
       {{cmd::updateproblems, "Update Go Problems"},
        {cmd::checkupdate, "Check for Program Update"},
        {cmd::autoupdate, "Enable Auto-Update Checking", true},
        {cmd::installdata, "Install Full Program data"},
        {0, nullptr},
        {cmd::updateaddress, "Set Update &Address..."}}},
      {"&Help",
       {{cmd::helptopics, "Help Topics"},
        {cmd::tutorial, "Go Tutorial"},
        {0, nullptr},
        {cmd::about, "&About ..."}}},
  };
  return menu;
}

// The first sequence of each entry becomes the action's primary shortcut in buildaccelerators,
// which reads `front()`, so no entry may have an empty list.
const std::vector<accelerator>& frameaccelerators() {
  static const std::vector<accelerator> keys{
      {cmd::newgame, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
      {cmd::open, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
      {cmd::save, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
      {cmd::print, {QKeySequence(Qt::CTRL | Qt::Key_P)}},
      {cmd::gotomove, {QKeySequence(Qt::CTRL | Qt::Key_G)}},
      {cmd::whylastmove, {QKeySequence(Qt::Key_F4)}},
      {cmd::hint, {QKeySequence(Qt::Key_F5)}},
      {cmd::moveideas, {QKeySequence(Qt::Key_F6)}},
      {cmd::score, {QKeySequence(Qt::Key_F9)}},
      {cmd::copy, {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
      {cmd::cut, {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}},
      {cmd::paste, {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}},
      {cmd::undo, {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}},
      {cmd::help, {QKeySequence(Qt::Key_F1)}},
      {cmd::contexthelp, {QKeySequence(Qt::CTRL | Qt::Key_F1)}},
      {cmd::previouspane, {QKeySequence(Qt::SHIFT | Qt::Key_F6)}},
  };
  return keys;
}

// Built once, on the first call: the frame's file commands, a separator, the game windows'
// commands, another separator and help; 0 stands for a separator.
const std::vector<int>& toolbarentries() {
  // The game windows' part comes from their command table.
  static const std::vector<int> entries = [] {
    std::vector<int> all{cmd::newgame, cmd::open, cmd::save, cmd::print, 0};
    const std::vector<int>& game = gamewindow::toolbarcommands();
    all.insert(all.end(), game.begin(), game.end());
    all.push_back(0);
    all.push_back(cmd::helptopics);
    return all;
  }();
  return entries;
}

// Commands are bound before any action is built; the status bar's visibility comes from the
// "Status bar" setting, any nonzero value showing it.
CMainFrame::CMainFrame(platform::CommandRouter& router, platform::DocumentManager& documents,
                       platform::Settings& settings, int screenheight)
    : router_(router), documents_(documents), settings_(settings) {
  setObjectName(QStringLiteral("mainframe"));
  mdi_ = new QMdiArea(this);
  mdi_->setViewMode(QMdiArea::SubWindowView);
  setCentralWidget(mdi_);
  bindcommands();
  buildaccelerators();
  buildframemenus();
  buildtoolbar(screenheight);
  statusBar()->showMessage(idletext);
  statusBar()->setVisible(settings_[platform::IntName("Status bar")] != 0);
  // Every change of active sub-window replaces the menu bar and the frame's title.
  connect(mdi_, &QMdiArea::subWindowActivated, this, [this] {
    rebuildmenus();
    updatetitle();
  });
  connect(&documents_, &platform::DocumentManager::documentadded, this,
          &CMainFrame::adddocumentwindow);
  connect(&documents_, &platform::DocumentManager::documentclosing, this,
          &CMainFrame::removedocumentwindow);
  // A document opened again gets its existing window brought forward instead of a second one.
  connect(&documents_, &platform::DocumentManager::documentreopened, this, [this](platform::Document* document) {
    const auto found = windows_.find(document->id());
    if (found != windows_.end()) activatewindow(found->second);
  });
  updatetitle();
}

// Disconnecting here keeps signals from the area and its sub-windows, emitted while they are torn
// down after this object, from running the frame's handlers on a half-destroyed frame.
CMainFrame::~CMainFrame() {
  // The area's children go after this object; their signals must not reach it.
  disconnect(mdi_, nullptr, this, nullptr);
  for (QMdiSubWindow* window : mdi_->findChildren<QMdiSubWindow*>()) disconnect(window, nullptr, this, nullptr);
}

// The two settings toggles write the settings file at once; their update handlers report the
// checked state from the same values.
void CMainFrame::bindcommands() {
  platform::Settings& s = settings_;
  commands_.oncommand(
      cmd::splashscreen,
      [&s] {
        // A reference into the settings, so the toggle changes the stored value in place: any
        // nonzero value becomes 0, and 0 becomes 1.
        int& value = s[platform::IntName("View splash")];
        value = value ? 0 : 1;
        platform::writesettings();
      },
      [&s](platform::CommandUpdate& u) { u.checked = s[platform::IntName("View splash")] != 0; });
  commands_.oncommand(
      cmd::statusbar,
      [this, &s] {
        int& value = s[platform::IntName("Status bar")];
        value = value ? 0 : 1;
        platform::writesettings();
        statusBar()->setVisible(value != 0);
      },
      [&s](platform::CommandUpdate& u) { u.checked = s[platform::IntName("Status bar")] != 0; });
  commands_.oncommand(
      cmd::toolbar, [this] { toolbar_->setVisible(!toolbar_->isVisible()); },
      [this](platform::CommandUpdate& u) { u.checked = toolbar_ && toolbar_->isVisible(); });
  commands_.oncommand(cmd::exit, [this] { close(); });
  commands_.oncommand(patterneditorcommand, [this] {
    // If the editor does not open, nothing more happens.
    if (editors::PatternEditor* editor = editors::openpatterneditor(this)) {
      // A saved database goes to the engine at once.
      editor->reload = [] {
        if (CParloApp* application = theapp()) {
          if (engineservice::service* engine = application->engine()) engine->Loadpatterns();
        }
      };
    }
  });
  commands_.oncommand(cmd::exitwithoutsaving, [this] {
    // Sets the flag first, then takes the same close path as Exit.
    platform::setexitwithoutsaving(true);
    close();
  });
  auto openmanual = [] {
    platform::ui().openurl(
        QUrl::fromLocalFile(platform::folders().program + QStringLiteral("help/tuvo.html")));
  };
  // All three help commands open the same local manual under the program folder.
  for (int id : {cmd::helptopics, cmd::help, cmd::contexthelp}) commands_.oncommand(id, openmanual);
}

void CMainFrame::buildaccelerators() {
  for (const accelerator& key : frameaccelerators()) {
    // The action is added to the frame itself, so its shortcuts work whatever menus the bar shows;
    // it gets every sequence of the entry, not only the first.
    QAction* action = router_.addaction(key.id, QString(), key.keys.front());
    action->setShortcuts(QList<QKeySequence>(key.keys.begin(), key.keys.end()));
    addAction(action);
  }
}

void CMainFrame::buildframemenus() {
  // Frame menus alone, with no window menus and no Window menu.
  menuBar()->clear();
  addframemenus();
}

// Adds the frame's own menus to the bar. A window's menus come first; a
// frame menu of the same title is merged into the window's (after a
// separator, without the commands it already has), so the program's own
// commands (sounds, Internet, help, exit) stay reachable in every window.
void CMainFrame::addframemenus() {
  QMenuBar* bar = menuBar();
  for (const menupopup& popup : framemenu()) {
    const QString title = QString::fromLatin1(popup.title);
    QMenu* menu = nullptr;
    // Matching is on the exact title, mnemonic ampersand included; should several match, the last
    // one is used.
    for (QAction* top : bar->actions()) {
      if (top->menu() && top->text() == title) menu = top->menu();
    }
    const bool merging = menu != nullptr;
    if (!menu) {
      menu = bar->addMenu(title);
      // Only menus created here are handed to the router's watchmenu; a merged menu belongs to the
      // window's template.
      router_.watchmenu(menu);
    } else {
      menu->addSeparator();
    }
    bool separatorpending = false;
    for (const menuentry& entry : popup.entries) {
      if (entry.id == 0) {
        separatorpending = true;
        continue;
      }
      // When merging, a command the window's menu already holds is not added a second time.
      if (merging && router_.action(entry.id) && menu->actions().contains(router_.action(entry.id))) {
        continue;
      }
      // A pending separator is added only before a real entry, never at a menu's start or after
      // another separator, so a trailing separator in a popup is dropped.
      if (separatorpending && !menu->actions().isEmpty() && !menu->actions().last()->isSeparator()) {
        menu->addSeparator();
      }
      separatorpending = false;
      if (entry.id == cmd::recentfile) {
        fillrecentfiles(menu);
      } else {
        menu->addAction(router_.addaction(entry.id, QString::fromLatin1(entry.text), {},
                                          entry.checkable));
      }
    }
  }
}

// An invisible separator serves as the fixed insertion point for the list. Each refill first
// removes every action with ids from `recentfile` up to `recentfile + capacity - 1`, then inserts
// the current files before the marker: two files give "&1 a.go" and "&2 b.sgf" under `recentfile`
// and `recentfile + 1`, with the full path as status tip. With no files a single "Recent File"
// entry under the base id is shown. The list is refilled each time the menu is about to show.
void CMainFrame::fillrecentfiles(QMenu* menu) {
  QAction* marker = menu->addSeparator();
  marker->setVisible(false);
  auto refill = [this, menu, marker] {
    for (int i = 0; i < platform::RecentFiles::capacity; ++i) {
      if (QAction* old = router_.action(cmd::recentfile + i)) menu->removeAction(old);
    }
    const QStringList& files = documents_.recentfiles().files();
    if (files.isEmpty()) {
      QAction* none = router_.addaction(cmd::recentfile, QStringLiteral("Recent File"));
      menu->insertAction(marker, none);
      return;
    }
    for (int i = 0; i < files.size(); ++i) {
      const QString text = QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(files[i]).fileName());
      QAction* entry = router_.addaction(cmd::recentfile + i, text);
      entry->setStatusTip(files[i]);
      menu->insertAction(marker, entry);
      router_.updateaction(cmd::recentfile + i);
    }
  };
  refill();
  connect(menu, &QMenu::aboutToShow, this, refill);
}

void CMainFrame::buildtoolbar(int screenheight) {
  toolbar_ = addToolBar(QStringLiteral("Toolbar"));
  toolbar_->setObjectName(QStringLiteral("toolbar"));
  // 32x30 icons when the screen is at least `largetoolbarheight` tall, 16x15 otherwise; the drawn
  // icons are painted at the same size.
  const QSize size = screenheight >= largetoolbarheight ? QSize(32, 30) : QSize(16, 15);
  toolbar_->setIconSize(size);
  for (int id : toolbarentries()) {
    if (id == 0) {
      toolbar_->addSeparator();
      continue;
    }
    QAction* action = router_.addaction(id, QString());
    // An action that got no text elsewhere takes its tooltip as text.
    if (action->text().isEmpty()) action->setText(tooltip(id));
    action->setIcon(toolbaricon(id, size, *style()));
    // For commands the router reports as pending, the status tip is added to the tooltip on a
    // second line.
    action->setToolTip(router_.ispending(id) ? tooltip(id) + QStringLiteral("\n") + action->statusTip()
                                             : tooltip(id));
    toolbar_->addAction(action);
  }
}

// A linear search of `windows_` for the active sub-window; null when no window is active or the
// active one belongs to no known document.
platform::Document* CMainFrame::activedocument() const {
  QMdiSubWindow* active = mdi_->activeSubWindow();
  if (!active) return nullptr;
  for (const auto& [id, window] : windows_) {
    if (window == active) return documents_.find(id);
  }
  return nullptr;
}

// With a template that builds at least one menu, the bar is the template's menus, the frame's
// merged in, then the Window menu. Without a document, a template or any template menu, the bar
// falls back to the frame menus alone.
void CMainFrame::rebuildmenus() {
  platform::Document* document = activedocument();
  if (document && document->doctemplate()) {
    menuBar()->clear();
    document->doctemplate()->buildmenus(*menuBar(), router_);
    if (!menuBar()->actions().isEmpty()) {
      addframemenus();
      addwindowmenu();
      return;
    }
  }
  buildframemenus();
}

QString CMainFrame::wantedtitle() const {
  // The active window's own title: a problem set's or a tutor's may differ
  // from its document's file name.
  QMdiSubWindow* active = mdi_->activeSubWindow();
  const QString name = active ? active->windowTitle() : QString();
  // An active window titled "game1.go" gives "The Brovan - [game1.go]"; no active window or an
  // empty title gives the plain name.
  return name.isEmpty() ? QStringLiteral("The Brovan") : QStringLiteral("The Brovan - [%1]").arg(name);
}

void CMainFrame::updatetitle() {
  const QString wanted = wantedtitle();
  // The comparison ends the loop through changeEvent: setWindowTitle raises WindowTitleChange,
  // which calls updatetitle again, and that second call finds the title already right.
  if (windowTitle() != wanted) setWindowTitle(wanted);
}

void CMainFrame::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // A maximized window of the area writes its own title into the frame's
  // (and puts an old one back when it is restored); the frame names the
  // active window once, whatever the area did.
  if (event->type() == QEvent::WindowTitleChange) updatetitle();
}

void CMainFrame::adddocumentwindow(platform::Document* document) {
  // No template or no view means no sub-window; the document then has no entry in `windows_`.
  QWidget* view = document->doctemplate() ? document->doctemplate()->createview(*document) : nullptr;
  if (!view) return;
  QMdiSubWindow* window = mdi_->addSubWindow(view);
  // Closing never deletes the sub-window by itself; only removedocumentwindow does, with
  // deleteLater.
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  window->installEventFilter(new documentcloser(documents_, document->id(), window));
  window->setWindowTitle(document->title());
  windows_[document->id()] = window;
  // The sub-window's title follows the document's, and each title change renames the frame too.
  connect(document, &platform::Document::titlechanged, window, &QWidget::setWindowTitle);
  connect(window, &QWidget::windowTitleChanged, this, [this] { updatetitle(); });
  // Restored (the window's own restore button, or when another window
  // comes up maximized), a game window keeps a size its board and panel
  // fit in. (Sizing it before it is first maximized would keep the area
  // from maximizing it whole.)
  connect(window, &QMdiSubWindow::windowStateChanged, this,
          [this, window](Qt::WindowStates, Qt::WindowStates now) {
            if (now & (Qt::WindowMaximized | Qt::WindowMinimized)) return;
            // Resized only when one edge is below the game minimum: an 800x600 viewport gives
            // 600x450, raised to 640x480.
            const QSize wanted = restoredsize();
            if (window->width() < minimumgamewidth || window->height() < minimumgameheight) window->resize(wanted);
          });
  // A game window opens maximized in the frame, whatever path opened it;
  // its own layout sizes the left column's rows for that size.
  window->showMaximized();
  // The window may have become the active one inside addSubWindow, before
  // it was known here: its menus are built now.
  if (mdi_->activeSubWindow() == window) {
    rebuildmenus();
    updatetitle();
  }
}

// The entry is erased before the window is removed, and whether it was maximized is read before
// removal, while the window still reports it.
void CMainFrame::removedocumentwindow(platform::Document* document) {
  const auto found = windows_.find(document->id());
  if (found == windows_.end()) return;
  QMdiSubWindow* window = found->second;
  windows_.erase(found);
  const bool maximized = window->isMaximized();
  mdi_->removeSubWindow(window);
  // Deleted later, since this runs inside the document manager's signal, possibly while events for
  // the window are still queued.
  window->deleteLater();
  // The window that comes to the top takes the closed one's place.
  QMdiSubWindow* next = mdi_->activeSubWindow();
  if (!next && !mdi_->subWindowList(QMdiArea::ActivationHistoryOrder).isEmpty()) {
    // With no active window left, the most recently activated remaining one (the last in
    // activation-history order) is made active.
    next = mdi_->subWindowList(QMdiArea::ActivationHistoryOrder).last();
    mdi_->setActiveSubWindow(next);
  }
  if (next && maximized) next->showMaximized();
  rebuildmenus();
  updatetitle();
}

QSize CMainFrame::restoredsize() const {
  const QSize area = mdi_->viewport()->size();
  // Three quarters of the viewport on each edge, never below 640x480: a 1200x900 viewport gives
  // 900x675.
  return QSize(std::max(area.width() * 3 / 4, minimumgamewidth),
               std::max(area.height() * 3 / 4, minimumgameheight));
}

void CMainFrame::addwindowmenu() {
  // Before the Help menu, as the desktop's programs place it.
  QMenuBar* bar = menuBar();
  QAction* help = nullptr;
  for (QAction* top : bar->actions()) {
    if (top->menu() && top->text() == QLatin1String("&Help")) help = top;
  }
  // The bar's clear() leaves its menus alive; the last Window menu goes
  // once the event that rebuilt the bar is over.
  if (windowmenu_) windowmenu_->deleteLater();
  auto* menu = new QMenu(QStringLiteral("&Window"), bar);
  windowmenu_ = menu;
  menu->setObjectName(QStringLiteral("windowmenu"));
  // With no Help menu found, `help` is null and the menu is appended at the end of the bar.
  bar->insertMenu(help, menu);
  // Rebuilt each time the menu is about to show. Only the first nine windows get a mnemonic: the
  // tenth reads "10 title". Each entry holds a guarded pointer, so choosing a window that has
  // since been deleted does nothing, and the active window's entry is checked.
  auto fill = [this, menu] {
    menu->clear();
    menu->addAction(QStringLiteral("&Cascade"), mdi_, &QMdiArea::cascadeSubWindows);
    menu->addAction(QStringLiteral("&Tile"), mdi_, &QMdiArea::tileSubWindows);
    menu->addAction(QStringLiteral("&Maximize"), this, [this] {
      if (QMdiSubWindow* active = mdi_->activeSubWindow()) active->showMaximized();
    });
    menu->addSeparator();
    const QList<QMdiSubWindow*> list = mdi_->subWindowList(QMdiArea::CreationOrder);
    for (int i = 0; i < list.size(); ++i) {
      QMdiSubWindow* window = list[i];
      const QString text = i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(window->windowTitle())
                                 : QStringLiteral("%1 %2").arg(i + 1).arg(window->windowTitle());
      QAction* entry = menu->addAction(text, this, [this, window = QPointer<QMdiSubWindow>(window)] {
        if (window) activatewindow(window);
      });
      entry->setCheckable(true);
      entry->setChecked(window == mdi_->activeSubWindow());
    }
  };
  fill();
  connect(menu, &QMenu::aboutToShow, this, fill);
}

// If the previously active window was maximized, the new one is maximized too, and a minimized
// window is always brought back maximized; keyboard focus then goes to the window's widget.
void CMainFrame::activatewindow(QMdiSubWindow* window) {
  const QMdiSubWindow* previous = mdi_->activeSubWindow();
  const bool maximized = previous && previous->isMaximized();
  mdi_->setActiveSubWindow(window);
  if (maximized || window->isMinimized()) window->showMaximized();
  window->widget()->setFocus();
}

// The saved corners become a size: left 50 and right 850 give width 800. The geometry is applied
// only when both edges are at least `minimumedge`, so unset (zero) settings leave the default
// placement.
void CMainFrame::showplaced() {
  const int show = settings_[platform::IntName("Show CMD")];
  const int left = settings_[platform::IntName("Window left")];
  const int top = settings_[platform::IntName("Window top")];
  const int width = settings_[platform::IntName("Window right")] - left;
  const int height = settings_[platform::IntName("Window bottom")] - top;
  if (width >= minimumedge && height >= minimumedge) setGeometry(left, top, width, height);
  if (show == shownormal) {
    showNormal();
  } else {
    showMaximized();
  }
}

// Nothing is saved while minimized. A maximized frame stores its normal geometry, so the restored
// size survives. Right and bottom are stored as left + width and top + height, which showplaced
// subtracts back out.
void CMainFrame::saveplacement() {
  if (isMinimized()) return;
  settings_[platform::IntName("Show CMD")] = isMaximized() ? showmaximized : shownormal;
  platform::writesettings();
  const QRect normal = isMaximized() ? normalGeometry() : geometry();
  if (!normal.isValid()) return;
  settings_[platform::IntName("Window top")] = normal.top();
  settings_[platform::IntName("Window bottom")] = normal.top() + normal.height();
  settings_[platform::IntName("Window left")] = normal.left();
  settings_[platform::IntName("Window right")] = normal.left() + normal.width();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // The placement is saved even when a document then refuses to close and the close is cancelled.
  saveplacement();
  if (!documents_.closeall()) {
    event->ignore();
    return;
  }
  // The server commands hear of the closing only once every document has agreed to close.
  if (servercommands* server = servercommands::of(this)) server->frameclosing();
  event->accept();
}

}  // namespace app
