// The Modem Parameters dialog and the set-up of a modem game.
//
// The dialog edits a ModemChoices record: the speed, the serial device (a
// list of the devices found, or a typed path such as a pseudo-terminal),
// what to do on the line (dial a number, wait for a call, or use a direct
// cable), the modem strings, and four choices for this game. Restore
// defaults puts the three modem strings back and leaves everything else.
//
// runmodemsetup is what a new modem game calls: it shows the dialog filled
// from the settings, stores the answers, opens the program's link on the
// chosen device for the document, starts polling it and asks the far end
// for a new game when chosen.
//
// User-interface thread only.
#pragma once

#include <QDialog>

#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform {
class Settings;
}

namespace remote {

class ModemDocument;

struct ModemChoices {
  int baud = 0;         // index into 1200, 2400, 9600, 14400, 38400
  std::string device;   // a device path
  int action = 2;       // 0 dial, 1 answer, 2 connected
  std::string number, call, hangup, answer;
  bool sendnewgame = true;
  bool dtr = true;
  bool rts = true;
  bool sendqueries = true;
};

// The choices the dialog opens with: the settings, the device the settings
// name, the three flags of this game on, Send Queries as last chosen.
ModemChoices modemchoicesfromsettings(const platform::Settings& settings);
// Stores speed, device, action, the four strings and Send Queries.
void storemodemchoices(const ModemChoices& choices, platform::Settings& settings);

class ModemDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ModemDialog(const ModemChoices& choices, QWidget* parent = nullptr);
  const ModemChoices& choices() const { return choices_; }

  // The controls, for the tests.
  QButtonGroup* baudgroup() const { return baud_; }
  QButtonGroup* actiongroup() const { return action_; }
  QComboBox* devicebox() const { return device_; }
  QLineEdit* numberedit() const { return number_; }
  QLineEdit* calledit() const { return call_; }
  QLineEdit* hangupedit() const { return hangup_; }
  QLineEdit* answeredit() const { return answer_; }
  QPushButton* restorebutton() const { return restore_; }
  QCheckBox* newgamecheck() const { return newgame_; }
  QCheckBox* queriescheck() const { return queries_; }

 public slots:
  void accept() override;
  void restoredefaults();

 private:
  void take();
  void display();

  ModemChoices choices_;
  QButtonGroup *baud_, *action_;
  QComboBox* device_;
  QLineEdit *number_, *call_, *hangup_, *answer_;
  QPushButton* restore_;
  QCheckBox *newgame_, *dtr_, *rts_, *queries_;
};

// Runs the dialog for a new modem game of the document. False when the
// user cancelled (no link is opened). On OK the settings are stored, the
// program's link is opened (a port that cannot be opened leaves its
// message in the document's status pane) and polled, and a NEWGAME is
// asked for when chosen; true. The caller writes the settings to the
// store with the rest of the new game's choices.
bool runmodemsetup(ModemDocument* document, QWidget* parent = nullptr);

}  // namespace remote
