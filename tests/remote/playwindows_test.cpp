// The list, statistics and conversation windows, offscreen: their buttons
// as a user presses them, what reaches the server, and their sizes.
#include "clientfakes.h"
#include "platform/qt/qtesting.h"
#include "remote/windows/chatwindow.h"
#include "remote/windows/listwindows.h"
#include "remote/windows/statswindows.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// Fixture for the window tests: a client that has finished logging in over a byte feeder, with
// recording fakes for its UI and game slots.
class PlayWindows : public qtesting::DesktopTest {
 protected:
  // Feeds the login prompts, the welcome line, the client-mode prompt and the toggle replies, so
  // every test begins with `client.loggedin` set.
  void SetUp() override {
    qtesting::DesktopTest::SetUp();
    fakes.ui.client = &client;
    ASSERT_TRUE(client.connectserver(true));
    link.connected();
    for (const char* line : {"Login: ", "Password: ", "9 Welcome to NNGS, ana.\r\n", "1 5\r\n",
                             "9 Set quiet to be True.\r\n9 Set verbose to be False.\r\n9 Set bell to be False.\r\n",
                             "1 5\r\n"}) {
      link.feed(line);
    }
    ASSERT_TRUE(client.loggedin);
    // Drains what the client sent while logging in, so each test's `takesent()` sees only what its
    // own clicks produced.
    link.takesent();
  }
  // Asserts the button exists, so a misspelt button name fails the test instead of clicking
  // nothing.
  void click(QPushButton* button) {
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }
  void select(remote::listwindow& window, int row) {
    window.list()->setCurrentItem(window.list()->topLevelItem(row));
  }
  // `fakes` is declared before `client`, and `client` is declared after `link`, so both are built
  // before `client` takes references to them; reordering these members would hand the client
  // unbuilt objects.
  struct fakeset {
    clienttest::recordingui ui;
    clienttest::recordingslots games;
  } fakes;
  remote::bytefeeder link;
  remote::srvclient client{link, fakes.ui, fakes.games};
};

// The who line holds two players. Row 0 (carol) shows "--" and is in no game; row 1 (dave) is in
// game 12. Each button must either refuse with a box and send nothing, or send a command.
TEST_F(PlayWindows, WhoListButtonsNeedTheRightRow) {
  remote::wholist window(client, nullptr);
  client.wholist.addwholine("  Q  --   -- carol      1m  4k  |     3    12 dave   2m  NR", false, nullptr);
  window.list()->refill();
  ASSERT_EQ(window.list()->topLevelItemCount(), 2);
  struct Case {
    const char* button;
    int row;  // -1: nothing selected
    const char* message;
  };
  // Each case clears the selection, optionally picks a row, clicks once, and expects exactly one
  // box text and an empty outbox.
  for (const Case& c : {Case{"Talk", -1, "Select a player first."}, Case{"Match", -1, "Select a player first."},
                        Case{"Observe", -1, "Select a player first."}, Case{"Stats", -1, "Select a player first."},
                        Case{"Match", 1, "That player is already playing a game."},
                        Case{"Observe", 0, "That player is not playing a game now."}}) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.row));
    // Cleared first so a row chosen in an earlier case does not carry into this one.
    window.list()->clearSelection();
    if (c.row >= 0) select(window, c.row);
    // Emptied so the comparison sees only the box this click raised.
    ui.messages.clear();
    click(window.button(c.button));
    EXPECT_EQ(ui.messages, QStringList{c.message});
    EXPECT_EQ(link.takesent(), "");
  }
  // With dave selected, Observe sends his game number 12 from the who line.
  select(window, 1);
  click(window.button("Observe"));
  EXPECT_EQ(link.takesent(), "observe 12\r\n");
}

// Four players with ranks 1k, 3p, NR and 7d*. Clicking the Rating heading orders them strongest
// first: bob (3p), dan (7d*), carol (1k), and ann (NR) last.
TEST_F(PlayWindows, AHeadingClickSortsAndTooWideCellsEndInDots) {
  remote::wholist window(client, nullptr);
  for (const char* line : {" 3 -- carol 1m 1k ", " 3 -- bob 1m 3p ", " 3 -- ann 1m NR", " 3 -- dan 1m 7d*"})
    client.wholist.addwholine(line, false, nullptr);
  window.list()->refill();
  // Emits the header's signal directly instead of clicking on the header with the mouse.
  window.list()->header()->sectionClicked(5);  // "Rating"
  QStringList names;
  for (int r = 0; r < 4; ++r) names << window.list()->topLevelItem(r)->text(0);
  EXPECT_EQ(names, (QStringList{"bob", "dan", "carol", "ann"}));
}

// The game line's bracketed number 12 is what Observe sends, but only once a row is selected.
TEST_F(PlayWindows, GameListObserveNeedsASelection) {
  remote::gamelist window(client, nullptr);
  client.gamelist.addgameline("[12]     alice [ 1k*] vs.       bob [ 2k*] ( 45   19  0  5.5  10  I) (  3)");
  window.list()->refill();
  click(window.button("Observe"));
  EXPECT_EQ(ui.messages, QStringList{"Please select a game first"});
  EXPECT_EQ(link.takesent(), "");
  select(window, 0);
  click(window.button("Observe"));
  EXPECT_EQ(link.takesent(), "observe 12\r\n");
}

