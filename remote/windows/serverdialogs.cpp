/*
 * Builds the server dialogs: choosing an account, filtering the who list, requesting a match,
 * answering a match request and answering an adjournment. The editing dialogs share one pattern:
 * `setvalues` copies a record into the controls, `accept` or `takevalues` checks the controls and
 * copies them back into a kept record, and a failed check leaves the dialog open. The two
 * answering dialogs are modeless and report through callbacks after they close. Shared helpers
 * build the button boxes and radio groups, and set a group's choice, including no choice.
 * `matchcommandtext` turns a match record into the command line sent to the server.
 */
#include "remote/windows/serverdialogs.h"

#include "platform/qt/uiservice.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace remote {

namespace {

QString numbertext(int value) { return QString::number(value); }

// Custom button texts; the OK button is the default, so Enter accepts.
QDialogButtonBox* buttons(QDialog* dialog, const QString& oktext, const QString& canceltext) {
  auto* box = new QDialogButtonBox(dialog);
  QPushButton* ok = box->addButton(oktext, QDialogButtonBox::AcceptRole);
  box->addButton(canceltext, QDialogButtonBox::RejectRole);
  ok->setDefault(true);
  QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return box;
}

// The id given here is what `checkedId` returns and what `checkid` selects by.
QRadioButton* addradio(QButtonGroup* group, int id, const QString& text, QWidget* parent) {
  auto* button = new QRadioButton(text, parent);
  group->addButton(button, id);
  return button;
}

// An id with no button, such as -1, unchecks the whole group. An exclusive group will not uncheck
// its last checked button, so exclusivity is switched off while clearing.
void checkid(QButtonGroup* group, int id) {
  if (QAbstractButton* button = group->button(id)) {
    button->setChecked(true);
    return;
  }
  // -1: none chosen.
  group->setExclusive(false);
  for (QAbstractButton* button : group->buttons()) button->setChecked(false);
  group->setExclusive(true);
}

}  // namespace

// Accepts only a whole number from `low` to `high`; `value` is changed only on success. Reading as
// `long long` keeps large input from wrapping before the range check. The explicit '-' test
// refuses "-0", which would otherwise pass when `low` is 0. For example, " 80 " gives 80, while
// "80x" or "-5" brings the message and selects the field.
bool checkedunsigned(QLineEdit* field, int low, int high, int& value) {
  bool ok = false;
  const QString text = field->text().trimmed();
  const qlonglong number = text.toLongLong(&ok);
  if (!ok || text.startsWith(QLatin1Char('-')) || number < low || number > high) {
    platform::ui().message(
        QStringLiteral("Please enter an integer between %1 and %2.").arg(low).arg(high));
    field->setFocus();
    field->selectAll();
    return false;
  }
  // `number` lies between two int bounds, so the cast keeps its value.
  value = static_cast<int>(number);
  return true;
}

// ---------------------------------------------------------------- cnserver

