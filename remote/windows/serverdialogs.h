// The server dialogs: the account to connect with (`cnserver`), the who
// filter (`clientwh`), an outgoing match request (`reqmatch`), an
// incoming match request (`matchreq`) and an opponent's adjournment
// request (`adjbox`).
//
// The first three are modal and run through the user-interface service.
// `matchreq` and `adjbox` are shown modelessly: they answer through
// their callback when the user decides, so nothing modal runs while the
// server's lines are being read.
//
// Numeric fields are checked when OK is pressed; a bad value keeps the
// dialog open with "Please enter an integer between %1 and %2.".
//
// User-interface thread only.
#pragma once

#include "remote/serverclient.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace remote {

// Reads an unsigned field within [low, high]; shows the standard message
// and focuses the field when it is not.
bool checkedunsigned(QLineEdit* field, int low, int high, int& value);

class cnserver : public QDialog {
  Q_OBJECT
 public:
  // Every row's port lies in 1..65535.
  static constexpr int lowestport = 1;
  static constexpr int highestport = 65535;

  explicit cnserver(QWidget* parent = nullptr);
  void setvalues(const serveraccount& account);
  // The values as last accepted (or as set).
  const serveraccount& values() const { return account_; }

  QLineEdit* address(int row) const { return address_[row]; }
  QLineEdit* port(int row) const { return port_[row]; }
  QLineEdit* login(int row) const { return login_[row]; }
  QLineEdit* password(int row) const { return password_[row]; }
  QRadioButton* rowbutton(int row) const;
  QCheckBox* computerplays() const { return computerplays_; }
  QCheckBox* reconnect() const { return reconnect_; }
  QCheckBox* challenges() const { return challenges_; }

 public slots:
  void accept() override;

 private:
  serveraccount account_;
  QButtonGroup* rows_;
  std::array<QLineEdit*, 3> address_{}, port_{}, login_{}, password_{};
  QCheckBox* computerplays_;
  QCheckBox* reconnect_;
  QCheckBox* challenges_;
};

struct whofilterrecord {
  QString from, to;
  int mode = -1;  // 0 everyone, 1 the strength range
  bool available = false;
};

class clientwh : public QDialog {
  Q_OBJECT
 public:
  explicit clientwh(QWidget* parent = nullptr);
  void setvalues(const whofilterrecord& values);
  whofilterrecord values() const;

  QLineEdit* from() const { return from_; }
  QLineEdit* to() const { return to_; }
  QRadioButton* modebutton(int mode) const;
  QCheckBox* available() const { return available_; }

 private:
  QLineEdit* from_;
  QLineEdit* to_;
  QButtonGroup* mode_;
  QCheckBox* available_;
};

struct matchrecord {
  int colour = -1;  // 0 black, 1 white
  QString opponent;
  int overtime = 0;  // byo-yomi minutes for 25 stones
  int size = -1;     // 0 19x19, 1 13x13, 2 9x9
  int gametime = 0;  // minutes
  int kind = -1;     // 0 match, 1 tmatch, 2 goematch, 3 tgmatch, 4 pmatch
  int handicap = 0;
};

// "%s %s %c %d %d %d\r\n": kind word, opponent, b or w, size, time, overtime.
std::string matchcommandtext(const matchrecord& values);

class reqmatch : public QDialog {
  Q_OBJECT
 public:
  explicit reqmatch(QWidget* parent = nullptr);
  // The request's starting values: the opponent, Black, 19, 5 minutes,
  // 10 minutes overtime, Regular, handicap 0.
  static matchrecord defaults(const QString& opponent);
  // Shows the values; the handicap field is enabled unless White.
  void setvalues(const matchrecord& values);
  const matchrecord& values() const { return values_; }

  QLineEdit* handicapfield() const { return handicap_; }
  QRadioButton* colourbutton(int colour) const;
  QRadioButton* sizebutton(int size) const;
  QRadioButton* kindbutton(int kind) const;
  QLineEdit* opponent() const { return opponent_; }
  QLineEdit* overtime() const { return overtime_; }
  QLineEdit* gametime() const { return gametime_; }

 public slots:
  void accept() override;

 private:
  bool takevalues();

  matchrecord values_;
  QLineEdit* handicap_;
  QButtonGroup* colour_;
  QLineEdit* opponent_;
  QLineEdit* overtime_;
  QButtonGroup* size_;
  QLineEdit* gametime_;
  QButtonGroup* kind_;
};

struct matchrequestrecord {
  QString colour, overtime, boardsize, basictime, name, type, info, email, losses, rank, wins;
  int handicap = 0;
};

class matchreq : public QDialog {
  Q_OBJECT
 public:
  // `ontalk` opens the conversation with the requester; `onanswer` gets
  // true for Accept (with the handicap as left) and false for Decline.
  matchreq(std::function<void()> ontalk, std::function<void(bool, int)> onanswer,
           QWidget* parent = nullptr);
  void setvalues(const matchrequestrecord& values);
  int handicap() const;

  QPushButton* talkbutton() const { return talk_; }
  QLineEdit* handicapfield() const { return handicap_; }
  QLabel* field(const char* name) const;

 public slots:
  void accept() override;
  void reject() override;

 private:
  std::function<void()> ontalk_;
  std::function<void(bool, int)> onanswer_;
  QPushButton* talk_;
  QLineEdit* handicap_;
  QPlainTextEdit* info_;
};

class adjbox : public QDialog {
  Q_OBJECT
 public:
  // `onanswer` gets true for Adjourn and false for Decline.
  adjbox(const QString& message, std::function<void(bool)> onanswer, QWidget* parent = nullptr);
  QString message() const;

 public slots:
  void accept() override;
  void reject() override;

 private:
  std::function<void(bool)> onanswer_;
  QLabel* message_;
};

}  // namespace remote
