// The program's own help window: a text browser over the manual and the
// rules pages shipped in the data folder's "help" folder, with Back,
// Forward and Contents buttons. Links inside the pages (and to pictures
// beside them) stay in the window; a link to a web page goes to the
// desktop's browser, and when none takes it the window says so.
//
// One help window serves the whole program: asking for a page again
// brings it to the top at that page. It is not modal, so a modal dialog
// that asked for it (the start dialog's "Read the manual") stays usable;
// it is made the dialog's child window so that the dialog does not block it.
//
// User-interface thread only.
#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QLabel;
class QTextBrowser;
class QToolButton;

namespace platform {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the page (a local file, with or without an anchor).
  void showpage(const QUrl& page);
  QTextBrowser* browser() const { return browser_; }
  QUrl page() const;

 private:
  void follow(const QUrl& link);
  void retitle();

  QTextBrowser* browser_;
  QToolButton* back_;
  QToolButton* forward_;
  QToolButton* contents_;
  QLabel* note_;
  QUrl home_;
};

// Opens the help window at the page, making it when there is none; the
// window it shows.
HelpWindow* showhelp(const QUrl& page);
// The help window when one is open, else null.
HelpWindow* helpwindow();

}  // namespace platform
