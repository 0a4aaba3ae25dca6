/*
 * Ties the problem set to Qt and to the user's settings. The difficulty dialog edits a
 * ProblemProfile with one radio button and one spin box per difficulty; they are filled from the
 * profile it opens with, and profile() reads them back after acceptance. installproblemhost fills
 * the global ProblemHost with callbacks that read and write the current user profile, run the
 * dialogs and name the problem folders. saveasproblem and GameWindowDocument::problemset call it
 * before any use of the host, so the host is rebuilt each time. A document's ProblemSet is made on
 * first use and renames the window whenever its problem changes.
 */
#include "gamewindow/problemcommands.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "gamewindow/gamewindow.h"
#include "gamewindow/messages.h"
#include "platform/qt/folders.h"
#include "platform/qt/gosettings.h"
#include "records/gametree.h"
#include "records/sgf.h"

namespace gamewindow {

// Row 0 holds the column header and rows 1 to 3 hold difficulties 0 to 2 in order, so an array
// index is also a difficulty. The reset button sits in row 4, and the OK/Cancel box spans both
// columns in row 5.
ProblemDifficultyDialog::ProblemDifficultyDialog(const ProblemProfile& profile, QWidget* parent)
    : QDialog(parent), opened_(profile) {
  setWindowTitle(QStringLiteral("Select Problem Difficulty"));
  auto* layout = new QGridLayout(this);
  const char* names[3] = {"Easy", "Medium", "Hard"};
  layout->addWidget(new QLabel(QStringLiteral("Your Level"), this), 0, 1);
  for (int i = 0; i < 3; ++i) {
    buttons_[i] = new QRadioButton(QString::fromLatin1(names[i]), this);
    levels_[i] = new QSpinBox(this);
    levels_[i]->setRange(0, problemlevels - 1);
    layout->addWidget(buttons_[i], i + 1, 0);
    layout->addWidget(levels_[i], i + 1, 1);
  }
  auto* reset = new QPushButton(QStringLiteral("Reset Levels"), this);
  layout->addWidget(reset, 4, 0);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(box, 5, 0, 1, 2);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(reset, &QPushButton::clicked, this, [this] { resetlevels(); });
  show(profile);
}

void ProblemDifficultyDialog::show(const ProblemProfile& profile) {
  // A difficulty outside 0..2 is clamped, so 5 checks Hard and -1 checks Easy.
  buttons_[std::clamp(profile.difficulty, 0, 2)]->setChecked(true);
  for (int i = 0; i < 3; ++i) levels_[i]->setValue(profile.levels[i]);
}

void ProblemDifficultyDialog::resetlevels() {
  // Starts from the profile given at construction, so the radio choice the user may have changed
  // is set back along with the levels.
  ProblemProfile p = opened_;
  p.levels[0] = 20;
  p.levels[1] = 40;
  p.levels[2] = 70;
  show(p);
}

ProblemProfile ProblemDifficultyDialog::profile() const {
  ProblemProfile p;
  // Only Easy and Hard are tested, so any other state reads as medium (1).
  p.difficulty = buttons_[0]->isChecked() ? 0 : buttons_[2]->isChecked() ? 2 : 1;
  for (int i = 0; i < 3; ++i) p.levels[i] = levels_[i]->value();
  return p;
}

// Null when the document has no judge or its judge is not a ProblemSet.
ProblemSet* problemsetof(GameDocument& document) { return dynamic_cast<ProblemSet*>(document.problemjudge()); }
const ProblemSet* problemsetof(const GameDocument& document) {
  return dynamic_cast<const ProblemSet*>(document.problemjudge());
}

void installproblemhost() {
  ProblemHost h;
  // Maps the profile fields easy, medium and hard to levels 0, 1 and 2. storeprofile below uses
  // the same mapping and writes the settings at once.
  h.profile = [] {
    const platform::userprofile& u = platform::gosettings().currentprofile();
    ProblemProfile p;
    p.difficulty = u.difficulty;
    p.levels[0] = u.easy;
    p.levels[1] = u.medium;
    p.levels[2] = u.hard;
    return p;
  };
  h.storeprofile = [](const ProblemProfile& p) {
    platform::userprofile& u = platform::gosettings().currentprofile();
    u.difficulty = p.difficulty;
    u.easy = p.levels[0];
    u.medium = p.levels[1];
    u.hard = p.levels[2];
    platform::writesettings();
  };
  h.askdifficulty = [](ProblemProfile& p) {
    // Runs modally; on Cancel the profile passed in is left untouched.
    ProblemDifficultyDialog dialog(p);
    if (rundialog(dialog) != QDialog::Accepted) return false;
    p = dialog.profile();
    return true;
  };
  h.asknumber = [](int& n) {
    bool ok = false;
    // The dialog starts at the current number n and allows 0 to 1000000 in steps of 1; n changes
    // only on OK.
    const int value = QInputDialog::getInt(nullptr, QStringLiteral("Go To ..."), QStringLiteral("Problem Number"), n, 0,
                                           1000000, 1, &ok);
    if (ok) n = value;
    return ok;
  };
  h.askfile = [] {
    QFileDialog dialog(nullptr, QStringLiteral("Add to problem file:"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // There is no overwrite prompt because the chosen file is appended to, not replaced.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QStringLiteral("prb"));
    dialog.setNameFilter(QStringLiteral("Problem files (*.prb)"));
    if (rundialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::string();
    return dialog.selectedFiles().front().toStdString();
  };
  // The end of a problem-test run ends the program once the events
  // under way are done.
  h.randomorientation = [] {
    return platform::gosettings()[platform::IntName("Random Problem Orientation/Color")] != 0;
  };
  // Deferred with a zero timer, so the handler that ended the run returns before the windows
  // close.
  h.endtest = [] { QTimer::singleShot(0, qApp, &QApplication::closeAllWindows); };
  h.userfolder = (platform::folders().data + QStringLiteral("Problems")).toStdString();
  // When the program folder is unknown, the shipped folder stays empty and ProblemSet::open skips
  // copying the level files.
  if (!platform::folders().program.isEmpty()) {
    h.shippedfolder = (platform::folders().program + QStringLiteral("Problems")).toStdString();
  }
  setproblemhost(std::move(h));
}

bool saveasproblemto(GameDocument& document, const std::string& path) {
  records::gametree* record = document.record();
  if (!record) return false;
  // The record is written as a one-node problem. An Ishi-form target or a failed write is reported
  // by a message and gives false.
  const std::string text = records::writesgfproblem(*record);
  std::string error;
  if (!appendtoproblemfile(path, text, &error)) {
    showmessage(error);
    return false;
  }
  return true;
}

void saveasproblem(GameDocument& document) {
  installproblemhost();
  if (!problemhost().askfile) return;
  const std::string path = problemhost().askfile();
  if (!path.empty()) saveasproblemto(document, path);
}

ProblemSet& GameWindowDocument::problemset() {
  installproblemhost();
  // Made once per document; its problemchanged signal keeps the window title equal to
  // ProblemSet::title().
  if (!problems_) {
    problems_ = std::make_unique<ProblemSet>(*game_);
    connect(problems_.get(), &ProblemSet::problemchanged, this,
            [this] { settitle(QString::fromStdString(problems_->title())); });
  }
  return *problems_;
}

bool GameWindowDocument::openproblems(const QString& path) {
  return problemset().open(path.toStdString());
}

}  // namespace gamewindow
