// The game window's command table as the menus, keys and toolbar show it:
// the enable and check rules over the states a window can be in, the menus
// of each template, the keys in force on the board view, and the commands
// that wait for a later version.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "menuwindowfixture.h"
#include "gamewindow/commandtable.h"
#include "gamewindow/importcommand.h"
#include "gamewindow/gamewindow.h"
#include "platform/qt/gosettings.h"
#include "platform/qt/settingsstore.h"
#include "platform/qt/uiservice.h"
#include "records/filedispatch.h"

namespace gamewindow {
namespace {

class CommandTable : public MenuWindowTest {
 protected:
  void SetUp() override {
    MenuWindowTest::SetUp();
    // openwindow is skipped when the base setup already failed fatally.
    if (!HasFatalFailure()) openwindow(&engine);
  }
  void open(const std::string& sgf) {
    // The SZ property in the text sets the board size, so the 19 here is not what the test boards
    // use.
    auto record = std::make_unique<records::gametree>(19, 0, true, 0);
    ASSERT_TRUE(records::readrecordtext(*record, sgf, "t.sgf", 1, records::PROBLEMNONE));
    game().setrecord(std::move(record));
    game().setcomputercolour(2);
  }
  // What the menus show for a command: the router's state for a command
  // with a handler, the table's rule for one that waits (the rule its
  // handler will have).
  platform::CommandUpdate stateof(int id) {
    const GameCommand* command = gamecommand(id);
    // A command unknown to the table, one with a run handler, or one not marked pending is
    // reported through the router. Only waiting commands use the table's rule.
    if (!command || command->run || !command->pending) return router.state(id);
    platform::CommandUpdate u;
    // A waiting command without a rule reports a default CommandUpdate.
    if (command->rule) command->rule(game(), u);
    return u;
  }
};

// These are the mark command ids that the editing tests sweep.
constexpr int marks[] = {32892, 32900, 32928, 32893, 32894, 32895, 32908, 32896, 32898, 32899, 32921};

TEST_F(CommandTable, RulesFollowTheDocumentsState) {
  struct Expect {
    int id;
    bool enabled;
  };
  struct State {
    const char* name;
    std::function<void(GameDocument&)> setup;
    std::vector<Expect> expect;
  };
  // The record branches after W[bb], so one step forward sits on a move that is neither the root
  // nor the end.
  const std::string line = "(;SZ[9];B[aa];W[bb](;B[cc];W[dd])(;B[ee]))";
  const State states[] = {
      {"a ranked game",
       [](GameDocument& g) { g.setranked(true); },
       {{33000, true}, {32786, false}, {32787, false}, {32788, false}, {32789, false}, {32790, false},
        {33002, true}, {32817, false}, {32813, false}, {32782, false}}},
      {"the user's running server game",
       [](GameDocument& g) {
         g.setkind(5);
         g.setclientslot(0);
         g.setcomputercolour(1);
       },
       {{32771, false}, {32772, false}, {32773, false}, {32986, false}, {32829, false}, {32959, true}}},
      {"the user's server game, ended",
       [](GameDocument& g) {
         g.setkind(5);
         g.setclientslot(0);
         g.setcomputercolour(1);
         g.setgameover(true);
       },
       {{32771, true}, {32772, true}, {32773, true}, {32986, false}, {32959, false}}},
      {"a level problem set, unanswered",
       [](GameDocument& g) {
         g.setkind(2);
         g.setlevelproblems(true);
       },
       {{32774, false}, {32776, false}, {32777, false}, {32971, true}, {32867, false}}},
      {"a level problem set, answered",
       [](GameDocument& g) {
         g.setkind(2);
         g.setlevelproblems(true);
         g.setanswered(true);
       },
       {{32774, true}, {32776, true}, {32777, true}}},
      {"a level problem set while editing",
       [](GameDocument& g) {
         g.setkind(2);
         g.setlevelproblems(true);
         g.setediting(true);
       },
       {{32774, true}, {32777, true}}},
      {"a score graph open",
       [](GameDocument& g) { g.setscoregraphopen(true); },
       {{32977, false}, {33012, false}, {32813, true}}},
      {"an ordinary game",
       [](GameDocument&) {},
       {{32977, true}, {33012, true}, {32786, true}, {32774, true}, {32771, true}, {32775, false}}},
  };
  for (const State& s : states) {
    SCOPED_TRACE(s.name);
    // Each state reopens the record and resets every flag before its own setup runs, so no state's
    // settings leak into the next.
    open(line);
    game().onforward1();  // neither at the root nor at the end
    game().setranked(false);
    game().setkind(0);
    game().setgameover(false);
    game().setlevelproblems(false);
    game().setanswered(false);
    game().setediting(false);
    game().setscoregraphopen(false);
    s.setup(game());
    // Only the enabled flag is compared here; checks are tested separately.
    for (const Expect& e : s.expect) EXPECT_EQ(stateof(e.id).enabled, e.enabled) << e.id;
  }
}

TEST_F(CommandTable, ARankedGameAnswersTheLevelsItLeavesEnabled) {
  open("(;SZ[9])");
  game().setranked(true);
  for (int id : {33000, 33002}) {
    messages.texts.clear();
    // Both level commands stay enabled in a ranked game, but running them only shows the message.
    ASSERT_TRUE(router.run(id)) << id;
    EXPECT_EQ(messages.texts, std::vector<std::string>{"You can't change the computer level during a ranked game."});
  }
  // A disabled command makes run return false.
  EXPECT_FALSE(router.run(32788));  // 9 Kyu is grey
}

TEST_F(CommandTable, WithEditingOffNoMarkIsEnabledOrChecked) {
  open("(;SZ[9];B[aa])");
  // With editing off, the leftover mode must leave every mark both disabled and unchecked, in the
  // table's rule and in the router alike.
  game().setmarkmode(4);  // left over: still shown unchecked
  for (int id : marks) {
    EXPECT_FALSE(stateof(id).enabled) << id;
    EXPECT_FALSE(stateof(id).checked) << id;
    EXPECT_FALSE(router.state(id).enabled) << id;
  }
  game().setediting(true);
  for (int id : marks) EXPECT_TRUE(stateof(id).enabled) << id;
  // Once editing is on, every mark enables and 32894 shows as checked for mode 4.
  EXPECT_TRUE(stateof(32894).checked);
}

TEST_F(CommandTable, ChecksFollowLevelsRulesAndTransforms) {
  open("(;SZ[9])");
  game().setcomputercolour(1);
  game().setlevel(1, 3);
  EXPECT_TRUE(router.state(32788).checked);
  EXPECT_FALSE(router.state(33002).checked);
  ASSERT_TRUE(router.run(32810));  // GOE
  EXPECT_TRUE(router.state(32810).checked);
  EXPECT_FALSE(router.state(32808).checked);
  ASSERT_TRUE(router.run(32934));  // Rotate Right 90
  ASSERT_TRUE(router.run(32933));  // Rotate Left 90
  // After rotating right and then left, only the command run last is checked.
  EXPECT_TRUE(router.state(32933).checked);
  EXPECT_FALSE(router.state(32934).checked);
  ASSERT_TRUE(router.run(32943));
  // 32943 is read from the QAction itself, so the action's checked state must follow the command.
  EXPECT_TRUE(router.action(32943)->isChecked());
}

TEST_F(CommandTable, EachTemplateHasItsMenus) {
  struct Case {
    MenuSet set;
    QStringList popups;
  };
  const Case cases[] = {
      {menugo, {"&File", "&Edit", "&Marks", "&View", "Go &To", "&Game", "&Computer", "&Internet"}},
      {menusgf, {"&File", "&Edit", "&Marks", "&View", "Go &To", "&Game", "&Computer", "&Internet"}},
      {menuproblem,
       {"&File", "&Edit", "&Marks", "&View", "Go &To", "&Game", "&Computer", "&Problems", "&Internet"}},
      {menufuseki, {"&File", "&View", "Go &To", "&Internet"}},
      {menujoseki, {"&File", "&View", "Go &To", "&Internet"}},
  };
  // The lambda finds the top-level menu by its exact title, then looks for the command's action
  // inside that popup only.
  auto find = [](QMenuBar& menubar, const QString& popup, int id, platform::CommandRouter& r) {
    for (QAction* top : menubar.actions()) {
      if (top->text() != popup || !top->menu()) continue;
      return top->menu()->actions().contains(r.action(id));
    }
    return false;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popups.join(' ').toStdString());
    QMenuBar menubar;
    buildmenus(menubar, router, c.set);
    QStringList titles;
    for (QAction* top : menubar.actions()) titles << top->text();
    // Titles must match in order, including the mnemonic ampersands.
    EXPECT_EQ(titles, c.popups);
    // The same id gets a different text depending on which template built the menus.
    if (c.set == menusgf) EXPECT_EQ(router.action(32924)->text(), "&Insert a Move");
    if (c.set == menugo) EXPECT_EQ(router.action(32924)->text(), "&Add a Move");
    if (c.set == menuproblem) {
      EXPECT_TRUE(find(menubar, "&View", 32817, router));
      EXPECT_EQ(router.action(32817)->text(), "Show &Lookahead");
      EXPECT_EQ(router.action(32873)->text(), "Next &Comment");
    }
    if (c.set == menujoseki) {
      EXPECT_TRUE(find(menubar, "&View", 32915, router));
      EXPECT_TRUE(find(menubar, "&View", 32907, router));
      EXPECT_FALSE(find(menubar, "&View", 32935, router));
    }
  }
}

TEST_F(CommandTable, TheToolbarsCommandsStandInTheGameMenusWithTheirKeys) {
  std::set<int> ingame;
  for (const GameCommand& c : gamecommands()) {
    if (c.menus & menugo) ingame.insert(c.id);
    if (c.key && (c.menus & menugo)) {
      QAction* action = router.action(c.id);
      ASSERT_NE(action, nullptr) << c.id;
      {
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(c.key))) << c.id;
        // Frame keys act anywhere in the window. All other keys are bound to the widget, so they
        // fire only while the board view has focus.
        EXPECT_EQ(action->shortcutContext(), isframekey(c.id) ? Qt::WindowShortcut : Qt::WidgetShortcut) << c.id;
      }
    }
  }
  for (int id : toolbarcommands()) {
    // Every toolbar id other than 0 and 32866 must also appear in the go menus.
    if (id != 0 && id != 32866) EXPECT_TRUE(ingame.count(id)) << id;
  }
}

