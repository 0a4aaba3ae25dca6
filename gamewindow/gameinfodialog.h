// The "Game Information" dialog: the players, their strengths, the game's
// conditions, its date and result split into parts, and the record's
// texts. It only exchanges a GameInfo record with its controls; the
// command fills the record from the game record and stores it back.
//
// OK is refused while the year holds other than 0 or 4 characters ("Year
// must be 4 digits") or the handicap is no number from 0 to 29.
//
// User-interface thread only.
#pragma once

#include <QDialog>

#include <string>

class QButtonGroup;
class QLabel;
class QLineEdit;

namespace gamewindow {

struct GameInfo {
  std::string black, white, blackrank, whiterank;
  unsigned handicap = 0;
  std::string boardsize;  // shown only
  std::string komi, timelimit, rules;
  std::string month, day, year, datetext;
  int winner = -1;  // -1 none chosen, else ResultWinner
  int manner = -1;  // -1 none chosen, else ResultManner
  std::string margin;
  std::string resulttext;  // the result the buttons cannot hold
  std::string event, round, place, source, analysis, recorder, copyright, comment;
};

class GameInfoDialog : public QDialog {
  Q_OBJECT
 public:
  explicit GameInfoDialog(const GameInfo& info, QWidget* parent = nullptr);
  const GameInfo& info() const { return info_; }

  // The controls, for the tests.
  QLineEdit* field(const char* name) const;
  QButtonGroup* winnergroup() const { return winners_; }
  QButtonGroup* mannergroup() const { return manners_; }

 public slots:
  void accept() override;

 private:
  QLineEdit* addfield(const char* name, const std::string& text);
  GameInfo info_;
  QButtonGroup* winners_;
  QButtonGroup* manners_;
  QLabel* result_;
};

}  // namespace gamewindow
