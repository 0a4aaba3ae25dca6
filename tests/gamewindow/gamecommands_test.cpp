// The game window's commands as the menus and keys reach them: which are
// enabled and checked in which state, what the computer-colour and
// navigation commands do, the Game Status Windows toggle of the frame's
// left column, and the fonts of the panes.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "menuwindowfixture.h"
#include "gamewindow/gamewindow.h"
#include "platform/qt/appfonts.h"
#include "platform/qt/commandids.h"
#include "platform/qt/gosettings.h"
#include "platform/qt/panes.h"
#include "platform/qt/settingsstore.h"
#include "platform/qt/uiservice.h"

namespace gamewindow {
namespace {

namespace cmd = platform::command;

// An engine that never takes the game: setting it up fails.
struct RefusingEngine : ScriptedEngine {
  void setupengine(const SetupRequest& r) override { setups.push_back(r); }
};

class GameCommands : public MenuWindowTest {
 protected:
  // A 9x9 game; the computer plays neither colour unless told.
  void newgame(bool computerwhite = false, bool ranked = false) {
    NewGameChoices c;
    c.boardsize = 9;
    c.computerwhite = computerwhite;
    c.ranked = ranked;
    ASSERT_TRUE(document->game().newgame(c));
  }
  // Plays `count` moves by clicks, away from each other's liberties.
  void playmoves(int count) {
    for (int i = 0; i < count; ++i) document->game().boardclick(i % 9, (i / 9) * 4);
    ASSERT_EQ(document->game().movenumber(), count);
  }
};

constexpr int colourcommands[] = {cmd::computerblack, cmd::computerwhite, cmd::computerneither, cmd::computerboth};

// ---- Menu state -----------------------------------------------------------------------

TEST_F(GameCommands, ColourItemsAreCheckedByTheComputersColourAndDisabledWhenRanked) {
  struct Case {
    const char* name;
    bool computerwhite, ranked;
    int checked;  // the one colour command that shows a tick
    bool enabled;
  };
  const Case cases[] = {
      {"two people", false, false, cmd::computerneither, true},
      {"computer White", true, false, cmd::computerwhite, true},
      {"ranked against the computer", true, true, cmd::computerwhite, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openwindow(&engine);
    newgame(c.computerwhite, c.ranked);
    router.updateall();
    for (int id : colourcommands) {
      QAction* action = router.action(id);
      ASSERT_NE(action, nullptr) << id;
      EXPECT_TRUE(action->isCheckable()) << id;
      EXPECT_EQ(action->isEnabled(), c.enabled) << id;
      EXPECT_EQ(action->isChecked(), id == c.checked) << id;
    }
    window.reset();
    document.reset();
  }
}

TEST_F(GameCommands, MenusCarryTheGameCommandsUnderTheirTexts) {
  openwindow(&engine);
  const std::pair<int, const char*> items[] = {
      {cmd::computerneither, "Neither"},       {cmd::computerblack, "Black"},
      {cmd::computerwhite, "White"},           {cmd::computerboth, "Both"},
      {cmd::gamestatuswindows, "Game Status &Windows"}, {cmd::ahead10, "For&ward 10 Moves"},
      {cmd::pass, "&Pass"},
  };
  for (const auto& [id, text] : items) {
    QAction* action = router.action(id);
    ASSERT_NE(action, nullptr) << text;
    EXPECT_EQ(action->text(), QString::fromLatin1(text));
  }
  EXPECT_EQ(router.action(cmd::ahead10)->shortcut(), QKeySequence(Qt::Key_PageDown));
  QStringList titles;
  for (QAction* popup : bar.actions()) titles << popup->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Marks", "&View", "Go &To", "&Game", "&Computer",
                                 "&Internet"}));
}

TEST_F(GameCommands, NavigationIsEnabledOnlyWhereTheRecordCanMove) {
  openwindow(&engine);
  const int backward[] = {cmd::gotostart, cmd::back10, cmd::back1};
  const int onward[] = {cmd::ahead1, cmd::ahead10, cmd::gotoend};
  // No record: nothing moves.
  for (int id : backward) EXPECT_FALSE(router.state(id).enabled) << id;
  for (int id : onward) EXPECT_FALSE(router.state(id).enabled) << id;
  newgame();
  playmoves(3);
  for (int id : backward) EXPECT_TRUE(router.state(id).enabled) << id;
  for (int id : onward) EXPECT_FALSE(router.state(id).enabled) << id;
  ASSERT_TRUE(router.run(cmd::gotostart));
  for (int id : backward) EXPECT_FALSE(router.state(id).enabled) << id;
  for (int id : onward) EXPECT_TRUE(router.state(id).enabled) << id;
}

