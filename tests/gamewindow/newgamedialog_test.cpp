/*
 * Tests the new-game setup in two layers. The first is the plain helpers, which pick board,
 * handicap, komi, colours, levels and clocks from a rating; limit typed handicaps and ratings; and
 * give komi per rule index. The second is the NewGameDialog itself, driven through its widget
 * accessors and QTest key clicks. Dialog tests build a dialog from start()'s choices, change
 * widgets, call accept() and read choices() back. The fixture's MessageRecorder collects the texts
 * of messages shown during a test, so refusals can be checked.
 */
#include "gamewindow/newgamedialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "documentfixture.h"

namespace gamewindow {
namespace {

// One row of the rank table: rating, board and draw are the inputs to setupforrank, and the
// remaining fields are the choices it is expected to make.
struct RankCase {
  int rating, board, draw;
  int size, handicap;
  double komi;
  bool computerblack;
  int level;  // level choice of both colours
};

TEST(NewGameRules, SetUpForTheUsersRank) {
  // Rows show the board can shrink: -3000 asked on 19 lines gets 9. The handicap depends on the
  // board: -2250 gets 4 stones on 19, 2 on 13 and none on 9. In the even -950 rows only the draw
  // differs: 1 gives the computer Black, 2 gives it White.
  const RankCase cases[] = {
      {-3000, 19, 0, 9, 3, 0.5, false, 6},   // 18 kyu computer, three stones
      {-2350, 19, 0, 9, 2, 6.5, false, 6},
      {-2250, 19, 0, 19, 4, 0.5, false, 6},
      {-2250, 13, 0, 13, 2, 0.5, false, 6},
      {-2250, 9, 0, 9, 0, 0.5, false, 6},
      {-1750, 19, 0, 19, 0, 0.5, true, 6},   // R = -17 against 18 kyu
      {-1750, 13, 0, 13, 0, 3.5, true, 6},
      {-1050, 19, 0, 19, 0, 0.5, false, 3},  // 9 kyu
      {-950, 19, 1, 19, 0, 6.5, true, 3},    // even: colour by the draw
      {-950, 19, 2, 19, 0, 6.5, false, 3},
      {0, 19, 2, 19, 0, 6.5, false, 0},
      {-50, 19, 1, 19, 0, 6.5, true, 0},
      {0, 9, 0, 9, 0, 4.5, false, 0},        // rank 0 against the small-board 2
      {450, 19, 0, 19, 5, 0.5, true, 0},
  };
  // Only boardsize is preset, so every other checked field is written by setupforrank.
  for (const RankCase& k : cases) {
    NewGameChoices c;
    c.boardsize = k.board;
    setupforrank(c, k.rating, k.draw);
    EXPECT_EQ(c.boardsize, k.size) << k.rating << " on " << k.board;
    EXPECT_EQ(c.handicap, k.handicap) << k.rating << " on " << k.board;
    EXPECT_DOUBLE_EQ(c.komi, k.komi) << k.rating << " on " << k.board;
    EXPECT_EQ(c.computerblack, k.computerblack) << k.rating << " on " << k.board;
    EXPECT_EQ(c.computerwhite, !k.computerblack);
    EXPECT_EQ(c.whitelevelchoice, k.level) << k.rating << " on " << k.board;
    EXPECT_EQ(c.blacklevelchoice, k.level);
    // The human's side gets base time "60" and the computer's side "15": with computerblack true
    // the human plays White, so whitebasetime is "60".
    EXPECT_EQ(k.computerblack ? c.whitebasetime : c.blackbasetime, "60");
    EXPECT_EQ(k.computerblack ? c.blackbasetime : c.whitebasetime, "15");
  }
}

TEST(NewGameRules, HandicapKomiAndRatingLimits) {
  struct Case {
    const char* text;
    // The expected values show the limits: "1" counts as no handicap, and both "30" and "-4"
    // become 21. Empty or non-numeric text gives 0.
    int handicap;
  } cases[] = {{"0", 0}, {"1", 0}, {"2", 2}, {"21", 21}, {"30", 21}, {"-4", 21}, {"", 0}, {"x", 0}};
  for (const Case& c : cases) EXPECT_EQ(dialoghandicap(c.text), c.handicap) << c.text;
  // Komi by rule index: 0 gives 6.5, 1 and 2 give 7.5, and 3 gives 8.0, or 0.5 when the second
  // argument is true.
  EXPECT_DOUBLE_EQ(komiforrules(0, false), 6.5);
  EXPECT_DOUBLE_EQ(komiforrules(1, false), 7.5);
  EXPECT_DOUBLE_EQ(komiforrules(2, false), 7.5);
  EXPECT_DOUBLE_EQ(komiforrules(3, false), 8.0);
  EXPECT_DOUBLE_EQ(komiforrules(3, true), 0.5);
  // dialograting keeps the rating within -3000..-1000: 800 becomes -1000, -4000 becomes -3000, and
  // -1500 passes unchanged.
  EXPECT_EQ(dialograting(800), -1000);
  EXPECT_EQ(dialograting(-4000), -3000);
  EXPECT_EQ(dialograting(-1500), -1500);
}

class NewGameDialogTest : public ::testing::Test {
 protected:
  // Base choices for the dialog tests: 19 lines, rule index 0, komi 6.5 and the computer not
  // playing White.
  NewGameChoices start() {
    NewGameChoices c;
    c.boardsize = 19;
    c.rules = 0;
    c.komi = 6.5;
    c.computerwhite = false;
    return c;
  }
  MessageRecorder messages;
};

// Typing "1" leaves komi at 6.5, since a handicap of 1 counts as none. Typing "30" gives komi 0.5,
// and accept stores the limited handicap 21.
TEST_F(NewGameDialogTest, TypingTheHandicapSetsKomi) {
  NewGameDialog dialog(start(), -1000, "New game");
  dialog.handicapedit()->clear();
  QTest::keyClicks(dialog.handicapedit(), "1");
  EXPECT_EQ(dialog.handicapedit()->text(), "1");
  EXPECT_EQ(dialog.komiedit()->text(), "6.5");
  dialog.handicapedit()->clear();
  QTest::keyClicks(dialog.handicapedit(), "30");
  EXPECT_EQ(dialog.komiedit()->text(), "0.5");
  dialog.accept();
  EXPECT_EQ(dialog.choices().handicap, 21);

  // GOE gives 8.0 without a handicap; typing 0 then gives 7.5.
  NewGameDialog goe(start(), -1000, "New game");
  // Rule button 3 shows komi 8.0 and turns on free handicap. Typing "0" then shows 7.5, not the
  // 8.0 that komiforrules(3, false) returns.
  goe.rulesgroup()->button(3)->click();
  EXPECT_EQ(goe.komiedit()->text(), "8.0");
  EXPECT_TRUE(goe.choices().freehandicap);
  goe.handicapedit()->clear();
  QTest::keyClicks(goe.handicapedit(), "0");
  EXPECT_EQ(goe.komiedit()->text(), "7.5");
}

TEST_F(NewGameDialogTest, ChoicesComeBackOnOk) {
  NewGameChoices c = start();
  // With rule index 9 no button is checked, checkedId() is -1, and that -1 is what accept returns
  // as rules.
  c.rules = 9;  // no such button
  NewGameDialog dialog(c, -1000, "New game");
  EXPECT_EQ(dialog.rulesgroup()->checkedId(), -1);
  // Index 1 of computercheck and levelgroup acts on White, as computerwhite and whitelevelchoice
  // show after accept.
  dialog.computercheck(1)->click();
  dialog.levelgroup(1)->button(7)->click();
  dialog.boardsizeedit()->setText("9");
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.choices().boardsize, 9);
  EXPECT_EQ(dialog.choices().rules, -1);
  EXPECT_TRUE(dialog.choices().computerwhite);
  EXPECT_EQ(dialog.choices().whitelevelchoice, 7);

