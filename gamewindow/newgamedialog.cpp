/*
 * Builds the New Game dialog over a NewGameChoices record and the GTP programs dialog, and holds
 * the pure rules the dialog applies. The record is the one source of truth: take() copies every
 * control into it, display() copies it back, and each user change runs take(), adjusts the record,
 * then display(). showing_ is true while display() fills the controls, so the handlers that test
 * it do nothing during that fill. setupforrank turns a rating into board, handicap, komi, colours,
 * levels and times, and accept() keeps the dialog open until the board size is from 7 to 19.
 */
#include "gamewindow/newgamedialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "gamewindow/messages.h"

namespace gamewindow {

namespace {

// Each level button's id is its index here; choicesfromsettings maps a settings level L from 0 to
// 6 to button 6 - L and keeps 7 as the last button.
const char* const leveltexts[8] = {"1 Dan (3 Dan 9x9)", "3 Kyu", "6 Kyu", "9 Kyu",
                                   "12 Kyu", "15 Kyu", "18 Kyu", "GTP Player"};
// A rules button's id is its index here; komiforrules gives index 0 a komi of 6.5, index 3 gives
// 8.0 and the others give 7.5.
const char* const rulestexts[4] = {"Japanese", "American", "Chinese", "GOE"};

// Surrounding spaces are trimmed; text that is no number, including an empty field, reads as 0.0.
double readnumber(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  return ok ? value : 0.0;
}

// One decimal, at least three characters wide: 7 shows as "7.0" and 0.5 as "0.5".
QString komitext(double komi) { return QString::asprintf("%3.1f", komi); }

}  // namespace

void setupforrank(NewGameChoices& c, int rating, int draw) {
  c.blackbasetime = c.whitebasetime = "15";
  c.blackotperiods = c.whiteotperiods = c.blackotstones = c.whiteotstones = 0;
  c.blackottime = c.whiteottime = "0";
  c.rules = 0;
  c.randomize = true;
  c.modem = false;
  // The rating is in hundredths and integer division truncates toward zero, with one added for a
  // positive rating: -1250 gives -12, 50 gives 1, 150 gives 2 and 0 gives 0.
  int R = rating / 100 + (rating > 0 ? 1 : 0);
  if (R < -30) R = -30;
  static const int small[7] = {-18, -15, -12, -9, -5, -2, 2};
  static const int large[7] = {-18, -15, -12, -9, -6, -3, 0};
  // The table is picked by the board size the choices hold on entry.
  const int* r = c.boardsize <= 9 ? small : large;
  int difference;
  // Below the top threshold, the first k with R <= r[k] + 1 is taken. On the large table R = -12
  // fails at -18 and -15, then matches -12, so i = 2, the difference is 0 and the level button is
  // 6 - 2 = 4.
  if (R < r[6]) {
    int i = 6;
    for (int k = 0; k <= 5; ++k) {
      if (R <= r[k] + 1) {
        i = k;
        break;
      }
    }
    difference = std::abs(R - r[i]);
    // The computer takes Black only when R lies above the chosen threshold; otherwise the user
    // takes Black and receives any handicap.
    c.computerblack = R > r[i];
    c.blacklevelchoice = c.whitelevelchoice = 6 - i;
  } else {
    // At or above the top threshold the computer plays Black at button 0. For example, rating 150
    // gives R = 2 on the large table, a difference of 2 and, on a 19x19 board, handicap 2.
    difference = R - r[6];
    c.computerblack = true;
    c.blacklevelchoice = c.whitelevelchoice = 0;
  }
  c.komi = 0.5;
  // An even game gets komi 6.5, and an odd draw gives the computer Black.
  if (difference == 0) {
    c.komi = 6.5;
    c.computerblack = (draw % 2) != 0;
  }
  // Ratings at R = -23 or lower move to a 9x9 board.
  if (R <= -23) c.boardsize = 9;
  if (c.boardsize <= 9) {
    // On 9x9 each handicap stone covers four steps and komi pays for the remainder: a difference
    // of 5 gives komi 0.5 + 2 * 3 = 6.5 and handicap (5 + 3) / 4 = 2.
    if (difference % 4 != 0) c.komi += 2 * (4 - difference % 4);
    c.handicap = (difference + 3) / 4;
  } else if (c.boardsize <= 13) {
    // On 13x13 each stone covers two steps and an odd difference adds 3 komi: a difference of 3
    // gives komi 3.5 and handicap 2.
    if (difference % 2 != 0) c.komi += 3;
    c.handicap = (difference + 1) / 2;
  } else {
    c.handicap = difference;
  }
  // A handicap of one stone becomes no handicap, and the komi computed above stays.
  if (c.handicap == 1) c.handicap = 0;
  c.computerwhite = !c.computerblack;
  // The side the computer does not play gets a base time of 60; the computer's side keeps 15.
  if (c.computerblack) {
    c.whitebasetime = "60";
  } else {
    c.blackbasetime = "60";
  }
}

int dialoghandicap(const std::string& text) {
  long value = 0;
  const char* begin = text.data();
  while (begin < text.data() + text.size() && *begin == ' ') ++begin;
  const auto result = std::from_chars(begin, text.data() + text.size(), value);
  // A number too large for long counts as the 21 limit rather than as no number.
  if (result.ec != std::errc()) return result.ec == std::errc::result_out_of_range ? 21 : 0;
  if (value > 21 || value < 0) return 21;
  return value == 1 ? 0 : static_cast<int>(value);
}

double komiforrules(int rules, bool handicap) {
  if (handicap) return 0.5;
  switch (rules) {
    case 0: return 6.5;
    case 3: return 8.0;
    default: return 7.5;
  }
}

int dialograting(int rating) {
  if (rating > 700) return -1000;
  return std::max(rating, -3000);
}

// Copies the saved settings field by field, converting only komi, the computer's colours and the
// levels.
NewGameChoices choicesfromsettings(const GameSettings& s) {
  NewGameChoices c;
  c.boardsize = s.boardsize;
  c.handicap = s.handicap;
  c.rules = s.rules;
  c.freehandicap = s.freehandicap;
  c.randomize = s.randomize;
  c.beepfor = s.beepfor;
  c.whitebasetime = s.whitebasetime;
  c.blackbasetime = s.blackbasetime;
  c.whiteottime = s.whiteottime;
  c.blackottime = s.blackottime;
  c.whiteotperiods = s.whiteotperiods;
  c.blackotperiods = s.blackotperiods;
  c.whiteotstones = s.whiteotstones;
  c.blackotstones = s.blackotstones;
  // Settings keep komi in fiftieths of a point: 325 gives 6.5.
  c.komi = s.komi * 0.02;
  // A computerplays value of 0 means Black, 1 means White and 3 means both; any other value leaves
  // both boxes clear.
  c.computerblack = s.computerplays == 0 || s.computerplays == 3;
  c.computerwhite = s.computerplays == 1 || s.computerplays == 3;
  // A level is clamped before it is mirrored, so 9 becomes 6 and then button 0; 7 stays 7.
  c.blacklevelchoice = s.levelblack == 7 ? 7 : 6 - std::clamp(s.levelblack, 0, 6);
  c.whitelevelchoice = s.levelwhite == 7 ? 7 : 6 - std::clamp(s.levelwhite, 0, 6);
  c.ranked = s.profileranked;
  c.setupforrank = s.profilesetup;
  return c;
}

NewGameDialog::NewGameDialog(const NewGameChoices& choices, int rating, const QString& caption,
                             QWidget* parent)
    : QDialog(parent), choices_(choices), rating_(dialograting(rating)) {
  // The rank set-up is applied before the controls are filled, so the dialog opens already showing
  // it; std::rand() decides the colour of an even game.
  if (choices_.setupforrank) setupforrank(choices_, rating_, std::rand());
  setWindowTitle(caption.isEmpty() ? QStringLiteral("New Game.") : caption);
  auto* layout = new QVBoxLayout(this);
  setupforrank_ = new QCheckBox(QStringLiteral("Set up the handicap and computer player for your rank"), this);
  ranked_ = new QCheckBox(QStringLiteral("Ranked Game (handicap 0, no help or take back moves)"), this);
  layout->addWidget(setupforrank_);
  layout->addWidget(ranked_);

  auto* sizes = new QHBoxLayout;
  boardsize_ = new QLineEdit(this);
  // The validator only limits typing; the 7 to 19 range is checked in accept().
  boardsize_->setValidator(new QIntValidator(0, 99, boardsize_));
  handicap_ = new QLineEdit(this);
  komi_ = new QLineEdit(this);
  sizes->addWidget(new QLabel(QStringLiteral("Board Size"), this));
  sizes->addWidget(boardsize_);
  sizes->addWidget(new QLabel(QStringLiteral("Handicap"), this));
  sizes->addWidget(handicap_);
  sizes->addWidget(new QLabel(QStringLiteral("Komi"), this));
  sizes->addWidget(komi_);
  layout->addLayout(sizes);

  auto* rulesbox = new QGroupBox(QStringLiteral("Rules"), this);
  auto* ruleslayout = new QHBoxLayout(rulesbox);
  rules_ = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    auto* button = new QRadioButton(QString::fromLatin1(rulestexts[i]), rulesbox);
    // The button id equals the rules index, so checkedId() and button(c.rules) map straight to
    // choices_.rules.
    rules_->addButton(button, i);
    ruleslayout->addWidget(button);
  }
  layout->addWidget(rulesbox);

