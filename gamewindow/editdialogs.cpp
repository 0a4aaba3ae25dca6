/*
 * Builds three dialogs that each hold a single line edit, using one shared helper for the title,
 * the optional prompt, the edit and the OK and Cancel buttons. Each constructor keeps the edit the
 * helper returns, and the getters read its text after the dialog is accepted.
 */
#include "gamewindow/editdialogs.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace gamewindow {

namespace {

// Puts a vertical layout on the dialog, so it should be called once per dialog. The preset text is
// selected so that typing replaces it, and no prompt label is added when the prompt is empty.
QLineEdit* addfield(QDialog& dialog, const QString& caption, const QString& prompt, const QString& preset) {
  dialog.setWindowTitle(caption);
  auto* layout = new QVBoxLayout(&dialog);
  if (!prompt.isEmpty()) layout->addWidget(new QLabel(prompt, &dialog));
  auto* edit = new QLineEdit(preset, &dialog);
  edit->selectAll();
  layout->addWidget(edit);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  return edit;
}

}  // namespace

MoveNumberDialog::MoveNumberDialog(int preset, QWidget* parent) : QDialog(parent) {
  edit_ = addfield(*this, QStringLiteral("Move Number?"), QStringLiteral("Number all moves starting at: "),
                   QString::number(preset));
}

int MoveNumberDialog::number() const {
  // A text that is no number reads as 0, as a plain number field does.
  bool ok = false;
  // Leading and trailing spaces are trimmed first, so " 12 " reads as 12.
  const int n = edit_->text().trimmed().toInt(&ok);
  return ok ? n : 0;
}

MakeMoveDialog::MakeMoveDialog(QWidget* parent) : QDialog(parent) {
  edit_ = addfield(*this, QStringLiteral("Move Coordinates"), QString(), QString());
  // The edit opens empty and the field refuses a fourth character.
  edit_->setMaxLength(longest);
}

std::string MakeMoveDialog::text() const { return edit_->text().toStdString(); }

MarkTextDialog::MarkTextDialog(const std::string& preset, QWidget* parent) : QDialog(parent) {
  edit_ = addfield(*this, QStringLiteral("Text for mark"), QString(), QString::fromStdString(preset));
}

std::string MarkTextDialog::text() const { return edit_->text().toStdString(); }

}  // namespace gamewindow
