// The computer's two settings dialogs: "Configure Monte Carlo Engine"
// (threads 1..64, memory 90..64,000 MB) and "Adjust Time Limits" (each
// colour's base time, overtime periods, stones and period length).
//
// Each only exchanges its values with its controls; OK with a number out
// of range says so and keeps the dialog open. The time dialog tells which
// time texts the user changed, so a text left alone keeps its exact value.
//
// User-interface thread only.
#pragma once

#include <QDialog>

#include <string>

class QLineEdit;

namespace gamewindow {

class MonteCarloDialog : public QDialog {
  Q_OBJECT
 public:
  MonteCarloDialog(int threads, int memory, QWidget* parent = nullptr);
  int threads() const { return threads_; }
  int memory() const { return memory_; }
  QLineEdit* threadsedit() const { return threadsedit_; }
  QLineEdit* memoryedit() const { return memoryedit_; }

 public slots:
  void accept() override;

 private:
  QLineEdit* threadsedit_;
  QLineEdit* memoryedit_;
  int threads_, memory_;
};

// One colour's row of the time dialog.
struct TimeRow {
  std::string basetime;  // "h:mm"
  unsigned periods = 0, stones = 0;
  std::string overtime;  // "h:mm"
  bool basechanged = false, overtimechanged = false;
};

class SetTimeDialog : public QDialog {
  Q_OBJECT
 public:
  // Rows by colour: 0 Black, 1 White.
  SetTimeDialog(const TimeRow& black, const TimeRow& white, QWidget* parent = nullptr);
  const TimeRow& row(int colour) const { return rows_[colour & 1]; }
  QLineEdit* baseedit(int colour) const { return edits_[colour & 1][0]; }
  QLineEdit* periodsedit(int colour) const { return edits_[colour & 1][1]; }
  QLineEdit* stonesedit(int colour) const { return edits_[colour & 1][2]; }
  QLineEdit* overtimeedit(int colour) const { return edits_[colour & 1][3]; }

 public slots:
  void accept() override;

 private:
  TimeRow rows_[2];
  QLineEdit* edits_[2][4];
};

// The clock text "h:mm" of a time in ms (seconds dropped).
std::string hourminutes(std::int64_t ms);

}  // namespace gamewindow
