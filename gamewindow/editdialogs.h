// The small dialogs of the editing commands: the first move number to
// mark, a move typed by its coordinates, and the text of a label mark.
// Each has OK and Cancel and keeps what was typed for the caller.
//
// User-interface thread only.
#pragma once

#include <QDialog>

#include <string>

class QLineEdit;

namespace gamewindow {

// "Move Number?": a whole number; no range check.
class MoveNumberDialog : public QDialog {
  Q_OBJECT
 public:
  explicit MoveNumberDialog(int preset = 1, QWidget* parent = nullptr);
  int number() const;
  QLineEdit* numberedit() const { return edit_; }

 private:
  QLineEdit* edit_;
};

// "Move Coordinates": at most three characters, such as "Q16".
class MakeMoveDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int longest = 3;
  explicit MakeMoveDialog(QWidget* parent = nullptr);
  std::string text() const;
  QLineEdit* moveedit() const { return edit_; }

 private:
  QLineEdit* edit_;
};

// "Text for mark": the label a text mark puts on the board.
class MarkTextDialog : public QDialog {
  Q_OBJECT
 public:
  explicit MarkTextDialog(const std::string& preset, QWidget* parent = nullptr);
  std::string text() const;
  QLineEdit* textedit() const { return edit_; }

 private:
  QLineEdit* edit_;
};

}  // namespace gamewindow
