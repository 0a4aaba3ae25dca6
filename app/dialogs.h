// The dialogs that greet the user and manage who is playing: the start
// dialog `choices`, the welcome dialog `welcome` that creates a user, the
// user dialog `choose_user`, the splash window `splashtuvo`, the data
// installation notice `data_install` and the about box `CAboutDlg`; and
// the two user operations built on them, adduser and changeuser.
//
// Every modal dialog runs through the user-interface service
// (platform/qt/uiservice.h). User-interface thread only.
#pragma once

#include "platform/qt/gosettings.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <map>
#include <utility>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

// The start dialog's choice codes.
enum startchoice {
  nochoice = -1,
  readmanual = 0,
  learnrules = 1,
  playgo = 2,
  solveproblems = 3,
  viewprogame = 4,
  restoregame = 5,
  playinternet = 6,
  changeuserchoice = 7,
  studyfuseki = 8,
  studyjoseki = 9,
};

// "Welcome %s." and "Your rank is %d kyu." / "Your rank is %d dan.".
std::pair<QString, QString> starttexts(const platform::userprofile& user);

// "What do you want to do?": the buttons set a code and close with OK,
// except the two help buttons, which call `onhelp` with their code and
// leave the dialog open. Enter closes with OK and leaves the code as it is.
class choices : public QDialog {
  Q_OBJECT
 public:
  explicit choices(std::function<void(int)> onhelp, QWidget* parent = nullptr);
  void settexts(const QString& welcometext, const QString& ranktext);
  QString welcometext() const;
  QString ranktext() const;
  int code() const { return code_; }
  QPushButton* button(int code) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<void(int)> onhelp_;
  QLabel* welcome_;
  QLabel* rank_;
  std::map<int, QPushButton*> buttons_;
  int code_ = nochoice;
};

// The rank choices of the welcome dialog.
enum rankchoice { juststarted = 0, dontknow = 1, kyu = 2, dan = 3 };

struct welcomerecord {
  QString name;
  int number = 0;  // the kyu or dan number, 1..35
  int choice = juststarted;
};

// "Welcome to The Brovan": a name, a rank number and a rank choice. OK
// checks that the number is a whole number from 1 to 35; Escape or
// closing the window cancels.
class welcome : public QDialog {
  Q_OBJECT
 public:
  explicit welcome(QWidget* parent = nullptr);
  void setrecord(const welcomerecord& record);
  welcomerecord record() const;
  void accept() override;

 private:
  QLineEdit* name_;
  QLineEdit* number_;
  QButtonGroup* choice_;
};

// Sets a new user's rating and problem levels from the welcome choice.
void applywelcome(platform::userprofile& user, int choice, int number);

// "Choose User": the users' names (sorted), "New User", "Delete User",
// OK and Cancel. Deleting asks first and refuses when no user of the
// selected name exists. `write` writes the settings after a deletion.
class choose_user : public QDialog {
  Q_OBJECT
 public:
  choose_user(platform::Settings& settings, std::function<void()> write,
              QWidget* parent = nullptr);
  bool newuserrequest() const { return newuser_; }
  int chosen() const { return chosen_; }
  QComboBox* list() const { return list_; }
  void accept() override;
  void newuser();
  void deleteuser();

 private:
  void fill();
  int indexof(const QString& name) const;

  platform::Settings& settings_;
  std::function<void()> write_;
  QComboBox* list_;
  bool newuser_ = false;
  int chosen_ = 0;
};

// The splash window: shown without a frame for three seconds, then gone.
class splashtuvo : public QDialog {
  Q_OBJECT
 public:
  explicit splashtuvo(const QString& imagefile);
  static constexpr int showms = 3000;
};

// "Data Installation Required".
class data_install : public QDialog {
  Q_OBJECT
 public:
  explicit data_install(QWidget* parent = nullptr);
  bool dontshowagain() const;

 private:
  QCheckBox* dontshow_;
};

// "About The Brovan".
class CAboutDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
  static QString versiontext();
};

enum class adduserresult { added, cancelled, toomany, duplicate };

// Asks for a new user with the welcome dialog and appends it as the
// current user; every change is written at once.
adduserresult adduser(platform::Settings& settings);

// "Change User ...": the user dialog, then a new user or the chosen one.
void changeuser(platform::Settings& settings);

}  // namespace app
