// The problem commands' dialogs and the program's problem host: the
// Select Problem Difficulty dialog, the Go To problem-number dialog, and
// the link of problem sets to the user's profile and folders.
//
// User-interface thread only.
#pragma once

#include <QDialog>

#include "gamewindow/problemset.h"

class QRadioButton;
class QSpinBox;

namespace gamewindow {

class ProblemDifficultyDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ProblemDifficultyDialog(const ProblemProfile& profile, QWidget* parent = nullptr);
  ProblemProfile profile() const;
  // The levels back to 20, 40, 70 and the difficulty the dialog opened with.
  void resetlevels();

  QRadioButton* button(int difficulty) const { return buttons_[difficulty]; }
  QSpinBox* levelbox(int difficulty) const { return levels_[difficulty]; }

 private:
  void show(const ProblemProfile& profile);
  ProblemProfile opened_;
  QRadioButton* buttons_[3];
  QSpinBox* levels_[3];
};

// The problem set of a game document; null for other windows.
ProblemSet* problemsetof(GameDocument& document);
const ProblemSet* problemsetof(const GameDocument& document);

// Appends the board position, as a one-node problem, to a problem file the
// user picks (refused for a file in Ishi form).
void saveasproblem(GameDocument& document);
bool saveasproblemto(GameDocument& document, const std::string& path);

// Installs the host that reads the current user's profile, runs the
// dialogs and names the folders (the per-user and the shipped "Problems").
void installproblemhost();

}  // namespace gamewindow