TEST_F(CommandTable, CommandsOfLaterVersionsWaitDisabledAndSaySo) {
  open("(;SZ[9];B[aa])");
  game().setediting(true);
  // A waiting command is disabled, says so in its status tip, and refuses to run.
  for (int id : {33007}) {
    EXPECT_FALSE(router.state(id).enabled) << id;
    ASSERT_NE(router.action(id), nullptr) << id;
    EXPECT_TRUE(router.action(id)->statusTip().startsWith("Not available yet: ")) << id;
    EXPECT_FALSE(router.run(id)) << id;
  }
  // The editing and Internet commands run now.
  for (int id : {32806, 32827, 32894, 32998, 32959, 32952, 32951, 32953, 32956, 32961, 32969, 32807, 33004, 32813,
                 32814, 32816, 32818, 32819, 32862, 32863, 32870, 32871, 32920, 32926, 32977, 33012}) {
    ASSERT_NE(router.action(id), nullptr) << id;
    EXPECT_FALSE(router.action(id)->statusTip().startsWith("Not available yet: ")) << id;
  }
}

TEST_F(CommandTable, AddGamesIsAlwaysEnabledAndRunsTheInstalledImport) {
  // A static counter lets the lambda count runs without capturing anything.
  static int runs = 0;
  runs = 0;
  const ImportHandler old = setimporthandler([](GameDocument&) { ++runs; });
  open("(;SZ[9];B[aa])");
  EXPECT_TRUE(router.state(32778).enabled);
  EXPECT_TRUE(router.run(32778));
  game().setbusy(true);
  // Being busy does not disable the import command.
  EXPECT_TRUE(router.state(32778).enabled);
  EXPECT_TRUE(router.run(32778));
  EXPECT_EQ(runs, 2);
  // The previous handler is put back so later tests see the installed import.
  setimporthandler(old);
}

