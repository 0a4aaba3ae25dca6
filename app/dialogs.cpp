/*
 * Builds the start, welcome, user-choice, splash, data-install and about dialogs, and the
 * functions that add or change a user profile. A profile lives in the settings' profiles array,
 * with the counts kept in the "Name count" and "Current USer" settings. adduser fills slot "Name
 * count" and raises the count; choose_user deletes by shifting the later entries down. Each change
 * is written at once through writeall. changeuser runs choose_user and then either adds a user or
 * stores the chosen index.
 */
#include "app/dialogs.h"

#include "platform/qt/settingsstore.h"
#include "platform/qt/uiservice.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace app {

namespace {

// Writes the settings to the settings store and the password store, with the UI service for any
// messages.
bool writeall(platform::Settings& settings) {
  return settings.writesettings(platform::settingsstore(), platform::passwordstore(),
                                platform::ui());
}

}  // namespace

// The rank text says dan or kyu according to the rankvalue from ranknumber.
std::pair<QString, QString> starttexts(const platform::userprofile& user) {
  const platform::rankvalue rank = platform::ranknumber(user.rank);
  return {QStringLiteral("Welcome %1.").arg(QString::fromStdString(user.name)),
          (rank.dan ? QStringLiteral("Your rank is %1 dan.") : QStringLiteral("Your rank is %1 kyu."))
              .arg(rank.number)};
}

choices::choices(std::function<void(int)> onhelp, QWidget* parent)
    : QDialog(parent), onhelp_(std::move(onhelp)) {
  setWindowTitle(QStringLiteral("What do you want to do?"));
  auto* layout = new QVBoxLayout(this);
  welcome_ = new QLabel(this);
  rank_ = new QLabel(this);
  for (QLabel* label : {welcome_, rank_}) {
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
  }
  // The buttons in tab order; Cancel has no code. The two help buttons
  // leave the dialog open, every other button closes it with OK.
  struct entry {
    int code;
    const char* text;
  };
  constexpr int cancelbutton = -2;
  const entry entries[] = {
      {playgo, "Play Go"},         {solveproblems, "Solve Go Problems"},
      {viewprogame, "View Pro Game"}, {restoregame, "Restore Saved Game"},
      {playinternet, "Play on Internet"}, {studyjoseki, "Study Joseki"},
      {studyfuseki, "Study Fuseki"}, {cancelbutton, "Cancel"},
      {readmanual, "Read the Manual"}, {learnrules, "Learn the Rules of Go"},
      {changeuserchoice, "Change User"},
  };
  for (const entry& e : entries) {
    auto* button = new QPushButton(QString::fromLatin1(e.text), this);
    button->setAutoDefault(false);
    layout->addWidget(button);
    const int code = e.code;
    if (code == cancelbutton) {
      connect(button, &QPushButton::clicked, this, &QDialog::reject);
      continue;
    }
    // Kept by code so that button() can find each one; Cancel is not in the map.
    buttons_[code] = button;
    // code_ is stored before the help call or the accept, so code() gives the last button pressed,
    // a help button included.
    connect(button, &QPushButton::clicked, this, [this, code] {
      code_ = code;
      if (code == readmanual || code == learnrules) {
        if (onhelp_) onhelp_(code);
      } else {
        QDialog::accept();
      }
    });
  }
}

void choices::settexts(const QString& welcometext, const QString& ranktext) {
  welcome_->setText(welcometext);
  rank_->setText(ranktext);
}

QString choices::welcometext() const { return welcome_->text(); }
QString choices::ranktext() const { return rank_->text(); }

QPushButton* choices::button(int code) const {
  const auto found = buttons_.find(code);
  return found == buttons_.end() ? nullptr : found->second;
}

void choices::keyPressEvent(QKeyEvent* event) {
  // Return and Enter accept without clicking any button, so code() keeps whatever code_ last held.
  // The buttons are not auto-default, so Enter never clicks a focused button.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    QDialog::accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

welcome::welcome(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Welcome to The Brovan"));
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("What is your name?"), this), 0, 0);
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("name"));
  layout->addWidget(name_, 0, 1, 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("What is your rank?"), this), 1, 0);
  choice_ = new QButtonGroup(this);
  const char* texts[] = {"I just started playing", "I don't know", "Kyu", "Dan"};
  for (int i = 0; i < 4; ++i) {
    auto* radio = new QRadioButton(QString::fromLatin1(texts[i]), this);
    // The radio ids 0 to 3 follow the text order. The number field goes in row 4, beside the third
    // radio.
    choice_->addButton(radio, i);
    layout->addWidget(radio, 2 + i, 0);
  }
  number_ = new QLineEdit(this);
  number_->setObjectName(QStringLiteral("number"));
  layout->addWidget(number_, 4, 1);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  layout->addWidget(ok, 6, 2);
  connect(ok, &QPushButton::clicked, this, &welcome::accept);
  setrecord(welcomerecord{});
}

