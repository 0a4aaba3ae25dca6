#include "gamewindow/gamewindow.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "gamewindow/gamesetup.h"
#include "gamewindow/messages.h"
#include "gamewindow/newgamedialog.h"
#include "platform/qt/commandids.h"
#include "platform/qt/gosettings.h"
#include "platform/qt/sounds.h"
#include "platform/qt/uiservice.h"
#include "records/filedispatch.h"

namespace gamewindow {

namespace cmd = platform::command;

namespace {

SaveNameAsker& savenameasker() {
  static SaveNameAsker asker;
  return asker;
}

// Carriage returns of the program's texts become plain line ends.
QString paneText(const std::string& text) {
  QString result = QString::fromStdString(text);
  result.remove(QLatin1Char('\r'));
  return result;
}

}  // namespace

SaveNameAsker setsavenameasker(SaveNameAsker asker) {
  return std::exchange(savenameasker(), std::move(asker));
}

int boardwidthfor(int width, int height) { return 3 * height > 2 * width ? 2 * width / 3 : height; }

// ---- Settings ---------------------------------------------------------------

void loadprogramsettings() {
  using platform::IntName;
  using platform::TextName;
  const platform::Settings& p = platform::gosettings();
  GameSettings& s = gamesettings();
  s.boardsize = p[IntName("Board size")];
  s.handicap = p[IntName("Handicap")];
  s.komi = p[IntName("Komi")];
  s.rules = p[IntName("Rules")];
  s.computerplays = p[IntName("Computer plays")];
  s.levelblack = p[IntName("Playing level black")];
  s.levelwhite = p[IntName("Playing level white")];
  s.freehandicap = p[IntName("Free handicap")] != 0;
  s.randomize = p[IntName("Randomize moves")] != 0;
  s.beepfor = p[IntName("Beep for")] != 0;
  s.showlookahead = p[IntName("Show Lookahead")] != 0;
  s.showsearchstats = p[IntName("Show search stats")] != 0;
  s.allowresign = p[IntName("Allow resign")] != 0;
  s.threads = p[IntName("Threads")];
  s.enablesugs = p[IntName("Enable sugs")] != 0;
  s.suggestions = p[IntName("Suggestions")];
  s.viewcoords = p[IntName("View coords")] != 0;
  s.viewallmovenumbers = p[IntName("View all move numbers")] != 0;
  s.viewjosekimovenumbers = p[IntName("View joseki move numbers")] != 0;
  s.widelines = p[IntName("Wide lines")] != 0;
  s.flatness = p[IntName("Flatness")];
  s.blackcolor = p[IntName("Black color")];
  s.whitecolor = p[IntName("White color")];
  s.shadow = p[IntName("Shadow")];
  s.clamshell = p[IntName("Clamshell")] != 0;
  s.passsound = p[IntName("Pass sound")] != 0;
  s.stoneclick = p[IntName("Stone Click")] != 0;
  s.stonecapture = p[IntName("Stone Capture")] != 0;
  s.illegalsound = p[IntName("Illegal sound")] != 0;
  s.badguesssound = p[IntName("Bad Guess Sound")] != 0;
  s.gtpwhite = p[IntName("GTP white")];
  s.gtpblack = p[IntName("GTP black")];
  s.gtpfolder = {p.text(TextName("GTP folder 0")), p.text(TextName("GTP folder 1")), p.text(TextName("GTP folder 2"))};
  s.gtpcommand = {p.text(TextName("GTP command 0")), p.text(TextName("GTP command 1")),
                  p.text(TextName("GTP command 2"))};
  s.whitebasetime = p.text(TextName("White base time"));
  s.blackbasetime = p.text(TextName("Black base time"));
  s.whiteottime = p.text(TextName("White OT time"));
  s.blackottime = p.text(TextName("Black OT time"));
  s.blackotstones = p[IntName("Black OT stones")];
  s.whiteotstones = p[IntName("White OT stones")];
  s.blackotperiods = p[IntName("Black OT periods")];
  s.whiteotperiods = p[IntName("White OT periods")];
  s.savedirectory = p.text(TextName("Save directory"));
  const platform::userprofile& user = p.currentprofile();
  s.username = user.name;
  s.rating = user.rank;
  s.profileranked = user.ranked != 0;
  s.profilesetup = user.setup != 0;
}

void storeprogramsettings() {
  using platform::IntName;
  using platform::TextName;
  platform::Settings& p = platform::gosettings();
  const GameSettings& s = gamesettings();
  p[IntName("Board size")] = s.boardsize;
  p[IntName("Handicap")] = s.handicap;
  p[IntName("Komi")] = s.komi;
  p[IntName("Rules")] = s.rules;
  p[IntName("Computer plays")] = s.computerplays;
  p[IntName("Playing level black")] = s.levelblack;
  p[IntName("Playing level white")] = s.levelwhite;
  p[IntName("Free handicap")] = s.freehandicap;
  p[IntName("Randomize moves")] = s.randomize;
  p[IntName("Beep for")] = s.beepfor;
  p[IntName("Show Lookahead")] = s.showlookahead;
  p[IntName("Enable sugs")] = s.enablesugs;
  p[IntName("GTP white")] = s.gtpwhite;
  p[IntName("GTP black")] = s.gtpblack;
  for (int i = 0; i < 3; ++i) {
    static const TextName folders[3] = {TextName("GTP folder 0"), TextName("GTP folder 1"), TextName("GTP folder 2")};
    static const TextName commands[3] = {TextName("GTP command 0"), TextName("GTP command 1"),
                                         TextName("GTP command 2")};
    p.settext(folders[i], s.gtpfolder[i]);
    p.settext(commands[i], s.gtpcommand[i]);
  }
  p.settext(TextName("White base time"), s.whitebasetime);
  p.settext(TextName("Black base time"), s.blackbasetime);
  p.settext(TextName("White OT time"), s.whiteottime);
  p.settext(TextName("Black OT time"), s.blackottime);
  p[IntName("Black OT stones")] = s.blackotstones;
  p[IntName("White OT stones")] = s.whiteotstones;
  p[IntName("Black OT periods")] = s.blackotperiods;
  p[IntName("White OT periods")] = s.whiteotperiods;
  p.settext(TextName("Save directory"), s.savedirectory);
  p.currentprofile().ranked = s.profileranked;
  p.currentprofile().setup = s.profilesetup;
  platform::writesettings();
}

// ---- Engine -------------------------------------------------------------------

GameEngine::GameEngine()
    : host_(std::make_unique<WindowHost>()),
      service_(std::make_unique<engineservice::service>(*host_)),
      link_(std::make_unique<ServiceEngineLink>(*service_)) {
  service_->start();
}

GameEngine::~GameEngine() { service_->quit(); }

// ---- Document ---------------------------------------------------------------------

GameWindowDocument::GameWindowDocument(GameEngine* engine)
    : engine_(engine), game_(std::make_unique<GameDocument>(engine ? &engine->link() : nullptr)) {
  if (engine_) engine_->host().adddocument(game_.get());
  connect(game_.get(), &GameDocument::changed, this, [this] { setmodified(game_->modified()); });
  bindcommands();
}

GameWindowDocument::~GameWindowDocument() {
  if (engine_) engine_->host().removedocument(game_->id());
}

void GameWindowDocument::bindcommands() {
  commands().oncommand(cmd::pass, [this] { game_->onpass(); },
                       [this](platform::CommandUpdate& u) { u.enabled = game_->hasrecord(); });
  commands().oncommand(cmd::back1, [this] { game_->back(1); },
                       [this](platform::CommandUpdate& u) { u.enabled = game_->record() && !game_->record()->atroot(); });
  commands().oncommand(cmd::back10, [this] { game_->back(10); },
                       [this](platform::CommandUpdate& u) { u.enabled = game_->record() && !game_->record()->atroot(); });
  commands().oncommand(cmd::gotostart, [this] { game_->back(1000); },
                       [this](platform::CommandUpdate& u) { u.enabled = game_->record() && !game_->record()->atroot(); });
  commands().oncommand(cmd::ahead1, [this] { game_->forward(1); },
                       [this](platform::CommandUpdate& u) { u.enabled = game_->record() && !game_->record()->atend(); });
  commands().oncommand(cmd::gotoend, [this] { game_->forward(1000); },
                       [this](platform::CommandUpdate& u) { u.enabled = game_->record() && !game_->record()->atend(); });
  commands().oncommand(cmd::save, [this] { dosave(path()); });
}

bool GameWindowDocument::newdocument() {
  loadprogramsettings();
  GameSettings& s = gamesettings();
  const NewGameChoices choices = choicesfromsettings(s);
  const QString caption = QStringLiteral("New game for %1.  Your rank is %2")
                              .arg(QString::fromStdString(s.username), QString::fromStdString(ranktext(s.rating)));
  NewGameDialog dialog(choices, s.rating, caption);
  if (rundialog(dialog) != QDialog::Accepted) return false;
  if (!game_->newgame(dialog.choices())) return false;
  storeprogramsettings();
  if (engine_) engine_->host().takesettings(s);
  setmodified(false);
  return true;
}

bool GameWindowDocument::opendocument(const QString& path) {
  loadprogramsettings();
  auto record = std::make_unique<records::gametree>(19, 0, true, 0);
  record->setmessagehandler([](const std::string& text) { showmessage(text); });
  if (!records::openrecord(*record, path.toStdString(), 1, records::PROBLEMNONE)) return false;
  game_->setrecord(std::move(record));
  setpath(path);
  setmodified(false);
  return true;
}

bool GameWindowDocument::savedocument(const QString& path) {
  const bool saved = game_->save(path.toStdString());
  if (saved) setmodified(false);
  return saved;
}

bool GameWindowDocument::dosave(const QString& given) {
  QString path = given;
  if (path.isEmpty()) {
    const QString folder = QString::fromStdString(gamesettings().savedirectory);
    const QString suggested = folder + QLatin1Char('/') + title();
    path = savenameasker() ? savenameasker()(suggested)
                           : QFileDialog::getSaveFileName(nullptr, QStringLiteral("Save Go File As:"), suggested,
                                                          QStringLiteral("Smart Go Files (*.sgf);;Ishi Go files (*.go)"));
    if (path.isEmpty()) return false;
    const std::filesystem::path chosen(path.toStdString());
    gamesettings().savedirectory = chosen.parent_path().string();
    const std::string problem = saveextensionproblem(path.toStdString());
    if (!problem.empty()) {
      showmessage(problem);
      return false;
    }
  }
  if (!savedocument(path)) return false;
  setpath(path);
  return true;
}

// ---- Frame --------------------------------------------------------------------

GameWindow::GameWindow(GameDocument& document, QWidget* parent) : QWidget(parent), document_(document) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  main_ = new QSplitter(Qt::Horizontal, this);
  left_ = new QSplitter(Qt::Vertical, main_);
  panel_ = new StatusPanel(document, left_);
  comment_ = new QPlainTextEdit(left_);
  status_ = new QPlainTextEdit(left_);
  for (QPlainTextEdit* pane : {comment_, status_}) {
    pane->setReadOnly(true);
    pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  }
  view_ = new BoardView(document, main_);
  const GameSettings& s = gamesettings();
  view_->setcoordinates(s.viewcoords);
  view_->setwidelines(s.widelines);
  StoneSettings stones;
  stones.flatness = s.flatness;
  stones.whiteshade = s.blackcolor;
  stones.blackshade = s.whitecolor;
  stones.shadow = s.shadow;
  stones.clamshell = s.clamshell;
  view_->setgraphics(stones);
  main_->addWidget(left_);
  main_->addWidget(view_);
  main_->setStretchFactor(1, 1);
  layout->addWidget(main_);
  // Only the window on top counts its clock down.
  panel_->setwindowcheck([this] { return isVisible() && !window()->isMinimized() && isActiveWindow(); });
  document_.setwindow(this);
  document_.setsoundplayer([](int n) { platform::playsoundeffect(n); });
  view_->setFocus();
  resize(900, 600);
}

