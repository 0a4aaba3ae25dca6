// How the game window tells the user something in a message box.
//
// The program installs its user-interface service here at start-up; the
// tests install a recorder. Without one a box is shown without waiting,
// so nothing on the user-interface thread ever blocks on a message.
// User-interface thread only.
#pragma once

#include <functional>
#include <string>

class QDialog;

namespace gamewindow {

using MessageHandler = std::function<void(const std::string&)>;

// Installs the handler; returns the one it replaces.
MessageHandler setmessagehandler(MessageHandler handler);

// Shows the text as a message box through the handler.
void showmessage(const std::string& text);

// Asks a Yes/No question; the program's service answers it (true for
// Yes). Without a service the answer is No.
using QuestionHandler = std::function<bool(const std::string&)>;
QuestionHandler setquestionhandler(QuestionHandler handler);
bool askquestion(const std::string& text);

// Runs a modal dialog through the program's service (QDialog::Accepted or
// Rejected). Without a service the dialog runs itself.
using DialogRunner = std::function<int(QDialog&)>;
DialogRunner setdialogrunner(DialogRunner runner);
int rundialog(QDialog& dialog);

// The wait cursor while a long step runs (a run of moves, reading a file),
// ended on every path; nothing without a GUI application.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  bool shown_;
};

}  // namespace gamewindow