TEST_F(CommandTable, KeysStepOnlyWhileTheBoardViewHasFocus) {
  open("(;SZ[9];B[aa];W[bb];B[cc])");
  window->activateWindow();
  // The window must be active and the view focused, because widget-bound keys fire only then.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->view()->setFocus();
  QTest::keyClick(window->view(), Qt::Key_Right);
  EXPECT_EQ(game().movenumber(), 1);
  QTest::keyClick(window->view(), Qt::Key_End);
  EXPECT_EQ(game().movenumber(), 3);
  QTest::keyClick(window->view(), Qt::Key_Home);
  EXPECT_EQ(game().movenumber(), 0);
  // In the comment pane the arrows belong to the text.
  window->commentpane()->setFocus();
  // With the comment pane focused, the arrow key moves the text cursor and the move number stays
  // at 0.
  QTest::keyClick(window->commentpane(), Qt::Key_Right);
  EXPECT_EQ(game().movenumber(), 0);
  window->view()->setFocus();
  QTest::keyClick(window->view(), Qt::Key_F12);
  EXPECT_EQ(game().rotation(), 2);
  // Delete in a writable comment pane deletes text, not the last move.
  game().ongotoend();
  window->commentpane()->setReadOnly(false);
  window->commentpane()->setPlainText(QStringLiteral("ab"));
  window->commentpane()->setFocus();
  window->commentpane()->moveCursor(QTextCursor::Start);
  // In a writable pane, Delete removes the "a" after the cursor while the game stays at move 3.
  QTest::keyClick(window->commentpane(), Qt::Key_Delete);
  EXPECT_EQ(window->commentpane()->toPlainText(), "b");
  EXPECT_EQ(game().movenumber(), 3);
}

}  // namespace
}  // namespace gamewindow
