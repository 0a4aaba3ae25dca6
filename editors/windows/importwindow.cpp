/*
 * Builds the import window around an importrun whose hooks reach the engine through the game
 * document's EngineLink. It also wires the document's game-added and engine-text callbacks back
 * into that run. A file-scope pointer remembers the window of the last started import, so that
 * only one import runs at a time. addgamestodatabase() asks for files or a whole folder and passes
 * them to startimport(), which rewinds the document and opens the window.
 */
#include "editors/windows/importwindow.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "gamewindow/enginelink.h"
#include "gamewindow/gamedocument.h"
#include "gamewindow/messages.h"

namespace editors {

namespace {
// The QPointer becomes null when its window is deleted (WA_DeleteOnClose), so running() never
// hands out a deleted window.
QPointer<ImportWindow> running_;
}

ImportWindow::ImportWindow(gamewindow::GameDocument& document, QWidget* parent)
    : QWidget(parent, Qt::Window),
      document_(&document),
      engine_(document.engine()),
      documentid_(document.id()),
      run_(
          importrun::hooks{
              [this](std::unique_ptr<knowledge::learnrecord> record) {
                // engine_ is taken once, at construction. Without it every record is refused, so
                // each file the import reads gives false.
                return engine_ && engine_->learngame(documentid_, std::move(record));
              },
              [this] {
                if (engine_) engine_->savegamedb();
              },
              [this](const std::string& text) { addstatus(text); },
              [](const std::string& text) { gamewindow::showmessage(text); },
              [this](int value) { bar_->setValue(value); },
              [this] { finished(); },
          },
          document.record() ? document.record()->boardsize() : 19) {
  setWindowTitle(QStringLiteral("Add Game(s) to Database"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  status_ = new QPlainTextEdit(this);
  status_->setReadOnly(true);
  status_->setMaximumBlockCount(5000);
  layout->addWidget(status_);
  bar_ = new QProgressBar(this);
  bar_->setRange(0, importrun::PROGRESSSTEPS);
  bar_->setValue(0);
  bar_->setTextVisible(false);
  layout->addWidget(bar_);
  auto* row = new QHBoxLayout;
  counts_ = new QLabel(this);
  row->addWidget(counts_, 1);
  stop_ = new QPushButton(QStringLiteral("Stop"), this);
  row->addWidget(stop_);
  layout->addLayout(row);
  // finished() renames this button to Close, so the same click stops a running import or closes
  // the window afterwards.
  connect(stop_, &QPushButton::clicked, this, [this] {
    if (run_.running()) {
      run_.stop();
    } else {
      close();
    }
  });
  // A closing game window ends the import; the databases are still saved.
  connect(&document, &QObject::destroyed, this, [this] {
    document_ = nullptr;
    run_.stop();
  });
  // The handler may outlive the window, so it holds a guarded pointer. The destructor also clears
  // both handlers while the document exists.
  document.setgameaddedhandler([window = QPointer<ImportWindow>(this)] {
    if (window) window->run_.gameadded();
  });
  // The engine's lines about each game (passed over, learned) belong in
  // this window's list too.
  document.setenginetexthandler([window = QPointer<ImportWindow>(this)](const std::string& text) {
    if (window) window->addline(text);
  });
  resize(560, 360);
}

ImportWindow::~ImportWindow() {
  // Stopping a running import calls finish(), whose hooks touch the bar, the label and the button.
  // These are child widgets, which still exist here because Qt deletes children only after this
  // body.
  run_.stop();
  if (document_) {
    document_->setgameaddedhandler({});
    document_->setenginetexthandler({});
  }
}

ImportWindow* ImportWindow::running() {
  // The pointer keeps a finished window, but only a window whose run is still going blocks a new
  // import.
  return running_ && running_->run_.running() ? running_.data() : nullptr;
}

bool ImportWindow::start(const QStringList& names) {
  std::vector<std::string> list;
  for (const QString& name : names) list.push_back(name.toStdString());
  // The window is recorded even when the run ends at once or there are no names; running() then
  // still returns null.
  running_ = this;
  stop_->setText(QStringLiteral("Stop"));
  const bool started = run_.start(list);
  showcounts();
  return started;
}

QString ImportWindow::statustext() const { return status_->toPlainText(); }

void ImportWindow::closeEvent(QCloseEvent* event) {
  run_.stop();
  event->accept();
}

void ImportWindow::addstatus(const std::string& text) {
  if (document_) document_->appendstatus(text);
  addline(text);
}

void ImportWindow::addline(const std::string& text) {
  // Text such as "game.sgf\r\n" shows as the line "game.sgf". Inner line breaks stay and become
  // several lines. Empty text adds nothing, but the counts are still refreshed.
  QString lines = QString::fromStdString(text);
  lines.remove(QLatin1Char('\r'));
  while (lines.endsWith(QLatin1Char('\n'))) lines.chop(1);
  if (!lines.isEmpty()) status_->appendPlainText(lines);
  showcounts();
}

void ImportWindow::showcounts() {
  counts_->setText(QStringLiteral("%1 sent, %2 short, %3 bad files")
                       .arg(run_.sent())
                       .arg(run_.count(importoutcome::shortgame))
                       .arg(run_.count(importoutcome::badfile)));
}

void ImportWindow::finished() {
  stop_->setText(QStringLiteral("Close"));
  showcounts();
  // The import made this window's document the engine's owner; it gives
  // the engine back.
  if (document_ && engine_ && engine_->owner() == documentid_) engine_->releaseengine();
}

ImportWindow* startimport(gamewindow::GameDocument& document, const QStringList& names) {
  if (ImportWindow::running()) {
    gamewindow::showmessage("Games are already being added to the database.");
    return nullptr;
  }
  // The document is rewound to the start and its status pane emptied before the window opens.
  document.backtostart();
  document.clearstatus();
  auto* window = new ImportWindow(document);
  window->show();
  window->start(names);
  return window;
}

void addgamestodatabase(gamewindow::GameDocument& document) {
  if (document.busy()) {
    gamewindow::showmessage("Please wait for computer to move.");
    return;
  }
  if (ImportWindow::running()) {
    gamewindow::showmessage("Games are already being added to the database.");
    return;
  }
  QFileDialog dialog(nullptr, QStringLiteral("Add File(s) to Game Database"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setNameFilters({QStringLiteral("Smart Go Files (*.sgf)"), QStringLiteral("Ishi Go files (*.go)"),
                         QStringLiteral("All files (*)")});
  dialog.setDefaultSuffix(QStringLiteral("sgf"));
  // The platform's dialog picks files only; this button takes the folder
  // shown, walked with all its subfolders.
  bool wholefolder = false;
  auto* folderbutton = new QPushButton(QStringLiteral("Add the Whole Folder"), &dialog);
  // QDialog::done() closes the dialog as accepted without QFileDialog's own accept, which would
  // look at the selection. wholefolder is read after the dialog returns.
  QObject::connect(folderbutton, &QPushButton::clicked, &dialog, [&dialog, &wholefolder] {
    wholefolder = true;
    dialog.QDialog::done(QDialog::Accepted);
  });
  // Qt's own (non-native) file dialog lays itself out in a grid, so the button takes a new row
  // across all columns. With any other layout the button is not placed.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
    grid->addWidget(folderbutton, grid->rowCount(), 0, 1, grid->columnCount());
  }
  if (gamewindow::rundialog(dialog) != QDialog::Accepted) return;
  // The folder is passed as its absolute path. importrun sees that it is a directory and walks it.
  startimport(document, wholefolder ? QStringList{dialog.directory().absolutePath()} : dialog.selectedFiles());
}

}  // namespace editors