void welcome::setrecord(const welcomerecord& record) {
  name_->setText(record.name);
  number_->setText(QString::number(record.number));
  // A choice with no button, such as −1, leaves the radios as they were.
  if (QAbstractButton* radio = choice_->button(record.choice)) radio->setChecked(true);
}

welcomerecord welcome::record() const {
  // A number that isn't one reads as 0; checkedId is −1 when no radio is checked.
  return welcomerecord{name_->text(), number_->text().trimmed().toInt(), choice_->checkedId()};
}

void welcome::accept() {
  bool isnumber = false;
  const int number = number_->text().trimmed().toInt(&isnumber);
  // The number must be 1 to 35 whatever rank is chosen. "abc" or "0" keeps the dialog open with
  // the focus on the number field.
  if (!isnumber || number < 1 || number > 35) {
    platform::ui().message(QStringLiteral("Please enter an integer between 1 and 35."));
    number_->setFocus();
    return;
  }
  QDialog::accept();
}

// For kyu the rank is −100·n − 50, so 5 kyu gives −550, and up to 10 kyu the easy, medium and hard
// values are set too. For dan the rank is 100·n − 150, so 3 dan gives 150. Any other choice leaves
// the profile unchanged.
void applywelcome(platform::userprofile& user, int choice, int number) {
  switch (choice) {
    case juststarted:
      user.rank = -3000;
      user.medium = 20;
      user.hard = 30;
      break;
    case dontknow:
      user.rank = -2050;
      break;
    case kyu:
      user.rank = -100 * number - 50;
      if (number <= 10) {
        user.easy = 40;
        user.medium = 70;
        user.hard = 90;
      }
      break;
    case dan:
      user.rank = 100 * number - 150;
      user.easy = 80;
      user.medium = 120;
      user.hard = 160;
      break;
    default:
      break;
  }
}

choose_user::choose_user(platform::Settings& settings, std::function<void()> write,
                         QWidget* parent)
    : QDialog(parent), settings_(settings), write_(std::move(write)) {
  setWindowTitle(QStringLiteral("Choose User"));
  // chosen_ starts as the current user, so it holds that value when the dialog is cancelled.
  chosen_ = settings_.currentuser();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Please select a user."), this));
  list_ = new QComboBox(this);
  layout->addWidget(list_);
  auto* row = new QHBoxLayout;
  auto* add = new QPushButton(QStringLiteral("New User"), this);
  auto* remove = new QPushButton(QStringLiteral("Delete User"), this);
  row->addWidget(add);
  row->addWidget(remove);
  layout->addLayout(row);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(add, &QPushButton::clicked, this, &choose_user::newuser);
  connect(remove, &QPushButton::clicked, this, &choose_user::deleteuser);
  connect(buttons, &QDialogButtonBox::accepted, this, &choose_user::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  fill();
  // findText returns −1 when the current name is missing, and then nothing is selected.
  const int current = list_->findText(QString::fromStdString(settings_.currentprofile().name));
  list_->setCurrentIndex(current);
}

void choose_user::fill() {
  QStringList names;
  for (int i = 0; i < settings_.profilecount(); ++i) {
    names << QString::fromStdString(settings_.profiles[i].name);
  }
  // The sorting means a list index is not a profile index; indexof maps a name back to its
  // profile.
  names.sort();
  list_->clear();
  list_->addItems(names);
}

// Returns the first profile with exactly this name, or −1.
int choose_user::indexof(const QString& name) const {
  for (int i = 0; i < settings_.profilecount(); ++i) {
    if (QString::fromStdString(settings_.profiles[i].name) == name) return i;
  }
  return -1;
}

void choose_user::accept() {
  // A name with no match falls back to profile 0.
  chosen_ = std::max(indexof(list_->currentText()), 0);
  QDialog::accept();
}

// Only sets the flag and closes; changeuser adds the user after the dialog has ended.
void choose_user::newuser() {
  if (settings_.profilecount() >= platform::maxprofiles) {
    platform::ui().message(
        QStringLiteral("There is room for 30 users only. Delete a user before adding one."));
    return;
  }
  newuser_ = true;
  QDialog::accept();
}

void choose_user::deleteuser() {
  const QString name = list_->currentText();
  const int index = list_->currentIndex() < 0 ? -1 : indexof(name);
  if (index < 0) {
    platform::ui().message(QStringLiteral("Please select the user to delete."));
    return;
  }
  if (platform::ui().question(QStringLiteral("Delete the user %1?").arg(name), false) !=
      platform::Answer::yes) {
    return;
  }
  const int count = settings_.profilecount();
  // Shifts the later profiles down by one. Lowering "Name count" drops the last slot, and the
  // current user resets to 0.
  for (int i = index; i + 1 < count; ++i) settings_.profiles[i] = settings_.profiles[i + 1];
  settings_[platform::IntName("Name count")] = count - 1;
  settings_[platform::IntName("Current USer")] = 0;
  // The deletion is written at once, so it stays even if the dialog is then cancelled.
  if (write_) write_();
  if (settings_.profilecount() > 0) {
    fill();
    list_->setCurrentIndex(0);
    return;
  }
  // With no users left, it acts as if New User had been pressed.
  newuser_ = true;
  QDialog::accept();
}

splashtuvo::splashtuvo(const QString& imagefile)
    : QDialog(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("picture"));
  const QPixmap image(imagefile);
  if (!image.isNull()) {
    picture->setPixmap(image);
  } else {
    picture->setText(QStringLiteral("The Brovan"));
    picture->setMinimumSize(320, 200);
    picture->setAlignment(Qt::AlignCenter);
  }
  layout->addWidget(picture);
  QTimer::singleShot(showms, this, &QDialog::close);
}

