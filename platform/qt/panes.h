// Two small pane classes of a game window's left column.
//
// leftsplt: the splitter of the column, three rows (status panel, comment
// pane, status pane) from top to bottom.
// parlocom: the comment pane, an editable text whose long lines wrap at
// the pane's width, with the application's half font height as its left
// and right margins.
//
// User-interface thread only.
#pragma once

#include <QPlainTextEdit>
#include <QSplitter>

namespace platform {

class leftsplt : public QSplitter {
  Q_OBJECT
 public:
  explicit leftsplt(QWidget* parent = nullptr);
};

class parlocom : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit parlocom(QWidget* parent = nullptr);
  int margin() const { return margin_; }

 private:
  int margin_ = 0;
};

}  // namespace platform