  auto* timebox = new QGroupBox(QStringLiteral("Time limits"), this);
  auto* grid = new QGridLayout(timebox);
  const char* heads[5] = {"", "Base Time\n(HH:MM)", "Overtime\nPeriods", "Stones", "Time"};
  for (int i = 0; i < 5; ++i) grid->addWidget(new QLabel(QString::fromLatin1(heads[i]), timebox), 0, i);
  for (int row = 0; row < 2; ++row) {
    // The control arrays are indexed by colour (0 Black, 1 White), while the layout puts White's
    // row on top.
    const int colour = row == 0 ? 1 : 0;  // White's row first
    grid->addWidget(new QLabel(colour ? QStringLiteral("White") : QStringLiteral("Black"), timebox), row + 1, 0);
    basetime_[colour] = new QLineEdit(timebox);
    periods_[colour] = new QLineEdit(timebox);
    periods_[colour]->setValidator(new QIntValidator(0, 999, periods_[colour]));
    stones_[colour] = new QLineEdit(timebox);
    stones_[colour]->setValidator(new QIntValidator(0, 999, stones_[colour]));
    overtime_[colour] = new QLineEdit(timebox);
    grid->addWidget(basetime_[colour], row + 1, 1);
    grid->addWidget(periods_[colour], row + 1, 2);
    grid->addWidget(stones_[colour], row + 1, 3);
    grid->addWidget(overtime_[colour], row + 1, 4);
  }
  layout->addWidget(timebox);

