// A new problem set: the user names a file, which is made with a single
// line feed, and the window opens on an empty 13x13 board in setup mode
// with editing on, ready for the first problem to be placed, commented
// and saved with Save Problem Changes.
#include <QFileDialog>

#include "gamewindow/gamewindow.h"
#include "gamewindow/messages.h"
#include "gamewindow/problemset.h"
#include "platform/safefile.h"
#include "records/gametree.h"

namespace gamewindow {

namespace {

NewSetAsker& newsetasker() {
  static NewSetAsker asker;
  return asker;
}

constexpr int newsetsize = 13;

}  // namespace

NewSetAsker setnewsetasker(NewSetAsker asker) { return std::exchange(newsetasker(), std::move(asker)); }

bool GameDocument::startproblemset(const std::string& path) {
  deletecontents();
  auto record = std::make_unique<records::gametree>(newsetsize, 0, true, 0);
  if (record->boardsize() <= 1) return false;
  record_ = std::move(record);
  record_->setmessagehandler([](const std::string& text) { showmessage(text); });
  GameSettings& s = gamesettings();
  s.boardsize = newsetsize;
  s.rules = 0;
  writegamesettings();
  computercolour_ = 2;
  kind_ = 2;
  problemnumber_ = 1;
  editing_ = true;
  setupmode_ = true;
  if (window_) window_->setcommentwritable(true);
  // The problem is placed stone by stone: no variation letters.
  record_->setshowchildren(false);
  record_->setshowsiblings(false);
  if (window_) window_->settitle("Solve Go Problems: " + path + " Problem 1");
  updateviews(hintall);
  return true;
}

bool GameWindowDocument::newproblemset() {
  QString chosen;
  if (newsetasker()) {
    chosen = newsetasker()();
  } else {
    QFileDialog dialog(nullptr, QStringLiteral("Specify name for new problem set"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("prb"));
    dialog.setNameFilter(QStringLiteral("Problem sets (*.prb)"));
    dialog.selectFile(QStringLiteral("*.prb"));
    if (rundialog(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
      chosen = dialog.selectedFiles().front();
    }
  }
  if (chosen.isEmpty()) return false;
  if (!chosen.endsWith(QLatin1String(".prb"), Qt::CaseInsensitive)) chosen += QStringLiteral(".prb");
  const std::string path = chosen.toStdString();
  // The file exists from the start, so the first problem is appended to it.
  std::string error;
  if (!platform::writefilesafely(path, "\n", &error)) {
    showmessage("Can't create problem file " + path + ": " + error);
    return false;
  }
  if (!game_->startproblemset(path)) return false;
  problemset().startnew(path);
  settitle(QStringLiteral("Solve Go Problems: ") + chosen + QStringLiteral(" Problem 1"));
  setmodified(false);
  return true;
}

}  // namespace gamewindow
