// The application object: the program's start-up in its fixed order, the
// commands that need no game window, and the orderly exit.
//
// Start-up order: the random generator; the program and data folders (the
// data folder is created when missing); the command line; the window
// fonts; the settings (read, then written at once); the splash window; the
// recent files; the document templates; the engine thread at the lowest
// priority; the data files (wood grain) checked before the frame; the
// frame, placed as last time; then the command line's document, or the
// first-user prompt and the start dialog.
//
// One CParloApp exists while the program runs (theapp()). User-interface
// thread only.
#pragma once

#include "app/commandline.h"
#include "app/mainframe.h"
#include "app/qtenginehost.h"
#include "platform/qt/commands.h"
#include "platform/qt/documents.h"
#include "platform/qt/posting.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

namespace app {

class splashtuvo;

struct startoptions {
  QStringList arguments;  // the command line without the program's name
  QString programfolder;  // empty: found beside the program file
  QString localdata;      // empty: the user's local data folder
  int screenheight = 0;   // 0: the primary screen's height
};

// What makes the game windows of each document kind; the game window
// library fills it. A kind without a factory has no window yet, and the
// commands that open it are shown disabled.
struct windowkinds {
  platform::DocumentTemplate::Factory game;     // ".go", new games, server games
  platform::DocumentTemplate::Factory sgf;      // ".sgf"
  platform::DocumentTemplate::Factory fuseki;   // ".glb"
  platform::DocumentTemplate::Factory problem;  // ".prb"
  platform::DocumentTemplate::Factory joseki;   // ".jos", never picked by extension
  platform::DocumentTemplate::ViewFactory view;
  platform::DocumentTemplate::MenuBuilder menus;
  // The menus of one template by its extension; `menus` when not set.
  std::function<platform::DocumentTemplate::MenuBuilder(const QString&)> menusfor;
  // Marks the window commands a later version brings as waiting.
  std::function<void(platform::CommandRouter&)> pendingcommands;
  // A saved game opened to be continued: to its end, then its players.
  std::function<void(platform::Document&)> continuegame;
  // Hands an engine result to its document; without it results are dropped.
  qtenginehost::Receiver engineresult;
};

// Why a command is disabled in this version, by the part it waits for.
extern const QString gamewindowspending;

class CParloApp : public QObject {
  Q_OBJECT
 public:
  explicit CParloApp(startoptions options, windowkinds kinds = {});
  ~CParloApp() override;

  // The start-up. False when the program should end at once; exitcode()
  // then says with which code (0 when the user chose to quit).
  bool initinstance();
  // The exit: stops the engine thread, writes the recent files and the
  // settings. Returns the program's exit code.
  int exitinstance();
  int exitcode() const { return exitcode_; }
  // The session asks the program to end (SIGTERM, SIGINT): nothing may
  // wait for a person. Every modified document is written to the data
  // folder's "Recovered" folder first (the paths are returned), questions
  // are answered No and messages go to the log; then the frame closes.
  QStringList terminate();

  int testmode() const { return line_.testmode; }
  const commandline& line() const { return line_; }
  CMainFrame* mainframe() const { return frame_.get(); }
  platform::CommandRouter& router() { return router_; }
  platform::DocumentManager& documents() { return documents_; }
  platform::Poster& poster() { return *poster_; }
  const platform::CommandTarget& commands() const { return commands_; }
  QString manualpath() const;
  QString tutorialpath() const;
  // The engine service while the engine thread runs; null before the
  // start-up and after the exit.
  engineservice::service* engine() const { return service_.get(); }
  qtenginehost* enginehost() const { return host_.get(); }

  // The start dialog loop: texts, dialog, and the command of its choice.
  void startsequence();
  // Runs one command as a menu would; a pending one tells the user why.
  void runcommand(int id);

 private:
  void registertemplates();
  void bindcommands();
  void checkdatafiles();
  bool askfirstuser();
  void startengine();
  void stopengine();

  startoptions options_;
  windowkinds kinds_;
  commandline line_;
  platform::CommandRouter router_;
  platform::DocumentManager documents_;
  platform::DocumentTemplate* joseki_ = nullptr;  // the joseki tutor's template
  std::unique_ptr<platform::Poster> poster_;
  platform::CommandTarget commands_;
  std::unique_ptr<CMainFrame> frame_;
  QPointer<splashtuvo> splash_;
  std::unique_ptr<qtenginehost> host_;
  std::unique_ptr<engineservice::service> service_;
  int exitcode_ = 0;
  bool exited_ = false;
};

CParloApp* theapp();

}  // namespace app
