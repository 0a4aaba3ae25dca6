/*
 * Connects the game logic to the Qt program. It copies GameSettings to and from the platform
 * settings store through field tables, and wraps a GameDocument in a platform document that
 * handles new, open and save. It also builds the window that shows a game and fills the table of
 * document kinds. gamewindowkinds installs the message, question, dialog and settings-writer
 * hooks. Each new or opened document reloads the shared record first. Each GameWindow registers
 * with its GameDocument and unregisters when destroyed, and all windows lay out from the shared
 * "View status" setting.
 */
#include "gamewindow/gamewindow.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "gamewindow/commandtable.h"
#include "gamewindow/gamesetup.h"
#include "gamewindow/graphicsdialog.h"
#include "gamewindow/messages.h"
#include "gamewindow/newgamedialog.h"
#include "gamewindow/problemset.h"
#include "platform/qt/appfonts.h"
#include "platform/qt/commandids.h"
#include "platform/qt/gosettings.h"
#include "platform/qt/panes.h"
#include "platform/qt/sounds.h"
#include "platform/qt/uiservice.h"
#include "records/filedispatch.h"

namespace gamewindow {

namespace cmd = platform::command;

namespace {

// The default asker is empty, and then dosave shows a file dialog. A set asker gets the suggested
// path and returns the chosen one, or empty to cancel.
SaveNameAsker& savenameasker() {
  static SaveNameAsker asker;
  return asker;
}

// Carriage returns of the program's texts become plain line ends.
QString paneText(const std::string& text) {
  // Only carriage returns are removed, so a CR LF pair becomes a single line feed.
  QString result = QString::fromStdString(text);
  result.remove(QLatin1Char('\r'));
  return result;
}

}  // namespace

// Returns the asker it replaces, so a caller can put it back.
SaveNameAsker setsavenameasker(SaveNameAsker asker) {
  return std::exchange(savenameasker(), std::move(asker));
}

bool viewstatus() { return platform::gosettings()[platform::IntName("View status")] != 0; }

// Flips the stored 0/1 value and writes the store. Then it lays out every GameWindow among the
// application's widgets, since applylayout reads the setting itself.
void togglestatuswindows() {
  int& value = platform::gosettings()[platform::IntName("View status")];
  value = value ? 0 : 1;
  platform::writesettings();
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* window = qobject_cast<GameWindow*>(widget)) window->applylayout();
  }
}

// The board is square at the window's height unless that exceeds two thirds of the width. 900x600
// gives 600, 900x700 gives 2*900/3 = 600, and 1200x600 gives 600.
int boardwidthfor(int width, int height) { return 3 * height > 2 * width ? 2 * width / 3 : height; }

// ---- Settings ---------------------------------------------------------------

