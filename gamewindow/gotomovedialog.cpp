/*
 * Reads the "Go To ..." move number: readrange parses the field and checks its bounds, and accept
 * closes the dialog only once that check passes, leaving the number in number_ for the caller to
 * read after the dialog returns.
 */
#include "gamewindow/gotomovedialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "gamewindow/messages.h"

namespace gamewindow {

// The text is trimmed, so " 42 " reads as 42; empty or non-numeric text fails the parse, and so
// does 1001 against a high of 1000. On failure `value` is left untouched.
bool readrange(const QLineEdit& field, long long low, long long high, long long& value) {
  bool ok = false;
  const long long read = field.text().trimmed().toLongLong(&ok);
  if (!ok || read < low || read > high) {
    showmessage("Please enter an integer between " + std::to_string(low) + " and " + std::to_string(high) + ".");
    return false;
  }
  value = read;
  return true;
}

GoToMoveDialog::GoToMoveDialog(unsigned number, QWidget* parent) : QDialog(parent), number_(number) {
  setWindowTitle(QStringLiteral("Go To ..."));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  // Selecting the prefilled number lets typing replace it at once.
  edit_ = new QLineEdit(QString::number(number), this);
  edit_->selectAll();
  form->addRow(new QLabel(QStringLiteral("Move Number"), this), edit_);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &GoToMoveDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &GoToMoveDialog::reject);
  layout->addWidget(buttons);
}

void GoToMoveDialog::accept() {
  long long value = 0;
  // On a bad entry this returns without QDialog::accept, so the dialog stays open and number_
  // keeps the number it was opened with.
  if (!readrange(*edit_, 0, highest, value)) return;
  number_ = static_cast<unsigned>(value);
  QDialog::accept();
}

}  // namespace gamewindow