data_install::data_install(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Data Installation Required"));
  auto* layout = new QVBoxLayout(this);
  const char* lines[] = {
      "Data files for Brovan is a separate installation",
      "Data only needs to be installed once and is preserved across updates",
      "Data includes:",
      "    Game database for the Fuseki Tutor",
      "    Go Problems",
      "    Professional and Amateur games to review",
      "Data can be installed later from the Updates menu",
      "Click OK to open a web page to download the installer",
  };
  for (const char* line : lines) layout->addWidget(new QLabel(QString::fromLatin1(line), this));
  dontshow_ = new QCheckBox(QStringLiteral("Don't show this dialog again"), this);
  layout->addWidget(dontshow_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool data_install::dontshowagain() const { return dontshow_->isChecked(); }

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About The Brovan"));
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(versiontext(), this);
  text->setObjectName(QStringLiteral("version"));
  layout->addWidget(text);
  layout->addWidget(new QLabel(
      QStringLiteral("A program that plays Go, teaches it and keeps your game records."), this));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

QString CAboutDlg::versiontext() {
  return QStringLiteral("The Brovan, version %1").arg(QStringLiteral("12.024 font test"));
}

// Returns toomany when the profiles are full, cancelled when the dialog is rejected, and duplicate
// when the name is taken; in each of these cases the settings stay unchanged.
adduserresult adduser(platform::Settings& settings) {
  const int count = settings.profilecount();
  if (count >= platform::maxprofiles) {
    platform::ui().message(QStringLiteral(" There are too many users"));
    return adduserresult::toomany;
  }
  welcome dialog;
  // The dialog is prefilled with profile 0's name, the number 15 and the "just started" choice.
  dialog.setrecord(welcomerecord{QString::fromStdString(settings.profiles[0].name), 15, juststarted});
  if (platform::ui().rundialog(dialog) != QDialog::Accepted) return adduserresult::cancelled;
  const welcomerecord record = dialog.record();
  for (int i = 0; i < count; ++i) {
    // Exact, case-sensitive name comparison.
    if (QString::fromStdString(settings.profiles[i].name) == record.name) {
      platform::ui().message(QStringLiteral("That name is already in use"));
      return adduserresult::duplicate;
    }
  }
  // The new profile goes into slot count, becomes the current user, and raises the count by one.
  platform::userprofile& user = settings.profiles[count];
  user.name = record.name.toStdString();
  applywelcome(user, record.choice, record.number);
  settings[platform::IntName("Current USer")] = count;
  settings[platform::IntName("Name count")] = count + 1;
  writeall(settings);
  return adduserresult::added;
}

void changeuser(platform::Settings& settings) {
  // The write callback lets choose_user's deletions be saved at once.
  choose_user dialog(settings, [&settings] { writeall(settings); });
  if (platform::ui().rundialog(dialog) != QDialog::Accepted) return;
  if (dialog.newuserrequest()) {
    // A New User request goes to adduser, and its result is not looked at here.
    adduser(settings);
    return;
  }
  settings[platform::IntName("Current USer")] = dialog.chosen();
  writeall(settings);
}

}  // namespace app
