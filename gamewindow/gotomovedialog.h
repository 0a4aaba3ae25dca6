// The "Go To ..." dialog: a move number from 0 to 1000. OK with a number
// outside that range (or no number) says so and keeps the dialog open.
//
// User-interface thread only.
#pragma once

#include <QDialog>

class QLineEdit;

namespace gamewindow {

// Reads a whole number from a field and checks its range; shows the
// range message and gives false when the text is no number in range.
bool readrange(const QLineEdit& field, long long low, long long high, long long& value);

class GoToMoveDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int highest = 1000;
  explicit GoToMoveDialog(unsigned number, QWidget* parent = nullptr);
  unsigned number() const { return number_; }
  QLineEdit* numberedit() const { return edit_; }

 public slots:
  void accept() override;

 private:
  QLineEdit* edit_;
  unsigned number_;
};

}  // namespace gamewindow
