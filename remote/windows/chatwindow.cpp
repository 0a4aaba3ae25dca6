/*
 * Provides the window for a conversation: an input line above a read-only output, with typed lines
 * passed to the conversation model and the output redrawn whenever the model reports a change. On
 * its first showing, the window takes its place and size from the settings through chatplacement,
 * enlarged when too small, and adds a random offset. After that, user moves and snapped resizes
 * are written back. sizeready_ and moveready_ keep the resizes made while building and placing the
 * window from being saved. programresponderhost gives the responder the platform's folders and
 * message service through one shared instance.
 */
#include "remote/windows/chatwindow.h"

#include "platform/qt/folders.h"
#include "platform/qt/gosettings.h"
#include "platform/qt/uiservice.h"

#include <algorithm>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace remote {

void programresponderhost::showmessage(const std::string& text) {
  platform::ui().message(QString::fromStdString(text));
}

std::filesystem::path programresponderhost::programdatafolder() const {
  return std::filesystem::path(platform::folders().program.toStdString());
}

std::filesystem::path programresponderhost::userdatafolder() const {
  return std::filesystem::path(platform::folders().data.toStdString());
}

programresponderhost& programresponderhost::instance() {
  // Made on first use and shared by every window given no host.
  static programresponderhost host;
  return host;
}

chat::chat(bool local, chatresponder::responderhost* host, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(host ? *host : programresponderhost::instance(), local) {
  setObjectName(local ? QStringLiteral("localchat") : QStringLiteral("chat"));
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPixelSize(14);
  font.setWeight(QFont::DemiBold);
  input_ = new QLineEdit(this);
  input_->setObjectName(QStringLiteral("chatinput"));
  input_->setFont(font);
  output_ = new QPlainTextEdit(this);
  output_->setObjectName(QStringLiteral("chatoutput"));
  output_->setReadOnly(true);
  output_->setFont(font);
  output_->setFocusPolicy(Qt::NoFocus);
  // The window may be made as small as 100 x 75; the output shrinks with it.
  output_->setMinimumSize(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 4);
  layout->setSpacing(3);
  // Without a size constraint, the layout does not hold the window above its own minimum.
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  layout->addWidget(input_);
  layout->addWidget(output_, 1);
  connect(input_, &QLineEdit::returnPressed, this, &chat::enter);
  // The callback captures this, and the destructor clears it, so the model is not left calling
  // into a window being destroyed.
  model_.changed = [this] { showoutput(); };
  // Set last, so resizes made while building the layout are not stored.
  sizeready_ = true;
}

chat::~chat() { model_.changed = nullptr; }

void chat::showoutput() {
  // The whole text is set again on each change, and the view then scrolls to the bottom.
  std::string text = model_.text();
  // The last line shown is the last one written, not the empty one after it.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  output_->setPlainText(QString::fromStdString(text));
  output_->verticalScrollBar()->setValue(output_->verticalScrollBar()->maximum());
}

void chat::chatappend(const std::string& text, bool respond) {
  // An incoming line brings a hidden or minimized window back first.
  restore();
  model_.chatappend(text, respond);
}

void chat::settitle(const std::string& title, const std::string& partner) {
  setWindowTitle(QString::fromStdString(title));
  model_.setpartner(partner);
}

void chat::restore() {
  // Only a window never placed goes through placeandshow; after that, it reopens where it was.
  if (!isVisible() && !moveready_) {
    placeandshow();
    return;
  }
  showNormal();
  raise();
}

void chat::placeandshow() {
  platform::Settings& s = platform::gosettings();
  const QScreen* screen = QGuiApplication::primaryScreen();
  // 1024 x 768 stands in when there is no primary screen.
  const QRect desk = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  chatplace place = chatplacement(s[platform::IntName("Chat x")], s[platform::IntName("Chat y")],
                                  s[platform::IntName("Chat Width")], s[platform::IntName("Chat Height")],
                                  desk.width(), desk.height());
  // The stored size is the last window's; one too small to read a line
  // and type an answer (the first window's default among them) opens at
  // a size that shows a few lines of talk and the input.
  const QSize usable = minimumSizeHint().expandedTo(QSize(firstwidth / 2, firstheight / 2));
  if (place.width < usable.width() || place.height < usable.height()) {
    // For example, on a 1920 x 1080 screen, a stored 200 x 100 opens at 420 x 300.
    place.width = std::min(firstwidth, desk.width() / 2);
    place.height = std::min(firstheight, desk.height() / 2);
  }
  // The place is saved before the random offset, so offsets do not pile up across openings.
  s[platform::IntName("Chat x")] = place.x;
  s[platform::IntName("Chat y")] = place.y;
  // Each offset is from 0 to 49 pixels.
  const int r1 = static_cast<int>(QRandomGenerator::global()->bounded(50));
  const int r2 = static_cast<int>(QRandomGenerator::global()->bounded(50));
  // Cleared so the resize and move made here are not saved as the user's.
  moveready_ = false;
  resize(place.width, place.height);
  move(place.x + r2, place.y + r1);
  show();
  raise();
  moveready_ = true;
}

void chat::enter() {
  const std::string text = input_->text().toStdString();
  input_->clear();
  model_.typed(text);
}

void chat::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

void chat::closeEvent(QCloseEvent* event) {
  // The close box hides the window; its conversation goes on.
  event->ignore();
  hide();
}

void chat::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Minimized and maximized sizes are not stored.
  if (!sizeready_ || !moveready_ || isMinimized() || isMaximized()) return;
  const chatplace snapped = chatsnapsize(width(), height());
  platform::Settings& s = platform::gosettings();
  s[platform::IntName("Chat Width")] = snapped.width;
  s[platform::IntName("Chat Height")] = snapped.height;
  // A size off the snap is corrected, which raises one more resize event.
  if (snapped.width != width() || snapped.height != height()) resize(snapped.width, snapped.height);
}

void chat::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (!moveready_ || isMinimized() || isMaximized()) return;
  platform::Settings& s = platform::gosettings();
  s[platform::IntName("Chat x")] = x();
  s[platform::IntName("Chat y")] = y();
}

chat* openlocalchat(QWidget* owner) {
  auto* window = new chat(true, nullptr, owner);
  // The window is not counted when Qt decides whether the last window has closed.
  window->setAttribute(Qt::WA_QuitOnClose, false);
  window->settitle("Chat with Brovan", "You");
  window->restore();
  window->input()->setFocus();
  return window;
}

}  // namespace remote
