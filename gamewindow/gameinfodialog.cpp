/*
 * Builds the Game Information dialog from a GameInfo and, on OK, copies the edits back into it.
 * Every text edit is made by addfield with an object name, and field finds it again by that name.
 * The textfields table drives both the labelled rows of the lower box and the read-back in accept.
 * The handicap edit is read and range-checked on its own, while the board size is shown read-only
 * and never read back. Winner and manner come from two button groups whose ids are their indexes,
 * and a failed check keeps the dialog open with info_ unchanged.
 */
#include "gamewindow/gameinfodialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gamewindow/gotomovedialog.h"
#include "gamewindow/messages.h"

namespace gamewindow {

namespace {

// The text fields the dialog edits: each edit's object name, the member it
// edits and, for the rows of the "Game Information" box, the row's label
// (the other fields have places of their own in the layout).
struct TextField {
  const char* name;
  // A pointer to member, so one loop can fill an edit from info.*member and write the edit back.
  std::string GameInfo::*member;
  // Null for fields the constructor places itself; accept still reads those back.
  const char* formlabel;
};

// Every name here must belong to an edit made by addfield, since accept reads each one through
// field, and findChild returns null for a name it cannot find.
const TextField textfields[] = {
    {"black", &GameInfo::black, nullptr},
    {"white", &GameInfo::white, nullptr},
    {"blackrank", &GameInfo::blackrank, nullptr},
    {"whiterank", &GameInfo::whiterank, nullptr},
    {"komi", &GameInfo::komi, nullptr},
    {"timelimit", &GameInfo::timelimit, nullptr},
    {"rules", &GameInfo::rules, nullptr},
    {"month", &GameInfo::month, nullptr},
    {"day", &GameInfo::day, nullptr},
    {"year", &GameInfo::year, nullptr},
    {"datetext", &GameInfo::datetext, nullptr},
    {"margin", &GameInfo::margin, nullptr},
    {"event", &GameInfo::event, "Event"},
    {"round", &GameInfo::round, "Round"},
    {"place", &GameInfo::place, "Location"},
    {"source", &GameInfo::source, "Source"},
    {"analysis", &GameInfo::analysis, "Analysis"},
    {"recorder", &GameInfo::recorder, "Recorder"},
    {"copyright", &GameInfo::copyright, "Copyright"},
    {"comment", &GameInfo::comment, "Comment"},
};

}  // namespace

QLineEdit* GameInfoDialog::addfield(const char* name, const std::string& text) {
  // Parented to the dialog, which owns it; adding it to a group box's layout moves it under that
  // box.
  auto* edit = new QLineEdit(QString::fromStdString(text), this);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

QLineEdit* GameInfoDialog::field(const char* name) const {
  // findChild searches all descendants by default, so edits inside the group boxes are still
  // found.
  return findChild<QLineEdit*>(QString::fromLatin1(name));
}

GameInfoDialog::GameInfoDialog(const GameInfo& info, QWidget* parent) : QDialog(parent), info_(info) {
  setWindowTitle(QStringLiteral("Game Information"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;

  auto* players = new QGroupBox(QStringLiteral("Players"), this);
  auto* playergrid = new QGridLayout(players);
  playergrid->addWidget(new QLabel(QStringLiteral("White:"), players), 0, 0);
  playergrid->addWidget(addfield("white", info.white), 0, 1);
  playergrid->addWidget(new QLabel(QStringLiteral("Black:"), players), 1, 0);
  playergrid->addWidget(addfield("black", info.black), 1, 1);
  top->addWidget(players, 2);
  auto* strength = new QGroupBox(QStringLiteral("Strength"), this);
  auto* strengthgrid = new QVBoxLayout(strength);
  strengthgrid->addWidget(addfield("whiterank", info.whiterank));
  strengthgrid->addWidget(addfield("blackrank", info.blackrank));
  top->addWidget(strength, 1);
  layout->addLayout(top);

  auto* middle = new QHBoxLayout;
  auto* conditions = new QGroupBox(QStringLiteral("Conditions"), this);
  auto* conditiongrid = new QGridLayout(conditions);
  conditiongrid->addWidget(new QLabel(QStringLiteral("Handicap"), conditions), 0, 0);
  conditiongrid->addWidget(addfield("handicap", std::to_string(info.handicap)), 0, 1);
  conditiongrid->addWidget(new QLabel(QStringLiteral("Board Size"), conditions), 0, 2);
  QLineEdit* size = addfield("boardsize", info.boardsize);
  size->setReadOnly(true);
  conditiongrid->addWidget(size, 0, 3);
  conditiongrid->addWidget(new QLabel(QStringLiteral("Komi"), conditions), 0, 4);
  conditiongrid->addWidget(addfield("komi", info.komi), 0, 5);
  conditiongrid->addWidget(new QLabel(QStringLiteral("Time Limit"), conditions), 1, 0);
  conditiongrid->addWidget(addfield("timelimit", info.timelimit), 1, 1, 1, 2);
  conditiongrid->addWidget(new QLabel(QStringLiteral("Rules"), conditions), 1, 3);
  conditiongrid->addWidget(addfield("rules", info.rules), 1, 4, 1, 2);
  auto* date = new QHBoxLayout;
  date->addWidget(new QLabel(QStringLiteral("Date  MM"), conditions));
  date->addWidget(addfield("month", info.month));
  date->addWidget(new QLabel(QStringLiteral("DD"), conditions));
  date->addWidget(addfield("day", info.day));
  date->addWidget(new QLabel(QStringLiteral("YYYY"), conditions));
  date->addWidget(addfield("year", info.year));
  QLineEdit* datetext = addfield("datetext", info.datetext);
  // Wide enough for a month and year written out.
  datetext->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("March 2009 ....")));
  date->addWidget(datetext, 2);
  conditiongrid->addLayout(date, 2, 0, 1, 6);
  middle->addWidget(conditions, 3);

  auto* winner = new QGroupBox(QStringLiteral("Winner"), this);
  auto* winnergrid = new QGridLayout(winner);
  winners_ = new QButtonGroup(this);
  manners_ = new QButtonGroup(this);
  const char* winnertexts[] = {"B", "W", "Draw"};
  for (int i = 0; i < 3; ++i) {
    auto* button = new QRadioButton(QString::fromLatin1(winnertexts[i]), winner);
    // Ids follow the texts: 0 B, 1 W, 2 Draw.
    winners_->addButton(button, i);
    winnergrid->addWidget(button, i, 0);
  }
  const char* mannertexts[] = {"Score", "Resign", "Time"};
  for (int i = 0; i < 3; ++i) {
    auto* button = new QRadioButton(QString::fromLatin1(mannertexts[i]), winner);
    manners_->addButton(button, i);
    winnergrid->addWidget(button, i, 1);
  }
  winnergrid->addWidget(addfield("margin", info.margin), 0, 2);
  // A value outside 0..2 leaves the whole group unchecked, which checkedId later reports as -1.
  if (info.winner >= 0 && info.winner < 3) winners_->button(info.winner)->setChecked(true);
  if (info.manner >= 0 && info.manner < 3) manners_->button(info.manner)->setChecked(true);
  middle->addWidget(winner, 2);
  layout->addLayout(middle);

  auto* texts = new QGroupBox(QStringLiteral("Game Information"), this);
  auto* textform = new QFormLayout(texts);
  for (const TextField& f : textfields) {
    // Only labelled entries become rows here, in table order.
    if (f.formlabel) textform->addRow(QString::fromLatin1(f.formlabel), addfield(f.name, info.*f.member));
  }
  layout->addWidget(texts);

  // Shows the result text that the buttons could not hold.
  result_ = new QLabel(QString::fromStdString(info.resulttext), this);
  layout->addWidget(result_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &GameInfoDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &GameInfoDialog::reject);
  layout->addWidget(buttons);
}

void GameInfoDialog::accept() {
  long long handicap = 0;
  // An unreadable handicap, or one outside 0..29, stops the accept and the dialog stays open.
  if (!readrange(*field("handicap"), 0, 29, handicap)) return;
  const std::string year = field("year")->text().toStdString();
  // An empty year is allowed; any other must be exactly four characters long.
  if (!year.empty() && year.size() != 4) {
    showmessage("Year must be 4 digits");
    return;
  }
  info_.handicap = static_cast<unsigned>(handicap);
  // Every table field is copied back, the unlabelled ones included.
  for (const TextField& f : textfields) info_.*f.member = field(f.name)->text().toStdString();
  // checkedId gives -1 when no button of the group is checked.
  info_.winner = winners_->checkedId();
  info_.manner = manners_->checkedId();
  QDialog::accept();
}

}  // namespace gamewindow