GameWindow::~GameWindow() { document_.setwindow(nullptr); }

void GameWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int W = width(), H = height();
  if (W <= 0 || H <= 0) return;
  const int a = boardwidthfor(W, H);
  main_->setSizes({std::max(W - a, panel_->minimumWidth()), a});
  const int h = std::min(panel_->minimumHeight(), H - 1);
  left_->setSizes({h, (H - h) / 2, (H - h) / 2});
}

void GameWindow::appendstatus(const std::string& text) {
  if (status_->blockCount() > maxstatuslines) status_->clear();
  QTextCursor cursor = status_->textCursor();
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(paneText(text));
  status_->setTextCursor(cursor);
  status_->verticalScrollBar()->setValue(status_->verticalScrollBar()->maximum());
}

void GameWindow::clearstatus() { status_->clear(); }

std::string GameWindow::commenttext() const { return comment_->toPlainText().toStdString(); }

void GameWindow::setcommenttext(const std::string& text) { comment_->setPlainText(paneText(text)); }

void GameWindow::showtomove(int colour) { panel_->showtomove(colour); }

void GameWindow::refreshpanel() { panel_->refresh(); }

void GameWindow::updateviews(int hint) { view_->updateview(hint); }

void GameWindow::settitle(const std::string& title) { setWindowTitle(QString::fromStdString(title)); }

