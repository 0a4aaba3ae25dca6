// The one way the program shows modal dialogs and message boxes and hands
// pages to the browser. The running program uses the Qt service; tests
// install a scripted service that answers every dialog, so nothing modal
// ever waits for a person in an offscreen test.
//
// User-interface thread only. The installed service must outlive its use;
// setuiservice(nullptr) restores the Qt service.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <functional>

class QWidget;

namespace platform {

enum class Answer { ok, cancel, yes, no };

class UiService {
 public:
  virtual ~UiService() = default;
  // A message box with an OK button.
  virtual void message(const QString& text) = 0;
  // A Yes/No (or Yes/No/Cancel) question.
  virtual Answer question(const QString& text, bool withcancel) = 0;
  // Runs a dialog modally; QDialog::Accepted or QDialog::Rejected.
  virtual int rundialog(QDialog& dialog) = 0;
  // A file-open dialog; an empty text when the user cancelled.
  virtual QString openfilename(QWidget* parent, const QString& title, const QString& folder,
                               const QString& filter) = 0;
  // Opens a page in the desktop's browser; false when none took it. The
  // program's own HTML pages show in its help window (helpwindow.h).
  virtual bool openurl(const QUrl& url) = 0;
};

UiService& ui();
void setuiservice(UiService* service);

// Widens a window (a dialog) that is narrower than its title, so the
// title bar shows the whole title; the Qt service does it for every dialog.
void fittitle(QWidget& window);

// The service of the running program: Qt's message boxes and dialogs.
class QtUiService : public UiService {
 public:
  void message(const QString& text) override;
  Answer question(const QString& text, bool withcancel) override;
  int rundialog(QDialog& dialog) override;
  QString openfilename(QWidget* parent, const QString& title, const QString& folder,
                       const QString& filter) override;
  bool openurl(const QUrl& url) override;
};

// A service for tests: records every message and page, and answers
// questions, dialogs and file dialogs from queues. An empty queue answers
// Cancel / Rejected / no file, so a test that forgot an answer fails
// instead of hanging.
class ScriptedUiService : public UiService {
 public:
  using DialogScript = std::function<int(QDialog&)>;

  void message(const QString& text) override;
  Answer question(const QString& text, bool withcancel) override;
  int rundialog(QDialog& dialog) override;
  QString openfilename(QWidget* parent, const QString& title, const QString& folder,
                       const QString& filter) override;
  bool openurl(const QUrl& url) override;

  std::deque<Answer> answers;
  std::deque<DialogScript> dialogs;
  std::deque<QString> files;
  QStringList messages;
  QStringList questions;
  QStringList dialogtitles;
  QStringList filedialogtitles;
  QList<QUrl> urls;
};

// Installs a service for the lifetime of the guard.
class UiServiceGuard {
 public:
  explicit UiServiceGuard(UiService& service) { setuiservice(&service); }
  ~UiServiceGuard() { setuiservice(nullptr); }
  UiServiceGuard(const UiServiceGuard&) = delete;
  UiServiceGuard& operator=(const UiServiceGuard&) = delete;
};

}  // namespace platform