namespace {

// One table is the source of both directions of the settings' mapping.
struct IntField {
  platform::IntName name;
  // A pointer to member, so one row both reads and writes the field through s.*member.
  int GameSettings::*member;
};
struct FlagField {
  platform::IntName name;
  bool GameSettings::*member;
};
struct TextField {
  platform::TextName name;
  std::string GameSettings::*member;
};

// Load and store walk the same rows, so a new int setting needs only a row here, with its key
// spelled as the store has it.
const IntField intfields[] = {
    {"Board size", &GameSettings::boardsize},
    {"Handicap", &GameSettings::handicap},
    {"Komi", &GameSettings::komi},
    {"Rules", &GameSettings::rules},
    {"Computer plays", &GameSettings::computerplays},
    {"Playing level black", &GameSettings::levelblack},
    {"Playing level white", &GameSettings::levelwhite},
    {"Threads", &GameSettings::threads},
    {"Max Memory", &GameSettings::maxmemory},
    {"Suggestions", &GameSettings::suggestions},
    {"Flatness", &GameSettings::flatness},
    {"Black color", &GameSettings::blackcolor},
    {"White color", &GameSettings::whitecolor},
    {"Shadow", &GameSettings::shadow},
    {"GTP white", &GameSettings::gtpwhite},
    {"GTP black", &GameSettings::gtpblack},
    {"Black OT stones", &GameSettings::blackotstones},
    {"White OT stones", &GameSettings::whiteotstones},
    {"Black OT periods", &GameSettings::blackotperiods},
    {"White OT periods", &GameSettings::whiteotperiods},
};

// Flags are ints in the store: any nonzero value loads as true, and true stores as 1.
const FlagField flagfields[] = {
    {"Free handicap", &GameSettings::freehandicap},
    {"Randomize moves", &GameSettings::randomize},
    {"Beep for", &GameSettings::beepfor},
    {"Show Lookahead", &GameSettings::showlookahead},
    {"Show search stats", &GameSettings::showsearchstats},
    {"Allow resign", &GameSettings::allowresign},
    {"Enable sugs", &GameSettings::enablesugs},
    {"View coords", &GameSettings::viewcoords},
    {"View all move numbers", &GameSettings::viewallmovenumbers},
    {"View joseki move numbers", &GameSettings::viewjosekimovenumbers},
    {"Wide lines", &GameSettings::widelines},
    {"Clamshell", &GameSettings::clamshell},
    {"Pass sound", &GameSettings::passsound},
    {"Stone Click", &GameSettings::stoneclick},
    {"Stone Capture", &GameSettings::stonecapture},
    {"Illegal sound", &GameSettings::illegalsound},
    {"Bad Guess Sound", &GameSettings::badguesssound},
};

const TextField textfields[] = {
    {"White base time", &GameSettings::whitebasetime},
    {"Black base time", &GameSettings::blackbasetime},
    {"White OT time", &GameSettings::whiteottime},
    {"Black OT time", &GameSettings::blackottime},
    {"Save directory", &GameSettings::savedirectory},
};

// Index i is program slot i, matching gtpfolder[i] and gtpcommand[i].
const platform::TextName gtpfolders[3] = {"GTP folder 0", "GTP folder 1", "GTP folder 2"};
const platform::TextName gtpcommands[3] = {"GTP command 0", "GTP command 1", "GTP command 2"};

}  // namespace

// Overwrites the whole shared record, profile fields included, so changes made in memory and not
// yet stored are replaced. New and open call this first, so each document starts from the store.
void loadprogramsettings() {
  const platform::Settings& p = platform::gosettings();
  GameSettings& s = gamesettings();
  for (const IntField& f : intfields) s.*f.member = p[f.name];
  for (const FlagField& f : flagfields) s.*f.member = p[f.name] != 0;
  for (const TextField& f : textfields) s.*f.member = p.text(f.name);
  for (int i = 0; i < 3; ++i) {
    s.gtpfolder[i] = p.text(gtpfolders[i]);
    s.gtpcommand[i] = p.text(gtpcommands[i]);
  }
  const platform::userprofile& user = p.currentprofile();
  s.username = user.name;
  s.rating = user.rank;
  s.profileranked = user.ranked != 0;
  s.profilesetup = user.setup != 0;
}

// Writes every table row back, then the profile's rank and two flags, and ends by writing the
// store out. The user name is read on load but not written here.
void storeprogramsettings() {
  platform::Settings& p = platform::gosettings();
  const GameSettings& s = gamesettings();
  for (const IntField& f : intfields) p[f.name] = s.*f.member;
  for (const FlagField& f : flagfields) p[f.name] = s.*f.member ? 1 : 0;
  for (const TextField& f : textfields) p.settext(f.name, s.*f.member);
  for (int i = 0; i < 3; ++i) {
    p.settext(gtpfolders[i], s.gtpfolder[i]);
    p.settext(gtpcommands[i], s.gtpcommand[i]);
  }
  p.currentprofile().ranked = s.profileranked;
  p.currentprofile().setup = s.profilesetup;
  p.currentprofile().rank = s.rating;
  platform::writesettings();
}

// ---- Document ---------------------------------------------------------------------

GameWindowDocument::GameWindowDocument(EngineLink* engine, QString newkind)
    : engine_(engine),
      newkind_(newkind.toLower()),
      game_(std::make_unique<GameDocument>(engine, nullptr, static_cast<documentid>(id()))) {
  // The platform document's modified flag follows the game's whenever the game reports a change.
  connect(game_.get(), &GameDocument::changed, this, [this] { setmodified(game_->modified()); });
  bindcommands();
}

