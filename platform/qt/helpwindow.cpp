/*
 * Shows the program's local help pages in one shared top-level window. showhelp() finds that
 * window through a guarded pointer, so a closed window counts as none. It builds the window under
 * the active modal dialog when there is one, then hands the page to showpage(). The browser never
 * follows clicks itself. follow() keeps links that resolve to local files inside the window and
 * passes everything else to ui().openurl(). home_ is the page the Contents button returns to.
 */
#include "platform/qt/helpwindow.h"

#include "platform/qt/uiservice.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform {

namespace {

// QPointer turns null when the window is deleted, which WA_DeleteOnClose does on close, so the
// next showhelp() builds a new one.
QPointer<HelpWindow>& current() {
  static QPointer<HelpWindow> window;
  return window;
}

// Relative, file and qrc links count as inside; a link with an http scheme does not.
bool staysinside(const QUrl& link) {
  return link.isRelative() || link.isLocalFile() || link.scheme() == QLatin1String("qrc");
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("helpwindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* buttons = new QHBoxLayout;
  // Buttons join the row in call order, so Back, Forward and Contents sit left to right, and the
  // note label takes the remaining stretch.
  auto button = [this, buttons](const QString& text, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(this);
    b->setText(text);
    b->setIcon(style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    buttons->addWidget(b);
    return b;
  };
  back_ = button(QStringLiteral("Back"), QStyle::SP_ArrowBack);
  forward_ = button(QStringLiteral("Forward"), QStyle::SP_ArrowForward);
  contents_ = button(QStringLiteral("Contents"), QStyle::SP_DirHomeIcon);
  note_ = new QLabel(this);
  buttons->addWidget(note_, 1);
  layout->addLayout(buttons);
  browser_ = new QTextBrowser(this);
  // Clicks arrive only through anchorClicked, so follow() can choose between this window and the
  // desktop.
  browser_->setOpenLinks(false);
  layout->addWidget(browser_, 1);
  // Both buttons stay off until the browser reports history through backwardAvailable or
  // forwardAvailable.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(contents_, &QToolButton::clicked, this, [this] { showpage(home_); });
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::follow);
  // Retitling on every source change covers Back and Forward as well as follow().
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] { retitle(); });
  // Two thirds of the screen, never more than the screen holds.
  const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                        : QRect(0, 0, 1024, 768);
  // With a 1920×1080 available area this gives min(900, 1380) = 900 wide and 810 high; the
  // 1024×768 fallback gives 782 by 576.
  resize(std::min(900, screen.width() * 2 / 3 + 100), screen.height() * 3 / 4);
}

void HelpWindow::showpage(const QUrl& page) {
  QUrl file = page;
  // file is the page without its anchor; it is both the candidate contents page and the key for
  // the same-document check.
  file.setFragment(QString());
  // The first page shown is the window's contents page, as is every page
  // a new request names without an anchor.
  if (home_.isEmpty() || !page.hasFragment()) home_ = file;
  note_->clear();
  // An anchor in the document already shown only scrolls, without loading it again; a page without
  // an anchor is always loaded.
  if (browser_->source().adjusted(QUrl::RemoveFragment) == file && page.hasFragment()) {
    browser_->scrollToAnchor(page.fragment());
  } else {
    browser_->setSource(page);
  }
  retitle();
}

QUrl HelpWindow::page() const { return browser_->source(); }

void HelpWindow::follow(const QUrl& link) {
  note_->clear();
  // Resolving against the current page turns a relative link such as a picture beside it into a
  // file URL; a qrc link resolves to qrc, not a local file, so it goes to openurl.
  const QUrl target = browser_->source().resolved(link);
  if (staysinside(link) && target.isLocalFile()) {
    browser_->setSource(target);
    return;
  }
  // The original link is passed, not the resolved one; when no handler takes it, the note under
  // the buttons explains.
  if (!ui().openurl(link)) {
    note_->setText(QStringLiteral("No web browser opened %1").arg(link.toString()));
  }
}

void HelpWindow::retitle() {
  const QString name = browser_->documentTitle();
  // Pages without a title element get the fixed program title.
  setWindowTitle(name.isEmpty() ? QStringLiteral("The Brovan Help") : name);
}

HelpWindow* showhelp(const QUrl& page) {
  QPointer<HelpWindow>& window = current();
  // A modal dialog blocks every window but its own children: the help
  // window it asked for becomes one of them.
  QWidget* modal = QApplication::activeModalWidget();
  // A window owned by anything other than the current modal dialog would be blocked by it, so it
  // is closed and rebuilt as that dialog's child.
  if (window && modal && window->parentWidget() != modal) {
    window->close();
    window = nullptr;
  }
  // The parent is the modal dialog, or null when none is active.
  if (!window) window = new HelpWindow(modal);
  window->showpage(page);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

// Null once the window has been closed.
HelpWindow* helpwindow() { return current(); }

}  // namespace platform