// ---- Templates -------------------------------------------------------------------

GameWindowKinds gamewindowkinds(GameEngine& engine) {
  GameWindowKinds kinds;
  // Messages, questions and dialogs of the game windows go through the
  // program's user-interface service.
  setmessagehandler([](const std::string& text) { platform::ui().message(QString::fromStdString(text)); });
  setquestionhandler([](const std::string& text) {
    return platform::ui().question(QString::fromStdString(text), false) == platform::Answer::yes;
  });
  setdialogrunner([](QDialog& dialog) { return platform::ui().rundialog(dialog); });
  kinds.game = [&engine] { return std::make_unique<GameWindowDocument>(&engine); };
  kinds.view = [](platform::Document& document) -> QWidget* {
    auto* game = dynamic_cast<GameWindowDocument*>(&document);
    return game ? new GameWindow(game->game()) : nullptr;
  };
  kinds.menus = [](QMenuBar& bar, platform::CommandRouter& router) {
    QMenu* file = bar.addMenu(QStringLiteral("&File"));
    file->addAction(router.addaction(cmd::newgame, QStringLiteral("&New Game...\tCtrl+N")));
    file->addAction(router.addaction(cmd::open, QStringLiteral("&Open...\tCtrl+O")));
    file->addAction(router.addaction(cmd::save, QStringLiteral("&Save\tCtrl+S")));
    router.watchmenu(file);
    QMenu* go = bar.addMenu(QStringLiteral("Go &To"));
    go->addAction(router.addaction(cmd::gotostart, QStringLiteral("&Start\tHome"), QKeySequence(Qt::Key_Home)));
    go->addAction(router.addaction(cmd::back10, QStringLiteral("Bac&k 10 Moves\tPage up"), QKeySequence(Qt::Key_PageUp)));
    go->addAction(router.addaction(cmd::back1, QStringLiteral("&Back 1 Move\tLeft Arrow"), QKeySequence(Qt::Key_Left)));
    go->addAction(router.addaction(cmd::ahead1, QStringLiteral("&Forward 1 Move\tRight Arrow"), QKeySequence(Qt::Key_Right)));
    go->addAction(router.addaction(cmd::gotoend, QStringLiteral("&End\tEnd"), QKeySequence(Qt::Key_End)));
    router.watchmenu(go);
    QMenu* game = bar.addMenu(QStringLiteral("&Game"));
    game->addAction(router.addaction(cmd::pass, QStringLiteral("&Pass\tF7"), QKeySequence(Qt::Key_F7)));
    router.watchmenu(game);
  };
  return kinds;
}

}  // namespace gamewindow
