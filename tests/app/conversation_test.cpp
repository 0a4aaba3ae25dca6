// The game window's Chat command in the whole program: a conversation
// with the program's own responder, no server involved.
#include "apptest.h"

#include "app/gamewindows.h"
#include "gamewindow/remotehooks.h"
#include "remote/windows/chatwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

class Conversation : public apptest::AppTest {
 protected:
  // Only top-level chat windows whose object name is "localchat" count, so any other chat window
  // is ignored.
  QList<remote::chat*> localchats() const {
    QList<remote::chat*> out;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* window = qobject_cast<remote::chat*>(top); window && window->objectName() == "localchat") out << window;
    }
    return out;
  }
};

TEST_F(Conversation, ChatOpensALocalConversationEachTimeThatAnswersEveryLine) {
  store->writeint("Configuration", "Name count", 1);
  store->writestring("Configuration0", "Name", "Ana");
  ASSERT_TRUE(start(options(), app::gamewindowkinds()));
  gamewindow::ServerHooks* hooks = gamewindow::serverhooks();
  ASSERT_NE(hooks, nullptr);
  // Called twice to check that each call opens a separate window instead of raising the first one.
  hooks->openlocalchat();
  hooks->openlocalchat();
  const QList<remote::chat*> windows = localchats();
  ASSERT_EQ(windows.size(), 2) << "each use opens another window";
  remote::chat* window = windows.front();
  // Each Return sends the typed line and the responder answers it, so two lines give four model
  // lines, with the user's lines at 0 and 2.
  for (const char* line : {"hello", "what is a ko?"}) {
    QTest::keyClicks(window->input(), line);
    QTest::keyClick(window->input(), Qt::Key_Return);
  }
  ASSERT_EQ(window->model().lines().size(), 4u);
  EXPECT_EQ(window->model().lines()[0], "hello");
  EXPECT_EQ(window->model().lines()[2], "what is a ko?");
  // The output pane shows the same conversation, starting with the first line typed.
  EXPECT_TRUE(window->output()->toPlainText().startsWith("hello\n"));
}

}  // namespace
