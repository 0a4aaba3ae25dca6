#include "platform/qt/uiservice.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace platform {

namespace {

UiService* installed = nullptr;

QString title() { return QStringLiteral("The Brovan"); }

}  // namespace

UiService& ui() {
  static QtUiService qtservice;
  return installed ? *installed : qtservice;
}

void setuiservice(UiService* service) { installed = service; }

void QtUiService::message(const QString& text) {
  QMessageBox::information(QApplication::activeWindow(), title(), text);
}

Answer QtUiService::question(const QString& text, bool withcancel) {
  auto buttons = QMessageBox::Yes | QMessageBox::No;
  if (withcancel) buttons |= QMessageBox::Cancel;
  switch (QMessageBox::question(QApplication::activeWindow(), title(), text, buttons)) {
    case QMessageBox::Yes:
      return Answer::yes;
    case QMessageBox::No:
      return Answer::no;
    default:
      return Answer::cancel;
  }
}

int QtUiService::rundialog(QDialog& dialog) { return dialog.exec(); }

QString QtUiService::openfilename(QWidget* parent, const QString& caption, const QString& folder,
                                  const QString& filter) {
  return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

bool QtUiService::openurl(const QUrl& url) { return QDesktopServices::openUrl(url); }

void ScriptedUiService::message(const QString& text) { messages << text; }

Answer ScriptedUiService::question(const QString& text, bool withcancel) {
  questions << text;
  if (answers.empty()) return withcancel ? Answer::cancel : Answer::no;
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

int ScriptedUiService::rundialog(QDialog& dialog) {
  dialogtitles << dialog.windowTitle();
  if (dialogs.empty()) return QDialog::Rejected;
  DialogScript script = std::move(dialogs.front());
  dialogs.pop_front();
  return script(dialog);
}

QString ScriptedUiService::openfilename(QWidget*, const QString& caption, const QString&,
                                        const QString&) {
  filedialogtitles << caption;
  if (files.empty()) return {};
  QString file = files.front();
  files.pop_front();
  return file;
}

bool ScriptedUiService::openurl(const QUrl& url) {
  urls << url;
  return true;
}

}  // namespace platform
