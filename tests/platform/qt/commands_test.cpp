/*
 * Tests platform::CommandRouter, which maps numeric command ids to QActions and asks an ordered
 * list of CommandTargets to run or update each command. A target registers a handler with
 * oncommand, optionally with an update callback that fills the enabled and checked flags of a
 * CommandUpdate. The router applies those flags to its actions on addaction and updateall, when a
 * watched menu is about to show, and again before an action or a shortcut is used. A command with
 * no handler, or one marked pending, stays disabled and refuses to run.
 */
#include "platform/qt/commands.h"

#include "platform/qt/qtesting.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

class Commands : public ::testing::Test {
 protected:
  void SetUp() override {
    qtesting::application();
    // The targets come from a callback, so the router asks for the current list each time;
    // document comes first and takes precedence over frame.
    router.settargets([this] {
      return std::vector<const platform::CommandTarget*>{&document, &frame};
    });
  }
  // Made after the application, whose events it watches.
  QApplication& qapp = qtesting::application();
  platform::CommandRouter router;
  platform::CommandTarget document;
  platform::CommandTarget frame;
};

TEST_F(Commands, FirstTargetThatHandlesACommandRunsIt) {
  QStringList ran;
  frame.oncommand(1, [&] { ran << "frame 1"; });
  frame.oncommand(2, [&] { ran << "frame 2"; });
  document.oncommand(2, [&] { ran << "document 2"; });
  router.addaction(1, "One");
  router.addaction(2, "Two");
  EXPECT_TRUE(router.run(1));
  EXPECT_TRUE(router.run(2));
  // Command 1 falls through to frame because document has no handler for it, while command 2 stops
  // at document and frame's handler never runs.
  EXPECT_EQ(ran, (QStringList{"frame 1", "document 2"}));
}

TEST_F(Commands, UnhandledAndDisabledCommandsDoNotRun) {
  bool enabled = false;
  int runs = 0;
  // The update callback reads enabled by reference, so changing the local changes what the next
  // update reports.
  frame.oncommand(5, [&] { ++runs; }, [&](platform::CommandUpdate& u) { u.enabled = enabled; });
  QAction* five = router.addaction(5, "Five");
  QAction* orphan = router.addaction(6, "Six");
  // addaction updates the new action at once: five reads enabled as false, and six has no handler
  // at all.
  EXPECT_FALSE(five->isEnabled());
  EXPECT_FALSE(orphan->isEnabled());
  EXPECT_FALSE(router.run(6));

  // A stale action that still looks enabled is checked again when used.
  five->setEnabled(true);
  // trigger checks the command again and does not run it, despite the action's stale enabled flag.
  five->trigger();
  EXPECT_EQ(runs, 0);
  enabled = true;
  router.updateall();  // as a menu, a key or the toolbar's refresh does
  five->trigger();
  EXPECT_EQ(runs, 1);
}

TEST_F(Commands, MenuActionsAreUpdatedWhenTheMenuOpens) {
  bool checked = false;
  frame.oncommand(7, [] {}, [&](platform::CommandUpdate& u) { u.checked = checked; });
  QMenu menu;
  router.watchmenu(&menu);
  // The fourth argument makes the action checkable.
  QAction* seven = router.addaction(7, "&Seven\tCtrl+7", {}, true);
  menu.addAction(seven);
  EXPECT_FALSE(seven->isChecked());
  checked = true;
  // aboutToShow is emitted directly, and the router's watch on that signal refreshes the checked
  // state.
  emit menu.aboutToShow();
  EXPECT_TRUE(seven->isChecked());
  // The key hint after the tab is not shown: no key is owned.
  EXPECT_EQ(seven->text(), "&Seven");
  EXPECT_TRUE(seven->shortcut().isEmpty());
}

TEST_F(Commands, PendingCommandIsDisabledAndSaysWhy) {
  int runs = 0;
  frame.oncommand(8, [&] { ++runs; });
  QAction* eight = router.addaction(8, "Eight");
  // setpending disables the command whatever its handler says, puts the reason in the status tip,
  // and makes run refuse it.
  router.setpending(8, "Not available yet: for testing.");
  EXPECT_FALSE(eight->isEnabled());
  EXPECT_EQ(eight->statusTip(), "Not available yet: for testing.");
  EXPECT_FALSE(router.run(8));
  EXPECT_EQ(runs, 0);
}

TEST_F(Commands, ShortcutSeesTheUpdatedStateBeforeItIsMatched) {
  bool enabled = false;
  int runs = 0;
  frame.oncommand(9, [&] { ++runs; }, [&](platform::CommandUpdate& u) { u.enabled = enabled; });
  QMainWindow window;
  QAction* nine = router.addaction(9, "Nine", QKeySequence(Qt::CTRL | Qt::Key_K));
  window.addAction(nine);
  window.show();
  // Key events reach shortcuts only in a shown window, so the test waits for the window to be
  // exposed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_FALSE(nine->isEnabled());
  enabled = true;  // no update has run since
  // The action was disabled when the key arrived; the handler running shows that the router
  // updates the action before Qt matches the key to it.
  QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(runs, 1);
}

}  // namespace
