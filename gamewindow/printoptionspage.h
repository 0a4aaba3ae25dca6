// The print dialog's tab of diagram options: what is printed, the moves per
// diagram of the whole game, and the first numbered move of the current
// line. User-interface thread only.
#pragma once

#include <QWidget>

#include "gamewindow/printing.h"

class QCheckBox;
class QRadioButton;
class QSpinBox;

namespace gamewindow {

class PrintOptionsPage : public QWidget {
  Q_OBJECT
 public:
  explicit PrintOptionsPage(const PrintOptions& options, QWidget* parent = nullptr);
  PrintOptions options() const;

 private:
  QRadioButton* position_;
  QRadioButton* game_;
  QSpinBox* moves_;
  QCheckBox* numbered_;
  QSpinBox* first_;
};

}  // namespace gamewindow