cnserver::cnserver(QWidget* parent) : QDialog(parent) {
  // Three account rows. Each radio button's id is its row index, so `checkedId` gives the chosen
  // row or -1.
  setWindowTitle(QStringLiteral("Choose an Internet Go Server  Account"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  rows_ = new QButtonGroup(this);
  const char* headings[] = {"Internet Address", "Port Number", "Login", "Password"};
  for (int column = 0; column < 4; ++column) {
    grid->addWidget(new QLabel(QString::fromLatin1(headings[column]), this), 0, column + 1);
  }
  for (int row = 0; row < 3; ++row) {
    grid->addWidget(addradio(rows_, row, QStringLiteral("IGS"), this), row + 1, 0);
    address_[row] = new QLineEdit(this);
    port_[row] = new QLineEdit(this);
    login_[row] = new QLineEdit(this);
    password_[row] = new QLineEdit(this);
    password_[row]->setEchoMode(QLineEdit::Password);
    // The object names carry the row index; for example, the second row's port field is "port1".
    address_[row]->setObjectName(QStringLiteral("address%1").arg(row));
    port_[row]->setObjectName(QStringLiteral("port%1").arg(row));
    login_[row]->setObjectName(QStringLiteral("login%1").arg(row));
    password_[row]->setObjectName(QStringLiteral("password%1").arg(row));
    grid->addWidget(address_[row], row + 1, 1);
    grid->addWidget(port_[row], row + 1, 2);
    grid->addWidget(login_[row], row + 1, 3);
    grid->addWidget(password_[row], row + 1, 4);
  }
  grid->setColumnStretch(1, 3);
  layout->addLayout(grid);
  computerplays_ = new QCheckBox(QStringLiteral("Computer plays and accepts all matches"), this);
  reconnect_ = new QCheckBox(QStringLiteral("Auto-reconnect"), this);
  challenges_ = new QCheckBox(QStringLiteral("Computer issues challenges"), this);
  layout->addWidget(computerplays_);
  layout->addWidget(reconnect_);
  layout->addWidget(challenges_);
  layout->addWidget(buttons(this, QStringLiteral("OK"), QStringLiteral("Cancel")));
  // Row -1 means no account is chosen, so `setvalues` leaves every radio button unchecked.
  account_.row = -1;
  setvalues(account_);
}

QRadioButton* cnserver::rowbutton(int row) const {
  return static_cast<QRadioButton*>(rows_->button(row));
}

// The whole record is kept, so `accept` carries over any fields this dialog does not show.
void cnserver::setvalues(const serveraccount& account) {
  account_ = account;
  checkid(rows_, account.row);
  for (int row = 0; row < 3; ++row) {
    address_[row]->setText(QString::fromStdString(account.address[row]));
    port_[row]->setText(numbertext(account.port[row]));
    login_[row]->setText(QString::fromStdString(account.login[row]));
    password_[row]->setText(QString::fromStdString(account.password[row]));
  }
  computerplays_->setChecked(account.computerplays);
  reconnect_->setChecked(account.reconnect);
  challenges_->setChecked(account.challenges);
}

void cnserver::accept() {
  // Work is done on a copy. The first port out of range stops the loop, leaves the dialog open and
  // keeps `account_` unchanged, even for rows already read.
  serveraccount taken = account_;
  taken.row = rows_->checkedId();
  for (int row = 0; row < 3; ++row) {
    if (!checkedunsigned(port_[row], lowestport, highestport, taken.port[row])) return;
    taken.address[row] = address_[row]->text().trimmed().toStdString();
    taken.login[row] = login_[row]->text().trimmed().toStdString();
    // Passwords are not trimmed, so leading or trailing spaces are kept.
    taken.password[row] = password_[row]->text().toStdString();
  }
  taken.computerplays = computerplays_->isChecked();
  taken.reconnect = reconnect_->isChecked();
  taken.challenges = challenges_->isChecked();
  account_ = taken;
  QDialog::accept();
}

// ---------------------------------------------------------------- clientwh

clientwh::clientwh(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Who is on-line now?"));
  auto* layout = new QVBoxLayout(this);
  mode_ = new QButtonGroup(this);
  layout->addWidget(addradio(mode_, 0, QStringLiteral("Show everyone"), this));
  layout->addWidget(addradio(mode_, 1, QStringLiteral("Show strength range:"), this));
  auto* range = new QHBoxLayout;
  from_ = new QLineEdit(this);
  to_ = new QLineEdit(this);
  range->addWidget(new QLabel(QStringLiteral("From:"), this));
  range->addWidget(from_);
  range->addWidget(new QLabel(QStringLiteral("To:"), this));
  range->addWidget(to_);
  layout->addLayout(range);
  available_ = new QCheckBox(QStringLiteral("Only show people available for matches"), this);
  layout->addWidget(available_);
  layout->addWidget(buttons(this, QStringLiteral("OK"), QStringLiteral("Cancel")));
  setvalues({});
}

QRadioButton* clientwh::modebutton(int mode) const {
  return static_cast<QRadioButton*>(mode_->button(mode));
}

void clientwh::setvalues(const whofilterrecord& values) {
  from_->setText(values.from);
  to_->setText(values.to);
  checkid(mode_, values.mode);
  available_->setChecked(values.available);
}

whofilterrecord clientwh::values() const {
  // `mode` is -1 when neither radio button is checked.
  return {from_->text(), to_->text(), mode_->checkedId(), available_->isChecked()};
}

// ---------------------------------------------------------------- reqmatch

std::string matchcommandtext(const matchrecord& values) {
  // An out-of-range kind falls back to "match" and an out-of-range size to 19. Colour 1 gives 'w'
  // and any other value 'b'. The handicap is not part of the line. For example, kind 1, opponent
  // "abc", colour 1, size 1, 5 and 10 give "tmatch abc w 13 5 10\r\n".
  static const char* words[] = {"match", "tmatch", "goematch", "tgmatch", "pmatch"};
  static const int sizes[] = {19, 13, 9};
  const int kind = values.kind >= 0 && values.kind < 5 ? values.kind : 0;
  const int size = values.size >= 0 && values.size < 3 ? sizes[values.size] : 19;
  return QStringLiteral("%1 %2 %3 %4 %5 %6\r\n")
      .arg(QLatin1String(words[kind]), values.opponent,
           QString(QLatin1Char(values.colour == 1 ? 'w' : 'b')))
      .arg(size)
      .arg(values.gametime)
      .arg(values.overtime)
      .toStdString();
}

reqmatch::reqmatch(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Request a match"));
  auto* grid = new QGridLayout(this);
  // `row` counts grid rows as they are filled; `row++` moves on after the last widget of each row.
  int row = 0;
  opponent_ = new QLineEdit(this);
  grid->addWidget(new QLabel(QStringLiteral("Opponent:"), this), row, 0);
  grid->addWidget(opponent_, row++, 1, 1, 3);
  colour_ = new QButtonGroup(this);
  grid->addWidget(addradio(colour_, 0, QStringLiteral("Black"), this), row, 0);
  grid->addWidget(addradio(colour_, 1, QStringLiteral("White"), this), row++, 1);
  handicap_ = new QLineEdit(this);
  grid->addWidget(new QLabel(QStringLiteral("Your handicap"), this), row, 0);
  grid->addWidget(handicap_, row, 1);
  grid->addWidget(new QLabel(QStringLiteral("(if black)"), this), row++, 2);
  size_ = new QButtonGroup(this);
  grid->addWidget(addradio(size_, 0, QStringLiteral("19"), this), row, 0);
  grid->addWidget(addradio(size_, 1, QStringLiteral("13"), this), row, 1);
  grid->addWidget(addradio(size_, 2, QStringLiteral("9"), this), row++, 2);
  gametime_ = new QLineEdit(this);
  grid->addWidget(new QLabel(QStringLiteral("Game time:"), this), row, 0);
  grid->addWidget(gametime_, row, 1);
  grid->addWidget(new QLabel(QStringLiteral("minutes"), this), row++, 2);
  overtime_ = new QLineEdit(this);
  grid->addWidget(new QLabel(QStringLiteral("Overtime:"), this), row, 0);
  grid->addWidget(overtime_, row, 1);
  grid->addWidget(new QLabel(QStringLiteral("(Byo-yomi) minutes (for 25 stones)"), this), row++, 2,
                  1, 2);
  kind_ = new QButtonGroup(this);
  const char* kinds[] = {"Regular", "Tournament", "GOE", "GOE tournament", "Pro"};
  auto* kindrow = new QHBoxLayout;
  for (int kind = 0; kind < 5; ++kind) {
    kindrow->addWidget(addradio(kind_, kind, QString::fromLatin1(kinds[kind]), this));
  }
  grid->addLayout(kindrow, row++, 0, 1, 4);
  grid->addWidget(buttons(this, QStringLiteral("OK"), QStringLiteral("Cancel")), row, 0, 1, 4);
  // Black enables the handicap and takes the values; White leaves the
  // field as it is until the next exchange.
  connect(colour_->button(0), &QAbstractButton::clicked, this, [this] {
    handicap_->setEnabled(true);
    takevalues();
  });
  // Starts from a default-built record, not from `defaults`.
  setvalues({});
}

// Black, 19 lines, 5 minutes, 10 minutes overtime, a regular match and no handicap.
matchrecord reqmatch::defaults(const QString& opponent) {
  matchrecord values;
  values.colour = 0;
  values.opponent = opponent;
  values.size = 0;
  values.gametime = 5;
  values.overtime = 10;
  values.kind = 0;
  values.handicap = 0;
  return values;
}

QRadioButton* reqmatch::colourbutton(int colour) const {
  return static_cast<QRadioButton*>(colour_->button(colour));
}
QRadioButton* reqmatch::sizebutton(int size) const {
  return static_cast<QRadioButton*>(size_->button(size));
}
QRadioButton* reqmatch::kindbutton(int kind) const {
  return static_cast<QRadioButton*>(kind_->button(kind));
}

// Only White (colour 1) disables the handicap; -1 or Black leave it enabled.
void reqmatch::setvalues(const matchrecord& values) {
  values_ = values;
  handicap_->setText(numbertext(values.handicap));
  checkid(colour_, values.colour);
  opponent_->setText(values.opponent);
  overtime_->setText(numbertext(values.overtime));
  checkid(size_, values.size);
  gametime_->setText(numbertext(values.gametime));
  checkid(kind_, values.kind);
  handicap_->setEnabled(values.colour != 1);
}

// Fields are checked in order: handicap, then overtime, then game time. The first failure stops
// with `values_` unchanged. The handicap is checked even while its field is disabled, and any
// integer, negative ones included, passes.
bool reqmatch::takevalues() {
  matchrecord taken = values_;
  bool ok = false;
  taken.handicap = handicap_->text().trimmed().toInt(&ok);
  if (!ok) {
    platform::ui().message(QStringLiteral("Please enter an integer."));
    handicap_->setFocus();
    return false;
  }
  taken.colour = colour_->checkedId();
  taken.opponent = opponent_->text().trimmed();
  if (!checkedunsigned(overtime_, 0, 9999, taken.overtime)) return false;
  taken.size = size_->checkedId();
  if (!checkedunsigned(gametime_, 0, 9999, taken.gametime)) return false;
  taken.kind = kind_->checkedId();
  values_ = taken;
  handicap_->setEnabled(values_.colour != 1);
  return true;
}

void reqmatch::accept() {
  if (takevalues()) QDialog::accept();
}

// ---------------------------------------------------------------- matchreq

namespace {
// The order is shared by the constructor and `setvalues`: the first four name the request labels,
// and the last six (from index 4) the opponent labels.
constexpr const char* requestfields[] = {"colour", "overtime", "boardsize", "basictime", "name",
                                         "type",   "email",    "losses",    "rank",      "wins"};
}

// Modeless, so the board stays usable while a request waits; the callbacks carry the answer.
matchreq::matchreq(std::function<void()> ontalk, std::function<void(bool, int)> onanswer,
                   QWidget* parent)
    : QDialog(parent), ontalk_(std::move(ontalk)), onanswer_(std::move(onanswer)) {
  setWindowTitle(QStringLiteral("Match Requested"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  auto* request = new QGroupBox(QStringLiteral("Request"), this);
  auto* requestgrid = new QGridLayout(request);
  const char* requestlabels[] = {"Your Color:", "Overtime:", "Board Size:", "Basic Time:"};
  for (int i = 0; i < 4; ++i) {
    requestgrid->addWidget(new QLabel(QString::fromLatin1(requestlabels[i]), request), i, 0);
    auto* value = new QLabel(request);
    value->setObjectName(QString::fromLatin1(requestfields[i]));
    requestgrid->addWidget(value, i, 1);
  }
  requestgrid->addWidget(new QLabel(QStringLiteral("Handicap"), request), 4, 0);
  handicap_ = new QLineEdit(request);
  requestgrid->addWidget(handicap_, 4, 1);
  auto* opponent = new QGroupBox(QStringLiteral("Your opponent"), request);
  auto* opponentgrid = new QGridLayout(opponent);
  const char* opponentlabels[] = {"Name:", "Type:", "e-mail:", "Losses", "Rank:", "Wins"};
  for (int i = 0; i < 6; ++i) {
    opponentgrid->addWidget(new QLabel(QString::fromLatin1(opponentlabels[i]), opponent), i, 0);
    auto* value = new QLabel(opponent);
    value->setObjectName(QString::fromLatin1(requestfields[i + 4]));
    opponentgrid->addWidget(value, i, 1);
  }
  opponentgrid->addWidget(new QLabel(QStringLiteral("Info"), opponent), 6, 0);
  info_ = new QPlainTextEdit(opponent);
  info_->setReadOnly(true);
  opponentgrid->addWidget(info_, 6, 1);
  requestgrid->addWidget(opponent, 5, 0, 1, 2);
  layout->addWidget(request);
  auto* row = new QHBoxLayout;
  talk_ = new QPushButton(QStringLiteral("Talk"), this);
  talk_->setAutoDefault(false);
  connect(talk_, &QPushButton::clicked, this, [this] {
    if (ontalk_) ontalk_();
  });
  row->addWidget(talk_);
  row->addWidget(buttons(this, QStringLiteral("Accept"), QStringLiteral("Decline")));
  layout->addLayout(row);
}

// Looks the label up by the object name set in the constructor; the result is null for a name not
// in `requestfields`.
QLabel* matchreq::field(const char* name) const {
  return findChild<QLabel*>(QString::fromLatin1(name));
}

void matchreq::setvalues(const matchrequestrecord& values) {
  const QString* texts[] = {&values.colour, &values.overtime, &values.boardsize, &values.basictime,
                            &values.name,   &values.type,     &values.email,     &values.losses,
                            &values.rank,   &values.wins};
  // The ten texts follow `requestfields` order, so each lands in its own label.
  for (int i = 0; i < 10; ++i) field(requestfields[i])->setText(*texts[i]);
  info_->setPlainText(values.info);
  handicap_->setText(numbertext(values.handicap));
}

// Text that is not a number reads as 0.
int matchreq::handicap() const { return handicap_->text().trimmed().toInt(); }

// A handicap that is not a number keeps the dialog open. Otherwise the dialog closes first and
// then reports acceptance with the stones.
void matchreq::accept() {
  bool ok = false;
  const int stones = handicap_->text().trimmed().toInt(&ok);
  if (!ok) {
    platform::ui().message(QStringLiteral("Please enter an integer."));
    handicap_->setFocus();
    return;
  }
  QDialog::accept();
  if (onanswer_) onanswer_(true, stones);
}

// Close box and Escape also land here, so every way of dismissing reports a decline with 0 stones.
void matchreq::reject() {
  QDialog::reject();
  if (onanswer_) onanswer_(false, 0);
}

// ---------------------------------------------------------------- adjbox

adjbox::adjbox(const QString& message, std::function<void(bool)> onanswer, QWidget* parent)
    : QDialog(parent), onanswer_(std::move(onanswer)) {
  setWindowTitle(QStringLiteral("Adjournment request received"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  message_ = new QLabel(message, this);
  layout->addWidget(message_);
  layout->addWidget(buttons(this, QStringLiteral("Adjourn"), QStringLiteral("Decline")));
}

QString adjbox::message() const { return message_->text(); }

// The dialog closes before the callback runs, for both Adjourn and Decline.
void adjbox::accept() {
  QDialog::accept();
  if (onanswer_) onanswer_(true);
}

void adjbox::reject() {
  QDialog::reject();
  if (onanswer_) onanswer_(false);
}

}  // namespace remote