GameWindowDocument::~GameWindowDocument() = default;

void GameWindowDocument::bindcommands() {
  // The game's own commands are bound first; the window-level commands below are added after them.
  bindgamecommands(commands(), *game_);
  // The computer's colour: 0 black, 1 white, 2 neither, 3 both.
  const std::pair<int, int> colours[] = {{cmd::computerblack, 0},
                                         {cmd::computerwhite, 1},
                                         {cmd::computerneither, 2},
                                         {cmd::computerboth, 3}};
  // colour = colour copies the binding into each lambda, since C++17 lambdas cannot capture a
  // structured binding. The choice is disabled in ranked games, and the item matching the
  // computer's current colour is checked.
  for (const auto& [id, colour] : colours) {
    commands().oncommand(id, [this, colour = colour] { game_->computerplays(colour); },
                         [this, colour = colour](platform::CommandUpdate& u) {
                           u.enabled = !game_->ranked();
                           u.checked = game_->computercolour() == colour;
                         });
  }
  commands().oncommand(
      cmd::gamestatuswindows, [] { togglestatuswindows(); },
      [](platform::CommandUpdate& u) { u.checked = viewstatus(); });
  // The library editor asks for a name at every save: its file may be
  // written as library text or as a game record.
  commands().oncommand(cmd::save, [this] { dosave(game_->kind() == 4 ? QString() : path()); });
  // Save As always asks, by passing an empty path.
  commands().oncommand(cmd::saveas, [this] { dosave(QString()); });
}

void GameWindowDocument::setpathname(const QString& path) {
  // Only games take a file name; problem sets and tutors keep their titles.
  const int kind = game_->kind();
  if (kind == 0 || kind == 5) setpath(path);
}

bool GameWindowDocument::newdocument() {
  // Settings are reloaded first so any dialog starts from stored values. newkind_ was lowercased
  // in the constructor, so ".JOS" and ".jos" take the same branch.
  loadprogramsettings();
  if (newkind_.startsWith(QLatin1String(".prb"))) return newproblemset();
  if (newkind_.startsWith(QLatin1String(".glb")) || newkind_.startsWith(QLatin1String(".jos"))) {
    const bool joseki = newkind_.startsWith(QLatin1String(".jos"));
    // Tutors skip the New Game dialog: 3 starts the joseki tutor and 1 the fuseki tutor. A failed
    // start gives no document.
    if (!game_->newtutor(joseki ? 3 : 1)) return false;
    settitle(joseki ? QStringLiteral("Joseki Tutor") : QStringLiteral("Fuseki Tutor"));
    setmodified(false);
    return true;
  }
  GameSettings& s = gamesettings();
  // The dialog is seeded from the shared record plus the modem flag, which lives in the store and
  // not in GameSettings.
  NewGameChoices choices = choicesfromsettings(s);
  platform::Settings& stored = platform::gosettings();
  choices.modem = stored[platform::IntName("Two Player by Modem")] != 0;
  const QString caption = QStringLiteral("New game for %1.  Your rank is %2")
                              .arg(QString::fromStdString(s.username), QString::fromStdString(ranktext(s.rating)));
  NewGameDialog dialog(choices, s.rating, caption);
  if (rundialog(dialog) != QDialog::Accepted) return false;
  // The modem choice goes into the store before the game starts, so it is kept even if newgame
  // fails. storeprogramsettings runs only on success and writes the other choices and the store
  // out.
  stored[platform::IntName("Two Player by Modem")] = dialog.choices().modem ? 1 : 0;
  if (!game_->newgame(dialog.choices())) return false;
  storeprogramsettings();
  setmodified(false);
  return true;
}

bool GameWindowDocument::opendocument(const QString& path) {
  loadprogramsettings();
  // A .prb path in any letter case opens a problem set. Anything else goes to the game document,
  // whose kind then decides the path and title.
  if (path.endsWith(QLatin1String(".prb"), Qt::CaseInsensitive)) return openproblems(path);
  if (!game_->opengamefile(path.toStdString())) return false;
  setpathname(path);
  // The library editor keeps its own title whatever file it shows.
  if (game_->kind() == 4) fixtitle(QStringLiteral("Joseki Editor"));
  setmodified(false);
  return true;
}

