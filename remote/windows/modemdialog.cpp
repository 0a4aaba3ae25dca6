/*
 * Moves modem settings between the settings store and a `ModemChoices` record, shows a dialog over
 * that record, and sets up a modem game. The dialog keeps its own copy of the choices. `display`
 * copies the record into the controls and `take` copies the controls back, so `restoredefaults`
 * and `accept` both take first and then work on the record. `runmodemsetup` chains the parts:
 * choices from the settings, the dialog, storing the answers, then opening the link with a command
 * built from the action, the call string, the number and the answer string.
 */
#include "remote/windows/modemdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/qt/gosettings.h"
#include "platform/qt/uiservice.h"
#include "remote/modemlink.h"
#include "remote/modemserial.h"

namespace remote {

namespace {

// These return each entry's built-in fallback, not the value currently stored.
const char* defaultcall() { return platform::textsettings[platform::TextName("Modem Call").index].fallback; }
const char* defaultanswer() { return platform::textsettings[platform::TextName("Modem Answer").index].fallback; }
const char* defaulthangup() { return platform::textsettings[platform::TextName("Modem Hang Up").index].fallback; }

QString qtext(const std::string& text) { return QString::fromStdString(text); }
std::string stdtext(const QString& text) { return text.toStdString(); }

}  // namespace

ModemChoices modemchoicesfromsettings(const platform::Settings& settings) {
  ModemChoices c;
  // Clamped to the five baud buttons, ids 0 to 4; a stored 7 becomes 4 and a stored -1 becomes 0.
  c.baud = std::clamp(settings[platform::IntName("Baud rate")], 0, 4);
  c.device = modemdevicepath(settings);
  // Clamped to the three action buttons: 0 dial, 1 answer, 2 connected.
  c.action = std::clamp(settings[platform::IntName("Modem Action")], 0, 2);
  c.number = settings.text(platform::TextName("Phone Number"));
  c.call = settings.text(platform::TextName("Modem Call"));
  c.answer = settings.text(platform::TextName("Modem Answer"));
  c.hangup = settings.text(platform::TextName("Modem Hang Up"));
  // These three flags start on for every game; of the four game choices, only Send Queries is read
  // from the settings.
  c.sendnewgame = c.dtr = c.rts = true;
  c.sendqueries = settings.sendqueries != 0;
  return c;
}

// New game, DTR and RTS are not written, so they start on again next time.
void storemodemchoices(const ModemChoices& c, platform::Settings& settings) {
  settings[platform::IntName("Baud rate")] = c.baud;
  // The first two ports keep their old index too, so the path and the
  // index agree.
  if (c.device == "/dev/ttyS0") settings[platform::IntName("Modem Port/IRQ")] = 0;
  if (c.device == "/dev/ttyS1") settings[platform::IntName("Modem Port/IRQ")] = 1;
  // The device path is always stored, whichever port it names.
  settings.settext(platform::TextName("Modem Device"), c.device);
  settings[platform::IntName("Modem Action")] = c.action;
  settings.settext(platform::TextName("Phone Number"), c.number);
  settings.settext(platform::TextName("Modem Call"), c.call);
  settings.settext(platform::TextName("Modem Answer"), c.answer);
  settings.settext(platform::TextName("Modem Hang Up"), c.hangup);
  settings.sendqueries = c.sendqueries ? 1 : 0;
}

// The controls are built in full before `display` fills them from `choices_`.
ModemDialog::ModemDialog(const ModemChoices& choices, QWidget* parent) : QDialog(parent), choices_(choices) {
  setWindowTitle(QStringLiteral("Modem Parameters"));
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  auto* speedbox = new QGroupBox(QStringLiteral("Baud rate"), this);
  auto* speeds = new QVBoxLayout(speedbox);
  baud_ = new QButtonGroup(this);
  // Button ids equal the index into `modembaudrates`, so `checkedId` maps straight back to
  // `choices_.baud`.
  for (int i = 0; i < 5; ++i) {
    auto* button = new QRadioButton(QString::number(modembaudrates[i]), speedbox);
    baud_->addButton(button, i);
    speeds->addWidget(button);
  }
  top->addWidget(speedbox);

  auto* right = new QVBoxLayout;
  auto* portbox = new QGroupBox(QStringLiteral("Serial port"), this);
  auto* ports = new QVBoxLayout(portbox);
  device_ = new QComboBox(portbox);
  // With `NoInsert`, a typed path stays as edit text and is never added to the list.
  device_->setEditable(true);
  device_->setInsertPolicy(QComboBox::NoInsert);
  device_->setMinimumContentsLength(22);
  QStringList devices = modemdevices();
  // The two fixed ports are always offered, each only once, even when the device scan did not find
  // them.
  for (const QString& fixed : {QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyS1")})
    if (!devices.contains(fixed)) devices << fixed;
  device_->addItems(devices);
  device_->setToolTip(QStringLiteral("A serial device found on this computer, or type the path of another"));
  ports->addWidget(device_);
  right->addWidget(portbox);

  auto* actionbox = new QGroupBox(QStringLiteral("Connection"), this);
  auto* actions = new QGridLayout(actionbox);
  action_ = new QButtonGroup(this);
  // The ids 0, 1 and 2 match `ModemChoices::action`.
  const char* names[] = {"Dial", "Answer", "Connected"};
  for (int i = 0; i < 3; ++i) {
    auto* button = new QRadioButton(QString::fromLatin1(names[i]), actionbox);
    action_->addButton(button, i);
    actions->addWidget(button, i, 0);
  }
  actions->addWidget(new QLabel(QStringLiteral("Number"), actionbox), 0, 1);
  number_ = new QLineEdit(actionbox);
  actions->addWidget(number_, 0, 2);
  right->addWidget(actionbox);
  top->addLayout(right, 1);
  layout->addLayout(top);

  auto* stringsbox = new QGroupBox(QStringLiteral("Advanced use only: modem strings"), this);
  auto* strings = new QGridLayout(stringsbox);
  call_ = new QLineEdit(stringsbox);
  hangup_ = new QLineEdit(stringsbox);
  answer_ = new QLineEdit(stringsbox);
  strings->addWidget(new QLabel(QStringLiteral("Call"), stringsbox), 0, 0);
  strings->addWidget(call_, 0, 1);
  strings->addWidget(new QLabel(QStringLiteral("Hang up"), stringsbox), 1, 0);
  strings->addWidget(hangup_, 1, 1);
  strings->addWidget(new QLabel(QStringLiteral("Answer"), stringsbox), 2, 0);
  strings->addWidget(answer_, 2, 1);
  restore_ = new QPushButton(QStringLiteral("Restore defaults"), stringsbox);
  strings->addWidget(restore_, 3, 1, Qt::AlignRight);
  connect(restore_, &QPushButton::clicked, this, &ModemDialog::restoredefaults);
  layout->addWidget(stringsbox);

  auto* checks = new QGridLayout;
  newgame_ = new QCheckBox(QStringLiteral("Send a New Game Command"), this);
  dtr_ = new QCheckBox(QStringLiteral("DTR Flow Control"), this);
  rts_ = new QCheckBox(QStringLiteral("RTS Flow control"), this);
  queries_ = new QCheckBox(QStringLiteral("Send Queries"), this);
  checks->addWidget(newgame_, 0, 0);
  checks->addWidget(queries_, 0, 1);
  checks->addWidget(dtr_, 1, 0);
  checks->addWidget(rts_, 1, 1);
  layout->addLayout(checks);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &ModemDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &ModemDialog::reject);
  layout->addWidget(buttons);
  display();
}

void ModemDialog::display() {
  // `button(id)` is null for an id with no button; then no button is checked, and `take` keeps the
  // old value.
  if (auto* b = baud_->button(choices_.baud)) b->setChecked(true);
  if (auto* b = action_->button(choices_.action)) b->setChecked(true);
  // `setEditText` shows the stored device even when it is not one of the listed items.
  device_->setEditText(qtext(choices_.device));
  number_->setText(qtext(choices_.number));
  call_->setText(qtext(choices_.call));
  hangup_->setText(qtext(choices_.hangup));
  answer_->setText(qtext(choices_.answer));
  newgame_->setChecked(choices_.sendnewgame);
  dtr_->setChecked(choices_.dtr);
  rts_->setChecked(choices_.rts);
  queries_->setChecked(choices_.sendqueries);
}

void ModemDialog::take() {
  // `checkedId` is -1 when nothing is checked, and the record then keeps its value.
  if (baud_->checkedId() >= 0) choices_.baud = baud_->checkedId();
  if (action_->checkedId() >= 0) choices_.action = action_->checkedId();
  // Trimmed, so a device of only spaces becomes empty and is refused by `accept`.
  choices_.device = stdtext(device_->currentText().trimmed());
  choices_.number = stdtext(number_->text());
  choices_.call = stdtext(call_->text());
  choices_.hangup = stdtext(hangup_->text());
  choices_.answer = stdtext(answer_->text());
  choices_.sendnewgame = newgame_->isChecked();
  choices_.dtr = dtr_->isChecked();
  choices_.rts = rts_->isChecked();
  choices_.sendqueries = queries_->isChecked();
}

// Taking first keeps the user's other edits, since `display` rewrites every control from the
// record.
void ModemDialog::restoredefaults() {
  take();
  choices_.call = defaultcall();
  choices_.answer = defaultanswer();
  choices_.hangup = defaulthangup();
  display();
}

// On either refusal the dialog stays open with the record already updated. The command is built
// the same way `runmodemsetup` builds it, so the length checked is the length sent.
void ModemDialog::accept() {
  take();
  if (choices_.device.empty()) {
    platform::ui().message(QStringLiteral("Choose the serial device the modem or cable is on."));
    return;
  }
  const std::string command = modemcommand(choices_.action, choices_.call, choices_.number, choices_.answer);
  if (command.size() > ModemLink::maxcommand) {
    platform::ui().message(
        QStringLiteral("The modem command may hold at most 299 characters; shorten the Call or Number text."));
    return;
  }
  QDialog::accept();
}

// The settings are stored before the port is opened. A failed open still returns true, since the
// user did answer OK. Only the caller writes the settings to the store.
bool runmodemsetup(ModemDocument* document, QWidget* parent) {
  platform::Settings& settings = platform::gosettings();
  ModemDialog dialog(modemchoicesfromsettings(settings), parent);
  if (platform::ui().rundialog(dialog) != QDialog::Accepted) return false;
  const ModemChoices& c = dialog.choices();
  storemodemchoices(c, settings);
  ModemLink& link = modemlink();
  const std::string command = modemcommand(c.action, c.call, c.number, c.answer);
  // Polling starts, and the new-game request is sent, only when the port opened.
  if (openmodemport(link, document, c.action, command, c.rts, c.dtr, c.sendqueries, settings)) {
    modempoller().start();
    if (c.sendnewgame) link.sendmodemnewgame();
  }
  return true;
}

}  // namespace remote