  auto* playerbox = new QGroupBox(QStringLiteral("Computer Player"), this);
  auto* players = new QGridLayout(playerbox);
  computerwhite_ = new QCheckBox(QStringLiteral("White"), playerbox);
  computerblack_ = new QCheckBox(QStringLiteral("Black"), playerbox);
  whitelevels_ = new QButtonGroup(this);
  blacklevels_ = new QButtonGroup(this);
  for (int row = 0; row < 2; ++row) {
    const int colour = row == 0 ? 1 : 0;
    QButtonGroup* group = colour ? whitelevels_ : blacklevels_;
    players->addWidget(colour ? computerwhite_ : computerblack_, row, 0);
    for (int i = 0; i < 8; ++i) {
      auto* button = new QRadioButton(QString::fromLatin1(leveltexts[i]), playerbox);
      group->addButton(button, i);
      players->addWidget(button, row, 1 + i);
    }
    auto* configure = new QPushButton(QStringLiteral("Configure..."), playerbox);
    players->addWidget(configure, row, 9);
    // The colour is captured by value, so each Configure button edits its own row's program.
    connect(configure, &QPushButton::clicked, this, [this, colour] { this->configure(colour); });
  }
  randomize_ = new QCheckBox(QStringLiteral("Randomize Computer Play"), playerbox);
  atari_ = new QCheckBox(QStringLiteral("Indicate Atari (about to capture)"), playerbox);
  freehandicap_ = new QCheckBox(QStringLiteral("Allow free handicap placement"), playerbox);
  modem_ = new QCheckBox(QStringLiteral("Use serial/modem connection"), playerbox);
  players->addWidget(randomize_, 2, 0, 1, 5);
  players->addWidget(atari_, 2, 5, 1, 5);
  players->addWidget(freehandicap_, 3, 0, 1, 5);
  players->addWidget(modem_, 3, 5, 1, 5);
  layout->addWidget(playerbox);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &NewGameDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &NewGameDialog::reject);
  layout->addWidget(buttons);

  // The controls are filled before any handler is connected.
  display();

  // Changes made by the user; filling the controls starts none of these.
  connect(rules_, &QButtonGroup::idClicked, this, [this](int id) {
    if (showing_) return;
    // Each handler calls take() first, so other fields the user has typed survive the display()
    // that follows.
    take();
    choices_.setupforrank = false;
    choices_.rules = id;
    // For example, American with no handicap gives 7.5, and any rules with a handicap give 0.5.
    choices_.komi = komiforrules(id, choices_.handicap != 0);
    choices_.freehandicap = id == 2 || id == 3;
    display();
  });
  connect(handicap_, &QLineEdit::textEdited, this, [this](const QString& text) {
    take();
    // An emptied field is read as handicap 0, but komi is left alone while the user types.
    if (text.isEmpty()) return;
    choices_.setupforrank = false;
    choices_.komi = choices_.handicap != 0 ? 0.5 : (choices_.rules == 0 ? 6.5 : 7.5);
    // display(false) leaves the handicap text as typed, so a typed "1" is not turned into "0"
    // under the cursor while the record holds 0.
    display(false);
  });
  connect(komi_, &QLineEdit::textEdited, this, [this] {
    take();
    choices_.setupforrank = false;
    display();
  });
  auto clearsrank = [this] {
    if (showing_) return;
    take();
    choices_.setupforrank = false;
    display();
  };
  connect(computerwhite_, &QCheckBox::clicked, this, clearsrank);
  connect(computerblack_, &QCheckBox::clicked, this, clearsrank);
  connect(whitelevels_, &QButtonGroup::idClicked, this, clearsrank);
  connect(blacklevels_, &QButtonGroup::idClicked, this, clearsrank);
  connect(ranked_, &QCheckBox::clicked, this, [this] {
    take();
    // Ticking Ranked forces handicap 0; unticking it leaves the handicap as it is.
    if (choices_.ranked) choices_.handicap = 0;
    display();
  });
  connect(setupforrank_, &QCheckBox::clicked, this, [this] {
    take();
    // Ticking the rank set-up recomputes everything with a fresh draw; unticking it keeps the
    // current values.
    if (choices_.setupforrank) setupforrank(choices_, rating_, std::rand());
    display();
  });
}