bool GameWindowDocument::savemodified() {
  // The game's own check runs first and short-circuits, so the base class's save prompt appears
  // only when the game allows closing.
  return game_->mayclose() && platform::Document::savemodified();
}

bool GameWindowDocument::savebeforeclose() {
  // An untitled game (and the library editor, whose file may change form)
  // asks for a name, as Save does.
  return dosave(game_->kind() == 4 ? QString() : path());
}

bool GameWindowDocument::savedocument(const QString& path) {
  const bool written = game_->save(path.toStdString());
  // Only a successful write clears the modified flag and announces the path through saved.
  if (written) {
    setmodified(false);
    emit saved(path);
  }
  return written;
}

bool GameWindowDocument::dosave(const QString& given) {
  QString path = given;
  // A given path is saved in place, with no dialog, no folder memory and no extension check.
  if (path.isEmpty()) {
    // A first save starts in the home folder.
    QString folder = QString::fromStdString(gamesettings().savedirectory);
    if (folder.isEmpty()) folder = QDir::homePath();
    // The library editor offers the file it was opened from.
    const QString suggested =
        game_->kind() == 4 && !this->path().isEmpty() ? this->path() : folder + QLatin1Char('/') + title();
    if (savenameasker()) {
      path = savenameasker()(suggested);
    } else {
      const bool library = game_->kind() == 4;
      QFileDialog dialog(nullptr, library ? QStringLiteral("Save Game Library As:") : QStringLiteral("Save Go File As:"));
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
      // A name typed without an extension is saved as SGF.
      dialog.setDefaultSuffix(QStringLiteral("sgf"));
      dialog.setNameFilters(library ? QStringList{QStringLiteral("Joseki library (*.jlb)"),
                                                  QStringLiteral("Game Library Files (*.fus)"),
                                                  QStringLiteral("SGF Go Files (*.sgf)"),
                                                  QStringLiteral("Ishi Go files (*.go)")}
                                    : QStringList{QStringLiteral("SGF Go Files (*.sgf)"),
                                                  QStringLiteral("Ishi Go files (*.go)")});
      dialog.selectFile(suggested);
      // A cancelled dialog, or one with no selection, leaves path empty and ends the save below.
      if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) path = dialog.selectedFiles().first();
    }
    if (path.isEmpty()) return false;
    const std::filesystem::path chosen(path.toStdString());
    // The chosen folder becomes the start of the next first save. Only the shared record changes,
    // and it reaches the store when the record is next stored.
    gamesettings().savedirectory = chosen.parent_path().string();
    // The extension is checked against what this kind can write, library or game; on a problem the
    // message is shown and nothing is written.
    const std::string problem = saveextensionproblem(path.toStdString(), game_->kind() == 4);
    if (!problem.empty()) {
      showmessage(problem);
      return false;
    }
  }
  if (!savedocument(path)) return false;
  // setpathname keeps the new path only for the kinds it accepts.
  setpathname(path);
  return true;
}

// ---- Frame --------------------------------------------------------------------

