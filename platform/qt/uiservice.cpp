/*
 * ui() gives every caller the installed UiService, or else a built-in Qt one. QtUiService shows
 * modal message boxes and dialogs parented to the active window, and sends local HTML pages to the
 * help window and other URLs to the desktop. ScriptedUiService records each request and answers
 * from its queues in order, using fixed defaults once a queue runs out.
 */
#include "platform/qt/uiservice.h"

#include "platform/qt/helpwindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace platform {

namespace {

// Null means ui() returns the built-in Qt service; setuiservice(nullptr) restores that.
UiService* installed = nullptr;

QString title() { return QStringLiteral("The Brovan"); }

}  // namespace

UiService& ui() {
  // Built on the first ui() call even when another service is installed.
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
      // Cancel and any other result map to cancel.
      return Answer::cancel;
  }
}

int QtUiService::rundialog(QDialog& dialog) {
  // The width is fitted before exec() so the dialog opens wide enough for its title.
  fittitle(dialog);
  return dialog.exec();
}

void fittitle(QWidget& window) {
  // The window manager draws the title in its own font, often larger and
  // bolder than the dialog's; a fifth more than the dialog's bold font,
  // and room for the title bar's buttons, keeps it whole.
  QFont font = window.font();
  font.setBold(true);
  const int text = QFontMetrics(font).horizontalAdvance(window.windowTitle());
  // A 300-pixel title wants 360 + 120 = 480; on a 1920-wide screen the cap is 1728, so 480 is
  // used. The minimum only ever grows.
  const int wanted = text * 6 / 5 + 120;
  const QScreen* screen = window.screen();
  // Without a screen the cap is 1000 pixels.
  const int widest = screen ? screen->availableGeometry().width() * 9 / 10 : 1000;
  const int width = std::min(wanted, widest);
  if (window.minimumWidth() < width) window.setMinimumWidth(width);
}

QString QtUiService::openfilename(QWidget* parent, const QString& caption, const QString& folder,
                                  const QString& filter) {
  return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

bool QtUiService::openurl(const QUrl& url) {
  // The program's own pages (the manual, the rules) show in its help
  // window, which needs no browser on the desktop.
  if (url.isLocalFile()) {
    const QString file = url.toLocalFile();
    // Only .html and .htm files go to the help window; other local files go to the desktop.
    if (file.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
        file.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive)) {
      // showhelp() returns the window it shows, so this reports success.
      return showhelp(url) != nullptr;
    }
  }
  return QDesktopServices::openUrl(url);
}

void ScriptedUiService::message(const QString& text) { messages << text; }

Answer ScriptedUiService::question(const QString& text, bool withcancel) {
  questions << text;
  // An empty queue answers cancel when cancel is offered, else no.
  if (answers.empty()) return withcancel ? Answer::cancel : Answer::no;
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

int ScriptedUiService::rundialog(QDialog& dialog) {
  dialogtitles << dialog.windowTitle();
  // An empty queue rejects the dialog without running a script.
  if (dialogs.empty()) return QDialog::Rejected;
  DialogScript script = std::move(dialogs.front());
  dialogs.pop_front();
  // The script receives the live dialog, so it can fill fields before returning the result code.
  return script(dialog);
}

QString ScriptedUiService::openfilename(QWidget*, const QString& caption, const QString&,
                                        const QString&) {
  filedialogtitles << caption;
  // An empty queue answers like a cancelled file dialog, with an empty name.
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