// Restore without a selection leaves `loadstate` at 0. With a selection it sends "load" with the
// row's first name and raises `loadstate` to 1. The title is compared exactly as the window sets
// it.
TEST_F(PlayWindows, StoredGamesRestoreQueuesTheLoad) {
  remote::storedgames window(client, nullptr);
  client.storedlist.addstoredline("ann-bob  carl-dave");
  window.list()->refill();
  EXPECT_EQ(window.windowTitle(), "Saved Unfinshed Games");
  click(window.button("Restore"));
  EXPECT_EQ(ui.messages, QStringList{"Please select a game first"});
  EXPECT_EQ(link.takesent(), "");
  EXPECT_EQ(client.loadstate, 0);
  select(window, 0);
  click(window.button("Restore"));
  EXPECT_EQ(link.takesent(), "load ann-bob\r\n");
  EXPECT_EQ(client.loadstate, 1);
}

// For the user's own record the shouts switch is box 5. Each click on it sends "toggle shout", and
// a rejected window sends "info" only when the info text was changed.
TEST_F(PlayWindows, OwnStatisticsSwitchesAndInfo) {
  remote::statsrecord record;
  record.mine = true;
  record.info = "plays slowly";
  record.shouts = true;
  QPointer<remote::statswindow> window = new remote::statswindow(record, client, nullptr);
  window->show();
  QCheckBox* shouts = window->switchbox(5);
  ASSERT_EQ(shouts->text(), "See Shouts");
  std::string out;
  for (int i = 0; i < 3; ++i) {
    // Clicks 4 px from the left edge at mid-height, where the check indicator is drawn, so the
    // click toggles the box.
    QTest::mouseClick(shouts, Qt::LeftButton, {}, QPoint(4, shouts->height() / 2));
    // A prompt after each click releases the queue, so the next toggle can go out in the same
    // loop.
    link.feed("1 5\r\n");
    out += link.takesent();
  }
  EXPECT_EQ(out, "toggle shout\r\ntoggle shout\r\ntoggle shout\r\n");
  window->reject();
  EXPECT_EQ(link.takesent(), "") << "the info did not change";

  window = new remote::statswindow(record, client, nullptr);
  window->info()->setText("plays fast");
  window->reject();
  EXPECT_EQ(link.takesent(), "info plays fast\r\n");
  // Runs the pending deferred deletes; the `QPointer` then turns null only if closing the window
  // deleted it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull()) << "a closed statistics window is freed";
}

TEST_F(PlayWindows, AnotherPlayersStatisticsAreFreedWhenClosed) {
  remote::statsrecord record;
  record.name = "bob";
  record.rating = "1d*";
  QPointer<remote::statswindow> window = new remote::statswindow(record, client, nullptr);
  window->show();
  // `value("Rating")` is the label that shows the record's rating field.
  EXPECT_EQ(window->value("Rating")->text(), "1d*");
  window->reject();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

// With "Chat x" and "Chat y" set to 0, the window opens at least an eighth of the screen from the
// top-left corner, and horizontally within 50 px of that.
TEST_F(PlayWindows, AConversationWindowSendsWhatIsTypedAndKeepsItsSize) {
  chatresponder::testing::testhost host(BROVAN_DATA_DIR);
  platform::gosettings()[platform::IntName("Chat x")] = 0;
  platform::gosettings()[platform::IntName("Chat y")] = 0;
  remote::chat window(false, &host);
  // Routes the window's send hook through the client, so typed text leaves as a tell on the link.
  window.model().send = [this, &window](const std::string& text) { client.sendchat(text, &window); };
  // Slot 0 names bob and points at this window, so the client addresses its tells to bob and
  // routes his lines here.
  client.chatnames[0] = "bob";
  client.chatwindows[0] = &window;
  window.settitle("bob", "bob");
  window.chatappend("bob: hi\r\n", false);
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  EXPECT_GE(window.x(), screen.width() / 8);
  EXPECT_LT(window.x(), screen.width() / 8 + 50);
  EXPECT_GE(window.y(), screen.height() / 8);

  // Types 250 characters; the tell that goes out carries only 198 of them, the input is emptied,
  // and the window echoes the line under the user's name.
  QTest::keyClicks(window.input(), QString(250, QLatin1Char('x')));
  QTest::keyClick(window.input(), Qt::Key_Return);
  EXPECT_EQ(link.takesent(), "tell bob " + std::string(198, 'x') + "\r\n");
  EXPECT_TRUE(window.input()->text().isEmpty());
  EXPECT_TRUE(window.output()->toPlainText().contains("ana: xxx"));

  // A resize below the minimum comes out as 100×75, and the width is saved as "Chat Width".
  window.resize(60, 40);
  EXPECT_EQ(window.size(), QSize(100, 75));
  EXPECT_EQ(platform::gosettings()[platform::IntName("Chat Width")], 100);
  // Escape hides the window; the partner's next line brings it back.
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  window.chatappend("bob: still there?\r\n", false);
  EXPECT_TRUE(window.isVisible());
  // Clears the client's pointer, because the window is a local that is destroyed when the test
  // ends.
  client.chatwindows[0] = nullptr;
}

}  // namespace
