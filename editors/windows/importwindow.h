// The game database import's window: "Add Game(s) to Database ..." of a
// game window. It shows a line for each game the import passes over, a
// progress bar that steps once per 8 games sent and a Stop button.
//
// One import runs in the program at a time: the engine learns for one
// window only. Closing the window, or the game window, ends the import
// and still saves the databases. The status lines also go to the game
// window's status pane; the engine's own lines about each game (passed
// over or learned), which arrive through the engine service's text
// results, are listed here too.
//
// User-interface thread only.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "editors/windows/importrun.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace gamewindow {
class EngineLink;
class GameDocument;
}  // namespace gamewindow

namespace editors {

class ImportWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ImportWindow(gamewindow::GameDocument& document, QWidget* parent = nullptr);
  ~ImportWindow() override;

  // The window of the import that runs now, or null.
  static ImportWindow* running();

  // Starts over the names (files, folders, names holding ".dir").
  bool start(const QStringList& names);
  importrun& run() { return run_; }
  QProgressBar* bar() const { return bar_; }
  QPlainTextEdit* statuspane() const { return status_; }
  QString statustext() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // A line of the import: to the game window's status pane and the list.
  void addstatus(const std::string& text);
  // A line for the list only (the engine's, already in the status pane).
  void addline(const std::string& text);
  void finished();
  void showcounts();

  QPointer<gamewindow::GameDocument> document_;
  gamewindow::EngineLink* engine_ = nullptr;
  unsigned long long documentid_ = 0;
  importrun run_;
  QPlainTextEdit* status_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QLabel* counts_ = nullptr;
  QPushButton* stop_ = nullptr;
};

// The command's handler: refuses while the computer thinks or another
// import runs, asks for files and folders, and starts the import.
void addgamestodatabase(gamewindow::GameDocument& document);

// The same without the file dialog (the names as the dialog gave them);
// the window, or null when nothing started.
ImportWindow* startimport(gamewindow::GameDocument& document, const QStringList& names);

}  // namespace editors