void NewGameDialog::take() {
  NewGameChoices& c = choices_;
  // Text that is no number gives 0, which accept() then refuses.
  c.boardsize = boardsize_->text().toInt();
  c.handicap = dialoghandicap(handicap_->text().toStdString());
  // checkedId() is -1 when no button is checked, and display() shows that as no rules button.
  c.rules = rules_->checkedId();
  c.randomize = randomize_->isChecked();
  c.modem = modem_->isChecked();
  c.beepfor = atari_->isChecked();
  for (int colour : {0, 1}) {
    (colour ? c.whitebasetime : c.blackbasetime) = basetime_[colour]->text().toStdString();
    (colour ? c.whiteotperiods : c.blackotperiods) = periods_[colour]->text().toInt();
    (colour ? c.whiteotstones : c.blackotstones) = stones_[colour]->text().toInt();
    (colour ? c.whiteottime : c.blackottime) = overtime_[colour]->text().toStdString();
  }
  c.setupforrank = setupforrank_->isChecked();
  c.komi = readnumber(komi_->text());
  c.computerwhite = computerwhite_->isChecked();
  c.computerblack = computerblack_->isChecked();
  // A level group with no checked button gives -1, and display() then leaves that group as it is.
  c.blacklevelchoice = blacklevels_->checkedId();
  c.whitelevelchoice = whitelevels_->checkedId();
  c.ranked = ranked_->isChecked();
  c.freehandicap = freehandicap_->isChecked();
}

