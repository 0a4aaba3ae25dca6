#include "gamewindow/messages.h"

#include <QMessageBox>
#include <QString>

#include <utility>

namespace gamewindow {
namespace {

MessageHandler& messagehandler() {
  static MessageHandler handler;
  return handler;
}

QuestionHandler& questionhandler() {
  static QuestionHandler handler;
  return handler;
}

}  // namespace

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
