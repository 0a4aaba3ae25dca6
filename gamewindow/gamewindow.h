// A game window: the frame that holds the board view beside a column of
// the status panel, the comment pane and the status pane; the desktop
// document that owns a GameDocument; and the engine the game windows
// share. `windowkinds` hands the program's document templates what makes
// game windows.
//
// User-interface thread only.
#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QSplitter>
#include <QWidget>

#include <functional>
#include <memory>

#include "gamewindow/boardview.h"
#include "gamewindow/gamedocument.h"
#include "gamewindow/serviceengine.h"
#include "gamewindow/statuspanel.h"
#include "platform/qt/documents.h"

namespace gamewindow {

class ProblemSet;

// The desktop document of a game window.
class GameWindowDocument : public platform::Document {
  Q_OBJECT
 public:
  // `newkind`: the extension of the template that makes the document new
  // (".prb" an empty problem set, ".glb" the fuseki tutor, ".jos" the
  // joseki tutor, any other a game from the New Game dialog).
  explicit GameWindowDocument(EngineLink* engine, QString newkind = QStringLiteral(".go"));
  ~GameWindowDocument() override;
  GameDocument& game() { return *game_; }

  bool newdocument() override;
  bool opendocument(const QString& path) override;
  bool savedocument(const QString& path) override;
  // The user's running server game asks before it resigns by closing.
  bool savemodified() override;
  bool savebeforeclose() override;
  // Save, or Save As when `path` is empty: asks for a name and checks it.
  bool dosave(const QString& path);
  // Takes the file name for games only (a problem set or a tutor keeps its
  // title).
  void setpathname(const QString& path) override;
  // The problem set of a ".prb" window (problemcommands.cpp).
  ProblemSet* problems() const { return problems_.get(); }
  bool openproblems(const QString& path);
  // A new, empty problem file at a path the user names (problemcommands.cpp).
  bool newproblemset();

 private:
  void bindcommands();
  ProblemSet& problemset();
  EngineLink* engine_;
  QString newkind_;
  std::unique_ptr<GameDocument> game_;
  std::unique_ptr<ProblemSet> problems_;
};

// Where Save As asks for a file name; tests install an answer.
using SaveNameAsker = std::function<QString(const QString& suggested)>;
SaveNameAsker setsavenameasker(SaveNameAsker asker);
// Where a new problem set asks for its file; tests install an answer.
using NewSetAsker = std::function<QString()>;
NewSetAsker setnewsetasker(NewSetAsker asker);

class GameWindow : public QWidget, public DocumentWindow {
  Q_OBJECT
 public:
  static constexpr int maxstatuslines = 200;

  explicit GameWindow(GameDocument& document, QWidget* parent = nullptr);
  ~GameWindow() override;

  BoardView* view() const { return view_; }
  StatusPanel* panel() const { return panel_; }
  QPlainTextEdit* commentpane() const { return comment_; }
  QPlainTextEdit* statuspane() const { return status_; }
  QSplitter* leftcolumn() const { return left_; }

  // Lays the frame out for its size: the board square on the right and,
  // while the setting "View status" is on, the left column no narrower
  // than the status panel; off, the board view fills the frame.
  void applylayout();

  void appendstatus(const std::string& text) override;
  void clearstatus() override;
  std::string commenttext() const override;
  void setcommenttext(const std::string& text) override;
  void setcommentwritable(bool on) override;
  void showtomove(int colour) override;
  void refreshpanel() override;
  void updateviews(int hint) override;
  void settitle(const std::string& title) override;
  void setstatusbartext(const std::string& text) override;
  bool hasview() const override { return view_ != nullptr; }
  void rebuildboard() override;
  bool isminimized() const override;
  // Cascaded, tiled or restored in the frame, a game window keeps room
  // for its panel and a board of readable size.
  QSize sizeHint() const override { return {800, 560}; }
  QSize minimumSizeHint() const override { return {480, 360}; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  GameDocument& document_;
  // The document may go before the window (a closed document's window is
  // deleted later): the destructor only tells a document that lives.
  QPointer<GameDocument> alive_;
  QSplitter* main_;
  QSplitter* left_;
  BoardView* view_;
  StatusPanel* panel_;
  QPlainTextEdit* comment_;
  QPlainTextEdit* status_;
};

// The settings' "View status": whether game windows show their left column.
bool viewstatus();
// Inverts "View status", writes the settings and lays every game window
// out again, so all of them agree with the setting at once.
void togglestatuswindows();

// The game windows' menus over the router's actions.
void buildgamemenus(QMenuBar& bar, platform::CommandRouter& router);

// The board width of a frame W x H: its height, or two thirds of its
// width when 1.5 x H is more than W.
int boardwidthfor(int width, int height);

// The factories the program's document templates use for game windows.
// Results of the engine reach a game window's document through `result`.
struct GameWindowKinds {
  std::function<std::unique_ptr<platform::Document>()> game;
  // The problem-set template's and the tutors' documents.
  std::function<std::unique_ptr<platform::Document>()> problem, fuseki, joseki;
  std::function<QWidget*(platform::Document&)> view;
  std::function<void(QMenuBar&, platform::CommandRouter&)> menus;
  std::function<void(platform::Document&, engineservice::resultmessage&&)> result;
  // The menus of the template of this extension (".go", ".sgf", ".prb", ...).
  std::function<std::function<void(QMenuBar&, platform::CommandRouter&)>(const QString&)> menusfor;
  // A game read to be continued: to its end, then its players.
  std::function<void(platform::Document&)> continuegame;
};
// `service` gives the program's engine service (null while it is not running).
GameWindowKinds gamewindowkinds(ServiceEngineLink::Provider service);

// The game windows' settings from the program's settings and back.
void loadprogramsettings();
void storeprogramsettings();

}  // namespace gamewindow