void NewGameDialog::display(bool handicaptext) {
  // The flag stays set only for the length of this fill.
  showing_ = true;
  const NewGameChoices& c = choices_;
  boardsize_->setText(QString::number(c.boardsize));
  if (handicaptext) handicap_->setText(QString::number(c.handicap));
  komi_->setText(komitext(c.komi));
  if (QAbstractButton* button = rules_->button(c.rules)) {
    button->setChecked(true);
  } else {
    // An exclusive group will not let its checked button be cleared, so exclusivity is dropped
    // while every button is unchecked.
    rules_->setExclusive(false);
    for (QAbstractButton* b : rules_->buttons()) b->setChecked(false);
    rules_->setExclusive(true);
  }
  randomize_->setChecked(c.randomize);
  modem_->setChecked(c.modem);
  atari_->setChecked(c.beepfor);
  for (int colour : {0, 1}) {
    basetime_[colour]->setText(QString::fromStdString(colour ? c.whitebasetime : c.blackbasetime));
    periods_[colour]->setText(QString::number(colour ? c.whiteotperiods : c.blackotperiods));
    stones_[colour]->setText(QString::number(colour ? c.whiteotstones : c.blackotstones));
    overtime_[colour]->setText(QString::fromStdString(colour ? c.whiteottime : c.blackottime));
  }
  setupforrank_->setChecked(c.setupforrank);
  computerwhite_->setChecked(c.computerwhite);
  computerblack_->setChecked(c.computerblack);
  if (QAbstractButton* b = blacklevels_->button(c.blacklevelchoice)) b->setChecked(true);
  if (QAbstractButton* b = whitelevels_->button(c.whitelevelchoice)) b->setChecked(true);
  ranked_->setChecked(c.ranked);
  freehandicap_->setChecked(c.freehandicap);
  showing_ = false;
}

void NewGameDialog::accept() {
  take();
  // Refuses before QDialog::accept(), so the dialog stays open with the focus on the board size.
  if (choices_.boardsize < 7 || choices_.boardsize > 19) {
    showmessage("Please enter an integer between 7 and 19.");
    boardsize_->setFocus();
    return;
  }
  QDialog::accept();
}

void NewGameDialog::configure(int colour) {
  // Accepted changes go straight into the shared settings, not into choices_.
  GameSettings& s = gamesettings();
  GtpPrograms programs;
  programs.folders = s.gtpfolder;
  programs.commands = s.gtpcommand;
  programs.chosen = colour ? s.gtpwhite : s.gtpblack;
  GtpProgramsDialog dialog(programs, this);
  // A cancelled dialog changes no settings, but the rank set-up is still cleared below.
  if (rundialog(dialog) == QDialog::Accepted) {
    const GtpPrograms chosen = dialog.programs();
    // All three rows are stored; if no row is checked (-1), the colour gets row 0.
    s.gtpfolder = chosen.folders;
    s.gtpcommand = chosen.commands;
    (colour ? s.gtpwhite : s.gtpblack) = std::max(chosen.chosen, 0);
  }
  take();
  choices_.setupforrank = false;
  display();
}

GtpProgramsDialog::GtpProgramsDialog(const GtpPrograms& programs, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Configure GTP players"));
  auto* layout = new QVBoxLayout(this);
  for (const char* line : {"Set up a connection to another go program that uses the GTP Protocol",
                           "Folder is the full path to the folder containing the gtp program to execute",
                           "Command is the full path to the program, including the program name, and any arguments",
                           "For gnugo remember to include --mode gtp",
                           "Do not include quotation marks, even for paths with spaces"}) {
    layout->addWidget(new QLabel(QString::fromLatin1(line), this));
  }
  auto* grid = new QGridLayout;
  rows_ = new QButtonGroup(this);
  for (int row = 0; row < 3; ++row) {
    auto* button = new QRadioButton(QString::number(row + 1), this);
    rows_->addButton(button, row);
    folders_[row] = new QLineEdit(QString::fromStdString(programs.folders[row]), this);
    commands_[row] = new QLineEdit(QString::fromStdString(programs.commands[row]), this);
    grid->addWidget(button, row, 0);
    grid->addWidget(new QLabel(QStringLiteral("Folder"), this), row, 1);
    grid->addWidget(folders_[row], row, 2);
    grid->addWidget(new QLabel(QStringLiteral("Command"), this), row, 3);
    grid->addWidget(commands_[row], row, 4);
  }
  // A chosen index outside 0 to 2 has no button, so no row starts checked.
  if (QAbstractButton* b = rows_->button(programs.chosen)) b->setChecked(true);
  layout->addLayout(grid);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

GtpPrograms GtpProgramsDialog::programs() const {
  GtpPrograms result;
  for (int row = 0; row < 3; ++row) {
    result.folders[row] = folders_[row]->text().toStdString();
    result.commands[row] = commands_[row]->text().toStdString();
  }
  // This is -1 when no row is checked.
  result.chosen = rows_->checkedId();
  return result;
}

}  // namespace gamewindow