  // A board size out of range keeps the dialog open.
  NewGameDialog small(start(), -1000, "New game");
  // 5 is below the lowest allowed size of 7, so accept shows the message and does not accept.
  small.boardsizeedit()->setText("5");
  small.accept();
  EXPECT_NE(small.result(), QDialog::Accepted);
  EXPECT_EQ(messages.texts.back(), "Please enter an integer between 7 and 19.");
}

TEST_F(NewGameDialogTest, RankSetUpRunsWhenChecked) {
  // Rating -3000 with the rank box checked reproduces the first row of the rank table: 9 lines, 3
  // stones and komi 0.5.
  NewGameDialog dialog(start(), -3000, "New game");
  dialog.rankcheck()->click();
  EXPECT_EQ(dialog.boardsizeedit()->text(), "9");
  EXPECT_EQ(dialog.handicapedit()->text(), "3");
  EXPECT_EQ(dialog.komiedit()->text(), "0.5");
  // Any other change by the user clears the check.
  dialog.levelgroup(1)->button(2)->click();
  EXPECT_FALSE(dialog.rankcheck()->isChecked());
}

TEST_F(NewGameDialogTest, GtpProgramsAreConfiguredPerColour) {
  // The test writes the global gamesettings, so they are saved here and put back at the end.
  GameSettings saved = gamesettings();
  // The installed runner replaces how a modal dialog is run. It fills row 2 of the
  // GtpProgramsDialog, clicks that row and returns Accepted without showing anything. The runner
  // that setdialogrunner hands back is reinstalled at the end.
  auto runner = setdialogrunner([](QDialog& d) {
    auto& gtp = dynamic_cast<GtpProgramsDialog&>(d);
    gtp.folderedit(2)->setText("/usr/games");
    gtp.commandedit(2)->setText("/usr/games/gnugo --mode gtp");
    gtp.rows()->button(2)->click();
    return static_cast<int>(QDialog::Accepted);
  });
  NewGameDialog dialog(start(), -1000, "New game");
  const auto buttons = dialog.findChildren<QPushButton*>();
  QPushButton* configurewhite = nullptr;
  // The first "Configure..." button in child order is taken as White's; gtpwhite becoming 2 bears
  // this out.
  for (QPushButton* b : buttons) {
    if (b->text() == "Configure..." && !configurewhite) configurewhite = b;
  }
  ASSERT_NE(configurewhite, nullptr);
  configurewhite->click();
  EXPECT_EQ(gamesettings().gtpwhite, 2);
  EXPECT_EQ(gamesettings().gtpcommand[2], "/usr/games/gnugo --mode gtp");
  EXPECT_EQ(gamesettings().gtpfolder[2], "/usr/games");
  setdialogrunner(runner);
  gamesettings() = saved;
}

}  // namespace
}  // namespace gamewindow