GameWindow::GameWindow(GameDocument& document, QWidget* parent)
    : QWidget(parent), document_(document), alive_(&document) {
  auto* layout = new QVBoxLayout(this);
  // Zero margins let the splitter fill the whole window.
  layout->setContentsMargins(0, 0, 0, 0);
  main_ = new QSplitter(Qt::Horizontal, this);
  // left_ holds the status panel and the two text panes; applylayout sets their three heights.
  left_ = new platform::leftsplt(main_);
  panel_ = new StatusPanel(document, left_);
  // Both text panes wrap at their width, in the application's normal font
  // with half its height as side margins; the comment pane takes typing while editing is on.
  comment_ = new platform::parlocom(left_);
  status_ = new platform::parlocom(left_);
  // Both panes start read-only; setcommentwritable later lifts this for the comment pane only.
  for (QPlainTextEdit* pane : {comment_, status_}) pane->setReadOnly(true);
  // The status panel's texts and buttons use the bold font.
  for (QWidget* child : panel_->findChildren<QWidget*>()) child->setFont(platform::appfonts().bold);
  // Its rows in that font must fit, whatever the screen's font size.
  panel_->setMinimumHeight(std::max(panel_->minimumHeight(), panel_->neededheight()));
  view_ = new BoardView(document, main_);
  const GameSettings& s = gamesettings();
  view_->setcoordinates(s.viewcoords);
  view_->setwidelines(s.widelines);
  // The board starts with the stored coordinate, line and stone settings.
  view_->setgraphics(storedstones());
  main_->addWidget(left_);
  main_->addWidget(view_);
  // The board's stretch factor sends extra width to the board when the splitter grows.
  main_->setStretchFactor(1, 1);
  layout->addWidget(main_);
  // Only the window on top of an active main window counts its clock down.
  panel_->setwindowcheck([this] {
    if (!isVisible() || window()->isMinimized() || !isActiveWindow()) return false;
    // Outside an MDI area the first tests suffice. Inside one, the sub-window must also be the
    // area's active one and not minimized.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return !sub || (!sub->isMinimized() && sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub);
  });
  // The running clock also shows in the main window's status bar.
  panel_->setstatusbar([this](const QString& text) {
    if (auto* frame = qobject_cast<QMainWindow*>(window())) frame->statusBar()->showMessage(text);
  });
  // A closed document's window lives on until its deferred delete: its
  // clocks and other timers stop with the document, so nothing reads it.
  connect(&document, &QObject::destroyed, this, [this] {
    for (QTimer* timer : findChildren<QTimer*>()) timer->stop();
  });
  // The document reaches this window through this pointer until the destructor clears it.
  document_.setwindow(this);
  // Sound effects are played by number through the platform's player.
  document_.setsoundplayer([](int n) { platform::playsoundeffect(n); });
  addkeys(*view_);
  // A window that comes to the top gives the board the keys.
  setFocusProxy(view_);
  view_->setFocus();
  // At 900x600 the board gets 600 pixels, leaving 300 for the left column unless the panel needs
  // more.
  resize(900, 600);
}

bool GameWindow::isminimized() const {
  // Walks up from the board through every parent, so a minimized MDI sub-window or main window
  // also counts.
  for (const QWidget* w = view_; w; w = w->parentWidget()) {
    if (w->isMinimized()) return true;
  }
  return false;
}

void GameWindow::rebuildboard() {
  // Only the coordinates are re-read; the line width and stone graphics set at construction stay.
  view_->setcoordinates(gamesettings().viewcoords);
  view_->update();
}

GameWindow::~GameWindow() {
  // The window unregisters from the document only while alive_ is non-null.
  if (alive_) alive_->setwindow(nullptr);
}

void GameWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Every resize recomputes the splitter sizes, after the base class has handled the event.
  applylayout();
}

void GameWindow::applylayout() {
  const int W = width(), H = height();
  // A window with no area yet is left alone.
  if (W <= 0 || H <= 0) return;
  const bool shown = viewstatus();
  left_->setVisible(shown);
  const int a = boardwidthfor(W, H);
  // With the status panes hidden, the board takes the whole width. Shown, the board gets
  // boardwidthfor's width and the left column the rest, but never less than the panel's minimum
  // width.
  main_->setSizes({shown ? std::max(W - a, panel_->minimumWidth()) : 0, shown ? a : W});
  // The panel gets its minimum height, capped one pixel below the window's height; the comment and
  // status panes split the rest equally. H 600 with a minimum of 200 gives 200, 200, 200.
  const int h = std::min(panel_->minimumHeight(), H - 1);
  left_->setSizes({h, (H - h) / 2, (H - h) / 2});
}

void GameWindow::appendstatus(const std::string& text) {
  // Past maxstatuslines the pane is emptied rather than trimmed.
  if (status_->blockCount() > maxstatuslines) status_->clear();
  QTextCursor cursor = status_->textCursor();
  // The text goes in at the end whatever the user clicked, and the view then scrolls so the newest
  // line shows.
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(paneText(text));
  status_->setTextCursor(cursor);
  status_->verticalScrollBar()->setValue(status_->verticalScrollBar()->maximum());
}

void GameWindow::clearstatus() { status_->clear(); }

