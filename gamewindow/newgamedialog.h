// The New Game dialog and the GTP programs dialog.
//
// The dialog edits a NewGameChoices record (gamedocument.h); the rules
// of its fields (the set-up for the user's rank, komi by rules and
// handicap, the handicap limits) are pure functions here so they can be
// checked without a window. The GTP programs dialog edits the three
// outside programs (folder and command) and which one plays a colour.
//
// User-interface thread only.
#pragma once

#include <QDialog>

#include <array>
#include <string>

#include "gamewindow/gamedocument.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace gamewindow {

// Chooses handicap, komi, colours, levels and times for a user of this
// rating (hundredths of a rank) on the choices' board; `draw` decides the
// computer's colour of an even game (odd: Black).
void setupforrank(NewGameChoices& choices, int rating, int draw);

// The handicap the dialog reads from its text: above 21 (or negative) is
// 21, 1 is 0; text that is no number is 0.
int dialoghandicap(const std::string& text);

// Komi the rules buttons give, in points.
double komiforrules(int rules, bool handicap);

// The rating the dialog is given: above 700 is taken as -1000, below
// -3000 as -3000.
int dialograting(int rating);

// The choices the dialog opens with, from the settings and the profile.
NewGameChoices choicesfromsettings(const GameSettings& settings);

class NewGameDialog : public QDialog {
  Q_OBJECT
 public:
  NewGameDialog(const NewGameChoices& choices, int rating, const QString& caption,
                QWidget* parent = nullptr);
  const NewGameChoices& choices() const { return choices_; }

  // The controls, for the tests.
  QLineEdit* boardsizeedit() const { return boardsize_; }
  QLineEdit* handicapedit() const { return handicap_; }
  QLineEdit* komiedit() const { return komi_; }
  QButtonGroup* rulesgroup() const { return rules_; }
  QCheckBox* computercheck(int colour) const { return colour == 0 ? computerblack_ : computerwhite_; }
  QButtonGroup* levelgroup(int colour) const { return colour == 0 ? blacklevels_ : whitelevels_; }
  QCheckBox* rankcheck() const { return setupforrank_; }

 public slots:
  void accept() override;

 private:
  void take();
  // Shows the record in the controls; the typed handicap text can stay.
  void display(bool handicaptext = true);
  void configure(int colour);

  NewGameChoices choices_;
  int rating_;
  bool showing_ = false;
  QLineEdit *boardsize_, *handicap_, *komi_;
  QButtonGroup* rules_;
  std::array<QLineEdit*, 2> basetime_, periods_, stones_, overtime_;
  QCheckBox *computerblack_, *computerwhite_, *randomize_, *atari_, *freehandicap_, *modem_,
      *ranked_, *setupforrank_;
  QButtonGroup *blacklevels_, *whitelevels_;
};

// The three outside GTP programs and the one chosen for a colour.
struct GtpPrograms {
  std::array<std::string, 3> folders;
  std::array<std::string, 3> commands;
  int chosen = 0;
};

class GtpProgramsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit GtpProgramsDialog(const GtpPrograms& programs, QWidget* parent = nullptr);
  GtpPrograms programs() const;
  QLineEdit* folderedit(int row) const { return folders_[row]; }
  QLineEdit* commandedit(int row) const { return commands_[row]; }
  QButtonGroup* rows() const { return rows_; }

 private:
  std::array<QLineEdit*, 3> folders_, commands_;
  QButtonGroup* rows_;
};

}  // namespace gamewindow
