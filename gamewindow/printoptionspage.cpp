/*
 * Provides the "Diagrams" tab of the print dialog. Two radio buttons pick the style, a check box
 * and spin box set numbering from a chosen move, and a spin box sets moves per diagram. The
 * constructor loads the widgets from a PrintOptions, and options() reads them back as one.
 */
#include "gamewindow/printoptionspage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

namespace gamewindow {

PrintOptionsPage::PrintOptionsPage(const PrintOptions& options, QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Diagrams"));
  setObjectName(QStringLiteral("printoptions"));
  auto* layout = new QGridLayout(this);
  position_ = new QRadioButton(QStringLiteral("Current position as marked"), this);
  game_ = new QRadioButton(QStringLiteral("Entire game as diagrams"), this);
  moves_ = new QSpinBox(this);
  // Both spin boxes use 1..1000, the same ranges that PrintOptions clamps to.
  moves_->setRange(1, 1000);
  moves_->setValue(options.moves);
  numbered_ = new QCheckBox(QStringLiteral("Diagram move numbers from:"), this);
  numbered_->setChecked(options.numbered);
  first_ = new QSpinBox(this);
  first_->setRange(1, 1000);
  first_->setValue(options.firstnumber);
  (options.style == 1 ? game_ : position_)->setChecked(true);
  layout->addWidget(position_, 0, 0, 1, 2);
  layout->addWidget(numbered_, 1, 0);
  layout->addWidget(first_, 1, 1);
  layout->addWidget(game_, 2, 0, 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("Moves per diagram:"), this), 3, 0);
  layout->addWidget(moves_, 3, 1);
  layout->setRowStretch(4, 1);
}

PrintOptions PrintOptionsPage::options() const {
  PrintOptions o;
  // Style is 1 only when the game button is checked.
  o.style = game_->isChecked() ? 1 : 0;
  o.moves = moves_->value();
  o.numbered = numbered_->isChecked();
  o.firstnumber = first_->value();
  return o;
}

}  // namespace gamewindow