// ---- Navigation ---------------------------------------------------------------------------

TEST_F(GameCommands, NavigationCommandsMoveByTheirSteps) {
  openwindow(&engine);
  newgame();
  playmoves(12);
  const std::pair<int, int> steps[] = {
      {cmd::gotostart, 0}, {cmd::ahead10, 10}, {cmd::ahead1, 11}, {cmd::back10, 1},
      {cmd::ahead10, 11},  {cmd::ahead10, 12}, {cmd::back1, 11},  {cmd::gotoend, 12},
  };
  for (const auto& [id, number] : steps) {
    ASSERT_TRUE(router.run(id)) << id;
    EXPECT_EQ(game().movenumber(), number) << id;
  }
  // The position follows: after Forward 10 from the start, move 10 (White
  // at (0,4)) is on the board and move 11's point is empty.
  ASSERT_TRUE(router.run(cmd::gotostart));
  ASSERT_TRUE(router.run(cmd::ahead10));
  EXPECT_EQ(game().record()->board.stoneat(0, 4), records::WHITE);
  EXPECT_EQ(game().record()->board.stoneat(1, 4), records::NOCOLOUR);
}

// ---- The computer's colour ------------------------------------------------------------------

TEST_F(GameCommands, ColourCommandsSetTheColourAndStartTheComputersTurn) {
  struct Case {
    int id;
    int colour;
    bool asksformove;  // Black is to move at the start
  };
  const Case cases[] = {
      {cmd::computerblack, 0, true},
      {cmd::computerwhite, 1, false},
      {cmd::computerboth, 3, true},
      {cmd::computerneither, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    openwindow(&engine);
    newgame();
    engine.moverequests.clear();
    ASSERT_TRUE(router.run(c.id));
    EXPECT_EQ(game().computercolour(), c.colour);
    EXPECT_TRUE(router.state(c.id).checked);
    ASSERT_EQ(engine.moverequests.size(), c.asksformove ? 1u : 0u);
    if (c.asksformove) {
      EXPECT_EQ(engine.moverequests.front().colour, 0);
    }
    EXPECT_EQ(game().busy(), c.asksformove);
    window.reset();
    document.reset();
  }
}

TEST_F(GameCommands, NeitherStopsTheSearchOfAComputerPlayingBoth) {
  openwindow(&engine);
  newgame();
  ASSERT_TRUE(router.run(cmd::computerboth));
  ASSERT_TRUE(game().busy());
  const int stops = engine.stops;
  ASSERT_TRUE(router.run(cmd::computerneither));
  EXPECT_EQ(game().computercolour(), 2);
  EXPECT_EQ(engine.stops, stops + 1);
  EXPECT_TRUE(router.state(cmd::computerneither).checked);
  EXPECT_FALSE(router.state(cmd::computerboth).checked);
}

TEST_F(GameCommands, ARankedGameRefusesEveryColourChange) {
  openwindow(&engine);
  newgame(true, true);
  ASSERT_TRUE(game().ranked());
  for (int id : colourcommands) {
    EXPECT_FALSE(router.run(id)) << id;
    EXPECT_EQ(game().computercolour(), 1) << id;
  }
  // Reached directly, the document still refuses with its message.
  game().computerplays(2);
  EXPECT_EQ(game().computercolour(), 1);
  ASSERT_FALSE(messages.texts.empty());
  EXPECT_EQ(messages.texts.back(), "You can't change the computer color during a ranked game.");
}

TEST_F(GameCommands, AnEngineThatCannotBeSetUpLeavesTheComputerPlayingNeither) {
  RefusingEngine refusing;
  openwindow(&refusing);
  newgame();
  ASSERT_TRUE(router.run(cmd::computerblack));
  EXPECT_EQ(game().computercolour(), 2);
  EXPECT_TRUE(refusing.moverequests.empty());
  EXPECT_FALSE(game().busy());
  ASSERT_FALSE(messages.texts.empty());
  EXPECT_EQ(messages.texts.back(), "Error initializing computer player.");
  window.reset();  // before the engine goes
  document.reset();
}

TEST_F(GameCommands, WhiteRestartsAnOutsideProgramThatPlaysWhite) {
  openwindow(&engine);
  newgame();
  game().setlevel(1, 7);
  ASSERT_TRUE(router.run(cmd::computerblack));  // the document now owns the engine
  ASSERT_EQ(engine.ownerid, game().id());
  const std::size_t setups = engine.setups.size();
  ASSERT_TRUE(router.run(cmd::computerwhite));
  EXPECT_EQ(engine.releases, 1);
  EXPECT_EQ(engine.setups.size(), setups + 1);  // set up afresh
  EXPECT_EQ(engine.ownerid, game().id());
  EXPECT_EQ(game().computercolour(), 1);

  // A built-in level keeps the engine it has.
  game().setlevel(1, 3);
  ASSERT_TRUE(router.run(cmd::computerwhite));
  EXPECT_EQ(engine.releases, 1);
}

// ---- Game Status Windows ---------------------------------------------------------------------

TEST_F(GameCommands, GameStatusWindowsHidesAndRestoresTheLeftColumn) {
  openwindow(&engine);
  newgame();
  ASSERT_TRUE(router.state(cmd::gamestatuswindows).checked);
  ASSERT_TRUE(window->leftcolumn()->isVisible());

  ASSERT_TRUE(router.run(cmd::gamestatuswindows));
  QCoreApplication::processEvents();
  EXPECT_EQ(platform::gosettings()[platform::IntName("View status")], 0);
  EXPECT_FALSE(router.state(cmd::gamestatuswindows).checked);
  EXPECT_FALSE(router.action(cmd::gamestatuswindows)->isChecked());
  EXPECT_FALSE(window->leftcolumn()->isVisible());
  EXPECT_EQ(window->view()->width(), window->width());  // the board view fills the frame
  // The new value is written to the store.
  platform::Settings reread;
  store->flush();
  reread.readsettings(platform::SettingsStore(store->filename()), nullptr);
  EXPECT_EQ(reread[platform::IntName("View status")], 0);

  // A resize keeps the column away while the setting is off.
  window->resize(1000, 600);
  QCoreApplication::processEvents();
  EXPECT_FALSE(window->leftcolumn()->isVisible());

  ASSERT_TRUE(router.run(cmd::gamestatuswindows));
  QCoreApplication::processEvents();
  EXPECT_TRUE(router.state(cmd::gamestatuswindows).checked);
  EXPECT_TRUE(window->leftcolumn()->isVisible());
  EXPECT_GE(window->leftcolumn()->width(), window->panel()->minimumWidth());
  EXPECT_NEAR(window->view()->width(), 600, 6);  // less the splitter's handle
}

TEST_F(GameCommands, GameStatusWindowsReachesEveryGameWindowWithOrWithoutARecord) {
  openwindow(&engine);
  GameWindowDocument other(&engine);
  GameWindow second(other.game());
  second.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
  ASSERT_TRUE(second.leftcolumn()->isVisible());
  EXPECT_TRUE(router.state(cmd::gamestatuswindows).enabled);
  ASSERT_TRUE(router.run(cmd::gamestatuswindows));
  QCoreApplication::processEvents();
  EXPECT_FALSE(window->leftcolumn()->isVisible());
  EXPECT_FALSE(second.leftcolumn()->isVisible());
  EXPECT_EQ(second.view()->width(), second.width());
}

// ---- Fonts of the panes --------------------------------------------------------------------

TEST_F(GameCommands, PanesTakeTheApplicationsFonts) {
  const platform::Appfonts fonts = platform::makeappfonts(1440);  // 30 pixels high
  platform::setappfonts(fonts);
  openwindow(&engine);
  for (QPlainTextEdit* pane : {window->commentpane(), window->statuspane()}) {
    EXPECT_EQ(pane->font().pixelSize(), fonts.height);
    EXPECT_EQ(pane->font().weight(), QFont::Normal);
    EXPECT_TRUE(pane->isReadOnly());
    EXPECT_EQ(pane->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    auto* text = qobject_cast<platform::parlocom*>(pane);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->margin(), fonts.halfheight);
    EXPECT_EQ(pane->viewport()->geometry().left() - pane->contentsRect().left(), fonts.halfheight);
  }
  const auto children = window->panel()->findChildren<QWidget*>();
  ASSERT_FALSE(children.isEmpty());
  // Every text takes the bold application font; one too wide for its
  // column at this window size is shown smaller, so that it is whole.
  for (QWidget* child : children) {
    const QVariant full = child->property("fullfont");
    const QFont taken = full.isValid() ? full.value<QFont>() : child->font();
    EXPECT_EQ(taken.pixelSize(), fonts.height) << child->metaObject()->className();
    EXPECT_LE(child->font().pixelSize(), fonts.height) << child->metaObject()->className();
    EXPECT_EQ(child->font().weight(), QFont::DemiBold) << child->metaObject()->className();
  }
  EXPECT_TRUE(window->panel()->textsfit());
}

}  // namespace
}  // namespace gamewindow
