/*
 * Keeps three replaceable hooks, for messages, Yes/No questions and modal dialogs, in
 * function-local statics and sends each request to its hook when one is set. Without a hook a
 * message becomes a box that does not wait, a question answers No and a dialog runs its own
 * exec().
 */
#include "gamewindow/messages.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QString>

#include <utility>

namespace gamewindow {
namespace {

MessageHandler& messagehandler() {
  static MessageHandler handler;
  return handler;
}

DialogRunner& dialogrunner() {
  static DialogRunner runner;
  return runner;
}

QuestionHandler& questionhandler() {
  static QuestionHandler handler;
  return handler;
}

}  // namespace

// std::exchange stores the new handler and returns the old one, so a caller can put it back
// afterwards.
MessageHandler setmessagehandler(MessageHandler handler) {
  return std::exchange(messagehandler(), std::move(handler));
}

void showmessage(const std::string& text) {
  if (messagehandler()) {
    messagehandler()(text);
    return;
  }
  auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Brovan"),
                              QString::fromStdString(text));
  // The box deletes itself when closed, so show() returns at once and nothing has to own it.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->show();
}

QuestionHandler setquestionhandler(QuestionHandler handler) {
  return std::exchange(questionhandler(), std::move(handler));
}

bool askquestion(const std::string& text) {
  return questionhandler() ? questionhandler()(text) : false;
}

}  // namespace gamewindow

namespace gamewindow {

DialogRunner setdialogrunner(DialogRunner runner) {
  return std::exchange(dialogrunner(), std::move(runner));
}

int rundialog(QDialog& dialog) { return dialogrunner() ? dialogrunner()(dialog) : dialog.exec(); }

// shown_ records whether the cursor was set, so the destructor restores it only in that case.
WaitCursor::WaitCursor() : shown_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
  if (shown_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
  if (shown_) QGuiApplication::restoreOverrideCursor();
}

}  // namespace gamewindow