// Returns the pane's text as edited; carriage returns removed on the way in are not restored.
std::string GameWindow::commenttext() const { return comment_->toPlainText().toStdString(); }

void GameWindow::setcommenttext(const std::string& text) { comment_->setPlainText(paneText(text)); }

void GameWindow::setcommentwritable(bool on) { comment_->setReadOnly(!on); }

void GameWindow::showtomove(int colour) { panel_->showtomove(colour); }

void GameWindow::refreshpanel() { panel_->refresh(); }

void GameWindow::updateviews(int hint) { view_->updateview(hint); }

void GameWindow::settitle(const std::string& title) { setWindowTitle(QString::fromStdString(title)); }

void GameWindow::setstatusbartext(const std::string& text) {
  // Does nothing when the top-level widget is not a QMainWindow.
  if (auto* frame = qobject_cast<QMainWindow*>(window())) frame->statusBar()->showMessage(QString::fromStdString(text));
}

// ---- Templates -------------------------------------------------------------------

GameWindowKinds gamewindowkinds(ServiceEngineLink::Provider service) {
  // One link is shared by the factory lambdas, so it lives as long as any of them. Each document
  // gets only its raw pointer.
  GameWindowKinds kinds;
  // One link serves every game window, as one engine does.
  auto link = std::make_shared<ServiceEngineLink>(std::move(service));
  // Messages, questions and dialogs of the game windows go through the
  // program's user-interface service.
  setmessagehandler([](const std::string& text) { platform::ui().message(QString::fromStdString(text)); });
  setquestionhandler([](const std::string& text) {
    return platform::ui().question(QString::fromStdString(text), false) == platform::Answer::yes;
  });
  setdialogrunner([](QDialog& dialog) { return platform::ui().rundialog(dialog); });
  // Settings a game window changes (levels, rules, the computer's toggles)
  // go to the program's settings and are written at once.
  setsettingswriter([](const GameSettings&) { storeprogramsettings(); });
  kinds.game = [link] { return std::make_unique<GameWindowDocument>(link.get()); };
  kinds.problem = [link] { return std::make_unique<GameWindowDocument>(link.get(), QStringLiteral(".prb")); };
  kinds.fuseki = [link] { return std::make_unique<GameWindowDocument>(link.get(), QStringLiteral(".glb")); };
  kinds.joseki = [link] { return std::make_unique<GameWindowDocument>(link.get(), QStringLiteral(".jos")); };
  kinds.result = [](platform::Document& document, engineservice::resultmessage&& message) {
    // Engine results for documents of another type are dropped.
    if (auto* game = dynamic_cast<GameWindowDocument*>(&document)) game->game().engineresult(message);
  };
  kinds.view = [](platform::Document& document) -> QWidget* {
    auto* game = dynamic_cast<GameWindowDocument*>(&document);
    // Documents of another type get no view.
    return game ? new GameWindow(game->game()) : nullptr;
  };
  kinds.menus = buildgamemenus;
  kinds.menusfor = [](const QString& extension) -> std::function<void(QMenuBar&, platform::CommandRouter&)> {
    // The extension includes its dot and is compared lowercased: ".SGF" picks menusgf, and any
    // unknown extension picks menugo.
    const QString e = extension.toLower();
    const MenuSet set = e == QLatin1String(".sgf")   ? menusgf
                        : e == QLatin1String(".prb") ? menuproblem
                        : e == QLatin1String(".glb") ? menufuseki
                        : e == QLatin1String(".jos") ? menujoseki
                        : e == QLatin1String(".jlb") ? menulibrary
                                                     : menugo;
    return [set](QMenuBar& bar, platform::CommandRouter& router) { buildmenus(bar, router, set); };
  };
  kinds.continuegame = [](platform::Document& document) {
    if (auto* game = dynamic_cast<GameWindowDocument*>(&document)) {
      // The game first moves to its last move, then takes its players from the record.
      game->game().ongotoend();
      game->game().playersfromrecord();
    }
  };
  return kinds;
}

// The default menu set, the same one menusfor gives an unknown extension.
void buildgamemenus(QMenuBar& bar, platform::CommandRouter& router) { buildmenus(bar, router, menugo); }

}  // namespace gamewindow
