/*
 * Builds the computer's two settings dialogs and turns a millisecond time into its "h:mm" clock
 * text. Each dialog keeps a copy of its values; its constructor fills the line edits from that
 * copy, and only a successful OK replaces the copy from the edits, so a caller reads the getters
 * after the dialog is accepted. A field that fails its range check makes OK return early, and the
 * dialog stays open with the old values.
 */
#include "gamewindow/computerdialogs.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cstdio>

#include "gamewindow/gotomovedialog.h"
#include "gamewindow/messages.h"

namespace gamewindow {

// Whole hours come first, then the minutes of what is left, with the seconds truncated: 5,430,000
// ms is 1 hour and 5430 s, and (5430 - 3600) / 60 = 30, which gives "1:30".
std::string hourminutes(std::int64_t ms) {
  const std::int64_t hours = ms / 3600000;
  const std::int64_t minutes = (ms / 1000 - hours * 3600) / 60;
  char text[48];
  std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(hours), static_cast<long long>(minutes));
  return text;
}

MonteCarloDialog::MonteCarloDialog(int threads, int memory, QWidget* parent)
    : QDialog(parent), threads_(threads), memory_(memory) {
  setWindowTitle(QStringLiteral("Configure Monte Carlo Engine"));
  auto* layout = new QGridLayout(this);
  threadsedit_ = new QLineEdit(QString::number(threads), this);
  memoryedit_ = new QLineEdit(QString::number(memory), this);
  layout->addWidget(new QLabel(QStringLiteral("Maximum number of threads"), this), 0, 0);
  layout->addWidget(threadsedit_, 0, 1);
  layout->addWidget(new QLabel(QStringLiteral("Engine won't use more than one thread per\n"
                                              "virtual processor.  Takes efect next game"),
                               this),
                    1, 0, 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("Total MB of memory to use  (default 300)"), this), 2, 0);
  layout->addWidget(memoryedit_, 2, 1);
  layout->addWidget(new QLabel(QStringLiteral("Takes effect next run."), this), 3, 0, 1, 2);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &MonteCarloDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &MonteCarloDialog::reject);
  layout->addWidget(buttons, 4, 0, 1, 2);
}

// Both fields are checked before either is stored, so a bad memory value leaves the thread count
// unchanged as well.
void MonteCarloDialog::accept() {
  long long threads = 0, memory = 0;
  // When readrange fails, accept returns before QDialog::accept, so the dialog stays open.
  if (!readrange(*threadsedit_, 1, 64, threads)) return;
  if (!readrange(*memoryedit_, 90, 64000, memory)) return;
  threads_ = static_cast<int>(threads);
  memory_ = static_cast<int>(memory);
  QDialog::accept();
}

SetTimeDialog::SetTimeDialog(const TimeRow& black, const TimeRow& white, QWidget* parent) : QDialog(parent) {
  rows_[0] = black;
  rows_[1] = white;
  setWindowTitle(QStringLiteral("Adjust Time Limits"));
  auto* layout = new QVBoxLayout(this);
  auto* box = new QGroupBox(QStringLiteral("Time limits"), this);
  auto* grid = new QGridLayout(box);
  grid->addWidget(new QLabel(QStringLiteral("Base Time\n(HH:MM)"), box), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Overtime\nPeriods"), box), 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Stones"), box), 0, 3);
  grid->addWidget(new QLabel(QStringLiteral("Time"), box), 0, 4);
  // White's row stands above Black's.
  for (int colour : {1, 0}) {
    const int line = colour == 1 ? 1 : 2;
    const TimeRow& r = rows_[colour];
    grid->addWidget(new QLabel(colour == 1 ? QStringLiteral("White") : QStringLiteral("Black"), box), line, 0);
    const QString texts[4] = {QString::fromStdString(r.basetime), QString::number(r.periods),
                              QString::number(r.stones), QString::fromStdString(r.overtime)};
    for (int i = 0; i < 4; ++i) {
      edits_[colour][i] = new QLineEdit(texts[i], box);
      grid->addWidget(edits_[colour][i], line, i + 1);
    }
  }
  layout->addWidget(box);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &SetTimeDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &SetTimeDialog::reject);
  layout->addWidget(buttons);
}

void SetTimeDialog::accept() {
  // Both rows are read into a temporary first, so a field out of range for either colour leaves
  // rows_ exactly as it was.
  TimeRow read[2];
  for (int colour : {0, 1}) {
    long long periods = 0, stones = 0;
    // The upper bound is the largest 32-bit unsigned value, which the cast below stores.
    if (!readrange(*edits_[colour][1], 0, 4294967295LL, periods)) return;
    if (!readrange(*edits_[colour][2], 0, 4294967295LL, stones)) return;
    read[colour].periods = static_cast<unsigned>(periods);
    read[colour].stones = static_cast<unsigned>(stones);
    read[colour].basetime = edits_[colour][0]->text().toStdString();
    read[colour].overtime = edits_[colour][3]->text().toStdString();
    // The flags compare the typed text with the text the dialog opened with, so a time text the
    // user did not touch is reported as unchanged.
    read[colour].basechanged = read[colour].basetime != rows_[colour].basetime;
    read[colour].overtimechanged = read[colour].overtime != rows_[colour].overtime;
  }
  rows_[0] = read[0];
  rows_[1] = read[1];
  QDialog::accept();
}

}  // namespace gamewindow
